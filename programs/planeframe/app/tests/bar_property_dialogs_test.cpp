#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/bar_list_dialog.h"
#include "programs/planeframe/app/design_host.h"
#include "programs/planeframe/app/graphic_system_input.h"
#include "programs/planeframe/app/kmod_dialog.h"
#include "programs/planeframe/app/print_dialog.h"
#include "programs/planeframe/app/result_windows.h"
#include "programs/planeframe/app/thumbnail_window.h"
#include "programs/planeframe/app/spring_stiffness_dialog.h"
#include "programs/planeframe/app/standard_systems_dialog.h"
#include "programs/planeframe/app/system_input_dialog.h"

#include "common/ui/calculator_dialog.h"

#include "platform/core/context.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/window_shrink.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

const QString Hinweis = QStringLiteral(" Hinweis");

// Types an entry into a numeric box as the engineer would and leaves it.
void typeInto(platform::ValueBoxBase* box, const QString& text)
{
    box->field()->selectAll();
    box->field()->del();
    platform::test::typeText(box->field(), text);
    box->commitEntry();
}

// Unloaded (deleted once the events run).
template <class W>
bool gone(const QPointer<W>& w)
{
    return w.isNull() || !w->isLoaded();
}

QStringList lines(const BarListDialog* d)
{
    QStringList out;
    for (int i = 0; i < d->List1->count(); ++i)
        out << d->List1->item(i)->text();
    return out;
}

void check(BarListDialog* d, std::initializer_list<int> rows)
{
    for (int r : rows)
        d->List1->item(r)->setCheckState(Qt::Checked);
}

// Six nodes along x, bars i -> i + 1 with: bar 1 steel and bedded, bar 2
// timber, bar 3 concrete failing in compression, bar 4 steel haunched to
// section 5, bar 5 a free section (not steel) failing in compression.
class BarDialogs : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        closeAllWindows();
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        setSystem({{0, 0}, {4, 0}, {8, 0}, {12, 0}, {16, 0}, {20, 0}}, {{1, 1}, {2, 2}, {3, 3}, {1, 5}, {4, 4}});
        Model& m = *model;
        m.BarBeddingModulus(1) = 500;
        m.BarBeddingWidth(1) = 0.5f;
        m.BarCompressionFailure(3) = true;
        m.BarCompressionFailure(5) = true;
    }

    struct Node {
        double x, z;
    };
    void setSystem(const std::vector<Node>& nodes, const std::vector<std::pair<int, int>>& barSections)
    {
        Model& m = *model;
        const int materials[5] = {3, 6, 34, 42, 3};
        m.CrossSectionCount = 5;
        for (int s = 1; s <= 5; ++s) {
            m.CrossSectionTable(s, CsName) = Cell(QStringLiteral("Q%1").arg(s));
            m.CrossSectionTable(s, CsE) = Cell(21000);
            m.CrossSectionTable(s, CsMaterial) = Cell(materials[s - 1]);
        }
        const int n = int(nodes.size());
        m.NodeCount = Cell(n);
        m.NodeX.redim(Bounds{1, n});
        m.NodeZ.redim(Bounds{1, n});
        m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, n});
        for (int i = 1; i <= n; ++i) {
            m.NodeX(i) = Cell(nodes[std::size_t(i - 1)].x);
            m.NodeZ(i) = Cell(nodes[std::size_t(i - 1)].z);
            for (int d = 1; d <= 3; ++d)
                m.NodeFreedom(d, i) = Cell(i == 1 && d < 3 ? 0 : 1);
        }
        const int b = int(barSections.size());
        m.BarCount = Cell(b);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, b});
        for (int i = 1; i <= b; ++i) {
            m.BarTable(BarStartNode, i) = Cell(i);
            m.BarTable(BarEndNode, i) = Cell(i + 1);
            m.BarTable(BarStartSection, i) = Cell(barSections[std::size_t(i - 1)].first);
            m.BarTable(BarEndSection, i) = Cell(barSections[std::size_t(i - 1)].second);
            for (int f = BarHingeStartN; f <= BarHingeEndM; ++f)
                m.BarTable(f, i) = Cell(0);
        }
    }

    Form2* openSystemInput()
    {
        window->ComSystem_Click();
        return dynamic_cast<Form2*>(window->systemInputDialog());
    }

    template <class W = BarListDialog>
    W* opened(const char* name)
    {
        return dynamic_cast<W*>(window->openWindow(name));
    }

    Form37* openDesignParameters()
    {
        // The design follows a calculation with combinations.
        model->CalculationMode = 3;
        auto* f = makeForm37(*window);
        f->showModeless(window.get());
        return f;
    }
};

TEST_F(BarDialogs, EachMemberListsItsBars)
{
    ScriptedMessages box;
    Form2* d = openSystemInput();
    ASSERT_NE(d, nullptr);
    Form37* design = openDesignParameters();
    struct Case {
        std::function<void()> open;
        const char* name;
        QString caption;
        std::vector<int> bars;
        QString firstLine;
    };
    const Case cases[] = {
        {[&] { d->ComBettung->click(); }, "Form5", QStringLiteral("  Stabbettungen eingeben"), {1, 2, 3, 4, 5},
         QStringLiteral("Stab Nummer 1\t\t(c = 500,00 kN/m³, beff = 0,500 m)")},
        {[&] { d->ComDruck->click(); }, "Form15", QStringLiteral("  Druckstabausfall definieren"), {1, 2, 3, 4, 5},
         QStringLiteral("Stab Nummer 1\t\t(ohne Ausfall)")},
        {[&] { d->ComVoute->click(); }, "Form34", QStringLiteral("  Anordnung der Vouten definieren"), {4},
         QStringLiteral("Stab Nummer 4\t\t(Lage symmetrisch)")},
        {[&] { design->ComDruck->click(); }, "Form24", QStringLiteral("  Knicklängen definieren"), {1, 2, 4},
         QStringLiteral("Stab Nummer 1\t\t(beta,y = 0,000      beta,z = 0,000)")},
        {[&] { design->Command3->click(); }, "Form35", QStringLiteral("  Definition Platte / Balken"), {3},
         QStringLiteral("Stab Nummer 3\t\t(Bemessung als Balken)")},
    };
    for (const Case& c : cases) {
        c.open();
        QPointer<BarListDialog> list = opened(c.name);
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(list->windowTitle(), c.caption);
        EXPECT_EQ(list->listedBars(), c.bars) << c.name;
        EXPECT_EQ(lines(list).value(0), c.firstLine);
        EXPECT_FALSE(list->opener()->isEnabled());
        // Bar 1 is marked in the thumbnail also when it is not listed.
        auto* thumb = opened<Form26>("Form26");
        ASSERT_NE(thumb, nullptr);
        EXPECT_EQ(thumb->highlightedBar, 1);
        // A click marks its bar, and the keys move the mark with the choice.
        platform::test::clickEntry(list->List1, 0);
        EXPECT_EQ(thumb->highlightedBar, c.bars.front()) << c.name;
        platform::test::pressKey(list->List1, Qt::Key_End);
        EXPECT_EQ(thumb->highlightedBar, c.bars.back()) << c.name;
        QWidget* opener = list->opener();
        list->ComEnde_Click();
        EXPECT_TRUE(gone(list)) << c.name;
        EXPECT_EQ(opened<Form26>("Form26"), nullptr);
        EXPECT_TRUE(opener->isEnabled());
    }
}

TEST_F(BarDialogs, BeddingWritesCheckedBarsAndNamesTheRefusals)
{
    ScriptedMessages box;
    Form2* d = openSystemInput();
    d->ComBettung->click();
    BarListDialog* f = opened("Form5");
    ASSERT_NE(f, nullptr);
    box.expectExactly(QStringLiteral("Stäbe 3, 5,  mit Stabausfall definiert, Bettung hier nicht möglich! Werte werden auf Null gesetzt!"),
                      Hinweis);
    box.expectExactly(QStringLiteral("Stäbe 4,  mit Voute definiert, Bettung hier nicht möglich! Werte werden auf Null gesetzt!"), Hinweis);
    check(f, {1, 2, 3, 4});
    f->ComUebern_Click();
    EXPECT_EQ(box.pending(), 0);
    ASSERT_EQ(box.shown().size(), 2);
    EXPECT_EQ(box.shown()[0].icon(), platform::vbCritical);
    EXPECT_EQ(lines(f).value(1), QStringLiteral("Stab Nummer 2\t\t(c = 10000,00 kN/m³, beff = 1,000 m)"));
    EXPECT_EQ(lines(f).value(2), QStringLiteral("Stab Nummer 3\t\t(keine Bettung vorhanden)"));
    // The unchecked bar keeps its bedding; no line stays checked.
    EXPECT_EQ(model->BarBeddingModulus(1), 500.0f);
    EXPECT_EQ(model->BarBeddingModulus(4), 0.0f);
    for (int i = 0; i < f->List1->count(); ++i)
        EXPECT_EQ(f->List1->item(i)->checkState(), Qt::Unchecked);
}

// Bedding and self weight have no lower limit, only an upper one; the
// buckling factors refuse a negative value.
TEST_F(BarDialogs, NegativeInputsByTheLimitsOfTheirBoxes)
{
    ScriptedMessages box;
    Form2* d = openSystemInput();
    d->ComBettung->click();
    auto* bedding = opened("Form5");
    ASSERT_NE(bedding, nullptr);
    auto* c = bedding->findChild<platform::ValueBox2*>(QStringLiteral("Textbox1"));
    typeInto(c, QStringLiteral("-50"));
    EXPECT_EQ(c->value(), -50.0);
    box.expect(QStringLiteral("Der Wert darf höchstens 10000000 betragen. Der bisherige Wert -50 bleibt."));
    typeInto(c, QStringLiteral("10000001"));
    EXPECT_EQ(c->value(), -50.0);
    bedding->ComEnde_Click();

    auto* weights = window->own(makeForm13(*window, {}));
    weights->showModeless(window.get());
    auto* g = weights->findChild<platform::ValueBox2*>(QStringLiteral("Textbox1"));
    typeInto(g, QStringLiteral("-2"));
    EXPECT_EQ(g->value(), -2.0);
    box.expect(QStringLiteral("Der Wert darf höchstens 1000 betragen. Der bisherige Wert -2 bleibt."));
    typeInto(g, QStringLiteral("1001"));
    EXPECT_EQ(g->value(), -2.0);
    weights->ComEnde_Click();

    openDesignParameters()->ComDruck->click();
    auto* buckling = opened("Form24");
    ASSERT_NE(buckling, nullptr);
    for (const char* name : {"Textbox1", "Textbox2"}) {
        auto* beta = buckling->findChild<platform::ValueBox2*>(QLatin1String(name));
        box.expect(QStringLiteral("zwischen 0 und 100 liegen. Der bisherige Wert 1 bleibt."));
        typeInto(beta, QStringLiteral("-1"));
        EXPECT_EQ(beta->value(), 1.0) << name;
        typeInto(beta, QStringLiteral("0"));
        EXPECT_EQ(beta->value(), 0.0) << name;
    }
}

// The bar-list dialogs open at their own sizes, and everything they hold
// lies inside.
TEST_F(BarDialogs, BarListsOpenAtTheirSizesWithTheirControlsInside)
{
    const struct {
        const char* name;
        std::function<BarListDialog*()> make;
        int width, height;
    } cases[] = {
        {"Form5", [&] { return makeForm5(*window); }, 6390, 9870},
        {"Form15", [&] { return makeForm15(*window); }, 5295, 8910},
        {"Form13", [&] { return makeForm13(*window, {}); }, 5295, 10140},
        {"Form24", [&] { return makeForm24(*window); }, 6405, 10005},
        {"Form34", [&] { return makeForm34(*window); }, 6390, 10095},
        {"Form35", [&] { return makeForm35(*window); }, 6390, 9765},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<BarListDialog> d(c.make());
        // Sizes hold whole pixels of 15 twips.
        EXPECT_NEAR(platform::twipsWidth(d.get()), c.width, 15);
        EXPECT_NEAR(platform::twipsHeight(d.get()), c.height, 15);
        for (QWidget* w : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow())
                EXPECT_TRUE(d->rect().contains(w->geometry())) << w->objectName().toStdString();
        for (QWidget* w : d->Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(d->Frame1->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(BarDialogs, CompressionFailureKeepsOneBarCarrying)
{
    ScriptedMessages box;
    for (int b = 1; b <= 5; ++b)
        model->BarCompressionFailure(b) = true;
    Form2* d = openSystemInput();
    d->ComDruck->click();
    QPointer<BarListDialog> f = opened("Form15");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command1, nullptr);
    box.expectExactly(QStringLiteral("Es dürfen nicht alle Stäbe mit Stabausfall definiert werden!"), QStringLiteral("Fehler"));
    f->ComEnde_Click();
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    // Check box off: the checked bar carries compression again.
    check(f, {1});
    f->ComUebern_Click();
    EXPECT_FALSE(model->BarCompressionFailure(2));
    EXPECT_EQ(lines(f).value(1), QStringLiteral("Stab Nummer 2\t\t(ohne Ausfall)"));
    f->ComEnde_Click();
    EXPECT_TRUE(gone(f));
    EXPECT_TRUE(d->isEnabled());
}

TEST_F(BarDialogs, SelfWeightsByMaterialIncludeUncheckedBars)
{
    ScriptedMessages box;
    std::vector<Int16> marked;
    auto* f = window->own(makeForm13(*window, [&](Int16 bar) { marked.push_back(bar); }));
    f->showModeless(window.get());
    EXPECT_EQ(marked, std::vector<Int16>{1});
    auto* g = f->findChild<platform::ValueBox2*>(QStringLiteral("Textbox1"));
    g->setValue(2.5);
    f->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    const float expected[6] = {0, 78.5f, 5.0f, 25.0f, 78.5f, 2.5f};
    for (int b = 1; b <= 5; ++b)
        EXPECT_EQ(model->BarSelfWeight(b), expected[b]) << b;
    EXPECT_EQ(lines(f).value(0), QStringLiteral("Stab Nummer 1\t\t(78,50 kN/m³)"));
    // By hand for the checked bars only.
    check(f, {1});
    f->ComUebern_Click();
    EXPECT_EQ(model->BarSelfWeight(2), 2.5f);
    EXPECT_EQ(model->BarSelfWeight(3), 25.0f);
}

TEST_F(BarDialogs, BucklingPlateAndHaunchWriteTheirChoice)
{
    ScriptedMessages box;
    Form37* design = openDesignParameters();
    design->ComDruck->click();
    auto* buckling = opened("Form24");
    ASSERT_NE(buckling, nullptr);
    box.expectExactly(QStringLiteral("Stäbe 4,  mit Voute definiert, Knicknachweis hier nicht möglich!"), Hinweis);
    check(buckling, {0, 2});
    buckling->ComUebern_Click();
    EXPECT_EQ(lines(buckling).value(0), QStringLiteral("Stab Nummer 1\t\t(beta,y = 1,000      beta,z = 1,000)"));
    EXPECT_EQ(model->BarBucklingBetaZ(4), 0.0f);
    buckling->ComEnde_Click();

    design->Command3->click();
    auto* plate = opened("Form35");
    ASSERT_NE(plate, nullptr);
    plate->findChild<platform::OptionButton*>(QStringLiteral("Option1_1"))->setChecked(true);
    check(plate, {0});
    plate->ComUebern_Click();
    EXPECT_EQ(model->BarDesignAsPlate(3), 2);
    EXPECT_EQ(lines(plate).value(0), QStringLiteral("Stab Nummer 3\t\t(Bemessung als Platte)"));
    plate->ComEnde_Click();

    Form2* d = openSystemInput();
    d->ComVoute->click();
    auto* haunch = opened("Form34");
    ASSERT_NE(haunch, nullptr);
    haunch->findChild<platform::OptionButton*>(QStringLiteral("Option1_2"))->setChecked(true);
    haunch->Command1_Click();
    haunch->ComUebern_Click();
    EXPECT_EQ(model->BarHaunchArrangement(4), 2);
    EXPECT_EQ(lines(haunch).value(0), QStringLiteral("Stab Nummer 4\t\t(Lage unten parallel zur Achse)"));
    haunch->ComEnde_Click();

    // Without a haunched bar in the table nothing opens.
    d->Tabelle2->setTextMatrix(4, BarColumnEndSection, QStringLiteral("1"));
    box.expectExactly(QStringLiteral("Es sind keine gevouteten Stäbe vorhanden!"), QStringLiteral("Hinweis"));
    d->ComVoute->click();
    EXPECT_EQ(opened("Form34"), nullptr);
}

TEST_F(BarDialogs, SpringCalculatorHandsOverHeldDirections)
{
    ScriptedMessages box;
    // Node 1 is held in x and z.
    model->NodeFreedom(1, 1) = Cell(1);
    Form2* d = openSystemInput();
    d->KListe->setListIndex(0);
    d->ComFeder_Click();
    auto* f = opened<Form23>("Form23");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(d->isEnabled());
    // 2880 · 20 · 40 / 5 and 3 or 4 · 30720 / 5.
    EXPECT_DOUBLE_EQ(f->Textbox1[4]->value(), 460800.0);
    EXPECT_DOUBLE_EQ(f->Textbox1[9]->value(), 460800.0);
    EXPECT_NEAR(f->Textbox1[14]->value(), 18432.0, 1e-6);
    f->Option1[1]->setChecked(true);
    EXPECT_NEAR(f->Textbox1[14]->value(), 24576.0, 1e-6);
    EXPECT_FALSE(f->Frame[0]->isEnabled());
    EXPECT_TRUE(f->Frame[1]->isEnabled());
    EXPECT_FALSE(f->Frame[2]->isEnabled());
    // A new length counts once the box is left.
    typeInto(f->Textbox1[5], QStringLiteral("4"));
    emit f->Textbox1[5]->lostFocus();
    EXPECT_DOUBLE_EQ(f->Textbox1[9]->value(), 576000.0);
    f->ComFeder_Click(1);
    EXPECT_EQ(d->Textbox1[1]->value(), 576000.0);
    EXPECT_EQ(model->NodeSpring(2, 1), 576000.0f);
    EXPECT_EQ(model->NodeSpring(1, 1), 0.0f);
    // 2880 · 20 · 40 / 7 = 329142,857 is shown with one decimal and handed
    // over whole.
    typeInto(f->Textbox1[5], QStringLiteral("7"));
    emit f->Textbox1[5]->lostFocus();
    EXPECT_EQ(f->Textbox1[9]->field()->text(), QStringLiteral("329142,9"));
    f->ComFeder_Click(1);
    EXPECT_NEAR(d->Textbox1[1]->value(), 2304000.0 / 7, 1e-9);
    EXPECT_EQ(model->NodeSpring(2, 1), float(2304000.0 / 7));
    f->Command1_Click();
    EXPECT_EQ(opened<Form23>("Form23"), nullptr);
    EXPECT_TRUE(d->isEnabled());
}

TEST_F(BarDialogs, KmodTableIsEditedOrLeftAlone)
{
    ScriptedMessages box;
    const float table[12] = {0.6f, 0.6f, 0.5f, 0.7f, 0.7f, 0.55f, 0.8f, 0.8f, 0.65f, 0.9f, 0.9f, 0.7f};
    Form37* design = openDesignParameters();
    for (bool take : {false, true}) {
        design->Command4->click();
        QPointer<Form50> f = opened<Form50>("Form50");
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(design->isEnabled());
        for (int k = 0; k < 12; ++k)
            EXPECT_FLOAT_EQ(float(f->Textbox1[std::size_t(k)]->value()), table[k]) << k;
        typeInto(f->Textbox1[9], QStringLiteral("1,1")); // "kurz:", "NKL 1"
        take ? f->ComEnde_Click() : f->ComAbbruch_Click();
        EXPECT_TRUE(gone(f));
        EXPECT_TRUE(design->isEnabled());
        EXPECT_EQ(model->KmodTable(1, 4), take ? 1.1f : 0.9f);
    }
}

TEST_F(BarDialogs, EnterMovesOnOnlyWhereTheDialogSaysSo)
{
    ScriptedMessages box;
    Form2* d = openSystemInput();
    struct Case {
        QPushButton* button;
        const char* name;
        const char* focused;
        bool movesOn;
    };
    const Case cases[] = {
        {d->ComBettung, "Form5", "Textbox1", true},
        {d->ComVoute, "Form34", "List1", false},
    };
    for (const Case& c : cases) {
        c.button->click();
        BarListDialog* f = opened(c.name);
        ASSERT_NE(f, nullptr);
        // The thumbnail came up last; the engineer clicks into the dialog.
        opened<Form26>("Form26")->hide();
        ASSERT_TRUE(platform::test::showActive(f));
        QWidget* start = f->findChild<QWidget*>(QLatin1String(c.focused));
        if (auto* vb = dynamic_cast<platform::ValueBoxBase*>(start))
            start = vb->field();
        start->setFocus();
        platform::test::pressEnter(start);
        EXPECT_EQ(QApplication::focusWidget() != start, c.movesOn) << c.name;
        f->ComEnde_Click();
    }
}

// A second click on "Zurück" while the dialog shrinks (each step lets the
// pending events through) runs the button again: the dialog shrinks once
// more from the size it has reached, in its own steps, and unloads once;
// the system input is usable again.
TEST_F(BarDialogs, ASecondBackClickWhileShrinkingShrinksAgainFromTheSizeReached)
{
    using Steps = std::vector<std::pair<int, int>>;
    ScriptedMessages box;
    Form2* d = openSystemInput();
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* button;
        int heightStep, widthStep;
    };
    const Case cases[] = {
        {"Form23",
         [&] {
             d->KListe->setListIndex(0);
             d->ComFeder_Click();
         },
         "Command1", 2000, 2000},
        {"Form5", [&] { d->ComBettung->click(); }, "ComEnde", 1200, 3000},
        {"Form27", [&] { d->ComInfo->click(); }, "ComEnde", 1200, 3000},
    };
    const auto twips = [](const QWidget& f) {
        return std::pair{int(std::lround(platform::twipsHeight(&f))), int(std::lround(platform::twipsWidth(&f)))};
    };
    for (const Case& c : cases) {
        const auto stepsFrom = [&](std::pair<int, int> size) {
            Steps steps;
            for (int h = size.first, w = size.second; h >= 0; h -= c.heightStep) {
                w = std::max(0, w - c.widthStep);
                steps.push_back({h, w});
            }
            return steps;
        };
        c.open();
        QPointer<platform::Form> w = dynamic_cast<platform::Form*>(window->openWindow(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        auto* back = w->findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_NE(back, nullptr) << c.name;
        int unloads = 0;
        QObject::connect(w.data(), &platform::Form::unloadedForm, window.get(), [&] { ++unloads; });
        const std::pair<int, int> size = twips(*w);
        std::pair<int, int> secondStart;
        Steps secondSteps;
        // The second click comes once the dialog has taken two steps: the
        // first keeps the height.
        std::function<void()> during = [&] {
            if (!w || !w->isLoaded())
                return;
            if (twips(*w).first == size.first) {
                QTimer::singleShot(0, window.get(), during);
                return;
            }
            secondStart = twips(*w);
            platform::test::clickWidget(back, back->rect().center());
            if (w)
                secondSteps = platform::lastShrinkSteps(*w);
        };
        QTimer::singleShot(0, window.get(), during);
        platform::test::clickWidget(back, back->rect().center());
        // Sizes hold whole pixels of 15 twips.
        EXPECT_NEAR(secondStart.first, size.first - c.heightStep, 15) << c.name;
        EXPECT_EQ(secondSteps, stepsFrom(secondStart)) << c.name;
        EXPECT_EQ(unloads, 1) << c.name;
        EXPECT_TRUE(gone(w)) << c.name;
        EXPECT_TRUE(d->isEnabled()) << c.name;
        EXPECT_EQ(opened<Form26>("Form26"), nullptr) << c.name;
    }
}

// ------------------------------------------------------------ hand-overs

TEST_F(BarDialogs, GraphicInputChecksTheInputFirst)
{
    struct Case {
        const char* what;
        std::vector<Node> nodes;
        int sections;
        QString message;
        int tab; // -1: the graphic input opens
    };
    const double r = 3.14159265358979 / 180;
    const Case cases[] = {
        {"no section", {{0, 0}, {4, 0}}, 0, QStringLiteral("Es wurde noch kein Querschnitt eingegeben !"), 0},
        {"30 degrees", {{0, 0}, {4 * std::cos(30 * r), 4 * std::sin(30 * r)}}, 5,
         QStringLiteral("Bei schrägen Stäben sind Zwischengelenke für x / z - Richtung nicht zulässig !"), 2},
        {"0.4 degrees", {{0, 0}, {4, 4 * std::tan(0.4 * r)}}, 5, QString(), -1},
    };
    for (const Case& c : cases) {
        closeAllWindows();
        ScriptedMessages box;
        setSystem(c.nodes, {{1, 1}});
        model->BarTable(BarHingeEndQ, 1) = Cell(1);
        model->CrossSectionCount = Int16(c.sections);
        Form2* d = openSystemInput();
        if (!c.message.isEmpty())
            box.expect(c.message);
        d->ComGrafik_Click();
        if (c.tab >= 0) {
            EXPECT_EQ(d->Register->Tab(), c.tab) << c.what;
            EXPECT_TRUE(d->isVisible());
            if (c.tab == 0) {
                EXPECT_EQ(box.shown().value(0).title, QStringLiteral("Achtung"));
            }
            d->ComAbbruch_Click();
        } else {
            auto* graphic = opened<Form17>("Form17");
            ASSERT_NE(graphic, nullptr) << c.what;
            EXPECT_EQ(window->systemInputDialog(), nullptr);
            graphic->mnuEnde_Click();
            ASSERT_NE(window->systemInputDialog(), nullptr);
        }
    }
}

TEST_F(BarDialogs, CalculatorOpensBesideTheKeptInput)
{
    ScriptedMessages box;
    Form2* d = openSystemInput();
    d->Register->setTab(Form2::TabNodes);
    d->Tabelle1->setTextMatrix(2, 2, QStringLiteral("4,5"));
    d->ComCal->click();
    EXPECT_EQ(visibleWindows<common::CalculatorDialog>(), 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Register->Tab(), int(Form2::TabNodes));
    EXPECT_EQ(d->Tabelle1->TextMatrix(2, 2), QStringLiteral("4,500"));
}

TEST_F(BarDialogs, StandardSystemsAskBeforeAnySystemGoes)
{
    Model& m = *model;
    m.CrossSectionCount = 0;
    m.NodeCount = Cell(0);
    m.BarCount = Cell(0);
    ScriptedMessages box;
    // Empty: no question.
    Form2* d = openSystemInput();
    d->ComStandardSys_Click();
    auto* standard = opened<Form10>("Form10");
    ASSERT_NE(standard, nullptr);
    standard->ComAbbruch_Click();
    // A section entered since the empty opening.
    d = openSystemInput();
    ASSERT_NE(d, nullptr);
    m.CrossSectionCount = 1;
    const QString question = QStringLiteral("Das vorhandene System wird gelöscht ?");
    box.expectExactly(question, QStringLiteral("Achtung"), platform::vbNo);
    d->ComStandardSys_Click();
    EXPECT_TRUE(d->isVisible());
    box.expectExactly(question, QStringLiteral("Achtung"), platform::vbYes);
    d->ComStandardSys_Click();
    standard = opened<Form10>("Form10");
    ASSERT_NE(standard, nullptr);
    standard->ComAbbruch_Click();
    EXPECT_EQ(m.CrossSectionCount, 0);
    EXPECT_NE(window->systemInputDialog(), nullptr);
}

TEST_F(BarDialogs, EditsLeftThroughAHandOverDropTheResults)
{
    struct Case {
        bool graphic;
        bool edited;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        closeAllWindows();
        ScriptedMessages box;
        model->NodeX(2) = Cell(4.0);
        model->ResultsPresent = true;
        model->ResultsFlagFileName = Cell(platform::test::testProgramFolder() + "pos.fq4");
        Form2* d = openSystemInput();
        if (c.edited)
            d->Tabelle1->setTextMatrix(2, 2, QStringLiteral("4,5"));
        if (c.graphic) {
            d->ComGrafik_Click();
            ASSERT_NE(opened<Form17>("Form17"), nullptr);
        } else {
            box.expect(QStringLiteral("Das vorhandene System wird gelöscht ?"), platform::vbYes);
            d->ComStandardSys_Click();
            ASSERT_NE(opened<Form10>("Form10"), nullptr);
        }
        EXPECT_EQ(model->ResultsPresent, !c.edited) << c.graphic << c.edited;
    }
}

} // namespace
} // namespace planeframe::test
