/*
 * Fills and updates a timber column's Model: start values, load tables, buckling factor proposals,
 * timber strengths and the section values derived from them. The constructor sizes the tables and
 * then runs setNewFileDefaults, which ends in setDialogDefaults, so a new Model starts as a
 * complete position with two loads. The lookups for factors, materials and text lines return their
 * result and leave the Model alone. Derived values do not follow the inputs by themselves:
 * computeSectionAndMaterialValues has to run after a width, modulus or timber choice changes.
 */
#include "programs/timbercolumn/model/model.h"

#include "common/core/timber_strengths.h"

#include <algorithm>

namespace timbercolumn {

using common::Bounds;

Model::Model()
{
    clearLoadTables(*this);
    // setNewFileDefaults calls just clear() on this table, so its bounds are set here first.
    LoadRowRemarks.redim(Bounds{1, kRemarkColumns}, Bounds{1, kRemarkRows});
    setNewFileDefaults(*this);
}

void clearLoadTables(Model& m)
{
    m.NodeLoads.redim(Bounds{1, kLoadTableRows}, Bounds{1, kNodeLoadValues});
    m.BarLoads.redim(Bounds{1, kLoadTableRows}, Bounds{1, kBarLoadValues});
    m.NodeLoadCount = 0;
    m.BarLoadCount = 0;
}

// The row counts stay as they are, so the caller sets them to match. With 3 node rows the table
// keeps 10, with 25 it grows to 25.
void sizeLoadTables(Model& m, int nodeRows, int barRows)
{
    m.NodeLoads.redimPreserve(Bounds{1, std::max(kLoadTableRows, nodeRows)}, Bounds{1, kNodeLoadValues});
    m.BarLoads.redimPreserve(Bounds{1, std::max(kLoadTableRows, barRows)}, Bounds{1, kBarLoadValues});
}

void setDialogDefaults(Model& m)
{
    m.ServiceClass = 1;
    m.WetTimberKdef = false;
    m.DeflectionLimitQInst = 3;
    m.DeflectionLimitFinMinusGInst = 2;
    m.DeflectionLimitFin = 2;
    m.DoubleCantileverLimits = true;
    m.FireDesign = false;
    m.FireExposureSides = 2;
    m.FireDuration = 1;
    m.LoadDurationClass = 2;
    m.ImposedLoadCategory = 1;
    m.SillPressureCheck = false;
    m.SillFc90k = 2.5;
    m.Kc90 = 1.0f;
    m.SillMaterialIndex = 6;
    m.SillUserMaterialIndex = 1;
    m.SillOverhangDirection = 1;
    // overhang1Applied compares the cell's number with -1, so the default is stored as a True cell
    // and not as the number 1.
    m.IncludeOverhang1 = common::Cell(true);
    m.IncludeOverhang2 = true;
    m.Kc90Choice = 2;
    m.ReservedFlagA = true;
    m.ReservedFlagB = true;
    // Zeroes the numbers kept from a file read earlier, so that they are not written back for the
    // new position.
    m.FlagsAsRead = {};
}

void setNewFileDefaults(Model& m)
{
    m.PositionNumber = QStringLiteral("1");
    m.ProjectDate.clear();
    m.remarks.reset();
    m.LoadRowRemarks.clear();
    m.RemarkSlot = common::Cell(0);
    m.NodeLoadRemarkRow = common::Cell(0);
    m.BarLoadRemarkRow = 0;
    m.SystemKind = 1;
    m.HeadRestraint = 1;
    m.HeldAtHeadOnly = false;
    m.ColumnHeight = 3.0f;
    m.BucklingFactorY = 1.0;
    m.BucklingFactorZ = 1.0;
    m.SelfWeightDensity = 6.0f;
    m.SectionWidthY = 16;
    m.SectionWidthZ = 16;
    m.MaterialIndex = 6;
    m.UserMaterialIndex = 1;
    m.Fmk = 24;
    m.Ft0k = 14;
    m.Fc0k = 21;
    m.E0Mean = 11000;
    m.GMean = 690;
    m.GammaM = 1.3f;
    m.IncludeSelfWeight = true;
    m.ShowLoadValues = true;
    m.AccidentalSnow = false;
    // Must run before the start loads are written: it sizes the tables anew and sets both counts
    // to 0.
    clearLoadTables(m);
    // A vertical point load of G 50 kN and one of Q 20 kN at the head.
    const float g[kNodeLoadValues] = {1, 1, 1, 50, 0, 0};
    const float q[kNodeLoadValues] = {1, 1, 4, 20, 0, 0};
    for (int c = 1; c <= kNodeLoadValues; ++c) {
        // Table rows and columns count from 1, the C arrays from 0.
        m.NodeLoads(1, c) = g[c - 1];
        m.NodeLoads(2, c) = q[c - 1];
    }
    m.NodeLoadCount = 2;
    setDialogDefaults(m);
}

void clampBarLoadsToHeight(Model& m)
{
    columns::fitBarLoadsToHeight(m.BarLoads, m.BarLoadCount, m.ColumnHeight);
}

// A system kind outside 1, 2 and 4 returns set = false, so the caller has no factors to apply.
BucklingFactors bucklingFactorsForSystemChange(int systemKind)
{
    switch (systemKind) {
    case 1: return {true, 1.0, 1.0};
    case 2: return {true, 2.0, 2.0};
    case 4: return {true, 0.7, 0.7};
    default: return {};
    }
}

BucklingFactors bucklingFactorsForCantileverRestraint(int headRestraint, bool heldAtHeadOnly)
{
    switch (headRestraint) {
    case 1: return {true, 2.0, 2.0};
    // The y factor belongs to bending about y, which moves the column in z. A head held in y
    // therefore lowers the z factor to 0.7, and one held in z lowers the y factor.
    case 2: return heldAtHeadOnly ? BucklingFactors{true, 2.0, 0.7} : BucklingFactors{true, 2.0, 2.0};
    case 3: return heldAtHeadOnly ? BucklingFactors{true, 0.7, 2.0} : BucklingFactors{true, 2.0, 2.0};
    default: return {};
    }
}

BucklingFactors bucklingFactorsForHeadOnlyHold(int headRestraint, bool heldAtHeadOnly)
{
    // Without the hold nothing is proposed, whereas bucklingFactorsForCantileverRestraint gives
    // 2.0 for both axes.
    if (!heldAtHeadOnly)
        return {};
    if (headRestraint == 2)
        return {true, 2.0, 0.7};
    if (headRestraint == 3)
        return {true, 0.7, 2.0};
    return {};
}

QString materialName(int index)
{
    return common::timberClassName(index);
}

MaterialValues builtInMaterialValues(int index)
{
    const common::TimberStrengths s = common::timberClassStrengths(index);
    return {s.fmk, s.ft0k, s.fc0k, s.e0mean, s.gmean};
}

// Works in three layers: the shown values, then the table's readable numbers, then the defaults
// for zeros. With Ft0k shown as 14, an unreadable text leaves 14, while a text of 0 ends as 10.
MaterialValues userMaterialValues(const common::UserMaterialTable& table, int number, const MaterialValues& shown)
{
    const MaterialValues defaults{24, 10, 15, 10000, 700};
    MaterialValues v = shown;
    if (table.contains(number)) {
        using F = common::UserMaterial;
        const common::UserMaterial& u = table.at(number);
        // A text that is no number leaves its box as it stands.
        auto take = [&](double& x, F::Field f) {
            double d;
            if (u.values[f].toNumber(d))
                x = d;
        };
        take(v.Fmk, F::Fmk);
        take(v.Ft0k, F::Ft0k);
        take(v.Fc0k, F::Fc0k);
        take(v.E0Mean, F::E0mean);
        take(v.GMean, F::Gmean);
    }
    auto orDefault = [](double& x, double d) {
        if (x == 0)
            x = d;
    };
    orDefault(v.Fmk, defaults.Fmk);
    orDefault(v.Ft0k, defaults.Ft0k);
    orDefault(v.Fc0k, defaults.Fc0k);
    orDefault(v.E0Mean, defaults.E0Mean);
    orDefault(v.GMean, defaults.GMean);
    return v;
}

double sillFc90k(int index, const common::UserMaterialTable& table, int userNumber)
{
    if (index == kOtherMaterial)
        return sillUserFc90k(table, userNumber, 0);
    // The sill list takes 2.0 for C16, where the material table has 2.2.
    if (index == 2)
        return 2.0;
    return common::timberClassStrengths(index).fc90k;
}

double sillUserFc90k(const common::UserMaterialTable& table, int userNumber, double shown)
{
    double v = shown;
    // contains() is tested first so that at() is reached for existing rows alone.
    if (table.contains(userNumber) && !table.at(userNumber).values[common::UserMaterial::Fc90k].toNumber(v))
        v = shown;
    return v == 0 ? 2.5 : v;
}

void setUserMaterialExtras(Model& m, const common::UserMaterialTable& table)
{
    m.UserMaterialExtras.redim(common::Bounds{1, table.count()}, common::Bounds{1, common::UserMaterialTable::kExtras});
    // Column c reads extras[c] directly, so slot 0 is not used. The values are copies: call this
    // again after the table changes.
    for (int i = 1; i <= table.count(); ++i)
        for (int c = 1; c <= common::UserMaterialTable::kExtras; ++c)
            m.UserMaterialExtras(i, c) = table.at(i).extras[std::size_t(c)].num();
}

void computeSectionAndMaterialValues(Model& m)
{
    // Timbers 1 to 12 take 2/3 of the mean moduli, all others 5/6, the user material included. C24
    // (index 6) gives E005 = 2/3 * 11000 = 7333 N/mm².
    const double factor = (m.MaterialIndex >= 1 && m.MaterialIndex <= 12) ? 2.0 / 3.0 : 5.0 / 6.0;
    m.E005 = factor * m.E0Mean;
    m.G005 = float(factor * m.GMean);
    // N/mm² to kN/cm²: 11000 becomes 1100.
    m.StiffnessModulus = m.E0Mean / 10;
    const double by = m.SectionWidthY, bz = m.SectionWidthZ;
    m.SectionArea = by * bz;
    // About y the depth is bz, about z it is by. For by = 10 and bz = 20, Wy is 10 * 400 / 6 = 667
    // cm³ and Wz is 20 * 100 / 6 = 333 cm³.
    m.SectionWy = by * bz * bz / 6;
    m.SectionIy = by * bz * bz * bz / 12;
    m.SectionWz = float(bz * by * by / 6);
    m.SectionIz = float(bz * by * by * by / 12);
}

QString categoryLine(int category)
{
    static const char* names[] = {"A,B", "C,D", "E", "sonst."};
    // Keeps the index inside names; any other category yields the bare label.
    if (category >= 1 && category <= 4)
        return QStringLiteral("Kat.: ") + QString::fromUtf8(names[category - 1]);
    return QStringLiteral("Kat.: ");
}

QString durationLine(int loadDurationClass)
{
    switch (loadDurationClass) {
    case 1: return QStringLiteral("KLED = lang");
    case 2: return QStringLiteral("KLED = mittel");
    case 3: return QStringLiteral("KLED = kurz");
    // Takes class 4 and also every number outside 1 to 4.
    default: return QStringLiteral("KLED = sehr kurz");
    }
}

} // namespace timbercolumn
