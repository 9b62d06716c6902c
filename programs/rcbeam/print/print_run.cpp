#include "programs/rcbeam/print/chapters.h"

#include "platform/ui/canvas.h"

namespace rcbeam {

bool beamCarriesLoad(const Model& m)
{
    return m.LoadCount > 0 || m.CantileverLoadCount > 0 || m.BeamLoadG != 0 || m.BeamLoadQ != 0 ||
           m.SelfWeightOn != 0;
}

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

bool RunBeamPrintout(BeamPrintout& p, const std::function<void(BeamPrintout&)>& designSection)
{
    try {
        PrintSystemValues(p);
        if (beamCarriesLoad(p.m)) {
            PrintBeamLoads(p);
            PrintInternalForces(p);
            const PrintOptions& o = p.opt;
            if (o.DesignMomentLine)
                PrintDesignMomentDiagram(p);
            if (o.DesignShearLine)
                PrintDesignShearDiagram(p);
            if (o.DeflectionLine)
                PrintDeflectionDiagram(p);
            if (o.QuasiPermanentMomentLine)
                PrintQuasiPermanentMomentDiagram(p);
            if (o.PrintDesign) {
                if (designSection)
                    designSection(p);
                else
                    PrintDesignSection(p);
            }
            if (o.RequiredSteelLine)
                PrintRequiredSteelDiagram(p);
            if (o.ShearSteelLine)
                PrintShearSteelDiagram(p);
            if (o.PrintRemarksAndPicture && p.m.remarks.RemarkLineCount > 0)
                PrintAdditionalRemarks(p);
        }
        // A page begun by the last chapter's closing break still gets its frame.
        if (p.PrintLineY == 0)
            p.PrintPageFrame();
        p.Projektdaten();
        p.c.EndDoc();
        return true;
    } catch (const PrintStopped&) {
        p.c.KillDoc();
        return false;
    }
}

} // namespace rcbeam
