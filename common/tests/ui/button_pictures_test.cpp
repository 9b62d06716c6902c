/*
 * Checks the button icons of two shared windows, then the picture set itself against the style's
 * standard icons. The first test builds both windows without showing them; the second needs no
 * window and walks the set by enum value.
 */
#include "common/testing/button_pictures.h"
#include "common/ui/info_graphic_dialog.h"
#include "common/ui/result_view_window.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/rich_text.h"

#include <QPushButton>

#include <gtest/gtest.h>

using common::test::expectOwnPictures;

// The shared windows' picture buttons: each its picture, none the toolkit's,
// "Zurück" the same in every window.
TEST(ToolPictures, SharedWindowsButtonsHaveTheSuitePictures)
{
    // No test step clicks a button, so an empty text writer and a null image are enough here.
    common::ResultViewWindow view([](platform::RichTextBox&) {}, [] { return QImage(); });
    common::InfoGraphicDialog info(common::InfoGraphicDialog::TwoPictures, {});
    expectOwnPictures({
        {QStringLiteral("insert system picture"), view.Command1},
        {QStringLiteral("save text"), view.ComSave},
        {QStringLiteral("copy text"), view.Command2},
        {QStringLiteral("back"), view.ComEnde},
        {QStringLiteral("finish"), info.ComEnde},
    });
    // QIcon has no equality operator, so both sides are turned into images first.
    EXPECT_EQ(common::test::buttonImage(view.ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Back)));
    EXPECT_EQ(common::test::buttonImage(info.ComEnde->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Finish)));
}

// No picture of the set is one of the toolkit's standard icons.
TEST(ToolPictures, NoneIsAStandardIcon)
{
    // The cast back from int relies on enumerators without gaps; a picture placed before New or
    // after RowsClear would go unchecked.
    for (int k = int(common::ToolPicture::New); k <= int(common::ToolPicture::RowsClear); ++k)
        EXPECT_FALSE(common::test::isStandardIcon(common::test::buttonImage(common::toolPicture(common::ToolPicture(k))),
                                                  QApplication::style()))
            << k;
}
