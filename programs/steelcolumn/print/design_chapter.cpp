#include "programs/steelcolumn/print/column_printout.h"

#include "programs/steelcolumn/design/column_design.h"

#include "common/core/utilisation.h"
#include "platform/ui/canvas.h"

#include <cmath>

namespace steelcolumn {

using common::F;
using common::printAt;
using common::setFont;
using common::step;

namespace {

const QString kNone = QStringLiteral("--");

QString combinationName(const Model& m, int k)
{
    const auto& names = m.analysis.CombinationNames;
    return QString::fromStdString(names.at(std::size_t(k)));
}

// "(massg. LFK = name)"; left out when the combination is no valid number.
void governing(ColumnPrintout& p, double y, int k)
{
    step([&] {
        if (k < 1)
            throw std::out_of_range("no combination");
        printAt(p.c, 20, y, QStringLiteral("(massg. LFK = ") + combinationName(p.m, k) + QStringLiteral(")"));
    });
}

// A Greek letter in "Symbol", then back to Arial 10.
void greek(platform::Canvas& c, double x, double y, const char* latin, double size = 12)
{
    c.setFontName(QStringLiteral("Symbol"));
    c.setFontSize(size);
    printAt(c, x, y, QString::fromLatin1(latin));
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
}

// A utilisation with its mark: above 1 (by the unrounded value) bold and
// followed by " !!!".
void utilisation(platform::Canvas& c, double x, double y, double u, const QString& tail = {})
{
    if (u > 1) {
        c.setFontBold(true);
        printAt(c, x, y, common::utilisationText(u) + QStringLiteral(" !!!") + tail);
        c.setFontBold(false);
    } else {
        printAt(c, x, y, common::utilisationText(u) + tail);
    }
}

bool iSection(int family) { return (family >= 1 && family <= 11) || family == 19; }

void printProfileKind(platform::Canvas& c, const Model& m, double y)
{
    const int f = m.ProfileFamily;
    const int own = m.section.ProfileKind;
    QString text;
    if (iSection(f) || (f == kOwnProfileFamily && own == 1)) {
        // The "I" in a typewriter face, the rest right after it.
        c.setFontName(QStringLiteral("Courier New"));
        c.setCurrentX(40);
        c.setCurrentY(y);
        c.Print(QStringLiteral("I"), false);
        c.setFontName(QStringLiteral("Arial"));
        c.Print(QStringLiteral(" - Profil"));
        return;
    }
    if (f == 12 || f == 13 || (f == kOwnProfileFamily && own == 2))
        text = QStringLiteral("Quadratrohr");
    else if (f == 14 || f == 15 || (f == kOwnProfileFamily && own == 3))
        text = QStringLiteral("Rechteckrohr");
    else if (f == 16 || f == 17 || (f == kOwnProfileFamily && own == 4))
        text = QStringLiteral("Rohr");
    else if (f == kOwnProfileFamily && own >= 5)
        text = QStringLiteral("frei definiertes Profil");
    if (!text.isEmpty())
        printAt(c, 40, y, text);
}

void printSectionBlock(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const SectionValues& sv = m.section;
    p.blockStart(215, true);
    const double S = p.LineY;
    printAt(c, 20, S, QStringLiteral("Bemessung: "));
    c.setFontBold(false);
    const QString profile = QStringLiteral("Profil: ") + m.ProfileName;
    step([&] {
        const double w = c.TextWidth(profile);
        c.Line(20, S + 7, 25 + w, S + 14, 0x000000, platform::LineKind::Box);
    });
    printAt(c, 21, S + 8, profile);
    c.setFontSize(8);
    auto Y = [S](int k) { return S + 15 + 4 * k; };
    auto line = [&](double xl, double xv, int k, const QString& label, const QString& value) {
        printAt(c, xl, Y(k), label);
        if (!value.isEmpty())
            printAt(c, xv, Y(k), value);
    };
    auto v = [](double x, const char* unit) { return F(x, "0.00") + QString::fromUtf8(unit); };

    // Column 1: kind, material, section.
    printAt(c, 20, Y(0), QStringLiteral("Profilart ="));
    printProfileKind(c, m, Y(0));
    c.setFontSize(8);
    const int mk = m.MaterialKind;
    line(20, 40, 1, QStringLiteral("Material ="),
         mk == 1 ? QStringLiteral("S235") : mk == 2 ? QStringLiteral("S355") : m.FreeMaterialName);
    line(20, 40, 2, QStringLiteral("E-Modul ="),
         mk == 1 || mk == 2 ? QStringLiteral("21000,00 kN/cm²") : v(m.ElasticModulus, " kN/cm²"));
    line(20, 40, 3, QStringLiteral("fyk ="),
         mk == 1 ? QStringLiteral("240,00 N/mm²") : mk == 2 ? QStringLiteral("360,00 N/mm²") : v(m.YieldStrength, " N/mm²"));
    greek(c, 20, Y(4) - 1, "g", 10);
    c.setFontSize(8);
    line(22, 40, 4, QStringLiteral("M ="), v(m.PartialFactorSteel, " [-]"));
    line(20, 40, 5, QStringLiteral("A = "), v(sv.SectionArea, " cm²"));
    line(20, 40, 6, QStringLiteral("Iy = "), v(sv.SectionIy, " cm^4"));
    line(20, 40, 7, QStringLiteral("Iz = "), v(sv.SectionIz, " cm^4"));

    // Column 2: section moduli, shear areas, resistances.
    const int f = m.ProfileFamily;
    line(75, 95, 0, QStringLiteral("Wyo = "), v(sv.SectionWyo, " cm³"));
    line(75, 95, 1, QStringLiteral("Wyu = "), v(sv.SectionWyu, " cm³"));
    line(75, 95, 2, QStringLiteral("Wzo = "), v(sv.SectionWzo, " cm³"));
    line(75, 95, 3, QStringLiteral("Wzu = "), v(sv.SectionWzu, " cm³"));
    line(75, 95, 4, QStringLiteral("A-Vz = "), v(sv.ShearAreaVz, " cm²"));
    line(75, 95, 5, QStringLiteral("A-Vy = "), v(sv.ShearAreaVy, " cm²"));
    if (f >= 1 && f <= 18) {
        line(75, 95, 6, QStringLiteral("N,pl,Rd = "), v(sv.PlasticNormalForce, " kN"));
        line(75, 95, 7, QStringLiteral("M,pl,y,Rd = "), v(sv.PlasticMomentY, " kNcm"));
    }

    // Column 3: the other resistances and the buckling curves.
    const bool rolled = (f >= 1 && f <= 11) || f == kOwnProfileFamily;
    const bool tube = f >= 12 && f <= 17;
    if (rolled || tube) {
        line(130, 150, 0, QStringLiteral("M,pl,z,Rd = "), v(sv.PlasticMomentZ, " kNcm"));
        line(130, 150, 1, QStringLiteral("V,pl,z,Rd = "), v(sv.PlasticShearZ, " kN"));
        line(130, 150, 2, QStringLiteral("V,pl,y,Rd = "), v(sv.PlasticShearY, " kN"));
        int k = 3;
        if (rolled) {
            line(130, 150, 3, QStringLiteral("Iw = "), v(sv.WarpingConstant, " cm^6"));
            line(130, 150, 4, QStringLiteral("It = "), v(sv.TorsionConstant, " cm^4"));
            line(130, 150, 5, QStringLiteral("izg = "), v(sv.GyrationRadiusIzg, " cm"));
            k = 6;
        }
        line(130, 155, k, QStringLiteral("KSL _|_ y-y = "), sv.BucklingCurveY);
        line(130, 155, k + 1, QStringLiteral("KSL _|_ z-z = "), sv.BucklingCurveZ);
    }
    p.PagePosition = (f == 19 ? Y(5) : Y(7)) + 6;
}

void printStressCheck(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const ColumnDesign& d = m.design;
    p.blockStart(240);
    const double S = p.LineY;
    c.setFontBold(true);
    printAt(c, 20, S + 4, QStringLiteral("Spannungsnachweis elastisch - plastisch (DIN 18800):"));
    setFont(c, 8);
    // A ratio that could not be formed leaves the governing combination, its
    // forces and the utilisation unknown: the note stands for the table.
    const char* refused = checkRefusal(d, 0);
    const bool lost = d.StressUnverifiable || d.NoValidProfile || refused;
    if (!lost)
        governing(p, S + 9, d.StressCombination);
    double y = S + 14;
    if (m.AccidentalSnow) {
        printAt(c, 20, y, QStringLiteral("--> Schneelasten werden zusätzlich 2,3-fach in außergewöhnlicher LFK angesetzt!"));
        y += 5;
    }
    const double t = y;
    if (lost) {
        setFont(c, 10);
        printAt(c, 20, t,
                d.NoValidProfile ? QString::fromUtf8(kNoValidProfile)
                : refused        ? QString::fromStdString(refusedCheckText(0, refused))
                                 : QString::fromUtf8(kStressNotVerifiable));
        p.PagePosition = t + 9;
        return;
    }
    c.setDrawWidth(5);
    c.Line(20, t, 170, t, 0x000000);
    const std::pair<double, const char*> heads[] = {{23, "|max.Nd| kN"},
                                                    {47, "|max.Myd| kNm"},
                                                    {72, "|max.Mzd| kNm"},
                                                    {97, "|max.Vyd| kN"},
                                                    {122, "|max.Vzd| kN"}};
    for (const auto& [x, text] : heads)
        printAt(c, x, t + 2, QString::fromUtf8(text));
    greek(c, 147, t + 1, "h", 10);
    c.setFontSize(8);
    printAt(c, 149, t + 2, QStringLiteral(",pl [-]"));
    const double h = c.TextHeight(QStringLiteral("lala"));
    const double b = t + h + 3, r = h + 2;
    const double xs[] = {20, 45, 70, 95, 120, 145, 170};
    for (double x : xs)
        c.Line(x, t, x, b, 0x000000);
    c.Line(20, b, 170, b, 0x000000);
    c.setDrawWidth(1);
    for (double x : xs)
        c.Line(x, b, x, b + r, 0x000000);
    const std::pair<double, double> values[] = {{23, d.StressNormalForce},
                                                {47, d.StressMomentY},
                                                {72, d.StressMomentZ},
                                                {97, d.StressShearY},
                                                {122, d.StressShearZ}};
    for (const auto& [x, value] : values)
        printAt(c, x, b + 1, F(std::abs(value), "0.00"));
    utilisation(c, 147, b + 1, d.MaxStressUtilisation);
    c.Line(20, b + r, 170, b + r, 0x000000);
    p.PagePosition = b + 9;
}

void printFlexuralBucklingBlock(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const ColumnDesign& d = m.design;
    double y = 0, gap = 0;
    const char* refused = checkRefusal(d, 1);
    if (!d.BucklingCheckRequired || d.NoValidProfile || refused) {
        p.blockStart(250, true);
        const double S = p.LineY;
        printAt(c, 20, S, QStringLiteral("Nachweis Biegeknicken (DIN 18800):"));
        c.setFontBold(false);
        // Without a profile neither the slenderness nor κ can be formed.
        printAt(c, 20, S + 6,
                refused ? QString::fromStdString(refusedCheckText(1, refused))
                : !d.BucklingCheckRequired
                    ? QStringLiteral("Der Nachweis für Biegeknicken ist nicht erforderlich (nur Zugkraft / Biegung)!")
                    : QString::fromUtf8(kNoValidProfile));
        y = S + 6;
        gap = 7;
    } else {
        p.blockStart(195, true);
        const double S = p.LineY;
        printAt(c, 20, S, QStringLiteral("Nachweis Biegeknicken (DIN 18800):"));
        setFont(c, 8);
        if (!d.BucklingUnverifiable)
            governing(p, S + 4, d.BucklingCombination);
        y = S + 10;
        setFont(c, 10);
        // The reductions are those of the stress check's governing combination.
        const bool stressKnown = !d.StressUnverifiable;
        const std::pair<bool, const char*> notes[] = {
            {m.IncreaseMplBy10Percent, "M,pl,Rd wird bei Nd/N,pl > 0,2 um 10% erhöht"},
            {stressKnown && d.StressNplReduced,
             "N,pl,Rd wurde wegen Vd/V,pl,Rd > 0,33 bzw. Vd/V,pl,Rd > 0,25 abgemindert!"},
            {stressKnown && d.StressMplReduced,
             "M,pl,Rd wurde wegen Vd/V,pl,Rd > 0,33 bzw. Vd/V,pl,Rd > 0,25 abgemindert!"}};
        for (const auto& [on, text] : notes) {
            if (!on)
                continue;
            printAt(c, 26, y, QString::fromUtf8(text));
            step([&] { c.PaintPicture(p.marker, 20, y + 0.5, 3, 3); });
            y += 5;
        }
        p.PagePosition = p.LineY = y;
        setFont(c, 10);
        PrintFlexuralBuckling(p);
        y = p.LineY;
        gap = 8;
    }
    p.PagePosition = y + gap;
}

void printLtbBlock(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const ColumnDesign& d = p.m.design;
    double y = 0, gap = 0;
    const QString heading = QStringLiteral("Nachweis Biegedrillknicken (DIN 18800):");
    const char* refused = checkRefusal(d, 2);
    if (!d.LtbCheckRequired || d.NoValidProfile || refused) {
        p.blockStart(250, true);
        const double S = p.LineY;
        printAt(c, 20, S, heading);
        c.setFontBold(false);
        printAt(c, 20, S + 6,
                refused              ? QString::fromStdString(refusedCheckText(2, refused))
                : !d.LtbCheckRequired ? QStringLiteral("Der Nachweis für Biegedrillknicken ist nicht erforderlich!")
                                      : QString::fromUtf8(kNoValidProfile));
        y = S + 6;
        gap = 7;
    } else {
        p.blockStart(230, true);
        const double S = p.LineY;
        printAt(c, 20, S, heading);
        setFont(c, 8);
        governing(p, S + 4, d.LtbCombination);
        y = S + 10;
        setFont(c, 10);
        p.PagePosition = p.LineY = y;
        PrintLateralTorsionalBuckling(p);
        y = p.LineY;
        gap = 10;
    }
    p.PagePosition = y + gap;
}

void printDeflections(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    p.blockStart(250);
    const double S = p.LineY;
    c.setFontBold(true);
    printAt(c, 20, S - 1, QStringLiteral("Verformungen"));
    c.setFontBold(false);
    const QString line = deflectionLine(m);
    if (const QString row = unusableInput(m); !row.isEmpty()) {
        printAt(c, 20, S + 4, deflectionsRefused(row));
    } else if (deflectionsComputed(m)) {
        printAt(c, 20, S + 4, line);
    } else if (line.isEmpty()) {
        printAt(c, 20, S + 4, kDeflectionsNotComputed);
    } else {
        // The computed direction, then the note for the other on a line of
        // its own; the next block keeps its distance below it.
        printAt(c, 20, S + 4, line);
        printAt(c, 20, S + 9, kDeflectionsNotComputed);
        p.PagePosition = S + 5;
    }
}

} // namespace

void PrintDesign(ColumnPrintout& p)
{
    ++p.PrintStepCount;
    printSectionBlock(p);
    printStressCheck(p);
    printFlexuralBucklingBlock(p);
    printLtbBlock(p);
    printDeflections(p);
}

void PrintFlexuralBuckling(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const ColumnDesign& d = m.design;
    const SectionValues& sv = m.section;
    ++p.PrintStepCount;
    const int hr = m.HeadRestraint;
    const bool both = hr == 1 || ((hr == 2 || hr == 3) && m.HeldAtHeadOnly);
    // Column "y - Richtung" holds buckling about z, "z - Richtung" about y.
    const bool showY = both || (hr == 3 && !m.HeldAtHeadOnly);
    const bool showZ = both || (hr == 2 && !m.HeldAtHeadOnly);
    const double y0 = p.LineY;
    // A lost ratio leaves the governing forces, β, Δn, k and η unknown: the
    // note stands for them.
    auto lost = [&](double y) {
        setFont(c, 10);
        printAt(c, 20, y, QString::fromUtf8(kBucklingNotVerifiable));
        p.LineY = y + 2;
    };
    if (!showY && !showZ) {
        if (d.BucklingUnverifiable)
            lost(y0);
        return;
    }
    const double Mz = showY ? d.BucklingMomentZ : 0, My = showZ ? d.BucklingMomentY : 0;

    setFont(c, 10);
    c.setFontBold(true);
    printAt(c, 20, y0, QStringLiteral("Knicken in"));
    printAt(c, 80, y0, QStringLiteral("y - Richtung"));
    printAt(c, 135, y0, QStringLiteral("z - Richtung"));
    c.setFontBold(false);

    double y = y0 + 5;
    double last = y;
    auto row = [&](const QString& label, const QString& yCell, const QString& zCell) {
        printAt(c, 20, y, label);
        printAt(c, 80, y, showY ? yCell : kNone);
        printAt(c, 135, y, showZ ? zCell : kNone);
        last = y;
        y += 4;
    };
    auto v = [](double x, const char* pattern = "0.00", const char* unit = "") {
        return F(x, pattern) + QString::fromUtf8(unit);
    };
    auto letter = [&](double x, const char* latin, const char* index = nullptr, double ix = 0, double dy = 0) {
        greek(c, x, y - 1, latin);
        if (index)
            printAt(c, ix, y + dy, QString::fromUtf8(index));
    };

    row(QStringLiteral("Knicklänge"), v(d.BucklingLengthZ, "0.000", " m"), v(d.BucklingLengthY, "0.000", " m"));
    row(QStringLiteral("Trägheitsradius iz / iy"), v(sv.RadiusOfGyrationZ, "0.00", " cm"),
        v(sv.RadiusOfGyrationY, "0.00", " cm"));
    letter(40, "l");
    row(QStringLiteral("Schlankheit "), v(d.SlendernessZ), v(d.SlendernessY));
    letter(50, "l", "a", 52, 0);
    row(QStringLiteral("Bezugsschlankheit "), v(d.ReferenceSlenderness), v(d.ReferenceSlenderness));
    letter(56, "l", "'K", 58, 1);
    row(QStringLiteral("bez. Schlankheitsgrad "), v(d.RelativeSlendernessZ), v(d.RelativeSlendernessY));
    letter(31, "k");
    row(QStringLiteral("Faktor "), v(d.ReductionFactorZ), v(d.ReductionFactorY));
    if (d.BucklingUnverifiable) {
        lost(y);
        return;
    }
    if (Mz != 0 || My != 0) {
        letter(50, "b", "M", 52, 1);
        row(QStringLiteral("Momentenbeiwert "), Mz != 0 ? v(d.BucklingBetaZ) : kNone, My != 0 ? v(d.BucklingBetaY) : kNone);
    }
    if ((Mz != 0) != (My != 0)) {
        letter(33, "D", "n", 36, 1);
        row(QStringLiteral("Beiwert "), Mz != 0 ? v(d.BucklingDeltaZ) : kNone, My != 0 ? v(d.BucklingDeltaY) : kNone);
    }
    if (Mz != 0 && My != 0)
        row(QStringLiteral("Beiwert k"), v(d.ShownFactorKZ), v(d.ShownFactorKY));
    row(QStringLiteral("Normalkraft Nd"), v(d.BucklingNormalForceZ, "0.00", " kN"),
        v(d.BucklingNormalForceY, "0.00", " kN"));
    row(QStringLiteral("Bemessungsmoment Md"), v(Mz, "0.00", " kNm"), v(My, "0.00", " kNm"));

    y = last + 5;
    c.Line(20, y - 1, 160, y - 1, 0x000000);
    printAt(c, 20, y, QStringLiteral("Ausnutzung "));
    greek(c, 40, y, "h");
    printAt(c, 43, y + 1, QStringLiteral("K"));
    if (both && Mz != 0 && My != 0) {
        utilisation(c, 80, y, d.MaxBucklingUtilisation,
                    QStringLiteral(" (max. Ausnutzung für beide Richtungen kombiniert) "));
    } else {
        if (showY)
            utilisation(c, 80, y, d.MaxBucklingUtilisationZ);
        else
            printAt(c, 80, y, kNone);
        if (showZ)
            utilisation(c, 135, y, d.MaxBucklingUtilisationY);
        else
            printAt(c, 135, y, kNone);
    }
    p.LineY = y + 2;
}

void PrintLateralTorsionalBuckling(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const ColumnDesign& d = p.m.design;
    ++p.PrintStepCount;
    const bool biaxial = d.BucklingMomentZ != 0 && d.BucklingMomentY != 0;
    setFont(c, 10);
    double y = p.LineY, last = y;
    auto line = [&](const QString& label, const QString& value) {
        printAt(c, 20, y, label);
        printAt(c, 80, y, value);
        last = y;
        y += 4;
    };
    auto letter = [&](double x, const char* latin, const char* index) {
        greek(c, x, y - 1, latin);
        printAt(c, x + 2, y + 1, QString::fromUtf8(index));
    };
    line(QStringLiteral("Kipplänge:"), F(d.BucklingLengthZ, "0.000") + QStringLiteral(" m"));
    letter(31, "k", "z");
    line(QStringLiteral("Faktor "), F(biaxial ? double(d.ReductionFactorZ) : d.LtbKappaZ, "0.00"));
    if (ltbNotVerifiable(d)) {
        printAt(c, 20, y, QString::fromStdString(d.Labels[2].text));
        p.LineY = y;
        return;
    }
    line(QStringLiteral("MKi,y,d:"), F(d.LtbCriticalMoment, "0.00") + QStringLiteral(" kNm"));
    letter(40, "l", "M");
    line(QStringLiteral("Schlankheit "), F(d.LtbRelativeSlenderness, "0.00"));
    letter(31, "k", "M");
    line(QStringLiteral("Faktor "), F(d.LtbReductionFactor, "0.00"));
    line(QStringLiteral("Beiwert ky:"), F(d.ShownFactorKY, "0.00"));
    if (biaxial)
        line(QStringLiteral("Beiwert kz:"), F(d.ShownFactorKZ, "0.00"));
    y = last + 5;
    c.Line(20, y - 1, 120, y - 1, 0x000000);
    printAt(c, 20, y, QStringLiteral("Ausnutzung:"));
    utilisation(c, 80, y, d.MaxLtbUtilisation);
    p.LineY = y;
}

} // namespace steelcolumn
