#pragma once

// The DIN 1052 design of the timber column over its model: the values that
// need no combination, the stress and buckling checks, the fire design with
// the residual section and the sill pressure. The checks write their result
// lines into the model as text and colour.

#include "programs/timbercolumn/analysis/column_analysis.h"

namespace timbercolumn {

// kc of DIN 1052 at relative slenderness lambdaRel (at most 1); k is written
// to *k when given.
double bucklingFactorKc(double lambdaRel, double betaC, double* k = nullptr);
// kcrit at lambda,rel,m.
double lateralBucklingFactor(double relSlendernessM);
// km: 0,7 up to a side ratio of 4, else 1,0.
double biaxialBendingFactor(double widthY, double widthZ);
// The moment-distribution factors a1 and a2 by the system and the bar loads.
void lateralBucklingCoefficients(const Model& m, double& a1, double& a2);
// kmod of design combination c and its gamma,M (1 in the accidental ones).
double combinationKmod(const Model& m, int c);
double combinationGammaM(const Model& m, int c);

void PrepareDesignParameters(Model& m);
void CheckColumnDesign(Model& m);
void CheckColumnDesignHeldInY(Model& m);
void CheckColumnDesignHeldInZ(Model& m);
void CheckFireDesign(Model& m);
void CheckFireDesignHeldInY(Model& m);
void CheckFireDesignHeldInZ(Model& m);
void CheckSillPressure(Model& m);

// A result line's verdict from the unrounded utilisation and the number
// shown: " > 1,00 !!!", " = 1,00" or " < 1,00".
QString verdict(double eta);
QString shownEtaText(double eta);
// "Spannungen: kein Nachweis möglich (E0,05 <= 0)!" for a check refused for reason.
QString refusedLine(const char* check, const char* reason);

// The note of the printout and the result view where the last run could not
// make the cold checks or the fire design; empty where it could.
QString coldCheckNote(const DesignResults& d);
QString fireCheckNote(const DesignResults& d);

// The analysis and the design steps of a calculation.
class DesignSteps : public AnalysisSteps {
public:
    void PrepareDesignParameters(Model& m) override { timbercolumn::PrepareDesignParameters(m); }
    void CheckColumnDesign(Model& m) override { timbercolumn::CheckColumnDesign(m); }
    void CheckColumnDesignHeldInY(Model& m) override { timbercolumn::CheckColumnDesignHeldInY(m); }
    void CheckColumnDesignHeldInZ(Model& m) override { timbercolumn::CheckColumnDesignHeldInZ(m); }
    void CheckFireDesign(Model& m) override { timbercolumn::CheckFireDesign(m); }
    void CheckFireDesignHeldInY(Model& m) override { timbercolumn::CheckFireDesignHeldInY(m); }
    void CheckFireDesignHeldInZ(Model& m) override { timbercolumn::CheckFireDesignHeldInZ(m); }
    void CheckSillPressure(Model& m) override { timbercolumn::CheckSillPressure(m); }
};

} // namespace timbercolumn
