#pragma once
// 综合计划: the recent rows of several plan items one after the other, as one text, and the
// texts of the plans page's two draw lists.
#include <string>
#include <vector>

struct tpublic;
struct tdraw_rec;
class tzhgl;

// showzhjh: the memo lines of group g (0..19) of zhjh. Each item is run by a plan engine of
// its own, so the page's shown plan is kept.
std::vector<std::string> zhjhlines(const tzhgl& page, int32_t g);

// The separator: b_jhcs_zhjhjg times str_jhcs_zhjhjg and a blank.
std::string zhjhseparator(const tpublic& pub);

// Column 1 of the search tab's draw list (filldrawlist) and the comprehensive tab's
// (fillzhjhdrawlist).
std::string ssjhdrawtext(tpublic& pub, const tdraw_rec& d);
std::string zhjhdrawtext(tpublic& pub, const tdraw_rec& d);
