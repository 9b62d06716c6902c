#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"
#include "programs/planeframe/model/result_sets.h"

#include <QImage>
#include <QString>

#include <optional>

namespace planeframe {

// A stored number, or nothing when the index lies outside the array; a
// printed line whose value is missing stays empty.
inline double cellNumber(const Cell& c) { return c.num(); }
inline double cellNumber(double v) { return v; }
template <class T, std::size_t N, class... I>
std::optional<double> stored(const common::Array<T, N>& a, I... i)
{
    if (!a.inRange(int(i)...))
        return std::nullopt;
    return cellNumber(a(int(i)...));
}
inline QString formatted(std::optional<double> v, int decimals)
{
    return v ? formatNumber(*v, decimals) : QString();
}

// The result slots a chapter prints: every set, or the envelopes alone.
struct SlotRange {
    int first = 1;
    int last = 0;
};
SlotRange printedSlots(const ResultSetLayout& l, bool allResultSets);

// The printer back to Arial at size, black, pen 1, at (20, y).
void resetPrinter(platform::Canvas& c, double y, double size, bool underline);
// A chapter heading, 12 pt bold underlined at (20, y); leaves 10 pt regular.
void chapterHeading(platform::Canvas& c, double y, const QString& text);

// The slot's title text: its name, and for a load case among all sets the
// characteristic suffix.
QString slotTitle(const Model& m, const ResultSetLayout& l, int slot, bool allResultSets);

// Pastes a picture h mm high at (x, y), as wide as its proportions make it;
// an empty picture leaves its place empty. The drawings keep
// their content in the left part of the box, so a width past the paper
// cuts only empty box.
void pasteAtHeight(platform::Canvas& c, const QImage& picture, double x, double y, double h);

} // namespace planeframe
