#include "programs/rcbeam/analysis/input_rules.h"

#include "programs/rcbeam/analysis/load_cases.h"

#include <algorithm>

namespace rcbeam {

bool copySpanLoads(Model& m, int from, int to)
{
    std::vector<LoadRow> rows;
    for (int r = 1; r <= m.LoadCount; ++r) {
        LoadRow row;
        for (int c = 1; c <= 10; ++c)
            row.v[std::size_t(c)] = m.LoadTable.inRange(r, c) ? m.LoadTable(r, c) : 0.0;
        row.remark = m.LoadRemarks.inRange(2, r) ? m.LoadRemarks(2, r) : QString();
        rows.push_back(row);
    }
    const std::vector<LoadRow> before = rows;
    copySpanLoadRows(rows, from, to, [&m](int span) { return m.spanLength(span); });
    const int total = int(rows.size());
    if (total > 0) {
        m.LoadTable.redimPreserve(Bounds{1, total}, Bounds{1, 10});
        if (!m.LoadRemarks.inRange(2, total))
            m.LoadRemarks.redimPreserve(Bounds{1, 3}, Bounds{1, std::max(total, MaxLoadRows)});
    }
    for (int r = 1; r <= total; ++r) {
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(r, c) = rows[std::size_t(r - 1)].v[std::size_t(c)];
        m.LoadRemarks(2, r) = rows[std::size_t(r - 1)].remark;
    }
    m.LoadCount = std::int16_t(total);
    return !std::equal(rows.begin(), rows.end(), before.begin(), before.end(),
                       [](const LoadRow& a, const LoadRow& b) { return a.v == b.v; });
}

void applySectionRule(Section& s, bool full)
{
    if (s.bpo < s.b0)
        s.bpo = s.b0;
    if (s.hpo > s.h0)
        s.hpo = s.h0;
    if (full && s.bpo == s.b0)
        s.hpo = s.h0;
}

bool hasTSection(const Model& m)
{
    if (m.SectionType != 1)
        return false;
    for (int i = 1; i <= m.SpanCount; ++i)
        if (m.SpanSections.inRange(i, 4) && m.SpanSections(i, 3) != m.SpanSections(i, 1))
            return true;
    return false;
}

namespace {

bool snowRow(const Array<double, 2>& t, int rows)
{
    for (int i = 1; i <= rows; ++i) {
        if (!t.inRange(i, 10))
            continue;
        const int type = int(t(i, 9));
        if ((type == 6 || type == 7) && (t(i, 4) != 0 || t(i, 6) != 0))
            return true;
    }
    return false;
}

} // namespace

bool hasSnowLoads(const Model& m)
{
    if ((m.BeamLoadQActionType == 6 || m.BeamLoadQActionType == 7) && m.BeamLoadQ != 0)
        return true;
    return snowRow(m.LoadTable, m.LoadCount) || snowRow(m.CantileverLoadTable, m.CantileverLoadCount);
}

int keepVariableLoadsOnCantilever(Model& m, int side)
{
    int moved = 0;
    auto& t = m.CantileverLoadTable;
    for (int i = 1; i <= m.CantileverLoadCount; ++i) {
        if (!t.inRange(i, 10) || !((t(i, 4) != 0 || t(i, 6) != 0) && t(i, 10) != 0) || t(i, 1) == 1 || t(i, 1) == 2)
            continue;
        // As the fitting with the one cantilever puts it: a G, which the
        // cases put on the right, comes from there to the left at x = 0.
        if (side == 1 && (t(i, 3) != 0 || t(i, 5) != 0))
            t(i, 7) = 0;
        t(i, 1) = side;
        ++moved;
    }
    return moved;
}

int fitCantileverLoads(Model& m)
{
    int adjusted = 0;
    const int count = m.CantileverLoadCount;
    if (m.LeftCantileverLength == 0 && m.RightCantileverLength == 0) {
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        m.CantileverLoadCount = 0;
        return count > 0 ? 1 : 0;
    }
    auto& t = m.CantileverLoadTable;
    for (int i = 1; i <= count; ++i) {
        if (!t.inRange(i, 10))
            continue;
        // A side of 1 or 2 names its cantilever. Any other (only from a file)
        // names none, but the permanent load of the row goes on the
        // cantilever the load cases put it on, so a row that carries one is
        // moved and fitted as a row of that side.
        const bool carries = (t(i, 3) != 0 || t(i, 5) != 0) && t(i, 10) != 0;
        const auto sideOf = [&] {
            const double s = t(i, 1);
            return s == 1 || s == 2 ? int(s) : carries ? loadedCantilever(s) : 0;
        };
        if (sideOf() == 1 && m.LeftCantileverLength == 0) {
            t(i, 1) = 2;
            t(i, 7) = 0;
            ++adjusted;
        }
        if (sideOf() == 2 && m.RightCantileverLength == 0) {
            t(i, 1) = 1;
            t(i, 7) = 0;
            ++adjusted;
        }
        // The load cases take a Q only on side 1 or 2. With one cantilever
        // the side list shows such a row on it, so its Q goes there too.
        const bool variable = (t(i, 4) != 0 || t(i, 6) != 0) && t(i, 10) != 0;
        if (variable && t(i, 1) != 1 && t(i, 1) != 2
            && (m.LeftCantileverLength == 0) != (m.RightCantileverLength == 0)) {
            t(i, 1) = m.LeftCantileverLength == 0 ? 2 : 1;
            ++adjusted;
        }
        const int side = sideOf();
        if (side == 0)
            continue;
        const double length = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
        // A cantilever below 0 (only from a file) is no length to fit to:
        // the rows stay as the file holds them.
        if (length < 0)
            continue;
        if (t(i, 7) > length) {
            t(i, 7) = length;
            ++adjusted;
        }
        if (t(i, 2) == 5 && t(i, 7) + t(i, 8) > length) {
            t(i, 7) = 0;
            t(i, 8) = length;
            ++adjusted;
        }
    }
    return adjusted;
}

} // namespace rcbeam
