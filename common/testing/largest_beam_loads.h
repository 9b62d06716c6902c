#pragma once

// The load rows of the largest beam of the beam programs' benchmarks.

#include "common/core/array.h"

namespace common::test {

// `rows` rows of the load table running through the spans, load kinds and
// actions (span, kind, G and Q left, G and Q right, x, length, action,
// factor), and 8 cantilever load rows.
template <class Model>
void fillLargestBeamLoads(Model& m, int rows, int spans, int kinds, int actions)
{
    m.LoadCount = rows;
    m.LoadTable.redim(Bounds{1, rows}, Bounds{1, 10});
    for (int r = 1; r <= rows; ++r) {
        const int span = 1 + (r - 1) % spans, kind = 1 + (r - 1) % kinds;
        const double values[10] = {
            double(span), double(kind), 1.0 + r % 3, 2.0 + r % 5, 1.5, 2.5, 0.7, 1.8, double(1 + r % actions), 1};
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(r, c) = values[c - 1];
    }
    m.CantileverLoadCount = 8;
    m.CantileverLoadTable.redim(Bounds{1, 8}, Bounds{1, 10});
    for (int r = 1; r <= 8; ++r) {
        const double values[10] = {double(1 + r % 2), double(1 + r % kinds), 1, 2, 1, 2, 0.2, 0.8,
                                   double(1 + r % actions), 1};
        for (int c = 1; c <= 10; ++c)
            m.CantileverLoadTable(r, c) = values[c - 1];
    }
}

} // namespace common::test
