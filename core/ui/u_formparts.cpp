#include "u_formparts.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace {
// Room a window manager's frame takes: the borders and the title bar.
constexpr int framewidth = 16;
constexpr int frameheight = 48;

// Watches one button's presses for popuponpress; owned by the button.
class tpopuponpress : public QObject {
public:
    tpopuponpress(QPushButton* button, QMenu* menu) : QObject(button), button_(button), menu_(menu) {}
    void popup() { menu_->popup(button_->mapToGlobal(QPoint(0, button_->height()))); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != button_ || (event->type() != QEvent::MouseButtonPress &&
                                   event->type() != QEvent::MouseButtonDblClick))
            return false;
        popup();
        return true;
    }

private:
    QPushButton* button_;
    QMenu* menu_;
};
} // namespace

QGridLayout* labelledrows(std::initializer_list<std::pair<QWidget*, QWidget*>> rows)
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, control] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(control, row++, 1);
    }
    return grid;
}

QHBoxLayout* okcancelrow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, const char* cancelname)
{
    ok = named(new QPushButton("确定", parent), "b_ok");
    cancel = named(new QPushButton("取消", parent), cancelname);
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QSize onscreensize(const QSize& wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QSize room = screen->availableGeometry().size() - QSize(framewidth, frameheight);
    return wanted.boundedTo(room);
}

std::vector<int> selectedrows(const QListWidget* list)
{
    std::vector<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void flatheader(QHeaderView* header, const QColor& colour)
{
    // The border takes the sections out of the native painting, which would shade the fill.
    header->setStyleSheet(QString("QHeaderView::section { background-color: %1; color: black; "
                                  "border: 1px solid silver; }")
                              .arg(colour.name()));
}

void salmonheader(QHeaderView* header)
{
    flatheader(header, QColor(255, 203, 179));
}

void popuponpress(QPushButton* button, QMenu* menu)
{
    auto* filter = new tpopuponpress(button, menu);
    button->installEventFilter(filter);
    // The keyboard's press (Space) reaches the button itself.
    QObject::connect(button, &QPushButton::pressed, filter, &tpopuponpress::popup);
}

void ontypedvalue(QComboBox* box, std::function<bool()> valid, std::function<void()> act)
{
    QLineEdit* edit = box->lineEdit();
    QObject::connect(edit, &QLineEdit::textEdited, box, [box, edit, valid = std::move(valid), act = std::move(act)] {
        if (!valid())
            return;
        edit->setModified(false);
        const int item = box->findText(box->currentText());
        if (item >= 0 && item != box->currentIndex()) {
            const QSignalBlocker quiet(box);
            const int caret = edit->cursorPosition();
            box->setCurrentIndex(item);
            edit->setCursorPosition(caret);
        }
        act();
    });
}

void ontextchange(QComboBox* box, std::function<bool()> valid, std::function<void()> change)
{
    struct tstate {
        bool typed = false;   // the text change now reported was typed
        bool refused = false; // the text shown was typed and not taken
    };
    auto state = std::make_shared<tstate>();
    QLineEdit* edit = box->lineEdit();
    // The edit reports a typed text before it reports the change of text.
    QObject::connect(edit, &QLineEdit::textEdited, box, [state] { state->typed = true; });
    QObject::connect(box, &QComboBox::currentTextChanged, box, [state, valid, change] {
        const bool typed = std::exchange(state->typed, false);
        state->refused = typed && !valid();
        if (!state->refused)
            change();
    });
    QObject::connect(edit, &QLineEdit::returnPressed, box, [state, change] {
        if (std::exchange(state->refused, false))
            change();
    });
}
