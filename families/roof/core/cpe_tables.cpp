/*
 * Fills the coefficient tables and picks from them the coefficients of each roof area, by pitch or
 * by the ratio of parapet to building height. FillCpeTable has to run first, since the three
 * picking functions address the rows by fixed number. Each one interpolates linearly between
 * neighbouring rows, writes the pairs cpe,10 and cpe,1 into PickedCpe and then reduces each pair
 * to the purlin's load area through loadAreaCpe. The row limits are written out in the code; the
 * key column is filled but not read, so a changed key needs a changed limit too.
 */
#include "families/roof/core/cpe_tables.h"

#include <cmath>
#include <vector>

namespace roof {

namespace {

// The literal rows count from 0 and the table from 1, hence the shift by one. A literal with too
// few rows or values makes at() throw, while surplus ones are ignored.
template <typename Table>
void fill(Table& t, const std::vector<std::vector<double>>& rows)
{
    t = Table{};
    // The decltype expression yields the cell type, so the double literals are narrowed to float
    // for the float tables.
    for (int r = 1; r <= Table::rows; ++r)
        for (int c = 1; c <= Table::cols; ++c)
            t(r, c) = decltype(t(r, c) + 0)(rows.at(std::size_t(r - 1)).at(std::size_t(c - 1)));
}

// The value columns of one row (columns 2 onward).
template <int N, typename Table>
std::array<double, N> rowOf(const Table& t, int r)
{
    // Entry i comes from column i + 2, so N may be at most the table's column count less one; a
    // larger N makes the checked cell access throw.
    std::array<double, N> v{};
    for (int i = 0; i < N; ++i)
        v[std::size_t(i)] = double(t(r, i + 2));
    return v;
}

// The row rule between two rows with keys xa < xb.
template <std::size_t N>
std::array<double, N> between(const std::array<double, N>& a, const std::array<double, N>& b, double x,
                              double xa, double xb)
{
    // Example: x = 12 between the keys 10 and 15 gives the weight 0.4, so -1.3 and -0.9 become
    // -1.14. Equal keys would divide by zero, so callers pass two different ones.
    std::array<double, N> v{};
    for (std::size_t i = 0; i < N; ++i)
        v[i] = a[i] + (x - xa) * (b[i] - a[i]) / (xb - xa);
    return v;
}

// Zero for the first n values (the areas without a value of that sign).
template <std::size_t N>
std::array<double, N> zeroFirst(std::array<double, N> v, std::size_t n)
{
    // The second condition stops at the end of the array, so an n above N zeroes the whole row.
    for (std::size_t i = 0; i < n && i < N; ++i)
        v[i] = 0;
    return v;
}

// The order must match the rows of the tables handed to byPitch: key r - 1 belongs to row r.
constexpr double kPitchKeys[7] = {5, 10, 15, 30, 45, 60, 75};

// The values of a table with one row per pitch 5, 10, 15, 30, 45, 60, 75;
// false under 5°.
template <int N, typename Table>
bool byPitch(const Table& t, double a, std::array<double, N>& v)
{
    // Written as a negation so that a NaN pitch is refused as well. The caller's v stays untouched
    // on false.
    if (!(a >= 5))
        return false;
    // Row 7 serves every pitch from 75° up. Taking it first also keeps the loop below inside the
    // keys: for a smaller pitch it stops at r = 6 at the latest, before kPitchKeys[7] could be
    // read.
    if (a >= 75) {
        v = rowOf<N>(t, 7);
        return true;
    }
    for (int r = 1; r <= 7; ++r) {
        // A pitch that hits a key takes its row as it stands, free of rounding from the
        // interpolation.
        if (a == kPitchKeys[r - 1]) {
            v = rowOf<N>(t, r);
            return true;
        }
        if (a < kPitchKeys[r])
            break;
    }
    // The strict limits leave just the open intervals, as the keys themselves were handled above.
    // A pitch of 20° lies between rows 3 and 4 with the weight 1/3.
    for (int r = 1; r < 7; ++r)
        if (a > kPitchKeys[r - 1] && a < kPitchKeys[r]) {
            v = between(rowOf<N>(t, r), rowOf<N>(t, r + 1), a, kPitchKeys[r - 1], kPitchKeys[r]);
            return true;
        }
    return false;
}

} // namespace

// The order of the rows matters as much as their values. In the tables with one row per pitch, row
// r belongs to entry r - 1 of kPitchKeys; the two 0° tables are read by the row numbers written in
// the interpolation functions.
void FillCpeTable(CpeTables& t)
{
    fill(t.FlatRoofCpeTable, {
        {0, -1.8, -2.5, -1.2, -2.0, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2},
        {0.025, -1.6, -2.2, -1.1, -1.8, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2},
        {0.05, -1.4, -2.0, -0.9, -1.6, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2},
        {0.1, -1.2, -1.8, -0.8, -1.4, -0.7, -1.2, -0.6, -0.6, 0.2, 0.2}});
    // Pitches 5 to 30 have two rows each, the odd one for the negative set and the even one for
    // the positive set. From 45° on one row serves, so rows 9, 10 and 11 are 45, 60 and 75.
    fill(t.MonopitchCpeTable0, {
        {5, -1.7, -2.5, -1.2, -2.0, -0.6, -1.2},
        {5, -1.7, -2.5, -1.2, -2.0, 0.2, -1.2},
        {10, -1.3, -2.2, -1.0, -1.7, -0.4, -0.7},
        {10, -1.3, -2.2, -1.0, -1.7, 0.2, -0.7},
        {15, -0.9, -2.0, -0.8, -1.5, -0.3, -0.3},
        {15, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2},
        {30, -0.5, -1.5, -0.5, -1.5, -0.2, -0.2},
        {30, 0.7, 0.7, 0.7, 0.7, 0.4, 0.4},
        {45, 0.7, 0.7, 0.7, 0.7, 0.6, 0.6},
        {60, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7},
        {75, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8}});
    fill(t.MonopitchCpeTable180, {
        {5, -2.3, -2.5, -1.3, -2.0, -0.8, -1.2},
        {10, -2.4, -2.6, -1.3, -2.0, -0.8, -1.2},
        {15, -2.4, -2.8, -1.3, -2.0, -0.8, -1.2},
        {30, -1.1, -2.3, -0.8, -1.5, -0.8, -0.8},
        {45, -0.6, -1.3, -0.5, -0.5, -0.7, -0.7},
        {60, -0.5, -1.0, -0.5, -0.5, -0.5, -0.5},
        {75, -0.5, -1.0, -0.5, -0.5, -0.5, -0.5}});
    fill(t.MonopitchCpeTable90, {
        {5, -2.1, -2.6, -2.1, -2.4, -1.8, -2.0, -0.6, -1.2, -0.6, -0.6},
        {10, -2.2, -2.7, -1.8, -2.4, -1.8, -2.2, -0.7, -1.2, -0.6, -0.6},
        {15, -2.4, -2.9, -1.6, -2.4, -1.9, -2.5, -0.8, -1.2, -0.7, -1.2},
        {30, -2.1, -2.9, -1.3, -2.0, -1.5, -2.0, -1.0, -1.3, -0.8, -1.2},
        {45, -1.5, -2.4, -1.3, -2.0, -1.4, -2.0, -1.0, -1.3, -0.9, -1.2},
        {60, -1.2, -2.0, -1.2, -2.0, -1.2, -2.0, -1.0, -1.3, -0.7, -1.2},
        {75, -1.2, -2.0, -1.2, -2.0, -1.2, -2.0, -1.0, -1.3, -0.5, -0.5}});
    // Only 15 and 30 are doubled here: rows 3 and 5 are the negative set, rows 4 and 6 the
    // positive one. Rows 7 to 9 hold 45, 60 and 75.
    fill(t.DuopitchCpeTable0, {
        {5, -1.7, -2.5, -1.2, -2.0, -0.6, -1.2, -0.6, -0.6},
        {10, -1.3, -2.2, -1.0, -1.7, -0.4, -0.4, -0.5, -0.5},
        {15, -0.9, -2.0, -0.8, -1.5, -0.3, -0.3, -0.4, -0.4},
        {15, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, -0.4, -0.4},
        {30, -0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4},
        {30, 0.7, 0.7, 0.7, 0.7, 0.4, 0.4, -0.4, -0.4},
        {45, 0.7, 0.7, 0.7, 0.7, 0.6, 0.6, -0.4, -0.4},
        {60, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.4, -0.4},
        {75, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.4, -0.4}});
    fill(t.DuopitchCpeTable90, {
        {5, -1.6, -2.2, -1.3, -2.0, -0.7, -1.2, -0.6, -0.6},
        {10, -1.4, -2.1, -1.3, -2.0, -0.6, -1.2, -0.6, -0.6},
        {15, -1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -0.5},
        {30, -1.1, -1.5, -1.4, -2.0, -0.8, -1.2, -0.5, -0.5},
        {45, -1.1, -1.5, -1.4, -2.0, -0.9, -1.2, -0.5, -0.5},
        {60, -1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -0.5},
        {75, -1.1, -1.5, -1.2, -2.0, -0.8, -1.0, -0.5, -0.5}});
}

// An area of 1 has the logarithm 0 and gives cpe1, an area of 10 has 1 and gives cpe10, so the
// curve meets both constant branches without a step. With -1.2 and -2.0 an area of 3.16 gives
// about -1.6. Zero and negative areas end in the last branch and do not reach the logarithm.
double loadAreaCpe(double cpe10, double cpe1, double area)
{
    if (area > 10)
        return cpe10;
    if (area >= 1)
        return cpe1 + (cpe10 - cpe1) * std::log10(area);
    return cpe1;
}

void InterpolateCpeDuopitch(const CpeInputs& in, const CpeTables& t, PickedCpe& p)
{
    // Width in cm times length in m over 100 gives m²: 80 cm and 4 m make 3.2 m². The rounding to
    // float is carried on, since A is read back from this field.
    p.WindLoadArea = float(in.InfluenceWidth * in.TotalLength / 100);
    const double a = in.RoofPitch;
    const bool pos = in.PositiveCpeOn;
    const auto& t0 = t.DuopitchCpeTable0;
    auto row = [&](int r) { return rowOf<8>(t0, r); };
    using V = std::array<double, 8>;
    V v{};
    // Under 5° the row is not written, so the pairs in p keep their earlier values. The reduction
    // to the load area still runs on them with the new area.
    bool write = true;
    if (!(a >= 5))
        write = false;
    else if (a == 5)
        v = row(1);
    else if (a < 10)
        v = between(row(1), row(2), a, 5, 10);
    else if (a == 10)
        v = row(2);
    else if (a < 15) {
        // The positive set has no row for 10°, so its first three areas rise from zero there to
        // the 15° row: at 12° they stand at 0.4 · 0.2 = 0.08.
        if (pos) {
            v = between(V{}, row(4), a, 10, 15);
            v[6] = v[7] = 0.2;
        } else {
            v = between(row(2), row(3), a, 10, 15);
        }
    } else if (a == 15)
        v = pos ? row(4) : row(3);
    else if (a < 30)
        v = pos ? between(row(4), row(6), a, 15, 30) : between(row(3), row(5), a, 15, 30);
    else if (a == 30)
        v = pos ? row(6) : row(5);
    else if (a < 45)
        v = pos ? between(row(6), row(7), a, 30, 45) : between(row(5), zeroFirst(row(7), 6), a, 30, 45);
    else if (a == 45)
        v = pos ? row(7) : zeroFirst(row(7), 6);
    else if (a < 60)
        v = between(row(7), row(8), a, 45, 60);
    else if (a == 60)
        v = row(8);
    else if (a < 75)
        v = between(row(8), row(9), a, 60, 75);
    else
        v = row(9);
    // The row holds its values in the order F, G, H, I, each as the pair cpe,10 and cpe,1.
    if (write) {
        p.CpeF10 = v[0]; p.CpeF1 = v[1];
        p.CpeG10 = v[2]; p.CpeG1 = v[3];
        p.CpeH10 = v[4]; p.CpeH1 = v[5];
        p.CpeI10 = v[6]; p.CpeI1 = v[7];
    }
    const double A = p.WindLoadArea;
    p.CpeF = loadAreaCpe(p.CpeF10, p.CpeF1, A);
    p.CpeG = loadAreaCpe(p.CpeG10, p.CpeG1, A);
    p.CpeH = loadAreaCpe(p.CpeH10, p.CpeH1, A);
    p.CpeI = loadAreaCpe(p.CpeI10, p.CpeI1, A);

    V w{};
    // The 90° table has one row per pitch and no second sign, so PositiveCpeOn has no effect on
    // it. Under 5° the earlier pairs stay, as above.
    if (byPitch<8>(t.DuopitchCpeTable90, a, w)) {
        p.CpeF10At90 = w[0]; p.CpeF1At90 = w[1];
        p.CpeG10At90 = w[2]; p.CpeG1At90 = w[3];
        p.CpeH10At90 = w[4]; p.CpeH1At90 = w[5];
        p.CpeI10At90 = float(w[6]); p.CpeI1At90 = w[7];
    }
    p.CpeFAt90 = loadAreaCpe(p.CpeF10At90, p.CpeF1At90, A);
    p.CpeGAt90 = loadAreaCpe(p.CpeG10At90, p.CpeG1At90, A);
    p.CpeHAt90 = loadAreaCpe(p.CpeH10At90, p.CpeH1At90, A);
    p.CpeIAt90 = float(loadAreaCpe(p.CpeI10At90, p.CpeI1At90, A));
    p.UnderwindCpe = float(loadAreaCpe(in.UnderwindCpe10, in.UnderwindCpe1, A));
}

void InterpolateCpeMonopitch(const CpeInputs& in, const CpeTables& t, PickedCpe& p)
{
    // Set before the reductions below, which all use this area; same units as for the duopitch
    // roof.
    p.WindLoadArea = float(in.InfluenceWidth * in.TotalLength / 100);
    const double a = in.RoofPitch;
    const bool pos = in.PositiveCpeOn;
    const auto& t0 = t.MonopitchCpeTable0;
    auto row = [&](int r) { return rowOf<6>(t0, r); };
    using V = std::array<double, 6>;
    V v{};
    // Stays true for pitches from 5° up. The negative set runs out to zero at 45°: at 40° its F
    // value is -0.5 · 1/3, about -0.17. Above 45° both sets share the same rows.
    bool write = true;
    if (!(a >= 5))
        write = false;
    else if (a == 5)
        v = pos ? row(2) : row(1);
    else if (a < 10)
        v = pos ? between(row(2), row(4), a, 5, 10) : between(row(1), row(3), a, 5, 10);
    else if (a == 10)
        v = pos ? row(4) : row(3);
    else if (a < 15)
        v = pos ? between(V{}, row(6), a, 10, 15) : between(row(3), row(5), a, 10, 15);
    else if (a == 15)
        v = pos ? row(6) : row(5);
    else if (a < 30)
        v = pos ? between(row(6), row(8), a, 15, 30) : between(row(5), row(7), a, 15, 30);
    else if (a == 30)
        v = pos ? row(8) : row(7);
    else if (a < 45)
        v = pos ? between(row(8), row(9), a, 30, 45) : between(row(7), V{}, a, 30, 45);
    else if (a == 45)
        v = pos ? row(9) : V{};
    else if (a < 60)
        v = between(row(9), row(10), a, 45, 60);
    else if (a == 60)
        v = row(10);
    else if (a < 75)
        v = between(row(10), row(11), a, 60, 75);
    else
        v = row(11);
    // Three areas only: this table has no area I, so CpeI10, CpeI1 and CpeI are left as they were.
    if (write) {
        p.CpeF10 = v[0]; p.CpeF1 = v[1];
        p.CpeG10 = v[2]; p.CpeG1 = v[3];
        p.CpeH10 = v[4]; p.CpeH1 = v[5];
    }
    const double A = p.WindLoadArea;
    p.CpeF = loadAreaCpe(p.CpeF10, p.CpeF1, A);
    p.CpeG = loadAreaCpe(p.CpeG10, p.CpeG1, A);
    p.CpeH = loadAreaCpe(p.CpeH10, p.CpeH1, A);

    V b{};
    // For wind from 180° the areas are again F, G and H, with one row per pitch and no choice of
    // sign.
    if (byPitch<6>(t.MonopitchCpeTable180, a, b)) {
        p.CpeF10At180 = b[0]; p.CpeF1At180 = b[1];
        p.CpeG10At180 = b[2]; p.CpeG1At180 = b[3];
        p.CpeH10At180 = float(b[4]); p.CpeH1At180 = b[5];
    }
    p.CpeFAt180 = loadAreaCpe(p.CpeF10At180, p.CpeF1At180, A);
    p.CpeGAt180 = loadAreaCpe(p.CpeG10At180, p.CpeG1At180, A);
    p.CpeHAt180 = loadAreaCpe(p.CpeH10At180, p.CpeH1At180, A);

    std::array<double, 10> w{};
    if (byPitch<10>(t.MonopitchCpeTable90, a, w)) {
        p.CpeFHigh10At90 = w[0]; p.CpeFHigh1At90 = w[1];
        p.CpeFLow10At90 = float(w[2]); p.CpeFLow1At90 = w[3];
        p.CpeG10At90 = w[4]; p.CpeG1At90 = w[5];
        p.CpeH10At90 = w[6]; p.CpeH1At90 = w[7];
        p.CpeI10At90 = float(w[8]); p.CpeI1At90 = w[9];
    }
    p.CpeFHighAt90 = loadAreaCpe(p.CpeFHigh10At90, p.CpeFHigh1At90, A);
    p.CpeFLowAt90 = loadAreaCpe(p.CpeFLow10At90, p.CpeFLow1At90, A);
    p.CpeGAt90 = loadAreaCpe(p.CpeG10At90, p.CpeG1At90, A);
    p.CpeHAt90 = loadAreaCpe(p.CpeH10At90, p.CpeH1At90, A);
    p.CpeIAt90 = float(loadAreaCpe(p.CpeI10At90, p.CpeI1At90, A));
    p.UnderwindCpe = float(loadAreaCpe(in.UnderwindCpe10, in.UnderwindCpe1, A));
}

void PickFlatRoofCpe(const CpeInputs& in, const CpeTables& t, PickedCpe& p)
{
    p.WindLoadArea = float(in.InfluenceWidth * in.TotalLength / 100);
    const auto& ft = t.FlatRoofCpeTable;
    auto row = [&](int r) { return rowOf<10>(ft, r); };
    std::array<double, 10> v{};
    // Row 1 belongs to a roof without a parapet; rows 2 to 4 belong to the ratios 0.025, 0.05 and
    // 0.1, the last one also for larger ratios. A parapet of 0.3 m on 8 m gives 0.0375, halfway
    // between rows 2 and 3, so F10 is about -1.5.
    if (in.ParapetHeight == 0) {
        v = row(1);
    } else {
        // A parapet on a building of no height has no ratio: it counts as
        // the lowest one, as does any ratio at or below 0,025.
        const double r = in.BuildingHeight == 0 ? 0 : in.ParapetHeight / in.BuildingHeight;
        if (r <= 0.025)
            v = row(2);
        else if (r < 0.05)
            v = between(row(2), row(3), r, 0.025, 0.05);
        else if (r == 0.05)
            v = row(3);
        else if (r < 0.1)
            v = between(row(3), row(4), r, 0.05, 0.1);
        else
            v = row(4);
    }
    p.CpeF10 = v[0]; p.CpeF1 = v[1];
    p.CpeG10 = v[2]; p.CpeG1 = v[3];
    p.CpeH10 = v[4]; p.CpeH1 = v[5];
    p.CpeINeg10 = v[6]; p.CpeINeg1 = v[7];
    p.CpeIPos10 = v[8]; p.CpeIPos1 = v[9];
    const double A = p.WindLoadArea;
    p.CpeF = loadAreaCpe(p.CpeF10, p.CpeF1, A);
    p.CpeG = loadAreaCpe(p.CpeG10, p.CpeG1, A);
    p.CpeH = loadAreaCpe(p.CpeH10, p.CpeH1, A);
    p.CpeINeg = float(loadAreaCpe(p.CpeINeg10, p.CpeINeg1, A));
    p.CpeIPos = loadAreaCpe(p.CpeIPos10, p.CpeIPos1, A);
    p.UnderwindCpe = float(loadAreaCpe(in.UnderwindCpe10, in.UnderwindCpe1, A));
}

} // namespace roof
