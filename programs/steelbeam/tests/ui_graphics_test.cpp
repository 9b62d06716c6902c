// The graphics in the main window: zoom by clicks, the reset by a graphic
// button, and the ζ list that designs before it shows the utilisation.
#include "ui_test_support.h"

#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/value_box.h"

#include <cmath>

using namespace steelbeam;
using namespace steelbeam::test;

namespace {

class GraphicsWindow : public MainWindowTest {
protected:
    double grown() const { return form->Picture1->Width() / form->Picture2->Width(); }
};

} // namespace

TEST_F(GraphicsWindow, ZoomClicksOnTheDrawingAndTheFrame)
{
    form->Toolbar1_ButtonClick(15);
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_EQ(grown(), 1);
    for (int i = 1; i <= 7; ++i)
        form->Picture1->Click();
    EXPECT_NEAR(grown(), std::pow(1.15, 7), 0.005);
    EXPECT_NEAR(grown(), 2.66, 0.005);
    EXPECT_NEAR(form->Picture1->Height() / form->Picture2->Height(), std::pow(1.15, 7), 0.005);
    EXPECT_EQ(model.ZoomFactor, 1.15);
    EXPECT_NEAR(model.DrawingScale, std::pow(1.15, 7), 1e-9);
    EXPECT_NEAR(form->HScroll1->Max(), form->Picture1->Width() - form->Picture2->Width(), 1);
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    form->Picture1->Click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_NEAR(grown(), std::pow(1.15, 7), 0.005);

    // A graphic button resets; clicks on the frame stop silently after five.
    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(model.CurrentGraphic, 4);
    EXPECT_EQ(grown(), 1);
    EXPECT_EQ(model.DrawingScale, 1);
    for (int i = 1; i <= 7; ++i)
        form->Picture2->Click();
    EXPECT_NEAR(grown(), std::pow(1.15, 5), 0.005);
    EXPECT_EQ(model.CurrentGraphic, 4);

    // The printout's picture of the system: the frame's size, drawn as after
    // a reset, and the window keeps its graphic and zoom.
    const double scale = model.DrawingScale;
    const QImage picture = form->Drawing->drawOffscreen(1);
    EXPECT_EQ(picture.width(), int(std::round(form->Picture2->Width() / 15)));
    EXPECT_EQ(picture.height(), int(std::round(form->Picture2->Height() / 15)));
    EXPECT_EQ(model.CurrentGraphic, 4);
    EXPECT_EQ(model.ZoomFactor, 1.15);
    EXPECT_EQ(model.DrawingScale, scale);
}

// IPE 200 over 5 m restrained at the supports: ζ 1.35 gives η 0.916 in the
// buckling check, ζ 1.00 gives 1.181. The list designs anew before it draws.
TEST_F(GraphicsWindow, ZetaListDesignsBeforeTheUtilisation)
{
    form->ComboProfile2->setListIndex(form->ComboProfile2->findText(QStringLiteral("IPE 200")));
    form->Textbox3[0]->setValue(2);
    form->Textbox3_LostFocus(0);
    form->Textbox3[1]->setValue(3);
    form->Textbox3_LostFocus(1);
    form->Check4->setValue(0);
    form->Check7->setValue(0);
    form->Option4[1]->setValue(true);
    form->ComboPsi->setListIndex(2);
    EXPECT_EQ(model.CurrentGraphic, 9);
    EXPECT_NEAR(model.Design.LtbMaxUtilization, 0.916, 0.001);
    form->ComboPsi->setListIndex(0);
    EXPECT_EQ(form->ComboPsi->Text(), QStringLiteral("Zeta = 1,00"));
    EXPECT_EQ(model.CurrentGraphic, 9);
    EXPECT_NEAR(model.Design.LtbMaxUtilization, 1.181, 0.001);
}
