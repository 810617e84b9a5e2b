#include "u_dialogparts.h"

#include "u_checklist.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_zbchoose.h"
#include "u_zbpx.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHelpEvent>
#include <QScreen>
#include <QTreeWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

void centreonscreen(QWidget* w)
{
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    w->move(s.left() + (s.width() - w->frameGeometry().width()) / 2,
            s.top() + (s.height() - w->frameGeometry().height()) / 2);
}

void setbackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QVBoxLayout* buttoncolumn(std::initializer_list<QPushButton*> buttons)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons)
        column->addWidget(b);
    column->addStretch();
    return column;
}

tchecklist* newchecklist(QWidget* parent, const char* name, int columns)
{
    auto* l = new tchecklist(parent);
    l->setObjectName(name);
    l->setcolumns(columns);
    return l;
}

void conditionlayout(QDialog* dlg, QWidget* numbers, QLabel* gscaption, QWidget* counts,
                     std::initializer_list<QWidget*> options, std::initializer_list<QPushButton*> buttons)
{
    auto* layout = new QVBoxLayout(dlg);
    layout->addWidget(new QLabel("1、选择号码", dlg));
    layout->addWidget(numbers, 1);
    layout->addWidget(gscaption);
    layout->addWidget(counts);
    auto* row = new QHBoxLayout;
    for (QWidget* o : options)
        row->addWidget(o);
    row->addStretch();
    layout->addLayout(row);
    auto* buttonrow = new QHBoxLayout;
    for (QPushButton* b : buttons)
        buttonrow->addWidget(b);
    layout->addLayout(buttonrow);
}

QComboBox* valuecombo(QWidget* parent, const char* name, int last, const char* text)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    typedbox(c);
    QStringList items;
    for (int v = 0; v <= last; ++v)
        items << QString::number(v);
    c->addItems(items);
    c->setCurrentText(text);
    return c;
}

QWidget* inrow(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) {
        w->setParent(holder);
        row->addWidget(w);
    }
    row->addStretch();
    return holder;
}

void fillzbtree(QTreeWidget* tree, const std::vector<tzbtreegroup>& groups, bool showcode)
{
    static_assert(zbcoderole == Qt::UserRole);
    tree->clear();
    for (const tzbtreegroup& g : groups) {
        auto* top = new QTreeWidgetItem(tree, QStringList(q(g.name)));
        for (const tzbtreeentry& e : g.entries) {
            auto* leaf = new QTreeWidgetItem(top, QStringList(q(showcode ? zbpxline(e.name, e.code) : e.name)));
            leaf->setData(0, zbcoderole, q(e.code));
        }
    }
}

namespace {

class tlinecounthint : public QObject {
public:
    tlinecounthint(QWidget* list, std::function<int()> count) : QObject(list), count_(std::move(count)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), QString("共%1条").arg(count_()), static_cast<QWidget*>(watched));
        return true;
    }

private:
    std::function<int()> count_;
};

} // namespace

void linecounthint(QWidget* list, std::function<int()> count)
{
    // A list's own area takes the mouse, not its frame.
    auto* area = qobject_cast<QAbstractScrollArea*>(list);
    (area ? area->viewport() : list)->installEventFilter(new tlinecounthint(list, std::move(count)));
}

std::vector<std::string> memolines(const QPlainTextEdit* memo)
{
    std::vector<std::string> lines;
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return lines;
    for (const QString& l : text.split('\n'))
        lines.push_back(l.toStdString());
    return lines;
}

void setmemolines(QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& l : lines)
        list << QString::fromStdString(l);
    const QString text = list.join('\n');
    if (memo->toPlainText() != text) // leaves the caret where it is when nothing changed
        memo->setPlainText(text);
}

void appendmemolines(QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& l : lines)
        list << QString::fromStdString(l);
    memo->appendPlainText(list.join('\n'));
}
