/*
 * Fills a model and its main inputs with one wide-ranging rafter for tests to calculate. Spans,
 * pitch and section go into the MainInputs, supports, snow, wind and load rows straight into the
 * model's position, so a test still has to pass both to ReadMainInputs.
 */
#pragma once

// The largest rafter: 10 spans, both cantilevers, snow drift, a partial
// trapezoid load in every action over the whole rafter and 30 grid rows of
// every kind, direction, reference and group.

#include "programs/contrafter/analysis/input_transfer.h"

#include <array>

namespace contrafter {

inline void largeRafter(Model& m, MainInputs& in)
{
    setNewPosition(m);
    Position& p = m.in;
    in.SpanCount = 10;
    in.SpanLengths = {4.0, 3.5, 5.0, 4.2, 3.0, 4.8, 4.0, 3.6, 4.4, 5.0};
    in.CantileverLeft = 1.2;
    in.CantileverRight = 0.9;
    in.RoofPitch = 25;
    in.InfluenceWidth = 75;
    in.SectionWidth = 10;
    in.SectionHeight = 22;
    p.HorizontalSupport.fill(0);
    p.HorizontalSupport(1) = 1;
    p.HorizontalSupport(6) = 1;
    p.SnowDriftOn = true;
    p.StepType = 1;
    p.HigherRoofPitchedToAnnex = 1;
    p.StepHeight = 4;
    p.AdjacentWidth = 8;
    p.PointLoadOn = true;
    p.SnowOverhangOn = true;
    p.WindExtraLoadsAllDirections = true;
    p.PartialLoadStart = 0;
    // Longer than the whole rafter of 41.5 + 2.1 = 43.6 m, so every member is covered.
    p.PartialLoadLength = 1000;
    for (int r = 1; r <= 4; ++r) {
        p.PartialLoadValues(r, 1) = 0.5f * float(r);
        p.PartialLoadValues(r, 2) = 1.5f - 0.25f * float(r);
    }
    p.AdditionalLoadCount = 30;
    const std::array<float, 12> fields{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99, 100};
    // The columns cycle with different periods to mix the codes. Row 10 gets field 10, kind 2,
    // direction 5 and group 1 + 9 / 3 % 4 = 4.
    for (int i = 1; i <= 30; ++i) {
        const int kind = 1 + (i - 1) % 4;
        const int dir = 1 + (i - 1) % 5;
        auto& a = p.AdditionalLoads;
        a(i, 1) = fields[std::size_t((i - 1) % 12)];
        a(i, 2) = float(kind);
        a(i, 3) = 0.3f * float(1 + i % 7);
        a(i, 4) = 0.2f * float(1 + i % 5);
        a(i, 5) = 0.25f * float(i % 9);
        a(i, 6) = float(dir);
        a(i, 7) = float(1 + i % 2);
        a(i, 8) = float(1 + (i - 1) / 3 % 4);
    }
}

} // namespace contrafter
