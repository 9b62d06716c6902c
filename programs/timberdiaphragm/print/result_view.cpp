/*
 * Turns a finished diaphragm calculation into a formatted German text report and shows it in a
 * window. WriteResultReport sets one rich text writer on the box and hands it to seven chapter
 * writers in turn, which read the state as const and append text, tables and pictures at the
 * current position. Bold, underline, size and colour live in that writer, so a helper that
 * switches a format on also switches it off for whatever follows. The results are printed from the
 * state; the code here mainly chooses wording, units and which lines appear. A step wrapper
 * confines an exception to the picture or chapter it struck, and Form23 passes the same report
 * function to its base window as a callback.
 */
#include "programs/timberdiaphragm/print/result_view.h"
#include "programs/timberdiaphragm/print/value_line.h"

#include "programs/timberdiaphragm/graphics/laying_pictures.h"
#include "programs/timberdiaphragm/graphics/load_graphic.h"
#include "programs/timberdiaphragm/graphics/panel_sketches.h"

#include "common/core/utilisation.h"
#include "common/ui/rich_text_writer.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text.h"

#include <cmath>
#include <exception>
#include <limits>

namespace timberdiaphragm {

namespace {

using W = common::RichTextWriter;

QString F(double v, const char* pattern) { return platform::formatNumber(v, pattern); }
// Literals with umlauts, "²" or "°" are decoded explicitly as UTF-8, so the text does not depend
// on Qt's implicit conversion. It also supplies the QString that the + chains need on their left
// side.
QString U(const char* s) { return QString::fromUtf8(s); }

// A step that cannot be done is left out; the report goes on.
template <class Fn>
void step(Fn&& f)
{
    // Exceptions not derived from std::exception still pass through. Nothing is rolled back: text
    // that f wrote before it threw stays in the box, and the next step carries on from that
    // position and format.
    try {
        f();
    } catch (const std::exception&) {
    }
}

// A paste needs the box writable; it stays so, and the user can edit the
// finished report.
void paste(W& w, const QImage& picture)
{
    w.box().setLocked(false);
    w.box().insertPicture(picture);
}

// Puts the chapter title in size 12 and returns the writer to size 10, not bold and not
// underlined. Body text relies on that, since line() sets no format of its own.
void chapter(W& w, const char* text)
{
    w.bold(true);
    w.ul(true);
    w.size(12);
    w << text;
    w.ul(false);
    w.bold(false);
    w.size(10);
    w.br(2);
}

// Second heading level: same marks as a chapter but in body size and with one line break instead
// of two, so the first line of the section follows directly below.
void section(W& w, const char* text)
{
    w.bold(true);
    w.ul(true);
    w.size(10);
    w << text;
    w.bold(false);
    w.ul(false);
    w.br();
}

// Third heading level, bold without underline. It leaves the underline state untouched, so a
// caller must have ended its own underlining first.
void subsection(W& w, const char* text)
{
    w.bold(true);
    w.size(10);
    w << text;
    w.bold(false);
    w.br();
}

// The break comes after the text, so the writer stands at the start of a fresh line afterwards. An
// empty string therefore still takes up one line, which the functions returning an empty QString
// rely on.
void line(W& w, const QString& text)
{
    w << text;
    w.br();
}

// Lets callers pass a literal, or a choice between two literals, directly; the text goes through U
// and so keeps its special characters.
void line(W& w, const char* text) { line(w, U(text)); }

// The label and the whole number a cell converts to; empty when it converts
// to none (a text that is no number, a number beyond an int).
QString wholeNumberLine(const QString& label, const common::Cell& c)
{
    double v = 0.0;
    // A failed conversion drops the label as well, so the report shows a blank line instead of a
    // label without a number.
    if (!c.toNumber(v))
        return {};
    // Rounding comes before the range test, so the test sees the value that is really cast. 2.5
    // becomes 2 and 3.5 becomes 4.
    const double r = platform::roundHalfEven(v);
    // Casting a double outside the int range is undefined in C++, hence the test before the cast.
    // The negated form also turns away NaN, for which both comparisons are false.
    if (!(r >= double(std::numeric_limits<int>::min()) && r <= double(std::numeric_limits<int>::max())))
        return {};
    return label + QString::number(int(r));
}

constexpr int kFastenerTypeRoom = 10;

// Codes count from 1 and the list from 0: code 1 reads names.at(0). Code 0, negative codes and
// codes past the end give an empty string, because QStringList::at must not be called with an
// index outside the list.
QString at(const QStringList& names, int code)
{
    return code >= 1 && code <= names.size() ? names.at(code - 1) : QString();
}

// Decides in chapters 4 and 5 whether the x direction gets figures or the words "nicht vorhanden".
// It looks at the number of load items, not at the size of the loads.
bool loadedX(const Model& m) { return m.LoadItemCountX > 0; }
// For whole counts this is the same test as in loadedX: 1 and above is loaded, 0 and below is not.
bool loadedY(const Model& m) { return !(m.LoadItemCountY < 1); }

// A utilisation rounded to the digits shown, the mark by the unrounded
// ratio: 1,004 and 1,00004 read "1,00 > 1,00!!!". The chord and rib values
// are kept in single precision and show as the printout shows them.
QString eta51(double figure, double ratio)
{
    // A ratio of exactly 1 counts as met, because the failure mark needs a ratio above 1.
    return common::utilisationText(figure) + (ratio > 1 ? U(" > 1,00!!! ") : U(" <= 1,00 "));
}
// The template keeps u in its own type: a float is formatted and compared with 1 as a float,
// without first being widened to double. Unlike eta51, one value supplies both the digits and the
// mark.
template <typename T>
QString eta52(T u)
{
    return common::utilisationText(u, 3) + (u > 1 ? U(" > 1,00!!!") : U(" <= 1,00"));
}

// Twenty blanks, as long as the label "Wind in x-Richtung: ", so continuation lines start below
// the text that follows the label. If the label wording changes, this count has to change with it.
const QString Indent(20, QLatin1Char(' '));

// --- head and 1.1 to 1.3 ----------------------------------------------------

void writeHead(W& w, const DiaphragmState& s)
{
    const Model& m = s.model;
    const common::ProjectData& p = s.suite.project;
    // The colour applies to the title and is set to QBColor(0) right after it. The later chapters
    // set no colour, so they inherit that second setting.
    w.color(platform::QBColor(1));
    w.br();
    w.bold(true);
    w.size(14);
    w.br();
    w << "Eingabedaten und Ergebnisse :";
    w.br();
    w.color(platform::QBColor(0));
    w.size(10);
    w << "Bemessung von Deckenscheiben nach DIN 1052 (2008)";
    w.br(2);
    w << "Projekt :";
    w.tab();
    w << p.ProjectName.str();
    w.br();
    w << "Position :";
    w.tab();
    w << p.PositionNumber.str();
    w.tab();
    w << p.PositionText;
    w.br();
    w << "Datum :";
    w.tab();
    w << p.ProjectDate.str();
    w.br(2);
    w.bold(false);
    for (int i = 1; i <= 3; ++i) {
        // The range test must stand first: the short circuit keeps an index outside the array from
        // being read. An empty remark is skipped without leaving a blank line, so remarks 1 and 3
        // print directly below each other when 2 is empty.
        if (!m.PreliminaryRemarkLines.inRange(i) || m.PreliminaryRemarkLines(i).isEmpty())
            continue;
        line(w, m.PreliminaryRemarkLines(i));
    }
    w.br(2);
}

void writeDimensions(W& w, const DiaphragmState& s)
{
    const Model& m = s.model;
    chapter(w, "1. System");
    section(w, "1.1 Abmessungen / Verlegerichtung");
    line(w, U("Scheibenlänge in x-Richtung = ") + F(m.bx(), "0.000") + U(" m"));
    line(w, U("Scheibenhöhe in y-Richtung = ") + F(m.DiaphragmHeight, "0.000") + U(" m"));
    // The rib spacing is held in millimetres, whereas the height above is already in metres: a
    // spacing of 625 prints as 0.625 m with three decimals.
    line(w, U("Abstand der Rippen ar = ") + F(m.RibSpacing / 1000, "0.000") + U(" m"));
    static const char* const texts[4] = {
        "Verlegung der Innenrippen in x-Richtung, Verlegung der Beplankung in x-Richtung",
        "Verlegung der Innenrippen in x-Richtung, Verlegung der Beplankung in y-Richtung",
        "Verlegung der Innenrippen in y-Richtung, Verlegung der Beplankung in y-Richtung",
        "Verlegung der Innenrippen in y-Richtung, Verlegung der Beplankung in x-Richtung"};
    // Codes outside 1 to 3 are taken as 4. This keeps dir - 1 within the four texts and gives the
    // picture function the same number as the text, so words and picture agree.
    const int dir = m.LayingDirection >= 1 && m.LayingDirection <= 3 ? m.LayingDirection : 4;
    line(w, texts[dir - 1]);
    // The picture has its own step inside the chapter's step. If drawing or pasting throws, just
    // the picture is lost and the wall table and cross sections below are still written.
    step([&] { paste(w, layingDirectionPicture(dir)); });
    w.br(2);

    w.bold(true);
    w.ul(true);
    w << U("1.2 Wände");
    w.bold(false);
    w.size(8);
    w.br();
    w << "Wand Nr.\txa [m]\tya [m]\txe [m]\tye [m]\tlx [m]\tly [m]\txs [m]\tys [m]";
    w.br();
    w.ul(false);
    // The second bound keeps a wall count larger than the table from running past its last row.
    for (int i = 1; i <= m.WallCount && i <= MaxWalls; ++i) {
        w << F(i, "0");
        w.tab(2);
        // The columns follow the headings: 1 to 4 are xa, ya, xe and ye, 8 to 10 are lx, ly and
        // xs. Columns 5 to 7 are not printed. Column 11, ys, is written after the loop so that no
        // tab trails at the end of the row.
        for (int c : {1, 2, 3, 4, 8, 9, 10}) {
            w << F(m.wall(i, c), "0.000");
            w.tab();
        }
        w << F(m.wall(i, 11), "0.000");
        w.br();
    }
    w.size(10);
    w.br();

    section(w, "1.3 Querschnittswerte/Material Rippen");
    line(w, U("Holzfestigkeitsklasse = ") + at(RibMaterialNames(), m.RibMaterial));
    // A class read from a file may hold a fraction: it shows as the whole
    // number it converts to, halves to the even neighbour. One that converts
    // to none leaves the line empty.
    line(w, wholeNumberLine(U("Nutzungsklasse für Rippen: NKL "), m.RibServiceClass));
    w.br();
    subsection(w, "1.3.1 Randrippen/Gurte");
    // Rib widths and heights are held in millimetres and shown in centimetres: 80 and 200 print as
    // 8.0/20.0 with one decimal. Area and section modulus below are printed without conversion.
    line(w, U("b/h = ") + F(m.EdgeRibWidth / 10, "0.0") + U("/") + F(m.EdgeRibHeight / 10, "0.0") + U(" cm"));
    line(w, U("A = ") + F(s.EdgeRib.EdgeRibArea, "0.000") + U(" cm²"));
    line(w, U("Wy = ") + F(s.EdgeRib.EdgeRibSectionModulusY, "0.000") + U(" cm³"));
    w.br();
    subsection(w, "1.3.2 Innenrippen");
    line(w, U("b/h = ") + F(m.InnerRibWidth / 10, "0.0") + U("/") + F(m.InnerRibHeight / 10, "0.0") + U(" cm"));
    line(w, U("A = ") + F(s.InnerRib.InnerRibArea, "0.000") + U(" cm²"));
    line(w, U("Wy = ") + F(s.InnerRib.InnerRibSectionModulusY, "0.000") + U(" cm³"));
    w.br();
}

// --- 1.4 and 1.5 -------------------------------------------------------------

// The material line, or an empty line where the code or board has no name.
// A code below 13 names its list entry, a fraction taken as a whole number
// (half to even); 13 and above name the board.
QString materialLine(const DiaphragmState& s, double code, int entry, int boardIndex)
{
    // The raw code picks the branch and the rounded entry picks the name. A code of 12.7 is below
    // 13 and still a list material, yet it rounds to entry 13, so the entry range has to include
    // 13.
    if (code < 13) {
        if (entry >= 1 && entry <= 13)
            return U("Material = ") + at(SheathingMaterialNames(), entry);
        return {};
    }
    if (s.Boards.contains(boardIndex))
        return U("Material = ") + s.Boards.at(boardIndex).name();
    return {};
}

// Writes the five lines for one sheathing layer; n is 1 for the upper and 2 for the lower. Both
// layers share the wording, but some fields of layer 1 are cells that need converting while those
// of layer 2 are plain numbers, which is why the values are picked field by field.
void writeSheathingBlock(W& w, const DiaphragmState& s, int n)
{
    const Model& m = s.model;
    const bool one = n == 1;
    // For layer 1 the unrounded code, the list entry and the board index are derived separately,
    // because materialLine needs the raw code to choose its branch. For layer 2 the material
    // number serves as both code and entry.
    const double code = one ? m.Sheathing1Material.num() : m.Sheathing2Material;
    const int entry = one ? listEntryOf(m.Sheathing1Material) : m.Sheathing2Material;
    const int board = one ? boardIndexOf(m.Sheathing1BoardIndex) : m.Sheathing2BoardIndex;
    // Like the ribs' class: a fraction from a file converts as a whole number.
    const QString nkl = U("Nutzungsklasse für Beplankung %1: NKL ").arg(n);
    line(w, materialLine(s, code, entry, board));
    // The two layers differ for a class that is no number: layer 1 then gets a blank line, while
    // layer 2 holds a plain number and so prints label and value in any case.
    line(w, one ? wholeNumberLine(nkl, m.Sheathing1ServiceClass) : nkl + QString::number(m.Sheathing2ServiceClass));
    line(w, U("Plattendicke t = ") + F(one ? m.Sheathing1Thickness.num() : m.Sheathing2Thickness, "0.0") + U(" mm"));
    line(w, U("Plattenbreite bp = ") + F((one ? m.Sheathing1PanelWidth : m.Sheathing2PanelWidth) / 1000, "0.000") +
                U(" m"));
    line(w, U("Plattenlänge lp = ") + F((one ? m.Sheathing1PanelLength : m.Sheathing2PanelLength) / 1000, "0.000") +
                U(" m"));
}

// Writes the fastener lines for one layer. The type number decides which properties appear, so a
// new type has to be placed in each of the type conditions below.
void writeFastenerBlock(W& w, const Model& m, int n)
{
    const bool one = n == 1;
    const int t = one ? m.FastenerType1 : m.FastenerType2;
    // The type list has room for 10 types, 8 of them named: types 9 and 10
    // write the label with an empty name. A type beyond the list or a nail
    // size without a row leaves the first line empty.
    QString a;
    if (t >= 1 && t <= kFastenerTypeRoom) {
        a = U("VM = ") + at(FastenerTypeNames(), t);
        // Type 1 is described by a row of the standard nail list, whose name is added to the type
        // name. Size 1 reads row 0. The row name stands in for diameter and length, which are left
        // out for this type further down.
        if (t == 1) {
            const int size = one ? m.NailSize1 : m.NailSize2;
            const auto& nails = StandardNailSizes();
            a = size >= 1 && size <= int(nails.size()) ? a + QLatin1Char(' ') + nails[std::size_t(size - 1)].name
                                                       : QString();
        }
    }
    w << a;
    // Here the break comes before the text, the reverse of line(). The block therefore ends
    // without a break after its last line, and the caller supplies it; the first line is written
    // without next() for the same reason.
    auto next = [&](const QString& text) {
        w.br();
        w << text;
    };
    next(U("Abstand av = ") + F(one ? m.FastenerSpacing1 : m.FastenerSpacing2, "0") + U(" mm"));
    if (t != 1) {
        next(U("Nenndurchmesser d = ") + F(one ? m.FastenerDiameter1 : m.FastenerDiameter2, "0.00") + U(" mm"));
        next(U("Nennlänge ln = ") + F(one ? m.FastenerLength1 : m.FastenerLength2, "0.0") + U(" mm"));
    }
    // The type conditions combine line by line. Type 4 gets thread length, head diameter and the
    // predrilling line; type 3 gets none of the three; type 7 gets the head diameter but neither
    // of the other two.
    if (t == 2 || t == 4 || t == 5)
        next(U("Gewindelänge lg = ") + F(one ? m.ThreadLength1 : m.ThreadLength2, "0.0") + U(" mm"));
    if (t != 3 && t != 6 && t != 8)
        next(U("Kopfdurchmesser dk = ") + F(one ? m.HeadDiameter1 : m.HeadDiameter2, "0.0") + U(" mm"));
    next(U("Zugfestigkeit fuk = ") + F(one ? m.FastenerTensileStrength1 : m.FastenerTensileStrength2, "0.0") +
         U(" N/mm²"));
    if (one ? m.StaggeredRows1 : m.StaggeredRows2)
        next(U("VM werden zweireihig, versetzt angeordnet (doppelte Anzahl)"));
    if (t != 3 && t < 6)
        next((one ? m.Predrilled1 : m.Predrilled2) ? U("VM wird vorgebohrt") : U("VM wird nicht vorgebohrt"));
    next((one ? m.Countersunk1 : m.Countersunk2) ? U("VM wird versenkt eingeschlagen / eingeschraubt")
                                                 : U("VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt"));
}

void writeSheathing(W& w, const DiaphragmState& s)
{
    const Model& m = s.model;
    section(w, "1.4 Beplankung");
    line(w, m.SingleSheathing ? "--> Die Deckenscheibe ist nur einseitig beplankt!"
                              : "--> Die Deckenscheibe ist zweiseitig beplankt!");
    if (m.FreePanelEdges.isOn()) {
        line(w, "--> Die Beplankung wird mit freien Ränder verlegt. Freie Ränder sind dabei nur quer zu den "
                "Innenrippen zulässig!");
        line(w, "    Zusätzlich sind die Platten auch auf den Rippen, auf denen sie nicht gestoßen werden, mit "
                "Verbindungsmitteln");
        line(w, "    im Abstand av zu befestigen. Weiterhin sind die Platten jeweils um mindestens einen "
                "Rippenabstand ar versetzt");
        line(w, "    anzuordnen. Die weiteren Bedingungen für freie Ränder gemäß DIN 1052(2008), 8.7.3(2) wurden");
        line(w, "    vom Programm geprüft und sind eingehalten.");
    } else {
        line(w, "--> Die Beplankung wird ohne freie Ränder verlegt.");
    }
    w.br(2);
    subsection(w, "1.4.1 Beplankung 1 (oben)");
    writeSheathingBlock(w, s, 1);
    // With sheathing on one side, the blocks for layer 2 are left out here and under 1.5, so
    // whatever the model still holds for layer 2 does not appear in this chapter.
    if (!m.SingleSheathing) {
        w.br(2);
        subsection(w, "1.4.2 Beplankung 2 (unten)");
        writeSheathingBlock(w, s, 2);
    }
    step([&] { paste(w, panelSketches().toImage()); });
    w.br(2);

    section(w, "1.5 Verbindungsmittel VM");
    w.br();
    subsection(w, "1.5.1 für Beplankung 1");
    writeFastenerBlock(w, m, 1);
    if (!m.SingleSheathing) {
        w.br(2);
        subsection(w, "1.5.2 für Beplankung 2");
        writeFastenerBlock(w, m, 2);
    }
    w.br(2);
}

// --- 2 ------------------------------------------------------------------------

// The codes are compared as they stand: a code with a fraction from a file
// is none of the listed ones.
QString windZoneLine(double zone)
{
    static const char* const lines[7] = {"- Windzone = 1 (Binnenland)",
                                         "- Windzone = 2 (Binnenland)",
                                         "- Windzone = 2 (Küste und Inseln der Ostsee)",
                                         "- Windzone = 3 (Binnenland)",
                                         "- Windzone = 3 (Küste und Inseln der Ostsee)",
                                         "- Windzone = 4 (Binnenland)",
                                         "- Windzone = 4 (Küste der Nord- und Ostsee und Inseln der Ostsee)"};
    // Comparing the double with the whole number is exact: 3.0 finds the third text, while 2.5
    // matches none and leaves the loop.
    for (int code = 1; code <= 7; ++code)
        if (zone == code)
            return U(lines[code - 1]);
    return U("- Windzone = 4 (Inseln der Nordsee)");
}

QString terrainLine(const Model& m)
{
    const double zone = m.WindZone.num();
    const double z = m.ReferenceHeight;
    // The terrain category matters above 25 m, or above 10 m already in zone 8. At 12 m, zone 3
    // prints the note on the simplified method, whereas zone 8 goes on to the category. Exactly 25
    // m, or 10 m in zone 8, still counts as simplified.
    if (!(z > 25 || (zone == 8 && z > 10)))
        return U("- GelKategorie = nicht erforderlich, da vereinfachtes Verfahren!");
    const double category = m.TerrainCategory.num();
    if (category == 1)
        return U("- GelKategorie = Mischprofil Geländekategorie II und III (Binnenland)");
    if (category == 2)
        return U("- GelKategorie = Mischprofil Geländekategorie I und II (küstennahe Gebiete und Inseln der Ostsee)");
    if (category == 3)
        return U("- GelKategorie = Geländekategorie I (Inseln der Nordsee)");
    // A category other than 1, 2 or 3 gives an empty string, which the caller prints as a blank
    // line.
    return {};
}

void writeLoads(W& w, const DiaphragmState& s)
{
    const Model& m = s.model;
    chapter(w, "2. Belastung");
    // This block lists the basis of the automatic wind loads and appears just for that mode. The
    // resulting pressures and suctions below it are printed in both modes.
    if (m.AutomaticWindLoads) {
        line(w, U("Automatische Lastermittlung für Windlasten:"));
        line(w, U("- Standort = ") + m.SiteName);
        line(w, windZoneLine(m.WindZone.num()));
        line(w, U("- Bezugshöhe z über Gelände = ") + F(m.ReferenceHeight, "0.000") + U(" m"));
        line(w, U("- Geschwindigkeitsdruck qref = ") + F(m.ZoneVelocityPressure, "0.00") + U(" kN/m²"));
        line(w, terrainLine(m));
        line(w, valueLine(U("- Winddruck q = "), m.WindVelocityPressure, "0.00", U(" kN/m²")));
        line(w, U("- |cpE,10(D),0°| = ") + F(m.Wind.CpeZoneD0, "0.00") + U(" [-]"));
        line(w, U("- |cpE,10(E),0°| = ") + F(m.Wind.CpeZoneE0, "0.00") + U(" [-]"));
        line(w, U("- |cpE,10(D),90°| = ") + F(m.Wind.CpeZoneD90, "0.00") + U(" [-]"));
        line(w, U("- |cpE,10(E),90°| = ") + F(m.Wind.CpeZoneE90, "0.00") + U(" [-]"));
        line(w, U("- Gebäudehöhe h = ") + F(m.BuildingHeight, "0.00") + U(" m"));
        line(w, valueLine(U("- Einflusshöhe für Wind in x-Richtung = "), m.WindInfluenceHeightX, "0.000", U(" m")));
        line(w, valueLine(U("- Einflusshöhe für Wind in y-Richtung = "), m.WindInfluenceHeightY, "0.000", U(" m")));
        line(w, valueLine(U("- zusätzliche Last wx in x-Richtung = "), m.AdditionalWindLoadX, "0.000", U(" kN/m")));
        line(w, U("- zusätzliche Last wy in y-Richtung = ") + F(m.AdditionalWindLoadY, "0.000") + U(" kN/m"));
        w.br();
    }
    line(w, U("Winddruck wx,d,k in x-Richtung = ") + F(m.WindPressureX.num(), "0.000") + U(" kN/m"));
    line(w, U("Windsog wx,s,k in x-Richtung = ") + F(m.WindSuctionX.num(), "0.000") + U(" kN/m"));
    line(w, U("Winddruck wy,d,k in y-Richtung = ") + F(m.WindPressureY.num(), "0.000") + U(" kN/m"));
    line(w, U("Windsog wy,s,k in y-Richtung = ") + F(m.WindSuctionY, "0.000") + U(" kN/m"));
    // The optional lines from here to the area loads begin with a break and end without one. The
    // preceding line() has already ended its line, so the first optional entry gets a blank line
    // above it and later ones follow directly.
    if (m.ChordMomentMyd.num() != 0) {
        w.br();
        w << U("|max.My,d| = ") + F(m.ChordMomentMyd.num(), "0.000") + U(" kNm (zusätzliches Moment in Gurten)");
    }
    if (m.EdgeRibMomentMyd != 0) {
        w.br();
        w << U("|max.My,d| = ") + F(m.EdgeRibMomentMyd, "0.000") +
                 U(" kNm (zusätzliches Moment in Randrippen/Verteilern)");
    }
    // One load that is not zero is enough to print both, so g and q appear as a pair and the
    // missing one reads 0.000. Sections 4.5 and 5.4 use the same condition; keep the three alike,
    // or the report would show loads without their check.
    if (m.AreaLoadG.num() != 0 || m.AreaLoadQ != 0) {
        w.br();
        w << U("g = ") + F(m.AreaLoadG.num(), "0.000") +
                 U(" kN/m² (ständige Flächenlast auf Decke für Nachweis Biegung der Beplankung)");
        w.br();
        w << U("q = ") + F(m.AreaLoadQ, "0.000") +
                 U(" kN/m² (veränderliche Flächenlast auf Decke für Nachweis Biegung der Beplankung)");
    }
    // Ends the last optional line. If none was printed, the writer is already at the start of a
    // line and this leaves one blank line.
    w.br();
    if (m.LoadCount > 0) {
        w.bold(true);
        w << "Zusätzliche Einzellasten:";
        w.bold(false);
        w.ul(true);
        w.size(10);
        w.br();
        w << "Nr.\tRichtung\tZuordnung\tFk [kN]\tAbstand zum Nullpunkt [m]";
        w.br();
        w.ul(false);
        for (int i = 1; i <= m.LoadCount && i <= MaxLoads; ++i) {
            // Columns 1 to 4 hold direction, wind side, force and distance. A cell outside the
            // table reads as 0. In the first two columns the value 1 selects "x" and "Winddruck",
            // and other values select the second word.
            auto v = [&](int c) { return m.LoadTable.inRange(i, c) ? double(m.LoadTable(i, c)) : 0.0; };
            w << F(i, "0");
            w.tab();
            w << (v(1) == 1 ? "x" : "y");
            w.tab(2);
            w << (v(2) == 1 ? "Winddruck" : "Windsog");
            w.tab();
            w << F(v(3), "0.000");
            w.tab();
            w << F(v(4), "0.000");
            w.br();
        }
    }
    w.br();
    // Drawn straight into the report, so the load dialog is never touched.
    for (int d : {1, 2}) {
        // Direction 1 is x and 2 is y. A direction without load items gets neither a picture nor
        // its line break.
        if (!(d == 1 ? m.LoadItemCountX > 0 : m.LoadItemCountY > 0))
            continue;
        // Each direction has its own step, so a failure while drawing x does not cost the picture
        // for y. The break below is written either way.
        step([&] { paste(w, loadGraphicPicture(m, d)); });
        w.br();
    }
    w.br(2);
}

// --- 3 ------------------------------------------------------------------------

void writeCapacityLines(W& w, const DiaphragmState& s, bool parallel)
{
    // Writes the shear capacities of the panel for one direction: parallel to the panel edge, or
    // perpendicular to it. It lists the value per layer, then the total, the formula, and the
    // formula again with its numbers.
    const bool two = !s.model.SingleSheathing;
    const ShearCapacityValues& c = s.Checks.capacities;
    // These references pick the 0 or 90 degree set once, so the lines below are shared by both
    // directions. In the arrays, index 0 is sheathing 1 and index 1 is sheathing 2.
    const auto& layer = parallel ? c.SheathingShearCapacity0 : c.SheathingShearCapacity90;
    const auto& t1 = parallel ? c.ShearCapacity0FastenerTerm : c.ShearCapacity90FastenerTerm;
    const auto& t2 = parallel ? c.ShearCapacity0StrengthTerm : c.ShearCapacity90StrengthTerm;
    const auto& t3 = parallel ? c.ShearCapacity0BucklingTerm : c.ShearCapacity90BucklingTerm;
    const QString v = parallel ? U("fv,0,d") : U("fv,90,d");
    const QString what = parallel ? U("parallel zum Plattenrand") : U("senkrecht zum Plattenrand");
    line(w, v + U(",1 = ") + F(layer[0], "0.000") + U(" N/mm (längenbezogene Schubfestigkeit ") + what +
                U(", Beplankung 1)"));
    if (two) {
        // The 80% note follows the line of the weaker layer; equal capacities give no note. With
        // 4.0 and 5.0 N/mm it stands below layer 1. The comparison selects the note alone: the
        // figures are printed as stored, with no factor applied here.
        if (layer[0] < layer[1])
            line(w, "-> Wird nur zu 80% angesetzt, da Beplankung 1 weniger tragfähig als Beplankung 2!");
        line(w, v + U(",2 = ") + F(layer[1], "0.000") + U(" N/mm (längenbezogene Schubfestigkeit ") + what +
                    U(", Beplankung 2)"));
        if (layer[1] < layer[0])
            line(w, "-> Wird nur zu 80% angesetzt, da Beplankung 2 weniger tragfähig als Beplankung 1!");
    }
    line(w, v + U(",gesamt = ") + F(parallel ? c.ShearCapacity0 : c.ShearCapacity90, "0.000") +
                U(" N/mm (längenbezogene Schubfestigkeit ") + what + U(", gesamt)"));
    // The order inside min[...] is the order of the numbers printed below: fastener, strength and
    // buckling term. Changing one without the other would put figures under the wrong expression.
    line(w, parallel ? "fv,0,d = min[kv1*Rd/av; kv1*kv2*fv,d*t; kv1*kv2*fv,d*35*t²/ar]"
                     : "fv,90,d = min[Rd/av; kv2*fc,d*t; kv2*fc,d*20*t²/ar]");
    for (int l = 0; l < (two ? 2 : 1); ++l) {
        const std::size_t k = std::size_t(l);
        // Each arg() binds to its own literal before the + is applied, so it fills the %1 there
        // and does not touch the formatted numbers. For l = 0 in the parallel case the line starts
        // with "fv,0,d,1 = min[".
        line(w, v + U(",%1 = min[").arg(l + 1) + F(t1[k], "0.000") + U("; ") + F(t2[k], "0.000") + U("; ") +
                    F(t3[k], "0.000") + U("] (Beplankung %1)").arg(l + 1));
    }
    w.br();
}

void writeParameters(W& w, const DiaphragmState& s)
{
    const Model& m = s.model;
    const MaterialValues& mv = s.Materials;
    chapter(w, "3. Bemessungsparameter / Festigkeiten etc.");
    section(w, "3.1 Bemessungsparameter");
    line(w, m.FastenerMethod == 1
                ? "-> Tragfähigkeiten für die Verbindungsmittel nach vereinfachtem Verfahren gem. DIN 1052(2008), "
                  "12.2 bis 12.8"
                : "-> Tragfähigkeiten für die Verbindungsmittel nach genauem Verfahren gem. DIN 1052(2008), "
                  "Anhang G.2.2");
    // Free panel edges override the option: the 20% increase is reported when it is chosen and the
    // edges are not free.
    line(w, !m.FreePanelEdges.isOn() && m.RdIncrease20
                ? "-> Erhöhung der Tragfähigkeit Rd für VM um 20% für allseitig schubsteife Verbindung nach DIN "
                  "1052(2008) 10.6 (4)!"
                : "-> Keine Erhöhung der Tragfähigkeit Rd für VM um 20% für allseitig schubsteife Verbindung nach "
                  "DIN 1052(2008) 10.6 (4)!");
    line(w, m.RopeEffect ? "-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird angesetzt!"
                         : "-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird nicht angesetzt!");
    // Types 3 and 8 are the staples; the angle line below appears just for them.
    auto staple = [](int t) { return t == 3 || t == 8; };
    if (staple(m.FastenerType1) || staple(m.FastenerType2)) {
        if (m.StapleAngleClass == 1)
            line(w, U("-> Für Klammern wird der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes mit ") +
                        F(m.StapleAngle, "0.0") + U("° angesetzt"));
        else
            line(w, "-> Der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes ist kleiner 30°");
    }
    // A point load in either direction has the same effect on this text as choosing option 1, so
    // the limited effective height is reported even when the option itself is not set.
    line(w, m.EffectiveHeightOption == 1 || m.PointLoadCountX > 0 || m.PointLoadCountY > 0
                ? "-> h,eff wird beim Nachweis sv,0,d / fv,0,d  gemäß DIN 1052-2008, 8.7.3 (3) und (4) begrenzt und "
                  "sv,90,d nicht ansetzt"
                : "-> Nachweis sv,0,d / fv,0,d wird mit voller Scheibenhöhe geführt und sv,90,d wird berücksichtigt");
    w.br();

    section(w, "3.2 Festigkeiten");
    w.br();
    subsection(w, "Rippen:");
    line(w, U("kmod,Rippen = ") + F(mv.KmodRib, "0.00") + U(" [-]"));
    line(w, U("Biegefestigkeit fm,d = ") + F(mv.rib.RibFmd, "0.000") + U(" N/mm² "));
    line(w, U("Druckfestigkeit fc0,d = ") + F(mv.rib.RibFc0d, "0.000") + U(" N/mm² "));
    line(w, U("Druckfestigkeit fc90,d = ") + F(mv.rib.RibFc90d, "0.000") + U(" N/mm²"));
    line(w, U("Zugfestigkeit ft0,d = ") + F(mv.rib.RibFt0d, "0.000") + U(" N/mm²"));
    w.br();
    const bool two = !m.SingleSheathing;
    // One pass for sheathing on one side, two for both sides. Index l counts from 0 for the
    // arrays, while the printed layer number is l + 1.
    for (int l = 0; l < (two ? 2 : 1); ++l) {
        const std::size_t k = std::size_t(l);
        if (l == 1)
            w.br();
        subsection(w, l == 0 ? "Beplankung 1:" : "Beplankung 2:");
        const SheathingMaterialValues& b = mv.sheathing[k];
        line(w, U("kmod = ") + F(mv.KmodSheathing[k], "0.00") + U(" [-] "));
        line(w, U("kmod,VM = ") + F(mv.KmodConnection[k], "0.00") + U(" [-] "));
        line(w, U("Schubfestigkeit fv,d = ") + F(b.Fvd, "0.000") + U(" N/mm² "));
        line(w, U("Druckfestigkeit fc,d = ") + F(b.Fcd, "0.000") + U(" N/mm² "));
        line(w, U("Biegefestigkeit fm,d = ") + F(b.Fmd, "0.000") + U(" N/mm² "));
        line(w, U("G,mean = ") + F(b.GMean, "0.000") + U(" N/mm² "));
        line(w, U("G,05 = ") + F(b.G05, "0.000") + U(" N/mm² "));
    }
    w.br();
    section(w, "3.3 Tragfähigkeiten");
    w.br();
    subsection(w, "Verbindungsmittel:");
    for (int l = 0; l < (two ? 2 : 1); ++l) {
        const FastenerResult& r = s.Fasteners.results[std::size_t(l)];
        // Only the simplified method reduces Rd for the board thickness; the
        // exact method leaves the ratios unset.
        const bool reduced =
            m.FastenerMethod == 1 && (r.SheathingThicknessRatio < 1 || r.PenetrationDepthRatio < 1);
        line(w, U("Abscherfestigkeit Rd = ") + F(r.FastenerRd, "0.000") + U(" N (je VM, Beplankung %1)").arg(l + 1) +
                    (reduced ? U(" --> abgemindert wegen t,vorh < t,req (Beplankungsdicke)") : QString()));
    }
    w.br();
    subsection(w, "Beplankung:");
    line(w, U("kv1 = ") + F(s.Checks.capacities.Kv1, "0.00") + U(" [-]"));
    line(w, U("kv2 = ") + F(s.Checks.capacities.Kv2, "0.00") + U(" [-]"));
    w.br();
    writeCapacityLines(w, s, true);
    writeCapacityLines(w, s, false);
}

// --- 4 ------------------------------------------------------------------------

void writeActions(W& w, const DiaphragmState& s)
{
    const Model& m = s.model;
    const DistributionResults& d = s.Distribution;
    const CheckValues& c = s.Checks;
    const bool x = loadedX(m), y = loadedY(m);
    chapter(w, "4. Beanspruchungen");
    section(w, "4.1 Schubfluss parallel zu den Plattenrändern");
    // No factor is needed between the figures, since 1 kN/m equals 1 N/mm: 12 kN over an effective
    // height of 4 m corresponds to 3 N/mm.
    line(w, x ? U("Wind in x-Richtung: sv,0,d = ") + F(c.actions.x.ShearFlow0, "0.000") + U(" N/mm  (Vd = ") +
                    F(d.DiaphragmShearX, "0.000") + U(" kN / h,eff = ") + F(c.actions.x.EffectiveHeight, "0.000") +
                    U(" m)")
              : U("Wind in x-Richtung: nicht vorhanden"));
    line(w, y ? U("Wind in y-Richtung: sv,0,d = ") + F(c.actions.y.ShearFlow0, "0.000") + U(" N/mm  (Vd = ") +
                    F(d.DiaphragmShearY, "0.000") + U(" kN / h,eff = ") + F(c.actions.y.EffectiveHeight, "0.000") +
                    U(" m)")
              : U("Wind in y-Richtung: nicht vorhanden"));
    w.br();

    section(w, "4.2 längenbezogene Druckbeanspruchung senkrecht zu den Plattenrändern");
    // Both flows must be exactly zero for the single sentence to replace the two direction lines.
    // If one of them is not zero, both directions are listed and a loaded direction without such a
    // flow shows 0.000.
    if (c.actions.x.ShearFlow90 == 0 && c.actions.y.ShearFlow90 == 0) {
        line(w, "Bei Berücksichtigung der effektiven Scheibenhöhe h,eff ohne Ansatz!");
    } else {
        line(w, x ? U("Wind in x-Richtung: sv,90,d = ") + F(c.actions.x.ShearFlow90, "0.000") + U(" N/mm")
                  : U("Wind in x-Richtung: nicht vorhanden"));
        line(w, y ? U("Wind in y-Richtung: sv,90,d = ") + F(c.actions.y.ShearFlow90, "0.000") + U(" N/mm")
                  : U("Wind in y-Richtung: nicht vorhanden"));
    }
    w.br();

    section(w, "4.3 Längskräfte in den Randgurten / Randrippen:");
    // Gathers one direction from three places: moment and edge rib force come from the load
    // distribution, effective height and chord force from the actions, and the stresses from the
    // utilisations. The caller must pass all of them for the same direction.
    auto forces = [&](bool loaded, const char* label, double md, const DirectionActions& a, double edgeRib,
                      const DirectionUtilizations& u) {
        if (!loaded) {
            line(w, U(label) + U("nicht vorhanden"));
        } else {
            line(w, U(label) + U("|max.Md,Scheibe| = ") + F(md, "0.000") + U(" kNm  /  h,eff = ") +
                        F(a.EffectiveHeight, "0.000") + U(" m"));
            line(w, Indent + U("|Nd,Gurte| = ") + F(a.ChordForce, "0.000") + U(" kN"));
            line(w, Indent + U("|Nd,Randrippen| = ") + F(edgeRib, "0.000") + U(" kN"));
            line(w, Indent + U("|max.Sigma,N,Gurt| = ") + F(u.ChordAxialStress, "0.000") +
                        U(" N/mm² (Anteil Längskraft)"));
            line(w, Indent + U("|max.Sigma,M,Gurt| = ") + F(u.ChordBendingStress, "0.000") + U(" N/mm² (Anteil Biegung)"));
            line(w, Indent + U("|max.Sigma,N,Randrippe| = ") + F(u.EdgeRibCompressionStress, "0.000") +
                        U(" N/mm² (Anteil Längskraft)"));
            line(w, Indent + U("|max.Sigma,M,Randrippe| = ") + F(u.EdgeRibBendingStress, "0.000") +
                        U(" N/mm² (Anteil Biegung)"));
        }
        w.br();
    };
    forces(x, "Wind in x-Richtung: ", d.DiaphragmMomentX, c.actions.x, d.EdgeRibForceX, c.x);
    forces(y, "Wind in y-Richtung: ", d.DiaphragmMomentY, c.actions.y, d.EdgeRibForceY, c.y);

    section(w, "4.4 Versatzmomente aus Exzentrizität Wandschwerpunkt/Lastschwerpunkt");
    line(w, "Diese Momente sind durch die jeweils quer zur Belastung stehenden Wände aufzunehmen!");
    line(w, x ? U("Wind in x-Richtung: M,k = ") + F(d.OffsetMomentX, "0.00") + U(" kNm (e = ") +
                    F(d.OffsetEccentricityX, "0.000") + U(" m)")
              : U("Wind in x-Richtung: nicht vorhanden"));
    line(w, y ? U("Wind in y-Richtung: M,k = ") + F(d.OffsetMomentY, "0.00") + U(" kNm (e = ") +
                    F(d.OffsetEccentricityY, "0.000") + U(" m)")
              : U("Wind in y-Richtung: nicht vorhanden"));
    w.br();

    section(w, "4.5 Biegemomente in oberer Beplankung aus Flächenlasten");
    if (m.AreaLoadQ != 0 || m.AreaLoadG.num() != 0) {
        line(w, U("|max.My,d| = ") + F(c.SheathingMomentMd, "0.000") + U(" kNm"));
        line(w, U("|max.Sigma,M,d| = ") + F(c.SheathingBendingStress, "0.000") + U(" N/mm²"));
    } else {
        line(w, "Keine Flächenlasten vorhanden");
    }
    w.br();

    section(w, "4.6 horizontale Wandlasten (charakteristische Werte, ohne Versatzmomente nach Pkt. 4.4)");
    w.br();
    // Lists the wall loads for one wind direction. The column is the wall length along that
    // direction, 8 for lx and 9 for ly, and load maps a wall number to its force.
    auto walls = [&](bool loaded, const char* label, int column, auto load) {
        if (!loaded) {
            line(w, U(label) + U(" nicht vorhanden"));
            w.br();
            return;
        }
        line(w, label);
        w.ul(true);
        w.size(10);
        w << "Wand Nr.\tFh,k [kN]";
        w.br();
        w.ul(false);
        for (int i = 1; i <= m.WallCount && i <= MaxWalls; ++i) {
            // A wall without length along the wind is left out: with lx = 3 and ly = 0 it appears
            // under x but not under y. The printed number stays that of the table in 1.2, so the
            // list may have gaps.
            if (!(m.wall(i, column) > 0))
                continue;
            w << F(i, "0");
            w.tab(2);
            w << F(load(i), "0.00");
            w.br();
        }
        w.br();
    };
    // The range test gives 0.00 for a wall that has no entry in the load array instead of reading
    // outside it.
    walls(x, "Wind in x-Richtung:", 8,
          [&](int i) { return d.WallLoadsX.inRange(i) ? double(d.WallLoadsX(i)) : 0.0; });
    walls(y, "Wind in y-Richtung:", 9,
          [&](int i) { return d.WallLoadsY.inRange(i) ? double(d.WallLoadsY(i)) : 0.0; });
}

// --- 5, verdict and remarks --------------------------------------------------

void writeChecks(W& w, const DiaphragmState& s)
{
    const Model& m = s.model;
    const CheckValues& c = s.Checks;
    const PanelRuleState& r = s.Rules;
    w.br();
    chapter(w, "5. Nachweise");
    section(w, "5.1 Nachweis der Scheibenbeanspruchung");
    auto shear = [&](bool loaded, const char* label, const DirectionUtilizations& u, const DirectionActions& a) {
        if (!loaded) {
            line(w, U(label) + U("nicht vorhanden"));
        } else {
            // The figures in u supply the printed digits and these unrounded ratios decide the
            // mark, so a value just above 1 is still marked as exceeded after its digits have been
            // rounded to 1.
            const ShearRatios eta = unroundedShearRatios(c, u, a);
            line(w, U(label) + U("Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = ") +
                        eta51(u.Shear0, eta.Shear0));
            // Without a flow perpendicular to the edges there is nothing to combine, so both the
            // perpendicular and the combined line say that no check is required.
            if (a.ShearFlow90 > 0) {
                line(w, Indent + U("Ausnutzung Druckbeanspr. senkrecht zu Rändern: eta = sv,90,d / fv,90,d = ") +
                            eta51(u.Shear90, eta.Shear90));
                line(w, Indent + U("Ausnutzung kombiniert: eta = ((sv,0,d / fv,0,d)² + (sv,90,d / fv,90,d)²)^1/2 = ") +
                            eta51(u.ShearCombined, eta.ShearCombined));
            } else {
                line(w, Indent + U("Ausnutzung Druckbeanspr. senkrecht zu Rändern: Nachweis nicht erforderlich"));
                line(w, Indent + U("Ausnutzung Scheibenschub kombiniert: Nachweis nicht erforderlich"));
            }
        }
        w.br();
    };
    shear(loadedX(m), "Wind in x-Richtung: ", c.x, c.actions.x);
    shear(loadedY(m), "Wind in y-Richtung: ", c.y, c.actions.y);

    section(w, "5.2 Nachweis der Randgurte (Anteil Biegung nur, wenn Moment vorhanden)");
    // Prints two utilisations per loaded direction, bending with compression and bending with
    // tension. They go through eta52, so the stored value is itself compared with 1.
    auto chords = [&](bool loaded, const char* label, const DirectionUtilizations& u) {
        if (!loaded) {
            line(w, U(label) + U("nicht vorhanden"));
        } else {
            line(w, U(label) + U("Ausnutzung Druck und Biegung = ") + eta52(u.ChordCompression));
            line(w, Indent + U("Ausnutzung Zug und Biegung = ") + eta52(u.ChordTension));
        }
        w.br();
    };
    chords(loadedX(m), "Wind in x-Richtung: ", c.x);
    chords(loadedY(m), "Wind in y-Richtung: ", c.y);

    section(w, "5.3 Nachweis der Randrippen (Anteil Biegung nur, wenn Moment vorhanden)");
    line(w, loadedX(m) ? U("Wind in x-Richtung: Ausnutzung Druck und Biegung = ") + eta52(c.x.EdgeRib)
                       : U("Wind in x-Richtung: nicht vorhanden"));
    line(w, loadedY(m) ? U("Wind in y-Richtung: Ausnutzung Druck und Biegung = ") + eta52(c.y.EdgeRib)
                       : U("Wind in y-Richtung: nicht vorhanden"));
    w.br();

    section(w, "5.4 Nachweis der Beplankung auf Biegung");
    line(w, m.AreaLoadQ != 0 || m.AreaLoadG.num() != 0
                ? U("Ausnutzung Biegung = ") + eta52(c.UtilizationSheathingBending)
                : U("Keine Biegung in der Beplankung vorhanden!"));
    w.br();

    section(w, "5.5 Nachweis der Halterung der Randgurte / Randrippen gegen Kippen/Knicken");
    const char* held =
        "Bedingung eingehalten, d.h. Gurte / Randrippen in Scheibenebene ausreichend gegen Kippen / Knicken gesichert!";
    const char* notHeld = "Bedingung nicht eingehalten, d.h. Gurte / Randrippen in Scheibenebene nicht ausreichend "
                          "gegen Kippen / Knicken gesichert!!!";
    // The layers decide which rule secures the ribs: with one layer the ratio h/b, with two the
    // rib spacing against the panel thickness. For 15 mm panels the limit is 50 * 15 = 750 mm, so
    // a spacing of 625 mm meets it. The flags arrive already evaluated, and 0 means the condition
    // is met.
    if (m.SingleSheathing) {
        if (r.RibSlendernessFlag == 0) {
            line(w, "Verhältnis h/b der Querschnitte <= 4: Bedingung erfüllt");
            line(w, held);
        } else {
            line(w, "Verhältnis h/b der Querschnitte <= 4: Bedingung nicht erfüllt !!!");
            line(w, notHeld);
        }
    } else if (r.PanelSlendernessFlag == 0) {
        line(w, "Abstand Rippen ar <= 50-fache Beplankungsdicke: Bedingung erfüllt");
        line(w, held);
    } else {
        line(w, "Abstand Rippen ar <= 50-fache Beplankungsdicke: Bedingung nicht erfüllt !!!");
        line(w, notHeld);
        line(w, "Querschnitte sind ggf. zusätzlich auf Knicken/Kippen nachzuweisen!");
    }
    w.br();

    section(w, "5.6 Nachweis der Scheibendurchbiegung");
    // One flag that is not zero is enough to ask for a separate deflection check; the sentence
    // that it may be omitted needs both to be zero.
    line(w, r.DiaphragmProportionFlag != 0 || r.NarrowPanels != 0
                ? "Bedingungen für Entfall Nachweis Durchbiegung nicht eingehalten, d.h. Verformung muss ggf. "
                  "zusätzlich nachgewiesen werden!"
                : "Bedingungen für Entfall Nachweis Durchbiegung eingehalten, d.h. keine weiteren Nachweise notwendig!");
    w.br(2);

    w.bold(true);
    // The verdict is taken from the state and is not worked out from the marks printed above, so a
    // change to the wording or marks in this chapter does not alter it.
    w << (s.AllChecksPassed ? "--> Alle Nachweise werden erfüllt!" : "--> Achtung, es werden nicht alle Nachweise erfüllt!");
    w.bold(false);
    w.br(2);
    // Unlike the preliminary remarks in the head, an empty remark is printed as a blank line. The
    // loop ends at the first index outside the array, even if the count is larger.
    for (int i = 1; i <= m.RemarkLineCount && m.RemarkLines.inRange(i); ++i)
        line(w, m.RemarkLines(i));
    w.br(4);
}

} // namespace

// Fills the box chapter by chapter with one shared writer, so the order of these calls is the
// order of the report. Each chapter runs in its own step, and one that throws does not keep the
// later ones from being written. The caret is set to the start outside the steps, so that happens
// even if a chapter was cut short.
void WriteResultReport(platform::RichTextBox& box, const DiaphragmState& s)
{
    W w(box);
    step([&] { writeHead(w, s); });
    step([&] { writeDimensions(w, s); });
    step([&] { writeSheathing(w, s); });
    step([&] { writeLoads(w, s); });
    step([&] { writeParameters(w, s); });
    step([&] { writeActions(w, s); });
    step([&] { writeChecks(w, s); });
    box.setSelStart(0);
}

// The lambda holds the state by reference and copies nothing: s must stay alive and in place for
// as long as the base window may call it. The plan source is moved into the base and must not be
// used here afterwards.
Form23::Form23(const DiaphragmState& s, PictureSource plan)
    : common::ResultViewWindow([&s](platform::RichTextBox& box) { WriteResultReport(box, s); }, std::move(plan),
                               15270, 11145)
{
    setObjectName(QStringLiteral("Form23"));
    placeControls({120, 120, 15015, 10455, 10680, {12600, 13560, 14160, 14760}});
    SaveFailedMessage = QStringLiteral("Die Datei konnte nicht gespeichert werden!");
    // The twenty blanks of Indent line up with the direction labels in a fixed-pitch font such as
    // Courier; in a proportional font the continuation lines would shift.
    useCourierBase();
    saveOverAnExistingFileOnly();
}

} // namespace timberdiaphragm
