#include "programs/timberwall/analysis/sheathing_rules.h"

namespace timberwall {

namespace {

// Refused in service class 2: GKB, GKF and the particle boards P4 and P5;
// P6 too, a board for dry use only.
bool refusedInClass2(int material)
{
    return material == 3 || material == 5 || material == 8 || material == 9 || material == 10;
}

bool plasterboard(int material)
{
    return material >= 3 && material <= 6;
}

} // namespace

QString checkSheathingChoice(const SheathingChoice& c)
{
    const QString thinFirst = QStringLiteral(
        "Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 und der Dicke t1<12mm "
        "unzulässig! Bitte ändern!");
    const QString kindFirst = QStringLiteral(
        "Das gewählte Plattenmaterial für Beplankung 2 ist bei der Art der Beplankung 1 unzulässig! Bitte ändern!");
    if (c.serviceClass1 == 2 && refusedInClass2(c.material1))
        return QStringLiteral(
            "Das gewählte Plattenmaterial für Beplankung 1 ist bei NKL 2 unzulässig! Bitte ändern!");
    if (c.serviceClass2 == 2 && refusedInClass2(c.material2))
        return QStringLiteral(
            "Das gewählte Plattenmaterial für Beplankung 2 ist bei NKL 2 unzulässig! Bitte ändern!");
    if ((c.material1 == 1 || c.material1 == 2) && c.thickness1 < 12 && c.material2 == 7)
        return thinFirst;
    if (plasterboard(c.material1) && c.material2 == 7)
        return kindFirst;
    if (c.material1 == 7 && plasterboard(c.material2))
        return kindFirst;
    if (c.material1 >= 8 && c.material1 <= 11 && c.thickness1 < 12 && c.material2 == 7)
        return thinFirst;
    return QString();
}

} // namespace timberwall
