#include "ui_test_support.h"

#include "programs/padfooting/app/punching_bars_dialog.h"

#include "platform/ui/controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace padfooting;
using namespace padfooting::test;

namespace {

// A box of a number of bars takes any whole number up to 100, one below 0
// too; a fraction or more than 100 is refused and the old value stays.
void expectBarCountBox(platform::ValueBoxBase* box, const char* name)
{
    SCOPED_TRACE(name);
    ASSERT_NE(box, nullptr);
    platform::Context& context = platform::Context::instance();
    const QChar separator = context.decimalSeparator();
    context.setDecimalSeparator(QLatin1Char(','));
    struct Entry {
        const char* typed;
        double value;
        const char* refusal;
    };
    const Entry entries[] = {
        {"-5", -5, nullptr},
        {"2,5", -5, "„2,5“ ist keine ganze Zahl. Der bisherige Wert bleibt."},
        {"101", -5, "Der Wert darf höchstens 100 betragen. Der bisherige Wert -5 bleibt."},
        {"100", 100, nullptr},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.typed);
        platform::test::ScriptedMessages messages;
        if (e.refusal)
            messages.expectExactly(QString::fromUtf8(e.refusal), QStringLiteral("Eingabe"));
        EXPECT_EQ(platform::test::takeEntry(box, QString::fromUtf8(e.typed)), e.refusal == nullptr);
        box->refreshText(); // as leaving the box does
        EXPECT_EQ(box->value(), e.value);
    }
    context.setDecimalSeparator(separator);
}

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
    for (QPushButton* button : {f->Command3, f->Command1}) { // the check windows' exit button's cursor
        EXPECT_TRUE(button->testAttribute(Qt::WA_SetCursor)) << button->text().toStdString();
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << button->text().toStdString();
    }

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
    expectBarCountBox(f->Textbox1, "Durchstanzen, Stäbe in x");
    expectBarCountBox(f->Textbox2, "Durchstanzen, Stäbe in y");

    // A count below 0 is kept with its area: -5 * 1.131
    f->Combo3->setListIndex(3); // Ø12
    ASSERT_TRUE(platform::test::takeEntry(f->Textbox1, QStringLiteral("-5")));
    emit f->Textbox1->lostFocus();
    EXPECT_EQ(m.PunchingExtraBars[1][1], -5);
    EXPECT_EQ(f->Label5->text(), QStringLiteral("(-5,66 cm²)"));
    f->Command1->click();
    settle();
}

} // namespace

#include "programs/padfooting/app/reinforcement_dialog.h"
#include "programs/padfooting/tests/undesignable_footing.h"

#include "platform/ui/tab_pages.h"

namespace {

// A diameter or mesh entry with a fraction, as a file may hold it, shows
// in the lists as the entry it rounds to; short of a half past the last
// entry that is the last.
TEST(ReinforcementDialog, ListsShowAFractionalEntryRounded)
{
    platform::test::ScriptedMessages messages;
    const struct {
        float mesh;
        double uniformX, uniformY;
        float strip;
        double socket;
        const char *meshShown, *uniformXShown, *uniformYShown, *stripShown, *socketShown;
    } cases[] = {
        {1.6f, 3.6, 2.4, 2.6f, 4.6, "Q257A", "Ø12", "Ø8", "Ø10", "Ø14"},
        {14.3f, 9.4, 9.2, 9.3f, 9.4, "Q636B", "Ø28", "Ø28", "Ø28", "Ø28"},
        // Down to half below 0 no bar and no mesh, as 0; short of a half
        // below the first bar that bar.
        {-0.3f, -0.3, -0.5, -0.4f, 0.7, "keine", "", "", "", "Ø6"},
        {-0.5f, -0.1, -0.2, -0.5f, 0.6, "keine", "", "", "", "Ø6"},
        // Further below 0 no bar either (the list refuses a position below
        // -1), and the mesh list takes -1 or below, no selection; a socket
        // bar below a half is none.
        {-0.51f, -1, -4294967295.0, -0.6f, 0.3, "", "", "", "", ""},
        {-7.0f, -2.5, -1e300, -1e30f, -1, "", "", "", "", ""},
        // Half past the last mesh the list shows the last, further past none.
        {14.5f, 9.4, 9.2, 9.3f, 9.4, "Q636B", "Ø28", "Ø28", "Ø28", "Ø28"},
        {14.7f, 9.4, 9.2, 9.3f, 9.4, "", "Ø28", "Ø28", "Ø28", "Ø28"},
        {1e30f, 9.4, 9.2, 9.3f, 9.4, "", "Ø28", "Ø28", "Ø28", "Ø28"},
        // A bar entry past the tables' 23 rows (23,5 goes to 24) names no
        // bar: its list shows none and a socket label has no area to show.
        {3, 23.5, 40000, 24.5f, 23.5, "Q335A", "", "", "", ""},
        {3, 1e300, 24, 1e30f, 32767, "Q335A", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesh);
        Model m;
        m.RebarDistribution = 2;
        m.ReinforcementChosen = true;
        m.BaseMesh[1] = c.mesh;
        m.UniformBarsX[2] = c.uniformX;
        m.UniformBarsY[2] = c.uniformY;
        m.BendingBarsX[1][2] = c.strip;
        m.SocketRebarSizes[1] = c.socket;
        AnalysisResults a;
        DesignResults d;
        auto* f = new Form21(m, a, d);
        f->show();
        const struct {
            platform::ComboBox* list;
            const char* shown;
        } lists[] = {{f->Combo1, c.meshShown},     {f->Combo2, c.meshShown},     {f->Combo3, c.uniformXShown},
                     {f->Combo4, c.uniformYShown}, {f->Combo5[0], c.stripShown}, {f->SocketCombo[0], c.socketShown}};
        for (const auto& l : lists)
            EXPECT_EQ(l.list->List(l.list->ListIndex()), QString::fromUtf8(l.shown)) << l.shown;
        // A socket bar without a diameter has no area: its label stays empty.
        if (!*c.socketShown) {
            EXPECT_TRUE(f->Label18[0]->text().isEmpty()) << f->Label18[0]->text().toStdString();
        } else {
            EXPECT_TRUE(f->Label18[0]->text().startsWith(QStringLiteral("= "))) << f->Label18[0]->text().toStdString();
        }
        f->Command1->click();
        settle();
        // Closing stores the mesh shown, with that mesh's area (Q257A 2,57,
        // Q335A 3,35, Q636B 6,36 cm²/m); "keine" stores 0, a list without a
        // selection its position -1, both with area 0.
        const std::string meshShown = c.meshShown;
        const float shownMesh = meshShown == "Q257A" ? 2
            : meshShown == "Q335A"                   ? 3
            : meshShown == "Q636B"                   ? 14
            : meshShown == "keine"                   ? 0
                                                     : -1;
        const float shownArea = shownMesh == 2 ? 2.57f : shownMesh == 3 ? 3.35f : shownMesh == 14 ? 6.36f : 0;
        EXPECT_EQ(m.BaseMesh[1], shownMesh);
        EXPECT_FLOAT_EQ(m.BaseMesh[2], shownArea);
        // A uniform list without a selection stores its position + 1, 0.
        if (!*c.uniformXShown) {
            EXPECT_EQ(m.UniformBarsX[2], 0);
        }
        if (!*c.uniformYShown) {
            EXPECT_EQ(m.UniformBarsY[2], 0);
        }
    }

    Model m;
    const struct {
        float x, y;
        const char *xShown, *yShown;
    } punching[] = {
        {3.6f, 0.7f, "Ø12", "Ø6"}, {9.3f, 9.4f, "Ø28", "Ø28"}, {-0.3f, -0.5f, "Ø8", "Ø8"}, {-0.6f, -1e30f, "Ø8", "Ø8"}};
    for (const auto& c : punching) {
        SCOPED_TRACE(c.x);
        PunchingResults p;
        m.PunchingExtraBars[2][1] = c.x;
        m.PunchingExtraBars[2][2] = c.y;
        auto* g = new Form11(m, p);
        g->show();
        EXPECT_EQ(g->Combo3->List(g->Combo3->ListIndex()), QString::fromUtf8(c.xShown));
        EXPECT_EQ(g->Combo4->List(g->Combo4->ListIndex()), QString::fromUtf8(c.yShown));
        g->Command1->click();
        settle();
    }
}

TEST(ReinforcementDialog, ShowsProvidedAreasAndClears)
{
    platform::test::ScriptedMessages messages;
    Model m;
    m.FootingWidthX = 240;
    m.FootingWidthY = 200;
    m.RebarDistribution = 2;
    m.ReinforcementChosen = true;
    m.SocketKind = 2;
    AnalysisResults a;
    a.RequiredAsXBottom = 14.2;
    DesignResults d;
    d.socket.maxHorizontalAs = {0, 3.6, 3.6};
    d.socket.verticalDesignImpossible = {false, true, false};
    auto* f = new Form21(m, a, d);
    f->show();
    EXPECT_EQ(f->SSTab1->Tab(), 0);
    // The note on a section that could not be designed is set whole; the
    // label cuts it at its edge, with no tool tip.
    EXPECT_EQ(f->Label18[0]->text(),
              QStringLiteral("= 6,28 cm²  (Biegebemessung Köcher x-Richtung nicht möglich (Druckzone zu klein) "
                             "--> Köcherwanddicke vergrößern!)"));
    EXPECT_TRUE(f->Label18[0]->toolTip().isEmpty());
    EXPECT_FALSE(f->SSTab1->TabEnabled(1));
    // The closing button is a picture button with its tool tip and no caption.
    EXPECT_TRUE(f->Command1->text().isEmpty()) << f->Command1->text().toStdString();
    EXPECT_FALSE(f->Command1->icon().isNull());
    EXPECT_EQ(f->Command1->toolTip(), QStringLiteral("Eingaben beenden"));
    EXPECT_FALSE(f->Command6->isEnabled()); // punching raised nothing
    EXPECT_EQ(f->Label3[0]->text(), QStringLiteral("erforderliche Bewehrung = 14,20 cm² "));
    // 4 stirrups Ø10 as four legs a side: 4 * 4 * 0.785
    EXPECT_EQ(f->Label18[1]->text(), QStringLiteral("= 12,56 cm²  (erf.As,h = 3,60 cm²)"));

    f->Combo1->setListIndex(1); // Q188A
    f->Combo3->setListIndex(3); // Ø12
    enter(f->Textbox1, 10);
    // 10 * 1.131 + 1.88 * 200 / 100
    EXPECT_EQ(f->Label5->text(), QStringLiteral("(15,07 cm² inkl. Grundmatte)"));

    // Refusing the clear changes nothing and leaves the position saved;
    // the clear itself is a change to be saved.
    m.DataSaved = 1;
    messages.expect(QStringLiteral("Biegebewehrung löschen ?"), platform::vbNo);
    f->Command3->click();
    EXPECT_EQ(m.UniformBarsX[1], 10);
    EXPECT_EQ(m.DataSaved, 1);
    messages.expect(QStringLiteral("Biegebewehrung löschen ?"), platform::vbYes);
    f->Command3->click();
    EXPECT_EQ(m.UniformBarsX[1], 0);
    EXPECT_EQ(m.DataSaved, 0);
    EXPECT_EQ(m.BaseMesh[1], 0);
    EXPECT_EQ(m.SocketRebarCounts[2], 4);
    f->Command1->click();
    EXPECT_TRUE(m.ReinforcementChosen);
    settle();
}

// Only the bars along x cannot be designed (hand values in the fixture): the
// dialog opens and shows the note for x, never a 0,00 requirement.
TEST(ReinforcementDialog, ADirectionThatCouldNotBeDesignedShowsTheNote)
{
    const QString note =
        QStringLiteral("Biegebemessung x-Richtung nicht möglich (Druckzone zu klein) --> Fundamentdicke vergrößern!");
    DesignResults d;
    {
        Model m;
        m.RebarDistribution = 2;
        AnalysisResults a;
        footingUndesignableAlongX(m, a);
        auto* f = new Form21(m, a, d);
        f->show();
        EXPECT_EQ(f->Label3[0]->text(), note);
        EXPECT_EQ(f->Label3[3]->text(), QStringLiteral("erforderliche Bewehrung = 14,60 cm² "));
        f->Command1->click();
        settle();
    }
    {
        // Heft 240, r = 40 / 400 <= 0.2: strips 1 and 4 of y 0.07 and 0.19 of 14.60 cm²
        Model m;
        m.RebarDistribution = 1;
        AnalysisResults a;
        footingUndesignableAlongX(m, a);
        auto* f = new Form21(m, a, d);
        f->show();
        EXPECT_EQ(f->Label16->text(), note);
        for (int l = 0; l < 8; ++l)
            EXPECT_TRUE(f->Label10[std::size_t(l)]->text().isEmpty()) << l;
        EXPECT_EQ(f->Label10[8]->text(), QStringLiteral("1,02"));
        EXPECT_EQ(f->Label10[11]->text(), QStringLiteral("2,77"));
        f->Command1->click();
        settle();
    }
}

// Every box of the bar choices holds a number of bars.
TEST(ReinforcementDialog, BarCountsTakeWholeNumbersOnly)
{
    Model m;
    m.SocketKind = 2;
    AnalysisResults a;
    DesignResults d;
    auto* f = new Form21(m, a, d);
    f->show();
    expectBarCountBox(f->Textbox1, "gewählte Bewehrung x - Richtung");
    expectBarCountBox(f->Textbox2, "gewählte Bewehrung y - Richtung");
    for (platform::ValueBox4* b : f->Textbox3)
        expectBarCountBox(b, "Heft 240, Anzahl");
    int socketBoxes = 0;
    for (platform::ValueBox2* b : f->Textbox22)
        if (b) {
            platform::test::expectCountBox(b, "Köcherbewehrung, x Ø");
            ++socketBoxes;
        }
    EXPECT_GT(socketBoxes, 0);
    f->Command1->click();
    settle();
}

TEST(ReinforcementDialog, StripsAfterHeft240)
{
    platform::test::ScriptedMessages messages;
    Model m;
    m.FootingWidthY = 240;
    m.RebarDistribution = 1;
    m.ReinforcementChosen = true;
    AnalysisResults a;
    DesignResults d;
    auto* f = new Form21(m, a, d);
    f->show();
    EXPECT_EQ(f->SSTab1->Tab(), 1);
    EXPECT_FALSE(f->SSTab1->TabEnabled(2)); // no socket
    f->Combo2->setListIndex(2); // Q257A
    f->Combo5[0]->setListIndex(2); // Ø10
    enter(f->Textbox3[0], 3);
    // 2.57 * 240 / 800 + 3 * 0.785
    EXPECT_EQ(f->Label11[0]->text(), QStringLiteral("3,13"));
    f->Command4->click(); // every strip takes strip 1's diameter
    EXPECT_EQ(m.BendingBarsY[8][2], 3);
    f->Command1->click();
    settle();
}

} // namespace

#include "programs/padfooting/app/socket_graphics_dialog.h"

#include <QPixmap>

namespace {

bool hasDrawing(const QImage& img)
{
    // A sketch is more than its white ground.
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != white)
                return true;
    return false;
}

TEST(SocketGraphicsDialog, OpensOverTheChoiceAndGivesItBack)
{
    platform::test::ScriptedMessages messages;
    Model m;
    m.ReinforcementChosen = true;
    m.SocketKind = 2;
    m.ProfiledSocketWalls = true;
    AnalysisResults a;
    DesignResults d;
    auto* f = new Form21(m, a, d);
    f->show();
    EXPECT_EQ(f->Command7->toolTip(), QStringLiteral("Grafiken für Köcherbewehrung anzeigen"));
    f->SSTab1->setTab(2);
    settle();
    EXPECT_LE(f->Command7->geometry().right(), f->Command7->parentWidget()->width()); // fits its page
    f->Command7->click();
    settle();
    QList<Form20*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<Form20*>(w); x && x->isVisible())
            open.append(x);
    ASSERT_EQ(open.size(), 1);
    Form20* g = open.front();
    EXPECT_EQ(g->windowTitle(), QStringLiteral("  Infografiken Bewehrung Köcher"));
    EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(g->topmost());
    EXPECT_FALSE(g->Picture2->isVisible()); // attached socket: no plan
    // Attached socket with profiled walls shows sketch 1.
    EXPECT_EQ(g->Picture1->pixmap().toImage(), g->Picture3(1).convertToFormat(g->Picture1->pixmap().toImage().format()));
    EXPECT_EQ(g->ComEnde->toolTip(), QStringLiteral("Zurück zur Bewehrungswahl"));
    g->ComEnde->click();
    settle();
    EXPECT_TRUE(f->isEnabled());
    f->Command1->click();
    settle();
}

// Which sketch the dialog shows for each socket, and whether the plan shows.
struct ShownCase {
    int kind, method;
    bool profiled;
    int sketch;
    bool plan;
};

class SocketGraphicsShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(SocketGraphicsShown, PicksTheSketchOfTheSocket)
{
    const ShownCase c = GetParam();
    Model m;
    m.SocketKind = std::int16_t(c.kind);
    m.SocketDesignMethod = std::int16_t(c.method);
    m.ProfiledSocketWalls = c.profiled;
    auto* g = new Form20(m);
    g->show();
    settle();
    EXPECT_EQ(g->Picture2->isVisible(), c.plan);
    const QImage shown = g->Picture1->pixmap().toImage();
    EXPECT_EQ(shown, g->Picture3(c.sketch).convertToFormat(shown.format()));
    // The plan lies below the section and the button below both.
    const QWidget* last = c.plan ? static_cast<QWidget*>(g->Picture2) : g->Picture1;
    EXPECT_GT(g->ComEnde->y(), last->geometry().bottom());
    EXPECT_LE(g->ComEnde->geometry().bottom(), g->height());
    g->ComEnde->click();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Sockets, SocketGraphicsShown,
                         ::testing::Values(ShownCase{2, 2, false, 0, false}, ShownCase{2, 2, true, 1, false},
                                           ShownCase{3, 2, false, 2, false}, ShownCase{3, 2, true, 3, false},
                                           ShownCase{3, 3, true, 4, true}, ShownCase{3, 3, false, 4, true}));

TEST(SocketGraphicsDialog, HiddenUseHandsOverEverySketchWithoutShowing)
{
    Model m;
    m.SocketKind = 3;
    m.SocketDesignMethod = 3;
    auto* g = new Form20(m, true);
    g->load();
    settle();
    EXPECT_FALSE(g->isVisible());
    EXPECT_FALSE(g->topmost());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QImage img = g->Picture3(i);
        EXPECT_EQ(img.size(), g->Picture1->size());
        EXPECT_TRUE(hasDrawing(img));
    }
    EXPECT_EQ(g->Picture3(2), g->Picture3(4)); // the same sketch twice
    EXPECT_NE(g->Picture3(0), g->Picture3(1));
    EXPECT_TRUE(g->Picture3(5).isNull());
    EXPECT_EQ(g->planPicture().size(), g->Picture2->size());
    EXPECT_TRUE(hasDrawing(g->planPicture()));
    delete g;
}

} // namespace

// The chosen bars go into the data file, so every user's edit in the two
// bar windows marks the position changed; what the window writes itself
// does not.
TEST(BarChoiceWindows, AUsersEditMarksThePositionChanged)
{
    struct Case {
        const char* what;
        bool form21; // else the punching bars window
        std::function<void(QWidget*)> act;
        bool marks;
    };
    const auto paste = [](platform::ValueBoxBase* b) {
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        b->field()->selectAll();
        b->field()->paste();
    };
    const auto type = [](platform::ValueBoxBase* b) {
        b->field()->setFocus();
        b->field()->selectAll();
        platform::test::typeText(b->field(), QStringLiteral("7"));
    };
    const auto choose = [](QComboBox* c) {
        c->setFocus();
        platform::test::pressKey(c, Qt::Key_Down);
    };
    const Case cases[] = {
        {"bars in x pasted", true, [&](QWidget* w) { paste(static_cast<Form21*>(w)->Textbox1); }, true},
        {"bars in x typed", true, [&](QWidget* w) { type(static_cast<Form21*>(w)->Textbox1); }, true},
        {"diameter in x chosen", true, [&](QWidget* w) { choose(static_cast<Form21*>(w)->Combo3); }, true},
        {"\"Bewehrung auswählen\" ticked", true, [](QWidget* w) { static_cast<Form21*>(w)->Check1->click(); }, true},
        {"bars in x set by the program", true, [](QWidget* w) { static_cast<Form21*>(w)->Textbox1->setValue(7); },
         false},
        {"punching bars pasted", false, [&](QWidget* w) { paste(static_cast<Form11*>(w)->Textbox1); }, true},
        {"punching bars typed", false, [&](QWidget* w) { type(static_cast<Form11*>(w)->Textbox1); }, true},
        {"punching diameter chosen", false, [&](QWidget* w) { choose(static_cast<Form11*>(w)->Combo3); }, true},
        {"punching bars cleared", false, [](QWidget* w) { static_cast<Form11*>(w)->Command3->click(); }, true},
        {"punching bars set by the program", false,
         [](QWidget* w) { static_cast<Form11*>(w)->Textbox1->setValue(7); }, false},
    };
    for (const Case& c : cases) {
        platform::test::ScriptedMessages messages;
        if (QString::fromUtf8(c.what).endsWith(QStringLiteral("cleared")))
            messages.expect(QStringLiteral("Bewehrung löschen ?"), platform::vbYes);
        Model m;
        m.ReinforcementChosen = true; // else the bar pages take no input
        m.DataSaved = 1;
        AnalysisResults a;
        DesignResults d;
        PunchingResults p;
        QWidget* w = c.form21 ? static_cast<QWidget*>(new Form21(m, a, d)) : new Form11(m, p);
        ASSERT_TRUE(platform::test::showActive(w)) << c.what;
        c.act(w);
        EXPECT_EQ(m.DataSaved, c.marks ? 0 : 1) << c.what;
        delete w;
    }
}
