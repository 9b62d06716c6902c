#pragma once

#include <QString>

#include <vector>

namespace beams {

// One load of a load case. For span loads `member` is the span, for
// cantilever loads the side (1 left, 2 right); cantilever positions count
// from the free end.
struct CaseLoad {
    int member = 0;
    int kind = 0; // 1 point, 2 uniform, 3 moment, 4 trapezoid, 5 partial trapezoid
    double x = 0;
    double length = 0;
    double left = 0;
    double right = 0;
};

struct LoadCase {
    QString name;
    int actionType = 0; // 0 for the permanent case
    int category = 2;   // 2 variable, 1 permanent
    double beamLoad = 0;
    std::vector<CaseLoad> spanLoads;
    std::vector<CaseLoad> cantileverLoads;
};

// Cases 1..count: 13 per span and per cantilever, then the permanent one.
struct LoadCaseTable {
    std::vector<LoadCase> cases; // case c at cases[c - 1]
    int count() const { return int(cases.size()); }
    int permanentCase() const { return count(); }
    LoadCase& at(int c) { return cases.at(std::size_t(c - 1)); }
    const LoadCase& at(int c) const { return cases.at(std::size_t(c - 1)); }
};

} // namespace beams
