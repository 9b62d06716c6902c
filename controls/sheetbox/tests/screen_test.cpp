#include "controls/sheetbox/tests/test_host.h"

#include "platform/ui/twips.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

using common::Cell;
using sheetbox::SheetBox1;
using sheetbox::SheetBox3;
using sheetbox::SheetBox4;
using sheetbox::test::Host;

namespace {

// The whole window as the screen shows it: head buttons, row buttons, the
// painted cells and a marked row. SHEETBOX_SNAPSHOT names a PNG file to keep
// the picture (run with "-platform xcb" under an X server to see the real one).
TEST(SheetBoxScreen, HeadsRowButtonsAndMarkedRow)
{
    Host<SheetBox3> h;
    auto& b = *h.box;
    h.window->resize(520, 260);
    b.resize(platform::twipsToPixels(7500), platform::twipsToPixels(3330));
    b.setCols(4);
    b.setElement(1, 1);
    b.setElement(2, 1);
    b.setElement(3, 1);
    b.setElement(4, 2);
    const char* captions[] = {"LF", "Gamma,F", "Psi,0", "Einwirkung"};
    for (int c = 1; c <= 4; ++c) {
        b.setColCaption(c, QString::fromUtf8(captions[c - 1]));
        b.setColWidth(c, c == 4 ? 2000 : 1400);
        b.setCellPrec(c, c == 1 ? QStringLiteral("0") : QStringLiteral("0.00"));
    }
    b.setCellColor(1, 0xE0E0E0);
    b.setListItem(4, 1, Cell(QStringLiteral(" ständige Lasten")));
    b.setListItem(4, 2, Cell(QStringLiteral(" Schneelasten")));
    b.setRows(5);
    for (int r = 1; r <= 5; ++r) {
        b.setValue(r, 1, r);
        b.setValue(r, 2, 1.35);
        b.setValue(r, 3, r == 1 ? 1.0 : 0.7);
        b.setValue(r, 4, r == 1 ? 1 : 2);
    }
    b.rowLabel(3)->setFocus();
    b.rowLabel(3)->click();
    QApplication::processEvents();

    const QImage shot = h.window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QPoint canvasOrigin = b.mapTo(h.window.get(), QPoint(0, platform::twipsToPixels(300)));
    const QPoint inMark = canvasOrigin + QPoint(platform::twipsToPixels(2500), platform::twipsToPixels(2 * 270 + 130));
    EXPECT_EQ(shot.pixelColor(inMark), QColor(192, 255, 192));
    EXPECT_TRUE(b.headLabel(3)->isVisible());
    EXPECT_EQ(b.headLabel(3)->text(), QStringLiteral("Einwirkung"));
    EXPECT_TRUE(b.rowLabel(5)->isVisible());

    const QByteArray keep = qgetenv("SHEETBOX_SNAPSHOT");
    if (!keep.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(keep)));
    }
}

// The fourth build with numeric, list and text columns. SHEETBOX_SNAPSHOT as
// above; SHEETBOX_SHOW_SECONDS keeps the window open that long, to look at
// it on a real display.
TEST(SheetBoxScreen, FourthBuildWithTextColumnAndMarkedRow)
{
    Host<SheetBox4> h;
    auto& b = *h.box;
    h.window->resize(620, 280);
    b.resize(platform::twipsToPixels(9000), platform::twipsToPixels(3480));
    b.setCols(5);
    const int kinds[] = {1, 1, 2, 3, 1};
    const char* captions[] = {"Nr.", "g [kN/m]", "Lastart", "Bemerkung", "q [kN/m]"};
    for (int c = 1; c <= 5; ++c) {
        b.setElement(c, kinds[c - 1]);
        b.setColCaption(c, QString::fromUtf8(captions[c - 1]));
        b.setColWidth(c, c == 4 ? 2400 : 1400);
        b.setCellPrec(c, c == 1 ? QStringLiteral("0") : QStringLiteral("0.00"));
    }
    b.setListItem(3, 1, Cell(QStringLiteral(" ständig")));
    b.setListItem(3, 2, Cell(QStringLiteral(" Schnee")));
    b.setRows(5);
    for (int r = 1; r <= 5; ++r) {
        b.setValue(r, 1, r);
        b.setValue(r, 2, 1.25 * r);
        b.setValue(r, 3, r == 1 ? 1 : 2);
        b.setValue(r, 4, QStringLiteral("Feld %1").arg(r));
        b.setValue(r, 5, 0.75);
    }
    b.rowLabel(3)->setFocus();
    b.rowLabel(3)->click();
    QApplication::processEvents();

    const QImage shot = h.window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(b.textBoxEditor(3)->isVisible());
    EXPECT_EQ(b.textBoxEditor(3)->text(), QStringLiteral("Feld 3"));
    EXPECT_EQ(b.headLabel(3)->text(), QStringLiteral("Bemerkung"));

    const QByteArray keep = qgetenv("SHEETBOX_SNAPSHOT");
    if (!keep.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(keep)));
    }
    const int hold = qEnvironmentVariableIntValue("SHEETBOX_SHOW_SECONDS");
    QElapsedTimer t;
    t.start();
    while (hold > 0 && t.elapsed() < hold * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The first table: its heads, shape lists, a marked row and the focused
// cell in cyan. SHEETBOX_SNAPSHOT and SHEETBOX_SHOW_SECONDS as above.
TEST(SheetBoxScreen, FirstBuildWithShapeListsMarkedRowAndFocusedCell)
{
    Host<SheetBox1> h;
    auto& b = *h.box;
    h.window->resize(640, 260);
    b.setSizeTwips(9000, 3000); // wide enough for all five columns
    b.setRows(5);
    for (int r = 1; r <= 5; ++r) {
        b.setValue(r, 1, 1.25 * r);
        b.setValue(r, 2, r + 1);
        b.setValue(r, 5, r == 4 ? 3 : 1);
    }
    b.colText(2, 1)->field()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    b.rowLabel(3)->click(); // a click by the program leaves the focus where it is
    QApplication::processEvents();

    const QImage shot = h.window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Inside an editor, clear of its text: a few pixels from its left edge.
    const auto nearLeft = [&](QWidget* w) { return w->mapTo(h.window.get(), QPoint(4, w->height() / 2)); };
    EXPECT_EQ(shot.pixelColor(nearLeft(b.colText(3, 3)->field())), QColor(192, 255, 192));
    EXPECT_EQ(shot.pixelColor(nearLeft(b.colText(2, 1)->field())), QColor(0, 255, 255));
    EXPECT_TRUE(b.combo1(3)->isVisible());
    EXPECT_EQ(b.combo1(1)->currentText(), QStringLiteral("Rechteck"));
    EXPECT_EQ(b.headLabel(0)->text(), QStringLiteral("Teillänge [m]"));
    EXPECT_EQ(b.headLabel(4)->text(), QStringLiteral("Restlänge [m]"));

    const QByteArray keep = qgetenv("SHEETBOX_SNAPSHOT");
    if (!keep.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(keep)));
    }
    const int hold = qEnvironmentVariableIntValue("SHEETBOX_SHOW_SECONDS");
    QElapsedTimer t;
    t.start();
    while (hold > 0 && t.elapsed() < hold * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace
