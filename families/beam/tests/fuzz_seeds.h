#pragma once

#include "common/core/array.h"

namespace beams::test {

// The position behind the "three_spans" seed of a beam data file: spans 2
// and 3 of 4 and 6 m, two span loads, the first of the given kind, the
// second of action type 2.
template <class Model>
Model threeSpanSeed(double firstKind)
{
    Model m;
    m.SpanCount = 3;
    m.SpanData(2, 1) = 4;
    m.SpanData(3, 1) = 6;
    m.LoadCount = 2;
    m.LoadTable.redim(common::Bounds{1, 2}, common::Bounds{1, 10});
    m.LoadTable(1, 2) = firstKind;
    m.LoadTable(2, 9) = 2;
    return m;
}

} // namespace beams::test
