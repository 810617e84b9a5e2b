#pragma once
// A stand-in for the indicator analysis window: records what it was shown and where the
// cursor of the working draws stood.
#include "u_filterzs.h"
#include "u_public.h"
#include "u_selfzbshell.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <vector>

// A fresh state in a fresh program folder, its messages recorded.
class statetest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
};

// Counts the change notices the indicator tools send.
class tcountingshell final : public tselfzbshell {
public:
    int times = 0;
    void selfzbchanged() override { ++times; }
    void selfzbrowadded(int32_t, const std::string&) override {}
    void applychartset() override {}
};

class tfakezbpxz final : public tzbpxzview {
public:
    explicit tfakezbpxz(tpublic& pub) : pub_(pub) {}

    std::vector<tzbpxzseries> shown;
    int32_t recnowhenshown = 0;
    std::vector<int32_t> series; // field 23 of every working draw when shown

    void showseries(const tzbpxzseries& s) override
    {
        shown.push_back(s);
        recnowhenshown = pub_.workdm.recno();
        series.clear();
        for (int32_t r = 1; r <= pub_.workdm.recordcount(); ++r)
            series.push_back(pub_.workdm.record(r).fields[filterzs_field]);
    }

private:
    tpublic& pub_;
};

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs act on the dialog once its modal loop runs; closes it with Cancel if act left it open.
inline int execwith(QDialog& dialog, std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        act(dialog);
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.exec();
}

// A click where the button takes it: check boxes and radio buttons only on their box and
// caption, which a wide layout cell leaves at the left.
inline void clickbutton(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}
