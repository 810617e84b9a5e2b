#include "f_addsj.h"

#include "u_formparts.h"
#include "u_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace {

const QColor tilenormal(53, 191, 202);
const QColor tileselected(227, 28, 199);
const QColor tilemouse(2, 253, 108);
const QColor boxmain(255, 219, 247);
const QColor boxspecial(231, 239, 255);

constexpr int cellsize = 30;
constexpr int cellpitch = 35;
constexpr int boxesperrow = 20; // more chosen boxes than this wrap onto further rows

QLabel* makecell(QWidget* panel, const QString& text, const QColor& colour)
{
    auto* l = new QLabel(text, panel);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(cellsize, cellsize);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colour);
    l->setPalette(p);
    l->hide();
    return l;
}

// Element k = c*(row-1)+col is shown at (35*col-33, 35*row-33); the rest is hidden.
void layoutcells(std::span<QLabel* const> cells, int rows, int cols, QWidget* panel)
{
    panel->setFixedSize(cellpitch * cols - 1, cellpitch * rows - 1);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int i = static_cast<int>(k);
        if (i < rows * cols) {
            cells[k]->move(cellpitch * (i % cols + 1) - 33, cellpitch * (i / cols + 1) - 33);
            cells[k]->show();
        } else {
            cells[k]->hide();
        }
    }
}

} // namespace

Tf_addsj::Tf_addsj(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_addsj");
    setWindowTitle("添加开奖数据");
    l_selnum = new QLabel("请在下面的数字中选择开奖号", this);
    l_selnum->setObjectName("l_selnum");
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Label2 = new QLabel("已选择好的号码", this);
    Label2->setObjectName("Label2");
    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    l_qs = new QLabel("期数:", this);
    l_qs->setObjectName("l_qs");
    e_qs = new QLineEdit(this);
    e_qs->setObjectName("e_qs");
    e_qs->setInputMask("0000000;_");
    b_add = new QPushButton("添加", this);
    b_add->setObjectName("b_add");
    b_reset = new QPushButton("重置", this);
    b_reset->setObjectName("b_reset");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");
    b_add->setAutoDefault(false);
    b_reset->setAutoDefault(false);
    b_cancel->setAutoDefault(false);

    for (int i = 0; i < addsj_tilecount; ++i) {
        tiles_[i] = makecell(Panel1, q(inttostr2(i + 1)), tilenormal);
        tiles_[i]->setObjectName(QString("tile%1").arg(i + 1));
        tiles_[i]->setMouseTracking(true);
        tiles_[i]->installEventFilter(this);
        tilecolours_[i] = tilenormal;
    }
    for (int i = 0; i < drawentry_maxboxes; ++i) {
        boxes_[i] = makecell(Panel2, {}, boxmain);
        boxes_[i]->setObjectName(QString("box%1").arg(i + 1));
    }

    auto* entryrow = new QHBoxLayout;
    entryrow->addWidget(l_qs);
    entryrow->addWidget(e_qs);
    entryrow->addStretch();
    entryrow->addWidget(b_add);
    entryrow->addWidget(b_reset);
    entryrow->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(l_selnum);
    layout->addWidget(Panel1);
    layout->addWidget(Label2);
    layout->addWidget(Panel2);
    layout->addLayout(entryrow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(b_add, &QPushButton::clicked, this, &Tf_addsj::b_addClick);
    connect(b_reset, &QPushButton::clicked, this, &Tf_addsj::b_resetClick);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_addsj::b_cancelClick);
}

void Tf_addsj::showEvent(QShowEvent* event)
{
    layoutcells(tiles_, 4, 10, Panel1);
    b_resetClick();
    QDialog::showEvent(event);
}

void Tf_addsj::b_resetClick()
{
    entry_.reset(pub_);
    for (int i = 0; i < addsj_tilecount; ++i)
        settilecolour(i, tilenormal);
    const int total = entry_.m() + entry_.s();
    for (int i = 0; i < drawentry_maxboxes; ++i) {
        boxes_[i]->clear();
        QPalette p = boxes_[i]->palette();
        p.setColor(QPalette::Window, i < entry_.m() ? boxmain : boxspecial);
        boxes_[i]->setPalette(p);
    }
    const int cols = std::clamp(total, 1, boxesperrow);
    layoutcells(std::span(boxes_.data(), static_cast<std::size_t>(total)), (total + cols - 1) / cols, cols, Panel2);
    for (int i = total; i < drawentry_maxboxes; ++i)
        boxes_[i]->hide();
}

void Tf_addsj::label1Click(int index)
{
    if (entry_.click(index + 1) != tdrawentry::tclick::chosen)
        return; // a refused tile keeps the colour it had
    settilecolour(index, tileselected);
    for (int i = 0; i < entry_.m() + entry_.s(); ++i)
        boxes_[i]->setText(q(entry_.boxtext(i + 1)));
}

void Tf_addsj::label1MouseMove(int index)
{
    if (tilecolours_[index] == tilenormal)
        settilecolour(index, tilemouse);
}

void Tf_addsj::label1MouseLeave(int index)
{
    if (tilecolours_[index] == tilemouse)
        settilecolour(index, tilenormal);
}

void Tf_addsj::settilecolour(int index, const QColor& colour)
{
    tilecolours_[index] = colour;
    QPalette p = tiles_[index]->palette();
    p.setColor(QPalette::Window, colour);
    tiles_[index]->setPalette(p);
}

bool Tf_addsj::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(tiles_.begin(), tiles_.end(), watched);
    if (it == tiles_.end())
        return QDialog::eventFilter(watched, event);
    const int index = static_cast<int>(it - tiles_.begin());
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        label1MouseMove(index);
        break;
    case QEvent::Leave:
        label1MouseLeave(index);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && tiles_[index]->rect().contains(me->position().toPoint()))
            label1Click(index);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Tf_addsj::b_addClick()
{
    if (addentrydraw(pub_, e_qs->text().toStdString(), entry_, overwrite))
        accept();
}

void Tf_addsj::b_cancelClick()
{
    reject();
}
