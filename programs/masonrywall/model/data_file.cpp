#include "programs/masonrywall/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/text_form.h"
#include "common/core/text_records.h"
#include "common/core/data_file_read.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdint>
#include <limits>

namespace masonrywall {

using common::Cell;
using common::Field;

QString withDataFileExtension(const QString& path)
{
    if (path.size() < 3)
        return QString();
    // Any longer name takes the extension, one of blanks or a folder's too.
    return path.endsWith(QLatin1String("bk3"), Qt::CaseSensitive) ? path : path + QStringLiteral(".bk3");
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

void writeLoads(common::TextWriter& w, const common::Array<Cell, 2>& loads, double count)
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
    w.record({Field::any(m.PermanentLoadCount)});
    writeLoads(w, m.PermanentLoads, m.PermanentLoadCount.num());
    w.record({Field::int16(m.VariableLoadCount)});
    writeLoads(w, m.VariableLoads, m.VariableLoadCount);
    w.record({Field::any(m.PermanentLoadSum), Field::single(m.VariableLoadSum)});
    w.record({Field::text(p.PositionText)});
    for (int i = 1; i <= 3; ++i)
        w.record({Field::text(m.remarks.PreliminaryRemarkLines.inRange(i) ? m.remarks.PreliminaryRemarkLines(i) : QString())});
    w.record({Field::boolean(m.RoofSlab)});
    w.record({Field::int16(m.remarks.RemarkLineCount)});
    for (int i = 1; i <= m.remarks.RemarkLineCount; ++i)
        w.record({Field::text(m.remarks.RemarkLines.inRange(i) ? m.remarks.RemarkLines(i) : QString())});
    return w;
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

using F = common::RecordField;

// A whole-number field: a fraction is taken rounded half to even, as the
// 16-bit value it goes into takes it ("2.5" is 2, "3.5" is 4).
F whole(std::int16_t& v, common::BoxRange r)
{
    return F::number(v, r).rounded();
}

// A count of rows or lines as the program writes every count: its digits
// (read as 0, an empty field would take a line end lost behind the last
// count, a blank line and all, as a file of no remarks). Rounded as above:
// the rounded count says how many rows follow. A truth word is the -1 or 0
// of the 16-bit count: no rows.
F countField(std::int16_t& n, common::BoxRange r)
{
    return F::number(n, r).plain().truthWordsToo().rounded();
}

// The table holds Singles: its rows as remark and value, a record each,
// the rows from 1 up to the count.
void readLoads(common::TextRecords& rec, common::Array<Cell, 2>& loads, double count)
{
    const int rows = count >= 1 ? int(std::floor(count)) : 0;
    if (rows <= 0)
        return; // the table in memory stays; only the count says it is empty
    loads.redim(common::Bounds{1, 2}, common::Bounds{1, rows});
    constexpr common::BoxRange kSingle{-double(std::numeric_limits<float>::max()),
                                       double(std::numeric_limits<float>::max())};
    for (int i = 1; i <= rows; ++i) {
        Cell value;
        rec.read({F::value(loads(1, i))});
        // A variant: a truth word stays the Boolean it reads as (-1 or 0 in
        // every sum) and is saved back as the word.
        if (rec.read({F::number(value, kSingle)}))
            loads(2, i) = value.isEmpty() || value.isBoolean() ? value : Cell(value.single());
    }
}

// Lines 1 to 16: system, material, loads, project, the count of the
// permanent loads. Line 13 decides the accidental combination. A value
// outside its input box or option group is taken as it stands (the main
// window leaves an option group as it was for a code it has no option for);
// only the material row must name an entry.
void readHead(common::TextRecords& rec, Model& m, common::ProjectData& p, Cell& permanentCount)
{
    using common::kAnyInt16;
    using common::kAnyNumber;
    using common::kAnySingle;
    rec.read({whole(m.SupportKind, kAnyInt16)});
    rec.read({whole(m.WallOrPier, kAnyInt16)});
    rec.read({whole(m.SupportPosition, kAnyInt16)});
    rec.read({F::number(m.WallHeight, kAnySingle)});
    rec.read({F::number(m.WallWidth, kAnySingle)});
    rec.read({F::number(m.WallThickness, kAnySingle)});
    rec.read({F::number(m.SlabSpan, kAnySingle)});
    rec.read({whole(m.MaterialIndex, {1, kMaterialCount}), whole(m.BrickType, kAnyInt16),
              whole(m.ShearWallKind, kAnyInt16), F::truth(m.HeadJointsMortared)});
    Cell strength, moment, minLoad;
    bool line9 = false;
    if (rec.read({F::number(strength, kAnyNumber), F::truth(line9), whole(m.DesignSituation, kAnyInt16)}))
        m.CompressiveStrength = strength.num();
    rec.read({F::number(m.UnitWeight, kAnySingle)});
    rec.read({F::number(m.AxialLoad, kAnySingle)});
    rec.read({F::truth(m.SlabBearsFully)});
    rec.read({F::truth(m.AccidentalCombination)});
    if (rec.read({F::number(moment, kAnyNumber), F::number(m.ShearForce, kAnySingle),
                  F::number(minLoad, kAnyNumber)})) {
        m.DesignMoment = moment.num();
        m.MinAxialLoad = minLoad.num();
        m.HasShearForce = m.ShearForce != 0;
    }
    rec.read({F::value(p.ProjectName), F::value(p.PositionNumber), F::value(p.ProjectDate)});
    // The count is a variant: a fraction stands as written, and the rows
    // that follow are those from 1 up to it ("3.5" is three rows); a truth
    // word stays the Boolean, -1 or 0, and no rows follow.
    rec.read({F::number(permanentCount, kAnyInt16).plain().truthWordsToo()});
}

// Line 16 on: the loads, their sums, the position text, the remarks.
void readLoadsAndRemarks(common::TextRecords& rec, Model& m, common::ProjectData& p, const Cell& permanentCount)
{
    m.PermanentLoadCount = permanentCount;
    readLoads(rec, m.PermanentLoads, permanentCount.num());
    std::int16_t variables = 0;
    // A loaded file sets its own count; the load compilation shows the first
    // rows its tables hold.
    if (rec.read({countField(variables, common::kAnyInt16)})) {
        m.VariableLoadCount = variables;
        readLoads(rec, m.VariableLoads, m.VariableLoadCount);
    }
    rec.read({F::number(m.PermanentLoadSum, common::kAnyNumber), F::number(m.VariableLoadSum, common::kAnyNumber)});
    rec.read({F::text(p.PositionText)});
    common::PositionRemarks remarks;
    for (int i = 1; i <= 3; ++i)
        rec.read({F::text(remarks.PreliminaryRemarkLines(i))});
    rec.read({F::truth(m.RoofSlab)});
    std::int16_t count = 0;
    // The remarks dialog stores as many lines as the text has, up to what
    // the 16-bit count holds; a count below 1 holds no lines and keeps the
    // 200 empty ones.
    if (rec.read({countField(count, common::kAnyInt16)})) {
        remarks.RemarkLineCount = count;
        if (remarks.RemarkLineCount >= 1) {
            remarks.RemarkLines.redim(common::Bounds{1, remarks.RemarkLineCount});
            for (int i = 1; i <= remarks.RemarkLineCount; ++i)
                rec.read({F::text(remarks.RemarkLines(i))});
        }
    }
    m.remarks = remarks;
}

bool readInto(common::TextRecords& rec, Model& target, common::ProjectData& project)
{
    Model m = target;
    common::ProjectData p = project;
    Cell permanentCount;
    readHead(rec, m, p, permanentCount);
    if (!rec.failed())
        readLoadsAndRemarks(rec, m, p, permanentCount);
    // The lines after the last record are not read. More on its own line
    // is damage: a remark whose quote was lost would be cut at its comma.
    if (!rec.finishLeavingLaterLinesUnread())
        return false;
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
    common::TextRecords rec(bytes);
    const bool read = readInto(rec, target, project);
    if (!read && problem)
        *problem = rec.problem();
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
