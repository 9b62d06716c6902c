#pragma once

#include <QString>

#include <vector>

namespace suitestart {

// One button of the start window: its index in ComProg, its page, its place
// in the page's frame (twips) and, for the suite's own programs, the file
// name it starts. Buttons without a file name stand for programs outside
// the suite and stay disabled.
struct ProgramButton {
    int index = 0;
    int page = 0;
    QString caption;
    QString fileName;
    int left = 0;
    int top = 0;
    int width = 0;

    bool enabled() const { return !fileName.isEmpty(); }
};

constexpr int PageCount = 6;
constexpr int ButtonHeight = 375;

QString pageCaption(int page);

// Every button of the window, page by page.
const std::vector<ProgramButton>& programTable();

// The file name that button `index` starts; empty when it has none.
QString programFileName(int index);

} // namespace suitestart
