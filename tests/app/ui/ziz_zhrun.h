#pragma once
// The number-group page's runs as the user starts them from the main window, for the tests
// that judge a hand-over by what its receiver then does.
#include "f_main.h"
#include "f_zh.h"
#include "u_public.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// 常规过滤 on the number-group page: the groups it keeps, in the result list's order.
inline std::vector<std::vector<int32_t>> zhfiltered(Tf_main& main, tpublic& pub)
{
    main.n_zh->trigger();
    QApplication::processEvents();
    main.f_zh->b_filter->click();
    QApplication::processEvents();
    std::vector<std::vector<int32_t>> out;
    for (int32_t r = 1; r <= pub.zh_result_count; ++r) {
        const auto& row = pub.zh_result->row(r);
        out.emplace_back(row.begin(), row.begin() + pub.zcount);
    }
    return out;
}

// Every row of a condition list removed with its own delete button (some lists delete the
// current row only).
inline void clearcondlist(QListWidget* list, QPushButton* remove)
{
    for (int left = list->count(); left > 0; --left) {
        list->setCurrentRow(0);
        list->selectAll();
        remove->click();
        QApplication::processEvents();
        if (list->count() == 0)
            break;
    }
    ASSERT_EQ(list->count(), 0);
}
