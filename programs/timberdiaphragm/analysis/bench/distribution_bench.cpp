// Time of the load distribution of the largest diaphragm: 100 wall lines in
// each direction with overhangs at both ends (202 nodes, 201 members), a
// wind line load and point loads; per run both frames are built, loaded,
// solved and evaluated. scripts/bench runs it in a release build; --smoke runs it once.
#include "programs/timberdiaphragm/analysis/load_distribution.h"
#include "programs/timberdiaphragm/analysis/wall_lines.h"

#include "platform/bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

timberdiaphragm::Model largestDiaphragm()
{
    using namespace timberdiaphragm;
    Model m;
    m.DiaphragmLength = common::Cell(101.0);
    m.DiaphragmHeight = 101;
    // 50 walls across each direction, each wall oblique so that it stands in
    // one line of x and one line of y: 100 lines per direction.
    m.WallCount = MaxWalls;
    for (int w = 1; w <= MaxWalls; ++w) {
        const float p = float(w) - 0.25f;
        m.WallTable(w, 1) = p;
        m.WallTable(w, 2) = p;
        m.WallTable(w, 3) = p + 0.5f + 0.01f * float(w % 7);
        m.WallTable(w, 4) = p + 0.5f;
    }
    m.WindPressureX = common::Cell(0.8);
    m.WindSuctionX = common::Cell(0.5);
    m.WindPressureY = common::Cell(0.7);
    m.WindSuctionY = 0.4f;
    for (int i = 1; i <= 20; ++i) {
        m.LoadTable(i, 1) = float(1 + i % 2);
        m.LoadTable(i, 2) = 1;
        m.LoadTable(i, 3) = 2.5f;
        m.LoadTable(i, 4) = 4.9f * float(i);
    }
    m.LoadCount = 20;
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    return m;
}

void distributeLargest(benchmark::State& state)
{
    using namespace timberdiaphragm;
    const Model m = largestDiaphragm();
    if (m.WallLineCountX != 100 || m.WallLineCountY != 100) {
        state.SkipWithError("not 100 wall lines per direction");
        return;
    }
    DistributionResults r;
    for (auto _ : state) {
        DimensionWallResultArrays(r);
        for (std::int16_t d : {DirectionX, DirectionY})
            if (RunFrameModelSequence(m, d, r) != FrameSolveStatus::Solved) {
                state.SkipWithError("unstable");
                return;
            }
        benchmark::DoNotOptimize(r.DiaphragmMomentX);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return platform::bench::runCases(argc, argv, benchmark::kMillisecond, [] {
        return platform::bench::Cases{
            benchmark::RegisterBenchmark("Timberdiaphragm/distribute 100 wall lines in x and in y", distributeLargest)};
    });
}
