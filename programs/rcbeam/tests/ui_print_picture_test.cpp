/*
 * Checks the size rule for the picture that goes on the printout, then the two dialogs that set
 * it. Form12 edits the size and path through a store built on the test's own Model, so results are
 * read back from the model's fields. Its ComLadenGrafik button opens Form18, which writes a path
 * into the model at each file choice, before the choice is confirmed. The image files are written
 * by the tests themselves, and every closing click is followed by settle() before anything is
 * checked.
 */
#include "ui_test_support.h"

#include "programs/rcbeam/app/beam_dialog_stores.h"

#include "platform/core/context.h"
#include "platform/testing/metafile_fixture.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/metafile.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

using namespace rcbeam;
using namespace rcbeam::test;

// The limits are 170 mm in width and 240 mm in height, and hitting one shrinks the other side with
// it. A 1000 x 3000 picture given 100 mm of width would be 300 mm high, so the height becomes 240
// and the width 240 / 3 = 80.
TEST(PrintPicture, SizeKeepsTheAspectWithinTheLimits)
{
    const struct {
        double W, H;
        // True takes the given millimetres as the width and derives the height, false the other
        // way round.
        bool widthMode;
        double given, width, height;
    } cases[] = {
        {3000, 1000, true, 150, 150, 50},
        {1000, 3000, true, 100, 80, 240},           // 300 mm capped
        {3000, 1000, false, 100, 170, 170.0 / 3},   // 300 mm capped
        {1000, 1000, false, 120, 120, 120},
        {0, 0, true, 90, 90, 90},                   // no picture: square
    };
    for (const auto& c : cases) {
        // The given value goes in as both width and height, so one table column serves both modes.
        const beams::PrintPictureSize s = beams::FitPrintPictureSize(c.widthMode, c.W, c.H, c.given, c.given);
        EXPECT_NEAR(s.width, c.width, 1e-9) << c.W << "x" << c.H;
        EXPECT_NEAR(s.height, c.height, 1e-9) << c.W << "x" << c.H;
    }
}

TEST(PrintPicture, DialogSizesChoosesAndRestores)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    const QString folder = platform::test::testProgramFolder();
    // Aspects of 3 : 1 and 1 : 3 make the wide picture meet the width limit and the tall one the
    // height limit.
    QImage wide(300, 100, QImage::Format_RGB32), tall(100, 300, QImage::Format_RGB32);
    wide.fill(Qt::red);
    tall.fill(Qt::blue);
    ASSERT_TRUE(wide.save(folder + QStringLiteral("wide.bmp")));
    ASSERT_TRUE(tall.save(folder + QStringLiteral("tall.jpg")));

    Model m;
    m.PrintPicturePath = folder + QStringLiteral("wide.bmp");
    auto* f = new beams::Form12(printPictureStoreOf(m));
    // The form deletes itself once unloaded, so after its closing click only the model may be
    // read.
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_EQ(f->Textbox1[0]->value(), 100); // size 0 shows 100
    EXPECT_FALSE(f->Textbox1[1]->isEnabled());
    f->Option1[1]->setChecked(true); // height 100 mm
    EXPECT_EQ(m.PrintPictureWidth, 170);
    EXPECT_NEAR(m.PrintPictureHeight.num(), 170.0 / 3, 1e-9);
    // The box shows whole millimetres, while the model keeps the unrounded 56.67.
    EXPECT_EQ(f->Textbox1[1]->text(), QStringLiteral("57"));

    // Two clicks, then "Abbruch": the path of before, the picture again.
    f->ComLadenGrafik->click();
    auto* b = openWindow<beams::Form18>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(f->isEnabled());
    b->showFolder(folder);
    EXPECT_EQ(b->File1->count(), 2);
    b->File1_Click(QStringLiteral("tall.jpg"));
    EXPECT_EQ(m.PrintPicturePath, folder + QStringLiteral("tall.jpg"));
    b->File1_Click(QStringLiteral("wide.bmp"));
    b->Com2->click();
    settle();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(m.PrintPicturePath, folder + QStringLiteral("wide.bmp"));
    EXPECT_EQ(f->naturalPicture.width(), 300);

    f->ComLadenGrafik->click();
    b = openWindow<beams::Form18>();
    ASSERT_NE(b, nullptr);
    b->showFolder(folder.chopped(1)); // no trailing slash: one is added
    b->File1_Click(QStringLiteral("tall.jpg"));
    b->Com1->click();
    settle();
    EXPECT_EQ(m.PrintPicturePath, folder + QStringLiteral("tall.jpg"));
    f->Option1[0]->setChecked(true);
    f->Textbox1[0]->setValue(100);
    // True is the width mode: 100 mm on the 1 : 3 picture asks for 300 mm of height, so the cap
    // gives 80 x 240.
    f->FitPrintPictureSize(true);
    EXPECT_EQ(m.PrintPictureWidth, 80);
    EXPECT_EQ(m.PrintPictureHeight.num(), 240);

    f->Command2->click();
    f->Command1->click();
    settle();
    EXPECT_TRUE(m.PrintPicturePath.isEmpty());
}

// Moving through the file list by keys chooses each file as a click does.
TEST(PrintPicture, KeysInTheFileListChooseAsAClickDoes)
{
    platform::test::ScriptedMessages messages;
    const QString folder = platform::test::testProgramFolder();
    QImage wide(300, 100, QImage::Format_RGB32), tall(100, 300, QImage::Format_RGB32);
    wide.fill(Qt::red);
    tall.fill(Qt::blue);
    // The names fix the order of the list: a.bmp is row 0, so Down must reach b.bmp and Up must
    // come back.
    ASSERT_TRUE(wide.save(folder + QStringLiteral("a.bmp")));
    ASSERT_TRUE(tall.save(folder + QStringLiteral("b.bmp")));

    Model m;
    auto* f = new beams::Form12(printPictureStoreOf(m));
    f->setDeleteOnUnload(true);
    f->show();
    f->ComLadenGrafik->click();
    auto* b = openWindow<beams::Form18>();
    ASSERT_NE(b, nullptr);
    b->showFolder(folder);
    ASSERT_EQ(b->File1->count(), 2);
    b->File1->setCurrentRow(0);
    const struct {
        Qt::Key key;
        const char* file;
        // The two files differ in pixel width, so the preview's width tells which one was loaded.
        int previewWidth;
    } moves[] = {{Qt::Key_Down, "b.bmp", 100}, {Qt::Key_Up, "a.bmp", 300}};
    for (const auto& c : moves) {
        platform::test::pressKey(b->File1, c.key);
        EXPECT_EQ(m.PrintPicturePath, folder + QString::fromLatin1(c.file));
        EXPECT_EQ(b->Image1->pixmap().width(), c.previewWidth) << c.file;
    }
    b->Com1->click();
    settle();
    EXPECT_EQ(m.PrintPicturePath, folder + QStringLiteral("a.bmp"));
    f->Command1->click();
    settle();
}

TEST(PrintPicture, MetafilesAreListedAndRead)
{
    if (!platform::metafilesSupported())
        GTEST_SKIP() << "built without libwmf";
    platform::test::ScriptedMessages messages;
    const QString folder = platform::test::testProgramFolder();
    // ASSERT_TRUE returns from the function it stands in, so it needs a void lambda, and a failed
    // open ends only the lambda, not the test.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("skizze.wmf"), platform::test::redRectangleMetafile());
    // Only the first 10 bytes are kept, so the file is listed but cannot be read; its upper-case
    // extension must not keep it out of the list.
    write(QStringLiteral("kaputt.WMF"), platform::test::redRectangleMetafile().left(10));

    Model m;
    auto* f = new beams::Form12(printPictureStoreOf(m));
    f->setDeleteOnUnload(true);
    f->show();
    f->ComLadenGrafik->click();
    auto* b = openWindow<beams::Form18>();
    ASSERT_NE(b, nullptr);
    b->showFolder(folder);
    EXPECT_EQ(b->File1->count(), 2);
    b->File1_Click(QStringLiteral("skizze.wmf"));
    ASSERT_FALSE(b->Image1->pixmap().isNull());
    b->File1_Click(QStringLiteral("kaputt.WMF")); // no message
    EXPECT_EQ(b->Image1->pixmap().width(), 72); // the previous preview stays
    b->Com1->click();
    settle();
    // The damaged file stays chosen, as a click chooses it, and gives no picture.
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_TRUE(f->naturalPicture.isNull());
    f->Command2->click();

    // A good metafile: the picture with its own aspect, 2 : 1.
    m.PrintPicturePath = folder + QStringLiteral("skizze.wmf");
    // The path was set behind the form's back, so the picture has to be loaded by hand.
    f->loadPicture();
    ASSERT_FALSE(f->naturalPicture.isNull());
    EXPECT_EQ(f->naturalPicture.pixelColor(54, 18).rgb(), QColor(Qt::red).rgb());
    f->Textbox1[0]->setValue(150);
    f->FitPrintPictureSize(true);
    // At 2 : 1, a width of 150 mm gives 75 mm, with neither limit reached.
    EXPECT_EQ(m.PrintPictureHeight.num(), 75);
    f->Command1->click();
    settle();

    // Opening on the damaged file: an empty preview, no message.
    m.PrintPicturePath = folder + QStringLiteral("kaputt.WMF");
    auto* again = new beams::Form12(printPictureStoreOf(m));
    again->setDeleteOnUnload(true);
    again->show();
    settle();
    EXPECT_TRUE(again->naturalPicture.isNull());
    EXPECT_TRUE(again->Picture1->pixmap().isNull());
    again->Command1->click();
    settle();
}

// Enter moves on from the size boxes; on a button it presses the button.
TEST(PrintPicture, EnterMovesOnOnlyFromTheSizeBoxes)
{
    Model m;
    // The file does not exist, but the path is not empty, so clearing it can be seen at the end.
    m.PrintPicturePath = QStringLiteral("/nowhere/picture.bmp");
    auto* f = new beams::Form12(printPictureStoreOf(m));
    f->setDeleteOnUnload(true);
    f->show();
    // Qt reports a focus widget only within the active window, and the checks below read it.
    QApplication::setActiveWindow(f);
    auto enter = [](QWidget* w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(w, &e);
    };
    f->Textbox1[0]->field()->setFocus();
    settle();
    enter(f->Textbox1[0]->field());
    // The focus must leave the whole box, not just pass to another child inside it.
    EXPECT_FALSE(f->Textbox1[0]->isAncestorOf(QApplication::focusWidget()));
    f->Command2->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), f->Command2);
    enter(f->Command2); // "Bild löschen"
    settle();
    EXPECT_TRUE(m.PrintPicturePath.isEmpty());
    f->Command1->click();
    settle();
}
