#pragma once
// The platform's editable combo: every key is typed and the handler that reads the text
// refuses what it cannot take; Enter adds nothing to the list.
#include <string>
#include <string_view>

class QComboBox;

// Makes box editable as the platform's: no validator, nothing added to its list at Enter.
void typedbox(QComboBox* box);

// What a box of fixed choices (a display count, a chart, a style) says of a typed text that
// reads none of its items, in the wording of the conversion error.
inline std::string notitemmsg(std::string_view text)
{
    return "'" + std::string(text) + "' 不是列表中的选项";
}
