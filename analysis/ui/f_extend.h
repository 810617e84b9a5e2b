#pragma once
// 扩展系列一: a radio per kind of the extension functions with its mode combo and boxes;
// the formula of the checked kind charted with its amplitude and handed on.
#include "u_extend.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tfxdchartpanel;
class tupdown;
struct tfxdforms;
struct tfxdstate;
struct tpublic;

class Tf_extend : public QWidget {
    Q_OBJECT
public:
    Tf_extend(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent = nullptr);

    std::string extend1_formula() const;
    void refresh_extend1();
    void ts_extendShow() { refresh_extend1(); }

    std::array<QRadioButton*, extend1_count> radios{};
    std::array<QComboBox*, extend1_count> modes{};                 // null for kinds without
    // The boxes' edits and their arrows (UpDown1 ...); null past boxcount.
    std::array<std::array<QLineEdit*, 3>, extend1_count> boxes{};
    std::array<std::array<tupdown*, 3>, extend1_count> arrows{};
    tfxdchartpanel* panel;
    QPushButton* b_extend_zbpx;
    QPushButton* b_extend_tofilter;

signals:
    void chartsetrequested();

private:
    tpublic& pub_;
    const tfxdforms& forms_;
};
