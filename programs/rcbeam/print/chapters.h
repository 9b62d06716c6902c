#pragma once

#include "programs/rcbeam/print/beam_printout.h"

#include <functional>

namespace rcbeam {

// The chapters of the printed calculation, each continuing at PrintLineY.

// Page 1: position, title, graphics, remarks and picture, system values,
// spans and supports, effective widths.
void PrintSystemValues(BeamPrintout& p);
// Loads: action types, beam-wide loads and notes, span and cantilever loads.
void PrintBeamLoads(BeamPrintout& p);
// Span and support forces, support forces, end moments, per action type,
// moment zero points.
void PrintInternalForces(BeamPrintout& p);

// The line diagrams, one block of 80 mm each.
void PrintDesignMomentDiagram(BeamPrintout& p);
void PrintDesignShearDiagram(BeamPrintout& p);
void PrintDeflectionDiagram(BeamPrintout& p);
void PrintQuasiPermanentMomentDiagram(BeamPrintout& p);
void PrintRequiredSteelDiagram(BeamPrintout& p);
void PrintShearSteelDiagram(BeamPrintout& p);

// Inside the design chapter, and the remarks that close the printout.
void PrintBearingPressureTable(BeamPrintout& p);
void PrintSuspensionTable(BeamPrintout& p);
void PrintAdditionalRemarks(BeamPrintout& p);

// The design chapter: materials, notes, bending, anchorage, shear, joint,
// flange shear, crack widths, then the closing tables and the chosen
// reinforcement.
void PrintDesign(BeamPrintout& p);
// After a bending design that stopped at a support: prints its message at the
// block's top in place of a table resting on the bending steel, moves on
// below it and returns true; otherwise prints nothing and returns false.
bool PrintGeometryStopNote(BeamPrintout& p);
// Under a table with cells marked for a stopped bending design: the mark
// with the message, and the position moved on below it.
void PrintGeometryStopFootnote(BeamPrintout& p);
// The same under a shear table whose marked cells rest on a lever arm not
// above zero.
void PrintLeverArmFootnote(BeamPrintout& p);
// Required steel of every span and cantilever at its tenth points.
void PrintBendingSteelTenthPoints(BeamPrintout& p);
void PrintShearSteelTenthPoints(BeamPrintout& p);
// The chosen bars, links and meshes with the steel they provide.
void PrintReinforcementChoice(BeamPrintout& p);
// The text of one chosen member side (" 3Ø16 + 2Ø12", " ---" when empty).
// links: legs written "-n=2" in print and ", n=2" in the result view.
QString chosenBarsText(const Model& m, int member, int side, bool support);
QString chosenLinksText(const Model& m, int support, int side, const QString& legs);
QString chosenPlateText(const Model& m, int member, int side, bool support);
// Which kinds of chosen reinforcement provide any steel.
struct ChosenKinds {
    bool span = false, support = false, links = false;
};
ChosenKinds chosenKinds(const Model& m);

// Whether the beam carries any load: load rows, a beam-wide load or self weight.
bool beamCarriesLoad(const Model& m);

// The chapters in the order of a print run, by their options, ending the
// last page and the document. designSection: the design chapter (empty:
// PrintDesign). A stop kills the document (returns false then).
bool RunBeamPrintout(BeamPrintout& p, const std::function<void(BeamPrintout&)>& designSection = {});

} // namespace rcbeam
