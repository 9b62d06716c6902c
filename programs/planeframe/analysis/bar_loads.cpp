/*
 * Reads bar loads from the model's tables into plain records and turns such records into the
 * forces and moments at the two clamped ends of a bar. Reading yields 0 for a place outside a
 * table, so tables of different widths can be read together. The force functions work from a bar's
 * shape and its records without touching the model; point and line loads are worked out separately
 * and added at the end.
 */
#include "bar_loads.h"

#include "programs/planeframe/analysis/stiffness_solver.h"
#include "programs/planeframe/model/model.h"

#include <cmath>
#include <type_traits>

namespace planeframe {

namespace {

template <typename T>
double loadField(const common::Array<T, 2>& a, int slot, int j, bool finiteOnly)
{
    if (!a.inRange(slot, j))
        return 0.0;
    double v = 0.0;
    if constexpr (std::is_same_v<T, common::Cell>)
        v = a(slot, j).num();
    else
        v = double(a(slot, j));
    return !finiteOnly || std::isfinite(v) ? v : 0.0;
}

} // namespace

BarLoadTerms readBarLoadTerms(const Model& m, int slot, int j, bool finiteOnly)
{
    auto field = [&](const auto& a) { return loadField(a, slot, j, finiteOnly); };
    BarLoadTerms t;
    t.type = int(field(m.BarLoadType));
    t.direction = int(field(m.BarLoadDirection));
    t.x = field(m.BarLoadX);
    t.px = field(m.BarLoadPx);
    t.pz = field(m.BarLoadPz);
    t.pEntered = field(m.BarLoadPEntered);
    t.moment = field(m.BarLoadMoment);
    t.qxa = field(m.BarLoadQxStart);
    t.qxe = field(m.BarLoadQxEnd);
    t.qza = field(m.BarLoadQzStart);
    t.qze = field(m.BarLoadQzEnd);
    return t;
}

namespace {

// One slot's row of a load table, checked once: a place outside reads 0.
template <typename T>
class LoadRow {
public:
    LoadRow(const common::Array<T, 2>& a, int slot)
    {
        // Checking the first column is enough, because has() compares j with the bounds kept here.
        // An empty or missing row leaves first_ null and the range 1..0, so has() is false for it.
        if (a.ubound(2) >= a.lbound(2) && a.inRange(slot, a.lbound(2))) {
            first_ = &a(slot, a.lbound(2));
            lo_ = a.lbound(2);
            hi_ = a.ubound(2);
        }
    }
    bool has(int j) const { return first_ && j >= lo_ && j <= hi_; }
    double at(int j, bool finiteOnly) const
    {
        if (!has(j))
            return 0.0;
        double v = 0.0;
        if constexpr (std::is_same_v<T, common::Cell>)
            v = first_[j - lo_].num();
        else
            v = double(first_[j - lo_]);
        return !finiteOnly || std::isfinite(v) ? v : 0.0;
    }
    // Unchecked, unlike at(): ask has(j) first.
    const T& operator[](int j) const { return first_[j - lo_]; }

private:
    const T* first_ = nullptr;
    int lo_ = 1, hi_ = 0;
};

} // namespace

void readSlotBarLoadTerms(const Model& m, int slot, int count, bool finiteOnly, std::vector<BarLoadTerms>& terms,
                          std::vector<int>& bars, bool* allFinite)
{
    terms.clear();
    bars.clear();
    const LoadRow bar(m.BarLoadBar, slot);
    const LoadRow type(m.BarLoadType, slot);
    const LoadRow direction(m.BarLoadDirection, slot);
    const LoadRow x(m.BarLoadX, slot);
    const LoadRow px(m.BarLoadPx, slot);
    const LoadRow pz(m.BarLoadPz, slot);
    const LoadRow entered(m.BarLoadPEntered, slot);
    const LoadRow moment(m.BarLoadMoment, slot);
    const LoadRow qxa(m.BarLoadQxStart, slot);
    const LoadRow qxe(m.BarLoadQxEnd, slot);
    const LoadRow qza(m.BarLoadQzStart, slot);
    const LoadRow qze(m.BarLoadQzEnd, slot);
    if (count > 0) {
        terms.reserve(std::size_t(count));
        bars.reserve(std::size_t(count));
    }
    bool finite = true;
    // The bar column sets the end: with count = 5 and bar columns 1..3, three records come out. A
    // shorter column among the other tables just reads 0.
    for (int j = 1; j <= count && bar.has(j); ++j) {
        auto at = [&](const auto& row) {
            // Read unfiltered, so that a value that is not finite clears the flag even when
            // finiteOnly then replaces it by 0. A place outside the table counts as finite.
            const double v = row.at(j, false);
            if (std::isfinite(v))
                return v;
            finite = false;
            return finiteOnly ? 0.0 : v;
        };
        BarLoadTerms t;
        t.type = int(at(type));
        t.direction = int(at(direction));
        t.x = at(x);
        t.px = at(px);
        t.pz = at(pz);
        t.pEntered = at(entered);
        t.moment = at(moment);
        t.qxa = at(qxa);
        t.qxe = at(qxe);
        t.qza = at(qza);
        t.qze = at(qze);
        terms.push_back(t);
        // Pushed together with the record, so terms[k] and bars[k] belong to load k + 1. The bar
        // number has no part in allFinite.
        bars.push_back(exactIndex(bar[j]));
    }
    if (allFinite)
        *allFinite = finite;
}

namespace {

double sgn(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

} // namespace

// Sums the end forces in the bar's own axes, N along and Q across, and turns them into global
// directions once at the end; the moments need no turning.
Vector6 pointLoadEndForces(const BarShape& bar, std::span<const BarLoadTerms* const> loads, double tolerance,
                           double eaAlphaT)
{
    const double L = bar.L, c = bar.c, s = bar.s;
    double Ns = 0, Qs = 0, Ms = 0, Ne = 0, Qe = 0, Me = 0;
    // Terms that divide by the length cannot be formed for a bar of length 0.
    const bool hasLength = L != 0.0 && std::isfinite(L);

    for (const BarLoadTerms* ld : loads) {
        // Temperature acts on the whole bar, so it is taken before the test of the position: equal
        // and opposite axial forces, whatever x is.
        if (ld->type == 4) {
            const double n0 = eaAlphaT * ld->pEntered;
            Ns -= n0;
            Ne += n0;
        }
        const double x = ld->x;
        // With L = 5 and a tolerance of 0.001, a load at x = 4.9995 is skipped here and one at x =
        // 4.99 is kept.
        const bool inside = std::fabs(x - L) >= tolerance && x > 0;
        if (!inside || !hasLength)
            continue;

        // Axial force is shared by the lever rule: at x = 1 on L = 4, a force of 8 along the axis
        // gives 6 to the start and 2 to the end. Direction 4 takes the entered force as axial
        // already and has no bending part, hence its continue.
        if (ld->direction != 4) {
            Ns += (1 - x / L) * (c * ld->px);
            Ns -= (1 - x / L) * (s * ld->pz);
            Ne += x * (c * ld->px) / L;
            Ne -= x * (s * ld->pz) / L;
        } else {
            Ns += (L - x) * ld->pEntered / L;
            Ne += x * ld->pEntered / L;
            continue;
        }

        // Share of a force across the bar that goes to the start: L = 4 and x = 1 give 6 * 9 / 64
        // = 0.84375, and the end takes the remaining 0.15625.
        const double f = (L + 2 * x) * (L - x) * (L - x) / (L * L * L);
        // Equals 6 * (x / L) * (1 - x / L), or 1.125 for L = 4 and x = 1. The moment's two end
        // shears, g * M / L, are a couple, so they cancel in the sum.
        const double g = ((3 * x / L - 1) * (L - x) / L + (3 * (L - x) / L - 1) * x / L) + 1;
        const double M = ld->moment;
        const double p1 = s * ld->px;
        const double p2 = c * ld->pz;
        Qs += f * p1;
        Qs += f * p2;
        Qs -= g * M / L;
        Qe += (1 - f) * p1;
        Qe += (1 - f) * p2;
        Qe += g * M / L;
        const double ms = ((L - x) / L) * ((L - x) / L) * x;
        Ms += ms * p1;
        Ms += ms * p2;
        Ms -= (3 * x / L - 1) * (L - x) * M / L;
        const double me = (x / L) * (x / L) * (L - x);
        Me -= me * p1;
        Me -= me * p2;
        Me -= (3 * (L - x) / L - 1) * x * M / L;
    }

    return Vector6{c * Ns + s * Qs, -s * Ns + c * Qs, Ms, c * Ne + s * Qe, -s * Ne + c * Qe, Me};
}

// The load type is not looked at; intensities of 0 give no force. Nothing is divided by the
// length, so a bar of length 0 needs no special case.
Vector6 lineLoadEndForces(const BarShape& bar, const BarLoadTerms& ld)
{
    const double ax = bar.absDx, az = bar.absDz;
    const double sx = sgn(bar.dx), sz = sgn(bar.dz);
    const double c = bar.c, s = bar.s;
    // Beam shares (across the bar) and axial shares (along it) of the
    // projected loads, per end; they agree for a uniform load.
    const double beamX[2] = {(7 * ld.qxa + 3 * ld.qxe) * az / 20, (3 * ld.qxa + 7 * ld.qxe) * az / 20};
    // The qz intensities act on the horizontal projection, the qx ones on the vertical. For qza =
    // 10, qze = 20 and ax = 4 the beam shares are 26 and 34, together the full load of 60.
    const double beamZ[2] = {(7 * ld.qza + 3 * ld.qze) * ax / 20, (3 * ld.qza + 7 * ld.qze) * ax / 20};
    const double axialX[2] = {(2 * ld.qxa + ld.qxe) * az / 6, (ld.qxa + 2 * ld.qxe) * az / 6};
    const double axialZ[2] = {(2 * ld.qza + ld.qze) * ax / 6, (ld.qza + 2 * ld.qze) * ax / 6};
    Vector6 f{};
    for (int e = 0; e < 2; ++e) {
        const double along = c * axialX[e] - s * axialZ[e];
        const double across = s * beamX[e] + c * beamZ[e];
        f[std::size_t(3 * e)] = c * along + s * across;
        f[std::size_t(3 * e + 1)] = -s * along + c * across;
    }
    // For a uniform load this is q * ax * ax / 12. The signs of dx and dz turn the moment round
    // when the bar runs the other way; the end swaps the two weights and has the opposite sign.
    f[2] = (sx * (ld.qza / 2 + ld.qze / 3) * ax * ax + sz * (ld.qxa / 2 + ld.qxe / 3) * az * az) / 10;
    f[5] = -(sx * (ld.qza / 3 + ld.qze / 2) * ax * ax + sz * (ld.qxa / 3 + ld.qxe / 2) * az * az) / 10;
    return f;
}

Vector6 equivalentEndForces(const BarShape& bar, const std::vector<const BarLoadTerms*>& loads, double tolerance,
                            double eaAlphaT)
{
    Vector6 f = pointLoadEndForces(bar, loads, tolerance, eaAlphaT);
    for (const BarLoadTerms* ld : loads) {
        const Vector6 q = lineLoadEndForces(bar, *ld);
        for (int k = 0; k < 6; ++k)
            f[std::size_t(k)] += q[std::size_t(k)];
    }
    return f;
}

} // namespace planeframe
