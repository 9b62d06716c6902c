#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace common {

// A table of a report written with tab characters in a monospaced face:
// tab stops every `stopTwips`, each character `charTwips` wide. Each column
// starts at the first stop at least one character behind the widest cell of
// the column before it, the caption included, so every value stands under
// its caption whatever its number of digits.
class TabColumns {
public:
    TabColumns(const QList<QStringList>& rows, int charTwips, int stopTwips = 720);

    // The cells joined by the tabs that reach each next column.
    QString line(const QStringList& cells) const;
    // Where a column starts [twips].
    int start(int column) const;

private:
    int nextStop(int x) const { return (x / stopTwips_ + 1) * stopTwips_; }

    int charTwips_;
    int stopTwips_;
    std::vector<int> starts_;
};

} // namespace common
