#include "f_fxd_zbpxz.h"

#include "f_zbpxz.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_zbpx.h"
#include "u_fxdparts.h"
#include "u_zbzs.h"

#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The embedded window takes a series in place, without a modal run of its own.
class tembeddedview final : public tzbpxzview {
public:
    explicit tembeddedview(Tf_zbpxz& w) : w_(w) {}
    int viewfield() const override { return w_.viewfield(); }
    void showseries(const tzbpxzseries& series) override
    {
        w_.setseries(series);
        w_.show();
    }

private:
    Tf_zbpxz& w_;
};

} // namespace

Tf_fxd_zbpxz::Tf_fxd_zbpxz(tpublic& pub, QWidget* parent) : QWidget(parent), pub_(pub)
{
    setObjectName("ts_zbpxz");
    auto* splitter = new QSplitter(this);
    auto* left = named(new QWidget(splitter), "p_zbpxz_left");
    tv_zbpxz = named(new QTreeWidget(left), "tv_zbpxz");
    tv_zbpxz->setHeaderHidden(true);
    b_zbpxz_filter = named(new QPushButton("设置过滤条件", left), "b_zbpxz_filter");
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tv_zbpxz, 1);
    column->addWidget(b_zbpxz_filter);
    p_zbpxz = named(new QWidget(splitter), "p_zbpxz");
    splitter->addWidget(left);
    splitter->addWidget(p_zbpxz);
    left->setMinimumWidth(193);
    splitter->setSizes({193, 800});
    splitter->setStretchFactor(1, 1);
    (new QVBoxLayout(this))->addWidget(splitter);
    layout()->setContentsMargins(0, 0, 0, 0);

    fxd_zbpxz = new Tf_zbpxz(pub_);
    fxd_zbpxz->hostin(p_zbpxz);
    view_ = std::make_unique<tembeddedview>(*fxd_zbpxz);
    connect(tv_zbpxz, &QTreeWidget::itemClicked, this, [this] { tv_zbpxzClick(); });
    connect(b_zbpxz_filter, &QPushButton::clicked, this, [this] { b_zbpxz_filterClick(); });
}

Tf_fxd_zbpxz::~Tf_fxd_zbpxz() = default;

void Tf_fxd_zbpxz::fill_tv_zbpxz()
{
    fillfxdzbtree(tv_zbpxz, pub_);
}

void Tf_fxd_zbpxz::ts_zbpxzShow()
{
    if (tv_zbpxz->topLevelItemCount() == 0)
        fill_tv_zbpxz();
    tv_zbpxzClick();
}

void Tf_fxd_zbpxz::tv_zbpxzClick()
{
    std::string code, caption;
    if (!selectfirstzb(tv_zbpxz) || !selectedzb(tv_zbpxz, code, caption))
        return;
    tzbpxsource src;
    src.yyzbtext = code;
    src.asis = true; // unlike 开始剖析, the tree's code is neither trimmed nor lower-cased
    src.zbmm = caption;
    src.embedded = true;
    (void)zbpxstart(pub_, *view_, src); // a formula or range that fails is reported; the draws stay
}

void Tf_fxd_zbpxz::b_zbpxz_filterClick()
{
    std::string code, caption;
    if (!selectedzb(tv_zbpxz, code, caption)) {
        pub_.notifier->showmessage("你尚未选择指标!");
        return;
    }
    zbzs_tofilter(pub_, code, caption);
}
