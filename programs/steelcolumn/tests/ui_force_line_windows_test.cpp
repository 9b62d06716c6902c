// The force-line buttons of the main window open their windows over the
// calculation just run.

#include "ui_test_support.h"

#include "families/column/tests/force_line_button_check.h"

namespace steelcolumn::test {
namespace {

using ForceLineButtons = MainWindowTest;

TEST_F(ForceLineButtons, EachButtonOpensItsWindow)
{
    const columns::testing::ForceLineButtonCase cases[] = {
        {5, 11, "   M - Linien für Einzellastfälle (charakt. Werte)"},
        {6, 10, "   N - Linien für Einzellastfälle (charakt. Werte)"},
        {7, 12, "   N - Linien aus Überlagerungen (gamma-fach)"},
        {8, 13, "   M - Linien aus Überlagerungen (gamma-fach)"},
        {9, 16, "  V - Linien für Einzellastfälle (charakt. Werte)"},
        {10, 14, "   V - Linien aus Überlagerungen (gamma-fach)"}};
    for (const auto& t : cases)
        columns::testing::checkForceLineButton(*form, t);
}

} // namespace
} // namespace steelcolumn::test

#include "programs/steelcolumn/print/result_view.h"

#include "platform/ui/rich_text.h"

namespace steelcolumn::test {
namespace {

using ResultViewButton = MainWindowTest;

TEST_F(ResultViewButton, OpensTheReportAndPastesTheViewsOfTheRestraint)
{
    form->Zuordnen();
    form->RunCalculation();
    form->ComErgEins->click();
    settle();
    auto* w = openWindow<Form23>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Rbox1->Text().contains(QStringLiteral("Eingabedaten und Ergebnisse :")));
    EXPECT_FALSE(form->isEnabled());
    form->Zeichnen2();
    w->Command1->click();
    // Free in both directions: y and z view; the screen is left on the y view.
    EXPECT_EQ(w->Rbox1->Text().count(QChar(0xFFFC)), 2);
    EXPECT_EQ(state.CurrentGraphic, 1);
    // Held in y, not at the head only: only the z view, and the screen shows it.
    form->model().HeadRestraint = 2;
    form->model().HeldAtHeadOnly = false;
    form->Zeichnen();
    w->Command1->click();
    EXPECT_EQ(w->Rbox1->Text().count(QChar(0xFFFC)), 3);
    EXPECT_EQ(state.CurrentGraphic, 2);
    w->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
} // namespace steelcolumn::test
