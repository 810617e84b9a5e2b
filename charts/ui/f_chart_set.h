#pragma once
// 图表设置: the chart display settings of the settings record. Showing loads every control
// from the settings; 确定 stores them back, refusing a text that is no number of 0..255 or
// no point style with a message and staying open.
#include <QDialog>

#include <array>

struct tpublic;
class QCheckBox;
class QComboBox;
class QPushButton;
class QLineEdit;

class Tf_chart_set : public QDialog {
    Q_OBJECT
public:
    explicit Tf_chart_set(tpublic& pub, QWidget* parent = nullptr);

    QCheckBox* cb_show3d;
    QCheckBox* cb_shownet;
    QCheckBox* cb_showmark;
    QCheckBox* cb_showpoint;
    QCheckBox* cb_showpointborder;
    QLineEdit* e_point_width;
    QLineEdit* e_point_height;
    QComboBox* combo_point_style;
    QLineEdit* e_pointborder_width;
    QComboBox* ColorBox_point;
    QComboBox* colorbox_pointborder;
    QLineEdit* e_line_width;
    QComboBox* ColorBox_line;
    QLineEdit* e_mark_font_size;
    QComboBox* colorbox_mark_font;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void b_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};
