#include "programs/planeframe/analysis/bar_summaries.h"

#include "programs/planeframe/model/result_sets.h"

#include "programs/planeframe/analysis/result_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#include <utility>

// The row steps are built for processors with AVX2 and for every other;
// they compare and select only, so both give the same values.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define BRAMIL_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define BRAMIL_ROW_CLONES
#endif

namespace planeframe {

namespace {

using Extremes = BarExtremes;

// A value held as a single, in a double.
double single(double v)
{
    return double(float(v));
}

// Compared as the value read, against the single stored.
void raise(Model& m, int kind, int slot, double v)
{
    if (m.ResultSlotMaxima.inRange(kind, slot) && v > double(m.ResultSlotMaxima(kind, slot)))
        m.ResultSlotMaxima(kind, slot) = float(v);
}

template <typename T>
void put(Array<T, 2>& a, int slot, int bar, const T& v)
{
    if (a.inRange(slot, bar))
        a(slot, bar) = v;
}

// The values of the lines at one point of one bar (0 where a line does not
// reach the slot or the bar), as the lines hold them.
struct PointValues {
    double ML, MR, QL, QR, NL, NR, W, SP, DX, DZ, x;
};

// Each value is compared as it is read (a double) with the value held, which
// keeps the precision it is stored in: a single is rounded when it is taken.
void beginForces(Extremes& e, double MR, double QR, double NR)
{
    e.maxM = single(MR);
    e.minM = single(MR);
    e.maxQ = QR;
    e.minQ = single(QR);
    e.maxAbsQ = single(std::fabs(QR));
    e.maxN = NR;
    e.minN = single(NR);
    e.maxAbsN = single(std::fabs(NR));
}

void begin(Extremes& e, const PointValues& v)
{
    beginForces(e, v.MR, v.QR, v.NR);
    e.defl = v.W;
    e.soil = single(v.SP);
}

// An interior point; among equal values a non-strict test lets the later
// point win. Each quantity's extremes depend on its own values only. x is
// the place, a single of BarPointX.
void stepForces(Extremes& e, double ML, double MR, double QL, double QR, double NL, double NR, double x)
{
    for (double v : {ML, MR}) {
        if (v >= e.maxM) {
            e.maxM = single(v);
            e.maxMx = x;
        }
        if (v <= e.minM) {
            e.minM = single(v);
            e.minMx = x;
        }
    }
    if (std::fabs(QL) >= e.maxAbsQ)
        e.maxAbsQ = single(std::fabs(QL));
    if (std::fabs(QR) > e.maxAbsQ)
        e.maxAbsQ = single(std::fabs(QR));
    for (double v : {QL, QR}) {
        if (v > e.maxQ) {
            e.maxQ = v;
            e.maxQx = x;
        }
        if (v < e.minQ) {
            e.minQ = single(v);
            e.minQx = x;
        }
    }
    for (double v : {NL, NR}) {
        if (std::fabs(v) >= e.maxAbsN)
            e.maxAbsN = single(std::fabs(v));
        if (v >= e.maxN) {
            e.maxN = v;
            e.maxNx = x;
        }
        if (v <= e.minN) {
            e.minN = single(v);
            e.minNx = x;
        }
    }
}

void stepDeflection(Extremes& e, double w, double x)
{
    if (std::fabs(w) >= std::fabs(e.defl)) {
        e.defl = w;
        e.deflX = x;
    }
}

void stepSoil(Extremes& e, double sp, double x)
{
    if (std::fabs(sp) >= std::fabs(e.soil)) {
        e.soil = single(sp);
        e.soilX = Cell(float(x));
    }
}

void step(Extremes& e, const PointValues& p)
{
    stepForces(e, p.ML, p.MR, p.QL, p.QR, p.NL, p.NR, p.x);
    stepDeflection(e, p.W, p.x);
    stepSoil(e, p.SP, p.x);
}

// The bar end: its left values only.
void finish(Model& m, int s, int b, Extremes& e, const PointValues& p)
{
    const Cell length = m.BarLength.inRange(b) ? m.BarLength(b) : Cell(0.0);
    const double xEnd = single(length.num());
    const double mEnd = p.ML;
    if (mEnd > e.maxM) {
        e.maxM = single(mEnd);
        e.maxMx = xEnd;
    }
    if (mEnd < e.minM) {
        e.minM = single(mEnd);
        e.minMx = xEnd;
    }
    const double qEnd = p.QL;
    if (std::fabs(qEnd) > e.maxAbsQ)
        e.maxAbsQ = single(std::fabs(qEnd));
    if (qEnd >= e.maxQ) {
        e.maxQ = qEnd;
        e.maxQx = xEnd;
    }
    if (qEnd <= e.minQ) {
        e.minQ = single(qEnd);
        e.minQx = xEnd;
    }
    const double nEnd = p.NL;
    if (std::fabs(nEnd) > e.maxAbsN)
        e.maxAbsN = single(std::fabs(nEnd));
    if (nEnd >= e.maxN) {
        e.maxN = nEnd;
        e.maxNx = xEnd;
    }
    if (nEnd <= e.minN) {
        e.minN = single(nEnd);
        e.minNx = xEnd;
    }
    const double wEnd = p.W;
    if (std::fabs(wEnd) > std::fabs(e.defl)) {
        e.defl = wEnd;
        e.deflX = xEnd;
    }
    const double spEnd = p.SP;
    if (std::fabs(spEnd) >= std::fabs(e.soil)) {
        e.soil = single(spEnd);
        e.soilX = length;
    }

    put(m.MaxMoment, s, b, float(e.maxM));
    put(m.MaxMomentX, s, b, float(e.maxMx));
    put(m.MinMoment, s, b, float(e.minM));
    put(m.MinMomentX, s, b, float(e.minMx));
    put(m.MaxAbsShear, s, b, float(e.maxAbsQ));
    put(m.MaxShear, s, b, Cell(e.maxQ));
    put(m.MaxShearX, s, b, float(e.maxQx));
    put(m.MinShear, s, b, float(e.minQ));
    put(m.MinShearX, s, b, float(e.minQx));
    put(m.MaxNormal, s, b, float(e.maxAbsN));
    put(m.MaxNormalSigned, s, b, Cell(e.maxN));
    put(m.MaxNormalSignedX, s, b, float(e.maxNx));
    put(m.MinNormal, s, b, float(e.minN));
    put(m.MinNormalX, s, b, float(e.minNx));
    put(m.MaxDeflection, s, b, Cell(e.defl));
    put(m.MaxDeflectionX, s, b, float(e.deflX));
    put(m.MaxSoilPressure, s, b, float(e.soil));
    put(m.MaxSoilPressureX, s, b, e.soilX);

    raise(m, 1, s, std::fabs(e.maxM));
    raise(m, 1, s, std::fabs(e.minM));
    raise(m, 2, s, e.maxAbsQ);
    raise(m, 3, s, e.maxAbsN);
    raise(m, 4, s, std::fabs(e.defl));
    raise(m, 5, s, std::fabs(e.soil));
}

// One line of a slot as rows of bars: point k of bar b at row(k)[b - 1] for
// the bars 1..bars it holds.
template <typename T>
struct Rows {
    const T* first = nullptr;
    std::size_t stride = 0;
    int bars = 0;

    Rows(const Array<T, 3>& a, int slot, int wanted)
    {
        if (a.lbound(2) != 0 || a.ubound(2) < ResultPoints || a.lbound(3) != 1 || !a.inRange(slot, 0, 1))
            return;
        bars = std::min(wanted, a.ubound(3));
        first = &a(slot, 0, 1);
        stride = std::size_t(a.bounds(3).count());
    }
    explicit Rows(const Array<T, 2>& points, int wanted)
    {
        if (points.lbound(1) != 0 || points.ubound(1) < ResultPoints || points.lbound(2) != 1)
            return;
        bars = std::min(wanted, points.ubound(2));
        first = points.size() ? &points(0, 1) : nullptr;
        stride = std::size_t(points.bounds(2).count());
    }
    double at(int k, int b) const
    {
        return b <= bars ? double(first[std::size_t(k) * stride + std::size_t(b - 1)]) : 0.0;
    }
    const T* row(int k) const { return first + std::size_t(k) * stride; }
};
template <typename T>
Rows(const Array<T, 3>&, int, int) -> Rows<T>;
template <typename T>
Rows(const Array<T, 2>&, int) -> Rows<T>;

// The result lines of a slot row by row, with the bars' point places.
struct SlotLines {
    Rows<double> ML, MR, QL, QR, NL;
    Rows<float> NR;
    Rows<double> W, SP, DX, DZ;
    Rows<float> X;

    SlotLines(const Model& m, int s, int bars)
        : ML(m.MomentLeft, s, bars), MR(m.MomentRight, s, bars), QL(m.ShearLeft, s, bars),
          QR(m.ShearRight, s, bars), NL(m.NormalLeft, s, bars), NR(m.NormalRight, s, bars),
          W(m.DeflectionLine, s, bars), SP(m.SoilPressureLine, s, bars), DX(m.DisplacementXLine, s, bars),
          DZ(m.DisplacementZLine, s, bars), X(m.BarPointX, bars)
    {
    }
    PointValues values(int k, int b) const
    {
        return PointValues{ML.at(k, b), MR.at(k, b), QL.at(k, b), QR.at(k, b), NL.at(k, b), NR.at(k, b),
                           W.at(k, b),  SP.at(k, b), DX.at(k, b), DZ.at(k, b), X.at(k, b)};
    }
    // The fewest bars any line holds, at most the bars asked for.
    int heldBars(int bars) const
    {
        int n = std::max(bars, 0);
        for (int held :
             {ML.bars, MR.bars, QL.bars, QR.bars, NL.bars, NR.bars, W.bars, SP.bars, DX.bars, DZ.bars, X.bars})
            n = std::min(n, held);
        return n;
    }
};

// A point stepped for all bars side by side (in vector registers): each
// bar's values still see its points in their order along the bar, with the
// same tests as step().
void beginRows(SlotExtremeRows& e, int n)
{
    e.bars = n;
    e.largest = 0.0f;
    for (std::vector<double>* v : {&e.maxM, &e.maxMx, &e.minM, &e.minMx, &e.maxAbsQ, &e.maxQ, &e.maxQx, &e.minQ,
                                   &e.minQx, &e.maxAbsN, &e.maxN, &e.maxNx, &e.minN, &e.minNx, &e.defl, &e.deflX,
                                   &e.soil, &e.soilX})
        v->assign(std::size_t(n), 0.0);
    e.soilSet.assign(std::size_t(n), 0.0);
}

// The start values as beginForces() and begin() take them.
void beginRows(SlotExtremeRows& e, int n, const double* MR, const double* QR, const float* NR, const double* W,
               const double* SP)
{
    beginRows(e, n);
    for (std::size_t j = 0; j < std::size_t(n); ++j) {
        e.maxM[j] = e.minM[j] = single(MR[j]);
        e.maxQ[j] = QR[j];
        e.minQ[j] = single(QR[j]);
        e.maxAbsQ[j] = single(std::fabs(QR[j]));
        e.maxN[j] = e.minN[j] = double(NR[j]);
        e.maxAbsN[j] = double(std::fabs(NR[j]));
        e.defl[j] = W[j];
        e.soil[j] = single(SP[j]);
    }
}

// Four bars side by side in one vector register where the processor has
// AVX (two halves otherwise; GCC vector extensions): a comparison gives a
// mask per bar and ?: selects per bar, with the same results as the
// single-bar tests. The values are doubles; a value held as a single is
// rounded to one where it is taken.
using Four = double __attribute__((vector_size(32)));
using FourSingles = float __attribute__((vector_size(16)));

template <typename T>
struct Lane;
template <>
struct Lane<double> {
    static constexpr std::size_t width = 1;
    static double load(const double* p) { return *p; }
    static double loadSingles(const float* p) { return double(*p); }
    static void store(double* p, double v) { *p = v; }
    static double abs(double v) { return std::fabs(v); }
    static double single(double v) { return double(float(v)); }
};
// The steps are inlined into stepRows: a four-lane value never crosses a
// call, whatever the processor (the note on its ABI comes where the
// templates are instantiated, at the end of the file).
#pragma GCC diagnostic ignored "-Wpsabi"
// V's lanes as whole numbers of the same size (Bits) and as singles (S).
template <typename V, typename Bits, typename S>
struct VectorLane {
    static_assert(sizeof(V) == sizeof(Bits));
    static constexpr std::size_t width = sizeof(V) / sizeof(double);
    static_assert(sizeof(S) == width * sizeof(float));
    [[gnu::always_inline]] static V load(const double* p)
    {
        V v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    [[gnu::always_inline]] static V loadSingles(const float* p)
    {
        S v;
        std::memcpy(&v, p, sizeof v);
        return __builtin_convertvector(v, V);
    }
    [[gnu::always_inline]] static void store(double* p, V v) { std::memcpy(p, &v, sizeof v); }
    [[gnu::always_inline]] static V abs(V v)
    {
        Bits b;
        std::memcpy(&b, &v, sizeof b);
        b &= 0x7fffffffffffffffu;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }
    [[gnu::always_inline]] static V single(V v) { return __builtin_convertvector(__builtin_convertvector(v, S), V); }
};
template <>
struct Lane<Four> : VectorLane<Four, std::uint64_t __attribute__((vector_size(32))), FourSingles> {};

// The running values of the bars side by side, as raw rows: what is stored
// into one of them cannot move another.
struct StateRows {
    double* __restrict maxM;
    double* __restrict maxMx;
    double* __restrict minM;
    double* __restrict minMx;
    double* __restrict maxAbsQ;
    double* __restrict maxQ;
    double* __restrict maxQx;
    double* __restrict minQ;
    double* __restrict minQx;
    double* __restrict maxAbsN;
    double* __restrict maxN;
    double* __restrict maxNx;
    double* __restrict minN;
    double* __restrict minNx;
    double* __restrict defl;
    double* __restrict deflX;
    double* __restrict soil;
    double* __restrict soilX;
    double* __restrict soilSet;

    explicit StateRows(SlotExtremeRows& e)
        : maxM(e.maxM.data()), maxMx(e.maxMx.data()), minM(e.minM.data()), minMx(e.minMx.data()),
          maxAbsQ(e.maxAbsQ.data()), maxQ(e.maxQ.data()), maxQx(e.maxQx.data()), minQ(e.minQ.data()),
          minQx(e.minQx.data()), maxAbsN(e.maxAbsN.data()), maxN(e.maxN.data()), maxNx(e.maxNx.data()),
          minN(e.minN.data()), minNx(e.minNx.data()), defl(e.defl.data()), deflX(e.deflX.data()),
          soil(e.soil.data()), soilX(e.soilX.data()), soilSet(e.soilSet.data())
    {
    }
};

// The tests of one value against a running maximum and minimum with their
// places; strict: a later equal value does not win. singleMax, singleMin:
// that extreme is held as a single.
template <bool strict, bool singleMax, bool singleMin, typename T>
[[gnu::always_inline]] inline void extremeStep(T v, T x, T& max, T& maxX, T& min, T& minX)
{
    using L = Lane<T>;
    const auto up = strict ? v > max : v >= max;
    const auto down = strict ? v < min : v <= min;
    const T vMax = singleMax ? L::single(v) : v, vMin = singleMin ? L::single(v) : v;
    max = up ? vMax : max;
    maxX = up ? x : maxX;
    min = down ? vMin : min;
    minX = down ? x : minX;
}

// The bars j.. (one or four) at one interior point; without X the place
// noted is the point number.
template <typename T>
[[gnu::always_inline]] inline void stepAt(const StateRows& e, std::size_t j, const double* ML, const double* MR,
                                          const double* QL, const double* QR, const double* NL, const float* NR,
                                          const double* W, const double* SP, const float* X, double point)
{
    using L = Lane<T>;
    const T x = X ? L::loadSingles(X + j) : T{} + point;
    {
        T aM = L::load(e.maxM + j), aMx = L::load(e.maxMx + j), iM = L::load(e.minM + j),
          iMx = L::load(e.minMx + j);
        extremeStep<false, true, true>(L::load(ML + j), x, aM, aMx, iM, iMx);
        extremeStep<false, true, true>(L::load(MR + j), x, aM, aMx, iM, iMx);
        L::store(e.maxM + j, aM);
        L::store(e.maxMx + j, aMx);
        L::store(e.minM + j, iM);
        L::store(e.minMx + j, iMx);
    }
    {
        const T l = L::load(QL + j), r = L::load(QR + j), al = L::abs(l), ar = L::abs(r);
        T a = L::load(e.maxAbsQ + j);
        a = al >= a ? L::single(al) : a;
        a = ar > a ? L::single(ar) : a;
        L::store(e.maxAbsQ + j, a);
        T aQ = L::load(e.maxQ + j), aQx = L::load(e.maxQx + j), iQ = L::load(e.minQ + j),
          iQx = L::load(e.minQx + j);
        extremeStep<true, false, true>(l, x, aQ, aQx, iQ, iQx);
        extremeStep<true, false, true>(r, x, aQ, aQx, iQ, iQx);
        L::store(e.maxQ + j, aQ);
        L::store(e.maxQx + j, aQx);
        L::store(e.minQ + j, iQ);
        L::store(e.minQx + j, iQx);
    }
    {
        const T l = L::load(NL + j), r = L::loadSingles(NR + j), al = L::abs(l), ar = L::abs(r);
        T a = L::load(e.maxAbsN + j);
        T aN = L::load(e.maxN + j), aNx = L::load(e.maxNx + j), iN = L::load(e.minN + j),
          iNx = L::load(e.minNx + j);
        a = al >= a ? L::single(al) : a;
        extremeStep<false, false, true>(l, x, aN, aNx, iN, iNx);
        a = ar >= a ? ar : a;
        extremeStep<false, false, true>(r, x, aN, aNx, iN, iNx);
        L::store(e.maxAbsN + j, a);
        L::store(e.maxN + j, aN);
        L::store(e.maxNx + j, aNx);
        L::store(e.minN + j, iN);
        L::store(e.minNx + j, iNx);
    }
    {
        const T w = L::load(W + j), sp = L::load(SP + j);
        T d = L::load(e.defl + j), dx = L::load(e.deflX + j);
        const auto takeW = L::abs(w) >= L::abs(d);
        d = takeW ? w : d;
        dx = takeW ? x : dx;
        L::store(e.defl + j, d);
        L::store(e.deflX + j, dx);
        T s = L::load(e.soil + j), sx = L::load(e.soilX + j), set = L::load(e.soilSet + j);
        const auto takeS = L::abs(sp) >= L::abs(s);
        s = takeS ? L::single(sp) : s;
        sx = takeS ? x : sx;
        set = takeS ? T{} + 1.0 : set;
        L::store(e.soil + j, s);
        L::store(e.soilX + j, sx);
        L::store(e.soilSet + j, set);
    }
}

// One interior point of the bars 0..n-1 (the rows of the lines, X the
// places or null for the point number), four bars at a time.
BRAMIL_ROW_CLONES void stepRows(SlotExtremeRows& rows, int n, const double* ML, const double* MR,
                                const double* QL, const double* QR, const double* NL, const float* NR,
                                const double* W, const double* SP, const float* X, double point = 0.0)
{
    const StateRows e(rows);
    const std::size_t count = std::size_t(std::max(n, 0));
    std::size_t j = 0;
    for (; j + 4 <= count; j += 4)
        stepAt<Four>(e, j, ML, MR, QL, QR, NL, NR, W, SP, X, point);
    for (; j < count; ++j)
        stepAt<double>(e, j, ML, MR, QL, QR, NL, NR, W, SP, X, point);
}

// The largest displacement only grows, so the order in which the points
// raise it does not matter. Held as a single, compared as the values read.
float largestOfRow(int n, const double* dx, const double* dz, float largest)
{
    for (int j = 0; j < n; ++j) {
        const double a = std::fabs(dx[j]), c = std::fabs(dz[j]);
        largest = a > double(largest) ? float(a) : largest;
        largest = c > double(largest) ? float(c) : largest;
    }
    return largest;
}

// Bar j's extremes; place(x) gives the position of a noted place.
template <typename Place>
Extremes extremesOf(const SlotExtremeRows& r, int j, Place place)
{
    const std::size_t k = std::size_t(j);
    Extremes e;
    e.maxM = r.maxM[k];
    e.maxMx = place(float(r.maxMx[k]));
    e.minM = r.minM[k];
    e.minMx = place(float(r.minMx[k]));
    e.maxAbsQ = r.maxAbsQ[k];
    e.maxQ = r.maxQ[k];
    e.maxQx = place(float(r.maxQx[k]));
    e.minQ = r.minQ[k];
    e.minQx = place(float(r.minQx[k]));
    e.maxAbsN = r.maxAbsN[k];
    e.maxN = r.maxN[k];
    e.maxNx = place(float(r.maxNx[k]));
    e.minN = r.minN[k];
    e.minNx = place(float(r.minNx[k]));
    e.defl = r.defl[k];
    e.deflX = place(float(r.deflX[k]));
    e.soil = r.soil[k];
    if (r.soilSet[k] != 0.0)
        e.soilX = Cell(place(float(r.soilX[k])));
    return e;
}

// The extremes of every bar of a slot, the bars of a point side by side:
// each bar sees its points in the same order as along the bar.
void summariseSlot(Model& m, int s, int bars)
{
    const SlotLines l(m, s, bars);
    auto values = [&](int k, int b) { return l.values(k, b); };
    // The bars every line holds go through the rows; any others (a line
    // holding fewer bars reads 0 there) point by point.
    const int rowBars = l.heldBars(bars);
    auto row = [](const auto& r, int k) { return r.row(k); };
    SlotExtremeRows rows;
    beginRows(rows, rowBars);
    if (rowBars > 0)
        beginRows(rows, rowBars, row(l.MR, 0), row(l.QR, 0), row(l.NR, 0), row(l.W, 0), row(l.SP, 0));
    std::vector<Extremes> e(std::size_t(bars + 1));
    for (int b = rowBars + 1; b <= bars; ++b)
        begin(e[std::size_t(b)], values(0, b));
    // The largest displacement of the slot only grows, so the order in which
    // the points raise it does not matter.
    const bool slotMaxima = m.ResultSlotMaxima.inRange(4, s);
    float largest = slotMaxima ? m.ResultSlotMaxima(4, s) : 0.0f;
    for (int i = 1; i < ResultPoints; ++i) {
        if (rowBars > 0) {
            stepRows(rows, rowBars, row(l.ML, i), row(l.MR, i), row(l.QL, i), row(l.QR, i), row(l.NL, i), row(l.NR, i),
                     row(l.W, i), row(l.SP, i), row(l.X, i));
            largest = largestOfRow(rowBars, row(l.DX, i), row(l.DZ, i), largest);
        }
        for (int b = rowBars + 1; b <= bars; ++b) {
            const PointValues p = values(i, b);
            step(e[std::size_t(b)], p);
            for (double d : {std::fabs(p.DX), std::fabs(p.DZ)})
                if (d > double(largest))
                    largest = float(d);
        }
    }
    if (slotMaxima)
        m.ResultSlotMaxima(4, s) = largest;
    for (int b = 1; b <= rowBars; ++b)
        e[std::size_t(b)] = extremesOf(rows, b - 1, [](float x) { return x; });
    for (int b = 1; b <= bars; ++b)
        finish(m, s, b, e[std::size_t(b)], values(ResultPoints, b));
}

// The summary tables a slot's running extremes are noted in, with their
// places as point numbers.
bool holdsRunningExtremes(const Model& m, int s, int bars)
{
    return m.MaxMoment.inRange(s, bars) && m.MaxMomentX.inRange(s, bars) && m.MinMoment.inRange(s, bars) &&
           m.MinMomentX.inRange(s, bars) && m.MaxAbsShear.inRange(s, bars) && m.MaxShear.inRange(s, bars) &&
           m.MaxShearX.inRange(s, bars) && m.MinShear.inRange(s, bars) && m.MinShearX.inRange(s, bars) &&
           m.MaxNormal.inRange(s, bars) && m.MaxNormalSigned.inRange(s, bars) &&
           m.MaxNormalSignedX.inRange(s, bars) && m.MinNormal.inRange(s, bars) && m.MinNormalX.inRange(s, bars) &&
           m.MaxDeflection.inRange(s, bars) && m.MaxDeflectionX.inRange(s, bars) &&
           m.MaxSoilPressure.inRange(s, bars) && m.MaxSoilPressureX.inRange(s, bars) && m.MaxMoment.lbound(2) == 1;
}

// A slot whose running extremes were noted as its lines were carried back:
// the bedded bars (their soil pressure came after the run) are summarised
// now, every other bar's noted points become positions, and the summaries
// are stored as summariseSlot would.
void finishTaken(Model& m, const RunState& r, int s, int bars, float takenLargest)
{
    const SlotLines l(m, s, bars);
    auto values = [&](int k, int b) { return l.values(k, b); };
    // The bedded bars' displacements are in the noted largest already.
    const bool slotMaxima = m.ResultSlotMaxima.inRange(4, s);
    float largest = slotMaxima ? m.ResultSlotMaxima(4, s) : 0.0f;
    largest = takenLargest > largest ? takenLargest : largest;
    if (slotMaxima)
        m.ResultSlotMaxima(4, s) = largest;
    for (int b = 1; b <= bars; ++b) {
        Extremes e;
        if (r.SavedBarBeddingModulus.inRange(b) && r.SavedBarBeddingModulus(b) != 0.0f) {
            begin(e, values(0, b));
            for (int i = 1; i < ResultPoints; ++i)
                step(e, values(i, b));
        } else {
            auto place = [&](float point) { return point == 0.0f ? 0.0f : float(l.X.at(int(point), b)); };
            e.maxM = m.MaxMoment(s, b);
            e.maxMx = place(m.MaxMomentX(s, b));
            e.minM = m.MinMoment(s, b);
            e.minMx = place(m.MinMomentX(s, b));
            e.maxAbsQ = m.MaxAbsShear(s, b);
            e.maxQ = m.MaxShear(s, b).num();
            e.maxQx = place(m.MaxShearX(s, b));
            e.minQ = m.MinShear(s, b);
            e.minQx = place(m.MinShearX(s, b));
            e.maxAbsN = m.MaxNormal(s, b);
            e.maxN = m.MaxNormalSigned(s, b).num();
            e.maxNx = place(m.MaxNormalSignedX(s, b));
            e.minN = m.MinNormal(s, b);
            e.minNx = place(m.MinNormalX(s, b));
            e.defl = m.MaxDeflection(s, b).num();
            e.deflX = place(m.MaxDeflectionX(s, b));
            e.soil = m.MaxSoilPressure(s, b);
            const Cell& soilAt = m.MaxSoilPressureX(s, b);
            if (soilAt.kind() == Cell::Kind::Single)
                e.soilX = Cell(place(float(soilAt.num())));
        }
        finish(m, s, b, e, values(ResultPoints, b));
    }
}

void shortForm(Model& m, int s, int b)
{
    if (!m.BarShortFormValues.inRange(ShortFormValues, b, s))
        return;
    // Each rounded to a single.
    auto at = [&](const auto& line, int i) { return float(lineAt(line, s, i, b)); };
    const float v[ShortFormValues] = {at(m.MomentRight, 0),
                                      at(m.MomentLeft, ResultPoints),
                                      at(m.ShearRight, 0),
                                      at(m.ShearLeft, ResultPoints),
                                      at(m.NormalRight, 0),
                                      at(m.NormalLeft, ResultPoints),
                                      m.MaxMoment.inRange(s, b) ? m.MaxMoment(s, b) : 0.0f,
                                      m.MaxMomentX.inRange(s, b) ? m.MaxMomentX(s, b) : 0.0f};
    for (int k = 1; k <= ShortFormValues; ++k)
        m.BarShortFormValues(k, b, s) = v[k - 1];
}

} // namespace

void beginSlotSummary(Analysis& a, int slot)
{
    SlotSummaryState& st = a.run.Summary;
    st.slot = 0;
    if (!st.enabled)
        return;
    st.slot = slot;
    st.bars = std::min(a.run.OriginalBarCount, std::max(a.model.barCount(), 0));
    st.forces = st.deflections = 0;
    st.largest = 0.0f;
    st.extremes.assign(std::size_t(st.bars) + 1, Extremes{});
}

void summariseBarForces(Analysis& a, int bar, const double* lines)
{
    SlotSummaryState& st = a.run.Summary;
    if (st.slot == 0 || bar > st.bars)
        return;
    // The bars are summarised in their order, each once.
    if (bar != st.forces + 1) {
        st.slot = 0;
        return;
    }
    constexpr int n = ResultPoints + 1;
    const double *ML = lines, *MR = ML + n, *QL = MR + n, *QR = QL + n, *NL = QR + n, *NR = NL + n, *X = NR + n;
    Extremes& e = st.extremes[std::size_t(bar)];
    beginForces(e, MR[0], QR[0], NR[0]);
    for (int i = 1; i < ResultPoints; ++i)
        stepForces(e, ML[i], MR[i], QL[i], QR[i], NL[i], NR[i], X[i]);
    e.endM = ML[ResultPoints];
    e.endQ = QL[ResultPoints];
    e.endN = NL[ResultPoints];
    st.forces = bar;
}

void summariseBarDeflection(Analysis& a, int bar, const float* x, const double* w, const double* dx,
                            const double* dz)
{
    SlotSummaryState& st = a.run.Summary;
    if (st.slot == 0 || bar > st.bars)
        return;
    if (bar != st.deflections + 1 || st.forces != st.bars) {
        st.slot = 0;
        return;
    }
    Extremes& e = st.extremes[std::size_t(bar)];
    // Lines without bedding hold no soil pressure.
    e.defl = w[0];
    e.soil = 0.0f;
    float largest = st.largest;
    for (int i = 1; i < ResultPoints; ++i) {
        stepDeflection(e, w[i], x[i]);
        stepSoil(e, 0.0, x[i]);
        for (double d : {std::fabs(dx[i]), std::fabs(dz[i])})
            if (d > double(largest))
                largest = float(d);
    }
    st.largest = largest;
    e.endW = w[ResultPoints];
    st.deflections = bar;
}

void finishSlotSummary(Analysis& a, int slot)
{
    Model& m = a.model;
    SlotSummaryState& st = a.run.Summary;
    if (std::size_t(std::max(slot, 0)) >= st.done.size())
        st.done.resize(std::size_t(std::max(slot, 0)) + 1, 0);
    const bool complete = st.slot == slot && st.forces == st.bars && st.deflections == st.bars;
    st.done[std::size_t(slot)] = complete;
    st.slot = 0;
    if (!complete)
        return;
    // A slot solved again starts from nothing, as the summaries after the
    // run would.
    for (int k = 1; k <= SlotMaximaRows; ++k)
        if (m.ResultSlotMaxima.inRange(k, slot))
            m.ResultSlotMaxima(k, slot) = 0.0f;
    if (m.ResultSlotMaxima.inRange(4, slot))
        m.ResultSlotMaxima(4, slot) = st.largest;
    for (int b = 1; b <= st.bars; ++b) {
        const Extremes& e = st.extremes[std::size_t(b)];
        PointValues end{};
        end.ML = e.endM;
        end.QL = e.endQ;
        end.NL = e.endN;
        end.W = e.endW;
        end.SP = 0.0f;
        Extremes copy = e;
        finish(m, slot, b, copy, end);
    }
}

void ComputeBarSummaryValues(Analysis& a)
{
    Model& m = a.model;
    const int slotCount = resultSetLayout(m).count;
    const int bars = std::max(m.barCount(), 0);
    ProgressSink* progress = a.progress();

    for (int pass = 1; pass <= 2; ++pass) {
        for (int s = 1; s <= slotCount; ++s) {
            if (progress) {
                progress->setRange(0, bars);
                progress->setValue(0);
            }
            if (pass == 1) {
                const std::vector<char>& taken = a.run.Summary.done;
                std::vector<char>& noted = a.run.Summary.taken;
                if (std::size_t(s) < taken.size() && taken[std::size_t(s)]) {
                } else if (std::size_t(s) < noted.size() && noted[std::size_t(s)] && bars > 0 &&
                           holdsRunningExtremes(m, s, bars)) {
                    // Once: the tables hold the summaries afterwards.
                    noted[std::size_t(s)] = 0;
                    finishTaken(m, a.run, s, bars, a.run.Summary.takenLargest[std::size_t(s)]);
                } else {
                    summariseSlot(m, s, bars);
                }
                if (progress)
                    progress->setValue(bars);
                continue;
            }
            for (int b = 1; b <= bars; ++b) {
                if (progress)
                    progress->setValue(b);
                shortForm(m, s, b);
            }
        }
        if (progress)
            progress->setValue(0);
    }
}

void takeSlotExtremes(Analysis& a, int slot)
{
    Model& m = a.model;
    RunState& r = a.run;
    std::vector<char>& taken = r.Summary.taken;
    if (slot < 1)
        return;
    if (std::size_t(slot) >= taken.size()) {
        taken.resize(std::size_t(slot) + 1, 0);
        r.Summary.takenLargest.resize(std::size_t(slot) + 1, 0.0f);
    }
    taken[std::size_t(slot)] = 0;
    // Extremization changes the lines after the run.
    if (!r.SlotLines.active || m.CalculationMode == 2)
        return;
    const int bars = std::min(r.OriginalBarCount, std::max(m.barCount(), 0));
    const SlotLines l(m, slot, bars);
    for (const auto* line : {&l.ML, &l.MR, &l.QL, &l.QR, &l.NL, &l.W, &l.SP, &l.DX, &l.DZ})
        if (line->bars != bars || !line->first)
            return;
    if (l.NR.bars != bars || !l.NR.first)
        return;
    if (bars <= 0 || !holdsRunningExtremes(m, slot, bars))
        return;
    auto row = [](const auto& l, int k) { return l.row(k); };
    SlotExtremeRows& e = r.Summary.rows;
    beginRows(e, bars, row(l.MR, 0), row(l.QR, 0), row(l.NR, 0), row(l.W, 0), row(l.SP, 0));
    float largest = 0.0f;
    for (int i = 1; i < ResultPoints; ++i) {
        stepRows(e, bars, row(l.ML, i), row(l.MR, i), row(l.QL, i), row(l.QR, i), row(l.NL, i), row(l.NR, i),
                 row(l.W, i), row(l.SP, i), nullptr, double(i));
        largest = largestOfRow(bars, row(l.DX, i), row(l.DZ, i), largest);
    }
    // Noted where finish() stores them; a place not yet set stays Cell(0).
    for (int b = 1; b <= bars; ++b) {
        const Extremes x = extremesOf(e, b - 1, [](float p) { return p; });
        m.MaxMoment(slot, b) = float(x.maxM);
        m.MaxMomentX(slot, b) = float(x.maxMx);
        m.MinMoment(slot, b) = float(x.minM);
        m.MinMomentX(slot, b) = float(x.minMx);
        m.MaxAbsShear(slot, b) = float(x.maxAbsQ);
        m.MaxShear(slot, b) = Cell(x.maxQ);
        m.MaxShearX(slot, b) = float(x.maxQx);
        m.MinShear(slot, b) = float(x.minQ);
        m.MinShearX(slot, b) = float(x.minQx);
        m.MaxNormal(slot, b) = float(x.maxAbsN);
        m.MaxNormalSigned(slot, b) = Cell(x.maxN);
        m.MaxNormalSignedX(slot, b) = float(x.maxNx);
        m.MinNormal(slot, b) = float(x.minN);
        m.MinNormalX(slot, b) = float(x.minNx);
        m.MaxDeflection(slot, b) = Cell(x.defl);
        m.MaxDeflectionX(slot, b) = float(x.deflX);
        m.MaxSoilPressure(slot, b) = float(x.soil);
        m.MaxSoilPressureX(slot, b) = x.soilX;
    }
    r.Summary.takenLargest[std::size_t(slot)] = largest;
    taken[std::size_t(slot)] = 1;
}

float MaxAbsShearX(const Model& m, int slot, int bar)
{
    if (!m.MaxShear.inRange(slot, bar) || !m.MinShear.inRange(slot, bar))
        return 0.0f;
    const bool fromMax = std::fabs(m.MaxShear(slot, bar).num()) >= std::fabs(double(m.MinShear(slot, bar)));
    const Array<float, 2>& place = fromMax ? m.MaxShearX : m.MinShearX;
    return place.inRange(slot, bar) ? place(slot, bar) : 0.0f;
}

} // namespace planeframe
