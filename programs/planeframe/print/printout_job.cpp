#include "programs/planeframe/print/printout_job.h"

#include <exception>

namespace planeframe {

bool printsSection(const PrintoutChoices& choices, PrintoutSection s)
{
    switch (s) {
    case PrintoutSection::SoilPressures:
    case PrintoutSection::SoilPressureGraphics:
        return choices.wants(s) && choices.hasBeddedBars;
    default:
        return choices.wants(s);
    }
}

PrintoutEnd finishPrintout(Printout& p, QString* error, const std::function<void()>& pages)
{
    platform::PagedCanvas& c = p.printer();
    try {
        pages();
        p.Projektdaten();
        c.EndDoc();
        return PrintoutEnd::Done;
    } catch (const std::exception& e) {
        c.KillDoc();
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return PrintoutEnd::Failed;
    } catch (...) {
        c.KillDoc();
        if (error)
            error->clear();
        return PrintoutEnd::Failed;
    }
}

PrintoutEnd runPrintout(Printout& p, const PrintoutChoices& choices, const PrintoutProcedures& procs, QString* error)
{
    return finishPrintout(p, error, [&] {
        // Without the system input the first page gets its frame here; the
        // system input draws it itself.
        if (!printsSection(choices, PrintoutSection::SystemInput)) {
            p.PrintPageFrame();
            p.PageCursorY = 30;
            p.SectionY = 30;
        }
        for (int i = 0; i < kPrintoutSectionCount; ++i) {
            const auto s = PrintoutSection(i);
            if (printsSection(choices, s) && procs[std::size_t(i)])
                procs[std::size_t(i)](p);
        }
    });
}

} // namespace planeframe
