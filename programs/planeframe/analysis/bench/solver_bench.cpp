// Timings of the band solver against LAPACK's dpbsv on the same band, and of
// whole calculation runs, each case with its peak memory. scripts/bench runs
// it in a release build; --smoke runs every case once on a small frame (and
// the band comparison with few repetitions) so that the test run proves it
// works without spending minutes on it. Exits non-zero when the two solvers
// disagree or a run does not finish.
#include "../tests/capacity_frame.h"

#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "programs/planeframe/analysis/lfk_combinations.h"
#include "programs/planeframe/analysis/system_preparation.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                       double* b, const int* ldb, int* info);

using namespace planeframe;
using namespace planeframe::test;

namespace {

bool failed = false;

class AnswerYes : public platform::MessagePresenter {
public:
    int present(const platform::MessageRequest&) override { return platform::vbYes; }
};

// Peak memory per case: memory freed by the cases before goes back to the
// system first, then Linux resets the peak resident size (VmHWM) on writing
// 5 to clear_refs; without that the figure is the process's peak.
bool resetPeak()
{
    malloc_trim(0);
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return bool(f);
}

double peakMB()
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

// The band and right-hand side of load case 1 of the frame at the
// capacities, in our storage and in LAPACK's upper band storage
// (column-major, kd + 1 rows).
struct Bands {
    BandMatrix band;
    std::vector<double> rhs;
    std::vector<double> lapack;
    int n = 0, kd = 0;

    Bands()
    {
        Frame f;
        buildCapacityFrame(f);
        Analysis a(f.m);
        ComputeBarGeometry(f.m);
        GenerateLoads(a);
        PrepareBarLoadComponents(f.m, 1);
        NumberFreeDegreesOfFreedom(a);
        ComputeBandwidth(a);
        ComputeBarStiffnessMatrices(a);
        AssembleBandStiffnessMatrix(a);
        BuildReducedLoadVector(a, 1);
        band = a.solver.BandStiffness;
        rhs = a.solver.ReducedLoadVector;
        n = band.rows();
        kd = band.width() - 1;
        lapack.assign(std::size_t(kd + 1) * std::size_t(n), 0.0);
        // A(i, j) for j - kd <= i <= j goes to row kd + i - j of column j.
        for (int i = 1; i <= n; ++i)
            for (int l = 1; l <= kd + 1 && i + l - 1 <= n; ++l) {
                const int j = i + l - 1;
                lapack[std::size_t(j - 1) * std::size_t(kd + 1) + std::size_t(kd + i - j)] = band(i, l);
            }
    }
};

const Bands& bands()
{
    static const Bands b;
    return b;
}

// Both sides copy the band, factorise it and solve one right-hand side.
std::vector<double> ownSolve(const Bands& b)
{
    BandMatrix m = b.band;
    std::vector<double> u = b.rhs;
    if (solveBand(m, u) != BandSolveResult::Solved)
        failed = true;
    return std::vector<double>(u.begin() + 1, u.end());
}

std::vector<double> lapackSolve(const Bands& b)
{
    std::vector<double> ab = b.lapack;
    std::vector<double> x(b.rhs.begin() + 1, b.rhs.end());
    const int nrhs = 1, ldab = b.kd + 1;
    int info = 0;
    dpbsv_("U", &b.n, &b.kd, &nrhs, ab.data(), &ldab, x.data(), &b.n, &info);
    if (info != 0)
        failed = true;
    return x;
}

void solverCase(benchmark::State& state, std::vector<double> (*solve)(const Bands&))
{
    const Bands& b = bands();
    resetPeak();
    for (auto _ : state)
        benchmark::DoNotOptimize(solve(b));
    state.counters["n"] = b.n;
    state.counters["kd"] = b.kd;
    state.counters["peak_MB"] = peakMB();
}

// A whole run over all load cases and combinations; with stand-in result
// computations it times the solver passes, without them the whole chain.
void wholeRun(benchmark::State& state, int bays, int storeys, bool withResults)
{
    AnswerYes yes;
    platform::Context::instance().setMessagePresenter(&yes);
    resetPeak();
    int equations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Frame f;
        buildCapacityFrame(f, bays, storeys);
        EndForceResults standIn;
        LfkCombinations lfk;
        Analysis a(f.m);
        CalculationRun run(a, withResults ? standardRunServices() : RunServices{&standIn, &lfk, nullptr});
        run.Form_Load();
        run.Option1_Click(CalculationRun::Combinations);
        state.ResumeTiming();
        run.ComStartCal_Click();
        equations = a.solver.FreeDofCount;
        if (!f.m.ResultsPresent) {
            failed = true;
            state.SkipWithError("run did not finish");
            break;
        }
    }
    platform::Context::instance().setMessagePresenter(nullptr);
    state.counters["n"] = equations;
    state.counters["peak_MB"] = peakMB();
}

double medianSeconds(std::vector<double> (*solve)(const Bands&), int repetitions)
{
    std::vector<double> t;
    for (int r = 0; r < repetitions; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(solve(bands()));
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(t.begin(), t.begin() + repetitions / 2, t.end());
    return t[std::size_t(repetitions / 2)];
}

// Which LAPACK the dynamic linker bound dpbsv_ to.
std::string lapackName()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&dpbsv_), &info) || !info.dli_fname)
        return "unknown";
    char resolved[PATH_MAX];
    const std::string path = realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
    std::string kind = "reference";
    for (const char* other : {"openblas", "blis", "atlas", "mkl"})
        if (path.find(other) != std::string::npos)
            kind = other == std::string("openblas") ? "OpenBLAS" : other;
    return kind + " (" + path + ")";
}

} // namespace

int main(int argc, char** argv)
{
    bool smoke = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--smoke") == 0) {
            smoke = true;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const int bays = smoke ? 2 : kBays, storeys = smoke ? 2 : kStoreys;
    auto* own = benchmark::RegisterBenchmark("BandSolver/factorise+solve", solverCase, ownSolve);
    auto* lapack = benchmark::RegisterBenchmark("LapackDpbsv/factorise+solve", solverCase, lapackSolve);
    auto* passes = benchmark::RegisterBenchmark("WholeRun/solver passes", wholeRun, bays, storeys, false);
    auto* chain = benchmark::RegisterBenchmark("WholeRun/with results", wholeRun, bays, storeys, true);
    for (auto* b : {own, lapack})
        b->Unit(benchmark::kMicrosecond);
    for (auto* b : {passes, chain})
        b->Unit(benchmark::kMillisecond)->Iterations(smoke ? 1 : 3);
    if (smoke)
        for (auto* b : {own, lapack})
            b->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();

    const Bands& b = bands();
    const int repetitions = smoke ? 5 : 201;
    const double tOwn = medianSeconds(ownSolve, repetitions), tLapack = medianSeconds(lapackSolve, repetitions);
    const std::vector<double> x = ownSolve(b), y = lapackSolve(b);
    double diff = 0, scale = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        diff = std::max(diff, std::abs(x[i] - y[i]));
        scale = std::max(scale, std::abs(y[i]));
    }
    const double relative = scale > 0 ? diff / scale : diff;
    if (!(relative < 1e-9))
        failed = true;

    std::printf("\nBand solve of load case 1 at the capacities\n");
    std::printf("  LAPACK:          %s\n", lapackName().c_str());
    std::printf("  matrix:          n = %d, half-bandwidth kd = %d (band width %d), symmetric positive definite\n", b.n,
                b.kd, b.kd + 1);
    std::printf("  each repetition: copy of the band, factorisation and one solve, on both sides\n");
    std::printf("  repetitions:     %d, median\n", repetitions);
    std::printf("  own solveBand:   %.1f us\n", tOwn * 1e6);
    std::printf("  LAPACK dpbsv:    %.1f us\n", tLapack * 1e6);
    std::printf("  ratio own/dpbsv: %.2f\n", tOwn / tLapack);
    std::printf("  solutions:       largest difference %.3g of the largest displacement\n", relative);
    std::printf("  peak_MB:         %s\n",
                resetPeak() ? "peak resident size of the process while the case ran"
                            : "peak resident size of the process up to the case");
    if (failed)
        std::printf("FAILED: a solver disagrees or a run did not finish\n");
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
