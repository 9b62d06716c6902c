/*
 * Builds the list of profile series, loads their tables and gives a beam position its starting
 * input. The series order fixes the series numbers that ProfileSeries and ComputeSectionValues
 * rely on. A Model resets itself when constructed: resetInput sizes the span table and then calls
 * resetSpansAndLoads, which writes into it. The small queries read the same fields without
 * changing them.
 */
#include "programs/steelbeam/model/model.h"
#include "programs/steelbeam/model/own_profile_file.h"

#include "common/core/steel_profile_series.h"

#include <QDir>

#include <algorithm>

namespace steelbeam {

const std::array<common::ProfileSeriesInfo, SeriesCount>& ProfileSeriesList()
{
    // The suite's series with the own profiles in front of the I profiles.
    static const std::array<common::ProfileSeriesInfo, SeriesCount> list = [] {
        // Stops the build when the suite gains or loses a series, since the fixed positions below
        // would then no longer match the series numbers.
        static_assert(SeriesCount == common::kSteelProfileSeriesCount + 1);
        const auto& suite = common::SteelProfileSeries();
        std::array<common::ProfileSeriesInfo, SeriesCount> l{};
        // Leaves out the suite's last series: its 28 predecessors fill elements 0 to 27, own
        // profiles take element 28 (series 29), and the last one moves to element 29 (series 30).
        std::copy(suite.begin(), suite.end() - 1, l.begin());
        l[SeriesCount - 2] = {"eigene Profile", "Profildatei.dat", OwnProfileValues, &readOwnProfileSeries};
        l[SeriesCount - 1] = suite.back();
        return l;
    }();
    return list;
}

common::ProfileTable LoadProfileTables(const QString& folder, QStringList* problems, bool* ownProfilesUnread)
{
    // A table edited by hand keeps the profiles it still holds.
    QStringList found;
    // Collected in a local list so that the test below sees the problems of this load and not
    // those the caller's list already holds.
    common::ProfileTable t = common::LoadProfileTables(folder, ProfileSeriesList(), &found,
                                                       common::DamagedProfileFile::ReadAsFarAsItGoes);
    if (ownProfilesUnread) {
        // A refusal is recognised by its text: the message has to begin with the native path of
        // the own-profile file and a comma. Changing that wording or the path form makes the flag
        // stay false.
        const QString own = QDir::toNativeSeparators(QDir(folder).filePath(kOwnProfileFile)) + QStringLiteral(", ");
        *ownProfilesUnread = std::any_of(found.cbegin(), found.cend(), [&](const QString& p) { return p.startsWith(own); });
    }
    if (problems)
        *problems += found;
    return t;
}

Model::Model()
{
    resetInput(*this);
}

// A span number outside the table gives 0 instead of an access out of bounds.
double Model::spanLength(int span) const
{
    return SpanData.inRange(span, 1) ? SpanData(span, 1) : 0.0;
}

// Loads are compared with exactly 0, so an uplift counts as a load too. After resetInput this is
// false, because the self weight is switched on.
bool Model::carriesNoLoad() const
{
    return LoadCount == 0 && CantileverLoadCount == 0 && BeamLoadG == 0 && BeamLoadQ == 0 && SelfWeightOn == 0;
}

bool Model::cantileverBelowZero() const
{
    return (LeftEndCondition == 2 && LeftCantileverLength < 0) || (RightEndCondition == 2 && RightCantileverLength < 0);
}

// Needs SpanData to be sized already, as it writes row 1 straight away. The load tables shrink to
// one row though there are no loads, so the counts and not the table sizes tell how many rows are
// in use.
void resetSpansAndLoads(Model& m)
{
    m.SpanCount = 1;
    m.SpanData(1, 0) = 1;
    m.SpanData(1, 1) = 5;
    m.SpanData(1, 2) = 1;
    m.LoadCount = 0;
    m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    m.CantileverLoadCount = 0;
    m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
}

void resetInput(Model& m)
{
    // Has to come before resetSpansAndLoads, which fills the first row of this table.
    m.SpanData.redim(Bounds{1, 2 * MaxSpans}, Bounds{0, 2});
    resetSpansAndLoads(m);
    m.LeftEndCondition = m.RightEndCondition = 0;
    m.LeftCantileverLength = m.RightCantileverLength = 0;
    m.GirderCount = 1;
    m.ProfileSeries = 1;
    m.SelectedProfileIndex = 1;
    m.ProfileRotated = 0;
    m.WeldedProfile = 0;
    m.SteelGrade = 1;
    m.OtherMaterialName = QStringLiteral("Aluminium ");
    m.YieldStrength = 240;
    m.ElasticModulus = 21000;
    m.OtherMaterialModulus = 20000;
    m.PartialFactorSteel = 1.1;
    m.StressMethod = 1;
    m.ApplyAlphaPlStar = -1;
    m.SteelLocalPlasticity = true;
    m.SteelAngleStressIncrease = true;
    m.SimplifiedCriticalMoment = true;
    m.CompressionFlangeRestraint = 1;
    m.RestraintSpacing = 0;
    m.ZetaChoice = 4;
    m.FireProtection = 1;
    m.CorrosionProtectionNote = 0;
    m.BeamLoadG = 0;
    m.BeamLoadQ = 0;
    m.SelfWeightOn = -1;
    m.SnowWindPerSpan = 0;
    m.SnowExceptional23 = 0;
    m.SnowExceptionalOnly = 0;
    m.LoadPosition = 1;
    m.HasSnowLoads = false;
    m.LoadRemarks.redim(Bounds{1, 3}, Bounds{1, MaxLoadRows});
    m.RemarkBoxLines.redim(Bounds{1, RemarkBoxLineCount});
    m.RemarkLines.redim(Bounds{1, MaxRemarkLines});
    m.RemarkLineCount = 0;
    m.PrintPicturePath.clear();
    m.PrintPictureHeight = common::Cell(0);
    m.PrintPictureWidth = 0;
}

} // namespace steelbeam
