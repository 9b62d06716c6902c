#include "families/timber/core/panel_rules.h"

#include "families/timber/core/numeric_helpers.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace timber {

namespace {

std::string opening(int layer) { return layer == 2 ? "Beplankung 2: " : "Beplankung 1: "; }

// Index 0 is no entry.
bool inList(const std::vector<std::string>& names, int code) { return code >= 1 && std::size_t(code) < names.size(); }

std::string nameOf(const std::vector<std::string>& names, int code)
{
    return inList(names, code) ? names[std::size_t(code)] : std::string();
}

void dimensions(MessageList& list, int layer, const RuleLayerInput& f, double h)
{
    const std::string o = opening(layer);
    const int type = f.FastenerType;
    if ((type == 2 || type == 4 || type == 5) && f.lg >= f.l)
        list.add(o + "Die Gewinde-/Rillenlänge lg muss kleiner sein als die Länge l! Bitte ändern!");
    if (type != 3 && type != 8 && f.dk <= f.d)
        list.add(o + "Der Kopfdurchmesser dk muss größer sein als der Durchmesser d! Bitte ändern!");
    if (h + f.Thickness < f.l)
        list.add(o + "Die Länge l des VM ist größer als die Rippenhöhe + Beplankung " + std::to_string(layer) +
                 "! Bitte ändern!");
}

void admission(MessageList& list, int layer, const RuleLayerInput& f, const RuleNames& names)
{
    const std::string o = opening(layer);
    const int type = f.FastenerType, m = f.Material;
    // A type outside the board's admitted set is refused, a code no list
    // entry names (one from a file) too.
    bool refused = false;
    if (m >= 3 && m <= 6)
        refused = type < 6 || type > 8;
    else if (m == 7)
        refused = type < 1 || type > 3;
    else if (m == 1 || m == 2 || m >= 8)
        refused = type < 1 || type > 5;
    if (refused) {
        // A name the lists do not hold leaves the counted line blank.
        const bool named = inList(names.FastenerTypeNames, type) && inList(names.SheathingMaterialNames, m);
        list.add(named ? o + nameOf(names.FastenerTypeNames, type) + " sind für " +
                             nameOf(names.SheathingMaterialNames, m) + " nicht zulässig! Bitte ändern!"
                       : std::string());
    }
    if (type == 6 && f.d < 4)
        list.add(o + "Durchmesser der Schnellbauschrauben muss >= 4 mm sein! Bitte ändern!");
    if (type == 5 && f.d > 8)
        list.add(o + "Durchmesser der Schrauben darf max. 8 mm betragen! Bitte ändern!");
}

} // namespace

void CheckFastenerGeometry(MessageList& list, const PanelRuleInput& in, const RuleNames& names)
{
    dimensions(list, 1, in.layers[0].fastener, in.EdgeRibHeight);
    if (!in.SingleSheathing)
        dimensions(list, 2, in.layers[1].fastener, in.EdgeRibHeight);
    admission(list, 1, in.layers[0].fastener, names);
    if (!in.SingleSheathing)
        admission(list, 2, in.layers[1].fastener, names);
}

void CheckFreeEdges(MessageList& list, const PanelRuleInput& in)
{
    const PanelLayerInput& p1 = in.layers[0];
    const PanelLayerInput& p2 = in.layers[1];
    const bool alongLength = in.LayingDirection == 1 || in.LayingDirection == 3;
    bool ok = true;
    ok &= in.RibSpacing <= 0.75 * (alongLength ? p1.PanelLength : p1.PanelWidth);
    if (!in.SingleSheathing)
        ok &= in.RibSpacing <= 0.75 * (alongLength ? p2.PanelLength : p2.PanelWidth);
    ok &= 1.5 * (in.WindPressureX + in.WindSuctionX) <= 5;
    ok &= 1.5 * (in.WindPressureY + in.WindSuctionY) <= 5;
    ok &= in.LoadCount == 0;
    const bool swapped = in.LayingDirection == 2 || in.LayingDirection == 3;
    const double sx = swapped ? p1.PanelLength : p1.PanelWidth;
    const double sy = swapped ? p1.PanelWidth : p1.PanelLength;
    // A panel size of 0 leaves the count at 0, as the skipped division did.
    const double nx = sx == 0 ? 0 : 1000 * double(in.LargestWallGapX) / sx;
    const double ny = sy == 0 ? 0 : 1000 * in.LargestWallGapY / sy;
    ok &= !(nx > 3 && in.LargestWallGapY > 12.5);
    ok &= !(double(in.LargestWallGapX) > 12.5 && ny > 3);
    if (in.WindPressureX != 0 || in.WindSuctionX != 0)
        ok &= in.DiaphragmLength >= double(in.LargestWallGapX) / 4;
    if (in.WindPressureY != 0 || in.WindSuctionY != 0)
        ok &= double(in.DiaphragmHeight) >= in.LargestWallGapY / 4;
    if (!ok)
        list.add("Die Bedingungen für freie Plattenränder sind nicht erfüllt, d.h. freie Ränder sind nicht zulässig!");
}

void CheckDiaphragmProportions(const PanelRuleInput& in, PanelRuleState& s)
{
    const double bx = in.DiaphragmLength, by = in.DiaphragmHeight;
    if (bx < by)
        s.DiaphragmProportionFlag = bx < double(in.DiaphragmHeight / 4.0f) ? 1 : 0;
    else
        s.DiaphragmProportionFlag = by < bx / 4 ? 1 : 0;
    s.NarrowPanels = in.layers[0].PanelWidth < 1000 ? 1 : 0;
    if (!in.SingleSheathing && in.layers[1].PanelWidth < 1000)
        s.NarrowPanels = 1;
}

void CheckRibSlenderness(const PanelRuleInput& in, PanelRuleState& s)
{
    if (!in.SingleSheathing)
        return;
    // A rib without width has no ratio to pass the test with: it counts as
    // not held, like a slender one.
    const bool edge = in.EdgeRibWidth == 0 || in.EdgeRibHeight / in.EdgeRibWidth > 4;
    const bool inner = in.InnerRibWidth == 0 || in.InnerRibHeight / in.InnerRibWidth > 4;
    s.RibSlendernessFlag = (edge || inner) ? 1 : 0;
}

void CheckPanelSlenderness(const PanelRuleInput& in, PanelRuleState& s)
{
    const double t1 = in.layers[0].fastener.Thickness, t2 = in.layers[1].fastener.Thickness;
    const double ar = in.RibSpacing;
    if (t1 > 2 && t2 > 2 && (ar > 50 * t1 || ar > 50 * t2))
        s.PanelSlendernessFlag = 1;
    else if (ar <= 50 * t1 && ar <= 50 * t2)
        s.PanelSlendernessFlag = 0;
}

void CheckRibMinimumHeight(MessageList& list, const PanelRuleInput& in, int layer, PanelRuleState& s)
{
    const PanelLayerInput& p = in.layers[std::size_t(layer - 1)];
    if (p.Predrilled)
        return;
    const double d = p.fastener.d;
    const double hmin = TakeMaximum(14 * d, {(13 * d - 30) * in.RibDensity / 200});
    if (in.EdgeRibHeight < hmin) {
        list.add(opening(layer) + "Wegen Spaltgefahr des Holzes müssen die Rippen bei nicht vorgebohrten Nagelverb. eine "
                                  "Mindesthöhe nach DIN 1052(2008) 12.5.2 (13) aufweisen!");
        s.FastenerRd[std::size_t(layer - 1)] = 0;
    }
}

void CheckOverlappingFasteners(MessageList& list, const PanelRuleInput& in)
{
    if (in.SingleSheathing)
        return;
    for (const PanelLayerInput& p : in.layers) {
        const int type = p.fastener.FastenerType;
        if (type == 6 || type == 8 || p.Predrilled)
            return;
    }
    bool overlap = false;
    for (const PanelLayerInput& p : in.layers) {
        const double rest = in.EdgeRibHeight - (p.fastener.l - p.fastener.Thickness);
        if (4 * p.fastener.d > rest)
            overlap = true;
    }
    if (overlap)
        list.add("Achtung! Laut DIN 1052(2008) 12.5.2 (12) dürfen sich Verbindungsmittel nicht übergreifen wenn "
                 "(t2-lwand) größer als 4*d ist! ");
}

void CheckFastenerSpacing(MessageList& list, const PanelRuleInput& in, int layer)
{
    const PanelLayerInput& p = in.layers[std::size_t(layer - 1)];
    const double d = p.fastener.d, av = p.FastenerSpacing;
    const int type = p.fastener.FastenerType;
    const std::string o = opening(layer);
    if (av < 20 * d) {
        list.add(o + "Verbindungsmittelabstand av zu klein! av muss mindestens 20*d sein!");
        return;
    }
    if (av <= 80 * d)
        return;
    if (type == 1 || type == 2 || type == 3 || type == 7 || type == 8)
        list.add(o + "Verbindungsmittelabstand av zu groß! Darf bei Nägeln und Klammern höchstens 80*d bzw. 150 mm "
                     "betragen!");
    else if (type == 4 || type == 5 || type == 6)
        list.add(o + "Verbindungsmittelabstand av zu groß! Darf bei Schrauben höchstens 80*d bzw. 200 mm betragen!");
}

void CheckFastenerTooLong(MessageList& list, const PanelRuleInput& in, int layer, PanelRuleState& s)
{
    const RuleLayerInput& f = in.layers[std::size_t(layer - 1)].fastener;
    if (in.EdgeRibHeight + f.Thickness < f.l) {
        list.add(opening(layer) + "Verbindungsmittel zu lang!");
        s.FastenerRd[std::size_t(layer - 1)] = 0;
    }
}

void CalcFastenerSpacings(const RuleLayerInput& in, bool predrilled, double ribDensity, double stapleAngle,
                          FastenerSpacings& s)
{
    const double d = in.d;
    const int type = in.FastenerType, m = in.Material;
    if (type == 3 || type == 8) {
        if (m == 7) {
            s.MinBoardEdgeDistanceUnloaded = 9 * d;
            s.MinBoardEdgeDistanceLoaded = 12 * d;
            return;
        }
        const double sinBeta = std::sin(stapleAngle * std::numbers::pi / 180);
        s.MinSpacingAcross = (stapleAngle >= 30 ? 10 * sinBeta + 5 : 10) * d;
        s.MinEdgeDistanceUnloaded = (5 * sinBeta + 5) * d;
        s.MinEdgeDistanceLoaded = 10 * d;
        s.MinEndDistanceLoaded = 20 * d;
        s.MinEndDistanceUnloaded = 15 * d;
        s.MinBoardEdgeDistanceUnloaded = (5 * sinBeta + 5) * d;
        s.MinBoardEdgeDistanceLoaded = 10 * d;
        return;
    }
    if (type < 1 || type > 8)
        return;
    const bool small = d < 5;
    struct Factors {
        double a2, a2c, a2t, a1t, a1c;
    };
    std::optional<Factors> f;
    if (predrilled)
        f = Factors{3, 3, 7, 12, 7};
    else if (ribDensity <= 420)
        f = small ? Factors{5, 5, 7, 12, 7} : Factors{5, 5, 10, 15, 10};
    else if (ribDensity < 500)
        f = small ? Factors{7, 7, 9, 20, 15} : Factors{7, 7, 12, 20, 15};
    if (f) {
        s.MinSpacingAcross = f->a2 * d;
        s.MinEdgeDistanceUnloaded = f->a2c * d;
        s.MinEdgeDistanceLoaded = f->a2t * d;
        s.MinEndDistanceLoaded = f->a1t * d;
        s.MinEndDistanceUnloaded = f->a1c * d;
    }
    if (m >= 3 && m <= 6) {
        s.MinBoardEdgeDistanceUnloaded = 7 * d;
        s.MinBoardEdgeDistanceLoaded = 10 * d;
    } else if (m == 7) {
        s.MinBoardEdgeDistanceUnloaded = 4 * d;
        s.MinBoardEdgeDistanceLoaded = 7 * d;
    } else if (m == 1 || m == 2 || m >= 8) {
        s.MinBoardEdgeDistanceUnloaded = 3 * d;
        s.MinBoardEdgeDistanceLoaded = 7 * d;
    }
}

} // namespace timber
