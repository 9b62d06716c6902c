#include "programs/timberbeam/analysis/input_rules.h"

#include <algorithm>
#include <cmath>

namespace timberbeam {

bool isPointKind(int k) { return k == 1 || k == 3 || k == 6 || k == 8; }
bool isUniformKind(int k) { return k == 2 || k == 7; }
bool isTrapezoidKind(int k) { return k == 4 || k == 9; }
bool isPartialKind(int k) { return k == 5 || k == 10; }

namespace {

// Whether a row carries a load: a G or Q value (columns 3 to 6) and a factor
// (column 10) that is not 0.
bool carriesLoad(double g1, double q1, double g2, double q2, double factor)
{
    return (g1 != 0 || q1 != 0 || g2 != 0 || q2 != 0) && factor != 0;
}

// The kind a row's rules test. A table cell showing kind 1, 5, 6 or 10 is
// whole; a cell showing 2, 3, 4, 7, 8 or 9 and a cantilever row read from a
// file keep their fraction. Where the row carries a load it is the kind the
// load cases round it to (4,6 is loaded as kind 5); a row carrying nothing is
// taken by its number itself, a fraction being no kind.
int kindOf(double k, bool carries)
{
    if (!(std::isfinite(k) && std::abs(k) <= 100))
        return 0;
    if (carries)
        return int(std::nearbyint(k));
    return k == std::floor(k) ? int(k) : 0;
}

int kindOf(const LoadRow& r) { return kindOf(r.v[2], carriesLoad(r.v[3], r.v[4], r.v[5], r.v[6], r.v[10])); }


// How a partial trapezoid that runs past the span's end is fitted.
enum class PastEnd {
    Clip,       // ends at the support; from beyond the span it covers the span
    WholeSpan   // covers the span (the load copy, whose note asks for a check) or the cantilever
};

// A partial trapezoid that runs past the end of its member of length L,
// fitted as pastEnd says; true when it was.
bool fitPartialEnd(LoadRow& row, double L, PastEnd pastEnd)
{
    if (!isPartialKind(kindOf(row)) || !(row.x() + row.length() > L))
        return false;
    if (row.x() < L && pastEnd == PastEnd::Clip) {
        row.length() = L - row.x();
    } else {
        row.x() = 0;
        row.length() = L;
    }
    return true;
}

// A span row fitted to a changed span: x and the length at most L; a
// partial trapezoid ends at the support.
int fitExtent(LoadRow& row, double L, PastEnd pastEnd = PastEnd::Clip)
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
    if (fitPartialEnd(row, L, pastEnd))
        ++n;
    return n;
}

bool namesSpan(const LoadRow& r, const Model& m)
{
    const double s = r.v[1];
    return s >= 1 && s <= m.SpanCount && s == std::floor(s);
}

} // namespace

namespace {

// An end value of a partial trapezoid of the other sign takes the start value.
void applyPartialSignRule(LoadRow& r)
{
    if (!isPartialKind(kindOf(r)))
        return;
    auto sameSign = [](double left, double& right) {
        if (left != 0 && right != 0 && (left > 0) != (right > 0))
            right = left;
    };
    sameSign(r.v[3], r.v[5]);
    sameSign(r.v[4], r.v[6]);
}

} // namespace

void applyRowRule(LoadRow& r, double L)
{
    // Kinds 2, 3, 4, 7, 8 and 9 are cleared only when the row holds exactly
    // that kind: a 4,4 read from a file is loaded as the trapezoid it shows,
    // which reads neither x nor the length, and a 1,7 as a uniform load
    // taking its start value at both ends, so they stay as stored.
    int k = kindOf(r);
    if ((isUniformKind(k) || k == 3 || k == 4 || k == 8 || k == 9) && r.v[2] != k)
        k = 0;
    if (isUniformKind(k)) { // a uniform load has no end values and no extent
        r.v[5] = r.v[6] = 0;
        r.x() = r.length() = 0;
    } else if (isTrapezoidKind(k)) {
        r.x() = r.length() = 0;
    } else if (isPointKind(k)) {
        r.v[5] = r.v[6] = 0;
        r.length() = 0;
    }
    if (!(L > 0))
        return;
    const bool partial = isPartialKind(k);
    if (partial && r.length() == 0) { // a partial load without a length covers the span
        r.x() = 0;
        r.length() = L;
    }
    // The load lies on its span: a start beyond it goes back to 0, and a
    // partial trapezoid that runs past the end ends at the support.
    if (r.x() > L)
        r.x() = 0;
    fitPartialEnd(r, L, PastEnd::Clip);
    applyPartialSignRule(r);
}

void applyCantileverRowRule(LoadRow& r, double L)
{
    applyRowRule(r, L);
    // A row whose cantilever is not chosen yet still keeps one sign.
    if (!(L > 0))
        applyPartialSignRule(r);
}

void applyRowRules(std::vector<LoadRow>& rows, const Model& m)
{
    for (LoadRow& r : rows) // a span number names a span of the beam
        beams::clampSpan(r, m.SpanCount);
    for (LoadRow& r : rows)
        applyRowRule(r, namesSpan(r, m) ? m.spanLength(int(r.v[1])) : 0.0);
}

void copySpanLoads(std::vector<LoadRow>& rows, int from, int to, const Model& m)
{
    std::vector<LoadRow> copies;
    for (const LoadRow& r : rows)
        if (r.v[1] == from) {
            copies.push_back(r);
            copies.back().v[1] = to;
        }
    for (const LoadRow& c : copies) {
        if (rows.size() >= std::size_t(MaxLoadRows))
            break;
        rows.push_back(c);
    }
    for (LoadRow& r : rows) {
        if (r.v[1] > m.SpanCount)
            r.v[1] = m.SpanCount;
        if (namesSpan(r, m))
            fitExtent(r, m.spanLength(int(r.v[1])), PastEnd::WholeSpan);
    }
}

int fitSpanLoads(std::vector<LoadRow>& rows, const Model& m)
{
    int n = 0;
    for (LoadRow& r : rows) {
        // The span number is clamped without counting as a fitting.
        if (r.v[1] > m.SpanCount)
            r.v[1] = m.SpanCount;
        if (!namesSpan(r, m))
            continue;
        n += fitExtent(r, m.spanLength(int(r.v[1])));
    }
    return n;
}

int fitCantileverLoads(Model& m)
{
    const double left = m.LeftCantileverLength, right = m.RightCantileverLength;
    // Without cantilevers their rows go, counted once.
    if (!(left > 0) && !(right > 0)) {
        const int n = m.CantileverLoadCount > 0 ? 1 : 0;
        m.CantileverLoadCount = 0;
        return n;
    }
    int n = 0;
    for (int i = 1; i <= m.CantileverLoadCount; ++i) {
        LoadRow r;
        for (int c = 1; c <= 10; ++c)
            r.v[std::size_t(c)] = m.CantileverLoadTable.inRange(i, c) ? m.CantileverLoadTable(i, c) : 0.0;
        const LoadRow before = r;
        // A row of a cantilever that is gone moves to the other one, at its
        // start; any side but 1 is the right cantilever.
        if (r.v[1] == 1 && !(left > 0)) {
            r.v[1] = 2;
            r.x() = 0;
            ++n;
        } else if (r.v[1] != 1 && !(right > 0)) {
            r.v[1] = 1;
            r.x() = 0;
            ++n;
        }
        const double Lc = r.v[1] == 1 ? left : right;
        // x at most the cantilever; a partial trapezoid that runs past its
        // end covers the whole cantilever.
        if (r.x() > Lc) {
            r.x() = Lc;
            ++n;
        }
        if (fitPartialEnd(r, Lc, PastEnd::WholeSpan))
            ++n;
        if (r.v != before.v)
            for (int c = 1; c <= 10; ++c)
                if (m.CantileverLoadTable.inRange(i, c))
                    m.CantileverLoadTable(i, c) = r.v[std::size_t(c)];
    }
    return n;
}

void insertSpanSupports(Model& m, int at)
{
    // Span at and the later ones move right: a new support follows support at.
    for (int i = SupportSlots; i > at + 1; --i) {
        m.SupportWidths(i) = m.SupportWidths(i - 1);
        m.SupportKc90(i) = m.SupportKc90(i - 1);
    }
    if (at + 1 <= SupportSlots) {
        m.SupportWidths(at + 1) = NewSupportWidth;
        m.SupportKc90(at + 1) = NewSupportKc90;
    }
}

void removeSpanSupports(Model& m, int removed, int spanCountBefore)
{
    // The two supports of the span become one; the beam's ends stay ends.
    const int gone = removed == spanCountBefore ? removed : removed + 1;
    for (int i = gone; i < SupportSlots; ++i) {
        m.SupportWidths(i) = m.SupportWidths(i + 1);
        m.SupportKc90(i) = m.SupportKc90(i + 1);
    }
    m.SupportWidths(SupportSlots) = NewSupportWidth;
    m.SupportKc90(SupportSlots) = NewSupportKc90;
}

double fractileFactor(int index)
{
    if (index >= 1 && index <= 12)
        return 2.0 / 3.0;
    if (index >= 13 && index <= MaterialCount)
        return 5.0 / 6.0;
    return 0;
}

SystemOutcome transferSystemInput(const SystemInput& in, Model& m)
{
    SystemOutcome out;
    const int rows = std::min<int>(int(in.spanLengths.size()), MaxSpans);
    m.SpanCount = std::int16_t(rows);
    if (rows > 0) {
        m.SpanData.redim(Bounds{1, 2 * MaxSpans}, Bounds{0, 2});
        for (int s = 1; s <= rows; ++s) {
            m.SpanData(s, 0) = s;
            m.SpanData(s, 1) = in.spanLengths[std::size_t(s - 1)];
            m.SpanData(s, 2) = 1;
        }
    }
    m.LeftEndCondition = std::int16_t(std::clamp(in.leftEnd, 0, 2));
    m.RightEndCondition = std::int16_t(std::clamp(in.rightEnd, 0, 2));
    m.LeftCantileverLength = m.LeftEndCondition == 2 ? in.leftLength : 0.0;
    m.RightCantileverLength = m.RightEndCondition == 2 ? in.rightLength : 0.0;
    out.leftLengthEnabled = m.LeftEndCondition == 2;
    out.rightLengthEnabled = m.RightEndCondition == 2;

    static const char* const categories[4] = {"A,B", "C,D", "E", "sonst."};
    if (m.ImposedLoadCategory >= 1 && m.ImposedLoadCategory <= 4)
        out.categoryLabel = QStringLiteral("Kat.: ") + QString::fromLatin1(categories[m.ImposedLoadCategory - 1]);
    static const char* const durations[4] = {"lang", "mittel", "kurz", "sehr kurz"};
    const int d = m.LoadDurationClass >= 1 && m.LoadDurationClass <= 3 ? m.LoadDurationClass : 4;
    out.durationLabel = QStringLiteral("KLED = ") + QString::fromLatin1(durations[d - 1]);

    m.SectionWidth = in.width;
    m.SectionHeight = in.height;
    m.MaterialIndex = std::int16_t(in.materialListIndex + 1);
    m.GirderCount = std::int16_t(std::nearbyint(in.girders)); // half to even
    m.BendingStrength = in.fmk;
    m.ShearStrength = in.fvk;
    m.CompressionStrengthParallel = in.fc0k;
    m.CompressionStrengthPerpendicular = in.fc90k;
    m.MaterialFactor = in.gammaM;
    m.ElasticModulusMean = in.e0mean;
    m.ShearModulusMean = in.gmean;
    if (const double f = fractileFactor(m.MaterialIndex); f > 0) {
        m.ElasticModulus05 = f * m.ElasticModulusMean;
        m.ShearModulus05 = f * m.ShearModulusMean;
    }
    m.ElasticModulusKnCm2 = m.ElasticModulusMean / 10;
    m.FireDesign = in.fire;
    m.FireDuration = std::int16_t(in.fireOption == 0 ? 1 : in.fireOption == 1 ? 2 : 3);
    m.FireExposureSides = in.threeSided ? 1 : 2;
    m.VibrationCheck = in.vibration;

    m.LongestSpanLength = 0;
    m.LongestSpan = 1;
    for (int s = 1; s <= m.SpanCount; ++s)
        if (m.LongestSpanLength < m.spanLength(s)) {
            m.LongestSpanLength = m.spanLength(s);
            m.LongestSpan = std::int16_t(s);
        }
    return out;
}

std::vector<LoadRow> modelLoadRows(const Model& m)
{
    std::vector<LoadRow> rows;
    for (int r = 1; r <= m.LoadCount; ++r) {
        LoadRow row;
        for (int c = 1; c <= 10; ++c)
            row.v[std::size_t(c)] = m.LoadTable.inRange(r, c) ? m.LoadTable(r, c) : 0.0;
        row.remark = m.LoadRemarks.inRange(2, r) ? m.LoadRemarks(2, r) : QString();
        rows.push_back(row);
    }
    return rows;
}

void setModelLoadRows(Model& m, const std::vector<LoadRow>& rows)
{
    const int n = std::min<int>(int(rows.size()), MaxLoadRows);
    m.LoadCount = std::int16_t(n);
    if (n == 0)
        return; // the table keeps its old rows; the count governs
    m.LoadTable.redim(Bounds{1, n}, Bounds{1, 10});
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(r, c) = rows[std::size_t(r - 1)].v[std::size_t(c)];
        m.LoadRemarks(2, r) = rows[std::size_t(r - 1)].remark;
    }
}

int tableRowKind(const Array<double, 2>& t, int i)
{
    if (!t.inRange(i, 10))
        return 0;
    return kindOf(t(i, 2), carriesLoad(t(i, 3), t(i, 4), t(i, 5), t(i, 6), t(i, 10)));
}

void markPointLoadsNearSupports(Model& m)
{
    m.PointLoadNearSupport.redim(Bounds{1, MemberSlots}, Bounds{1, 2});
    const double d = 2.5 * m.SectionHeight / 100;
    auto isPoint = [](double kind) { return kind == 1 || kind == 6; };
    for (int i = 1; i <= m.CantileverLoadCount; ++i) {
        const double side = m.CantileverLoadTable(i, 1), x = m.CantileverLoadTable(i, 7);
        // A cantilever row read from a file keeps a fractional kind; where it
        // carries a load, the load cases round it half to even.
        const double kind = m.CantileverLoadTable(i, 2);
        const bool carries = carriesLoad(m.CantileverLoadTable(i, 3), m.CantileverLoadTable(i, 4),
                                         m.CantileverLoadTable(i, 5), m.CantileverLoadTable(i, 6),
                                         m.CantileverLoadTable(i, 10));
        if (!isPoint(carries ? std::nearbyint(kind) : kind))
            continue;
        if (side == 1 && m.LeftCantileverLength > 0 && m.LeftCantileverLength - x <= d)
            m.PointLoadNearSupport(1, 1) = 1;
        // Any side but 1 is the right cantilever, where the load cases put it.
        if (side != 1 && m.RightCantileverLength > 0 && x <= d)
            m.PointLoadNearSupport(2, 1) = 1;
    }
    for (int i = 1; i <= m.LoadCount; ++i) {
        // A fractional span (only a row carrying nothing holds one) is no span.
        const double s = m.LoadTable(i, 1);
        if (!isPoint(m.LoadTable(i, 2)) || s < 1 || s > m.SpanCount || s != std::floor(s) || s + 2 > MemberSlots)
            continue;
        const int span = int(s);
        const double x = m.LoadTable(i, 7);
        if (x <= d)
            m.PointLoadNearSupport(span + 2, 1) = 1;
        if (x >= m.spanLength(span) - d)
            m.PointLoadNearSupport(span + 2, 2) = 1;
    }
    m.HasPointLoadsNearSupports = m.PointLoadNearSupport(1, 1) != 0 || m.PointLoadNearSupport(2, 1) != 0;
    for (int s = 3; s <= m.SpanCount + 2 && s <= MemberSlots; ++s)
        m.HasPointLoadsNearSupports = m.HasPointLoadsNearSupports || m.PointLoadNearSupport(s, 1) != 0 ||
                                      m.PointLoadNearSupport(s, 2) != 0;
}

bool noLoadsEntered(const Model& m)
{
    bool anyBeamLoad = false;
    for (double v : {m.BeamLoadGz, m.BeamLoadQz, m.BeamLoadGy, m.BeamLoadQy, m.BeamLoadSz, m.BeamLoadWz,
                     m.BeamLoadQsz, m.BeamLoadSy, m.BeamLoadWy, m.BeamLoadQsy})
        anyBeamLoad = anyBeamLoad || v != 0;
    return !(m.LoadCount > 0 || m.CantileverLoadCount > 0 || m.SelfWeightOn || anyBeamLoad);
}

LoadOutcome transferLoadInput(LoadInput in, Model& m)
{
    LoadOutcome out;
    const auto& b = in.beamLoads;
    m.BeamLoadGz = b[0];
    m.BeamLoadQz = b[1];
    m.BeamLoadGy = b[2];
    m.BeamLoadQy = b[3];
    m.BeamLoadSz = b[4];
    m.BeamLoadWz = b[5];
    m.BeamLoadQsz = b[6];
    m.BeamLoadSy = b[7];
    m.BeamLoadWy = b[8];
    m.BeamLoadQsy = b[9];
    m.TimberUnitWeight = in.unitWeight;
    m.SelfWeightOn = in.selfWeight;
    m.SnowWindPerSpan = in.perSpan;
    m.AccidentalSnow = in.accidentalSnow;
    m.SnowExceptionalOnly = in.exceptionalOnly;
    m.SiteAltitude = in.altitudeUpTo1000 ? 300 : 3000;
    m.UniformLoadActionKind = 1;

    if (in.rows.size() > std::size_t(MaxLoadRows))
        in.rows.resize(std::size_t(MaxLoadRows));
    out.adjusted += fitSpanLoads(in.rows, m);
    setModelLoadRows(m, in.rows);
    out.rows = std::move(in.rows);
    if (m.LeftCantileverLength == 0 && m.RightCantileverLength == 0 && m.CantileverLoadCount > 0) {
        m.CantileverLoadCount = 0;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        ++out.adjusted;
    } else {
        out.adjusted += fitCantileverLoads(m);
    }

    // Actions and axes of what is loaded.
    auto carries = [&m](int action) {
        auto any = [action](const Array<double, 2>& t, int count) {
            for (int i = 1; i <= count; ++i)
                if (t.inRange(i, 9) && t(i, 9) == action && (t(i, 4) != 0 || t(i, 6) != 0))
                    return true;
            return false;
        };
        return any(m.LoadTable, m.LoadCount) || any(m.CantileverLoadTable, m.CantileverLoadCount);
    };
    m.HasSnowLoads = m.BeamLoadSz != 0 || m.BeamLoadSy != 0 || carries(2);
    m.HasImposedOrOtherLoads = m.BeamLoadQz != 0 || m.BeamLoadQy != 0 || m.BeamLoadQsz != 0 || m.BeamLoadQsy != 0 ||
                               carries(1) || carries(4);
    m.HasWindLoads = m.BeamLoadWz != 0 || m.BeamLoadWy != 0 || carries(3);
    m.SnowLoadPresent = m.HasSnowLoads;

    int z = 0, y = 0;
    for (double v : {m.BeamLoadGz, m.BeamLoadQz, m.BeamLoadSz, m.BeamLoadWz, m.BeamLoadQsz})
        z += v != 0;
    for (double v : {m.BeamLoadGy, m.BeamLoadQy, m.BeamLoadSy, m.BeamLoadWy, m.BeamLoadQsy})
        y += v != 0;
    z += m.SelfWeightOn;
    // A loaded row counts by the kind its load goes in as; a row carrying
    // nothing by its kind as it stands, within 1 to 5 or 6 to 10.
    auto countKinds = [&](const Array<double, 2>& t, int count) {
        for (int i = 1; i <= count; ++i) {
            if (!t.inRange(i, 10))
                continue;
            const bool loaded = carriesLoad(t(i, 3), t(i, 4), t(i, 5), t(i, 6), t(i, 10));
            const double k = loaded ? double(tableRowKind(t, i)) : t(i, 2);
            if (k >= 1 && k <= 5)
                ++z;
            else if (k >= 6 && k <= 10)
                ++y;
        }
    };
    countKinds(m.LoadTable, m.LoadCount);
    countKinds(m.CantileverLoadTable, m.CantileverLoadCount);
    m.LoadsOnBothAxes = z > 0 && y > 0;
    m.LoadsOnZOnly = z > 0 && y == 0;
    m.LoadsOnYOnly = y > 0 && z == 0;

    m.NoLoadsEntered = noLoadsEntered(m);

    markPointLoadsNearSupports(m);
    return out;
}

} // namespace timberbeam
