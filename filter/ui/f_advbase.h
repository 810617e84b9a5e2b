#pragma once
// The form the four advanced-condition dialogs share: the row list with its position label,
// 添加/替换/删除/全删, 保留/滤除, 本级容错, 保存/调出 of .fsf files, 确定/关闭 and the 高级
// menu's 过滤助手. Each dialog adds its value controls (its table) and says how a row is built
// from them, loaded back into them and analysed.
#include "u_advcond.h"

#include <QDialog>

#include <array>

#include <optional>
#include <string>

struct tpublic;
struct tindicatorforms;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class tchecklist;

// A range edit of 本级容错: the text as typed, with up-down arrows from 0 to 100.
QWidget* rcedit(QWidget* parent, QLineEdit*& edit, const char* name);

class Tf_advbase : public QDialog {
    Q_OBJECT
public:
    Tf_advbase(tpublic& pub, const tindicatorforms& forms, tadvkind kind, QWidget* parent);

    // Exchanged with the page: the display text and the formula of the advanced row.
    std::string cond_text;
    std::string cond_gs;
    tadvlist list; // the rows, row_gs and the tolerance controls as data
    // The page's current folder: where the dialog's file dialogs start, and then the folder
    // of the file chosen. Without one they start in the program folder.
    std::string* folder = nullptr;

    QRadioButton* rb_retain = nullptr;
    QRadioButton* rb_delete = nullptr;
    QPushButton* b_add;
    QPushButton* b_replace;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QListWidget* ListBox1;
    QLabel* l_total;
    QPushButton* b_advance;
    QMenu* pm1;
    QCheckBox* cb_rc;
    QLineEdit* e_rc_from;
    QLineEdit* e_rc_to;
    QPushButton* b_save;
    QPushButton* b_load;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

    // The editor as a row; nullopt after the message of the first check that fails (the
    // replace wording when replacing).
    [[nodiscard]] virtual std::optional<tadvrow> buildrow(bool replace) = 0;
    virtual void loadrow(const std::string& row) = 0;
    virtual void clearedit() = 0;
    // The 过滤助手 formula, caption and indicator-name text of the editor; false after the
    // message of an unmet precondition.
    struct tanalysis {
        std::string formula, caption, name;
    };
    [[nodiscard]] virtual std::optional<tanalysis> analysis() = 0;

    // The editor's box (value controls above the shared row buttons); with retain false
    // the dialog has no 保留/滤除 (二码过滤).
    QVBoxLayout* editor;
    void addretain();
    bool retain() const;
    void setretain(bool on);
    // The window keeps its size; called once the dialog's own controls are in.
    void fixsize();
    // A row is selected (the precondition of most assistants), else the message.
    bool needselection();
    // Appends rows (导入文件), the label at n/n after each.
    void addrows(const std::vector<tadvrow>& rows);
    // A titled check list with 全选, 全清 and 反选 under it (names of the three buttons).
    QWidget* checkbox(const char* title, tchecklist* list, std::array<const char*, 3> buttons);
    // The count list "0".."last" (匹配个数, 命中个数).
    tchecklist* countlist(int32_t last);
    // Only the given counts ticked.
    static void tickcounts(tchecklist* list, const std::vector<int32_t>& counts);
    // 导入文件: at least one count ticked, a result file picked; its lines, nullopt otherwise.
    [[nodiscard]] std::optional<std::vector<std::string>> importlines(const tchecklist* counts);

    tpublic& pub_;
    const tindicatorforms& forms_;

private:
    // A file dialog starting in the current folder, which follows the choice; empty when
    // cancelled.
    std::string pick(const char* caption, const char* filter, const std::string& name, bool forsave);
    void readrc();
    void showlist();
    void b_addClick();
    void b_replaceClick();
    void b_deleteClick();
    void selectrow(int row);
    // Follows the list's highlight, which a Ctrl+click can take away.
    void takechoice();
    void b_saveClick();
    void b_loadClick();
    void N1Click();
};
