#pragma once

// The frame of the benchmark programs that scripts/bench runs: --smoke (each
// case once, as the test run starts them), Google Benchmark's own
// arguments, and the peak memory of a case.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace platform::bench {

// Takes --smoke out of the arguments; true when it was there.
inline bool takeSmoke(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--smoke") == 0) {
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return true;
        }
    return false;
}

// Peak memory per case: memory freed by the cases before goes back to the
// system first, then Linux resets the peak resident size (VmHWM) on writing
// 5 to clear_refs; without that the figure is the process's peak.
inline bool resetPeak()
{
    malloc_trim(0);
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return bool(f);
}

inline double peakMB()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;
}

using Cases = std::vector<benchmark::internal::Benchmark*>;

// The main of a benchmark program: `cases` registers the cases once the
// arguments are read, each timed in `unit` and run once under --smoke;
// `after` (given the smoke flag) prints what comes after them.
inline int runCases(int argc, char** argv, benchmark::TimeUnit unit, const std::function<Cases()>& cases,
                    const std::function<void(bool smoke)>& after = {})
{
    const bool smoke = takeSmoke(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    for (benchmark::internal::Benchmark* b : cases()) {
        b->Unit(unit);
        if (smoke)
            b->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    if (after)
        after(smoke);
    benchmark::Shutdown();
    return 0;
}

} // namespace platform::bench
