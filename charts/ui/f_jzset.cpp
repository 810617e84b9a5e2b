#include "f_jzset.h"

#include "u_formparts.h"
#include "u_typedbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace {

constexpr int formwidth = 640;
constexpr char emptybox[] = "空";

QComboBox* sidebox(QWidget* parent, const char* name)
{
    auto* box = named(new QComboBox(parent), name);
    for (int i = 1; i <= jz_maxside; ++i)
        box->addItem(QString::number(i));
    box->setCurrentText("6");
    return box;
}

} // namespace

Tf_jzset::Tf_jzset(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_jzset");
    setWindowTitle("矩阵设置");
    // One list of "空", "0".."99" serves every box.
    QStringList items{emptybox};
    for (int v = 0; v <= 99; ++v)
        items << QString::number(v);
    values_ = new QStringListModel(items, this);

    Panel = named(new QWidget(this), "Panel");
    for (int i = 0; i < jz_maxside * jz_maxside; ++i) {
        auto* box = new QComboBox(Panel);
        box->setObjectName(QString("box%1").arg(i));
        box->setModel(values_);
        typedbox(box);
        box->setFixedSize(50, 25);
        box->setCurrentText(emptybox);
        jzboxes[std::size_t(i)] = box;
    }

    gb_jzset = named(new QGroupBox(this), "gb_jzset");
    cb_jz_c = sidebox(gb_jzset, "cb_jz_c");
    cb_jz_r = sidebox(gb_jzset, "cb_jz_r");
    e_qm = named(new QLineEdit(gb_jzset), "e_qm");
    b_reset = named(new QPushButton("重置", gb_jzset), "b_reset");
    auto* controls = new QGridLayout(gb_jzset);
    auto* sides = new QHBoxLayout;
    sides->addWidget(new QLabel("矩阵比例：", gb_jzset));
    sides->addWidget(cb_jz_c);
    sides->addWidget(new QLabel("列    X", gb_jzset));
    sides->addWidget(cb_jz_r);
    sides->addWidget(new QLabel("行", gb_jzset));
    sides->addWidget(b_reset);
    controls->addLayout(sides, 0, 0);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("名称：", gb_jzset));
    name->addWidget(e_qm, 1);
    controls->addLayout(name, 1, 0);
    controls->addLayout(okcancelrow(gb_jzset, b_ok, b_cancel), 2, 0);
    gb_jzset->setFixedWidth(420);

    connect(cb_jz_c, &QComboBox::currentIndexChanged, this, [this] { layoutboxes(); });
    connect(cb_jz_r, &QComboBox::currentIndexChanged, this, [this] { layoutboxes(); });
    connect(b_reset, &QPushButton::clicked, this, [this] { b_resetClick(); });
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if ((!check || check(e_qm->text().toStdString())) && (!checkboxes || checkboxes(boxes())))
            accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    layoutboxes();
}

int32_t Tf_jzset::columns() const
{
    return cb_jz_c->currentText().toInt();
}

int32_t Tf_jzset::rows() const
{
    return cb_jz_r->currentText().toInt();
}

void Tf_jzset::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    layoutboxes(); // boxes outside the matrix become "空"
}

void Tf_jzset::layoutboxes()
{
    const int cols = std::clamp(columns(), 1, jz_maxside), rws = std::clamp(rows(), 1, jz_maxside);
    for (int c = 0; c < jz_maxside; ++c)
        for (int r = 0; r < jz_maxside; ++r) {
            QComboBox* box = jzboxes[std::size_t(c * jz_maxside + r)];
            box->move(c * 60 + 2, r * 35 + 2);
            const bool shown = c < cols && r < rws;
            box->setVisible(shown);
            if (!shown)
                box->setCurrentText(emptybox);
        }
    Panel->setFixedSize(cols * 50 + (cols - 1) * 10 + 4, rws * 25 + (rws - 1) * 10 + 4);
    setFixedWidth(formwidth);
    Panel->move((formwidth - Panel->width()) / 2, 10);
    gb_jzset->adjustSize();
    gb_jzset->move((formwidth - gb_jzset->width()) / 2, Panel->y() + Panel->height() + 10);
    setFixedHeight(gb_jzset->y() + gb_jzset->height() + 20);
}

void Tf_jzset::b_resetClick()
{
    for (QComboBox* box : jzboxes)
        box->setCurrentText(emptybox);
}

void Tf_jzset::setboxes(const tjzboxes& ed)
{
    {
        const QSignalBlocker c(cb_jz_c), r(cb_jz_r); // laid out once, below
        cb_jz_c->setCurrentText(QString::number(ed.cols));
        cb_jz_r->setCurrentText(QString::number(ed.rows));
    }
    e_qm->setText(q(ed.name));
    for (std::size_t i = 0; i < jzboxes.size(); ++i)
        jzboxes[i]->setCurrentText(q(ed.boxes[i]));
    layoutboxes();
}

tjzboxes Tf_jzset::boxes() const
{
    tjzboxes ed;
    ed.name = e_qm->text().toStdString();
    ed.cols = columns();
    ed.rows = rows();
    for (std::size_t i = 0; i < jzboxes.size(); ++i)
        ed.boxes[i] = jzboxes[i]->currentText().toStdString();
    return ed;
}
