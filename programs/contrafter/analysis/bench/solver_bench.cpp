// Time of one input transfer and solve of the largest rafter: 10 spans, both
// cantilevers, drift, a partial load over the whole rafter and 30 grid rows.
// scripts/bench runs it in a release build; --smoke runs it once.
#include "programs/contrafter/analysis/rafter_model.h"
#include "programs/contrafter/analysis/solver.h"
#include "programs/contrafter/analysis/roof_loads.h"
#include "programs/contrafter/tests/large_rafter_fixture.h"

#include "platform/bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void TransferAndSolve(benchmark::State& state)
{
    using namespace contrafter;
    Model m;
    MainInputs in;
    largeRafter(m, in);
    LoadValueSteps steps;
    for (auto _ : state) {
        ReadMainInputs(m, in, steps);
        DimensionResultArrays(m);
        SolveFrame(m);
        benchmark::DoNotOptimize(m.results.SupportReactions(2, 2, 1));
    }
}
} // namespace

int main(int argc, char** argv)
{
    return platform::bench::runCases(argc, argv, benchmark::kMillisecond, [] {
        return platform::bench::Cases{
            benchmark::RegisterBenchmark("Contrafter/transfer and solve 10 spans, both cantilevers", TransferAndSolve)};
    });
}
