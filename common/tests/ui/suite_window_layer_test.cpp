#include "common/ui/suite_window_layer.h"

#include "common/core/locale_setting.h"
#include "platform/core/context.h"

#include <gtest/gtest.h>

namespace {

TEST(SuiteWindowLayer, InstallsTheMessageBoxAndTheLocaleSetting)
{
    platform::Context& c = platform::Context::instance();
    ASSERT_TRUE(common::saveLocaleSetting(QLatin1Char('.')));
    c.setDecimalSeparator(QLatin1Char(','));
    common::installSuiteWindowLayer();
    EXPECT_NE(c.messagePresenter(), nullptr);
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char('.'));
    c.setMessagePresenter(nullptr);
}

} // namespace
