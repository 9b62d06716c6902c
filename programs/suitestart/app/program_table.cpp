/*
 * Builds the fixed list of the start window's buttons. buildTable() walks the grid of each page
 * column by column, puts a suite program where page and place match, and fills the other places
 * with entries that have no file name. The grid and suitePrograms must therefore agree to the
 * twip. The list is built once, on the first call of programTable(), and programFileName()
 * searches that same list.
 */
#include "programs/suitestart/app/program_table.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace suitestart {

namespace {

// A run of equal buttons, one below the other; left and width are in twips.
struct Column {
    int left;
    int width;
    int rows;
};

// The grid of each page: columns of buttons, rows 480 twips apart from 240
// below the top of the frame. The counts give 2, 4, 24, 17, 28 and 7 buttons.
const std::array<std::vector<Column>, PageCount>& pageGrids()
{
    // The position in the array is the page number.
    static const std::array<std::vector<Column>, PageCount> grids{{
        {{240, 12615, 2}},
        {{120, 12735, 4}},
        {{240, 2655, 8}, {3000, 2655, 8}, {5760, 2775, 8}},
        {{240, 2655, 10}, {3000, 2655, 7}},
        {{240, 2655, 13}, {3240, 2655, 13}, {6240, 2655, 2}},
        {{240, 2655, 4}, {3120, 2655, 3}},
    }};
    return grids;
}

constexpr int FirstRowTop = 240;
// Row 9, for example, starts at 240 + 9 · 480 = 4560. With buttons 375 high, 105 twips stay free
// between rows.
constexpr int RowPitch = 480;

// left and top must hit a grid place exactly: an entry beside the grid would get no button, yet
// its index would stay reserved.
struct SuiteProgram {
    int page;
    int index;
    const char* caption;
    const char* fileName;
    int left;
    int top;
};

constexpr SuiteProgram suitePrograms[] = {
    {1, 108, "Framora", "planeframe.exe", 120, 240},
    {2, 26, "Concrava", "rcbeam.exe", 240, 240},
    {2, 94, "Crackel", "crackwidth.exe", 3000, 3600},
    {2, 100, "Brickora", "masonrywall.exe", 5760, 720},
    {3, 58, "Colsteva", "steelcolumn.exe", 240, 1200},
    {3, 59, "Steelva", "steelbeam.exe", 240, 240},
    {3, 105, "Weldira", "weldseam.exe", 240, 4560},
    {4, 75, "Postura", "timbercolumn.exe", 240, 2160},
    {4, 77, "Timbrava", "timberbeam.exe", 240, 240},
    {4, 86, "Raftune", "rafterpurlin.exe", 3240, 4560},
    {4, 87, "Contira", "contrafter.exe", 3240, 240},
    {4, 104, "Bracelo", "windbrace.exe", 3240, 5520},
    {4, 106, "Wallora", "timberwall.exe", 240, 5520},
    {4, 110, "Plankora", "timberdiaphragm.exe", 240, 6000},
    {5, 51, "Padora", "padfooting.exe", 3120, 720},
};

// Index 54 names a program without a button; it is never used.
constexpr int UnusedIndex = 54;

std::vector<ProgramButton> buildTable()
{
    std::vector<ProgramButton> table;
    // Reserves the suite's indices before their buttons are placed. Page 0 is filled first, and
    // without this a filler could take index 51, which belongs to the last page.
    auto taken = [](int index) {
        return index == UnusedIndex
            || std::any_of(std::begin(suitePrograms), std::end(suitePrograms),
                           [index](const SuiteProgram& p) { return p.index == index; });
    };
    // Runs on across all pages, so no filler index is given twice. The 67 fillers get 0 to 71,
    // leaving out 26, 51, 54, 58 and 59.
    int nextFree = 0;
    for (int page = 0; page < PageCount; ++page) {
        for (const Column& c : pageGrids()[page]) {
            for (int row = 0; row < c.rows; ++row) {
                const int top = FirstRowTop + row * RowPitch;
                // On page 3, left 240, row 2 has its top at 1200, which finds index 58.
                const auto own = std::find_if(std::begin(suitePrograms), std::end(suitePrograms),
                                              [&](const SuiteProgram& p) {
                                                  return p.page == page && p.left == c.left && p.top == top;
                                              });
                ProgramButton b;
                b.page = page;
                b.left = c.left;
                b.top = top;
                b.width = c.width;
                if (own != std::end(suitePrograms)) {
                    b.index = own->index;
                    b.caption = QString::fromUtf8(own->caption);
                    b.fileName = QString::fromUtf8(own->fileName);
                } else {
                    while (taken(nextFree))
                        ++nextFree;
                    // The file name stays empty, which makes enabled() false for this button.
                    b.index = nextFree++;
                    b.caption = QStringLiteral("weiteres Programm");
                }
                table.push_back(b);
            }
        }
    }
    return table;
}

} // namespace

QString pageCaption(int page)
{
    static const QStringList captions{
        QStringLiteral("Verwaltung"),
        QStringLiteral("Allgemeine Programme"),
        QStringLiteral("Stahlbeton / Mauerwerk"),
        QStringLiteral("Stahlbau / Dachtragwerke-Stahl"),
        QStringLiteral("Holzbau / Dachtragwerke"),
        QStringLiteral("Grundbau / Gründungsbauteile"),
    };
    // A page outside the list gives an empty caption instead of an invalid access.
    return page >= 0 && page < captions.size() ? captions[page] : QString();
}

const std::vector<ProgramButton>& programTable()
{
    static const std::vector<ProgramButton> table = buildTable();
    return table;
}

QString programFileName(int index)
{
    // A filler's index returns its empty name here and an unknown index falls through to the end,
    // so a caller sees the same result for both.
    for (const ProgramButton& b : programTable())
        if (b.index == index)
            return b.fileName;
    return QString();
}

} // namespace suitestart
