// The result buttons carry the suite's pictures, none the toolkit's.

#include "ui_test_support.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"

#include <QPushButton>

namespace weldseam::test {
namespace {

using ButtonPictures = WeldseamWindow;

TEST_F(ButtonPictures, ResultButtonsHaveTheSuitePictures)
{
    common::test::expectOwnPictures({
        {QStringLiteral("result view"), form->ComErgEin2},
        {QStringLiteral("print"), form->ComErgDruck},
    });
    EXPECT_EQ(common::test::buttonImage(form->ComErgDruck->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Print)));
}

} // namespace
} // namespace weldseam::test
