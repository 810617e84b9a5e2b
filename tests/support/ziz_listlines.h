#pragma once
// The lines of a list as texts, for comparing a list with what it should show.
#include "u_checklist.h"

#include <QListWidget>

#include <string>
#include <vector>

inline std::vector<std::string> lines(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

// The ticked lines of a check list, top to bottom.
inline std::vector<std::string> checked(const tchecklist* list)
{
    std::vector<std::string> out;
    for (const int r : list->checkedrows())
        out.push_back(list->item(r)->text().toStdString());
    return out;
}
