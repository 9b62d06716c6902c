#include "programs/timberdiaphragm/model/project_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"

namespace timberdiaphragm {

using common::Bounds;
using common::Cell;
using common::Field;

bool hasProjectFileExtension(const QString& path)
{
    return path.right(3) == ProjectFileExtension;
}

QString withProjectFileExtension(const QString& path)
{
    return common::withFileExtension(path, ProjectFileExtension);
}

namespace {

Field text(const Cell& c)
{
    return Field::text(c.isText() ? c.textValue() : c.str());
}

} // namespace

QByteArray projectFileBytes(const Model& m, const common::ProjectData& p)
{
    common::TextWriter w;
    w.record({Field::int16(m.WallCount), Field::any(m.DiaphragmLength), Field::single(m.DiaphragmHeight)});
    for (int i = 1; i <= m.WallCount; ++i)
        for (int v = 1; v <= WallValues; ++v)
            w.record({Field::single(m.wall(i, v))});
    for (int c = 1; c <= m.PlanCornerCount; ++c)
        for (int v = 1; v <= 2; ++v)
            w.record({Field::single(m.PlanCorners.inRange(c, v) ? m.PlanCorners(c, v) : 0.0f)});
    w.record({text(p.ProjectName), text(p.PositionNumber), text(p.ProjectDate)});
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(m.PreliminaryRemarkLines.inRange(i) ? m.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::text(p.PositionText)});
    w.record({Field::int16(m.RemarkLineCount)});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        w.record({Field::text(m.RemarkLines.inRange(i) ? m.RemarkLines(i) : QString())});
    w.record({Field::dbl(m.RibSpacing), Field::dbl(m.EdgeRibWidth), Field::dbl(m.InnerRibWidth),
              Field::dbl(m.ReservedRibValue1), Field::dbl(m.EdgeRibHeight), Field::dbl(m.InnerRibHeight),
              Field::dbl(m.ReservedRibValue2)});
    w.record({Field::int16(m.RibMaterial), Field::any(m.Sheathing1Material), Field::int16(m.Sheathing2Material),
              Field::boolean(m.SingleSheathing)});
    w.record({Field::any(m.ReservedSheathingFlag1), Field::boolean(m.ReservedSheathingFlag2),
              Field::any(m.Sheathing1Thickness), Field::single(m.Sheathing2Thickness),
              Field::dbl(m.Sheathing1PanelLength), Field::dbl(m.Sheathing2PanelLength)});
    w.record({Field::any(m.RibServiceClass), Field::any(m.Sheathing1ServiceClass), Field::int16(m.Sheathing2ServiceClass)});
    w.record({Field::dbl(m.FastenerSpacing1), Field::dbl(m.FastenerSpacing2), Field::dbl(m.FastenerDiameter1),
              Field::dbl(m.FastenerDiameter2), Field::dbl(m.FastenerLength1), Field::dbl(m.FastenerLength2),
              Field::dbl(m.FastenerTensileStrength1), Field::dbl(m.FastenerTensileStrength2),
              Field::int16(m.FastenerType1), Field::int16(m.FastenerType2)});
    w.record({Field::int16(m.FastenerVariant1), Field::int16(m.FastenerVariant2), Field::dbl(m.HeadDiameter1),
              Field::dbl(m.HeadDiameter2), Field::dbl(m.ThreadLength1), Field::dbl(m.ThreadLength2)});
    w.record({Field::boolean(m.Predrilled1), Field::boolean(m.Predrilled2), Field::boolean(m.Countersunk1),
              Field::boolean(m.Countersunk2), Field::int16(m.NailSize1), Field::int16(m.NailSize2)});
    w.record({Field::int16(m.LoadDurationClass)});
    w.record({Field::int16(m.FastenerMethod), Field::boolean(m.RdIncrease20), Field::boolean(m.RopeEffect),
              Field::dbl(m.StapleAngle), Field::int16(m.StapleAngleClass)});
    w.record({Field::boolean(m.StaggeredRows1), Field::boolean(m.StaggeredRows2)});
    w.record({Field::any(m.WindVelocityPressure), Field::single(m.ZoneVelocityPressure)});
    w.record({Field::any(m.WindZone), Field::any(m.TerrainCategory), Field::any(Cell())});
    w.record({Field::single(m.ReferenceHeight)});
    w.record({Field::int16(m.SiteAltitude)});
    w.record({Field::text(m.SiteName)});
    w.record({Field::any(m.WindInfluenceHeightX), Field::any(m.WindInfluenceHeightY), Field::any(m.AdditionalWindLoadX),
              Field::single(m.AdditionalWindLoadY), Field::single(m.BuildingHeight)});
    w.record({Field::any(m.WindPressureX), Field::any(m.WindSuctionX), Field::any(m.WindPressureY),
              Field::single(m.WindSuctionY)});
    w.record({Field::int16(m.LoadCount)});
    for (int i = 1; i <= m.LoadCount; ++i)
        for (int v = 1; v <= LoadValues; ++v)
            w.record({Field::single(m.LoadTable.inRange(i, v) ? m.LoadTable(i, v) : 0.0f)});
    w.record({Field::dbl(m.Sheathing1PanelWidth), Field::dbl(m.Sheathing2PanelWidth), Field::any(m.FreePanelEdges),
              Field::boolean(m.ReservedPanelFlag), Field::int16(m.LayingDirection)});
    w.record({Field::any(m.ChordMomentMyd), Field::single(m.EdgeRibMomentMyd), Field::int16(m.EffectiveHeightOption)});
    w.record({Field::any(m.AreaLoadG), Field::single(m.AreaLoadQ), Field::boolean(m.AutomaticWindLoads),
              Field::any(m.Sheathing1BoardIndex), Field::int16(m.Sheathing2BoardIndex)});
    return w.bytes();
}

namespace {

ProjectFileRead readInto(const QByteArray& bytes, Model& m, common::ProjectData& p)
{
    common::TextReader r(bytes);
    // Records 1 to 4 make the file this program's: without them nothing is taken.
    std::int16_t walls = 0;
    if (!r.readInt16(walls) || !r.readAnyNumber(m.DiaphragmLength) || !r.readSingle(m.DiaphragmHeight))
        return ProjectFileRead::Unreadable;
    if (walls < 0 || walls > MaxWalls)
        return ProjectFileRead::BadCount;
    m.WallCount = walls;
    m.WallTable.redim(Bounds{1, MaxWalls}, Bounds{1, WallValues});
    for (int i = 1; i <= walls; ++i)
        for (int v = 1; v <= WallValues; ++v)
            if (!r.readSingle(m.WallTable(i, v)))
                return ProjectFileRead::Unreadable;
    m.PlanCornerCount = 4;
    m.PlanCorners.redim(Bounds{1, 4}, Bounds{1, 2});
    for (int c = 1; c <= 4; ++c)
        for (int v = 1; v <= 2; ++v)
            if (!r.readSingle(m.PlanCorners(c, v)))
                return ProjectFileRead::Unreadable;
    if (!r.readAny(p.ProjectName) || !r.readAny(p.PositionNumber) || !r.readAny(p.ProjectDate))
        return ProjectFileRead::Unreadable;

    // From here a read past the end is skipped and the value keeps what it had.
    m.PreliminaryRemarkLines.redim(Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        r.readText(m.PreliminaryRemarkLines(i));
    r.readText(p.PositionText);
    std::int16_t remarks = 0;
    if (r.readInt16(remarks)) {
        if (remarks < 0 || remarks > MaxRemarkLines)
            return ProjectFileRead::BadCount;
        m.RemarkLineCount = remarks;
    }
    if (m.RemarkLineCount > 0) {
        m.RemarkLines.redim(Bounds{1, m.RemarkLineCount});
        for (int i = 1; i <= m.RemarkLineCount; ++i)
            r.readText(m.RemarkLines(i));
    } else {
        m.RemarkLines.redim(Bounds{1, MaxRemarkLines});
    }
    r.readDouble(m.RibSpacing);
    r.readDouble(m.EdgeRibWidth);
    r.readDouble(m.InnerRibWidth);
    r.readDouble(m.ReservedRibValue1);
    r.readDouble(m.EdgeRibHeight);
    r.readDouble(m.InnerRibHeight);
    r.readDouble(m.ReservedRibValue2);
    r.readInt16(m.RibMaterial);
    r.readAny(m.Sheathing1Material);
    r.readInt16(m.Sheathing2Material);
    r.readBool(m.SingleSheathing);
    r.readAny(m.ReservedSheathingFlag1);
    r.readBool(m.ReservedSheathingFlag2);
    r.readAny(m.Sheathing1Thickness);
    r.readSingle(m.Sheathing2Thickness);
    r.readDouble(m.Sheathing1PanelLength);
    r.readDouble(m.Sheathing2PanelLength);
    r.readAny(m.RibServiceClass);
    r.readAny(m.Sheathing1ServiceClass);
    r.readInt16(m.Sheathing2ServiceClass);
    r.readDouble(m.FastenerSpacing1);
    r.readDouble(m.FastenerSpacing2);
    r.readDouble(m.FastenerDiameter1);
    r.readDouble(m.FastenerDiameter2);
    r.readDouble(m.FastenerLength1);
    r.readDouble(m.FastenerLength2);
    r.readDouble(m.FastenerTensileStrength1);
    r.readDouble(m.FastenerTensileStrength2);
    r.readInt16(m.FastenerType1);
    r.readInt16(m.FastenerType2);
    r.readInt16(m.FastenerVariant1);
    r.readInt16(m.FastenerVariant2);
    r.readDouble(m.HeadDiameter1);
    r.readDouble(m.HeadDiameter2);
    r.readDouble(m.ThreadLength1);
    r.readDouble(m.ThreadLength2);
    r.readBool(m.Predrilled1);
    r.readBool(m.Predrilled2);
    r.readBool(m.Countersunk1);
    r.readBool(m.Countersunk2);
    r.readInt16(m.NailSize1);
    r.readInt16(m.NailSize2);
    r.readInt16(m.LoadDurationClass);
    r.readInt16(m.FastenerMethod);
    r.readBool(m.RdIncrease20);
    r.readBool(m.RopeEffect);
    r.readDouble(m.StapleAngle);
    r.readInt16(m.StapleAngleClass);
    r.readBool(m.StaggeredRows1);
    r.readBool(m.StaggeredRows2);
    r.readAny(m.WindVelocityPressure);
    r.readSingle(m.ZoneVelocityPressure);
    r.readAny(m.WindZone);
    r.readAny(m.TerrainCategory);
    Cell dropped;
    r.readAny(dropped);
    r.readSingle(m.ReferenceHeight);
    r.readInt16(m.SiteAltitude);
    r.readText(m.SiteName);
    r.readAny(m.WindInfluenceHeightX);
    r.readAny(m.WindInfluenceHeightY);
    r.readAny(m.AdditionalWindLoadX);
    r.readSingle(m.AdditionalWindLoadY);
    r.readSingle(m.BuildingHeight);
    r.readAny(m.WindPressureX);
    r.readAny(m.WindSuctionX);
    r.readAny(m.WindPressureY);
    r.readSingle(m.WindSuctionY);
    std::int16_t loads = 0;
    if (r.readInt16(loads)) {
        if (loads < 0 || loads > MaxLoads)
            return ProjectFileRead::BadCount;
        m.LoadCount = loads;
    }
    m.LoadTable.redim(Bounds{1, MaxLoads}, Bounds{1, LoadValues});
    for (int i = 1; i <= m.LoadCount; ++i)
        for (int v = 1; v <= LoadValues; ++v)
            r.readSingle(m.LoadTable(i, v));
    r.readDouble(m.Sheathing1PanelWidth);
    r.readDouble(m.Sheathing2PanelWidth);
    r.readAny(m.FreePanelEdges);
    r.readBool(m.ReservedPanelFlag);
    r.readInt16(m.LayingDirection);
    r.readAny(m.ChordMomentMyd);
    r.readSingle(m.EdgeRibMomentMyd);
    r.readInt16(m.EffectiveHeightOption);
    r.readAny(m.AreaLoadG);
    r.readSingle(m.AreaLoadQ);
    r.readBool(m.AutomaticWindLoads);
    r.readAny(m.Sheathing1BoardIndex);
    r.readInt16(m.Sheathing2BoardIndex);
    if (m.Sheathing1BoardIndex.num() == 0)
        m.Sheathing1BoardIndex = Cell::int16(1);
    if (m.Sheathing2BoardIndex == 0)
        m.Sheathing2BoardIndex = 1;
    // A value that is there but no value of its kind damages the file; only
    // an early end keeps what the values had.
    if (r.firstFailure() == common::TextReader::Failure::BadField)
        return ProjectFileRead::Unreadable;
    return ProjectFileRead::Loaded;
}

} // namespace

ProjectFileRead readProjectFile(const QByteArray& bytes, Model& m, common::ProjectData& p)
{
    // Read into copies: a refused file leaves both as they were.
    Model model = m;
    common::ProjectData project = p;
    const ProjectFileRead read = readInto(bytes, model, project);
    if (read == ProjectFileRead::Loaded) {
        m = std::move(model);
        p = std::move(project);
    }
    return read;
}

} // namespace timberdiaphragm
