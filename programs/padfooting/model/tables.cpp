#include "programs/padfooting/model/tables.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

struct Bar {
    const char* name;
    double area;
};

const char* const kClasses[ConcreteClassCount] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                                  "C35/45", "C40/50", "C45/55", "C50/60"};

const Bar kBars[ReinforcementRows] = {
    {"Ø6", 0.283},    {"Ø8", 0.503},    {"Ø10", 0.785},   {"Ø12", 1.131},   {"Ø14", 1.54},    {"Ø16", 2.01},
    {"Ø20", 3.14},    {"Ø25", 4.91},    {"Ø28", 6.16},    {"Q188A", 1.88},  {"Q257A", 2.57},  {"Q335A", 3.35},
    {"Q377A", 3.77},  {"Q513A", 5.13},  {"Q424A", 4.24},  {"Q524A", 5.24},  {"Q636A", 6.36},  {"Q188B", 1.88},
    {"Q257B", 2.57},  {"Q335B", 3.35},  {"Q424B", 4.24},  {"Q524B", 5.24},  {"Q636B", 6.36}};

} // namespace

QString ConcreteClassName(int i)
{
    return i >= 1 && i <= ConcreteClassCount ? QString::fromLatin1(kClasses[i - 1]) : QString();
}

QString BarSizeName(int row)
{
    return row >= 1 && row <= ReinforcementRows ? QString::fromUtf8(kBars[row - 1].name) : QString();
}

double ReinforcementArea(int row)
{
    return row >= 1 && row <= ReinforcementRows ? kBars[row - 1].area : 0.0;
}

QString PrintedBarName(double index)
{
    // Held near the list first: a far entry's long would not keep its value as an int.
    const int b = int(std::lround(std::clamp(index, -1.0, 10.0)));
    return b >= 1 && b <= 9 ? BarSizeName(b) : QString();
}

QString PrintedMeshName(double mesh)
{
    // Held near the list first, as for a bar: a mesh far past it names none.
    return BarSizeName(int(std::lround(std::clamp(mesh, -1.0, 15.0))) + 9);
}

} // namespace padfooting
