// Time of one generated pass with every load kind, an attached socket and
// impact in both directions: the 74 combinations (76 with accidental snow),
// stability, every case with its section design and the summary.
// scripts/bench runs it in a release build; --smoke runs each case once so
// that the test run proves it works.
#include "programs/padfooting/analysis/combinations.h"
#include "programs/padfooting/design/socket.h"

#include "common/testing/shipped_tables.h"

#include "platform/bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace padfooting;

const common::DesignTables& tables() { return common::test::shippedDesignTables(); }

Model loadedFooting(bool snowAccidental)
{
    Model m;
    m.FootingWidthX = 250;
    m.FootingWidthY = 220;
    m.FootingDepth = 70;
    m.ColumnAxisX = 135;
    m.SocketKind = 2;
    m.SocketSelfWeight = 8;
    m.SnowAccidental = snowAccidental;
    const double N[] = {0, 600, 80, 20, 150, -20, 15, -15};
    for (int k = 1; k <= 7; ++k) {
        m.CharLoadN[k] = N[k];
        m.CharLoadHx[k] = k % 2 ? 5.0 * k : 0;
        m.CharLoadHy[k] = k % 2 ? 0 : 4.0 * k;
        m.CharLoadMx[k] = 3.0 * k;
        m.CharLoadMy[k] = -2.0f * float(k);
    }
    m.CharLoadHx[KindImpactX] = 50;
    m.CharLoadMy[KindImpactX] = 40;
    m.CharLoadHy[KindImpactY] = 30;
    m.CharLoadMx[KindImpactY] = 25;
    m.PointLoadCount = 1;
    m.PointLoads[1] = {0, KindQ, 40, -50, 25};
    return m;
}

void generatedPass(benchmark::State& state, bool snowAccidental)
{
    const Model input = loadedFooting(snowAccidental);
    tables();
    AnalysisResults r;
    for (auto _ : state) {
        Model m = input;
        r = AnalysisResults{};
        snowAccidental ? AnalyseSnowAccidentCombinations(m, tables(), r) : AnalyseGeneratedCombinations(m, tables(), r);
        benchmark::DoNotOptimize(r.MaxEffectiveSoilPressure);
    }
    int designed = 0;
    for (int i = 1; i <= r.CombinationCount; ++i)
        designed += r.CombinationActive[i] && !r.CaseEmpty[i] && !r.GapingJoint[i];
    state.counters["designed"] = designed;
    state.counters["socket cases"] = r.SocketLoadCount;
}

// The socket design (column stage with the N-M integration, then Heft 411)
// over the socket load list of the accidental-snow pass with impact.
void socketDesign(benchmark::State& state)
{
    Model m = loadedFooting(true);
    m.AutoColumnRebar = true;
    m.SocketDesignMethod = 1;
    AnalysisResults r;
    AnalyseSnowAccidentCombinations(m, tables(), r);
    SocketResults s;
    for (auto _ : state) {
        DesignSocket(m, r, tables(), s);
        benchmark::DoNotOptimize(s.maxVerticalAs[1]);
    }
    state.counters["socket cases"] = r.SocketLoadCount;
}

} // namespace

int main(int argc, char** argv)
{
    return platform::bench::runCases(argc, argv, benchmark::kMicrosecond, [] {
        return platform::bench::Cases{
            benchmark::RegisterBenchmark("Padfooting/generated pass", generatedPass, false),
            benchmark::RegisterBenchmark("Padfooting/generated pass, accidental snow", generatedPass, true),
            benchmark::RegisterBenchmark("Padfooting/socket design", socketDesign)};
    });
}
