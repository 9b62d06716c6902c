/*
 * Gives the wall model its starting state and holds the fixed lists behind its integer codes.
 * Construction sizes the remark arrays, and a reset assigns a newly constructed model, so both
 * paths begin from the same values. The lists are built on first use and returned by const
 * reference, so callers share one copy. Codes count from 1 while the lists count from 0, and
 * tableEntry bridges the two; inserting an entry in the middle would therefore shift the meaning
 * of every code after it.
 */
#include "programs/timberwall/analysis/model.h"

namespace timberwall {

Model::Model()
{
    PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    RemarkLines.redim(common::Bounds{1, MaxRemarkLines});
}

void applyNewWallValues(Model& m)
{
    // Must be read before the assignment below, which overwrites the whole model including this
    // flag; resetting the values thus leaves the saved state as it was.
    const std::int16_t saved = m.DataSaved;
    m = Model();
    m.DataSaved = saved;
}

namespace {

// Fills the list with empty strings up to size and returns a longer list unchanged. The 13 timber
// grades become 20 entries, so codes 14 to 20 exist but have no text.
QStringList padded(QStringList l, int size)
{
    while (l.size() < size)
        l << QString();
    return l;
}

} // namespace

const QStringList& TimberGradeNames()
{
    static const QStringList l = padded(
        {QStringLiteral("Nadelholz C16"), QStringLiteral("Nadelholz C24"), QStringLiteral("Nadelholz C30"),
         QStringLiteral("Nadelholz C35"), QStringLiteral("Nadelholz C40"), QStringLiteral("Brettschichtholz GL24h"),
         QStringLiteral("Brettschichtholz GL24c"), QStringLiteral("Brettschichtholz GL28h"),
         QStringLiteral("Brettschichtholz GL28c"), QStringLiteral("Brettschichtholz GL32h"),
         QStringLiteral("Brettschichtholz GL32c"), QStringLiteral("Brettschichtholz GL36h"),
         QStringLiteral("Brettschichtholz GL36c")},
        20);
    return l;
}

const QStringList& SheathingMaterialNames()
{
    // The positions matter beyond the display: sheathingUnitWeight relies on the gypsum boards
    // standing at codes 3 to 7 and the free material at 13.
    static const QStringList l = padded(
        {QStringLiteral("OSB/3"), QStringLiteral("OSB/4"), QStringLiteral("Gipskartonplatte GKB"),
         QStringLiteral("Gipskartonplatte GKBI"), QStringLiteral("Gipskartonplatte GKF"),
         QStringLiteral("Gipskartonplatte GKFI"), QStringLiteral("Fermacell Gipsfaserplatte"),
         QStringLiteral("Spanplatte P4"), QStringLiteral("Spanplatte P5"), QStringLiteral("Spanplatte P6"),
         QStringLiteral("Spanplatte P7"), QStringLiteral("Kronoply F****"), QStringLiteral("freies Material")},
        20);
    return l;
}

const QStringList& FastenerTypeNames()
{
    static const QStringList l = padded(
        {QStringLiteral("Nägel"), QStringLiteral("Sondernägel"), QStringLiteral("Klammern"),
         QStringLiteral("Schrauben DIN 7997"), QStringLiteral("Schrauben mit Zulassung"),
         QStringLiteral("Schnellbauschrauben DIN 18182-2"), QStringLiteral("Nägel DIN 18182-2"),
         QStringLiteral("Klammern DIN 18182-2")},
        10);
    return l;
}

const QStringList& AnchorNames()
{
    // Not padded, unlike the lists above. The twelve fixed products match anchors 1 to 12, and the
    // freely chosen anchor is the 13th entry, whose text ends in a colon and a space.
    static const QStringList l = {
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker, HD340-M12G-B"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker, HD400-M16G-B"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker, HD420-M16G-B"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker, HD420-M20G-B"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker, HD480-M20G-B"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker HTT5"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker HTT22"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker 2-teilig, HD2P60G-B"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker 2-teilig, HD2P40G"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker 2-teilig, HD2PL40G"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker 2-teilig, HD2PSG"),
        QStringLiteral("SIMPSON / Strong-Tie© Zuganker 2-teilig, HD2PLSG"),
        QStringLiteral("frei gewählter Anker: ")};
    return l;
}

const std::array<SheathingNail, 31>& SheathingNailTable()
{
    // The label repeats the first two numbers with a decimal comma: "2,7x60" goes with 2.7 and 60.
    // A new row needs the array size raised here and in the return type, and removing a row
    // without lowering it leaves an empty entry at the end.
    static const std::array<SheathingNail, 31> t = {{
        {QStringLiteral("2,0x45"), 2.0, 45, 5.0},  {QStringLiteral("2,2x50"), 2.2, 50, 5.5},
        {QStringLiteral("2,4x50"), 2.4, 50, 5.9},  {QStringLiteral("2,7x50"), 2.7, 50, 6.1},
        {QStringLiteral("2,7x60"), 2.7, 60, 6.1},  {QStringLiteral("3,0x60"), 3.0, 60, 6.8},
        {QStringLiteral("3,0x70"), 3.0, 70, 6.8},  {QStringLiteral("3,0x80"), 3.0, 80, 6.8},
        {QStringLiteral("3,4x60"), 3.4, 60, 7.7},  {QStringLiteral("3,4x70"), 3.4, 70, 7.7},
        {QStringLiteral("3,4x80"), 3.4, 80, 7.7},  {QStringLiteral("3,4x90"), 3.4, 90, 7.7},
        {QStringLiteral("3,8x70"), 3.8, 70, 7.6},  {QStringLiteral("3,8x80"), 3.8, 80, 7.6},
        {QStringLiteral("3,8x90"), 3.8, 90, 7.6},  {QStringLiteral("3,8x100"), 3.8, 100, 7.6},
        {QStringLiteral("4,2x90"), 4.2, 90, 8.4},  {QStringLiteral("4,2x100"), 4.2, 100, 8.4},
        {QStringLiteral("4,2x110"), 4.2, 110, 8.4}, {QStringLiteral("4,6x90"), 4.6, 90, 9.2},
        {QStringLiteral("4,6x100"), 4.6, 100, 9.2}, {QStringLiteral("4,6x120"), 4.6, 120, 9.2},
        {QStringLiteral("5,0x100"), 5.0, 100, 10}, {QStringLiteral("5,0x120"), 5.0, 120, 10},
        {QStringLiteral("5,0x140"), 5.0, 140, 10}, {QStringLiteral("5,5x140"), 5.5, 140, 11},
        {QStringLiteral("6,0x150"), 6.0, 150, 12}, {QStringLiteral("6,0x160"), 6.0, 160, 12},
        {QStringLiteral("6,0x180"), 6.0, 180, 12}, {QStringLiteral("7,0x200"), 7.0, 200, 14},
        {QStringLiteral("8,0x280"), 8.0, 280, 16},
    }};
    return t;
}

QString tableEntry(const QStringList& table, int code)
{
    // Code 1 reads index 0. The range is tested first because at() requires a valid index; 0,
    // negative codes and codes past the end give an empty string.
    return code >= 1 && code <= table.size() ? table.at(code - 1) : QString();
}

double sheathingUnitWeight(int materialCode, double userBoardUnitWeight)
{
    // Plasterboards and the gypsum fibre board. Any code not caught here or below, even one
    // outside the list, gets the 6.0 of the wood-based boards.
    if (materialCode >= 3 && materialCode <= 7)
        return 9.0;
    if (materialCode == 13)
        return userBoardUnitWeight;
    return 6.0;
}

} // namespace timberwall
