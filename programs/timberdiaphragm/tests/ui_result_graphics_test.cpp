// The result graphics: the force, deflection and frame-load drawings on the
// recording surface, and the two windows with their zoom, the direction
// switch on a copy and the way back.

#include "programs/timberdiaphragm/graphics/result_diagrams.h"
#include "programs/timberdiaphragm/graphics/result_graphics_window.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"
#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// Nodes at the given points, members between consecutive pairs of the list,
// every node free unless held.
FrameModel frame(const std::vector<QPointF>& nodes, const std::vector<std::pair<int, int>>& members)
{
    FrameModel f;
    f.NodeCount = int(nodes.size());
    f.MemberCount = std::int16_t(members.size());
    f.NodeX.redim(common::Bounds{1, f.NodeCount});
    f.NodeZ.redim(common::Bounds{1, f.NodeCount});
    f.SupportFixity.redim(common::Bounds{1, 3}, common::Bounds{1, f.NodeCount});
    for (int i = 1; i <= f.NodeCount; ++i) {
        f.NodeX(i) = nodes[std::size_t(i - 1)].x();
        f.NodeZ(i) = float(nodes[std::size_t(i - 1)].y());
        for (int d = 1; d <= 3; ++d)
            f.SupportFixity(d, i) = 1;
    }
    f.MemberTable.redim(common::Bounds{1, 9}, common::Bounds{1, f.MemberCount});
    for (int m = 1; m <= f.MemberCount; ++m) {
        f.MemberTable(1, m) = members[std::size_t(m - 1)].first;
        f.MemberTable(2, m) = members[std::size_t(m - 1)].second;
        f.MemberTable(3, m) = 1;
    }
    f.SectionCount = 1;
    f.SectionTable.redim(common::Bounds{1, 1});
    f.SectionTable(1) = FrameSection{QStringLiteral("Test"), 1000, 100, 10000, 0};
    ComputeMemberGeometry(f);
    return f;
}

MemberLoadRecord load(int type, double q, double a = 0)
{
    MemberLoadRecord r;
    r.MemberLoadMember = 1;
    r.MemberLoadType = type;
    r.MemberLoadDirection = 2;
    if (type == 1)
        r.MemberLoadQzStart = r.MemberLoadQzEnd = q;
    else
        r.MemberLoadPz = q;
    r.MemberLoadX = a;
    return r;
}

QList<platform::RecordedPrimitive> lines(const platform::RecordingCanvas& c, platform::ColorValue color)
{
    QList<platform::RecordedPrimitive> out;
    for (const auto& p : c.primitives())
        if (p.kind == Kind::Line && p.color == color)
            out.append(p);
    return out;
}

bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3; }

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
};

} // namespace

// A cantilever of 5 m, fixed at node 1, 10 kN at its free end: M = 10 x 5 =
// 50 kNm at the fixed end, so 160 / 50 = 3.2 units per kNm and the ordinate
// there is 160 units; the plan scale is 1100 / 5 = 220.
TEST_F(GraphicsTest, CantileverMomentAtTheFixedEndIs160UnitsOff)
{
    FrameModel f = frame({{0, 0}, {5, 0}}, {{1, 2}});
    for (int d = 1; d <= 3; ++d)
        f.SupportFixity(d, 1) = 0;
    FrameLoads l;
    l.records = {load(2, 10, 5)};
    FrameSolverState s;
    FrameSolution r;
    ASSERT_EQ(SolveFrameModel(f, l, s, r), FrameSolveStatus::Solved);

    platform::RecordingCanvas c;
    EXPECT_NEAR(DrawForceDiagram(c, f, r, GraphicMoment, 1, 1), 50, 1e-6);
    const auto red = lines(c, platform::RGB(128, 0, 0));
    ASSERT_FALSE(red.isEmpty());
    // The start ordinate from the fixed node (120, 10), across the member.
    EXPECT_TRUE(near(red.first().p1, {120, 10}));
    EXPECT_NEAR(red.first().p2.x(), 120, 1e-6);
    EXPECT_NEAR(std::abs(red.first().p2.y() - 10), 160, 1e-6);
    EXPECT_TRUE(c.findText(QStringLiteral("50,00")) != nullptr);
    const auto* start = c.findText(QStringLiteral("50,00"));
    EXPECT_FALSE(start->fontTransparent);
    EXPECT_DOUBLE_EQ(start->font.size, 8);
    // The members, navy and 2 wide; the node dots navy.
    const auto navy = lines(c, platform::RGB(0, 0, 128));
    ASSERT_EQ(navy.size(), 1);
    EXPECT_TRUE(near(navy.first().p1, {120, 10}));
    EXPECT_TRUE(near(navy.first().p2, {1220, 10}));
    EXPECT_EQ(navy.first().drawWidth, 2);

    // On the window's picture the members stay under the diagram.
    platform::PictureBox box;
    box.Move(0, 0, 11415, 7695);
    box.setBackColor(platform::RGB(255, 255, 255));
    DrawForceDiagram(box, f, r, GraphicMoment, 1, 1);
    const QImage image = box.Image();
    int navyPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            navyPixels += image.pixelColor(x, y) == QColor(0, 0, 128);
    EXPECT_GT(navyPixels, 500);
}

TEST_F(GraphicsTest, ForceLabelsAndTheEmptyDiagram)
{
    const FrameModel f = frame({{0, 0}, {4, 0}}, {{1, 2}});
    FrameSolution r;
    DimensionMemberResultArrays(f, r);
    platform::RecordingCanvas c;
    // All zero: nodes and members only.
    EXPECT_EQ(DrawForceDiagram(c, f, r, GraphicShear, 1, 1), 0);
    EXPECT_TRUE(c.texts().isEmpty());
    EXPECT_TRUE(lines(c, platform::RGB(0, 128, 0)).isEmpty());
    EXPECT_EQ(lines(c, platform::RGB(0, 0, 128)).size(), 1);

    for (int j = 0; j <= FrameLastStation; ++j) {
        r.NormalLeft(j, 1) = -12.3;
        r.NormalRight(j, 1) = -12.3f;
    }
    c.forget();
    EXPECT_NEAR(DrawForceDiagram(c, f, r, GraphicNormalForce, 1.15, 1.15), 12.3, 1e-5);
    EXPECT_EQ(c.texts(), QStringList({QStringLiteral("-12,30"), QStringLiteral("-12,30")}));
    EXPECT_NEAR(c.findText(QStringLiteral("-12,30"))->font.size, 8 * 1.15, 1e-9);
    // Forces stand on the (-sin, cos) side: a negative one below a member in
    // +x, in light blue.
    const auto blue = lines(c, platform::RGB(0, 0, 255));
    ASSERT_FALSE(blue.isEmpty());
    EXPECT_NEAR(blue.first().p2.y(), 10 - 160, 1e-4);
}

// Nodes over x 0..20 m and y 0..6 m: 1100 / 20 = 55 < 709 / 6, so s = 55 and
// the model reaches x 120 + 55 x 20 = 1220. The largest deflection, 2 cm in
// the middle of the member along x, is drawn 100 units, against model y.
TEST_F(GraphicsTest, DeformationScaleLabelsAndReversedDeflection)
{
    const FrameModel f = frame({{0, 0}, {20, 0}, {0, 6}}, {{1, 2}});
    FrameSolution r;
    DimensionMemberResultArrays(f, r);
    for (int j = 0; j <= FrameLastStation; ++j) {
        r.MemberPointX(j, 1) = float(20.0 * j / FrameLastStation);
        r.DisplacementLineZ(j, 1) = 2 * std::sin(M_PI * j / FrameLastStation);
    }
    r.NodeDeformations(1, 2) = 0.123;
    r.NodeDeformations(2, 2) = 1.047;
    platform::RecordingCanvas c;
    EXPECT_NEAR(DrawDeformationGraphic(c, f, r, 1, 1), 2, 1e-9);
    int circles = 0;
    for (const auto& p : c.primitives())
        if (p.kind == Kind::Circle) {
            ++circles;
            EXPECT_TRUE(near(p.p1, {120, 10}) || near(p.p1, {1220, 10}) || near(p.p1, {120, 340}));
        }
    EXPECT_EQ(circles, 3);
    EXPECT_TRUE(c.findText(QStringLiteral("0,12 / 1,05")) != nullptr);
    EXPECT_TRUE(c.findText(QStringLiteral("0,00 / 0,00")) != nullptr);
    bool middle = false;
    for (const auto& p : lines(c, platform::QBColor(13)))
        middle = middle || near(p.p2, {120 + 55 * 10.0, 10 - 100});
    EXPECT_TRUE(middle);
}

// 2 kN/m and 5 kN on a 10 m member: the largest load, 5 kN, is 400 units, so
// 80 units per kN: the shaft 400 and the outline 2 x 80 = 160 high, its base
// 80 above the member. Scale 4600 / 10 = 460 units per metre from (700, 300).
TEST_F(GraphicsTest, FrameLoadsShareOneScale)
{
    FrameModel f = frame({{0, 0}, {10, 0}}, {{1, 2}});
    f.SupportFixity(1, 1) = 0;
    f.SupportFixity(2, 1) = 0;
    FrameLoads l;
    l.records = {load(1, 2), load(2, 5, 5)};
    platform::RecordingCanvas c;
    EXPECT_DOUBLE_EQ(DrawFrameLoadGraphic(c, f, l, 1), 460);
    const auto green = lines(c, platform::RGB(0, 128, 0));
    auto has = [&](QPointF a, QPointF b) {
        return std::any_of(green.begin(), green.end(), [&](const auto& p) { return near(p.p1, a) && near(p.p2, b); });
    };
    EXPECT_TRUE(has({700, 380}, {5300, 380}));  // base line
    EXPECT_TRUE(has({700, 380}, {700, 540}));   // start side, 160 high
    EXPECT_TRUE(has({3000, 300}, {3000, 700})); // point-load shaft, 400 long
    EXPECT_TRUE(has({3000, 300}, {2960, 360})); // its head, left leg first
    // The fixed hinge at node 1: triangle and nine hatch strokes.
    EXPECT_EQ(lines(c, platform::RGB(0, 0, 128)).size(), 1 + 1 + 3 + 9);
}

// --- the windows ---------------------------------------------------------------

namespace {

class GraphicsWindows : public DiaphragmWindow {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        DiaphragmWindow::SetUp();
        form->activateWindow();
        Model& m = state.model;
        form->Textbox1[0]->setValue(6);
        form->Textbox1[1]->setValue(10);
        m.WallCount = 4;
        const float walls[4][4] = {{0, 0, 6, 0}, {0, 10, 6, 10}, {0, 0, 0, 10}, {6, 0, 6, 10}};
        for (int i = 1; i <= 4; ++i)
            for (int c = 1; c <= 4; ++c)
                m.WallTable(i, c) = walls[i - 1][c - 1];
        m.WindPressureX = common::Cell(2.0);
        m.WindSuctionX = common::Cell(1.0);
        m.FreePanelEdges = common::Cell(false);
        form->ComErgEin2_Click();
        ASSERT_NE(form->openDialog(), nullptr);
        form->openDialog()->unload();
        settle();
    }
};

} // namespace

TEST_F(GraphicsWindows, ResultGraphicsZoomAndDirection)
{
    Form19* w = openResultGraphics(form.get(), state.model, state.Distribution);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(w->Combo1->List(w->Combo1->ListIndex()), QStringLiteral("x"));
    EXPECT_EQ(w->Combo2->List(w->Combo2->ListIndex()), QStringLiteral("M"));
    // The largest moment of the strip, 1.5 x 3 x 10² / 8 = 56.25 kNm.
    EXPECT_NEAR(w->DiagramMaxima[1], 56.25, 1e-2);

    const double width = w->Picture1->Width();
    for (int i = 1; i <= 6; ++i)
        w->Picture1_Click();
    EXPECT_NEAR(w->Picture1->Width(), width * std::pow(1.15, 6), 15);
    const double zoomed = w->Picture1->Width();
    w->Picture1_Click();
    EXPECT_DOUBLE_EQ(w->Picture1->Width(), zoomed);
    // Once zoomed, every drawing makes the labels 1.15 times larger: six
    // steps, then M to V and back.
    EXPECT_NEAR(w->Picture1->FontSize(), 8 * std::pow(1.15, 6), 1e-6);
    w->Combo2->setListIndex(1);
    w->Combo2->setListIndex(0);
    EXPECT_NEAR(w->Picture1->FontSize(), 8 * std::pow(1.15, 8), 1e-6);
    w->ComZoomAus_Click();
    EXPECT_DOUBLE_EQ(w->Picture1->Width(), width);
    EXPECT_NEAR(w->Picture1->FontSize(), 8, 1e-9);
    for (int i = 1; i <= 6; ++i)
        w->Picture1_Click();
    EXPECT_NEAR(w->Picture1->Width(), zoomed, 1e-6);

    // y (M), then w, then x again: three more drawings, the last one of w.
    w->Combo1->setListIndex(1);
    w->Combo2->setListIndex(3);
    w->Combo1->setListIndex(0);
    EXPECT_EQ(w->GraphicMode, GraphicDeflection);
    EXPECT_GT(w->DiagramMaxima[3], 0);
    EXPECT_NEAR(w->Picture1->FontSize(), 8 * std::pow(1.15, 9), 1e-6);

    // A direction's switch evaluates it anew into the program's results and
    // leaves the other direction's alone: with 4 + 1 kN/m in x the strip
    // takes 1.5 x 5 x 10 / 2 = 37.5 kN and 1.5 x 5 x 10² / 8 = 93.75 kNm.
    EXPECT_NEAR(state.Distribution.DiaphragmShearX, 22.5, 1e-2);
    state.model.WindPressureX = common::Cell(4.0);
    w->Combo1->setListIndex(1);
    EXPECT_NEAR(state.Distribution.DiaphragmShearX, 22.5, 1e-2);
    w->Combo1->setListIndex(0);
    EXPECT_NEAR(state.Distribution.DiaphragmShearX, 37.5, 1e-2);
    EXPECT_NEAR(state.Distribution.DiaphragmMomentX, 93.75, 1e-2);

    w->Command1->click();
    EXPECT_EQ(platform::lastShrinkSteps(*w).size(), 5u);
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The quantity box takes typed text, but only a choice from its list
// draws: typing "w" and Enter, or leaving the box, chooses no entry and
// keeps "V" drawn.
TEST_F(GraphicsWindows, QuantityBoxTakesTypedTextWithoutEffect)
{
    Form19* w = openResultGraphics(form.get(), state.model, state.Distribution);
    w->Combo2->setListIndex(1);
    ASSERT_EQ(w->GraphicMode, GraphicShear);
    ASSERT_TRUE(w->Combo2->isEditable());
    ASSERT_NE(w->Combo2->lineEdit(), nullptr);
    EXPECT_FALSE(w->Combo1->isEditable());
    w->Combo2->setFocus();
    w->Combo2->lineEdit()->selectAll();
    for (const auto& [key, text] : {std::pair{int(Qt::Key_W), QStringLiteral("w")}, {int(Qt::Key_Return), QString()}})
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, key, Qt::NoModifier, text);
            QApplication::sendEvent(w->Combo2->lineEdit(), &e);
        }
    settle();
    EXPECT_EQ(w->Combo2->ListCount(), 4);
    EXPECT_EQ(w->Combo2->ListIndex(), -1);
    EXPECT_EQ(w->GraphicMode, GraphicShear);
    EXPECT_EQ(w->Combo2->Text(), QStringLiteral("w"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w->Combo2->lineEdit(), &out);
    settle();
    EXPECT_EQ(w->Combo2->ListIndex(), -1);
    EXPECT_EQ(w->GraphicMode, GraphicShear);
    w->Command1->click();
    settle();
}

// Wall lines in x of 0.01 m (y 0) and 1000 m (y 10) leave the strip's frame
// singular (the second wall member has no length in single precision): each
// switch to x warns once and draws the model without a diagram; y is stable.
TEST_F(GraphicsWindows, UnstableDirectionWarnsAtEverySwitch)
{
    Model& m = state.model;
    form->Textbox1[0]->setValue(1000);
    const float walls[4][4] = {{0, 0, 0.01f, 0}, {0, 10, 1000, 10}, {0, 0, 0, 10}, {1000, 0, 1000, 10}};
    for (int i = 1; i <= 4; ++i)
        for (int c = 1; c <= 4; ++c)
            m.WallTable(i, c) = walls[i - 1][c - 1];
    form->Zuweisen();
    const auto warned = [&] {
        return messages.pending() == 0 && !messages.shown().isEmpty() &&
               messages.shown().last().text == kUnstableSystemMessage &&
               messages.shown().last().style == (platform::vbOKOnly | platform::vbExclamation);
    };
    messages.expectExactly(kUnstableSystemMessage, QString());
    Form19* w = openResultGraphics(form.get(), m, state.Distribution);
    EXPECT_TRUE(warned());
    EXPECT_EQ(w->DiagramMaxima[1], 0.0f);
    const auto shown = messages.shown().size();
    w->Combo1->setListIndex(1);
    EXPECT_EQ(messages.shown().size(), shown);
    messages.expectExactly(kUnstableSystemMessage, QString());
    w->Combo1->setListIndex(0);
    EXPECT_TRUE(warned());
    EXPECT_EQ(messages.shown().size(), shown + 1);
    w->Command1->click();
    settle();
}

TEST_F(GraphicsWindows, FrameLoadGraphicListsTheModel)
{
    // A third wall line in x at y = 2.3 m, a single: the strip node there
    // lies at 2.2999999523... m, listed with all its digits.
    Model& m = state.model;
    m.WallCount = 5;
    const float wall[4] = {0, 2.3f, 6, 2.3f};
    for (int c = 1; c <= 4; ++c)
        m.WallTable(5, c) = wall[c - 1];
    form->Zuweisen();
    Form111* w = openFrameLoadGraphic(form.get(), state.model, state.Distribution);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Lastgrafik"));
    EXPECT_FALSE(form->isEnabled());
    const FrameModel& f = w->frame();
    ASSERT_GT(f.NodeCount, 0);
    EXPECT_EQ(w->Text1->text(), QString::number(f.NodeCount));
    EXPECT_EQ(w->Text2->text(), QString::number(f.MemberCount));
    EXPECT_EQ(w->List1->count(), f.NodeCount);
    EXPECT_EQ(w->List1->List(0), QStringLiteral("0"));
    EXPECT_EQ(w->List1->List(1), QStringLiteral("2,29999995231628"));
    EXPECT_EQ(w->List2->List(0), QStringLiteral("6"));
    const double scale = w->DrawingScale;
    w->Picture1_Click();
    EXPECT_NEAR(w->DrawingScale, scale * 1.15, 1e-9);
    // Without loads in y the calculation built no frame there; the window
    // builds it into the program's results.
    EXPECT_EQ(state.Distribution.FrameY.model.NodeCount, 0);
    w->Combo1->setListIndex(1);
    EXPECT_EQ(w->GraphicDirection, 2);
    EXPECT_EQ(state.Distribution.FrameY.model.NodeCount, 4);
    EXPECT_EQ(&w->frame(), &state.Distribution.FrameY.model);
    EXPECT_NEAR(w->zoom.ZoomFactor, 1.15, 1e-12);
    w->ComZoomAus_Click();
    EXPECT_EQ(w->zoom.ZoomSteps, 0);
    w->Command1->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// A zoom step or zoom off puts the drawing at the frame's corner and keeps
// the bars' values; moving one bar then moves only its own edge (whole
// pixels of 15 twips).
template <typename Window>
void expectBarsMoveTheirOwnEdge(Window* w)
{
    w->Picture1_Click();
    ASSERT_GT(w->HScroll1->Max(), 500);
    ASSERT_GT(w->VScroll1->Max(), 500);
    ASSERT_TRUE(w->VScroll1->setValue(300));
    EXPECT_DOUBLE_EQ(w->Picture1->Top(), -300);
    EXPECT_DOUBLE_EQ(w->Picture1->Left(), 0);
    w->Picture1_Click();
    EXPECT_DOUBLE_EQ(w->Picture1->Top(), 0);
    ASSERT_TRUE(w->HScroll1->setValue(150));
    EXPECT_DOUBLE_EQ(w->Picture1->Left(), -150);
    EXPECT_DOUBLE_EQ(w->Picture1->Top(), 0);
    ASSERT_TRUE(w->VScroll1->setValue(450));
    EXPECT_DOUBLE_EQ(w->Picture1->Top(), -450);
    EXPECT_DOUBLE_EQ(w->Picture1->Left(), -150);
    w->ComZoomAus_Click();
    EXPECT_DOUBLE_EQ(w->Picture1->Left(), 0);
    EXPECT_DOUBLE_EQ(w->Picture1->Top(), 0);
    EXPECT_EQ(w->HScroll1->Value(), 150);
    EXPECT_EQ(w->VScroll1->Value(), 450);
    ASSERT_TRUE(w->HScroll1->setValue(300));
    EXPECT_DOUBLE_EQ(w->Picture1->Left(), -300);
    EXPECT_DOUBLE_EQ(w->Picture1->Top(), 0);
    w->Command1->click();
    settle();
}

TEST_F(GraphicsWindows, EachBarOfBothGraphicWindowsMovesItsOwnEdge)
{
    {
        SCOPED_TRACE("results");
        expectBarsMoveTheirOwnEdge(openResultGraphics(form.get(), state.model, state.Distribution));
    }
    {
        SCOPED_TRACE("frame loads");
        expectBarsMoveTheirOwnEdge(openFrameLoadGraphic(form.get(), state.model, state.Distribution));
    }
}

// A second click on the way back while the window shrinks closes it again
// from the size it has reached, in the same steps of 2000 twips; the window
// unloads once.
TEST_F(GraphicsWindows, ASecondBackClickWhileShrinkingClosesFromTheSizeReached)
{
    using Steps = std::vector<std::pair<int, int>>;
    const auto twips = [](const QWidget& f) {
        return std::pair{int(std::lround(platform::twipsHeight(&f))), int(std::lround(platform::twipsWidth(&f)))};
    };
    const auto stepsFrom = [](std::pair<int, int> size) {
        Steps steps;
        for (int h = size.first, w = size.second; h >= 0; h -= 2000) {
            w = std::max(0, w - 2000);
            steps.push_back({h, w});
        }
        return steps;
    };
    QPointer<Form19> w = openResultGraphics(form.get(), state.model, state.Distribution);
    int unloads = 0;
    QObject::connect(w.data(), &platform::Form::unloadedForm, form.get(), [&] { ++unloads; });
    const std::pair<int, int> size = twips(*w);
    std::pair<int, int> secondStart;
    Steps secondSteps;
    // The second click comes once the window has taken two steps: the
    // first keeps the height and takes 2000 twips off the width.
    std::function<void()> during = [&] {
        if (!w)
            return;
        if (twips(*w).first == size.first) {
            QTimer::singleShot(0, form.get(), during);
            return;
        }
        secondStart = twips(*w);
        w->Command1->click();
        if (w)
            secondSteps = platform::lastShrinkSteps(*w);
    };
    QTimer::singleShot(0, form.get(), during);
    w->Command1->click();
    // Sizes hold whole pixels of 15 twips.
    EXPECT_NEAR(secondStart.first, size.first - 2000, 15);
    EXPECT_NEAR(secondStart.second, size.second - 4000, 15);
    EXPECT_EQ(secondSteps, stepsFrom(secondStart));
    EXPECT_EQ(unloads, 1);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(form->isEnabled());
}

// Both graphic windows: zoom off and back with the suite's pictures.
TEST_F(GraphicsWindows, ButtonsHaveTheSuitePictures)
{
    Form19* results = openResultGraphics(form.get(), state.model, state.Distribution);
    common::test::expectOwnPictures(
        {{QStringLiteral("zoom off"), results->ComZoomAus}, {QStringLiteral("back"), results->Command1}});
    const QImage zoom = common::test::buttonImage(results->ComZoomAus->icon());
    const QImage back = common::test::buttonImage(results->Command1->icon());
    EXPECT_EQ(zoom, common::test::buttonImage(common::toolPicture(common::ToolPicture::ZoomReset)));
    EXPECT_EQ(back, common::test::buttonImage(common::toolPicture(common::ToolPicture::Back)));
    results->Command1->click();
    settle();
    Form111* loads = openFrameLoadGraphic(form.get(), state.model, state.Distribution);
    EXPECT_EQ(common::test::buttonImage(loads->ComZoomAus->icon()), zoom);
    EXPECT_EQ(common::test::buttonImage(loads->Command1->icon()), back);
    loads->Command1->click();
    settle();
}

// The picture buttons of both graphic windows show the pointing hand.
TEST_F(GraphicsWindows, ButtonsShowAPointerOfTheirOwn)
{
    Form19* results = openResultGraphics(form.get(), state.model, state.Distribution);
    for (QPushButton* b : {results->ComZoomAus, results->Command1})
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->toolTip().toStdString();
    results->Command1->click();
    settle();
    Form111* loads = openFrameLoadGraphic(form.get(), state.model, state.Distribution);
    for (QPushButton* b : {loads->ComZoomAus, loads->Command1})
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << b->toolTip().toStdString();
    loads->Command1->click();
    settle();
}
