// The result buttons and the print dialog's "OK" carry the suite's pictures.

#include "ui_test_support.h"

#include "programs/windbrace/app/print_dialog.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"

#include <QPushButton>

namespace windbrace::test {
namespace {

using ButtonPictures = MainWindowTest;

TEST_F(ButtonPictures, ResultButtonsAndPrintDialogHaveTheSuitePictures)
{
    form->ComErgDruck->click();
    auto* dialog = openWindow<Form6>();
    // A null dialog has to end the test here, since the list below already reads dialog->Command1.
    ASSERT_NE(dialog, nullptr);
    common::test::expectOwnPictures({
        {QStringLiteral("result view"), form->ComErgEin2},
        {QStringLiteral("print"), form->ComErgDruck},
        {QStringLiteral("print"), dialog->Command1},
    });
    // QIcon has no equality operator, so both icons are turned into images and those are compared.
    EXPECT_EQ(common::test::buttonImage(form->ComErgEin2->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::ResultView)));
    // Command1 is the "OK" button, so the test clicks Command2 and leaves the action behind "OK"
    // untriggered.
    dialog->Command2->click();
    settle();
}

} // namespace
} // namespace windbrace::test
