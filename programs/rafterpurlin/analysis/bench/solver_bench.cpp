// Time of one solver run of the largest stable purlin: 20 spans with both
// cantilevers and 19 hinges (a twentieth would make a mechanism: the beam
// has only 19 redundant supports), every load case with items (meant to stay
// well under 50 ms). scripts/bench runs it in a release build; --smoke runs it once.
#include "programs/rafterpurlin/analysis/beam_model.h"
#include "programs/rafterpurlin/analysis/input_transfer.h"
#include "programs/rafterpurlin/analysis/load_cases.h"
#include "programs/rafterpurlin/analysis/solver_run.h"

#include "platform/bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

rafterpurlin::Model largestPurlin()
{
    using namespace rafterpurlin;
    Model m;
    Position& p = m.in;
    p.SpanCount = kMaxSpans;
    for (int i = 1; i <= kMaxSpans; ++i)
        p.SpanLength(i) = 5;
    p.CantileverLeft = 1.5;
    p.CantileverRight = 1.5;
    // A hinge 1,1 m behind every inner support.
    p.HingeCount = kMaxSpans - 1;
    for (int i = 1; i < kMaxSpans; ++i)
        p.HingePosition(i) = 1.5 + 5.0 * i + 1.1;
    p.EdgePurlin = -1;
    p.RoofForm = 3;
    p.RoofPitch = 15;
    p.UnderwindOn = p.Underwind90On = true;
    deriveMaterialValues(m);
    BuildBeamModel(m);
    RoofLoadResults& r = m.roofLoads;
    r.DeadLoadComponents[4] = 1.0f;
    r.DeadLoadComponents[5] = 0.3f;
    r.SnowLoadComponents[2] = 1.5f;
    r.SnowLoadComponents[3] = 0.4f;
    for (int k = 1; k < int(r.WindPressures.size()); ++k)
        r.WindPressures[std::size_t(k)] = -0.1f * float(k % 7 + 1);
    r.WindEndZoneLength = 3.3;
    r.WindGableZoneLength90 = 1.7;
    r.WindZoneHLength90 = 6.1;
    buildLoadCasesFromLoads(m);
    return m;
}

void solveLargest(benchmark::State& state)
{
    rafterpurlin::Model m = largestPurlin();
    for (auto _ : state) {
        rafterpurlin::DimensionResultArrays(m);
        if (!rafterpurlin::SolveFrame(m)) {
            state.SkipWithError("unstable");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return platform::bench::runCases(argc, argv, benchmark::kMillisecond, [] {
        return platform::bench::Cases{
            benchmark::RegisterBenchmark("Rafterpurlin/solve 20 spans, 19 hinges, 13 load cases", solveLargest)};
    });
}
