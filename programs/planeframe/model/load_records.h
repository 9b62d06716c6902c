#pragma once

// One load of a load case as its table row holds it, read out of the data
// model and written back; the copies that undo, cancel and the calculation
// run put back are made of these.

#include "programs/planeframe/model/model.h"

namespace planeframe {

struct BarLoadRecord {
    Cell bar, type;
    Int16 direction = 0;
    Cell qxStart, qxEnd, qzStart, qzEnd, qnStart;
    float qnEnd = 0;
    Cell px, pz, pEntered;
    float moment = 0;
    Cell x;
};

struct NodeLoadRecord {
    Cell node, fx, fz, m;
};

namespace load_records_detail {

template <typename T>
T at(const Array<T, 2>& a, int lc, int j)
{
    return a.inRange(lc, j) ? a(lc, j) : T{};
}

template <typename T>
void put(Array<T, 2>& a, int lc, int j, const T& v)
{
    if (a.inRange(lc, j))
        a(lc, j) = v;
}

} // namespace load_records_detail

// Places outside a table read as empty and are not written.
inline BarLoadRecord ReadBarLoad(const Model& m, int lc, int j)
{
    using load_records_detail::at;
    BarLoadRecord l;
    l.bar = at(m.BarLoadBar, lc, j);
    l.type = at(m.BarLoadType, lc, j);
    l.direction = at(m.BarLoadDirection, lc, j);
    l.qxStart = at(m.BarLoadQxStart, lc, j);
    l.qxEnd = at(m.BarLoadQxEnd, lc, j);
    l.qzStart = at(m.BarLoadQzStart, lc, j);
    l.qzEnd = at(m.BarLoadQzEnd, lc, j);
    l.qnStart = at(m.BarLoadQnStart, lc, j);
    l.qnEnd = at(m.BarLoadQnEnd, lc, j);
    l.px = at(m.BarLoadPx, lc, j);
    l.pz = at(m.BarLoadPz, lc, j);
    l.pEntered = at(m.BarLoadPEntered, lc, j);
    l.moment = at(m.BarLoadMoment, lc, j);
    l.x = at(m.BarLoadX, lc, j);
    return l;
}

// TypeColumn::Keep leaves the type in the model as it is (the calculation
// run never changes the type of an entered load and puts back only the rest).
enum class TypeColumn { Write, Keep };

inline void WriteBarLoad(Model& m, int lc, int j, const BarLoadRecord& l, TypeColumn type = TypeColumn::Write)
{
    using load_records_detail::put;
    put(m.BarLoadBar, lc, j, l.bar);
    if (type == TypeColumn::Write)
        put(m.BarLoadType, lc, j, l.type);
    put(m.BarLoadDirection, lc, j, l.direction);
    put(m.BarLoadQxStart, lc, j, l.qxStart);
    put(m.BarLoadQxEnd, lc, j, l.qxEnd);
    put(m.BarLoadQzStart, lc, j, l.qzStart);
    put(m.BarLoadQzEnd, lc, j, l.qzEnd);
    put(m.BarLoadQnStart, lc, j, l.qnStart);
    put(m.BarLoadQnEnd, lc, j, l.qnEnd);
    put(m.BarLoadPx, lc, j, l.px);
    put(m.BarLoadPz, lc, j, l.pz);
    put(m.BarLoadPEntered, lc, j, l.pEntered);
    put(m.BarLoadMoment, lc, j, l.moment);
    put(m.BarLoadX, lc, j, l.x);
}

inline NodeLoadRecord ReadNodeLoad(const Model& m, int lc, int j)
{
    using load_records_detail::at;
    return {at(m.NodeLoadNode, lc, j), at(m.NodeLoadFx, lc, j), at(m.NodeLoadFz, lc, j), at(m.NodeLoadM, lc, j)};
}

inline void WriteNodeLoad(Model& m, int lc, int j, const NodeLoadRecord& l)
{
    using load_records_detail::put;
    put(m.NodeLoadNode, lc, j, l.node);
    put(m.NodeLoadFx, lc, j, l.fx);
    put(m.NodeLoadFz, lc, j, l.fz);
    put(m.NodeLoadM, lc, j, l.m);
}

} // namespace planeframe
