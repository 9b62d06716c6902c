#include "programs/planeframe/analysis/bar_summaries.h"

#include "programs/planeframe/shell/result_sets.h"

#include "programs/planeframe/analysis/result_inputs.h"

#include <cmath>
#include <utility>

namespace planeframe {

namespace {

// Running extremes of one bar and slot, in the precision they are stored in.
struct Extremes {
    float maxM = 0, maxMx = 0, minM = 0, minMx = 0;
    float maxAbsQ = 0;
    float maxQ = 0, maxQx = 0, minQ = 0, minQx = 0;
    float maxAbsN = 0;
    float maxN = 0, maxNx = 0, minN = 0, minNx = 0;
    float defl = 0, deflX = 0;
    float soil = 0;
    Cell soilX = Cell(0);
};

void raise(Model& m, int kind, int slot, float v)
{
    if (m.ResultSlotMaxima.inRange(kind, slot) && v > m.ResultSlotMaxima(kind, slot))
        m.ResultSlotMaxima(kind, slot) = v;
}

template <typename T>
void put(Array<T, 2>& a, int slot, int bar, const T& v)
{
    if (a.inRange(slot, bar))
        a(slot, bar) = v;
}

void summarise(Model& m, int s, int b)
{
    // A line the slot or bar lies outside of reads as 0.
    struct Line {
        PointRun<const float> run;
        float operator()(int i) const { return run.valid() ? run[i] : 0.0f; }
    };
    const Line ML{pointRun(std::as_const(m.MomentLeft), s, b)}, MR{pointRun(std::as_const(m.MomentRight), s, b)},
        QL{pointRun(std::as_const(m.ShearLeft), s, b)}, QR{pointRun(std::as_const(m.ShearRight), s, b)},
        NL{pointRun(std::as_const(m.NormalLeft), s, b)}, NR{pointRun(std::as_const(m.NormalRight), s, b)},
        W{pointRun(std::as_const(m.DeflectionLine), s, b)}, SP{pointRun(std::as_const(m.SoilPressureLine), s, b)},
        DX{pointRun(std::as_const(m.DisplacementXLine), s, b)}, DZ{pointRun(std::as_const(m.DisplacementZLine), s, b)};
    const PointRun<const float> points = pointRun(std::as_const(m.BarPointX), b);
    auto at = [](const Line& line, int i) { return line(i); };
    auto px = [&](int i) { return points.valid() ? points[i] : 0.0f; };

    Extremes e;
    e.maxM = e.minM = at(MR, 0);
    e.maxQ = e.minQ = at(QR, 0);
    e.maxAbsQ = std::fabs(e.maxQ);
    e.maxN = e.minN = at(NR, 0);
    e.maxAbsN = std::fabs(e.maxN);
    e.defl = at(W, 0);
    e.soil = at(SP, 0);

    // Among equal values a non-strict test lets the later point win.
    for (int i = 1; i < ResultPoints; ++i) {
        const float x = px(i);
        for (float v : {at(ML, i), at(MR, i)}) {
            if (v >= e.maxM) {
                e.maxM = v;
                e.maxMx = x;
            }
            if (v <= e.minM) {
                e.minM = v;
                e.minMx = x;
            }
        }
        const float qLeft = at(QL, i), qRight = at(QR, i);
        if (std::fabs(qLeft) >= e.maxAbsQ)
            e.maxAbsQ = std::fabs(qLeft);
        if (std::fabs(qRight) > e.maxAbsQ)
            e.maxAbsQ = std::fabs(qRight);
        for (float v : {qLeft, qRight}) {
            if (v > e.maxQ) {
                e.maxQ = v;
                e.maxQx = x;
            }
            if (v < e.minQ) {
                e.minQ = v;
                e.minQx = x;
            }
        }
        for (float v : {at(NL, i), at(NR, i)}) {
            if (std::fabs(v) >= e.maxAbsN)
                e.maxAbsN = std::fabs(v);
            if (v >= e.maxN) {
                e.maxN = v;
                e.maxNx = x;
            }
            if (v <= e.minN) {
                e.minN = v;
                e.minNx = x;
            }
        }
        const float w = at(W, i);
        if (std::fabs(w) >= std::fabs(e.defl)) {
            e.defl = w;
            e.deflX = x;
        }
        const float sp = at(SP, i);
        if (std::fabs(sp) >= std::fabs(e.soil)) {
            e.soil = sp;
            e.soilX = Cell(x);
        }
        raise(m, 4, s, std::fabs(at(DX, i)));
        raise(m, 4, s, std::fabs(at(DZ, i)));
    }

    // The bar end: its left values only.
    const Cell length = m.BarLength.inRange(b) ? m.BarLength(b) : Cell(0.0);
    const float xEnd = float(length.num());
    const float mEnd = at(ML, ResultPoints);
    if (mEnd > e.maxM) {
        e.maxM = mEnd;
        e.maxMx = xEnd;
    }
    if (mEnd < e.minM) {
        e.minM = mEnd;
        e.minMx = xEnd;
    }
    const float qEnd = at(QL, ResultPoints);
    if (std::fabs(qEnd) > e.maxAbsQ)
        e.maxAbsQ = std::fabs(qEnd);
    if (qEnd >= e.maxQ) {
        e.maxQ = qEnd;
        e.maxQx = xEnd;
    }
    if (qEnd <= e.minQ) {
        e.minQ = qEnd;
        e.minQx = xEnd;
    }
    const float nEnd = at(NL, ResultPoints);
    if (std::fabs(nEnd) > e.maxAbsN)
        e.maxAbsN = std::fabs(nEnd);
    if (nEnd >= e.maxN) {
        e.maxN = nEnd;
        e.maxNx = xEnd;
    }
    if (nEnd <= e.minN) {
        e.minN = nEnd;
        e.minNx = xEnd;
    }
    const float wEnd = at(W, ResultPoints);
    if (std::fabs(wEnd) > std::fabs(e.defl)) {
        e.defl = wEnd;
        e.deflX = xEnd;
    }
    const float spEnd = at(SP, ResultPoints);
    if (std::fabs(spEnd) >= std::fabs(e.soil)) {
        e.soil = spEnd;
        e.soilX = length;
    }

    put(m.MaxMoment, s, b, e.maxM);
    put(m.MaxMomentX, s, b, e.maxMx);
    put(m.MinMoment, s, b, e.minM);
    put(m.MinMomentX, s, b, e.minMx);
    put(m.MaxAbsShear, s, b, e.maxAbsQ);
    put(m.MaxShear, s, b, Cell(e.maxQ));
    put(m.MaxShearX, s, b, e.maxQx);
    put(m.MinShear, s, b, e.minQ);
    put(m.MinShearX, s, b, e.minQx);
    put(m.MaxNormal, s, b, e.maxAbsN);
    put(m.MaxNormalSigned, s, b, Cell(e.maxN));
    put(m.MaxNormalSignedX, s, b, e.maxNx);
    put(m.MinNormal, s, b, e.minN);
    put(m.MinNormalX, s, b, e.minNx);
    put(m.MaxDeflection, s, b, Cell(e.defl));
    put(m.MaxDeflectionX, s, b, e.deflX);
    put(m.MaxSoilPressure, s, b, e.soil);
    put(m.MaxSoilPressureX, s, b, e.soilX);

    raise(m, 1, s, std::fabs(e.maxM));
    raise(m, 1, s, std::fabs(e.minM));
    raise(m, 2, s, e.maxAbsQ);
    raise(m, 3, s, e.maxAbsN);
    raise(m, 4, s, std::fabs(e.defl));
    raise(m, 5, s, std::fabs(e.soil));
}

void shortForm(Model& m, int s, int b)
{
    if (!m.BarShortFormValues.inRange(ShortFormValues, b, s))
        return;
    auto at = [&](const Array<float, 3>& line, int i) { return lineAt(line, s, i, b); };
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
            for (int b = 1; b <= bars; ++b) {
                if (progress)
                    progress->setValue(b);
                if (pass == 1)
                    summarise(m, s, b);
                else
                    shortForm(m, s, b);
            }
        }
        if (progress)
            progress->setValue(0);
    }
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
