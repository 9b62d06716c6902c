// The main window's drawings, the full-screen windows and the load graphic
// window as a user drives them.
#include "programs/contrafter/graphics/load_graphic_window.h"
#include "programs/contrafter/app/system_graphic_window.h"
#include "programs/contrafter/app/horizontal_supports_dialog.h"
#include "programs/contrafter/tests/ui_test_support.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QScreen>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace contrafter;
using contrafter::test::MainWindowTest;
using contrafter::test::openWindow;
using contrafter::test::settle;

namespace {

class GraphicsWindows : public MainWindowTest {};

} // namespace

TEST_F(GraphicsWindows, RedrawsAfterAZoomClickGrowTheAdditionalLoadTexts)
{
    // The base-load drawing grows its texts once per click; the
    // additional-load drawing multiplies them at every redraw (input taken
    // over, values on and off), until the zoom is reset.
    const double f = 1.15;
    form->Picture1_Click();
    EXPECT_NEAR(state.ZoomScale, f, 1e-6);
    for (int i = 0; i < 3; ++i)
        form->Zuweisen();
    EXPECT_NEAR(state.ZoomScale, f, 1e-6);

    form->Toolbar1_ButtonClick(23);
    EXPECT_NEAR(state.ZoomScale, f * f, 1e-6);
    form->Zuweisen();
    form->Toolbar1_ButtonClick(25);
    form->Toolbar1_ButtonClick(26);
    EXPECT_NEAR(state.ZoomScale, f * f * f * f * f, 1e-5);
    form->Toolbar1_ButtonClick(27);
    EXPECT_DOUBLE_EQ(state.ZoomScale, 1.0);
    EXPECT_EQ(state.ZoomFactor, 0);
    form->Zuweisen();
    EXPECT_DOUBLE_EQ(state.ZoomScale, 1.0);
}

// A zoom click puts the drawing back to the corner but leaves the bars'
// values; moving one bar then moves only its own edge.
TEST_F(GraphicsWindows, EachScrollBarMovesOnlyItsOwnEdgeOfTheDrawing)
{
    form->Picture1_Click();
    form->Picture1_Click();
    ASSERT_GT(form->VScroll1->maximum(), 300);
    ASSERT_GT(form->HScroll1->maximum(), 300);
    form->VScroll1->setValue(300);
    EXPECT_DOUBLE_EQ(form->Picture1->Top(), -300);
    form->Picture1_Click();
    EXPECT_DOUBLE_EQ(form->Picture1->Top(), 0);
    ASSERT_EQ(form->VScroll1->Value(), 300);
    form->HScroll1->setValue(450);
    EXPECT_DOUBLE_EQ(form->Picture1->Left(), -450);
    EXPECT_DOUBLE_EQ(form->Picture1->Top(), 0);
}

// The load graphic opens centred on the main window, not on the screen, and
// stands there when it first shows rather than being moved there afterwards.
TEST_F(GraphicsWindows, LoadGraphicOpensOverTheMainWindow)
{
    form->show();
    settle();
    form->move(0, 0);
    settle();
    struct FirstShow : QObject {
        QPoint place;
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && !seen && dynamic_cast<LoadGraphicWindow*>(o)) {
                seen = true;
                place = static_cast<QWidget*>(o)->pos();
            }
            return false;
        }
    } probe;
    qApp->installEventFilter(&probe);
    form->Toolbar1_ButtonClick(32);
    qApp->removeEventFilter(&probe);
    settle();
    auto* w = openWindow<LoadGraphicWindow>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(probe.seen);
    const QPoint owner = form->frameGeometry().center();
    ASSERT_GT((owner - form->screen()->availableGeometry().center()).manhattanLength(), 20);
    EXPECT_LE((w->frameGeometry().center() - owner).manhattanLength(), 1);
    EXPECT_EQ(probe.place, w->pos());
    w->Command1_Click();
    settle();
}

TEST_F(GraphicsWindows, LoadGraphicZoomsSixStepsAndClosesInSteps)
{
    form->Toolbar1_ButtonClick(32);
    auto* w = openWindow<LoadGraphicWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Lastgrafik"));
    EXPECT_FALSE(form->isEnabled());
    ASSERT_EQ(w->Combo1->ListCount(), 14);
    EXPECT_EQ(w->Combo1->ListIndex(), 0);
    EXPECT_EQ(w->Combo1->List(0), QStringLiteral("LF 1 = g"));
    EXPECT_EQ(w->SelectedLoadCase, 1);
    w->Combo1->setListIndex(2);
    EXPECT_EQ(w->SelectedLoadCase, 3);

    const double width = w->Picture2->Width();
    w->Picture1_Click();
    EXPECT_DOUBLE_EQ(w->ZoomStep, 1.15);
    // 7695 · 0,15 ≈ 1154 twips to scroll.
    EXPECT_NEAR(w->Picture1->Width(), width * 1.15, 15);
    for (int i = 0; i < 5; ++i)
        w->Picture1_Click();
    const double grown = w->Picture1->Width();
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    w->Picture1_Click();
    EXPECT_EQ(w->Picture1->Width(), grown);
    EXPECT_EQ(w->ZoomClickCount, 7);
    w->ComZoomAus_Click();
    EXPECT_EQ(w->ZoomClickCount, 0);
    EXPECT_DOUBLE_EQ(w->ZoomStep, 1);
    EXPECT_EQ(w->Picture1->Width(), width);
    // The case chosen stays.
    EXPECT_EQ(w->SelectedLoadCase, 3);

    w->Command1_Click();
    settle();
    EXPECT_EQ(openWindow<LoadGraphicWindow>(), nullptr);
    EXPECT_TRUE(form->isEnabled());
}

// Both system graphic windows give the main window back before they
// shrink away, not only once they are gone.
TEST_F(GraphicsWindows, SystemGraphicWindowsEnableTheMainWindowBeforeTheyShrink)
{
    for (int button : {22, 23}) {
        form->Toolbar1_ButtonClick(button);
        form->Toolbar1_ButtonClick(28);
        auto* w = openWindow<SystemLoadGraphicWindow>();
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(form->isEnabled()) << button;
        bool seen = false, enabledWhileShrinking = false;
        QTimer::singleShot(0, w, [&] {
            seen = w->isVisible();
            enabledWhileShrinking = form->isEnabled();
        });
        w->ComEnde_Click();
        settle();
        ASSERT_TRUE(seen) << button;
        EXPECT_TRUE(enabledWhileShrinking) << button;
        EXPECT_EQ(openWindow<SystemLoadGraphicWindow>(), nullptr) << button;
        EXPECT_TRUE(form->isEnabled()) << button;
    }
}

TEST_F(GraphicsWindows, FullScreenPicturesAndTheScreenshotRoundTrip)
{
    for (int button : {22, 23}) {
        form->Toolbar1_ButtonClick(button);
        form->Toolbar1_ButtonClick(28);
        auto* w = openWindow<SystemLoadGraphicWindow>();
        ASSERT_NE(w, nullptr);
        // The additional-load window stays where it opens; the base-load one can be moved.
        EXPECT_EQ(w->movable(), button == 22) << button;
        const QImage image = w->Picture1->Image();
        EXPECT_EQ(image.size(), QSize(1001, 689));
        // The dark blue rafter line across the picture, not squeezed into a corner.
        int right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0x000080)
                    right = std::max(right, x);
        EXPECT_GT(right, 500) << button;
        w->ComEnde_Click();
        settle();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.bmp"));
    dialogs->answerFile(path);
    form->Toolbar1_ButtonClick(30);
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), form->Picture1->Image().size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), form->Picture1->Image().convertToFormat(QImage::Format_RGB32));
}

// The screenshot button's save dialog: no title, the screenshot filter and
// no name; a write that fails says so under the program's own title.
TEST_F(GraphicsWindows, ScreenshotDialogHasNoTitleAndAFailedWriteIsReported)
{
    QTemporaryDir dir;
    dialogs->answerFile(dir.filePath(QStringLiteral("fehlt/bild.bmp")));
    messages.expect(QStringLiteral("Die Grafik konnte nicht in die Datei"));
    form->Toolbar1_ButtonClick(30);
    ASSERT_FALSE(dialogs->fileRequests().empty());
    const platform::FileDialogRequest& r = dialogs->fileRequests().back();
    EXPECT_EQ(r.kind, platform::FileDialogRequest::Save);
    EXPECT_TRUE(r.title.isEmpty()) << r.title.toStdString();
    EXPECT_EQ(r.filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.fileName.isEmpty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown().back().title.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("fehlt/bild.bmp"))));
}

// The graphic windows' picture buttons: zoom off, back and the end of the
// input with the suite's pictures, none the toolkit's.
TEST_F(GraphicsWindows, ButtonsHaveTheSuitePictures)
{
    std::vector<common::test::PictureButton> buttons;
    form->Toolbar1_ButtonClick(32);
    auto* loads = openWindow<LoadGraphicWindow>();
    ASSERT_NE(loads, nullptr);
    buttons.insert(buttons.end(),
                   {{QStringLiteral("zoom off"), loads->ComZoomAus}, {QStringLiteral("back"), loads->Command1}});
    EXPECT_EQ(common::test::buttonImage(loads->ComZoomAus->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::ZoomReset)));
    loads->Command1_Click();
    settle();
    form->Toolbar1_ButtonClick(22);
    form->Toolbar1_ButtonClick(28);
    auto* full = openWindow<SystemLoadGraphicWindow>();
    ASSERT_NE(full, nullptr);
    buttons.push_back({QStringLiteral("finish"), full->ComEnde});
    common::test::expectOwnPictures(buttons);
    EXPECT_EQ(common::test::buttonImage(full->ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Finish)));
    full->ComEnde_Click();
    settle();
    form->Textbox1[3]->setValue(3);
    form->Textbox1_LostFocus(3);
    form->Command1_Click();
    auto* supports = openWindow<HorizontalSupportsDialog>();
    ASSERT_NE(supports, nullptr);
    EXPECT_EQ(common::test::buttonImage(supports->Command1->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Back)));
    supports->Command1->click();
    settle();
}
