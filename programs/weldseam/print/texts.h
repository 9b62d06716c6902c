#pragma once

#include "programs/weldseam/model/model.h"

#include <QString>

#include <vector>

namespace weldseam {

// The texts the printout and the result view share; numbers in the suite's
// separator, fixed texts with their comma.

// "Profil: IPE 200", "Profil als Standardprofil: ...", the plate connections.
QString profileHeading(const Model& m);
// The kind after "Profilart = "; empty for an unknown family or shape.
QString profileKind(const Model& m);

struct DimensionLine {
    QString label; // "b = "
    double value;  // mm
};
// The dimension lines of an own section (family 29).
std::vector<DimensionLine> ownSectionDimensions(const Model& m);
// The seam line and plate data of families 30 and 31; an unknown butt seam
// gives an empty first line.
std::vector<QString> plateConnectionLines(const Model& m);

QString materialName(const Model& m);
QString weldFactorText(const Model& m);    // "0,95", "0,80" or alpha,W
QString yieldStrengthText(const Model& m); // "240,00 N/mm²" ...

// A seam all round the member: round tubes, own tube or round bar.
bool isRingSeam(const Model& m);
// The hollow sections, whose lines show MTd and Am.
bool isTorsionSection(const Model& m);
bool isPlateConnection(const Model& m);

// The lines under "Schweißnähte:".
std::vector<QString> seamLines(const Model& m);
// The lines under the loads heading.
std::vector<QString> loadLines(const Model& m);
// The weld group values and the design strength.
std::vector<QString> weldGroupLines(const Model& m);

bool hasStressBlock(const Model& m, int seam);
struct StressLines {
    QString sigma, tau, comparison;
};
StressLines stressLines(const Model& m, int seam);
// "maximale Ausnutzung eta = 0,87 <= 1,00 (an Naht Nummer 3)"; the verdict
// on the unrounded value.
QString utilisationLine(const Model& m);

} // namespace weldseam
