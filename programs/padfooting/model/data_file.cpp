#include "programs/padfooting/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "common/core/data_file_read.h"
#include "programs/padfooting/model/tables.h"

#include "platform/core/number_format.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace padfooting {

using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return path.size() >= 3 && path.right(3) == QLatin1String("pd2");
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("pd2"));
}

namespace {

Field N(double v) { return Field::dbl(v); }
Field N(const NumberSlot& v)
{
    // An empty slot is written as nothing, a text or a truth word the file
    // held as that text or keyword, a number it held in quotes as that text.
    if (!v.quotedText().isEmpty())
        return Field::text(v.quotedText());
    return v.cell().isNumber() ? Field::dbl(v.value()) : Field::any(v.cell());
}
Field S(float v) { return Field::single(v); }
Field I(std::int16_t v) { return Field::int16(v); }
Field B(bool v) { return Field::boolean(v); }
Field T(const QString& v) { return Field::text(v); }
// A value of chosen bars by its place q: a whole count or list entry is
// written as its digits, so that it reads back; an entry's fraction and the
// area are written as numbers.
Field bar(float v, int q) { return q == 3 ? S(v) : Field::wholeNumber(v); }
// A whole count or list entry held as a number: its digits; anything else
// (empty, a text, a number read in quotes) as it stands.
Field wholeOr(const NumberSlot& v)
{
    return v.cell().isNumber() && v.quotedText().isEmpty() ? Field::wholeNumber(v.value()) : N(v);
}
Field bar(const NumberSlot& v, int q) { return q == 3 ? N(v) : wholeOr(v); }

void charKind(common::TextWriter& w, const Model& m, int k)
{
    w.record({N(m.CharLoadN[k])});
    w.record({N(m.CharLoadHx[k])});
    w.record({N(m.CharLoadHy[k])});
    w.record({N(m.CharLoadMx[k])});
    w.record({S(m.CharLoadMy[k])});
}

common::TextWriter writerFor(const Model& m)
{
    common::TextWriter w;
    w.record({N(m.ConcreteClass)});
    w.record({Field::any(m.ReservedFileValue)});
    w.record({N(m.AllowableSoilPressure), N(m.BaseFrictionAngle), N(m.RebarCoverD1), N(m.RebarCoverD3),
              N(m.RebarCoverD2), S(m.RebarCoverD4)});
    w.record({Field::any(m.ProjectName), Field::any(m.PositionNumber), Field::any(m.ProjectDate)});
    w.record({B(m.MinimumReinforcement), B(m.UsePassiveEarthPressure)});
    for (int i = 1; i <= 3; ++i)
        w.record({T(m.PreliminaryRemarkLines[i])});
    w.record({T(m.PositionText)});
    w.record({B(m.ReinforcementChosen)});
    w.record({N(m.FootingWidthX), N(m.FootingWidthY), N(m.FootingDepth), N(m.ColumnWidthX), N(m.ColumnWidthY),
              N(m.ColumnAxisX), N(m.ColumnAxisY)});
    w.record({N(m.PunchingLoadFactor), S(m.StirrupRowSpacing)});
    w.record({N(m.RebarDistribution), I(m.BendingDesignSection), B(m.PunchingCompactOnly)});
    for (int k = 1; k <= EditedCollectives; ++k) {
        w.record({N(m.CollectiveN[k])});
        w.record({N(m.CollectiveHx[k])});
        w.record({N(m.CollectiveHy[k])});
        w.record({N(m.CollectiveMy[k])});
        w.record({N(m.CollectiveMx[k])});
        w.record({N(m.CollectiveSoilUnitWeight[k])});
        w.record({N(m.CollectiveSoilHeight[k])});
        w.record({S(m.CollectiveSurcharge[k])});
        w.record({N(m.CollectiveStabilityFactor[k])});
        w.record({S(m.CollectivePermanentShare[k])});
    }
    w.record({B(m.AutoIncreaseLongitudinalRebar)});
    w.record({B(m.ReinforcementChosen)});
    for (int i = 1; i <= 8; ++i)
        for (int q = 1; q <= 3; ++q) {
            w.record({bar(m.BendingBarsX[i][q], q)});
            w.record({bar(m.BendingBarsY[i][q], q)});
        }
    for (int q = 1; q <= 3; ++q) {
        w.record({bar(m.UniformBarsX[q], q)});
        w.record({bar(m.UniformBarsY[q], q)});
    }
    w.record({S(m.BaseMesh[1])});
    w.record({S(m.BaseMesh[2])});
    for (int q = 1; q <= 3; ++q) {
        w.record({bar(m.PunchingExtraBars[q][1], q)});
        w.record({bar(m.PunchingExtraBars[q][2], q)});
    }
    w.record({B(m.ColumnConnectionRebar), B(m.PunchingAlwaysHeft525)});
    w.record({B(m.GenerateCombinations)});
    for (int k = 1; k <= 7; ++k)
        charKind(w, m, k);
    w.record({B(m.SnowAccidental), B(m.ColumnLoadsRead), Field::any(m.ColumnPositionNumber), B(m.WindAlternating),
              T(m.ColumnLoadFile), B(m.AutoRefreshColumnLoads)});
    w.record({N(m.PointLoadCount), I(m.LineLoadCount)});
    const int p = int(std::clamp(m.PointLoadCount.value(), 0.0, double(MaxAdditionalLoads)));
    const int l = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
    for (int i = 1; i <= p; ++i)
        for (int c = 1; c <= 4; ++c)
            w.record({N(m.PointLoads[i][c])});
    for (int i = 1; i <= l; ++i)
        for (int c = 1; c <= 6; ++c)
            w.record({S(m.LineLoads[i][c])});
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= LoadRemarkRows; ++i)
            w.record({T(m.LoadRemarks[i][j])});
    w.record({I(m.Din1054Edition), N(m.GammaGl), N(m.GammaEp), N(m.PassiveEarthPressure)});
    const int r = std::max(0, int(m.RemarkLineCount));
    w.record({I(std::int16_t(r))});
    for (int i = 1; i <= r; ++i)
        w.record({T(i < int(m.RemarkLines.size()) ? m.RemarkLines[i] : QString())});
    w.record({B(m.GroundwaterAboveBase), N(m.GroundwaterLevel), N(m.BuoyantSoilUnitWeight), S(m.UndrainedCohesion),
              N(m.GammaGStb), N(m.GammaGDst), S(m.GammaQDst), I(m.SoilKind), B(m.DeductBuoyancy),
              B(m.OverturningCheck)});
    w.record({B(m.NoeltingBeta)});
    for (int k = 8; k <= 9; ++k)
        charKind(w, m, k);
    w.record({I(m.SocketKind)});
    w.record({B(m.ProfiledSocketWalls)});
    w.record({N(m.SocketTopWidthX), N(m.SocketBottomWidthX), N(m.SocketTopWidthY), S(m.SocketBottomWidthY)});
    w.record({N(m.SocketWallX), S(m.SocketWallY)});
    w.record({N(m.SocketDepth), N(m.SocketHeight), S(m.SocketTf)});
    w.record({N(m.SocketCoverDs), N(m.SocketCoverD1), S(m.SocketCoverD2)});
    w.record({I(m.ColumnMaxBarSize)});
    w.record({N(m.ColumnRebarRequired12), S(m.ColumnRebarRequired34)});
    w.record({N(m.ColumnRebarProvided12), S(m.ColumnRebarProvided34)});
    w.record({I(m.ColumnConcreteClass)});
    w.record({I(m.ColumnBarAnchorage)});
    w.record({I(m.ColumnBondCondition)});
    w.record({I(m.SocketDesignMethod)});
    w.record({B(m.CheckColumnAnchorage)});
    w.record({B(m.ShearAtDistanceD), B(m.FootingHeldX), B(m.FootingHeldY), S(m.ColumnMomentFactor),
              B(m.AutoColumnRebar), S(m.SocketStrutAngle), B(m.ReservedSocketFlag)});
    // The socket's diameters (list entries) and counts: a whole value is
    // written as its digits, so that it reads back.
    for (const auto* a : {&m.SocketRebarSizes, &m.SocketRebarCounts}) {
        const auto W = [a](int i) { return wholeOr((*a)[i]); };
        w.record({W(1), W(2), W(3), I(std::int16_t((*a)[4]))});
        w.record({W(5), W(6), W(7), I(std::int16_t((*a)[8]))});
        w.record({W(9), W(10), W(11), W(12), W(13), I(std::int16_t((*a)[14]))});
    }
    return w;
}

using F = common::RecordField;
using common::BoxRange;
using common::kAnyInt16;
using common::kAnyNumber;
using common::kAnySingle;

// A file may carry any value of a field's kind: the input boxes' limits
// bind only what is typed, and a value beyond them is shown and computed as
// it stands (the plan check and the covers' fit correct the geometry as
// they do for typed values). A choice of two options beyond them shows and
// computes as the second; a column bar size or column concrete beyond its
// list as the list's last entry. A socket kind or
// design method none of the options is kept: the checks and the design
// treat it as the kind or method it does not name. A negative point or line
// load count reads no loads, as 0 does, and is kept. A stirrup row spacing
// of 0 or less is kept: the punching design says it cannot place the rows.
// A field held as a 16-bit integer takes a fraction rounded half to even,
// as the integer it is read into takes it; the rounded value meets the
// field's limits and, for a count, says how many rows follow.
//
// A diameter or mesh entry with a fraction names the entry it rounds to.
//
// Still refused, where the value would be computed as another than the one
// shown, or not at all:
// - a bar diameter, also a socket's, from half past its list's last entry
//   to short of half past the tables' last row (short of a half past the
//   list it names the last entry): the names and areas take one of the
//   rows 10 to 23, a mesh, and its cm²/m as a bar's area. Further past, as
//   below 0, no row is named anywhere and the entry is kept;
// - a socket bar diameter of 0.5 (the list shows the first bar, while the
//   areas and names take none);
// - a diameter entry halfway between two: the dialog's list rounds its
//   position, one less (2.5 gives 1.5, then 2: the third bar), the names and
//   areas the entry itself (2.5 gives 2: the second bar), and at a half the
//   two always part; so for a mesh entry (its list position is the entry,
//   its row in the tables 9 more); a mesh entry between 0 and 0.5, which
//   the list shows as none while the printout names a mesh;
// - a count of bars with a fraction: the dialog and the printout show it
//   whole beside the area worked out from the fraction;
// - a count of bars beyond what an int holds: its area would be undefined;
// - a point or line load count beyond the tables;
// - a concrete class whose list position, rounded half to even as the list
//   rounds it, lies beyond the list (below 0,5 or above 9,5, 0 and an
//   empty field too): the list could not show it and would keep the open
//   position's class, or show none while the design took the last row and
//   read its factor tables past their columns;
// - a text that is no number in a number slot, also one the main window
//   shows in a box, list or option: the control cannot take it and keeps
//   the open position's value, and the footing would be designed and saved
//   with that value. The empty text "" is such a text, not an empty item;
//   so is a word without quotes, which fits no kind of field. A quoted text
//   in a force of collectives 2 to 10 is kept in the characteristic-load
//   mode, where no step shows or computes it before a run replaces it.
// The entries of the diameter and mesh lists (0 none chosen); an entry short
// of a half past the last rounds to the last, in the list and the names.
constexpr int BarDiameters = 9;
constexpr int BaseMeshes = 14;
// The design takes a count of bars as an int.
constexpr BoxRange kBarCount{-2147483520.0, 2147483520.0};
// The concrete list's nine classes; its position is the class less 1,
// rounded half to even.
constexpr BoxRange kConcreteClass{0.5, 9.5};
// Up to the tables' rows; below 1 no load line follows. The point count is
// a number: its whole part says how many rows follow, so anything below 51
// fits (the load dialog makes as many rows as it rounds to, half to even,
// up to the table's 50), however far below 0.
constexpr BoxRange kLineLoadCount{kAnyInt16.min, MaxAdditionalLoads};
// The remarks box takes any number of lines.
// Below 1 no remark line follows, whatever the count.
constexpr BoxRange kRemarkLineCount{common::kAnyInt16.min, common::kAnyInt16.max};

// The record groups older versions did not write, as the notice names them.
const QString kAdditionalLoadsGroup =
    QStringLiteral("Zusatzlasten, Bemerkungen der Lastzeilen, Teilsicherheitsbeiwerte, passiver Erddruck");
const QString kRemarksGroup = QStringLiteral("Bemerkungszeilen");
const QString kSoilGroup = QStringLiteral("Grundwasser, Boden, Kippen");
const QString kLoads89Group = QStringLiteral("Lasten der Einwirkungen 8 und 9");
const QString kSocketGroup = QStringLiteral("Köcher und Stütze");
const QString kSocketRebarGroup = QStringLiteral("Köcherbewehrung");

// A value that older files hold as 0 (not set): the 0 takes the program's
// value and is named; any other value lies in the given range.
template <class T> F zeroOr(T& v, const BoxRange& box, double replacement, const QString& name)
{
    return F::number(v, box).orZero().zeroFilled(replacement, name);
}
// A number slot: a number in quotes keeps its text to be saved as read.
F numberSlot(NumberSlot& v, const BoxRange& box)
{
    return F::number(v.cell(), box).keepingQuotedText(&v.quotedText());
}
F zeroOr(NumberSlot& v, const BoxRange& box, double replacement, const QString& name)
{
    return numberSlot(v, box).orZero().zeroFilled(replacement, name);
}

// Taken from a column's load file as well as typed: the loads of another
// program's position may pass the boxes' +-50000 and are kept as they stand.
void readCharKind(common::TextRecords& rec, Model& m, int k, const QString& group = QString())
{
    rec.read({numberSlot(m.CharLoadN[k], kAnyNumber)}, group);
    rec.read({numberSlot(m.CharLoadHx[k], kAnyNumber)}, group);
    rec.read({numberSlot(m.CharLoadHy[k], kAnyNumber)}, group);
    rec.read({numberSlot(m.CharLoadMx[k], kAnyNumber)}, group);
    rec.read({F::number(m.CharLoadMy[k], kAnySingle)}, group);
}

// A switch that stands in a number slot (the minimum reinforcement, the
// compact-footing switch): a number, a truth word or nothing reads as for a
// Boolean switch. Its check box takes a quoted text holding a number as that
// number (ticked unless 0). Any other text, quoted or a bare word, is refused
// as no truth value: the box would keep the tick of the position open before
// the read, and this footing would be designed and saved with it.
struct SlotSwitch {
    bool& target;
    common::Cell quotedNumber;
    bool quoted = false;
    // The switch is field place (from 0) of a line of two or three fields.
    SlotSwitch(const common::TextRecords& rec, bool& t, int place, int fields) : target(t)
    {
        common::TextRecords ahead = rec;
        common::Cell c[3];
        const bool read = fields == 2 ? ahead.read({F::value(c[0]), F::value(c[1])})
                                      : ahead.read({F::value(c[0]), F::value(c[1]), F::value(c[2])});
        double v = 0;
        quoted = read && c[place].isText() && c[place].toNumber(v);
    }
    F field() { return quoted ? F::value(quotedNumber) : F::truth(target); }
    void apply()
    {
        if (quoted)
            target = quotedNumber.num() != 0;
    }
};

// Concrete, soil, covers, project data, preliminary remarks, dimensions,
// punching and the bending design switches.
void readFootingData(common::TextRecords& rec, Model& m)
{
    rec.read({F::number(m.ConcreteClass, kConcreteClass)});
    // Written back as read; no box sets it.
    rec.read({F::value(m.ReservedFileValue)});
    rec.read({F::number(m.AllowableSoilPressure, kAnyNumber), F::number(m.BaseFrictionAngle, kAnyNumber),
              F::number(m.RebarCoverD1, kAnyNumber), F::number(m.RebarCoverD3, kAnyNumber),
              F::number(m.RebarCoverD2, kAnyNumber), F::number(m.RebarCoverD4, kAnySingle)});
    rec.read({F::value(m.ProjectName), F::value(m.PositionNumber), F::value(m.ProjectDate)});
    // The Boolean switches take any number, not 0 being on; so do the two
    // that stand in number slots (the minimum reinforcement and, on line 13,
    // the compact-footing switch), whose value only sets its check box.
    SlotSwitch minimum(rec, m.MinimumReinforcement, 0, 2);
    if (rec.read({minimum.field(), F::truth(m.UsePassiveEarthPressure)}))
        minimum.apply();
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(m.PreliminaryRemarkLines[i])});
    rec.read({F::text(m.PositionText)});
    rec.read({F::truth(m.ReinforcementChosen)});
    rec.read({F::number(m.FootingWidthX, kAnyNumber), F::number(m.FootingWidthY, kAnyNumber),
              F::number(m.FootingDepth, kAnyNumber),
              F::number(m.ColumnWidthX, kAnyNumber), F::number(m.ColumnWidthY, kAnyNumber),
              F::number(m.ColumnAxisX, kAnyNumber), F::number(m.ColumnAxisY, kAnyNumber)});
    rec.read({F::number(m.PunchingLoadFactor, kAnyNumber), F::number(m.StirrupRowSpacing, kAnySingle)});
    SlotSwitch compact(rec, m.PunchingCompactOnly, 2, 3);
    if (rec.read({F::number(m.RebarDistribution, kAnyNumber), F::number(m.BendingDesignSection, kAnyInt16).rounded(),
                  compact.field()}))
        compact.apply();
}

// A force of collectives 2 to 10 (holdText): in the characteristic-load
// mode the calculation overwrites these before anything reads them, and
// the main window shows only collective 1, so a quoted text there is kept
// as it stands and saved back as read until a run replaces it. *held tells
// that one was kept: in the design-load mode the file is read again
// without, so the text is refused where it stands.
void readCollectiveForce(common::TextRecords& rec, NumberSlot& slot, bool holdText, bool* held)
{
    if (holdText) {
        common::TextRecords asNumber = rec;
        NumberSlot number;
        if (asNumber.read({numberSlot(number, kAnyNumber)})) {
            rec = std::move(asNumber);
            slot = number;
            return;
        }
        common::TextRecords asText = rec;
        Cell text;
        if (asText.read({F::value(text)}) && text.isText()) {
            rec = std::move(asText);
            slot.cell() = text;
            slot.quotedText().clear();
            *held = true;
            return;
        }
    }
    rec.read({numberSlot(slot, kAnyNumber)});
}

void readCollectives(common::TextRecords& rec, Model& m, bool* heldForceText)
{
    for (int k = 1; k <= EditedCollectives; ++k) {
        const bool hold = heldForceText && k > 1;
        for (NumberSlot* slot : {&m.CollectiveN[k], &m.CollectiveHx[k], &m.CollectiveHy[k], &m.CollectiveMy[k],
                                 &m.CollectiveMx[k]})
            readCollectiveForce(rec, *slot, hold, heldForceText);
        rec.read({numberSlot(m.CollectiveSoilUnitWeight[k], kAnyNumber)});
        rec.read({numberSlot(m.CollectiveSoilHeight[k], kAnyNumber)});
        rec.read({F::number(m.CollectiveSurcharge[k], kAnySingle)});
        rec.read({numberSlot(m.CollectiveStabilityFactor[k], kAnyNumber)});
        rec.read({F::number(m.CollectivePermanentShare[k], kAnySingle)});
    }
}

const QString kHalfwayEntry = QStringLiteral("der Wert liegt genau zwischen zwei Einträgen der Liste.");
const QString kHalfPastTheList
    = QStringLiteral("der Wert liegt eine halbe Stelle hinter dem letzten Eintrag der Liste.");
const QString kHalfBeforeTheList
    = QStringLiteral("der Wert liegt eine halbe Stelle vor dem ersten Eintrag der Liste.");

// Rows 10 to 23 of the tables are the meshes. A bar entry that rounds to
// one of them would be named as that mesh and take its cm²/m as the area
// of a bar; from 23,5 on it rounds past the tables, and names no row, as an
// entry below 0 does.
constexpr double kPastTheMeshRows = ReinforcementRows + 0.5;
const QString kMeshRowForABar = QStringLiteral("der Wert ist kein Eintrag der Durchmesserliste, er nennt eine Matte.");

// An entry of a list whose entries run from 0 (none) to last, up to short
// of a half past the last. Any entry below 0 names none, as 0 does: the
// list's position d - 1 is -1 or below, no selection, and the names and
// areas take a row of 0 or below, none. Halfway between two entries, or half
// past the last, the list and the names part (the mesh list is read apart:
// past its last it only leaves the name out).
QString barOrMeshEntryProblem(double d, int last)
{
    if (d == last + 0.5)
        return kHalfPastTheList;
    if (!(d < last + 0.5))
        return QStringLiteral("der Wert muss kleiner als %1 sein.").arg(platform::plainNumber(last + 0.5));
    return d > 0 && d - std::floor(d) == 0.5 ? kHalfwayEntry : QString();
}

// A bar diameter entry: a mesh row names no bar; past the mesh rows the
// entry names none, as one below 0 does.
QString barEntryProblem(double d)
{
    if (d > BarDiameters + 0.5 && d < kPastTheMeshRows)
        return kMeshRowForABar;
    return d >= kPastTheMeshRows ? QString() : barOrMeshEntryProblem(d, BarDiameters);
}

F barDiameterEntry(float& v)
{
    return F::number(v, kAnySingle).refuseIf([&v] {
        return barEntryProblem(double(v));
    });
}

// A socket bar diameter: 0 (older files) or an entry of the list 1 to 9,
// up to short of a half past the last. Below a half the list (position
// d - 1 below -0,5), the areas and the names (row 0 or below) all name no
// bar; from there to short of a half past 1 the first bar. Past the mesh
// rows none either.
F socketBarDiameterEntry(NumberSlot& v, const QString& name)
{
    return zeroOr(v, kAnyNumber, 3, name).refuseIf([&v] {
        return v.value() == 0.5 ? kHalfBeforeTheList : barEntryProblem(v.value());
    });
}

// A value of chosen bars, by its place q: count (a whole number), diameter
// (list entry), or the area the program works out from them.
void readBarValue(common::TextRecords& rec, float& v, int q)
{
    if (q == 3)
        rec.read({F::number(v, kAnySingle)});
    else if (q == 2)
        rec.read({barDiameterEntry(v)});
    else
        rec.read({F::number(v, kBarCount).whole()});
}

// The same for a number slot: an empty item or a truth word stays as read.
void readBarValue(common::TextRecords& rec, NumberSlot& v, int q)
{
    if (q == 3)
        rec.read({numberSlot(v, kAnyNumber)});
    else if (q == 2)
        rec.read({numberSlot(v, kAnyNumber).refuseIf([&v] { return barEntryProblem(v.value()); })});
    else
        rec.read({numberSlot(v, kBarCount).whole()});
}

// The chosen bars of the footing and of punching.
void readReinforcement(common::TextRecords& rec, Model& m)
{
    rec.read({F::truth(m.AutoIncreaseLongitudinalRebar)});
    rec.read({F::truth(m.ReinforcementChosen)});
    for (int i = 1; i <= 8; ++i)
        for (int q = 1; q <= 3; ++q) {
            readBarValue(rec, m.BendingBarsX[i][q], q);
            readBarValue(rec, m.BendingBarsY[i][q], q);
        }
    for (int q = 1; q <= 3; ++q) {
        readBarValue(rec, m.UniformBarsX[q], q);
        readBarValue(rec, m.UniformBarsY[q], q);
    }
    // The mesh list's entry (0 none) and its area, worked out.
    float& mesh = m.BaseMesh[1];
    rec.read({F::number(mesh, kAnySingle).refuseIf([&mesh] {
        if (mesh > 0 && mesh < 0.5)
            return QStringLiteral("der Wert ist kein Eintrag der Mattenliste.");
        // Half past the last mesh the list shows the last (14,5 goes to 14)
        // and a store takes that mesh with its own area; the name row 23,5
        // goes past the names, so the mesh is printed without a name. Further
        // past the list shows none and the names take no row either.
        if (mesh >= BaseMeshes + 0.5)
            return QString();
        return barOrMeshEntryProblem(mesh, BaseMeshes);
    })});
    rec.read({F::number(m.BaseMesh[2], kAnySingle)});
    for (int q = 1; q <= 3; ++q) {
        readBarValue(rec, m.PunchingExtraBars[q][1], q);
        readBarValue(rec, m.PunchingExtraBars[q][2], q);
    }
    rec.read({F::truth(m.ColumnConnectionRebar), F::truth(m.PunchingAlwaysHeft525)});
}

// The combinations switch, the characteristic loads of the actions 1 to 7
// and the settings of the loads taken from a column.
void readCharacteristicLoads(common::TextRecords& rec, Model& m)
{
    rec.read({F::truth(m.GenerateCombinations)});
    for (int k = 1; k <= 7; ++k)
        readCharKind(rec, m, k);
    rec.read({F::truth(m.SnowAccidental), F::truth(m.ColumnLoadsRead), F::value(m.ColumnPositionNumber),
              F::truth(m.WindAlternating), F::text(m.ColumnLoadFile), F::truth(m.AutoRefreshColumnLoads)});
}

// Point and line loads with their counts, the remarks of the load rows,
// the partial factors and the passive earth pressure.
void readAdditionalLoads(common::TextRecords& rec, Model& m)
{
    const QString& g = kAdditionalLoadsGroup;
    NumberSlot count;
    std::int16_t l = 0;
    const auto pointCount = numberSlot(count, kAnyNumber).refuseIf([&count] {
        // From 51 on the rows read would pass the table's 50.
        return count.value() >= MaxAdditionalLoads + 1 ? QStringLiteral("der Wert muss kleiner als %1 sein.")
                                                           .arg(platform::plainNumber(double(MaxAdditionalLoads + 1)))
                                                     : QString();
    });
    if (!rec.read({pointCount, F::number(l, kLineLoadCount).rounded()}, g))
        return;
    m.PointLoadCount = count;
    m.LineLoadCount = l;
    const double p = count.value();
    // The first column's load case code, where it is none of the list's
    // (files hold such), is skipped by the analysis and kept as read.
    // Clamped before it is converted: a count below 1 reads no rows.
    const int points = int(std::clamp(p, 0.0, double(MaxAdditionalLoads)));
    for (int i = 1; i <= points; ++i)
        for (int c = 1; c <= 4; ++c)
            rec.read({numberSlot(m.PointLoads[i][c], kAnyNumber)}, g);
    for (int i = 1; i <= l; ++i)
        for (int c = 1; c <= 6; ++c)
            rec.read({F::number(m.LineLoads[i][c], kAnySingle)}, g);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= LoadRemarkRows; ++i)
            rec.read({F::text(m.LoadRemarks[i][j])}, g);
    rec.read({F::number(m.Din1054Edition, kAnyInt16).rounded(),
              zeroOr(m.GammaGl, kAnyNumber, 1.1, QStringLiteral("Teilsicherheitsbeiwert Gleiten")),
              zeroOr(m.GammaEp, kAnyNumber, 1.4, QStringLiteral("Teilsicherheitsbeiwert Erdwiderstand")),
              F::number(m.PassiveEarthPressure, kAnyNumber)},
             g);
}

void readRemarkLines(common::TextRecords& rec, Model& m)
{
    std::int16_t r = 0;
    if (!rec.read({F::count(r, kRemarkLineCount).rounded()}, kRemarksGroup))
        return;
    m.RemarkLineCount = r;
    m.RemarkLines.assign((r >= 1 ? r : 200) + 1, QString());
    for (int i = 1; i <= r; ++i)
        rec.read({F::text(m.RemarkLines[i])}, kRemarksGroup);
}

void readGroundwaterAndSoil(common::TextRecords& rec, Model& m)
{
    rec.read({F::truth(m.GroundwaterAboveBase), F::number(m.GroundwaterLevel, kAnyNumber),
              F::number(m.BuoyantSoilUnitWeight, kAnyNumber), F::number(m.UndrainedCohesion, kAnySingle),
              zeroOr(m.GammaGStb, kAnyNumber, 0.95, QStringLiteral("Teilsicherheitsbeiwert G,stb")),
              zeroOr(m.GammaGDst, kAnyNumber, 1.05, QStringLiteral("Teilsicherheitsbeiwert G,dst")),
              zeroOr(m.GammaQDst, kAnySingle, 1.5, QStringLiteral("Teilsicherheitsbeiwert Q,dst")),
              F::number(m.SoilKind, kAnyInt16).rounded(), F::truth(m.DeductBuoyancy), F::truth(m.OverturningCheck)},
             kSoilGroup);
    rec.read({F::truth(m.NoeltingBeta)}, kSoilGroup);
}

// The socket's shape and covers; the 0 of a width takes the column's
// width + 10.
void readSocket(common::TextRecords& rec, Model& m)
{
    const QString& g = kSocketGroup;
    const double x = m.ColumnWidthX + 10;
    const double y = m.ColumnWidthY + 10;
    rec.read({zeroOr(m.SocketKind, kAnyInt16, 1, QStringLiteral("Köcherart")).rounded()}, g);
    rec.read({F::truth(m.ProfiledSocketWalls)}, g);
    rec.read({zeroOr(m.SocketTopWidthX, kAnyNumber, x, QStringLiteral("Köcherbreite oben in x")),
              zeroOr(m.SocketBottomWidthX, kAnyNumber, x, QStringLiteral("Köcherbreite unten in x")),
              zeroOr(m.SocketTopWidthY, kAnyNumber, y, QStringLiteral("Köcherbreite oben in y")),
              zeroOr(m.SocketBottomWidthY, kAnySingle, y, QStringLiteral("Köcherbreite unten in y"))},
             g);
    rec.read({zeroOr(m.SocketWallX, kAnyNumber, 20, QStringLiteral("Köcherwand in x")),
              zeroOr(m.SocketWallY, kAnySingle, 20, QStringLiteral("Köcherwand in y"))},
             g);
    rec.read({numberSlot(m.SocketDepth, kAnyNumber),
              zeroOr(m.SocketHeight, kAnyNumber, 50, QStringLiteral("Köcherhöhe")), F::number(m.SocketTf, kAnySingle)},
             g);
    rec.read({zeroOr(m.SocketCoverDs, kAnyNumber, 5, QStringLiteral("Betondeckung ds")),
              zeroOr(m.SocketCoverD1, kAnyNumber, 6, QStringLiteral("Betondeckung d1")),
              zeroOr(m.SocketCoverD2, kAnySingle, 6, QStringLiteral("Betondeckung d2"))},
             g);
}

// The column's bars and their anchorage in the socket.
void readColumn(common::TextRecords& rec, Model& m)
{
    const QString& g = kSocketGroup;
    // 0 is what the socket dialog stores for a bar size beyond its list; a
    // code outside the list leaves the dialog's list unchosen and the design
    // takes its fallback bar.
    rec.read({F::number(m.ColumnMaxBarSize, kAnyInt16).rounded()}, g);
    rec.read({numberSlot(m.ColumnRebarRequired12, kAnyNumber), F::number(m.ColumnRebarRequired34, kAnySingle)},
             g);
    rec.read(
        {zeroOr(m.ColumnRebarProvided12, kAnyNumber, 1, QStringLiteral("vorhandene Stützenbewehrung Seiten 1 und 2")),
         zeroOr(m.ColumnRebarProvided34, kAnySingle, 1, QStringLiteral("vorhandene Stützenbewehrung Seiten 3 und 4"))},
        g);
    rec.read(
        {zeroOr(m.ColumnConcreteClass, kAnyInt16, 3, QStringLiteral("Betonfestigkeitsklasse der Stütze")).rounded()},
        g);
    rec.read({zeroOr(m.ColumnBarAnchorage, kAnyInt16, 1, QStringLiteral("Verankerung der Stützenbewehrung")).rounded()},
             g);
    rec.read({zeroOr(m.ColumnBondCondition, kAnyInt16, 1, QStringLiteral("Verbundbedingung der Stützenbewehrung"))
                  .rounded()},
             g);
    // Heft 411, DBV, block method.
    rec.read({zeroOr(m.SocketDesignMethod, kAnyInt16, 2, QStringLiteral("Bemessungsverfahren des Köchers")).rounded()},
             g);
    rec.read({F::truth(m.CheckColumnAnchorage)}, g);
    rec.read({F::truth(m.ShearAtDistanceD), F::truth(m.FootingHeldX), F::truth(m.FootingHeldY),
              zeroOr(m.ColumnMomentFactor, kAnySingle, 1, QStringLiteral("Momentenfaktor der Stütze")),
              F::truth(m.AutoColumnRebar),
              zeroOr(m.SocketStrutAngle, kAnySingle, 45, QStringLiteral("Druckstrebenneigung im Köcher")),
              F::truth(m.ReservedSocketFlag)},
             g);
}

// The socket's bars: each item's diameter (list entry) and count; older
// files hold 0 for either. Items 4, 8 and 14 close their line as 16-bit
// numbers.
void readSocketRebar(common::TextRecords& rec, Model& m)
{
    const int lines[][2] = {{1, 4}, {5, 8}, {9, 14}};
    for (auto* a : {&m.SocketRebarSizes, &m.SocketRebarCounts}) {
        const bool sizes = a == &m.SocketRebarSizes;
        const double fill = sizes ? 3 : 4;
        const auto name = [sizes](int i) {
            return QStringLiteral("Köcherbewehrung Pos. %1: %2").arg(i).arg(sizes ? QStringLiteral("Durchmesser")
                                                                                  : QStringLiteral("Anzahl"));
        };
        // A list entry lies within its list, not halfway between two entries.
        // A count is a whole number: the dialog and the printout show it
        // whole beside an area worked out from the value held, so 2,5 bars
        // would print "3" beside the area of two and a half. The closing
        // item is a 16-bit number either way, a fraction taken rounded half
        // to even.
        const auto item = [&](NumberSlot& v, int i) {
            return sizes ? socketBarDiameterEntry(v, name(i)) : zeroOr(v, kAnyNumber, fill, name(i)).whole();
        };
        // A closing diameter, rounded, names a mesh from 10 to 23.
        const auto closingItem = [&](std::int16_t& v, int i) {
            return zeroOr(v, kAnyInt16, fill, name(i)).rounded().refuseIf([&v, sizes] {
                return sizes && v > BarDiameters && v < kPastTheMeshRows ? kMeshRowForABar : QString();
            });
        };
        for (const auto& [first, last] : lines) {
            std::int16_t closing = std::int16_t((*a)[last]);
            NumberSlot* v = &(*a)[first];
            // A line holds 3 or 5 number slots and the closing 16-bit number.
            if (last - first == 3)
                rec.read({item(v[0], first), item(v[1], first + 1), item(v[2], first + 2), closingItem(closing, last)},
                         kSocketRebarGroup);
            else
                rec.read({item(v[0], first), item(v[1], first + 1), item(v[2], first + 2), item(v[3], first + 3),
                          item(v[4], first + 4), closingItem(closing, last)},
                         kSocketRebarGroup);
            (*a)[last] = closing;
        }
    }
}

// The records in file order. Every file of the program holds the records
// up to the column-load settings; older ones may end before any record
// after them.
void readRecords(common::TextRecords& rec, Model& m, bool* heldForceText)
{
    readFootingData(rec, m);
    readCollectives(rec, m, heldForceText);
    readReinforcement(rec, m);
    readCharacteristicLoads(rec, m);
    readAdditionalLoads(rec, m);
    readRemarkLines(rec, m);
    readGroundwaterAndSoil(rec, m);
    for (int k = 8; k <= 9; ++k)
        readCharKind(rec, m, k, kLoads89Group);
    readSocket(rec, m);
    readColumn(rec, m);
    readSocketRebar(rec, m);
}

} // namespace

QByteArray dataFileBytes(const Model& m)
{
    return writerFor(m).bytes();
}

bool saveDataFile(const QString& path, const Model& m, QString* error)
{
    return writerFor(m).saveTo(path, error);
}

ReadOutcome readDataFile(const QString& path, Model& m, common::FilledValues* defaulted, QString* problem)
{
    return common::readReportingDataFile(path, ReadOutcome::Missing, readDataBytes, m, defaulted, problem);
}

ReadOutcome readDataBytes(const QByteArray& bytes, Model& target, common::FilledValues* defaulted, QString* problem)
{
    common::clearReadReports(defaulted, problem);
    // Read into a new position, so a short file never keeps values of the
    // open one and a refused file changes nothing.
    const auto fresh = [&target] {
        Model m = target;
        m.setNewFileDefaults();
        m.CurrentFileName = target.CurrentFileName;
        m.RemarkLines.assign(201, QString());
        m.OverturningCheck = true;
        // The arrays are cleared before the records are read: an entry a
        // shorter file does not hold stays empty (0), not a new file's value.
        m.CollectiveN = m.CollectiveHx = m.CollectiveHy = m.CollectiveMx = m.CollectiveMy = {};
        m.CollectiveSoilUnitWeight = m.CollectiveSoilHeight = m.CollectiveStabilityFactor = {};
        m.CollectiveSurcharge = m.CollectivePermanentShare = {};
        m.PreliminaryRemarkLines = {};
        m.BendingBarsX = m.BendingBarsY = {};
        m.PunchingExtraBars = {};
        m.BaseMesh = {};
        m.UniformBarsX = m.UniformBarsY = {};
        m.CharLoadN = m.CharLoadHx = m.CharLoadHy = m.CharLoadMx = {};
        m.CharLoadMy = {};
        m.PointLoads = {};
        m.LineLoads = {};
        m.LoadRemarks = {};
        return m;
    };
    common::TextRecords::Options options;
    options.quotedEmptyIsNoNumber = true;
    // What follows the last record is left unread.
    const auto finished = [](common::TextRecords& rec) {
        return rec.onlyBlankLinesLeft() ? rec.finish() : rec.finishLeavingLaterLinesUnread();
    };
    Model m = fresh();
    common::TextRecords rec(bytes, options);
    bool heldForceText = false;
    readRecords(rec, m, &heldForceText);
    bool read = finished(rec);
    // The mode stands after the collectives: in the design-load mode every
    // collective is computed and shown as it stands.
    if (read && heldForceText && !m.GenerateCombinations) {
        m = fresh();
        rec = common::TextRecords(bytes, options);
        readRecords(rec, m, nullptr);
        read = finished(rec);
    }
    if (!read) {
        if (problem)
            *problem = rec.problem();
        return ReadOutcome::Refused;
    }
    m.ActiveCollective = 1;
    m.DataSaved = 0;
    target = std::move(m);
    if (defaulted)
        *defaulted = rec.filledValues();
    return ReadOutcome::Loaded;
}

} // namespace padfooting
