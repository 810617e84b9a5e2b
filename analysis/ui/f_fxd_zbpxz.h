#pragma once
// The 指标剖析 tab: the indicator tree, the embedded indicator analysis window showing the
// indicator clicked, and 设置过滤条件, which hands that indicator to the number-group page.
#include <QWidget>

#include <memory>
#include <string>

struct tpublic;
class QPushButton;
class QTreeWidget;
class Tf_zbpxz;
class tzbpxzview;

class Tf_fxd_zbpxz : public QWidget {
    Q_OBJECT
public:
    explicit Tf_fxd_zbpxz(tpublic& pub, QWidget* parent = nullptr);
    ~Tf_fxd_zbpxz() override;

    void fill_tv_zbpxz();
    void ts_zbpxzShow();
    void tv_zbpxzClick();
    void b_zbpxz_filterClick();

    QTreeWidget* tv_zbpxz;
    QPushButton* b_zbpxz_filter;
    QWidget* p_zbpxz;
    Tf_zbpxz* fxd_zbpxz; // the embedded analysis window, series in field 22

private:
    tpublic& pub_;
    std::unique_ptr<tzbpxzview> view_; // shows a series in fxd_zbpxz without a modal run
};
