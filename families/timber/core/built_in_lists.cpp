#include "families/timber/core/built_in_lists.h"

namespace timber {

const QStringList& FastenerTypeNames()
{
    static const QStringList names = {QStringLiteral("Nägel"),
                                      QStringLiteral("Sondernägel"),
                                      QStringLiteral("Klammern"),
                                      QStringLiteral("Schrauben DIN 7997"),
                                      QStringLiteral("Schrauben mit Zulassung"),
                                      QStringLiteral("Schnellbauschrauben DIN 18182-2"),
                                      QStringLiteral("Nägel DIN 18182-2"),
                                      QStringLiteral("Klammern DIN 18182-2")};
    return names;
}

const QStringList& RibMaterialNames()
{
    static const QStringList names = {
        QStringLiteral("Nadelholz C16"),          QStringLiteral("Nadelholz C24"),
        QStringLiteral("Nadelholz C30"),          QStringLiteral("Nadelholz C35"),
        QStringLiteral("Nadelholz C40"),          QStringLiteral("Brettschichtholz GL24h"),
        QStringLiteral("Brettschichtholz GL24c"), QStringLiteral("Brettschichtholz GL28h"),
        QStringLiteral("Brettschichtholz GL28c"), QStringLiteral("Brettschichtholz GL32h"),
        QStringLiteral("Brettschichtholz GL32c"), QStringLiteral("Brettschichtholz GL36h"),
        QStringLiteral("Brettschichtholz GL36c")};
    return names;
}

const QStringList& SheathingMaterialNames()
{
    static const QStringList names = {
        QStringLiteral("OSB/3"),          QStringLiteral("OSB/4"),
        QStringLiteral("Gipskartonplatte GKB"), QStringLiteral("Gipskartonplatte GKBI"),
        QStringLiteral("Gipskartonplatte GKF"), QStringLiteral("Gipskartonplatte GKFI"),
        QStringLiteral("Fermacell Gipsfaserplatte"), QStringLiteral("Spanplatte P4"),
        QStringLiteral("Spanplatte P5"),  QStringLiteral("Spanplatte P6"),
        QStringLiteral("Spanplatte P7"),  QStringLiteral("Kronoply F****"),
        QStringLiteral("freies Material")};
    return names;
}

const std::vector<NailSize>& StandardNailSizes()
{
    static const std::vector<NailSize> rows = {
        {QStringLiteral("2,0x45"), 2.0, 45, 5.0},   {QStringLiteral("2,2x50"), 2.2, 50, 5.5},
        {QStringLiteral("2,4x50"), 2.4, 50, 5.9},   {QStringLiteral("2,7x50"), 2.7, 50, 6.1},
        {QStringLiteral("2,7x60"), 2.7, 60, 6.1},   {QStringLiteral("3,0x60"), 3.0, 60, 6.8},
        {QStringLiteral("3,0x70"), 3.0, 70, 6.8},   {QStringLiteral("3,0x80"), 3.0, 80, 6.8},
        {QStringLiteral("3,4x60"), 3.4, 60, 7.7},   {QStringLiteral("3,4x70"), 3.4, 70, 7.7},
        {QStringLiteral("3,4x80"), 3.4, 80, 7.7},   {QStringLiteral("3,4x90"), 3.4, 90, 7.7},
        {QStringLiteral("3,8x70"), 3.8, 70, 7.6},   {QStringLiteral("3,8x80"), 3.8, 80, 7.6},
        {QStringLiteral("3,8x90"), 3.8, 90, 7.6},   {QStringLiteral("3,8x100"), 3.8, 100, 7.6},
        {QStringLiteral("4,2x90"), 4.2, 90, 8.4},   {QStringLiteral("4,2x100"), 4.2, 100, 8.4},
        {QStringLiteral("4,2x110"), 4.2, 110, 8.4}, {QStringLiteral("4,6x90"), 4.6, 90, 9.2},
        {QStringLiteral("4,6x100"), 4.6, 100, 9.2}, {QStringLiteral("4,6x120"), 4.6, 120, 9.2},
        {QStringLiteral("5,0x100"), 5.0, 100, 10},  {QStringLiteral("5,0x120"), 5.0, 120, 10},
        {QStringLiteral("5,0x140"), 5.0, 140, 10},  {QStringLiteral("5,5x140"), 5.5, 140, 11},
        {QStringLiteral("6,0x150"), 6.0, 150, 12},  {QStringLiteral("6,0x160"), 6.0, 160, 12},
        {QStringLiteral("6,0x180"), 6.0, 180, 12},  {QStringLiteral("7,0x200"), 7.0, 200, 14},
        {QStringLiteral("8,0x280"), 8.0, 280, 16}};
    return rows;
}

} // namespace timber
