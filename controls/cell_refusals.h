#pragma once

// What every table control says when a column of whole numbers (a count, the
// number of a span, a bar or a load case) is given a fraction or a text that
// is no whole number; the cell keeps its value. Header only: the table
// libraries share no source.

#include <QString>
#include <QStringView>

namespace controls {

inline QString notWholeRefusal(QStringView typed)
{
    return QStringLiteral("„") + typed.trimmed().toString()
        + QStringLiteral("“ ist keine ganze Zahl. Der bisherige Wert bleibt.");
}

} // namespace controls
