#pragma once
// Editing the magic kill/fix schemes: the page's scheme list commands on mlszh_fa_list, the
// editor's working copy and its item commands, the random quick formula of a new item and
// the checks of an item's formula.
#include "u_mlszh.h"
#include "u_notifier.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

// ---- the page's scheme list (cur: the current scheme, -1 none)

// 删除: later schemes move up; cur stays unless the last went, then it goes back by one.
void deletefa(std::vector<tmlszh_fa>& list, int32_t& cur);
// 上移 / 下移: false when there is no place to go.
[[nodiscard]] bool moveupfa(std::vector<tmlszh_fa>& list, int32_t& cur);
[[nodiscard]] bool movedownfa(std::vector<tmlszh_fa>& list, int32_t& cur);

inline constexpr char modifyfa_none[] = "请先在右边方案列表中选择要修改的方案，再点击修改。";
inline constexpr char clonefa_none[] = "请先在右边方案列表中选择要克隆的方案，再点击此处。";
// Schemes of one kind: the file that holds them for all kinds must stay within what its
// reader takes.
constexpr int32_t mlszh_maxschemes = 100;
inline constexpr char addfa_full[] = "魔力定杀方案已有100个，不能再增加。";
inline constexpr char deletefa_question[] = "是否真的要删除当前方案？";
inline constexpr char clearfa_question[] = "是否真的要清除所有方案？";
inline constexpr char clonefa_question[] =
    "是否真的要将当前彩种的魔力定杀方案克隆到其它所有彩种（其他彩种原有魔力定杀方案将被覆盖）？";

// ---- random quick formulas

// The plain form: (r1*ref(z_hw,1))+...+(r6*ref(z_hw,6)).
std::string randgsplain(const std::array<int32_t, 6>& r);
// Six weights 0..999 drawn from the program's generator.
std::string makerandgsplain(tpublic& pub);
// A new item's quick formula over from..to: "[q](" + plain + ")%" + (to - from + 1) + "+" + from.
std::string mlszhrandgs(const std::string& plain, int32_t from, int32_t to);

// ---- the editor's working copy

inline constexpr char mlszh_randnotice[] = "系统将随机产生公式算法中的公式代码，用户如需自己写公式可在产生之后进行修改。";
inline constexpr char mlszh_randempty[] = "你尚未输入公式算法中的公式代码，现在由系统随机产生！";
inline constexpr char mlszh_rangediffers[] =
    "号码或指标的取值范围与公式算法中所用公式的取值范围不一致（但仍可使用），该算法已经产生，用户在产生后可以自行修改。";
inline constexpr char mlszh_selectone[] = "请先在上面列表中选中一个要修改的项目！";
inline constexpr char mlszh_full[] = "每个方案最多只能有100个项目！";
inline constexpr char mlszh_badquick[] = "简易公式有误！";
inline constexpr char mlszh_badformula[] = "公式有误！";
inline constexpr char mlszh_badzb[] = "指标代码有误！";

// The smallest and largest value of a formula over every working draw: one beginning with
// "[q]" by the older evaluator (as the runs read it), any other compiled. False, with message the user's, when it fails.
[[nodiscard]] bool formularange(tpublic& pub, const std::string& code, int32_t& min, int32_t& max, std::string& message);

// The item commands. A full scheme refuses 添加 and 复制 with mlszh_full.
class tmlszhset {
public:
    tmlszh_fa fa;

    [[nodiscard]] bool additem(const tmlszh_fa_data& item, tnotifier& notifier);
    // 复制: exactly one selected line, else mlszh_selectone.
    [[nodiscard]] bool copyitem(const std::vector<int32_t>& selected, tnotifier& notifier);
    void deleteitems(std::vector<int32_t> selected);
    // The new line of the moved item; -1 when it cannot move.
    int32_t moveup(int32_t line);
    int32_t movedown(int32_t line);
    void clear() { fa.count = 0; }
    std::vector<std::string> lines() const;
};
