// Timings of the band solver against LAPACK's dpbsv on the same band, and of
// whole calculation runs, each case with its peak memory. scripts/bench runs
// it in a release build; --smoke runs every case once on a small frame (and
// the band comparison with few repetitions) so that the test run proves it
// works without spending minutes on it. Exits non-zero when the two solvers
// disagree or a run does not finish.
//
// After the benchmark cases it prints, per form of the capacity frame, the
// run time, the peak resident size over the model's, the bytes of the result
// lines the run filled and the time of the run's band solves done bare (each
// pass factorising afresh), whose ratio to the run time holds steady on a
// busy machine; and the solver against OpenBLAS's dpbsv with one thread
// (loaded at run time, so the product never needs it) on the capacity
// frame's band and on full bands of 750/78, 1500/60 and 1500/150.
#include "../tests/capacity_frame.h"

#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "programs/planeframe/analysis/lfk_combinations.h"
#include "programs/planeframe/analysis/system_preparation.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/bench/bench_main.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                       double* b, const int* ldb, int* info);

using namespace planeframe;
using namespace planeframe::test;

namespace {

bool failed = false;

class AnswerYes : public platform::MessagePresenter {
public:
    int present(const platform::MessageRequest& r) override
    {
        last = r.text;
        return platform::vbYes;
    }
    QString last; // the last message, named when a run does not finish
};

using platform::bench::peakMB;
using platform::bench::resetPeak;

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


double statusMB(const char* key)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    const std::size_t len = std::strlen(key);
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::atof(line.c_str() + len) / 1024.0;
    return 0.0;
}

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The process's processor time: on a busy machine it holds steadier than
// the wall clock.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long minorFaults()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}

double median(std::vector<double> t)
{
    if (t.empty())
        return 0.0;
    std::nth_element(t.begin(), t.begin() + std::ptrdiff_t(t.size() / 2), t.end());
    return t[t.size() / 2];
}

// One factorisation and substitution of a band with its right-hand side,
// the copy of both outside the clock; the median of the repetitions.
double bareSolveSeconds(const BandMatrix& band, const std::vector<double>& rhs, int repetitions)
{
    std::vector<double> t;
    for (int r = 0; r < repetitions; ++r) {
        BandMatrix m = band;
        std::vector<double> u = rhs;
        const auto t0 = std::chrono::steady_clock::now();
        if (factoriseBand(m) == BandSolveResult::Solved)
            substituteBand(m, u);
        t.push_back(seconds(t0));
        benchmark::DoNotOptimize(u.data());
    }
    return median(t);
}

// The forms of the capacity frame the figures are given for.
struct Form {
    const char* name;
    int option;
    int haunched, bedded;
};

struct FormFigures {
    double runSeconds = 0, cpuSeconds = 0, modelMB = 0, peakMB = 0, linesMB = 0, bareSeconds = 0;
    // Freeing the model after the run, and the pages that brings in.
    double freeSeconds = 0;
    long freeFaults = 0, runFaults = 0;
    int sets = 0, passes = 0, factorisations = 0, equations = 0, bandwidth = 0, bars = 0;
    std::uint64_t digest = 0;
};

// FNV-1a over the bits of every result a run writes: speed work that
// changes no result leaves it as it was.
struct Digest {
    std::uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, std::size_t n)
    {
        const auto* c = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ c[i]) * 1099511628211ull;
    }
    template <typename T, std::size_t N>
    void add(const Array<T, N>& a)
    {
        for (std::size_t d = 1; d <= N; ++d) {
            const int b[2] = {a.lbound(d), a.ubound(d)};
            bytes(b, sizeof b);
        }
        if constexpr (std::is_same_v<T, Cell>) {
            for (const Cell& c : a.raw()) {
                const double v = c.num();
                const int k = int(c.kind());
                bytes(&v, sizeof v);
                bytes(&k, sizeof k);
            }
        } else {
            bytes(a.raw().data(), a.raw().size() * sizeof(T));
        }
    }
};

std::uint64_t resultDigest(const Model& m)
{
    Digest d;
    d.add(m.BarPointX);
    d.add(m.BarEndForces);
    for (const auto* a : {&m.MomentLeft, &m.MomentRight, &m.ShearLeft, &m.ShearRight, &m.NormalLeft,
                          &m.DisplacementXLine, &m.DisplacementZLine, &m.ResultantDisplacementLine,
                          &m.AxialDisplacementLine, &m.DeflectionLine, &m.SoilPressureLine})
        d.add(*a);
    for (const auto* a : {&m.NormalRight, &m.SupportReactions, &m.BarExtremeTable, &m.BarShortFormValues})
        d.add(*a);
    for (const auto* a : {&m.MaxMomentX, &m.MinMomentX, &m.MaxShearX, &m.MinShearX, &m.MaxNormalSignedX,
                          &m.MinNormalX, &m.MaxMoment, &m.MinMoment, &m.MaxAbsShear, &m.MaxNormal, &m.MinNormal,
                          &m.MinShear, &m.MaxDeflectionX, &m.MaxSoilPressure, &m.ResultSlotMaxima})
        d.add(*a);
    for (const auto* a : {&m.MaxNormalSigned, &m.MaxShear, &m.MaxDeflection, &m.MaxSoilPressureX})
        d.add(*a);
    d.add(m.NodeDeformations);
    d.add(m.ExtremizationBookkeeping);
    return d.h;
}

// The bytes of the 301-point lines the run filled: eleven lines per
// computed set, ten per envelope (no resultant), the soil pressure too
// with bedded bars, for the bars as entered and the 50 reserved beside
// them in every row. The right normal force holds singles, the other lines
// doubles.
double linesFilledMB(const Model& m)
{
    const ResultSetLayout l = resultSetLayout(m);
    const int soil = m.BeddedBarCount > 0 ? 1 : 0;
    const double points = double(ResultPoints + 1) * double(m.MomentLeft.ubound(3));
    const double perSet = double(10 + soil) * sizeof(double) + sizeof(float);
    const double perEnvelope = double(9 + soil) * sizeof(double) + sizeof(float);
    const double bytes = (double(l.loadCases + l.combinations) * perSet + double(l.envelopes) * perEnvelope) * points;
    return bytes / (1024.0 * 1024.0);
}

FormFigures runForm(const Form& form, int bays, int storeys, int repetitions, bool bareSolves = true)
{
    AnswerYes yes;
    platform::Context::instance().setMessagePresenter(&yes);
    FormFigures fig;
    std::vector<double> times, cpu, freeTimes;
    for (int rep = 0; rep < repetitions; ++rep) {
        malloc_trim(0);
        auto f = std::make_unique<Frame>();
        buildCapacityFrame(*f, bays, storeys);
        if (form.haunched > 0 || form.bedded > 0)
            subdivideCapacityFrame(*f, form.haunched, form.bedded);
        {
            Analysis a(f->m);
            CalculationRun run(a);
            run.Form_Load();
            run.Option1_Click(form.option);
            const double model = statusMB("VmRSS:");
            resetPeak();
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = cpuSeconds();
            const long faults0 = minorFaults();
            run.ComStartCal_Click();
            fig.runFaults = minorFaults() - faults0;
            cpu.push_back(cpuSeconds() - c0);
            times.push_back(seconds(t0));
            const double peak = peakMB();
            if (!f->m.ResultsPresent) {
                failed = true;
                std::printf("FAILED: the run of form \"%s\" did not finish (last message: %s)\n", form.name,
                            qPrintable(yes.last));
                break;
            }
            fig.modelMB = model;
            fig.peakMB = std::max(fig.peakMB, peak);
            fig.linesMB = linesFilledMB(f->m);
            fig.sets = f->m.ResultSetCount;
            fig.bars = f->m.barCount();
            fig.passes = a.solver.Substitutions;
            fig.factorisations = a.solver.Factorisations;
            fig.equations = a.solver.FreeDofCount;
            fig.bandwidth = a.solver.Bandwidth;
            fig.digest = resultDigest(f->m);
            if (rep == 0 && bareSolves) {
                // The last pass's matrix stands for every pass's: one bare
                // solve of it per pass of the run. Assembled again, as the run
                // keeps only its factor.
                a.solver.ReuseFactorisation = false;
                AssembleBandStiffnessMatrix(a);
                const double one = bareSolveSeconds(a.solver.BandStiffness, a.solver.ReducedLoadVector,
                                                    repetitions > 1 ? 21 : 3);
                fig.bareSeconds = one * fig.passes;
            }
        }
        const long faults0 = minorFaults();
        const auto t1 = std::chrono::steady_clock::now();
        f.reset();
        freeTimes.push_back(seconds(t1));
        fig.freeFaults = minorFaults() - faults0;
    }
    platform::Context::instance().setMessagePresenter(nullptr);
    fig.freeSeconds = median(freeTimes);
    fig.runSeconds = median(times);
    fig.cpuSeconds = median(cpu);
    return fig;
}

// A symmetric positive definite band (diagonally dominant, entries from a
// fixed sequence), in our storage and LAPACK's.
struct SyntheticBand {
    BandMatrix band;
    std::vector<double> rhs, lapack;
    int n = 0, kd = 0;

    SyntheticBand(int n_, int w) : n(n_), kd(w - 1)
    {
        band.reset(n, w);
        rhs.assign(std::size_t(n + 1), 0.0);
        std::uint64_t x = 88172645463325252ull;
        auto next = [&] {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            return double(x % 2000001) / 1000000.0 - 1.0;
        };
        for (int i = 1; i <= n; ++i) {
            band(i, 1) = 2.0 * w + 1.0;
            for (int l = 2; l <= w && i + l - 1 <= n; ++l)
                band(i, l) = next();
            rhs[std::size_t(i)] = next();
        }
        lapack.assign(std::size_t(kd + 1) * std::size_t(n), 0.0);
        for (int i = 1; i <= n; ++i)
            for (int l = 1; l <= kd + 1 && i + l - 1 <= n; ++l) {
                const int j = i + l - 1;
                lapack[std::size_t(j - 1) * std::size_t(kd + 1) + std::size_t(kd + i - j)] = band(i, l);
            }
    }
};

using Dpbsv = void (*)(const char*, const int*, const int*, const int*, double*, const int*, double*, const int*,
                       int*);

// OpenBLAS's dpbsv with one thread, loaded at run time; null without it.
Dpbsv openBlasDpbsv()
{
    void* h = dlopen("libopenblas.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h)
        return nullptr;
    if (auto threads = reinterpret_cast<void (*)(int)>(dlsym(h, "openblas_set_num_threads")))
        threads(1);
    return reinterpret_cast<Dpbsv>(dlsym(h, "dpbsv_"));
}

// Our solver and dpbsv timed in turn on copies made outside the clock;
// medians, and the largest difference of the solutions.
void compareSolvers(Dpbsv dpbsv, const BandMatrix& band, const std::vector<double>& rhs,
                    const std::vector<double>& lapack, int n, int kd, int repetitions)
{
    std::vector<double> tOwn, tOther, x, y;
    for (int r = 0; r < repetitions; ++r) {
        BandMatrix m = band;
        std::vector<double> u = rhs;
        auto t0 = std::chrono::steady_clock::now();
        if (factoriseBand(m) == BandSolveResult::Solved)
            substituteBand(m, u);
        tOwn.push_back(seconds(t0));
        x.assign(u.begin() + 1, u.end());

        std::vector<double> ab = lapack;
        std::vector<double> b(rhs.begin() + 1, rhs.end());
        const int nrhs = 1, ldab = kd + 1;
        int info = 0;
        t0 = std::chrono::steady_clock::now();
        dpbsv("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info);
        tOther.push_back(seconds(t0));
        if (info != 0)
            failed = true;
        y = b;
    }
    double diff = 0, scale = 0;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        diff = std::max(diff, std::abs(x[i] - y[i]));
        scale = std::max(scale, std::abs(y[i]));
    }
    const double relative = scale > 0 ? diff / scale : diff;
    if (!(relative < 1e-9))
        failed = true;
    const double own = median(tOwn), other = median(tOther);
    std::printf("  n = %4d, band width %3d:  own %8.1f us   OpenBLAS %8.1f us   ratio %.2f (yardstick 1.20)   "
                "(difference %.2g)\n",
                n, kd + 1, own * 1e6, other * 1e6, own / other, relative);
}

} // namespace

int main(int argc, char** argv)
{
    const bool smoke = platform::bench::takeSmoke(argc, argv);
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

    double load[3] = {};
    if (getloadavg(load, 3) < 0)
        load[0] = load[1] = load[2] = -1;
    std::printf("\nWhole runs at the capacities through CalculationRun with the standard result computations\n");
    std::printf("  machine:         %ld cores, load average %.1f %.1f %.1f\n", sysconf(_SC_NPROCESSORS_ONLN), load[0],
                load[1], load[2]);
    const Form forms[] = {
        {"10 load cases (50 combinations defined)", CalculationRun::SingleLoadCases, 0, 0},
        {"10 load cases + 50 combinations", CalculationRun::Combinations, 0, 0},
        // 86 haunched bars of ten sections each and 8 bedded ones: 1424 bars
        // with the sub-bars and springs (at most 1500) and generated sections
        // up to number 749 (at most 899).
        {"the same, 86 bars haunched and 8 bedded", CalculationRun::Combinations, 86, 8},
    };
    const int runs = smoke ? 1 : 5;
    // The two forms compared with each other go in turn, a run of one and
    // then one of the other, so that a change in the machine's speed while
    // they run falls on both alike; more of them, as their ratio moves with
    // the machine's memory from run to run.
    const int pairedRuns = smoke ? 1 : 9;
    std::vector<FormFigures> figures{runForm(forms[0], bays, storeys, runs)};
    {
        std::vector<FormFigures> each[2];
        for (int rep = 0; rep < pairedRuns; ++rep)
            for (int k = 0; k < 2; ++k)
                each[k].push_back(runForm(forms[1 + k], bays, storeys, 1, rep == 0));
        for (auto& runsOfForm : each) {
            FormFigures g = runsOfForm.front();
            std::vector<double> wall, cpu, freeing;
            for (const FormFigures& r : runsOfForm) {
                wall.push_back(r.runSeconds);
                cpu.push_back(r.cpuSeconds);
                freeing.push_back(r.freeSeconds);
                g.peakMB = std::max(g.peakMB, r.peakMB);
                if (r.digest != g.digest) {
                    failed = true;
                    std::printf("FAILED: two runs of one form gave different results\n");
                }
            }
            g.runSeconds = median(wall);
            g.cpuSeconds = median(cpu);
            g.freeSeconds = median(freeing);
            figures.push_back(g);
        }
    }
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const Form& form = forms[k];
        const FormFigures& g = figures[k];
        std::printf("  %s\n", form.name);
        std::printf("    system:        %d bars as entered, %d equations, band width %d, %d sets, %d passes, "
                    "%d factorisations\n",
                    g.bars, g.equations, g.bandwidth, g.sets, g.passes, g.factorisations);
        std::printf("    run time:      %.3f s (median of %d), processor time %.3f s\n", g.runSeconds,
                    k == 0 ? runs : pairedRuns, g.cpuSeconds);
        std::printf("    bare solves:   %.3f s (%d passes, each factorising afresh), run / bare solves %.1f\n",
                    g.bareSeconds, g.passes, g.bareSeconds > 0 ? g.runSeconds / g.bareSeconds : 0.0);
        std::printf("    lines filled:  %.1f MiB\n", g.linesMB);
        std::printf("    results:       digest %016llx\n", static_cast<unsigned long long>(g.digest));
        std::printf("    memory:        model %.1f MiB before the run, peak %.1f MiB = %.2f x (model + lines)\n",
                    g.modelMB, g.peakMB, g.peakMB / (g.modelMB + g.linesMB));
        std::printf("    freed after:   %.1f ms, %ld page faults (the run itself %ld)\n", g.freeSeconds * 1000,
                    g.freeFaults, g.runFaults);
    }

    if (figures.size() == 3) {
        const double plain = figures[1].runSeconds, sub = figures[2].runSeconds;
        std::printf("  against the yardsticks\n");
        std::printf("    run at the capacities, plain:            %.3f s   yardstick 1.000 s   ratio %.2f\n", plain,
                    plain / 1.0);
        std::printf("    run at the capacities, haunched/bedded:  %.3f s   yardstick 1.000 s   ratio %.2f\n", sub,
                    sub / 1.0);
        const double plainCpu = figures[1].cpuSeconds, subCpu = figures[2].cpuSeconds;
        std::printf("    haunched/bedded over plain:              %.2f      yardstick 1.50   (processor time %.2f)\n",
                    plain > 0 ? sub / plain : 0.0, plainCpu > 0 ? subCpu / plainCpu : 0.0);
    }

    // How the whole run grows with the frame: the plain form with
    // combinations at smaller sizes and at the capacities, the slope of
    // log time over log bars fitted by least squares.
    if (figures.size() == 3) {
        std::printf("\nframe_run: the run with combinations against the number of bars\n");
        const std::pair<int, int> small[] = {{2, 1}, {2, 2}, {4, 2}};
        const std::pair<int, int> large[] = {{6, 5}, {12, 5}, {12, 10}};
        std::vector<std::pair<int, FormFigures>> sized;
        for (const auto& [bx, st] : smoke ? small : large)
            sized.emplace_back(bx, runForm(forms[1], bx, st, runs));
        sized.emplace_back(bays, figures[1]);
        double sx = 0, swall = 0, scpu = 0, sxx = 0, sxwall = 0, sxcpu = 0;
        const double k = double(sized.size());
        for (const auto& [bx, g] : sized) {
            std::printf("  %3d bars: %.3f s, processor time %.3f s\n", g.bars, g.runSeconds, g.cpuSeconds);
            const double x = std::log(double(g.bars)), yw = std::log(g.runSeconds), yc = std::log(g.cpuSeconds);
            sx += x;
            sxx += x * x;
            swall += yw;
            scpu += yc;
            sxwall += x * yw;
            sxcpu += x * yc;
        }
        const double d = k * sxx - sx * sx;
        const double wall = d != 0 ? (k * sxwall - sx * swall) / d : 0.0;
        const double cpu = d != 0 ? (k * sxcpu - sx * scpu) / d : 0.0;
        std::printf("  growth exponent in bars:  %.2f (processor time %.2f)   yardstick 1.10   ratio %.2f\n", wall,
                    cpu, wall / 1.1);
    }

    if (getloadavg(load, 3) < 0)
        load[0] = load[1] = load[2] = -1;
    std::printf("\nBand solver against OpenBLAS dpbsv, one thread, band copies outside the clock\n");
    std::printf("  machine: load average %.1f %.1f %.1f; the capacity frame's band, then full bands\n", load[0],
                load[1], load[2]);
    if (const Dpbsv openblas = openBlasDpbsv()) {
        const int reps = smoke ? 3 : 101;
        compareSolvers(openblas, b.band, b.rhs, b.lapack, b.n, b.kd, reps);
        for (const auto& [n, w] : {std::pair{750, 78}, std::pair{1500, 60}, std::pair{1500, 150}}) {
            const SyntheticBand s(smoke ? n / 10 : n, smoke ? w / 10 : w);
            compareSolvers(openblas, s.band, s.rhs, s.lapack, s.n, s.kd, reps);
        }
    } else {
        std::printf("  libopenblas.so.0 not found (scripts/bootstrap installs libopenblas-dev)\n");
    }

    if (failed)
        std::printf("FAILED: a solver disagrees or a run did not finish\n");
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
