#include "programs/rcbeam/app/beam_dialog_stores.h"

namespace rcbeam {

beams::CantileverLoadStore cantileverLoadStoreOf(Model& m)
{
    static const char* const legend[ActionTypeCount] = {
        " 1 = Kategorie A - Wohn - u. Aufenthaltsräume", " 2 = Kategorie B - Büros", " 3 = Kategorie C - Versammlungsräume",
        " 4 = Kategorie D - Verkaufsräume", " 5 = Kategorie E - Lagerräume", " 6 = Schneelast für Orte bis NN +1000m",
        " 7 = Schneelast für Orte über NN +1000m", " 8 = Windlasten", " 9 = Temperatur (nicht Brand)",
        " 10 = Kategorie F - Fahrzeuglast <= 30 kN", " 11 = Kategorie G - 30 kN < Fahrzeuglast <= 160 kN",
        " 12 = Kategorie H - Dächer", " 13 = sonstige Einwirkungen"};
    QStringList lines;
    for (const char* l : legend)
        lines << QString::fromUtf8(l);
    return {m.LeftCantileverLength, m.RightCantileverLength, m.CantileverLoadCount, m.CantileverLoadTable,
            m.LoadRemarks, m.RemarkTargetCantileverRow, lines, ActionTypeCount};
}

beams::PrintPictureStore printPictureStoreOf(Model& m)
{
    return {m.PrintPicturePath, m.PrintPictureWidth, m.PrintPictureHeight,
            [&m] { m.AnalysisCurrent = m.DesignCurrent = 0; }};
}

} // namespace rcbeam
