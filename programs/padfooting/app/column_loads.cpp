#include "programs/padfooting/app/column_loads.h"

namespace padfooting {

void applyColumnLoads(const common::LoadTransfer& t, bool windAlternating, ColumnLoadUse use, Model& m)
{
    using L = common::LoadTransfer;
    auto set = [&m](int k, double n, double hx, double hy, double mx, double my) {
        m.CharLoadN[k] = n;
        m.CharLoadHx[k] = hx;
        m.CharLoadHy[k] = hy;
        m.CharLoadMx[k] = mx;
        m.CharLoadMy[k] = float(my);
    };
    auto kind = [&](int k, int a) {
        set(k, t.at(a, L::N), t.at(a, L::Hz), t.at(a, L::Hy), t.at(a, L::Mz), -t.at(a, L::My));
    };
    for (int k = 1; k <= CharLoadKinds; ++k)
        set(k, 0, 0, 0, 0, 0);
    kind(1, 1);
    kind(2, 3);
    kind(4, 4);
    set(3, t.at(2, L::N), t.at(2, L::Hz), 0, 0, -t.at(2, L::My));
    set(6, t.at(2, L::N), 0, t.at(2, L::Hy), t.at(2, L::Mz), 0);
    if (windAlternating) {
        set(5, t.at(2, L::N), -t.at(2, L::Hz), 0, 0, t.at(2, L::My));
        set(7, t.at(2, L::N), 0, -t.at(2, L::Hy), -t.at(2, L::Mz), 0);
    }
    if (use == ColumnLoadUse::Refresh || m.SocketKind != 1) {
        set(8, 0, t.at(6, L::Hz), 0, 0, -t.at(6, L::My));
        set(9, 0, 0, t.at(5, L::Hy), t.at(5, L::Mz), 0);
    }
    m.ColumnPositionNumber = t.PositionNumber;
    if (use == ColumnLoadUse::Import)
        m.SnowAccidental = t.AccidentalSnow;
    else if (t.AccidentalSnow)
        m.SnowAccidental = true;
}

} // namespace padfooting
