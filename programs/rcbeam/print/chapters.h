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

// The design chapter: its own tables come with the design printout; what is
// here prints the tables that close it.
void PrintDesignSection(BeamPrintout& p);

// Whether the beam carries any load: load rows, a beam-wide load or self weight.
bool beamCarriesLoad(const Model& m);

// The chapters in the order of a print run, by their options, ending the
// last page and the document. designSection: the design chapter (empty:
// PrintDesignSection). A stop kills the document (returns false then).
bool RunBeamPrintout(BeamPrintout& p, const std::function<void(BeamPrintout&)>& designSection = {});

} // namespace rcbeam
