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

// The IPE 200 as an own I row without a torsion constant (It 0, Iw 90000 cm⁶,
// Iz 142.4 cm⁴, iz,g 2.52 cm, Mpl,y 220.6 · 24 / 1.1 kNcm), a 1.5 m left
// cantilever that carries nothing and a row of g 2, q 3 kN/m over the 5 m
// span, no self weight; held at the supports, ζ 1,00, load at the centroid;
// analysed and designed. The span can be checked, the cantilever cannot.
inline Model ownRowWithoutTorsion()
{
    Model m;
    m.SpanCount = 1;
    m.SpanData(1, 0) = 1;
    m.SpanData(1, 1) = 5;
    m.SpanData(1, 2) = 1;
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.ProfileSeries = 1;
    const auto& t = shippedTables();
    for (int r = 1; r <= t.count(1); ++r)
        if (t.value(1, 1, r).str() == QLatin1String("IPE 200"))
            m.SelectedProfileIndex = std::int16_t(r);
    ComputeSectionValues(m.Section, SectionInput{t, 1, m.SelectedProfileIndex, 240, 1.1});
    m.ProfileSeries = OwnProfileSeries;
    m.ProfileName = QStringLiteral("eigenes I");
    SectionValues& sv = m.Section;
    sv.ProfileKind = 1;
    sv.TorsionConstant = 0;
    sv.WarpingConstant = 90000;
    sv.SectionIz = 142.4;
    sv.GyrationRadiusIzg = 2.52;
    sv.PlasticMomentY = 220.6 * 240 / 11;
    sv.ProfileHeight = 200;
    sv.FlangeWidth = 100;
    sv.FlangeThickness = 8.5;
    m.LoadCount = 1;
    m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double row[] = {1, 2, 2, 3, 2, 3, 0, 0, 1, 1};
    for (int c = 1; c <= 10; ++c)
        m.LoadTable(1, c) = row[c - 1];
    m.SelfWeightOn = 0;
    m.ApplyAlphaPlStar = 0;
    m.StressMethod = 1;
    m.CompressionFlangeRestraint = 2;
    m.LoadPosition = 2;
    m.ZetaChoice = 1;
    m.SimplifiedCriticalMoment = false;
    m.Results.LoadCases = BuildLoadCases(m);
    EXPECT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
    return m;
}

} // namespace steelbeam::test
