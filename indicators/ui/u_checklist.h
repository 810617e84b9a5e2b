#pragma once
// A check list box laid out in a fixed number of columns: items run top to bottom, then
// on to the next column, as the pickers show values and numbers.
#include <QListWidget>

#include <cstdint>
#include <string>
#include <vector>

class tchecklist : public QListWidget {
    Q_OBJECT
public:
    explicit tchecklist(QWidget* parent = nullptr);

    int columns() const { return columns_; }
    void setcolumns(int columns);
    void setpointsize(int size);
    void setpixelsize(int size);

    // Replaces the items by unchecked ones with these texts.
    void setitems(const std::vector<std::string>& texts);
    void additem(const QString& text);

    bool ischecked(int row) const;
    void setchecked(int row, bool checked);
    void checkall(bool checked);
    void invert();
    void setcheckedrows(const std::vector<bool>& checked);
    std::vector<int> checkedrows() const;
    // first + row of every checked row: the values the rows stand for.
    std::vector<int32_t> checkedvalues(int32_t first) const;
    // The counts "0" .. "last", unchecked.
    void setcounts(int32_t last);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updategrid();

    int columns_ = 1;
};
