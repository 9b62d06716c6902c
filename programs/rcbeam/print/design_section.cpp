#include "programs/rcbeam/print/chapters.h"

namespace rcbeam {

void PrintDesignSection(BeamPrintout& p)
{
    // The design tables themselves (materials, bending, shear, joint, flange
    // shear, crack widths, chosen reinforcement) are printed before this
    // point once the design printout exists.
    if (p.opt.PrintBearingPressures)
        PrintBearingPressureTable(p);
    if (p.opt.PrintSuspension)
        PrintSuspensionTable(p);
    if (!p.opt.PrintChosenReinforcement && (p.opt.RequiredSteelLine || p.opt.ShearSteelLine) && p.PrintLineY >= 240)
        p.finishPage();
}

} // namespace rcbeam
