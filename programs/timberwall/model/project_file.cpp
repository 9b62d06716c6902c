#include "programs/timberwall/model/project_file.h"

#include "common/core/data_file_read.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"

#include <limits>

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

using common::TextReader;

// The largest length, spacing or capacity of the values no box limits.
constexpr double Huge = 1e6;
constexpr double Largest = std::numeric_limits<double>::max();

bool readInto(const QByteArray& bytes, Model& m, common::ProjectData& p, QString& problem, QStringList& filled)
{
    TextReader r(bytes);
    bool ok = true;
    // One record is one line (the writer ends each with its line end): a
    // record that takes part of a line or runs into the next shows a field
    // split or merged, after which every value would stand off its place.
    auto record = [&](auto&& reads) {
        if (!ok)
            return false;
        const int before = r.lineEndsRead();
        ok = reads();
        if (!ok)
            return false;
        const int ends = r.lineEndsRead() - before;
        if (ends != 1 || !r.lastFieldEndedItsLine()) {
            r.refuseLastField(ends == 0 ? QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet.")
                                        : QStringLiteral("Die Zeile hält weniger Werte als an dieser Stelle erwartet."));
            ok = false;
        }
        return ok;
    };
    record([&] { return r.readAny(p.ProjectName) && r.readAny(p.PositionNumber) && r.readAny(p.ProjectDate); });
    m.PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        record([&] { return r.readText(m.PreliminaryRemarkLines(i)); });
    record([&] { return r.readText(p.PositionText); });
    record([&] { return r.readInt16(m.RemarkLineCount, 0, MaxRemarkLines); });
    if (!ok) {
        problem = r.failureText();
        return false;
    }
    m.RemarkLines.redim(common::Bounds{1, m.RemarkLineCount > 0 ? int(m.RemarkLineCount) : MaxRemarkLines});
    for (int i = 1; i <= m.RemarkLineCount; ++i)
        record([&] { return r.readText(m.RemarkLines(i)); });
    // Wall in m, ribs in mm (the rib dialog takes cm, 4 to 1000).
    record([&] {
        return r.readDouble(m.WallLength, 0.2, 100) && r.readDouble(m.WallHeight, 0.2, 100)
               && r.readDouble(m.WallRibSpacing, 200, 5000) && r.readDouble(m.EdgeRibWidth, 40, 10000)
               && r.readDouble(m.InnerRibWidth, 40, 10000) && r.readDouble(m.HeadBottomRibHeight, 40, 10000)
               && r.readDouble(m.EdgeRibHeight, 40, 10000) && r.readDouble(m.InnerRibHeight, 40, 10000);
    });
    record([&] { return r.readBool(m.BottomRibOverhangLeft) && r.readBool(m.BottomRibOverhangRight); });
    record([&] {
        return r.readInt16(m.RibMaterial, 1, MaterialCodes) && r.readInt16(m.Sheathing1Material, 1, MaterialCodes)
               && r.readInt16(m.Sheathing2Material, 1, MaterialCodes) && r.readBool(m.SingleSheathing);
    });
    record([&] {
        return r.readBool(m.Sheathing1HorizontalJoint) && r.readBool(m.Sheathing2HorizontalJoint)
               && r.readDouble(m.Sheathing1Thickness, 0, 200) && r.readSingle(m.Sheathing2Thickness, 0, 200)
               && r.readDouble(m.Sheathing1PanelWidth, 0, Huge) && r.readDouble(m.Sheathing2PanelWidth, 0, Huge);
    });
    record([&] {
        return r.readInt16(m.RibServiceClass, 1, 3) && r.readInt16(m.Sheathing1ServiceClass, 1, 3)
               && r.readInt16(m.Sheathing2ServiceClass, 1, 3);
    });
    record([&] {
        return r.readDouble(m.FastenerSpacing1, 0, Huge) && r.readDouble(m.FastenerSpacing2, 0, Huge)
               && r.readDouble(m.FastenerDiameter1, 0, Huge) && r.readDouble(m.FastenerDiameter2, 0, Huge)
               && r.readDouble(m.FastenerLength1, 0, Huge) && r.readDouble(m.FastenerLength2, 0, Huge)
               && r.readDouble(m.FastenerTensileStrength1, 0, Huge) && r.readDouble(m.FastenerTensileStrength2, 0, Huge)
               && r.readInt16(m.FastenerType1, 1, FastenerTypes) && r.readInt16(m.FastenerType2, 1, FastenerTypes);
    });
    record([&] {
        return r.readInt16(m.FastenerVariant1, 0, 32767) && r.readInt16(m.FastenerVariant2, 0, 32767)
               && r.readDouble(m.HeadDiameter1, 0, Huge) && r.readDouble(m.HeadDiameter2, 0, Huge)
               && r.readDouble(m.ThreadLength1, 0, Huge) && r.readDouble(m.ThreadLength2, 0, Huge);
    });
    record([&] {
        return r.readBool(m.Predrilled1) && r.readBool(m.Predrilled2) && r.readBool(m.Countersunk1)
               && r.readBool(m.Countersunk2) && r.readInt16(m.NailSize1, 0, 32767) && r.readInt16(m.NailSize2, 0, 32767);
    });
    // The anchor dialog: 2 to 100 nails (0 in files of a type without
    // them), Rd up to 5000 kN, k,ser up to 100000 kN/mm.
    record([&] {
        return r.readInt16(m.AnchorType, 1, AnchorTypes) && r.readBool(m.AnchoringCheckOn)
               && r.readInt16(m.AnchorNailCount, 0, 100) && r.readDouble(m.AnchorCapacity, 0, 5000)
               && r.readInt16(m.AnchorNailSize, 0, 32767) && r.readSingle(m.AnchorStiffness, 0, 100000)
               && r.readText(m.AnchorName) && r.readInt16(m.AnchorNailingMode, 0, 2);
    });
    // The load dialog's boxes; the self weight has no lower limit there.
    record([&] {
        return r.readSingle(m.RackingLoad, -1000, 1000) && r.readDouble(m.LineLoadG, -100, 100)
               && r.readSingle(m.LineLoadQ, -100, 100) && r.readSingle(m.WindAcrossLoad, -100, 100)
               && r.readDouble(m.PointLoadG, -1000, 1000) && r.readSingle(m.PointLoadQ, -1000, 1000)
               && r.readInt16(m.PanelLoadingKind, 1, 3) && r.readBool(m.WindAcrossPresent)
               && r.readSingle(m.WallSelfWeightLoad, -Largest, 100000) && r.readInt16(m.LoadDurationClass, 1, 5);
    });
    record([&] {
        return r.readInt16(m.FastenerMethod, 1, 2) && r.readBool(m.RdIncrease20) && r.readBool(m.RopeEffect)
               && r.readDouble(m.StapleAngle, 30, 90) && r.readInt16(m.StapleAngleClass, 1, 2)
               && r.readInt16(m.VerticalLoadDistribution, 1, 2) && r.readInt16(m.TieDownForceMethod, 1, 2);
    });
    // Older files end here: the last record's values stay those of a new
    // wall, and the notice says so.
    if (ok && r.onlyBlankLinesLeft())
        filled << QStringLiteral("versetzte Nagelreihen, Anzahl Anker, Platten der Beplankung");
    if (ok && !r.onlyBlankLinesLeft()) {
        record([&] {
            return r.readBool(m.StaggeredRows1) && r.readBool(m.StaggeredRows2) && r.readInt16(m.AnchorCount, 0, 2)
                   && r.readInt16(m.Sheathing1BoardIndex, 0, 32767) && r.readInt16(m.Sheathing2BoardIndex, 0, 32767);
        });
        if (ok && !r.onlyBlankLinesLeft()) {
            common::Cell extra;
            r.readAny(extra);
            r.refuseLastField(QStringLiteral("Nach dem letzten Datensatz folgen weitere Zeilen."));
            ok = false;
        }
    }
    if (!ok) {
        problem = r.failureText();
        return false;
    }
    // 0 in a file of a type without them takes the working value; where the
    // file holds it, the notice names it.
    QStringList* held = filled.isEmpty() ? &filled : nullptr;
    common::zeroTo(m.AnchorCount, std::int16_t(1), held, QStringLiteral("Anzahl Anker"));
    common::zeroTo(m.Sheathing1BoardIndex, std::int16_t(1), held, QStringLiteral("Platte der Beplankung 1"));
    common::zeroTo(m.Sheathing2BoardIndex, std::int16_t(1), held, QStringLiteral("Platte der Beplankung 2"));
    return true;
}

} // namespace

bool readProjectFile(const QByteArray& bytes, Model& m, common::ProjectData& p, QString* problem, QStringList* filled)
{
    if (problem)
        problem->clear();
    if (filled)
        filled->clear();
    QStringList named;
    // Read into copies: a refused file leaves both as they were.
    Model model = m;
    common::ProjectData project = p;
    QString why;
    if (!readInto(bytes, model, project, why, named)) {
        if (problem)
            *problem = why;
        return false;
    }
    m = std::move(model);
    p = std::move(project);
    if (filled)
        *filled = named;
    return true;
}

} // namespace timberwall
