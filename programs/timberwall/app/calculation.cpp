#include "programs/timberwall/app/calculation.h"

#include "programs/timberwall/analysis/construction_rules.h"

namespace timberwall {

UserBoards userBoards(const WallState& s)
{
    UserBoards b;
    // A text that is no number names no board.
    const int index[2] = {listEntryOf(boardNumberOf(s.model.Sheathing1BoardIndex).value_or(0)), s.model.Sheathing2BoardIndex};
    for (std::size_t i = 0; i < 2; ++i) {
        b.values[i] = timber::userBoardValues(s.Boards, index[i]);
        b.rows[i] = timber::userBoardRow(s.Boards, index[i]);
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
