#pragma once
// The plans page opened on the plan tests' state, and the helpers its tests click with.
#include "f_zbchoose.h"
#include "f_zhgl.h"
#include "plans_testing.h"
#include "u_groupforms.h"
#include "u_ssjhstore.h"
#include "ziz_qtapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

// The plan set the page loads at a kind change.
class tfixedstore final : public tssjhstore {
public:
    tzhgl_ssjh_item set;
    void loadssjh(tpublic& pub) override { pub.zhgl_ssjh.items = set.items; }
    void savessjh(tpublic&) override {}
};

class zhglpagetest : public plantest {
protected:
    // One library entry per item name, in order: formula (10 + k).15, statistics 统计k.
    void addlibrary(std::initializer_list<const char*> items)
    {
        int k = 0;
        for (const char* name : items) {
            tzhgl_ssjh_gs_library r;
            r.lib_item = name;
            r.lib_gs = std::to_string(10 + k) + ".15";
            r.lib_info = "统计" + std::to_string(k++);
            pub.ssjh_gs_library.push_back(r);
        }
    }
    tfixedstore store;
    std::unique_ptr<Tf_zbchoose> chooser;
    std::unique_ptr<QWidget> owner; // of the group-list dialogs
    tgroupforms groupforms;
    std::unique_ptr<Tf_zhgl> page;

    void SetUp() override
    {
        plantest::SetUp();
        ensureqtapp();
    }
    // qh: the issue picker of the fixed start issue, none unless given.
    Tf_zhgl& open(Tf_qh* qh = nullptr)
    {
        store.set = pub.zhgl_ssjh;
        page.reset();
        chooser = std::make_unique<Tf_zbchoose>(pub);
        owner = std::make_unique<QWidget>();
        groupforms.create(pub, nullptr, owner.get());
        page = std::make_unique<Tf_zhgl>(pub, qh, chooser.get(), groupforms);
        page->store = &store;
        page->resize(1200, 640);
        page->wm_playwaychanged();
        page->show();
        QApplication::processEvents();
        return *page;
    }
    QStringList memo() const { return page->m_ssjh->toPlainText().split('\n'); }
    static void choose(QComboBox* c, int index)
    {
        c->setFocus();
        while (c->currentIndex() != index)
            QTest::keyClick(c, c->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Runs act once the dialog's modal loop runs.
    static void whenopen(QDialog* d, std::function<void()> act)
    {
        QTimer::singleShot(0, d, [d, act] {
            act();
            if (d->isVisible())
                d->reject();
        });
    }
};

