// Timings of the band solver against LAPACK's dpbsv on the band of a frame
// at the capacities, and of a whole calculation run with its peak memory.
// Not part of the test run: build planeframe_analysis_bench in a release
// build and run it.
#include "../tests/capacity_frame.h"

#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "programs/planeframe/analysis/lfk_combinations.h"
#include "programs/planeframe/analysis/system_preparation.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                       double* b, const int* ldb, int* info);

using namespace planeframe;
using namespace planeframe::test;

namespace {

class AnswerYes : public platform::MessagePresenter {
public:
    int present(const platform::MessageRequest&) override { return platform::vbYes; }
};

// The band and right-hand side of load case 1, in our storage and in
// LAPACK's upper band storage (column-major, kd + 1 rows).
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

double ownSolve(const Bands& b)
{
    BandMatrix m = b.band;
    std::vector<double> u = b.rhs;
    solveBand(m, u);
    return u[1];
}

double lapackSolve(const Bands& b)
{
    std::vector<double> ab = b.lapack;
    std::vector<double> x(b.rhs.begin() + 1, b.rhs.end());
    const int nrhs = 1, ldab = b.kd + 1;
    int info = 0;
    dpbsv_("U", &b.n, &b.kd, &nrhs, ab.data(), &ldab, x.data(), &b.n, &info);
    return x[0];
}

void BM_BandSolver(benchmark::State& state)
{
    const Bands& b = bands();
    for (auto _ : state)
        benchmark::DoNotOptimize(ownSolve(b));
    state.counters["n"] = b.n;
    state.counters["w"] = b.kd + 1;
}
BENCHMARK(BM_BandSolver)->Unit(benchmark::kMicrosecond);

void BM_LapackDpbsv(benchmark::State& state)
{
    const Bands& b = bands();
    for (auto _ : state)
        benchmark::DoNotOptimize(lapackSolve(b));
}
BENCHMARK(BM_LapackDpbsv)->Unit(benchmark::kMicrosecond);

void BM_WholeRun(benchmark::State& state)
{
    AnswerYes yes;
    platform::Context::instance().setMessagePresenter(&yes);
    for (auto _ : state) {
        state.PauseTiming();
        Frame f;
        buildCapacityFrame(f);
        EndForceResults results;
        LfkCombinations lfk;
        Analysis a(f.m);
        CalculationRun run(a, RunServices{&results, &lfk, nullptr});
        run.Form_Load();
        run.Option1_Click(CalculationRun::Combinations);
        state.ResumeTiming();
        run.ComStartCal_Click();
        if (!f.m.ResultsPresent)
            state.SkipWithError("run did not finish");
    }
    platform::Context::instance().setMessagePresenter(nullptr);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_MB"] = double(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond)->Iterations(3);

double medianSeconds(double (*solve)(const Bands&), int repeats)
{
    std::vector<double> t;
    for (int r = 0; r < repeats; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(solve(bands()));
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(t.begin(), t.begin() + repeats / 2, t.end());
    return t[std::size_t(repeats / 2)];
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Bands& b = bands();
    const double own = medianSeconds(ownSolve, 201), lapack = medianSeconds(lapackSolve, 201);
    std::printf("band n = %d, w = %d: own %.1f us, dpbsv %.1f us, ratio %.2f; solutions %.9g / %.9g\n", b.n,
                b.kd + 1, own * 1e6, lapack * 1e6, own / lapack, ownSolve(b), lapackSolve(b));
    benchmark::Shutdown();
    return 0;
}
