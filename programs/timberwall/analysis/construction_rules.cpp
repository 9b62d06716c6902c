/*
 * Compares the entered sizes, boards and fasteners with construction limits and collects messages
 * for what fails. CheckConstructionRules drives it in a fixed order: rib material values, wall
 * length and rib count, fastener geometry and admission, the rules per sheathing, then
 * slenderness, widths and spacings. The model is flattened into small records because the shared
 * routines take those. The two fastener capacities go through a local state and back, so a run
 * changes the model as well as the list.
 */
#include "programs/timberwall/analysis/construction_rules.h"

#include "families/timber/core/panel_rules.h"

#include <cmath>
#include <optional>

namespace timberwall {

using timber::RuleLayerInput;

// The braces fill the record by position, so the values must follow the field order of
// RuleLayerInput. A layer number other than 1 gives sheathing 2. The board of sheathing 1 is
// converted to a code first, that of sheathing 2 is passed directly.
RuleLayerInput ruleLayer(const Model& m, int layer)
{
    if (layer == 1)
        return {boardCodeOf(materialCodeOf(m.Sheathing1Material)), m.FastenerType1, m.Sheathing1ThicknessValue,
                m.FastenerDiameter1, m.FastenerLength1, m.ThreadLength1, m.HeadDiameter1, m.FastenerTensileStrength1};
    return {m.Sheathing2Material, m.FastenerType2, m.Sheathing2ThicknessValue, m.FastenerDiameter2,
            m.FastenerLength2, m.ThreadLength2, m.HeadDiameter2, m.FastenerTensileStrength2};
}

namespace {

// A copy, not a view: later changes to the model do not reach it. It has to be built after the rib
// material values are set, because RibDensity is copied here.
timber::PanelRuleInput panelRuleInput(const Model& m)
{
    timber::PanelRuleInput in;
    in.SingleSheathing = m.SingleSheathing;
    in.RibSpacing = m.WallRibSpacing;
    in.EdgeRibWidth = m.EdgeRibWidth;
    in.EdgeRibHeight = m.EdgeRibHeight;
    in.InnerRibWidth = m.InnerRibWidth;
    in.InnerRibHeight = m.InnerRibHeight;
    in.RibDensity = m.Materials.rib.RibDensity;
    in.layers[0] = {ruleLayer(m, 1), m.Sheathing1PanelWidth, 0, m.FastenerSpacing1, m.Predrilled1};
    in.layers[1] = {ruleLayer(m, 2), m.Sheathing2PanelWidth, 0, m.FastenerSpacing2, m.Predrilled2};
    return in;
}

std::string opening(int layer) { return layer == 2 ? "Beplankung 2: " : "Beplankung 1: "; }

void geometryOfLayer(const Model& m, MessageList& list, int layer)
{
    const RuleLayerInput f = ruleLayer(m, layer);
    const std::string o = opening(layer);
    const int type = f.FastenerType;
    // Equal lengths are refused too: lg = 60 with l = 60 gives the message, lg = 59 does not.
    if ((type == 2 || type == 4 || type == 5) && f.l <= f.lg)
        list.add(o + "Die Gewinde-/Rillenlänge lg muss kleiner sein als die Länge l! Bitte ändern!");
    // Types 3 and 8 are the staples, which slipModulus also treats apart, so no head diameter is
    // compared for them.
    if (type != 3 && type != 8 && f.dk <= f.d)
        list.add(o + "Der Kopfdurchmesser dk muss größer sein als der Durchmesser d! Bitte ändern!");
    // The fastener may end flush with the far side of the edge rib: with a rib height of 120 and a
    // board of 15, l = 135 passes and 140 is refused.
    if (m.EdgeRibHeight + f.Thickness < f.l)
        list.add(o + "Die Länge l des VM ist größer als die Wanddicke + Beplankung " + std::to_string(layer) +
                 "! Bitte ändern!");
}

// Board codes 3 to 6 refuse fastener types 1 to 5, code 7 refuses types 4 to 8, and codes 1, 2 and
// 8 upwards refuse types 6 to 8. Board 4 with type 3 is thus refused, board 4 with type 6 is not.
void admissionOfLayer(const Model& m, MessageList& list, int layer)
{
    const RuleLayerInput f = ruleLayer(m, layer);
    const std::string o = opening(layer);
    const int type = f.FastenerType;
    // The first layer's code is a variant: a fraction falls in the range it
    // lies in (8,5 is "8 and above") and matches none of the single codes;
    // the message names the entry it rounds to.
    const double board = layer == 1 ? materialCodeOf(m.Sheathing1Material) : double(m.Sheathing2Material);
    bool refused = false;
    if (board >= 3 && board <= 6)
        refused = type >= 1 && type <= 5;
    else if (board == 7)
        refused = type >= 4 && type <= 8;
    else if (board == 1 || board == 2 || board >= 8)
        refused = type >= 6 && type <= 8;
    // The message names the board from the name list. The entry is counted
    // before its text is formed, so a code whose entry lies beyond the list
    // leaves an empty line that still blocks the calculation.
    const int entry = listEntryOf(board);
    if (refused && entry >= 1 && entry <= SheathingMaterialNames().size())
        list.add(o + tableEntry(FastenerTypeNames(), type).toStdString() + " sind für " +
                 tableEntry(SheathingMaterialNames(), entry).toStdString() +
                 " nicht zulässig! Bitte ändern!");
    else if (refused)
        list.add(std::string());
    // This limit and the next do not depend on the board, so one fastener can give an admission
    // message and a diameter message. Exactly 4 mm and exactly 8 mm pass.
    if (type == 6 && f.d < 4)
        list.add(o + "Durchmesser der Schnellbauschrauben muss >= 4 mm sein! Bitte ändern!");
    if (type == 5 && f.d > 8)
        list.add(o + "Durchmesser der Schrauben darf max. 8 mm betragen! Bitte ändern!");
}

void layerRules(MessageList& list, int layer, const RuleLayerInput& f)
{
    using namespace timber;
    CheckSheathingThickness(list, layer, f, f.Thickness);
    CheckFastenerDiameter(list, layer, f, f.d);
    CheckPenetrationDepth(list, layer, f, f.l, f.Thickness, f.d);
    CheckFastenerStrength(list, layer, f, f.fuk);
    CheckScrewThreadLength(list, layer, f, f.lg);
    if (f.FastenerType == 2 || f.FastenerType == 4 || f.FastenerType == 5)
        CheckScrewHeadDiameter(list, layer, f, f.dk);
    CheckFastenerLength(list, layer, f, f.l);
}

// H is in m and bp in mm, hence the 1000. A wall of 2.6 m needs 0.65 m, so a panel of 625 mm gives
// the message and one of 1250 mm does not. A horizontal joint lifts the rule.
void panelWidth(MessageList& list, int layer, bool joint, double H, double bp)
{
    if (!joint && H / 4 > bp / 1000)
        list.add(opening(layer) + "Breite der Platte zu klein! Muß mindestens ein Viertel der Tafelhöhe sein!");
}

} // namespace

void CheckFastenerGeometry(const Model& m, MessageList& list)
{
    geometryOfLayer(m, list, 1);
    if (!m.SingleSheathing)
        geometryOfLayer(m, list, 2);
    admissionOfLayer(m, list, 1);
    if (!m.SingleSheathing)
        admissionOfLayer(m, list, 2);
}

// One broken condition is enough to add both messages. With H = 3 m the wall must be at least 1 m
// long and the panels in use at least 750 mm wide. Unlike panelWidth, this rule does not exempt
// panels with a horizontal joint.
void CheckDeflectionConditions(const Model& m, MessageList& list)
{
    const double L = m.WallLength, H = m.WallHeight;
    const bool shortWall = L < H / 3;
    const bool narrow1 = H / 4 > m.Sheathing1PanelWidth / 1000;
    const bool narrow2 = !m.SingleSheathing && H / 4 > m.Sheathing2PanelWidth / 1000;
    if (shortWall || narrow1 || narrow2) {
        list.add("Randbedingungen nach 8.7.5(8) nicht eingehalten! Nachweis der horizontalen Verformung und "
                 "Berücksichtigung von Imperfektionen erforderlich!");
        list.add("Randbedingungen zur vereinfachten Berechnung von Wandtafeln unter horizontaler "
                 "Scheibenbeanspruchung nach 8.7.5(8) nicht eingehalten!");
    }
}

// The ratio is height over width: 60 x 240 gives 4 and passes, 60 x 260 gives 4.33 and does not. A
// width of 0 skips its rib instead of dividing by it, and the inner rib is reported only if the
// edge rib raised no message.
void CheckRibSlenderness(const Model& m, MessageList& list)
{
    if (!m.SingleSheathing)
        return;
    if (m.EdgeRibWidth != 0 && m.EdgeRibHeight / m.EdgeRibWidth > 4)
        list.add("Verhältnis b/h der Randrippen darf bei einseitiger Beplankung maximal 4 sein!");
    else if (m.InnerRibWidth != 0 && m.InnerRibHeight / m.InnerRibWidth > 4)
        list.add("Verhältnis b/h der Innenrippen darf bei einseitiger Beplankung maximal 4 sein!");
}

void CheckPanelSlenderness(const Model& m, MessageList& list)
{
    // Both thicknesses take part, also on a one-sided wall, whose t2 is the
    // stored thickness of sheathing 2.
    const double e = m.WallRibSpacing, t1 = m.Sheathing1ThicknessValue;
    const double t2 = m.Sheathing2ThicknessValue;
    // Equality is enough: 12.5 mm allows a spacing of 625 mm, 12 mm just 600. A thickness of 2 mm
    // or less on either sheathing ends the rule without a message.
    if ((50 * t1 >= e && 50 * t2 >= e) || t1 <= 2 || t2 <= 2)
        return;
    list.add("Rippenabstand zu groß bzw. Beplankungsdicke zu klein! Der Rippenabstand ar darf maximal 50*t betragen!");
}

void CheckPanelWidth1(const Model& m, MessageList& list)
{
    // An empty flag or a text that is no number cannot be compared: the rule
    // gives no message. A narrow panel is still caught by the 8.7.5(8) rule.
    const common::Cell& flag = m.Sheathing1HorizontalJoint;
    const std::optional<bool> joint = jointOf(flag);
    if (!joint || flag.isEmpty())
        return;
    panelWidth(list, 1, *joint, m.WallHeight, m.Sheathing1PanelWidth);
}

void CheckPanelWidth2(const Model& m, MessageList& list)
{
    panelWidth(list, 2, m.Sheathing2HorizontalJoint, m.WallHeight, m.Sheathing2PanelWidth);
}

void CheckConstructionRules(Model& m, const UserBoards& boards, MessageList& list)
{
    list.clear();
    const bool two = !m.SingleSheathing;
    const double L = m.WallLength;

    // The rib values of the grade now entered: the minimum rib height reads
    // its density.
    const timber::MaterialInput mat = materialInput(m, boards);
    timber::CalcKmod1(mat, m.Materials);
    timber::SetRibMaterialValues(mat, m.Materials);

    // Spacing and rib width are in mm, the wall length in m. With 625 mm spacing and 60 mm edge
    // ribs the shortest wall is 0.505 m.
    if (m.WallRibSpacing / 1000 - 2 * m.EdgeRibWidth / 1000 > L)
        list.add("Wandlänge ist kleiner als Rippenabstand - 2 x b,Randrippe --> unzulässig!");
    if (m.Sheathing1PanelWidth / 1000 > L)
        list.add("Wandlänge ist kleiner Plattenbreite der Beplankung 1 --> unzulässig!");
    if (two && m.Sheathing2PanelWidth / 1000 > L)
        list.add("Wandlänge ist kleiner Plattenbreite der Beplankung 2 --> unzulässig!");
    // The per-rib tables end at 200: the right edge rib of a longer wall would
    // get no forces and no checks.
    if (m.RibCount > MaxRibs)
        list.add("Zu viele Rippen (max. 200)! Bitte Wandlänge oder Rippenabstand ändern!");

    CheckFastenerGeometry(m, list);
    const RuleLayerInput l1 = ruleLayer(m, 1), l2 = ruleLayer(m, 2);
    layerRules(list, 1, l1);
    if (two)
        layerRules(list, 2, l2);
    timber::CheckSecondLayerThickness(list, m.SingleSheathing, l1, l2);

    CheckDeflectionConditions(m, list);
    CheckRibSlenderness(m, list);
    CheckPanelSlenderness(m, list);

    const timber::PanelRuleInput in = panelRuleInput(m);
    timber::PanelRuleState state;
    // The shared rules can set a capacity to 0, and they do so in this local state. The writes at
    // the end carry it back; without them the model would keep the capacity from before the check.
    state.FastenerRd = {m.FastenerRd1, m.FastenerRd2};
    timber::CheckRibMinimumHeight(list, in, 1, state);
    timber::CheckOverlappingFasteners(list, in);
    timber::CheckFastenerSpacing(list, in, 1);
    CheckPanelWidth1(m, list);
    timber::CheckFastenerTooLong(list, in, 1, state);
    if (two) {
        timber::CheckRibMinimumHeight(list, in, 2, state);
        timber::CheckFastenerSpacing(list, in, 2);
        CheckPanelWidth2(m, list);
        timber::CheckFastenerTooLong(list, in, 2, state);
    }
    m.FastenerRd1 = state.FastenerRd[0];
    m.FastenerRd2 = state.FastenerRd[1];
}

} // namespace timberwall
