// The construction rules of the layers: which input gives which message.

#include "families/timber/core/rule_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace timber;

namespace {

RuleLayerInput layer(int material, int type, double t, double d, double l = 0)
{
    RuleLayerInput in;
    in.Material = material;
    in.FastenerType = type;
    in.Thickness = t;
    in.d = d;
    in.l = l;
    return in;
}

struct RuleCase {
    const char* what;
    std::function<void(MessageList&)> rule;
    std::string message; // empty: no message
};

void runCases(const std::vector<RuleCase>& cases)
{
    for (const RuleCase& c : cases) {
        MessageList list;
        c.rule(list);
        if (c.message.empty()) {
            EXPECT_EQ(list.MessageCount, 0) << c.what << ": " << list.at(1);
        } else {
            ASSERT_EQ(list.MessageCount, 1) << c.what;
            EXPECT_EQ(list.at(1), c.message) << c.what;
        }
    }
}

TEST(ConstructionRules, SheathingThickness)
{
    auto thick = [](int layerNo, int material, double t) {
        return [=](MessageList& l) { CheckSheathingThickness(l, layerNo, layer(material, 1, t, 0), t); };
    };
    runCases({
        {"fibre 10", thick(1, 7, 10), ""},
        {"fibre 12", thick(1, 7, 12),
         "Beplankung 1: Keine Plattendicke nach bauaufsichtlicher Zulassung Z-9.1-434! Bitte benutzen Sie die "
         "vorgeschlagenen Plattendicken!"},
        {"GKB 10", thick(1, 3, 10),
         "Beplankung 1: Keine Plattendicke nach DIN 1052(2008)! Bitte benutzen Sie die vorgeschlagenen Plattendicken!"},
        {"GKBI 14 layer 1", thick(1, 4, 14),
         "Beplankung 1: Keine Plattendicke nach DIN 1052(2008)! Bitte benutzen Sie die vorgeschlagenen Plattendicken!"},
        {"GKBI 14 layer 2", thick(2, 4, 14), "Beplankung 2: Keine Plattendicke nach DIN 1052(2008)! "},
        {"GKB 14 layer 2", thick(2, 3, 14), "Beplankung 2: Keine Plattendicke nach DIN 1052(2008)!"},
        {"OSB 6", thick(1, 1, 6), ""},
        {"OSB 25", thick(1, 2, 25), ""},
        {"OSB 5.9", thick(1, 1, 5.9),
         "Beplankung 1: Keine Plattendicke nach DIN 1052(2008)! OSB-Platten müssen mindestens 6mm dick sein!"},
        {"OSB 25.1", thick(2, 1, 25.1),
         "Beplankung 2: Keine Plattendicke nach DIN 1052(2008)! OSB-Platten dürfen höchstens 25mm dick sein!"},
        {"P4 50", thick(1, 8, 50), ""},
        {"P4 50.5", thick(1, 8, 50.5),
         "Beplankung 1: Keine Plattendicke nach DIN 1052(2008)! Kunstharzgebundene Spanplatten dürfen höchstens 50mm dick "
         "sein!"},
        {"Kronoply 3", thick(1, 12, 3), ""},
        {"user board 100", thick(1, 13, 100), ""},
    });
}

TEST(ConstructionRules, FastenerDiameter)
{
    auto dia = [](int layerNo, int material, int type, double d) {
        return [=](MessageList& l) { CheckFastenerDiameter(l, layerNo, layer(material, type, 15, d), d); };
    };
    runCases({
        {"fibre nail 2.0", dia(1, 7, 1, 2.0), ""},
        {"fibre nail 3.0", dia(1, 7, 1, 3.0), ""},
        {"fibre nail 3.1", dia(1, 7, 1, 3.1),
         "Beplankung 1: Nageldurchmesser zu groß! Laut bauaufsichtlicher Zulassung Z-9.1-434 Nageldurchmesser zwischen "
         "2,0 und 3,0mm!"},
        {"OSB nail 3.1", dia(1, 1, 1, 3.1), ""},
        {"OSB nail 8.0", dia(1, 1, 1, 8.0), ""},
        {"OSB nail 8.5 layer 2", dia(2, 1, 1, 8.5), "Beplankung 2: Nageldurchmesser zu groß! Muss kleiner als 8mm sein!"},
        {"staple 1.46", dia(1, 8, 3, 1.46), "Beplankung 1: Durchmesser der Klammer zu klein!"},
        {"staple 2.11", dia(1, 1, 3, 2.11), ""},
        {"staple 2.12", dia(1, 1, 3, 2.12), "Beplankung 1: Durchmesser der Klammer zu groß!"},
        {"fibre staple 2.12", dia(1, 7, 3, 2.12),
         "Beplankung 1: Durchmesser der Klammer zu groß! Laut DIN 1052(2008) höchstens 2,11mm!"},
        {"screw 7.99", dia(1, 1, 4, 7.99), ""},
        {"screw 8.0", dia(1, 1, 4, 8.0), "Beplankung 1: Schraube zu groß! Laut DIN 1052(2008) kleiner als 8,0mm!"},
        {"approved screw 12", dia(1, 1, 5, 12), ""},
        {"drywall staple 1.6", dia(1, 3, 8, 1.6), ""},
    });
}

TEST(ConstructionRules, FastenerLength)
{
    auto len = [](int material, int type, double d, double l) {
        return [=](MessageList& m) { CheckFastenerLength(m, 1, layer(material, type, 15, d, l), l); };
    };
    const std::string tooShort18182 = "Beplankung 1: Keine Klammer nach DIN 18182-3! Länge der Klammer zu klein!";
    runCases({
        {"staple 97.5", len(1, 3, 1.5, 97.5), ""},
        {"staple 98", len(7, 3, 1.5, 98), "Beplankung 1: Länge der Klammer zu groß! Maximal 65*d!"},
        {"drywall staple 1.2 x 41", len(3, 8, 1.2, 41),
         "Beplankung 1: Keine Klammer nach DIN 18182-3! Länge der Klammer zu groß!"},
        {"drywall staple 1.2 x 28", len(3, 8, 1.2, 28), tooShort18182},
        {"drywall staple 1.4 x 34", len(3, 8, 1.4, 34), tooShort18182},
        {"drywall staple 1.6 x 10", len(3, 8, 1.6, 10), ""},
        {"drywall nail 2.5 x 35", len(3, 7, 2.5, 35), "Beplankung 1: Nagellänge zu klein! Laut DIN 18182-4 min 40mm!"},
        {"drywall nail 2.5 x 75", len(3, 7, 2.5, 75), "Beplankung 1: Nagellänge zu groß! Laut DIN 18182-4 max 70mm!"},
        {"drywall screw 5.1 x 45", len(3, 6, 5.1, 45),
         "Beplankung 1: Schraubenlänge zu klein! Bei Durchmesser 5,1mm laut DIN 18182-2 min 70mm!"},
        {"drywall screw 4.0 x 55", len(3, 6, 4.0, 55), ""},
        {"nail 9.5", len(1, 1, 3, 9.5), "Beplankung 1: Nagel zu kurz!"},
        {"fibre nail 9.5", len(7, 1, 3, 9.5), ""},
        {"screw DIN 7997 0", len(1, 4, 5, 0), ""},
    });
}

TEST(ConstructionRules, StrengthHeadThreadAndPenetration)
{
    auto strength = [](int material, int type, double d, double fuk) {
        return [=](MessageList& m) { CheckFastenerStrength(m, 1, layer(material, type, 15, d), fuk); };
    };
    auto head = [](int type, double d, double dk) {
        return [=](MessageList& m) { CheckScrewHeadDiameter(m, 1, layer(1, type, 15, d), dk); };
    };
    auto depth = [](int type, double l, double t, double d) {
        return [=](MessageList& m) { CheckPenetrationDepth(m, 1, layer(1, type, t, d, l), l, t, d); };
    };
    runCases({
        {"staple 800", strength(1, 3, 1.5, 800), ""},
        {"staple 799", strength(1, 3, 1.5, 799),
         "Beplankung 1: Fließmoment zu klein! Laut DIN 1052(2008) mindestens 800 N/mm²"},
        {"drywall staple 1.25 / 900", strength(3, 8, 1.25, 900),
         "Beplankung 1: Fließmoment zu klein! Laut DIN 18182-3 bei Durchmessern von 1,0 bis 1,25mm mindestens 950 "
         "N/mm²!"},
        {"drywall staple 1.3 / 900", strength(3, 8, 1.3, 900), ""},
        {"fibre screw 100", strength(7, 4, 5, 100), ""},
        {"head 4.0 / 7.4", head(4, 4.0, 7.4),
         "Beplankung 1: Kopfdurchmesser nicht nach DIN7997! Bei Durchmesser 4,0 mm muss der Kopfdurchmesser min. 7,5mm "
         "sein!"},
        {"head 4.2 / 5", head(4, 4.2, 5), ""},
        {"staple depth 12", depth(3, 35, 23, 1.5), ""},
        {"staple depth 11.5", depth(3, 35, 23.5, 1.5),
         "Beplankung 1: Laut DIN 1052(2008) 12.7 (7) dürfen Klammern mit einer Einschlagtiefe kleiner als 8*d nicht in "
         "Rechnung gestellt werden!"},
        {"drywall screw depth", depth(6, 20, 15, 2),
         "Beplankung 1: Laut DIN 1052(2008) 12.6 (9) dürfen Schrauben mit einer Einschlagtiefe kleiner als 4*d nicht in "
         "Rechnung gestellt werden!"},
    });
}

TEST(ConstructionRules, ThreadLengthAndEffectiveLength)
{
    MessageList list;
    RuleLayerInput in = layer(1, 4, 15, 5, 60);
    EXPECT_DOUBLE_EQ(CheckScrewThreadLength(list, 1, in, 50), 45); // min(60 - 15, 50)
    EXPECT_EQ(list.MessageCount, 0);
    in.FastenerType = 2;
    EXPECT_DOUBLE_EQ(CheckScrewThreadLength(list, 1, in, 50), 45); // 8 d = 40 passes
    EXPECT_EQ(list.MessageCount, 0);

    // DIN 7997 thread below 0.6 l, then a special nail without thread.
    in.FastenerType = 4;
    CheckScrewThreadLength(list, 2, in, 30);
    in.FastenerType = 2;
    EXPECT_DOUBLE_EQ(CheckScrewThreadLength(list, 1, in, 0), 0);
    ASSERT_EQ(list.MessageCount, 3);
    EXPECT_EQ(list.at(1), "Beplankung 2: Gewindelänge nicht nach DIN 7997! Die Gewindelänge lg muss größer als 0,6*l "
                          "sein!");
    EXPECT_EQ(list.at(2), "Beplankung 1: Keine Gewindelänge eingegeben! Es kann keine erhöhte Tragfähigkeit aufgrund "
                          "des Einhängeeffektes berücksichtigt werden!");
    EXPECT_EQ(list.at(3), "Beplankung 1: lef zu klein! Muss größer als 8*d sein! Es kann keine erhöhte Tragfähigkeit "
                          "aufgrund des Einhängeeffektes berücksichtigt werden!");
}

TEST(ConstructionRules, SecondLayerBesideGypsumFibre)
{
    const std::string text = "Achtung! Laut bauaufsichtlicher Zulassung Nr.Z-9.1-187 beträgt die Mindestdicke der "
                             "zweiten Beplankung 12mm falls die erste Seite mit Fermacell beplankt ist!";
    struct Case {
        int m1;
        double t1;
        int m2;
        double t2;
        bool single, message;
    };
    for (const Case& c : std::vector<Case>{{7, 10, 1, 10, false, true},
                                           {7, 10, 1, 12, false, false},
                                           {1, 10, 7, 10, false, true},
                                           {7, 10, 7, 10, false, false},
                                           {7, 10, 1, 10, true, false}}) {
        MessageList list;
        CheckSecondLayerThickness(list, c.single, layer(c.m1, 1, c.t1, 3), layer(c.m2, 1, c.t2, 3));
        EXPECT_EQ(list.MessageCount, c.message ? 1 : 0) << c.m1 << " " << c.m2;
        if (c.message) {
            EXPECT_EQ(list.at(1), text);
        }
    }
}

TEST(MessageList, KeepsThreeHundredCountsAll)
{
    MessageList list;
    for (int i = 1; i <= 302; ++i)
        list.add("m" + std::to_string(i));
    EXPECT_EQ(list.MessageCount, 302);
    EXPECT_EQ(list.stored(), 300);
    EXPECT_EQ(list.at(300), "m300");
    list.clear();
    EXPECT_EQ(list.MessageCount, 0);
    EXPECT_EQ(list.at(1), "");
}

} // namespace
