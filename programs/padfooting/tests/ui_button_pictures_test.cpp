// The picture buttons of the footing windows: the suite's pictures, none
// the toolkit's, one command one picture.

#include "ui_test_support.h"

#include "programs/padfooting/app/info_windows.h"
#include "programs/padfooting/app/load_dialogs.h"
#include "programs/padfooting/app/socket_dialog.h"
#include "programs/padfooting/graphics/check_windows.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"

#include <QPushButton>

using namespace padfooting;
using namespace padfooting::test;

namespace {

using ButtonPictures = MainWindowTest;

// Renders the suite's picture the same way as a button's icon, so the two images can be compared
// pixel by pixel.
QImage suite(common::ToolPicture k)
{
    return common::test::buttonImage(common::toolPicture(k));
}

} // namespace

TEST_F(ButtonPictures, EachButtonHasAPictureOfItsOwn)
{
    // The label names the command, not the button. Buttons with the same label are expected to
    // share a picture, different labels to differ.
    std::vector<common::test::PictureButton> buttons = {
        {QStringLiteral("result view"), form->ComErgEins},
        {QStringLiteral("print"), form->ComErgDruck},
    };
    form->ComLasten->click();
    Form9* loads = form->loadsDialog();
    ASSERT_NE(loads, nullptr);
    buttons.push_back({QStringLiteral("finish"), loads->ComEnde});
    loads->Command3->click();
    Form12* extra = loads->additionalLoadsDialog();
    ASSERT_NE(extra, nullptr);
    const char* rows[3] = {"row add", "row delete", "rows clear"};
    // Buttons 0 to 2 belong to the point loads and 3 to 5 to the line loads, so i % 3 gives both
    // tables the same labels: button 4 is "row delete" like button 1.
    for (int i = 0; i < 6; ++i)
        buttons.push_back({QString::fromUtf8(rows[i % 3]), extra->Com2[std::size_t(i)]});
    buttons.push_back({QStringLiteral("finish"), extra->ComEnde});
    // A point load is added first, so the graphic opened next has something to draw.
    extra->Com2_Click(0);
    extra->Command2_Click();
    settle();
    auto* check = openWindow<Form13>();
    ASSERT_NE(check, nullptr);
    buttons.push_back({QStringLiteral("finish"), check->ComEnde});
    // The comparison waits until the buttons of the four windows are collected, since a picture
    // used twice can only be noticed across windows.
    common::test::expectOwnPictures(buttons);
    EXPECT_EQ(common::test::buttonImage(form->ComErgDruck->icon()), suite(common::ToolPicture::Print));
    EXPECT_EQ(common::test::buttonImage(extra->Com2[0]->icon()), suite(common::ToolPicture::RowAdd));
    EXPECT_EQ(common::test::buttonImage(check->ComEnde->icon()), suite(common::ToolPicture::Finish));
    // The graphic is closed again so that it does not outlive the test.
    check->ComEnde->click();
    settle();
}

TEST_F(ButtonPictures, SocketAndInfoWindowsEndAndGoBackWithTheSuitePictures)
{
    form->ComKocher->click();
    Form19* socket = form->socketDialog();
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(common::test::buttonImage(socket->ComEnde->icon()), suite(common::ToolPicture::Finish));
    socket->Option1[0]->setValue(true); // no socket: closes without checks
    socket->ComEnde->click();
    settle();
    form->Command[8]->click();
    auto* info = openWindow<PictureWindow>();
    ASSERT_NE(info, nullptr);
    // This proves the picture is not one of the toolkit's own, the next comparison that it is the
    // right one of the suite.
    common::test::expectOwnPictures({{QStringLiteral("back"), info->ComEnde}});
    EXPECT_EQ(common::test::buttonImage(info->ComEnde->icon()), suite(common::ToolPicture::Back));
    info->ComEnde->click();
    settle();
}
