// Time of reading the shipped place list at start (16 477 places).
// scripts/bench runs it in a release build; --smoke runs it once so that the
// test run proves it works.
#include "common/core/place_list.h"

#include "platform/bench/bench_main.h"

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
    return platform::bench::runCases(argc, argv, benchmark::kMillisecond, [] {
        return platform::bench::Cases{benchmark::RegisterBenchmark("Rafterpurlin/read place list", readShippedList)};
    });
}
