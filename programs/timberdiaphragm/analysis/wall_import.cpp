#include "programs/timberdiaphragm/analysis/wall_import.h"

#include "common/core/text_records.h"

#include <algorithm>

namespace timberdiaphragm {

using common::Bounds;

bool readWallImport(const QByteArray& bytes, WallImport& out, QString* problem)
{
    using F = common::RecordField;
    WallImport in;
    // The outside program's file is read field after field: how it spreads
    // them over its lines does not matter.
    common::TextRecords rec(bytes);
    rec.read({F::count(in.PointCount, {0, MaxImportPoints}, 2), F::count(in.WallCount, {0, MaxWalls}, WallValues),
              F::number(in.Ignored, common::kAnyNumber)});
    // Every wall value and outline point is taken as the file gives it; the
    // plan starts at 0 and reaches to the largest outline coordinates.
    in.WallTable.redim(Bounds{1, MaxWalls}, Bounds{1, WallValues});
    for (int i = 1; i <= in.WallCount && !rec.failed(); ++i)
        for (int v = 1; v <= WallValues; ++v)
            rec.read({F::number(in.WallTable(i, v), common::kAnySingle)});
    in.Points.redim(Bounds{1, in.PointCount > 0 ? in.PointCount : 1}, Bounds{1, 2});
    for (int i = 1; i <= in.PointCount && !rec.failed(); ++i)
        rec.read({F::number(in.Points(i, 1), common::kAnySingle), F::number(in.Points(i, 2), common::kAnySingle)});
    // Nothing after the last point is read: the announced walls and points
    // are whole whatever follows them.
    if (rec.failed()) {
        if (problem)
            *problem = rec.problem();
        return false;
    }
    for (int i = 1; i <= in.PointCount; ++i) {
        in.MaxX = std::max(in.MaxX, in.Points(i, 1));
        in.MaxY = std::max(in.MaxY, in.Points(i, 2));
    }
    out = std::move(in);
    if (problem)
        problem->clear();
    return true;
}

void applyWallImport(const WallImport& in, Model& m)
{
    m.WallCount = in.WallCount;
    m.WallTable = in.WallTable;
    if (in.MaxX > 0)
        m.DiaphragmLength = common::Cell(in.MaxX);
    if (in.MaxY > 0)
        m.DiaphragmHeight = in.MaxY;
}

} // namespace timberdiaphragm
