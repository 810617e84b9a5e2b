#pragma once
// The play-selection dialog "玩法选择": the play-way type playtype (0 前一 .. 4 前五,
// 5 普通玩法), preset by the caller. The other buttons are shown but stand for no type.
#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QPushButton;
class QRadioButton;

// The buttons that stand for a type, in the order of their values.
struct tplayselbutton {
    const char* name;
    const char* caption;
};
inline constexpr std::array<tplayselbutton, 6> playsel_types = {{
    {"rb_1", "前一（冠）"},
    {"rb_2", "前二（冠亚）"},
    {"rb_3", "前三（冠亚季）"},
    {"rb_4", "前四"},
    {"rb_5", "前五"},
    {"rb_10", "普通玩法"},
}};
// Shown without a value.
inline constexpr std::array<tplayselbutton, 9> playsel_others = {{
    {"rb_5_x", "选五组选（任选五）"},
    {"rb_5_z", "选五直选"},
    {"rb_rx", "任选"},
    {"rb_rx1", "任选一"},
    {"rb_h1", "后一"},
    {"rb_h2", "后二"},
    {"rb_h3", "后三"},
    {"rb_h4", "后四"},
    {"rb_h5", "后五"},
}};

class Tf_playsel : public QDialog {
    Q_OBJECT
public:
    explicit Tf_playsel(QWidget* parent = nullptr);

    uint8_t playtype = 0;

    QGroupBox* GroupBox1;
    std::array<QRadioButton*, playsel_types.size()> typebuttons{}; // rb_1 .. rb_5, rb_10
    std::array<QRadioButton*, playsel_others.size()> otherbuttons{};
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void b_okClick();
};
