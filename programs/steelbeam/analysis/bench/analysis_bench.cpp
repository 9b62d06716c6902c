// Time and peak memory of one analysis run of the largest beam: 10 spans,
// both cantilevers, 100 load rows of every kind and action, self weight and
// the accidental snow combination. scripts/bench runs it in a release build;
// --smoke runs it once so that the test run proves it works.
#include "programs/steelbeam/analysis/beam_analysis.h"

#include "common/testing/largest_beam_loads.h"
#include "platform/bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using namespace steelbeam;

using platform::bench::peakMB;
using platform::bench::resetPeak;

Model largestBeam()
{
    Model m;
    m.SpanCount = MaxSpans;
    for (int i = 1; i <= MaxSpans; ++i) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = 4 + 0.5 * (i % 4);
        m.SpanData(i, 2) = 1;
    }
    m.LeftEndCondition = m.RightEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.RightCantileverLength = 2;
    m.BeamLoadG = 2;
    m.BeamLoadQ = 3;
    m.SelfWeightOn = -1;
    m.SnowExceptional23 = -1;
    m.HasSnowLoads = true;
    m.Section.SectionArea = 28.48;
    m.Section.SectionIy = 1943.17;
    common::test::fillLargestBeamLoads(m, MaxLoadRows, MaxSpans, LoadKindCount, ActionTypeCount);
    return m;
}

void analysisRun(benchmark::State& state)
{
    const Model input = largestBeam();
    resetPeak();
    for (auto _ : state) {
        Model m = input;
        m.Results.LoadCases = BuildLoadCases(m);
        AnalyseBeam(m);
        benchmark::DoNotOptimize(m.Results.MaxAbsDesignMoment);
    }
    state.counters["load cases"] = 4 * (MaxSpans + 2) + 1;
    state.counters["peak MB"] = peakMB();
}

} // namespace

int main(int argc, char** argv)
{
    return platform::bench::runCases(argc, argv, benchmark::kMillisecond, [] {
        return platform::bench::Cases{
            benchmark::RegisterBenchmark("Steelbeam/analysis run, 10 spans, 100 load rows", analysisRun)};
    });
}
