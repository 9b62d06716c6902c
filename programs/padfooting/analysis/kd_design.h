#pragma once

#include "common/core/design_tables.h"

namespace padfooting {

// ks1 and ks2 of one look-up. impossible: the tables cannot design the section
// (ks1 = ks2 = 1000 in the look-up's own terms); tablesMissing: a table it
// needed is empty because the reader refused it.
struct KdFactors {
    double ks1 = 0, ks2 = 0;
    bool impossible = false, tablesMissing = false;
};

// ks1 and ks2 of the kd method for kd (cm/sqrt(kNm/m)), the section depth h and
// its effective depth d (cm), concrete class 1..9. A kd of 0 or below sets
// ks1 = 1 and keeps ks2 of f.
void LookUpKdTable(const common::DesignTables& t, int concreteClass, double kd, double h, double d, KdFactors& f);
// The part below the limit row: the table with compression reinforcement.
void LookUpKdTableCompression(const common::DesignTables& t, int concreteClass, double kd, double h, double d,
                              KdFactors& f);

struct RhoFactors {
    double rho1 = 1, rho2 = 1;
    bool tablesMissing = false;
};
// Correction of ks1 and ks2 for the ratio |h - d| / h.
RhoFactors LookUpRhoFactors(const common::DesignTable& rho, double h, double d, double ks1);

// One rectangular strip designed for the moment over its whole width.
struct StripDesign {
    double moment = 0;         // kNm, as designed (0 becomes 0.01)
    double width = 0;          // m
    double effectiveDepth = 0; // cm
    double height = 0;         // cm
    double kd = 0;
    KdFactors factors;
    double tensionAs = 0, compressionAs = 0; // cm² over the width; 0 when impossible
    bool impossible() const { return factors.impossible; }
};

StripDesign DesignStrip(const common::DesignTables& t, int concreteClass, double moment, double widthM,
                        double effectiveDepthCm, double heightCm);

} // namespace padfooting
