#include "programs/timberwall/model/project_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"

namespace timberwall {

using common::Cell;
using common::Field;

bool hasProjectFileExtension(const QString& path)
{
    return path.size() >= 3 && path.right(3) == ProjectFileExtension;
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

bool inside(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

} // namespace

QByteArray projectFileBytes(const Model& m, const common::ProjectData& p)
{
    common::TextWriter w;
    w.record({text(p.ProjectName), text(p.PositionNumber), text(p.ProjectDate)});
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(m.PreliminaryRemarkLines.inRange(i) ? m.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::text(p.PositionText)});
    w.record({Field::int16(m.RemarkLineCount)});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        w.record({Field::text(m.RemarkLines.inRange(i) ? m.RemarkLines(i) : QString())});
    w.record({Field::dbl(m.WallLength), Field::dbl(m.WallHeight), Field::dbl(m.WallRibSpacing),
              Field::dbl(m.EdgeRibWidth), Field::dbl(m.InnerRibWidth), Field::dbl(m.HeadBottomRibHeight),
              Field::dbl(m.EdgeRibHeight), Field::dbl(m.InnerRibHeight)});
    w.record({Field::boolean(m.BottomRibOverhangLeft), Field::boolean(m.BottomRibOverhangRight)});
    w.record({Field::int16(m.RibMaterial), Field::int16(m.Sheathing1Material), Field::int16(m.Sheathing2Material),
              Field::boolean(m.SingleSheathing)});
    w.record({Field::boolean(m.Sheathing1HorizontalJoint), Field::boolean(m.Sheathing2HorizontalJoint),
              Field::dbl(m.Sheathing1Thickness), Field::single(m.Sheathing2Thickness),
              Field::dbl(m.Sheathing1PanelWidth), Field::dbl(m.Sheathing2PanelWidth)});
    w.record({Field::int16(m.RibServiceClass), Field::int16(m.Sheathing1ServiceClass),
              Field::int16(m.Sheathing2ServiceClass)});
    w.record({Field::dbl(m.FastenerSpacing1), Field::dbl(m.FastenerSpacing2), Field::dbl(m.FastenerDiameter1),
              Field::dbl(m.FastenerDiameter2), Field::dbl(m.FastenerLength1), Field::dbl(m.FastenerLength2),
              Field::dbl(m.FastenerTensileStrength1), Field::dbl(m.FastenerTensileStrength2),
              Field::int16(m.FastenerType1), Field::int16(m.FastenerType2)});
    w.record({Field::int16(m.FastenerVariant1), Field::int16(m.FastenerVariant2), Field::dbl(m.HeadDiameter1),
              Field::dbl(m.HeadDiameter2), Field::dbl(m.ThreadLength1), Field::dbl(m.ThreadLength2)});
    w.record({Field::boolean(m.Predrilled1), Field::boolean(m.Predrilled2), Field::boolean(m.Countersunk1),
              Field::boolean(m.Countersunk2), Field::int16(m.NailSize1), Field::int16(m.NailSize2)});
    w.record({Field::int16(m.AnchorType), Field::boolean(m.AnchoringCheckOn), Field::int16(m.AnchorNailCount),
              Field::dbl(m.AnchorCapacity), Field::int16(m.AnchorNailSize), Field::single(m.AnchorStiffness),
              Field::text(m.AnchorName), Field::int16(m.AnchorNailingMode)});
    w.record({Field::single(m.RackingLoad), Field::dbl(m.LineLoadG), Field::single(m.LineLoadQ),
              Field::single(m.WindAcrossLoad), Field::dbl(m.PointLoadG), Field::single(m.PointLoadQ),
              Field::int16(m.PanelLoadingKind), Field::boolean(m.WindAcrossPresent),
              Field::single(m.WallSelfWeightLoad), Field::int16(m.LoadDurationClass)});
    w.record({Field::int16(m.FastenerMethod), Field::boolean(m.RdIncrease20), Field::boolean(m.RopeEffect),
              Field::dbl(m.StapleAngle), Field::int16(m.StapleAngleClass), Field::int16(m.VerticalLoadDistribution),
              Field::int16(m.TieDownForceMethod)});
    w.record({Field::boolean(m.StaggeredRows1), Field::boolean(m.StaggeredRows2), Field::int16(m.AnchorCount),
              Field::int16(m.Sheathing1BoardIndex), Field::int16(m.Sheathing2BoardIndex)});
    return w.bytes();
}

namespace {

bool readInto(const QByteArray& bytes, Model& m, common::ProjectData& p)
{
    common::TextReader r(bytes);
    bool ok = r.readAny(p.ProjectName) && r.readAny(p.PositionNumber) && r.readAny(p.ProjectDate);
    m.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        ok = ok && r.readText(m.PreliminaryRemarkLines(i));
    ok = ok && r.readText(p.PositionText) && r.readInt16(m.RemarkLineCount);
    if (!ok || !inside(m.RemarkLineCount, 0, MaxRemarkLines))
        return false;
    m.RemarkLines.redim(common::Bounds{1, m.RemarkLineCount > 0 ? int(m.RemarkLineCount) : MaxRemarkLines});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        ok = ok && r.readText(m.RemarkLines(i));
    ok = ok && r.readDouble(m.WallLength) && r.readDouble(m.WallHeight) && r.readDouble(m.WallRibSpacing) &&
         r.readDouble(m.EdgeRibWidth) && r.readDouble(m.InnerRibWidth) && r.readDouble(m.HeadBottomRibHeight) &&
         r.readDouble(m.EdgeRibHeight) && r.readDouble(m.InnerRibHeight);
    ok = ok && r.readBool(m.BottomRibOverhangLeft) && r.readBool(m.BottomRibOverhangRight);
    ok = ok && r.readInt16(m.RibMaterial) && r.readInt16(m.Sheathing1Material) && r.readInt16(m.Sheathing2Material) &&
         r.readBool(m.SingleSheathing);
    ok = ok && r.readBool(m.Sheathing1HorizontalJoint) && r.readBool(m.Sheathing2HorizontalJoint) &&
         r.readDouble(m.Sheathing1Thickness) && r.readSingle(m.Sheathing2Thickness) &&
         r.readDouble(m.Sheathing1PanelWidth) && r.readDouble(m.Sheathing2PanelWidth);
    ok = ok && r.readInt16(m.RibServiceClass) && r.readInt16(m.Sheathing1ServiceClass) &&
         r.readInt16(m.Sheathing2ServiceClass);
    ok = ok && r.readDouble(m.FastenerSpacing1) && r.readDouble(m.FastenerSpacing2) &&
         r.readDouble(m.FastenerDiameter1) && r.readDouble(m.FastenerDiameter2) && r.readDouble(m.FastenerLength1) &&
         r.readDouble(m.FastenerLength2) && r.readDouble(m.FastenerTensileStrength1) &&
         r.readDouble(m.FastenerTensileStrength2) && r.readInt16(m.FastenerType1) && r.readInt16(m.FastenerType2);
    ok = ok && r.readInt16(m.FastenerVariant1) && r.readInt16(m.FastenerVariant2) && r.readDouble(m.HeadDiameter1) &&
         r.readDouble(m.HeadDiameter2) && r.readDouble(m.ThreadLength1) && r.readDouble(m.ThreadLength2);
    ok = ok && r.readBool(m.Predrilled1) && r.readBool(m.Predrilled2) && r.readBool(m.Countersunk1) &&
         r.readBool(m.Countersunk2) && r.readInt16(m.NailSize1) && r.readInt16(m.NailSize2);
    ok = ok && r.readInt16(m.AnchorType) && r.readBool(m.AnchoringCheckOn) && r.readInt16(m.AnchorNailCount) &&
         r.readDouble(m.AnchorCapacity) && r.readInt16(m.AnchorNailSize) && r.readSingle(m.AnchorStiffness) &&
         r.readText(m.AnchorName) && r.readInt16(m.AnchorNailingMode);
    ok = ok && r.readSingle(m.RackingLoad) && r.readDouble(m.LineLoadG) && r.readSingle(m.LineLoadQ) &&
         r.readSingle(m.WindAcrossLoad) && r.readDouble(m.PointLoadG) && r.readSingle(m.PointLoadQ) &&
         r.readInt16(m.PanelLoadingKind) && r.readBool(m.WindAcrossPresent) && r.readSingle(m.WallSelfWeightLoad) &&
         r.readInt16(m.LoadDurationClass);
    ok = ok && r.readInt16(m.FastenerMethod) && r.readBool(m.RdIncrease20) && r.readBool(m.RopeEffect) &&
         r.readDouble(m.StapleAngle) && r.readInt16(m.StapleAngleClass) && r.readInt16(m.VerticalLoadDistribution) &&
         r.readInt16(m.TieDownForceMethod);
    if (!ok)
        return false;
    // Older files end here: the last record's values stay those of a new wall.
    if (!r.onlyBlankLinesLeft()) {
        if (!(r.readBool(m.StaggeredRows1) && r.readBool(m.StaggeredRows2) && r.readInt16(m.AnchorCount) &&
              r.readInt16(m.Sheathing1BoardIndex) && r.readInt16(m.Sheathing2BoardIndex)))
            return false;
    }
    if (m.Sheathing1BoardIndex == 0)
        m.Sheathing1BoardIndex = 1;
    if (m.Sheathing2BoardIndex == 0)
        m.Sheathing2BoardIndex = 1;
    if (m.AnchorCount == 0)
        m.AnchorCount = 1;
    return inside(m.RibMaterial, 1, MaterialCodes) && inside(m.Sheathing1Material, 1, MaterialCodes) &&
           inside(m.Sheathing2Material, 1, MaterialCodes) && inside(m.FastenerType1, 1, FastenerTypes) &&
           inside(m.FastenerType2, 1, FastenerTypes) && inside(m.AnchorType, 1, AnchorTypes) &&
           inside(m.AnchorCount, 1, 2);
}

} // namespace

bool readProjectFile(const QByteArray& bytes, Model& m, common::ProjectData& p)
{
    // Read into copies: a refused file leaves both as they were.
    Model model = m;
    common::ProjectData project = p;
    if (!readInto(bytes, model, project))
        return false;
    m = std::move(model);
    p = std::move(project);
    return true;
}

} // namespace timberwall
