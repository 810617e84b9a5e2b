#pragma once
// The fix/kill page opened as the main window shows it, and the ways a user drives it.
#include "f_tdsh.h"
#include "f_zbcollect.h"
#include "schemes_testing.h"
#include "u_fxgridmodel.h"
#include "ziz_qtapp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Acts on a modal dialog once it shows, then closes it if the act did not.
template <class D>
void whenshown(D* dialog, std::function<void(D&)> act, int tries = 200)
{
    QTimer::singleShot(10, dialog, [dialog, act, tries] {
        if (!dialog->isVisible()) {
            if (tries > 0)
                whenshown(dialog, act, tries - 1);
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

class tdshpagetest : public schemetest {
protected:
    std::unique_ptr<Tf_tdsh> page;

    void SetUp() override { ensureqtapp(); }

    // Kind 5, digits, three numbers; count draws, issues 2024001..
    void digitdraws(int count)
    {
        setkind(5, false, 3, 0);
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < count; ++i)
            draws.push_back({i % 10, (i * 3 + 1) % 10, (i * 7 + 2) % 10});
        setdraws(draws, 2024001);
    }
    Tf_tdsh& open()
    {
        page = std::make_unique<Tf_tdsh>(pub, nullptr);
        page->resize(1100, 640);
        page->show();
        page->wm_playwaychanged();
        page->wm_datachanged();
        QApplication::processEvents();
        return *page;
    }
    const tfxgrid& grid(ttdshtab t) { return page->tab(t).model->grid(); }

    // A choice the way a user makes it: the arrow keys on the focused combo.
    static void choose(QComboBox* c, int index)
    {
        c->setFocus();
        while (c->currentIndex() != index)
            QTest::keyClick(c, c->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    static void typecount(QComboBox* c, const QString& text)
    {
        c->lineEdit()->selectAll();
        QTest::keyClicks(c->lineEdit(), text);
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    }
    static void click(QAbstractButton* b)
    {
        const bool boxed = qobject_cast<QRadioButton*>(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
    }
    void showtab(ttdshtab t) { page->pc_tdsh->setCurrentIndex(static_cast<int>(t)); }
    // Runs act on the list editor once its modal loop runs.
    void whencollecting(std::function<void(Tf_zbcollect&)> act)
    {
        Tf_zbcollect* d = page->f_zbcollect;
        QTimer::singleShot(0, d, [d, act] {
            act(*d);
            if (d->isVisible())
                d->reject();
        });
    }
};
