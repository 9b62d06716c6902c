#include "programs/rafterpurlin/model/data_file.h"

#include "common/core/data_file_read.h"
#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/timber_strengths.h"
#include "families/roof/core/snow_wind_rules.h"
#include "platform/core/file_read.h"

#include <QFile>

#include <cmath>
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
    const int count = r.RemarkLineCount > 0 ? r.RemarkLineCount : 0;
    w.record({Field::int16(Int16(count))});
    for (int i = 1; i <= count; ++i)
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

bool readDataBytes(const QByteArray& bytes, Model& m, QString* problem, QStringList* filled)
{
    if (filled)
        filled->clear();
    common::TextReader r(bytes);
    Model d = m;
    Position& p = d.in;
    // Values no box limits (the span table, the values the program works
    // out itself) only have to be numbers of their kind.
    constexpr double kAny = std::numeric_limits<float>::max();

    auto number = [&](auto& target, double lo, double hi) {
        double v = 0;
        if (r.readDouble(v, lo, hi))
            target = static_cast<std::remove_reference_t<decltype(target)>>(v);
    };
    auto free = [&](auto& target) { number(target, -kAny, kAny); };
    auto integer = [&](Int16& target, int lo, int hi) { r.readInt16(target, lo, hi); };
    auto anyInteger = [&](Int16& target) { r.readInt16(target); };
    auto boolean = [&](bool& target) { r.readBool(target); };
    auto flagValue = [&](Int16& target) {
        bool on = false;
        if (r.readBool(on))
            target = on ? -1 : 0;
    };
    auto text = [&](QString& target) { r.readText(target); };
    auto refused = [&] {
        if (problem)
            *problem = r.failureText();
        return false;
    };

    r.readAny(d.ProjectName);
    text(d.PositionNumber);
    text(d.ProjectDate);
    text(d.PositionText);
    d.remarks.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        text(d.remarks.PreliminaryRemarkLines(i));
    integer(p.SpanCount, 1, kMaxSpans);
    if (r.failed())
        return refused();
    p.SpanLength.redim(common::Bounds{1, kMaxSpans});
    p.SupportWidth.redim(common::Bounds{1, kLoadedSupportSlots});
    p.SupportWidth.fill(kDefaultSupportWidth);
    p.HingePosition.redim(common::Bounds{1, kMaxHinges});
    for (int i = 1; i <= p.SpanCount; ++i)
        number(p.SpanLength(i), 0.1, 30);
    // 0 stands for a width never set and shows as the default.
    for (int i = 1; i <= p.SpanCount + 1; ++i)
        number(p.SupportWidth(i), 0, 100);
    number(p.CantileverLeft, 0, 5);
    number(p.CantileverRight, 0, 5);
    number(p.RoofPitch, 0, 89);
    number(p.InfluenceWidth, 5, 3000);
    number(p.RoofingLoad, 0, 20);
    number(p.RoofFinishLoad, 0, 20);
    // sk and q may come from the snow and wind rules, beyond their boxes.
    number(p.SnowLoadSk, 0, kAny);
    number(p.VelocityPressure, 0, kAny);
    free(p.ReferenceVelocityPressure);
    number(p.TimberUnitWeight, 0, 50);
    integer(p.WindZone, 0, roof::kWindZoneCount);
    integer(p.TerrainCategory, 0, roof::kTerrainCategoryCount);
    boolean(p.PositiveCpeOn);
    number(p.BuildingHeight, 0, 100);
    number(p.UnderwindCpe1, -10, 10);
    number(p.UnderwindCpe10, -10, 10);
    number(p.ParapetHeight, 0, 10);
    number(p.DeadLoadReduction, 0, 10);
    free(p.ReservedValue);
    boolean(p.UnderwindOn);
    boolean(p.UpliftCheckOn);
    boolean(p.PointLoadOn);
    boolean(p.SnowOverhangOn);
    boolean(p.SnowGuardOn);
    integer(p.RoofForm, 0, 4);
    anyInteger(p.ReservedFlag);
    anyInteger(p.PointLoadDuration);
    integer(p.SiteAltitude, 0, 5000);
    integer(p.SnowZone, 0, roof::kSnowZoneCount);
    number(p.SnowIncreaseFactor, 0, 50);
    integer(p.ServiceClass, 1, 3);
    boolean(p.CantileverPositiveOnly);
    integer(p.DeflLimitQInst, 1, 5);
    integer(p.DeflLimitNetFin, 1, 5);
    common::Cell ignored;
    r.readAny(ignored);
    boolean(p.GlulamFmIncrease);
    boolean(p.KertoFmReduction);
    boolean(p.KdefWetIncrease);
    boolean(p.CantileverDoubleLimit);
    number(p.SectionWidth, 1, 200);
    number(p.SectionHeight, 1, 500);
    integer(p.MaterialIndex, 1, common::kTimberClassCount);
    // A strength of 0 shows the class's own value.
    number(p.Fmk, 0, 1000);
    number(p.Fvk, 0, 1000);
    number(p.Fc90k, 0, 1000);
    number(p.Ft90k, 0, 1000);
    number(p.Fc0k, 0, 1000);
    number(p.E0Mean, 0, 100000);
    number(p.GammaM, 0, 1000);
    number(p.BuildingDepth, 0, 100);
    flagValue(p.ConstantWindOn);
    number(p.ConstantWindPressure, -10, 10);
    boolean(p.Underwind90On);
    anyInteger(p.WindAreasFromBuildingEdge);
    anyInteger(p.ImposedLoadCategory);
    free(p.GMean);
    boolean(p.NorthLowlandSnow);
    boolean(p.GableUnderwindOn);
    number(p.EavesOverhangExtra, 0, 10);
    boolean(p.ShearAtDistanceH);
    boolean(p.ShearIncrease);
    boolean(p.BearingOverhang);
    number(p.Kc90, 1, 1.75);
    flagValue(p.EdgePurlin);
    integer(p.FlatRoofArea, 0, 2);
    flagValue(p.HeldInY);
    integer(p.HingeCount, 0, kMaxHinges);
    if (r.failed())
        return refused();
    double length = p.CantileverLeft + double(p.CantileverRight);
    for (int i = 1; i <= p.SpanCount; ++i)
        length += p.SpanLength(i);
    for (int k = 1; k <= p.HingeCount; ++k)
        number(p.HingePosition(k), 0, length);
    integer(p.HighEaves, 0, 2);
    number(p.BucklingFactorY, 0, 10);
    number(p.BucklingFactorZ, 0, 10);
    number(p.AxialForceNd, 0, 1000);
    text(p.AxialForceSource);
    // The joint dialog shows 0 (a file from before the joints) as its
    // defaults.
    flagValue(p.CrackBoltOn);
    number(p.HalvingJointLength, 0, 50);
    integer(p.HingeJointType, 0, 5);
    integer(p.CrackBoltSizeStraight, 0, 5);
    integer(p.BoltSizeStraight, 0, 5);
    integer(p.CrackBoltSizeHooked, 0, 5);
    integer(p.BoltSizeHooked, 0, 5);
    number(p.WasherDiameterStraight, 0, 400);
    number(p.WasherDiameterHooked, 0, 400);
    integer(p.BoltCountStraight, 0, 6);
    integer(p.BoltCountHooked, 0, 6);
    integer(p.NailSizeStraight, 0, kNailSizeCount);
    integer(p.NailSizeHooked, 0, kNailSizeCount);
    number(p.NailCountStraight, 0, 100);
    integer(p.NailCountHooked, 0, 100);
    boolean(p.NailsPredrilledStraight);
    flagValue(p.NailsPredrilledHooked);
    Int16 count = 0;
    integer(count, 0, kMaxRemarkLines);
    if (r.failed())
        return refused();
    d.remarks.RemarkLineCount = count;
    d.remarks.RemarkLines.redim(common::Bounds{1, count > 0 ? int(count) : kMaxRemarkLines});
    for (int i = 1; i <= count; ++i)
        text(d.remarks.RemarkLines(i));
    integer(p.UserMaterialIndex, 0, std::numeric_limits<Int16>::max());
    text(p.PlaceName);
    flagValue(p.FlatRoofPositiveCpe);
    integer(p.AxialCheckMode, 0, 2);
    integer(p.BucklingField, 0, kMaxSpans);
    r.refuseLinesAfterTheLast();
    if (r.failed())
        return refused();
    // Values shifted by a comma too many or a line end lost.
    if (common::refuseOtherShape(bytes, writerFor(d).bytes(), problem))
        return false;

    // Older files hold 0 for these: they take the first entry, named.
    common::zeroTo(p.UserMaterialIndex, Int16(1), filled, QStringLiteral("Nummer des eigenen Materials"));
    common::zeroTo(p.AxialCheckMode, Int16(1), filled, QStringLiteral("Art des Knicknachweises"));
    common::zeroTo(p.BucklingField, Int16(1), filled, QStringLiteral("Feld des Knicknachweises"));
    d.AnalysisValid = false;
    d.DesignValid = false;
    m = std::move(d);
    return true;
}

bool readDataFile(const QString& path, Model& m, QString* problem, QStringList* filled)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    return readDataBytes(bytes, m, problem, filled);
}

} // namespace rafterpurlin
