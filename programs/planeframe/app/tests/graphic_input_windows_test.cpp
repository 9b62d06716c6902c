#include "programs/planeframe/app/tests/main_window_fixture.h"

#include "programs/planeframe/app/graphic_load_input.h"
#include "programs/planeframe/app/graphic_system_input.h"
#include "programs/planeframe/app/system_input_dialog.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/model/analysis_arrays.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace planeframe::test {
namespace {

using platform::test::ScriptedMessages;

// Nodes (0, 0), (5, 0), (5, 3) with node 1 pinned, bars 1-2 and 2-3, one
// section, three load cases.
class GraphicInput : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        closeAllWindows();
        setNodes({{0, 0}, {5, 0}, {5, 3}});
        Model& m = *model;
        m.CrossSectionCount = 1;
        m.CrossSectionTable(1, CsName) = Cell(QStringLiteral("Q1"));
        m.CrossSectionTable(1, CsE) = Cell(21000);
        m.CrossSectionTable(1, CsMaterial) = Cell(3);
        addBar(1, 2);
        addBar(2, 3);
        SetSupportKind(m, 1, 1);
        AllocateLoadArrays(m);
        m.LoadCaseCount = 3;
        m.CurrentLoadCase = 1;
        ComputeBarGeometry(m);
    }

    void setNodes(const std::vector<QPointF>& nodes)
    {
        Model& m = *model;
        const int n = int(nodes.size());
        m.NodeCount = Cell(n);
        m.NodeX.redim(Bounds{1, n});
        m.NodeZ.redim(Bounds{1, n});
        m.NodeFreedom.redim(Bounds{1, NodeComponents}, Bounds{1, n});
        for (int i = 1; i <= n; ++i) {
            m.NodeX(i) = Cell(nodes[size_t(i - 1)].x());
            m.NodeZ(i) = Cell(nodes[size_t(i - 1)].y());
            for (int d = 1; d <= NodeComponents; ++d)
                m.NodeFreedom(d, i) = Cell(1);
        }
        m.BarCount = Cell(0);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, BarSlots});
    }

    void addBar(int a, int e)
    {
        Model& m = *model;
        const int b = m.barCount() + 1;
        m.BarCount = Cell(b);
        m.BarTable(BarStartNode, b) = Cell(a);
        m.BarTable(BarEndNode, b) = Cell(e);
        m.BarTable(BarStartSection, b) = Cell(1);
        m.BarTable(BarEndSection, b) = Cell(1);
        for (int c = BarHingeStartN; c <= BarHingeEndM; ++c)
            m.BarTable(c, b) = Cell(0);
    }

    template <class W>
    W* open()
    {
        auto* w = window->own(new W(*window));
        w->showModeless(window.get());
        w->activateWindow();
        return w;
    }

    template <class W>
    W* opened(const char* name)
    {
        return dynamic_cast<W*>(window->openWindow(name));
    }

    template <class W>
    void click(W* w, int node)
    {
        const QPointF p = w->markers().at(size_t(node - 1));
        w->Picture1_MouseDown(p.x() + 5, p.y() - 5);
    }
};

// The pictures of a toolbar's buttons by index, each one checked to show
// something and to differ from the others.
std::map<int, QImage> distinctPictures(platform::Toolbar& bar, std::initializer_list<int> buttons)
{
    std::map<int, QImage> seen;
    for (int index : buttons) {
        SCOPED_TRACE(index);
        const QImage picture =
            bar.action(index)->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inked += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(inked, 20);
        for (const auto& [other, image] : seen)
            EXPECT_NE(picture, image) << "looks like button " << other;
        seen[index] = picture;
    }
    return seen;
}

QImage image(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// Both windows pick with the mouse: their drawings show the pick pointer,
// not the system's crosshair; each tool has its own picture, and a command
// of both windows has the same one.
TEST_F(GraphicInput, ToolPicturesAndPickPointer)
{
    Form17* g = open<Form17>();
    const auto system = distinctPictures(*g->Toolbar1, {2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23});
    for (platform::PictureBox* box : {g->Picture1, g->Picture2}) {
        EXPECT_EQ(box->MousePointer(), platform::vbCustom);
        EXPECT_EQ(image(box->cursor().pixmap()), image(PickPointerPicture()));
    }
    closeAllWindows();
    Form244* l = open<Form244>();
    const auto loads = distinctPictures(*l->Toolbar1, {2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 23});
    EXPECT_EQ(loads.at(18), system.at(16)); // zoom in
    EXPECT_EQ(loads.at(19), system.at(17)); // zoom out
    EXPECT_EQ(loads.at(21), system.at(19)); // end the input
    EXPECT_EQ(loads.at(23), system.at(23)); // undo
    for (platform::PictureBox* box : {l->Picture1, l->Picture2})
        EXPECT_EQ(box->MousePointer(), platform::vbCustom);
    EXPECT_EQ(image(l->ComOK->cursor().pixmap()), image(PickPointerPicture()));
    // The load input's value boxes are centred.
    for (QLineEdit* t : l->Text1)
        EXPECT_EQ(t->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(GraphicInput, OpensWithOneNodeWithoutBars)
{
    setNodes({{1, 1}});
    model->BarCount = Cell(2); // dropped with fewer than two nodes
    Form17* g = open<Form17>();
    EXPECT_EQ(g->windowTitle(), QStringLiteral(" Grafische Systemeingabe"));
    EXPECT_FALSE(window->isEnabled());
    for (int b : {5, 6, 23})
        EXPECT_FALSE(g->Toolbar1->buttonEnabled(b)) << b;
    EXPECT_TRUE(g->Toolbar1->buttonEnabled(2));
    EXPECT_EQ(g->StatusBar1->panelText(4), QStringLiteral("Knoten : 1"));
    EXPECT_EQ(g->StatusBar1->panelText(5), QStringLiteral("Stäbe: 0"));
    EXPECT_EQ(model->barCount(), 0);
    EXPECT_EQ(values->BackupNodeCount.toInt(), 1);
    EXPECT_EQ(values->BackupBarCount, 0);
}

TEST_F(GraphicInput, NinthZoomStepIsRefused)
{
    ScriptedMessages box;
    Form17* g = open<Form17>();
    const double width = g->Picture1->Width();
    for (int k = 0; k < 8; ++k)
        g->Toolbar1_ButtonClick(16);
    EXPECT_NEAR(g->Picture1->Width(), width * std::pow(1.15, 8), 20);
    const QPointF corner = g->markers().at(1);
    box.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    g->Toolbar1_ButtonClick(16);
    EXPECT_EQ(box.pending(), 0);
    EXPECT_EQ(g->markers().at(1), corner);
    g->Toolbar1_ButtonClick(17);
    EXPECT_DOUBLE_EQ(g->Picture1->Width(), width);
    EXPECT_EQ(g->InputZoomStepCount, 0);
}

// Every node gets a red marker of 45 x 45 twips whose top-left corner is the
// node's pick corner. A click right on a marker picks that marker's node,
// also where a lower-numbered node lies within the canvas's reach; a marker
// that loses the focus to another control ends the running tool.
TEST_F(GraphicInput, NodeMarkersPickTheirNodeAndEndTheToolWhenLeft)
{
    // Node 4 lies 0.1 m from node 1: within 150 units of its corner.
    setNodes({{0, 0}, {5, 0}, {5, 3}, {0.1, 0}});
    addBar(1, 2);
    ComputeBarGeometry(*model);
    Form17* g = open<Form17>();
    ASSERT_TRUE(platform::test::showActive(g));
    ASSERT_EQ(g->Pic3.size(), 4u);
    const double unit = 1 / std::abs(g->Picture1->pixelsPerUnitX());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        platform::PictureBox* marker = g->Pic3[size_t(i)];
        EXPECT_TRUE(marker->isVisible());
        EXPECT_EQ(marker->size(), QSize(3, 3));
        EXPECT_EQ(marker->BackColor(), platform::RGB(255, 0, 0));
        const QRectF place = g->Picture1->childPlace(marker);
        EXPECT_NEAR(place.x(), g->markers()[size_t(i)].x(), unit);
        EXPECT_NEAR(place.y(), g->markers()[size_t(i)].y(), unit);
    }
    click(g, 4);
    EXPECT_EQ(values->PickedNode, 1);
    g->toolReset();
    platform::test::clickWidget(g->Pic3[3], {1, 1});
    EXPECT_EQ(values->PickedNode, 4);
    EXPECT_TRUE(g->Toolbar1->buttonEnabled(3));

    // The bar tool: the start node on its marker, then a click on another
    // marker takes the focus from the first and resets the tool before it
    // picks, so no bar is made and node 3 is selected.
    g->Pic3[3]->clearFocus();
    EXPECT_EQ(values->PickedNode, 0);
    g->Toolbar1_ButtonClick(5);
    platform::test::clickWidget(g->Pic3[1], {1, 1});
    EXPECT_EQ(g->BarPickCount, 1);
    EXPECT_EQ(values->PickedNode, 2);
    platform::test::clickWidget(g->Pic3[2], {1, 1});
    EXPECT_EQ(values->GraphicInputMode, 0);
    EXPECT_EQ(g->BarPickCount, 0);
    EXPECT_EQ(values->PickedNode, 3);
    EXPECT_EQ(model->barCount(), 1);

    // The markers stay on their nodes through a zoom step.
    g->Toolbar1_ButtonClick(16);
    ASSERT_EQ(g->Pic3.size(), 4u);
    const QRectF zoomed = g->Picture1->childPlace(g->Pic3[1]);
    EXPECT_NEAR(zoomed.x(), g->markers()[1].x(), 1 / std::abs(g->Picture1->pixelsPerUnitX()));
    EXPECT_NEAR(zoomed.y(), g->markers()[1].y(), 1 / std::abs(g->Picture1->pixelsPerUnitY()));
}

// Notes what a status panel shows while a message is up.
std::function<QString()> panelDuringMessage;
class PanelWatchingMessages : public ScriptedMessages {
public:
    ~PanelWatchingMessages() override { panelDuringMessage = nullptr; }
    int present(const platform::MessageRequest& request) override
    {
        if (panelDuringMessage)
            panelSeen = panelDuringMessage();
        return ScriptedMessages::present(request);
    }
    QString panelSeen;
};

TEST_F(GraphicInput, NodeDialogChecksCoordinatesAndTheNodeLimit)
{
    PanelWatchingMessages box;
    Form17* g = open<Form17>();
    g->Toolbar1_ButtonClick(2);
    auto* d = opened<NodeDialog>("NodeDialog");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(g->isEnabled());
    for (QPushButton* b : {d->ComNeu, d->ComUebern, d->ComEnde})
        EXPECT_TRUE(ownPointer(b)) << b->text().toStdString();
    // The fields are left at the left alignment.
    for (QLineEdit* t : d->Text1)
        EXPECT_EQ(t->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << t->objectName().toStdString();
    d->ComNeu_Click();
    EXPECT_EQ(model->nodeCount(), 4);
    EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("4"));
    EXPECT_EQ(g->StatusBar1->panelText(4), QStringLiteral("Knoten : 4"));
    d->Text1[1]->setText(QStringLiteral("500.01"));
    box.expectExactly(QStringLiteral("Koordinaten nur von 0 bis 500 m gültig !"), QStringLiteral("Hinweis"));
    d->ComUebern_Click();
    EXPECT_EQ(box.pending(), 0);
    EXPECT_EQ(model->NodeX(4).num(), 0.0);
    d->Text1[1]->setText(QStringLiteral("2.5"));
    d->Text1[2]->setText(QStringLiteral("1"));
    d->ComUebern_Click();
    EXPECT_EQ(model->NodeX(4).num(), 2.5);
    EXPECT_EQ(model->NodeZ(4).num(), 1.0);

    model->NodeCount = Cell(MaxNodes);
    box.expectExactly(QStringLiteral("Maximale Knotenanzahl erreicht ! (Esc)"), QStringLiteral("Hinweis"));
    panelDuringMessage = [g] { return g->StatusBar1->panelText(4); };
    d->ComNeu_Click();
    EXPECT_EQ(box.pending(), 0);
    // The count is raised and shown before the message, and set back after it.
    EXPECT_EQ(box.panelSeen, QStringLiteral("Knoten : 501"));
    EXPECT_EQ(g->StatusBar1->panelText(4), QStringLiteral("Knoten : 500"));
    EXPECT_EQ(model->nodeCount(), MaxNodes);
    EXPECT_FALSE(d->ComNeu->isEnabled());
    EXPECT_FALSE(d->ComUebern->isEnabled());
}

TEST_F(GraphicInput, EnterMovesOnFromTheNodeFieldsAndPressesZurueck)
{
    Form17* g = open<Form17>();
    g->Toolbar1_ButtonClick(2);
    auto* d = opened<NodeDialog>("NodeDialog");
    ASSERT_NE(d, nullptr);
    d->ComNeu_Click();
    ASSERT_TRUE(platform::test::showActive(d));
    d->Text1[1]->setFocus();
    d->Text1[1]->setText(QStringLiteral("2.5"));
    platform::test::pressEnter(d->Text1[1]);
    EXPECT_TRUE(d->Text1[2]->hasFocus());
    // "Neuer Knoten" is disabled now: the next control is "Zurück".
    platform::test::pressEnter(d->Text1[2]);
    ASSERT_TRUE(d->ComEnde->hasFocus());
    platform::test::pressEnter(d->ComEnde);
    EXPECT_EQ(model->NodeX(4).num(), 2.5);
}

TEST_F(GraphicInput, PickedNodeShowsItsCoordinatesWithAPoint)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    model->NodeX(2) = Cell(2.5);
    Form17* g = open<Form17>();
    click(g, 2);
    EXPECT_EQ(g->StatusBar1->panelText(1), QStringLiteral("Knoten Nr.: 2"));
    EXPECT_TRUE(g->Toolbar1->buttonEnabled(3));
    g->Toolbar1_ButtonClick(2);
    auto* d = opened<NodeDialog>("NodeDialog");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("2.5"));
    EXPECT_FALSE(d->ComNeu->isEnabled());
    EXPECT_EQ(values->PickedNode, 0); // the tool was reset after the opening
}

// Runs a check at the first resize of the window it watches.
class FoldWatch : public QObject {
public:
    explicit FoldWatch(std::function<void()> check) : check_(std::move(check)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && !folded) {
            folded = true;
            check_();
        }
        return QObject::eventFilter(o, e);
    }
    bool folded = false;

private:
    std::function<void()> check_;
};

TEST_F(GraphicInput, BarToolsSupportsAndCancel)
{
    ScriptedMessages box;
    Form17* g = open<Form17>();
    // A support on node 3.
    click(g, 3);
    g->Toolbar1_ButtonClick(11);
    EXPECT_EQ(model->NodeFreedom(3, 3).toInt(), 0);
    EXPECT_TRUE(g->Toolbar1->buttonEnabled(14));
    // A new bar 1-3 through the bar dialog.
    g->Toolbar1_ButtonClick(5);
    click(g, 1);
    EXPECT_EQ(g->StatusBar1->panelText(2), QStringLiteral("Anfang : 1"));
    click(g, 3);
    auto* d = opened<BarDialog>("Form19");
    ASSERT_NE(d, nullptr);
    // Its buttons keep the plain face; the node dialog's are light grey.
    for (QPushButton* b : {d->ComDel, d->ComAbbruch, d->ComEnde})
        EXPECT_TRUE(b->styleSheet().isEmpty()) << b->text().toStdString();
    for (QLineEdit* t : d->Text1)
        EXPECT_EQ(t->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << t->objectName().toStdString();
    // So are the labels, whose captions are padded to line up their colons.
    int labels = 0;
    for (QLabel* label : d->findChildren<QLabel*>())
        if (label->text().endsWith(QLatin1Char(':'))) {
            ++labels;
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << label->text().toStdString();
        }
    EXPECT_EQ(labels, 5);
    // Fields bold Arial 9.75; lists and value boxes bold 8.25 (MS Sans Serif shows as Arial).
    struct FontCase {
        QWidget* w;
        double size;
    };
    for (const FontCase& f : {FontCase{d->Text1[1], 9.75}, FontCase{d->Combo1, 8.25}, FontCase{d->Combo2, 8.25},
                              FontCase{d->Textbox1->field(), 8.25}, FontCase{d->Textbox2->field(), 8.25}}) {
        SCOPED_TRACE(f.w->objectName().toStdString());
        EXPECT_TRUE(f.w->font().bold());
        EXPECT_DOUBLE_EQ(f.w->font().pointSizeF(), f.size);
        EXPECT_EQ(f.w->font().family(), QStringLiteral("Arial"));
    }
    EXPECT_EQ(model->barCount(), 3);
    EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("1"));
    EXPECT_FALSE(d->ComDel->isEnabled());
    {
        // The window is drawn with the new bar before the dialog folds up.
        const QImage before = g->Picture1->Image();
        bool redrawnWhileFolding = false;
        FoldWatch watch([&] { redrawnWhileFolding = g->Picture1->Image() != before; });
        d->installEventFilter(&watch);
        d->ComEnde_Click();
        EXPECT_TRUE(watch.folded);
        EXPECT_TRUE(redrawnWhileFolding);
    }
    EXPECT_EQ(model->BarTable(BarEndNode, 3).toInt(), 3);
    // The same pair once more is a bar of its own.
    g->Toolbar1_ButtonClick(5);
    click(g, 3);
    click(g, 1);
    d = opened<BarDialog>("Form19");
    ASSERT_NE(d, nullptr);
    d->ComEnde_Click();
    EXPECT_EQ(model->barCount(), 4);
    // Editing a pair that no bar joins.
    g->Toolbar1_ButtonClick(6);
    click(g, 1);
    box.expect(QStringLiteral("Anfangsknoten darf nicht Endknoten sein !"));
    click(g, 1);
    EXPECT_EQ(box.pending(), 0);

    g->mnuAbbruch_Click();
    EXPECT_EQ(model->barCount(), 2);
    EXPECT_EQ(model->NodeFreedom(3, 3).toInt(), 1);
    EXPECT_NE(window->systemInputDialog(), nullptr);
}

// The text fields of the node, bar and load input take an entry typed whole:
// one longer than the field takes (coordinates and loads 10 characters, node
// numbers 3) is refused with the reason and nothing is taken, never cut to
// the number its first characters make.
enum class EntryField { NodeX, NodeZ, BarEnd, Load, Distance };

struct LongEntryCase {
    const char* what;
    EntryField field;
    const char* typed;
    const char* kept; // the characters the field takes
    double taken; // node coordinate, end node, point load or its distance
};

void PrintTo(const LongEntryCase& c, std::ostream* os) { *os << c.what; }

class GraphicInputLongEntry : public GraphicInput, public ::testing::WithParamInterface<LongEntryCase> {};

// A field takes no typed character beyond its limit, without a message, and
// the command reads what the field shows.
TEST_P(GraphicInputLongEntry, StopsAtTheLimit)
{
    const LongEntryCase& c = GetParam();
    ScriptedMessages box;
    const QString shown = QString::fromLatin1(c.kept);
    auto type = [&](QLineEdit* field) {
        field->clear();
        platform::test::typeText(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), shown);
    };
    switch (c.field) {
    case EntryField::NodeX:
    case EntryField::NodeZ: {
        // Node 2 at (5, 0) picked and changed.
        Form17* g = open<Form17>();
        click(g, 2);
        g->Toolbar1_ButtonClick(2);
        auto* d = opened<NodeDialog>("NodeDialog");
        ASSERT_NE(d, nullptr);
        const bool x = c.field == EntryField::NodeX;
        type(d->Text1[x ? 1 : 2]);
        d->ComUebern_Click();
        EXPECT_EQ(model->NodeX(2).num(), x ? c.taken : 5.0);
        EXPECT_EQ(model->NodeZ(2).num(), x ? 0.0 : c.taken);
        break;
    }
    case EntryField::BarEnd: {
        // A new bar from node 1 to node 3.
        Form17* g = open<Form17>();
        g->Toolbar1_ButtonClick(5);
        click(g, 1);
        click(g, 3);
        auto* d = opened<BarDialog>("Form19");
        ASSERT_NE(d, nullptr);
        type(d->Text1[2]);
        d->ComEnde_Click();
        EXPECT_EQ(model->barCount(), 3);
        EXPECT_EQ(model->BarTable(BarEndNode, 3).num(), c.taken);
        EXPECT_FALSE(d->isLoaded());
        break;
    }
    case EntryField::Load:
    case EntryField::Distance: {
        // A vertical point load on bar 1.
        Form244* g = open<Form244>();
        g->Toolbar1_ButtonClick(10);
        click(g, 1);
        click(g, 2);
        ASSERT_TRUE(g->ComOK->isEnabled());
        const bool load = c.field == EntryField::Load;
        type(g->Text1[load ? 0 : 2]);
        g->ComOK_Click();
        ASSERT_EQ(model->BarLoadCount(1), 1);
        EXPECT_DOUBLE_EQ(load ? model->BarLoadPz(1, 1).num() : model->BarLoadX(1, 1).num(), c.taken);
        break;
    }
    }
    EXPECT_EQ(box.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, GraphicInputLongEntry,
    ::testing::Values(
        LongEntryCase{"x beyond ten characters", EntryField::NodeX, "1.234567891", "1.23456789", 1.23456789},
        LongEntryCase{"x of ten characters", EntryField::NodeX, "1.23456789", "1.23456789", 1.23456789},
        LongEntryCase{"z beyond ten characters", EntryField::NodeZ, "250.0000001", "250.000000", 250},
        LongEntryCase{"z", EntryField::NodeZ, "2.5", "2.5", 2.5},
        LongEntryCase{"end node beyond three characters", EntryField::BarEnd, "0033", "003", 3},
        LongEntryCase{"end node", EntryField::BarEnd, "3", "3", 3},
        LongEntryCase{"load beyond ten characters", EntryField::Load, "12.3456789012", "12.3456789", 12.3456789},
        LongEntryCase{"load", EntryField::Load, "12.5", "12.5", 12.5},
        LongEntryCase{"distance beyond ten characters", EntryField::Distance, "2.250000001", "2.25000000", 2.25},
        LongEntryCase{"distance", EntryField::Distance, "2.25", "2.25", 2.25}),
    [](const ::testing::TestParamInfo<LongEntryCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name.push_back(*p);
        return name;
    });

// Ctrl with a letter is a key the fields do not take: neither a paste nor a
// cut reaches the node, bar and load fields.
TEST_F(GraphicInput, FieldsTakeNoPasteOrCutByKey)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    auto check = [](QLineEdit* field) {
        field->setText(QStringLiteral("3"));
        for (const auto& [key, text] : {std::pair{Qt::Key_V, QStringLiteral("\x16")},
                                        std::pair{Qt::Key_X, QStringLiteral("\x18")}}) {
            field->selectAll();
            platform::test::pressKey(field, key, text, Qt::ControlModifier);
            EXPECT_EQ(field->text(), QStringLiteral("3")) << field->objectName().toStdString() << " " << key;
        }
    };
    Form17* g = open<Form17>();
    g->Toolbar1_ButtonClick(2);
    auto* nodes = opened<NodeDialog>("NodeDialog");
    ASSERT_NE(nodes, nullptr);
    nodes->ComNeu_Click();
    check(nodes->Text1[1]);
    nodes->ComEnde_Click();
    g->Toolbar1_ButtonClick(5);
    click(g, 1);
    click(g, 3);
    auto* bar = opened<BarDialog>("Form19");
    ASSERT_NE(bar, nullptr);
    check(bar->Text1[2]);
    bar->ComAbbruch_Click();
    closeAllWindows();
    Form244* l = open<Form244>();
    l->Toolbar1_ButtonClick(10);
    click(l, 1);
    click(l, 2);
    check(l->Text1[0]);
}

// A picked node's coordinate is shown with all its digits and taken back
// whole on "Zurück", not cut to the ten characters an entry may have.
TEST_F(GraphicInput, ShownCoordinateIsTakenBackWhole)
{
    model->NodeX(2) = Cell(10.0 / 3.0);
    Form17* g = open<Form17>();
    click(g, 2);
    g->Toolbar1_ButtonClick(2);
    auto* d = opened<NodeDialog>("NodeDialog");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text1[1]->text(), QStringLiteral("3.33333333333333"));
    d->ComEnde_Click();
    EXPECT_DOUBLE_EQ(model->NodeX(2).num(), 3.33333333333333);
}

TEST_F(GraphicInput, NodeDeletionShowsItsNoticesInOrder)
{
    setNodes({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    addBar(4, 5);
    model->NodeLoadCount(1) = Cell(1);
    model->NodeLoadNode(1, 1) = Cell(5);
    ComputeBarGeometry(*model);
    ScriptedMessages box;
    Form17* g = open<Form17>();
    box.expectExactly(QStringLiteral("Diesem Knotenpunkt ist ein Stab zugeordnet, er kann nicht gelöscht werden !"),
                      QStringLiteral("Hinweis"));
    click(g, 4);
    g->Toolbar1_ButtonClick(3);
    EXPECT_EQ(values->PickedNode, 4); // still selected after a refusal
    click(g, 3);
    box.expect(QStringLiteral("Die vorhandenen Auflager werden angepaßt"))
        .expect(QStringLiteral("Die vorhandenen Knotenlasten werden angepaßt"))
        .expect(QStringLiteral("Die vorhandenen Stäbe werden angepaßt"));
    g->Toolbar1_ButtonClick(3);
    EXPECT_EQ(box.pending(), 0);
    EXPECT_EQ(g->StatusBar1->panelText(4), QStringLiteral("Knoten : 4"));
    EXPECT_EQ(model->BarTable(BarStartNode, 1).toInt(), 3);
    EXPECT_EQ(model->NodeLoadNode(1, 1).toInt(), 4);
    EXPECT_EQ(g->markers().size(), 4u);
    EXPECT_EQ(values->PickedNode, 0);
}

TEST_F(GraphicInput, FinishAfterAChangeDropsTheResults)
{
    const QString flag = platform::test::testProgramFolder() + "graphic.fq4";
    for (bool changed : {false, true}) {
        closeAllWindows();
        QFile::remove(flag);
        model->ResultsPresent = true;
        model->ResultsFlagFileName = Cell(flag);
        Form17* g = open<Form17>();
        if (changed) {
            click(g, 3);
            g->Toolbar1_ButtonClick(8);
        }
        g->mnuEnde_Click();
        EXPECT_EQ(model->ResultsPresent, !changed);
        EXPECT_EQ(QFile::exists(flag), changed);
        if (changed) {
            QFile f(flag);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("#FALSE#\r\n"));
        }
        EXPECT_NE(window->systemInputDialog(), nullptr);
    }
}

// The float nearest to 3.3: 13841203 / 2^22.
constexpr double SingleOf3Point3 = 3.2999999523162841796875;

// The undo and the cancel give z back in single precision, x as it was.
TEST_F(GraphicInput, UndoTakesBackTheLastEditingStep)
{
    ScriptedMessages box;
    model->NodeX(3) = Cell(3.3);
    model->NodeZ(3) = Cell(3.3);
    Form17* g = open<Form17>();
    click(g, 3);
    g->Toolbar1_ButtonClick(9);
    EXPECT_TRUE(g->Toolbar1->buttonEnabled(23));
    g->Toolbar1_ButtonClick(23);
    EXPECT_EQ(model->NodeFreedom(2, 3).toInt(), 1);
    EXPECT_EQ(model->NodeX(3).num(), 3.3);
    EXPECT_EQ(model->NodeZ(3).num(), SingleOf3Point3);
    EXPECT_FALSE(g->Toolbar1->buttonEnabled(23));
    // The node dialog shows the single's own text, with a point.
    click(g, 3);
    g->Toolbar1_ButtonClick(2);
    auto* d = opened<NodeDialog>("NodeDialog");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Text1[2]->text(), QStringLiteral("3.3"));
}

TEST_F(GraphicInput, CancelGivesZBackInSinglePrecision)
{
    ScriptedMessages box;
    model->NodeX(3) = Cell(3.3);
    model->NodeZ(3) = Cell(3.3);
    Form17* g = open<Form17>();
    click(g, 3);
    g->Toolbar1_ButtonClick(9);
    g->mnuAbbruch_Click();
    EXPECT_EQ(model->NodeFreedom(2, 3).toInt(), 1);
    EXPECT_EQ(model->NodeX(3).num(), 3.3);
    EXPECT_EQ(model->NodeZ(3).num(), SingleOf3Point3);
}

// The sections were entered before the window opened: a cancel of a window
// opened without nodes keeps them.
TEST_F(GraphicInput, CancelWithoutNodesKeepsTheSections)
{
    setNodes({});
    model->CrossSectionCount = 2;
    model->CrossSectionTable(2, CsName) = Cell(QStringLiteral("Q2"));
    Form17* g = open<Form17>();
    g->Toolbar1_ButtonClick(2);
    auto* d = opened<NodeDialog>("NodeDialog");
    ASSERT_NE(d, nullptr);
    d->ComNeu_Click();
    d->ComEnde_Click();
    ASSERT_EQ(model->nodeCount(), 1);
    g->mnuAbbruch_Click();
    EXPECT_EQ(model->nodeCount(), 0);
    EXPECT_EQ(model->CrossSectionCount, 2);
    EXPECT_EQ(model->CrossSectionTable(2, CsName).str(), QStringLiteral("Q2"));
}

// Without a message: the system input simply comes back.
TEST_F(GraphicInput, FailedOpeningReturnsToTheSystemInput)
{
    ScriptedMessages box;
    model->NodeX.redim(Bounds{1, 1}); // fewer coordinates than nodes
    open<Form17>();
    QApplication::processEvents();
    EXPECT_TRUE(box.shown().isEmpty());
    EXPECT_EQ(opened<Form17>("Form17"), nullptr);
    EXPECT_NE(window->systemInputDialog(), nullptr);
    EXPECT_FALSE(window->isEnabled());
}

// --- graphic load input

TEST_F(GraphicInput, SelfWeightOnlyInTheFirstLoadCase)
{
    for (int lc : {1, 3}) {
        closeAllWindows();
        model->CurrentLoadCase = Int16(lc);
        Form244* g = open<Form244>();
        EXPECT_EQ(g->windowTitle(), QStringLiteral("  Grafische Lasteingabe für Lastfall Nummer %1").arg(lc));
        EXPECT_EQ(g->Toolbar1->buttonEnabled(16), lc == 1);
        EXPECT_FALSE(g->Toolbar1->buttonEnabled(23));
        EXPECT_FALSE(g->ComOK->isEnabled());
        EXPECT_EQ(values->ReturnLoadCase, lc);
    }
}

// Each scroll bar of a graphic input moves the drawing along its own axis
// only: after a zoom-in has put the drawing back in the corner, a move of
// one bar leaves the other edge where the zoom put it.
template <class Window>
void expectEachScrollBarMovesItsOwnEdge(Window* g, int zoomIn, int zoomOut)
{
    g->Toolbar1_ButtonClick(zoomIn);
    g->Toolbar1_ButtonClick(zoomIn);
    ASSERT_GT(g->HScroll1->Max(), 600);
    ASSERT_GT(g->VScroll1->Max(), 300);
    // Twips in whole pixels, so that the edges are exact.
    g->VScroll1->setValue(300);
    EXPECT_EQ(g->Picture1->Left(), 0);
    EXPECT_EQ(g->Picture1->Top(), -300);
    g->Toolbar1_ButtonClick(zoomIn);
    EXPECT_EQ(g->Picture1->Top(), 0);
    ASSERT_EQ(g->VScroll1->Value(), 300);
    g->HScroll1->setValue(600);
    EXPECT_EQ(g->Picture1->Left(), -600);
    EXPECT_EQ(g->Picture1->Top(), 0);
    g->VScroll1->setValue(150);
    EXPECT_EQ(g->Picture1->Left(), -600);
    EXPECT_EQ(g->Picture1->Top(), -150);
    // The same after a zoom-off, which keeps the bars as they are.
    g->Toolbar1_ButtonClick(zoomOut);
    g->VScroll1->setValue(90);
    EXPECT_EQ(g->Picture1->Left(), 0);
    EXPECT_EQ(g->Picture1->Top(), -90);
}

TEST_F(GraphicInput, LoadInputScrollBarsEachMoveTheirOwnEdge)
{
    expectEachScrollBarMovesItsOwnEdge(open<Form244>(), 18, 19);
}

TEST_F(GraphicInput, SystemInputScrollBarsEachMoveTheirOwnEdge)
{
    expectEachScrollBarMovesItsOwnEdge(open<Form17>(), 16, 17);
}

TEST_F(GraphicInput, UndoAfterTwoTakeOversGivesTheStateAfterTheFirst)
{
    Form244* g = open<Form244>();
    for (const char* value : {"12,5", "20"}) {
        g->Toolbar1_ButtonClick(10); // point load, vertical
        click(g, 1);
        click(g, 2);
        ASSERT_TRUE(g->ComOK->isEnabled());
        EXPECT_EQ(g->Text1[2]->text(), QStringLiteral("1.000"));
        g->Text1[0]->setText(QString::fromUtf8(value).replace(QLatin1Char(','), QLatin1Char('.')));
        g->Text1[2]->setText(QStringLiteral("2"));
        g->ComOK_Click();
        EXPECT_FALSE(g->ComOK->isEnabled());
    }
    EXPECT_EQ(model->BarLoadCount(1), 2);
    g->Toolbar1_ButtonClick(23);
    EXPECT_EQ(model->BarLoadCount(1), 1);
    EXPECT_EQ(model->BarLoadPz(1, 1).num(), 12.5);
    EXPECT_EQ(model->BarLoadX(1, 1).num(), 2.0);
    EXPECT_FALSE(g->Toolbar1->buttonEnabled(23));

    g->mnuAbbruch_Click();
    EXPECT_EQ(model->BarLoadCount(1), 0);
}

// The undo copy holds the load values in single precision: a load typed with
// more digits comes back from an undo rounded, 2.0005 as 2 + 2097 / 2^22.
// "Abbruch" puts back the loads of the opening as they were.
TEST_F(GraphicInput, UndoGivesTheLoadsBackInSinglePrecision)
{
    Form244* g = open<Form244>();
    for (const char* value : {"2.0005", "20"}) {
        g->Toolbar1_ButtonClick(10); // point load, vertical
        click(g, 1);
        click(g, 2);
        g->Text1[0]->setText(QString::fromUtf8(value));
        g->Text1[2]->setText(QStringLiteral("2"));
        g->ComOK_Click();
    }
    ASSERT_EQ(model->BarLoadCount(1), 2);
    EXPECT_EQ(model->BarLoadPz(1, 1).num(), 2.0005);
    g->Toolbar1_ButtonClick(23);
    ASSERT_EQ(model->BarLoadCount(1), 1);
    EXPECT_EQ(model->BarLoadPz(1, 1).num(), 2.000499963760376);
    EXPECT_EQ(model->BarLoadX(1, 1).num(), 2.0);
    EXPECT_EQ(model->BarLoadBar(1, 1).toInt(), 1);
    g->mnuAbbruch_Click();
    EXPECT_EQ(model->BarLoadCount(1), 0);
}

// A take-over that a check refuses replaces the undo copy all the same: the
// undo after it changes no load, and the take-over before it stays.
TEST_F(GraphicInput, RefusedTakeOverReplacesTheUndoCopy)
{
    Form244* g = open<Form244>();
    ScriptedMessages box;
    for (const char* x : {"2", "9"}) {
        g->Toolbar1_ButtonClick(10); // point load, vertical
        click(g, 1);
        click(g, 2);
        g->Text1[2]->setText(QString::fromUtf8(x));
        if (*x == '9')
            box.expectExactly(QStringLiteral("Unzulässiger Lastabstand !"), QStringLiteral("Hinweis"));
        g->ComOK_Click();
    }
    EXPECT_EQ(box.pending(), 0);
    ASSERT_EQ(model->BarLoadCount(1), 1);
    EXPECT_TRUE(g->Toolbar1->buttonEnabled(23));
    g->Toolbar1_ButtonClick(23);
    EXPECT_EQ(model->BarLoadCount(1), 1);
    EXPECT_EQ(model->BarLoadX(1, 1).num(), 2.0);
    EXPECT_FALSE(g->Toolbar1->buttonEnabled(23));
    g->mnuAbbruch_Click();
}

// The proposed values show the locale's decimal separator, a typed point or
// comma becomes that separator, and the boxes read back what they show: the
// proposal as 10 kN and 1 m, the proposal with a 5 put in after its
// separator as 10.5 kN, a typed "1,5" or "1.5" as 1.5 kN.
TEST_F(GraphicInput, LoadValuesWithADecimalPoint)
{
    // The boxes propose and read their values with a point in either
    // setting; a typed comma enters as a point.
    struct Case {
        QChar separator;
        const char* ten;
        const char* one;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {QLatin1Char(','), "10.000", "1.000", "1,5", "1.5"},
        {QLatin1Char(','), "10.000", "1.000", "1.5", "1.5"},
        {QLatin1Char('.'), "10.000", "1.000", "1,5", "1.5"},
        {QLatin1Char('.'), "10.000", "1.000", "1.5", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 typed as %2").arg(c.typed, c.separator).toStdString());
        closeAllWindows();
        platform::Context::instance().setDecimalSeparator(c.separator);
        model->NodeLoadCount(1) = 0;
        model->BarLoadCount(1) = 0;
        Form244* g = open<Form244>();
        ASSERT_TRUE(platform::test::showActive(g));

        g->Toolbar1_ButtonClick(3); // node load, vertical
        click(g, 2);
        EXPECT_EQ(g->Text1[0]->text(), QString::fromUtf8(c.ten));
        g->ComOK_Click();
        ASSERT_EQ(model->NodeLoadCount(1), 1);
        EXPECT_EQ(model->NodeLoadNode(1, 1).num(), 2.0);
        EXPECT_EQ(model->NodeLoadFz(1, 1).num(), 10.0);
        // A digit put in after the proposal's separator: 10.5 kN.
        g->Toolbar1_ButtonClick(3);
        click(g, 3);
        g->Text1[0]->setFocus();
        g->Text1[0]->setCursorPosition(3);
        platform::test::typeText(g->Text1[0], QStringLiteral("5"));
        g->ComOK_Click();
        ASSERT_EQ(model->NodeLoadCount(1), 2);
        EXPECT_EQ(model->NodeLoadFz(1, 2).num(), 10.5);

        g->Toolbar1_ButtonClick(10); // point load, vertical
        click(g, 1);
        click(g, 2);
        EXPECT_EQ(g->Text1[0]->text(), QString::fromUtf8(c.ten));
        EXPECT_EQ(g->Text1[2]->text(), QString::fromUtf8(c.one));
        g->Text1[0]->setFocus();
        g->Text1[0]->selectAll();
        platform::test::typeText(g->Text1[0], QString::fromUtf8(c.typed));
        EXPECT_EQ(g->Text1[0]->text(), QString::fromUtf8(c.shown));
        g->ComOK_Click();
        ASSERT_EQ(model->BarLoadCount(1), 1);
        EXPECT_EQ(model->BarLoadPz(1, 1).num(), 1.5);
        EXPECT_EQ(model->BarLoadX(1, 1).num(), 1.0);
    }
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
}

// A value box takes digits, sign and point only: a paste or another edit
// from the keyboard is a key like any other and dropped, while Backspace
// and Delete still edit.
TEST_F(GraphicInput, LoadValueBoxDropsKeyboardPaste)
{
    Form244* g = open<Form244>();
    g->Toolbar1_ButtonClick(3); // node load, vertical
    click(g, 2);
    QLineEdit* box = g->Text1[0];
    ASSERT_TRUE(box->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int cursor;
        const char* kept;
    };
    const Case cases[] = {
        {Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), 2, "34"},
        {Qt::Key_Insert, Qt::ShiftModifier, QString(), 2, "34"},
        {Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"), 2, "34"},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 2, "3"},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), 0, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        box->setText(QStringLiteral("34"));
        box->setCursorPosition(c.cursor);
        if (c.key == Qt::Key_X)
            box->selectAll();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(box, &press);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.kept));
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12abc"));
}

// The first click of a new bar pick leaves the boxes of the completed pick
// as they are; a take-over then goes to the bar picked before.
TEST_F(GraphicInput, NewBarPickKeepsTheValuesOfThePickBefore)
{
    Form244* g = open<Form244>();
    g->Toolbar1_ButtonClick(7);
    click(g, 1);
    click(g, 2);
    EXPECT_EQ(g->PickedBar, 1);
    EXPECT_EQ(g->Text1[1]->text(), QStringLiteral("10.000"));
    click(g, 2); // the start of a new pick
    EXPECT_TRUE(g->ComOK->isEnabled());
    EXPECT_TRUE(g->Text1[0]->isEnabled());
    EXPECT_TRUE(g->Text1[1]->isEnabled());
    EXPECT_EQ(g->Text1[0]->text(), QStringLiteral("10.000"));
    EXPECT_EQ(g->PickedBar, 1);
    g->Text1[0]->setText(QStringLiteral("4"));
    g->Text1[1]->setText(QStringLiteral("6"));
    g->ComOK_Click();
    ASSERT_EQ(model->BarLoadCount(1), 1);
    EXPECT_EQ(model->BarLoadBar(1, 1).num(), 1.0);
    EXPECT_EQ(model->BarLoadQzStart(1, 1).num(), 4.0);
    EXPECT_EQ(model->BarLoadQzEnd(1, 1).num(), 6.0);
    // A pick completed after a new start node takes the new bar.
    g->Toolbar1_ButtonClick(7);
    click(g, 2);
    click(g, 3);
    EXPECT_EQ(g->PickedBar, 2);
    EXPECT_TRUE(g->ComOK->isEnabled());
}

} // namespace
} // namespace planeframe::test
