// The result view: the report of the 4 m beam over the main window with the
// picture and the RTF save, and the report's columns on a fixture.
#include "ui_test_support.h"

#include "programs/timberbeam/print/result_view.h"

#include "common/testing/result_view_steps.h"

#include "platform/core/context.h"
#include "platform/ui/twips.h"
#include "platform/ui/controls.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/value_box.h"

#include <array>

#include <QPushButton>

using namespace timberbeam;
using namespace timberbeam::test;

namespace {

class ResultView : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        form->activateWindow();
    }
};

} // namespace

// 12/24: A = 288 cm², Wy = 12 · 24² / 6 = 1152 cm³, Wz = 24 · 12² / 6 = 576 cm³,
// Iy = 12 · 24³ / 12 = 13824 cm⁴; Myd = (1,35 + 3) · 4² / 8 = 8,700 kNm.
TEST_F(ResultView, FourMetreBeamReportPictureAndSave)
{
    form->Check8->setValue(0);
    editSpans({4});
    form->Textbox5[0]->setValue(12);
    form->Textbox5[1]->setValue(24);
    // Typed into the load boxes and left, as before a click on the button.
    form->Textbox3_GotFocus(0);
    form->Textbox3[0]->setValue(1);
    form->Textbox3[1]->setValue(2);
    form->Textbox3_LostFocus(1);
    form->ComStartCalc->click();
    form->Toolbar1_ButtonClick(26);
    auto* v = openWindow<Form23>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(v->Rbox1->Locked());
    const QString t = v->Rbox1->Text();
    // No pointer of their own over the buttons: the ordinary arrow.
    for (QPushButton* b : {v->Command1, v->ComSave, v->Command2, v->ComEnde})
        EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor) << b->toolTip().toStdString();
    for (const char* s :
         {"Eingabedaten und Ergebnisse :", "Timbrava nach DIN 1052 (2008)", "Bemessung nach DIN 1052-(2008): ",
          "gew.:  b / h  =  1 x 12,0 / 24,0 cm", "A = 288,0 cm²", "Wy = 1152,0 cm³", "Wz = 576,0 cm³",
          "Iy = 13824,0 cm4", "1\t8,700\t\t", "Bemessungsparameter:", "--> Nutzungsklasse NKL = 1",
          "gM = 1,300 [-]", "Nachweise:\nBiegung:  eta = 0,51 < 1,00    |max.Sigma,m,y,d| = 7,55 N/mm²\n",
          "|Myd| = 8,700 kNm  (LFK = 1,35*g + 1,50*q)\n",
          "|Vzd| = 7,412 kN an Lager 1, rechts bei x = 0,296 m (LFK = 1,35*g + 1,50*q)\n",
          "k,mod = 0,80 [-] (Biegung)\n", "ext.wz,fin Feld = "})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The picture is taken at the window's zoom, which stays: one step
    // leaves the surface 1,15 times the frame.
    form->Drawing->Picture1_Click();
    const double frame = form->Picture2->Width();
    v->Command1->click();
    EXPECT_NEAR(form->Picture1->Width() / frame, 1.15, 1e-3);
    EXPECT_EQ(form->model().ZoomFactor, 1.15);
    EXPECT_EQ(form->model().CurrentGraphic, 1);
    EXPECT_TRUE(v->Rbox1->Text().contains(QChar(0xFFFC)));
    // Only a file that is there is taken, and replaced after the question.
    common::test::refusesANewName(messages, *dialogs, file(QStringLiteral("neu")), [&] { return v->ComSave_Click(); });
    common::test::replacesOnlyAfterYes(messages, *dialogs, file(QStringLiteral("holz")),
                                       [&] { return v->ComSave_Click(); });
    const QByteArray rtf = readAll(file(QStringLiteral("holz")));
    EXPECT_TRUE(rtf.contains("\\b"));
    EXPECT_TRUE(rtf.contains("Symbol"));
    EXPECT_TRUE(rtf.contains("\\red0\\green0\\blue128"));
    EXPECT_TRUE(rtf.contains("\\fs28"));
    v->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The columns rest on tabs: a short span value gets one tab more, a support
// without width shows "---".
TEST(ResultReport, TabsAndMissingWidths)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    Model m;
    m.SpanCount = 2;
    m.SpanData(1, 1) = 3;
    m.SpanData(2, 1) = 3;
    m.SupportWidths.redim(common::Bounds{1, 3});
    m.SupportKc90.redim(common::Bounds{1, 3});
    m.SupportWidths(1) = 0;
    m.SupportWidths(2) = 10;
    m.SupportKc90(2) = 1.5;
    m.SupportWidths(3) = 10;
    AnalysisResults& r = m.Results;
    r.SpanMaxMomentMy.redim(common::Bounds{1, 2});
    r.SpanMinMomentMy.redim(common::Bounds{1, 2});
    r.SpanMaxShearVz.redim(common::Bounds{1, 2});
    r.SpanMaxMomentMy(1) = 5;
    r.SpanMinMomentMy(1) = -99.999;
    r.SpanMaxShearVz(1) = 1;
    r.SpanMaxMomentMy(2) = 5;
    r.SpanMinMomentMy(2) = -100;
    r.SpanMaxShearVz(2) = 1;
    r.SupportMomentExtremesMy.redim(common::Bounds{1, 3}, common::Bounds{1, 2});
    r.SupportMomentExtremesMy(2, 1) = 9.999;
    r.SupportMomentExtremesMy(3, 1) = 10;
    m.VibrationCheck = true;
    m.Design.VibrationMaxDeflection = 6.05;
    m.Design.VibrationEta = 6.05 / 6;
    m.FireDesign = true;
    m.FireDuration = 3;
    m.Design.FireNoDesign = true;
    platform::RichTextBox box;
    WriteResultReport(box, m);
    const QString t = box.Text();
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t5,000\t\t-99,999\t\t1,000\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t5,000\t\t-100,000\t1,000\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t---\t\t\t\t---\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t10,0\t\t\t\t1,50\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n2\t9,999\t\t")));
    EXPECT_TRUE(t.contains(QStringLiteral("\n3\t10,000\t0,000")));
    EXPECT_TRUE(t.contains(QStringLiteral("KLED für Nutzlasten = mittel, aus Kategorie: A,B - Wohn-/Büroräume")));
    EXPECT_FALSE(t.contains(QStringLiteral("Momentennullpunkte")));
    // A section that burns through ends its chapter with the note; a
    // vibration of 6,05 mm fails.
    EXPECT_TRUE(t.contains(QStringLiteral("- Branddauer tf = 90 Minuten (F90)\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nKeine Brandbemessung möglich, der Balken brennt komplett ab!!")));
    EXPECT_FALSE(t.contains(QStringLiteral("- Holzbreite Brand")));
    EXPECT_TRUE(t.contains(QStringLiteral("max.Durchbiegung = 6,05 mm > 6 mm --> unzulässig !!!")));
    EXPECT_EQ(box.SelStart(), 0);
}
// The box and the four buttons stand where the window has them, in twips.
TEST_F(ResultView, BoxAndButtonsAtTheirPlaces)
{
    form->Toolbar1_ButtonClick(26);
    auto* v = openWindow<Form23>();
    ASSERT_NE(v, nullptr);
    beams::test::expectResultViewPlaces(*v);
    v->ComEnde->click();
    settle();
}

