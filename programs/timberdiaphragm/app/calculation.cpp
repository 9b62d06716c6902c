#include "programs/timberdiaphragm/app/calculation.h"

#include "programs/timberdiaphragm/analysis/wall_lines.h"
#include "programs/timberdiaphragm/analysis/wind_loads.h"
#include "families/timber/core/rule_messages.h"

#include "platform/core/number_format.h"

#include <cmath>

namespace timberdiaphragm {

namespace {

int material1(const Model& m) { return boardCodeOf(m.Sheathing1Material); }

RuleLayerInput ruleLayer(const Model& m, int layer)
{
    RuleLayerInput r;
    if (layer == 1) {
        r = {material1(m), m.FastenerType1, m.Sheathing1ThicknessValue, m.FastenerDiameter1, m.FastenerLength1,
             m.ThreadLength1, m.HeadDiameter1, m.FastenerTensileStrength1};
    } else {
        r = {m.Sheathing2Material, m.FastenerType2, m.Sheathing2ThicknessValue, m.FastenerDiameter2, m.FastenerLength2,
             m.ThreadLength2, m.HeadDiameter2, m.FastenerTensileStrength2};
    }
    return r;
}

RuleNames ruleNames()
{
    RuleNames n;
    n.FastenerTypeNames.push_back({});
    for (const QString& t : FastenerTypeNames())
        n.FastenerTypeNames.push_back(t.toStdString());
    n.SheathingMaterialNames.push_back({});
    for (const QString& t : SheathingMaterialNames())
        n.SheathingMaterialNames.push_back(t.toStdString());
    // The lists hold 10 and 20 entries; those past the filled ones are empty.
    n.FastenerTypeNames.resize(11);
    n.SheathingMaterialNames.resize(21);
    return n;
}

// The checks of walls, loads and panel sizes that come before the rules.
void checkInputGeometry(const Model& m, MessageList& list)
{
    int wallsX = 0, wallsY = 0;
    for (int i = 1; i <= m.WallCount; ++i) {
        if (m.wall(i, 8) != 0)
            ++wallsX;
        if (m.wall(i, 9) != 0)
            ++wallsY;
    }
    if (m.LoadItemCountX > 0 && wallsX == 0)
        list.add("Es wurde noch keine Wand in x-Richtung eingegeben!");
    if (m.LoadItemCountY > 0 && wallsY == 0)
        list.add("Es wurde noch keine Wand in y-Richtung eingegeben!");

    bool outside = false;
    for (int i = 1; i <= m.WallCount; ++i) {
        for (int c : {1, 3})
            outside |= m.wall(i, c) > m.PlanMaxX || m.wall(i, c) < m.PlanMinX;
        for (int c : {2, 4})
            outside |= m.wall(i, c) > m.PlanMaxY || m.wall(i, c) < m.PlanMinY;
    }
    if (outside)
        list.add("Mindestens eine Wand liegt zumindest teilweise außerhalb vom Grundriss, bitte korrigieren!");

    bool tooFar = false;
    for (int i = 1; i <= m.LoadCount && m.LoadTable.inRange(i, LoadValues); ++i) {
        const float dir = m.LoadTable(i, 1), a = m.LoadTable(i, 4);
        if ((dir == 1 && a > m.DiaphragmHeight) || (dir == 2 && double(a) > m.bx()))
            tooFar = true;
    }
    if (tooFar)
        list.add("Bei mindestens einer Einzellast ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!");

    const double bx = m.bx(), by = m.DiaphragmHeight;
    const bool two = !m.SingleSheathing;
    const double lp[2] = {m.Sheathing1PanelLength / 1000, m.Sheathing2PanelLength / 1000};
    const double bp[2] = {m.Sheathing1PanelWidth / 1000, m.Sheathing2PanelWidth / 1000};
    const int laying = m.LayingDirection;
    if (laying == 1 || laying == 4) {
        for (int l = 0; l < (two ? 2 : 1); ++l) {
            const std::string n = std::to_string(l + 1);
            if (bx < lp[l])
                list.add("Scheibenlänge bx ist kleiner als Plattenlänge der Beplankung " + n + " --> unzulässig!");
            if (by < bp[l])
                list.add("Scheibenhöhe by ist kleiner als Plattenbreite der Beplankung " + n + " --> unzulässig!");
        }
    } else if (laying == 2 || laying == 3) {
        for (int l = 0; l < (two ? 2 : 1); ++l) {
            const std::string n = std::to_string(l + 1);
            if (bx < bp[l])
                list.add("Scheibenlänge bx ist kleiner als Plattenbreite der Beplankung " + n + " --> unzulässig!");
            if (by < lp[l])
                list.add("Scheibenhöhe by ist kleiner als Plattenlänge der Beplankung " + n + " --> unzulässig!");
        }
    }

    // The panel across the ribs must be a multiple of ar (remainder up to 10 mm).
    const double ar = platform::roundHalfEven(m.RibSpacing);
    auto notMultiple = [ar](double dimension) {
        const double d = platform::roundHalfEven(dimension);
        return ar == 0 || std::fmod(d, ar) > 10;
    };
    const bool widthAcross = laying == 1 || laying == 3;
    const double across[2] = {widthAcross ? m.Sheathing1PanelWidth : m.Sheathing1PanelLength,
                              widthAcross ? m.Sheathing2PanelWidth : m.Sheathing2PanelLength};
    for (int l = 0; l < (two ? 2 : 1); ++l) {
        if (notMultiple(across[l]))
            list.add(std::string(widthAcross ? "Plattenbreite" : "Plattenlänge") + " der Beplankung " +
                     std::to_string(l + 1) + " ist kein Vielfaches des Rippenabstandes --> unzulässig!");
    }
}

CheckInput checkInput(const DiaphragmState& s)
{
    const Model& m = s.model;
    CheckInput in;
    in.actions.DiaphragmLength = m.bx();
    in.actions.DiaphragmHeight = m.DiaphragmHeight;
    in.actions.LayingDirection = m.LayingDirection;
    in.actions.EffectiveHeightOption = m.EffectiveHeightOption;
    const DistributionResults& d = s.Distribution;
    in.actions.x = {m.LoadItemCountX, m.WallLineCountX, m.PointLoadCountX, m.OneSidedLoadingX, d.DiaphragmShearX,
                    d.DiaphragmMomentX, m.WindPressureX.num()};
    in.actions.y = {m.LoadItemCountY, m.WallLineCountY, m.PointLoadCountY, m.OneSidedLoadingY, d.DiaphragmShearY,
                    double(d.DiaphragmMomentY), m.WindPressureY.num()};

    in.capacities.SingleSheathing = m.SingleSheathing;
    in.capacities.FreePanelEdges = m.FreePanelEdges.isOn();
    in.capacities.RibSpacing = m.RibSpacing;
    const MaterialValues& v = s.Materials;
    in.capacities.layers[0] = {s.Fasteners.results[0].FastenerRd, m.FastenerSpacing1, m.StaggeredRows1,
                               m.Sheathing1ThicknessValue, v.sheathing[0].Fvd, v.sheathing[0].Fcd};
    in.capacities.layers[1] = {s.Fasteners.results[1].FastenerRd, m.FastenerSpacing2, m.StaggeredRows2,
                               m.Sheathing2ThicknessValue, v.sheathing[1].Fvd, v.sheathing[1].Fcd};
    in.ChordMomentMyd = m.ChordMomentMyd.num();
    in.EdgeRibMomentMyd = m.EdgeRibMomentMyd;
    in.EdgeRibForceX = d.EdgeRibForceX;
    in.EdgeRibForceY = d.EdgeRibForceY;
    in.AreaLoadG = m.AreaLoadG.num();
    in.AreaLoadQ = m.AreaLoadQ;
    in.Sheathing1PanelWidth = m.Sheathing1PanelWidth;
    in.Sheathing1PanelLength = m.Sheathing1PanelLength;
    in.EdgeRibArea = s.EdgeRib.EdgeRibArea;
    in.EdgeRibSectionModulusY = s.EdgeRib.EdgeRibSectionModulusY;
    in.SheathingSectionModulus = s.SheathingSectionModulus;
    in.RibFc0d = v.rib.RibFc0d;
    in.RibFt0d = v.rib.RibFt0d;
    in.RibFmd = v.rib.RibFmd;
    in.Sheathing1Fmd = v.sheathing[0].Fmd;
    in.DiaphragmProportionFlag = s.Rules.DiaphragmProportionFlag;
    in.RibSlendernessFlag = s.Rules.RibSlendernessFlag;
    in.PanelSlendernessFlag = s.Rules.PanelSlendernessFlag;
    return in;
}

void fastenerLayer(const DiaphragmState& s, int layer, FastenerLayerInput& in)
{
    const Model& m = s.model;
    const bool first = layer == 1;
    in.Sheathing = layer;
    in.Material = first ? material1(m) : m.Sheathing2Material;
    in.Board = userBoardRow(s.Boards, first ? boardIndexOf(m.Sheathing1BoardIndex) : m.Sheathing2BoardIndex);
    in.d = first ? m.FastenerDiameter1 : m.FastenerDiameter2;
    in.fuk = first ? m.FastenerTensileStrength1 : m.FastenerTensileStrength2;
    in.t = first ? m.Sheathing1ThicknessValue : m.Sheathing2ThicknessValue;
    in.EnteredThickness = in.t;
    in.l = first ? m.FastenerLength1 : m.FastenerLength2;
    in.lg = first ? m.ThreadLength1 : m.ThreadLength2;
    in.dk = first ? m.HeadDiameter1 : m.HeadDiameter2;
    in.kmod = s.Materials.KmodConnection[std::size_t(layer - 1)];
    in.RibDensity = s.Materials.rib.RibDensity;
    in.BoardDensity = s.Materials.sheathing[std::size_t(layer - 1)].Density;
    in.EdgeRibHeight = m.EdgeRibHeight;
    in.Predrilled = first ? m.Predrilled1 : m.Predrilled2;
    in.Countersunk = first ? m.Countersunk1 : m.Countersunk2;
    in.FastenerVariant = first ? m.FastenerVariant1 : m.FastenerVariant2;
    in.StapleAngleClass = m.StapleAngleClass;
    in.RopeEffect = m.RopeEffect;
}

} // namespace

MaterialInput materialInput(const DiaphragmState& s)
{
    const Model& m = s.model;
    MaterialInput in;
    in.LoadDurationClass = m.LoadDurationClass;
    in.RibMaterial = m.RibMaterial;
    in.layers[0].Material = material1(m);
    in.layers[0].Thickness = m.Sheathing1ThicknessValue;
    // The file keeps a fraction here: only a plain 1 selects NKL 1. A text
    // that is no number fails the test and goes on as NKL 1.
    double serviceClass = 0.0;
    const bool known = m.Sheathing1ServiceClass.toNumber(serviceClass);
    in.layers[0].ServiceClass = !known || serviceClass == 1 ? 1 : 2;
    in.layers[0].Board = userBoardValues(s.Boards, boardIndexOf(m.Sheathing1BoardIndex));
    in.layers[1].Material = m.Sheathing2Material;
    in.layers[1].Thickness = m.Sheathing2ThicknessValue;
    in.layers[1].ServiceClass = m.Sheathing2ServiceClass;
    in.layers[1].Board = userBoardValues(s.Boards, m.Sheathing2BoardIndex);
    return in;
}

PanelRuleInput panelRuleInput(const DiaphragmState& s)
{
    const Model& m = s.model;
    PanelRuleInput in;
    in.SingleSheathing = m.SingleSheathing;
    in.FreePanelEdges = m.FreePanelEdges.isOn();
    in.DiaphragmLength = m.bx();
    in.DiaphragmHeight = m.DiaphragmHeight;
    in.RibSpacing = m.RibSpacing;
    in.LayingDirection = m.LayingDirection;
    in.EdgeRibWidth = m.EdgeRibWidth;
    in.EdgeRibHeight = m.EdgeRibHeight;
    in.InnerRibWidth = m.InnerRibWidth;
    in.InnerRibHeight = m.InnerRibHeight;
    in.RibDensity = s.Materials.rib.RibDensity;
    in.WindPressureX = m.WindPressureX.num();
    in.WindSuctionX = m.WindSuctionX.num();
    in.WindPressureY = m.WindPressureY.num();
    in.WindSuctionY = m.WindSuctionY;
    in.LoadCount = m.LoadCount;
    in.LargestWallGapX = s.LargestWallGapX;
    in.LargestWallGapY = s.LargestWallGapY;
    in.layers[0] = {ruleLayer(m, 1), m.Sheathing1PanelWidth, m.Sheathing1PanelLength, m.FastenerSpacing1,
                    m.Predrilled1};
    in.layers[1] = {ruleLayer(m, 2), m.Sheathing2PanelWidth, m.Sheathing2PanelLength, m.FastenerSpacing2,
                    m.Predrilled2};
    return in;
}

void CollectLoadData(Model& m)
{
    m.LoadItemCountX = m.LoadItemCountY = m.PointLoadCountX = m.PointLoadCountY = 0;
    m.OneSidedLoadingX = m.OneSidedLoadingY = true;
    const double px = m.WindPressureX.num(), sx = m.WindSuctionX.num();
    const double py = m.WindPressureY.num(), sy = m.WindSuctionY;
    m.LoadItemCountX = (px != 0) + (sx != 0);
    m.LoadItemCountY = (py != 0) + (sy != 0);
    if (px != 0 && sx != 0)
        m.OneSidedLoadingX = false;
    if (py != 0 && sy != 0)
        m.OneSidedLoadingY = false;
    int xPressure = 0, xSuction = 0, yPressure = 0, ySuction = 0;
    for (int i = 1; i <= m.LoadCount && m.LoadTable.inRange(i, 2); ++i) {
        const float dir = m.LoadTable(i, 1), side = m.LoadTable(i, 2);
        if (dir == 1) {
            ++m.LoadItemCountX;
            ++m.PointLoadCountX;
            xPressure += side == 1;
            xSuction += side == 2;
        } else if (dir == 2) {
            ++m.LoadItemCountY;
            ++m.PointLoadCountY;
            yPressure += side == 1;
            ySuction += side == 2;
        }
    }
    if (xPressure != 0 && xSuction != 0)
        m.OneSidedLoadingX = false;
    if (yPressure != 0 && ySuction != 0)
        m.OneSidedLoadingY = false;
}

void PrepareCalculationInput(DiaphragmState& s, double bx, double by)
{
    Model& m = s.model;
    m.DiaphragmLength = common::Cell(bx);
    m.DiaphragmHeight = float(by);
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    // The coefficients, and the loads the wind dialog formed from them,
    // follow bx and by before the loads are counted, so that the calculation
    // never pairs new coefficients with loads formed for the old plan.
    if (m.AutomaticWindLoads) {
        m.Wind = GenerateWindLoads(m.BuildingHeight, m.bx(), m.DiaphragmHeight);
        followCommittedWindLoads(m);
    }
    CollectLoadData(m);
    m.Sheathing1ThicknessValue = m.Sheathing1Thickness.num();
    m.Sheathing2ThicknessValue = m.Sheathing2Thickness;
    s.EdgeRib = CalcEdgeRibSectionValues(m.EdgeRibWidth, m.EdgeRibHeight);
    s.InnerRib = CalcInnerRibSectionValues(m.InnerRibWidth, m.InnerRibHeight);
    s.SheathingSectionModulus = CalcSheathingSectionModulus(m.Sheathing1ThicknessValue);
    // The largest gaps between wall lines, or a line and the plan edge.
    s.LargestWallGapX = float(m.GoverningSpanY);
    s.LargestWallGapY = m.GoverningSpanX;
}

void CheckConstructionRules(DiaphragmState& s)
{
    Model& m = s.model;
    MessageList list;
    checkInputGeometry(m, list);

    // The rib values come first: the minimum rib height reads the density of
    // the rib grade now entered, not that of the previous calculation.
    const MaterialInput mat = materialInput(s);
    CalcKmod1(mat, s.Materials);
    SetRibMaterialValues(mat, s.Materials);

    const PanelRuleInput in = panelRuleInput(s);
    const RuleLayerInput& l1 = in.layers[0].fastener;
    const RuleLayerInput& l2 = in.layers[1].fastener;
    const bool two = !m.SingleSheathing;
    CheckFastenerGeometry(list, in, ruleNames());
    CheckSheathingThickness(list, 1, l1, l1.Thickness);
    CheckFastenerDiameter(list, 1, l1, l1.d);
    CheckPenetrationDepth(list, 1, l1, l1.l, l1.Thickness, l1.d);
    CheckFastenerStrength(list, 1, l1, l1.fuk);
    s.EffectiveThreadLength[0] = CheckScrewThreadLength(list, 1, l1, l1.lg);
    if (l1.FastenerType == 2 || l1.FastenerType == 4 || l1.FastenerType == 5)
        CheckScrewHeadDiameter(list, 1, l1, l1.dk);
    CheckFastenerLength(list, 1, l1, l1.l);
    if (in.FreePanelEdges)
        CheckFreeEdges(list, in);
    if (two) {
        CheckSheathingThickness(list, 2, l2, l2.Thickness);
        CheckFastenerDiameter(list, 2, l2, l2.d);
        CheckPenetrationDepth(list, 2, l2, l2.l, l2.Thickness, l2.d);
        CheckFastenerStrength(list, 2, l2, l2.fuk);
        s.EffectiveThreadLength[1] = CheckScrewThreadLength(list, 2, l2, l2.lg);
        if (l2.FastenerType == 2 || l2.FastenerType == 4 || l2.FastenerType == 5)
            CheckScrewHeadDiameter(list, 2, l2, l2.dk);
        CheckFastenerLength(list, 2, l2, l2.l);
    }
    CheckSecondLayerThickness(list, m.SingleSheathing, l1, l2);
    CheckDiaphragmProportions(in, s.Rules);
    CheckRibSlenderness(in, s.Rules);
    CheckPanelSlenderness(in, s.Rules);
    s.Rules.FastenerRd = {s.Fasteners.results[0].FastenerRd, s.Fasteners.results[1].FastenerRd};
    CheckRibMinimumHeight(list, in, 1, s.Rules);
    CheckOverlappingFasteners(list, in);
    CheckFastenerSpacing(list, in, 1);
    CheckFastenerTooLong(list, in, 1, s.Rules);
    if (two) {
        CheckRibMinimumHeight(list, in, 2, s.Rules);
        CheckFastenerSpacing(list, in, 2);
        CheckFastenerTooLong(list, in, 2, s.Rules);
    }
    for (int layer = 0; layer < 2; ++layer)
        s.Fasteners.results[std::size_t(layer)].FastenerRd = s.Rules.FastenerRd[std::size_t(layer)];

    s.MessageList.redim(common::Bounds{1, MaxMessages});
    s.MessageCount = list.MessageCount;
    for (int i = 1; i <= list.stored(); ++i)
        s.MessageList(i) = QString::fromStdString(list.at(i));
}

bool RunCalculation(DiaphragmState& s)
{
    Model& m = s.model;
    DistributionResults& d = s.Distribution;
    DimensionWallResultArrays(d);
    if (WallLinesLeaveAnOffsetMoment(m))
        return false;
    if (m.LoadItemCountX != 0 && m.WallLineCountX == 1)
        CalcSingleWallLineCaseX(m, d);
    if (m.LoadItemCountX != 0 && m.WallLineCountX > 1 &&
        RunFrameModelSequence(m, DirectionX, d) == FrameSolveStatus::Unstable)
        return false;
    if (m.LoadItemCountY != 0 && m.WallLineCountY == 1)
        CalcSingleWallLineCaseY(m, d);
    if (m.LoadItemCountY != 0 && m.WallLineCountY > 1 &&
        RunFrameModelSequence(m, DirectionY, d) == FrameSolveStatus::Unstable)
        return false;

    const RuleLayerInput l1 = ruleLayer(m, 1), l2 = ruleLayer(m, 2);
    const double rho = s.Materials.rib.RibDensity;
    CalcFastenerSpacings(l1, m.Predrilled1, rho, m.StapleAngle, s.Spacings[0]);
    CalcFastenerSpacings(l2, m.Predrilled2, rho, m.StapleAngle, s.Spacings[1]);

    const MaterialInput mat = materialInput(s);
    CalcKmod1(mat, s.Materials);
    if (!m.SingleSheathing)
        CalcKmod2(mat, s.Materials);
    SetRibMaterialValues(mat, s.Materials);
    SetSheathingMaterialValues1(mat, s.Materials);
    if (!m.SingleSheathing)
        SetSheathingMaterialValues2(mat, s.Materials);

    FastenerCalculation& f = s.Fasteners;
    f.FastenerMethod = m.FastenerMethod;
    f.SingleSheathing = m.SingleSheathing;
    f.FreePanelEdges = m.FreePanelEdges.isOn();
    f.RdIncrease20 = m.RdIncrease20;
    f.FastenerTypes = {m.FastenerType1, m.FastenerType2};
    fastenerLayer(s, 1, f.layers[0]);
    fastenerLayer(s, 2, f.layers[1]);
    DispatchFastenerCapacity1(f);
    // With one sheathing too; its result is not used then.
    DispatchFastenerCapacity2(f);
    // The capacity routines may take a countersunk head off the thickness.
    m.Sheathing1ThicknessValue = f.layers[0].t;
    if (!m.SingleSheathing)
        m.Sheathing2ThicknessValue = f.layers[1].t;

    const CheckInput in = checkInput(s);
    CalcShearCapacity0(in.capacities, s.Checks.capacities);
    CalcShearCapacity90(in.capacities, s.Checks.capacities);
    RunDesignChecks(in, s.Checks);
    EvaluateCheckResults(in, s.Checks);
    s.AllChecksPassed = s.Checks.AllChecksPassed;
    return true;
}

} // namespace timberdiaphragm
