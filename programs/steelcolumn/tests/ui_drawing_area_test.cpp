// The drawing area of the main window: views, zoom, screenshot and the
// one-page drawing print.

#include "ui_test_support.h"

#include "families/column/tests/drawing_area_fixture.h"

#include "platform/testing/pdf_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/toolbar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace steelcolumn::test {
namespace {

using platform::test::pdfText;

class DrawingArea : public columns::testing::DrawingAreaTest<MainWindowTest> {
protected:
    QString printDrawing(int templateIndex)
    {
        const QString pdf = file(QStringLiteral("grafik%1.pdf").arg(templateIndex));
        common::SuiteSettings& s = state.suite;
        s.header.HeaderTemplateIndex = std::int16_t(templateIndex);
        s.header.HeaderLine1 = common::Cell(QStringLiteral("Ingenieurbüro Muster"));
        s.header.HeaderLine2 = QStringLiteral("Statik und Konstruktion");
        s.header.PrintProgramName = true;
        s.header.PrintFooter = common::Cell(true);
        s.project.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
        platform::setPrintSetupHook([pdf](platform::PrintSetupChoice& c) {
            c.pdfFile = pdf;
            return true;
        });
        form->ComDruck->click();
        EXPECT_TRUE(QFile::exists(pdf));
        return pdfText(pdf);
    }
};

TEST_F(DrawingArea, ViewButtonsSetTheCurrentGraphic)
{
    form->Command4->click();
    EXPECT_EQ(state.CurrentGraphic, 2);
    form->Command3->click();
    EXPECT_EQ(state.CurrentGraphic, 1);
    // Equal scaling marks the position as changed and keeps the view.
    form->Command4->click();
    form->DataSaved() = 1;
    form->Check4->setValue(1);
    EXPECT_TRUE(state.EqualLoadScaling);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(state.CurrentGraphic, 2);
}

TEST_F(DrawingArea, ChecksAndToolButtonsCarryTheirTips)
{
    const std::pair<QWidget*, const char*> cases[] = {
        {form->Check2, "Werte für Lasten in Grafik anzeigen?"},
        {form->Check4, "Skalierung der Lasten vertikal und horizontal gleich?"},
        {form->ComZoomAus, "Grafische Darstellung in Originalgröße"},
        {form->ComDruck, "aktuelle Grafik drucken"},
        {form->ComScreenShot, "Grafik abspeichern"},
    };
    for (const auto& [widget, tip] : cases)
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(tip)) << tip;
}

// The drawing area in the window and the display controls on the toolbar
// at their places, a pixel being 15 twips: Picture2 (5520, 600) 6135 x 5775
// twips is (368, 40) 409 x 385 px; ComDruck at 10810 twips is 720,7 px, so
// 721.
TEST_F(DrawingArea, ControlsStandAtTheirPlaces)
{
    form->show();
    settle();
    const struct {
        const char* name;
        QWidget* control;
        QRect px;
    } inWindow[] = {
        {"Picture2", form->Picture2, {368, 40, 409, 385}},
        {"HScroll1", form->HScroll1, {368, 424, 409, 9}},
        {"VScroll1", form->VScroll1, {776, 40, 9, 385}},
        {"Command3", form->Command3, {368, 440, 201, 42}},
        {"Command4", form->Command4, {576, 440, 201, 42}},
    };
    for (const auto& c : inWindow) {
        EXPECT_EQ(c.control->parentWidget(), form->client()) << c.name;
        EXPECT_EQ(c.control->geometry(), c.px) << c.name;
    }
    platform::Toolbar* tb = form->toolbar();
    const struct {
        const char* name;
        QWidget* control;
        QPoint px;
        QSize size; // empty: not fixed
    } onToolbar[] = {
        {"Check2", form->Check2, {264, 8}, {}},
        {"Check4", form->Check4, {376, 8}, {}},
        {"ComZoomAus", form->ComZoomAus, {696, 2}, {25, 24}},
        {"ComDruck", form->ComDruck, {721, 2}, {25, 24}},
        {"ComScreenShot", form->ComScreenShot, {746, 2}, {25, 24}},
    };
    for (const auto& c : onToolbar) {
        ASSERT_TRUE(tb->isAncestorOf(c.control)) << c.name;
        EXPECT_EQ(c.control->mapTo(tb, QPoint(0, 0)), c.px) << c.name;
        if (!c.size.isEmpty()) {
            EXPECT_EQ(c.control->size(), c.size) << c.name;
        }
        EXPECT_TRUE(c.control->isVisible()) << c.name;
    }
    // The force-line buttons share the row, between Check4 and ComZoomAus.
    int right = form->Check4->mapTo(tb, QPoint(form->Check4->width(), 0)).x();
    for (int c = 5; c <= 10; ++c) {
        QPushButton* b = form->forceLineButton(c);
        ASSERT_TRUE(tb->isAncestorOf(b)) << c;
        const int left = b->mapTo(tb, QPoint(0, 0)).x();
        EXPECT_GE(left, right) << c;
        right = left + b->width();
    }
    EXPECT_LE(right, 696);
    form->hide();
}

// Picture2 has no border: the fitted Picture1 is its whole size, at start
// and after a zoom back.
TEST_F(DrawingArea, BorderlessViewportIsFilledByThePicture)
{
    EXPECT_EQ(form->Picture2->BorderStyle(), 0);
    EXPECT_EQ(form->Picture1->parentWidget(), form->Picture2);
    EXPECT_EQ(form->Picture1->geometry(), QRect(0, 0, 409, 385));
    form->Picture1_Click();
    form->ComZoomAus->click();
    EXPECT_EQ(form->Picture1->geometry(), QRect(0, 0, 409, 385));
}

TEST_F(DrawingArea, SevenClicksEnlargeTheEighthIsRefused)
{
    const Size before = zoomToTheLimit();
    const double width = before.width;
    // 1,15^7 = 2,66 in height as well.
    EXPECT_NEAR(form->Picture1->Height() / before.height, 2.66, 0.01);

    // The screenshot holds the whole enlarged picture; only an existing
    // file is taken.
    platform::FileDialogRequest r;
    ASSERT_NO_FATAL_FAILURE(screenshotInto(QStringLiteral("saeule.bmp"), common::PictureName::Existing, &r));
    EXPECT_EQ(r.filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    // Replacing asks first.
    EXPECT_TRUE(r.flags & platform::cdlOFNOverwritePrompt);

    // Zoom reset: the picture fits the viewport again.
    form->ComZoomAus->click();
    EXPECT_DOUBLE_EQ(state.ZoomFactor, 1);
    EXPECT_EQ(state.ZoomClickCount, 0);
    EXPECT_NEAR(form->Picture1->Width(), width, 1);
}

// The zoom-off button carries its own pointer like the drawing: from the
// first drawing on, and again once a zoom reset has redrawn.
TEST_F(DrawingArea, ZoomOffButtonKeepsItsOwnPointer)
{
    EXPECT_TRUE(form->ComZoomAus->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(form->ComZoomAus->cursor().shape(), Qt::CrossCursor);
    form->Picture1_Click();
    form->ComZoomAus->click();
    EXPECT_TRUE(form->ComZoomAus->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(form->ComZoomAus->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(form->Picture1->cursor().shape(), Qt::CrossCursor);
}

// A file that cannot be written (a folder of that name) is reported.
TEST_F(DrawingArea, FailedScreenshotIsReported)
{
    const QString folder = file(QStringLiteral("ordner.bmp"));
    ASSERT_TRUE(QDir().mkpath(folder));
    dialogs->answerFile(folder);
    messages.expect(QStringLiteral("ordner.bmp ist bereits vorhanden"), platform::vbYes);
    messages.expect(QStringLiteral("konnte nicht in die Datei"));
    form->ComScreenShot->click();
    EXPECT_EQ(messages.pending(), 0);
    dialogs->cancelFile();
    form->ComScreenShot->click();
}

TEST_F(DrawingArea, DrawingPrintCarriesHeaderAndFooter)
{
    const QString text = printDrawing(1);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    EXPECT_TRUE(text.contains(QStringLiteral("Colsteva - DIN 18800")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ingenieurbüro Muster")));
    EXPECT_TRUE(text.contains(QStringLiteral("Statik und Konstruktion")));
    // pdftotext may close up the double blanks.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Projekt : +Halle Nord")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Position : +1"))));
    EXPECT_EQ(state.CurrentGraphic, 1);

    // Template 5: no program line, the header lines stay.
    const QString plain = printDrawing(5);
    EXPECT_FALSE(plain.contains(QStringLiteral("Colsteva")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Ingenieurbüro Muster")));
}

TEST_F(DrawingArea, CancelledDrawingPrintPrintsNothing)
{
    expectCancelledSetUp(false);
}

} // namespace
} // namespace steelcolumn::test
