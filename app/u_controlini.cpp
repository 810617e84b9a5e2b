#include "u_controlini.h"

#include "u_czb.h"
#include "u_errors.h"
#include "u_inifile.h"
#include "u_savefault.h"
#include "u_text.h"

namespace {

constexpr char section[] = "tdsh";

std::string keyof(const tcontrolinitab& t, const char* what)
{
    return std::string("i_") + t.key + "_" + what;
}

} // namespace

std::string controlinifile(const tpublic& pub)
{
    return pub.path("save/control.ini");
}

tcontrolchoices readcontrolini(const tpublic& pub, std::string* fault)
{
    const tinifile ini(controlinifile(pub));
    if (fault) {
        *fault = inireadfault(ini, "save/control.ini");
        if (!fault->empty())
            *fault += "本次运行使用默认设置，且不会改写该文件。"; // as the other settings files say it
    }
    tcontrolchoices c;
    for (std::size_t i = 0; i < controlini_tabs.size(); ++i) {
        const tcontrolinitab& t = controlini_tabs[i];
        c[i].fa = ini.readinteger(section, keyof(t, "fa"), 0);
        c[i].gsgs = std::to_string(ini.readinteger(section, keyof(t, "gsgs"), t.gsgs));
        if (t.haslbxs)
            c[i].lbxs = ini.readinteger(section, keyof(t, "lbxs"), 0);
    }
    return c;
}

namespace {

// False when a count could not be taken: its old key stays, the rest is written.
bool writechoices(tinifile& ini, const tcontrolchoices& choices)
{
    bool ok = true;
    for (std::size_t i = 0; i < controlini_tabs.size(); ++i) {
        const tcontrolinitab& t = controlini_tabs[i];
        ini.writeinteger(section, keyof(t, "fa"), choices[i].fa);
        try {
            ini.writeinteger(section, keyof(t, "gsgs"), czbparam(trim(choices[i].gsgs)));
        } catch (const econverterror&) {
            ok = false; // the old key stays; the rest is still written
        }
        if (t.haslbxs)
            ini.writeinteger(section, keyof(t, "lbxs"), choices[i].lbxs);
    }
    return ok;
}

} // namespace

std::string controlinibytes(const tcontrolchoices& choices)
{
    tinifile ini{std::string()}; // no file: the choices alone
    (void)writechoices(ini, choices);
    return ini.text();
}

bool writecontrolini(tpublic& pub, const tcontrolchoices& choices)
{
    const tsaveread merging; // the other keys stay: the file is read first
    tinifile ini(controlinifile(pub));
    const bool ok = writechoices(ini, choices);
    if (!ini.updatefile(tsavewhen::changed)) {
        const std::string path = controlinifile(pub);
        pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
        return false;
    }
    if (!ok)
        pub.notifier->showmessage(controlini_saveerror);
    return ok;
}

bool fitcontrolindex(int32_t& index, int32_t count)
{
    if (index >= 0 && index < count)
        return true;
    index = 0;
    return false;
}
