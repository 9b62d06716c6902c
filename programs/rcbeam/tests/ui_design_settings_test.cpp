/*
 * Checks the settings dialogs by driving their real controls on a model built in each test. The
 * usual path is model values, then open(), then control edits and the closing button, then
 * settle(), then the values read back from the model. Model fields are compared only after
 * settle(), once the events of the click have run. The last test follows keyboard focus instead of
 * stored values.
 */
#include "ui_test_support.h"

#include "programs/rcbeam/app/design_settings_dialogs.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QPointer>

using namespace rcbeam;
using namespace rcbeam::test;

namespace {
template <class F>
F* open(Model& m)
{
    auto* f = new F(m);
    f->setDeleteOnUnload(true);
    f->show();
    return f;
}
} // namespace

// An older file's class 0, and any other stray value, opens as F and
// stores 2.
TEST(DesignSettings, CrackClassOpensAndStores)
{
    const struct {
        int stored, shown;
    } cases[] = {{0, 2}, {1, 1}, {2, 2}, {3, 2}};
    for (const auto& c : cases) {
        Model m;
        m.CrackClass = std::int16_t(c.stored);
        auto* f = open<Form17>(m);
        EXPECT_EQ(f->Option1[0]->isChecked(), c.shown == 1) << c.stored;
        // No option is touched before this click, so the dialog writes back what it shows: a
        // stored 3 comes back as 2, a stored 1 stays 1.
        f->Command1->click();
        settle();
        EXPECT_EQ(m.CrackClass, c.shown) << c.stored;
    }
}

TEST(DesignSettings, JointFramesFollowTheSectionAndTheCheck)
{
    const struct {
        int sectionType;
        bool check;
        bool beamFrame, plateFrame;
        int roughness; // stored from the list of the section type
    } cases[] = {{1, false, false, false, 2}, {1, true, true, false, 2}, {2, true, false, true, 4},
                 {2, false, false, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sectionType * 10 + c.check);
        Model m;
        m.SectionType = std::int16_t(c.sectionType);
        // The switch is stored as -1 for on and 0 for off, so the check below compares with 0 and
        // not with 1.
        m.CheckJoint = c.check ? -1 : 0;
        auto* f = open<Form555>(m);
        EXPECT_EQ(f->BeamFrame->isEnabled(), c.beamFrame);
        EXPECT_EQ(f->PlateFrame->isEnabled(), c.plateFrame);
        EXPECT_EQ(f->Combo1->ListIndex(), 2); // "rauh"
        // Different positions let the stored value tell which list it came from: 2 is position 1
        // plus one for section type 1, 4 is position 3 plus one for type 2.
        f->Combo1->setListIndex(1);
        f->Combo2->setListIndex(3);
        // Both numbers are expected back in all four cases, including the one with both frames
        // disabled.
        f->Textbox3[0]->setValue(25);
        f->Textbox3[2]->setValue(420);
        f->ComEnde->click();
        settle();
        EXPECT_EQ(m.CheckJoint != 0, c.check);
        EXPECT_EQ(m.JointRoughness, c.roughness);
        EXPECT_EQ(m.JointWidth, 25);
        EXPECT_EQ(m.JointSteelYieldStrength, 420);
    }
}

TEST(DesignSettings, CoversAndSubSections)
{
    Model m;
    auto* covers = open<Form27>(m);
    EXPECT_EQ(covers->Textbox3[0]->value(), 3.5);
    covers->Textbox3[1]->setValue(4.5);
    covers->ComEnde->click();
    settle();
    EXPECT_EQ(m.ConcreteCoverBottom, 4.5);

    auto* parts = open<Form25>(m);
    EXPECT_EQ(parts->Textbox3[0]->value(), 4);
    {
        // Two characters hold no fraction within 2 .. 20: a typed ",5" is
        // refused by the limits, like any value outside them.
        const QChar separator = platform::Context::instance().decimalSeparator();
        // The separator belongs to the shared context, so it is put back at the end of the block.
        // EXPECT checks carry on after a failure, so that line is still reached.
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("zwischen 2 und 20"));
        EXPECT_FALSE(platform::test::typeEntry(parts->Textbox3[0], QStringLiteral(",5")));
        EXPECT_EQ(messages.pending(), 0);
        parts->Textbox3[0]->refreshText();
        EXPECT_TRUE(platform::test::typeEntry(parts->Textbox3[0], QStringLiteral("12")));
        EXPECT_EQ(parts->Textbox3[0]->value(), 12);
        platform::Context::instance().setDecimalSeparator(separator);
    }
    parts->Textbox3[0]->setValue(6.5); // written by the program; half to even
    parts->Command1->click();
    settle();
    // 6.5 lies midway and goes to its even neighbour 6; rounding half up would give 7.
    EXPECT_EQ(m.FlangeShearSectionCount, 6);
}

// Enter moves on from the input boxes (Form27 also from its lists); on a
// button it presses the button.
TEST(DesignSettings, EnterMovesOnOnlyFromInputBoxes)
{
    Model m;
    auto* f = open<Form27>(m);
    // Qt reports a focus widget only inside the active window, so the focus checks below depend on
    // this.
    QApplication::setActiveWindow(f);
    auto enter = [](QWidget* w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &e);
    };
    f->Textbox3[0]->field()->setFocus();
    settle();
    enter(f->Textbox3[0]->field());
    EXPECT_FALSE(f->Textbox3[0]->isAncestorOf(QApplication::focusWidget()));
    f->ComEnde->setFocus();
    settle();
    // Stops here if the button lacks focus, since Enter would then prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), f->ComEnde);
    // The form may delete itself on closing; QPointer turns null then, so the last check can tell
    // deleted from merely hidden.
    const QPointer<Form27> open(f);
    enter(f->ComEnde);
    settle();
    EXPECT_TRUE(open.isNull() || !open->isVisible());
}
