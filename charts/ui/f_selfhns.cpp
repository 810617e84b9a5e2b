#include "f_selfhns.h"

#include "u_files.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_vergridlib.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char normalcolor[] = "rgb(53,191,202)";
constexpr char usedcolor[] = "rgb(227,28,199)";
constexpr char hovercolor[] = "rgb(2,253,108)";
constexpr char slotcolor[] = "rgb(252,165,3)";
constexpr int pitch = 35, side = 30;
constexpr char notdone_save[] = "请先将行列式设计完，再保存.";
constexpr char notdone_apply[] = "请先将行列式设计完，再应用.";

QLabel* tile(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFixedSize(side, side);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    return l;
}

void colour(QLabel* l, const char* c)
{
    l->setStyleSheet(QString("QLabel { background-color: %1; }").arg(c));
}

QPoint place(int k, int perrow)
{
    return {((k - 1) % perrow + 1) * pitch - 33, ((k - 1) / perrow + 1) * pitch - 33};
}

} // namespace

Tf_selfhns::Tf_selfhns(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_selfhns");
    setWindowTitle("设计行列式");
    setFixedSize(560, 620);
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    for (const thnstype& t : hns_types)
        ComboBox1->addItem(t.caption);
    GroupBox1 = named(new QGroupBox("号码", this), "GroupBox1");
    GroupBox1->setGeometry(10, 10, 540, 175);
    Panel1 = named(new QWidget(GroupBox1), "Panel1");
    Panel1->setFixedSize(349, 139);
    Panel2 = named(new QWidget(this), "Panel2");
    for (int k = 1; k <= hns_numbers; ++k) {
        QLabel* n = tile(Panel1);
        n->setObjectName(QString("numlabel%1").arg(k));
        n->setText(QString::number(k));
        n->move(place(k, 10));
        n->installEventFilter(this);
        numlabels[std::size_t(k - 1)] = n;
        QLabel* s = tile(Panel2);
        s->setObjectName(QString("slot%1").arg(k));
        colour(s, slotcolor);
        slotlabels[std::size_t(k - 1)] = s;
    }

    auto button = [this](const char* name, const char* caption, auto click) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), this), name);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    b_reset = button("b_reset", "重置", [this] { b_resetClick(); });
    b_cancel = button("b_cancel", "撤消", [this] { b_cancelClick(); });
    b_save = button("b_save", "保存", [this] { b_saveClick(); });
    b_apply = button("b_apply", "应用", [this] { b_applyClick(); });
    Button1 = button("Button1", "设为自定义行列式一", [this] { setcustom(1); });
    Button2 = button("Button2", "设为自定义行列式二", [this] { setcustom(2); });
    Button3 = button("Button3", "设为自定义行列式三", [this] { setcustom(3); });
    b_return = button("b_return", "返回", [this] { reject(); });
    auto* bar = new QWidget(this);
    bar->setGeometry(10, 540, 540, 70);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(ComboBox1);
    for (QPushButton* b : {b_reset, b_cancel, b_save, b_apply, b_return})
        top->addWidget(b);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3})
        bottom->addWidget(b);
    rows->addLayout(top);
    rows->addLayout(bottom);
    for (QPushButton* b : {b_reset, b_cancel, b_save, b_apply, b_return, Button1, Button2, Button3}) {
        b->setParent(bar);
        b->setAutoDefault(false);
    }
    ComboBox1->setParent(bar);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { b_resetClick(); });
    b_resetClick();
}

void Tf_selfhns::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    b_resetClick();
}

void Tf_selfhns::paintlabels()
{
    for (int k = 1; k <= hns_numbers; ++k) {
        QLabel* n = numlabels[std::size_t(k - 1)];
        colour(n, h_.placed(k) ? usedcolor : hover_[std::size_t(k - 1)] ? hovercolor : normalcolor);
        const int32_t v = h_.slot(k);
        slotlabels[std::size_t(k - 1)]->setText(v ? QString::number(v) : QString());
    }
}

void Tf_selfhns::b_resetClick()
{
    h_.reset(ComboBox1->currentText().toStdString());
    hover_.fill(false);
    const int cols = std::max(h_.cols(), 1);
    for (int k = 1; k <= hns_numbers; ++k) {
        QLabel* s = slotlabels[std::size_t(k - 1)];
        s->move(place(k, cols));
        s->setVisible(k <= h_.capacity());
    }
    Panel2->setFixedSize(h_.cols() * pitch - 1, h_.rows() * pitch - 1);
    Panel1->move((GroupBox1->width() - Panel1->width()) / 2, 25);
    // The slots take the room between the numbers and the buttons.
    const int top = GroupBox1->geometry().bottom() + 1, bottom = 540;
    Panel2->move((width() - Panel1->x() - Panel2->width()) / 2 + 40, top + (bottom - top - Panel2->height()) / 2);
    paintlabels();
}

void Tf_selfhns::numberclick(int number)
{
    if (h_.place(number))
        paintlabels();
}

void Tf_selfhns::b_cancelClick()
{
    if (h_.undo())
        paintlabels();
}

bool Tf_selfhns::writehls(const std::string& path, const char* incomplete)
{
    if (!h_.complete()) {
        pub_.notifier->showmessage(incomplete);
        return false;
    }
    if (savetextlines(path, h_.hlslines()))
        return true;
    pub_.notifier->showmessage(withsavefaultcause("无法写入文件：" + path, path));
    return false;
}

void Tf_selfhns::b_saveClick()
{
    if (!h_.complete()) {
        pub_.notifier->showmessage(notdone_save);
        return;
    }
    const std::string name = picksavewithext(*pub_.notifier, "保存行列式排列顺序", "行列式排列顺序格式文件(*.hls)", {}, ".hls");
    if (!name.empty())
        (void)writehls(name, notdone_save); // an unfinished layout is reported
}

void Tf_selfhns::b_applyClick()
{
    if (writehls(pub_.path("temppadnote.hls"), notdone_apply))
        accept();
}

void Tf_selfhns::setcustom(int k)
{
    // An unfinished layout is reported.
    (void)writehls(pub_.path("database/selfhls" + std::to_string(k) + ".hls"), notdone_save);
}

bool Tf_selfhns::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(numlabels.begin(), numlabels.end(), watched);
    if (it == numlabels.end())
        return QDialog::eventFilter(watched, event);
    const int k = static_cast<int>(it - numlabels.begin()) + 1;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        numberclick(k);
        return true;
    case QEvent::Enter:
    case QEvent::Leave:
        hover_[std::size_t(k - 1)] = event->type() == QEvent::Enter;
        paintlabels();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
