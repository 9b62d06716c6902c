#include "ui_test_support.h"

#include "programs/steelbeam/graphics/support_tables.h"

#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>

using namespace steelbeam;
using namespace steelbeam::test;

namespace {

class SupportTables : public MainWindowTest {
protected:
    // Three spans of 6 m, g 5 kN/m, q 10 kN/m imposed, no self weight.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        editSpans({6, 6, 6});
        form->Check8->setValue(0);
        form->TransferInput();
    }
};

} // namespace

// Three equal spans under g: support forces 0.4, 1.1, 1.1, 0.4 g L.
TEST_F(SupportTables, ForceDialogAndTheTablesPerLoadCase)
{
    form->Toolbar1_ButtonClick(25);
    auto* f22 = openWindow<beams::Form22>();
    ASSERT_NE(f22, nullptr);
    EXPECT_EQ(f22->windowTitle(), QStringLiteral(" Schnittgrößen und Auflagerkräfte"));
    EXPECT_FALSE(f22->Command4->isVisibleTo(f22));
    ASSERT_EQ(f22->ListView2->itemCount(), 4);
    EXPECT_EQ(f22->ListView2->subItem(1, 3), QStringLiteral("12,00"));
    EXPECT_EQ(f22->ListView2->subItem(2, 3), QStringLiteral("33,00"));
    EXPECT_FALSE(form->isEnabled());

    f22->Command5->click();
    settle();
    auto* f14 = openWindow<Form14>();
    ASSERT_NE(f14, nullptr);
    EXPECT_EQ(f14->windowTitle(),
              QStringLiteral("   Auflagerlasten aus Einzellastfällen (gesamt für alle Träger) jeweils max/min"));
    ASSERT_EQ(f14->ListView2->itemCount(), 4);
    EXPECT_EQ(f14->ListView2->subItem(1, 0), QStringLiteral("1"));
    EXPECT_EQ(f14->ListView2->subItem(4, 1), QStringLiteral("12,00"));
    // No snow, wind or other actions: both halves 0.
    EXPECT_EQ(f14->ListView2->subItem(1, 3), QStringLiteral("0,00 / 0,00"));
    EXPECT_TRUE(f14->ListView2->subItem(1, 2).contains(QStringLiteral(" / -")));
    EXPECT_FALSE(f22->isEnabled());
    f14->Command1[0]->click();
    settle();
    EXPECT_TRUE(f22->isEnabled());

    f22->Command6->click();
    settle();
    auto* f11 = openWindow<Form11>();
    ASSERT_NE(f11, nullptr);
    ASSERT_EQ(f11->ListView3->itemCount(), 4);
    // Permanent shear right of support 1: 0.4 g L = 12; no left cantilever.
    EXPECT_EQ(f11->ListView3->subItem(1, 1), QStringLiteral("0,00"));
    EXPECT_EQ(f11->ListView3->subItem(1, 2), QStringLiteral("12,00"));
    f11->Command1[0]->click();
    settle();
    f22->Command1[0]->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The force lines per load case list steelbeam's 4 (n + 2) + 1 cases: the
// span cases, the existing cantilevers' cases, the permanent one chosen.
TEST_F(SupportTables, ForceLinesListTheSteelCases)
{
    form->Option2[2]->setValue(true); // a right cantilever
    form->TransferInput();
    form->RunBeamAnalysis();
    ASSERT_EQ(model.Results.LoadCaseCount, 21);
    auto* f10 = new beams::Form10(std::make_unique<SteelForceLines>(model), form.get());
    f10->setDeleteOnUnload(true);
    f10->show();
    settle();
    ASSERT_EQ(f10->Combo1->ListCount(), 12 + 4 + 1);
    EXPECT_EQ(f10->Combo1->ListIndex(), 16);
    EXPECT_EQ(f10->Combo1->List(16), QStringLiteral("Eigengewicht / ständige Einwirkungen"));
    EXPECT_EQ(f10->ShownLoadCase, 21);
    f10->Combo1->setListIndex(12);
    f10->Combo1_Click();
    EXPECT_EQ(f10->ShownLoadCase, 17); // the right cantilever's first case
    f10->ComEnde->click();
    settle();
}
