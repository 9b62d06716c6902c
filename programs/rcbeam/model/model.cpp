/*
 * Holds the fixed lists of concrete classes, action types and reinforcement, and gives a beam
 * position its start values. The constructor builds the class names and leaves the rest to
 * resetInput, which also calls clearChosenReinforcement and fillReinforcementCatalogue. The
 * catalogue's mesh names depend on MeshDuctility, so that field has to be set before the catalogue
 * is filled. List numbers count from 1 while the tables count from 0, hence the subtraction at
 * every lookup.
 */
#include "programs/rcbeam/model/model.h"

namespace rcbeam {

namespace {

const char* const kConcreteClasses[ConcreteClassCount] = {
    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60",
    "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38", "LC40/44", "LC45/50", "LC50/55"};

// The umlauts make these UTF-8 texts, so they are read with fromUtf8; the plain ASCII class names
// above can go through fromLatin1.
const char* const kActionTypes[ActionTypeCount] = {
    "1 = Wohn-/Aufenthaltsräume", "2 = Büros", "3 = Versammlungsräume", "4 = Verkaufsräume", "5 = Lagerräume",
    "6 = Schneelasten H <= 1000m NN", "7 = Schneelasten H > 1000m NN", "8 = Windlasten", "9 = Temperatur (nicht Brand)",
    "10 = Kategorie F (F <=30 kN)", "11 = Kategorie G (F <=160 kN)", "12 = Kategorie H (Dächer)",
    "13 = sonstige Einwirkungen"};

const char* const kBars[9] = {"Ø6", "Ø8", "Ø10", "Ø12", "Ø14", "Ø16", "Ø20", "Ø25", "Ø28"};
const char* const kMeshes[15] = {"Q188", "Q257", "Q335", "Q377", "Q513", "R188", "R257", "R335",
                                 "R377", "R513", "Q424", "Q524", "Q636", "R424", "R524"};
// One area per catalogue entry, in the order of kBars followed by kMeshes. Entry 7 is Ø20 with
// 3.14, entry 12 is kMeshes[2], Q335, with 3.35. A change in one list must be made at the same
// place in the other.
constexpr double kAreas[CatalogueEntries] = {0.283, 0.503, 0.785, 1.131, 1.54, 2.01, 3.14, 4.91, 6.16, 1.88, 2.57, 3.35,
                                             3.77, 5.13, 1.88, 2.57, 3.35, 3.77, 5.13, 4.24, 5.24, 6.36, 4.24, 5.24};

} // namespace

Model::Model()
{
    // Room for 20 names, of which the loop fills the first 18.
    ConcreteClassNames.redim(Bounds{1, 20});
    for (int i = 1; i <= ConcreteClassCount; ++i)
        ConcreteClassNames(i) = concreteClassName(i);
    ReinforcementAreas.redim(Bounds{1, CatalogueEntries});
    resetInput(*this, false);
}

// The test is against the bounds of SpanData, not SpanCount: a row beyond the entered spans still
// returns what it holds, and only an index outside the array gives 0.
double Model::spanLength(int span) const
{
    return SpanData.inRange(span, 1) ? SpanData(span, 1) : 0.0;
}

// AnalysisCurrent, DesignCurrent and FileSaved are not touched, nor are SectionInertias and
// EffectiveWidths, so a caller that resets a position already in use has to deal with those
// itself.
void resetInput(Model& m, bool keepConcreteClass)
{
    const std::int16_t concrete = m.ConcreteClass;
    m.SpanCount = 1;
    m.SpanData.redim(Bounds{1, 30}, Bounds{0, 2});
    // The start system is a single span, number 1, 5 m long with stiffness ratio 1.
    m.SpanData(1, 0) = 1;
    m.SpanData(1, 1) = 5;
    m.SpanData(1, 2) = 1;
    m.SpanSections.redim(Bounds{1, 20}, Bounds{1, 4});
    // A rectangle of 30 by 70 cm; only b0 and h0 are given, the flange columns 3 and 4 get no
    // value here.
    m.SpanSections(1, 1) = 30;
    m.SpanSections(1, 2) = 70;
    m.LeftEndCondition = 0;
    m.RightEndCondition = 0;
    m.LeftCantileverLength = 0;
    m.RightCantileverLength = 0;
    m.CantileverSections.redim(Bounds{1, 8});
    m.LeftRestraintPercent = 0;
    m.RightRestraintPercent = 0;
    m.LeftColumnArrangement = 1;
    m.RightColumnArrangement = 1;
    m.LeftLowerColumnWidth = m.LeftUpperColumnWidth = m.RightLowerColumnWidth = m.RightUpperColumnWidth = 30;
    m.LeftLowerColumnDepth = m.LeftUpperColumnDepth = m.RightLowerColumnDepth = m.RightUpperColumnDepth = 30;
    m.LeftLowerColumnHeight = m.LeftUpperColumnHeight = m.RightUpperColumnHeight = 3;
    m.RightLowerColumnHeight = 3;
    m.LeftColumnFarEnds = m.KeptOneLeft = m.KeptOneRight = 1;
    m.RightColumnFarEnds = 1;
    m.SupportKinds.redim(Bounds{1, 25});
    for (int i = 1; i <= 25; ++i)
        m.SupportKinds(i) = 1;
    m.SupportWidths.redim(Bounds{1, 22});
    for (int i = 1; i <= 22; ++i)
        m.SupportWidths(i) = 24;
    m.SectionType = 1;

    // Without keepConcreteClass the class becomes 3, which is "C20/25" in the list.
    m.ConcreteClass = keepConcreteClass ? concrete : std::int16_t(3);
    m.DryDensity = 2200;
    m.AxisDistanceD1 = m.AxisDistanceD2 = 5;
    m.ConcreteCoverTop = m.ConcreteCoverBottom = 3.5;
    m.MomentRounding = 0;
    m.FaceMoments = -1;
    m.StaggerSpanReinforcement = 0;
    m.MinimumReinforcement = true;
    m.FixedStrutAngle = false;
    m.StrutAngle = 45;
    m.PrecastGammaC = 0;
    m.CheckFlangeShear = -1;
    m.FlangeShearSectionCount = 4;
    m.CrackClass = 2;
    m.CheckJoint = 0;
    m.JointWidth = 20;
    m.JointReinforcementAngle = 90;
    m.JointSteelYieldStrength = 500;
    m.JointRoughness = 3;
    m.ChooseReinforcement = 0;
    m.AlwaysOneWhole = 1;
    m.AlwaysOneNumber = 1;
    m.AlwaysZeroA = m.AlwaysZeroB = 0;
    m.DesignWorkHeight = m.DesignWorkWidth = 0;
    clearChosenReinforcement(m);
    // Must come before the catalogue is filled, because the mesh names take their ending from it.
    m.MeshDuctility = 1;
    fillReinforcementCatalogue(m);

    m.LoadCount = 0;
    // The table keeps one row even with no loads, so LoadCount, not the table's size, tells how
    // many rows count.
    m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    m.CantileverLoadCount = 0;
    m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    m.BeamLoadG = m.BeamLoadQ = 0;
    m.BeamLoadQActionType = 1;
    m.StripLoadG = m.StripLoadQ = 0;
    m.SelfWeightOn = m.SelfWeightWebOnly = 0;
    m.SnowWindPerSpan = m.SnowExceptional23 = m.SnowExceptionalOnly = 0;
    m.NoPsi0 = -1;
    m.HasSnowLoads = false;
    m.HasTSection = false;
    m.LoadRemarks.redim(Bounds{1, 3}, Bounds{1, MaxLoadRows});

    m.InputRemarkLines.redim(Bounds{1, 8});
    m.InputRemarkLineCount = 0;
    m.remarks.reset();
    m.PrintPicturePath.clear();
    m.PrintPictureHeight = Cell(0);
    m.PrintPictureWidth = 0;
    m.RemarkTargetBeamLoad = Cell();
    m.RemarkTargetLoadRow = Cell();
    m.RemarkTargetCantileverRow = 0;
}

void fillReinforcementCatalogue(Model& m)
{
    m.ReinforcementAreas.redim(Bounds{1, CatalogueEntries});
    for (int i = 1; i <= CatalogueEntries; ++i)
        m.ReinforcementAreas(i) = kAreas[i - 1];
    nameReinforcement(m);
}

// The names reflect MeshDuctility at the moment of the call and have to be rebuilt after it
// changes. Entry 10 is "Q188A" for ductility 1 and "Q188B" for any other value; bars get no
// ending.
void nameReinforcement(Model& m)
{
    m.ReinforcementNames.redim(Bounds{1, CatalogueEntries});
    const QString suffix = m.MeshDuctility == 1 ? QStringLiteral("A") : QStringLiteral("B");
    for (int i = 1; i <= 9; ++i)
        m.ReinforcementNames(i) = QString::fromUtf8(kBars[i - 1]);
    for (int i = 10; i <= CatalogueEntries; ++i)
        m.ReinforcementNames(i) = QString::fromLatin1(kMeshes[i - 10]) + suffix;
}

void clearChosenReinforcement(Model& m)
{
    const Bounds room{1, ChosenSlots};
    const Bounds sides{1, 2};
    m.ChosenSpanBarCounts.redim(room, sides, Bounds{1, 9});
    m.ChosenSupportBarCounts.redim(room, sides, Bounds{1, 9});
    m.ChosenLinkFlags.redim(room, sides, Bounds{1, 9});
    m.ChosenLinkLegs.redim(room, sides, Bounds{1, 9});
    m.ChosenLinkSpacings.redim(room, sides, Bounds{1, 9});
    // The mesh flags run over all 24 entries, so a catalogue number indexes them directly, while
    // the other choice arrays have nine places per side.
    m.ChosenSpanMeshFlags.redim(room, sides, Bounds{1, CatalogueEntries});
    m.ChosenSupportMeshFlags.redim(room, sides, Bounds{1, CatalogueEntries});
    m.ChosenSpanMeshSpacings.redim(room, sides, Bounds{1, 9});
    m.ChosenSupportMeshSpacings.redim(room, sides, Bounds{1, 9});
    // Runs after the redims, which would otherwise discard the spacings set here.
    for (int i = 1; i <= ChosenSlots; ++i)
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= 9; ++k)
                m.ChosenLinkSpacings(i, s, k) = m.ChosenSpanMeshSpacings(i, s, k) = m.ChosenSupportMeshSpacings(i, s, k) = 5;
    m.ChosenSpanSteel.redim(room, sides);
    m.ChosenSupportSteel.redim(room, sides);
    m.ChosenLinkSteel.redim(room, sides);
    m.ChosenSpanPlateSteel.redim(room, sides);
    m.ChosenSupportPlateSteel.redim(room, sides);
}

// Class 10 gives "LC12/13", the first of the LC classes; 0 or 19 gives an empty string.
QString concreteClassName(int cls)
{
    return cls >= 1 && cls <= ConcreteClassCount ? QString::fromLatin1(kConcreteClasses[cls - 1]) : QString();
}

QString actionTypeName(int type)
{
    return type >= 1 && type <= ActionTypeCount ? QString::fromUtf8(kActionTypes[type - 1]) : QString();
}

} // namespace rcbeam
