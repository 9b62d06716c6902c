/*
 * Turns load duration, service class, rib grade and board choice into modification factors, then
 * into characteristic and design strengths of the rib and of one sheathing layer at a time. The
 * shared state is the caller's MaterialValues: CalcKmod writes the factors there and the two Set
 * routines read them back, so it has to run first, for each layer whose board values are wanted. A
 * design strength is factor times characteristic strength over kGammaM. Strengths for input
 * outside the tables come out as zero rather than as an error, while a layer number other than 1
 * or 2 leaves the result untouched.
 */
#include "families/timber/core/material_values.h"

#include <cmath>

namespace timber {

namespace {

constexpr double kGammaM = 1.3;

// Per load-duration class: rib, then OSB, gypsum, particle for NKL 1 and 2.
struct KmodRow {
    float rib;
    std::array<float, 2> osb, gypsum, particle;
};
// Row index is the duration class minus 1, and the first number of each pair is for service class
// 1. Class 3 on OSB in NKL 2 therefore reads 0.55.
constexpr std::array<KmodRow, 5> kKmodRows{{
    {0.6f, {0.4f, 0.3f}, {0.2f, 0.15f}, {0.3f, 0.2f}},
    {0.7f, {0.5f, 0.4f}, {0.4f, 0.3f}, {0.45f, 0.3f}},
    {0.8f, {0.7f, 0.55f}, {0.6f, 0.45f}, {0.65f, 0.45f}},
    {0.9f, {0.9f, 0.7f}, {0.8f, 0.6f}, {0.85f, 0.6f}},
    {1.1f, {1.1f, 0.9f}, {1.1f, 0.8f}, {1.1f, 0.8f}},
}};

struct RibGrade {
    double density, fmk, fc0k, ft0k, fc90k, e0mean, gmean, e90mean, factor, betaC;
};
// Ratio of the reduced stiffness to the mean, held per grade in factor: code 2 gets RibE005 = 2/3
// * 11000 = 7333, code 6 gets 5/6 * 11600 = 9667.
constexpr double kSolid = 2.0 / 3.0;
constexpr double kGlulam = 5.0 / 6.0;
// A RibMaterial code is its row number, 1 to 5 solid timber and 6 to 13 glulam. Inserting a row in
// the middle would silently give the later codes another grade.
constexpr std::array<RibGrade, 13> kRibGrades{{
    {310, 16, 17, 10, 2.2, 8000, 500, 270, kSolid, 0.2},
    {350, 24, 21, 14, 2.5, 11000, 690, 370, kSolid, 0.2},
    {380, 30, 23, 18, 2.7, 12000, 750, 400, kSolid, 0.2},
    {400, 35, 25, 21, 2.8, 13000, 810, 430, kSolid, 0.2},
    {420, 40, 26, 24, 2.9, 14000, 880, 470, kSolid, 0.2},
    {380, 24, 24, 16.5, 2.7, 11600, 720, 390, kGlulam, 0.1},
    {350, 24, 21, 14, 2.4, 11600, 590, 320, kGlulam, 0.1},
    {410, 28, 26.5, 19.5, 3.0, 12600, 780, 420, kGlulam, 0.1},
    {380, 28, 24, 16.5, 2.7, 12600, 720, 390, kGlulam, 0.1},
    {430, 32, 29, 22.5, 3.3, 13700, 850, 460, kGlulam, 0.1},
    {410, 32, 26.5, 19.5, 3.0, 13700, 780, 420, kGlulam, 0.1},
    {450, 36, 31, 26, 3.6, 14700, 910, 490, kGlulam, 0.1},
    {430, 36, 29, 22.5, 3.3, 14700, 850, 460, kGlulam, 0.1},
}};

// Filled by position, so the order fv, fc, fm must match the table rows below. The zero defaults
// are what a board keeps when its thickness fits no entry.
struct Strengths {
    double fvk = 0, fck = 0, fmk = 0;
};

// Index of the class (lower bound exclusive, upper inclusive) or -1.
template <std::size_t N>
int classOf(double t, const std::array<double, N + 1>& bounds)
{
    // With the OSB bounds 6, 10, 18, 25 a 10 mm board is class 0 and a 10.1 mm board class 1; 6 mm
    // and 25.1 mm both give -1.
    for (std::size_t i = 0; i < N; ++i)
        if (t > bounds[i] && t <= bounds[i + 1])
            return int(i);
    return -1;
}

// One particle-board class: fv,k, fc,k, fm,k, rho,k, G,mean.
struct ParticleClass {
    double fvk, fck, fmk, density, gmean;
};
// Outer index is the board code minus 8, inner index the thickness class that classOf finds in the
// bounds 6 to 50 mm.
constexpr std::array<std::array<ParticleClass, 6>, 4> kParticle{{
    {{{6.6, 12.0, 14.2, 650, 860}, {6.1, 11.1, 12.5, 600, 830}, {5.5, 9.6, 10.8, 550, 770},
      {4.8, 9.0, 9.2, 550, 680}, {4.4, 7.6, 7.5, 500, 600}, {4.2, 6.1, 5.8, 500, 550}}},
    {{{7.0, 12.7, 15.0, 650, 960}, {6.5, 11.8, 13.3, 600, 930}, {5.9, 10.3, 11.7, 550, 860},
      {5.2, 9.8, 10.0, 550, 750}, {4.8, 8.5, 8.3, 500, 690}, {4.4, 7.8, 7.5, 500, 660}}},
    {{{7.8, 14.1, 16.5, 650, 1200}, {7.3, 13.3, 15.0, 600, 1150}, {6.8, 12.8, 13.3, 550, 1050},
      {6.5, 12.2, 12.5, 550, 950}, {6.0, 11.9, 11.7, 500, 900}, {5.5, 10.4, 10.0, 500, 880}}},
    {{{8.6, 15.5, 18.3, 650, 1250}, {8.1, 14.7, 16.7, 600, 1200}, {7.9, 13.7, 15.4, 550, 1150},
      {7.4, 13.5, 14.2, 550, 1100}, {7.2, 13.2, 13.3, 500, 1050}, {7.0, 13.0, 12.5, 500, 1000}}},
}};

} // namespace

void CalcKmod(const MaterialInput& in, int layer, MaterialValues& v)
{
    // Keeps layer - 1 a valid index into the two-element arrays.
    if (layer != 1 && layer != 2)
        return;
    const SheathingLayerMaterialInput& l = in.layers[std::size_t(layer - 1)];
    const int nkl = l.ServiceClass == 1 ? 0 : 1;
    // A duration class outside the table has no factors: the rib, the board
    // and the connection get none rather than an earlier calculation's, and
    // the checks built on them cannot pass.
    float osb = 0, gypsum = 0, particle = 0, freeBoard = 0;
    // The rib factor does not depend on the layer, so the calls for layers 1 and 2 write the same
    // value and may come in either order.
    v.KmodRib = 0;
    if (in.LoadDurationClass >= 1 && in.LoadDurationClass <= 5) {
        const KmodRow& row = kKmodRows[std::size_t(in.LoadDurationClass - 1)];
        v.KmodRib = row.rib;
        osb = row.osb[std::size_t(nkl)];
        gypsum = row.gypsum[std::size_t(nkl)];
        particle = row.particle[std::size_t(nkl)];
        // Code 13 without a board row keeps the factor 0.
        if (l.Board)
            freeBoard = l.Board->Kmod[std::size_t(nkl)][std::size_t(in.LoadDurationClass - 1)];
    }
    float& board = v.KmodSheathing[std::size_t(layer - 1)];
    if (l.Material == 1 || l.Material == 2)
        board = osb;
    else if (l.Material >= 3 && l.Material <= 7)
        board = gypsum;
    else if (l.Material >= 8 && l.Material <= 12)
        board = particle;
    else if (l.Material == 13)
        board = freeBoard;
    else
        board = 0; // no board: no factor, rather than an earlier board's
    // A negative factor (a user board may hold one) has no root: the
    // connection gets none rather than an earlier calculation's.
    const double product = double(v.KmodRib) * double(board);
    // Geometric mean of the rib and board factors: 0.8 for the rib and 0.55 for OSB give
    // sqrt(0.44) = 0.66. A NaN product fails the comparison too and ends as 0.
    v.KmodConnection[std::size_t(layer - 1)] = product >= 0 ? float(std::sqrt(product)) : 0.0f;
}

void SetRibMaterialValues(const MaterialInput& in, MaterialValues& v)
{
    RibMaterialValues& r = v.rib;
    if (in.RibMaterial >= 1 && in.RibMaterial <= 13) {
        const RibGrade& g = kRibGrades[std::size_t(in.RibMaterial - 1)];
        r.RibDensity = g.density;
        r.RibFmk = g.fmk;
        r.RibFc0k = g.fc0k;
        r.RibFt0k = g.ft0k;
        r.RibFc90k = g.fc90k;
        r.RibE0Mean = g.e0mean;
        r.RibE90Mean = g.e90mean;
        r.RibE005 = g.factor * g.e0mean;
        r.RibG05 = g.factor * g.gmean;
        r.RibBetaC = g.betaC;
    } else {
        // No grade: no values, rather than an earlier calculation's.
        r = RibMaterialValues{};
    }
    // Needs the KmodRib of a preceding CalcKmod. Code 2 in duration class 4 gives RibFmd = 0.9 *
    // 24 / 1.3 = 16.6.
    const double k = v.KmodRib;
    r.RibFmd = k * r.RibFmk / kGammaM;
    r.RibFc0d = k * r.RibFc0k / kGammaM;
    r.RibFt0d = k * r.RibFt0k / kGammaM;
    r.RibFc90d = k * r.RibFc90k / kGammaM;
}

void SetSheathingMaterialValues(const MaterialInput& in, int layer, MaterialValues& v)
{
    if (layer != 1 && layer != 2)
        return;
    const SheathingLayerMaterialInput& l = in.layers[std::size_t(layer - 1)];
    SheathingMaterialValues& s = v.sheathing[std::size_t(layer - 1)];
    const double t = l.Thickness;
    const int code = l.Material;
    Strengths st;
    if (code == 1 || code == 2) {
        static constexpr std::array<double, 4> bounds{6, 10, 18, 25};
        static constexpr std::array<std::array<Strengths, 3>, 2> table{{
            {{{6.8, 15.9, 9.0}, {6.8, 15.4, 8.2}, {6.8, 14.8, 7.4}}},
            {{{6.9, 18.1, 13.0}, {6.9, 17.6, 12.2}, {6.9, 17.0, 11.4}}},
        }};
        const int c = classOf<3>(t, bounds);
        if (c >= 0)
            st = table[std::size_t(code - 1)][std::size_t(c)];
        // Layer 2 has no density outside the classes, layer 1 always 550.
        s.Density = (layer == 2 && c < 0) ? 0 : 550;
        s.GMean = code == 1 ? 1080 : 1090;
        s.G05 = 0.85 * s.GMean;
        s.UnitWeight = 6.0;
    } else if (code >= 3 && code <= 6) {
        const double fck = code <= 4 ? 3.5 : 5.5;
        // Gypsum boards are matched by exact nominal thickness, not by range: 13 mm finds no entry
        // and keeps zero strengths, though density and stiffness are still set.
        if (t == 12.5)
            st = {1.0, fck, 2.0};
        else if (t == 15)
            st = {1.0, fck, 1.8};
        else if (t == 18)
            st = {1.0, fck, 1.5};
        s.Density = code <= 4 ? 680 : 800;
        s.GMean = 700;
        s.G05 = 0.9 * s.GMean;
        s.UnitWeight = 9.0;
    } else if (code == 7) {
        if (t == 10)
            st = {3.7, 8.5, 4.6};
        else if (t == 12.5)
            st = {3.6, 8.5, 4.3};
        else if (t == 15)
            st = {3.5, 8.5, 4.0};
        else if (t == 18)
            st = {3.4, 8.5, 3.6};
        s.Density = 680;
        s.GMean = 1600;
        s.G05 = 0.9 * s.GMean;
        s.UnitWeight = 9.0;
    } else if (code >= 8 && code <= 11) {
        static constexpr std::array<double, 7> bounds{6, 13, 20, 25, 32, 40, 50};
        const int c = classOf<6>(t, bounds);
        // A 19 mm board of code 8 lands in class 1 and gets fv,k 6.1, density 600 and G05 = 0.8 *
        // 830 = 664.
        if (c >= 0) {
            const ParticleClass& p = kParticle[std::size_t(code - 8)][std::size_t(c)];
            st = {p.fvk, p.fck, p.fmk};
            s.Density = p.density;
            s.GMean = p.gmean;
        } else {
            // Outside the thickness classes the strengths and density are 0, but the shear modulus
            // is 10 and not 0.
            s.Density = 0;
            s.GMean = 10;
        }
        s.G05 = 0.8 * s.GMean;
        s.UnitWeight = 6.0;
    } else if (code == 12) {
        if (t >= 10 && t <= 18)
            st = {8.0, 14.0, 14.0};
        else if (t > 18 && t <= 30)
            st = {7.0, 12.5, 12.5};
        s.Density = 600;
        s.GMean = 1000;
        s.G05 = 0.9 * s.GMean;
        s.UnitWeight = 6.0;
    } else if (code == 13) {
        if (l.Board) {
            st = {l.Board->Fvk, l.Board->Fck, l.Board->Fmk};
            s.GMean = l.Board->GMean;
            s.Density = l.Board->Density;
            s.UnitWeight = l.Board->UnitWeight;
        } else {
            // No board row: no values, rather than an earlier calculation's.
            s = SheathingMaterialValues{};
        }
        s.G05 = 0.8 * s.GMean;
    }
    // The strengths are copied only here, after the branches, so the reset for a missing board row
    // above still ends with zero strengths, as st is zero then.
    if (code >= 1 && code <= 13) {
        s.Fvk = st.fvk;
        s.Fck = st.fck;
        s.Fmk = st.fmk;
    } else {
        // No board: no values, rather than an earlier calculation's.
        s = SheathingMaterialValues{};
    }
    // Reads the factor CalcKmod left for this same layer. Code 1 at 15 mm with factor 0.9 gives
    // Fvd = 0.9 * 6.8 / 1.3 = 4.7.
    const double k = v.KmodSheathing[std::size_t(layer - 1)];
    s.Fvd = k * s.Fvk / kGammaM;
    s.Fcd = k * s.Fck / kGammaM;
    s.Fmd = k * s.Fmk / kGammaM;
}

} // namespace timber
