#pragma once

// The IPE 200 beam the graphics and design tests work by hand.

#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace steelbeam::test {

inline const common::ProfileTable& shippedTables()
{
    static const common::ProfileTable t = LoadProfileTables(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles"));
    return t;
}

// One 5 m span of IPE 200, S235, γM 1.1, g 2 and q 3 kN/m imposed with self
// weight, α*pl off, elastic method, compression flange held at the supports,
// load on the top flange, ζ by the program, MKi,y,d by the exact formula;
// analysed and designed.
inline Model ipe200()
{
    Model m;
    m.SpanCount = 1;
    m.SpanData(1, 0) = 1;
    m.SpanData(1, 1) = 5;
    m.SpanData(1, 2) = 1;
    m.ProfileSeries = 1;
    const auto& t = shippedTables();
    for (int r = 1; r <= t.count(1); ++r)
        if (t.value(1, 1, r).str() == QLatin1String("IPE 200"))
            m.SelectedProfileIndex = std::int16_t(r);
    m.ProfileName = QStringLiteral("IPE 200");
    ComputeSectionValues(m.Section, SectionInput{t, 1, m.SelectedProfileIndex, 240, 1.1});
    m.BeamLoadG = 2;
    m.BeamLoadQ = 3;
    m.BeamLoadQActionType = 1;
    m.SelfWeightOn = -1;
    m.ApplyAlphaPlStar = 0;
    m.StressMethod = 1;
    m.CompressionFlangeRestraint = 2;
    m.LoadPosition = 1;
    m.ZetaChoice = 4;
    m.SimplifiedCriticalMoment = false;
    m.Results.LoadCases = BuildLoadCases(m);
    EXPECT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
    return m;
}

} // namespace steelbeam::test
