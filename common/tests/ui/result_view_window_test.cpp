#include "common/ui/result_view_window.h"

#include "test_host.h"

#include "platform/ui/rich_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using common::test::settle;

namespace {

QImage picture()
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
}

} // namespace

// The window serves every program's report: its own texts, a picture that
// goes straight into the report, and a fresh report on every build.
TEST(ResultViewWindow, ReportPictureAndRebuild)
{
    int writes = 0;
    common::ResultViewWindow v(
        [&writes](platform::RichTextBox& box) {
            ++writes;
            box.setSelText(QStringLiteral("Eingabedaten und Ergebnisse :\n"));
        },
        picture, 15270, 11145);
    v.load();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(v.Rbox1->Locked());
    EXPECT_EQ(v.Rbox1->SelStart(), 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("meins"));
    v.Command1->click();
    EXPECT_FALSE(v.Rbox1->Locked());
    EXPECT_EQ(v.Rbox1->Text(), QString(QChar(0xFFFC)) + QStringLiteral("Eingabedaten und Ergebnisse :\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));

    v.BuildResultView();
    EXPECT_EQ(v.Rbox1->Text(), QStringLiteral("Eingabedaten und Ergebnisse :\n"));
    EXPECT_TRUE(v.Rbox1->Locked());

    // The buttons stand in the bottom row, the last one at the right edge.
    const QRect end = v.ComEnde->geometry();
    EXPECT_LE(end.right(), v.width());
    EXPECT_LE(end.bottom(), v.height());
    EXPECT_GT(end.top(), v.Rbox1->geometry().bottom());
    v.unload();
    settle();
}

// Without a picture the insert only unlocks the box.
TEST(ResultViewWindow, NoPictureInsertsNothing)
{
    common::ResultViewWindow v([](platform::RichTextBox& box) { box.setSelText(QStringLiteral("x")); }, {});
    v.load();
    v.Command1->click();
    EXPECT_EQ(v.Rbox1->Text(), QStringLiteral("x"));
    EXPECT_FALSE(v.Rbox1->Locked());
    v.unload();
    settle();
}
