#pragma once
// The combos that list the working issues (a row per draw) must not measure them: a combo
// that sizes itself by its contents, or a list laying out rows one by one, makes a text per
// draw when it is first shown (4 s at 1,000,000 draws).
#include <QStringList>

class QWidget;

struct tissuecombos {
    int found = 0;        // the combos over an issue list among the widget's children
    QStringList measured; // the names of those that measure every issue
};
tissuecombos issuecombos(const QWidget& widget);
