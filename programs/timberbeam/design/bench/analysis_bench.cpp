// Time and peak memory of one analysis run of the largest beam: 10 spans,
// both cantilevers, 100 load rows of every kind and action in z and y, self
// weight, cantilever loads, the accidental snow combination, the fire
// situation and the deflections.
// scripts/bench runs it in a release build; --smoke runs it once so that the
// test run proves it works.
#include "programs/timberbeam/design/deflections.h"

#include "common/testing/largest_beam_loads.h"
#include "platform/bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace timberbeam;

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
    m.LongestSpan = 3;
    m.LeftEndCondition = m.RightEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.RightCantileverLength = 2;
    m.BeamLoadGz = 2;
    m.BeamLoadQz = 3;
    m.BeamLoadSz = 1;
    m.BeamLoadWy = 0.5;
    m.SelfWeightOn = true;
    m.AccidentalSnow = true;
    m.FireDesign = true;
    m.HasSnowLoads = m.SnowLoadPresent = true;
    m.NoLoadsEntered = false;
    m.SectionWidth = 12;
    m.SectionHeight = 24;
    m.SupportWidths.redim(Bounds{1, 25});
    for (int s = 1; s <= 25; ++s)
        m.SupportWidths(s) = 12;
    m.PointLoadNearSupport.redim(Bounds{1, MemberSlots}, Bounds{1, 2});
    common::test::fillLargestBeamLoads(m, MaxLoadRows, MaxSpans, LoadKindCount, ActionTypeCount);
    return m;
}

void analysisRun(benchmark::State& state)
{
    const Model input = largestBeam();
    resetPeak();
    for (auto _ : state) {
        Model m = input;
        DesignSteps steps;
        runBeamAnalysis(m, steps);
        benchmark::DoNotOptimize(m.Results.MaxAbsMomentMy);
    }
    state.counters["load cases"] = 8 * (MaxSpans + 2) + 4;
    state.counters["peak MB"] = peakMB();
}

} // namespace

int main(int argc, char** argv)
{
    return platform::bench::runCases(
        argc, argv, benchmark::kMillisecond,
        [] {
            return platform::bench::Cases{
                benchmark::RegisterBenchmark("Timberbeam/analysis run, 10 spans, 100 load rows", analysisRun)};
        },
        [](bool smoke) {
            // The median of repeated runs beside the yardstick.
            const Model input = largestBeam();
            std::vector<double> t;
            for (int r = 0; r < (smoke ? 1 : 21); ++r) {
                Model m = input;
                DesignSteps steps;
                const auto t0 = std::chrono::steady_clock::now();
                runBeamAnalysis(m, steps);
                t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
                benchmark::DoNotOptimize(m.Results.MaxAbsMomentMy);
            }
            std::sort(t.begin(), t.end());
            const double ms = t[t.size() / 2] * 1e3;
            std::printf(
                "\ntimberbeam analysis run, 10 spans, 100 load rows: %.1f ms (median of %zu)   yardstick 50 ms   "
                "ratio %.2f\n",
                ms, t.size(), ms / 50.0);
        });
}
