#include "programs/masonrywall/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace masonrywall {

using common::Cell;
using common::Field;

QString withDataFileExtension(const QString& path)
{
    if (path.size() < 3)
        return QString();
    return common::withFileExtension(path, QStringLiteral("bk3"));
}

bool hasDataFileExtension(const QString& path)
{
    return path.size() >= 3 && path.endsWith(QLatin1String("bk3"), Qt::CaseSensitive);
}

namespace {

Cell cellAt(const common::Array<Cell, 2>& a, int col, int row)
{
    return a.inRange(col, row) ? a(col, row) : Cell();
}

void writeLoads(common::TextWriter& w, const common::Array<Cell, 2>& loads, int count)
{
    for (int i = 1; i <= count; ++i) {
        w.record({Field::any(cellAt(loads, 1, i))});
        w.record({Field::any(cellAt(loads, 2, i))});
    }
}

common::TextWriter writerFor(const Model& m, const common::ProjectData& p)
{
    common::TextWriter w;
    w.record({Field::int16(m.SupportKind)});
    w.record({Field::int16(m.WallOrPier)});
    w.record({Field::int16(m.SupportPosition)});
    w.record({Field::single(m.WallHeight)});
    w.record({Field::single(m.WallWidth)});
    w.record({Field::single(m.WallThickness)});
    w.record({Field::single(m.SlabSpan)});
    w.record({Field::int16(m.MaterialIndex), Field::int16(m.BrickType), Field::int16(m.ShearWallKind),
              Field::boolean(m.HeadJointsMortared)});
    w.record({Field::dbl(m.CompressiveStrength), Field::boolean(m.AccidentalCombination), Field::int16(m.DesignSituation)});
    w.record({Field::single(m.UnitWeight)});
    w.record({Field::single(m.AxialLoad)});
    w.record({Field::boolean(m.SlabBearsFully)});
    w.record({Field::boolean(m.AccidentalCombination)});
    w.record({Field::dbl(m.DesignMoment), Field::single(m.ShearForce), Field::dbl(m.MinAxialLoad)});
    w.record({Field::text(p.ProjectName.str()), Field::text(p.PositionNumber.str()), Field::text(p.ProjectDate.str())});
    w.record({Field::int16(m.PermanentLoadCount)});
    writeLoads(w, m.PermanentLoads, m.PermanentLoadCount);
    w.record({Field::int16(m.VariableLoadCount)});
    writeLoads(w, m.VariableLoads, m.VariableLoadCount);
    w.record({Field::single(m.PermanentLoadSum), Field::single(m.VariableLoadSum)});
    w.record({Field::text(p.PositionText)});
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(m.remarks.PreliminaryRemarkLines.inRange(i) ? m.remarks.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::boolean(m.RoofSlab)});
    w.record({Field::int16(m.remarks.RemarkLineCount)});
    for (int i = 1; i <= m.remarks.RemarkLineCount; ++i)
        w.record({Field::text(m.remarks.RemarkLines.inRange(i) ? m.remarks.RemarkLines(i) : QString())});
    return w;
}

bool readFloat(common::TextReader& r, float& out)
{
    return r.readSingle(out);
}

bool readLoads(common::TextReader& r, common::Array<Cell, 2>& loads, int count)
{
    if (count <= 0)
        return true; // the table in memory stays; only the count says it is empty
    loads.redim(common::Bounds{1, 2}, common::Bounds{1, count});
    for (int i = 1; i <= count; ++i) {
        Cell remark;
        Cell value;
        if (!r.readAny(remark) || !r.readAnyNumber(value))
            return false;
        loads(1, i) = remark;
        loads(2, i) = value.isEmpty() ? Cell() : Cell(value.single());
    }
    return true;
}

} // namespace

QByteArray dataFileBytes(const Model& m, const common::ProjectData& project)
{
    return writerFor(m, project).bytes();
}

bool saveDataFile(const QString& path, const Model& m, const common::ProjectData& project, QString* error)
{
    return writerFor(m, project).saveTo(path, error);
}

bool readDataBytes(const QByteArray& bytes, Model& target, common::ProjectData& project)
{
    Model m = target;
    common::ProjectData p = project;
    common::TextReader r(bytes);
    bool line13 = false;
    Cell strength;
    Cell moment;
    Cell minLoad;
    int permanentCount = 0;
    Int16 variableCount = 0;
    bool ok = r.readInt16(m.SupportKind) && r.readInt16(m.WallOrPier) && r.readInt16(m.SupportPosition)
        && readFloat(r, m.WallHeight) && readFloat(r, m.WallWidth) && readFloat(r, m.WallThickness)
        && readFloat(r, m.SlabSpan) && r.readInt16(m.MaterialIndex) && r.readInt16(m.BrickType)
        && r.readInt16(m.ShearWallKind) && r.readBool(m.HeadJointsMortared) && r.readAnyNumber(strength)
        && r.readBool(m.AccidentalCombination) && r.readInt16(m.DesignSituation) && readFloat(r, m.UnitWeight)
        && readFloat(r, m.AxialLoad) && r.readBool(m.SlabBearsFully) && r.readBool(line13)
        && r.readAnyNumber(moment) && readFloat(r, m.ShearForce) && r.readAnyNumber(minLoad)
        && r.readAny(p.ProjectName) && r.readAny(p.PositionNumber) && r.readAny(p.ProjectDate)
        && r.readInt32(permanentCount);
    if (!ok || m.MaterialIndex < 1 || m.MaterialIndex > kMaterialCount || permanentCount < 0 || permanentCount > kLoadRows)
        return false;
    m.AccidentalCombination = line13;
    m.CompressiveStrength = strength.num();
    m.DesignMoment = moment.num();
    m.MinAxialLoad = minLoad.num();
    m.HasShearForce = m.ShearForce != 0;
    m.PermanentLoadCount = Int16(permanentCount);
    if (!readLoads(r, m.PermanentLoads, permanentCount) || !r.readInt16(variableCount) || variableCount < 0
        || variableCount > kLoadRows)
        return false;
    m.VariableLoadCount = variableCount;
    Int16 remarkCount = 0;
    QString positionText;
    std::array<QString, 3> preliminary;
    ok = readLoads(r, m.VariableLoads, variableCount) && readFloat(r, m.PermanentLoadSum)
        && readFloat(r, m.VariableLoadSum) && r.readText(positionText) && r.readText(preliminary[0])
        && r.readText(preliminary[1]) && r.readText(preliminary[2]) && r.readBool(m.RoofSlab)
        && r.readInt16(remarkCount);
    if (!ok || remarkCount < 0 || remarkCount > kMaxRemarkLines)
        return false;
    common::PositionRemarks remarks;
    for (int i = 1; i <= 3; ++i)
        remarks.PreliminaryRemarkLines(i) = preliminary[std::size_t(i - 1)];
    if (remarkCount >= 1) {
        remarks.RemarkLines.redim(common::Bounds{1, remarkCount});
        for (int i = 1; i <= remarkCount; ++i)
            if (!r.readText(remarks.RemarkLines(i)))
                return false;
    }
    remarks.RemarkLineCount = remarkCount;
    m.remarks = remarks;
    p.PositionText = positionText;
    if (!std::isfinite(m.CompressiveStrength) || !std::isfinite(m.DesignMoment) || !std::isfinite(m.MinAxialLoad))
        return false;
    target = m;
    project = p;
    return true;
}

bool readDataFile(const QString& path, Model& m, common::ProjectData& project)
{
    return common::readDataFileWith(path, false, readDataBytes, m, project);
}

} // namespace masonrywall
