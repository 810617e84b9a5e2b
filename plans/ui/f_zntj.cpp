#include "f_zntj.h"

#include "f_dztj_yh.h"
#include "f_hint.h"
#include "f_history_check_fw.h"
#include "f_luckyparam.h"
#include "f_printzh.h"
#include "f_qh.h"
#include "f_qqq.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_fsgridmodel.h"
#include "u_issuemodel.h"
#include "u_issuerange.h"
#include "u_notifier.h"
#include "u_numberedit.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_toptextcells.h"
#include "u_updown.h"
#include "u_workdm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char wait_calc[] = "正在计算中，请稍候...";

struct tfafile {
    const char* filter;
    const char* title;
    const char* ext;
};
constexpr tfafile fafiles[] = {
    {"单注推荐方案配置文件(*.dz)|*.dz", "保存单注推荐方案配置文件", ".dz"},
    {"复式推荐方案配置文件(*.fs)|*.fs", "保存复式推荐方案配置文件", ".fs"},
};

// The duplex grid's colours: header, forecast row, and the text of columns 0..4 elsewhere.

// The hint over the single-bet list: the line under the mouse and the line count.
class tlinehint : public QObject {
public:
    explicit tlinehint(QPlainTextEdit* memo) : QObject(memo), memo_(memo)
    {
        memo->viewport()->setMouseTracking(true);
        memo->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const int line = memo_->cursorForPosition(at).blockNumber() + 1;
            memo_->viewport()->setToolTip(
                q("当前行:" + std::to_string(line) + " 总行数:" + std::to_string(memo_->document()->blockCount())));
        }
        return false;
    }

private:
    QPlainTextEdit* memo_;
};

QPushButton* button(QWidget* parent, const char* caption, const char* name)
{
    return named(new QPushButton(caption, parent), name);
}

QComboBox* schemelist(QWidget* parent, const char* name)
{
    auto* cb = named(new QComboBox(parent), name);
    for (int i = 1; i <= 20; ++i)
        cb->addItem(q("方案" + std::to_string(i)));
    return cb;
}

QString joinlines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& l : lines)
        out << q(l);
    return out.join('\n');
}


} // namespace

Tf_zntj::Tf_zntj(tpublic& pub, Tf_qh& qh, Tf_hint& hint, QWidget* parent)
    : QDialog(parent), pub_(pub), qh_(qh), hint_(hint)
{
    setObjectName("f_zntj");
    setWindowTitle("智能推荐");
    pc_zntj = named(new QTabWidget(this), "pc_zntj");
    ts_dztj = named(new QWidget(pc_zntj), "ts_dztj");
    ts_fstj = named(new QWidget(pc_zntj), "ts_fstj");
    pc_zntj->addTab(ts_dztj, "单注推荐");
    pc_zntj->addTab(ts_fstj, "复式推荐");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc_zntj);
    buildsingle();
    buildduplex();
    f_luckyparam = new Tf_luckyparam(pub, hint, this);
    f_qqq = new Tf_qqq(this);
    f_history_check_fw = new Tf_history_check_fw(pub, this);
    f_dztj_yh = new Tf_dztj_yh(pub, this);
    f_printzh = new Tf_printzh(this);
    resize(onscreensize(QSize(760, 560)));
}

void Tf_zntj::buildsingle()
{
    QWidget* p = ts_dztj;
    e_tjzs = named(new QLineEdit("100", p), "e_tjzs");
    ud_tjzs = new tupdown(e_tjzs, p);
    ud_tjzs->setrange(1, zntj_maxbets);
    limitedit(e_tjzs, zntj_maxbets, "推荐注数取值范围是1~1000注", *pub_.notifier);
    cb_fa = schemelist(p, "cb_fa");
    cb_ycqh = named(new QComboBox(p), "cb_ycqh");
    b_js = button(p, "计算结果", "b_js");
    b_reward = button(p, "对奖", "b_reward");
    b_yh = button(p, "优化", "b_yh");
    b_history = button(p, "历史验证", "b_history");
    b_save = button(p, "保存方案", "b_save");
    b_load = button(p, "载入方案", "b_load");
    b_luckyparam = button(p, "幸运数字", "b_luckyparam");
    b_qqq = button(p, "幸运敲敲敲", "b_qqq");
    Button1 = button(p, "保存结果", "Button1");
    b_dzzh = button(p, "导至超强组号", "b_dzzh");
    b_cancel = button(p, "返回", "b_cancel");
    e_tjzs->setMaximumWidth(80);
    ycqhissues_ = new tissuemodel(this);
    useissuemodel(cb_ycqh, ycqhissues_);
    m_dztj = named(new QPlainTextEdit(p), "m_dztj");
    m_dztj->setReadOnly(true);
    m_dztj->setFont(QFont("Monospace"));
    m_dztj->setLineWrapMode(QPlainTextEdit::NoWrap);
    new tlinehint(m_dztj);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("推荐注数", p));
    top->addWidget(e_tjzs);
    top->addWidget(ud_tjzs);
    top->addWidget(new QLabel("方案", p));
    top->addWidget(cb_fa);
    top->addWidget(new QLabel("预测期", p));
    top->addWidget(cb_ycqh);
    top->addStretch();
    auto* buttons = new QGridLayout;
    QPushButton* const order[] = {b_js,         b_reward, b_yh,    b_history, b_save,  b_load,
                                  b_luckyparam, b_qqq,    Button1, b_dzzh,    b_cancel};
    for (int i = 0; i < int(std::size(order)); ++i)
        buttons->addWidget(order[i], i, 0);
    buttons->setRowStretch(int(std::size(order)), 1);
    auto* body = new QHBoxLayout;
    body->addWidget(m_dztj, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    for (QComboBox* cb : {cb_fa, cb_ycqh})
        connect(cb, &QComboBox::currentIndexChanged, this, &Tf_zntj::b_jsClick);
    connect(b_js, &QPushButton::clicked, this, &Tf_zntj::b_jsClick);
    connect(b_reward, &QPushButton::clicked, this, &Tf_zntj::rewardclick);
    connect(b_history, &QPushButton::clicked, this, &Tf_zntj::historyclick);
    connect(b_yh, &QPushButton::clicked, this, [this] { yhclick(false); });
    connect(b_luckyparam, &QPushButton::clicked, this, [this] { luckyclick(false); });
    connect(b_qqq, &QPushButton::clicked, this, [this] { qqqclick(false); });
    connect(b_save, &QPushButton::clicked, this, [this] { savefaclick(false); });
    connect(b_load, &QPushButton::clicked, this, [this] { loadfaclick(false); });
    connect(Button1, &QPushButton::clicked, this, &Tf_zntj::saveresultclick);
    connect(b_dzzh, &QPushButton::clicked, this, [this] { dzzhclick(false); });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_zntj::buildduplex()
{
    QWidget* p = ts_fstj;
    cb_fstj_qsq = named(new QComboBox(p), "cb_fstj_qsq");
    qsqissues_ = new tissuemodel(this);
    useissuemodel(cb_fstj_qsq, qsqissues_);
    cb_fstj_fa = schemelist(p, "cb_fstj_fa");
    e_fstj_zh = named(new QLineEdit("6", p), "e_fstj_zh");
    ud_fstj_zh = new tupdown(e_fstj_zh, p);
    e_fstj_zh->setMaximumWidth(80);
    e_fstj_fh = named(new QLineEdit("3", p), "e_fstj_fh");
    e_fstj_fh->hide();
    b_fstj_js = button(p, "计算结果", "b_fstj_js");
    b_fstj_yh = button(p, "优化", "b_fstj_yh");
    b_fstj_savefa = button(p, "保存方案", "b_fstj_savefa");
    cb_fstj_loadfa = button(p, "载入方案", "cb_fstj_loadfa");
    b_fstj_lucky = button(p, "幸运数字", "b_fstj_lucky");
    b_fstj_qqq = button(p, "幸运敲敲敲", "b_fstj_qqq");
    b_fstj_dzzh = button(p, "导至超强组号", "b_fstj_dzzh");
    b_fstj_cancel = button(p, "返回", "b_fstj_cancel");
    sg_fstj = named(new QTableView(p), "sg_fstj");
    fs_model = new tfsgridmodel(sg_fstj);
    sg_fstj->setModel(fs_model);
    sg_fstj->setItemDelegate(new ttoptextcells(sg_fstj));
    sg_fstj->horizontalHeader()->hide();
    sg_fstj->verticalHeader()->hide();
    sg_fstj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fstj = named(new QPlainTextEdit(p), "m_fstj");
    m_fstj->setReadOnly(true);
    m_fstj->setMaximumHeight(90);
    pb_fstj = named(new QProgressBar(p), "pb_fstj");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("起始期", p));
    top->addWidget(cb_fstj_qsq);
    top->addWidget(new QLabel("方案", p));
    top->addWidget(cb_fstj_fa);
    top->addWidget(new QLabel("推荐号码个数", p));
    top->addWidget(e_fstj_zh);
    top->addWidget(ud_fstj_zh);
    top->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {b_fstj_js, b_fstj_yh, b_fstj_savefa, cb_fstj_loadfa, b_fstj_lucky, b_fstj_qqq, b_fstj_dzzh,
                           b_fstj_cancel})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(sg_fstj, 1);
    left->addWidget(m_fstj);
    left->addWidget(pb_fstj);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(top);
    layout->addLayout(body, 1);

    // The Part's window recalculates the single bets on these changes too.
    for (QComboBox* cb : {cb_fstj_fa, cb_fstj_qsq})
        connect(cb, &QComboBox::currentIndexChanged, this, &Tf_zntj::b_jsClick);
    connect(b_fstj_js, &QPushButton::clicked, this, &Tf_zntj::calcfs);
    connect(b_fstj_yh, &QPushButton::clicked, this, [this] { yhclick(true); });
    connect(b_fstj_lucky, &QPushButton::clicked, this, [this] { luckyclick(true); });
    connect(b_fstj_qqq, &QPushButton::clicked, this, [this] { qqqclick(true); });
    connect(b_fstj_savefa, &QPushButton::clicked, this, [this] { savefaclick(true); });
    connect(cb_fstj_loadfa, &QPushButton::clicked, this, [this] { loadfaclick(true); });
    connect(b_fstj_dzzh, &QPushButton::clicked, this, [this] { dzzhclick(true); });
    connect(b_fstj_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_zntj::showEvent(QShowEvent* event)
{
    exportreq = {};
    forecastdropped = false;
    space_ = zntjspace(pub_);
    ud_fstj_zh->setrange(1, std::max(space_.n, 1)); // a duplex names at most every number of its zone
    {
        const QSignalBlocker b1(cb_ycqh), b2(cb_fstj_qsq), b3(cb_fa), b4(cb_fstj_fa);
        std::vector<int32_t> issues = pub_.workdm.issues();
        const int count = int(issues.size());
        qsqissues_->setissues(issues);
        ycqhissues_->setissues(std::move(issues), "未开奖期");
        cb_ycqh->setCurrentIndex(cb_ycqh->count() - 1);
        cb_fstj_qsq->setCurrentIndex(std::max(0, count - 51));
        if (cb_fa->currentIndex() < 0)
            cb_fa->setCurrentIndex(0);
        if (cb_fstj_fa->currentIndex() < 0)
            cb_fstj_fa->setCurrentIndex(0);
    }
    if (!space_.error.empty())
        pub_.notifier->showmessage(space_.error);
    else
        loadfa(pub_, space_, fa);
    QDialog::showEvent(event);
    b_jsClick();
}

void Tf_zntj::savefa()
{
    if (space_.error.empty())
        (void)::savefa(pub_, fa); // each file that cannot be written is reported
}

tzntj_fa& Tf_zntj::scheme(bool duplex)
{
    const int i = duplex ? zntj_fsbase + std::max(0, cb_fstj_fa->currentIndex()) : std::max(0, cb_fa->currentIndex());
    return fa[static_cast<std::size_t>(i)];
}

void Tf_zntj::recalc(bool duplex)
{
    duplex ? calcfs() : b_jsClick();
}

std::optional<int32_t> Tf_zntj::tjzs() const
{
    const std::optional<int32_t> n = editnumber(e_tjzs, *pub_.notifier);
    if (!n)
        return std::nullopt;
    return std::clamp(*n, 0, zntj_maxbets);
}

std::optional<std::pair<int32_t, int32_t>> Tf_zntj::fstjcounts() const
{
    // A duplex names more numbers than a draw has, at most every number of its zone.
    const auto K = editnumber(e_fstj_zh, *pub_.notifier);
    const auto L = K ? editnumber(e_fstj_fh, *pub_.notifier) : std::nullopt;
    if (!L)
        return std::nullopt;
    return std::pair{std::clamp(*K, 0, space_.n), std::clamp(*L, 0, space_.nf)};
}

void Tf_zntj::b_jsClick()
{
    bets.clear();
    lines_.clear();
    m_dztj->clear();
    if (!space_.error.empty() || cb_ycqh->currentIndex() <= 0)
        return;
    const std::optional<int32_t> n = tjzs();
    if (!n)
        return;
    bets = zntjbets(pub_, space_, scheme(false), cb_ycqh->currentIndex() + 1, *n);
    for (const tzntj_group& b : bets)
        lines_.push_back(betline(b, space_.hasf));
    m_dztj->setPlainText((joinlines(lines_)));
}

void Tf_zntj::rewardclick()
{
    if (qh_.exec() != QDialog::Accepted)
        return;
    if (rewardcheck(pub_, space_, bets, qh_.cb_qh->currentText().toStdString(), lines_))
        m_dztj->setPlainText(joinlines(lines_));
}

void Tf_zntj::historyclick()
{
    if (!space_.error.empty() || f_history_check_fw->exec() != QDialog::Accepted)
        return;
    const std::optional<int32_t> n = tjzs();
    if (!n)
        return;
    tzntj_report rep;
    {
        const twaitnotice wait(*pub_.notifier, wait_calc);
        rep = historycheck(pub_, space_, scheme(false), *n, f_history_check_fw->range->from(),
                           f_history_check_fw->range->to());
    }
    if (rep.caption.empty())
        return; // the session ends
    hint_.setWindowTitle(q(rep.caption));
    hint_.m_hint->setPlainText((joinlines(rep.lines)));
    hint_.exec();
}

void Tf_zntj::calcfs()
{
    if (!space_.error.empty())
        return;
    const auto counts = fstjcounts();
    if (!counts)
        return;
    // The duplex counts the real draws only: a forecast row imported elsewhere goes for good,
    // and the views that listed it read the draws again when the window closes.
    if (removeforecastrow(pub_))
        forecastdropped = true;
    tzntj_fsgrid grid;
    {
        const twaitnotice wait(*pub_.notifier, wait_calc);
        grid = ::calcfs(pub_, space_, scheme(true), cb_fstj_qsq->currentIndex() + 1, counts->first, counts->second);
    }
    if (quitrequested())
        return; // the session ends: the grid keeps what it showed, the close follows
    m_fstj->setPlainText((joinlines(grid.memo)));
    fs_model->setgrid(std::move(grid));
    const std::vector<std::array<std::string, 5>>& shown = fs_model->grid().rows;
    const int rows = int(shown.size());
    // Widths as the grid has always had them: the draw column fits a long draw, the
    // recommendation and hits columns fit their first row. The view sizes the others by the
    // rows it shows.
    sg_fstj->resizeColumnsToContents();
    const QFontMetrics fm = sg_fstj->fontMetrics();
    sg_fstj->setColumnWidth(2, fm.horizontalAdvance("01 02 03 04 05 06-01 02 ") + 20);
    for (int c : {3, 4})
        if (rows > 1)
            sg_fstj->setColumnWidth(c, std::max(sg_fstj->columnWidth(c), fm.horizontalAdvance(q(shown[1][c])) + 20));
    sg_fstj->setCurrentIndex(fs_model->index(rows - 1, 1));
    pb_fstj->setRange(0, std::max(1, rows - 2));
    pb_fstj->setValue(pb_fstj->maximum());
}

void Tf_zntj::yhclick(bool duplex)
{
    if (!space_.error.empty())
        return;
    Tf_dztj_yh& d = *f_dztj_yh;
    if (duplex) {
        const auto counts = fstjcounts();
        if (!counts)
            return;
        const auto [K, L] = *counts;
        d.task = {true, scheme(true).lucky, 0, K, L};
        d.setWindowTitle("复式推荐方案优化");
        d.l_info->setText(q("推荐号码个数" + std::to_string(K)));
    } else {
        const std::optional<int32_t> n = tjzs();
        if (!n)
            return;
        d.task = {false, scheme(false).lucky, *n, 0, 0};
        d.setWindowTitle("单注推荐方案优化");
        d.l_info->setText(q("每期" + std::to_string(*n) + "注"));
    }
    d.space = space_;
    const int result = d.exec();
    forecastdropped = forecastdropped || d.forecastdropped;
    if (result == QDialog::Accepted && d.foundoffset != -1) {
        scheme(duplex).offset = d.foundoffset;
        recalc(duplex);
    }
}

void Tf_zntj::luckyclick(bool duplex)
{
    const int32_t v = f_luckyparam->ask(scheme(duplex).lucky);
    if (v < 0)
        return;
    scheme(duplex).lucky = v;
    recalc(duplex);
}

void Tf_zntj::qqqclick(bool duplex)
{
    if (f_qqq->exec() != QDialog::Accepted)
        return;
    scheme(duplex).lucky = f_qqq->lucky();
    recalc(duplex);
}

void Tf_zntj::savefaclick(bool duplex)
{
    const tfafile& f = fafiles[duplex ? 1 : 0];
    const std::string path = picksavewithext(*pub_.notifier, f.title, f.filter, pub_.path("save"), f.ext);
    if (!path.empty())
        (void)saveuserfa(pub_, path, fa, duplex ? zntj_fsbase : 0); // reported
}

void Tf_zntj::loadfaclick(bool duplex)
{
    const tfafile& f = fafiles[duplex ? 1 : 0];
    const std::string path = pub_.notifier->pickfilein(f.title, f.filter, pub_.path("save"), false);
    if (!path.empty() && loaduserfa(pub_, path, fa, duplex ? zntj_fsbase : 0))
        recalc(duplex);
}

void Tf_zntj::saveresultclick()
{
    if (f_printzh->exec() != QDialog::Accepted)
        return;
    const std::string path = picksavewithext(*pub_.notifier, "保存组号结果", "组号结果文件(*.txt)|*.txt", {}, ".txt");
    if (path.empty())
        return;
    const std::vector<std::string> out = resultlines(bets, f_printzh->cb_redandred->currentText().toStdString(),
                                                     f_printzh->cb_redandblue->currentText().toStdString(),
                                                     space_.hasf);
    if (!savetextlines(path, out))
        pub_.notifier->showmessage(withsavefaultcause("无法写入文件" + path, path));
}

void Tf_zntj::dzzhclick(bool duplex)
{
    exportreq = {};
    if (duplex) {
        const std::vector<std::array<std::string, 5>>& rows = fs_model->grid().rows;
        const std::string text = rows.size() > 1 ? trim(rows.back()[3]) : std::string();
        if (text.empty())
            return;
        exportreq.numbers = duplexnumbers(text);
    } else {
        exportreq.bets = bets;
    }
    exportreq.requested = true;
    exportreq.duplex = duplex;
    accept();
}
