// Chapter 5.1 to 5.7 of the wall printout: the marks on the stored values,
// the rib lists and their page change, and the start wall worked by hand.

#include "programs/timberwall/app/calculation.h"
#include "programs/timberwall/print/report.h"
#include "programs/timberwall/tests/print_test_support.h"

#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using namespace timberwall;
using namespace timberwall::test;

namespace {

class Checks : public Report {
protected:
    // A wall of n ribs whose rib results are all `eta`, set by hand.
    void ribs(int n, double eta)
    {
        Model& m = state.model;
        m.RibCount = float(n);
        for (int i = 1; i <= n; ++i) {
            m.RibSillStress(i) = 0.5;
            m.RibSillUtilisation(i) = eta;
            m.RibStabilityUtilisation(i) = eta;
            m.RibTensionStress(i) = 2;
            m.RibTensionUtilisation(i) = eta;
        }
        m.MaxSillUtilisation = m.MaxStabilityUtilisation = m.MaxTensionUtilisation = float(eta);
    }

    // The checks printed from y on the first page.
    platform::RecordingCanvas print(double y, bool brief = false)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.ShortPrintoutOption = brief;
        r.PrintPageHeader();
        r.PrintLineY = y;
        PrintChecks(r);
        endY = r.PrintLineY;
        return page;
    }

    double endY = 0;
};

const QString Shear0 = QStringLiteral("Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = ");
const QString Shear90 = QStringLiteral("Ausnutzung Scheibenschub senkrecht zu Rändern: eta = sv,90,d / fv,90,d = ");
const QString ShearCombined = QStringLiteral(
    "Ausnutzung Scheibenschub kombiniert: eta = max(sv,0,d / 0.7*fv,0,d bzw. sv,90,d / 0.7*fv,90,d) = ");
const QString Note = QStringLiteral(
    "(DIN 1052(2008),8.7.7: bei Kombination Abminderung Festigkeit mit Faktor 0,7 wenn sv,0,d <> 0 und sv,90,d <> 0)");
const QString Sill = QStringLiteral("5.2 Nachweis der Schwellenpressung");
const QString Stability = QStringLiteral("5.3 Nachweis der Stabilität");
const QString Tension = QStringLiteral("5.4 Nachweis der Rippen auf Zug");
const QString Bending = QStringLiteral("5.5 Nachweis der Beplankung 1 auf Biegung");
const QString Withdrawal = QStringLiteral("5.6 Nachweis der VM auf Herausziehen");
const QString Deflection = QStringLiteral("5.7 Nachweis der horizontalen Verformung");
const QString NoWind = QStringLiteral("Kein Wind auf Beplankung vorhanden --> Nachweis entfällt!");
const QString NoPull = QStringLiteral("Keine Zugkräfte in VM vorhanden --> Nachweis entfällt!");

} // namespace

// The mark follows the stored value: 1 holds, the smallest excess fails; the
// figure is rounded as any other, a failing one too (1,004 is 1,00 and
// 1,004, 1,2349 is 1,23 and 1,235). A rib's value and the maximum of the
// ribs (kept in single precision) print alike: 0,0605 is 0,061 on both.
TEST_F(Checks, MarksCompareTheStoredValue)
{
    struct Case {
        double eta;
        const char* twoDecimals;
        const char* threeDecimals;
    } cases[] = {
        {1.0, "1,00 <= 1,00 ", "1,000 <= 1,00"},
        {1.004, "1,00 > 1,00!!! ", "1,004 > 1,00!!!"},
        {1.0004, "1,00 > 1,00!!! ", "1,000 > 1,00!!!"},
        {0.5, "0,50 <= 1,00 ", "0,500 <= 1,00"},
        {0.0605, "0,06 <= 1,00 ", "0,061 <= 1,00"},
        {1.2349, "1,23 > 1,00!!! ", "1,235 > 1,00!!!"},
    };
    Model& m = state.model;
    for (const Case& k : cases) {
        m.ShearUtilisation0 = m.ShearUtilisation90 = m.ShearUtilisationCombined = k.eta;
        ribs(1, k.eta);
        const QStringList t = print(40).texts();
        const QString a = QString::fromUtf8(k.twoDecimals), b = QString::fromUtf8(k.threeDecimals);
        EXPECT_TRUE(t.contains(Shear0 + a)) << k.eta;
        EXPECT_TRUE(t.contains(Shear90 + a)) << k.eta;
        EXPECT_TRUE(t.contains(ShearCombined + a)) << k.eta;
        EXPECT_TRUE(t.contains(QStringLiteral("Randrippe links: Sigma,c,90,d = 0,500 N/mm² --> eta = ") + b)) << k.eta;
        EXPECT_TRUE(t.contains(QStringLiteral("Randrippe links: eta = ") + b)) << k.eta;
        EXPECT_TRUE(t.contains(QStringLiteral("Randrippe links: Sigma,t,0,d = 2,000 N/mm² --> eta = ") + b)) << k.eta;
        EXPECT_EQ(t.count(QStringLiteral("max. Ausnutzung = ") + b), 3) << k.eta;
    }
}

// The maximum lines are bold in the detailed printout and plain in the
// short one, which prints no rib line.
TEST_F(Checks, ShortPrintoutKeepsTheMaximaPlain)
{
    ribs(3, 0.25);
    for (const bool brief : {false, true}) {
        const platform::RecordingCanvas page = print(40, brief);
        int maxima = 0;
        bool chapter = false;
        for (const platform::RecordedPrimitive& p : page.primitives()) {
            chapter = chapter || p.text == QStringLiteral("5. Nachweise");
            if (p.kind != platform::RecordedPrimitive::Kind::Text || !chapter)
                continue;
            if (p.text == QStringLiteral("max. Ausnutzung = 0,250 <= 1,00")) {
                ++maxima;
                EXPECT_EQ(p.font.bold, !brief) << brief;
            } else if (p.text.startsWith(QStringLiteral("5."))) {
                EXPECT_TRUE(p.font.bold && p.font.underline) << p.text.toStdString();
            } else {
                EXPECT_FALSE(p.font.bold || p.font.underline) << p.text.toStdString();
            }
        }
        EXPECT_EQ(maxima, 3) << brief;
        EXPECT_EQ(page.texts().filter(QStringLiteral("rippe")).isEmpty(), brief);
    }
}

// Line positions from y 40: heading 40, 5.1 at 46, its lines 52, 57 and
// 62; the note 6 below and 5.2 7 below the last line of 5.1.
TEST_F(Checks, ShearNoteOnlyWithBothFlows)
{
    struct Case {
        double s0, s90;
        double note, sill;
    } cases[] = {{0.9, 0, -1, 69}, {0, 0.4, -1, 69}, {0.9, 0.4, 68, 75}, {0, 0, -1, 69}};
    Model& m = state.model;
    ribs(2, 0.1);
    for (const Case& k : cases) {
        m.ShearFlow0 = k.s0;
        m.ShearFlow90 = k.s90;
        const platform::RecordingCanvas page = print(40);
        EXPECT_EQ(yOf(page, QStringLiteral("5. Nachweise")), 40);
        const platform::RecordedPrimitive* chapter = find(page, QStringLiteral("5. Nachweise"));
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(chapter->font.size, 12);
        EXPECT_EQ(yOf(page, QStringLiteral("5.1 Nachweis der Scheibenbeanspruchung")), 46);
        EXPECT_EQ(yOf(page, ShearCombined + QStringLiteral("0,00 <= 1,00 ")), 62);
        EXPECT_EQ(yOf(page, Note), k.note) << k.s0 << " " << k.s90;
        EXPECT_EQ(yOf(page, Sill), k.sill) << k.s0 << " " << k.s90;
    }
}

// The rib lists by rib count and the advances of 5.2 to 5.4, detailed and
// short; an empty list still makes its advance.
TEST_F(Checks, RibListsAndAdvances)
{
    struct Case {
        int ribs;
        bool brief;
        std::vector<const char*> labels; // of the 5.3 list, in order
        double kc, sillMax, stability, stabilityMax, tension, tensionMax, bending;
    } cases[] = {
        // Sill at 69: kc 75, ribs from 80, 4 mm apart.
        {1, false, {"Randrippe links: "}, 75, 85, 92, 103, 110, 121, 128},
        {2, false, {"Randrippe links: ", "Randrippe rechts: "}, 75, 89, 96, 111, 118, 133, 140},
        {5,
         false,
         {"Randrippe links: ", "Innenrippe 1: ", "Innenrippe 2: ", "Innenrippe 3: ", "Randrippe rechts: "},
         75, 101, 108, 135, 142, 169, 176},
        {0, false, {}, 75, 85, 92, 103, 110, 121, 128},
        {5, true, {}, 75, 80, 87, 93, 100, 106, 113},
    };
    for (const Case& k : cases) {
        ribs(k.ribs, 0.125);
        const platform::RecordingCanvas page = print(40, k.brief);
        const QString max = QStringLiteral("max. Ausnutzung = 0,125 <= 1,00");
        QList<double> maxima;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.text == max)
                maxima << p.p1.y();
        EXPECT_EQ(yOf(page, QStringLiteral("kc,90 = 0,00 [-]")), k.kc) << k.ribs;
        EXPECT_EQ(maxima, (QList<double>{k.sillMax, k.stabilityMax, k.tensionMax})) << k.ribs << k.brief;
        EXPECT_EQ(yOf(page, Stability), k.stability) << k.ribs;
        EXPECT_EQ(yOf(page, Tension), k.tension) << k.ribs;
        EXPECT_EQ(yOf(page, Bending), k.bending) << k.ribs;
        QStringList labels;
        for (const QString& s : page.texts().filter(QStringLiteral(": eta = 0,125 <= 1,00")))
            labels << s.left(s.indexOf(QLatin1Char(':')) + 2);
        QStringList expected;
        for (const char* s : k.labels)
            expected << QString::fromUtf8(s);
        EXPECT_EQ(labels, expected) << k.ribs;
        EXPECT_EQ(page.texts().filter(QStringLiteral("Sigma,c,90,d")).size(), qsizetype(k.labels.size()));
        EXPECT_EQ(page.texts().filter(QStringLiteral("Sigma,t,0,d")).size(), qsizetype(k.labels.size()));
        if (k.ribs == 2) {
            EXPECT_EQ(yOf(page, QStringLiteral("Randrippe links: eta = 0,125 <= 1,00")), 102);
            EXPECT_EQ(yOf(page, QStringLiteral("Randrippe rechts: eta = 0,125 <= 1,00")), 106);
        }
    }
}

// The list changes the page itself at 260; the maximum stays with the last
// rib even below 260. The chapter opens a new page from 245 on.
TEST_F(Checks, PageChanges)
{
    state.suite.header.PrintProgramName = true;
    ribs(9, 0.2);
    for (int i = 1; i <= 9; ++i)
        state.model.RibSillStress(i) = i;
    // From 200: the heading at 200, 5.2 at 229, kc at 235, ribs at 240, 244,
    // ..., 256; the advance to 260 moves rib 6 to 30.
    platform::RecordingCanvas page = print(200);
    const auto rib = [](const char* label, int stress) {
        return QString::fromUtf8(label) + QStringLiteral(": Sigma,c,90,d = %1,000 N/mm² --> eta = 0,200 <= 1,00").arg(stress);
    };
    EXPECT_EQ(yOf(page, Sill), 229);
    EXPECT_EQ(yOf(page, rib("Innenrippe 4", 5)), 256);
    EXPECT_EQ(pageOf(page, rib("Innenrippe 4", 5)), 1);
    EXPECT_EQ(yOf(page, rib("Innenrippe 5", 6)), 30);
    EXPECT_EQ(pageOf(page, rib("Innenrippe 5", 6)), 2);
    EXPECT_EQ(yOf(page, rib("Randrippe rechts", 9)), 42);
    EXPECT_TRUE(page.texts(2).contains(QStringLiteral("Wallora 2.0 - DIN 1052 (2008)")));

    // Five ribs end at 256 without a change; the maximum follows at 261 on
    // the same page and 5.3 goes to the next.
    ribs(5, 0.2);
    page = print(200);
    const QString max = QStringLiteral("max. Ausnutzung = 0,200 <= 1,00");
    ASSERT_NE(find(page, max), nullptr);
    EXPECT_EQ(find(page, max)->p1.y(), 261);
    EXPECT_EQ(find(page, max)->page, 1);
    EXPECT_EQ(yOf(page, Stability), 30);
    EXPECT_EQ(pageOf(page, Stability), 2);

    for (const auto& [entry, y, sheet] : {std::tuple{245.0, 30.0, 2}, std::tuple{244.0, 244.0, 1}}) {
        page = print(entry);
        EXPECT_EQ(yOf(page, QStringLiteral("5. Nachweise")), y) << entry;
        EXPECT_EQ(pageOf(page, QStringLiteral("5. Nachweise")), sheet) << entry;
    }
}

// The start wall (5,0 x 2,5 m, 9 ribs, Fv,k 3 kN) worked by hand:
// right edge rib Fc,d 1,655 kN on 16 x (8 + 3) = 176 cm² gives 0,094 N/mm²
// against 1,2 x 1,25 x fc90,d 1,731 (0,9 x 2,5 / 1,3): eta 0,036; left
// edge rib Ft,d 2,250 kN on 128 cm² gives 0,176 N/mm² against ft0,d 9,692:
// 0,018; u,zul = 2500 / 150 and 2500 / 100; u,ges from the components
// worked out in the deflection test of the analysis (0,529 and 1,421 mm).
TEST_F(Checks, StartWallValues)
{
    calculate();
    const QStringList t = print(40, false).texts();
    EXPECT_TRUE(t.contains(QStringLiteral("kc,90 = 1,25 [-]")));
    EXPECT_TRUE(t.contains(QStringLiteral("Randrippe rechts: Sigma,c,90,d = 0,094 N/mm² --> eta = 0,036 <= 1,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("Randrippe links: Sigma,t,0,d = 0,176 N/mm² --> eta = 0,018 <= 1,00")));
    EXPECT_TRUE(t.contains(
        QStringLiteral("u,ges = 0,529 mm <= u,zul = 16,667 mm (Grenzzustand Gebrauchstauglichkeit)")));
    EXPECT_TRUE(t.contains(QStringLiteral("u,ges = 1,421 mm <= u,zul = 25,000 mm (Grenzzustand Tragfähigkeit)")));
    // sv,0,d = 1,5 x 3 / 5 = 0,9 N/mm alone: no note.
    EXPECT_FALSE(t.contains(Note));
    EXPECT_TRUE(t.contains(NoWind));
    EXPECT_TRUE(t.contains(NoPull));
}

// 5.7 counts equality as met; above the limit both lines carry "!!!".
TEST_F(Checks, DeflectionLines)
{
    struct Case {
        double u1, u2;
        const char* service;
        const char* ultimate;
    } cases[] = {
        {16.667, 25, "u,ges = 16,667 mm <= u,zul = 16,667 mm (Grenzzustand Gebrauchstauglichkeit)",
         "u,ges = 25,000 mm <= u,zul = 25,000 mm (Grenzzustand Tragfähigkeit)"},
        {16.6671, 25.0001, "u,ges = 16,667 mm > u,zul = 16,667 mm !!! (Grenzzustand Gebrauchstauglichkeit)",
         "u,ges = 25,000 mm > u,zul = 25,000 mm !!! (Grenzzustand Tragfähigkeit)"},
    };
    Model& m = state.model;
    ribs(1, 0.1);
    m.DeflectionLimitService = 16.667;
    m.DeflectionLimitUltimate = 25;
    for (const Case& k : cases) {
        m.DeflectionService = k.u1;
        m.DeflectionUltimate = k.u2;
        const platform::RecordingCanvas page = print(40);
        const double y = yOf(page, Deflection);
        EXPECT_EQ(yOf(page, QString::fromUtf8(k.service)), y + 6) << k.u1;
        EXPECT_EQ(yOf(page, QString::fromUtf8(k.ultimate)), y + 11) << k.u2;
        EXPECT_EQ(endY, y + 18);
    }
}

// Wind across the start wall, |w,k| 0,6 kN/m² (w,d 0,9), ar 625, OSB/3
// 15 mm: ms,d = 0,625² x 0,9 / 8 = 0,04395 kNm/m on W = 1000 x 15² / 6 =
// 37500 mm³/m gives 1,172 N/mm²; fm,d = 0,9 x 8,2 / 1,3 = 5,677 (fm,90,k of
// OSB/3) gives 0,206. Only suction pulls: Fax,d on an inner rib = 1,25 x
// 0,9 x 0,625 kN/m x av 60 mm = 42,188 N, half that with staggered rows;
// the smooth nail 2,7 x 50 holds f1,k d lef = 18e-6 x 350² x 2,7 x (50 - 15)
// = 208,37 N, Rx,d = 0,9 x 208,37 / 1,3 = 144,258 N.
TEST_F(Checks, WindOnTheSheathing)
{
    const QString bending = QStringLiteral("max. Ausnutzung = 0,206 <= 1,00  (max. Sigma = 1,172 N/mm²)");
    struct Case {
        float w;
        bool staggered;
        const char* force; // "" when 5.6 has nothing to check
        const char* eta;
    } cases[] = {{0.6f, false, "", ""},
                 {-0.6f, false, "max.Fax,d = 42,188 N", "max. Ausnutzung eta = 0,292 <= 1,00"},
                 {-0.6f, true, "max.Fax,d = 21,094 N", "max. Ausnutzung eta = 0,146 <= 1,00"}};
    for (const Case& k : cases) {
        state.model.WindAcrossPresent = true;
        state.model.WindAcrossLoad = k.w;
        state.model.StaggeredRows1 = k.staggered;
        calculate();
        // The short printout keeps the chapter on one page.
        const platform::RecordingCanvas page = print(40, true);
        const QStringList t = page.texts();
        const double y = yOf(page, Withdrawal);
        EXPECT_EQ(yOf(page, bending), yOf(page, Bending) + 6) << k.w;
        EXPECT_EQ(yOf(page, Withdrawal), yOf(page, Bending) + 13) << k.w;
        const QString force = QString::fromUtf8(k.force);
        if (force.isEmpty()) {
            EXPECT_EQ(yOf(page, NoPull), y + 6) << k.w;
            EXPECT_EQ(yOf(page, Deflection), y + 13) << k.w;
            EXPECT_TRUE(state.AllChecksPassed);
            continue;
        }
        EXPECT_FALSE(t.contains(NoPull));
        EXPECT_EQ(yOf(page, QString::fromUtf8(k.eta)), y + 6) << k.staggered;
        EXPECT_TRUE(state.AllChecksPassed);
        EXPECT_EQ(yOf(page, force), y + 11) << k.staggered;
        EXPECT_EQ(yOf(page, QStringLiteral("Rx,d = 144,258 N")), y + 15);
        EXPECT_EQ(yOf(page, Deflection), y + 22);
    }
}

// The marks of 5.5 and 5.6 on the stored values.
TEST_F(Checks, SheathingAndWithdrawalMarks)
{
    struct Case {
        double bending;
        float withdrawal;
        const char* bendingLine;
        const char* withdrawalLine;
    } cases[] = {
        {1.2, 1.0004f, "max. Ausnutzung = 1,200 > 1,00!!!  (max. Sigma = 2,500 N/mm²)",
         "max. Ausnutzung eta = 1,000 > 1,00!!!"},
        {1.0001, 0.0605f, "max. Ausnutzung = 1,000 > 1,00!!!  (max. Sigma = 2,500 N/mm²)",
         "max. Ausnutzung eta = 0,061 <= 1,00"},
        {1.0, 1.0f, "max. Ausnutzung = 1,000 <= 1,00  (max. Sigma = 2,500 N/mm²)", "max. Ausnutzung eta = 1,000 <= 1,00"},
    };
    Model& m = state.model;
    ribs(1, 0.1);
    m.WindAcrossPresent = true;
    m.WindAcrossLoad = -1;
    m.SheathingWindStress = 2.5;
    m.MaxFastenerPullOutForce = 150;
    m.WithdrawalRd1 = 149.5;
    for (const Case& k : cases) {
        m.SheathingBendingUtilisation = k.bending;
        m.MaxWithdrawalUtilisation = k.withdrawal;
        const QStringList t = print(40).texts();
        EXPECT_TRUE(t.contains(QString::fromUtf8(k.bendingLine))) << k.bending;
        EXPECT_TRUE(t.contains(QString::fromUtf8(k.withdrawalLine))) << k.withdrawal;
        EXPECT_TRUE(t.contains(QStringLiteral("max.Fax,d = 150,000 N")));
        EXPECT_TRUE(t.contains(QStringLiteral("Rx,d = 149,500 N")));
    }
    // Without wind across the wall a stored suction prints nothing of 5.6.
    m.WindAcrossPresent = false;
    const QStringList t = print(40).texts();
    EXPECT_TRUE(t.contains(NoWind));
    EXPECT_TRUE(t.contains(NoPull));
    EXPECT_TRUE(t.filter(QStringLiteral("Rx,d")).isEmpty());
}
