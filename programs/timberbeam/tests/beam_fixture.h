#pragma once

// A beam for the analysis and design tests: spans as given, no self
// weight, supports 12 cm wide, load rows set directly.
#include "programs/timberbeam/analysis/input_rules.h"
#include "programs/timberbeam/model/model.h"

#include <array>
#include <initializer_list>

namespace timberbeam::test {

// Spans as given, no self weight, supports 12 cm wide; the section as a new
// model has it.
inline Model spansOnly(std::initializer_list<double> lengths)
{
    Model m;
    m.SpanCount = std::int16_t(lengths.size());
    int i = 1;
    double longest = 0;
    for (double l : lengths) {
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = l;
        m.SpanData(i, 2) = 1;
        if (l > longest) {
            longest = l;
            m.LongestSpan = std::int16_t(i);
        }
        ++i;
    }
    m.SelfWeightOn = false;
    m.NoLoadsEntered = false;
    m.SupportWidths.redim(common::Bounds{1, 25});
    for (int s = 1; s <= 25; ++s)
        m.SupportWidths(s) = 12;
    m.PointLoadNearSupport.redim(common::Bounds{1, MemberSlots}, common::Bounds{1, 2});
    return m;
}

inline Model beam(std::initializer_list<double> lengths, double b = 12, double h = 24)
{
    Model m = spansOnly(lengths);
    m.SectionWidth = b;
    m.SectionHeight = h;
    return m;
}

// Load rows: span, kind, G left, Q left, G right, Q right, x, length,
// action, factor; the near-support flags follow.
inline void setRows(Model& m, std::initializer_list<std::array<double, 10>> rows)
{
    m.LoadCount = std::int16_t(rows.size());
    m.LoadTable.redim(common::Bounds{1, std::max<int>(1, int(rows.size()))}, common::Bounds{1, 10});
    int r = 1;
    for (const auto& v : rows) {
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(r, c) = v[std::size_t(c - 1)];
        ++r;
    }
    markPointLoadsNearSupports(m);
}

} // namespace timberbeam::test
