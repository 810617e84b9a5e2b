#pragma once
// 设计行列式: the numbers 1..40 are clicked in order into the slots of a chosen rectangle;
// the finished layout is written as an .hls file (saved, applied or kept as one of three
// custom layouts).
#include "u_selfhns.h"

#include <QDialog>

#include <array>

struct tpublic;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class Tf_selfhns : public QDialog {
    Q_OBJECT
public:
    explicit Tf_selfhns(tpublic& pub, QWidget* parent = nullptr);

    const tselfhns& layout() const { return h_; }

    void b_resetClick();
    void b_cancelClick();
    void b_saveClick();
    void b_applyClick();
    void setcustom(int k); // 设为自定义行列式 k (1..3)
    void numberclick(int number);

    QComboBox* ComboBox1;
    QGroupBox* GroupBox1;
    QWidget* Panel1;
    QWidget* Panel2;
    std::array<QLabel*, hns_numbers> numlabels{};
    std::array<QLabel*, hns_numbers> slotlabels{}; // the slots ("slots" is a word of Qt)
    QPushButton* b_reset;
    QPushButton* b_cancel;
    QPushButton* b_save;
    QPushButton* b_apply;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* b_return;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintlabels();
    // Writes the finished layout; the message of `incomplete` and false when unfinished.
    [[nodiscard]] bool writehls(const std::string& path, const char* incomplete);

    tpublic& pub_;
    tselfhns h_;
    std::array<bool, hns_numbers> hover_{};
};
