#pragma once
// A row of controls that wraps onto further lines when its width runs out, so that a long
// row of buttons or settings does not set the width of its page.
#include <QLayout>
#include <QList>

class tflowlayout final : public QLayout {
    Q_OBJECT // so that findChild<tflowlayout*> finds this layout and not any layout

public:
    explicit tflowlayout(QWidget* parent = nullptr);
    ~tflowlayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect (or only measures); the height used.
    int place(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> items_;
};
