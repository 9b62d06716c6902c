#include "programs/timberdiaphragm/analysis/wall_import.h"

#include "common/core/text_form.h"

#include <cmath>

namespace timberdiaphragm {

using common::Bounds;

WallImportRead readWallImport(const QByteArray& bytes, WallImport& out)
{
    common::TextReader r(bytes);
    int points = 0, walls = 0, ignored = 0;
    if (!r.readInt32(points) || !r.readInt32(walls) || !r.readInt32(ignored))
        return WallImportRead::Unreadable;
    if (points < 0 || points > MaxImportPoints || walls < 0 || walls > MaxWalls)
        return WallImportRead::BadCount;
    out = WallImport{};
    out.WallCount = std::int16_t(walls);
    out.PointCount = points;
    out.WallTable.redim(Bounds{1, MaxWalls}, Bounds{1, WallValues});
    for (int i = 1; i <= walls; ++i)
        for (int v = 1; v <= WallValues; ++v)
            r.readSingle(out.WallTable(i, v));
    for (int i = 1; i <= points; ++i) {
        float x = 0, y = 0;
        r.readSingle(x);
        r.readSingle(y);
        if (x > out.MaxX)
            out.MaxX = x;
        if (y > out.MaxY)
            out.MaxY = y;
    }
    // The plan's boxes and the wall table take 0 to 500 m; values 5 to 7 of
    // a wall are carried over as they stand.
    constexpr float planMax = 500;
    for (int i = 1; i <= walls; ++i)
        for (int v = 1; v <= WallValues; ++v) {
            const float value = out.WallTable(i, v);
            const bool carried = v >= 5 && v <= 7;
            if (!std::isfinite(value) || (carried ? std::abs(value) > 1e6f : value < 0 || value > planMax))
                return WallImportRead::OutsideThePlan;
        }
    if (out.MaxX > planMax || out.MaxY > planMax)
        return WallImportRead::OutsideThePlan;
    return WallImportRead::Loaded;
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
