#include "u_guinotifier.h"

#include "u_files.h"
#include "u_formparts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <utility>

QString dialogfilter(const std::string& filter)
{
    const QString text = QString::fromStdString(filter);
    if (!text.contains('|'))
        return text;
    const QStringList parts = text.split('|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString masks = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString("*");
        masks.replace(';', ' ');
        if (!description.endsWith("(" + masks + ")"))
            description += " (" + masks + ")";
        filters << description;
    }
    return filters.join(";;");
}

int32_t dialogfilterindex(const std::string& filter, const QString& chosen)
{
    const qsizetype at = dialogfilter(filter).split(";;").indexOf(chosen);
    return at < 0 ? 0 : static_cast<int32_t>(at);
}

namespace {

// A message box lays its whole text out before it shows, in more than linear time: a line of
// megabytes quoted from a damaged file would hold the program for minutes. The box shows
// at most this much of a text.
constexpr qsizetype box_maxchars = 20000;

QString boxtext(const std::string& text)
{
    QString t = q(text);
    if (t.size() <= box_maxchars)
        return t;
    t.truncate(t.at(box_maxchars - 1).isHighSurrogate() ? box_maxchars - 1 : box_maxchars);
    return t + "……";
}

// The extension a Qt filter names first ("记事本格式(*.txt)" gives "txt"); empty for "*" or "*.*".
QString filtersuffix(const QString& filter)
{
    static const QRegularExpression mask(R"(\*\.([^\s*?();]+))");
    const QRegularExpressionMatch m = mask.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A save dialog that gives a name typed without an extension the chosen filter's, or the
// command's own name for it, before it asks about replacing a file, so that the question is
// about the file that will be written.
class tsavedialog final : public QFileDialog {
public:
    tsavedialog(QWidget* parent, const QString& caption, const QString& start, const QString& filters,
                std::function<std::string(const std::string&, int32_t)> written)
        : QFileDialog(parent, caption, start, filters), written_(std::move(written))
    {
    }
    void accept() override
    {
        setDefaultSuffix(filtersuffix(selectedNameFilter()));
        const QString chosen = selectedFiles().value(0);
        if (written_ && !chosen.isEmpty() && !QFileInfo(chosen).isDir()) {
            const auto filter = static_cast<int32_t>(std::max<qsizetype>(0, nameFilters().indexOf(selectedNameFilter())));
            const QString name = QString::fromStdString(written_(chosen.toStdString(), filter));
            if (name != chosen)
                selectFile(name);
        }
        QFileDialog::accept();
    }

private:
    std::function<std::string(const std::string&, int32_t)> written_;
};

} // namespace

tguinotifier::tguinotifier(QWidget* parent) : parent_(parent) {}

tguinotifier::~tguinotifier() = default;

void tguinotifier::showmessage(const std::string& text)
{
    QMessageBox::information(parent_, QApplication::applicationName(), boxtext(text));
}

tanswer tguinotifier::ask(const std::string& text, const std::string& caption, taskbuttons buttons)
{
    QMessageBox::StandardButtons set = QMessageBox::Yes | QMessageBox::No;
    if (buttons == taskbuttons::yesnocancel)
        set |= QMessageBox::Cancel;
    else if (buttons == taskbuttons::okcancel)
        set = QMessageBox::Ok | QMessageBox::Cancel;
    const QMessageBox::StandardButton preset =
        buttons == taskbuttons::yesnodefaultno ? QMessageBox::No : QMessageBox::NoButton;
    switch (QMessageBox::question(parent_, q(caption), boxtext(text), set, preset)) {
    case QMessageBox::Yes: return tanswer::yes;
    case QMessageBox::No: return tanswer::no;
    case QMessageBox::Ok: return tanswer::ok;
    default: return tanswer::cancel;
    }
}

std::string tguinotifier::pickfile(const std::string& caption, const std::string& filter, bool forsave)
{
    return pickfilein(caption, filter, {}, forsave);
}

std::string tguinotifier::pickfilein(const std::string& caption, const std::string& filter, const std::string& folder,
                                     bool forsave)
{
    return choosefile({caption, filter, folder, {}, forsave, {}}).path;
}

tfilechoice tguinotifier::choosefile(const tfilerequest& r)
{
    const QString filters = dialogfilter(r.filter);
    // A start path that ends in a name opens its folder with that name proposed.
    QString start = q(r.folder);
    if (!r.name.empty())
        start = start.isEmpty() ? q(r.name) : QDir(start).filePath(q(r.name));
    if (!r.forsave) {
        QString chosen;
        const QString name = QFileDialog::getOpenFileName(parent_, q(r.caption), start, filters, &chosen);
        return {name.toStdString(), dialogfilterindex(r.filter, chosen)};
    }
    tsavedialog dialog(parent_, q(r.caption), start, filters, r.written);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted)
        return {{}, 0};
    return {dialog.selectedFiles().value(0).toStdString(), dialogfilterindex(r.filter, dialog.selectedNameFilter())};
}

void tguinotifier::showwait(const std::string& text)
{
    if (wait_)
        wait_(text);
}

void tguinotifier::opentext(const std::string& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(q(path)));
}

void tguinotifier::playsound(const std::string& path)
{
    if (!fileexists(path))
        return; // a missing sound is silent
    // One effect per file, kept: play() returns at once and the effect must outlive it.
    auto& effect = sounds_[path];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(q(path)));
    }
    effect->play();
}
