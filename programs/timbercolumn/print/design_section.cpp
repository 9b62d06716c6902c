/*
 * Prints the design section of the job: cross-section and material, design parameters, the cold,
 * fire and sill checks, and the deformations. The figures come ready from the model and its
 * results; where a check was refused or a value not formed, a note takes its place. The blocks
 * share ColumnPrintout as their cursor: sectionStart takes the starting line from PagePosition,
 * printing moves CurrentLineY down, and a finished block copies CurrentLineY back to PagePosition
 * so that the next one starts below it. The cold and the fire checks use the same helpers for the
 * buckling table and the utilisation lines, fed with different values.
 */
#include "programs/timbercolumn/print/column_printout.h"

#include "programs/timbercolumn/design/column_design.h"

#include "platform/ui/canvas.h"

namespace timbercolumn {

using common::F;
using common::printAt;
using common::setFont;
using common::step;

namespace {

// A Greek letter in "Symbol" 12 pt on the line whose Arial 10 text starts
// at y, then Arial 10 again. The larger letter is raised only by what lines
// the two baselines up, so it stays in its own line.
// A section from threshold on under its heading in bold, underlined, drawn
// raise above the line; the text starts 5 below it.
void underlinedSection(ColumnPrintout& p, double threshold, const QString& heading, double raise = 0)
{
    // Bold and underline serve the heading alone and are cleared before the body text. The raise
    // moves only the heading: with CurrentLineY at 100 and a raise of 1 it is drawn at 99, while
    // the text still starts at 105.
    p.sectionStart(threshold, true, true);
    printAt(p.c, 20, p.CurrentLineY - raise, heading);
    p.c.setFontBold(false);
    p.c.setFontUnderline(false);
    p.CurrentLineY += 5;
}

// A Greek letter in 12 pt Symbol, raised mm above its 10 pt line (gamma
// by 2, lambda by 1).
void greek(platform::Canvas& c, double x, double y, const QString& latin, double raised)
{
    // In the Symbol font the Latin letters l and g appear as lambda and gamma. Font name and size
    // are put back to Arial 10 without saving the former ones, so a caller working in another size
    // has to set it again afterwards.
    c.setFontName(QStringLiteral("Symbol"));
    c.setFontSize(12);
    printAt(c, x, y - raised, latin);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
}

void boldText(platform::Canvas& c, double x, double y, const QString& text, bool bold = true)
{
    // Bold is off after this call whatever it was before, so plain text may follow directly. With
    // bold false the text is printed plain, which lets callers pass a condition such as eta > 1.
    c.setFontBold(bold);
    printAt(c, x, y, text);
    c.setFontBold(false);
}

QString limitText(const char* head, int index, const char* tail)
{
    // The index picks a limit in steps of 100: 3 with the head "zul.wQ,inst = l/" gives
    // "zul.wQ,inst = l/300". An index outside 1 to 5 gives an empty string, which callers test
    // before they append the name of the design situation.
    if (index < 1 || index > 5)
        return {};
    return QString::fromUtf8(head) + QString::number(index * 100) + QString::fromUtf8(tail);
}

// Says which columns of the buckling table carry values. Both also brings the paired moment rows
// and the lateral buckling lines, while None makes the cold check leave out its table altogether.
enum class Layout { None, Both, ZOnly, YOnly };

Layout layoutOf(const Model& m)
{
    // Order matters here: a restraint of 2 or 3 that is held at the head only counts as Both and
    // must be caught before the single-direction cases. So 2 gives Both with HeldAtHeadOnly and
    // ZOnly without it; a value outside 1 to 3 gives None.
    if (m.HeadRestraint == 1 || ((m.HeadRestraint == 2 || m.HeadRestraint == 3) && m.HeldAtHeadOnly))
        return Layout::Both;
    if (m.HeadRestraint == 2)
        return Layout::ZOnly;
    if (m.HeadRestraint == 3)
        return Layout::YOnly;
    return Layout::None;
}

// The values of one buckling table; the "y - Richtung" column carries the
// z-indexed values.
struct BucklingValues {
    // Callers fill this struct by position from a braced list. Since the fields are all doubles, a
    // swapped pair would still compile and print under the wrong label, so a change of order here
    // has to be repeated in both the cold and the fire call.
    double lengthY, lengthZ, radiusY, radiusZ, slenderY, slenderZ, kY, kZ, relY, relZ, kcY, kcZ, normal;
    double momentY, momentZAtMaxY, momentZ, momentYAtMaxZ;
};

// The rows of the table from "Knicken in" down, at 4 mm steps after the
// 5 mm below the head line; returns the y of the last row.
// A fc,0,k below 0 forms no relative slenderness, and without a governing
// combination no design forces: their rows are left out.
double bucklingRows(ColumnPrintout& p, Layout layout, const BucklingValues& v, bool relativeFormed = true,
                    bool forcesFormed = true)
{
    // With both columns shown and everything formed there are nine rows: from CurrentLineY 100 the
    // first stands at 105 and the last at 105 + 8 * 4 = 137, which is returned. With neither
    // relative values nor forces three rows remain and 113 is returned. CurrentLineY itself is
    // left unchanged, so the caller has to move it on from the result.
    platform::PagedCanvas& c = p.c;
    // A restraint without a layout fills neither column.
    const bool showY = layout == Layout::Both || layout == Layout::YOnly;
    const bool showZ = layout == Layout::Both || layout == Layout::ZOnly;
    const QString dash = QStringLiteral("---");
    double y = p.CurrentLineY;
    c.setFontSize(10);
    boldText(c, 20, y, QStringLiteral("Knicken in"));
    boldText(c, 80, y, QStringLiteral("y - Richtung"));
    boldText(c, 135, y, QStringLiteral("z - Richtung"));
    y += 5;
    // The step down is made before a row, not after it, and is skipped for the first one. That
    // keeps y on the row just printed, which the greek calls below need to place their letter and
    // the caller needs to find the end of the table.
    bool first = true;
    auto row = [&](const QString& label, bool yShown, const QString& yText, bool zShown, const QString& zText) {
        if (!first)
            y += 4;
        first = false;
        printAt(c, 20, y, label);
        step([&] { printAt(c, 80, y, yShown ? yText : dash); });
        step([&] { printAt(c, 135, y, zShown ? zText : dash); });
    };
    const auto m_ = [](double x) { return F(x, "0.000") + QStringLiteral(" m"); };
    const auto cm = [](double x) { return F(x, "0.00") + QStringLiteral(" cm"); };
    const auto kn = [](double x) { return F(x, "0.00") + QStringLiteral(" kN"); };
    const auto knm = [](double x) { return F(x, "0.00") + QStringLiteral(" kNm"); };
    const auto n2 = [](double x) { return F(x, "0.00"); };
    // From here on the z values go into the y column and the y values into the z column. Buckling
    // in the y direction bends the column about its z axis, so the radius of gyration and the
    // moment belonging to it are z-indexed.
    row(QStringLiteral("Knicklänge"), showY, m_(v.lengthZ), showZ, m_(v.lengthY));
    row(QStringLiteral("Trägheitsradius iz / iy"), showY, cm(v.radiusZ), showZ, cm(v.radiusY));
    row(QStringLiteral("Schlankheit "), showY, n2(v.slenderZ), showZ, n2(v.slenderY));
    // The label ends in a blank after "Schlankheit", and lambda is drawn behind it at x 40 on the
    // row just printed.
    greek(c, 40, y, QStringLiteral("l"), 1);
    if (relativeFormed) {
        row(QStringLiteral("Beiwert k"), showY, n2(v.kZ), showZ, n2(v.kY));
        // The label is left empty because it mixes two fonts: lambda in Symbol goes to x 20 and
        // its index in Arial to x 22, both on this row.
        row(QString(), showY, n2(v.relZ), showZ, n2(v.relY));
        greek(c, 20, y, QStringLiteral("l"), 1);
        printAt(c, 22, y, QStringLiteral("rel,c"));
        row(QStringLiteral("Beiwert kc"), showY, n2(v.kcZ), showZ, n2(v.kcY));
    }
    // Returning here leaves y on the last geometry or coefficient row, so the rule below the table
    // moves up with it and no gap stays where the forces would have been.
    if (!forcesFormed)
        return y;
    row(QStringLiteral("Normalkraft Nd"), showY, kn(v.normal), showZ, kn(v.normal));
    // With two directions a moment is shown together with the one acting at the same time about
    // the other axis: the first row belongs to the largest My, the second to the largest Mz. A
    // single direction needs just its own largest moment, and with no layout there is no moment
    // row.
    if (layout == Layout::Both) {
        row(QStringLiteral("zugeh.Mz,d / max.My,d"), true, knm(v.momentZAtMaxY), true, knm(v.momentY));
        row(QStringLiteral("max.Mz,d / zugeh.My,d"), true, knm(v.momentZ), true, knm(v.momentYAtMaxZ));
    } else if (layout != Layout::None) {
        row(QStringLiteral("max.Md"), showY, knm(v.momentZ), showZ, knm(v.momentY));
    }
    return y;
}

QString caseText(const Model& m, int index)
{
    // An index outside the list, such as -1, gives an empty text. It is tested for being negative
    // before the conversion to size_t, which would turn -1 into a huge number.
    return index >= 0 && index < int(m.DesignCaseTexts.size()) ? m.DesignCaseTexts[std::size_t(index)] : QString();
}

// "max.eta = " with the number shown and the verdict of the unrounded value.
QString etaText(double eta, const char* over, const char* equal, const char* under)
{
    return QStringLiteral("max.eta = ") + shownEtaText(eta) +
           QString::fromUtf8(eta > 1 ? over : eta == 1 ? equal : under);
}

// Shared by the normal buckling line and by the branch for a refused cold check, so both print the
// same wording.
const QString kNoBuckling =
    QStringLiteral("Ausnutzung Knicken: --> Kein Knicknachweis erforderlich (keine Druckkraft vorhanden)!");

void printBucklingLine(ColumnPrintout& p, double buckling, const char* bucklingRefused, const QString& accidental)
{
    platform::PagedCanvas& c = p.c;
    // The refusal is tested before the question whether a check is needed, so a caller that wants
    // the "no check required" text has to pass a null refusal. BucklingCheckNeeded is read from
    // the design results for the cold and the fire line alike.
    if (bucklingRefused)
        boldText(c, 20, p.CurrentLineY, refusedLine("Ausnutzung Knicken", bucklingRefused));
    else if (!p.m.design.BucklingCheckNeeded)
        printAt(c, 20, p.CurrentLineY, kNoBuckling);
    else
        boldText(c, 20, p.CurrentLineY,
                 QStringLiteral("Ausnutzung Knicken: ") + etaText(buckling, " > 1,00 !!!", " = 1,00", " < 1,00")
                     + accidental,
                 buckling > 1);
    // Six here and the five after the stress line make 11 in all. Branches that print a note
    // instead move on by the same 11, so what follows stands at the same distance in each case.
    p.CurrentLineY += 6;
}

// The stress and buckling lines of the cold or the fire checks; a refused
// check names why, and accidental follows the cold lines only.
void printUtilisations(ColumnPrintout& p, double stress, const char* stressRefused, double buckling,
                       const char* bucklingRefused, const QString& accidental)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    if (stressRefused)
        boldText(c, 20, p.CurrentLineY, refusedLine("Ausnutzung Spannung", stressRefused));
    else
        boldText(c, 20, p.CurrentLineY,
                 QStringLiteral("Ausnutzung Spannung: ")
                     + etaText(stress, " > 1,00 !!!  --> ", " = 1,00  --> ", " < 1,00  --> ")
                     + caseText(m, m.design.GoverningDesignCase) + accidental,
                 stress > 1);
    p.CurrentLineY += 5;
    printBucklingLine(p, buckling, bucklingRefused, accidental);
}

} // namespace

void PrintSectionAndMaterial(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    p.sectionStart(210, true, true);
    c.setFontSize(12);
    // The head of this block is laid out from this fixed y rather than by moving CurrentLineY.
    // With y at 50 the frame runs from 58 to 67, the three lines beside it stand at 58, 62 and 66,
    // and the text goes on at 70.
    const double y = p.CurrentLineY;
    printAt(c, 20, y, QStringLiteral("Bemessung nach DIN 1052 (2004): "));
    c.setFontBold(false);
    c.setFontUnderline(false);
    // The thicker pen is meant for the frame alone and is set back to 1 right after it, since the
    // rule under the buckling table is drawn without setting a width. The transparent fill leaves
    // the frame's inside empty.
    c.setDrawWidth(2);
    c.setFillStyle(platform::vbFSTransparent);
    c.Line(20, y + 8, 90, y + 17, 0x000000, platform::LineKind::Box);
    c.setDrawWidth(1);
    c.setFontSize(10);
    boldText(c, 22, y + 10,
             QStringLiteral("gew.:  by / bz  =  ") + F(m.SectionWidthY, "0.0") + QStringLiteral(" / ") +
                 F(m.SectionWidthZ, "0.0") + QStringLiteral(" cm"));
    c.setFontSize(8);
    printAt(c, 100, y + 8, QStringLiteral("A = ") + F(m.SectionArea, "0.0") + QStringLiteral(" cm²"));
    printAt(c, 100, y + 12,
            QStringLiteral("Wy = ") + F(m.SectionWy, "0.0") + QStringLiteral(" cm³  /  Wz = ") + F(m.SectionWz, "0.0") +
                QStringLiteral(" cm³"));
    printAt(c, 100, y + 16,
            QStringLiteral("Iy = ") + F(m.SectionIy, "0.0") + QStringLiteral(" cm4  /  Iz = ") + F(m.SectionIz, "0.0") +
                QStringLiteral(" cm4"));
    c.setFontSize(10);
    p.CurrentLineY = y + 20;
    p.PagePosition = p.CurrentLineY;
    // A user material is introduced by "Material = " because its name is free text; the other
    // materials print their name alone.
    boldText(c, 20, p.CurrentLineY,
             m.MaterialIndex == kOtherMaterial ? QStringLiteral("Material = ") + p.materialName : p.materialName);
    // The pattern travels with the value because the two stiffnesses are printed with three
    // decimals and the strengths with two. The loop steps down before printing, so the first line
    // stands 4 below the material name and CurrentLineY ends on the last one.
    const struct {
        const char* label;
        double value;
        const char* pattern;
    } lines[] = {{"E0,mean = ", m.E0Mean, "0.000"},
                 {"G,mean = ", m.GMean, "0.000"},
                 {"fm,k = ", m.Fmk, "0.00"},
                 {"fc,0,k = ", m.Fc0k, "0.00"},
                 {"ft,0,k = ", m.Ft0k, "0.00"}};
    for (const auto& l : lines) {
        p.CurrentLineY += 4;
        printAt(c, 20, p.CurrentLineY, QString::fromUtf8(l.label) + F(l.value, l.pattern) + QStringLiteral(" N/mm²"));
    }
    p.CurrentLineY += 5;
    // Gamma is drawn in Symbol at x 20 and its index M follows in Arial at x 22. The greek call
    // has to come first only in the sense that it hands back Arial 10, which the text after it
    // relies on.
    greek(c, 20, p.CurrentLineY, QStringLiteral("g"), 2);
    printAt(c, 22, p.CurrentLineY,
            QStringLiteral("M = ") + F(m.GammaM, "0.000") + QStringLiteral(" [-] (bzw. 1,00 in der außergew. LFK)"));
    p.CurrentLineY += 6;
    p.PagePosition = p.CurrentLineY;
}

void PrintDesignParameters(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    p.sectionStart(213, true);
    printAt(c, 20, p.CurrentLineY, QStringLiteral("Bemessungsparameter:"));
    c.setFontBold(false);
    // An item steps down first and then prints, so CurrentLineY rests on the last item whichever
    // optional ones were left out. The bullet is 3 wide and set 1 lower than the text's top to sit
    // beside it.
    auto item = [&](const QString& text, bool bold = false) {
        p.CurrentLineY += 4;
        step([&] { c.PaintPicture(p.bullet, 20, p.CurrentLineY + 1, 3, 3); });
        boldText(c, 28, p.CurrentLineY, text, bold);
    };
    item(QStringLiteral("Nutzungsklasse NKL = ") + F(double(m.ServiceClass), "0"));
    const QString rare = QStringLiteral(" (seltene Bemessungssituation)");
    // The addition naming the design situation is joined only to a limit that exists. For an index
    // outside 1 to 5 the item is printed without text and still takes its 4 mm, so the three
    // limits keep fixed places in the list.
    QString t = limitText("zul.wQ,inst = l/", m.DeflectionLimitQInst, "");
    item(t.isEmpty() ? t : t + rare);
    t = limitText("zul.(wfin - wG,inst) = l/", m.DeflectionLimitFinMinusGInst, "");
    item(t.isEmpty() ? t : t + rare);
    t = limitText("zul.wfin = l/", m.DeflectionLimitFin, "");
    item(t.isEmpty() ? t : t + QStringLiteral(" (quasi-ständige Bemessungssituation)"));
    if (m.DoubleCantileverLimits)
        item(QStringLiteral("Werte für zul.Durchbiegungen w werden bei Kragstützen verdoppelt!"));
    if (m.WetTimberKdef)
        item(QStringLiteral("Faktor kdef wird um 1,00 erhöht (feuchtes Holz das nachträglich austrocknet)"));
    if (m.AccidentalSnow)
        item(QStringLiteral("Schneelasten zusätzlich 2,3-fach in der außergew. Situation (nach DIN 1055-100 mit "
                            "Psi,2-Werten)!"),
             true);
    // In service class 2 one of the two sentences is printed either way, so the reader sees
    // whether creep was taken into account. Other classes get no line about it.
    if (m.ServiceClass == 2)
        item(m.design.CreepReducedStiffness
                 ? QStringLiteral("Der Einfluss des Kriechens bei NKL 2 wird durch Faktor 1/(1+kdef) berücksichtigt "
                                  "(Anteil Gd > 70%)!")
                 : QStringLiteral("Der Einfluss des Kriechens bei NKL 2 ist nicht zu berücksichtigen (Anteil Gd < "
                                  "70%)!"));
    p.CurrentLineY += 6;
    p.PagePosition = p.CurrentLineY;
}

void PrintDesignChecks(ColumnPrintout& p)
{
    const Model& m = p.m;
    // The threshold of 190 has to leave room for the heading and the whole buckling block, because
    // PrintBucklingChecks goes on from CurrentLineY without opening a section of its own.
    p.sectionStart(190, true);
    printAt(p.c, 20, p.CurrentLineY, QStringLiteral("Nachweise DIN 1052 (2004):"));
    p.c.setFontBold(false);
    p.CurrentLineY += 6;
    p.PagePosition = p.CurrentLineY;
    PrintBucklingChecks(p);
    // This comes on top of the 8 that PrintBucklingChecks has already added, so the next block
    // starts 16 below the last cold line. PagePosition has to be stored again, as the fire, sill
    // and deformation blocks start from it.
    p.CurrentLineY += 8;
    p.PagePosition = p.CurrentLineY;
    if (m.FireDesign)
        PrintFireDesign(p);
    if (m.SillPressureCheck)
        PrintSillPressure(p);
}

void PrintBucklingChecks(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.design;
    ++p.SectionCounter;
    const Layout layout = layoutOf(m);
    // A refused check has no governing combination: its note stands for
    // the forces, the utilisations, kmod and the combination's name, while
    // the section's own values still print.
    const QString note = coldCheckNote(d);
    // Without a layout neither the table nor a utilisation is printed; just the counter and the
    // closing distance below take effect.
    if (layout != Layout::None) {
        // The values stand in the order of the fields of BucklingValues. The relative slenderness
        // rows depend on the strength and the force rows on the note, so a refused check still
        // shows lengths, radii and slenderness.
        const double last
            = bucklingRows(p, layout,
                           {d.BucklingLengthY, d.BucklingLengthZ, d.RadiusOfGyrationY, d.RadiusOfGyrationZ,
                            d.SlendernessY, d.SlendernessZ, d.BucklingKY, d.BucklingKZ, d.RelSlendernessY,
                            d.RelSlendernessZ, d.KcY, d.KcZ, d.GoverningNormalForce, d.GoverningMomentY,
                            d.GoverningMomentZAtMaxY, d.GoverningMomentZ, d.GoverningMomentYAtMaxZ},
                           m.Fc0k >= 0, note.isEmpty());
        // The rule is drawn 1 above the next text line: with the last row at 137 the text goes on
        // at 142 and the rule lies at 141.
        p.CurrentLineY = last + 5;
        c.Line(20, p.CurrentLineY - 1, 160, p.CurrentLineY - 1, 0x000000);
        const QString accidental = m.AccidentalGoverns ? QStringLiteral(" (außergew. LFK)") : QString();
        if (!note.isEmpty()) {
            boldText(c, 20, p.CurrentLineY, note);
            // Without compression there was no buckling check to refuse.
            if (!d.BucklingCheckNeeded) {
                // Here 5 and 6 add up to the same 11 that the other branch takes in one step, so
                // the lines below do not depend on which one ran.
                p.CurrentLineY += 5;
                printAt(c, 20, p.CurrentLineY, kNoBuckling);
                p.CurrentLineY += 6;
            } else {
                p.CurrentLineY += 11;
            }
        } else {
            // The buckling refusal is passed on only if there is compression. Otherwise
            // printBucklingLine would report the refusal instead of saying that no buckling check
            // is required.
            printUtilisations(p, d.EtaStress, d.StressRefused, d.EtaBuckling,
                              d.BucklingCheckNeeded ? d.BucklingRefused : nullptr, accidental);
        }
        // The lateral buckling and interaction values are printed only when both directions are
        // shown.
        if (layout == Layout::Both) {
            // A fm,k below 0 forms no lambda,rel,m and kcrit.
            if (m.Fmk >= 0) {
                printAt(c, 20, p.CurrentLineY, QStringLiteral("Kippschlankheit "));
                greek(c, 47, p.CurrentLineY, QStringLiteral("l"), 1);
                printAt(c, 49, p.CurrentLineY, QStringLiteral("rel,m = ") + F(d.RelSlendernessM, "0.00"));
                p.CurrentLineY += 4;
                printAt(c, 20, p.CurrentLineY, QStringLiteral("Kippbeiwert km = ") + F(d.Kcrit, "0.00"));
                p.CurrentLineY += 4;
            }
            printAt(c, 20, p.CurrentLineY, QStringLiteral("Interaktionswert kred = ") + F(d.Km, "0.00"));
            p.CurrentLineY += 4;
        }
        if (note.isEmpty()) {
            printAt(c, 20, p.CurrentLineY, QStringLiteral("kmod = ") + F(d.GoverningKmod, "0.00"));
            p.CurrentLineY += 4;
            const auto& names = m.analysis.CombinationNames;
            const int g = d.GoverningCombination;
            // The name is looked up only for an index within the list; otherwise the label stands
            // without a name.
            printAt(
                c, 20, p.CurrentLineY,
                QStringLiteral("massg. LFK = ")
                    + (g >= 0 && g < int(names.size()) ? QString::fromStdString(names[std::size_t(g)]) : QString()));
        }
    }
    setFont(c, 10);
    p.CurrentLineY += 8;
    p.PagePosition = p.CurrentLineY;
}

void PrintFireDesign(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.design;
    ++p.SectionCounter;
    underlinedSection(p, 205, QStringLiteral("Brandbemessung nach DIN 4102-22: "));
    // The texts are built before printing so that one loop can space them evenly. A duration code
    // of 1 means 30 minutes, 2 means 60 and anything else prints as 90; an exposure code of 1
    // means three sides and anything else four.
    const QString lines[] = {
        QStringLiteral("- Brandbemessung erfolgt nach vereinfachtem Verfahren mit ideellen Restquerschnitten"),
        QStringLiteral("- Bemessung erfolgt mit aussergewöhnlichen Einwirkungskombinationen nach DIN 1055-100"),
        m.FireDuration == 1   ? QStringLiteral("- Branddauer tf = 30 Minuten (F30)")
        : m.FireDuration == 2 ? QStringLiteral("- Branddauer tf = 60 Minuten (F60)")
                              : QStringLiteral("- Branddauer tf = 90 Minuten (F90)"),
        m.FireExposureSides == 1 ? QStringLiteral("- dreiseitige Brandbeanspruchung")
                                 : QStringLiteral("- vierseitige Brandbeanspruchung"),
        QStringLiteral("- Abbrandrate betan = ") + F(d.CharringRate, "0.0") + QStringLiteral(" mm/min"),
        QStringLiteral("- Abbrandtiefe d(tf) = ") + F(d.CharringDepth, "0.0") + QStringLiteral(" mm"),
        QStringLiteral("- Sicherheitszuschlag d0 = 7 mm"),
        QStringLiteral("- Abbrandtiefe, gesamt def = ") + F(10 * d.EffectiveCharringDepth, "0.0") +
            QStringLiteral(" mm"),
    };
    // The bound must equal the number of entries in lines. The first line uses the position left
    // by the heading, so the eight lines take seven steps, 28 in all.
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            p.CurrentLineY += 4;
        printAt(c, 20, p.CurrentLineY, lines[i]);
    }
    // Without a charring rate or a duration there is no residual section; a
    // missing strength stops only the checks. A load row the calculation
    // cannot take leaves the fire forces without it: they are not printed.
    const QString note = fireCheckNote(d);
    if (d.CharringRateMissing || d.FireDurationMissing || d.BurntThrough) {
        p.CurrentLineY += 6;
        // A note from the check takes precedence; the sentence about the column burning away
        // completely is used only when there is none.
        boldText(c, 20, p.CurrentLineY,
                 !note.isEmpty() ? note
                                 : QStringLiteral("--> Keine Brandbemessung möglich, die Stütze brennt komplett ab!!"));
        p.CurrentLineY += 10;
        // PagePosition is stored before this early return as well, or the sill or deformation
        // block would start on top of the fire text.
        p.PagePosition = p.CurrentLineY;
        return;
    }
    p.CurrentLineY += 4;
    const struct {
        const char* label;
        double value;
        const char* unit;
    } section[] = {{"- by-Brand = ", d.FireWidthY, " cm"},
                   {"- bz-Brand = ", d.FireWidthZ, " cm"},
                   {"- A-Brand = ", d.FireArea, " cm²"},
                   {"- Wy-Brand = ", d.FireWy, " cm³"},
                   {"- Wz-Brand = ", d.FireWz, " cm³"}};
    // Unlike the list above, this loop steps down after printing, so CurrentLineY is already on a
    // free line for the gamma line that follows.
    for (const auto& l : section) {
        printAt(c, 20, p.CurrentLineY, QString::fromUtf8(l.label) + F(l.value, "0.0") + QString::fromUtf8(l.unit));
        p.CurrentLineY += 4;
    }
    // The dash is part of the Symbol text here, which is why the index M stands at x 25 instead of
    // 22.
    greek(c, 20, p.CurrentLineY, QStringLiteral("- g"), 2);
    printAt(c, 25, p.CurrentLineY, QStringLiteral("M = 1,00 [-]"));
    p.CurrentLineY += 6;
    p.PagePosition = p.CurrentLineY;

    // A second page test inside the fire block lets the residual section and its checks fall on
    // different pages. It starts from PagePosition, so the store just above must come first.
    p.sectionStart(190, true);
    printAt(c, 20, p.CurrentLineY, QStringLiteral("Nachweise:"));
    c.setFontBold(false);
    p.CurrentLineY += 6;
    const Layout layout = layoutOf(m);
    // The table is printed here without asking for a layout first: with None it shows the three
    // labels and the coefficients with dashes in both columns. The force rows need a check without
    // a note and also results without a gap.
    const double last = bucklingRows(
        p, layout,
        {d.BucklingLengthY, d.BucklingLengthZ, d.FireRadiusOfGyrationY, d.FireRadiusOfGyrationZ, d.FireSlendernessY,
         d.FireSlendernessZ, d.FireBucklingKY, d.FireBucklingKZ, d.FireRelSlendernessY, d.FireRelSlendernessZ,
         d.FireKcY, d.FireKcZ, d.GoverningFireNormalForce, d.GoverningFireMomentY, d.GoverningFireMomentZAtMaxY,
         d.GoverningFireMomentZ, d.GoverningFireMomentYAtMaxZ},
        m.Fc0k >= 0, note.isEmpty() && !resultsGap(m));
    p.CurrentLineY = last + 5;
    c.Line(20, p.CurrentLineY - 1, 160, p.CurrentLineY - 1, 0x000000);
    // The fire checks keep no design case: the line names the governing
    // cold combination's.
    if (!note.isEmpty() && !d.FireCompressed) {
        // Without compression in fire the buckling line needs no strength.
        boldText(c, 20, p.CurrentLineY, note);
        p.CurrentLineY += 5;
        // The results gap is passed as the refusal: if there is one the line names it, otherwise
        // the flag and eta decide what is printed.
        printBucklingLine(p, d.EtaFireBuckling, resultsGap(m), QString());
    } else if (!note.isEmpty()) {
        boldText(c, 20, p.CurrentLineY, note);
        // The note stands for both the stress and the buckling line, so their 5 and 6 are skipped
        // together.
        p.CurrentLineY += 11;
    } else {
        printUtilisations(p, d.EtaFireStress, d.FireStressRefused, d.EtaFireBuckling, d.FireBucklingRefused, QString());
    }
    if (layout == Layout::Both) {
        if (m.Fmk >= 0) {
            printAt(c, 20, p.CurrentLineY, QStringLiteral("Kippschlankheit "));
            greek(c, 47, p.CurrentLineY, QStringLiteral("l"), 1);
            printAt(c, 49, p.CurrentLineY, QStringLiteral("rel,m = ") + F(d.FireRelSlendernessM, "0.00"));
            p.CurrentLineY += 4;
            printAt(c, 20, p.CurrentLineY, QStringLiteral("Kippbeiwert km = ") + F(d.FireKcrit, "0.00"));
            p.CurrentLineY += 4;
        }
        printAt(c, 20, p.CurrentLineY, QStringLiteral("Interaktionswert kred = ") + F(d.FireKm, "0.00"));
        p.CurrentLineY += 5;
    }
    // The factor is printed for each layout, and also when the checks above were refused.
    printAt(c, 20, p.CurrentLineY, QStringLiteral("k,fi = ") + F(d.Kfi, "0.00") + QStringLiteral(" [-]"));
    p.CurrentLineY += 8;
    p.PagePosition = p.CurrentLineY;
}

void PrintSillPressure(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const DesignResults& d = m.design;
    ++p.SectionCounter;
    underlinedSection(p, 215, QStringLiteral("Nachweis Querpressung: "));
    printAt(c, 20, p.CurrentLineY,
            QStringLiteral("fc,90,k = ") + F(m.SillFc90k, "0.00") + QStringLiteral(" N/mm² (für ") + p.sillMaterialName +
                QStringLiteral(")"));
    p.CurrentLineY += 4;
    printAt(c, 20, p.CurrentLineY, QStringLiteral("kc,90 = ") + F(m.Kc90, "0.00") + QStringLiteral(" [-]"));
    p.CurrentLineY += 4;
    const int dir = m.SillOverhangDirection;
    // Only 1 and 2 name a direction. The test also guards the sketch lookup, where dir - 1 gives
    // index 0 for y and 1 for z.
    if (dir == 1 || dir == 2) {
        // The sketch is placed 12 above the current line to stand beside the text. For a section
        // starting at 100 the overhang line is at 113, so the picture covers 101 to 141 in height
        // and x 135 to 175.
        step([&] { c.PaintPicture(p.sillSketches.at(std::size_t(dir - 1)), 135, p.CurrentLineY - 12, 40, 40); });
        printAt(c, 20, p.CurrentLineY,
                dir == 1 ? QStringLiteral("Überstände werden in y-Richtung angesetzt.")
                         : QStringLiteral("Überstände werden in z-Richtung angesetzt."));
        p.CurrentLineY += 4;
        printAt(c, 20, p.CurrentLineY, overhang1Applied(m) ? QStringLiteral("ü1 = 30 mm") : QStringLiteral("ü1 = 0 mm"));
        p.CurrentLineY += 4;
        printAt(c, 20, p.CurrentLineY, m.IncludeOverhang2 ? QStringLiteral("ü2 = 30 mm") : QStringLiteral("ü2 = 0 mm"));
    } else {
        printAt(c, 20, p.CurrentLineY, QStringLiteral("Überstände werden nicht angesetzt."));
    }
    // Both branches stop on their last printed line, so this one step serves the two of them.
    p.CurrentLineY += 5;
    printAt(c, 20, p.CurrentLineY, QStringLiteral("Fläche A,ef = ") + F(d.SillBearingArea, "0.000") + QStringLiteral(" cm²"));
    p.CurrentLineY += 4;
    printAt(c, 20, p.CurrentLineY, QStringLiteral("Nd = ") + F(d.SillNormalForce, "0.000") + QStringLiteral(" kN"));
    p.CurrentLineY += 4;
    // A gamma,M of 0 forms no design strength: its line is left out, and
    // where the sill is pressed the note takes its place.
    if (!sillStrengthFormed(d) && !m.SillPressureChecked) {
        printAt(c, 20, p.CurrentLineY, QStringLiteral("Nachweis Querpressung nicht möglich!"));
        p.CurrentLineY += 8;
        // Stored before leaving so that the deformations start below the note.
        p.PagePosition = p.CurrentLineY;
        return;
    }
    if (sillStrengthFormed(d)) {
        printAt(c, 20, p.CurrentLineY, QStringLiteral("fc,90,d = ") + F(d.Fc90d, "0.000") + QStringLiteral(" N/mm²"));
        p.CurrentLineY += 5;
    }
    if (!m.SillPressureChecked) {
        printAt(c, 20, p.CurrentLineY, QStringLiteral("Nachweis Querpressung nicht möglich!"));
    } else {
        // The combination that governs the sill, which need not be the one
        // that governs the column.
        const double e = m.EtaSillPressure;
        const QString sigma =
            QStringLiteral("(vorh.Sigma,c,d = ") + F(d.SillStress, "0.000") + QStringLiteral(" N/mm²)");
        const QString verdictText = e > 1 ? QStringLiteral(" > 1,00 !!!  ") : e == 1 ? QStringLiteral(" = 1,00   ")
                                                                                      : QStringLiteral(" < 1,00   ");
        boldText(c, 20, p.CurrentLineY,
                 QStringLiteral("Ausnutzung eta = ") + shownEtaText(e) + verdictText + sigma +
                     (d.SillAccidental ? QStringLiteral(" -> außergew. LFK") : QString()),
                 e > 1);
    }
    p.CurrentLineY += 8;
    p.PagePosition = p.CurrentLineY;
}

void PrintDeformations(ColumnPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const AnalysisResults& r = p.m.results;
    underlinedSection(p, 245, QStringLiteral("Verformungen"), 1);
    const double v = r.EtaDeflection;
    // Without a stiffness or a section above 0 eta 0 is no result.
    const char* gap = deflectionGap(p.m);
    // The order of the tests counts: a gap means eta was not formed, so it is ruled out first,
    // then the case that no limit was checked, and only then is eta printed with its verdict. The
    // note on criteria left unchecked takes a line of its own when there is one.
    if (gap) {
        boldText(c, 20, p.CurrentLineY, deflectionRefusedLine(gap));
    } else if (!anyDeflectionCriterionChecked(p.m)) {
        boldText(c, 20, p.CurrentLineY, kDeflectionWithoutLimit);
    } else {
        boldText(c, 20, p.CurrentLineY, QStringLiteral("max.Ausnutzung = ") + shownEtaText(v) + verdict(v), v > 1);
        const QString note = uncheckedDeflectionNote(p.m);
        if (!note.isEmpty()) {
            p.CurrentLineY += 5;
            boldText(c, 20, p.CurrentLineY, note);
        }
    }
    p.CurrentLineY += 5;
    // The two deflections are replaced by a note when there is a gap, but both texts end in "kdef
    // = ", so kdef is printed in either case.
    const QString sizes = gap ? deflectionsNotFormedLine(gap) + QStringLiteral("   /   kdef = ")
                              : QStringLiteral("|max.wy| = ") + F(r.MaxDeflectionY, "0.00") +
                                    QStringLiteral(" cm   /   |max.wz| = ") + F(r.MaxDeflectionZ, "0.00") +
                                    QStringLiteral(" cm   /   kdef = ");
    printAt(c, 20, p.CurrentLineY, sizes + F(r.Kdef, "0.000"));
    p.CurrentLineY += 8;
    p.PagePosition = p.CurrentLineY;
}

void PrintDesign(ColumnPrintout& p)
{
    // The fire and sill blocks are not called here because PrintDesignChecks decides on them. The
    // four calls follow the order on paper, each starting from the PagePosition left by the one
    // before.
    ++p.SectionCounter;
    PrintSectionAndMaterial(p);
    PrintDesignParameters(p);
    PrintDesignChecks(p);
    PrintDeformations(p);
}

} // namespace timbercolumn
