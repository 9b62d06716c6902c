#include "programs/planeframe/app/shell_values.h"

namespace planeframe {

const QStringList& materialNameList()
{
    static const QStringList names{
        QStringLiteral(" - S235 (St37)"),
        QStringLiteral(" - S355 (St52)"),
        QStringLiteral("typ. Stahlquerschnitt S235 (St37)"),
        QStringLiteral("typ. Stahlquerschnitt S355 (St52)"),
        QStringLiteral("Aluminium"),
        QStringLiteral("Nadelholz C14"),
        QStringLiteral("Nadelholz C16"),
        QStringLiteral("Nadelholz C18"),
        QStringLiteral("Nadelholz C20"),
        QStringLiteral("Nadelholz C22"),
        QStringLiteral("Nadelholz C24"),
        QStringLiteral("Nadelholz C27"),
        QStringLiteral("Nadelholz C30"),
        QStringLiteral("Nadelholz C35"),
        QStringLiteral("Nadelholz C40"),
        QStringLiteral("Nadelholz C45"),
        QStringLiteral("Nadelholz C50"),
        QStringLiteral("Laubholz D30"),
        QStringLiteral("Laubholz D35"),
        QStringLiteral("Laubholz D40"),
        QStringLiteral("Laubholz D50"),
        QStringLiteral("Laubholz D60"),
        QStringLiteral("Laubholz D70"),
        QStringLiteral("Brettschichtholz GL24h"),
        QStringLiteral("Brettschichtholz GL24c"),
        QStringLiteral("Brettschichtholz GL28h"),
        QStringLiteral("Brettschichtholz GL28c"),
        QStringLiteral("Brettschichtholz GL32h"),
        QStringLiteral("Brettschichtholz GL32c"),
        QStringLiteral("Brettschichtholz GL36h"),
        QStringLiteral("Brettschichtholz GL36c"),
        QStringLiteral("KERTO-S"),
        QStringLiteral("Beton C12/15"),
        QStringLiteral("Beton C16/20"),
        QStringLiteral("Beton C20/25"),
        QStringLiteral("Beton C25/30"),
        QStringLiteral("Beton C30/37"),
        QStringLiteral("Beton C35/45"),
        QStringLiteral("Beton C40/50"),
        QStringLiteral("Beton C45/55"),
        QStringLiteral("Beton C50/60"),
        QStringLiteral("freier Querschnitt"),
    };
    return names;
}

ShellValues::ShellValues()
    : MaterialNames(Bounds{1, MaterialSlots})
    , SectionShapeDimensions(Bounds{1, SectionShapeValues})
    , BarGroupBars(Bounds{1, 1})
{
}

void ShellValues::setWholeSystemGroup(int barCount)
{
    BarGroupCount = Int16(barCount);
    BarGroupBars.redim(Bounds{1, barCount < 1 ? 1 : barCount});
    for (int i = 1; i <= barCount; ++i)
        BarGroupBars(i) = Int16(i);
}

} // namespace planeframe
