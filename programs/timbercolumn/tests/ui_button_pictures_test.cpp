// The main window's picture buttons carry the suite's pictures, none the
// toolkit's.

#include "ui_test_support.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"

namespace timbercolumn::test {
namespace {

using ButtonPictures = MainWindowTest;

TEST_F(ButtonPictures, EachButtonHasAPictureOfItsOwn)
{
    common::test::expectOwnPictures({
        {QStringLiteral("zoom off"), form->ComZoomAus},
        {QStringLiteral("print graphic"), form->ComDruck},
        {QStringLiteral("save graphic"), form->ComScreenShot},
        {QStringLiteral("result view"), form->ComErgEins},
        {QStringLiteral("print"), form->ComErgDruck},
    });
    const std::pair<QPushButton*, common::ToolPicture> suite[] = {
        {form->ComZoomAus, common::ToolPicture::ZoomReset},   {form->ComDruck, common::ToolPicture::PrintGraphic},
        {form->ComScreenShot, common::ToolPicture::SaveGraphic}, {form->ComErgEins, common::ToolPicture::ResultView},
        {form->ComErgDruck, common::ToolPicture::Print},
    };
    for (const auto& [button, picture] : suite)
        EXPECT_EQ(common::test::buttonImage(button->icon()), common::test::buttonImage(common::toolPicture(picture)))
            << button->toolTip().toStdString();
}

} // namespace
} // namespace timbercolumn::test
