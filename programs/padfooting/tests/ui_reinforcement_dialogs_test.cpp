#include "ui_test_support.h"

#include "programs/padfooting/input/punching_bars_dialog.h"

#include "platform/ui/controls.h"

#include <QLabel>

using namespace padfooting;
using namespace padfooting::test;

namespace {

TEST(PunchingBarsDialog, ChoosesStoresAndClears)
{
    platform::test::ScriptedMessages messages;
    Model m;
    PunchingResults p;
    p.check.extraAsX = 5.75;
    p.check.extraAsY = 0;
    auto* f = new Form11(m, p);
    f->show();
    EXPECT_EQ(f->Combo3->List(f->Combo3->ListIndex()), QStringLiteral("Ø8")); // empty table
    EXPECT_EQ(f->Label5->text(), QStringLiteral("(0,00 cm²)"));
    EXPECT_EQ(f->Label3[0]->text(), QStringLiteral("erforderliche Bewehrung = 5,75 cm² "));
    EXPECT_EQ(f->Label3[3]->text(), QStringLiteral("erforderliche Bewehrung = 0,00 cm² "));

    f->Combo3->setListIndex(3); // Ø12
    enter(f->Textbox1, 12);
    EXPECT_EQ(f->Label5->text(), QStringLiteral("(13,57 cm²)")); // 12 * 1.131
    EXPECT_EQ(m.PunchingExtraBars[1][1], 12);
    EXPECT_EQ(m.PunchingExtraBars[2][1], 4);

    messages.expect(QStringLiteral("Bewehrung löschen ?"), platform::vbNo);
    f->Command3->click();
    EXPECT_EQ(m.PunchingExtraBars[1][1], 12);
    messages.expect(QStringLiteral("Bewehrung löschen ?"), platform::vbYes);
    f->Command3->click();
    EXPECT_EQ(m.PunchingExtraBars[1][1], 0);
    EXPECT_EQ(f->Combo3->List(f->Combo3->ListIndex()), QStringLiteral("Ø8"));
    f->Command1->click();
    settle();
}

} // namespace
