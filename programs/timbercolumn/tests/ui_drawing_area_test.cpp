// The drawing area of the main window: zoom, the two check boxes, the
// screenshot and the one-page drawing print.

#include "ui_test_support.h"

#include "families/column/graphics/drawing_print.h"
#include "families/column/tests/drawing_area_fixture.h"

#include "platform/testing/pdf_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"
#include "programs/timbercolumn/print/result_view.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace timbercolumn::test {
namespace {

using platform::test::pdfText;

using DrawingArea = columns::testing::DrawingAreaTest<MainWindowTest>;

TEST_F(DrawingArea, SevenStepsEnlargeTheEighthIsRefused)
{
    const double width = zoomToTheLimit().width;

    // The screenshot holds the whole enlarged picture; a new name is taken.
    ASSERT_NO_FATAL_FAILURE(screenshotInto(QStringLiteral("stuetze.bmp"), common::PictureName::Any));

    form->ComZoomAus->click();
    EXPECT_DOUBLE_EQ(state.ZoomFactor, 1);
    EXPECT_EQ(state.ZoomSteps, 0);
    EXPECT_NEAR(form->Picture1->Width(), width, 1);
    form->Picture1_Click();
    EXPECT_EQ(state.ZoomSteps, 1);
}

// Picture2 (6135 x 5655 twips, 409 x 377 px) has a single border that stays
// in view: the fitted Picture1 fills the inside, 407 x 375 px (6105 x 5625
// twips) at one pixel in, at start, for a new position and after a zoom back.
TEST_F(DrawingArea, BorderedViewportHoldsThePictureInside)
{
    form->show();
    settle();
    EXPECT_EQ(form->Picture2->BorderStyle(), 1);
    EXPECT_EQ(form->Picture2->size(), QSize(409, 377));
    const auto expectFitted = [this](const char* when) {
        EXPECT_EQ(form->Picture1->mapTo(form->Picture2, QPoint(0, 0)), QPoint(1, 1)) << when;
        EXPECT_EQ(form->Picture1->size(), QSize(407, 375)) << when;
        EXPECT_DOUBLE_EQ(form->Picture1->Width(), 6105) << when;
        EXPECT_DOUBLE_EQ(form->Picture1->Height(), 5625) << when;
    };
    expectFitted("start");
    const QImage shown = form->Picture2->grab().toImage();
    for (QPoint p : {QPoint(0, 0), QPoint(200, 0), QPoint(0, 180), QPoint(408, 180), QPoint(200, 376)})
        EXPECT_EQ(shown.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    form->Picture1_Click();
    form->ComZoomAus->click();
    expectFitted("zoom back");
    form->Picture1_Click();
    form->SetNewFileDefaults();
    expectFitted("new position");
    form->hide();
}

// Equal scales mark the position changed; showing the load values or not
// leaves it as saved.
TEST_F(DrawingArea, EqualScalesMarkThePositionChangedLoadValuesDoNot)
{
    form->DataSaved() = 1;
    form->Check2->setValue(0);
    EXPECT_FALSE(m().ShowLoadValues);
    EXPECT_EQ(form->DataSaved(), 1);
    form->Check2->setValue(1);
    EXPECT_TRUE(m().ShowLoadValues);
    EXPECT_EQ(form->DataSaved(), 1);
    form->DataSaved() = 1;
    form->Check4->setValue(1);
    EXPECT_EQ(form->DataSaved(), 0);
}

TEST_F(DrawingArea, DrawingPrintCarriesHeaderAndFooter)
{
    const QString pdf = file(QStringLiteral("grafik.pdf"));
    state.suite.header.HeaderTemplateIndex = 1;
    state.suite.project.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
    platform::setPrintSetupHook([pdf](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    form->Command4->click();
    form->ComDruck->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EXPECT_TRUE(text.contains(QStringLiteral("Postura - DIN 1052 (2004)")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Projekt : +Halle Nord")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Position : +"))));
    EXPECT_EQ(state.CurrentView, 2);
}

// The drawing page's own header: the program line whatever the settings,
// the header lines at 12 and 17 mm in 10 pt Arial, no logo; template 5
// without box and program line.
TEST(DrawingPage, HeaderOfItsOwn)
{
    for (int t : {1, 5}) {
        common::SuiteSettings s;
        s.header.HeaderTemplateIndex = t;
        s.header.PrintProgramName = false;
        s.header.PrintLogo = common::Cell(true);
        s.header.HeaderLine1 = common::Cell(QStringLiteral("Ingenieurbüro"));
        s.header.HeaderLine1Bold = common::Cell(true);
        s.header.HeaderLine1FontName = common::Cell(QStringLiteral("Times New Roman"));
        s.header.HeaderLine2 = common::Cell(QStringLiteral("Hauptstraße 1"));
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        QImage logo(10, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        columns::PrintDrawingPage(page, s, logo, QImage(), columns::ColumnDrawingVariant::Timber);
        const platform::RecordedPrimitive* program = nullptr;
        const platform::RecordedPrimitive* line1 = nullptr;
        const platform::RecordedPrimitive* line2 = nullptr;
        bool box = false;
        for (const auto& r : page.primitives()) {
            using Kind = platform::RecordedPrimitive::Kind;
            EXPECT_NE(r.kind, Kind::Picture) << "no logo";
            if (r.kind == Kind::Text && r.text == QStringLiteral("Postura - DIN 1052 (2004)"))
                program = &r;
            if (r.kind == Kind::Text && r.text == QStringLiteral("Ingenieurbüro"))
                line1 = &r;
            if (r.kind == Kind::Text && r.text == QStringLiteral("Hauptstraße 1"))
                line2 = &r;
            box |= r.kind == Kind::Box && r.p1 == QPointF(20, 5) && r.p2 == QPointF(195, 23);
        }
        SCOPED_TRACE(t);
        EXPECT_EQ(box, t != 5);
        ASSERT_EQ(program != nullptr, t != 5);
        if (program) {
            EXPECT_EQ(program->p1, QPointF(24, 6));
            EXPECT_TRUE(program->font.bold);
        }
        ASSERT_NE(line1, nullptr);
        ASSERT_NE(line2, nullptr);
        EXPECT_EQ(line1->p1, QPointF(24, 12));
        EXPECT_EQ(line2->p1, QPointF(24, 17));
        EXPECT_EQ(line1->font.name, QStringLiteral("Arial"));
        EXPECT_FALSE(line1->font.bold);
        EXPECT_EQ(line1->font.size, 10);
    }
}

// The page is printed however the set-up was closed: after Cancel on the
// printer that was current before.
TEST_F(DrawingArea, CancelledPrinterSetUpPrintsOnThePrinterBefore)
{
    expectCancelledSetUp(true);
}

} // namespace
} // namespace timbercolumn::test

namespace timbercolumn::test {
namespace {

TEST_F(MainWindowTest, ResultViewDisablesTheMainWindowUntilItCloses)
{
    form->ComErgEins->click();
    settle();
    auto* w = openWindow<Form23>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(w->Rbox1->Text().contains(QStringLiteral("Postura nach DIN 1052 (2008)")));
    w->Command1->click();
    EXPECT_EQ(state.CurrentView, 1);
    w->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The two check boxes above the drawing show their captions whole, each
// ending before whatever stands right of it.
TEST_F(DrawingArea, CheckBoxCaptionsAboveTheDrawingShowWhole)
{
    for (platform::CheckBox* c : {form->Check2, form->Check4})
        EXPECT_LE(c->sizeHint().width(), c->width()) << c->text().toStdString();
    EXPECT_LT(form->Check4->geometry().right(), form->forceLineButton(5)->geometry().left());
}

// Both boxes stand on the row above the drawing, as low as one caption line.
TEST_F(DrawingArea, CheckBoxesAboveTheDrawingStandInTheirPlaces)
{
    struct Place { platform::CheckBox* box; double left, top, width, height; };
    for (const Place& p : {Place{form->Check2, 3960, 120, 1695, 210}, Place{form->Check4, 5640, 120, 2295, 210}}) {
        SCOPED_TRACE(p.box->text().toStdString());
        EXPECT_DOUBLE_EQ(platform::twipsLeft(p.box), p.left);
        EXPECT_DOUBLE_EQ(platform::twipsTop(p.box), p.top);
        EXPECT_DOUBLE_EQ(platform::twipsWidth(p.box), p.width);
        EXPECT_DOUBLE_EQ(platform::twipsHeight(p.box), p.height);
    }
}

} // namespace
} // namespace timbercolumn::test

