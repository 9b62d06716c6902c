/*
 * Holds the roof's pressure coefficients and turns them into values for one rafter. FillCpeTable
 * must run first, since the four picking procedures only read the tables. Each of them computes
 * the rafter's load area, finds the table row or the two neighbouring rows for its key (parapet
 * ratio on flat roofs, pitch on the others) and writes a 10 and a 1 value per zone into CpeValues.
 * loadAreaCpe then forms one coefficient from each pair and the area. When no row fits, the pairs
 * already in CpeValues stay and still feed that last step.
 */
#include "programs/contrafter/analysis/cpe_coefficients.h"

#include <cmath>
#include <limits>
#include <vector>

namespace contrafter {

using roof::loadAreaCpe;

namespace {

constexpr double kPi = 3.1415927;

// The lists count from 0 and the table from 1, hence the shifts by one. A list that is too short
// throws from at(); surplus entries are ignored. Adding 0 inside decltype strips the reference, so
// the cast goes to the element type itself.
template <typename Table>
void fill(Table& t, const std::vector<std::vector<double>>& rows)
{
    t = Table{};
    for (int r = 1; r <= Table::rows; ++r)
        for (int c = 1; c <= Table::cols; ++c)
            t(r, c) = decltype(t(r, c) + 0)(rows.at(std::size_t(r - 1)).at(std::size_t(c - 1)));
}

// Where a pitch falls among the rows of one set (ascending pitches).
struct Bracket {
    // While this is false, lo and hi mean nothing and the callers leave their stored pairs
    // untouched.
    bool found = false;
    int lo = 0;
    int hi = 0; // 0: the pitch is the row lo itself
};

// The row set must not be empty and must end with the 75 degree row. An exact pitch is looked for
// first, so the interval test can be strict on both sides. With rows 1, 3, 5, 7, 9, 10, 11 of
// MonopitchCpe0Table, a pitch of 20 lies between 15 (row 5) and 30 (row 7) and gives lo 5, hi 7.
template <typename Table>
Bracket bracket(const Table& t, const std::vector<int>& rows, double a)
{
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (a == double(t(rows[i], 1)))
            return {true, rows[i], 0};
    // The loop above leaves out the last row; it is taken here and also serves steeper pitches, so
    // nothing is extrapolated.
    if (a >= 75)
        return {true, rows[n - 1], 0};
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (a > double(t(rows[i], 1)) && a < double(t(rows[i + 1], 1)))
            return {true, rows[i], rows[i + 1]};
    // Reached for a pitch below the first row, which is 5 degrees in the pitch tables.
    return {};
}

// The ends of an interpolation may be set to 0 for the columns of F, G and
// H (the pitch still comes from the row); so may a picked row.
enum class Zero { None, Low, High, Row };

// Columns 2.. of the table at pitch a; a single-precision table rounds its
// slope to single precision.
template <typename Table>
std::vector<double> valuesAt(const Table& t, const Bracket& b, double a, bool singleSlope, Zero zero,
                             const std::vector<bool>& fgh)
{
    // Column 1 holds the pitch, so element 0 of the result is column 2 and the indices run two
    // behind the columns.
    std::vector<double> v(std::size_t(Table::cols - 1));
    for (int c = 2; c <= Table::cols; ++c) {
        // An empty mask lets the zero rule act on all value columns; otherwise the mask names the
        // columns it may touch.
        const bool z = fgh.empty() || fgh.at(std::size_t(c - 2));
        double y;
        if (b.hi == 0) {
            y = zero == Zero::Row && z ? 0.0 : double(t(b.lo, c));
        } else {
            // Row 3 to row 5 of DuopitchCpe0Table at 20 degrees gives for column 2: (20 - 15) *
            // (-0.5 + 0.9) / (30 - 15) - 0.9 = -0.767.
            const double p0 = double(t(b.lo, 1));
            const double p1 = double(t(b.hi, 1));
            const double y0 = zero == Zero::Low && z ? 0.0 : double(t(b.lo, c));
            const double y1 = zero == Zero::High && z ? 0.0 : double(t(b.hi, c));
            // A double table multiplies before it divides, as its formula
            // reads; a single table's slope is itself a single value.
            if (singleSlope)
                y = (a - p0) * double(float((y1 - y0) / (p1 - p0))) + y0;
            else
                y = (a - p0) * (y1 - y0) / (p1 - p0) + y0;
        }
        v[std::size_t(c - 2)] = y;
    }
    return v;
}

// For the tables with a single row per pitch, where no choice between a negative and a positive
// set arises.
const std::vector<int> kSevenRows{1, 2, 3, 4, 5, 6, 7};

} // namespace

// Column 1 of each row is the key, followed by pairs of a 10 and a 1 value, one pair per zone. The
// picking procedures address rows by fixed numbers, so inserting or reordering rows here means
// changing their row sets and exception tests too.
void FillCpeTable(CpeTables& t)
{
    fill(t.FlatRoofCpeTable, {
        {0, -1.8, -2.5, -1.2, -2, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2},
        {0.025, -1.6, -2.2, -1.1, -1.8, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2},
        {0.05, -1.4, -2, -0.9, -1.6, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2},
        {0.1, -1.2, -1.8, -0.8, -1.4, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2}});
    // Rows 1 to 8 come in twos per pitch, the odd one for the negative set and the even one for
    // the positive set. From 45 degrees on, both sets share one row.
    fill(t.MonopitchCpe0Table, {
        {5, -1.7, -2.5, -1.2, -2, -0.6, -1.2},
        {5, -1.7, -2.5, -1.2, -2, 0.2, -1.2},
        {10, -1.3, -2.2, -1, -1.7, -0.4, -0.7},
        {10, -1.3, -2.2, -1, -1.7, 0.2, -0.7},
        {15, -0.9, -2, -0.8, -1.5, -0.3, -0.3},
        {15, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2},
        {30, -0.5, -1.5, -0.5, -1.5, -0.2, -0.2},
        {30, 0.7, 0.7, 0.7, 0.7, 0.4, 0.4},
        {45, 0.7, 0.7, 0.7, 0.7, 0.6, 0.6},
        {60, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7},
        {75, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8}});
    fill(t.MonopitchCpe180Table, {
        {5, -2.3, -2.5, -1.3, -2, -0.8, -1.2},
        {10, -2.4, -2.6, -1.3, -2, -0.8, -1.2},
        {15, -2.4, -2.8, -1.3, -2, -0.8, -1.2},
        {30, -1.1, -2.3, -0.8, -1.5, -0.8, -0.8},
        {45, -0.6, -1.3, -0.5, -0.5, -0.7, -0.7},
        {60, -0.5, -1, -0.5, -0.5, -0.5, -0.5},
        {75, -0.5, -1, -0.5, -0.5, -0.5, -0.5}});
    fill(t.MonopitchCpe90Table, {
        {5, -2.1, -2.6, -2.1, -2.4, -1.8, -2, -0.6, -1.2},
        {10, -2.2, -2.7, -1.8, -2.4, -1.8, -2.2, -0.7, -1.2},
        {15, -2.4, -2.9, -1.6, -2.4, -1.9, -2.5, -0.8, -1.2},
        {30, -2.1, -2.9, -1.3, -2, -1.5, -2, -1, -1.3},
        {45, -1.5, -2.4, -1.3, -2, -1.4, -2, -1, -1.3},
        {60, -1.2, -2, -1.2, -2, -1.2, -2, -1, -1.3},
        {75, -1.2, -2, -1.2, -2, -1.2, -2, -1, -1.3}});
    fill(t.DuopitchCpe0Table, {
        {5, -1.7, -2.5, -1.2, -2, -0.6, -1.2, -0.6, -0.6, -0.6, -0.6},
        {10, -1.3, -2.2, -1, -1.7, -0.4, -0.4, -0.5, -0.5, -0.8, -0.8},
        {15, -0.9, -2, -0.8, -1.5, -0.3, -0.3, -0.4, -0.4, -1, -1.5},
        {15, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, -0.4, -0.4, -1, -1.5},
        {30, -0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5},
        {30, 0.7, 0.7, 0.7, 0.7, 0.4, 0.4, -0.4, -0.4, -0.5, -0.5},
        {45, 0.7, 0.7, 0.7, 0.7, 0.6, 0.6, -0.4, -0.4, -0.5, -0.5},
        {60, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.4, -0.4, -0.5, -0.5},
        {75, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.4, -0.4, -0.5, -0.5}});
    fill(t.DuopitchCpe90Table, {
        {5, -1.6, -2.2, -1.3, -2, -0.7, -1.2},
        {10, -1.4, -2.1, -1.3, -2, -0.6, -1.2},
        {15, -1.3, -2, -1.3, -2, -0.6, -1.2},
        {30, -1.1, -1.5, -1.4, -2, -0.8, -1.2},
        {45, -1.1, -1.5, -1.4, -2, -0.9, -1.2},
        {60, -1.1, -1.5, -1.2, -2, -0.8, -1},
        {75, -1.1, -1.5, -1.2, -2, -0.8, -1}});
    fill(t.HippedCpeTable, {
        {5, -1.2, -2, -0.6, -1.2, -0.3, -0.3, -0.6, -0.6, -0.4, -0.4, -1.7, -2.5},
        {15, -0.8, -1.5, -0.3, -0.3, -0.5, -0.5, -1.2, -2, -0.3, -0.3, -0.9, -2},
        {15, 0.2, 0.2, 0.2, 0.2, -0.5, -0.5, -1.2, -2, -0.3, -0.3, 0.2, 0.2},
        {30, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5, -0.2, -0.2, -0.5, -1.5},
        {30, 0.7, 0.7, 0.4, 0.4, -0.4, -0.4, -0.5, -0.5, -0.2, -0.2, 0.5, 0.5},
        {45, 0.7, 0.7, 0.6, 0.6, -0.3, -0.3, -0.3, -0.3, -0.2, -0.2, 0.7, 0.7},
        {60, 0.7, 0.7, 0.7, 0.7, -0.3, -0.3, -0.3, -0.3, -0.2, -0.2, 0.7, 0.7},
        {75, 0.8, 0.8, 0.8, 0.8, -0.3, -0.3, -0.3, -0.3, -0.2, -0.2, 0.8, 0.8}});
}

// The plan length is divided by the cosine to get the sloping length, and the spacing goes from cm
// to m. With 67 cm, 6.3 m and 35 degrees: 0.67 * 6.3 / 0.819 = 5.15 m².
float rafterLoadArea(const CpeInputs& in)
{
    const double c = std::cos(in.RoofPitch * kPi / 180);
    if (c == 0)
        return 0;
    return float(in.InfluenceWidth * (in.TotalLength / c) / 100);
}

// The pitch enters only through the load area; the row depends on parapet height over building
// height.
void PickFlatRoofCpe(const CpeInputs& in, const CpeTables& t, CpeValues& v)
{
    v.RafterLoadArea = rafterLoadArea(in);
    const auto& ft = t.FlatRoofCpeTable;
    auto row = [&](int r) {
        std::vector<float> y(10);
        for (int c = 2; c <= 11; ++c)
            y[std::size_t(c - 2)] = ft(r, c);
        return y;
    };
    // Halfway between rows 3 and 4, at a ratio of 0.075, the first value is -1.4 + 0.025 * 0.2 /
    // 0.05 = -1.3.
    auto between = [&](int r0, int r1, float x) {
        std::vector<float> y(10);
        const double x0 = ft(r0, 1), x1 = ft(r1, 1);
        for (int c = 2; c <= 11; ++c)
            y[std::size_t(c - 2)] = float(ft(r0, c) + (x - x0) * (ft(r1, c) - ft(r0, c)) / (x1 - x0));
        return y;
    };
    std::vector<float> y;
    // A height of exactly 0 has its own row. Any other parapet up to a ratio of 0.025 takes row 2
    // without interpolation.
    if (in.ParapetHeight == 0) {
        y = row(1);
    } else {
        // A ratio that cannot be formed or held as a single counts as 0.
        const double q = in.BuildingHeight == 0 ? 0 : in.ParapetHeight / in.BuildingHeight;
        const float r = std::abs(q) > std::numeric_limits<float>::max() ? 0.0f : float(q);
        // The limits are single-precision literals because r is single: 0.05 held as a double
        // would not equal 0.05f, and the exact row would be missed.
        if (r <= 0.025f)
            y = row(2);
        else if (r == 0.05f)
            y = row(3);
        else if (r >= 0.1f)
            y = row(4);
        else if (r > 0.025f && r < 0.05f)
            y = between(2, 3, r);
        else if (r > 0.05f && r < 0.1f)
            y = between(3, 4, r);
    }
    // y stays empty if no branch took a row, and the stored pairs are then kept.
    if (y.size() == 10) {
        v.CpeF10 = y[0]; v.CpeF1 = y[1];
        v.CpeG10 = y[2]; v.CpeG1 = y[3];
        v.CpeH10 = y[4]; v.CpeH1 = y[5];
        v.CpeINeg10 = y[6]; v.CpeINeg1 = y[7];
        v.CpeIPos10 = y[8]; v.CpeIPos1 = y[9];
    }
    const double A = v.RafterLoadArea;
    v.CpeF = loadAreaCpe(v.CpeF10, v.CpeF1, A);
    v.CpeG = loadAreaCpe(v.CpeG10, v.CpeG1, A);
    v.CpeH = loadAreaCpe(v.CpeH10, v.CpeH1, A);
    v.CpeIPos = loadAreaCpe(v.CpeIPos10, v.CpeIPos1, A);
    v.CpeINeg = float(loadAreaCpe(v.CpeINeg10, v.CpeINeg1, A));
    // This pair comes from the inputs, not from a table, so it is formed whatever the row search
    // found.
    v.UnderwindCpe = float(loadAreaCpe(in.UnderwindCpe10, in.UnderwindCpe1, A));
}

void InterpolateCpeDuopitch(const CpeInputs& in, const CpeTables& t, CpeValues& v)
{
    v.RafterLoadArea = rafterLoadArea(in);
    const double a = in.RoofPitch;
    const bool pos = in.PositiveCpeOn;
    const auto& t0 = t.DuopitchCpe0Table;
    // F, G, H are the first six value columns; I and J follow.
    const std::vector<bool> fgh{true, true, true, true, true, true, false, false, false, false};
    // The sets differ only at 15 and 30 degrees: rows 4 and 6 for positive values, rows 3 and 5
    // for negative ones.
    const Bracket b = bracket(t0, pos ? std::vector<int>{1, 2, 4, 6, 7, 8, 9} : std::vector<int>{1, 2, 3, 5, 7, 8, 9}, a);
    if (b.found) {
        // A set must not interpolate across a change of sign in F, G and H. The positive set
        // starts from 0 at 10 degrees, the negative set ends at 0 at 45 degrees and is 0 on that
        // row. At 40 degrees the negative F10 is thus 10 * 0.5 / 15 - 0.5 = -0.167.
        Zero zero = Zero::None;
        if (pos && b.lo == 2 && b.hi == 4)
            zero = Zero::Low;
        else if (!pos && b.lo == 5 && b.hi == 7)
            zero = Zero::High;
        else if (!pos && b.lo == 7 && b.hi == 0)
            zero = Zero::Row;
        std::vector<double> y = valuesAt(t0, b, a, false, zero, fgh);
        if (zero == Zero::Low)
            y[6] = y[7] = y[8] = y[9] = 0.2;
        v.CpeF10 = y[0]; v.CpeF1 = y[1];
        v.CpeG10 = y[2]; v.CpeG1 = y[3];
        v.CpeH10 = y[4]; v.CpeH1 = y[5];
        v.CpeI10 = y[6]; v.CpeI1 = y[7];
        v.CpeJ10 = float(y[8]); v.CpeJ1 = y[9];
    }
    const double A = v.RafterLoadArea;
    v.CpeF = loadAreaCpe(v.CpeF10, v.CpeF1, A);
    v.CpeG = loadAreaCpe(v.CpeG10, v.CpeG1, A);
    v.CpeH = loadAreaCpe(v.CpeH10, v.CpeH1, A);
    v.CpeI = loadAreaCpe(v.CpeI10, v.CpeI1, A);
    v.CpeJ = loadAreaCpe(v.CpeJ10, v.CpeJ1, A);

    const Bracket b90 = bracket(t.DuopitchCpe90Table, kSevenRows, a);
    if (b90.found) {
        // No exceptions apply to this table, and its slope is rounded to single precision, unlike
        // that of the table above.
        const std::vector<double> y = valuesAt(t.DuopitchCpe90Table, b90, a, true, Zero::None, {});
        v.Cpe90F10 = y[0]; v.Cpe90F1 = y[1];
        v.Cpe90G10 = y[2]; v.Cpe90G1 = y[3];
        v.Cpe90H10 = y[4]; v.Cpe90H1 = y[5];
    }
    v.Cpe90F = loadAreaCpe(v.Cpe90F10, v.Cpe90F1, A);
    v.Cpe90G = loadAreaCpe(v.Cpe90G10, v.Cpe90G1, A);
    v.Cpe90H = loadAreaCpe(v.Cpe90H10, v.Cpe90H1, A);
    v.UnderwindCpe = float(loadAreaCpe(in.UnderwindCpe10, in.UnderwindCpe1, A));
}

void InterpolateCpeMonopitch(const CpeInputs& in, const CpeTables& t, CpeValues& v)
{
    v.RafterLoadArea = rafterLoadArea(in);
    const double a = in.RoofPitch;
    const bool pos = in.PositiveCpeOn;
    const double A = v.RafterLoadArea;

    const auto& t0 = t.MonopitchCpe0Table;
    const Bracket b = bracket(t0, pos ? std::vector<int>{2, 4, 6, 8, 9, 10, 11} : std::vector<int>{1, 3, 5, 7, 9, 10, 11}, a);
    if (b.found) {
        Zero zero = Zero::None;
        // Same sign rule as for the duopitch roof, with this table's row numbers. At 12 degrees
        // the positive F10 runs from 0 to 0.2 and gives 2 * 0.2 / 5 = 0.08. The table has only F,
        // G and H, so no mask is needed.
        if (pos && b.lo == 4 && b.hi == 6)
            zero = Zero::Low;
        else if (!pos && b.lo == 7 && b.hi == 9)
            zero = Zero::High;
        else if (!pos && b.lo == 9 && b.hi == 0)
            zero = Zero::Row;
        const std::vector<double> y = valuesAt(t0, b, a, false, zero, {});
        v.CpeF10 = y[0]; v.CpeF1 = y[1];
        v.CpeG10 = y[2]; v.CpeG1 = y[3];
        v.CpeH10 = y[4]; v.CpeH1 = y[5];
    }
    v.CpeF = loadAreaCpe(v.CpeF10, v.CpeF1, A);
    v.CpeG = loadAreaCpe(v.CpeG10, v.CpeG1, A);
    v.CpeH = loadAreaCpe(v.CpeH10, v.CpeH1, A);

    const Bracket b180 = bracket(t.MonopitchCpe180Table, kSevenRows, a);
    if (b180.found) {
        const std::vector<double> y = valuesAt(t.MonopitchCpe180Table, b180, a, false, Zero::None, {});
        v.Cpe180F10 = y[0]; v.Cpe180F1 = y[1];
        v.Cpe180G10 = y[2]; v.Cpe180G1 = y[3];
        v.Cpe180H10 = float(y[4]); v.Cpe180H1 = y[5];
    }
    v.Cpe180F = loadAreaCpe(v.Cpe180F10, v.Cpe180F1, A);
    v.Cpe180G = loadAreaCpe(v.Cpe180G10, v.Cpe180G1, A);
    v.Cpe180H = loadAreaCpe(v.Cpe180H10, v.Cpe180H1, A);

    const Bracket b90 = bracket(t.MonopitchCpe90Table, kSevenRows, a);
    if (b90.found) {
        const std::vector<double> y = valuesAt(t.MonopitchCpe90Table, b90, a, true, Zero::None, {});
        // This table splits F into a high and a low zone, which makes four pairs instead of three.
        v.Cpe90FHigh10 = y[0]; v.Cpe90FHigh1 = y[1];
        v.Cpe90FLow10 = float(y[2]); v.Cpe90FLow1 = y[3];
        v.Cpe90G10 = y[4]; v.Cpe90G1 = y[5];
        v.Cpe90H10 = y[6]; v.Cpe90H1 = y[7];
    }
    v.Cpe90FHigh = loadAreaCpe(v.Cpe90FHigh10, v.Cpe90FHigh1, A);
    v.Cpe90FLow = loadAreaCpe(v.Cpe90FLow10, v.Cpe90FLow1, A);
    v.Cpe90G = loadAreaCpe(v.Cpe90G10, v.Cpe90G1, A);
    v.Cpe90H = loadAreaCpe(v.Cpe90H10, v.Cpe90H1, A);
    v.UnderwindCpe = float(loadAreaCpe(in.UnderwindCpe10, in.UnderwindCpe1, A));
}

void InterpolateCpeHipped(const CpeInputs& in, const CpeTables& t, CpeValues& v)
{
    v.RafterLoadArea = rafterLoadArea(in);
    const double a = in.RoofPitch;
    const bool pos = in.PositiveCpeOn;
    const auto& th = t.HippedCpeTable;
    // Columns G, H, I, K, N, F: the exceptions touch G, H and F.
    const std::vector<bool> fgh{true, true, true, true, false, false, false, false, false, false, true, true};
    const Bracket b = bracket(th, pos ? std::vector<int>{1, 3, 5, 6, 7, 8} : std::vector<int>{1, 2, 4, 6, 7, 8}, a);
    if (b.found) {
        Zero zero = Zero::None;
        // There is no 10 degree row here, so the positive set rises from 0 over the whole gap from
        // 5 to 15 degrees. At 10 degrees G10 becomes 5 * 0.2 / 10 = 0.1, while I10 is interpolated
        // from the table as -0.4.
        if (pos && b.lo == 1 && b.hi == 3)
            zero = Zero::Low;
        else if (!pos && b.lo == 4 && b.hi == 6)
            zero = Zero::High;
        else if (!pos && b.lo == 6 && b.hi == 0)
            zero = Zero::Row;
        const std::vector<double> y = valuesAt(th, b, a, true, zero, fgh);
        v.CpeG10 = y[0]; v.CpeG1 = y[1];
        v.CpeH10 = y[2]; v.CpeH1 = y[3];
        v.CpeI10 = y[4]; v.CpeI1 = y[5];
        v.CpeK10 = y[6]; v.CpeK1 = y[7];
        v.CpeN10 = float(y[8]); v.CpeN1 = y[9];
        v.CpeF10 = y[10]; v.CpeF1 = y[11];
    }
    const double A = v.RafterLoadArea;
    v.CpeF = loadAreaCpe(v.CpeF10, v.CpeF1, A);
    v.CpeG = loadAreaCpe(v.CpeG10, v.CpeG1, A);
    v.CpeH = loadAreaCpe(v.CpeH10, v.CpeH1, A);
    v.CpeI = loadAreaCpe(v.CpeI10, v.CpeI1, A);
    v.CpeK = loadAreaCpe(v.CpeK10, v.CpeK1, A);
    v.CpeN = loadAreaCpe(v.CpeN10, v.CpeN1, A);
    v.UnderwindCpe = float(loadAreaCpe(in.UnderwindCpe10, in.UnderwindCpe1, A));
}

} // namespace contrafter
