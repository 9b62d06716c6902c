#include "programs/rcbeam/print/chapters.h"

#include "platform/ui/canvas.h"

namespace rcbeam {

bool beamCarriesLoad(const Model& m)
{
    return m.LoadCount > 0 || m.CantileverLoadCount > 0 || m.BeamLoadG != 0 || m.BeamLoadQ != 0 ||
           m.SelfWeightOn != 0;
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
                    PrintDesign(p);
            }
            if (o.RequiredSteelLine)
                PrintRequiredSteelDiagram(p);
            if (o.ShearSteelLine)
                PrintShearSteelDiagram(p);
            if (o.PrintRemarksAndPicture && p.m.remarks.RemarkLineCount > 0)
                PrintAdditionalRemarks(p);
        }
        p.Projektdaten();
        p.c.EndDoc();
        return true;
    } catch (const PrintStopped&) {
        p.c.KillDoc();
        return false;
    }
}

} // namespace rcbeam
