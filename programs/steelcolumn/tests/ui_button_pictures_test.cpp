// The picture buttons of the column windows: the suite's pictures where the
// command is the suite's, the program's own otherwise, none the toolkit's.

#include "ui_test_support.h"

#include "families/column/graphics/force_line_windows.h"
#include "families/column/loads/load_tables.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"

namespace steelcolumn::test {
namespace {

using ButtonPictures = MainWindowTest;

TEST_F(ButtonPictures, EachButtonHasAPictureOfItsOwn)
{
    std::vector<common::test::PictureButton> buttons = {
        {QStringLiteral("section values"), form->ComQuerschnitt},
        {QStringLiteral("profile file"), form->ComProfile},
        {QStringLiteral("zoom off"), form->ComZoomAus},
        {QStringLiteral("print graphic"), form->ComDruck},
        {QStringLiteral("save graphic"), form->ComScreenShot},
        {QStringLiteral("result view"), form->ComErgEins},
        {QStringLiteral("print"), form->ComErgDruck},
    };
    for (int c = 5; c <= 10; ++c)
        buttons.push_back({QStringLiteral("force lines %1").arg(c), form->forceLineButton(c)});
    form->Command1_Click();
    settle();
    auto* table = openWindow<Form4>();
    ASSERT_NE(table, nullptr);
    buttons.insert(buttons.end(), {{QStringLiteral("row add"), table->Com1[0]},
                                   {QStringLiteral("row delete"), table->Com1[1]},
                                   {QStringLiteral("rows clear"), table->Com1[2]}});
    common::test::expectOwnPictures(buttons);
    EXPECT_EQ(common::test::buttonImage(form->ComErgDruck->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Print)));
    table->close();
    settle();
}

TEST_F(ButtonPictures, ForceLineWindowSavesItsGraphicWithTheSuitePicture)
{
    form->forceLineButton(5)->click();
    settle();
    auto* w = openWindow<ForceLineWindow>();
    ASSERT_NE(w, nullptr);
    common::test::expectOwnPictures({{QStringLiteral("save graphic"), w->ComScreenShot}});
    EXPECT_EQ(common::test::buttonImage(w->ComScreenShot->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::SaveGraphic)));
    // The save dialog has no title of its own; a cancel writes nothing.
    dialogs->cancelFile();
    w->ComScreenShot->click();
    ASSERT_EQ(dialogs->fileRequests().size(), 1u);
    EXPECT_EQ(dialogs->fileRequests().front().title, QString());
    EXPECT_EQ(dialogs->fileRequests().front().filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
    w->ComEnde->click();
    settle();
}

} // namespace
} // namespace steelcolumn::test
