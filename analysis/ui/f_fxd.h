#pragma once
// The analysis page 综合分析 ("走势分析"): a page control whose tabs are the analysis views.
// So far it holds the vertical trend charts (纵向走势); it hears the main window's change
// messages and lends the chart tab the hint and forecast dialogs.
#include "u_vergrid.h"

#include <QWidget>

#include <functional>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class Tf_ver_zsd;

class Tf_fxd : public QWidget, public tchartlinks {
    Q_OBJECT
public:
    // notifyviews reaches the analysis views through the main window.
    Tf_fxd(tpublic& pub, std::function<void(int32_t)> notifyviews, QWidget* parent = nullptr);

    // The main window's messages.
    void onmessage(int32_t message);

    // tchartlinks
    void showhint(const std::string& note) override;
    bool askforecast(const std::string& mask, std::string& text) override;
    void notifyviews(int32_t message) override;

    QTabWidget* pc_redfxd;
    Tf_ver_zsd* ts_ver_zsd;
    // The hint dialog and the forecast dialog with its number edit.
    QDialog* f_hint;
    QPlainTextEdit* m_hint;
    QDialog* f_addpredict;
    QLineEdit* e_predict;

    // The mask of a forecast text ("!99-99:99;1;_") as the number edit takes it.
    static QString editmask(const std::string& mask);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void pagechanged();

    tpublic& pub_;
    std::function<void(int32_t)> notifyviews_;
    bool shown_ = false;
};
