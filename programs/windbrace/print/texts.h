#pragma once

#include "programs/windbrace/model/model.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace windbrace {

// The fixed number forms of the printout and the view, in the user's locale.
QString F0(double v);
QString F1(double v);
QString F2(double v);
QString F3(double v);

// Entry i of a list whose entry 0 is unused; none outside the list.
template <std::size_t N>
std::optional<QString> listEntry(const std::array<const char*, N>& list, int i)
{
    if (i < 1 || i >= int(N))
        return std::nullopt;
    return QString::fromUtf8(list[std::size_t(i)]);
}

// The lines that the printout and the result view word alike.
QString roofTypeText(const Model& m);
// One line, or for dormers on both sides two; empty for an unknown case.
QStringList dormerLines(const Model& m);
// The built-in name alone, or "Material = " and the user material's name.
std::optional<QString> materialName(const Model& m);
std::optional<QString> bracingText(const Model& m);
// "gew.: 1 x <strap>" with " nebeneinander" for two or more.
std::optional<QString> strapLine(const Model& m);
// Velocity pressure, the cp,e values, the knee-wall note and the side load.
QStringList loadParameterLines(const Model& m);

struct CheckLine {
    QString text;
    bool failed = false; // eta above 1, unrounded
};
struct CheckLines {
    std::vector<CheckLine> main; // utilisations and nails
    QStringList small;           // forces, resistance and angles
};
CheckLines checkLines(const Model& m);
// The ridge note, with the dormer note when there are dormers.
QStringList noteLines(const Model& m);
QStringList footForceLines(const Model& m);
// Angle connector, rafter anchor and, for variant 1, the bolt; a name
// outside its list is an empty line.
QStringList footPointLines(const Model& m);

} // namespace windbrace
