/*
 * Sets up the wall model and turns stored codes into table entries and plain numbers. The tables
 * are built on first call and then shared by reference, with list position 0 standing for code 1.
 * The converters at the end reduce a variant cell or a double to a code, class or flag, and give 0
 * or an empty optional where no usable number is held.
 */
#include "programs/timberwall/model/model.h"

#include "families/timber/core/built_in_lists.h"
#include "platform/core/number_format.h"

#include <cmath>

namespace timberwall {

Model::Model()
{
    PreliminaryRemarkLines.redim(common::Bounds{1, 3});
    RemarkLines.redim(common::Bounds{1, MaxRemarkLines});
}

void applyNewWallValues(Model& m)
{
    // The assignment replaces the whole struct, results included, so the flag must be saved first.
    const std::int16_t saved = m.DataSaved;
    m = Model();
    m.DataSaved = saved;
}

namespace {

QStringList padded(QStringList l, int size)
{
    // Only appends, so a list already longer than size keeps its length.
    while (l.size() < size)
        l << QString();
    return l;
}

} // namespace

const QStringList& TimberGradeNames()
{
    static const QStringList l = padded(timber::RibMaterialNames(), 20);
    return l;
}

const QStringList& SheathingMaterialNames()
{
    static const QStringList l = padded(timber::SheathingMaterialNames(), 20);
    return l;
}

const QStringList& FastenerTypeNames()
{
    static const QStringList l = padded(timber::FastenerTypeNames(), 10);
    return l;
}

const QStringList& AnchorNames()
{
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
    static const std::array<SheathingNail, 31> t = [] {
        std::array<SheathingNail, 31> rows;
        const std::vector<timber::NailSize>& sizes = timber::StandardNailSizes();
        // Takes the first 31 sizes; at() throws if the shared list is shorter.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = {sizes.at(i).name, sizes.at(i).d, sizes.at(i).l, sizes.at(i).dk};
        return rows;
    }();
    return t;
}

QString tableEntry(const QStringList& table, int code)
{
    // Code 13 reads index 12; a padded row gives the same empty string as a code outside.
    return code >= 1 && code <= table.size() ? table.at(code - 1) : QString();
}

double sheathingUnitWeight(double materialCode, double userBoardUnitWeight)
{
    // 7 gives 9.0, but 7.5 falls through to 6.0.
    if (materialCode >= 3 && materialCode <= 7)
        return 9.0;
    if (materialCode == 13)
        return userBoardUnitWeight;
    return 6.0;
}

int boardCodeOf(double code)
{
    // NaN differs from itself and fails the first test; infinity passes it and is stopped by the
    // second.
    if (code != std::trunc(code) || !(std::fabs(code) < 32768))
        return 0;
    return int(code);
}

int listEntryOf(double v)
{
    // 2.5 gives 2 and 3.5 gives 4.
    const double r = platform::roundHalfEven(v);
    // Checked before the cast, since converting an out-of-range double to int is undefined.
    if (!(r > -2147483648.0 && r < 2147483647.0))
        return 0;
    return int(r);
}

int serviceClassOf(const common::Cell& c)
{
    double v = 0;
    // Calls the double overload, so this does not recurse.
    return c.toNumber(v) ? serviceClassOf(v) : 0;
}

double materialCodeOf(const common::Cell& c)
{
    double v = 0;
    return c.toNumber(v) ? v : 0.0;
}

std::optional<double> boardNumberOf(const common::Cell& c)
{
    double v = 0;
    if (!c.toNumber(v))
        return std::nullopt;
    return v;
}

std::optional<bool> jointOf(const common::Cell& c)
{
    // Tests whether a number is present, so a held 0 gives false, not an empty result.
    if (auto v = boardNumberOf(c))
        return *v != 0;
    return std::nullopt;
}

} // namespace timberwall
