#include "programs/planeframe/model/project_file.h"

#include "programs/planeframe/model/result_sets.h"

#include "programs/planeframe/model/analysis_arrays.h"

#include "common/core/profile_table.h"
#include "common/core/steel_profile_series.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"

#include <QFileInfo>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace planeframe {

using common::Field;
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
        m.DataSaved = Cell(0);
        showError(QStringLiteral("Die Datei %1 konnte nicht gespeichert werden: die Daten der Position sind unvollständig !")
                      .arg(name));
        return false;
    }
    QString why;
    if (!writer.saveTo(name, &why)) {
        m.DataSaved = Cell(0);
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
        m.DataSaved = Cell(0);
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
        m.DataSaved = Cell(0);
        showError(QStringLiteral("Die Datei konnte nicht gespeichert werden: es wurde kein gültiger Dateiname angegeben !"));
        return false;
    }
    return writeProject(m, window, name, false);
}

namespace {

using common::BoxRange;
using common::TextRecords;
using F = common::RecordField;

// A file may hold any value of a field's kind: the input boxes' limits bind
// only what is typed, and a value beyond them is computed with as it stands.
// What stays refused would crash, index past a table, or give a check that
// reads as passed for a bar the check has not passed:
// - counts, and numbers that name a node, a bar, a section or a load case;
// - codes that index a list or table (material, profile series and row,
//   load type and direction, load and imposed-load category, service class);
// - a support freedom other than 0 (held) or 1 (free): the solver gives a
//   direction an equation only where it is 1, the support reactions only
//   where it is 0, so a 2 holds the node without a reaction;
// - numbers the program converts to a single or a whole number beyond what
//   that holds.
// A 16-bit field takes a fraction rounded half to even, as a whole-number
// conversion takes it (2.5 is 2, 3.5 is 4); its limits judge the rounded
// value. The node, bar and section numbers kept as value cells, and a
// combination term's load case, refuse a fraction: the uses round such a
// number differently (deleting node 2 keeps a load on node 2.5 that the
// solver puts on node 2; the combination dialog ticks load case 3 for 2.5
// where the combination takes 2). The counts kept as value cells take one
// that rounds to its whole part (cellCount).
// A negative area or section modulus, a steel gamma,M of 0 or less and a
// negative timber gamma,M or kmod are read as they stand: the checks that
// would divide by them say they cannot be made.
constexpr BoxRange kAnySingle = common::kAnySingle;
// A value the drawings and dialogs take as a whole number.
constexpr BoxRange kAnyInt{double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())};

// Rows 2..30 of a cross section.
constexpr BoxRange CrossSectionRowRanges[CrossSectionRows + 1] = {
    {0, 0},                                  // (no row 0)
    {0, 0},                                  // name, a text
    kAnySingle,                              // E
    kAnySingle,                              // A
    kAnySingle,                              // I
    kAnySingle,                              // alpha,T
    kAnySingle,                              // I about the other axis
    kAnySingle,                              // Wo
    kAnySingle,                              // Wu
    kAnySingle,                              // Aq
    {0, 50},                                 // material code, 1..50 of the material list
    {0, common::kSteelProfileSeriesCount},   // profile series or section shape
    {0, common::kProfileRowCapacity},        // row of the profile table
    kAnySingle,                              // shape dimensions (rows 13..18)
    kAnySingle,
    kAnySingle,
    kAnySingle,
    kAnySingle,
    kAnySingle,
    kAnySingle,                              // iy
    kAnySingle,                              // iz
    kAnySingle,                              // d2
    kAnySingle,                              // d1
    kAnySingle,                              // orientation: 1 turned, any other as listed
    kAnySingle,                              // Npl
    kAnySingle,                              // Mpl,y
    kAnySingle,                              // Mpl,z
    kAnyInt,                                 // buckling curve y: 2..4, any other curve a
    kAnyInt,                                 // buckling curve z
    kAnySingle,                              // Vpl,z
    kAnySingle,                              // Vpl,y
};

// The groups of records older versions did not write, in file order, as
// the notice of filled values names them.
const QString kEndSectionsGroup = QStringLiteral("Querschnitte am Stabende");
const QString kSupportRotationGroup = QStringLiteral("Drehung der Auflager");
const QString kAltitudeGroup = QStringLiteral("Höhe über NN");
const QString kHaunchGroup = QStringLiteral("Anordnung der Vouten");
const QString kPlateGroup = QStringLiteral("Bemessung als Platte");
const QString kStaggeredGroup = QStringLiteral("Bewehrung gestaffelt");
const QString kKmodGroup = QStringLiteral("kmod-Werte");

// A file may end before a group, but a group that has begun is whole: only
// its first record carries the group's name.
const QString& startOf(const QString& group, int row)
{
    static const QString none;
    return row == 1 ? group : none;
}

// A number that names a node, a bar, a section or a load case names one of
// the count the file holds.
QString notOneOf(double v, int count, const char* one, const char* many)
{
    if (v >= 1 && v <= count && v == std::floor(v))
        return QString();
    return count == 0 ? QStringLiteral("Die Datei hält keine %1.").arg(QString::fromUtf8(many))
                      : QStringLiteral("Die Datei hält nur %1 %2.")
                            .arg(count)
                            .arg(QString::fromUtf8(count == 1 ? one : many));
}

F reference(Cell& c, BoxRange r, int count, const char* one, const char* many)
{
    return F::number(c, r).whole().refuseIf([&c, count, one, many] { return notOneOf(c.num(), count, one, many); });
}

// A count the model keeps as a value cell, held as read: its rows are read
// up to it, so 2.4 and 2.5 read 2 rows and every use takes it rounded, which
// is the same 2 (and -0.3 none, as 0). One that rounds above its whole part
// (3.5, 3.6) is refused: the tables sized by it would get a row the file
// does not fill (an empty node at (0, 0), a node load past the ones shown).
F cellCount(Cell& c, int most)
{
    return F::number(c, {0, double(most)}).rounded().refuseIf([&c] {
        const double v = c.num();
        return platform::roundHalfEven(v) == std::trunc(v)
            ? QString()
            : QStringLiteral("Eine Anzahl mit Nachkommastellen muss auf ihren ganzen Teil abrunden.");
    });
}

// The counts; each one the input can produce (generated sub-bars never
// reach a file). False when they were not read.
bool readCounts(TextRecords& rec, Model& m)
{
    rec.read({F::count(m.CrossSectionCount, {0, MaxCrossSections}).rounded()});
    rec.read({cellCount(m.NodeCount, MaxNodes)});
    rec.read({cellCount(m.BarCount, MaxBars)});
    return rec.read({F::count(m.LoadCaseCount, {0, LoadCaseSlots}).rounded()});
}

// Cross sections, nodes and bars.
void readSystem(TextRecords& rec, Model& m, int nodes, int bars)
{
    // Without sections the table stays as it was: a new section's slot
    // keeps what it held before the read.
    if (m.CrossSectionCount > 0)
        m.CrossSectionTable.redim(Bounds{1, CrossSectionSlots}, Bounds{1, CrossSectionRows});
    // Row 1 is the name; the others are numbers or no value.
    for (int s = 1; s <= m.CrossSectionCount; ++s) {
        rec.read({F::value(m.CrossSectionTable(s, CsName))});
        for (int row = 2; row <= CrossSectionRows; ++row)
            rec.read({F::number(m.CrossSectionTable(s, row), CrossSectionRowRanges[row])});
    }
    m.NodeX.redim(Bounds{1, nodes});
    m.NodeZ.redim(Bounds{1, nodes});
    m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, nodes});
    for (int n = 1; n <= nodes; ++n) {
        rec.read({F::number(m.NodeX(n), kAnySingle)});
        rec.read({F::number(m.NodeZ(n), kAnySingle)});
        // 1 free, 0 held; see above for any other value.
        for (int k = 1; k <= NodeComponents; ++k) {
            Cell& f = m.NodeFreedom(k, n);
            rec.read({F::number(f, {0, 1}).refuseIf([&f] {
                return f.num() == 0 || f.num() == 1 ? QString()
                                                    : QStringLiteral("Ein Auflager ist fest (0) oder frei (1).");
            })});
        }
    }
    m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    // Nodes and the start section name ones the file holds; a hinge is
    // released where its flag is 1.
    for (int b = 1; b <= bars; ++b) {
        rec.read({reference(m.BarTable(BarStartNode, b), {1, MaxNodes}, nodes, "Knoten", "Knoten")});
        rec.read({reference(m.BarTable(BarEndNode, b), {1, MaxNodes}, nodes, "Knoten", "Knoten")});
        rec.read({reference(m.BarTable(BarStartSection, b), {1, MaxCrossSections}, m.CrossSectionCount, "Querschnitt",
                            "Querschnitte")});
        for (int c = BarStartSection + 1; c <= BarHingeEndM; ++c)
            rec.read({F::number(m.BarTable(c, b), kAnyInt)});
    }
    if (bars > 0 && !rec.failed())
        ComputeBarGeometry(m);
}

// One bar load: its 14 records.
void readBarLoad(TextRecords& rec, Model& m, int lc, int k)
{
    const BoxRange& c = common::kAnyNumber;
    const BoxRange& e = kAnySingle;
    rec.read({reference(m.BarLoadBar(lc, k), {1, MaxBars}, m.barCount(), "Stab", "Stäbe")});
    rec.read({F::number(m.BarLoadType(lc, k), {1, 4})});
    rec.read({F::number(m.BarLoadDirection(lc, k), {1, 4}).rounded()});
    rec.read({F::number(m.BarLoadQxStart(lc, k), c)});
    rec.read({F::number(m.BarLoadQxEnd(lc, k), c)});
    rec.read({F::number(m.BarLoadQzStart(lc, k), c)});
    rec.read({F::number(m.BarLoadQzEnd(lc, k), c)});
    rec.read({F::number(m.BarLoadQnStart(lc, k), e)});
    rec.read({F::number(m.BarLoadQnEnd(lc, k), e)});
    rec.read({F::number(m.BarLoadPx(lc, k), c)});
    rec.read({F::number(m.BarLoadPz(lc, k), c)});
    rec.read({F::number(m.BarLoadPEntered(lc, k), e)});
    rec.read({F::number(m.BarLoadMoment(lc, k), e)});
    rec.read({F::number(m.BarLoadX(lc, k), c)});
}

// The loads of each load case: counts, factor, bar loads, node loads.
void readLoads(TextRecords& rec, Model& m, int cases)
{
    // The tables get room for what the file fills, row by row as the counts
    // come (doubling, so that a file costs a few copies at most): a table at
    // the input's capacity costs a cell per place to make and to free.
    AllocateLoadArrays(m, 0);
    for (int lc = 1; lc <= cases; ++lc) {
        // The node-load count may stand empty: no node loads.
        Cell nodeLoads;
        if (!rec.read({F::count(m.BarLoadCount(lc), {0, LoadsPerCase}).rounded()})
            || !rec.read({cellCount(nodeLoads, LoadsPerCase)}))
            return;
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
        rec.read({F::number(m.LoadCaseFactor(lc), kAnySingle)});
        for (int k = 1; k <= barLoads; ++k)
            readBarLoad(rec, m, lc, k);
        for (int k = 1; k <= nodePlaces; ++k) {
            rec.read({reference(m.NodeLoadNode(lc, k), {1, MaxNodes}, m.nodeCount(), "Knoten", "Knoten")});
            rec.read({F::number(m.NodeLoadFx(lc, k), common::kAnyNumber)});
            rec.read({F::number(m.NodeLoadFz(lc, k), common::kAnyNumber)});
            rec.read({F::number(m.NodeLoadM(lc, k), common::kAnyNumber)});
        }
    }
}

void readProjectDataAndRemarks(TextRecords& rec, Model& m, int cases)
{
    common::ProjectData& p = m.project();
    // 1 pure truss, any other a mixed system.
    rec.read({F::number(m.PureTruss, common::kAnyInt16).rounded()});
    rec.read({F::value(p.ProjectName), F::value(p.PositionNumber), F::value(p.ProjectDate)});
    // Every load-case slot keeps a category, so that load cases added later
    // have one.
    m.LoadCaseCategory.redim(Bounds{1, LoadCaseSlots});
    for (int lc = 1; lc <= cases; ++lc)
        // 1..4 by the options; 0 while none was chosen
        rec.read({F::number(m.LoadCaseCategory(lc), {0, 4}).rounded()});
    rec.read({F::text(p.PositionText)});
    for (int i = 1; i <= PreliminaryRemarkSlots; ++i)
        rec.read({F::text(m.PreliminaryRemarkLines(i))});
    for (int lc = 1; lc <= cases; ++lc)
        rec.read({F::text(m.LoadCaseName(lc))});
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds.
    if (!rec.read({F::count(m.RemarkLineCount, {0, double(std::numeric_limits<Int16>::max())}).rounded()}))
        return;
    m.RemarkLines.redim(Bounds{1, std::max<int>(RemarkLineSlots, m.RemarkLineCount)});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        rec.read({F::text(m.RemarkLines(i))});
}

void readFactorsAndCombinations(TextRecords& rec, Model& m, int cases)
{
    // The program sets the actions' factors; no input limits them.
    for (int a = 1; a <= ActionCount; ++a)
        for (int k = 1; k <= PsiCount; ++k)
            rec.read({F::number(m.ActionPsi(k, a), common::kAnyNumber)});
    for (int a = 1; a <= ActionCount; ++a)
        rec.read({F::number(m.ActionGammaF(a), common::kAnyNumber)});
    const auto slotsLeft = [&m, cases] {
        return !fitsResultSlots(cases, m.LfkCount)
                   ? QStringLiteral("Lastfälle und Kombinationen brauchen mit den zwei Extremwertsätzen mehr als "
                                    "%1 Ergebnissätze.")
                         .arg(ResultSlots)
                   : QString();
    };
    // 1 single load cases, 2 extremization, any other combinations.
    if (!rec.read({F::number(m.CalculationMode, common::kAnyInt16).rounded(),
                   F::count(m.LfkCount, {0, LfkSlots}).rounded().refuseIf(slotsLeft)}))
        return;
    for (int l = 1; l <= m.LfkCount; ++l) {
        if (!rec.read({F::count(m.LfkTermCount(l), {0, LfkTermSlots}).rounded()}))
            return;
        // The combination table: load case, Gamma,F and Psi,0.
        for (int t = 1; t <= m.LfkTermCount(l); ++t) {
            double& loadCase = m.LfkTerms(1, t, l);
            rec.read({F::number(loadCase, {1, LoadCaseSlots}).refuseIf([&loadCase, cases] {
                return notOneOf(loadCase, cases, "Lastfall", "Lastfälle");
            })});
            for (int v = 2; v <= LfkTermValues; ++v)
                rec.read({F::number(m.LfkTerms(v, t, l), common::kAnyNumber)});
        }
    }
    rec.read({F::number(m.ImposedLoadCategory, {1, 4}).rounded()});
}

// Self weights, springs, compression failure, accidental combinations,
// bedding and buckling lengths.
void readBarAndNodeProperties(TextRecords& rec, Model& m, int nodes, int bars)
{
    const Bounds barSlots{1, BarSlots};
    m.BarSelfWeight.redim(barSlots);
    for (int b = 1; b <= bars; ++b)
        rec.read({F::number(m.BarSelfWeight(b), kAnySingle)});
    m.NodeSpring.redim(Bounds{1, NodeComponents}, Bounds{1, NodeSlots});
    for (int n = 1; n <= nodes; ++n)
        for (int k = 1; k <= NodeComponents; ++k)
            rec.read({F::number(m.NodeSpring(k, n), kAnySingle)});
    // Reserved: the program writes it and never uses it; any 16-bit value passes.
    rec.read({F::number(m.ReservedFileInteger, common::kAnyInt16).rounded()});
    m.BarCompressionFailure.redim(barSlots);
    for (int b = 1; b <= bars; ++b)
        rec.read({F::truth(m.BarCompressionFailure(b).value)});
    m.LfkAccidental.redim(Bounds{1, LfkSlots});
    for (int l = 1; l <= m.LfkCount; ++l)
        rec.read({F::truth(m.LfkAccidental(l).value)});
    m.BarBeddingModulus.redim(barSlots);
    m.BarBeddingWidth.redim(barSlots);
    for (int b = 1; b <= bars; ++b) {
        rec.read({F::number(m.BarBeddingModulus(b), kAnySingle)});
        rec.read({F::number(m.BarBeddingWidth(b), kAnySingle)});
    }
    m.BarBucklingBetaY.redim(barSlots);
    m.BarBucklingBetaZ.redim(barSlots);
    for (int b = 1; b <= bars; ++b) {
        rec.read({F::number(m.BarBucklingBetaY(b), kAnySingle)});
        rec.read({F::number(m.BarBucklingBetaZ(b), kAnySingle)});
    }
}

// The concrete, steel and timber parameters.
void readDesignParameters(TextRecords& rec, Model& m, int bars)
{
    // The switches are Boolean: any number but 0 is set, nothing is not
    // (older files hold a number or nothing for the shear switch).
    rec.read({F::number(m.ConcreteStrutAngle, kAnySingle), F::number(m.ConcreteCoverTop, kAnySingle),
              F::number(m.ConcreteCoverBottom, kAnySingle), F::truth(m.ConsiderMinimumReinforcement),
              F::truth(m.ShearDesignActive)});
    rec.read({F::truth(m.ReservedFileFlag), F::truth(m.SteelAngleStressIncrease),
              F::truth(m.SteelLocalPlasticity), F::number(m.SteelGammaM, kAnySingle)});
    m.SteelDesignMethod.redim(Bounds{1, BarSlots});
    for (int b = 1; b <= bars; ++b)
        // 1 elastic-elastic, 2 elastic-plastic; any other value is taken as
        // never chosen, and the design run makes it elastic-elastic.
        rec.read({F::number(m.SteelDesignMethod(b), common::kAnyInt16).rounded()});
    // A timber gamma,M not above 0 leaves the strengths unusable, and the checks say so.
    rec.read({F::number(m.TimberGammaM, kAnySingle), F::number(m.ServiceClass, {1, ServiceClasses}).rounded(),
              F::truth(m.GlulamBendingIncrease), F::truth(m.KertoBendingReduction), F::truth(m.ShearStrengthIncrease),
              F::truth(m.BucklingCreep)});
}

// The groups that older files lack. A 0 that a file holds where an older
// version had no value takes the program's value and is named.
void readOptionalGroups(TextRecords& rec, Model& m, int nodes, int bars)
{
    const Bounds barSlots{1, BarSlots};
    m.BarHaunchArrangement.redim(barSlots);
    m.BarDesignAsPlate.redim(barSlots);
    m.KmodTable.redim(Bounds{1, ServiceClasses}, Bounds{1, LoadDurations});
    // A section the file holds, or 0 (empty reads as 0): the bar then takes
    // its start section, as where the file lacks the group.
    for (int b = 1; b <= bars; ++b) {
        Cell& end = m.BarTable(BarEndSection, b);
        const int sections = m.CrossSectionCount;
        rec.read({F::number(end, {0, MaxCrossSections})
                      .whole()
                      .refuseIf([&end, sections] {
                          return end.num() == 0 ? QString()
                                                : notOneOf(end.num(), sections, "Querschnitt", "Querschnitte");
                      })
                      .zeroFilled(m.BarTable(BarStartSection, b).num(),
                                  QStringLiteral("Querschnitt am Stabende Stab %1").arg(b))},
                 startOf(kEndSectionsGroup, b));
    }
    for (int n = 1; n <= nodes; ++n)
        rec.read({F::number(m.SupportRotation(n), kAnySingle)}, startOf(kSupportRotationGroup, n));
    // Above 1000 the higher site, else the lower.
    rec.read({F::number(m.SiteAltitude, common::kAnyInt16).rounded().zeroFilled(100, QStringLiteral("Höhe über NN"))},
             kAltitudeGroup);
    for (int b = 1; b <= bars; ++b)
        // 0 symmetric, 1 upper edge parallel, any other lower edge parallel.
        rec.read({F::number(m.BarHaunchArrangement(b), common::kAnyInt16).rounded()}, startOf(kHaunchGroup, b));
    // 1 beam, any other plate; 0 (empty reads as 0) where a bar was added
    // after an older file was opened: a beam.
    for (int b = 1; b <= bars; ++b)
        rec.read({F::number(m.BarDesignAsPlate(b), common::kAnyInt16)
                      .rounded()
                      .zeroFilled(1, QStringLiteral("Platte / Balken Stab %1").arg(b))},
                 startOf(kPlateGroup, b));
    rec.read({F::truth(m.ReinforcementStaggered)}, kStaggeredGroup);
    for (int i = 1; i <= ServiceClasses; ++i)
        for (int j = 1; j <= LoadDurations; ++j)
            rec.read({F::number(m.KmodTable(i, j), kAnySingle)
                          .zeroFilled(defaultKmod(i, j),
                                      QStringLiteral("kmod Nutzungsklasse %1, Lasteinwirkungsdauer %2").arg(i).arg(j))},
                     startOf(kKmodGroup, (i - 1) * LoadDurations + j));
}

// What a file without the optional groups leaves at 0 takes the program's
// value, as in a new position (the notice names the groups).
void fillWhatTheFileLacks(Model& m, int bars)
{
    // A file without the end sections, or with a 0 there, leaves one at 0.
    for (int b = 1; b <= bars; ++b)
        if (m.BarTable(BarEndSection, b).num() == 0.0)
            m.BarTable(BarEndSection, b) = m.BarTable(BarStartSection, b);
    // A bar added later takes the beam too.
    for (int b = 1; b <= BarSlots; ++b)
        if (m.BarDesignAsPlate(b) == 0)
            m.BarDesignAsPlate(b) = 1;
    if (m.SiteAltitude == 0)
        m.SiteAltitude = 100;
    for (int i = 1; i <= ServiceClasses; ++i)
        for (int j = 1; j <= LoadDurations; ++j)
            if (m.KmodTable(i, j) == 0)
                m.KmodTable(i, j) = defaultKmod(i, j);
}

} // namespace

bool readProjectRecords(const QByteArray& bytes, Model& m, QStringList* unread, QString* problem)
{
    m.LoadCaseName.redim(Bounds{1, FileLoadCaseNames});
    m.SupportRotation.redim(Bounds{1, NodeSlots});
    m.NodeSpring.redim(Bounds{1, NodeComponents}, Bounds{1, NodeSlots});
    m.ActionPsi.redim(Bounds{1, PsiCount}, Bounds{1, ActionCount});
    m.ActionGammaF.redim(Bounds{1, ActionCount});
    m.LfkTerms.redim(Bounds{1, LfkTermValues}, Bounds{1, LfkTermSlots}, Bounds{1, LfkSlots});
    m.LfkTermCount.redim(Bounds{1, LfkSlots});

    // A record of several fields reads the same when they stand on lines of
    // their own (the text form takes its fields in order, whatever lines hold them).
    TextRecords rec(bytes);
    if (readCounts(rec, m)) {
        const int nodes = m.nodeCount();
        const int bars = m.barCount();
        const int cases = m.LoadCaseCount;
        readSystem(rec, m, nodes, bars);
        readLoads(rec, m, cases);
        readProjectDataAndRemarks(rec, m, cases);
        readFactorsAndCombinations(rec, m, cases);
        readBarAndNodeProperties(rec, m, nodes, bars);
        readDesignParameters(rec, m, bars);
        readOptionalGroups(rec, m, nodes, bars);
    }
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return false;
    }
    fillWhatTheFileLacks(m, m.barCount());
    ComputeBarGeometry(m);
    if (unread)
        *unread += rec.filled();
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
    // Every open drops the result flags first, also one that is refused
    // afterwards; the position and its results stay, and the open windows
    // show them still.
    m.ResultsPresent = false;
    m.DesignResultsPresent = 0;
    if (fileName.isEmpty())
        return false;
    if (!fileName.endsWith(projectExtension)) {
        platform::MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
                         QStringLiteral(" Fehler"));
        m.project().CurrentFileName = Cell(QString());
        return false;
    }
    // The window leaves its result state before the file is read, also
    // when the file is then refused.
    window.buttonsonandoff1(1);
    window.buttonsonandoff2(1);
    window.setCalculateEnabled(false);
    window.setOutputEnabled(false);
    QByteArray bytes;
    if (platform::readRegularFile(fileName, bytes) != platform::FileRead::Ok) {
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
    QString problem;
    try {
        ok = readProjectRecords(bytes, staged, nullptr, &problem);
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
        if (!problem.isEmpty())
            text += QLatin1Char('\n') + problem;
        showError(text);
        return false;
    }

    swapResults(staged, m);
    // The copy was made without the section table; a file without sections
    // keeps the open one.
    const bool keptSections = staged.CrossSectionCount == 0;
    if (keptSections)
        std::swap(staged.CrossSectionTable, m.CrossSectionTable);
    m = std::move(staged);
    // The geometry step fills the scratch section of the table kept.
    if (keptSections)
        ComputeBarGeometry(m);
    m.ResultsPresent = false;
    m.DesignResultsPresent = 0;
    // The open windows showed the results of the position before.
    m.ResultsDropped.notify();
    m.project().CurrentFileName = Cell(fileName);

    // Without nodes or bars the node-to-bar table is empty and the position
    // cannot be calculated.
    window.setCalculateEnabled(m.LoadCaseCount > 0 && m.nodeCount() > 0 && m.barCount() > 0);
    window.resultSetsChanged();

    m.ResultsFlagFileName = Cell(withExtension(fileName, "fq4"));
    ReadResultsFlagFile(m);

    window.clearDrawing();
    m.DataSaved = Cell(0);
    window.setCaption(fileName);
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

namespace {

// The results-flag file's values, one a line; no input limits them.
class ResultRecords {
public:
    explicit ResultRecords(const QByteArray& bytes) : rec_(bytes) {}
    bool single(float& v) { return rec_.read({F::number(v, common::kAnySingle)}); }
    bool number(Cell& v) { return rec_.read({F::number(v, common::kAnyNumber)}); }
    bool dbl(double& v) { return rec_.read({F::number(v, common::kAnyNumber)}); }
    bool flag(bool& v) { return rec_.read({F::truth(v)}); }
    bool failed() const { return rec_.failed(); }

private:
    TextRecords rec_;
};

// (a) end forces, (b) the eleven lines, (c) the per-bar summaries.
void readForcesAndLines(ResultRecords& in, Model& m, int slotCount, int bars)
{
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= EndForceComponents; ++c)
            for (int b = 1; b <= bars; ++b)
                in.number(m.BarEndForces(s, c, b));
    // Per point and bar the eleven lines' values: the right normal force a
    // single, the others numbers of any kind (held as doubles). A slot of a
    // line holds its points and bars in one block, bar after bar for each
    // point, so each block is checked once at its corners.
    constexpr std::size_t kNormalRight = 5;
    Array<double, 3>* const lines[] = {&m.MomentLeft, &m.MomentRight, &m.ShearLeft, &m.ShearRight, &m.NormalLeft,
        nullptr, &m.DisplacementXLine, &m.DisplacementZLine, &m.ResultantDisplacementLine,
        &m.AxialDisplacementLine, &m.DeflectionLine};
    for (int s = 1; s <= slotCount && bars > 0 && !in.failed(); ++s) {
        double* block[std::size(lines)] = {};
        std::size_t pointStep[std::size(lines)] = {};
        for (std::size_t k = 0; k < std::size(lines); ++k) {
            if (k == kNormalRight)
                continue;
            (*lines[k])(s, ResultPoints, bars);
            block[k] = &(*lines[k])(s, 0, 1);
            pointStep[k] = std::size_t(lines[k]->bounds(3).count());
        }
        m.NormalRight(s, ResultPoints, bars);
        float* const normalRight = &m.NormalRight(s, 0, 1);
        const std::size_t normalRightStep = std::size_t(m.NormalRight.bounds(3).count());
        for (int i = 0; i <= ResultPoints; ++i)
            for (int b = 0; b < bars; ++b)
                for (std::size_t k = 0; k < std::size(lines); ++k) {
                    if (k == kNormalRight)
                        in.single(normalRight[std::size_t(i) * normalRightStep + std::size_t(b)]);
                    else
                        in.dbl(block[k][std::size_t(i) * pointStep[k] + std::size_t(b)]);
                }
    }
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b) {
            for (float* v : {&m.MaxMomentX(s, b), &m.MinMomentX(s, b), &m.MaxShearX(s, b), &m.MaxNormalSignedX(s, b),
                             &m.MinNormalX(s, b), &m.MaxMoment(s, b), &m.MinMoment(s, b), &m.MaxAbsShear(s, b),
                             &m.MaxNormal(s, b), &m.MinNormal(s, b)})
                in.single(*v);
            in.number(m.MaxNormalSigned(s, b));
            in.number(m.MaxShear(s, b));
            in.single(m.MinShear(s, b));
            in.single(m.MinShearX(s, b));
        }
}

// (d) node deformations, (e) largest deflections, (f) support reactions,
// (g) the extreme table, (h) the slot maxima of M, Q, N and deflection,
// (i) the short-form values, (j) the x of the result points.
void readDeformationsAndTables(ResultRecords& in, Model& m, int slotCount, int bars, int nodes)
{
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= NodeComponents; ++c)
            for (int n = 1; n <= nodes; ++n)
                in.dbl(m.NodeDeformations(s, c, n));
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b) {
            in.number(m.MaxDeflection(s, b));
            in.single(m.MaxDeflectionX(s, b));
        }
    for (int s = 1; s <= slotCount; ++s)
        for (int c = 1; c <= NodeComponents; ++c)
            for (int n = 1; n <= nodes; ++n)
                in.single(m.SupportReactions(s, c, n));
    for (int k = 1; k <= ExtremeKinds; ++k)
        for (int v = 1; v <= ExtremeValues; ++v)
            for (int b = 1; b <= bars; ++b)
                in.single(m.BarExtremeTable(k, v, b));
    for (int row = 1; row <= 4; ++row)
        for (int s = 1; s <= slotCount; ++s)
            in.single(m.ResultSlotMaxima(row, s));
    for (int s = 1; s <= slotCount; ++s)
        for (int b = 1; b <= bars; ++b)
            for (int v = 1; v <= ShortFormValues; ++v)
                in.single(m.BarShortFormValues(v, b, s));
    for (int b = 1; b <= bars; ++b)
        for (int i = 0; i <= ResultPoints; ++i)
            in.single(m.BarPointX(i, b));
}

// (k) the soil pressure, (l) the per-slot 2 by 2 table.
void readSoilPressure(ResultRecords& in, Model& m, int slotCount, int bars)
{
    for (int s = 1; s <= slotCount && !in.failed(); ++s) {
        in.single(m.ResultSlotMaxima(5, s));
        for (int b = 1; b <= bars; ++b) {
            // The points of a bar stand a row of bars apart.
            m.SoilPressureLine(s, ResultPoints, b);
            double* const line = &m.SoilPressureLine(s, 0, b);
            const std::size_t pointStep = std::size_t(m.SoilPressureLine.bounds(3).count());
            for (int i = 0; i <= ResultPoints; ++i)
                in.dbl(line[std::size_t(i) * pointStep]);
            in.single(m.MaxSoilPressure(s, b));
            in.number(m.MaxSoilPressureX(s, b));
        }
    }
    for (int s = 1; s <= slotCount; ++s)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                in.single(m.SlotQuarterTable(i, j, s));
}

} // namespace

bool ReadResultsFlagFile(Model& m)
{
    m.ResultsPresent = false;
    QByteArray bytes;
    if (platform::readRegularFile(m.ResultsFlagFileName.str(), bytes) != platform::FileRead::Ok)
        return false;
    ResultRecords in(bytes);
    bool present = false;
    if (!in.flag(present) || !present)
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
    if (bytes.size() < fields)
        return false;
    try {
        AllocateResultArrays(m);
        m.SlotQuarterTable.redim(Bounds{1, 2}, Bounds{1, 2}, Bounds{1, ResultSlots});
    } catch (const std::exception&) {
        return false;
    }
    readForcesAndLines(in, m, slotCount, bars);
    readDeformationsAndTables(in, m, slotCount, bars, nodes);
    readSoilPressure(in, m, slotCount, bars);
    m.ResultsPresent = !in.failed();
    // The file does not say which run made the results: with combinations
    // declared they may be a combination run's.
    m.CombinationResults = m.LfkCount > 0;
    return m.ResultsPresent;
}

void OpenHandedOverProject(Model& m, MainWindowHooks& window, common::SettingsFiles& files,
                           const std::function<void(const QString&)>& setDialogFileName)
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
        s, setDialogFileName,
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
