#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/section_graphic_windows.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/print/input_picture_page.h"

#include "common/ui/tool_pictures.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/window_shrink.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

// A portal 10 m wide and 5 m high, its beam haunched (60 -> 30 cm rectangles).
class SystemGraphics : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        closeProjectDialog();
    }
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }

    void setPortal(bool withBars = true)
    {
        Model& m = *model;
        m.CrossSectionCount = 2;
        for (int s = 1; s <= 2; ++s) {
            m.CrossSectionTable(s, CsName) = Cell(QStringLiteral("Q%1").arg(s));
            m.CrossSectionTable(s, CsE) = Cell(3000);
            m.CrossSectionTable(s, CsAlphaT) = Cell(0.00001);
            m.CrossSectionTable(s, CsMaterial) = Cell(33);
            m.CrossSectionTable(s, CsSeries) = Cell(1);
            m.CrossSectionTable(s, 13) = Cell(30);
            m.CrossSectionTable(s, 14) = Cell(s == 1 ? 60 : 30);
        }
        const double xz[4][2] = {{0, 0}, {0, 5}, {10, 5}, {10, 0}};
        m.NodeCount = Cell(4);
        m.NodeX.redim(Bounds{1, 4});
        m.NodeZ.redim(Bounds{1, 4});
        m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, 4});
        for (int i = 1; i <= 4; ++i) {
            m.NodeX(i) = Cell(xz[i - 1][0]);
            m.NodeZ(i) = Cell(xz[i - 1][1]);
            const bool support = i == 1 || i == 4;
            m.NodeFreedom(1, i) = Cell(support ? 0 : 1);
            m.NodeFreedom(2, i) = Cell(support ? 0 : 1);
            m.NodeFreedom(3, i) = Cell(i == 1 ? 0 : 1);
        }
        const int bars = withBars ? 3 : 0;
        m.BarCount = Cell(bars);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, 3});
        const int ends[3][4] = {{1, 2, 1, 1}, {2, 3, 1, 2}, {4, 3, 1, 1}};
        for (int i = 1; i <= 3; ++i) {
            for (int f = BarHingeStartN; f <= BarHingeEndM; ++f)
                m.BarTable(f, i) = Cell(0);
            m.BarTable(BarStartNode, i) = Cell(ends[i - 1][0]);
            m.BarTable(BarEndNode, i) = Cell(ends[i - 1][1]);
            m.BarTable(BarStartSection, i) = Cell(ends[i - 1][2]);
            m.BarTable(BarEndSection, i) = Cell(ends[i - 1][3]);
        }
        if (m.BarHaunchArrangement.inRange(2))
            m.BarHaunchArrangement(2) = 1;
    }

    Form2* open()
    {
        window->ComSystem_Click();
        auto* d = dynamic_cast<Form2*>(window->systemInputDialog());
        if (d)
            platform::test::showActive(d);
        return d;
    }

    static SystemGraphicWindow* shownGraphic(const char* title)
    {
        return dynamic_cast<SystemGraphicWindow*>(visibleWindowTitled(QString::fromUtf8(title)));
    }
    QString file(const char* name) const { return platform::test::testProgramFolder() + QLatin1String(name); }
};

TEST_F(SystemGraphics, WithoutBarsTheButtonsOnlySayNoBar)
{
    setPortal(false);
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    for (QPushButton* b : {d->ComGrafik4, d->ComGrafik5}) {
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("Es wurde noch kein Stab eingegeben!"));
        b->click();
    }
    EXPECT_EQ(visibleWindows<SystemGraphicWindow>(), 0);
    EXPECT_TRUE(d->isEnabled());
}

TEST_F(SystemGraphics, WindowZoomsScrollsAndShrinksBack)
{
    setPortal();
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    const char* titles[2] = {"  Grafik System mit Querschnittsabmessungen", "  Systemgrafik mit Querschnittsnummern"};
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(titles[which]);
        (which == 0 ? d->ComGrafik4 : d->ComGrafik5)->click();
        SystemGraphicWindow* w = shownGraphic(titles[which]);
        ASSERT_NE(w, nullptr);
        platform::test::showActive(w);
        EXPECT_FALSE(d->isEnabled());
        EXPECT_NEAR(w->lastFrame().FrameScale, 708.8, 1e-9);
        EXPECT_EQ(w->HScroll1->Max(), 0);
        EXPECT_EQ(w->VScroll1->Max(), 0);
        const double vw = w->Picture2->Width(), vh = w->Picture2->Height();
        for (int n = 1; n <= 6; ++n) {
            w->Picture1_Click();
            EXPECT_DOUBLE_EQ(w->SystemGraphicZoom, 1.15);
            EXPECT_NEAR(w->Picture1->Width(), std::pow(1.15, n) * vw, 15.0 * n);
        }
        EXPECT_NEAR(w->lastFrame().FrameScale, 815.12, 1e-9);
        EXPECT_NEAR(w->HScroll1->Max(), w->Picture1->Width() - vw, 1);
        EXPECT_NEAR(w->VScroll1->Max(), w->Picture1->Height() - vh, 1);
        {
            ScriptedMessages msgs;
            msgs.expect(QStringLiteral("Maximale Vergrößerung erreicht !"));
            w->Picture1_Click();
        }
        w->HScroll1->setValue(300);
        w->VScroll1->setValue(200);
        EXPECT_NEAR(w->Picture1->Left(), -300, 15);
        w->ComZoomAus_Click();
        // The scroll bars are not touched.
        EXPECT_EQ(w->HScroll1->Value(), 300);
        EXPECT_EQ(w->VScroll1->Value(), 200);
        EXPECT_EQ(w->Picture1->Left(), 0);
        EXPECT_EQ(w->SystemGraphicZoomSteps, 0);
        EXPECT_NEAR(w->lastFrame().FrameScale, 708.8, 1e-9);
        // A zoom step puts the picture at the top left while the bars keep
        // 300 and 200; each bar then moves its own edge only.
        w->Picture1_Click();
        EXPECT_EQ(w->Picture1->Top(), 0);
        w->HScroll1->setValue(400);
        EXPECT_NEAR(w->Picture1->Left(), -400, 15);
        EXPECT_EQ(w->Picture1->Top(), 0);
        w->VScroll1->setValue(250);
        EXPECT_NEAR(w->Picture1->Top(), -250, 15);
        EXPECT_NEAR(w->Picture1->Left(), -400, 15);
        w->ComZoomAus_Click();
        // Something of the drawing is blue (supports) on the white picture.
        const QImage image = w->Picture1->Image();
        bool blue = false;
        for (int y = 0; y < image.height() && !blue; y += 2)
            for (int x = 0; x < image.width() && !blue; x += 2)
                blue = image.pixel(x, y) == qRgb(0, 0, 128);
        EXPECT_TRUE(blue);
        const int width = which == 0 ? 15465 : 15510;
        w->Command1_Click();
        const auto steps = platform::lastShrinkSteps(*w);
        ASSERT_EQ(steps.size(), 6u);
        EXPECT_EQ(steps.back(), std::make_pair(710, width - 12000));
        EXPECT_TRUE(d->isEnabled());
        EXPECT_EQ(shownGraphic(titles[which]), nullptr);
    }
}

QImage image(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }
QImage image(const QIcon& i) { return image(i.pixmap(20, 20)); }

// A click on these pictures zooms: they and their buttons show the zoom
// pointer, not the system's crosshair; the buttons carry the suite's
// pictures of their commands.
TEST_F(SystemGraphics, ZoomingPicturesShowTheZoomPointer)
{
    setPortal();
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    const QImage zoom = image(ZoomPointerPicture());
    using common::toolPicture;
    using P = common::ToolPicture;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        InputPicturePanel& p = *d->InputPictures[k];
        EXPECT_EQ(p.parts.inner->MousePointer(), platform::vbCustom);
        EXPECT_EQ(image(p.parts.inner->cursor().pixmap()), zoom);
        EXPECT_EQ(image(p.ComGrafik->icon()), image(InputToolPicture(InputTool::SystemPicture)));
        const std::pair<QToolButton*, P> buttons[] = {
            {p.ComZoomAus, P::ZoomReset}, {p.parts.print, P::PrintGraphic}, {p.parts.screenshot, P::SaveGraphic}};
        for (const auto& [b, picture] : buttons)
            EXPECT_EQ(image(b->icon()), image(toolPicture(picture))) << b->toolTip().toStdString();
        for (QToolButton* b : {p.ComGrafik, p.ComZoomAus, p.parts.print, p.parts.screenshot})
            EXPECT_EQ(image(b->cursor().pixmap()), zoom);
    }
    d->Register->setTab(Form2::TabBars);
    d->ComGrafik4->click();
    SystemGraphicWindow* w = shownGraphic("  Grafik System mit Querschnittsabmessungen");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Picture1->MousePointer(), platform::vbCustom);
    EXPECT_EQ(image(w->Picture1->cursor().pixmap()), zoom);
    EXPECT_EQ(image(w->ComZoomAus->icon()), image(toolPicture(P::ZoomReset)));
    EXPECT_EQ(image(w->Command1->icon()), image(BackPicture()));
    for (QWidget* b : {static_cast<QWidget*>(w->ComZoomAus), static_cast<QWidget*>(w->Command1)})
        EXPECT_EQ(image(b->cursor().pixmap()), zoom);
    w->Command1_Click();
}

TEST_F(SystemGraphics, InputPicturesZoomToTheirLimits)
{
    setPortal();
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    struct Case {
        int tab, picture, clicks;
    };
    const Case cases[] = {{Form2::TabNodes, 0, 10}, {Form2::TabBars, 1, 9}, {Form2::TabSupports, 2, 10}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.picture);
        d->Register->setTab(k.tab);
        InputPicturePanel& p = *d->InputPictures[std::size_t(k.picture)];
        p.ComGrafik->click();
        EXPECT_TRUE(p.parts.print->isEnabled());
        EXPECT_TRUE(p.parts.screenshot->isEnabled());
        // The full range until the first zoom click.
        EXPECT_EQ(p.HScroll->Max(), 32767);
        const double w0 = p.parts.inner->Width();
        for (int n = 1; n <= k.clicks; ++n)
            p.click();
        EXPECT_NEAR(p.parts.inner->Width(), std::pow(1.15, k.clicks) * w0, 15.0 * k.clicks);
        EXPECT_GT(p.HScroll->Max(), 0);
        {
            ScriptedMessages msgs;
            msgs.expect(QStringLiteral("Maximale Vergrößerung erreicht !"));
            p.click();
        }
        p.HScroll->setValue(100);
        p.zoomOff();
        // The scroll thumbs stay where they were.
        EXPECT_EQ(p.HScroll->Value(), 100);
        EXPECT_EQ(p.parts.inner->Left(), 0);
        EXPECT_NEAR(p.parts.inner->Width(), w0, 15);
    }
}

// Each input picture lies inside a bordered outer picture: the frame line
// shows, and unzoomed the inner picture fills the room inside it.
TEST_F(SystemGraphics, InputPicturesLieInsideABorderedFrame)
{
    setPortal();
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    const int tabs[] = {Form2::TabNodes, Form2::TabBars, Form2::TabSupports};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        d->Register->setTab(tabs[k]);
        InputPicturePanel& p = *d->InputPictures[std::size_t(k)];
        EXPECT_EQ(p.parts.outer->BorderStyle(), 1);
        p.ComGrafik->click();
        p.click();
        p.zoomOff();
        EXPECT_EQ(p.parts.inner->Width(), p.parts.outer->InnerWidth());
        EXPECT_EQ(p.parts.inner->Height(), p.parts.outer->InnerHeight());
        EXPECT_LT(p.parts.outer->InnerWidth(), p.parts.outer->Width());
        const QImage img = p.parts.outer->grab().toImage();
        EXPECT_EQ(QColor(img.pixel(0, img.height() / 2)), QColor(Qt::black));
        EXPECT_EQ(QColor(img.pixel(img.width() / 2, 0)), QColor(Qt::black));
    }
}

TEST_F(SystemGraphics, SavingAPictureTakesAnExistingFileOnlyAfterTheQuestion)
{
    setPortal();
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabNodes);
    InputPicturePanel& p = *d->InputPictures[0];
    p.ComGrafik->click();
    const QString path = file("knoten.bmp");
    QFile::remove(path);
    {
        // A name that does not exist yet is refused and asked for again.
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("knoten.bmp\nDatei nicht gefunden."));
        platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        dialogs.answerFile(path).cancelFile();
        p.parts.screenshot->click();
        ASSERT_EQ(dialogs.fileRequests().size(), 2u);
        EXPECT_EQ(dialogs.fileRequests()[0].kind, platform::FileDialogRequest::Save);
        EXPECT_EQ(dialogs.fileRequests()[0].flags, platform::cdlOFNFileMustExist | platform::cdlOFNOverwritePrompt);
        EXPECT_TRUE(dialogs.fileRequests()[0].title.isEmpty());
        EXPECT_EQ(dialogs.fileRequests()[0].filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
        EXPECT_FALSE(QFile::exists(path));
    }
    {
        // An existing file only after the question; "Nein" and cancel keep it.
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("bereits vorhanden"), platform::vbNo);
        platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("alt");
        f.close();
        dialogs.answerFile(path);
        dialogs.cancelFile();
        p.parts.screenshot->click();
        EXPECT_EQ(fileBytes(path), QByteArray("alt"));
    }
    {
        // "Ja" replaces it with the picture.
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("bereits vorhanden"), platform::vbYes);
        platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        dialogs.answerFile(path);
        p.parts.screenshot->click();
        EXPECT_EQ(QImage(path, "BMP").size(), p.parts.inner->Image().size());
    }
    {
        // A file that cannot be written (a folder of that name) is reported.
        const QString folder = file("ordner.bmp");
        ASSERT_TRUE(QDir().mkpath(folder));
        ScriptedMessages msgs;
        msgs.expect(QStringLiteral("bereits vorhanden"), platform::vbYes);
        msgs.expect(QStringLiteral("konnte nicht"));
        platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        dialogs.answerFile(folder);
        p.parts.screenshot->click();
        // Untitled, so the box carries the program's name.
        ASSERT_EQ(msgs.shown().size(), 2);
        EXPECT_TRUE(msgs.shown()[1].title.isEmpty());
    }
}

TEST(InputPicturePage, LayoutByTemplateWithThePictureScaledToItsBox)
{
    common::SuiteSettings s;
    s.header.HeaderLine1 = Cell(QStringLiteral("Ingenieurbüro Muster"));
    s.project.ProjectName = Cell(QStringLiteral("Halle"));
    s.project.PositionNumber = Cell(QStringLiteral("7"));
    // The bar picture, about 3.59 : 1, scaled in x and y apart to its 140 x 110 box.
    const QImage picture(718, 200, QImage::Format_RGB32);
    for (int t : {5, 0}) {
        SCOPED_TRACE(t);
        s.header.HeaderTemplateIndex = std::int16_t(t);
        platform::RecordingCanvas c = platform::RecordingCanvas::printerPage();
        PrintInputPicturePage(c, s, 2, picture);
        const platform::RecordedPrimitive* head = c.findText(t == 0 ? QStringLiteral("Framora 4.1 ") : QStringLiteral("Ingenieurbüro"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->p1, QPointF(15, 10));
        EXPECT_EQ(head->font.size, 15);
        EXPECT_TRUE(head->font.underline);
        EXPECT_EQ(head->font.bold, t == 0);
        const platform::RecordedPrimitive* title = c.findText(QStringLiteral("Darstellung der Stäbe und Knoten"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->p1, QPointF(15, 47));
        int boxes = 0;
        const platform::RecordedPrimitive* pic = nullptr;
        const platform::RecordedPrimitive* footer = nullptr;
        for (const platform::RecordedPrimitive& r : c.primitives()) {
            if (r.kind == platform::RecordedPrimitive::Kind::Box) {
                ++boxes;
                if (r.p1 == QPointF(10, 274))
                    footer = &r;
            }
            if (r.kind == platform::RecordedPrimitive::Kind::Picture)
                pic = &r;
        }
        ASSERT_NE(pic, nullptr);
        EXPECT_NEAR(pic->p1.x(), 25, 1e-9);
        EXPECT_NEAR(pic->p1.y(), 60, 1e-9);
        EXPECT_NEAR(pic->p2.x(), 165, 1e-9);
        EXPECT_NEAR(pic->p2.y(), 60 + 110, 1e-9);
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->p2, QPointF(195, 280));
        EXPECT_EQ(footer->drawWidth, 5);
        EXPECT_EQ(boxes, t == 5 ? 1 : 2);
        const platform::RecordedPrimitive* project = c.findText(QStringLiteral("Projekt : Halle"));
        ASSERT_NE(project, nullptr);
        EXPECT_EQ(project->p1, QPointF(15, 275));
        EXPECT_EQ(project->font.size, 6);
        EXPECT_NE(c.findText(QStringLiteral("Position : 7")), nullptr);
    }
}

TEST_F(SystemGraphics, PrintGoesToPdfAlsoAfterACancelledSetUp)
{
    setPortal();
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabBars);
    InputPicturePanel& p = *d->InputPictures[1];
    p.ComGrafik->click();
    const QImage before = p.parts.inner->Image();
    model->Suite.header.HeaderLine1 = Cell(QStringLiteral("Ingenieurbüro Muster"));
    struct Case {
        bool confirm;
        std::int16_t headerTemplate;
        const char* head;
    };
    const Case cases[] = {{false, 5, "Ingenieurbüro Muster"}, {true, 5, "Ingenieurbüro Muster"},
                          {true, 0, "Framora 4.1"}};
    for (const auto& [confirm, headerTemplate, head] : cases) {
        SCOPED_TRACE(headerTemplate);
        model->Suite.header.HeaderTemplateIndex = headerTemplate;
        const QString pdf = file("stäbe.pdf");
        QFile::remove(pdf);
        platform::Printer::instance().reset();
        // Cancel leaves the printer as it was: here already on the PDF.
        if (!confirm)
            platform::Printer::instance().setOutputPdf(pdf);
        platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
            c.pdfFile = pdf;
            return confirm;
        });
        p.parts.print->click();
        EXPECT_FALSE(platform::Printer::instance().documentOpen());
        EXPECT_TRUE(QFile::exists(pdf));
        // The picture is drawn again as it was.
        EXPECT_EQ(p.parts.inner->Image(), before);
        EXPECT_TRUE(p.parts.print->isEnabled());
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        QProcess pr;
        pr.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(pr.waitForFinished(30000));
        const QString text = QString::fromUtf8(pr.readAllStandardOutput());
        EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
        for (const char* part : {head, "Darstellung der Stäbe und Knoten", "Projekt :", "Position :"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    }
}

// Without a printer nothing prints and the user is told so, and the picture
// is still drawn anew from the tables as they stand.
TEST_F(SystemGraphics, PrintWithoutPrinterStillRedrawsThePicture)
{
    setPortal();
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    d->Register->setTab(Form2::TabNodes);
    InputPicturePanel& p = *d->InputPictures[0];
    p.ComGrafik->click();
    const QImage before = p.parts.inner->Image();
    // Node 3 moves from (10, 5) to (4, 2) in the table only.
    d->Tabelle1->setTextMatrix(3, 2, QStringLiteral("4"));
    d->Tabelle1->setTextMatrix(3, 3, QStringLiteral("2"));
    platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        return true;
    });
    {
        ScriptedMessages msgs;
        msgs.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."),
                           QStringLiteral("Drucken"));
        p.parts.print->click();
    }
    EXPECT_FALSE(platform::Printer::instance().documentOpen());
    EXPECT_NEAR(model->NodeX(3).num(), 4, 1e-12);
    const QImage redrawn = p.parts.inner->Image();
    EXPECT_NE(redrawn, before);
    p.ComGrafik->click();
    EXPECT_EQ(p.parts.inner->Image(), redrawn);
    EXPECT_TRUE(p.parts.print->isEnabled());
}

} // namespace
} // namespace planeframe::test
