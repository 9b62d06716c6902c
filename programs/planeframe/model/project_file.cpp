#include "programs/planeframe/model/project_file.h"

#include "common/core/data_file_read.h"

#include "programs/planeframe/model/result_sets.h"

#include "programs/planeframe/model/analysis_arrays.h"

#include "common/core/profile_table.h"
#include "common/core/steel_profile_series.h"
#include "common/core/text_form.h"
#include "platform/core/message_box.h"

#include <QFileInfo>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace planeframe {

using common::Field;
using common::TextReader;
using common::TextWriter;

namespace {

const QString projectExtension = QStringLiteral("fr4");

// The file name with its last three characters replaced.
QString withExtension(const QString& name, const char* ext)
{
    return name.left(name.size() - 3) + QLatin1String(ext);
}

void showError(const QString& text)
{
    platform::MsgBox(text, platform::vbOKOnly | platform::vbCritical, QStringLiteral("Fehler"));
}

void writeRecords(const Model& m, TextWriter& w)
{
    const int nodes = m.nodeCount();
    const int bars = m.barCount();
    const int cases = m.LoadCaseCount;
    const int combos = m.LfkCount;

    w.record({Field::int16(m.CrossSectionCount)});
    w.record({Field::any(m.NodeCount)});
    w.record({Field::any(m.BarCount)});
    w.record({Field::int16(m.LoadCaseCount)});
    for (int s = 1; s <= m.CrossSectionCount; ++s)
        for (int r = 1; r <= CrossSectionRows; ++r)
            w.record({Field::any(m.CrossSectionTable(s, r))});
    for (int n = 1; n <= nodes; ++n) {
        w.record({Field::any(m.NodeX(n))});
        w.record({Field::any(m.NodeZ(n))});
        for (int k = 1; k <= NodeComponents; ++k)
            w.record({Field::any(m.NodeFreedom(k, n))});
    }
    for (int b = 1; b <= bars; ++b)
        for (int c = 1; c <= 9; ++c)
            w.record({Field::any(m.BarTable(c, b))});
    for (int lc = 1; lc <= cases; ++lc) {
        w.record({Field::int16(m.BarLoadCount(lc))});
        w.record({Field::any(m.NodeLoadCount(lc))});
        w.record({Field::single(m.LoadCaseFactor(lc))});
        for (int k = 1; k <= m.BarLoadCount(lc); ++k) {
            w.record({Field::any(m.BarLoadBar(lc, k))});
            w.record({Field::any(m.BarLoadType(lc, k))});
            w.record({Field::int16(m.BarLoadDirection(lc, k))});
            w.record({Field::any(m.BarLoadQxStart(lc, k))});
            w.record({Field::any(m.BarLoadQxEnd(lc, k))});
            w.record({Field::any(m.BarLoadQzStart(lc, k))});
            w.record({Field::any(m.BarLoadQzEnd(lc, k))});
            w.record({Field::any(m.BarLoadQnStart(lc, k))});
            w.record({Field::single(m.BarLoadQnEnd(lc, k))});
            w.record({Field::any(m.BarLoadPx(lc, k))});
            w.record({Field::any(m.BarLoadPz(lc, k))});
            w.record({Field::any(m.BarLoadPEntered(lc, k))});
            w.record({Field::single(m.BarLoadMoment(lc, k))});
            w.record({Field::any(m.BarLoadX(lc, k))});
        }
        const int nodeLoads = m.NodeLoadCount(lc).toInt();
        for (int k = 1; k <= nodeLoads; ++k) {
            w.record({Field::any(m.NodeLoadNode(lc, k))});
            w.record({Field::any(m.NodeLoadFx(lc, k))});
            w.record({Field::any(m.NodeLoadFz(lc, k))});
            w.record({Field::any(m.NodeLoadM(lc, k))});
        }
    }
    w.record({Field::int16(m.PureTruss)});
    w.record({Field::any(m.project().ProjectName), Field::any(m.project().PositionNumber),
              Field::any(m.project().ProjectDate)});
    for (int lc = 1; lc <= cases; ++lc)
        w.record({Field::int16(m.LoadCaseCategory(lc))});
    w.record({Field::text(m.project().PositionText)});
    for (int i = 1; i <= PreliminaryRemarkSlots; ++i)
        w.record({Field::text(m.PreliminaryRemarkLines(i))});
    for (int lc = 1; lc <= cases; ++lc)
        w.record({Field::text(m.LoadCaseName(lc))});
    w.record({Field::int16(m.RemarkLineCount)});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        w.record({Field::text(m.RemarkLines(i))});
    for (int a = 1; a <= ActionCount; ++a)
        for (int k = 1; k <= PsiCount; ++k)
            w.record({Field::dbl(m.ActionPsi(k, a))});
    for (int a = 1; a <= ActionCount; ++a)
        w.record({Field::dbl(m.ActionGammaF(a))});
    w.record({Field::int16(m.CalculationMode), Field::int16(m.LfkCount)});
    for (int l = 1; l <= combos; ++l) {
        w.record({Field::int16(m.LfkTermCount(l))});
        for (int t = 1; t <= m.LfkTermCount(l); ++t)
            for (int v = 1; v <= LfkTermValues; ++v)
                w.record({Field::dbl(m.LfkTerms(v, t, l))});
    }
    w.record({Field::int16(m.ImposedLoadCategory)});
    for (int b = 1; b <= bars; ++b)
        w.record({Field::single(m.BarSelfWeight(b))});
    for (int n = 1; n <= nodes; ++n)
        for (int k = 1; k <= NodeComponents; ++k)
            w.record({Field::single(m.NodeSpring(k, n))});
    w.record({Field::int16(m.ReservedFileInteger)});
    for (int b = 1; b <= bars; ++b)
        w.record({Field::boolean(m.BarCompressionFailure(b))});
    for (int l = 1; l <= combos; ++l)
        w.record({Field::boolean(m.LfkAccidental(l))});
    for (int b = 1; b <= bars; ++b) {
        w.record({Field::single(m.BarBeddingModulus(b))});
        w.record({Field::single(m.BarBeddingWidth(b))});
    }
    for (int b = 1; b <= bars; ++b) {
        w.record({Field::any(m.BarBucklingBetaY(b))});
        w.record({Field::single(m.BarBucklingBetaZ(b))});
    }
    w.record({Field::any(m.ConcreteStrutAngle), Field::any(m.ConcreteCoverTop), Field::single(m.ConcreteCoverBottom),
              Field::boolean(m.ConsiderMinimumReinforcement), Field::boolean(m.ShearDesignActive)});
    w.record({Field::boolean(m.ReservedFileFlag), Field::boolean(m.SteelAngleStressIncrease),
              Field::boolean(m.SteelLocalPlasticity), Field::single(m.SteelGammaM)});
    for (int b = 1; b <= bars; ++b)
        w.record({Field::int16(m.SteelDesignMethod(b))});
    w.record({Field::single(m.TimberGammaM), Field::int16(m.ServiceClass), Field::boolean(m.GlulamBendingIncrease),
              Field::boolean(m.KertoBendingReduction), Field::boolean(m.ShearStrengthIncrease),
              Field::boolean(m.BucklingCreep)});
    for (int b = 1; b <= bars; ++b)
        w.record({Field::any(m.BarTable(BarEndSection, b))});
    for (int n = 1; n <= nodes; ++n)
        w.record({Field::single(m.SupportRotation(n))});
    w.record({Field::int16(m.SiteAltitude)});
    for (int b = 1; b <= bars; ++b)
        w.record({Field::int16(m.BarHaunchArrangement(b))});
    for (int b = 1; b <= bars; ++b)
        w.record({Field::int16(m.BarDesignAsPlate(b))});
    w.record({Field::boolean(m.ReinforcementStaggered)});
    for (int i = 1; i <= ServiceClasses; ++i)
        for (int j = 1; j <= LoadDurations; ++j)
            w.record({Field::single(m.KmodTable(i, j))});
}

} // namespace

QByteArray projectFileBytes(const Model& m)
{
    TextWriter w;
    writeRecords(m, w);
    return w.bytes();
}

namespace {

bool writeProject(Model& m, MainWindowHooks& window, const QString& name, bool continueCommand)
{
    TextWriter writer;
    try {
        writeRecords(m, writer);
    } catch (const std::exception&) {
        showError(QStringLiteral("Die Datei %1 konnte nicht gespeichert werden: die Daten der Position sind unvollständig !")
                      .arg(name));
        return false;
    }
    QString why;
    if (!writer.saveTo(name, &why)) {
        showError(QStringLiteral("Die Datei %1 konnte nicht gespeichert werden !\n%2").arg(name, why));
        return false;
    }
    m.project().CurrentFileName = Cell(name);
    m.DesignFileName = Cell(withExtension(name, "fz4"));
    m.DataSaved = Cell(1);
    window.setCaption(name);
    if (continueCommand)
        window.ContinueWithoutSaving();
    return true;
}

} // namespace

bool saveFile(Model& m, MainWindowHooks& window)
{
    QString name = m.project().CurrentFileName.str();
    if (name.size() < 3) {
        showError(QStringLiteral("Die Datei konnte nicht gespeichert werden: es wurde kein gültiger Dateiname angegeben !"));
        return false;
    }
    if (!name.endsWith(projectExtension))
        name += QStringLiteral(".fr4");
    return writeProject(m, window, name, true);
}

bool saveFile2(Model& m, MainWindowHooks& window)
{
    const QString name = m.project().CurrentFileName.str();
    if (name.size() < 3) {
        showError(QStringLiteral("Die Datei konnte nicht gespeichert werden: es wurde kein gültiger Dateiname angegeben !"));
        return false;
    }
    return writeProject(m, window, name, false);
}

namespace {

// Reading helpers: each returns false when the field is missing (end of the
// file) or does not convert to its target; the reader then names the line
// and the reason.
class Records {
public:
    explicit Records(TextReader& r) : r_(r) {}

    bool int16(Int16& out) { return take(r_.readInt16(out)); }
    bool single(float& out) { return take(r_.readSingle(out)); }
    bool dbl(double& out) { return take(r_.readDouble(out)); }
    // The same within the limits of the value's input (Open for a side
    // without one).
    bool int16(Int16& out, int lo, int hi) { return take(r_.readInt16(out, lo, hi)); }
    bool single(float& out, double lo, double hi) { return take(r_.readSingle(out, lo, hi)); }
    bool dbl(double& out, double lo, double hi) { return take(r_.readDouble(out, lo, hi)); }
    // An empty field stays empty; it reads as 0, which must lie in the limits.
    bool number(Cell& out, double lo, double hi) { return take(r_.readAnyNumber(out, lo, hi)); }
    bool text(QString& out) { return take(r_.readText(out)) && closed(); }
    bool boolean(bool& out) { return take(r_.readBool(out)); }
    bool flag(Flag& out)
    {
        bool v = out;
        const bool ok = boolean(v);
        out = v;
        return ok;
    }
    bool any(Cell& out) { return take(r_.readAny(out)) && closed(); }
    bool number(Cell& out) { return take(r_.readAnyNumber(out)); }
    // A count: must be there, convert and lie in 0..most.
    bool count(Int16& out, int most) { return take(r_.readInt16(out, 0, most)); }
    bool count(Cell& out, int most)
    {
        Cell c;
        if (!take(r_.readAnyNumber(c, 0, most)))
            return false;
        if (c.num() != std::floor(c.num()))
            return r_.refuseLastField(QStringLiteral("Eine Anzahl ist eine ganze Zahl."));
        out = c;
        return true;
    }
    // A number just read that names a node, a bar, a section or a load
    // case: it must be one of the count the file holds.
    bool names(const Cell& c, int count, const char* one, const char* many)
    {
        const double v = c.num();
        if (v >= 1 && v <= count && v == std::floor(v))
            return true;
        return r_.refuseLastField(count == 0 ? QStringLiteral("Die Datei hält keine %1.").arg(QString::fromUtf8(many))
                                             : QStringLiteral("Die Datei hält nur %1 %2.")
                                                   .arg(count)
                                                   .arg(QString::fromUtf8(count == 1 ? one : many)));
    }
    // The next record holds this many fields on its line; every other
    // record holds one.
    void line(int fields) { fieldsLeft_ = fields; }
    bool atEnd() const { return r_.atEnd(); }
    // The number just read stood in the file, not an empty field read as 0.
    bool written()
    {
        return r_.lastFieldIsDigits() || r_.refuseLastField(QStringLiteral("Hier fehlt ein Wert."));
    }
    // Refuses the value read last for a reason of the reader's own.
    bool refuse(const QString& why) { return r_.refuseLastField(why); }
    // Where the optional groups may end: trailing empty lines count as the end.
    bool atEndOfData() const { return r_.onlyBlankLinesLeft(); }
    // After the last group: a field left over shows a field split off or
    // a line added, and every value read may stand off its place.
    bool nothingBehind()
    {
        if (atEndOfData())
            return true;
        Cell extra;
        r_.readAny(extra);
        return r_.refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
    }

private:
    // A field that is not a number where a number stands damages the file:
    // passing over it would save it back empty. A record ends its line: a
    // field behind its last one shows a value split at a comma, which would
    // move every later value, and is refused on its own line. A record
    // spread over several lines reads the same.
    bool take(bool ok)
    {
        if (!ok)
            return false;
        const bool last = fieldsLeft_ <= 1;
        fieldsLeft_ = last ? 1 : fieldsLeft_ - 1;
        if (!last || r_.lastFieldEndedItsLine())
            return true;
        return r_.refuseLastField(QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));
    }
    int fieldsLeft_ = 1;
    // A text runs on past its closing quote only where two lines merged.
    bool closed()
    {
        return !r_.lastTextRanOn()
               || r_.refuseLastField(QStringLiteral("Hinter dem schließenden Anführungszeichen folgen weitere Zeichen."));
    }
    TextReader& r_;
};

// The limits of the inputs, for the reader. A side that no input limits
// reads as open; the failure names only the side that has a bound.
constexpr double Open = std::numeric_limits<float>::max();

struct Range {
    double lo, hi;
};

// Rows 2..30 of a cross section. A cleared section holds 0 in every row, so
// the rows whose box starts above 0 take 0 as "not set".
constexpr Range CrossSectionRowRanges[CrossSectionRows + 1] = {
    {0, 0},          // (no row 0)
    {0, 0},          // name, a text
    {0, 1e9},        // E
    {0, 1e10},       // A
    {0, 1e10},       // I
    {-Open, 1e6},    // alpha,T: the box has no lower limit
    {-Open, Open},   // I about the other axis: computed from the profile or shape, no box
    {0, 1e10},       // Wo
    {0, 1e10},       // Wu
    {0, 1e10},       // Aq
    {0, 50},         // material code, 1..50 of the material list
    {0, common::kSteelProfileSeriesCount}, // profile series or section shape
    {0, common::kProfileRowCapacity},      // row of the profile table
    {0, 10000},      // shape dimensions (rows 13..18)
    {0, 10000},
    {0, 10000},
    {0, 10000},
    {0, 10000},
    {0, 10000},
    {0, 1e10},       // iy
    {0, 1e10},       // iz
    {0, 100},        // d2
    {0, 100},        // d1
    {0, 2},          // orientation: 1 turned, 2 as listed
    {-Open, 1e6},    // Npl: the boxes of the plastic values have no lower limit
    {-Open, 1e6},    // Mpl,y
    {-Open, 1e6},    // Mpl,z
    {0, 4},          // buckling curve y
    {0, 4},          // buckling curve z
    {-Open, 1e6},    // Vpl,z
    {-Open, 1e6},    // Vpl,y
};

// The node table takes 0..500 m; the standard systems and the CAD import
// build their nodes within it.
constexpr double CoordinateLimit = 500;
// The longest bar the coordinates allow: a load's distance from the start.
constexpr double MaxBarLength = CoordinateLimit * 1.4142136;
// Line and single loads as entered; their x and z parts derived from a load
// across the bar or at an angle reach the value's size on either side.
constexpr Range EnteredLoad{-5000, 10000};
constexpr Range LoadComponent{-10000, 10000};
constexpr Range NodeLoad{-10000, 10000};

// Cross sections, nodes and bars.
bool readSystem(Records& in, Model& m, int nodes, int bars)
{
    m.CrossSectionTable.redim(Bounds{1, CrossSectionSlots}, Bounds{1, CrossSectionRows});
    // Row 1 is the name; the others are numbers or no value.
    for (int s = 1; s <= m.CrossSectionCount; ++s)
        for (int row = 1; row <= CrossSectionRows; ++row)
            if (!(row == 1 ? in.any(m.CrossSectionTable(s, row))
                           : in.number(m.CrossSectionTable(s, row), CrossSectionRowRanges[row].lo,
                                       CrossSectionRowRanges[row].hi)))
                return false;
    m.NodeX.redim(Bounds{1, nodes});
    m.NodeZ.redim(Bounds{1, nodes});
    m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, nodes});
    for (int n = 1; n <= nodes; ++n) {
        if (!in.number(m.NodeX(n), 0, CoordinateLimit) || !in.number(m.NodeZ(n), 0, CoordinateLimit))
            return false;
        // 1 free, 0 held
        for (int k = 1; k <= NodeComponents; ++k)
            if (!in.number(m.NodeFreedom(k, n), 0, 1))
                return false;
    }
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    // Nodes and the start section as the bar table and the section list take
    // them, the hinges 0 or 1.
    const Range barColumns[] = {{0, 0}, {1, MaxNodes}, {1, MaxNodes}, {1, MaxCrossSections}};
    for (int b = 1; b <= bars; ++b)
        for (int c = 1; c <= 9; ++c) {
            const Range r = c <= BarStartSection ? barColumns[c] : Range{0, 1};
            if (!in.number(m.BarTable(c, b), r.lo, r.hi))
                return false;
            if (c <= BarEndNode && !in.names(m.BarTable(c, b), nodes, "Knoten", "Knoten"))
                return false;
            if (c == BarStartSection && !in.names(m.BarTable(c, b), m.CrossSectionCount, "Querschnitt", "Querschnitte"))
                return false;
        }
    if (bars > 0)
        ComputeBarGeometry(m);
    return true;
}

// The loads of each load case: counts, factor, bar loads, node loads.
bool readLoads(Records& in, Model& m, int cases)
{
    // The tables get room for what the file fills, row by row as the counts
    // come (doubling, so that a file costs a few copies at most): a table at
    // the input's capacity costs a cell per place to make and to free.
    AllocateLoadArrays(m, 0);
    for (int lc = 1; lc <= cases; ++lc) {
        if (!in.count(m.BarLoadCount(lc), LoadsPerCase))
            return false;
        Cell nodeLoads;
        if (!in.any(nodeLoads))
            return false;
        if (!nodeLoads.isEmpty()) {
            const double v = nodeLoads.num();
            if (!nodeLoads.isNumber() || !(v >= 0 && v <= LoadsPerCase) || v != std::floor(v))
                return false;
        }
        const int barLoads = m.BarLoadCount(lc), placesBar = m.BarLoadBar.ubound(2);
        const int nodePlaces = nodeLoads.toInt(), placesNode = m.NodeLoadNode.ubound(2);
        if (barLoads > placesBar || nodePlaces > placesNode)
            ReserveLoadPlaces(m,
                              barLoads > placesBar ? std::min(LoadsPerCase, std::max(barLoads, 2 * placesBar))
                                                   : placesBar,
                              nodePlaces > placesNode
                                  ? std::min(LoadsPerCase, std::max(nodePlaces, 2 * placesNode))
                                  : placesNode);
        m.NodeLoadCount(lc) = nodeLoads;
        // The factor's box has no lower limit.
        if (!in.single(m.LoadCaseFactor(lc), -Open, 999))
            return false;
        const Range& e = EnteredLoad;
        const Range& c = LoadComponent;
        for (int k = 1; k <= m.BarLoadCount(lc); ++k) {
            if (!in.number(m.BarLoadBar(lc, k), 1, MaxBars) || !in.names(m.BarLoadBar(lc, k), m.barCount(), "Stab", "Stäbe")
                || !in.number(m.BarLoadType(lc, k), 1, 4)
                || !in.int16(m.BarLoadDirection(lc, k), 1, 4) || !in.number(m.BarLoadQxStart(lc, k), c.lo, c.hi)
                || !in.number(m.BarLoadQxEnd(lc, k), c.lo, c.hi) || !in.number(m.BarLoadQzStart(lc, k), c.lo, c.hi)
                || !in.number(m.BarLoadQzEnd(lc, k), c.lo, c.hi) || !in.number(m.BarLoadQnStart(lc, k), e.lo, e.hi)
                || !in.single(m.BarLoadQnEnd(lc, k), e.lo, e.hi) || !in.number(m.BarLoadPx(lc, k), c.lo, c.hi)
                || !in.number(m.BarLoadPz(lc, k), c.lo, c.hi) || !in.number(m.BarLoadPEntered(lc, k), e.lo, e.hi)
                || !in.single(m.BarLoadMoment(lc, k), e.lo, e.hi) || !in.number(m.BarLoadX(lc, k), 0, MaxBarLength))
                return false;
        }
        for (int k = 1; k <= nodeLoads.toInt(); ++k) {
            if (!in.number(m.NodeLoadNode(lc, k), 1, MaxNodes) || !in.names(m.NodeLoadNode(lc, k), m.nodeCount(), "Knoten", "Knoten")
                || !in.number(m.NodeLoadFx(lc, k), NodeLoad.lo, NodeLoad.hi)
                || !in.number(m.NodeLoadFz(lc, k), NodeLoad.lo, NodeLoad.hi)
                || !in.number(m.NodeLoadM(lc, k), NodeLoad.lo, NodeLoad.hi))
                return false;
        }
    }
    return true;
}

bool readProjectDataAndRemarks(Records& in, Model& m, int cases)
{
    common::ProjectData& p = m.project();
    if (!in.int16(m.PureTruss, 0, 1))
        return false;
    in.line(3);
    if (!in.any(p.ProjectName) || !in.any(p.PositionNumber) || !in.any(p.ProjectDate))
        return false;
    // Every load-case slot keeps a category, so that load cases added later
    // have one.
    m.LoadCaseCategory.redim(Bounds{1, LoadCaseSlots});
    for (int lc = 1; lc <= cases; ++lc)
        // 1..4 by the options; 0 while none was chosen
        if (!in.int16(m.LoadCaseCategory(lc), 0, 4))
            return false;
    if (!in.text(p.PositionText))
        return false;
    for (int i = 1; i <= PreliminaryRemarkSlots; ++i)
        if (!in.text(m.PreliminaryRemarkLines(i)))
            return false;
    for (int lc = 1; lc <= cases; ++lc)
        if (!in.text(m.LoadCaseName(lc)))
            return false;
    if (!in.count(m.RemarkLineCount, RemarkLineSlots))
        return false;
    m.RemarkLines.redim(Bounds{1, RemarkLineSlots});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        if (!in.text(m.RemarkLines(i)))
            return false;
    return true;
}

bool readFactorsAndCombinations(Records& in, Model& m, int cases)
{
    // The program sets the actions' factors; no input limits them.
    for (int a = 1; a <= ActionCount; ++a)
        for (int k = 1; k <= PsiCount; ++k)
            if (!in.dbl(m.ActionPsi(k, a)))
                return false;
    for (int a = 1; a <= ActionCount; ++a)
        if (!in.dbl(m.ActionGammaF(a)))
            return false;
    in.line(2);
    if (!in.int16(m.CalculationMode, 1, 3) || !in.count(m.LfkCount, LfkSlots))
        return false;
    // Load cases, combinations and the two extreme sets share the result slots.
    if (cases + m.LfkCount + 2 > ResultSlots)
        return false;
    for (int l = 1; l <= m.LfkCount; ++l) {
        if (!in.count(m.LfkTermCount(l), LfkTermSlots))
            return false;
        // The combination table: load case 1..20, Gamma,F and Psi,0 0..200.
        for (int t = 1; t <= m.LfkTermCount(l); ++t)
            for (int v = 1; v <= LfkTermValues; ++v)
                if (!in.dbl(m.LfkTerms(v, t, l), v == 1 ? 1 : 0, v == 1 ? 20 : 200)
                    || (v == 1 && !in.names(Cell(m.LfkTerms(v, t, l)), cases, "Lastfall", "Lastfälle")))
                    return false;
    }
    return in.int16(m.ImposedLoadCategory, 1, 4);
}

bool readPropertiesAndDesign(Records& in, Model& m, int nodes, int bars)
{
    const Bounds barSlots{1, BarSlots};
    m.BarSelfWeight.redim(barSlots);
    for (int b = 1; b <= bars; ++b)
        if (!in.single(m.BarSelfWeight(b), 0, 1000))
            return false;
    m.NodeSpring.redim(Bounds{1, NodeComponents}, Bounds{1, NodeSlots});
    for (int n = 1; n <= nodes; ++n)
        for (int k = 1; k <= NodeComponents; ++k)
            if (!in.single(m.NodeSpring(k, n), 0, 1e10))
                return false;
    // Reserved: the program writes it and never uses it; any 16-bit value passes.
    if (!in.int16(m.ReservedFileInteger))
        return false;
    m.BarCompressionFailure.redim(barSlots);
    for (int b = 1; b <= bars; ++b)
        if (!in.flag(m.BarCompressionFailure(b)))
            return false;
    m.LfkAccidental.redim(Bounds{1, LfkSlots});
    for (int l = 1; l <= m.LfkCount; ++l)
        if (!in.flag(m.LfkAccidental(l)))
            return false;
    m.BarBeddingModulus.redim(barSlots);
    m.BarBeddingWidth.redim(barSlots);
    for (int b = 1; b <= bars; ++b)
        // A width of 0 goes with a bar without bedding.
        if (!in.single(m.BarBeddingModulus(b), 0, 1e7) || !in.single(m.BarBeddingWidth(b), 0, 100))
            return false;
    m.BarBucklingBetaY.redim(barSlots);
    m.BarBucklingBetaZ.redim(barSlots);
    for (int b = 1; b <= bars; ++b)
        if (!in.number(m.BarBucklingBetaY(b), 0, 100) || !in.single(m.BarBucklingBetaZ(b), 0, 100))
            return false;
    in.line(5);
    // Older files hold a number (0, -1 or 1) or nothing for the shear
    // switch; the check-box read takes those and refuses anything else.
    if (!in.number(m.ConcreteStrutAngle, 18.4, 60) || !in.number(m.ConcreteCoverTop, 1, 15)
        || !in.single(m.ConcreteCoverBottom, 1, 15)
        || !in.boolean(m.ConsiderMinimumReinforcement) || !in.boolean(m.ShearDesignActive))
        return false;
    in.line(4);
    if (!in.boolean(m.ReservedFileFlag) || !in.boolean(m.SteelAngleStressIncrease)
        || !in.boolean(m.SteelLocalPlasticity) || !in.single(m.SteelGammaM, 0.1, 10))
        return false;
    m.SteelDesignMethod.redim(barSlots);
    for (int b = 1; b <= bars; ++b)
        if (!in.int16(m.SteelDesignMethod(b), 1, 2))
            return false;
    in.line(6);
    return in.single(m.TimberGammaM, 0.1, 10) && in.int16(m.ServiceClass, 1, ServiceClasses)
           && in.boolean(m.GlulamBendingIncrease) && in.boolean(m.KertoBendingReduction)
           && in.boolean(m.ShearStrengthIncrease) && in.boolean(m.BucklingCreep);
}

// Records that older files lack: the file may end before any of these
// groups, but a group that has begun must be whole. False when the file is
// cut inside a group; ending between groups leaves the groups not read at
// their new-position values and names them in `unread`.
bool readOptionalGroups(Records& in, Model& m, int nodes, int bars, QStringList* unread)
{
    const Bounds barSlots{1, BarSlots};
    m.BarHaunchArrangement.redim(barSlots);
    m.BarDesignAsPlate.redim(barSlots);
    m.KmodTable.redim(Bounds{1, ServiceClasses}, Bounds{1, LoadDurations});
    const char* const optionalGroups[] = {
        "Querschnitte am Stabende",     "Drehung der Auflager", "Höhe über NN",
        "Anordnung der Vouten",         "Bemessung als Platte", "Bewehrung gestaffelt",
        "kmod-Werte",
    };
    int group = 0;
    auto ended = [&] {
        if (!in.atEndOfData()) {
            ++group;
            return false;
        }
        if (unread)
            for (int g = group; g < int(std::size(optionalGroups)); ++g)
                *unread << QString::fromUtf8(optionalGroups[g]);
        return true;
    };
    if (ended())
        return true;
    // Every writer puts a section there; only a file without the group
    // takes the start section.
    for (int b = 1; b <= bars; ++b)
        if (!in.number(m.BarTable(BarEndSection, b), 1, MaxCrossSections)
            || !in.names(m.BarTable(BarEndSection, b), m.CrossSectionCount, "Querschnitt", "Querschnitte"))
            return false;
    if (ended())
        return true;
    for (int n = 1; n <= nodes; ++n)
        if (!in.single(m.SupportRotation(n), double(-89.9f), 90))
            return false;
    if (ended())
        return true;
    // 100 or 1100 by the two options, 0 in a file that held none.
    if (!in.int16(m.SiteAltitude, 0, 1100))
        return false;
    if (ended())
        return true;
    for (int b = 1; b <= bars; ++b)
        if (!in.int16(m.BarHaunchArrangement(b), 0, 2))
            return false;
    if (ended())
        return true;
    for (int b = 1; b <= bars; ++b)
        // 1 beam, 2 plate; 0 where a bar was added after an older file was
        // opened. No writer leaves it empty.
        if (!in.int16(m.BarDesignAsPlate(b), 0, 2) || !in.written())
            return false;
    if (ended())
        return true;
    if (!in.boolean(m.ReinforcementStaggered))
        return false;
    if (ended())
        return true;
    for (int i = 1; i <= ServiceClasses; ++i)
        for (int j = 1; j <= LoadDurations; ++j)
            // The boxes take 0.1..100; 0 is a file before the table.
            if (!in.single(m.KmodTable(i, j), 0, 100))
                return false;
    return in.nothingBehind();
}

// What an older file leaves at zero takes the program's value; where the
// file holds the group, unread names each value so filled.
void fillOlderFileDefaults(Model& m, int bars, QStringList* unread)
{
    const auto held = [&](const char* group) {
        return unread && !unread->contains(QString::fromUtf8(group)) ? unread : nullptr;
    };
    // Only a file without the end sections leaves one at 0.
    for (int b = 1; b <= bars; ++b)
        if (m.BarTable(BarEndSection, b).num() == 0.0)
            m.BarTable(BarEndSection, b) = m.BarTable(BarStartSection, b);
    QStringList* plate = held("Bemessung als Platte");
    for (int b = 1; b <= bars; ++b)
        common::zeroTo(m.BarDesignAsPlate(b), std::int16_t(1), plate, QStringLiteral("Platte / Balken Stab %1").arg(b));
    // A bar added later takes the beam, as in a new position.
    for (int b = bars + 1; b <= BarSlots; ++b)
        m.BarDesignAsPlate(b) = 1;
    common::zeroTo(m.SiteAltitude, std::int16_t(100), held("Höhe über NN"), QStringLiteral("Höhe über NN"));
    QStringList* kmod = held("kmod-Werte");
    for (int i = 1; i <= ServiceClasses; ++i)
        for (int j = 1; j <= LoadDurations; ++j)
            common::zeroTo(m.KmodTable(i, j), float(defaultKmod(i, j)), kmod,
                           QStringLiteral("kmod Nutzungsklasse %1, Lasteinwirkungsdauer %2").arg(i).arg(j));
}

} // namespace

bool readProjectRecords(TextReader& r, Model& m, QStringList* unread)
{
    Records in(r);

    m.LoadCaseName.redim(Bounds{1, FileLoadCaseNames});
    m.SupportRotation.redim(Bounds{1, NodeSlots});
    m.NodeSpring.redim(Bounds{1, NodeComponents}, Bounds{1, NodeSlots});
    m.ActionPsi.redim(Bounds{1, PsiCount}, Bounds{1, ActionCount});
    m.ActionGammaF.redim(Bounds{1, ActionCount});
    m.LfkTerms.redim(Bounds{1, LfkTermValues}, Bounds{1, LfkTermSlots}, Bounds{1, LfkSlots});
    m.LfkTermCount.redim(Bounds{1, LfkSlots});

    // Counts first; each must be one the input can produce (generated
    // sub-bars never reach a file).
    if (!in.count(m.CrossSectionCount, MaxCrossSections) || !in.count(m.NodeCount, MaxNodes)
        || !in.count(m.BarCount, MaxBars) || !in.count(m.LoadCaseCount, LoadCaseSlots))
        return false;
    const int nodes = m.nodeCount();
    const int bars = m.barCount();
    const int cases = m.LoadCaseCount;

    if (!readSystem(in, m, nodes, bars) || !readLoads(in, m, cases) || !readProjectDataAndRemarks(in, m, cases)
        || !readFactorsAndCombinations(in, m, cases) || !readPropertiesAndDesign(in, m, nodes, bars)
        || !readOptionalGroups(in, m, nodes, bars, unread))
        return false;
    // The writer ends the file with a line end: a comma behind the last
    // value shows a field split off.
    if (!r.lastFieldEndedItsLine())
        return r.refuseLastField(QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet."));

    fillOlderFileDefaults(m, bars, unread);
    ComputeBarGeometry(m);
    return true;
}

namespace {

// Swaps every result array between two models.
void swapResults(Model& a, Model& b)
{
    using std::swap;
    swap(a.BarPointX, b.BarPointX);
    swap(a.BarEndForces, b.BarEndForces);
    swap(a.MomentLeft, b.MomentLeft);
    swap(a.MomentRight, b.MomentRight);
    swap(a.ShearLeft, b.ShearLeft);
    swap(a.ShearRight, b.ShearRight);
    swap(a.NormalLeft, b.NormalLeft);
    swap(a.NormalRight, b.NormalRight);
    swap(a.MaxMomentX, b.MaxMomentX);
    swap(a.MinMomentX, b.MinMomentX);
    swap(a.MaxShearX, b.MaxShearX);
    swap(a.MinShearX, b.MinShearX);
    swap(a.MaxNormalSignedX, b.MaxNormalSignedX);
    swap(a.MinNormalX, b.MinNormalX);
    swap(a.MaxMoment, b.MaxMoment);
    swap(a.MinMoment, b.MinMoment);
    swap(a.MaxAbsShear, b.MaxAbsShear);
    swap(a.MaxNormal, b.MaxNormal);
    swap(a.MaxNormalSigned, b.MaxNormalSigned);
    swap(a.MinNormal, b.MinNormal);
    swap(a.MaxShear, b.MaxShear);
    swap(a.MinShear, b.MinShear);
    swap(a.DisplacementXLine, b.DisplacementXLine);
    swap(a.DisplacementZLine, b.DisplacementZLine);
    swap(a.ResultantDisplacementLine, b.ResultantDisplacementLine);
    swap(a.AxialDisplacementLine, b.AxialDisplacementLine);
    swap(a.DeflectionLine, b.DeflectionLine);
    swap(a.NodeDeformations, b.NodeDeformations);
    swap(a.MaxDeflection, b.MaxDeflection);
    swap(a.MaxDeflectionX, b.MaxDeflectionX);
    swap(a.SupportReactions, b.SupportReactions);
    swap(a.SoilPressureLine, b.SoilPressureLine);
    swap(a.MaxSoilPressureX, b.MaxSoilPressureX);
    swap(a.MaxSoilPressure, b.MaxSoilPressure);
    swap(a.BarExtremeTable, b.BarExtremeTable);
    swap(a.ResultSlotMaxima, b.ResultSlotMaxima);
    swap(a.BarShortFormValues, b.BarShortFormValues);
    swap(a.ExtremizationBookkeeping, b.ExtremizationBookkeeping);
    swap(a.ExtremeKindNames, b.ExtremeKindNames);
    swap(a.SlotQuarterTable, b.SlotQuarterTable);
}

// The tables a read replaces whole before it can succeed: the copy of the
// open position need not carry them.
void swapReadTables(Model& a, Model& b)
{
    using std::swap;
    swap(a.CrossSectionTable, b.CrossSectionTable);
    swap(a.BarTable, b.BarTable);
    swap(a.BarLoadBar, b.BarLoadBar);
    swap(a.BarLoadType, b.BarLoadType);
    swap(a.BarLoadDirection, b.BarLoadDirection);
    swap(a.BarLoadQxStart, b.BarLoadQxStart);
    swap(a.BarLoadQxEnd, b.BarLoadQxEnd);
    swap(a.BarLoadQzStart, b.BarLoadQzStart);
    swap(a.BarLoadQzEnd, b.BarLoadQzEnd);
    swap(a.BarLoadQnStart, b.BarLoadQnStart);
    swap(a.BarLoadQnEnd, b.BarLoadQnEnd);
    swap(a.BarLoadPx, b.BarLoadPx);
    swap(a.BarLoadPz, b.BarLoadPz);
    swap(a.BarLoadPEntered, b.BarLoadPEntered);
    swap(a.BarLoadMoment, b.BarLoadMoment);
    swap(a.BarLoadX, b.BarLoadX);
    swap(a.NodeLoadNode, b.NodeLoadNode);
    swap(a.NodeLoadFx, b.NodeLoadFx);
    swap(a.NodeLoadFz, b.NodeLoadFz);
    swap(a.NodeLoadM, b.NodeLoadM);
    // Re-dimensioned by the read before their first use.
    swap(a.LoadCaseName, b.LoadCaseName);
    swap(a.SupportRotation, b.SupportRotation);
    swap(a.NodeSpring, b.NodeSpring);
    swap(a.ActionPsi, b.ActionPsi);
    swap(a.ActionGammaF, b.ActionGammaF);
    swap(a.LfkTerms, b.LfkTerms);
    swap(a.LfkTermCount, b.LfkTermCount);
    swap(a.NodeX, b.NodeX);
    swap(a.NodeZ, b.NodeZ);
    swap(a.NodeFreedom, b.NodeFreedom);
    swap(a.LoadCaseFactor, b.LoadCaseFactor);
    swap(a.LoadCaseCategory, b.LoadCaseCategory);
    swap(a.BarLoadCount, b.BarLoadCount);
    swap(a.NodeLoadCount, b.NodeLoadCount);
    swap(a.RemarkLines, b.RemarkLines);
    swap(a.BarSelfWeight, b.BarSelfWeight);
    swap(a.BarCompressionFailure, b.BarCompressionFailure);
    swap(a.LfkAccidental, b.LfkAccidental);
    swap(a.BarBeddingModulus, b.BarBeddingModulus);
    swap(a.BarBeddingWidth, b.BarBeddingWidth);
    swap(a.BarBucklingBetaY, b.BarBucklingBetaY);
    swap(a.BarBucklingBetaZ, b.BarBucklingBetaZ);
    swap(a.SteelDesignMethod, b.SteelDesignMethod);
    swap(a.BarHaunchArrangement, b.BarHaunchArrangement);
    swap(a.BarDesignAsPlate, b.BarDesignAsPlate);
    swap(a.KmodTable, b.KmodTable);
}

// The bars that meet at each node, in ascending order.
void rebuildNodeBars(Model& m)
{
    const int nodes = m.nodeCount();
    const int bars = m.barCount();
    m.NodeBarCount.redim(Bounds{1, nodes});
    m.NodeBars.redim(Bounds{1, nodes}, Bounds{1, bars});
    for (int n = 1; n <= nodes; ++n) {
        int count = 0;
        for (int b = 1; b <= bars; ++b) {
            if (m.BarTable(BarStartNode, b).num() == n || m.BarTable(BarEndNode, b).num() == n) {
                ++count;
                m.NodeBars(n, count) = Int16(b);
            }
        }
        m.NodeBarCount(n) = Cell(count);
    }
}

void rebuildResultSets(Model& m)
{
    BuildResultSetNames(m);
}

} // namespace

bool OpenProjectFile(Model& m, MainWindowHooks& window, const QString& fileName)
{
    if (fileName.isEmpty()) {
        m.ResultsPresent = false;
        m.DesignResultsPresent = 0;
        return false;
    }
    if (!fileName.endsWith(projectExtension)) {
        platform::MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
                         QStringLiteral(" Fehler"));
        return false;
    }
    TextReader reader;
    if (!reader.open(fileName)) {
        showError(QStringLiteral("Die Datei %1 konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.")
                      .arg(fileName));
        return false;
    }

    // Read into a copy, so that a damaged file leaves the open position
    // untouched. The result arrays and the tables the read replaces are not
    // copied: they can be large.
    std::optional<Model> copy;
    bool ok = false;
    try {
        Model holder{Model::Unset{}};
        swapResults(holder, m);
        swapReadTables(holder, m);
        try {
            copy.emplace(m);
        } catch (...) {
            swapReadTables(holder, m);
            swapResults(holder, m);
            throw;
        }
        swapReadTables(holder, m);
        swapResults(holder, m);
    } catch (const std::exception&) {
        showError(QStringLiteral("Die Datei %1 konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.")
                      .arg(fileName));
        return false;
    }
    Model& staged = *copy;
    QStringList unread;
    try {
        ok = readProjectRecords(reader, staged, &unread);
        if (ok) {
            rebuildNodeBars(staged);
            if (staged.barCount() > 0)
                ComputeBarGeometry(staged);
            rebuildResultSets(staged);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        QString text = QStringLiteral("Die Datei %1 ist beschädigt oder unvollständig und wurde nicht geöffnet ! "
                                      "Die bisherige Position bleibt erhalten.")
                           .arg(fileName);
        if (!reader.failureText().isEmpty())
            text += QLatin1Char('\n') + reader.failureText();
        showError(text);
        return false;
    }

    swapResults(staged, m);
    m = std::move(staged);
    m.ResultsPresent = false;
    m.DesignResultsPresent = 0;
    // The open windows showed the results of the position before.
    m.ResultsDropped.notify();
    m.project().CurrentFileName = Cell(fileName);

    window.buttonsonandoff1(1);
    window.buttonsonandoff2(1);
    window.setCalculateEnabled(false);
    window.setOutputEnabled(false);
    // Without nodes or bars the node-to-bar table is empty and the position
    // cannot be calculated.
    window.setCalculateEnabled(m.LoadCaseCount > 0 && m.nodeCount() > 0 && m.barCount() > 0);
    window.resultSetsChanged();

    m.ResultsFlagFileName = Cell(withExtension(fileName, "fq4"));
    ReadResultsFlagFile(m);

    window.clearDrawing();
    m.DataSaved = Cell(0);
    window.setCaption(fileName);
    common::showFilledValues(fileName, unread);
    if (window.fileHandedOver())
        return true;
    ComputeBarGeometry(m);
    m.ZoomFactor = 1.0;
    window.resetViewAfterOpen(m.LoadCaseCount + 1);
    return true;
}

bool WriteResultsFlagFalse(const Model& m)
{
    const QString name = m.ResultsFlagFileName.str();
    if (name.isEmpty())
        return true;
    TextWriter w;
    w.record({Field::boolean(false)});
    return w.saveTo(name);
}

void DropResults(Model& m)
{
    m.ResultsPresent = false;
    m.DesignResultsPresent = 0;
    WriteResultsFlagFalse(m);
    m.ResultsDropped.notify();
}

bool ReadResultsFlagFile(Model& m)
{
    m.ResultsPresent = false;
    TextReader r;
    bool present = false;
    if (!r.open(m.ResultsFlagFileName.str()) || !r.readBool(present) || !present)
        return false;

    const int slotCount = m.LoadCaseCount + m.LfkCount + 2;
    const int bars = m.barCount();
    const int nodes = m.nodeCount();
    if (slotCount > ResultSlots || bars > MaxBars || nodes > MaxNodes)
        return false;
    // Every value takes at least one character; a file too short to hold
    // them all is refused before the arrays are sized for it.
    const qint64 perSlot = qint64(bars) * (EndForceComponents + (ResultPoints + 1) * 11 + 14 + 2 + ShortFormValues
                                             + (ResultPoints + 1) + 2)
        + 2 * NodeComponents * nodes + 4 + 1 + 4;
    const qint64 fields = slotCount * perSlot + qint64(bars) * (ExtremeKinds * ExtremeValues + ResultPoints + 1);
    if (r.charsLeft() < fields)
        return false;
    try {
        AllocateResultArrays(m, slotCount);
        m.SlotQuarterTable.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, ResultSlots});
    } catch (const std::exception&) {
        return false;
    }
    auto single = [&](float& out) { return r.readSingle(out); };
    auto number = [&](Cell& out) { return r.readAnyNumber(out); };

    // (a) end forces
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= EndForceComponents; ++c)
            for (int b = 1; b <= bars; ++b)
                if (!number(m.BarEndForces(s, c, b)))
                    return false;
    // (b) the lines: per point and bar the eleven lines' values. A slot of
    // a line holds its points and bars in one block, bar after bar for each
    // point, so each block is checked once at its corners.
    Array<float, 3>* const lines[] = {&m.MomentLeft, &m.MomentRight, &m.ShearLeft, &m.ShearRight, &m.NormalLeft,
        &m.NormalRight, &m.DisplacementXLine, &m.DisplacementZLine, &m.ResultantDisplacementLine,
        &m.AxialDisplacementLine, &m.DeflectionLine};
    if (bars > 0) {
        for (int s = 1; s <= slotCount; ++s) {
            float* block[std::size(lines)];
            std::size_t pointStep[std::size(lines)];
            for (std::size_t k = 0; k < std::size(lines); ++k) {
                (*lines[k])(s, ResultPoints, bars);
                block[k] = &(*lines[k])(s, 0, 1);
                pointStep[k] = std::size_t(lines[k]->bounds(3).count());
            }
            for (int i = 0; i <= ResultPoints; ++i)
                for (int b = 0; b < bars; ++b)
                    for (std::size_t k = 0; k < std::size(lines); ++k)
                        if (!single(block[k][std::size_t(i) * pointStep[k] + std::size_t(b)]))
                            return false;
        }
    }
    // (c) per-bar summaries
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b)
            if (!single(m.MaxMomentX(s, b)) || !single(m.MinMomentX(s, b)) || !single(m.MaxShearX(s, b))
                || !single(m.MaxNormalSignedX(s, b)) || !single(m.MinNormalX(s, b)) || !single(m.MaxMoment(s, b))
                || !single(m.MinMoment(s, b)) || !single(m.MaxAbsShear(s, b)) || !single(m.MaxNormal(s, b))
                || !single(m.MinNormal(s, b)) || !number(m.MaxNormalSigned(s, b)) || !number(m.MaxShear(s, b))
                || !single(m.MinShear(s, b)) || !single(m.MinShearX(s, b)))
                return false;
    // (d) node deformations
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= NodeComponents; ++c)
            for (int n = 1; n <= nodes; ++n)
                if (!r.readDouble(m.NodeDeformations(s, c, n)))
                    return false;
    // (e) largest deflections
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b)
            if (!number(m.MaxDeflection(s, b)) || !single(m.MaxDeflectionX(s, b)))
                return false;
    // (f) support reactions
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= NodeComponents; ++c)
            for (int n = 1; n <= nodes; ++n)
                if (!single(m.SupportReactions(s, c, n)))
                    return false;
    // (g) extreme table
    for (int k = 1; k <= ExtremeKinds; ++k)
        for (int v = 1; v <= ExtremeValues; ++v)
            for (int b = 1; b <= bars; ++b)
                if (!single(m.BarExtremeTable(k, v, b)))
                    return false;
    // (h) slot maxima of M, Q, N and deflection
    for (int row = 1; row <= 4; ++row)
        for (int s = 1; s <= slotCount; ++s)
            if (!single(m.ResultSlotMaxima(row, s)))
                return false;
    // (i) short-form values
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b)
            for (int v = 1; v <= ShortFormValues; ++v)
                if (!single(m.BarShortFormValues(v, b, s)))
                    return false;
    // (j) x of the result points
    for (int b = 1; b <= bars; ++b)
        for (int i = 0; i <= ResultPoints; ++i)
            if (!single(m.BarPointX(i, b)))
                return false;
    // (k) soil pressure
    for (int s = 1; s <= slotCount; ++s) {
        if (!single(m.ResultSlotMaxima(5, s)))
            return false;
        for (int b = 1; b <= bars; ++b) {
            // The points of a bar stand a row of bars apart.
            m.SoilPressureLine(s, ResultPoints, b);
            float* const line = &m.SoilPressureLine(s, 0, b);
            const std::size_t pointStep = std::size_t(m.SoilPressureLine.bounds(3).count());
            for (int i = 0; i <= ResultPoints; ++i)
                if (!single(line[std::size_t(i) * pointStep]))
                    return false;
            if (!single(m.MaxSoilPressure(s, b)) || !number(m.MaxSoilPressureX(s, b)))
                return false;
        }
    }
    // (l) per-slot 2 by 2 table
    for (int s = 1; s <= slotCount; ++s)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                if (!single(m.SlotQuarterTable(i, j, s)))
                    return false;

    m.ResultsPresent = true;
    return true;
}

void OpenHandedOverProject(Model& m, MainWindowHooks& window, common::SettingsFiles& files)
{
    class Forwarding : public MainWindowHooks {
    public:
        explicit Forwarding(MainWindowHooks& w) : w_(w) {}
        void buttonsonandoff1(int s) override { w_.buttonsonandoff1(s); }
        void buttonsonandoff2(int s) override { w_.buttonsonandoff2(s); }
        void setCalculateEnabled(bool e) override { w_.setCalculateEnabled(e); }
        void setOutputEnabled(bool e) override { w_.setOutputEnabled(e); }
        void clearDrawing() override { w_.clearDrawing(); }
        void setCaption(const QString& c) override { w_.setCaption(c); }
        void resultSetsChanged() override { w_.resultSetsChanged(); }
        void showProjectDataDialog() override { w_.showProjectDataDialog(); }
        void setShowNumbersChecked(bool c) override { w_.setShowNumbersChecked(c); }
        void resetViewAfterOpen(int s) override { w_.resetViewAfterOpen(s); }
        void ContinueWithoutSaving() override { w_.ContinueWithoutSaving(); }
        bool fileHandedOver() const override { return true; }

    private:
        MainWindowHooks& w_;
    };

    // The forwarding window tells the reader that the hand-off is running.
    const Cell previousName = m.project().CurrentFileName;
    common::SuiteSettings& s = m.Suite;
    s.FileHandedOver = false;
    files.openHandedOverFile(
        s, nullptr,
        [&](const QString& path) {
            Forwarding handOff(window);
            if (!OpenProjectFile(m, handOff, path))
                m.project().CurrentFileName = previousName;
        },
        nullptr);
    if (!s.FileHandedOver)
        window.showProjectDataDialog();
    // The hand-off is over: later opens reset the view again.
    s.FileHandedOver = false;
}

} // namespace planeframe
