// Time of reading the shipped place list at start (16 477 places).
// scripts/bench runs it in a release build; --smoke runs it once so that the
// test run proves it works.
#include "common/core/place_list.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void readShippedList(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<common::PlaceRecord> places;
        benchmark::DoNotOptimize(
            common::readPlaceListFile(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/places/D.dat"), places));
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool smoke = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            smoke = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    auto* b = benchmark::RegisterBenchmark("Rafterpurlin/read place list", readShippedList);
    b->Unit(benchmark::kMillisecond);
    if (smoke)
        b->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
