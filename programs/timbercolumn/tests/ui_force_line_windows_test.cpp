// The force-line buttons open the column family's windows in their timber
// variant over the calculation just run.

#include "ui_test_support.h"

#include "families/column/tests/force_line_button_check.h"

namespace timbercolumn::test {
namespace {

using ForceLineButtons = MainWindowTest;

TEST_F(ForceLineButtons, EachButtonOpensItsWindow)
{
    // No impact sets in timber; ten combinations without accidental snow.
    const columns::testing::ForceLineButtonCase cases[] = {
        {5, 11, "   M - Linien für Einzellastfälle (charakt. Werte)", 8},
        {6, 10, "   N - Linien für Einzellastfälle (charakt. Werte)", 4},
        {7, 12, "   N - Linien aus Überlagerungen (gamma-fach)", 10},
        {8, 13, "   M - Linien aus Überlagerungen (gamma-fach)", 10}};
    for (const auto& t : cases)
        columns::testing::checkForceLineButton(*form, t);
}

} // namespace
} // namespace timbercolumn::test
