#include "common/core/timber_strengths.h"

namespace common {

namespace {

struct Row {
    const char* name;
    TimberStrengths s;
};

const std::array<Row, kTimberClassCount> kRows = {{
    {"Nadelholz C14", {16, 14, 2.0, 2.0, 7000, 0.4, 8, 440}},
    {"Nadelholz C16", {17, 16, 2.0, 2.2, 8000, 0.4, 10, 500}},
    {"Nadelholz C18", {18, 18, 2.0, 2.2, 9000, 0.4, 11, 560}},
    {"Nadelholz C20", {19, 20, 2.0, 2.3, 9500, 0.4, 12, 590}},
    {"Nadelholz C22", {20, 22, 2.0, 2.4, 10000, 0.4, 13, 630}},
    {"Nadelholz C24", {21, 24, 2.0, 2.5, 11000, 0.4, 14, 690}},
    {"Nadelholz C27", {22, 27, 2.0, 2.6, 11500, 0.4, 16, 720}},
    {"Nadelholz C30", {23, 30, 2.0, 2.7, 12000, 0.4, 18, 750}},
    {"Nadelholz C35", {25, 35, 2.0, 2.8, 13000, 0.4, 21, 810}},
    {"Nadelholz C40", {26, 40, 2.0, 2.9, 14000, 0.4, 24, 880}},
    {"Nadelholz C45", {27, 45, 2.0, 3.1, 15000, 0.4, 27, 940}},
    {"Nadelholz C50", {29, 50, 2.0, 3.2, 16000, 0.4, 30, 1000}},
    {"Laubholz D30", {23, 30, 3.0, 8.0, 10000, 0.5, 18, 600}},
    {"Laubholz D35", {25, 35, 3.4, 8.4, 10000, 0.5, 21, 650}},
    {"Laubholz D40", {26, 40, 3.8, 8.8, 11000, 0.5, 24, 700}},
    {"Laubholz D50", {29, 50, 4.6, 9.7, 14000, 0.5, 30, 850}},
    {"Laubholz D60", {32, 60, 5.3, 10.5, 17000, 0.5, 36, 1060}},
    {"Laubholz D70", {34, 70, 6.0, 13.5, 20000, 0.5, 42, 1200}},
    {"Brettschichtholz GL24h", {24, 24, 2.5, 2.7, 11600, 0.5, 16.5, 720}},
    {"Brettschichtholz GL24c", {21, 24, 2.5, 2.4, 11600, 0.5, 14, 590}},
    {"Brettschichtholz GL28h", {26.5, 28, 2.5, 3.0, 12600, 0.5, 19.5, 780}},
    {"Brettschichtholz GL28c", {24, 28, 2.5, 2.7, 12600, 0.5, 16.5, 720}},
    {"Brettschichtholz GL32h", {29, 32, 2.5, 3.3, 13700, 0.5, 22.5, 850}},
    {"Brettschichtholz GL32c", {26.5, 32, 2.5, 3.0, 13700, 0.5, 19.5, 780}},
    {"Brettschichtholz GL36h", {31, 36, 2.5, 3.6, 14700, 0.5, 26, 910}},
    {"Brettschichtholz GL36c", {29, 36, 2.5, 3.3, 14700, 0.5, 22.5, 850}},
    {"KERTO-S (Schichten flach = Platte)", {38, 50, 2.3, 2.0, 13800, 0.4, 38, 500}},
    {"KERTO-S (Schichten hochkant = Scheibe)", {38, 48, 4.4, 6.0, 13800, 0.4, 38, 500}},
    {"anderes Material", {}},
}};

} // namespace

QString timberClassName(int index)
{
    if (index < 1 || index > kTimberClassCount)
        return QString();
    return QString::fromUtf8(kRows[std::size_t(index - 1)].name);
}

TimberStrengths timberClassStrengths(int index)
{
    if (index < 1 || index >= kOtherTimberMaterial)
        return {};
    return kRows[std::size_t(index - 1)].s;
}

} // namespace common
