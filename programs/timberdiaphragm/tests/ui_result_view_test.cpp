// The result view: the report of a calculated position, its styles, the
// window with the plan picture, the RTF save and the way back.

#include "programs/timberdiaphragm/app/calculation.h"
#include "programs/timberdiaphragm/tests/ui_test_support.h"
#include "programs/timberdiaphragm/print/result_view.h"

#include "common/testing/result_view_steps.h"
#include "common/testing/rtf_save_steps.h"
#include "platform/core/context.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"

#include <QDir>

#include <array>
#include <utility>

#include <gtest/gtest.h>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;

namespace {

// 6 x 10 m, walls on the four edges, wind 2 + 1 kN/m in x, OSB/3 15 mm,
// nails at 60 mm: the example whose actions are worked out by hand below.
void examplePosition(Form1& form, Model& m)
{
    form.Textbox1[0]->setValue(6);
    form.Textbox1[1]->setValue(10);
    m.WallCount = 4;
    const float walls[4][4] = {{0, 0, 6, 0}, {0, 10, 6, 10}, {0, 0, 0, 10}, {6, 0, 6, 10}};
    for (int i = 1; i <= 4; ++i)
        for (int c = 1; c <= 4; ++c)
            m.WallTable(i, c) = walls[i - 1][c - 1];
    m.WindPressureX = common::Cell(2.0);
    m.WindSuctionX = common::Cell(1.0);
    m.FreePanelEdges = common::Cell(false);
    m.EffectiveHeightOption = 2;
}

class ResultView : public DiaphragmWindow {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        DiaphragmWindow::SetUp();
        form->activateWindow();
        state.suite.project.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
        examplePosition(*form, state.model);
    }

    Form23* open()
    {
        form->ComErgEin2_Click();
        return qobject_cast<Form23*>(form->openDialog());
    }

    // The format of the first character of the first match.
    void select(platform::RichTextBox& box, const QString& text)
    {
        box.setSelStart(int(box.Text().indexOf(text)));
        box.setSelLength(1);
    }
};

// By hand: Vd = 1.5 x 3 kN/m x 10 m / 2 = 22.5 kN, h,eff = min(10; 6) = 6 m,
// sv,0,d = 22.5 / 6 = 3.75 N/mm. OSB/3 short-term NKL 1: fv,d = 0.9 x 6.8 /
// 1.3 = 4.708 N/mm², kv2 = 0.33: 0.33 x 4.708 x 15 = 23.303 and
// 0.33 x 4.708 x 35 x 15² / 625 = 19.575 N/mm.
TEST_F(ResultView, ReportOfTheCalculatedExample)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    const QString t = v->Rbox1->Text();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\n\nEingabedaten und Ergebnisse :\nBemessung von Deckenscheiben nach DIN "
                                            "1052 (2008)\n\nProjekt :\tHalle Nord\nPosition :\t")))
        << t.left(160).toStdString();
    // No preliminary remarks: three empty lines before the chapter.
    EXPECT_TRUE(t.contains(QStringLiteral("\n\n\n\n1. System\n\n1.1 Abmessungen / Verlegerichtung\n"
                                          "Scheibenlänge in x-Richtung = 6,000 m\n"
                                          "Scheibenhöhe in y-Richtung = 10,000 m\n"
                                          "Abstand der Rippen ar = 0,625 m\n")));
    for (const char* s : {
             "\n4\t\t6,000\t0,000\t6,000\t10,000\t0,000\t10,000\t6,000\t5,000\n",
             "\nb/h = 10,0/20,0 cm\nA = 200,000 cm²\nWy = 666,667 cm³\n",
             "\nMaterial = OSB/3\nNutzungsklasse für Beplankung 1: NKL 1\nPlattendicke t = 15,0 mm\n"
             "Plattenbreite bp = 1,250 m\nPlattenlänge lp = 2,500 m\n",
             "\nWinddruck wx,d,k in x-Richtung = 2,000 kN/m\nWindsog wx,s,k in x-Richtung = 1,000 kN/m\n",
             "-> Keine Erhöhung der Tragfähigkeit Rd für VM um 20% für allseitig schubsteife Verbindung nach DIN "
             "1052(2008) 10.6 (4)!\n",
             "-> Nachweis sv,0,d / fv,0,d wird mit voller Scheibenhöhe geführt und sv,90,d wird berücksichtigt\n",
             "; 23,303; 19,575] (Beplankung 1)\n",
             "\nWind in x-Richtung: sv,0,d = 3,750 N/mm  (Vd = 22,500 kN / h,eff = 6,000 m)\n"
             "Wind in y-Richtung: nicht vorhanden\n\n",
             "4.3 Längskräfte in den Randgurten / Randrippen:\n"
             "Wind in x-Richtung: |max.Md,Scheibe| = 56,250 kNm  /  h,eff = 6,000 m\n"
             "                    |Nd,Gurte| = 9,375 kN\n",
             // Each x wall takes 3 kN/m x 10 m / 2.
             "Wand Nr.\tFh,k [kN]\n1\t\t15,00\n2\t\t15,00\n\nWind in y-Richtung: nicht vorhanden\n",
             "\n5. Nachweise\n\n5.1 Nachweis der Scheibenbeanspruchung\n"
             "Wind in x-Richtung: Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = ",
             "\n5.3 Nachweis der Randrippen (Anteil Biegung nur, wenn Moment vorhanden)\n"
             "Wind in x-Richtung: Ausnutzung Druck und Biegung = ",
             "\n\n--> Alle Nachweise werden erfüllt!\n\n\n\n\n\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The exact method leaves the reduction ratios unset: no "abgemindert".
    EXPECT_EQ(state.model.FastenerMethod, 2);
    EXPECT_FALSE(t.contains(QStringLiteral("abgemindert")));
    // The laying sketch, the sheathing sketch and the x load graphic.
    EXPECT_EQ(t.count(QChar(0xFFFC)), 3);
    EXPECT_EQ(v->Rbox1->SelStart(), 0);
    EXPECT_EQ(v->Rbox1->SelLength(), 0);

    select(*v->Rbox1, QStringLiteral("Eingabedaten"));
    EXPECT_TRUE(v->Rbox1->SelBold());
    EXPECT_EQ(v->Rbox1->SelFontSize(), 14);
    EXPECT_EQ(v->Rbox1->SelColor(), platform::RGB(0, 0, 128));
    select(*v->Rbox1, QStringLiteral("5. Nachweise"));
    EXPECT_TRUE(v->Rbox1->SelBold());
    EXPECT_TRUE(v->Rbox1->SelUnderline());
    EXPECT_EQ(v->Rbox1->SelFontSize(), 12);
    EXPECT_EQ(v->Rbox1->SelColor(), platform::RGB(0, 0, 0));
    select(*v->Rbox1, QStringLiteral("Scheibenlänge"));
    EXPECT_FALSE(v->Rbox1->SelBold());
    EXPECT_EQ(v->Rbox1->SelFontSize(), 10);
    v->ComEnde->click();
    settle();
}

// "freies Material" without a user board: no strength, the shear check at
// 10 and the verdict failed, with the material line left empty.
TEST_F(ResultView, UserMaterialWithoutABoardShowsTheFailedShearCheck)
{
    state.Boards.boards.clear();
    state.Boards.BoardCount = 0;
    state.model.Sheathing1Material = common::Cell(13);
    state.model.Sheathing1BoardIndex = common::Cell(0);
    messages.expectExactly(QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! "),
                           QStringLiteral(" Hinweis"));
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    const QString t = v->Rbox1->Text();
    for (const char* s : {"\n\nNutzungsklasse für Beplankung 1: NKL 1\n",
                          "Wind in x-Richtung: Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = "
                          "10,00 > 1,00!!! ",
                          "\n\n--> Achtung, es werden nicht alle Nachweise erfüllt!\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    v->ComEnde->click();
    settle();
}

// A load duration class outside 1..5 (a file may hold one) has no k,mod.
// After a very short-term run, fv,d = 1,1 x 6,8 / 1,3 = 5,754 N/mm², the
// class 0 leaves no strength: the checks fail at 10 and the verdict too.
TEST_F(ResultView, LoadDurationClassOutsideTheTableFailsTheChecks)
{
    state.model.LoadDurationClass = 5;
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(state.Materials.sheathing[0].Fvd, 5.754, 1e-3);
    EXPECT_TRUE(state.AllChecksPassed);
    v->ComEnde->click();
    settle();

    state.model.LoadDurationClass = 0;
    messages.expectExactly(QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! "),
                           QStringLiteral(" Hinweis"));
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(state.Materials.KmodRib, 0.0f);
    EXPECT_EQ(state.Materials.sheathing[0].Fvd, 0.0);
    EXPECT_FALSE(state.AllChecksPassed);
    const CheckValues& c = state.Checks;
    EXPECT_EQ(c.x.Shear0, kFailedUtilization);
    EXPECT_EQ(c.x.ChordCompression, float(kFailedUtilization));
    EXPECT_EQ(c.x.ChordTension, float(kFailedUtilization));
    const QString t = v->Rbox1->Text();
    for (const char* s : {"Wind in x-Richtung: Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = "
                          "10,00 > 1,00!!! ",
                          "\n\n--> Achtung, es werden nicht alle Nachweise erfüllt!\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    v->ComEnde->click();
    settle();
}

// The window: disabled owner, plan picture at the caret, an edit that a
// reopening forgets, the save with its name, question, cancel and failure.
TEST_F(ResultView, WindowPictureSaveAndReopen)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    // The pictures pasted during the build leave the report editable.
    EXPECT_FALSE(v->Rbox1->Locked());
    const QString report = v->Rbox1->Text();
    v->Command1->click();
    EXPECT_EQ(v->Rbox1->Text().indexOf(QChar(0xFFFC)), 0);
    EXPECT_FALSE(v->Rbox1->Locked());
    v->Rbox1->setSelText(QStringLiteral("Notiz"));

    // Only a file that is there is taken; it is replaced after the question,
    // under the name as chosen: no ".rtf" is added.
    const auto save = [&] { return v->ComSave_Click(); };
    common::test::refusesANewName(messages, *dialogs, file(QStringLiteral("neu")), save);
    common::test::replacesOnlyAfterYes(messages, *dialogs, file(QStringLiteral("decke")), save);
    const QByteArray rtf = readAll(file(QStringLiteral("decke")));
    for (const char* s : {"\\b", "\\ul", "\\fs28", "\\fs24", "\\fs20", "\\red0\\green0\\blue128", "\\pict"})
        EXPECT_TRUE(rtf.contains(s)) << s;

    // "Nein" brings the dialog back; it is then cancelled.
    common::test::expectNoKeepsTheExistingRtf(*v, messages, *dialogs, file(QString()));
    common::test::expectCancelSavesNothing(*v, *dialogs, file(QString()));

    // A write that fails is named, and the file stays as it was.
    platform::Context::instance().setDiskFault({100, false});
    messages.expect(QStringLiteral("decke ist bereits vorhanden"), platform::vbYes);
    messages.expect(QStringLiteral("Die Datei konnte nicht gespeichert werden!\n"));
    dialogs->answerFile(file(QStringLiteral("decke")));
    EXPECT_FALSE(v->ComSave_Click());
    platform::Context::instance().setDiskFault({});
    EXPECT_EQ(readAll(file(QStringLiteral("decke"))), rtf);

    v->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Rbox1->Text(), report);
    v->ComEnde->click();
    settle();
}

// The box and the four buttons stand where the window has them, in twips.
TEST_F(ResultView, BoxAndButtonsAtTheirPlaces)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    const auto place = [](const QWidget* w) {
        return std::array<double, 4>{platform::twipsLeft(w), platform::twipsTop(w), platform::twipsWidth(w),
                                     platform::twipsHeight(w)};
    };
    EXPECT_EQ(place(v->Rbox1), (std::array<double, 4>{120, 120, 15015, 10455}));
    EXPECT_EQ(place(v->Command1), (std::array<double, 4>{12600, 10680, 735, 375}));
    EXPECT_EQ(place(v->ComSave), (std::array<double, 4>{13560, 10680, 375, 375}));
    EXPECT_EQ(place(v->Command2), (std::array<double, 4>{14160, 10680, 375, 375}));
    EXPECT_EQ(place(v->ComEnde), (std::array<double, 4>{14760, 10680, 375, 375}));
    v->ComEnde->click();
    settle();
}

// Report pieces on a hand-filled position: the wall row and the chapter
// texts that depend on options.
TEST(ResultReport, WallRowAndOptionTexts)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    DiaphragmState s;
    Model& m = s.model;
    m.DiaphragmLength = common::Cell(5.0);
    m.DiaphragmHeight = 6;
    m.WallCount = 1;
    m.WallTable(1, 1) = 2.5f;
    m.WallTable(1, 2) = 0;
    m.WallTable(1, 3) = 2.5f;
    m.WallTable(1, 4) = 6;
    m.WindPressureY = common::Cell(1.0);
    m.SingleSheathing = false;
    m.FreePanelEdges = common::Cell(true);
    m.FastenerType2 = 3;
    m.FastenerMethod = 1;
    m.StaggeredRows1 = true;
    m.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
    m.RemarkLineCount = 2;
    m.RemarkLines(1) = QStringLiteral("erste");
    m.RemarkLines(2) = QStringLiteral("zweite");
    PrepareCalculationInput(s, 5, 6);
    s.Fasteners.results[0].SheathingThicknessRatio = 1;
    s.Fasteners.results[0].PenetrationDepthRatio = 0.999;
    s.Fasteners.results[1].SheathingThicknessRatio = 1;
    s.Fasteners.results[1].PenetrationDepthRatio = 1;
    s.Checks.capacities.SheathingShearCapacity0 = {10, 8};
    s.Checks.capacities.SheathingShearCapacity90 = {7, 7};
    s.Checks.y.Shear0 = 1.004;
    s.Checks.actions.y.ShearFlow90 = 0;
    s.Rules.PanelSlendernessFlag = 1;

    platform::RichTextBox box;
    WriteResultReport(box, s);
    const QString t = box.Text();
    for (const char* x : {
             "Datum :\t\n\nVorbemerkung\n\n\n1. System",
             "\n1\t\t2,500\t0,000\t2,500\t6,000\t0,000\t6,000\t2,500\t3,000\n\n1.3",
             "--> Die Deckenscheibe ist zweiseitig beplankt!\n--> Die Beplankung wird mit freien Ränder verlegt.",
             "    vom Programm geprüft und sind eingehalten.\n\n\n1.4.1 Beplankung 1 (oben)\n",
             "Plattenlänge lp = 2,500 m\n\n\n1.4.2 Beplankung 2 (unten)\n",
             "VM werden zweireihig, versetzt angeordnet (doppelte Anzahl)\nVM wird nicht vorgebohrt\n",
             "\n\n1.5.2 für Beplankung 2\nVM = Klammern\nAbstand av = 60 mm\nNenndurchmesser d = 2,70 mm\n"
             "Nennlänge ln = 50,0 mm\nZugfestigkeit fuk = 600,0 N/mm²\n"
             "VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt\n\n2. Belastung",
             "-> Tragfähigkeiten für die Verbindungsmittel nach vereinfachtem Verfahren gem. DIN 1052(2008), 12.2 "
             "bis 12.8\n",
             "-> Für Klammern wird der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes mit 30,0° "
             "angesetzt\n",
             "N (je VM, Beplankung 1) --> abgemindert wegen t,vorh < t,req (Beplankungsdicke)\n",
             "N (je VM, Beplankung 2)\n",
             "Beplankung 1)\nfv,0,d,2 = 8,000 N/mm (längenbezogene Schubfestigkeit parallel zum Plattenrand, "
             "Beplankung 2)\n-> Wird nur zu 80% angesetzt, da Beplankung 2 weniger tragfähig als Beplankung 1!\n",
             "Wind in y-Richtung: Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 1,00 > 1,00!!! "
             "\n                    Ausnutzung Druckbeanspr. senkrecht zu Rändern: Nachweis nicht erforderlich\n",
             "Abstand Rippen ar <= 50-fache Beplankungsdicke: Bedingung nicht erfüllt !!!\n"
             "Bedingung nicht eingehalten, d.h. Gurte / Randrippen in Scheibenebene nicht ausreichend gegen Kippen / "
             "Knicken gesichert!!!\nQuerschnitte sind ggf. zusätzlich auf Knicken/Kippen nachzuweisen!\n",
             "--> Achtung, es werden nicht alle Nachweise erfüllt!\n\nerste\nzweite\n\n\n\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x;
    // Equal layers perpendicular: no 80 % note there.
    EXPECT_EQ(t.count(QStringLiteral("-> Wird nur zu 80% angesetzt")), 1);
    EXPECT_TRUE(t.endsWith(QStringLiteral("zweite\n\n\n\n\n")));
    EXPECT_EQ(box.SelStart(), 0);
}

} // namespace

// The shear lines of 5.1 show the figure stored to four decimals and take
// the verdict from the ratio itself: with fv,0,d 12 and fv,90,d 10 N/mm,
// sv,0,d 12,00048 gives 1,00004 (stands as 1,0000), sv,90,d 5 gives 0,5 and
// the combination (1,00004² + 0,5²)^1/2 = 1,1181.
TEST(ResultReport, ShearVerdictsTakeTheUnroundedRatio)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    DiaphragmState s;
    s.model.LoadItemCountX = 1;
    s.model.LoadItemCountY = 0;
    s.Checks.capacities.ShearCapacity0 = 12;
    s.Checks.capacities.ShearCapacity90 = 10;
    s.Checks.actions.x.ShearFlow0 = 12.00048;
    s.Checks.actions.x.ShearFlow90 = 5;
    s.Checks.x.Shear0 = 1.0;
    s.Checks.x.Shear90 = 0.5;
    s.Checks.x.ShearCombined = 1.1181;
    platform::RichTextBox box;
    WriteResultReport(box, s);
    const QString t = box.Text();
    EXPECT_TRUE(t.contains(QString::fromUtf8(
        "Wind in x-Richtung: Ausnutzung Scheibenschub parallel zu Rändern: eta = sv,0,d / fv,0,d = 1,00 > 1,00!!! \n"
        "                    Ausnutzung Druckbeanspr. senkrecht zu Rändern: eta = sv,90,d / fv,90,d = 0,50 <= 1,00 \n"
        "                    Ausnutzung kombiniert: eta = ((sv,0,d / fv,0,d)² + (sv,90,d / fv,90,d)²)^1/2 = "
        "1,12 > 1,00!!! \n")));
}

// A service class with a fraction, as a file may hold it, shows as the
// whole number it converts to: halves go to the even neighbour (2,5 -> 2,
// 3,5 -> 4).
TEST(ResultReport, RibServiceClassShowsAsAWholeNumber)
{
    const std::pair<double, const char*> cases[] = {{1, "1"}, {2.5, "2"}, {3.5, "4"}, {1.4, "1"}};
    for (const auto& [value, shown] : cases) {
        DiaphragmState s;
        s.model.RibServiceClass = common::Cell(value);
        platform::RichTextBox box;
        WriteResultReport(box, s);
        EXPECT_TRUE(box.Text().contains(QStringLiteral("Nutzungsklasse für Rippen: NKL %1\n\n").arg(QLatin1String(shown))))
            << value;
    }
}

// A class beyond 16 bits shows as it stands; a text that is no number
// leaves its line empty and the lines around it in place.
TEST(ResultReport, RibServiceClassThatIsNoWholeNumberLeavesItsLineEmpty)
{
    DiaphragmState s;
    s.model.RibServiceClass = common::Cell(40000);
    platform::RichTextBox box;
    WriteResultReport(box, s);
    EXPECT_TRUE(box.Text().contains(QStringLiteral("Nutzungsklasse für Rippen: NKL 40000\n\n")));
    for (const common::Cell& c : {common::Cell(QStringLiteral("abc")), common::Cell(1e12)}) {
        s.model.RibServiceClass = c;
        platform::RichTextBox view;
        WriteResultReport(view, s);
        EXPECT_FALSE(view.Text().contains(QStringLiteral("Nutzungsklasse für Rippen"))) << c.str().toStdString();
        EXPECT_TRUE(view.Text().contains(QStringLiteral("Holzfestigkeitsklasse = Nadelholz C24\n\n\n")))
            << c.str().toStdString();
    }
}

// Sheathing 1's class converts the same way: 2,5 -> 2, 3,5 -> 4.
TEST(ResultReport, SheathingServiceClassShowsAsAWholeNumber)
{
    const std::pair<double, const char*> cases[] = {{2, "2"}, {2.5, "2"}, {3.5, "4"}, {1.4, "1"}, {40000, "40000"}};
    for (const auto& [value, shown] : cases) {
        DiaphragmState s;
        s.model.Sheathing1ServiceClass = common::Cell(value);
        platform::RichTextBox box;
        WriteResultReport(box, s);
        EXPECT_TRUE(
            box.Text().contains(QStringLiteral("Nutzungsklasse für Beplankung 1: NKL %1\n").arg(QLatin1String(shown))))
            << value;
    }
    // Beyond any whole number the line stays empty, the lines around it stay.
    DiaphragmState s;
    s.model.Sheathing1ServiceClass = common::Cell(-1e12);
    platform::RichTextBox box;
    WriteResultReport(box, s);
    EXPECT_FALSE(box.Text().contains(QStringLiteral("Nutzungsklasse für Beplankung 1")));
    EXPECT_TRUE(box.Text().contains(QStringLiteral("Material = OSB/3\n\nPlattendicke t = 15,0 mm\n")));
}

// Wind zone and terrain codes are taken as they stand: a code with a
// fraction, as a file may hold it, is none of the listed ones, and a text
// that is no number is none either: the zone line of any other value, no
// North Sea test passed, and no terrain text.
TEST(ResultReport, WindZoneAndTerrainCodesAsTheyStand)
{
    struct Case {
        common::Cell zone;
        double height;
        common::Cell terrain;
        const char* text;
    };
    const common::Cell text(QStringLiteral("abc"));
    const char* const simplified = "- GelKategorie = nicht erforderlich, da vereinfachtes Verfahren!\n";
    const Case cases[] = {
        {3, 8, 1, "- Windzone = 2 (Küste und Inseln der Ostsee)\n"},
        {2.5, 8, 1, "- Windzone = 4 (Inseln der Nordsee)\n"},
        {8.5, 12, 1, simplified},
        {8, 12, 1, "- GelKategorie = Mischprofil Geländekategorie II und III (Binnenland)\n"},
        {1, 30, 1.5, " kN/m²\n\n- Winddruck q = "},
        {text, 8, 1, "- Windzone = 4 (Inseln der Nordsee)\n"},
        {text, 8, 1, simplified},
        {text, 12, 1, simplified},
        {text, 30, 2, "- GelKategorie = Mischprofil Geländekategorie I und II (küstennahe Gebiete und Inseln der Ostsee)\n"},
        {1, 30, common::Cell(QStringLiteral("Wald")), " kN/m²\n\n- Winddruck q = "},
    };
    for (const Case& c : cases) {
        DiaphragmState s;
        Model& m = s.model;
        m.AutomaticWindLoads = true;
        m.WindZone = c.zone;
        m.ReferenceHeight = float(c.height);
        m.TerrainCategory = c.terrain;
        platform::RichTextBox box;
        WriteResultReport(box, s);
        EXPECT_TRUE(box.Text().contains(QString::fromUtf8(c.text)))
            << c.zone.str().toStdString() << " " << c.height << " " << c.terrain.str().toStdString();
    }
}

// q, an influence height or wx held as a text that is no number takes no
// number pattern: its line stays empty between its neighbours. A quoted
// number shows as that number.
TEST(ResultReport, WindValuesHeldAsATextLeaveTheirLineEmpty)
{
    struct Case {
        common::Cell Model::*field;
        common::Cell value;
        const char* label;
        bool labelShown;
        const char* shown; // with the lines around it
    };
    const common::Cell text(QStringLiteral("abc"));
    const char* const hx = "- Einflusshöhe für Wind in x-Richtung = ";
    const Case cases[] = {
        {&Model::WindVelocityPressure, text, "- Winddruck q = ", false,
         "vereinfachtes Verfahren!\n\n- |cpE,10(D),0°| = "},
        {&Model::WindInfluenceHeightX, text, hx, false,
         "- Gebäudehöhe h = 8,00 m\n\n- Einflusshöhe für Wind in y-Richtung = 4,000 m\n"},
        {&Model::WindInfluenceHeightY, text, "- Einflusshöhe für Wind in y-Richtung = ", false,
         "- Einflusshöhe für Wind in x-Richtung = 3,000 m\n\n- zusätzliche Last wx in x-Richtung = 0,500 kN/m\n"},
        {&Model::AdditionalWindLoadX, text, "- zusätzliche Last wx in x-Richtung = ", false,
         "- Einflusshöhe für Wind in y-Richtung = 4,000 m\n\n- zusätzliche Last wy in y-Richtung = 0,250 kN/m\n"},
        {&Model::WindInfluenceHeightX, common::Cell(QStringLiteral("2,5")), hx, true,
         "- Gebäudehöhe h = 8,00 m\n- Einflusshöhe für Wind in x-Richtung = 2,500 m\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        DiaphragmState s;
        Model& m = s.model;
        m.AutomaticWindLoads = true;
        m.WindZone = common::Cell(1);
        m.ReferenceHeight = 8;
        m.TerrainCategory = common::Cell(1);
        m.BuildingHeight = 8;
        m.WindVelocityPressure = common::Cell(0.5);
        m.WindInfluenceHeightX = common::Cell(3);
        m.WindInfluenceHeightY = common::Cell(4);
        m.AdditionalWindLoadX = common::Cell(0.5);
        m.AdditionalWindLoadY = 0.25f;
        m.*c.field = c.value;
        platform::RichTextBox box;
        WriteResultReport(box, s);
        const QString t = box.Text();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.shown)));
        EXPECT_EQ(t.contains(QString::fromUtf8(c.label)), c.labelShown);
    }
}

// A material, board, fastener type or nail size without an entry in its
// list leaves its line empty: no label without its name. The type list has
// room for 10 types, of which 8 are named: types 9 and 10 have an empty name.
TEST(ResultReport, NamesWithoutAnEntryLeaveTheirLineEmpty)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    struct Case {
        int type2;
        const char* block2;
    } cases[] = {
        {9, "1.5.2 für Beplankung 2\nVM = \nAbstand av = 70 mm\n"},
        {10, "1.5.2 für Beplankung 2\nVM = \nAbstand av = 70 mm\n"},
        {11, "1.5.2 für Beplankung 2\n\nAbstand av = 70 mm\n"},
        {0, "1.5.2 für Beplankung 2\n\nAbstand av = 70 mm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type2);
        DiaphragmState s;
        Model& m = s.model;
        m.DiaphragmLength = common::Cell(5.0);
        m.DiaphragmHeight = 6;
        m.SingleSheathing = false;
        m.Sheathing1Material = common::Cell(13.0);
        m.Sheathing1BoardIndex = common::Cell(40.0);
        m.Sheathing2Material = 1;
        m.FastenerType1 = 1;
        m.NailSize1 = 99;
        m.FastenerType2 = std::int16_t(c.type2);
        m.FastenerSpacing1 = 60;
        m.FastenerSpacing2 = 70;

        platform::RichTextBox box;
        WriteResultReport(box, s);
        const QString t = box.Text();
        for (const char* x : {"1.4.1 Beplankung 1 (oben)\n\nNutzungsklasse für Beplankung 1: NKL ",
                              "1.4.2 Beplankung 2 (unten)\nMaterial = OSB/3\n",
                              "1.5.1 für Beplankung 1\n\nAbstand av = 60 mm\n", c.block2})
            EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x;
        EXPECT_FALSE(t.contains(QStringLiteral("VM = Nägel"))) << "no label of a missing nail size";
    }
}
