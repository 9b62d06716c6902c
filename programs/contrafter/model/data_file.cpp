#include "programs/contrafter/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/data_file_read.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "common/core/timber_strengths.h"
#include "platform/core/file_read.h"
#include "platform/core/number_format.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

namespace contrafter {

using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return path.endsWith(QStringLiteral("ct3"), Qt::CaseSensitive);
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("ct3"));
}

namespace {

common::TextWriter writerFor(const Model& m)
{
    const Position& p = m.in;
    common::TextWriter w;
    w.record({Field::any(m.ProjectName), Field::text(m.PositionNumber), Field::text(m.ProjectDate)});
    w.record({Field::text(m.PositionText)});
    const auto& pre = m.remarks.PreliminaryRemarkLines;
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(pre.inRange(i) ? pre(i) : QString())});
    for (int j = 1; j <= kSupportSlots; ++j)
        w.record({Field::int16(p.HorizontalSupport.inRange(j) ? p.HorizontalSupport(j) : Int16(0))});
    w.record({Field::int16(p.SpanCount)});
    for (int i = 1; i <= p.SpanCount; ++i)
        w.record({Field::single(p.SpanLength.inRange(i) ? p.SpanLength(i) : 0.0f)});
    // A count of 0 or below holds no rows and is written as it is held.
    const int rows = std::clamp<int>(p.AdditionalLoadCount, 0, kMaxAdditionalLoads);
    w.record({Field::int16(p.AdditionalLoadCount < 0 ? p.AdditionalLoadCount : Int16(rows))});
    for (int r = 1; r <= rows; ++r)
        for (int k = 1; k <= kAdditionalLoadValues; ++k)
            w.record({Field::single(p.AdditionalLoads(r, k))});
    w.record({Field::dbl(p.CantileverLeft)});
    w.record({Field::single(p.CantileverRight)});
    w.record({Field::dbl(p.RoofPitch), Field::dbl(p.InfluenceWidth), Field::single(p.ClawDepth),
        Field::wholeNumber(p.SectionCount), Field::int16(p.ReservedFlagA)});
    w.record({Field::dbl(p.RoofingLoad), Field::dbl(p.ConstructionLoad), Field::dbl(p.RoofFinishLoad),
        Field::single(p.RoofFinishLoadOther), Field::single(p.SnowLoadSk), Field::single(p.VelocityPressure),
        Field::single(p.ReferenceVelocityPressure)});
    w.record({Field::int16(p.WindZone), Field::int16(p.TerrainCategory), Field::boolean(p.PositiveCpeOn)});
    w.record({Field::single(p.BuildingHeight), Field::any(p.UnderwindCpe1), Field::single(p.UnderwindCpe10),
        Field::single(p.ParapetHeight), Field::any(p.DeadLoadReduction)});
    w.record({Field::single(p.SnowGuardPosition), Field::any(p.UnderwindOn), Field::any(p.UpliftCheckOn),
        Field::any(p.PointLoadOn), Field::boolean(p.SnowOverhangOn)});
    w.record({Field::boolean(p.SnowGuardOn), Field::int16(p.RoofForm), Field::int16(p.ReservedFlagB),
        Field::int16(p.ImposedLoadDuration)});
    w.record({Field::int16(p.SiteAltitude), Field::int16(p.SnowZone)});
    w.record({Field::int16(p.ServiceClass), Field::boolean(p.CantileverPositiveOnly), Field::int16(p.DeflLimitQInst),
        Field::int16(p.DeflLimitNetFin), Field::int16(p.DeflLimitFin), Field::any(p.GlulamFmIncrease),
        Field::boolean(p.KertoFmReduction), Field::boolean(p.KdefWetIncrease),
        Field::boolean(p.CantileverDoubleLimit)});
    w.record({Field::single(p.SectionWidth), Field::single(p.SectionHeight)});
    w.record({Field::int16(p.MaterialIndex), Field::dbl(p.Fmk),
        p.FvkHeld ? Field::any(*p.FvkHeld) : Field::dbl(p.Fvk), Field::dbl(p.Fc0k),
        Field::dbl(p.Ft0k), Field::dbl(p.E0Mean), Field::single(p.GammaM)});
    w.record({Field::single(p.BuildingLength), Field::boolean(p.ConstantWindOn), Field::single(p.ConstantWindPressure),
        Field::any(p.Underwind90On), Field::int16(p.WindAreasFromBuildingEdge),
        Field::int16(p.ImposedLoadCategory)});
    w.record({Field::dbl(p.GMean), Field::boolean(p.LateralBucklingCheckOn), Field::single(p.LateralBucklingLength),
        Field::boolean(p.NorthLowlandSnow), Field::boolean(p.GableUnderwindOn), Field::any(p.EdgeRafterSpacing),
        Field::boolean(p.WindExtraLoadsAllDirections), Field::boolean(p.UpperCantileverUnderwind)});
    w.record({Field::boolean(p.SnowDriftOn), Field::any(p.StepHeight), Field::any(p.AdjacentWidth),
        Field::any(p.ReservedDriftValue), Field::int16(p.StepType), Field::single(p.AdjacentPitch),
        Field::int16(p.HigherRoofPitchedToAnnex), Field::int16(p.TroughFormation), Field::int16(p.DriftLimitRule)});
    const common::PositionRemarks& r = m.remarks;
    w.record({Field::int16(r.RemarkLineCount)});
    for (int i = 1; i <= r.RemarkLineCount; ++i)
        w.record({Field::text(r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString())});
    w.record({Field::any(p.UserMaterialIndex)});
    w.record({Field::boolean(p.FireDesignOn), Field::int16(p.FireResistanceClass), Field::single(p.Kc90),
        Field::boolean(p.BearingCheckOn), Field::boolean(p.ClawCharReduction), Field::single(p.PurlinFc90k),
        Field::int16(p.BearingOverhang)});
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            w.record({Field::single(p.PartialLoadValues(row, side))});
    w.record({Field::single(p.PartialLoadLength), Field::any(p.PartialLoadStart), Field::text(p.PlaceName)});
    return w;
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

namespace {

using F = common::RecordField;

using common::kAnyInt16;
using common::kAnyNumber;
using common::kAnySingle;

// A file may carry any value of a field's kind: the input boxes' limits bind
// only what is typed, and a value beyond them is shown and computed as it
// stands. Where such a value leaves a check without meaning, the check says
// it cannot be made. A whole-number field takes a fraction rounded half to
// even, as a whole-number conversion takes it (2.5 is 2, 3.5 is 4). A field
// code off the whole numbers is taken to its nearest field, halves away from
// 0, as it is printed. A kind, direction, reference
// or group between two entries, or beyond its list, matches no entry: it
// computes and prints nothing and is read as it stands. An option code beyond
// its list is read as it stands too: each use takes it as the list's other
// choice. A material beyond the list leaves the list as it is, or without an
// entry for 0; a user material not in the user table is read as it stands.

// Lines 1 to 5 and the horizontal supports, the spans and the additional
// loads.
void readSystem(common::TextRecords& rec, Model& d)
{
    Position& p = d.in;
    rec.read({F::value(d.ProjectName), F::text(d.PositionNumber), F::text(d.ProjectDate)});
    rec.read({F::text(d.PositionText)});
    d.remarks.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(d.remarks.PreliminaryRemarkLines(i))});
    p.HorizontalSupport.redim(common::Bounds{1, kSupportSlots});
    for (int j = 1; j <= kSupportSlots; ++j)
        rec.read({F::number(p.HorizontalSupport(j), kAnyInt16).rounded()});
    // A count of 0 or below reads no rows; more than the table holds is
    // refused. A count with a fraction is taken rounded half to even, and
    // as many rows are read: the span table, the count's box and the model
    // then hold the same number of spans.
    if (!rec.read({F::count(p.SpanCount, {kAnyInt16.min, kMaxSpans}).rounded()}))
        return;
    p.SpanLength.redim(common::Bounds{1, kMaxSpans});
    for (int i = 1; i <= p.SpanCount; ++i)
        rec.read({F::number(p.SpanLength(i), kAnySingle)});
    if (!rec.read(
            {F::count(p.AdditionalLoadCount, {kAnyInt16.min, kMaxAdditionalLoads}, kAdditionalLoadValues).rounded()}))
        return;
    p.AdditionalLoads.redim(common::Bounds{1, kMaxAdditionalLoads}, common::Bounds{1, kAdditionalLoadValues});
    // A row: field code, kind, Q left, Q right, distance, direction,
    // reference, group; 0 in a list column is a choice not made.
    constexpr common::BoxRange list = kAnyInt16;
    const common::BoxRange columns[kAdditionalLoadValues]
        = {list, list, kAnySingle, kAnySingle, kAnySingle, list, list, list};
    for (int row = 1; row <= p.AdditionalLoadCount; ++row)
        for (int k = 1; k <= kAdditionalLoadValues; ++k) {
            float& v = p.AdditionalLoads(row, k);
            rec.read({F::number(v, columns[k - 1])});
        }
}

// The number a quoted text spells; an empty text or a truth word in quotes
// is a text, no number.
bool numberInText(const QString& s, double& v)
{
    return !s.isEmpty() && !s.startsWith(u'#') && common::TextReader::numberOfFieldText(s, v);
}

// A value as a number field spells it: a number, empty (0), a bare truth
// word (-1, 0) or a quoted number.
bool numberOf(const common::Cell& c, double& v)
{
    if (c.isText())
        return numberInText(c.str(), v);
    return c.toNumber(v);
}

// A value that holds what the file gives it: a number, a truth word or a
// text, a quoted number too, which is saved quoted again. The steps read a
// text in the suite's locale, so a text is refused only where a later step
// would compute with it (textIsUsed) and it reads as no number there: that
// step cannot be carried out and leaves another value standing in for it.
// An unquoted number with a blank or tab about it is a damaged number and
// is refused.
common::RecordField held(common::TextRecords& rec, common::Cell& c, std::function<bool()> textIsUsed = {})
{
    return F::valueOrWord(c).refuseIf([&rec, &c, textIsUsed] {
        double v = 0;
        if (!c.isText())
            return rec.lastFieldEndsInABlank() ? QStringLiteral("keine Zahl.") : QString();
        if (!rec.lastFieldIsQuoted() && numberInText(c.str().trimmed(), v))
            return QStringLiteral("keine Zahl.");
        return textIsUsed && textIsUsed() && switchTestFails(c) ? QStringLiteral("keine Zahl.") : QString();
    });
}

// The cantilevers, the roof, the loads, the wind and the snow.
void readLoads(common::TextRecords& rec, Position& p, int& underwindLine)
{
    // The geometry and the loads must be numbers: a text would leave the
    // boxes with the previous position's pitch, cantilever or spacing, and
    // the roofing, construction and finish loads at 0 in the dead load.
    rec.read({F::number(p.CantileverLeft, kAnyNumber)});
    rec.read({F::number(p.CantileverRight, kAnySingle)});
    rec.read({F::number(p.RoofPitch, kAnyNumber), F::number(p.InfluenceWidth, kAnyNumber),
              F::number(p.ClawDepth, kAnySingle), F::number(p.SectionCount, kAnyNumber),
              F::number(p.ReservedFlagA, kAnyInt16).rounded()});
    rec.read({F::number(p.RoofingLoad, kAnyNumber), F::number(p.ConstructionLoad, kAnyNumber),
              F::number(p.RoofFinishLoad, kAnyNumber), F::number(p.RoofFinishLoadOther, kAnySingle),
              F::number(p.SnowLoadSk, kAnySingle), F::number(p.VelocityPressure, kAnySingle),
              F::number(p.ReferenceVelocityPressure, kAnySingle)});
    // The zone and the terrain category are list positions: a fraction
    // rounds to the one position the dialog, q check and printout share.
    rec.read({F::number(p.WindZone, kAnyInt16).rounded(),
              F::number(p.TerrainCategory, kAnyInt16).rounded(), F::truth(p.PositiveCpeOn)});
    // The factor on g is used only by the suction check, which with a text
    // there takes no share of the dead load: a result on the safe side,
    // shown with the text as its factor. cpe,1 of the underwind is judged
    // once the switches that use it are read.
    underwindLine = rec.line();
    rec.read({F::number(p.BuildingHeight, kAnySingle), held(rec, p.UnderwindCpe1),
              F::number(p.UnderwindCpe10, kAnySingle), F::number(p.ParapetHeight, kAnySingle),
              held(rec, p.DeadLoadReduction)});
    // The five switches hold whatever the file gives them, a text or a word
    // too, and are written back so; a text that is no number is off.
    rec.read({F::number(p.SnowGuardPosition, kAnySingle), F::valueOrWord(p.UnderwindOn),
              F::valueOrWord(p.UpliftCheckOn), F::valueOrWord(p.PointLoadOn), F::truth(p.SnowOverhangOn)});
    rec.read({F::truth(p.SnowGuardOn), F::number(p.RoofForm, kAnyInt16).rounded(),
              F::number(p.ReservedFlagB, kAnyInt16).rounded(), F::number(p.ImposedLoadDuration, kAnyInt16).rounded()});
    rec.read({F::number(p.SiteAltitude, kAnyInt16).rounded(), F::number(p.SnowZone, kAnyInt16).rounded()});
}

// The value read, or the timber's own where the file holds a text.
void takeStrength(const common::Cell& c, double timber, double& into)
{
    double v = 0;
    into = numberOf(c, v) ? v : timber;
}

// The six strengths as read (fm,k, fv,k, fc,0,k, ft,0,k, E0,mean, G,mean)
// and those of them that a second read refuses.
struct StrengthsRead {
    std::array<common::Cell, 6> cells;
    std::array<bool, 6> refuse{};
};

// The design settings, the section, the material and the snow drift.
void readDesign(common::TextRecords& rec, Position& p, StrengthsRead& s)
{
    // A deflection limit outside the list leaves the check not possible.
    // The class and the limits are whole numbers: a fraction rounds, so the
    // printout names the class and limit the design works with.
    constexpr common::BoxRange limit = kAnyInt16;
    rec.read({F::number(p.ServiceClass, kAnyInt16).rounded(), F::truth(p.CantileverPositiveOnly),
              F::number(p.DeflLimitQInst, limit).rounded(), F::number(p.DeflLimitNetFin, limit).rounded(),
              F::number(p.DeflLimitFin, limit).rounded(),
              F::valueOrWord(p.GlulamFmIncrease), F::truth(p.KertoFmReduction), F::truth(p.KdefWetIncrease),
              F::truth(p.CantileverDoubleLimit)});
    rec.read({F::number(p.SectionWidth, kAnySingle), F::number(p.SectionHeight, kAnySingle)});
    // The material list takes the index less one as a list index, rounded
    // half to even, and the inputs take the index back from the list. The
    // index itself must be a number: a list left on another position's
    // material would design this one as that timber.
    double material = p.MaterialIndex;
    const auto listIndex = [&material] { return int(platform::roundHalfEven(material - 1) + 1); };
    // A strength that is a text, no number, is the value the chosen built-in
    // timber puts into its box. Under "anderes Material" the user material
    // gives it, known only once its number (further on) is read
    // (takeUserStrengths). Where no material gives a boxed strength, the
    // file is refused.
    // fv,k has no box: a text there, whatever it spells, is held as a text,
    // replaced by the material's value at every read of the inputs and
    // saved as read where no material gives one.
    const auto strength = [&](int i) {
        common::Cell& c = s.cells[std::size_t(i)];
        const bool refuseUser = s.refuse[std::size_t(i)];
        const bool shear = i == 1;
        return F::valueOrWord(c).refuseIf([&c, refuseUser, shear, &listIndex, &rec] {
            double v = 0;
            // An unquoted number with a tab or blank about it is a damaged
            // number, not a text.
            if (numberOf(c, v))
                return rec.lastFieldEndsInABlank() ? QStringLiteral("keine Zahl.") : QString();
            const bool spoiltNumber = numberInText(c.str().trimmed(), v);
            if (shear)
                return !rec.lastFieldIsQuoted() && spoiltNumber ? QStringLiteral("keine Zahl.") : QString();
            // A quoted one in a boxed strength would leave the box's value
            // standing in for it unseen.
            const bool builtIn = listIndex() >= 1 && listIndex() < common::kOtherTimberMaterial;
            const bool user = listIndex() == common::kOtherTimberMaterial && !refuseUser;
            return (builtIn || user) && !spoiltNumber ? QString() : QStringLiteral("keine Zahl.");
        });
    };
    rec.read({F::number(material, kAnyInt16), strength(0), strength(1), strength(2), strength(3), strength(4),
              F::number(p.GammaM, kAnySingle)});
    p.MaterialIndex = Int16(listIndex());
    const common::TimberStrengths timber = common::timberClassStrengths(p.MaterialIndex);
    takeStrength(s.cells[0], timber.fmk, p.Fmk);
    takeStrength(s.cells[1], timber.fvk, p.Fvk);
    p.FvkHeld.reset();
    takeStrength(s.cells[2], timber.fc0k, p.Fc0k);
    takeStrength(s.cells[3], timber.ft0k, p.Ft0k);
    takeStrength(s.cells[4], timber.e0mean, p.E0Mean);
    rec.read({F::number(p.BuildingLength, kAnySingle), F::truth(p.ConstantWindOn),
              F::number(p.ConstantWindPressure, kAnySingle), F::valueOrWord(p.Underwind90On),
              F::number(p.WindAreasFromBuildingEdge, kAnyInt16).rounded(),
              F::number(p.ImposedLoadCategory, kAnyInt16).rounded()});
    // 0 (older files) takes the rafter spacing, which may be wider than
    // the box of the edge rafter.
    // The suction check scales its forces by the edge rafter's spacing: a
    // text would leave every force at 0, no anchoring at all.
    const common::RecordField edgeSpacing
        = held(rec, p.EdgeRafterSpacing, [&p] { return p.UpliftCheckOn.isOn(); });
    rec.read({strength(5), F::truth(p.LateralBucklingCheckOn),
              F::number(p.LateralBucklingLength, kAnySingle), F::truth(p.NorthLowlandSnow),
              F::truth(p.GableUnderwindOn), edgeSpacing,
              F::truth(p.WindExtraLoadsAllDirections), F::truth(p.UpperCantileverUnderwind)});
    takeStrength(s.cells[5], timber.gmean, p.GMean);
    // The step kind and the slope choice are whole numbers: a fraction
    // rounds, so the drift is drawn as the kind it is computed with.
    // With the drift on, a text in hv or b1 would leave the wedge of an
    // earlier calculation in its place.
    const auto drift = [&p] { return p.SnowDriftOn; };
    rec.read({F::truth(p.SnowDriftOn), held(rec, p.StepHeight, drift), held(rec, p.AdjacentWidth, drift),
              F::value(p.ReservedDriftValue), F::number(p.StepType, kAnyInt16).rounded(),
              F::number(p.AdjacentPitch, kAnySingle), F::number(p.HigherRoofPitchedToAnnex, kAnyInt16).rounded(),
              F::number(p.TroughFormation, kAnyInt16).rounded(),
              F::number(p.DriftLimitRule, kAnyInt16).rounded()});
}

// The remark lines, the fire and bearing checks and the partial loads.
void readRemarksAndChecks(common::TextRecords& rec, Model& d)
{
    Position& p = d.in;
    Int16 count = 0;
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds.
    if (!rec.read({F::count(count, kAnyInt16).rounded()}))
        return;
    d.remarks.RemarkLineCount = count;
    d.remarks.RemarkLines.redim(common::Bounds{1, std::max<int>(kEmptyRemarkLines, count)});
    for (int i = 1; i <= count; ++i)
        rec.read({F::text(d.remarks.RemarkLines(i))});
    // The user material's number holds a text as read, under any material,
    // a quoted number too, which names the row it spells. Under material 29
    // a text that names no row is taken as a number no longer in the table:
    // the fire design then knows no charring rate and is not made, fv,k
    // keeps the file's value and the group is solid. A number beyond 16 bits
    // is held as read, quoted or not: it names no row and no list entry.
    rec.read({F::valueOrWord(p.UserMaterialIndex).refuseIf([&p, &rec] {
        double v = 0;
        if (numberOf(p.UserMaterialIndex, v)) {
            if (rec.lastFieldEndsInABlank())
                return QStringLiteral("keine Zahl.");
            // A truth word stays a truth word, saved as the keyword; its
            // number (-1, 0) names the row.
            if (!p.UserMaterialIndex.isText() && !p.UserMaterialIndex.isBoolean())
                p.UserMaterialIndex = common::Cell(v);
            return QString();
        }
        // A quoted one is a text, held as read; it names the row it spells.
        const bool spoiltNumber = numberInText(p.UserMaterialIndex.str().trimmed(), v);
        return !rec.lastFieldIsQuoted() && spoiltNumber ? QStringLiteral("keine Zahl.") : QString();
    })});
    rec.read({F::truth(p.FireDesignOn), F::number(p.FireResistanceClass, kAnyInt16).rounded(),
              F::number(p.Kc90, kAnySingle),
              F::truth(p.BearingCheckOn), F::truth(p.ClawCharReduction), F::number(p.PurlinFc90k, kAnySingle),
              F::number(p.BearingOverhang, kAnyInt16).rounded()});
    p.PartialLoadValues.redim(common::Bounds{1, 4}, common::Bounds{1, 2});
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            rec.read({F::number(p.PartialLoadValues(row, side), kAnySingle)});
    // With a partial load on the rafter, a text in its start would leave it
    // where an earlier calculation put it.
    const auto partial = [&p] { return hasPartialLoad(p); };
    rec.read({F::number(p.PartialLoadLength, kAnySingle), held(rec, p.PartialLoadStart, partial),
              F::text(p.PlaceName)});
}

// Under "anderes Material" a strength that is a text is the value the user
// material puts into its box, a 0 there replaced as the box replaces it; fv,k
// is the user material's own. Where the user material names no row, or holds
// no number in a field with a box, the box would keep the previous
// position's value: such a strength is marked to be refused, and false
// returned. Under an index outside the list only fv,k comes from the user
// material; the boxed strengths were refused as they were read.
bool takeUserStrengths(StrengthsRead& s, Model& d)
{
    Position& p = d.in;
    if (p.MaterialIndex >= 1 && p.MaterialIndex < common::kOtherTimberMaterial)
        return true;
    const bool other = p.MaterialIndex == common::kOtherTimberMaterial;
    const int row = userMaterialRow(p);
    const common::UserMaterial* u = d.userMaterials.contains(row) ? &d.userMaterials.at(row) : nullptr;
    using U = common::UserMaterial;
    // The values are those of the row wherever a strength is taken: the row
    // exists and, but for fv,k, its field reads as a number.
    const MaterialValues fromRow =
        userMaterialValues(d.userMaterials, row, {p.Fmk, p.Ft0k, p.Fc0k, p.E0Mean, p.GMean});
    constexpr std::size_t shearCell = 1;
    const struct {
        double Position::*into;
        int field;
        double value;
    } to[6] = {{&Position::Fmk, U::Fmk, fromRow.fmk},
               {&Position::Fvk, U::Fvk, shearStrength(p.MaterialIndex, d.userMaterials, row, p.Fvk)},
               {&Position::Fc0k, U::Fc0k, fromRow.fc0k}, {&Position::Ft0k, U::Ft0k, fromRow.ft0k},
               {&Position::E0Mean, U::E0mean, fromRow.e0mean}, {&Position::GMean, U::Gmean, fromRow.gmean}};
    bool all = true;
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
        double v = 0;
        const bool number = numberOf(s.cells[i], v);
        // fv,k has no box: every read of the inputs takes it from the row
        // afresh, a value there that is no number as its number but saved
        // as the row gives it (a text as 0, #TRUE# as -1), so the
        // file's own text is never used. With no row it keeps the number it
        // holds, as the inputs keep it, and the file's value is saved again
        // as read; the fire design, its only user, then knows no charring
        // rate and is not made.
        if (i == shearCell) {
            // Under a row, an empty field, a truth word or a quoted number
            // stays in that form until the inputs are read, which take the
            // row's.
            if (!shearStrengthGiven(p.MaterialIndex, d.userMaterials, row) || number) {
                if (!s.cells[i].isNumber())
                    p.FvkHeld = s.cells[i];
            } else {
                p.Fvk = to[i].value;
                p.FvkHeld = heldShearStrength(p.MaterialIndex, d.userMaterials, row, std::nullopt);
            }
            continue;
        }
        if (number)
            continue;
        if (!other)
            continue;
        if (!u || !u->values[std::size_t(to[i].field)].toNumber(v)) {
            s.refuse[i] = true;
            all = false;
            continue;
        }
        p.*to[i].into = to[i].value;
    }
    return all;
}

} // namespace

bool readDataBytes(const QByteArray& bytes, Model& m, QString* problem)
{
    // A second read refuses the strengths the user material gives no value.
    StrengthsRead s;
    for (int pass = 1; pass <= 2; ++pass) {
        // A fresh position: nothing of the open one mixes in.
        Model d = m;
        setNewPosition(d);
        Position& p = d.in;
        // The values the file does not hold stay as the open position has them.
        p.SnowOverhangReduced = m.in.SnowOverhangReduced;
        p.LeeUnderwindSuction = m.in.LeeUnderwindSuction;
        p.FinishOnRightCantilever = m.in.FinishOnRightCantilever;
        p.ShearIncrease = m.in.ShearIncrease;
        p.PurlinWidth = m.in.PurlinWidth;
        common::TextRecords rec(bytes);
        readSystem(rec, d);
        int underwindLine = 0;
        readLoads(rec, p, underwindLine);
        readDesign(rec, p, s);
        readRemarksAndChecks(rec, d);
        if (!rec.finish()) {
            if (problem)
                *problem = rec.problem();
            return false;
        }

        // The underwind's cpe comes from cpe,1 wherever the eaves, the 90°
        // case, the gable or the upper cantilever take underwind: a text there
        // would leave the cpe of an earlier calculation, or none, in use.
        const bool underwindUsed = p.UnderwindOn.isOn() || p.Underwind90On.isOn() || p.GableUnderwindOn
                                   || p.UpperCantileverUnderwind;
        if (switchTestFails(p.UnderwindCpe1) && underwindUsed) {
            if (problem)
                *problem = QStringLiteral("Zeile %1: „%2“ – keine Zahl.").arg(underwindLine).arg(p.UnderwindCpe1.str());
            return false;
        }

        // Files from before the edge rafter's spacing and the user materials
        // hold 0: the rafter spacing and the first material.
        if (double v = 0; p.EdgeRafterSpacing.toNumber(v) && v == 0)
            p.EdgeRafterSpacing = common::Cell(p.InfluenceWidth);
        // A held text counts by the number it spells, blanks about it too.
        if (double v = 0; (numberOf(p.UserMaterialIndex, v) || p.UserMaterialIndex.toNumber(v)) && v == 0)
            p.UserMaterialIndex = common::Cell(1.0);
        // The second read refuses at the strength marked, before this.
        if (!takeUserStrengths(s, d))
            continue;
        d.AnalysisValid = false;
        m = std::move(d);
        return true;
    }
    return false;
}

bool readDataFile(const QString& path, Model& m, QString* problem)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    return readDataBytes(bytes, m, problem);
}

} // namespace contrafter
