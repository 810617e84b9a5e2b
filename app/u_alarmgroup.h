#pragma once
// 形成条件组消除警报: alarms of a history slot become the conditions of a group of the
// number-group page, each taking the value 0 (the alarm does not hold).
#include "u_alarm.h"

#include <cstdint>
#include <vector>

class ttjfz;

constexpr char alarmgroup_caption[] = "条件分组（警报条件取值为0，代表使警报条件不成立，即消除警报）";
constexpr char alarmgroup_done[] = "该条件组已经设好，可在超强组号的自定义指标条件列表中查看。如果点击超强组号中的过滤按钮即可得到组号结果。";

// The editor emptied (no rows, name, total-tolerance switch) and given the alarms at the
// checked positions of the slot, in order.
void alarmstogroup(ttjfz& editor, const talarmlist& slot, const std::vector<int32_t>& checked);
