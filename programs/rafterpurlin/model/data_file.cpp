#include "programs/rafterpurlin/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/timber_strengths.h"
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

bool readDataBytes(const QByteArray& bytes, Model& m)
{
    common::TextReader r(bytes);
    Model d = m;
    Position& p = d.in;
    bool ok = true;

    auto number = [&](auto& target) {
        double v = 0;
        if (r.readDouble(v) && std::isfinite(v)
            && std::abs(v) <= double(std::numeric_limits<float>::max()))
            target = static_cast<std::remove_reference_t<decltype(target)>>(v);
        else
            ok = false;
    };
    auto integer = [&](Int16& target) { ok = r.readInt16(target) && ok; };
    auto boolean = [&](bool& target) { ok = r.readBool(target) && ok; };
    auto flagValue = [&](Int16& target) {
        bool on = false;
        if (r.readBool(on))
            target = on ? -1 : 0;
        else
            ok = false;
    };
    auto text = [&](QString& target) { ok = r.readText(target) && ok; };
    auto inRange = [&](Int16 v, int lo, int hi) {
        if (v < lo || v > hi)
            ok = false;
        return ok;
    };

    ok = r.readAny(d.ProjectName) && ok;
    text(d.PositionNumber);
    text(d.ProjectDate);
    text(d.PositionText);
    d.remarks.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        text(d.remarks.PreliminaryRemarkLines(i));
    integer(p.SpanCount);
    if (!inRange(p.SpanCount, 1, kMaxSpans))
        return false;
    p.SpanLength.redim(common::Bounds{1, kMaxSpans});
    p.SupportWidth.redim(common::Bounds{1, kLoadedSupportSlots});
    p.SupportWidth.fill(kDefaultSupportWidth);
    p.HingePosition.redim(common::Bounds{1, kMaxHinges});
    for (int i = 1; i <= p.SpanCount; ++i)
        number(p.SpanLength(i));
    for (int i = 1; i <= p.SpanCount + 1; ++i)
        number(p.SupportWidth(i));
    number(p.CantileverLeft);
    number(p.CantileverRight);
    number(p.RoofPitch);
    number(p.InfluenceWidth);
    number(p.RoofingLoad);
    number(p.RoofFinishLoad);
    number(p.SnowLoadSk);
    number(p.VelocityPressure);
    number(p.ReferenceVelocityPressure);
    number(p.TimberUnitWeight);
    integer(p.WindZone);
    integer(p.TerrainCategory);
    boolean(p.PositiveCpeOn);
    number(p.BuildingHeight);
    number(p.UnderwindCpe1);
    number(p.UnderwindCpe10);
    number(p.ParapetHeight);
    number(p.DeadLoadReduction);
    number(p.ReservedValue);
    boolean(p.UnderwindOn);
    boolean(p.UpliftCheckOn);
    boolean(p.PointLoadOn);
    boolean(p.SnowOverhangOn);
    boolean(p.SnowGuardOn);
    integer(p.RoofForm);
    integer(p.ReservedFlag);
    integer(p.PointLoadDuration);
    integer(p.SiteAltitude);
    integer(p.SnowZone);
    number(p.SnowIncreaseFactor);
    integer(p.ServiceClass);
    boolean(p.CantileverPositiveOnly);
    integer(p.DeflLimitQInst);
    integer(p.DeflLimitNetFin);
    common::Cell ignored;
    ok = r.readAny(ignored) && ok;
    boolean(p.GlulamFmIncrease);
    boolean(p.KertoFmReduction);
    boolean(p.KdefWetIncrease);
    boolean(p.CantileverDoubleLimit);
    number(p.SectionWidth);
    number(p.SectionHeight);
    integer(p.MaterialIndex);
    number(p.Fmk);
    number(p.Fvk);
    number(p.Fc90k);
    number(p.Ft90k);
    number(p.Fc0k);
    number(p.E0Mean);
    number(p.GammaM);
    number(p.BuildingDepth);
    flagValue(p.ConstantWindOn);
    number(p.ConstantWindPressure);
    boolean(p.Underwind90On);
    integer(p.WindAreasFromBuildingEdge);
    integer(p.ImposedLoadCategory);
    number(p.GMean);
    boolean(p.NorthLowlandSnow);
    boolean(p.GableUnderwindOn);
    number(p.EavesOverhangExtra);
    boolean(p.ShearAtDistanceH);
    boolean(p.ShearIncrease);
    boolean(p.BearingOverhang);
    number(p.Kc90);
    flagValue(p.EdgePurlin);
    integer(p.FlatRoofArea);
    flagValue(p.HeldInY);
    integer(p.HingeCount);
    if (!inRange(p.MaterialIndex, 1, common::kTimberClassCount) || !inRange(p.HingeCount, 0, kMaxHinges))
        return false;
    for (int k = 1; k <= p.HingeCount; ++k)
        number(p.HingePosition(k));
    integer(p.HighEaves);
    number(p.BucklingFactorY);
    number(p.BucklingFactorZ);
    number(p.AxialForceNd);
    text(p.AxialForceSource);
    flagValue(p.CrackBoltOn);
    number(p.HalvingJointLength);
    integer(p.HingeJointType);
    integer(p.CrackBoltSizeStraight);
    integer(p.BoltSizeStraight);
    integer(p.CrackBoltSizeHooked);
    integer(p.BoltSizeHooked);
    number(p.WasherDiameterStraight);
    number(p.WasherDiameterHooked);
    integer(p.BoltCountStraight);
    integer(p.BoltCountHooked);
    integer(p.NailSizeStraight);
    integer(p.NailSizeHooked);
    number(p.NailCountStraight);
    integer(p.NailCountHooked);
    boolean(p.NailsPredrilledStraight);
    flagValue(p.NailsPredrilledHooked);
    Int16 count = 0;
    integer(count);
    if (!inRange(count, 0, kMaxRemarkLines))
        return false;
    d.remarks.RemarkLineCount = count;
    d.remarks.RemarkLines.redim(common::Bounds{1, count > 0 ? int(count) : kMaxRemarkLines});
    for (int i = 1; i <= count; ++i)
        text(d.remarks.RemarkLines(i));
    integer(p.UserMaterialIndex);
    text(p.PlaceName);
    flagValue(p.FlatRoofPositiveCpe);
    integer(p.AxialCheckMode);
    integer(p.BucklingField);
    if (!ok)
        return false;

    if (p.AxialCheckMode == 0)
        p.AxialCheckMode = 1;
    if (p.BucklingField == 0)
        p.BucklingField = 1;
    if (p.UserMaterialIndex == 0)
        p.UserMaterialIndex = 1;
    d.AnalysisValid = false;
    d.DesignValid = false;
    m = std::move(d);
    return true;
}

bool readDataFile(const QString& path, Model& m)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return false;
    return readDataBytes(bytes, m);
}

} // namespace rafterpurlin
