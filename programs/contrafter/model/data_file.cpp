#include "programs/contrafter/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/timber_strengths.h"
#include "platform/core/file_read.h"

#include <QFile>

#include <cmath>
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

// The deflection limits are list indexes 1 to 5.
constexpr int kLimitChoices = 5;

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
    const int rows = std::clamp<int>(p.AdditionalLoadCount, 0, kMaxAdditionalLoads);
    w.record({Field::int16(Int16(rows))});
    for (int r = 1; r <= rows; ++r)
        for (int k = 1; k <= kAdditionalLoadValues; ++k)
            w.record({Field::single(p.AdditionalLoads(r, k))});
    w.record({Field::dbl(p.CantileverLeft)});
    w.record({Field::single(p.CantileverRight)});
    w.record({Field::dbl(p.RoofPitch), Field::dbl(p.InfluenceWidth), Field::single(p.ClawDepth),
        Field::int16(p.SectionCount), Field::int16(p.ReservedFlagA)});
    w.record({Field::dbl(p.RoofingLoad), Field::dbl(p.ConstructionLoad), Field::dbl(p.RoofFinishLoad),
        Field::single(p.RoofFinishLoadOther), Field::single(p.SnowLoadSk), Field::single(p.VelocityPressure),
        Field::single(p.ReferenceVelocityPressure)});
    w.record({Field::int16(p.WindZone), Field::int16(p.TerrainCategory), Field::boolean(p.PositiveCpeOn)});
    w.record({Field::single(p.BuildingHeight), Field::dbl(p.UnderwindCpe1), Field::single(p.UnderwindCpe10),
        Field::single(p.ParapetHeight), Field::dbl(p.DeadLoadReduction)});
    w.record({Field::single(p.SnowGuardPosition), Field::boolean(p.UnderwindOn), Field::boolean(p.UpliftCheckOn),
        Field::boolean(p.PointLoadOn), Field::boolean(p.SnowOverhangOn)});
    w.record({Field::boolean(p.SnowGuardOn), Field::int16(p.RoofForm), Field::int16(p.ReservedFlagB),
        Field::int16(p.ImposedLoadDuration)});
    w.record({Field::int16(p.SiteAltitude), Field::int16(p.SnowZone)});
    w.record({Field::int16(p.ServiceClass), Field::boolean(p.CantileverPositiveOnly), Field::int16(p.DeflLimitQInst),
        Field::int16(p.DeflLimitNetFin), Field::int16(p.DeflLimitFin), Field::boolean(p.GlulamFmIncrease),
        Field::boolean(p.KertoFmReduction), Field::boolean(p.KdefWetIncrease),
        Field::boolean(p.CantileverDoubleLimit)});
    w.record({Field::single(p.SectionWidth), Field::single(p.SectionHeight)});
    w.record({Field::int16(p.MaterialIndex), Field::dbl(p.Fmk), Field::dbl(p.Fvk), Field::dbl(p.Fc0k),
        Field::dbl(p.Ft0k), Field::dbl(p.E0Mean), Field::single(p.GammaM)});
    w.record({Field::single(p.BuildingLength), Field::boolean(p.ConstantWindOn), Field::single(p.ConstantWindPressure),
        Field::boolean(p.Underwind90On), Field::int16(p.WindAreasFromBuildingEdge),
        Field::int16(p.ImposedLoadCategory)});
    w.record({Field::dbl(p.GMean), Field::boolean(p.LateralBucklingCheckOn), Field::single(p.LateralBucklingLength),
        Field::boolean(p.NorthLowlandSnow), Field::boolean(p.GableUnderwindOn), Field::dbl(p.EdgeRafterSpacing),
        Field::boolean(p.WindExtraLoadsAllDirections), Field::boolean(p.UpperCantileverUnderwind)});
    w.record({Field::boolean(p.SnowDriftOn), Field::dbl(p.StepHeight), Field::dbl(p.AdjacentWidth),
        Field::any(p.ReservedDriftValue), Field::int16(p.StepType), Field::single(p.AdjacentPitch),
        Field::int16(p.HigherRoofPitchedToAnnex), Field::int16(p.TroughFormation), Field::int16(p.DriftLimitRule)});
    const common::PositionRemarks& r = m.remarks;
    const int count = std::clamp<int>(r.RemarkLineCount, 0, kMaxRemarkLines);
    w.record({Field::int16(Int16(count))});
    for (int i = 1; i <= count; ++i)
        w.record({Field::text(r.RemarkLines.inRange(i) ? r.RemarkLines(i) : QString())});
    w.record({Field::int16(p.UserMaterialIndex)});
    w.record({Field::boolean(p.FireDesignOn), Field::int16(p.FireResistanceClass), Field::single(p.Kc90),
        Field::boolean(p.BearingCheckOn), Field::boolean(p.ClawCharReduction), Field::single(p.PurlinFc90k),
        Field::int16(p.BearingOverhang)});
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            w.record({Field::single(p.PartialLoadValues(row, side))});
    w.record({Field::single(p.PartialLoadLength), Field::dbl(p.PartialLoadStart), Field::text(p.PlaceName)});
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
    // A fresh position: nothing of the open one mixes in.
    Model d = m;
    setNewPosition(d);
    Position& p = d.in;
    bool ok = true;

    auto number = [&](auto& target) {
        double v = 0;
        if (r.readDouble(v) && std::isfinite(v) && std::abs(v) <= double(std::numeric_limits<float>::max()))
            target = static_cast<std::remove_reference_t<decltype(target)>>(v);
        else
            ok = false;
    };
    auto integer = [&](Int16& target) { ok = r.readInt16(target) && ok; };
    auto boolean = [&](bool& target) { ok = r.readBool(target) && ok; };
    auto text = [&](QString& target) { ok = r.readText(target) && ok; };
    auto within = [&](Int16 v, int lo, int hi) { return ok && v >= lo && v <= hi; };

    ok = r.readAny(d.ProjectName) && ok;
    text(d.PositionNumber);
    text(d.ProjectDate);
    text(d.PositionText);
    d.remarks.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        text(d.remarks.PreliminaryRemarkLines(i));
    p.HorizontalSupport.redim(common::Bounds{1, kSupportSlots});
    for (int j = 1; j <= kSupportSlots; ++j)
        integer(p.HorizontalSupport(j));
    integer(p.SpanCount);
    if (!within(p.SpanCount, 1, kMaxSpans))
        return false;
    p.SpanLength.redim(common::Bounds{1, kMaxSpans});
    for (int i = 1; i <= p.SpanCount; ++i)
        number(p.SpanLength(i));
    integer(p.AdditionalLoadCount);
    if (!within(p.AdditionalLoadCount, 0, kMaxAdditionalLoads))
        return false;
    p.AdditionalLoads.redim(common::Bounds{1, kMaxAdditionalLoads}, common::Bounds{1, kAdditionalLoadValues});
    for (int row = 1; row <= p.AdditionalLoadCount; ++row)
        for (int k = 1; k <= kAdditionalLoadValues; ++k)
            number(p.AdditionalLoads(row, k));
    number(p.CantileverLeft);
    number(p.CantileverRight);
    number(p.RoofPitch);
    number(p.InfluenceWidth);
    number(p.ClawDepth);
    integer(p.SectionCount);
    integer(p.ReservedFlagA);
    number(p.RoofingLoad);
    number(p.ConstructionLoad);
    number(p.RoofFinishLoad);
    number(p.RoofFinishLoadOther);
    number(p.SnowLoadSk);
    number(p.VelocityPressure);
    number(p.ReferenceVelocityPressure);
    integer(p.WindZone);
    integer(p.TerrainCategory);
    boolean(p.PositiveCpeOn);
    number(p.BuildingHeight);
    number(p.UnderwindCpe1);
    number(p.UnderwindCpe10);
    number(p.ParapetHeight);
    number(p.DeadLoadReduction);
    number(p.SnowGuardPosition);
    boolean(p.UnderwindOn);
    boolean(p.UpliftCheckOn);
    boolean(p.PointLoadOn);
    boolean(p.SnowOverhangOn);
    boolean(p.SnowGuardOn);
    integer(p.RoofForm);
    integer(p.ReservedFlagB);
    integer(p.ImposedLoadDuration);
    integer(p.SiteAltitude);
    integer(p.SnowZone);
    integer(p.ServiceClass);
    boolean(p.CantileverPositiveOnly);
    integer(p.DeflLimitQInst);
    integer(p.DeflLimitNetFin);
    integer(p.DeflLimitFin);
    boolean(p.GlulamFmIncrease);
    boolean(p.KertoFmReduction);
    boolean(p.KdefWetIncrease);
    boolean(p.CantileverDoubleLimit);
    number(p.SectionWidth);
    number(p.SectionHeight);
    integer(p.MaterialIndex);
    if (!within(p.MaterialIndex, 1, common::kTimberClassCount))
        return false;
    number(p.Fmk);
    number(p.Fvk);
    number(p.Fc0k);
    number(p.Ft0k);
    number(p.E0Mean);
    number(p.GammaM);
    number(p.BuildingLength);
    boolean(p.ConstantWindOn);
    number(p.ConstantWindPressure);
    boolean(p.Underwind90On);
    integer(p.WindAreasFromBuildingEdge);
    integer(p.ImposedLoadCategory);
    number(p.GMean);
    boolean(p.LateralBucklingCheckOn);
    number(p.LateralBucklingLength);
    boolean(p.NorthLowlandSnow);
    boolean(p.GableUnderwindOn);
    number(p.EdgeRafterSpacing);
    boolean(p.WindExtraLoadsAllDirections);
    boolean(p.UpperCantileverUnderwind);
    boolean(p.SnowDriftOn);
    number(p.StepHeight);
    number(p.AdjacentWidth);
    ok = r.readAny(p.ReservedDriftValue) && ok;
    integer(p.StepType);
    number(p.AdjacentPitch);
    integer(p.HigherRoofPitchedToAnnex);
    integer(p.TroughFormation);
    integer(p.DriftLimitRule);
    Int16 count = 0;
    integer(count);
    if (!within(count, 0, kMaxRemarkLines))
        return false;
    d.remarks.RemarkLineCount = count;
    d.remarks.RemarkLines.redim(common::Bounds{1, kMaxRemarkLines});
    for (int i = 1; i <= count; ++i)
        text(d.remarks.RemarkLines(i));
    integer(p.UserMaterialIndex);
    boolean(p.FireDesignOn);
    integer(p.FireResistanceClass);
    number(p.Kc90);
    boolean(p.BearingCheckOn);
    boolean(p.ClawCharReduction);
    number(p.PurlinFc90k);
    integer(p.BearingOverhang);
    p.PartialLoadValues.redim(common::Bounds{1, 4}, common::Bounds{1, 2});
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            number(p.PartialLoadValues(row, side));
    number(p.PartialLoadLength);
    number(p.PartialLoadStart);
    text(p.PlaceName);
    if (!ok)
        return false;

    if (p.EdgeRafterSpacing == 0)
        p.EdgeRafterSpacing = p.InfluenceWidth;
    if (p.UserMaterialIndex == 0)
        p.UserMaterialIndex = 1;
    // A limit the lists do not have: the one of a new position.
    const Position fresh;
    auto limit = [](Int16& v, Int16 fallback) {
        if (v < 1 || v > kLimitChoices)
            v = fallback;
    };
    limit(p.DeflLimitQInst, fresh.DeflLimitQInst);
    limit(p.DeflLimitNetFin, fresh.DeflLimitNetFin);
    limit(p.DeflLimitFin, fresh.DeflLimitFin);
    // As at input: a claw never cuts through the section.
    if (p.ClawDepth >= p.SectionHeight)
        p.ClawDepth = p.SectionHeight / 4;
    d.AnalysisValid = false;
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

} // namespace contrafter
