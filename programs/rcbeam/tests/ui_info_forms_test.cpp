#include "ui_test_support.h"

#include "programs/rcbeam/app/info_forms.h"

using namespace rcbeam;
using namespace rcbeam::test;

// Every hint button opens its window over the disabled main window, and
// "Zurück" gives the main window back; the three load-option buttons only
// show their boxes.
TEST_F(MainWindowTest, HintButtons)
{
    const struct {
        QPushButton* Form1::*button;
        const char* part; // a text of the window, empty for the sketches
        const char* tip;
    } cases[] = {{&Form1::Command1, "wehrung am Auflager mit l          oder", "Info zur Staffelung"},
                 {&Form1::Command2, "Das Programm prüft nicht die Bedingung b>5*h !", "Info"},
                 {&Form1::Command4, "", "Info"},
                 {&Form1::ComInfo, "", "Info zur Geometrie"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        // Each is a small "i" button with its tool tip.
        EXPECT_EQ((form.get()->*c.button)->text(), QStringLiteral("i"));
        EXPECT_EQ((form.get()->*c.button)->toolTip(), QString::fromUtf8(c.tip));
        EXPECT_LE((form.get()->*c.button)->width(), (form.get()->*c.button)->height());
        (form.get()->*c.button)->click();
        auto* f = openWindow<InfoForm>();
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(form->isEnabled());
        if (*c.part) {
            EXPECT_TRUE(f->texts().contains(QString::fromUtf8(c.part)));
        }
        f->Command1->click();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
    messages.expectExactly(QStringLiteral("Die Schneelasten werden ausschließlich in den außergewöhnlichen LFK 1,0-fach "
                                          "angesetzt."),
                           QStringLiteral(" Hinweis zu außergew. Schneelasten"));
    form->Command10->click();
    messages.expect(QStringLiteral("(Empfehlung)!\nDadurch"));
    EXPECT_EQ(form->Command3->toolTip(), QStringLiteral("Info"));
    form->Command3->click();
    EXPECT_EQ(messages.shown().last().icon(), platform::vbQuestion);
}

// Both "Info" openers sit in the spans frame, and the one on the choice of
// beam or plate stands right before its two options.
TEST_F(MainWindowTest, SectionInfoStandsBesideTheSectionOptions)
{
    QWidget* frame = form->Option3[0]->parentWidget();
    EXPECT_EQ(form->Command2->parentWidget(), frame);
    EXPECT_EQ(form->Command4->parentWidget(), frame);
    const QRect info = form->Command2->geometry(), option = form->Option3[0]->geometry();
    ASSERT_LT(info.right(), option.left());
    for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        const bool inRow = g.top() <= info.bottom() && g.bottom() >= info.top();
        EXPECT_FALSE(w != form->Command2 && inRow && g.left() > info.right() && g.right() < option.left())
            << w->objectName().toStdString() << " stands between";
    }
}
