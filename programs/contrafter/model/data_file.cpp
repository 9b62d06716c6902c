#include "programs/contrafter/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/data_file_read.h"
#include "common/core/text_form.h"
#include "common/core/timber_strengths.h"
#include "families/roof/core/snow_wind_rules.h"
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

bool readDataBytes(const QByteArray& bytes, Model& m, QString* problem, QStringList* filled)
{
    if (filled)
        filled->clear();
    common::TextReader r(bytes);
    // A fresh position: nothing of the open one mixes in.
    Model d = m;
    setNewPosition(d);
    Position& p = d.in;
    // Boxes without a limit on one side, and values the program works out
    // itself, only have to be numbers a float holds.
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
    p.HorizontalSupport.redim(common::Bounds{1, kSupportSlots});
    for (int j = 1; j <= kSupportSlots; ++j)
        integer(p.HorizontalSupport(j), 0, 1);
    integer(p.SpanCount, 1, kMaxSpans);
    if (r.failed())
        return refused();
    p.SpanLength.redim(common::Bounds{1, kMaxSpans});
    for (int i = 1; i <= p.SpanCount; ++i)
        number(p.SpanLength(i), 0.1, 30);
    integer(p.AdditionalLoadCount, 0, kMaxAdditionalLoads);
    if (r.failed())
        return refused();
    p.AdditionalLoads.redim(common::Bounds{1, kMaxAdditionalLoads}, common::Bounds{1, kAdditionalLoadValues});
    // A row: field code, kind, Q left, Q right, distance, direction,
    // reference, group; 0 in a list column is a choice not made.
    struct Column {
        double lo, hi;
    };
    const Column columns[kAdditionalLoadValues] = {
        {0, kRightCantileverCode}, {0, 4}, {-100, 100}, {-100, 100}, {0, 20}, {0, 5}, {0, 2}, {0, 4}};
    for (int row = 1; row <= p.AdditionalLoadCount; ++row)
        for (int k = 1; k <= kAdditionalLoadValues; ++k) {
            float& v = p.AdditionalLoads(row, k);
            number(v, columns[k - 1].lo, columns[k - 1].hi);
            if (r.failed())
                return refused();
            // The list columns hold whole list entries; a field is a span or
            // one of the two cantilever codes.
            const bool list = k == 1 || k == 2 || k >= 6;
            if (list && v != std::floor(v))
                r.refuseLastField(QStringLiteral("kein Eintrag der Auswahlliste."));
            else if (k == 1 && v > kMaxSpans && v != kLeftCantileverCode && v != kRightCantileverCode)
                r.refuseLastField(QStringLiteral("weder ein Feld noch ein Kragarm."));
        }
    number(p.CantileverLeft, 0, 5);
    number(p.CantileverRight, 0, 5);
    number(p.RoofPitch, 0, 89);
    number(p.InfluenceWidth, 5, 3000);
    number(p.ClawDepth, 0, 100);
    integer(p.SectionCount, 1, 5);
    anyInteger(p.ReservedFlagA);
    // The dead-load boxes have no lower limit.
    number(p.RoofingLoad, -kAny, 20);
    number(p.ConstructionLoad, -kAny, 20);
    number(p.RoofFinishLoad, -kAny, 20);
    number(p.RoofFinishLoadOther, -kAny, 20);
    // sk and q may come from the snow and wind rules, beyond their boxes.
    free(p.SnowLoadSk);
    free(p.VelocityPressure);
    free(p.ReferenceVelocityPressure);
    integer(p.WindZone, 0, roof::kWindZoneCount);
    integer(p.TerrainCategory, 0, roof::kTerrainCategoryCount);
    boolean(p.PositiveCpeOn);
    number(p.BuildingHeight, 0, 100);
    number(p.UnderwindCpe1, -10, 10);
    number(p.UnderwindCpe10, -10, 10);
    number(p.ParapetHeight, -kAny, 10);
    number(p.DeadLoadReduction, -kAny, 10);
    free(p.SnowGuardPosition);
    boolean(p.UnderwindOn);
    boolean(p.UpliftCheckOn);
    boolean(p.PointLoadOn);
    boolean(p.SnowOverhangOn);
    boolean(p.SnowGuardOn);
    integer(p.RoofForm, 0, 4);
    anyInteger(p.ReservedFlagB);
    // The load-duration list has four entries, 0 stands for one not chosen.
    integer(p.ImposedLoadDuration, 0, 4);
    integer(p.SiteAltitude, 0, 5000);
    integer(p.SnowZone, 0, roof::kSnowZoneCount);
    integer(p.ServiceClass, 1, 3);
    boolean(p.CantileverPositiveOnly);
    // A limit of 0 (none chosen) is filled below; one beyond the lists is
    // damage.
    integer(p.DeflLimitQInst, 0, kLimitChoices);
    integer(p.DeflLimitNetFin, 0, kLimitChoices);
    integer(p.DeflLimitFin, 0, kLimitChoices);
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
    number(p.Fc0k, 0, 1000);
    number(p.Ft0k, 0, 1000);
    number(p.E0Mean, 0, 100000);
    number(p.GammaM, 0, 1000);
    number(p.BuildingLength, 0, 100);
    boolean(p.ConstantWindOn);
    number(p.ConstantWindPressure, -10, 10);
    boolean(p.Underwind90On);
    // The option pairs store 1 or 2; 0 stands for one never set.
    integer(p.WindAreasFromBuildingEdge, 0, 2);
    integer(p.ImposedLoadCategory, 0, 4);
    number(p.GMean, 0, 100000);
    boolean(p.LateralBucklingCheckOn);
    number(p.LateralBucklingLength, -kAny, 200);
    boolean(p.NorthLowlandSnow);
    boolean(p.GableUnderwindOn);
    // 0 (older files) takes the rafter spacing, which may be wider than
    // the box of the edge rafter.
    number(p.EdgeRafterSpacing, 0, 3000);
    boolean(p.WindExtraLoadsAllDirections);
    boolean(p.UpperCantileverUnderwind);
    boolean(p.SnowDriftOn);
    number(p.StepHeight, 0, 100);
    number(p.AdjacentWidth, 0, 50);
    r.readAny(p.ReservedDriftValue);
    integer(p.StepType, 0, 3);
    number(p.AdjacentPitch, -kAny, 89);
    integer(p.HigherRoofPitchedToAnnex, 0, 2);
    integer(p.TroughFormation, 0, 2);
    integer(p.DriftLimitRule, 0, 2);
    Int16 count = 0;
    integer(count, 0, kMaxRemarkLines);
    if (r.failed())
        return refused();
    d.remarks.RemarkLineCount = count;
    d.remarks.RemarkLines.redim(common::Bounds{1, kMaxRemarkLines});
    for (int i = 1; i <= count; ++i)
        text(d.remarks.RemarkLines(i));
    integer(p.UserMaterialIndex, 0, std::numeric_limits<Int16>::max());
    boolean(p.FireDesignOn);
    integer(p.FireResistanceClass, 0, 3);
    number(p.Kc90, 1, 1.75);
    boolean(p.BearingCheckOn);
    boolean(p.ClawCharReduction);
    number(p.PurlinFc90k, 0, 1000);
    integer(p.BearingOverhang, 0, 3);
    p.PartialLoadValues.redim(common::Bounds{1, 4}, common::Bounds{1, 2});
    for (int row = 1; row <= 4; ++row)
        for (int side = 1; side <= 2; ++side)
            number(p.PartialLoadValues(row, side), -100, 100);
    number(p.PartialLoadLength, 0, 100);
    number(p.PartialLoadStart, 0, 100);
    text(p.PlaceName);
    r.refuseLinesAfterTheLast();
    if (r.failed())
        return refused();
    // Values shifted by a comma too many or a line end lost.
    if (common::refuseOtherShape(bytes, writerFor(d).bytes(), problem))
        return false;

    // Files from before the edge rafter's spacing and the user materials
    // hold 0: the rafter spacing and the first material, named.
    common::zeroTo(p.EdgeRafterSpacing, p.InfluenceWidth, filled, QStringLiteral("Abstand des Randsparrens"));
    common::zeroTo(p.UserMaterialIndex, Int16(1), filled, QStringLiteral("Nummer des eigenen Materials"));
    // A limit not chosen: the one of a new position, named.
    const Position fresh;
    common::zeroTo(p.DeflLimitQInst, fresh.DeflLimitQInst, filled, QStringLiteral("Durchbiegungsgrenze wQ,inst (Listeneintrag)"));
    common::zeroTo(p.DeflLimitNetFin, fresh.DeflLimitNetFin, filled,
                   QStringLiteral("Durchbiegungsgrenze wfin - wG,inst (Listeneintrag)"));
    common::zeroTo(p.DeflLimitFin, fresh.DeflLimitFin, filled, QStringLiteral("Durchbiegungsgrenze wfin (Listeneintrag)"));
    // As at input: a claw never cuts through the section.
    if (p.ClawDepth >= p.SectionHeight)
        p.ClawDepth = p.SectionHeight / 4;
    d.AnalysisValid = false;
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

} // namespace contrafter
