// The suction results window of the roof programs.
#include "families/roof/ui/uplift_results_window.h"

#include "platform/core/number_format.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/list_view.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace roof;
using platform::test::settle;

// The opener is hidden and stays enabled while the results show, and it must be visible again once
// the window has closed.
TEST(UpliftResultsWindow, RafterVariantHidesItsOpener)
{
    QWidget opener;
    opener.show();
    auto* w = new UpliftResultsWindow(rafterUpliftWindow(), [] {
        return UpliftList{{{1.0, -2.0, 2.1}, {0.5, 0.0, 0.0}}, 2.1};
    });
    // The window is created with new and removes itself on unload, so w must not be used after
    // Comm2_Click and the settle that follows.
    w->setDeleteOnUnload(true);
    w->open(&opener);
    settle();
    EXPECT_FALSE(opener.isVisible());
    EXPECT_TRUE(opener.isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Ergebnisse Sognachweis für den Eck -/ Randbereich"));
    EXPECT_EQ(w->Label1->text(),
              QStringLiteral(" Die angegebenen Lasten wirken rechtwinklig zur Dachebene und sind Absolutwerte!"));
    ASSERT_EQ(w->ListView1->itemCount(), 2);
    // Rows and columns count from 1: (1, 2) is the second value of the first row, -2.0, shown with
    // its sign.
    EXPECT_EQ(w->ListView1->subItem(1, 2), platform::formatNumber(-2.0, "0.00"));
    EXPECT_EQ(w->ListView1->subItem(2, 3), platform::formatNumber(0.0, "0.00"));
    w->Comm2_Click();
    settle();
    EXPECT_TRUE(opener.isVisible());
}
