#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/graphic_load_input.h"
#include "programs/planeframe/app/load_input_link.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/app/input/load_input_dialog.h"

#include "platform/testing/ui_input.h"
#include "platform/testing/wait_until.h"
#include "platform/ui/picture_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace planeframe::test {
namespace {

using LoadInputLink = MainWindowTest;

// The load input on the main window, and the round trip through the
// graphic input that brings it back on the same load case.
TEST_F(LoadInputLink, GraphicInputReturnsToTheSameLoadCase)
{
    openFixture();
    window->ComLasten_Click();
    Form4* input = openForm<Form4>();
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(window->ComRechnen->isEnabledTo(window.get()));
    EXPECT_NE(openForm<Form26>(), nullptr);
    EXPECT_EQ(model->DataSaved.toInt(), 0);

    // A second load case needs loads in the first unless it is the only one.
    model->BarLoadCount(1) = std::max<Int16>(model->BarLoadCount(1), 1);
    const int before = model->LoadCaseCount;
    input->ComLFNew_Click();
    ASSERT_EQ(model->LoadCaseCount, before + 1);
    const int lc = model->LoadCaseCount;
    input->ComLastInputGraf_Click();
    QApplication::processEvents();
    EXPECT_EQ(openForm<Form4>(), nullptr);
    Form244* graphic = openForm<Form244>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->windowTitle(), QStringLiteral("  Grafische Lasteingabe für Lastfall Nummer %1").arg(lc));
    EXPECT_FALSE(window->isEnabled());

    graphic->mnuEnde_Click();
    QApplication::processEvents();
    Form4* again = openForm<Form4>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("  Lasteingabe für Lastfall Nummer %1").arg(lc));
    EXPECT_EQ(model->CurrentLoadCase, lc);
    EXPECT_FALSE(again->Command1->isEnabled());
    EXPECT_FALSE(window->isEnabled());

    again->ComEnde_Click();
    QApplication::processEvents();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->ComRechnen->isEnabledTo(window.get()));
    EXPECT_EQ(openForm<Form26>(), nullptr);
    EXPECT_FALSE(window->Picture2->isEnabled());
    EXPECT_EQ(window->values().ReturnLoadCase, 0);
}

// A node number typed into the node-load field marks that node in the
// thumbnail the load input shows.
TEST_F(LoadInputLink, NodeFieldMarksTheNodeInTheThumbnail)
{
    openFixture();
    window->ComLasten_Click();
    Form4* input = openForm<Form4>();
    ASSERT_NE(input, nullptr);
    Form26* thumb = openForm<Form26>();
    ASSERT_NE(thumb, nullptr);
    ASSERT_GE(model->nodeCount(), 2);
    input->Text1[0]->setText(QStringLiteral("2"));
    EXPECT_EQ(thumb->highlightedNode, 2);
    input->ComEnde_Click();
    QApplication::processEvents();
}

// The user's close request (a close box drawn all the same, Alt+F4) leaves
// the graphic input open with what it took over. A close of the window
// system that is not the user's only unloads it: what was taken over stays,
// the load input is not shown again, and the main window is given back.
TEST_F(LoadInputLink, CloseRequestOfTheGraphicInputKeepsItsLoads)
{
    openFixture();
    window->ComLasten_Click();
    Form4* input = openForm<Form4>();
    ASSERT_NE(input, nullptr);
    model->BarLoadCount(1) = std::max<Int16>(model->BarLoadCount(1), 1);
    input->ComLFNew_Click();
    const int lc = model->LoadCaseCount;
    input->ComLastInputGraf_Click();
    QApplication::processEvents();
    Form244* graphic = openForm<Form244>();
    ASSERT_NE(graphic, nullptr);
    ASSERT_TRUE(platform::test::showActive(graphic));
    graphic->Toolbar1_ButtonClick(3); // node load, vertical
    graphic->PickNode(1);
    graphic->ComOK_Click();
    ASSERT_EQ(model->NodeLoadCount(lc).toInt(), 1);

    ASSERT_NE(graphic->windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(graphic->windowHandle());
    QApplication::processEvents();
    ASSERT_EQ(openForm<Form244>(), graphic);
    EXPECT_EQ(openForm<Form4>(), nullptr);
    EXPECT_EQ(model->NodeLoadCount(lc).toInt(), 1);
    graphic->close(); // not the user's close
    QApplication::processEvents();
    EXPECT_EQ(openForm<Form244>(), nullptr);
    EXPECT_EQ(openForm<Form4>(), nullptr);
    EXPECT_EQ(model->NodeLoadCount(lc).toInt(), 1);
    EXPECT_EQ(model->NodeLoadFz(lc, 1).num(), 10.0);
    EXPECT_EQ(window->values().ReturnLoadCase, lc);
    EXPECT_TRUE(window->isEnabled());
}

// Keys as the window system hands them over: queued, to the field that has
// the focus when they are taken.
void queueKey(QWindow* window, int key, const QString& text)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                          Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                          Qt::NoModifier, text);
}

// Until the queued keys are in.
void settleAfterTyping()
{
    platform::test::waitUntil([] { return QWindowSystemInterface::windowSystemEventsQueued() == 0; },
                              "the typed keys");
}

// "Richtung" left for the next field warns at once, each time it is left
// with a direction the bar has no projection in; the digit typed straight
// after the move still reaches the next field.
TEST_F(LoadInputLink, DirectionWarningEachTimeTheFieldIsLeft)
{
    openFixture();
    int horizontal = 0;
    for (int b = 1; b <= model->barCount() && horizontal == 0; ++b)
        if (model->BarAbsDz.inRange(b) && model->BarAbsDz(b).num() < 0.0001 && model->BarAbsDx(b).num() > 0.0001)
            horizontal = b;
    ASSERT_GT(horizontal, 0) << "the fixture has a horizontal bar";
    window->ComLasten_Click();
    Form4* input = openForm<Form4>();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(platform::test::showActive(input));
    QLineEdit* direction = input->Text2[2];
    QLineEdit* start = input->Text2[3];
    input->Text2[0]->setText(QString::number(horizontal));
    input->Text2[1]->setText(QStringLiteral("1"));
    const QString warning = QStringLiteral("Der Stab hat keine Projektion in diese Richtung !");

    struct Step {
        const char* what;
        const char* direction; // typed over the field's text; null: left as it is
        const char* typedAfter;
        int warnings;
    };
    const Step steps[] = {
        {"horizontal load on the horizontal bar", "1", "5", 1},
        {"left again unchanged", nullptr, "7", 1},
        {"a vertical load", "2", "8", 0},
        {"horizontal again", "1", "9", 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        platform::test::ScriptedMessages messages;
        for (int k = 0; k < s.warnings; ++k)
            messages.expectExactly(warning, QStringLiteral("Hinweis"));
        direction->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(platform::test::waitUntil([&] { return direction->hasFocus(); }, "the focus in the direction"));
        if (s.direction) {
            direction->selectAll();
            platform::test::typeText(direction, QString::fromUtf8(s.direction));
        }
        start->clear();
        queueKey(input->windowHandle(), Qt::Key_Tab, QStringLiteral("\t"));
        queueKey(input->windowHandle(), s.typedAfter[0], QString::fromUtf8(s.typedAfter));
        settleAfterTyping();
        EXPECT_TRUE(start->hasFocus());
        EXPECT_EQ(start->text(), QString::fromUtf8(s.typedAfter));
        EXPECT_EQ(messages.shown().size(), s.warnings);
    }
}

} // namespace
} // namespace planeframe::test
