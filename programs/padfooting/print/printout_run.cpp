#include "programs/padfooting/print/printout.h"
#include "programs/padfooting/print/printout_text.h"

namespace padfooting {

void PrintCalculation(PrintState& p)
{
    PrintSystemValues(p);
    skipFailure([&] { PrintLoads(p); });
    p.PageY = p.BlockY;
    PrintCombinationsAndStability(p);
    skipFailure([&] { PrintBendingAndPunching(p); });
    if (p.m.SocketKind > 1)
        skipFailure([&] { PrintSocketDesign(p); });
    if (p.PrintChosenReinforcement)
        skipFailure([&] { PrintReinforcementChoice(p); });
    if (p.PrintRemarkTexts)
        skipFailure([&] { PrintRemarks(p); });
    // The last page end belongs to the run itself: its failure, a page
    // counter that could not be written too, ends the run.
    if (!PrintPageFooter(p))
        throw std::runtime_error("page counter not written");
}

} // namespace padfooting
