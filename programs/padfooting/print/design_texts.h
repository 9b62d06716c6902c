#pragma once

// The texts of the design chapters that the result view and the printed
// pages share; each differs between the two only where its caller says.

#include "programs/padfooting/print/result_report.h"

#include <QString>
#include <QStringList>

namespace padfooting {

// "Beton : C20/25"; empty outside the classes 1..9.
QString concreteText(int concreteClass);
// The four option lines of the bending head, without a leading "-".
QStringList bendingOptionTexts(const Model& m);
QString minimumMomentText(const char* axis, double moment);
QString upliftBendingText(bool x, const AnalysisResults& a);
QString columnConnectionText(const ColumnConnection& c);

// The option lines of the punching chapter, without a leading "-"; the
// printout words two of them its own way.
QStringList punchingOptionTexts(const Model& m, bool printed);
// Punching numbers, in the order the chapter prints them.
struct PunchingTexts {
    QString dm, distance, compactness, omission;
    bool oneDm = false;
    QString perimeter, loadedArea, beta, load, soil, uCrit, aCrit, vedCal;
    QString vedCrit, rhoX, rhoY, rhoM, rhoMax, vRdct, vRdmax;
    QString extraX, extraY, remark;
    QString la, ua, vedA, kappaA, vRdctA, outerVerdict;
};
PunchingTexts punchingTexts(const ReportInput& in, bool printed);

// "Beton der Stütze: C25/30"; empty outside the classes 1..9.
QString columnConcreteText(int cls);
// "max.Durchmesser der Stützenbewehrung: 6 mm"; any index beyond 9 is 32 mm.
QString columnBarDiameterText(int index);

// "Querkraftbemessung jeweils im Abstand d vom Stützenrand" and its kin.
QString shearPositionText(const Model& m);
// "Schnitt I-I: ..." for section k = 1..4.
QString shearSectionText(const ReportInput& in, int k);

} // namespace padfooting
