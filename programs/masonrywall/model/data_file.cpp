#include "programs/masonrywall/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/data_file_read.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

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

// A whole number of a list or range, held in 16 bits.
bool readCode(common::TextReader& r, Int16& out, int lo, int hi)
{
    int v = 0;
    if (!r.readInt32(v, lo, hi))
        return false;
    out = Int16(v);
    return true;
}

// A count of rows or lines, 0..hi. The program writes every count: an
// empty field is none (read as 0 it would take a line end lost behind the
// last count, a blank line and all, as a file of no remarks).
bool readCount(common::TextReader& r, int& out, int hi)
{
    Cell c;
    if (!r.readAnyNumber(c, 0, hi))
        return false;
    if (c.isEmpty())
        return r.refuseLastField(QStringLiteral("Die Anzahl fehlt."));
    if (c.num() != std::floor(c.num()))
        return r.refuseLastField(QStringLiteral("keine ganze Zahl"));
    out = int(c.num());
    return true;
}

// The strength box: 0,05 to 100 MN/m².
bool inStrengthBox(const Cell& strength)
{
    return strength.num() >= 0.05 && strength.num() <= 100;
}

// A value of an input box, within the box's limits.
bool readBoxValue(common::TextReader& r, float& out, double lo, double hi)
{
    return r.readSingle(out, lo, hi);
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
        // The table holds Singles.
        if (!(std::fabs(value.num()) <= double(std::numeric_limits<float>::max())))
            return r.refuseLastField(QStringLiteral("Der Lastwert ist zu groß."));
        loads(1, i) = remark;
        loads(2, i) = value.isEmpty() ? Cell() : Cell(value.single());
    }
    return true;
}

// Every record of the file is one line: the records read so far must have
// taken exactly as many lines, else a count or a field is off and every
// value after it would be shifted. (A last line without its end never
// gets here: its field counts as cut.)
bool linesFit(common::TextReader& r, int records)
{
    if (r.lineEndsRead() == records)
        return true;
    return r.refuseLastField(QStringLiteral("Die Zeilen passen nicht zu den Datensätzen (eine Anzahl oder ein Wert fehlt "
                                       "oder ist zu viel)."));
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

namespace {

bool readInto(common::TextReader& r, Model& target, common::ProjectData& project)
{
    Model m = target;
    common::ProjectData p = project;
    bool line13 = false;
    Cell strength;
    Cell moment;
    Cell minLoad;
    int permanentCount = 0;
    Int16 variableCount = 0;
    // The boxes of the loads and the unit weight have no lower limit; the
    // load compilation writes Nd within its box as well.
    constexpr double kFree = std::numeric_limits<double>::max();
    // The lists and boxes of the main window and the option dialogs: support
    // kind 0 to 3 (0 in older files stands for the first), wall or pier,
    // support position, brick type 1 to 3, shear wall and design situation
    // 1 or 2; height, width, thickness and span within their boxes.
    bool ok = readCode(r, m.SupportKind, 0, 3) && readCode(r, m.WallOrPier, 1, 2) && readCode(r, m.SupportPosition, 1, 2)
        && readBoxValue(r, m.WallHeight, 0.5, 5) && readBoxValue(r, m.WallWidth, 0.115, 30)
        && readBoxValue(r, m.WallThickness, 11.5, 100) && readBoxValue(r, m.SlabSpan, 0.1, 10)
        && readCode(r, m.MaterialIndex, 1, kMaterialCount) && readCode(r, m.BrickType, 1, 3)
        && readCode(r, m.ShearWallKind, 1, 2) && r.readBool(m.HeadJointsMortared) && r.readAnyNumber(strength)
        && (inStrengthBox(strength) || r.refuseLastField(QStringLiteral("Die Druckfestigkeit liegt außerhalb von 0,05 bis 100 MN/m².")))
        && r.readBool(m.AccidentalCombination) && readCode(r, m.DesignSituation, 1, 2)
        && readBoxValue(r, m.UnitWeight, -kFree, 50) && readBoxValue(r, m.AxialLoad, -kFree, 10000)
        && r.readBool(m.SlabBearsFully) && r.readBool(line13) && r.readAnyNumber(moment, -kFree, 20000)
        && readBoxValue(r, m.ShearForce, -kFree, 20000) && r.readAnyNumber(minLoad, 0.1, 20000)
        && r.readAny(p.ProjectName) && r.readAny(p.PositionNumber) && r.readAny(p.ProjectDate) && linesFit(r, 15)
        && readCount(r, permanentCount, kLoadRows) && linesFit(r, 16);
    if (!ok)
        return false;
    m.AccidentalCombination = line13;
    m.CompressiveStrength = strength.num();
    m.DesignMoment = moment.num();
    m.MinAxialLoad = minLoad.num();
    m.HasShearForce = m.ShearForce != 0;
    m.PermanentLoadCount = Int16(permanentCount);
    int variables = 0;
    int records = 16 + 2 * permanentCount;
    if (!readLoads(r, m.PermanentLoads, permanentCount) || !linesFit(r, records) || !readCount(r, variables, kLoadRows)
        || !linesFit(r, ++records))
        return false;
    variableCount = Int16(variables);
    m.VariableLoadCount = variableCount;
    int remarks = 0;
    QString positionText;
    std::array<QString, 3> preliminary;
    ok = readLoads(r, m.VariableLoads, variableCount) && readFloat(r, m.PermanentLoadSum)
        && readFloat(r, m.VariableLoadSum) && r.readText(positionText) && r.readText(preliminary[0])
        && r.readText(preliminary[1]) && r.readText(preliminary[2]) && r.readBool(m.RoofSlab)
        && readCount(r, remarks, kMaxRemarkLines) && linesFit(r, records + 2 * variableCount + 7);
    if (!ok)
        return false;
    const Int16 remarkCount = Int16(remarks);
    common::PositionRemarks remarkLines;
    for (int i = 1; i <= 3; ++i)
        remarkLines.PreliminaryRemarkLines(i) = preliminary[std::size_t(i - 1)];
    if (remarkCount >= 1) {
        remarkLines.RemarkLines.redim(common::Bounds{1, remarkCount});
        for (int i = 1; i <= remarkCount; ++i)
            if (!r.readText(remarkLines.RemarkLines(i)))
                return false;
    }
    if (!linesFit(r, records + 2 * variableCount + 7 + remarkCount))
        return false;
    // Whatever follows but blank lines refuses the file, a line that is no
    // value of any kind too.
    r.refuseLinesAfterTheLast();
    if (r.failed())
        return false;
    remarkLines.RemarkLineCount = remarkCount;
    m.remarks = remarkLines;
    p.PositionText = positionText;
    if (!std::isfinite(m.CompressiveStrength) || !std::isfinite(m.DesignMoment) || !std::isfinite(m.MinAxialLoad))
        return false;
    target = m;
    project = p;
    return true;
}

} // namespace

bool readDataBytes(const QByteArray& bytes, Model& target, common::ProjectData& project, QString* problem)
{
    if (problem)
        problem->clear();
    common::TextReader r(bytes);
    const bool read = readInto(r, target, project);
    if (!read && problem)
        *problem = r.failureText();
    return read;
}

bool readDataBytes(const QByteArray& bytes, Model& target, common::ProjectData& project)
{
    return readDataBytes(bytes, target, project, nullptr);
}

bool readDataFile(const QString& path, Model& m, common::ProjectData& project, QString* problem)
{
    if (problem)
        problem->clear();
    return common::readDataFileWith(path, false,
                                    [&](const QByteArray& bytes) { return readDataBytes(bytes, m, project, problem); });
}

bool readDataFile(const QString& path, Model& m, common::ProjectData& project)
{
    return readDataFile(path, m, project, nullptr);
}

} // namespace masonrywall
