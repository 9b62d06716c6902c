#include "ui_test_support.h"

#include "platform/testing/test_files.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QLabel>
#include <QLineEdit>

namespace weldseam::test {

namespace {

class WeldseamVerifyingWindow : public WeldseamWindow {
protected:
    void SetUp() override
    {
        checks.realDetailing = true;
        checks.realVerification = true;
        WeldseamWindow::SetUp();
    }

    void seams(std::vector<std::pair<double, double>> aLa)
    {
        for (int seam = 1; seam <= kSeamCount; ++seam) {
            const auto v = seam <= int(aLa.size()) ? aLa[std::size_t(seam - 1)] : std::pair<double, double>{0, 50};
            form->Textbox1[std::size_t(thicknessBox(seam))]->setValue(v.first);
            form->Textbox1[std::size_t(lengthBox(seam))]->setValue(v.second);
        }
    }

    // Nd, Myd, Mzd, Vzd, Vyd, MTd into their boxes.
    void forces(std::array<double, 6> f)
    {
        for (int i = 0; i < 5; ++i)
            form->Textbox1[std::size_t(i)]->setValue(f[std::size_t(i)]);
        form->Textbox1[kTorsionBox]->setValue(f[5]);
    }

    QString colourOfLine() const { return form->Label5[0]->styleSheet(); }

    // Both result buttons refuse with the text, and neither opens a window.
    void expectButtonsRefuse(const QString& text)
    {
        for (bool print : {true, false}) {
            messages.expectExactly(text, QStringLiteral("Hinweis"));
            print ? form->ComErgDruck_Click() : form->ComErgEin2_Click();
            EXPECT_EQ(form->resultWindow(), nullptr);
        }
    }
};

} // namespace

// HEB 200: seam 1 on the flange (b 200), seam 2 under it (c = 100 - 4.5 - 18
// = 77.5 mm), no web seam: a Vzd has nothing to go into.
TEST_F(WeldseamVerifyingWindow, IWithoutWebSeamRefusesVzAndTheButtonsSayWhy)
{
    chooseRow(7, QStringLiteral("HEB 200"));
    seams({{5, 200}, {5, 70}, {0, 100}});
    forces({0, 10, 0, 30, 0, 0});
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(),
              QStringLiteral("In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung! Bemessung "
                             "nicht möglich!"));
    EXPECT_TRUE(colourOfLine().contains(QStringLiteral("#800000")));
    expectButtonsRefuse(
        QStringLiteral("In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung, bitte prüfen!"));

    // A web seam takes it: the line turns to a utilisation and the view opens.
    form->Textbox1[9]->setValue(4);
    form->Zuweisen();
    EXPECT_TRUE(form->Label5[0]->text().startsWith(QStringLiteral("max.Ausnutzung:  eta = ")));
    form->ComErgEin2_Click();
    ASSERT_NE(form->resultWindow(), nullptr);
    static_cast<platform::Form*>(form->resultWindow())->unload();
}

// Torsion on a tube with one seam pair, and a normal force on no seam at
// all: both used to open the results on a table of zeros.
TEST_F(WeldseamVerifyingWindow, TorsionAndNormalForceWithoutSeamStopTheButtons)
{
    chooseOwn(6, {120, 80, 5, 7.5f});
    seams({{4, 100}, {0, 60}});
    forces({0, 0, 0, 0, 0, 2});
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(),
              QStringLiteral("Zur Aufnahme von MTd müssen alle Schweißnahtdicken > 0 sein! Bemessung nicht möglich!"));
    expectButtonsRefuse(QStringLiteral("Zur Aufnahme von MTd steht keine Naht zur Verfügung, bitte prüfen!"));

    chooseOwn(2, {150, 400, 8.5f, 6.5f, 12});
    seams({});
    forces({50, 0, 0, 0, 0, 0});
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(),
              QStringLiteral("Zur Aufnahme von Nd steht keine Naht zur Verfügung! Bemessung nicht möglich!"));
    EXPECT_TRUE(colourOfLine().contains(QStringLiteral("#800000")));
    expectButtonsRefuse(QStringLiteral("Zur Aufnahme von Nd steht keine Naht zur Verfügung, bitte prüfen!"));
}

// A seam longer than its face stops before the verification: its text
// stays in the line, and the buttons name the detailing fault first.
TEST_F(WeldseamVerifyingWindow, DetailingStopWinsOverARefusal)
{
    chooseRow(7, QStringLiteral("HEB 200"));
    seams({{5, 200}, {5, 70}, {0, 100}});
    forces({0, 10, 0, 30, 0, 0});
    form->Zuweisen();
    ASSERT_EQ(model.NoSeamForVz, -1);
    form->Textbox1[6]->setValue(250);
    form->Zuweisen();
    EXPECT_TRUE(form->Label5[0]->text().startsWith(QStringLiteral("Nahtlänge La1 ist unzulässig")));
    expectButtonsRefuse(QStringLiteral("Es liegen konstruktive Fehler vor, bitte Eingaben prüfen!"));
}

// A new position: IPE 240 (h 240, b 120, tw 6.2, tf 9.8, r 15), seams 3 mm of
// 100 / 35 / 150 mm, Nd 50, Myd 20, Vzd 20. By hand: A,W = 6 + 4.2 + 9 = 19.2
// cm², Iy,W = 2*3*12² + 4*1.05*11.02² + 2*0.3*15³/12 = 1542.80 cm^4; seam 1:
// 50 / 19.2 + 2000 / 1542.80 * 12 = 18.160 kN/cm², eta 0.876.
TEST_F(WeldseamVerifyingWindow, StartValuesShowTheirUtilisation)
{
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,88 <= 1,00 an Naht Nummer 1"));
    EXPECT_NEAR(model.WeldArea, 19.2, 1e-4);
    EXPECT_NEAR(model.WeldInertiaY, 1542.80, 0.01);
    EXPECT_NEAR(model.WeldStressTable(1, 1), 18.160, 1e-3);
    EXPECT_NEAR(model.MaxUtilization, 0.876, 1e-3);
}

// Leaving a box recomputes the line: HEB 200, flange seams 5 mm, web seams
// 4 mm, Myd 20 kNm alone. By hand: A1 = 0.5 * 20 = 10, A2 = 0.5 * 7 = 3.5,
// A3 = 0.4 * 13 = 5.2 cm²; Iy,W = 2*10*10² + 4*3.5*8.5² + 2*0.4*13³/12
// = 3157.97 cm^4; seam 1: 2000 / 3157.97 * 10 = 6.333 kN/cm², eta 0.306.
TEST_F(WeldseamVerifyingWindow, LeavingABoxUpdatesTheResultLine)
{
    chooseRow(7, QStringLiteral("HEB 200"));
    seams({{5, 200}, {5, 70}, {4, 130}});
    forces({0, 20, 0, 0, 0, 0});
    emit form->Textbox1[1]->lostFocus();
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,31 <= 1,00 an Naht Nummer 1"));
    EXPECT_NEAR(model.WeldInertiaY, 3157.97, 0.01);
    EXPECT_NEAR(model.WeldStressTable(1, 1), 6.333, 1e-3);
    // Doubling Myd doubles eta: 0.611.
    form->Textbox1[1]->setValue(40);
    emit form->Textbox1[1]->lostFocus();
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,61 <= 1,00 an Naht Nummer 1"));
    EXPECT_TRUE(colourOfLine().contains(QStringLiteral("#000000")));
}

// IPE 300 (h 300, b 150, tw 7,1, tf 10,7, r 15 mm), a = 4 mm on seams 1 to
// 3, La 150 / 56,4 / 248,6 mm, Myd 50 kNm, Vzd 100 kN. By hand:
// Iy,W = 2*0,4*15*15² + 4*0,4*5,64*13,93² + 2*0,4*24,86³/12
//      = 2700 + 1751,1 + 1024,3 = 5475,4 cm^4;
// seam 1: sigma = 5000 / 5475,4 * 15 = 13,698 kN/cm², tau 0;
// seam 3: sigma = 5000 / 5475,4 * 12,43 = 11,351, tau = 100 / (2*0,4*24,86)
//      = 5,028, sigma,v,W = 12,415;
// sigma,v,W,Rd = 240 / (1,1 * 10) * 0,95 = 20,727: eta = 13,698 / 20,727 = 0,661.
TEST_F(WeldseamVerifyingWindow, WeldFactorAndUtilisationSurviveSaveAndReopen)
{
    const QString line = QStringLiteral("max.Ausnutzung:  eta = 0,66 <= 1,00 an Naht Nummer 1");
    const QString path = file(QStringLiteral("ipe300.wds"));
    auto reopen = [&] {
        if (model.suite.project.CurrentFileName.str().isEmpty())
            dialogs->answerFile(path);
        form->mnuFSave_Click();
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
    };
    chooseRow(1, QStringLiteral("IPE 300"));
    seams({{4, 150}, {4, 56.4}, {4, 248.6}});
    forces({0, 50, 0, 100, 0, 0});
    form->Zuweisen();
    ASSERT_EQ(form->Label5[0]->text(), line);
    EXPECT_NEAR(model.WeldInertiaY, 5475.4, 0.1);
    EXPECT_NEAR(model.MaxUtilization, 0.661, 1e-3);

    // An S235 position keeps the alpha,W it holds (0 here, the box's start
    // value not being taken for S235) and calculates with 0,95.
    reopen();
    EXPECT_TRUE(form->Option2[3]->isChecked());
    EXPECT_EQ(model.WeldFactorAlpha, 0.0f);
    EXPECT_DOUBLE_EQ(form->Textbox6->value(), 0);
    EXPECT_EQ(form->Textbox6->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->Label5[0]->text(), line);
    // The same steel as another material: with the box's 0 there is no seam
    // strength, and the check is refused until an alpha,W is typed.
    form->Option2[5]->setValue(true);
    form->Textbox4->setText(QStringLiteral("S235 JR"));
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(),
              QStringLiteral("Die Bemessungsfestigkeit der Naht Sigma,v,W,Rd ist nicht größer als 0! "
                             "Bemessung nicht möglich!"));
    EXPECT_TRUE(colourOfLine().contains(QStringLiteral("#800000")));
    expectButtonsRefuse(
        QStringLiteral("Die Bemessungsfestigkeit der Naht Sigma,v,W,Rd ist nicht größer als 0, bitte prüfen!"));
    form->Textbox6->setValue(0.95);
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(), line);

    reopen();
    EXPECT_TRUE(form->Option2[5]->isChecked());
    EXPECT_EQ(form->Textbox4->text(), QStringLiteral("S235 JR"));
    EXPECT_EQ(model.MaterialName, QStringLiteral("S235 JR"));
    EXPECT_DOUBLE_EQ(form->Textbox6->value(), 0.95);
    EXPECT_EQ(form->Label5[0]->text(), line);
}

// An own square tube b 10, t 3, r 100 leaves a largest seam length of
// 10 - 2 * 100 = -190 mm, which " Werte zul.a und zul.La ansetzen" writes
// into La1. Plate to plate then gives A,W = -19 * 10 / 10 = -19 cm² and
// sigma = 50 / -19 = -2,63 kN/cm² (eta -0,12 against 240 / 11 = 21,82):
// a seam of no area, refused as one of length 0.
TEST_F(WeldseamVerifyingWindow, ButtSeamOfNegativeLengthIsRefused)
{
    chooseOwn(5, {10, 3, 100});
    form->Command2_Click();
    ASSERT_EQ(form->Textbox1[6]->value(), -190);
    form->ComboProfile->setListIndex(kPlatePlateFamily - 1);
    forces({50, 0, 0, 0, 0, 0});
    form->Zuweisen();
    EXPECT_NEAR(model.WeldArea, -19, 1e-4);
    EXPECT_EQ(form->Label5[0]->text(),
              QStringLiteral("Zur Aufnahme von Nd steht keine Naht zur Verfügung! Bemessung nicht möglich!"));
    EXPECT_TRUE(colourOfLine().contains(QStringLiteral("#800000")));
    expectButtonsRefuse(QStringLiteral("Zur Aufnahme von Nd steht keine Naht zur Verfügung, bitte prüfen!"));
    // A length that gives the seam an area calculates: 100 mm, A,W 10 cm²,
    // sigma 5,0, eta 5 / 21,82 = 0,23.
    form->Textbox1[6]->setValue(100);
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,23 <= 1,00 "));
}

// The own section's dimensions are read as they stand. IPE 300 with a
// stray -12 in the own section's fifth dimension calculates as before
// (eta 0,66, worked out above); the same file on an own tube of D -100
// stops, and with D 100, t 5 it calculates: ring Ri 5, Ro 5,4 cm,
// A,W = pi (5,4² - 5²) = 13,069 cm², I = pi/4 (5,4^4 - 5^4) = 176,955 cm^4,
// sigma = 5000 / 176,955 * 5,4 = 152,58, tau = 100 / 13,069 = 7,65,
// sigma,v,W = 152,77, eta = 152,77 / 20,727 = 7,37.
TEST_F(WeldseamVerifyingWindow, NegativeOwnSectionDimensionStopsOnlyWhereItIsUsed)
{
    const QString path = file(QStringLiteral("eigen.wds"));
    chooseRow(1, QStringLiteral("IPE 300"));
    seams({{4, 150}, {4, 56.4}, {4, 248.6}});
    forces({0, 50, 0, 100, 0, 0});
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    QList<QByteArray> l = platform::test::fileLines(platform::test::readAll(path));
    ASSERT_EQ(l.size(), 24);
    const auto open = [&] {
        platform::test::writeAll(path, platform::test::joinLines(l));
        form->DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->windowTitle(), path);
    };
    l[21] = "-12";
    open();
    EXPECT_EQ(model.OwnSectionDims(5), -12.0f);
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,66 <= 1,00 an Naht Nummer 1"));

    l[7] = "1,29,#FALSE#,7,\"Rohr\"";
    l[17] = "-100";
    l[18] = "5";
    open();
    EXPECT_EQ(model.OwnSectionDims(1), -100.0f);
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("Negative Profilabmessungen sind unzulässig! Bitte ändern!"));
    EXPECT_TRUE(colourOfLine().contains(QStringLiteral("#800000")));
    expectButtonsRefuse(QStringLiteral("Es liegen konstruktive Fehler vor, bitte Eingaben prüfen!"));

    l[17] = "100";
    open();
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 7,37 > 1,00 an Naht Nummer 1 !!!"));
}

// A flat bar of t 20, h -100 with seam 1 alone (4 / 20): A = 1,6 cm².
// Nd 20 alone stands, 20 / 1,6 = 12,5, eta 0,60; a moment Myd typed in
// stops on this very input, since h -100 would take its stress off Nd's.
TEST_F(WeldseamVerifyingWindow, NegativeFlatBarHeightStopsOnceAMomentIsEntered)
{
    chooseOwn(1, {20, -100});
    seams({{4, 20}, {0, 50}});
    forces({20, 0, 0, 0, 0, 0});
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,60 <= 1,00 an Naht Nummer 1"));
    form->Textbox1[1]->setValue(2);
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("Negative Profilabmessungen sind unzulässig! Bitte ändern!"));
    expectButtonsRefuse(QStringLiteral("Es liegen konstruktive Fehler vor, bitte Eingaben prüfen!"));
    form->Textbox1[1]->setValue(0);
    form->Zuweisen();
    EXPECT_EQ(form->Label5[0]->text(), QStringLiteral("max.Ausnutzung:  eta = 0,60 <= 1,00 an Naht Nummer 1"));
}

} // namespace weldseam::test
