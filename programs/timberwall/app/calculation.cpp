#include "programs/timberwall/app/calculation.h"

#include "programs/timberwall/analysis/construction_rules.h"

namespace timberwall {

namespace {

using Field = timber::SheathingMaterialRecord::Field;

std::optional<timber::UserBoardValues> boardValues(const timber::BoardTable& table, int index)
{
    if (!table.contains(index))
        return std::nullopt;
    const timber::SheathingMaterialRecord& r = table.at(index);
    timber::UserBoardValues b;
    b.Fvk = r[Field::BoardFvk].num();
    b.Fck = r[Field::BoardFck].num();
    b.Fmk = r[Field::BoardFmk].num();
    b.GMean = r[Field::BoardGmean].num();
    b.Density = r[Field::BoardRhoK].num();
    b.UnitWeight = r[Field::BoardUnitWeight].num();
    const int nkl1[5] = {Field::BoardKmodNkl1Permanent, Field::BoardKmodNkl1Long, Field::BoardKmodNkl1Medium,
                         Field::BoardKmodNkl1Short, Field::BoardKmodNkl1VeryShort};
    const int nkl2[5] = {Field::BoardKmodNkl2Permanent, Field::BoardKmodNkl2Long, Field::BoardKmodNkl2Medium,
                         Field::BoardKmodNkl2Short, Field::BoardKmodNkl2VeryShort};
    for (std::size_t i = 0; i < 5; ++i) {
        b.Kmod[0][i] = float(r[nkl1[i]].num());
        b.Kmod[1][i] = float(r[nkl2[i]].num());
    }
    return b;
}

std::optional<timber::BoardRow> boardRow(const timber::BoardTable& table, int index)
{
    if (!table.contains(index))
        return std::nullopt;
    const timber::SheathingMaterialRecord& r = table.at(index);
    return timber::BoardRow{r[Field::BoardTreqFactor].num(), int(r[Field::BoardFhRule].num()),
                                     r[Field::BoardFixedFh1k].num()};
}

} // namespace

UserBoards userBoards(const WallState& s)
{
    UserBoards b;
    const int index[2] = {s.model.Sheathing1BoardIndex, s.model.Sheathing2BoardIndex};
    for (std::size_t i = 0; i < 2; ++i) {
        b.values[i] = boardValues(s.Boards, index[i]);
        b.rows[i] = boardRow(s.Boards, index[i]);
    }
    return b;
}

void PrepareCalculationInput(WallState& s, double length, double height, double ribSpacing)
{
    PrepareCalculationInput(s.model, length, height, ribSpacing);
}

void CalcDesignLoads(WallState& s)
{
    CalcDesignLoads(s.model);
}

void CheckConstructionRules(WallState& s)
{
    MessageList list;
    CheckConstructionRules(s.model, userBoards(s), list);
    s.MessageList.redim(common::Bounds{1, MaxMessages});
    s.MessageCount = list.MessageCount;
    for (int i = 1; i <= list.stored(); ++i)
        s.MessageList(i) = QString::fromStdString(list.at(i));
}

void RunCalculation(WallState& s)
{
    RunCalculation(s.model, userBoards(s));
    s.AllChecksPassed = s.model.AllChecksPassed;
}

} // namespace timberwall
