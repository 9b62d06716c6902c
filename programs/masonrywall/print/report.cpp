/*
 * Writes the German text report of a wall calculation into a rich text box, in a single pass from
 * heading to remarks. The figures come ready from the model and its stored results; here they are
 * only formatted, compared and put into words, so the analysis has to run first. A small writer
 * sends text to the box's current selection and switches the character format, which holds for the
 * text that follows until the next switch. Line breaks mostly stand before a line rather than
 * after it, so adding or dropping a block means checking the breaks on both sides.
 */
#include "programs/masonrywall/print/report.h"

#include "programs/masonrywall/analysis/check_wall.h"

#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

namespace masonrywall {

namespace {

// Rounding happens only in the printed text. The comparisons in the report use the unrounded
// values, so 100.0004 against 100.0001 prints as 100.000 on both sides and still counts as
// exceeded.
QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// Keeps a reference to the box, not a copy, so the box must outlive the writer. It has no buffer:
// each call acts on the box at once, and the order of calls is the order of the text.
class Writer {
public:
    explicit Writer(platform::RichTextBox& b) : box(b) {}

    Writer& operator<<(const QString& t)
    {
        // Empty text is dropped here, so callers can pass the result of choose() without testing
        // it first.
        if (!t.isEmpty())
            box.setSelText(t);
        return *this;
    }
    // Writes n line breaks; zero or a negative n writes none. Returning the writer lets a line be
    // started and filled in one statement.
    Writer& br(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            box.setSelText(QStringLiteral("\n"));
        return *this;
    }
    // Sets all four properties every time, so nothing carries over from the previous style, such
    // as the underline of the title.
    void format(platform::ColorValue color, bool bold, bool underline, double size)
    {
        box.setSelColor(color);
        box.setSelBold(bold);
        box.setSelUnderline(underline);
        box.setSelFontSize(size);
    }
    void title() { format(platform::QBColor(1), true, true, 14); }
    void head() { format(platform::QBColor(0), true, false, 10); }
    void body() { format(platform::QBColor(0), false, false, 10); }
    void emphasis() { format(platform::QBColor(0), true, false, 10); }

    platform::RichTextBox& box;
};

const QString kTab = QStringLiteral("\t");

// Picks a text by a number counted from 1, as the model stores its options. With value 2 and two
// texts, the first pass compares 2 with 1, the second 2 with 2 and returns the second text. Zero,
// a negative value or one past the list gives an empty string, which leaves a blank line in the
// report.
QString choose(int value, std::initializer_list<const char*> texts)
{
    int i = 1;
    for (const char* t : texts) {
        if (value == i++)
            return QString::fromUtf8(t);
    }
    return QString();
}

} // namespace

// Does not clear the box: the report goes in at the current selection, so the caller decides what
// it replaces or follows.
void BuildResultReport(platform::RichTextBox& box, const Model& m, const common::ProjectData& project)
{
    const WallResults& r = m.results;
    const common::PositionRemarks& rem = m.remarks;
    // Material rows beyond the last masonry row count as concrete. This changes the wording only:
    // fck instead of fk, and no remark on the void ratio of the units.
    const bool concrete = m.MaterialIndex > kLastMasonryRow;
    Writer w(box);
    box.setLocked(true);
    box.setSelColor(platform::QBColor(1));
    w.br();

    w.title();
    w.br(2) << QStringLiteral("Eingabewerte und Ergebnisse :");
    w.br(3);
    w.head();
    w << QStringLiteral("Projekt :") << kTab << project.ProjectName.str();
    w.br() << QStringLiteral("Position :") << kTab << project.PositionNumber.str();
    w.br() << QStringLiteral("Datum :") << kTab << project.ProjectDate.str();
    w.br(2);
    for (int i = 1; i <= 3; ++i) {
        // The range test must come before the access. Empty lines are skipped together with their
        // break, so they leave no gap.
        if (rem.PreliminaryRemarkLines.inRange(i) && !rem.PreliminaryRemarkLines(i).isEmpty()) {
            w << rem.PreliminaryRemarkLines(i);
            w.br();
        }
    }
    w.br() << QStringLiteral("Systemwerte : ");
    w.br() << QStringLiteral("-------------");
    w.br();

    w.body();
    w << QStringLiteral("Höhe hs = ") + fmt(m.WallHeight, "0.000") + QStringLiteral(" m");
    w.br() << QStringLiteral("Wanddicke d = ") + fmt(m.WallThickness, "0.00") + QStringLiteral(" cm");
    w.br() << QStringLiteral("Wandbreite b = ") + fmt(m.WallWidth, "0.000") + QStringLiteral(" m");
    w.br() << QStringLiteral("Deckenstützweite l = ") + fmt(m.SlabSpan, "0.000") + QStringLiteral(" m");
    // Stays on the line of the span, hence no break before it. A span of exactly 6 m gets no hint.
    if (m.SlabSpan > 6)
        w << QStringLiteral(" --> Zentrierleisten vorsehen!");
    w.br(2);
    w << choose(m.SupportKind, {"- zweiseitig gehaltene Wand", "- dreiseitig gehaltene Wand", "- vierseitig gehaltene Wand"});
    w.br() << choose(m.SupportPosition, {"- Zwischenauflager", "- Endauflager"});
    w.br() << choose(m.WallOrPier,
                     {concrete ? "- Wand oder Pfeiler " : "- Wand oder Pfeiler (Steine mit Lochanteil < 35 %)", "- Pfeiler"});
    w.br() << (m.SlabBearsFully ? QStringLiteral("- flächig aufgelagerte Decke") : QStringLiteral("- zentriert aufgelagerte Decke"));
    w.br();
    if (m.RoofSlab) {
        w << QStringLiteral("-  Decke ist oberste Decke / Dachdecke");
        w.br();
    }
    w.br();

    w.emphasis();
    // Guards the name lookup. With no valid material chosen the line stays blank, and the breaks
    // after it are still written.
    if (m.MaterialIndex >= 1 && m.MaterialIndex <= kMaterialCount)
        w << QStringLiteral("Material =  ") + materialName(m.MaterialIndex);
    w.body();
    w.br(2);
    w << (concrete ? QStringLiteral("Druckfestigkeit fck = ") : QStringLiteral("Druckfestigkeit fk = "))
            + fmt(m.CompressiveStrength, "0.000") + QStringLiteral(" MN/m²");
    w.br() << choose(m.BrickType, {"Hohlblocksteine", "Hochlochsteine und Steine mit Grifflöchern oder mit Grifföffnungen",
                                   "Vollsteine ohne Grifflöcher und ohne Grifföffnungen"});
    w.br() << (m.HeadJointsMortared ? QStringLiteral("Stoßfugen vermörtelt") : QStringLiteral("Stoßfugen unvermörtelt"));
    w.br(2);

    w.emphasis();
    w << QStringLiteral("Belastung :   (Längskraft Nd bei b > 1m bezogen auf 1m !) ");
    w.br() << QString(58, QLatin1Char('-'));
    w.body();
    w.br();
    w << QStringLiteral("Vertikallast Nd am Wandkopf = ") + fmt(m.AxialLoad, "0.000") + QStringLiteral(" kN bzw. kN/m ");
    w.br() << QStringLiteral("Eigengewicht der Wand = ") + fmt(m.UnitWeight, "0.000") + QStringLiteral(" kN/m³");
    w.br() << QStringLiteral("Gesamtlast NEd am Wandfuß = ") + fmt(r.DesignAxialForce, "0.000") + QStringLiteral(" kN bzw. kN/m  ");
    w.br() << QStringLiteral("Moment MEd (z.B. aus Windscheibe) = ") + fmt(m.DesignMoment, "0.000") + QStringLiteral(" kNm");
    w.br() << QStringLiteral("min.Nd am Wandkopf = ") + fmt(m.MinAxialLoad, "0.000")
            + QStringLiteral(" kN bzw. kN/m (am Wandfuss min.Nd,u = ") + fmt(r.MinAxialForce, "0.000")
            + QStringLiteral(" kN zur Ermittlung von e)");
    w.br();
    // Depends on the entered force, whereas the shear check further down depends on HasShearForce.
    if (m.ShearForce != 0) {
        const QString ved = QStringLiteral("Längsschubkraft VEd = ") + fmt(m.ShearForce, "0.000");
        // Any situation other than 1 or 2 prints no force line; the wall kind still follows.
        if (m.DesignSituation == 1)
            w << ved + QStringLiteral(" kN (für Nachweis Scheibenschub in häufiger Bemessungssituation)");
        else if (m.DesignSituation == 2)
            w << ved + QStringLiteral(" kN (für Nachweis Scheibenschub in seltener Bemessungssituation)");
        w.br() << choose(m.ShearWallKind, {"Wand mit Wind- oder Erddruckbelastung quer zur Wandebene",
                                           "Wand ohne Wind- oder Erddruckbelastung quer zur Wandebene"});
        w.br();
    }
    w.br();

    w.emphasis();
    w << QStringLiteral("Nachweise :");
    w.br() << QStringLiteral("-----------");
    w.body();
    w.br();
    w.emphasis();
    w << QStringLiteral("Nachweis für Längsdruckkraft:");
    w.br();
    w.body();
    // Appears only when a wall entered as held on three or four sides was calculated as held on
    // two. The limit quoted follows the entered kind: for d = 24 cm, 15d is 3.60 m and 30d is 7.20
    // m.
    if ((m.SupportKind == 2 || m.SupportKind == 3) && r.EffectiveSupportKind == 1) {
        w << (m.SupportKind == 2 ? QStringLiteral("Die Wand wurde wegen b > 15d (oder h > 3,50 m) als zweiseitig gehalten")
                                 : QStringLiteral("Die Wand wurde wegen b > 30d (oder h > 3,50 m) als zweiseitig gehalten"));
        w.br() << QStringLiteral("gerechnet !");
        w.br(2);
    }
    w << QStringLiteral("hk  = ") + fmt(r.BucklingLength, "0.000") + QStringLiteral(" m  (Beta = ")
            + fmt(r.BucklingLengthFactor, "0.00") + QStringLiteral(" )");
    w.br() << QStringLiteral("phi1  = ") + fmt(r.ReductionFactorPhi1, "0.00");
    w.br() << QStringLiteral("phi2  =  ") + fmt(r.ReductionFactorPhi2, "0.00");
    w.br() << QStringLiteral("phi3  =  ") + fmt(r.ReductionFactorPhi3, "0.00");
    w.br();
    w.emphasis();
    w << QStringLiteral("phi  =  ") + fmt(r.ReductionFactorPhi, "0.00");
    w.br(2);
    {
        // From a width of 1 m on, the axial force refers to one metre of wall, as the heading of
        // the loads says; narrower walls show the total force.
        const QString unit = m.WallWidth >= 1 ? QStringLiteral(" kN/m") : QStringLiteral(" kN");
        const QString ned = QStringLiteral("NEd = ") + fmt(r.DesignAxialForce, "0.000") + unit;
        const QString nrd = QStringLiteral("NRd = ") + fmt(r.AxialResistance, "0.000") + unit;
        // Equal values pass; only a larger NEd gets the exclamation marks.
        w << (r.DesignAxialForce <= r.AxialResistance ? ned + QStringLiteral("  <=  ") + nrd
                                                      : ned + QStringLiteral("  >  ") + nrd + QStringLiteral(" !!!"));
    }
    w.br(2);
    w.body();
    if (m.DesignMoment != 0) {
        w << QStringLiteral("Exzentrizität e  =  ") + fmt(r.Eccentricity, "0.000") + QStringLiteral(" m");
        w.br() << QStringLiteral("Länge der gedrückten Fläche  =  ") + fmt(r.CompressedLength, "0.000") + QStringLiteral(" m");
        w.br();
        const QString head = QStringLiteral("Randdehnung epsilon,Rk = ");
        // The joint opens only when the eccentricity exceeds a sixth of the width, so the edge
        // strain matters only then. For b = 3 m the limit is 0.5 m: e = 0.6 prints the strain, e =
        // 0.5 the note that the check is not needed. The limit is rounded to single precision
        // before the comparison.
        if (r.Eccentricity > double(float(m.WallWidth / 6.0f))) {
            // The limit stands both in the comparison and in the two texts, so change them
            // together.
            w << head + fmt(r.EdgeStrain, "0.000000")
                    + (r.EdgeStrain > 0.0001 ? QStringLiteral("  >  0,00010 !!!") : QStringLiteral("  <=  0,00010"));
        } else {
            w << head + QStringLiteral("keine klaffende Fuge, Nachweis entfällt!");
        }
        w.br(2);
    }
    if (m.HasShearForce) {
        w.emphasis();
        w << QStringLiteral("Schubnachweis für Scheibenschub:");
        w.br();
        w.body();
        w << QStringLiteral("alpha,s  =  ") + fmt(r.ShearAlphaS, "0.000");
        w.br() << QStringLiteral("Beiwert c  =  ") + fmt(r.ShearFactorC, "0.000");
        w.br() << QStringLiteral("fvk0  =  ") + fmt(r.ShearStrengthFvk0, "0.000") + QStringLiteral(" N/mm²");
    }
    // The values above are printed in either case. If the check is not possible, a note takes the
    // place of the strengths and the comparison of VEd with VRd.
    if (m.HasShearForce && r.ShearNotPossible) {
        w.br(2);
        w.emphasis();
        w << QString::fromUtf8(kShearNotPossibleNote);
        w.br(2);
        w.body();
    } else if (m.HasShearForce) {
        w.br() << QStringLiteral("fvk  =  ") + fmt(r.ShearStrengthFvk, "0.000") + QStringLiteral(" N/mm²");
        w.br() << QStringLiteral("fvd  =  ") + fmt(r.ShearStrengthFvd, "0.000") + QStringLiteral(" N/mm²");
        w.br() << QStringLiteral("max.fvk  =  ") + fmt(r.ShearStrengthMaxFvk, "0.000") + QStringLiteral(" N/mm²");
        w.br(2);
        w.emphasis();
        const QString ved = QStringLiteral("VEd = ") + fmt(m.ShearForce, "0.000");
        const QString vrd = QStringLiteral("VRd = ") + fmt(r.ShearResistance, "0.000") + QStringLiteral(" kN");
        w << (m.ShearForce <= r.ShearResistance ? ved + QStringLiteral(" kN  <=  ") + vrd
                                                : ved + QStringLiteral(" kN  >  ") + vrd + QStringLiteral(" !!!"));
        w.br(2);
        w.body();
    }
    // One sum other than zero is enough to print both lines, so the other may show 0.000.
    if (m.PermanentLoadSum.num() != 0 || m.VariableLoadSum != 0) {
        w.emphasis();
        w << QStringLiteral("Lasten am Wandfuss für Weiterleitung (charakt. Werte):");
        w.br();
        w.body();
        w << QStringLiteral("N aus g  =  ") + fmt(r.PermanentAxialLoad, "0.000") + QStringLiteral(" kN bzw. kN/m");
        w.br() << QStringLiteral("N aus q  =  ") + fmt(r.VariableAxialLoad, "0.000") + QStringLiteral(" kN bzw. kN/m");
        w.br();
    }
    w.br(2);
    for (int i = 1; i <= rem.RemarkLineCount; ++i) {
        // The count sets the number of lines, not the array bounds: an index outside the array
        // still gives a tab and a break, but no text.
        w << kTab << (rem.RemarkLines.inRange(i) ? rem.RemarkLines(i) : QString());
        w.br();
    }
    w.br(4);
    // Must stay last, since text written after it would land at the top of the box.
    box.setSelStart(0);
}

} // namespace masonrywall
