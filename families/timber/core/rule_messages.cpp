#include "families/timber/core/rule_messages.h"

#include "families/timber/core/numeric_helpers.h"

namespace timber {

namespace {

std::string opening(int layer) { return layer == 2 ? "Beplankung 2: " : "Beplankung 1: "; }

bool oneOf(double v, std::initializer_list<double> values)
{
    for (double x : values)
        if (v == x)
            return true;
    return false;
}

} // namespace

void CheckSheathingThickness(MessageList& list, int layer, const RuleLayerInput& in, double t)
{
    const std::string o = opening(layer);
    const int code = in.Material;
    if (code == 7) {
        if (!oneOf(t, {10, 12.5, 15, 18}))
            list.add(o + (layer == 1 ? "Keine Plattendicke nach bauaufsichtlicher Zulassung Z-9.1-434! Bitte benutzen Sie "
                                       "die vorgeschlagenen Plattendicken!"
                                     : "Keine Plattendicke nach bauaufsichtlicher Zulassung Z-9.1-434!"));
    } else if (code >= 3 && code <= 6) {
        if (!oneOf(t, {12.5, 15, 18})) {
            if (layer == 1)
                list.add(o + "Keine Plattendicke nach DIN 1052(2008)! Bitte benutzen Sie die vorgeschlagenen Plattendicken!");
            else
                list.add(o + (code == 3 ? "Keine Plattendicke nach DIN 1052(2008)!" : "Keine Plattendicke nach DIN 1052(2008)! "));
        }
    } else if (code == 1 || code == 2) {
        if (t < 6)
            list.add(o + "Keine Plattendicke nach DIN 1052(2008)! OSB-Platten müssen mindestens 6mm dick sein!");
        else if (t > 25)
            list.add(o + "Keine Plattendicke nach DIN 1052(2008)! OSB-Platten dürfen höchstens 25mm dick sein!");
    } else if (code >= 8 && code <= 11) {
        if (t < 6)
            list.add(o + "Keine Plattendicke nach DIN 1052(2008)! Kunstharzgebundene Spanplatten müssen mindestens 6mm "
                         "dick sein!");
        else if (t > 50)
            list.add(o + "Keine Plattendicke nach DIN 1052(2008)! Kunstharzgebundene Spanplatten dürfen höchstens 50mm "
                         "dick sein!");
    }
}

void CheckFastenerDiameter(MessageList& list, int layer, const RuleLayerInput& in, double d)
{
    const std::string o = opening(layer);
    const int type = in.FastenerType;
    if (in.Material == 7) {
        if (type == 1 || type == 2) {
            if (d < 2.0)
                list.add(o + "Nageldurchmesser zu klein! Laut bauaufsichtlicher Zulassung Z-9.1-434 Nageldurchmesser "
                             "zwischen 2,0 und 3,0mm!");
            else if (d > 3.0)
                list.add(o + "Nageldurchmesser zu groß! Laut bauaufsichtlicher Zulassung Z-9.1-434 Nageldurchmesser "
                             "zwischen 2,0 und 3,0mm!");
        } else if (type == 3) {
            if (d < 1.5)
                list.add(o + "Durchmesser der Klammer zu klein! Laut bauaufsichtlicher Zulassung Z-9.1-434 "
                             "Klammerdurchmesser mindestens 1,5mm!");
            else if (d > 2.111)
                list.add(o + "Durchmesser der Klammer zu groß! Laut DIN 1052(2008) höchstens 2,11mm!");
        }
        return;
    }
    switch (type) {
    case 8:
        if (d < 1.0)
            list.add(o + "Kein Klammerdurchmesser nach DIN 18182-3! Durchmesser der Klammer zu klein! Mindestens 1,0mm!");
        else if (d > 1.6)
            list.add(o + "Kein Klammerdurchmesser nach DIN 18182-3! Durchmesser der Klammer zu groß! Muss kleiner als "
                         "1,6mm sein!");
        break;
    case 1:
    case 2:
        if (d > 8)
            list.add(o + "Nageldurchmesser zu groß! Muss kleiner als 8mm sein!");
        break;
    case 3:
        if (d < 1.47)
            list.add(o + "Durchmesser der Klammer zu klein!");
        else if (d > 2.111)
            list.add(o + "Durchmesser der Klammer zu groß!");
        break;
    case 4:
        if (d < 4)
            list.add(o + "Schraubendurchmesser zu klein! Laut DIN 1052(2008) mindestens 4,0mm!");
        else if (d >= 8)
            list.add(o + "Schraube zu groß! Laut DIN 1052(2008) kleiner als 8,0mm!");
        break;
    case 5:
        if (d < 4)
            list.add(o + "Schraubendurchmesser zu klein! Laut DIN 1052(2008) mindestens 4,0mm!");
        break;
    default:
        break;
    }
}

void CheckFastenerLength(MessageList& list, int layer, const RuleLayerInput& in, double l)
{
    const std::string o = opening(layer);
    const double d = in.d;
    const std::string stapleTooLong = o + "Länge der Klammer zu groß! Maximal 65*d!";
    if (in.Material == 7) {
        if (in.FastenerType == 3 && l > 65 * d)
            list.add(stapleTooLong);
        return;
    }
    switch (in.FastenerType) {
    case 8: {
        const bool band1 = d >= 1.0 && d <= 1.3;
        const bool band2 = d > 1.3 && d < 1.6;
        if ((band1 && l > 40) || (band2 && l > 65))
            list.add(o + "Keine Klammer nach DIN 18182-3! Länge der Klammer zu groß!");
        else if ((band1 && l < 29) || (band2 && l < 35))
            list.add(o + "Keine Klammer nach DIN 18182-3! Länge der Klammer zu klein!");
        break;
    }
    case 7: {
        struct Row {
            double d, max, min;
        };
        for (const Row& r : {Row{2.2, 50, 28}, Row{2.5, 70, 40}, Row{2.8, 70, 41}}) {
            if (d != r.d)
                continue;
            if (l > r.max)
                list.add(o + "Nagellänge zu groß! Laut DIN 18182-4 max " + std::to_string(int(r.max)) + "mm!");
            else if (l < r.min)
                list.add(o + "Nagellänge zu klein! Laut DIN 18182-4 min " + std::to_string(int(r.min)) + "mm!");
        }
        break;
    }
    case 6: {
        struct Row {
            double d;
            const char* text;
            double max, min;
        };
        for (const Row& r : {Row{4.0, "4,0", 55, 25}, Row{4.3, "4,3", 55, 25}, Row{5.1, "5,1", 130, 70},
                             Row{5.5, "5,5", 130, 70}}) {
            if (d != r.d)
                continue;
            if (l > r.max)
                list.add(o + "Schraubenlänge zu groß! Bei Durchmesser " + r.text + "mm laut DIN 18182-2 max " +
                         std::to_string(int(r.max)) + "mm!");
            else if (l < r.min)
                list.add(o + "Schraubenlänge zu klein! Bei Durchmesser " + r.text + "mm laut DIN 18182-2 min " +
                         std::to_string(int(r.min)) + "mm!");
        }
        break;
    }
    case 1:
    case 2:
        if (l < 10)
            list.add(o + "Nagel zu kurz!");
        break;
    case 3:
        if (l > 65 * d)
            list.add(stapleTooLong);
        break;
    case 5:
        if (l < 10)
            list.add(o + "Schraube zu kurz!");
        break;
    default:
        break;
    }
}

} // namespace timber

namespace timber {

void CheckFastenerStrength(MessageList& list, int layer, const RuleLayerInput& in, double fuk)
{
    const std::string o = opening(layer);
    const bool fibre = in.Material == 7;
    const std::string din1052 = o + "Fließmoment zu klein! Laut DIN 1052(2008) mindestens ";
    switch (in.FastenerType) {
    case 1:
    case 2:
        if (fuk < 600)
            list.add(din1052 + "600 N/mm²");
        break;
    case 3:
        if (fuk < 800)
            list.add(din1052 + "800 N/mm²");
        break;
    case 4:
    case 5:
        if (!fibre && fuk < 400)
            list.add(din1052 + "400 N/mm²");
        break;
    case 6:
        if (!fibre && fuk < 400)
            list.add(o + "Fließmoment zu klein! Laut DIN 18182-4 mindestens 400 N/mm² ");
        break;
    case 7:
        if (!fibre && fuk < 600)
            list.add(o + "Fließmoment zu klein! Laut DIN 18182-4 mindestens 600 N/mm²!");
        break;
    case 8:
        if (fibre)
            break;
        if (in.d <= 1.25) {
            if (fuk < 950)
                list.add(o + "Fließmoment zu klein! Laut DIN 18182-3 bei Durchmessern von 1,0 bis 1,25mm mindestens 950 "
                             "N/mm²!");
        } else if (fuk < 680) {
            list.add(o + "Fließmoment zu klein! Laut DIN 18182-3 bei Durchmessern über 1,25mm mindestens 680 N/mm²!");
        }
        break;
    default:
        break;
    }
}

void CheckScrewHeadDiameter(MessageList& list, int layer, const RuleLayerInput& in, double dk)
{
    const std::string o = opening(layer);
    if (in.FastenerType == 4) {
        struct Row {
            double d, dk;
            const char *dText, *dkText;
        };
        for (const Row& r : {Row{4.0, 7.5, "4,0", "7,5"}, Row{4.5, 8.3, "4,5", "8,3"}, Row{5.0, 9.2, "5,0", "9,2"}}) {
            if (in.d == r.d && dk < r.dk) {
                list.add(o + "Kopfdurchmesser nicht nach DIN7997! Bei Durchmesser " + r.dText +
                         " mm muss der Kopfdurchmesser min. " + r.dkText + "mm sein!");
                break;
            }
        }
    } else if (in.FastenerType == 2 && dk == 0) {
        list.add(o + "Kein Kopfdurchmesser eingegeben! Es kann keine erhöhte Tragfähigkeit aufgrund des "
                     "Einhängeeffektes berücksichtigt werden!");
    }
}

double CheckScrewThreadLength(MessageList& list, int layer, const RuleLayerInput& in, double lg)
{
    const std::string o = opening(layer);
    const int type = in.FastenerType;
    if (type == 4 && lg < 0.6 * in.l)
        list.add(o + "Gewindelänge nicht nach DIN 7997! Die Gewindelänge lg muss größer als 0,6*l sein!");
    else if (type == 2 && lg == 0)
        list.add(o + "Keine Gewindelänge eingegeben! Es kann keine erhöhte Tragfähigkeit aufgrund des Einhängeeffektes "
                     "berücksichtigt werden!");
    const double lef = TakeMinimum(in.l - in.Thickness, {lg});
    if ((type == 4 || type == 5) && 4 * in.d > lef)
        list.add(o + "Einschraubtiefe zu klein! Muss größer als 4*d sein!");
    else if (type == 2 && 8 * in.d > lef)
        list.add(o + "lef zu klein! Muss größer als 8*d sein! Es kann keine erhöhte Tragfähigkeit aufgrund des "
                     "Einhängeeffektes berücksichtigt werden!");
    return lef;
}

void CheckPenetrationDepth(MessageList& list, int layer, const RuleLayerInput& in, double l, double t, double d)
{
    const std::string o = opening(layer);
    const double depth = l - t;
    switch (in.FastenerType) {
    case 3:
    case 8:
        if (depth < 8 * d)
            list.add(o + "Laut DIN 1052(2008) 12.7 (7) dürfen Klammern mit einer Einschlagtiefe kleiner als 8*d nicht in "
                         "Rechnung gestellt werden!");
        break;
    case 1:
    case 2:
    case 7:
        if (depth < 4 * d)
            list.add(o + "Laut DIN 1052(2008) 12.5.2 (8) dürfen Nägel mit einer Einschlagtiefe kleiner als 4*d nicht in "
                         "Rechnung gestellt werden!");
        break;
    case 4:
    case 5:
    case 6:
        if (depth < 4 * d)
            list.add(o + "Laut DIN 1052(2008) 12.6 (9) dürfen Schrauben mit einer Einschlagtiefe kleiner als 4*d nicht in "
                         "Rechnung gestellt werden!");
        break;
    default:
        break;
    }
}

void CheckSecondLayerThickness(MessageList& list, bool singleSheathing, const RuleLayerInput& layer1,
                               const RuleLayerInput& layer2)
{
    if (singleSheathing)
        return;
    const bool fibre1 = layer1.Material == 7, fibre2 = layer2.Material == 7;
    if ((fibre1 && !fibre2 && layer2.Thickness < 12) || (fibre2 && !fibre1 && layer1.Thickness < 12))
        list.add("Achtung! Laut bauaufsichtlicher Zulassung Nr.Z-9.1-187 beträgt die Mindestdicke der zweiten Beplankung "
                 "12mm falls die erste Seite mit Fermacell beplankt ist!");
}

} // namespace timber
