// The result windows: force graphics with its print, the results list and
// the member forces with their prints.
#include "programs/contrafter/analysis/calculation.h"
#include "programs/contrafter/analysis/solver.h"
#include "programs/contrafter/design/design_stages.h"
#include "programs/contrafter/graphics/force_graphics_window.h"
#include "programs/contrafter/graphics/force_lines.h"
#include "programs/contrafter/graphics/member_forces_window.h"
#include "programs/contrafter/graphics/results_list_window.h"
#include "programs/contrafter/tests/design_support.h"
#include "programs/contrafter/tests/ui_test_support.h"

#include "common/testing/button_pictures.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/tool_pictures.h"
#include "families/roof/ui/uplift_results_window.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/twips.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>

using namespace contrafter;
using contrafter::test::MainWindowTest;
using contrafter::test::openWindow;
using contrafter::test::settle;

namespace {

const QString kMaxZoom = QStringLiteral("Maximale Vergrößerung erreicht !");

// Two spans of 4 m under roofing 1,0 kN/m², C24 8/20, e 1 m, solved and
// designed. By hand: R = 3/8, 10/8, 3/8 · qL = 1,50 / 5,00 / 1,50 kN,
// M_B = -qL²/8 = -2,00 kNm, max w = qL⁴/(185 EI) = 0,236 cm.
Model twoSpans(double cantileverLeft = 0, float cantileverRight = 0)
{
    Model m = test::rafter({4, 4});
    if (cantileverLeft > 0 || cantileverRight > 0) {
        m.in.CantileverLeft = cantileverLeft;
        m.in.CantileverRight = cantileverRight;
        m.TotalLength += cantileverLeft + cantileverRight;
        BuildRafterModel(m);
        DimensionLoadCaseTable(m);
        DimensionResultArrays(m);
    }
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DesignStages stages;
    EXPECT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    return m;
}

const platform::RecordedPrimitive* pictureOf(const platform::RecordingCanvas& page)
{
    for (const platform::RecordedPrimitive& p : page.primitives())
        if (p.kind == platform::RecordedPrimitive::Kind::Picture)
            return &p;
    return nullptr;
}

class ResultWindows : public MainWindowTest {
protected:
    void TearDown() override
    {
        platform::setPrintSetupHook({});
        platform::Printer::instance().reset();
        MainWindowTest::TearDown();
    }
    void printerAnswers(bool ok)
    {
        platform::setPrintSetupHook([this, ok](platform::PrintSetupChoice&) {
            ++setups;
            return ok;
        });
    }
    // The page numbering as the print settings leave it.
    void pageNumbers(int first, int sub, const QString& index)
    {
        state.suite.print.PrintPageNumbers = -1;
        state.suite.print.FirstPageNumber = std::int16_t(first);
        state.suite.header.PageSubNumberStart = std::int16_t(sub);
        state.suite.print.PageNumberIndex = index;
    }
    int setups = 0;
};

} // namespace

TEST(ForceLines, TitlesFollowTheLoadCaseListWithTheTwoBlankException)
{
    const struct {
        int kind, lc;
        const char* title;
    } cases[] = {
        {1, 2, "M - Linie für LF s  (Werte immer für Grundkombination)"},
        {2, 2, "V - Linie für LF s (Werte immer für Grundkombination)"},
        {3, 1, "N - Linie für LF g"},
        {4, 3, "w - Linie für LF w - 0° Luvseite (Flachdach +cpe,10 im Bereich I)"},
        {1, 14, "M - Linie für LF w - 0° Leeseite (Auflager mit cpe)"},
        {1, 15, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forceLineTitle(c.kind, c.lc), QString::fromUtf8(c.title)) << c.kind << " " << c.lc;
    EXPECT_EQ(resultLoadCaseEntry(13), QStringLiteral("w - 0° Auflager (Flachdach -cpe im Bereich I) "));
}

TEST(ForceLines, TwoSpanDeadLoadShowsTheSupportMomentAndTheDeflectionMaximum)
{
    const Model m = twoSpans();
    ForceGraphicValues v;
    platform::RecordingCanvas c;
    DrawMomentLine(c, m, v, 1, {});
    EXPECT_EQ(v.GraphicShown, 2);
    EXPECT_NEAR(v.LineMaximum(1, 1), 2.0, 1e-3);
    // End value of span 1 and start value of span 2 over the inner support.
    int atSupport = 0;
    for (const QString& t : c.texts())
        if (t == QStringLiteral("-2,00") || t == QStringLiteral("2,00"))
            ++atSupport;
    EXPECT_EQ(atSupport, 2);
    EXPECT_NE(c.findText(QStringLiteral("M - Linie für LF g")), nullptr);

    DrawDeflectionLine(c, m, v, 1, {});
    EXPECT_NEAR(v.LineMaximum(1, 3), 0.236, 5e-4);
    EXPECT_EQ(platform::formatNumber(v.LineMaximum(1, 3), "0.000"), QStringLiteral("0,236"));

    // Snow is zero here: title, nodes and axes only, and a maximum of 0.
    c.forget();
    DrawShearLine(c, m, v, 2, {});
    EXPECT_EQ(v.LineMaximum(2, 2), 0.0f);
    EXPECT_EQ(c.texts(), QStringList{QStringLiteral("V - Linie für LF s (Werte immer für Grundkombination)")});
}

TEST(ForceLines, TheDeflectionMaximumOfAPitchedRafterIsTheOneAcrossTheMember)
{
    // One span of 4 m in plan at 30°: member l = 4 / cos 30° = 4,6188 m,
    // C24 8/20 with E = 1100 kN/cm², EI = 586,67 kNm². Its upper end has slid
    // 1 cm to the right, and 0,1 kN/m per plan metre loads it, across the
    // member 0,1 · cos² 30° = 0,075 kN/m.
    //   vertical / cos 30°: the slide is horizontal and adds nothing, the
    //     bending 5 · 0,075 · l⁴ / (384 EI) = 0,0758 cm at mid-span;
    //   across the member: sin 30° · 1 cm · x / l from the slide, whose
    //     slope 0,50 cm per l exceeds the bending's largest,
    //     0,075 · l⁴ / (24 EI) = 0,242 cm, so 0,50 cm at the upper end.
    Model m = test::rafter({4}, 30);
    appendLineRow(m, 1, 1, 0.1);
    common::Array<double, 2> u{common::Bounds{1, 1}, common::Bounds{1, 6}};
    u(1, 4) = 0.01;
    ComputeDeflectionLines(m, 1, u);
    float vertical = 0;
    for (int k = 0; k <= kResultPoints; ++k)
        vertical = std::max(vertical, std::abs(m.results.RoofNormalDeflection(1, k, 1)));
    EXPECT_NEAR(vertical, 0.0758, 1e-4);

    ForceGraphicValues v;
    platform::RecordingCanvas c;
    DrawDeflectionLine(c, m, v, 1, {});
    EXPECT_NEAR(v.LineMaximum(1, 3), 0.50, 1e-5);
    // The shape at scale 100 / 0,50: the upper node (s = 1100 / 4 puts it at
    // 120 + 1100, 200 + 275 · 4 tan 30°) drawn 200 units to the right.
    const platform::RecordedPrimitive* last = nullptr;
    for (const platform::RecordedPrimitive& p : c.primitives())
        if (p.kind == platform::RecordedPrimitive::Kind::Line && p.color == platform::RGB(255, 0, 255))
            last = &p;
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->p2.x(), 1220 + 200, 1e-2);
    EXPECT_NEAR(last->p2.y(), 200 + 275 * 4 * std::tan(30 * M_PI / 180), 1e-2);
}

TEST(ForceLines, TheSystemScaleIsTheSmallerOfLengthAndHeight)
{
    // Two spans of 4 m: flat, s = 1100 / 8 puts the end node at 120 + 1100;
    // at 60° the height 8·tan 60° = 13,86 m governs, s = 709 / 13,86.
    const struct {
        double pitch, x, y;
    } cases[] = {{0, 1220, 200}, {60, 120 + 709 / std::tan(60 * M_PI / 180), 909}};
    for (const auto& k : cases) {
        const Model m = test::rafter({4, 4}, k.pitch);
        ForceGraphicValues v;
        platform::RecordingCanvas c;
        DrawNormalLine(c, m, v, 1, {});
        bool found = false;
        for (const platform::RecordedPrimitive& p : c.primitives())
            if (p.kind == platform::RecordedPrimitive::Kind::Circle && std::abs(p.p1.x() - k.x) < 1e-3 &&
                std::abs(p.p1.y() - k.y) < 1e-3)
                found = true;
        EXPECT_TRUE(found) << k.pitch;
    }
}

TEST_F(ResultWindows, ForceGraphicsZoomGrowsTheTextsWithEveryRedrawAndPrintsOnePage)
{
    Model m = twoSpans();
    ForceGraphicValues values;
    auto w = std::make_unique<ForceGraphicsWindow>(m, *form, values);
    w->show();
    settle();
    ASSERT_EQ(w->Combo1->ListCount(), 14);
    EXPECT_EQ(w->Combo1->List(2), QStringLiteral("w - 0° Luvseite (Flachdach +cpe,10 im Bereich I) "));
    ASSERT_EQ(w->Combo2->ListCount(), 4);
    EXPECT_EQ(w->Combo2->List(2), QStringLiteral("N"));
    EXPECT_NEAR(values.LineMaximum(1, 1), 2.0, 1e-3);

    EXPECT_EQ(w->TextScale, 1);
    w->Picture1_Click();
    EXPECT_NEAR(w->TextScale, 1.15, 1e-12);
    // Each further pass while zoomed multiplies by 1,15 again: three
    // choices give 1,15^4 = 1,74900625.
    w->Combo1->setListIndex(8);
    w->Combo2->setListIndex(3);
    w->Combo1->setListIndex(0);
    EXPECT_NEAR(w->TextScale, 1.74900625, 1e-12);
    EXPECT_EQ(values.GraphicLoadCase, 1);
    EXPECT_EQ(w->GraphicKind, 4);
    for (int n = 2; n <= 6; ++n)
        w->Picture1_Click();
    const double width = w->Picture1->Width();
    messages.expectExactly(kMaxZoom, QStringLiteral("Hinweis"));
    w->Picture1_Click();
    EXPECT_EQ(w->Picture1->Width(), width);
    w->ComZoomAus_Click();
    EXPECT_EQ(w->TextScale, 1);
    EXPECT_EQ(w->Picture1->Width(), w->Picture2->Width());

    // A cancelled set-up prints the page on the printer that was current before.
    platform::RecordingCanvas cancelled = platform::RecordingCanvas::printerPage();
    w->target = &cancelled;
    printerAnswers(false);
    w->Druck();
    EXPECT_EQ(setups, 1);
    EXPECT_NE(pictureOf(cancelled), nullptr);
    EXPECT_EQ(cancelled.documentsEnded(), 1);

    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    w->target = &page;
    printerAnswers(true);
    state.suite.header.PrintProgramName = true;
    const struct {
        int first, sub;
        bool sheet;
        const char* mark;
    } marks[] = {{12, 0, false, "Seite 12a"}, {12, 0, true, "Blatt 12a"}, {12, 3, false, "Seite 12.3a"}};
    for (const auto& k : marks) {
        page.forget();
        pageNumbers(k.first, k.sub, QStringLiteral("a"));
        state.suite.header.PrintSheetInsteadOfPage = k.sheet;
        w->Druck();
        const platform::RecordedPrimitive* mark = page.findText(QString::fromUtf8(k.mark));
        ASSERT_NE(mark, nullptr) << k.mark;
        EXPECT_NEAR(mark->p1.x(), 170, 1e-9);
    }
    EXPECT_NE(page.findText(QStringLiteral("Contira 5.2")), nullptr);
    const platform::RecordedPrimitive* picture = pictureOf(page);
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->p1.x(), 15, 1e-9);
    EXPECT_NEAR(picture->p1.y(), 80, 1e-9);
    EXPECT_NEAR(picture->p2.x(), 195, 1e-9);
    EXPECT_NEAR(picture->p2.y(), 201, 1e-9);
    for (const platform::RecordedPrimitive& p : page.primitives())
        EXPECT_EQ(p.page, 1);
    EXPECT_EQ(w->GraphicKind, 4);
}

TEST_F(ResultWindows, ForceGraphicsLineBoxTakesTypedTextWithoutEffect)
{
    Model m = twoSpans();
    ForceGraphicValues values;
    auto w = std::make_unique<ForceGraphicsWindow>(m, *form, values);
    w->show();
    settle();
    w->Combo2->setListIndex(1);
    ASSERT_EQ(w->GraphicKind, 2);
    // The line box takes text; typing a line's letter and Enter neither
    // chooses it nor adds an entry: the box has no entry chosen, and the
    // line shown stays.
    ASSERT_TRUE(w->Combo2->isEditable());
    ASSERT_NE(w->Combo2->lineEdit(), nullptr);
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
    EXPECT_EQ(w->GraphicKind, 2);
    EXPECT_EQ(w->Combo2->Text(), QStringLiteral("w"));
    // Nor does leaving the box.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w->Combo2->lineEdit(), &out);
    settle();
    EXPECT_EQ(w->Combo2->ListIndex(), -1);
    EXPECT_EQ(w->GraphicKind, 2);
}

TEST_F(ResultWindows, ForceGraphicsFromTheToolbarPrintThroughTheSettingsAndClose)
{
    form->Toolbar1_ButtonClick(16);
    auto* w = dynamic_cast<ForceGraphicsWindow*>(form->forceGraphicsWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)"));
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(state.GraphicDrawn, 2);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    w->target = &page;
    printerAnswers(false);
    w->Comm2_Click();
    auto* settings = openWindow<common::PrintSettingsDialog>();
    ASSERT_NE(settings, nullptr);
    settings->Command1_Click();
    settle();
    // A cancelled set-up prints on the printer current before.
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(page.documentsEnded(), 1);
    w->Command1_Click();
    settle();
    EXPECT_EQ(form->forceGraphicsWindow(), nullptr);
}

// Shown again, the open window keeps what the user chose; a calculation run
// for it draws the chosen picture anew.
TEST_F(ResultWindows, ForceGraphicsShownAgainKeepItsChoicesAndRedrawAfterACalculation)
{
    form->Toolbar1_ButtonClick(16);
    auto* w = dynamic_cast<ForceGraphicsWindow*>(form->forceGraphicsWindow());
    ASSERT_NE(w, nullptr);
    w->Combo1->setListIndex(3);
    w->Combo2->setListIndex(1);
    w->Picture1_Click();
    ASSERT_NEAR(w->TextScale, 1.15, 1e-12);

    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(form->forceGraphicsWindow(), w);
    EXPECT_EQ(w->Combo1->ListIndex(), 3);
    EXPECT_EQ(w->GraphicKind, 2);
    // No calculation ran: no redraw, so the zoomed texts stay at 1,15.
    EXPECT_NEAR(w->TextScale, 1.15, 1e-12);

    // After a change the access calculates again and the picture is drawn
    // once more while zoomed: 1,15^2 = 1,3225.
    form->model().AnalysisValid = false;
    form->Toolbar1_ButtonClick(16);
    EXPECT_EQ(form->forceGraphicsWindow(), w);
    EXPECT_EQ(w->Combo1->ListIndex(), 3);
    EXPECT_NEAR(w->TextScale, 1.3225, 1e-12);
    w->Command1_Click();
    settle();
}

TEST_F(ResultWindows, ResultsListShowsTheSupportForcesWithSumsAndLeadsOn)
{
    Model m = twoSpans();
    m.in.UpliftCheckOn = true;
    form->show();
    ResultsListWindow* list = nullptr;
    MemberForcesWindow* members = nullptr;
    auto* w = new ResultsListWindow(m, [&](QWidget* opener) {
        members = new MemberForcesWindow(m, *form);
        members->setDeleteOnUnload(true);
        members->open(opener);
    });
    list = w;
    w->setDeleteOnUnload(true);
    w->showModeless(form.get());
    settle();
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(w->ComSog->isEnabled());
    struct Row {
        const char* support;
        const char* vg;
    };
    const Row rows[] = {{"1", "1,50"}, {"2", "5,00"}, {"3", "1,50"}, {"Summe", "8,00"}};
    for (platform::ListView* v : {w->ListView1, w->ListView2}) {
        ASSERT_EQ(v->itemCount(), 4);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(v->itemText(r + 1), QString::fromUtf8(rows[r].support));
            EXPECT_EQ(v->subItem(r + 1, 1), QString::fromUtf8(rows[r].vg));
            EXPECT_EQ(v->subItem(r + 1, 2), QStringLiteral("0,00"));
        }
    }
    // Duopitch: no 180° columns, no sum row.
    ASSERT_EQ(w->ListView3[0]->itemCount(), 3);
    EXPECT_EQ(w->ListView3[0]->subItem(1, 9), QStringLiteral("---"));

    w->ComSog_Click();
    settle();
    auto* uplift = openWindow<roof::UpliftResultsWindow>();
    ASSERT_NE(uplift, nullptr);
    EXPECT_FALSE(list->isVisible());
    // The close box too shows the list again.
    uplift->close();
    settle();
    EXPECT_TRUE(list->isVisible());

    w->ComSGroessen_Click();
    settle();
    ASSERT_NE(members, nullptr);
    EXPECT_FALSE(list->isVisible());
    members->Comm2Back_Click();
    settle();
    EXPECT_TRUE(list->isVisible());
    w->Comm2_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(ResultWindows, ResultsListOnAFlatRoofAndMonopitchBlanksTheWindColumns)
{
    Model m = twoSpans();
    m.FlatRoof = true;
    ResultsListWindow flat(m);
    flat.show();
    settle();
    EXPECT_FALSE(flat.ComSog->isEnabled());
    EXPECT_NE(flat.ListView3[1]->subItem(2, 1), QStringLiteral("---"));
    for (int c = 3; c <= 10; ++c)
        EXPECT_EQ(flat.ListView3[1]->subItem(2, c), QStringLiteral("---")) << c;
    m.FlatRoof = false;
    m.in.RoofForm = 3;
    ResultsListWindow mono(m);
    mono.FillSupportForceLists();
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(mono.ListView3[0]->subItem(2, c) == QStringLiteral("---"), c >= 3 && c <= 6) << c;
}

// The two list captions are 495 twips high with their text at the top, so
// the list below them covers the lower part.
// Both result windows: a fixed border without a control box, a task-bar
// button like any window, kept above the window that opened them, and the
// frame that holds their controls draws its edge.
TEST_F(ResultWindows, ResultWindowsShowInTheTaskbarAboveTheirOpenerInAnEdgedFrame)
{
    Model m = twoSpans();
    form->show();
    settle();
    ResultsListWindow list(m, [](QWidget*) {});
    MemberForcesWindow members(m, *form);
    const struct {
        const char* name;
        platform::Form* window;
        QWidget* inFrame;
        int width, height;
    } cases[] = {
        {"results list", &list, list.ListView1, 15270 / 15, 8670 / 15},
        {"member forces", &members, members.ListView1, 14670 / 15, 7455 / 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.window->showInTaskbar());
        EXPECT_FALSE(c.window->controlBox());
        EXPECT_EQ(c.window->minimumSize(), QSize(c.width, c.height));
        EXPECT_EQ(c.window->maximumSize(), QSize(c.width, c.height));
        auto* frame = qobject_cast<QGroupBox*>(c.inFrame->parentWidget());
        ASSERT_NE(frame, nullptr) << "held by a frame with an edge";
        EXPECT_FALSE(frame->isFlat());
        EXPECT_EQ(frame->parentWidget(), c.window);

        c.window->showModeless(form.get());
        settle();
        EXPECT_EQ(c.window->windowType(), Qt::Dialog) << "kept above its opener";
        EXPECT_TRUE(c.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(form->isEnabled());
        c.window->close();
        settle();
        EXPECT_TRUE(form->isEnabled());
    }
}

TEST_F(ResultWindows, MemberForcesListCaptionsAreTallAndTopAligned)
{
    Model m = twoSpans(1.0);
    MemberForcesWindow w(m, *form);
    for (const QString& text : {QStringLiteral("Vorhandene Stäbe :"), QStringLiteral(" Lastfälle :")}) {
        const QLabel* label = nullptr;
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == text)
                label = l;
        ASSERT_NE(label, nullptr) << text.toStdString();
        EXPECT_NEAR(platform::twipsTop(label), 120, 15) << text.toStdString();
        EXPECT_NEAR(platform::twipsWidth(label), 1575, 15) << text.toStdString();
        EXPECT_NEAR(platform::twipsHeight(label), 495, 15) << text.toStdString();
        EXPECT_TRUE(label->alignment() & Qt::AlignTop) << text.toStdString();
    }
}

// "x [m]" is 500 twips wide, the seven value columns 1100; a value cut in
// its cell is still there, and every column can be dragged wider.
TEST_F(ResultWindows, MemberForcesColumnsTakeTheirWidths)
{
    Model m = twoSpans(1.0);
    MemberForcesWindow w(m, *form);
    QHeaderView* header = w.ListView1->header();
    ASSERT_EQ(w.ListView1->columnCount(), 8);
    EXPECT_EQ(w.ListView1->headerItem()->text(0), QStringLiteral("x [m]"));
    for (int c = 0; c < 8; ++c) {
        EXPECT_NEAR(platform::pixelsToTwips(header->sectionSize(c)), c == 0 ? 500 : 1100, 15) << c;
        EXPECT_EQ(header->sectionResizeMode(c), QHeaderView::Interactive) << c;
    }
}

TEST_F(ResultWindows, MemberForcesCaptionsRowsAndNavigation)
{
    Model m = twoSpans(1.0);
    ASSERT_EQ(m.rafter.MemberCount, 3);
    MemberForcesWindow w(m, *form);
    w.show();
    settle();
    ASSERT_EQ(w.List1->count(), 3);
    EXPECT_EQ(w.List1->item(0)->text(), QStringLiteral("Kragarm li."));
    EXPECT_EQ(w.List1->item(1)->text(), QStringLiteral("1"));
    ASSERT_EQ(w.LFListe->count(), 34);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Schnittgrößen für linken Kragarm im LF g"));
    EXPECT_EQ(w.ListView1->itemCount(), 31);
    // The 1 m cantilever under 1 kN/m at its support: M = -q·l²/2, Q = -q·l.
    EXPECT_EQ(w.ListView1->subItem(31, 1), QStringLiteral("-0,500"));
    EXPECT_EQ(w.ListView1->subItem(31, 3), QStringLiteral("-1,000"));
    EXPECT_EQ(w.ListView1->subItem(16, 1), QStringLiteral("-0,125"));

    w.ComVor_Click();
    w.LFListe->setListIndex(2);
    EXPECT_EQ(w.ShownMember, 2);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Schnittgrößen für Feld 1 LF w - 0° Luvseite (Flachdach +cpe,10 im Bereich I)"));
    w.LFListe->setListIndex(0);
    // Nothing lies beyond the member end: the right values at point 300 are 0.
    for (int c : {2, 4, 6})
        EXPECT_EQ(w.ListView1->subItem(31, c), QStringLiteral("0,000")) << c;
    // Span 1 of 4 m: x runs to 4 m, the moment over the inner support is
    // about -qL²/8 for the two spans with a small cantilever.
    EXPECT_EQ(w.ListView1->itemText(31), QStringLiteral("4,000"));
    EXPECT_EQ(w.ListView1->itemText(1), QStringLiteral("0,000"));

    // A combination: shear and deflection "---", both moment columns equal.
    w.LFListe->setListIndex(14);
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Schnittgrößen für Feld 1 in LFK ")));
    for (int r = 1; r <= 31; ++r) {
        EXPECT_EQ(w.ListView1->subItem(r, 3), QStringLiteral("---"));
        EXPECT_EQ(w.ListView1->subItem(r, 7), QStringLiteral("---"));
        EXPECT_EQ(w.ListView1->subItem(r, 1), w.ListView1->subItem(r, 2));
    }
    w.ComVor_Click();
    EXPECT_EQ(w.ShownMember, 3);
    EXPECT_FALSE(w.ComVor->isEnabled());
    w.ComBack_Click();
    w.ComBack_Click();
    EXPECT_EQ(w.ShownMember, 1);
    EXPECT_FALSE(w.ComBack->isEnabled());
    EXPECT_EQ(w.ShownLoadCase, 15);
}

TEST_F(ResultWindows, MemberForcesPrintOneMemberOrAllThreeToAPage)
{
    // Four members for the all-members print: two pages.
    Model m = twoSpans(1.0, 1.0f);
    ASSERT_EQ(m.rafter.MemberCount, 4);
    MemberForcesWindow w(m, *form);
    w.show();
    settle();
    // A cancelled set-up prints both on the printer that was current before.
    platform::RecordingCanvas cancelled = platform::RecordingCanvas::printerPage();
    w.target = &cancelled;
    printerAnswers(false);
    w.Druck(2);
    w.Druck2();
    EXPECT_EQ(cancelled.documentsEnded(), 2);

    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    w.target = &page;
    printerAnswers(true);
    pageNumbers(5, 1, QString());
    w.Druck(2);
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_NE(page.findText(QStringLiteral("Seite 5.1")), nullptr);
    EXPECT_NE(page.findText(QStringLiteral("Numerische Werte :")), nullptr);
    EXPECT_NE(page.findText(QStringLiteral("Schnittgrößen für Feld 1 LF g")), nullptr);
    EXPECT_NE(page.findText(QStringLiteral(" vz lok.[cm]")), nullptr);
    // Eleven rows: x from 0 to 4 m in steps of 0,4 m.
    EXPECT_NE(page.findText(QStringLiteral("0,400")), nullptr);

    page.forget();
    state.suite.header.PrintSheetInsteadOfPage = true;
    w.Druck2();
    EXPECT_EQ(page.documentsEnded(), 2);
    EXPECT_EQ(page.texts(1).filter(QStringLiteral("Schnittgrößen für")).size(), 3);
    EXPECT_EQ(page.texts(1).filter(QStringLiteral("Blatt 5.1")).size(), 1);
    EXPECT_EQ(page.texts(2).filter(QStringLiteral("Blatt 5.2")).size(), 1);
    EXPECT_EQ(page.findText(QStringLiteral("Numerische Werte :")), nullptr);
    EXPECT_EQ(page.texts(2).filter(QStringLiteral("Schnittgrößen für rechten Kragarm im LF g")).size(), 1);
}

// Without a printer each print says that nothing was printed and ends no
// page; the zoomed graphic is drawn again all the same, its texts a step
// larger (1,15 x 1,15 = 1,3225).
TEST_F(ResultWindows, PrintsWithoutAPrinterSaySoAndPrintNothing)
{
    platform::setPrintSetupHook([this](platform::PrintSetupChoice& c) {
        ++setups;
        c.printerName = QStringLiteral("kein Drucker dieses Namens");
        c.pdfFile.clear();
        return true;
    });
    pageNumbers(5, 0, QString());
    const QByteArray counter = test::readAll(file(QStringLiteral("DSeite.dat")));
    Model m = twoSpans(1.0, 1.0f);
    ForceGraphicValues values;
    auto g = std::make_unique<ForceGraphicsWindow>(m, *form, values);
    g->show();
    settle();
    g->Picture1_Click();
    ASSERT_NEAR(g->TextScale, 1.15, 1e-12);
    MemberForcesWindow w(m, *form);
    w.show();
    settle();
    const QString graphic = QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt.");
    const QString nothing = QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt.");
    const struct {
        const char* what;
        std::function<void()> print;
        const QString& text;
    } prints[] = {
        {"graphic", [&] { g->Druck(); }, graphic},
        {"one member", [&] { w.Druck(2); }, nothing},
        {"all members", [&] { w.Druck2(); }, nothing},
    };
    for (const auto& p : prints) {
        SCOPED_TRACE(p.what);
        const int before = setups;
        messages.expectExactly(p.text, QStringLiteral("Drucken"));
        p.print();
        EXPECT_EQ(setups, before + 1);
        EXPECT_EQ(messages.pending(), 0);
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().back().style, platform::vbOKOnly | platform::vbExclamation);
        EXPECT_FALSE(platform::Printer::instance().documentOpen());
    }
    EXPECT_NEAR(g->TextScale, 1.3225, 1e-12);
    EXPECT_EQ(test::readAll(file(QStringLiteral("DSeite.dat"))), counter);
}

namespace {

// The text of a PDF by pdftotext; empty when the tool is missing.
QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QString();
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(ResultWindows, PrintsToPdfOnePageForTheGraphicAndThreeMembersAPage)
{
    const QString pdf = file(QStringLiteral("druck.pdf"));
    platform::setPrintSetupHook([&](platform::PrintSetupChoice& c) {
        c.pdfFile = pdf;
        return true;
    });
    state.suite.header.PrintProgramName = true;
    state.suite.header.PrintSheetInsteadOfPage = false;
    pageNumbers(5, 1, QString());
    Model m = twoSpans(1.0, 1.0f);
    ForceGraphicValues values;
    auto g = std::make_unique<ForceGraphicsWindow>(m, *form, values);
    g->show();
    settle();
    g->Druck();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString graphic = pdfText(pdf);
    if (graphic.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(graphic.count(QChar('\f')), 1) << "one page";
    EXPECT_TRUE(graphic.contains(QStringLiteral("Contira 5.2")));
    EXPECT_TRUE(graphic.contains(QStringLiteral("Seite 5.1")));

    QFile::remove(pdf);
    MemberForcesWindow w(m, *form);
    w.show();
    settle();
    w.Druck2();
    const QString all = pdfText(pdf);
    EXPECT_EQ(all.count(QChar('\f')), 2) << "four members on two pages";
    EXPECT_TRUE(all.contains(QStringLiteral("Seite 5.2")));
    EXPECT_EQ(all.count(QStringLiteral("Werte für x gelten für die schräge Länge (wahre Länge)!")), 4);
}

TEST_F(ResultWindows, MemberForcesFromTheMainWindowPrintTheAnsweredChoice)
{
    form->Toolbar1_ButtonClick(18);
    auto* list = dynamic_cast<ResultsListWindow*>(form->openDialog());
    ASSERT_NE(list, nullptr);
    list->ComSGroessen_Click();
    settle();
    auto* w = dynamic_cast<MemberForcesWindow*>(form->memberForcesWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(list->isVisible());
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    w->target = &page;
    printerAnswers(true);
    const struct {
        int answer, request;
    } cases[] = {{platform::vbNo, 10}, {platform::vbYes, 11}};
    for (const auto& c : cases) {
        page.forget();
        messages.expectExactly(QStringLiteral("Werte aus gewähltem LF für alle Stäbe drucken ?"),
            QStringLiteral("Achtung"), c.answer);
        w->Comm2Print_Click();
        EXPECT_EQ(w->PrintRequest, c.request);
        auto* settings = openWindow<common::PrintSettingsDialog>();
        ASSERT_NE(settings, nullptr);
        settings->Command1_Click();
        settle();
        EXPECT_EQ(page.texts().filter(QStringLiteral("Werte für x gelten")).size(),
            c.request == 10 ? 1 : form->model().rafter.MemberCount)
            << c.request;
    }
    // The close box, too, brings the list back.
    w->close();
    settle();
    EXPECT_EQ(form->memberForcesWindow(), nullptr);
    EXPECT_TRUE(list->isVisible());
    list->Comm2_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The result windows' picture buttons: the suite's pictures, "Zurück" alike
// in each, none the toolkit's.
TEST_F(ResultWindows, ButtonsHaveTheSuitePictures)
{
    Model m = twoSpans();
    form->show();
    ResultsListWindow list(m, [](QWidget*) {});
    MemberForcesWindow members(m, *form);
    form->Toolbar1_ButtonClick(16);
    auto* graphics = dynamic_cast<ForceGraphicsWindow*>(form->forceGraphicsWindow());
    ASSERT_NE(graphics, nullptr);
    common::test::expectOwnPictures({
        {QStringLiteral("back"), list.Comm2},
        {QStringLiteral("print"), members.Comm2Print},
        {QStringLiteral("back"), members.Comm2Back},
        {QStringLiteral("print graphic"), graphics->Comm2},
        {QStringLiteral("zoom off"), graphics->ComZoomAus},
        {QStringLiteral("back"), graphics->Command1},
    });
    EXPECT_EQ(common::test::buttonImage(list.Comm2->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Back)));
    EXPECT_EQ(common::test::buttonImage(members.Comm2Print->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Print)));
    graphics->Command1_Click();
    settle();
}

// The member-forces window's print and back buttons have a light grey face;
// the arrow buttons keep the window's own.
TEST_F(ResultWindows, MemberForcesPictureButtonsHaveALightGreyFace)
{
    Model m = twoSpans();
    MemberForcesWindow members(m, *form);
    for (QPushButton* b : {members.Comm2Print, members.Comm2Back})
        EXPECT_EQ(b->palette().color(QPalette::Button), QColor(192, 192, 192)) << b->toolTip().toStdString();
    for (QPushButton* b : {members.ComBack, members.ComVor})
        EXPECT_EQ(b->palette().color(QPalette::Button), members.palette().color(QPalette::Button))
            << b->text().toStdString();
}

// The buttons of the three result windows carry their own pointer, the one
// the program's dialogs give their buttons; the arrow stays on the lists.
TEST_F(ResultWindows, ResultButtonsShowTheHandPointer)
{
    Model m = twoSpans();
    form->show();
    ResultsListWindow list(m, [](QWidget*) {});
    MemberForcesWindow members(m, *form);
    ForceGraphicValues values;
    ForceGraphicsWindow graphics(m, *form, values);
    const std::pair<const char*, QWidget*> buttons[] = {
        {"Schnittgrößen einsehen", list.ComSGroessen},
        {"Ergebnis Sognachweis", list.ComSog},
        {"list back", list.Comm2},
        {"<<", members.ComBack},
        {">>", members.ComVor},
        {"members print", members.Comm2Print},
        {"members back", members.Comm2Back},
        {"graphic print", graphics.Comm2},
        {"zoom off", graphics.ComZoomAus},
        {"graphic back", graphics.Command1},
    };
    for (const auto& [name, b] : buttons) {
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->testAttribute(Qt::WA_SetCursor)) << name;
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor) << name;
    }
    EXPECT_FALSE(members.ListView1->testAttribute(Qt::WA_SetCursor));
}
