#pragma once

#include "programs/steelbeam/model/model.h"

#include <cstdint>
#include <initializer_list>

namespace steelbeam::test {

// Spans as given, cantilevers where their lengths are above 0, no self
// weight.
inline Model spansModel(std::initializer_list<double> spans, double left = 0, double right = 0)
{
    Model m;
    m.SpanCount = std::int16_t(spans.size());
    int i = 0;
    for (double L : spans) {
        ++i;
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = L;
        m.SpanData(i, 2) = 1;
    }
    m.LeftEndCondition = left > 0 ? 2 : 0;
    m.RightEndCondition = right > 0 ? 2 : 0;
    m.LeftCantileverLength = left;
    m.RightCantileverLength = right;
    m.SelfWeightOn = 0;
    return m;
}

} // namespace steelbeam::test
