#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/thumbnail_window.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/status_bar.h"

#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

class SystemView : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openFixture();
        ASSERT_EQ(window->CurrentView, 1);
    }
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
    Drawings& d() { return window->drawings(); }
    QString file(const char* name) const { return platform::test::testProgramFolder() + QLatin1String(name); }
};

TEST_F(SystemView, ZoomByClicksUpToTheLimitAndBack)
{
    platform::PictureBox& canvas = *window->Picture1;
    // A frame 1500 pixels wide: from the fifth step on it overhangs by
    // 22500 * (1.2^5 - 1) = 33487 twips and more, beyond 16-bit units.
    window->Picture2->setWidth(22500);
    canvas.setWidth(22500);
    const double fw = window->Picture2->Width();
    const double fh = window->Picture2->Height();
    ASSERT_DOUBLE_EQ(canvas.Width(), fw);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const double w = canvas.Width(), h = canvas.Height();
        d().Picture1_Click();
        EXPECT_DOUBLE_EQ(model->ZoomFactor, 1.2);
        EXPECT_EQ(window->ZoomStep, float(n));
        // 1.2 per step, up to the whole pixel (15 twips) the canvas can take.
        EXPECT_NEAR(canvas.Width(), 1.2 * w, 15);
        EXPECT_NEAR(canvas.Height(), 1.2 * h, 15);
        EXPECT_NEAR(canvas.Width(), std::pow(1.2, n) * fw, 15 * n);
        // The scroll ranges take the whole overhang.
        EXPECT_EQ(window->HScroll1->Max(), int(std::lround(canvas.Width() - fw)));
        EXPECT_EQ(window->VScroll1->Max(), int(std::lround(canvas.Height() - fh)));
        EXPECT_EQ(canvas.Left(), 0);
        EXPECT_EQ(canvas.Top(), 0);
    }
    EXPECT_GT(window->HScroll1->Max(), 32767);
    const double w6 = canvas.Width();
    {
        ScriptedMessages msgs;
        msgs.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
        d().Picture1_Click();
    }
    {
        ScriptedMessages none; // a frame click at the limit shows nothing
        d().Picture2_Click();
    }
    EXPECT_DOUBLE_EQ(canvas.Width(), w6);
    EXPECT_EQ(window->ZoomStep, 8.0f);
    const int hmax = window->HScroll1->Max();

    d().ComZoomAus_Click();
    EXPECT_DOUBLE_EQ(canvas.Width(), fw);
    EXPECT_DOUBLE_EQ(canvas.Height(), fh);
    EXPECT_DOUBLE_EQ(model->ZoomFactor, 1);
    EXPECT_EQ(window->ZoomStep, 0.0f);
    EXPECT_EQ(window->HScroll1->Max(), hmax);
    d().Picture1_Click();
    EXPECT_EQ(window->ZoomStep, 1.0f);
}

// The drawn system and its frame carry planeframe's own pointer, also after
// a zoom step.
TEST_F(SystemView, OwnPointerOverTheDrawing)
{
    platform::PictureBox& canvas = *window->Picture1;
    auto own = [](const QWidget& w) { return !w.cursor().pixmap().isNull(); };
    EXPECT_EQ(canvas.MousePointer(), platform::vbCustom);
    EXPECT_TRUE(own(canvas));
    // A load case drawn in full gives the frame the pointer too.
    Int16 lc = 1;
    d().Zeichnen1(lc);
    EXPECT_TRUE(own(*window->Picture2));
    d().Picture1_Click();
    EXPECT_EQ(canvas.MousePointer(), platform::vbCustom);
    EXPECT_TRUE(own(canvas));
    // A zoom step leaves the pointers to the drawing it makes: the system
    // without loads gives the canvas its pointer and leaves the frame's
    // hourglass as it was.
    lc = Int16(model->LoadCaseCount + 1);
    d().Zeichnen1(lc);
    window->CurrentResultSet = lc;
    d().Picture2_Click();
    EXPECT_EQ(window->Picture2->MousePointer(), platform::vbHourglass);
    EXPECT_EQ(canvas.MousePointer(), platform::vbCustom);
    // The zoom-out button carries the pointer before and after its click.
    EXPECT_TRUE(own(*window->ComZoomAus));
    d().ComZoomAus_Click();
    EXPECT_TRUE(own(*window->ComZoomAus));
}

TEST_F(SystemView, MarkerTextUnderTheMouse)
{
    platform::PictureBox* marker = d().Picture7().load(1);
    ASSERT_NE(marker, nullptr);
    window->Picture1->placeChild(marker, 300, 200);
    marker->setToolTip(QStringLiteral("M = 12,50 kNm"));
    values->ValueMarkerCount = 1;
    struct Case {
        double x, y;
        const char* text;
    };
    const Case cases[] = {{312, 190, "M = 12,50 kNm"}, {286, 213, "M = 12,50 kNm"}, {325, 200, ""}, {300, 226, ""}};
    for (const Case& k : cases) {
        d().Picture1_MouseMove(0, 0, k.x, k.y);
        EXPECT_EQ(window->StatusBar1->panelText(2), QString::fromUtf8(k.text)) << k.x << ", " << k.y;
    }
    // The next drawing unloads the markers.
    Int16 lc = 1;
    d().Zeichnen1(lc);
    EXPECT_EQ(values->ValueMarkerCount, 0);
    EXPECT_THROW(d().Picture7()(1), std::out_of_range);
}

TEST_F(SystemView, ScreenshotOfTheWholeZoomedCanvas)
{
    d().Picture1_Click();
    d().Picture1_Click();
    const QString path = file("bild.bmp");
    platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    dialogs.answerFile(path);
    d().ComScreenshot_Click();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, QStringLiteral("Screenshot sichern"));
    EXPECT_EQ(dialogs.fileRequests()[0].filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), window->Picture1->Image().size());
    EXPECT_GT(saved.width(), window->Picture2->QWidget::width());
}

TEST_F(SystemView, ScreenshotAsksCancelsAndReportsFailures)
{
    struct Case {
        const char* name;
        bool existing;
        bool inMissingFolder;
        bool cancel;
        int replaceAnswer; // 0: no question expected
        bool failureMessage;
        bool newPicture;
    };
    const Case cases[] = {
        {"cancel", false, false, true, 0, false, false},
        {"existing_kept", true, false, false, platform::vbNo, false, false},
        {"existing_replaced", true, false, false, platform::vbYes, false, true},
        {"write_fails", false, true, false, 0, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString path = k.inMissingFolder ? file("fehlt/bild.bmp") : file("bild.bmp");
        QFile::remove(path);
        if (k.existing) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("alt");
        }
        ScriptedMessages msgs;
        platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        if (k.cancel)
            dialogs.cancelFile();
        else
            dialogs.answerFile(path);
        if (k.replaceAnswer) {
            msgs.expect(QStringLiteral("bereits vorhanden"), k.replaceAnswer);
            if (k.replaceAnswer == platform::vbNo)
                dialogs.cancelFile(); // the dialog comes back; then cancel
        }
        if (k.failureMessage)
            msgs.expect(QStringLiteral("konnte nicht"));
        d().ComScreenshot_Click();
        if (k.newPicture) {
            EXPECT_FALSE(QImage(path, "BMP").isNull());
        } else if (k.existing) {
            EXPECT_EQ(fileBytes(path), QByteArray("alt"));
        } else {
            EXPECT_FALSE(QFile::exists(path));
        }
    }
}

TEST_F(SystemView, GraphicPrintToPdf)
{
    const QString pdf = file("grafik.pdf");
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    model->Suite.header.HeaderTemplateIndex = 2;
    model->Suite.header.HeaderLine1 = Cell(QStringLiteral("Ingenieurbüro Muster"));
    model->Suite.header.PrintFooter = Cell(true);
    model->project().ProjectName = Cell(QStringLiteral("Halle Nord"));
    model->project().PositionNumber = Cell(QStringLiteral("7"));
    d().ComDruck_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(window->CurrentView, 1);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
    for (const char* part : {"Framora 4.1", "Ingenieurbüro Muster", "Projekt :", "Halle Nord", "Position :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST_F(SystemView, PrintPictureIsWhiteAtThePrintSize)
{
    platform::PictureBox& canvas = *window->Picture1;
    const platform::ColorValue screenBack = platform::QBColor(7);
    canvas.setBackColor(screenBack);
    const QImage picture = d().PrintPicture();
    // Inner size of the window less 255 and 1125 twips (15 twips a pixel).
    EXPECT_NEAR(picture.width(), window->client()->width() - 17, 1);
    EXPECT_NEAR(picture.height(), window->client()->height() - 75, 1);
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
    int darkBlue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            darkBlue += picture.pixel(x, y) == qRgb(0, 0, 128);
    EXPECT_GT(darkBlue, 0) << "the system is drawn";
    // The screen shows the view again on its own background, at the print size.
    EXPECT_EQ(canvas.BackColor(), screenBack);
    EXPECT_EQ(canvas.Image().size(), picture.size());
    EXPECT_EQ(window->CurrentView, 1);
}

TEST_F(SystemView, PrintPictureOfAWindowTooLowForTheMarginsKeepsTheCanvasHeight)
{
    // Under 75 pixels (1125 twips) inside, the height for the print would be
    // negative: the canvas keeps the height the window's layout gave it.
    window->resize(1000, 60 + window->menuBar()->height());
    QApplication::processEvents();
    ASSERT_LT(window->client()->height(), 75);
    platform::PictureBox& canvas = *window->Picture1;
    const int height = canvas.height();
    const QImage picture = d().PrintPicture();
    EXPECT_EQ(picture.height(), height);
    EXPECT_EQ(canvas.height(), height);
    EXPECT_NEAR(picture.width(), window->client()->width() - 17, 1);
}

// A cancelled set-up keeps the printer as it was and prints the page all
// the same; without a printer nothing is printed, and the user is told.
TEST_F(SystemView, GraphicPrintAfterCancelAndWithoutPrinter)
{
    platform::Printer::instance().reset();
    const QString pdf = file("grafik.pdf");
    bool confirm = true;
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return confirm;
    });
    d().ComDruck_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    ASSERT_TRUE(QFile::remove(pdf));
    confirm = false;
    d().ComDruck_Click();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(platform::Printer::instance().documentOpen());

    platform::Printer::instance().reset();
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    ScriptedMessages told;
    told.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."),
                       QStringLiteral("Drucken"));
    d().ComDruck_Click();
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
}

// Loading the thumbnail disables the main window, and its unload does not
// enable it again; the command that opened the bar-group dialog does.
TEST_F(SystemView, ThumbnailDisablesTheMainWindow)
{
    ASSERT_TRUE(window->isEnabled());
    // A drawing call on a thumbnail that nobody showed loads it hidden.
    auto* hidden = window->own(new Form26(*window));
    hidden->Zeichnen99(2);
    EXPECT_TRUE(hidden->isLoaded());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(window->isEnabled());
    hidden->unload();
    EXPECT_FALSE(window->isEnabled());
    window->setEnabled(true);

    // The bar-group dialog shows it and unloads it when it closes.
    window->mnuGrafikGruppen_Click();
    QWidget* thumb = visibleWindowTitled(QStringLiteral(" Miniaturansicht"));
    ASSERT_NE(thumb, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<platform::Form*>(w); f && f->isLoaded() && w->objectName() == QStringLiteral("Form21"))
            f->unload();
    EXPECT_EQ(visibleWindowTitled(QStringLiteral(" Miniaturansicht")), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

} // namespace
} // namespace planeframe::test
