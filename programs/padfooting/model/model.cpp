/*
 * Fills a position with its starting values and deletes single additional loads from it. The
 * constructor runs setArrayDefaults on top of the member initializers, so assigning a fresh Model
 * restores both. A load and its remark share a row index, so a deletion shifts both before it
 * lowers the count.
 */
#include "programs/padfooting/model/model.h"

#include <algorithm>

namespace padfooting {

void Model::setArrayDefaults()
{
    PositionNumber = Cell(QStringLiteral("1"));
    RemarkLines.assign(201, QString());
    CollectiveN[1] = 500;
    CollectiveSurcharge[1] = 5;
    CollectiveSoilUnitWeight[1] = 19;
    CollectiveSoilHeight[1] = 80;
    // Collectives 11 to 100 keep empty factors and a share of 0.
    for (int k = 1; k <= EditedCollectives; ++k) {
        CollectiveStabilityFactor[k] = 0.7;
        CollectivePermanentShare[k] = 0.6f;
    }
    for (int i = 1; i <= 8; ++i) {
        BendingBarsX[i][2] = 1;
        BendingBarsY[i][2] = 1;
    }
    // A new position holds these as 0, not empty.
    for (int k = 1; k <= CharLoadKinds; ++k) {
        // CharLoadMy is a float row and already starts at 0.
        CharLoadN[k] = 0;
        CharLoadHx[k] = 0;
        CharLoadHy[k] = 0;
        CharLoadMx[k] = 0;
    }
    for (int q = 1; q <= 3; ++q) {
        UniformBarsX[q] = q == 2 ? 1 : 0;
        UniformBarsY[q] = q == 2 ? 1 : 0;
    }
    for (int i = 1; i <= SocketRebarItems; ++i) {
        SocketRebarSizes[i] = 3;
        SocketRebarCounts[i] = 4;
    }
}

void Model::setNewFileDefaults()
{
    // Kept: the project, and Ep,k as its box shows it.
    const Cell name = ProjectName;
    // These copies must precede the assignment below, which overwrites every member.
    const QString path = ProjectPath;
    const auto passive = PassiveEarthPressure;
    *this = Model();
    ProjectName = name;
    ProjectPath = path;
    PassiveEarthPressure = passive;
    DataSaved = 0;
}

namespace {

template <class Rows>
void removeRow(Rows& rows, int i, int count)
{
    // With i = 1 and count = 3, rows 2 and 3 move to 1 and 2, then row 3 is reset.
    for (int r = i; r < count; ++r)
        rows[r] = rows[r + 1];
    rows[count] = {};
}

void removeRemark(Model& m, int column, int i, int count)
{
    // Only this column shifts, as the other load kind keeps its remarks in the same rows.
    for (int r = i; r < count; ++r)
        m.LoadRemarks[r][column] = m.LoadRemarks[r + 1][column];
    m.LoadRemarks[count][column].clear();
}

} // namespace

void deletePointLoad(Model& m, int i)
{
    // Clamped before it is converted: a file may hold any count.
    const int count = int(std::clamp(m.PointLoadCount.value(), 0.0, double(MaxAdditionalLoads)));
    // An empty list has count 0, so every i returns here.
    if (i < 1 || i > count)
        return;
    removeRow(m.PointLoads, i, count);
    removeRemark(m, 2, i, count);
    // Assigning a number also drops any quoted text the slot held.
    m.PointLoadCount = count - 1;
}

void deleteLineLoad(Model& m, int i)
{
    const int count = std::clamp(int(m.LineLoadCount), 0, MaxAdditionalLoads);
    if (i < 1 || i > count)
        return;
    removeRow(m.LineLoads, i, count);
    removeRemark(m, 3, i, count);
    m.LineLoadCount = std::int16_t(count - 1);
}

} // namespace padfooting
