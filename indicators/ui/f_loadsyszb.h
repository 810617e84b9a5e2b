#pragma once
// 追加系统指标: ticks whole indicator groups, system groups first, then the user's.
#include <QDialog>

#include <string>
#include <vector>

struct tpublic;
class QPushButton;
class tchecklist;

class Tf_loadsyszb : public QDialog {
    Q_OBJECT
public:
    explicit Tf_loadsyszb(tpublic& pub, QWidget* parent = nullptr);

    // After OK: every indicator of the ticked groups as name + four blanks + code.
    std::vector<std::string> lines() const;

    tchecklist* lb_groups;
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};
