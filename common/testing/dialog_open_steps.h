#pragma once

// A step of the window tests of programs whose main window tells the dialog
// it opened last (openDialog()).

#include "platform/testing/widget_test_helpers.h"

#include <QAbstractButton>
#include <QString>

#include <gtest/gtest.h>

namespace common::test {

// A click on button opens the dialog with this caption over the disabled
// window; once the dialog is unloaded the window is enabled again.
template <class Window>
void expectButtonOpensItsDialog(Window& form, QAbstractButton* button, const QString& caption)
{
    button->click();
    ASSERT_NE(form.openDialog(), nullptr) << caption.toStdString();
    EXPECT_EQ(form.openDialog()->windowTitle(), caption);
    EXPECT_FALSE(form.isEnabled());
    form.openDialog()->unload();
    platform::test::settle();
    EXPECT_TRUE(form.isEnabled());
}

} // namespace common::test
