/*
 * Writes the wall's input data and results as formatted text into a rich-text box, from the title
 * block through the system, loads, parameters and capacities to the actions, and then hands over
 * to BuildResultViewChecks. BuildResultView runs the chapters in page order, each in a step of its
 * own. Bold, underline and size stay in force until they are changed, so the helpers switch them
 * back and a new chapter can count on plain 10 pt text. Values are formed inside functions passed
 * to put and line, so one that cannot be formed costs its own line. Form23 is the window that
 * shows the result.
 */
#include "programs/timberwall/print/result_view.h"

#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/print/result_view_text.h"

#include "common/core/utilisation.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace timberwall {

namespace view {

// Throws for an infinite value or NaN, such as the result of a division by zero, so that no such
// text gets into the results. It therefore belongs inside the function passed to put or line;
// called outside, it would end the whole chapter.
QString F(double v, const char* pattern)
{
    if (!std::isfinite(v))
        throw std::domain_error("no number");
    return platform::formatNumber(v, pattern);
}

// Ends without a line feed, unlike section and subsection. The caller sets the gap, which is two
// line feeds before text and one before the picture of chapter 4.
void chapter(W& w, const char* text)
{
    w.bold(true);
    w.size(12);
    w.ul(true);
    w << text;
    w.ul(false);
    w.bold(false);
    w.size(10);
}

// Switches bold and underline off at the end whatever they were before, so a format set by the
// caller does not survive the heading. The size stays at 10.
void section(W& w, const char* text)
{
    w.bold(true);
    w.ul(true);
    w.size(10);
    w << text;
    w.ul(false);
    w.bold(false);
    w.br();
}

void subsection(W& w, const char* text)
{
    w.bold(true);
    w << text;
    w.bold(false);
    w.br();
}

// writeTitle locks the box, so the lock is lifted before the picture goes in. It is not set again
// here.
void picture(W& w, const QImage& image)
{
    w.box().setLocked(false);
    w.box().insertPicture(image);
}

// Keeps the count within 0 to MaxRibs, so a loop from 1 to the result stays within that range of
// rib numbers. A negative count becomes 0 and gives no rib lines.
int ribCount(const Model& m)
{
    return std::clamp(int(m.RibCount), 0, MaxRibs);
}

// The rib counts from 1. With five ribs, 1 is the left edge, 2 to 4 are the inner ribs 1 to 3, and
// 5 is the right edge. With a single rib the first test wins and it is called the left edge rib.
QString ribLabel(int rib, int count)
{
    if (rib == 1)
        return U("Randrippe links: ");
    if (rib == count)
        return U("Randrippe rechts: ");
    return U("Innenrippe ") + QString::number(rib - 1) + U(": ");
}

// The value goes through common::shownUtilisation before it is formatted. markA and markB compare
// the number they are given and not this text, so the caller decides which value the verdict rests
// on.
QString eta2(double eta)
{
    return F(common::shownUtilisation(eta), "0.00");
}

QString eta3(double eta)
{
    return F(common::shownUtilisation(eta, 3), "0.000");
}

// A utilisation of exactly 1 still counts as kept; 1.001 gets the exclamation marks. The trailing
// blank, which markB leaves out, lets more text follow on the same line.
QString markA(double eta)
{
    return eta > 1 ? U(" > 1,00!!! ") : U(" <= 1,00 ");
}

QString markB(double eta)
{
    return eta > 1 ? U(" > 1,00!!!") : U(" <= 1,00");
}

} // namespace view

namespace {

using namespace view;

// An entry of a name list by its code from 1; an empty entry is an empty
// name, a code outside the list fails the line.
QString entry(const QStringList& list, int code)
{
    // A list of five names takes the codes 1 to 5. The check has to come before the access,
    // because QStringList::at does not throw for an index outside the list.
    if (code < 1 || code > list.size())
        throw std::out_of_range("no entry for the code");
    return list.at(code - 1);
}

// --- title block ----------------------------------------------------------------

void writeTitle(W& w, const WallState& s)
{
    const common::ProjectData& p = s.suite.project;
    const Model& m = s.model;
    // The box stays locked through the title and chapter 1. writeLoads lifts the lock before the
    // first picture.
    w.box().setLocked(true);
    w.color(platform::RGB(0, 0, 128));
    w.br();
    w.bold(true);
    w.ul(false);
    w.size(14);
    w.br();
    w << "Eingabedaten und Ergebnisse :";
    w.ul(false);
    w.br();
    w.ul(false);
    w.color(platform::RGB(0, 0, 0));
    w.size(10);
    w << "Bemessung von Wandtafeln nach DIN 1052 (2008)";
    w.br(2);
    w << "Projekt :";
    w.tab();
    // Each project field has a put of its own, so one that cannot be turned into text leaves the
    // others and the layout around them in place.
    put(w, [&] { return p.ProjectName.str(); });
    w.br();
    w << "Position :";
    w.tab();
    put(w, [&] { return p.PositionNumber.str(); });
    w.tab();
    w << p.PositionText;
    w.br();
    w << "Datum :";
    w.tab();
    put(w, [&] { return p.ProjectDate.str(); });
    w.br(2);
    w.bold(false);
    for (int i = 1; i <= 3; ++i) {
        // The range is asked first, so a remark the array does not hold is treated as empty. Empty
        // remarks are skipped together with their line feed: with only the remarks 1 and 3 filled,
        // the two stand directly below each other.
        const QString t = m.PreliminaryRemarkLines.inRange(i) ? m.PreliminaryRemarkLines(i) : QString();
        if (t.isEmpty())
            continue;
        w << t;
        w.br();
    }
    w.br();
    // Underline stays on over this line feed. It ends with the heading of chapter 1, where chapter
    // switches it off.
    w.ul(true);
    w.br();
}

// --- chapter 1 ---------------------------------------------------------------------

// A code or board index held with a fraction names the entry it rounds to.
QString sheathingName(const WallState& s, double material, const common::Cell& boardIndex)
{
    // A board number that is a text names no board: the line is left out.
    if (material >= 13)
        return s.Boards.at(listEntryOf(boardNumberOf(boardIndex).value_or(0))).name();
    // Below 13 the code itself names the material. From 13 on the board index does, and the code
    // serves only as the switch.
    return entry(SheathingMaterialNames(), listEntryOf(material));
}

// Common shape for both sheathings. It is as wide as layer 1 needs, with cells and an optional
// flag; the plain values of layer 2 are converted to fit in writeSystem.
struct SheathingLayer {
    int number;
    double material;
    common::Cell boardIndex;
    common::Cell serviceClass;
    double thickness, panelWidth;
    std::optional<bool> jointed; // none: a text, which leaves the line empty
};

// The last line has no line feed of its own.
void sheathingLines(W& w, const WallState& s, const SheathingLayer& l)
{
    // The text lines use line and the closing joint sentence uses put, so the caller sets the gap
    // after the block: none after sheathing 1 on its own, two line feeds before whatever comes
    // next.
    line(w, [&] { return U("Material = ") + sheathingName(s, l.material, l.boardIndex); });
    line(w, [&] {
        return U("Nutzungsklasse für Beplankung %1: NKL ").arg(l.number) + l.serviceClass.str();
    });
    line(w, [&] { return U("Plattendicke t = ") + F(l.thickness, "0.0") + U(" mm"); });
    line(w, [&] { return U("Plattenbreite lp = ") + F(l.panelWidth / 1000, "0.000") + U(" m"); });
    put(w, [&] {
        if (!l.jointed)
            return QString();
        return *l.jointed ? U("Die Beplankung ist horizontal einmal gestossen.")
                          : U("Die Beplankung ist horizontal nicht gestossen.");
    });
}

// Filled by position in writeSystem for both layers. Six doubles and three flags follow one
// another, so a change in the order of fields has to be made in both calls as well, and the
// compiler will not point out a mix-up.
struct FastenerLayer {
    int type, nailSize;
    double spacing, diameter, length, thread, head, strength;
    bool staggered, predrilled, countersunk;
};

// The first line goes in directly, each further one after a line feed; a
// line whose condition does not hold goes with its line feed.
void fastenerLines(W& w, const FastenerLayer& f)
{
    const int t = f.type;
    put(w, [&] {
        QString text = U("VM = ") + entry(FastenerTypeNames(), t);
        // For type 1 the nail size counts from 1 and reads the entry before it, so size 1 reads
        // entry 0. A size outside the table throws and takes the whole first line with it, type
        // name included.
        if (t == 1) {
            if (f.nailSize < 1 || f.nailSize > int(SheathingNailTable().size()))
                throw std::out_of_range("no nail of that size");
            text += U(" ") + SheathingNailTable()[std::size_t(f.nailSize - 1)].size;
        }
        return text;
    });
    // The line feed is made before put and outside it. A line that fails therefore leaves an empty
    // row, and the block ends without a line feed, so the caller can add the gap.
    const auto next = [&w](auto&& make) {
        w.br();
        put(w, make);
    };
    next([&] { return U("Abstand av = ") + F(f.spacing, "0") + U(" mm"); });
    // For type 1 the size from the nail table already stands in the first line, and the lines for
    // diameter and length are left out.
    if (t != 1) {
        next([&] { return U("Nenndurchmesser d = ") + F(f.diameter, "0.00") + U(" mm"); });
        next([&] { return U("Nennlänge ln = ") + F(f.length, "0.0") + U(" mm"); });
    }
    // The type decides on thread, head and predrilling. Type 2 shows all three, type 1 head and
    // predrilling, and types 3 and 8 none of them.
    if (t == 2 || t == 4 || t == 5)
        next([&] { return U("Gewindelänge lg = ") + F(f.thread, "0.0") + U(" mm"); });
    if (t != 3 && t != 6 && t != 8)
        next([&] { return U("Kopfdurchmesser dk = ") + F(f.head, "0.0") + U(" mm"); });
    next([&] { return U("Zugfestigkeit fuk = ") + F(f.strength, "0.0") + U(" N/mm²"); });
    if (f.staggered)
        next([] { return U("VM werden zweireihig, versetzt angeordnet (doppelte Anzahl)"); });
    if (t == 1 || t == 2 || t == 4 || t == 5)
        next([&] { return f.predrilled ? U("VM wird vorgebohrt") : U("VM wird nicht vorgebohrt"); });
    next([&] {
        return f.countersunk ? U("VM wird versenkt eingeschlagen / eingeschraubt")
                             : U("VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt");
    });
}

// Writes sections 1.1 to 1.4. The parts for sheathing 2 and its fasteners each start with their
// own two line feeds inside the condition, so a one-sided wall leaves no empty rows behind.
void writeSystem(W& w, const WallState& s)
{
    const Model& m = s.model;
    chapter(w, "1. System");
    // Unlike the other chapters, bold stays on after this heading.
    w.bold(true);
    // The bold reaches over these line feeds and the heading of 1.1 and no further, because
    // section switches it off at its end.
    w.br(2);
    section(w, "1.1 Abmessungen");
    line(w, [&] { return U("Wandlänge l = ") + F(m.WallLength, "0.000") + U(" m"); });
    line(w, [&] { return U("Wandhöhe h = ") + F(m.WallHeight, "0.000") + U(" m"); });
    line(
        w,
        [&] {
            return U("Abstand der Rippen ar = ") + F(m.WallRibSpacing / 1000, "0.000") + U(" m  (ar,Rest = ") +
                   F(m.RibSpacingRemainder / 1000, "0.000") + U(" m)");
        },
        2);

    section(w, "1.2 Querschnittswerte/Material Rippen");
    line(w, [&] { return U("Holzfestigkeitsklasse = ") + entry(TimberGradeNames(), m.RibMaterial); });
    line(w, [&] { return U("Nutzungsklasse für Rippen: NKL ") + m.RibServiceClass.str(); }, 2);
    // From millimetres to centimetres: 60 and 140 are shown as 6 by 14 cm.
    const auto bh = [](double b, double h) {
        return U("b/h = ") + F(b / 10, "0.0") + U("/") + F(h / 10, "0.0") + U(" cm");
    };
    subsection(w, "1.2.1 Randrippen");
    line(w, [&] { return bh(m.EdgeRibWidth, m.EdgeRibHeight); });
    line(w, [&] { return U("A = ") + F(m.EdgeRibArea, "0.000") + U(" cm²"); });
    line(w, [&] { return U("Wy = ") + F(m.EdgeRibSectionModulusY, "0.000") + U(" cm³"); }, 2);
    subsection(w, "1.2.2 Innenrippen");
    line(w, [&] { return bh(m.InnerRibWidth, m.InnerRibHeight); });
    line(w, [&] { return U("A = ") + F(m.InnerRibArea, "0.000") + U(" cm²"); });
    line(w, [&] { return U("Wy = ") + F(m.InnerRibSectionModulusY, "0.000") + U(" cm³"); }, 2);
    // Head and bottom rib lie flat: the rib depth is their width.
    subsection(w, "1.2.3 Kopf-/Fussrippen");
    line(w, [&] { return bh(m.InnerRibHeight, m.HeadBottomRibHeight); });
    // Two lengths in millimetres multiplied and divided by 100 give cm²: 60 by 140 is 84 cm².
    line(w, [&] { return U("A = ") + F(m.HeadBottomRibHeight * m.EdgeRibHeight / 100, "0.000") + U(" cm²"); }, 2);
    const auto overhang = [](const char* side, bool through) {
        return U("Fussrippe ") + U(side) +
               (through ? U(" durchgehend (Überstand ü = 3cm wird beidseitig angesetzt für A,ef)")
                        : U(" bündig (Überstand ü = 3cm wird nur einseitig angesetzt für A,ef)"));
    };
    line(w, [&] { return overhang("links", m.BottomRibOverhangLeft); });
    line(w, [&] { return overhang("rechts", m.BottomRibOverhangRight); }, 2);

    section(w, "1.3 Beplankung");
    line(
        w,
        [&] {
            return m.SingleSheathing ? U("Die Wandtafel ist nur einseitig beplankt!")
                                     : U("Die Wandtafel ist zweiseitig beplankt!");
        },
        2);
    subsection(w, "1.3.1 Beplankung 1");
    // The material code and the joint of layer 1 are read through helpers, since the entry may be
    // something other than a number or flag. An unreadable joint arrives here as an empty
    // optional.
    sheathingLines(w, s,
                   {1, materialCodeOf(m.Sheathing1Material), m.Sheathing1BoardIndex, m.Sheathing1ServiceClass,
                    m.Sheathing1Thickness, m.Sheathing1PanelWidth, jointOf(m.Sheathing1HorizontalJoint)});
    if (!m.SingleSheathing) {
        w.br(2);
        subsection(w, "1.3.2 Beplankung 2");
        // The plain values of layer 2 are wrapped to fit the common shape: the material and board
        // index as doubles, the service class as a 16-bit cell. The joint is an ordinary flag, so
        // the optional is always filled and the sentence is never left empty.
        sheathingLines(w, s,
                       {2, double(m.Sheathing2Material), double(m.Sheathing2BoardIndex),
                        common::Cell::int16(m.Sheathing2ServiceClass), m.Sheathing2Thickness, m.Sheathing2PanelWidth,
                        m.Sheathing2HorizontalJoint});
    }
    w.br(2);
    section(w, "1.4 Verbindungsmittel VM");
    w.br();
    subsection(w, "1.4.1 für Beplankung 1");
    fastenerLines(w, {m.FastenerType1, m.NailSize1, m.FastenerSpacing1, m.FastenerDiameter1, m.FastenerLength1,
                      m.ThreadLength1, m.HeadDiameter1, m.FastenerTensileStrength1, m.StaggeredRows1, m.Predrilled1,
                      m.Countersunk1});
    if (!m.SingleSheathing) {
        w.br(2);
        subsection(w, "1.4.2 für Beplankung 2");
        fastenerLines(w, {m.FastenerType2, m.NailSize2, m.FastenerSpacing2, m.FastenerDiameter2, m.FastenerLength2,
                          m.ThreadLength2, m.HeadDiameter2, m.FastenerTensileStrength2, m.StaggeredRows2,
                          m.Predrilled2, m.Countersunk2});
    }
}

// --- chapter 2 ---------------------------------------------------------------------

// The loading picture at the size the load dialog shows it.
constexpr QSize kLoadPictureSize(416, 400);

// Starts with two line feeds because the fastener lines of chapter 1 end without one.
void writeLoads(W& w, const Model& m)
{
    w.br(2);
    chapter(w, "2. Belastung");
    w.br(2);
    static const char* const kled[] = {"ständig", "lang", "mittel", "kurz"};
    // The codes 1 to 4 read the entries 0 to 3; any other code is shown as "sehr kurz", which also
    // keeps the access within the array.
    const int k = m.LoadDurationClass;
    w << U("KLED für veränderliche Lasten = ") + U(k >= 1 && k <= 4 ? kled[k - 1] : "sehr kurz");
    w.br();
    // Every value other than 1 and 2 is treated as 3. The same kind picks the picture and the load
    // lines below, so the two always agree.
    const int kind = m.PanelLoadingKind == 1 || m.PanelLoadingKind == 2 ? m.PanelLoadingKind : 3;
    w.box().setLocked(false);
    // The picture has a step of its own within the chapter, so trouble in drawing it does not take
    // the load lines with it.
    step([&] { picture(w, loadPicture(kind, m.WindAcrossPresent, kLoadPictureSize)); });
    w.br();
    const auto load = [](const char* label, double v, const char* unit) {
        return U(label) + F(v, "0.000") + U(unit);
    };
    section(w, "2.1 Horizontale Lasten");
    if (kind == 2)
        line(w, [] { return U("Keine Horizontallasten vorhanden!"); }, 2);
    else
        line(w, [&] { return load("Fv,k = ", m.RackingLoad, " kN"); }, 2);
    section(w, "2.2 Vertikale Lasten");
    // With kind 1 the self-weight is the last line of the section and gets the two line feeds that
    // close it. Otherwise the q,k line closes the section and this one needs a single line feed.
    line(w, [&] { return load("Eigengewicht Wand g,k,Wand = ", m.WallSelfWeightLoad, " kN/m"); }, kind == 1 ? 2 : 1);
    if (kind != 1) {
        line(w, [&] { return load("Fc,g,k = ", m.PointLoadG, " kN (Einzellasten auf die Rippen, ständig )"); });
        line(w, [&] { return load("Fc,q,k = ", m.PointLoadQ, " kN (Einzellasten auf die Rippen, veränderlich)"); });
        line(w, [&] { return load("g,k = ", m.LineLoadG, " kN/m (Gleichlast am Wandkopf, ständig )"); });
        line(w, [&] { return load("q,k = ", m.LineLoadQ, " kN/m (Gleichlast am Wandkopf, veränderlich )"); }, 2);
    }
    section(w, "2.3 Wind quer auf Wandebene");
    if (m.WindAcrossPresent)
        put(w, [&] { return load("Wind quer zur Wand w,k = ", m.WindAcrossLoad, " kN/m²"); });
    else
        w << "Kein Wind quer zur Wand vorhanden!";
    w.br(2);
}

// --- chapter 3.1 and 3.2 -------------------------------------------------------------

bool isStaple(int type)
{
    // The two types decide whether the sentence on the staple angle appears in section 3.1. They
    // are the same two that fastenerLines shows without thread, head and predrilling.
    return type == 3 || type == 8;
}

const char* const kJointNote =
    "Festigkeiten um 1/6 abgemindert wegen horizontal gestossener Beplankung und Plattenlänge < halbe Wandhöhe!";

// Steps kmod to G,05 of one sheathing, the last without a line feed, and the
// note where the capacity routine took 5/6 of that sheathing.
void sheathingStrengths(W& w, const Model& m, int layer)
{
    const timber::MaterialValues& v = m.Materials;
    // The layers count from 1, the material arrays from 0. Only 1 and 2 may be passed; a layer of
    // 0 would become a huge unsigned index.
    const std::size_t i = std::size_t(layer - 1);
    const timber::SheathingMaterialValues& s = v.sheathing[i];
    const auto nmm2 = [](const char* label, double value) { return U(label) + F(value, "0.000") + U(" N/mm² "); };
    line(w, [&] { return U("kmod = ") + F(v.KmodSheathing[i], "0.00") + U(" [-] "); });
    line(w, [&] { return U("kmod,VM = ") + F(v.KmodConnection[i], "0.00") + U(" [-] "); });
    line(w, [&] { return nmm2("Schubfestigkeit fv,d = ", s.Fvd); });
    line(w, [&] { return nmm2("Druckfestigkeit fc,d = ", s.Fcd); });
    line(w, [&] { return nmm2("Biegefestigkeit fm,d = ", s.Fmd); });
    line(w, [&] { return nmm2("G,mean = ", s.GMean); });
    put(w, [&] { return nmm2("G,05 = ", s.G05); });
    // The joint, the panel length and the wall height alone decide; a panel
    // exactly half the wall height gets the note too. Layer 1's flag counts
    // only where it holds True (-1).
    const bool joint = layer == 1 ? m.Sheathing1HorizontalJoint.num() == -1 : m.Sheathing2HorizontalJoint;
    const double length = layer == 1 ? m.Sheathing1PanelWidth : m.Sheathing2PanelWidth;
    // Millimetres are turned into metres before the comparison. A panel of 1250 mm in a wall 2.6 m
    // high gives 1.25 against 1.3 and gets the note; with 2.4 m the limit is 1.2 and it does not.
    // The line feed belongs to the note, so the block ends without one either way.
    if (joint && length / 1000 <= 0.5 * m.WallHeight) {
        w.br();
        w << kJointNote;
    }
}

// Writes sections 3.1 and 3.2. The fixed sentences go in directly, since nothing in them can fail,
// while lines that hold numbers go through put or line.
void writeParameters(W& w, const Model& m)
{
    w.bold(true);
    w.size(12);
    w.ul(true);
    w << "3. Bemessungsparameter / Festigkeiten etc.";
    w.ul(false);
    w.bold(false);
    w.size(10);
    w.br(2);
    section(w, "3.1 Bemessungsparameter");
    // Only method 1 counts as the simplified procedure; any other value gives the sentence on the
    // exact one.
    w << (m.FastenerMethod == 1 ? "-> Tragfähigkeiten für die Verbindungsmittel nach vereinfachtem Verfahren gem. DIN "
                                  "1052(2008), 12.2 bis 12.8"
                                : "-> Tragfähigkeiten für die Verbindungsmittel nach genauem Verfahren gem. DIN "
                                  "1052(2008), Anhang G.2.2");
    w.br();
    w << (m.RdIncrease20 ? "-> Erhöhung der Tragfähigkeit Rd für VM um 20% für allseitig schubsteife Verbindung nach "
                           "DIN 1052(2008) 10.6 (4)!"
                         : "-> Keine Erhöhung der Tragfähigkeit Rd für VM um 20% für allseitig schubsteife Verbindung "
                           "nach DIN 1052(2008) 10.6 (4)!");
    w.br();
    w << (m.RopeEffect ? "-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird angesetzt!"
                       : "-> Erhöhung Rd mit deltaRd infolge des Einhängeeffektes wird nicht angesetzt!");
    w.br();
    // Only the split (2) forms the shares; any other value leaves the loads
    // on the ribs.
    if (m.VerticalLoadDistribution != 2) {
        w << "-> Verteilung der Vertikallasten vereinfacht nur über die Rippen angesetzt ";
    } else {
        w << "-> Verteilung der Vertikallasten genau gemäß der jeweiligen Beanspruchbarkeit von Platte/Rippe";
        w.br();
        // Fractions are shown as percentages: 0.85 and 0.15 become 85 and 15 with two decimals.
        // The shares are taken as stored and not made to add up to 100.
        put(w, [&] {
            return U("   (Anteil Rippen = ") + F(100 * m.RibVerticalShare, "0.00") + U("%, Anteil Beplankung = ") +
                   F(100 * m.SheathingVerticalShare, "0.00") + U("%)");
        });
    }
    // The stored type of sheathing 2 counts also on a one-sided wall.
    if (isStaple(m.FastenerType1) || isStaple(m.FastenerType2)) {
        // Both branches above end without a line feed, so this one belongs to the staple sentence
        // and disappears with it. The two that close the section follow in either case.
        w.br();
        put(w, [&] {
            return m.StapleAngleClass == 1
                       ? U("-> Für Klammern wird der Winkel beta zwischen Klammerrücken und Faserrichtung des "
                           "Holzes mit ") +
                             F(m.StapleAngle, "0.0") + U("° angesetzt")
                       : U("-> Der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes ist kleiner 30°");
        });
    }
    w.br(2);

    const timber::MaterialValues& v = m.Materials;
    w.bold(true);
    w.ul(true);
    w << "3.2 Festigkeiten";
    w.ul(false);
    w.bold(false);
    w.br(2);
    subsection(w, "Rippen:");
    line(w, [&] { return U("kmod,Rippen = ") + F(v.KmodRib, "0.00") + U(" [-]"); });
    line(w, [&] { return U("Biegefestigkeit fm,d = ") + F(v.rib.RibFmd, "0.000") + U(" N/mm² "); });
    line(w, [&] { return U("Druckfestigkeit fc0,d = ") + F(v.rib.RibFc0d, "0.000") + U(" N/mm² "); });
    line(w, [&] { return U("Druckfestigkeit fc90,d = ") + F(v.rib.RibFc90d, "0.000") + U(" N/mm²"); });
    line(w, [&] { return U("Zugfestigkeit ft0,d = ") + F(v.rib.RibFt0d, "0.000") + U(" N/mm²"); }, 2);
    subsection(w, "Beplankung 1:");
    sheathingStrengths(w, m, 1);
    // The gap before the second block sits inside the condition; the two line feeds after it close
    // section 3.2 for one-sided and two-sided walls alike.
    if (!m.SingleSheathing) {
        w.br(2);
        subsection(w, "Beplankung 2:");
        sheathingStrengths(w, m, 2);
    }
    w.br(2);
}

// --- chapter 3.3 --------------------------------------------------------------------

QString rdLine(double rd, int layer, double thicknessFactor, double penetrationFactor)
{
    // Full capacity needs both factors at 1 or more. A thickness factor of 1.0 with a penetration
    // factor of 0.9 adds the note.
    const bool full = thicknessFactor >= 1 && penetrationFactor >= 1;
    return U("Abscherfestigkeit Rd = ") + F(rd, "0.000") + U(" N (je VM, Beplankung %1)").arg(layer) +
           (full ? QString() : U(" --> abgemindert wegen t,vorh < t,req (Beplankungsdicke)"));
}

// Supplies the sentence only. The capacities beside it are printed as the model holds them,
// without a factor being applied here.
QString eightyPercent(int weaker, int other)
{
    return U("-> Wird nur zu 80% angesetzt, da Beplankung %1 weniger tragfähig als Beplankung %2!")
        .arg(weaker)
        .arg(other);
}

// One direction: the values per sheathing with their 80 % notes, the total,
// the formula and the three terms of each sheathing.
struct Direction {
    const char* index; // "0" or "90"
    const char* sense; // "parallel" or "senkrecht"
    const char* formula;
    // The values of layer 1, layer 2 and the whole wall. The total comes from the model, so it
    // need not be the plain sum of the two lines printed above it.
    double c1, c2, total;
    // The terms inside the minimum, in the order of the formula text: f for the fastener, p for
    // the panel, b for slenderness, each with the number of its layer.
    double f1, p1, b1, f2, p2, b2;
};

// Writes one direction as a block that ends without a line feed; writeCapacities sets the gap
// after each call. On a one-sided wall nothing of layer 2 is written, even if values for it are
// still stored.
void direction(W& w, const Model& m, const Direction& d)
{
    const bool two = !m.SingleSheathing;
    const QString name = U("fv,%1,d").arg(U(d.index));
    const QString what = U(" N/mm (längenbezogene Schubfestigkeit %1 zum Plattenrand, ").arg(U(d.sense));
    put(w, [&] { return name + U(",1 = ") + F(d.c1, "0.000") + what + U("Beplankung 1)"); });
    // Only the weaker layer gets the note. With 8 and 10 it follows layer 1, with 10 and 8 it
    // follows layer 2, and with equal values both strict comparisons fail and there is none.
    if (two && d.c1 < d.c2) {
        w.br();
        w << eightyPercent(1, 2);
    }
    if (two) {
        w.br();
        put(w, [&] { return name + U(",2 = ") + F(d.c2, "0.000") + what + U("Beplankung 2)"); });
        if (d.c2 < d.c1) {
            w.br();
            w << eightyPercent(2, 1);
        }
    }
    w.br();
    line(w, [&] { return name + U(",gesamt = ") + F(d.total, "0.000") + what + U("gesamt)"); });
    w << d.formula;
    w.br();
    // Shows the three terms side by side without picking the smallest, so the reader can see which
    // one governs. One term that is not a finite number makes F throw and drops the whole line of
    // that layer.
    const auto terms = [&](int layer, double f, double p, double b) {
        return name + U(",%1 = min[").arg(layer) + F(f, "0.000") + U("; ") + F(p, "0.000") + U("; ") +
               F(b, "0.000") + U("] (Beplankung %1)").arg(layer);
    };
    put(w, [&] { return terms(1, d.f1, d.p1, d.b1); });
    if (two) {
        w.br();
        put(w, [&] { return terms(2, d.f2, d.p2, d.b2); });
    }
}

// Writes section 3.3 from values the model already holds; nothing is computed here. The Rd line of
// the second fastener depends on the same one-sided flag that direction checks for its own layer 2
// lines.
void writeCapacities(W& w, const Model& m)
{
    w.bold(true);
    w.ul(true);
    w << "3.3 Tragfähigkeiten";
    w.ul(false);
    w.bold(false);
    w.br(2);
    subsection(w, "Verbindungsmittel:");
    put(w, [&] { return rdLine(m.FastenerRd1, 1, m.Fastener1ThicknessFactor, m.Fastener1PenetrationFactor); });
    if (!m.SingleSheathing) {
        w.br();
        put(w, [&] { return rdLine(m.FastenerRd2, 2, m.Fastener2ThicknessFactor, m.Fastener2PenetrationFactor); });
    }
    w.br(2);
    subsection(w, "Beplankung:");
    line(w, [&] { return U("kv1 = ") + F(m.ShearFactorKv1, "0.00") + U(" [-]"); });
    line(w, [&] { return U("kv2 = ") + F(m.ShearFactorKv2, "0.00") + U(" [-]"); }, 2);
    // The braces fill Direction by position: three texts, the two layers and the total, then three
    // terms for layer 1 and three for layer 2. The formula text has to list its terms in that same
    // order, or numbers and formula no longer match.
    direction(w, m,
              {"0", "parallel", "fv,0,d = min[kv1*Rd/av; kv1*kv2*fv,d*t; kv1*kv2*fv,d*35*t²/ar]",
               m.ShearCapacity0Sheathing1, m.ShearCapacity0Sheathing2, m.ShearCapacity0,
               m.Sheathing1FastenerShearCapacity, m.Sheathing1PanelShearCapacity,
               m.Sheathing1SlendernessShearCapacity, m.Sheathing2FastenerShearCapacity,
               m.Sheathing2PanelShearCapacity, m.Sheathing2SlendernessShearCapacity});
    w.br(2);
    direction(w, m,
              {"90", "senkrecht", "fv,90,d = min[Rd/av; kv2*fc,d*t; kv2*fc,d*20*t²/ar]", m.ShearCapacity90Sheathing1,
               m.ShearCapacity90Sheathing2, m.ShearCapacity90, m.Sheathing1FastenerCapacity90,
               m.Sheathing1PanelCapacity90, m.Sheathing1SlendernessCapacity90, m.Sheathing2FastenerCapacity90,
               m.Sheathing2PanelCapacity90, m.Sheathing2SlendernessCapacity90});
    w.br(2);
}

// --- chapter 4 ----------------------------------------------------------------------

// One line per rib with its label, the symbol's text and the unit.
template <class Value>
void ribLines(W& w, const Model& m, const char* symbol, const char* unit, Value&& value)
{
    // The count is taken once and serves both as the end of the loop and for the label of the
    // right edge rib. With no ribs, the section keeps its heading and has no lines.
    const int n = ribCount(m);
    for (int i = 1; i <= n; ++i)
        line(w, [&] { return ribLabel(i, n) + U(symbol) + F(value(i), "0.000") + U(unit); });
}

// Writes chapter 4. Sections 4.3 to 4.6 share ribLines and differ only in symbol, unit and the
// function that fetches the value of a rib, so another value per rib needs just one more such
// call.
void writeActions(W& w, const Model& m)
{
    chapter(w, "4. Beanspruchungen");
    w.br();
    // Drawn in a step of its own, so the sections after it are written even if the picture cannot
    // be made.
    step([&] { picture(w, shearFlowPicture()); });
    w.br();
    section(w, "4.1 Schubfluss parallel zu den Plattenrändern");
    line(w, [&] { return U("sv,0,d = ") + F(m.ShearFlow0, "0.000") + U(" N/mm"); }, 2);
    section(w, "4.2 längenbezogene Druckbeanspruchung senkrecht zu den Plattenrändern:");
    line(w, [&] { return U("sv,90,d = ") + F(m.ShearFlow90, "0.000") + U(" N/mm"); }, 2);
    section(w, "4.3 Druckkräfte für Schwellenpressung");
    ribLines(w, m, "Fc,d = ", " kN", [&m](int i) { return m.RibSillCompressionForce(i); });
    w.br();
    section(w, "4.4 Druckkräfte für Stabilitätsnachweis");
    // The force for the stability check is added up here, rib by rib, from the permanent and the
    // variable part: 12 kN and 8 kN are shown as 20 kN.
    ribLines(w, m, "Fc,d = ", " kN",
             [&m](int i) { return m.RibCompressionPermanent(i) + m.RibCompressionVariable(i); });
    w.br();
    section(w, "4.5 Zugkräfte für Nachweis Längszug Rippen");
    ribLines(w, m, "Ft,d = ", " kN", [&m](int i) { return m.RibTensionForce(i); });
    // Without wind across the wall, section 4.6 goes entirely, heading and leading line feed
    // included.
    if (m.WindAcrossPresent) {
        w.br();
        section(w, "4.6 Momente aus Wind quer zur Plattenebene");
        ribLines(w, m, "My,d = ", " kNm", [&m](int i) { return m.RibWindMoment(i); });
    }
}

} // namespace

// The order is the order of the text, and each chapter builds on the format and lock the one
// before leaves. With a step for each chapter, a failure outside the single lines ends that
// chapter only. The checks are added last, directly into the same box. Nothing here empties the
// box first.
void BuildResultView(platform::RichTextBox& box, const WallState& s)
{
    W w(box);
    const Model& m = s.model;
    step([&] { writeTitle(w, s); });
    step([&] { writeSystem(w, s); });
    step([&] { writeLoads(w, m); });
    step([&] { writeParameters(w, m); });
    step([&] { writeCapacities(w, m); });
    step([&] { writeActions(w, m); });
    BuildResultViewChecks(box, s);
}

// The function handed to the base class holds a reference to the wall state and no copy, so the
// state must still exist whenever the base class calls it to fill the box.
Form23::Form23(const WallState& s, PictureSource systemPicture)
    : common::ResultViewWindow([&s](platform::RichTextBox& box) { timberwall::BuildResultView(box, s); },
                               std::move(systemPicture), 15270, 11145)
{
    setObjectName(QStringLiteral("Form23"));
    placeControls({120, 120, 15015, 10455, 10680, {12600, 13560, 14160, 14760}});
    useCourierBase();
}

void Form23::ComEnde_Click()
{
    // The text goes with the window; the next opening writes it afresh.
    Rbox1->setText(QString());
    // The base class handler has to be called as well, since this override replaces it and does
    // nothing itself beyond emptying the text.
    common::ResultViewWindow::ComEnde_Click();
}

} // namespace timberwall
