#include "programs/rcbeam/analysis/input_rules.h"

#include <algorithm>

namespace rcbeam {

void clampSpan(LoadRow& row, int spanCount)
{
    if (row.span() > spanCount)
        row.span() = spanCount;
}

void applyKindRule(LoadRow& row)
{
    const int kind = int(row.kind());
    if (kind == 1 || kind == 3) {
        row.v[5] = row.v[6] = 0;
        row.length() = 0;
    } else if (kind == 2) {
        row.v[5] = row.v[6] = 0;
        row.x() = row.length() = 0;
    } else if (kind == 4) {
        row.x() = row.length() = 0;
    }
}

void applyExtentRules(LoadRow& row, double L)
{
    const bool partial = int(row.kind()) == 5;
    if (partial && row.length() == 0) {
        row.x() = 0;
        row.length() = L;
    }
    if (row.x() > L)
        row.x() = 0;
    if (partial && row.x() + row.length() > L) {
        if (row.x() < L) {
            row.length() = L - row.x();
        } else {
            row.x() = 0;
            row.length() = L;
        }
    }
    if (partial) {
        auto sameSign = [](double left, double& right) {
            if (left != 0 && right != 0 && (left > 0) != (right > 0))
                right = left;
        };
        sameSign(row.v[3], row.v[5]);
        sameSign(row.v[4], row.v[6]);
    }
}

int fitToSpan(LoadRow& row, double L)
{
    int n = 0;
    if (row.x() > L) {
        row.x() = L;
        ++n;
    }
    if (row.length() > L) {
        row.length() = L;
        ++n;
    }
    return n;
}

bool copySpanLoadRows(std::vector<LoadRow>& rows, int from, int to, const std::function<double(int)>& spanLength)
{
    std::vector<LoadRow> copies;
    for (const LoadRow& r : rows)
        if (r.v[1] == from) {
            copies.push_back(r);
            copies.back().v[1] = to;
        }
    if (rows.size() + copies.size() > std::size_t(MaxLoadRows))
        return false;
    rows.insert(rows.end(), copies.begin(), copies.end());
    for (LoadRow& r : rows) {
        const double L = spanLength(int(r.v[1]));
        double& x = r.x();
        double& c = r.length();
        if (x > L)
            x = L;
        if (c > L)
            c = L;
        if (r.v[2] == 5 && x + c > L) {
            x = 0;
            c = L;
        }
    }
    return true;
}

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
    if (!copySpanLoadRows(rows, from, to, [&m](int span) { return m.spanLength(span); }))
        return false;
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
    return true;
}

void sortLoadsBySpan(std::vector<LoadRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const LoadRow& a, const LoadRow& b) { return a.v[1] < b.v[1]; });
}

int removeSpanLoads(std::vector<LoadRow>& rows, int removedSpan)
{
    const auto before = rows.size();
    std::erase_if(rows, [&](const LoadRow& r) { return int(r.v[1]) == removedSpan; });
    for (LoadRow& r : rows)
        if (r.v[1] > removedSpan)
            r.v[1] -= 1;
    return int(before - rows.size());
}

void insertSpanLoads(std::vector<LoadRow>& rows, int insertedSpan)
{
    for (LoadRow& r : rows)
        if (r.v[1] >= insertedSpan)
            r.v[1] += 1;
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

CantileverFit fitCantileverLoads(Model& m)
{
    CantileverFit fit;
    const int count = m.CantileverLoadCount;
    if (count <= 0)
        return fit;
    std::vector<std::array<double, 11>> kept;
    std::vector<QString> remarks;
    for (int i = 1; i <= count; ++i) {
        if (!m.CantileverLoadTable.inRange(i, 10))
            continue;
        std::array<double, 11> r{};
        for (int k = 1; k <= 10; ++k)
            r[k] = m.CantileverLoadTable(i, k);
        const int side = int(r[1]);
        const double length = side == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
        if ((side != 1 && side != 2) || length <= 0) {
            ++fit.removed;
            continue;
        }
        if (r[7] > length) {
            r[7] = length;
            ++fit.adjusted;
        }
        if (int(r[2]) == 5 && r[7] + r[8] > length) {
            r[7] = 0;
            r[8] = length;
            ++fit.adjusted;
        }
        kept.push_back(r);
        remarks.push_back(m.LoadRemarks.inRange(3, i) ? m.LoadRemarks(3, i) : QString());
    }
    m.CantileverLoadCount = std::int16_t(kept.size());
    m.CantileverLoadTable.redim(Bounds{1, std::max<int>(1, int(kept.size()))}, Bounds{1, 10});
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (int k = 1; k <= 10; ++k)
            m.CantileverLoadTable(int(i) + 1, k) = kept[i][k];
    if (fit.removed > 0)
        for (int i = 1; i <= MaxLoadRows; ++i)
            m.LoadRemarks(3, i) = i <= int(remarks.size()) ? remarks[i - 1] : QString();
    return fit;
}

} // namespace rcbeam
