#pragma once
// A number-group window over the page fixture: the pickers' forms under one owner widget,
// the window made by each test (or its own SetUp) and destroyed before the forms.
#include "f_zh.h"
#include "u_groupforms.h"
#include "u_indicatorforms.h"
#include "zhpage_testing.h"
#include "ziz_qtapp.h"

#include <QWidget>

#include <memory>

class tzhformtest : public tzhpagetest {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;
    tgroupforms groupforms; // the group-list dialogs the page shares
    std::unique_ptr<Tf_zh> form;

    void SetUp() override
    {
        ensureqtapp();
        owner = std::make_unique<QWidget>();
        forms.create(s, owner.get());
        groupforms.create(s, forms.f_hint, owner.get());
    }
    void TearDown() override
    {
        form.reset();
        owner.reset();
    }
};
