// For scripts/bench: crackwidth's result printout, 50 one-page documents
// into a PDF each (with the page counter, as the print command does), in a
// program folder of its own under the temp folder. Prints the time, the
// syncs the saves did and their yardstick of one per document.
#include "programs/crackwidth/print/printout.h"

#include "common/core/settings_files.h"
#include "platform/core/context.h"
#include "platform/core/file_save.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Only the first argument is looked at; with --smoke the run makes 2 documents instead of 50.
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // Without the temporary folder there is neither a program folder nor a place for the PDF, so
    // the run ends with 1.
    if (!dir.isValid())
        return 1;
    platform::Context::instance().setProgramFolder(dir.path() + QStringLiteral("/"));

    crackwidth::CrackState st;
    st.inputs.ConcreteClassIndex = 4;
    st.inputs.SectionHeight = 30;
    st.inputs.SectionWidth = 100;
    st.inputs.AxisDistance = 5;
    st.inputs.CrackWidthClass = 2;
    // Calculated once, ahead of the clock, so the measured time holds printing alone. The width of
    // 100 cm takes the per-metre wording.
    crackwidth::RunCalculation(st.inputs, st.results, st.lines);
    st.suite.header.PrintFooter = common::Cell(true);
    st.suite.print.PrintPageNumbers = -1;
    st.suite.print.FirstPageNumber = 1;
    common::SettingsFiles files(common::SettingsForm::Short);

    const int documents = smoke ? 2 : 50;
    const QString pdf = dir.path() + QStringLiteral("/druck.pdf");
    // The hook names the PDF for the print setups in the loop, all with the same path. It refers
    // to the local pdf, so it is cleared again before main ends.
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    // The counter runs on for the whole process; only its difference over the loop counts.
    const std::uint64_t syncsBefore = platform::saveSyncCount();
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < documents; ++k) {
        // printResultPage ends its document, so each round sets the printer up anew.
        platform::PrintSetup setup;
        setup.PD_PrintSetup = true;
        setup.ShowPrinter(nullptr);
        if (setup.Cancelled() || !platform::Printer::instance().available())
            return 1;
        crackwidth::printResultPage(platform::Printer::instance(), st, QImage(), files);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const std::uint64_t syncs = platform::saveSyncCount() - syncsBefore;
    platform::setPrintSetupHook({});
    platform::Printer::instance().reset();
    std::printf("\ncrackwidth result printout, %d one-page documents into a PDF each\n", documents);
    std::printf("  time:            %.3f s, %.1f ms per document\n", seconds, seconds * 1e3 / documents);
    std::printf("  syncs:           %llu   yardstick %d (one per document)   ratio %.2f\n",
                (unsigned long long)syncs, documents, double(syncs) / documents);
    // The file has to be looked for here, since dir removes its folder with the PDF when main
    // returns.
    return QFile::exists(pdf) ? 0 : 1;
}
