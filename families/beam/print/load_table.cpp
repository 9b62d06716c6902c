#include "families/beam/print/load_table.h"

namespace beams {

common::TableLayout loadTableLayout(bool cantilever)
{
    common::TableLayout layout;
    layout.edges = {20, 30, 37, 49, 64, 79, 94, 109, 129, 149, 159, 169, 195};
    layout.fontSize = 8;
    layout.rowLimit = 260;
    layout.continuation = cantilever ? QStringLiteral("Fortsetzung Belastung Kragarme :")
                                     : QStringLiteral("Fortsetzung Belastung Felder :");
    return layout;
}

PrintCells loadTableHeads(bool cantilever)
{
    return {{23, QStringLiteral("Nr.")},
            {31, QStringLiteral("Art")},
            {38, cantilever ? QStringLiteral("Kragarm") : QStringLiteral(" Feld")},
            {50, QStringLiteral("G links")},
            {65, QStringLiteral("Q links ")},
            {80, QStringLiteral("G rechts ")},
            {95, QStringLiteral("Q rechts ")},
            {110, QStringLiteral("Abstand [m]")},
            {130, QStringLiteral("Lastlänge [m] ")},
            {150, QStringLiteral("EWA")},
            {160, QStringLiteral("Faktor")},
            {170, QStringLiteral("Bemerkung")}};
}

} // namespace beams
