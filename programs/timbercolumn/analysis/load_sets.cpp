/*
 * Turns the node and bar load tables of the column model into load sets for the shared column
 * analysis. Sets 1 to 4 hold actions 1 to 4 in one direction, sets 5 to 8 the same actions in the
 * other. BuildLoadSets fills normal forces, then head moments, then the load lists, which start
 * with those moments. AnalysisSteps forwards each step to a free function of the namespace and
 * keeps a copy of the column input in input_. Support reactions have to be collected before
 * exchangeMomentGroups swaps the two halves.
 */
#include "programs/timbercolumn/analysis/column_analysis.h"

#include <algorithm>

namespace timbercolumn {

namespace {

using common::Bounds;
constexpr int kPoints = columns::kLinePoints;

// A cell outside the table reads as 0, which matches no kind, direction or action, so rows counted
// beyond the table are passed over.
float cellOf(const common::Array<float, 2>& t, int row, int col)
{
    return t.inRange(row, col) ? t(row, col) : 0.0f;
}

void append(columns::ColumnAnalysis& a, int set, int type, double position, double length, double lower,
            double upper)
{
    // The load goes one past the stored count, so counts must be zero when a build starts. Without
    // a free slot the load is left out and the count stays as it was.
    const int k = a.SetLoadCount(set) + 1;
    if (!a.SetLoadType.inRange(k, set))
        return;
    a.SetLoadCount(set) = std::int16_t(k);
    a.SetLoadField(k, set) = 1;
    a.SetLoadType(k, set) = std::int16_t(type);
    a.SetLoadDistance(k, set) = position;
    a.SetLoadLength(k, set) = length;
    a.SetLoadLowerValue(k, set) = lower;
    a.SetLoadUpperValue(k, set) = upper;
}

// The sets a cantilever solves as free cantilevers, measured from the head.
bool measuredFromHead(const Model& m, int set)
{
    // BuildLoadSets mirrors the distances of the sets chosen here as its last step on the loads.
    // With a height of 3, a load of length 1 at 0.5 gets the distance 3 - 0.5 - 1 = 1.5, and the
    // head moment at 3 gets 0.
    if (m.SystemKind != 2)
        return false;
    if (!m.HeldAtHeadOnly)
        return true;
    if (m.HeadRestraint == 2)
        return set >= 5;
    if (m.HeadRestraint == 3)
        return set <= 4;
    return false;
}

} // namespace

columns::ColumnInput columnInput(const Model& m)
{
    columns::ColumnInput in;
    in.SystemKind = m.SystemKind;
    in.HeadRestraint = m.HeadRestraint;
    in.HeldAtHeadOnly = m.HeldAtHeadOnly;
    in.ColumnHeight = m.ColumnHeight;
    in.SectionArea = m.SectionArea;
    in.IncludeSelfWeight = m.IncludeSelfWeight;
    in.AccidentalSnow = m.AccidentalSnow;
    return in;
}

void BuildLoadSets(Model& m)
{
    columns::ColumnAnalysis& a = m.analysis;
    const double h = m.ColumnHeight;
    // A set takes one head moment and at most one entry per table row: 2 node rows and 3 bar rows
    // need 1 + 2 + 3 = 6 places.
    const int nodeRows = std::max(0, m.NodeLoadCount), barRows = std::max(0, m.BarLoadCount);
    // Room for every load of the tables: a set never drops one.
    columns::DimensionLoadSets(a, 1 + nodeRows + barRows);
    a.FieldCount = 1;
    a.FieldTable.redim(Bounds{1, 1}, Bounds{1, 2});
    a.FieldTable(1, 1) = float(h);
    a.FieldTable(1, 2) = 1;
    a.LoadSetCount = kLoadSets;
    for (int s = 1; s <= kLoadSets; ++s)
        a.LoadSetOrder(s) = std::int16_t(s);

    a.ColumnSelfWeight = float(double(m.SelfWeightDensity) * h * m.SectionArea / 10000);

    for (int s = a.ForceLineN.lbound(3); s <= a.ForceLineN.ubound(3); ++s)
        for (int i = 0; i <= kPoints; ++i)
            a.ForceLineN(i, 1, s) = 0;
    const auto& nl = m.NodeLoads;
    for (int act = 1; act <= 4; ++act)
        for (int r = 1; r <= nodeRows; ++r)
            if (cellOf(nl, r, 1) == 1 && cellOf(nl, r, 2) == 1 && cellOf(nl, r, 3) == act)
                for (int i = 0; i <= kPoints; ++i)
                    a.ForceLineN(i, 1, act) += cellOf(nl, r, 4);
    // The weight above a point falls in a straight line from the full value at point 0 to zero at
    // the last point. Density 5, area 400 and height 3 give 0.6, 0.3 halfway and 0.
    if (m.IncludeSelfWeight)
        for (int i = 0; i <= kPoints; ++i)
            a.ForceLineN(i, 1, 1) += float(double(m.SelfWeightDensity) * m.SectionArea / 10000 * h * (kPoints - i) / kPoints);
    // The sign changes only after all sums are complete, and the copy follows it, so both
    // directions carry the same normal force. A load of 10 with 0.6 self-weight gives -10.6 at
    // point 0 in sets 1 and 5.
    for (int s = 1; s <= 4; ++s)
        for (int i = 0; i <= kPoints; ++i) {
            a.ForceLineN(i, 1, s) = -a.ForceLineN(i, 1, s);
            a.ForceLineN(i, 1, s + 4) = a.ForceLineN(i, 1, s);
        }

    for (int s = 1; s <= kLoadSets; ++s)
        a.SetHeadMoment(s) = 0;
    for (int act = 1; act <= 4; ++act)
        for (int r = 1; r <= nodeRows; ++r) {
            if (cellOf(nl, r, 3) != act)
                continue;
            const float kind = cellOf(nl, r, 1), dir = cellOf(nl, r, 2), f = cellOf(nl, r, 4);
            if (kind == 1 && dir == 1) {
                // A vertical force off the axis adds force times offset: 20 at an offset of 5
                // gives 20 * 5 / 100 = 1. Columns 5 and 6 hold the offsets for the two directions.
                a.SetHeadMoment(act) += double(f) * cellOf(nl, r, 5) / 100;
                a.SetHeadMoment(act + 4) += double(f) * cellOf(nl, r, 6) / 100;
            } else if (kind == 2 && dir == 2) {
                a.SetHeadMoment(act) += f;
            } else if (kind == 2 && dir == 3) {
                a.SetHeadMoment(act + 4) += f;
            }
        }

    const auto& bl = m.BarLoads;
    for (int s = 1; s <= kLoadSets; ++s) {
        const int act = s <= 4 ? s : s - 4, dir = s <= 4 ? 1 : 2;
        // The head moment is appended even when it is zero, so the first entry of a set has the
        // same meaning for all sets.
        append(a, s, columns::kSetPointMoment, h, 0, a.SetHeadMoment(s), 0);
        for (int r = 1; r <= barRows; ++r) {
            if (cellOf(bl, r, 2) != dir || cellOf(bl, r, 3) != act)
                continue;
            const double lower = cellOf(bl, r, 4), upper = cellOf(bl, r, 5), pos = cellOf(bl, r, 6),
                         len = cellOf(bl, r, 7);
            const float kind = cellOf(bl, r, 1);
            if (kind == 1)
                append(a, s, columns::kSetPointLoad, pos, 0, lower, 0);
            else if (kind == 2)
                append(a, s, columns::kSetUniformLoad, 0, h, lower, lower);
            else if (kind == 3)
                append(a, s, columns::kSetTrapezoidLoad, 0, h, lower, upper);
            else if (kind == 4)
                append(a, s, columns::kSetPartialTrapezoidLoad, pos, len, lower, upper);
            else if (kind == 5)
                append(a, s, columns::kSetPointMoment, pos, 0, lower, 0);
        }
    }
    for (int r = 1; r <= nodeRows; ++r) {
        const float kind = cellOf(nl, r, 1), dir = cellOf(nl, r, 2), act = cellOf(nl, r, 3);
        // A fractional action such as 2.5 is skipped, because the cast below would cut it to 2 and
        // load the wrong set.
        if (kind != 1 || act < 1 || act > 4 || act != float(int(act)))
            continue;
        if (dir == 2)
            append(a, int(act), columns::kSetPointLoad, h, 0, cellOf(nl, r, 4), 0);
        else if (dir == 3)
            append(a, int(act) + 4, columns::kSetPointLoad, h, 0, cellOf(nl, r, 4), 0);
    }

    // Held in single precision, as the line points are, so that a point at a
    // load compares equal with its distance from the head.
    for (int s = 1; s <= kLoadSets; ++s)
        if (measuredFromHead(m, s))
            for (int j = 1; j <= a.SetLoadCount(s); ++j)
                a.SetLoadDistance(j, s) = float(h - a.SetLoadDistance(j, s) - a.SetLoadLength(j, s));

    AnalysisResults& res = m.results;
    res.WindLoadsPresent = res.SnowLoadsPresent = res.ImposedLoadsPresent = false;
    auto mark = [&](float act) {
        if (act == 2)
            res.WindLoadsPresent = true;
        else if (act == 3)
            res.SnowLoadsPresent = true;
        else if (act == 4)
            res.ImposedLoadsPresent = true;
    };
    // A row counts by its action alone, whatever its kind, direction or value; action 1 sets no
    // flag.
    for (int r = 1; r <= barRows; ++r)
        mark(cellOf(bl, r, 3));
    for (int r = 1; r <= nodeRows; ++r)
        mark(cellOf(nl, r, 3));
}

void CollectSupportReactions(Model& m)
{
    // The steel column's rule, read before the moment groups are exchanged.
    columns::CollectSupportReactions(m.analysis, columnInput(m));
}

// Exchanges set 1 with 5, 2 with 6 and so on at each line point. A second call puts the moments
// back, so it has to run exactly once per analysis.
void exchangeMomentGroups(columns::ColumnAnalysis& a)
{
    for (int i = 0; i <= kPoints; ++i)
        for (int s = 1; s <= 4; ++s)
            std::swap(a.ForceLineM(i, 1, s), a.ForceLineM(i, 1, s + 4));
}

// --- steps ---

void AnalysisSteps::InitAnalysisArrays(Model& m)
{
    input_ = columnInput(m);
    m.NoLoadsEntered = false;
    m.EtaSillPressure = 0;
    m.AccidentalGoverns = false;
    columns::InitAnalysisArrays(m.analysis, kLoadSets);
}

void AnalysisSteps::BuildLoadSets(Model& m)
{
    input_ = columnInput(m);
    timbercolumn::BuildLoadSets(m);
}

// The namespace prefix is needed: without it the name would find the member itself, which would
// call itself without end.
void AnalysisSteps::CollectSupportReactions(Model& m) { timbercolumn::CollectSupportReactions(m); }
void AnalysisSteps::BuildLoadCombinations(Model& m) { timbercolumn::BuildLoadCombinations(m); }
void AnalysisSteps::BuildFireCombinations(Model& m) { timbercolumn::BuildFireCombinations(m); }
void AnalysisSteps::ComputeDeflections(Model& m) { timbercolumn::ComputeDeflections(m); }
void AnalysisSteps::CombineDeflections(Model& m) { timbercolumn::CombineDeflections(m); }
void AnalysisSteps::ComputeProppedCantileverDeflections(Model& m)
{
    timbercolumn::ComputeProppedCantileverDeflections(m);
}
void AnalysisSteps::CombineProppedCantileverDeflections(Model& m)
{
    timbercolumn::CombineProppedCantileverDeflections(m);
}
void AnalysisSteps::CheckDeflection(Model& m) { timbercolumn::CheckDeflection(m); }

} // namespace timbercolumn
