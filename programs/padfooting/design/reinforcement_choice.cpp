/*
 * Turns the chosen footing and socket reinforcement into provided areas, label texts and flags for
 * the kinds in use. An area is a bar count times ReinforcementArea(diameter), and the bending
 * areas add a share of the base mesh. storeChosenBending writes its areas back into the model, in
 * rows whose elements 1, 2 and 3 are count, diameter and area, while the socket functions only
 * read the model. Socket items are numbered from 0, but the model's socket arrays and the output
 * row hold them one place higher.
 */
#include "programs/padfooting/design/reinforcement_choice.h"

#include "programs/padfooting/analysis/rules.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <initializer_list>

namespace padfooting {

namespace {

// Direction 1 (x) or 2 (y) of a vertical socket item, 0 for the others.
int verticalItemDirection(int item)
{
    switch (item) {
    case 0: case 4: case 8: return 1;
    case 2: case 6: case 11: return 2;
    default: return 0;
    }
}

// Caption of the required value of each item; item 7 has none.
const char* requiredCaption(int item)
{
    if (verticalItemDirection(item) != 0)
        return " cm²  (erf.As,v = ";
    switch (item) {
    case 1: case 3: case 5:
        return " cm²  (erf.As,h = ";
    case 9: case 12:
        return " cm²  (erf.As,h,1 = ";
    default:
        return " cm²  (erf.As,h,2 = ";
    }
}

// The cases have to match requiredCaption, since the label prints both side by side. Items 1 and 3
// belong to one direction each; item 5 serves both and therefore shows the larger value.
double requiredValue(const SocketResults& s, int item)
{
    if (const int d = verticalItemDirection(item))
        return s.maxVerticalAs[std::size_t(d)];
    switch (item) {
    case 1: case 9:
        return s.maxHorizontalAs[1];
    case 3: case 12:
        return s.maxHorizontalAs[2];
    case 5:
        return std::max(s.maxHorizontalAs[1], s.maxHorizontalAs[2]);
    case 10:
        return s.maxHorizontalAs2[1];
    default:
        return s.maxHorizontalAs2[2];
    }
}

} // namespace

double meshArea(int mesh)
{
    // Mesh areas sit behind the bar sizes in the same table: mesh 1 reads entry 10 and mesh 14
    // entry 23. Any other number counts as no mesh.
    return (mesh >= 1 && mesh <= 14) ? ReinforcementArea(9 + mesh) : 0.0;
}

double uniformProvidedArea(int count, int diameter, int mesh, double widthCm)
{
    // The mesh area is per metre, so 5 cm²/m over a width of 250 cm adds 12.5 cm².
    return count * double(ReinforcementArea(diameter)) + meshArea(mesh) * widthCm / 100;
}

float stripProvidedArea(int count, int diameter, int mesh, double widthCm)
{
    // 800 is 100 cm per metre times eight strips: at a width of 400 cm each strip gets half of the
    // mesh area per metre. The count is that of this strip alone.
    return float(meshArea(mesh) * widthCm / 800 + count * double(ReinforcementArea(diameter)));
}

int socketItemFactor(int item)
{
    // The entered count is multiplied by this: 3 bars count as 12 for item 1, as 6 for item 5 and
    // as 3 for item 4.
    if (item == 1 || item == 3)
        return 4;
    if (item == 0 || item == 2 || item == 5)
        return 2;
    return 1;
}

double socketItemArea(int item, double count, int diameter)
{
    return socketItemFactor(item) * count * double(ReinforcementArea(diameter));
}

QString socketItemLabel(const Model& m, const SocketResults& s, int item)
{
    const int i = item + 1;
    const QString provided =
        QStringLiteral("= ") +
        platform::formatNumber(socketItemArea(item, m.SocketRebarCounts[i], wholeEntry(m.SocketRebarSizes[i])), "0.00");
    // A section the tables could not design has no requirement to show.
    const int d = verticalItemDirection(item);
    if (d != 0 && s.verticalDesignImpossible[std::size_t(d)])
        return provided + QStringLiteral(" cm²  (") + socketBendingImpossibleText(d, s.verticalDesignTablesMissing)
               + QStringLiteral(")");
    // The captions are narrow strings with a non-ASCII ², hence fromUtf8. The literal that follows
    // closes the parenthesis they open.
    return provided + QString::fromUtf8(requiredCaption(item)) + platform::formatNumber(requiredValue(s, item), "0.00") +
           QStringLiteral(" cm²)");
}

QString uniformAreaLabel(double area)
{
    return QStringLiteral("(") + platform::formatNumber(area, "0.00") + QStringLiteral(" cm² inkl. Grundmatte)");
}

void storeChosenBending(Model& m)
{
    const int mesh = int(m.BaseMesh[1]);
    m.BaseMesh[2] = float(meshArea(mesh));
    // Only the rows of the active distribution are refreshed; those of the other mode keep their
    // areas.
    if (m.RebarDistribution == 1) {
        for (int l = 1; l <= 8; ++l) {
            auto& x = m.BendingBarsX[l];
            auto& y = m.BendingBarsY[l];
            // A strip without a diameter keeps its last area.
            if (x[2] >= 1)
                x[3] = stripProvidedArea(int(x[1]), int(x[2]), mesh, m.FootingWidthY);
            if (y[2] >= 1)
                y[3] = stripProvidedArea(int(y[1]), int(y[2]), mesh, m.FootingWidthX);
        }
        return;
    }
    // Bars in x are spread over the width in y and the other way round, hence the crossed widths.
    if (m.UniformBarsX[2] >= 1)
        m.UniformBarsX[3] = uniformProvidedArea(int(m.UniformBarsX[1]), int(m.UniformBarsX[2]), mesh, m.FootingWidthY);
    if (m.UniformBarsY[2] >= 1)
        m.UniformBarsY[3] = uniformProvidedArea(int(m.UniformBarsY[1]), int(m.UniformBarsY[2]), mesh, m.FootingWidthX);
}

void clearChosenBending(Model& m)
{
    // Both modes are cleared whatever the active distribution is. Element 2 becomes 1, not 0, so a
    // later storeChosenBending still recalculates these rows, a count of 0 leaving just the mesh
    // share.
    m.BaseMesh = {};
    for (int l = 1; l <= 8; ++l) {
        m.BendingBarsX[l] = {0, 0, 1, 0};
        m.BendingBarsY[l] = {0, 0, 1, 0};
    }
    m.UniformBarsX = {0, 0, 1, 0};
    m.UniformBarsY = {0, 0, 1, 0};
}

ChosenReinforcementFlags SumChosenReinforcement(Model& m, bool punchingLongitudinalRaised,
                                                Row<double, SocketRebarItems>& socketAreas)
{
    // The areas are filled before the early return below, so the caller gets them even when no
    // reinforcement is chosen. Row 8, the place of item 7, is left untouched.
    for (int item = 0; item <= 13; ++item)
        if (item != 7)
            socketAreas[item + 1] =
                socketItemArea(item, m.SocketRebarCounts[item + 1], wholeEntry(m.SocketRebarSizes[item + 1]));
    ChosenReinforcementFlags f;
    if (!m.ReinforcementChosen)
        return f;
    if (m.RebarDistribution == 1) {
        // With strips a mesh alone already counts as bending reinforcement; the uniform branch
        // looks at the bar counts.
        f.bending = m.BaseMesh[1] > 0 || m.BaseMesh[2] > 0;
        for (int l = 1; l <= 8; ++l)
            f.bending = f.bending || m.BendingBarsX[l][1] > 0 || m.BendingBarsY[l][1] > 0;
    } else {
        f.bending = m.UniformBarsX[1] > 0 || m.UniformBarsY[1] > 0;
    }
    if (punchingLongitudinalRaised)
        f.punching = m.PunchingExtraBars[1][1] > 0 || m.PunchingExtraBars[1][2] > 0;
    auto any = [&](std::initializer_list<int> items) {
        for (int item : items)
            if (m.SocketRebarCounts[item + 1] > 0)
                return true;
        return false;
    };
    // Only the items of the current kind and method are asked, so counts left in the items of
    // another socket type do not raise the flag.
    if (m.SocketKind == 2)
        f.socket = any({0, 1, 2, 3});
    else if (m.SocketKind == 3)
        f.socket = m.SocketDesignMethod == 2 ? any({4, 5, 6}) : any({8, 9, 10, 11, 12, 13});
    return f;
}

} // namespace padfooting
