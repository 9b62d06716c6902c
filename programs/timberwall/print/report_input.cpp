/*
 * Prints chapter 1 of the wall report: dimensions, rib cross-sections, sheathing and fasteners,
 * converting stored millimetres to metres or centimetres where the text needs it.
 * PrintDimensionsRibsSheathing comes first and PrintFasteners carries on from the vertical
 * position it leaves behind. Value lines are given as functions and formed inside step, so a code
 * without a name costs one line and not the rest of the chapter. The second sheathing and its
 * fasteners appear only on a two-sided wall.
 */
#include "programs/timberwall/print/report.h"

#include "programs/timberwall/graphics/pictures.h"

#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <stdexcept>

namespace timberwall {

namespace {

// Entry code of a table whose first entry is code 1; outside it the line
// fails. An entry that holds no name prints as the empty text it is.
QString nameOf(const QStringList& l, int code)
{
    // With a list of five names the codes 1 to 5 pass and read the indexes 0 to 4, while 0 and 6
    // throw. The check is needed because QStringList::at throws nothing itself: a bad code would
    // read outside the list instead of failing the line.
    if (code < 1 || code > l.size())
        throw std::out_of_range("no name for the code");
    return l.at(code - 1);
}

// A code or board index held with a fraction names the entry it rounds to.
QString sheathingName(const WallReport& r, double material, const common::Cell& boardIndex)
{
    // A board number that is a text names no board: the line is left out.
    if (material >= 13)
        return r.st.Boards.at(listEntryOf(boardNumberOf(boardIndex).value_or(0))).name();
    // Codes below 13 are looked up in the fixed list of material names. From 13 on the code only
    // says that a board is meant, and the board index alone picks the name.
    return nameOf(SheathingMaterialNames(), listEntryOf(material));
}

// Drawn directly and not inside step, unlike the value lines. The texts passed in are fixed
// headings, so nothing has to be looked up or formatted for them.
void boldLine(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.c.setFontBold(true);
    r.at(20, r.PrintLineY, text);
    r.c.setFontBold(false);
}

void sectionLine(WallReport& r, double stepMm, const QString& text)
{
    r.PrintLineY += stepMm;
    r.sectionHeading(text);
}

// A line whose value cannot be formed is left out; its advance stays.
template <class Fn>
void valueLine(WallReport& r, double stepMm, Fn&& text)
{
    // The advance stands outside step so that the lines below keep their places. The text has to
    // come as a function: a finished string would be formed in the caller, where an exception from
    // nameOf would end the whole print function and not just this line.
    r.PrintLineY += stepMm;
    step([&] { r.at(20, r.PrintLineY, text()); });
}

const char* kJointed = "Die Beplankung ist horizontal einmal gestossen.";
const char* kNotJointed = "Die Beplankung ist horizontal nicht gestossen.";

} // namespace

void PrintDimensionsRibsSheathing(WallReport& r)
{
    const Model& m = r.m;
    r.chapterHeading(QStringLiteral("1. System"));
    sectionLine(r, 6, QStringLiteral("1.1 Abmessungen"));
    valueLine(r, 5, [&] { return QStringLiteral("Wandlänge l = ") + F(m.WallLength, "0.000") + QStringLiteral(" m"); });
    valueLine(r, 4, [&] { return QStringLiteral("Wandhöhe h = ") + F(m.WallHeight, "0.000") + QStringLiteral(" m"); });
    // Spacing and remainder are held in millimetres and shown in metres: 625 becomes 0.625.
    valueLine(r, 4, [&] {
        return QStringLiteral("Abstand der Rippen ar = ") + F(m.WallRibSpacing / 1000, "0.000") +
               QStringLiteral(" m  (ar,Rest = ") + F(m.RibSpacingRemainder / 1000, "0.000") + QStringLiteral(" m)");
    });
    sectionLine(r, 7, QStringLiteral("1.2 Querschnittswerte/Material Rippen"));
    valueLine(r, 5, [&] { return QStringLiteral("Holzfestigkeitsklasse = ") + nameOf(TimberGradeNames(), m.RibMaterial); });
    valueLine(r, 4, [&] { return QStringLiteral("Nutzungsklasse für Rippen: NKL ") + m.RibServiceClass.str(); });
    boldLine(r, 6, QStringLiteral("1.2.1 Randrippen"));
    // The picture stands to the right of the text, from 100 mm on, and does not move PrintLineY,
    // so the section values that follow run down beside it. Its 900 by 370 pixels have the same
    // ratio as the 90 by 37 area, so it is not distorted.
    step([&] { r.c.PaintPicture(ribSectionPicture(QSize(900, 370)), 100, r.PrintLineY, 90, 37); });
    // Takes millimetres and shows centimetres with one decimal: 60 and 140 give 6 by 14 cm.
    const auto bh = [](double b, double h) {
        return QStringLiteral("b/h = ") + F(b / 10, "0.0") + QStringLiteral("/") + F(h / 10, "0.0") + QStringLiteral(" cm");
    };
    valueLine(r, 5, [&] { return bh(m.EdgeRibWidth, m.EdgeRibHeight); });
    valueLine(r, 4, [&] { return QStringLiteral("A = ") + F(m.EdgeRibArea, "0.000") + QStringLiteral(" cm²"); });
    valueLine(r, 4, [&] { return QStringLiteral("Wy = ") + F(m.EdgeRibSectionModulusY, "0.000") + QStringLiteral(" cm³"); });
    boldLine(r, 6, QStringLiteral("1.2.2 Innenrippen"));
    valueLine(r, 5, [&] { return bh(m.InnerRibWidth, m.InnerRibHeight); });
    valueLine(r, 4, [&] { return QStringLiteral("A = ") + F(m.InnerRibArea, "0.000") + QStringLiteral(" cm²"); });
    valueLine(r, 4, [&] { return QStringLiteral("Wy = ") + F(m.InnerRibSectionModulusY, "0.000") + QStringLiteral(" cm³"); });
    boldLine(r, 6, QStringLiteral("1.2.3 Kopf-/Fussrippen"));
    // Head and bottom ribs lie flat, so the depth of the inner rib serves as their width.
    valueLine(r, 5, [&] { return bh(m.InnerRibHeight, m.HeadBottomRibHeight); });
    // The product of two lengths in millimetres is divided by 100 to give cm²: 60 by 140 is 8400
    // mm², printed as 84 cm².
    valueLine(r, 4, [&] {
        return QStringLiteral("A = ") + F(m.HeadBottomRibHeight * m.EdgeRibHeight / 100, "0.000") + QStringLiteral(" cm²");
    });
    // The 3 cm is fixed wording and not read from the model. The flag only chooses between the
    // sentence for an overhang on both sides and the one for a single side.
    const auto overhang = [](const char* side, bool through) {
        return QStringLiteral("Fussrippe ") + QLatin1String(side) +
               (through ? QStringLiteral(" durchgehend (Überstand ü = 3cm wird beidseitig angesetzt für A,ef)")
                        : QStringLiteral(" bündig (Überstand ü = 3cm wird nur einseitig angesetzt für A,ef)"));
    };
    valueLine(r, 5, [&] { return overhang("links", m.BottomRibOverhangLeft); });
    valueLine(r, 5, [&] { return overhang("rechts", m.BottomRibOverhangRight); });

    sectionLine(r, 7, QStringLiteral("1.3 Beplankung"));
    valueLine(r, 5, [&] {
        return m.SingleSheathing ? QStringLiteral("Die Wandtafel ist nur einseitig beplankt!")
                                 : QStringLiteral("Die Wandtafel ist zweiseitig beplankt!");
    });
    // The advance and the page-break check come before the heading, so the check sees the height
    // at which the block would start. The heading itself then has a step of 0, because its gap has
    // already been made.
    r.PrintLineY += 6;
    r.CheckPageBreak(245);
    boldLine(r, 0, QStringLiteral("1.3.1 Beplankung 1"));
    valueLine(r, 5, [&] {
        return QStringLiteral("Material = ") +
               sheathingName(r, materialCodeOf(m.Sheathing1Material), m.Sheathing1BoardIndex);
    });
    valueLine(r, 4, [&] {
        return QStringLiteral("Nutzungsklasse für Beplankung 1: NKL ") + m.Sheathing1ServiceClass.str();
    });
    valueLine(r, 4, [&] { return QStringLiteral("Plattendicke t = ") + F(m.Sheathing1Thickness, "0.0") + QStringLiteral(" mm"); });
    valueLine(r, 4, [&] {
        return QStringLiteral("Plattenbreite lp = ") + F(m.Sheathing1PanelWidth / 1000, "0.000") + QStringLiteral(" m");
    });
    // A flag that is a text names neither: the line is left out, its
    // advance made.
    if (const auto joint = jointOf(m.Sheathing1HorizontalJoint))
        valueLine(r, 4, [&] { return QString::fromUtf8(*joint ? kJointed : kNotJointed); });
    else
        r.PrintLineY += 4;
    // Layer 2 holds its service class and joint as plain values, so the number can be printed
    // directly and the joint sentence needs no case for a text, as layer 1 does.
    if (!m.SingleSheathing) {
        r.PrintLineY += 6;
        r.CheckPageBreak(245);
        boldLine(r, 0, QStringLiteral("1.3.2 Beplankung 2"));
        valueLine(r, 4, [&] {
            return QStringLiteral("Material = ") + sheathingName(r, m.Sheathing2Material, m.Sheathing2BoardIndex);
        });
        valueLine(r, 4, [&] {
            return QStringLiteral("Nutzungsklasse für Beplankung 2: NKL ") + QString::number(m.Sheathing2ServiceClass);
        });
        valueLine(r, 4, [&] {
            return QStringLiteral("Plattendicke t = ") + F(m.Sheathing2Thickness, "0.0") + QStringLiteral(" mm");
        });
        valueLine(r, 4, [&] {
            return QStringLiteral("Plattenbreite lp = ") + F(m.Sheathing2PanelWidth / 1000, "0.000") + QStringLiteral(" m");
        });
        valueLine(r, 4, [&] { return QString::fromUtf8(m.Sheathing2HorizontalJoint ? kJointed : kNotJointed); });
    }
    // The gap before section 1.4 is made here. PrintFasteners adds none of its own before its
    // heading and only repeats the check with the same limit.
    r.PrintLineY += 7;
    r.CheckPageBreak(195);
}

namespace {

// Gives both layers one shape, so a single function can print either. It is filled by position,
// and the six doubles in a row would accept a swap silently, so a new or moved field means
// changing both calls in PrintFasteners.
struct FastenerLayer {
    int type, nailSize;
    double spacing, diameter, length, thread, head, strength;
    bool staggered, predrilled, countersunk;
    // Format of the length line, the one point in which the two layers differ in print. It must
    // point to text that outlives the call, as the string literals passed in do.
    const char* lengthMask;
};

void fastenerBlock(WallReport& r, const FastenerLayer& f)
{
    const int t = f.type;
    valueLine(r, 5, [&] {
        QString text = QStringLiteral("VM = ") + nameOf(FastenerTypeNames(), t);
        // Type 1 adds its size from the nail table. The size counts from 1, so size 1 reads entry
        // 0. A size outside the table drops the type name too, because both belong to one text.
        if (t == 1) {
            if (f.nailSize < 1 || f.nailSize > int(SheathingNailTable().size()))
                throw std::out_of_range("no nail of that size");
            text += QStringLiteral(" ") + SheathingNailTable()[std::size_t(f.nailSize - 1)].size;
        }
        return text;
    });
    valueLine(r, 4, [&] { return QStringLiteral("Abstand av = ") + F(f.spacing, "0") + QStringLiteral(" mm"); });
    // For type 1 the size from the nail table stands in the first line, and the lines for diameter
    // and length are left out. A condition that does not hold skips the advance as well, so no gap
    // remains, unlike a line that fails.
    if (t != 1) {
        valueLine(r, 4, [&] { return QStringLiteral("Nenndurchmesser d = ") + F(f.diameter, "0.00") + QStringLiteral(" mm"); });
        valueLine(r, 4, [&] { return QStringLiteral("Nennlänge ln = ") + F(f.length, f.lengthMask) + QStringLiteral(" mm"); });
    }
    // Thread and head depend on the type. Type 2 prints both, type 1 the head alone, and types 3
    // and 8 neither.
    if (t == 2 || t == 4 || t == 5)
        valueLine(r, 4, [&] { return QStringLiteral("Gewindelänge lg = ") + F(f.thread, "0.0") + QStringLiteral(" mm"); });
    if (t != 3 && t != 6 && t != 8)
        valueLine(r, 4, [&] { return QStringLiteral("Kopfdurchmesser dk = ") + F(f.head, "0.0") + QStringLiteral(" mm"); });
    valueLine(r, 4, [&] { return QStringLiteral("Zugfestigkeit fuk = ") + F(f.strength, "0.0") + QStringLiteral(" N/mm²"); });
    if (f.staggered)
        valueLine(r, 4, [] { return QStringLiteral("VM werden zweireihig, versetzt angeordnet (doppelte Anzahl)"); });
    // For codes from 1 up this leaves the types 1, 2, 4 and 5, the only ones with a sentence on
    // predrilling.
    if (t != 3 && t < 6)
        valueLine(r, 4, [&] {
            return f.predrilled ? QStringLiteral("VM wird vorgebohrt") : QStringLiteral("VM wird nicht vorgebohrt");
        });
    valueLine(r, 4, [&] {
        return f.countersunk ? QStringLiteral("VM wird versenkt eingeschlagen / eingeschraubt")
                             : QStringLiteral("VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt");
    });
}

} // namespace

// Expects PrintDimensionsRibsSheathing to have run, since the heading is drawn at the height that
// function left.
void PrintFasteners(WallReport& r)
{
    const Model& m = r.m;
    r.CheckPageBreak(195);
    r.sectionHeading(QStringLiteral("1.4 Verbindungsmittel VM"));
    boldLine(r, 6, QStringLiteral("1.4.1 für Beplankung 1"));
    // Layer 2 prints its length with one decimal only, as it always has.
    fastenerBlock(r, {m.FastenerType1, m.NailSize1, m.FastenerSpacing1, m.FastenerDiameter1, m.FastenerLength1,
                      m.ThreadLength1, m.HeadDiameter1, m.FastenerTensileStrength1, m.StaggeredRows1, m.Predrilled1,
                      m.Countersunk1, "0.00"});
    if (!m.SingleSheathing) {
        // The same order as for sheathing 2: gap, check, font size, then the heading with step 0.
        // The size is set again so that the block does not depend on what a page change leaves
        // behind.
        r.PrintLineY += 6;
        r.CheckPageBreak(200);
        r.c.setFontSize(10);
        boldLine(r, 0, QStringLiteral("1.4.2 für Beplankung 2"));
        fastenerBlock(r, {m.FastenerType2, m.NailSize2, m.FastenerSpacing2, m.FastenerDiameter2, m.FastenerLength2,
                          m.ThreadLength2, m.HeadDiameter2, m.FastenerTensileStrength2, m.StaggeredRows2,
                          m.Predrilled2, m.Countersunk2, "0.0"});
    }
    r.PrintLineY += 7;
    r.CheckPageBreak(200);
}

} // namespace timberwall
