// The result lines of "Bemessung starten" in the main window: single span
// 4 m, C24 12/24, g 1 and q 2 kN/m; the utilisations are worked out in the
// design tests (bending 0,5113, shear 0,3137, bearing 0,3142, deflection
// 0,3288, vibration 3,507 mm / 6 mm).
#include "ui_test_support.h"

#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QLabel>

using namespace timberbeam;
using namespace timberbeam::test;

TEST_F(MainWindowTest, DesignShowsItsResultLines)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    form->Check8->setValue(0);
    editSpans({4});
    form->Textbox5[0]->setValue(12);
    form->Textbox5[1]->setValue(24);
    form->Textbox3[0]->setValue(1);
    form->Textbox3[1]->setValue(2);
    form->Check4->setValue(1); // vibration check
    form->ComStartCalc->click();
    const char* expected[7] = {"",
                               "Biegung:  eta = 0,51 < 1,00",
                               "Schub (Querkraft):  eta = 0,31 < 1,00",
                               "Pressung:  max.eta = 0,31 < 1,00  (Lager 1)",
                               "Durchbiegung: max.eta = 0,32 < 1,00",
                               "Schwingung: eta = 0,58 <= 1,00",
                               "Brandbemessung: kein Nachweis geführt ! "};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(form->Label2[std::size_t(i)]->text(), QString::fromUtf8(expected[i])) << i;

    // A failing bending check in dark red, cut to two decimals.
    form->Textbox5[1]->setValue(12); // h 12: Wy = 288 cm³, eta = 4 x 0,5113 = 2,045
    form->ComStartCalc->click();
    EXPECT_EQ(form->Label2[1]->text(), QStringLiteral("Biegung:  eta = 2,04 > 1,00 !!!"));
    EXPECT_TRUE(form->Label2[1]->styleSheet().contains(QStringLiteral("128, 0, 0")));
    // Any input change resets the lines.
    form->Textbox5[1]->setValue(24);
    form->TransferInput();
    EXPECT_EQ(form->Label2[1]->text(), QStringLiteral("Biegung: eta nicht berechnet ! "));
}
