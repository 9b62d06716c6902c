#include "programs/rafterpurlin/model/data_file.h"

#include "common/core/data_file_read.h"
#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "common/core/timber_strengths.h"
#include "platform/core/file_read.h"
#include "platform/core/number_format.h"

#include <QFile>

#include <cmath>
#include <deque>
#include <limits>
#include <type_traits>

namespace rafterpurlin {

using common::Field;

bool hasDataFileExtension(const QString& path)
{
    return path.endsWith(QStringLiteral("rt3"), Qt::CaseSensitive);
}

QString withDataFileExtension(const QString& path)
{
    return common::withFileExtension(path, QStringLiteral("rt3"));
}

namespace {

Field flag(Int16 v)
{
    return Field::int16(v);
}

common::TextWriter writerFor(const Model& m)
{
    const Position& p = m.in;
    common::TextWriter w;
    w.record({Field::text(m.ProjectName.str()), Field::text(m.PositionNumber), Field::text(m.ProjectDate)});
    w.record({Field::text(m.PositionText)});
    for (int i = 1; i <= 3; ++i) {
        const auto& lines = m.remarks.PreliminaryRemarkLines;
        w.record({Field::text(lines.inRange(i) ? lines(i) : QString())});
    }
    w.record({Field::int16(p.SpanCount)});
    for (int i = 1; i <= p.SpanCount; ++i)
        w.record({Field::dbl(p.SpanLength.inRange(i) ? p.SpanLength(i) : 0.0)});
    for (int i = 1; i <= p.SpanCount + 1; ++i)
        w.record({Field::single(p.SupportWidth.inRange(i) ? p.SupportWidth(i) : kDefaultSupportWidth)});
    w.record({Field::dbl(p.CantileverLeft)});
    w.record({Field::single(p.CantileverRight)});
    w.record({Field::dbl(p.RoofPitch), Field::dbl(p.InfluenceWidth)});
    w.record({Field::dbl(p.RoofingLoad), Field::dbl(p.RoofFinishLoad), Field::single(p.SnowLoadSk),
        Field::single(p.VelocityPressure), Field::single(p.ReferenceVelocityPressure),
        Field::single(p.TimberUnitWeight)});
    w.record({Field::int16(p.WindZone), Field::int16(p.TerrainCategory), Field::boolean(p.PositiveCpeOn)});
    w.record({Field::single(p.BuildingHeight), Field::dbl(p.UnderwindCpe1), Field::single(p.UnderwindCpe10),
        Field::single(p.ParapetHeight), Field::dbl(p.DeadLoadReduction)});
    w.record({Field::single(p.ReservedValue), Field::boolean(p.UnderwindOn), Field::boolean(p.UpliftCheckOn),
        Field::boolean(p.PointLoadOn), Field::boolean(p.SnowOverhangOn)});
    w.record({Field::boolean(p.SnowGuardOn), Field::int16(p.RoofForm), Field::int16(p.ReservedFlag),
        Field::int16(p.PointLoadDuration)});
    w.record({Field::int16(p.SiteAltitude), Field::int16(p.SnowZone), Field::single(p.SnowIncreaseFactor)});
    w.record({Field::int16(p.ServiceClass), Field::boolean(p.CantileverPositiveOnly), Field::int16(p.DeflLimitQInst),
        Field::int16(p.DeflLimitNetFin), Field::any(common::Cell()), Field::boolean(p.GlulamFmIncrease),
        Field::boolean(p.KertoFmReduction), Field::boolean(p.KdefWetIncrease),
        Field::boolean(p.CantileverDoubleLimit)});
    w.record({Field::single(p.SectionWidth), Field::single(p.SectionHeight)});
    w.record({Field::int16(p.MaterialIndex), Field::dbl(p.Fmk), Field::dbl(p.Fvk), Field::dbl(p.Fc90k),
        Field::dbl(p.Ft90k), Field::dbl(p.Fc0k), Field::dbl(p.E0Mean), Field::single(p.GammaM)});
    w.record({Field::single(p.BuildingDepth), flag(p.ConstantWindOn), Field::single(p.ConstantWindPressure),
        Field::boolean(p.Underwind90On), Field::int16(p.WindAreasFromBuildingEdge),
        Field::int16(p.ImposedLoadCategory)});
    w.record({Field::dbl(p.GMean), Field::boolean(p.NorthLowlandSnow), Field::boolean(p.GableUnderwindOn),
        Field::single(p.EavesOverhangExtra)});
    w.record({Field::boolean(p.ShearAtDistanceH), Field::boolean(p.ShearIncrease), Field::boolean(p.BearingOverhang),
        Field::dbl(p.Kc90), flag(p.EdgePurlin), Field::int16(p.FlatRoofArea), flag(p.HeldInY)});
    w.record({Field::int16(p.HingeCount)});
    for (int k = 1; k <= p.HingeCount; ++k)
        w.record({Field::dbl(p.HingePosition.inRange(k) ? p.HingePosition(k) : 0.0)});
    w.record({Field::int16(p.HighEaves)});
    w.record({Field::dbl(p.BucklingFactorY), Field::single(p.BucklingFactorZ), Field::single(p.AxialForceNd),
        Field::text(p.AxialForceSource)});
    w.record({flag(p.CrackBoltOn), Field::dbl(p.HalvingJointLength), Field::int16(p.HingeJointType),
        Field::int16(p.CrackBoltSizeStraight), Field::int16(p.BoltSizeStraight),
        Field::int16(p.CrackBoltSizeHooked), Field::int16(p.BoltSizeHooked), Field::dbl(p.WasherDiameterStraight),
        Field::single(p.WasherDiameterHooked), Field::int16(p.BoltCountStraight),
        Field::int16(p.BoltCountHooked)});
    w.record({Field::int16(p.NailSizeStraight), Field::int16(p.NailSizeHooked), Field::dbl(p.NailCountStraight),
        Field::int16(p.NailCountHooked), Field::boolean(p.NailsPredrilledStraight), flag(p.NailsPredrilledHooked)});
    const common::PositionRemarks& r = m.remarks;
    w.record({Field::int16(r.RemarkLineCount)});
    for (int i = 1; i <= r.RemarkLineCount; ++i)
        w.record({Field::text(r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString())});
    w.record({Field::int16(p.UserMaterialIndex), Field::text(p.PlaceName), flag(p.FlatRoofPositiveCpe),
        Field::int16(p.AxialCheckMode), Field::int16(p.BucklingField)});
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
// stands (a span or section below 0 or a gamma,M not above 0 stops the
// run with its message, a negative E0,mean bends the lines as it stands,
// and one of 0 leaves the solver an unstable system; a support, strength
// or deflection limit the checks cannot take, or a negative building
// height, makes them say "nicht möglich"; a file without spans opens
// with an empty span table; a joint the joint check cannot take says that
// check was not possible; a material 0 leaves the list without a choice
// and is computed and saved as 0; a material beyond the list leaves the
// list on the entry it shows, which the calculation then takes; a
// negative count has no rows; a bolt or nail size beyond its table leaves
// that joint check not possible). Refused are counts beyond their tables.

// An integer field takes any number, as a whole-number conversion takes it:
// rounded half to even ("2.5" is 2, "3.5" is 4). Only a number the
// integer cannot hold is refused. The counts round alike (rounded()).
class WholeNumbers {
public:
    F operator()(Int16& target, common::BoxRange r = kAnyInt16)
    {
        Slot& s = slots_.emplace_back(Slot{&target, 0});
        return F::number(s.read, kAnyNumber).refuseIf([&s, r] {
            const double v = platform::roundHalfEven(s.read);
            if (!(v >= r.min && v <= r.max))
                return QStringLiteral("der Wert liegt außerhalb des zulässigen Bereichs von %1 bis %2.")
                    .arg(platform::plainNumber(r.min), platform::plainNumber(r.max));
            *s.target = Int16(v);
            return QString();
        });
    }

private:
    struct Slot {
        Int16* target;
        double read;
    };
    // Each field reads into its own slot until its record is read.
    std::deque<Slot> slots_;
};

// A flag is an integer the writer writes as -1 or 0. It takes any number,
// rounded half to even as an integer takes it, and the truth words (-1, 0);
// only a number the integer cannot hold is refused.
class Flags {
public:
    F operator()(Int16& target)
    {
        Slot& s = slots_.emplace_back(Slot{&target, {}});
        return F::truth(s.read).refuseIf([&s] {
            const double v = platform::roundHalfEven(s.read.num());
            if (!(v >= kAnyInt16.min && v <= kAnyInt16.max))
                return QStringLiteral("der Wert liegt außerhalb des zulässigen Bereichs von %1 bis %2.")
                    .arg(platform::plainNumber(kAnyInt16.min), platform::plainNumber(kAnyInt16.max));
            *s.target = Int16(v);
            return QString();
        });
    }

private:
    struct Slot {
        Int16* target;
        common::Cell read;
    };
    std::deque<Slot> slots_;
};

// Lines 1 to 15: the position, the spans, the supports and the section of
// the roof.
void readSystem(common::TextRecords& rec, Model& d)
{
    Position& p = d.in;
    rec.read({F::value(d.ProjectName), F::text(d.PositionNumber), F::text(d.ProjectDate)});
    rec.read({F::text(d.PositionText)});
    d.remarks.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(d.remarks.PreliminaryRemarkLines(i))});
    // Each span takes its length and its support's width.
    if (!rec.read({F::count(p.SpanCount, {kAnyInt16.min, kMaxSpans}, 2).rounded()}))
        return;
    p.SpanLength.redim(common::Bounds{1, kMaxSpans});
    p.SupportWidth.redim(common::Bounds{1, kLoadedSupportSlots});
    p.SupportWidth.fill(kDefaultSupportWidth);
    p.HingePosition.redim(common::Bounds{1, kMaxHinges});
    for (int i = 1; i <= p.SpanCount; ++i)
        rec.read({F::number(p.SpanLength(i), kAnyNumber)});
    for (int i = 1; i <= p.SpanCount + 1; ++i)
        rec.read({F::number(p.SupportWidth(i), kAnySingle)});
    rec.read({F::number(p.CantileverLeft, kAnyNumber)});
    rec.read({F::number(p.CantileverRight, kAnySingle)});
    rec.read({F::number(p.RoofPitch, kAnyNumber), F::number(p.InfluenceWidth, kAnyNumber)});
}

// The loads, the wind, the snow and the design settings.
void readLoads(common::TextRecords& rec, Position& p)
{
    WholeNumbers whole;
    rec.read({F::number(p.RoofingLoad, kAnyNumber), F::number(p.RoofFinishLoad, kAnyNumber),
              F::number(p.SnowLoadSk, kAnySingle), F::number(p.VelocityPressure, kAnySingle),
              F::number(p.ReferenceVelocityPressure, kAnySingle), F::number(p.TimberUnitWeight, kAnySingle)});
    // A zone or category beyond the lists gives no table value.
    rec.read({whole(p.WindZone), whole(p.TerrainCategory), F::truth(p.PositiveCpeOn)});
    rec.read({F::number(p.BuildingHeight, kAnySingle), F::number(p.UnderwindCpe1, kAnyNumber),
              F::number(p.UnderwindCpe10, kAnySingle), F::number(p.ParapetHeight, kAnySingle),
              F::number(p.DeadLoadReduction, kAnyNumber)});
    rec.read({F::number(p.ReservedValue, kAnySingle), F::truth(p.UnderwindOn), F::truth(p.UpliftCheckOn),
              F::truth(p.PointLoadOn), F::truth(p.SnowOverhangOn)});
    rec.read({F::truth(p.SnowGuardOn), whole(p.RoofForm), whole(p.ReservedFlag),
              whole(p.PointLoadDuration)});
    rec.read({whole(p.SiteAltitude), whole(p.SnowZone),
              F::number(p.SnowIncreaseFactor, kAnySingle)});
    // Any service class but 1 and 2 works as class 3; a deflection limit
    // beyond the list makes its check "nicht möglich".
    common::Cell ignored;
    rec.read({whole(p.ServiceClass), F::truth(p.CantileverPositiveOnly),
              whole(p.DeflLimitQInst), whole(p.DeflLimitNetFin), F::value(ignored),
              F::truth(p.GlulamFmIncrease), F::truth(p.KertoFmReduction), F::truth(p.KdefWetIncrease),
              F::truth(p.CantileverDoubleLimit)});
}

// The section, the material, the wind of the building and the edge purlin.
void readMaterial(common::TextRecords& rec, Position& p)
{
    WholeNumbers whole;
    rec.read({F::number(p.SectionWidth, kAnySingle), F::number(p.SectionHeight, kAnySingle)});
    rec.read({whole(p.MaterialIndex), F::number(p.Fmk, kAnyNumber),
              F::number(p.Fvk, kAnyNumber), F::number(p.Fc90k, kAnyNumber), F::number(p.Ft90k, kAnyNumber),
              F::number(p.Fc0k, kAnyNumber), F::number(p.E0Mean, kAnyNumber), F::number(p.GammaM, kAnySingle)});
    Flags flag;
    rec.read({F::number(p.BuildingDepth, kAnySingle), flag(p.ConstantWindOn),
              F::number(p.ConstantWindPressure, kAnySingle), F::truth(p.Underwind90On),
              whole(p.WindAreasFromBuildingEdge), whole(p.ImposedLoadCategory)});
    rec.read({F::number(p.GMean, kAnyNumber), F::truth(p.NorthLowlandSnow), F::truth(p.GableUnderwindOn),
              F::number(p.EavesOverhangExtra, kAnySingle)});
    rec.read({F::truth(p.ShearAtDistanceH), F::truth(p.ShearIncrease), F::truth(p.BearingOverhang),
              F::number(p.Kc90, kAnyNumber), flag(p.EdgePurlin), whole(p.FlatRoofArea), flag(p.HeldInY)});
}

// The hinges, the buckling check and the hinge joints.
void readHinges(common::TextRecords& rec, Position& p)
{
    WholeNumbers whole;
    if (!rec.read({F::count(p.HingeCount, {kAnyInt16.min, kMaxHinges}).rounded()}))
        return;
    for (int k = 1; k <= p.HingeCount; ++k)
        rec.read({F::number(p.HingePosition(k), kAnyNumber)});
    rec.read({whole(p.HighEaves)});
    rec.read({F::number(p.BucklingFactorY, kAnyNumber), F::number(p.BucklingFactorZ, kAnySingle),
              F::number(p.AxialForceNd, kAnySingle), F::text(p.AxialForceSource)});
    // The joint dialog shows 0 (a file from before the joints) as its
    // defaults.
    Flags flag;
    rec.read({flag(p.CrackBoltOn), F::number(p.HalvingJointLength, kAnyNumber),
              whole(p.HingeJointType), whole(p.CrackBoltSizeStraight),
              whole(p.BoltSizeStraight), whole(p.CrackBoltSizeHooked),
              whole(p.BoltSizeHooked), F::number(p.WasherDiameterStraight, kAnyNumber),
              F::number(p.WasherDiameterHooked, kAnySingle), whole(p.BoltCountStraight),
              whole(p.BoltCountHooked)});
    rec.read({whole(p.NailSizeStraight), whole(p.NailSizeHooked),
              F::number(p.NailCountStraight, kAnyNumber), whole(p.NailCountHooked),
              F::truth(p.NailsPredrilledStraight), flag(p.NailsPredrilledHooked)});
}

// The remark lines and the last line.
void readRemarks(common::TextRecords& rec, Model& d)
{
    Position& p = d.in;
    WholeNumbers whole;
    Int16 count = 0;
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds.
    if (!rec.read({F::count(count, kAnyInt16).rounded()}))
        return;
    d.remarks.RemarkLineCount = count;
    d.remarks.RemarkLines.redim(common::Bounds{1, count > 0 ? int(count) : kEmptyRemarkLines});
    for (int i = 1; i <= count; ++i)
        rec.read({F::text(d.remarks.RemarkLines(i))});
    // A user material beyond the list leaves the material values as they
    // are; a buckling field beyond the spans is moved to the last one.
    Flags flag;
    rec.read({whole(p.UserMaterialIndex), F::text(p.PlaceName), flag(p.FlatRoofPositiveCpe),
              whole(p.AxialCheckMode), whole(p.BucklingField)});
}

} // namespace

bool readDataBytes(const QByteArray& bytes, Model& m, QString* problem)
{
    Model d = m;
    Position& p = d.in;
    common::TextRecords rec(bytes);
    readSystem(rec, d);
    readLoads(rec, p);
    readMaterial(rec, p);
    readHinges(rec, p);
    readRemarks(rec, d);
    if (!rec.finish()) {
        if (problem)
            *problem = rec.problem();
        return false;
    }

    // Older files hold 0 for these: they take the first entry.
    common::zeroTo(p.UserMaterialIndex, Int16(1));
    common::zeroTo(p.AxialCheckMode, Int16(1));
    common::zeroTo(p.BucklingField, Int16(1));
    d.AnalysisValid = false;
    d.DesignValid = false;
    m = std::move(d);
    return true;
}

bool readDataFile(const QString& path, Model& m, QString* problem)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    return readDataBytes(bytes, m, problem);
}

} // namespace rafterpurlin
