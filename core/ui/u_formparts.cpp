#include "u_formparts.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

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

namespace {

// A key press of one of keys, with no modifier but the keypad's.
bool plainkeypress(const QEvent* event, std::initializer_list<int> keys)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           std::find(keys.begin(), keys.end(), key->key()) != keys.end();
}

// A button that is no dialog default still takes Enter while it has the focus, as on the
// platform; Qt presses a focused button on Enter only when it may become the default.
class tenteronfocus : public QObject {
public:
    using QObject::QObject;
    static constexpr char name[] = "enteronfocus";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !plainkeypress(event, {Qt::Key_Return, Qt::Key_Enter}))
            return false;
        button->click();
        return true;
    }
};

} // namespace

void nodefaultbutton(QWidget* window)
{
    // Once per window, however often it is called: a later call takes buttons added since.
    // The class has no meta-object of its own, so it is found by its name.
    tenteronfocus* enter = nullptr;
    for (QObject* child : window->children())
        if (child->objectName() == tenteronfocus::name)
            enter = dynamic_cast<tenteronfocus*>(child);
    if (!enter) {
        enter = new tenteronfocus(window);
        enter->setObjectName(tenteronfocus::name);
    }
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && !b->isDefault()) {
            b->setAutoDefault(false);
            b->installEventFilter(enter);
        }
}

namespace {

// A dialog the program makes: Qt's own (message boxes, file dialogs) keep their keys and buttons.
bool programdialog(const QDialog& dialog)
{
    const char* name = dialog.metaObject()->className();
    return name[0] != 'Q' || std::string_view(name) == "QDialog";
}

// Watches every window's showing. Qt makes the first button of a dialog shown without a
// default its default right after the show event; the program's own dialogs lose that
// automatic default here, before Qt picks it. Qt's own dialogs (message boxes, file dialogs)
// keep their buttons as they are.
class tnodefaultbuttons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !programdialog(*dialog))
            return false;
        for (const QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->window() == dialog && b->isDefault())
                return false; // the form chose its default
        nodefaultbutton(dialog);
        return false;
    }
};

// Watches every key that reaches a dialog of the program (a window, or a form shown inside a
// page): Esc, which Qt makes the dialog's cancel, does nothing there, as on the platform. The
// dialog's own handler of Esc stays where a form has one (ownescape).
class tnoescape : public QObject {
public:
    using QObject::QObject;
    static constexpr char ownkey[] = "ziz_ownescape";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!plainkeypress(event, {Qt::Key_Escape}))
            return false;
        const auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !programdialog(*dialog) || dialog->property(ownkey).toBool())
            return false;
        return true;
    }
};

} // namespace

void nodefaultbuttons()
{
    static QPointer<tnodefaultbuttons> watcher;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new tnodefaultbuttons(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void noescapecancel()
{
    static QPointer<tnoescape> watcher;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new tnoescape(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void ownescape(QDialog* dialog)
{
    dialog->setProperty(tnoescape::ownkey, true);
}

namespace {

// One per editable combo: holds back what a key changes in the box until the key is done.
// The inline completion writes its text after the key's own change, inside the same key.
class ttypedkeys : public QObject {
public:
    static ttypedkeys* of(QComboBox* box)
    {
        // The class has no meta-object of its own, so it is found by its name.
        for (QObject* child : box->children())
            if (child->objectName() == name)
                if (auto* keys = dynamic_cast<ttypedkeys*>(child))
                    return keys;
        return new ttypedkeys(box);
    }
    bool inkey() const { return depth_ > 0; }
    // Runs after every key the box or its edit takes.
    void afterkey(std::function<void()> done) { done_.push_back(std::move(done)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || depth_ > 0)
            return false;
        // Deliver the key here, so that what follows it runs once the completion is shown.
        // The key's accepted flag still decides whether it goes on to the parents.
        const QPointer<ttypedkeys> alive(this);
        ++depth_;
        watched->event(event);
        if (!alive)
            return true;
        --depth_;
        for (std::size_t i = 0; alive && i < done_.size(); ++i)
            done_[i]();
        return true;
    }

private:
    static constexpr const char* name = "ziz_typedkeys";
    explicit ttypedkeys(QComboBox* box) : QObject(box)
    {
        setObjectName(name);
        // The box takes the keys and hands them to its edit; a key sent to the edit itself
        // is watched there.
        box->installEventFilter(this);
        if (QLineEdit* edit = box->lineEdit())
            edit->installEventFilter(this);
    }
    int depth_ = 0;
    std::vector<std::function<void()>> done_;
};

// Runs run now, or once the key under way in the box is done.
void whentyped(QComboBox* box, std::function<void()> run)
{
    if (!box->lineEdit())
        return; // nothing is typed into a list that cannot be edited
    ttypedkeys* keys = ttypedkeys::of(box);
    auto pending = std::make_shared<bool>(false);
    keys->afterkey([pending, run] {
        if (std::exchange(*pending, false))
            run();
    });
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [keys, pending, run] {
        if (keys->inkey())
            *pending = true;
        else
            run();
    });
}

// Makes the item equal to the shown text the chosen one, keeping the caret and the completed
// part selected, so that the next key replaces the completion as it would have.
void choosetypeditem(QComboBox* box)
{
    QLineEdit* edit = box->lineEdit();
    const int item = box->findText(box->currentText());
    if (item < 0 || item == box->currentIndex())
        return;
    const int caret = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = edit->selectedText().size();
    {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(item);
    }
    if (length == 0)
        edit->setCursorPosition(caret);
    else if (caret == start)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
}

} // namespace

void ontypedvalue(QComboBox* box, std::function<bool()> valid, std::function<void()> act)
{
    whentyped(box, [box, valid = std::move(valid), act = std::move(act)] {
        if (valid && !valid())
            return;
        box->lineEdit()->setModified(false);
        choosetypeditem(box);
        act();
    });
}

void ontypedvalue(QComboBox* box, std::function<void()> act)
{
    ontypedvalue(box, std::function<bool()>(), std::move(act));
}

void ontextchange(QComboBox* box, std::function<bool()> valid, std::function<void()> change)
{
    struct tstate {
        bool typed = false;   // the change now reported was typed
        bool pending = false; // a change came inside a key and waits for its end
        bool refused = false; // the text shown was typed and not taken
    };
    auto state = std::make_shared<tstate>();
    ttypedkeys* keys = ttypedkeys::of(box);
    const auto run = [state, valid, change] {
        const bool typed = std::exchange(state->typed, false);
        state->refused = typed && valid && !valid();
        if (!state->refused)
            change();
    };
    keys->afterkey([state, run] {
        if (std::exchange(state->pending, false))
            run();
    });
    QLineEdit* edit = box->lineEdit();
    if (!edit) { // a list that cannot be edited changes by a pick or the program alone
        QObject::connect(box, &QComboBox::currentTextChanged, box, change);
        return;
    }
    // The edit reports a typed text before it reports the change of text.
    QObject::connect(edit, &QLineEdit::textEdited, box, [state] { state->typed = true; });
    QObject::connect(box, &QComboBox::currentTextChanged, box, [state, keys, run] {
        if (keys->inkey())
            state->pending = true;
        else
            run();
    });
    QObject::connect(edit, &QLineEdit::returnPressed, box, [state, change] {
        if (std::exchange(state->refused, false))
            change();
    });
}

void ontextchange(QComboBox* box, std::function<void()> change)
{
    ontextchange(box, std::function<bool()>(), std::move(change));
}

namespace {

// Delivers the keys and focus losses that end the typing in an editable combo, telling its
// handler of a pick that the choice they make is none.
class tendoftyping : public QObject {
public:
    explicit tendoftyping(QComboBox* box) : QObject(box)
    {
        box->installEventFilter(this);
        if (QLineEdit* edit = box->lineEdit())
            edit->installEventFilter(this);
    }
    bool ending() const { return depth_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool enter = event->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if ((!enter && event->type() != QEvent::FocusOut) || depth_ > 0)
            return false;
        const QPointer<tendoftyping> alive(this);
        ++depth_;
        watched->event(event);
        if (alive)
            --depth_;
        return true;
    }

private:
    int depth_ = 0;
};

} // namespace

void onpick(QComboBox* box, std::function<void()> pick)
{
    auto* typing = new tendoftyping(box);
    QObject::connect(box, &QComboBox::activated, box, [typing, pick = std::move(pick)] {
        if (!typing->ending())
            pick();
    });
}

void fixedcaptionwidth(QPushButton* button, int width, std::initializer_list<const char*> captions)
{
    // The room the style keeps around the label, measured on a button of any width.
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 200, std::max(button->height(), 20));
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const int frame = option.rect.width() -
                      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    int text = 0;
    for (const char* caption : captions)
        text = std::max(text, button->fontMetrics().horizontalAdvance(QString::fromUtf8(caption)));
    button->setFixedWidth(std::max(width, text + frame));
}
