// Timings of the first table's row building: a whole table of 121 rows set
// at once through Rows, and the same table grown by 121 AddRow calls.
// scripts/bench runs it in a release build; --smoke runs each case once so
// that the test run proves it works.
#include "controls/sheetbox/sheetbox1.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

// The rows a case made go, and what the event loop would have handled by
// then is handled, before the next one starts.
void dropDiscardedRows()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void rowsAtOnce(benchmark::State& state)
{
    QWidget host;
    auto* box = new sheetbox::SheetBox1(&host);
    dropDiscardedRows();
    for (auto _ : state) {
        box->setRows(121);
        benchmark::DoNotOptimize(box->Rowcount());
        state.PauseTiming();
        box->setRows(0);
        dropDiscardedRows();
        state.ResumeTiming();
    }
}

void rowsOneByOne(benchmark::State& state)
{
    QWidget host;
    auto* box = new sheetbox::SheetBox1(&host);
    dropDiscardedRows();
    for (auto _ : state) {
        for (int i = 0; i < 121; ++i)
            box->AddRow();
        benchmark::DoNotOptimize(box->Rowcount());
        state.PauseTiming();
        box->setRows(0);
        dropDiscardedRows();
        state.ResumeTiming();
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    auto* once = benchmark::RegisterBenchmark("SheetBox1/Rows=121", rowsAtOnce);
    auto* append = benchmark::RegisterBenchmark("SheetBox1/121 AddRow", rowsOneByOne);
    for (auto* b : {once, append}) {
        b->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
