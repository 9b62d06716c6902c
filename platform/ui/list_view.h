#pragma once

#include "platform/core/colors.h"

#include <QTreeWidget>


namespace platform {

// A list view in report mode: column headers with widths in twips (the
// first column left-aligned, the others centred), rows numbered from 1 whose
// first column is the item text and whose further columns are sub-items 1..n.
class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Returns the new column's number from 1.
    int addColumnHeader(const QString& caption, double widthTwips);

    // Appends a row; returns its number.
    int addItem(const QString& text);
    void clearItems() { clear(); }
    int itemCount() const { return topLevelItemCount(); }

    QString itemText(int row) const { return subItem(row, 0); }
    // Sub-item i (1..) of a row; "" for a missing one.
    QString subItem(int row, int i) const;
    // Writes the text only; the cell's alignment stays.
    void setSubItem(int row, int i, const QString& text);
    void setSubItemColor(int row, int i, platform::ColorValue color);

    bool selected(int row) const;
    void setSelected(int row, bool on);
    // The first selected row, 0 when none is.
    int firstSelected() const;
    // Height of the first row in twips (0 without rows).
    double itemHeight() const;

    // Rows painted alternately in two colours, the bands running over the
    // whole list as a tiled background picture does, in the first row's
    // height; a list emptied since keeps the row height of this call, one
    // empty at this call shows none.
    void setStripes(platform::ColorValue first, platform::ColorValue second);

signals:
    // A click (and a double click) anywhere on the list, on a row or on its
    // empty space; ItemClick only on a row.
    void Click();
    void DblClick();
    void ItemClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool emptyPress_ = false; // the left button went down on the empty space
    int stripeHeight_ = 0;    // row height at the last setStripes, for a list emptied since
    QTreeWidgetItem* row(int r) const { return (r >= 1 && r <= topLevelItemCount()) ? topLevelItem(r - 1) : nullptr; }
};

} // namespace platform
