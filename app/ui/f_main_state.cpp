// The fix/kill page's choices kept in save/control.ini: read at the first showing, written
// at shutdown. The controls are set without their change handlers running: the page uses
// the values when the user next works on the tab.
#include "f_main.h"

#include "f_tdsh.h"
#include "u_controlini.h"
#include "u_refusedsaves.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// Sets a selector's index; false when the index is past its items (the first item shows).
bool setchoice(QComboBox* box, int32_t index)
{
    if (!box)
        return true;
    const bool fits = fitcontrolindex(index, box->count());
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
    return fits;
}

} // namespace

void Tf_main::loadcontrolini()
{
    if (!f_tdsh)
        return;
    std::string fault;
    const tcontrolchoices choices = readcontrolini(pub_, &fault);
    controlini_keep_ = !fault.empty();
    if (controlini_keep_)
        pub_.notifier->showmessage(fault);
    bool ok = true;
    for (std::size_t i = 0; i < controlini_tabs.size(); ++i) {
        ttdshtabui& u = f_tdsh->tab(controlini_tabs[i].tab);
        ok = setchoice(u.cb_fa, choices[i].fa) && ok;
        {
            const QSignalBlocker block(u.cb_gsgs);
            u.cb_gsgs->setEditText(QString::fromStdString(choices[i].gsgs));
        }
        if (controlini_tabs[i].haslbxs)
            ok = setchoice(u.cb_lbxs, choices[i].lbxs) && ok;
    }
    if (controlini_keep_) // what the user changes from here on is lost, and said so
        refusedsaves().settle(controlinifile(pub_), controlinibytes(controlchoices()));
    else if (ok) // every choice its save writes came from the file
        loadedwhole(controlinifile(pub_));
    if (!ok)
        pub_.notifier->showmessage(controlini_readerror);
}

tcontrolchoices Tf_main::controlchoices() const
{
    tcontrolchoices choices;
    for (std::size_t i = 0; i < controlini_tabs.size(); ++i) {
        ttdshtabui& u = f_tdsh->tab(controlini_tabs[i].tab);
        choices[i].fa = u.cb_fa->currentIndex();
        choices[i].gsgs = u.cb_gsgs->currentText().toStdString();
        choices[i].lbxs = u.cb_lbxs ? u.cb_lbxs->currentIndex() : 0;
    }
    return choices;
}

void Tf_main::savecontrolini()
{
    if (!f_tdsh)
        return;
    const tcontrolchoices choices = controlchoices();
    if (controlini_keep_) {
        // The file stays as it is, as the read said.
        (void)refusedsaves().skipped(*pub_.notifier, controlinifile(pub_), controlinibytes(choices), controlini_what);
        return;
    }
    (void)writecontrolini(pub_, choices); // reported, the other keys written
}
