#pragma once
// Two issue lists (from, to) of the working draws with the count label "（共n期）" that
// follows either of them; the range dialogs of the recommendation share it.
#include <QObject>

#include <cstdint>

struct tpublic;
class QComboBox;
class QLabel;
class QWidget;
class tissuemodel;

class tissuerange : public QObject {
    Q_OBJECT
public:
    explicit tissuerange(QWidget* parent);

    QComboBox* cb_from;
    QComboBox* cb_to;
    QLabel* l_qs;

    // Fills both lists; selects the issues given when both are drawn, else the last issue
    // and the one four places before it.
    void fill(const tpublic& pub, int32_t from = 0, int32_t to = 0);
    int32_t from() const;
    int32_t to() const;
    int32_t count() const;

private:
    void showcount();

    tissuemodel* issues_; // the issues of both lists
};
