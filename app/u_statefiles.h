#pragma once
// The user's state files that hold a part per lottery kind and play way: the magic kill/fix
// schemes of the prediction page (save/predict_xml_file_<zcount><fcount>.xml, one "cp<k>"
// node per kind) and the plan sets of the plans page (save/zhgl_xml_file.xml, one
// "cp<k>/ssjh/p<zcount>" node per kind and position count).
//
// A file that cannot be read is reported once, naming it and the reason, and memory keeps
// what it held. A fault inside the node of the current kind is reported once, naming the
// element and the reason, and memory holds what was read before it. A save writes only into
// the node the data was loaded from, and never into a node whose load failed or stopped
// early, until it loads whole again.
#include "u_predict.h"
#include "u_public.h"
#include "u_saved.h"
#include "u_ssjhstore.h"

#include <string>
#include <vector>

// ---- prediction schemes

// The nine numbers of an item joined by "\": category, method, value from, value to,
// algorithm, enabled, show digits, judge mode, digit count.
std::string mlszhnumparam(const tmlszh_fa_data& item);
// Sets those fields from such a text: missing parts 0, parts after the ninth ignored. A part
// that is no number raises econverterror; more than 51 parts or a byte field outside 0..255
// raise erangeerror.
void setmlszhnumparam(tmlszh_fa_data& item, const std::string& text);

// A new scheme file: root "predict" with "regular_set" and "cpstyle" holding cp0..cp20,
// each with an empty "mls". False, reported, when it could not be written.
[[nodiscard]] bool newpredictxml(tpublic& pub, const std::string& path);
// mlszh_fa_list := the schemes of the current kind in the file (created when missing).
// False, reported, when the file could not be read (the list stays) or the node had a fault
// (the list is what was read before it).
[[nodiscard]] bool loadmlszhfa(tpublic& pub, const std::string& path);
// The list into the node of the file and kind it was loaded from (the current ones unless
// they changed without a reload), the other kinds untouched. A list never loaded, or whose
// load was refused (and said so then), is not written (nothing); when it differs from what the
// refused load left, the save says that what was made since is not kept.
[[nodiscard]] tsaved savemlszhfa(tpublic& pub);
// Whether the list is as it stood once settled (settlestatelists) or last written: what a
// failed save of anything else would leave in memory alone.
bool mlszhsettled(const tpublic& pub);
// The list into the node of every kind of the file.
[[nodiscard]] bool clonemlszhfa(tpublic& pub, const std::string& path);

// ---- plans

constexpr int32_t zhgl_cpcount = 21;   // kinds cp0..cp20
constexpr int32_t zhgl_maxzcount = 10; // position counts p1..p10

// save/zhgl_xml_file.xml of the program folder.
std::string zhglxmlfile(const tpublic& pub);
// A new plan file: cp0..cp20, each "ssjh" with p1..p10 of 150 empty item elements.
[[nodiscard]] bool newzhglxml(tpublic& pub);
// zhgl_ssjh := the plan set of the current kind and zcount (the file created when missing);
// false as loadmlszhfa.
[[nodiscard]] bool loadssjh(tpublic& pub);
// zhgl_ssjh into the node it was loaded from, every other node untouched; as savemlszhfa,
// nothing when it was never loaded or its load was refused.
[[nodiscard]] tsaved savessjh(tpublic& pub);
// The same as mlszhsettled, for the plan set.
bool ssjhsettled(const tpublic& pub);

// Once a change of kind, play way or number order has run every page's own handlers (a page
// shows its item, and fills in what the item leaves to it): the plans and schemes, refused
// or loaded, are taken as they stand (their settled copies), so that only what the user
// changes after counts: a refused load's save says it is not kept, a failed save holds it.
void settlerefusedlists(tpublic& pub);

// ---- both, judged whole

// A plan or scheme file as the loads of all its nodes would take it.
struct tstatefilejudgement {
    std::string unread; // not empty: the file cannot be read at all, why (naming it)
    // Every node of a kind and position count (plans) or of a kind (schemes, whose file is
    // the play way's) that its load refuses: the node and the fault, for the user.
    std::vector<std::string> refused;
};
// The file at path, named shown to the user, read once and every node judged as loadssjh and
// loadmlszhfa judge the node in force; the kinds are named as pub names them.
tstatefilejudgement judgezhglxml(const tpublic& pub, const std::string& path, const std::string& shown);
tstatefilejudgement judgepredictxml(const tpublic& pub, const std::string& path, const std::string& shown);

// The main window's files as the pages see them.
class tstatefiles : public tssjhstore, public tmlszhfiles {
public:
    explicit tstatefiles(tpublic& pub) : pub_(pub) {}
    // Each reports its own failure; the page goes on with what memory holds. A list held
    // after its save failed at a change of the working draws' counts is not read over.
    void loadssjh(tpublic& pub) override
    {
        if (!pub.zhgl_ssjh_held)
            (void)::loadssjh(pub);
    }
    void savessjh(tpublic& pub) override { (void)::savessjh(pub); }
    [[nodiscard]] bool loadmlszhfa(const std::string& path) override
    {
        return pub_.mlszh_fa_held || ::loadmlszhfa(pub_, path);
    }
    [[nodiscard]] bool clonemlszhfa(const std::string& path) override { return ::clonemlszhfa(pub_, path); }

private:
    tpublic& pub_;
};
