#include "programs/planeframe/analysis/sub_bar_results.h"

#include "programs/planeframe/shell/result_sets.h"

#include <array>
#include <cmath>

namespace planeframe {

namespace {

constexpr int kSubBars = 10;
constexpr int kPointsPerSubBar = ResultPoints / kSubBars; // points of the bar per sub-bar
constexpr float kMappedZero = 0.02f;

// The lines with a left and a right value, and those with one value per point.
struct TwoSided {
    Array<float, 3> Model::*left;
    Array<float, 3> Model::*right;
};
constexpr std::array<TwoSided, 3> kForceLines{{{&Model::MomentLeft, &Model::MomentRight},
                                               {&Model::ShearLeft, &Model::ShearRight},
                                               {&Model::NormalLeft, &Model::NormalRight}}};
constexpr std::array<Array<float, 3> Model::*, 5> kDisplacementLines{
    &Model::DisplacementXLine, &Model::DisplacementZLine, &Model::AxialDisplacementLine, &Model::DeflectionLine,
    &Model::ResultantDisplacementLine};

struct Source {
    int bar = 0;
    int point = 0;
};

// Where point J of the bar as entered reads its left and its right values.
void sourcesOf(const std::array<int, kSubBars>& sub, int J, Source& left, Source& right)
{
    if (J >= ResultPoints) {
        left = right = {sub[kSubBars - 1], ResultPoints};
        return;
    }
    const int k = J / kPointsPerSubBar;
    const int p = (J % kPointsPerSubBar) * kSubBars;
    right = {sub[std::size_t(k)], p};
    left = (p == 0 && k > 0) ? Source{sub[std::size_t(k - 1)], ResultPoints} : right;
}

// The lines are stored as singles and compared as such, so 0.02 stays.
float mapped(float v)
{
    return !std::isfinite(v) || std::fabs(v) < kMappedZero ? 0.0f : v;
}

bool linesHold(const Model& m, int slot, int bar)
{
    for (const TwoSided& l : kForceLines)
        if (!(m.*l.left).inRange(slot, ResultPoints, bar) || !(m.*l.right).inRange(slot, ResultPoints, bar))
            return false;
    for (auto line : kDisplacementLines)
        if (!(m.*line).inRange(slot, ResultPoints, bar))
            return false;
    return true;
}

void mapBar(Model& m, int slot, int b, const std::array<int, kSubBars>& sub)
{
    // Read everything first: the first sub-bar is the bar itself.
    struct Point {
        std::array<float, 3> left{}, right{};
        std::array<float, 5> single{};
    };
    std::array<Point, ResultPoints + 1> pts;
    for (int J = 0; J <= ResultPoints; ++J) {
        Source l, r;
        sourcesOf(sub, J, l, r);
        Point& p = pts[std::size_t(J)];
        for (std::size_t n = 0; n < kForceLines.size(); ++n) {
            p.left[n] = (m.*kForceLines[n].left)(slot, l.point, l.bar);
            // At the bar end the right values repeat the left ones.
            p.right[n] = J == ResultPoints ? p.left[n] : (m.*kForceLines[n].right)(slot, r.point, r.bar);
        }
        for (std::size_t n = 0; n < kDisplacementLines.size(); ++n)
            p.single[n] = (m.*kDisplacementLines[n])(slot, r.point, r.bar);
    }
    for (int J = 0; J <= ResultPoints; ++J) {
        const Point& p = pts[std::size_t(J)];
        for (std::size_t n = 0; n < kForceLines.size(); ++n) {
            (m.*kForceLines[n].left)(slot, J, b) = mapped(p.left[n]);
            (m.*kForceLines[n].right)(slot, J, b) = mapped(p.right[n]);
        }
        for (std::size_t n = 0; n < kDisplacementLines.size(); ++n)
            (m.*kDisplacementLines[n])(slot, J, b) = p.single[n];
    }
    // The bar end is the end of the last sub-bar.
    const int last = sub[kSubBars - 1];
    for (int comp = 4; comp <= 6; ++comp)
        if (m.BarEndForces.inRange(slot, comp, last) && m.BarEndForces.inRange(slot, comp, b))
            m.BarEndForces(slot, comp, b) = m.BarEndForces(slot, comp, last);
}

enum class Kind { Haunched, Bedded };

bool taken(const RunState& r, Kind kind, int b)
{
    if (kind == Kind::Bedded)
        return r.SavedBarBeddingModulus.inRange(b) && r.SavedBarBeddingModulus(b) != 0.0f;
    if (!r.SavedBarTable.inRange(BarEndSection, b))
        return false;
    return r.SavedBarTable(BarEndSection, b).num() != r.SavedBarTable(BarStartSection, b).num();
}

void mapSubBars(Analysis& a, Kind kind)
{
    Model& m = a.model;
    const RunState& r = a.run;
    const Array<Int16, 2>& table = kind == Kind::Haunched ? r.SubBars.HaunchSubBars : r.SubBars.BeddedSubBars;
    const ResultSetLayout sets = resultSetLayout(m);
    const int slotCount = sets.loadCases + sets.combinations;
    const int entered = r.OriginalBarCount;
    ProgressSink* progress = a.progress();

    for (int slot = 1; slot <= slotCount; ++slot) {
        if (progress)
            progress->setRange(0, entered);
        for (int b = 1; b <= entered; ++b) {
            if (progress)
                progress->setValue(b);
            if (!taken(r, kind, b))
                continue;
            std::array<int, kSubBars> sub{};
            bool complete = true;
            for (int k = 0; k < kSubBars; ++k) {
                sub[std::size_t(k)] = table.inRange(k + 1, b) ? table(k + 1, b) : 0;
                const int t = sub[std::size_t(k)];
                complete = complete && t >= 1 && t <= m.barCount() && linesHold(m, slot, t);
            }
            // A bar whose sub-bars are missing keeps its own lines.
            if (complete && linesHold(m, slot, b))
                mapBar(m, slot, b, sub);
        }
    }
}

} // namespace

void MapHaunchSubBarResults(Analysis& a)
{
    mapSubBars(a, Kind::Haunched);
}

void MapBeddedSubBarResults(Analysis& a)
{
    mapSubBars(a, Kind::Bedded);
}

} // namespace planeframe
