#include "programs/planeframe/print/input_pages.h"
#include "programs/planeframe/print/printout_job.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

const RecordedPrimitive* exact(const RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

void expectAt(const RecordingCanvas& c, const QString& t, double x, double y, int page = 1)
{
    const RecordedPrimitive* p = exact(c, t);
    ASSERT_TRUE(p) << t.toStdString();
    EXPECT_NEAR(p->p1.x(), x, 1e-6) << t.toStdString();
    EXPECT_NEAR(p->p1.y(), y, 1e-6) << t.toStdString();
    EXPECT_EQ(p->page, page) << t.toStdString();
}

class InputPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        before = platform::Context::instance().decimalSeparator();
        platform::Context::instance().setDecimalSeparator(QChar(','));
        s.header.HeaderTemplateIndex = 1;
        s.header.HeaderLine1 = common::Cell(QStringLiteral("Kopf eins"));
        s.header.PrintFooter = common::Cell(true);
        s.print.PrintPageNumbers = -1;
        s.print.FirstPageNumber = 1;
    }
    void TearDown() override { platform::Context::instance().setDecimalSeparator(before); }

    // n nodes 1 m apart; node 1 pinned, node n on a z spring turned by -30 degrees.
    void nodes(int n)
    {
        m.NodeCount = common::Cell(n);
        m.NodeX.redim(Bounds{1, n});
        m.NodeZ.redim(Bounds{1, n});
        m.NodeFreedom.redim(Bounds{1, 3}, Bounds{1, n});
        for (int i = 1; i <= n; ++i) {
            m.NodeX(i) = common::Cell(double(i - 1));
            m.NodeZ(i) = common::Cell(-0.25 * (i - 1));
            for (int d = 1; d <= 3; ++d)
                m.NodeFreedom(d, i) = common::Cell(1);
        }
        m.NodeFreedom(1, 1) = common::Cell(0);
        m.NodeFreedom(2, 1) = common::Cell(0);
        m.NodeFreedom(2, n) = common::Cell(0);
        m.NodeSpring(2, n) = 2500;
        m.SupportRotation(n) = -30;
    }

    // Text y of row k of the node table on page 1 without remarks: the head box
    // top at 74, the row pitch one 8 pt line plus 2.
    double nodeRowY(const RecordingCanvas& c, int k) const
    {
        RecordingCanvas probe = RecordingCanvas::printerPage();
        probe.setScaleMode(platform::vbMillimeters);
        probe.setFontName(QStringLiteral("Arial"));
        probe.setFontSize(8);
        const double line = probe.TextHeight(QStringLiteral("lala"));
        (void)c;
        return 74 + 2 + line + 1 + k * (line + 2) + 1;
    }

    QChar before;
    common::SuiteSettings s;
    Model m;
};

TEST_F(InputPages, FirstPage)
{
    nodes(3);
    m.BarCount = common::Cell(2);
    m.CrossSectionCount = 1;
    m.Suite.project.PositionNumber = common::Cell(QStringLiteral("12a"));
    m.Suite.project.PositionText = QStringLiteral("Rahmen");
    s.project.ProjectName = common::Cell(QStringLiteral("Halle"));
    s.project.PositionNumber = common::Cell(QStringLiteral("12a"));
    RecordingCanvas c = RecordingCanvas::printerPage();
    Printout p(c, s);
    PrintoutChoices choices;
    choices.wanted[std::size_t(PrintoutSection::SystemInput)] = true;
    PrintoutProcedures procs;
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    procs[std::size_t(PrintoutSection::SystemInput)] = [&](Printout& q) {
        PrintSystemInput(q, m, picture, axesSymbol());
    };
    ASSERT_EQ(runPrintout(p, choices, procs), PrintoutEnd::Done);
    expectAt(c, QStringLiteral("Kopf eins"), 24, 6);
    expectAt(c, QStringLiteral("Seite 1"), 175, 6);
    expectAt(c, QStringLiteral("Position: 12a  Rahmen"), 20, 28);
    expectAt(c, QStringLiteral("Systemwerte :"), 20, 45);
    expectAt(c, QStringLiteral("Anzahl Querschnitte : "), 20, 52);
    expectAt(c, QStringLiteral("1"), 70, 52);
    expectAt(c, QStringLiteral("Anzahl Knoten       : "), 20, 57);
    expectAt(c, QStringLiteral("Anzahl Stäbe        : "), 20, 62);
    expectAt(c, QStringLiteral("2"), 70, 62);
    expectAt(c, QStringLiteral("Knotenkoordinaten:"), 20, 69);
    expectAt(c, QStringLiteral("x - Koordinate [m]"), 43, 76);
    expectAt(c, QStringLiteral("-0,500"), 73, nodeRowY(c, 2));
    expectAt(c, QStringLiteral("c,z = 2500,0 kN/m"), 71, exact(c, QStringLiteral("c,z = 2500,0 kN/m"))->p1.y());
    const RecordedPrimitive* note = exact(c, QStringLiteral("(Lager ist um -30,0° gedreht, x-/z-Richtung = lokal)"));
    ASSERT_TRUE(note);
    EXPECT_DOUBLE_EQ(note->p1.x(), 132);
    // The pinned node: both directions fixed, the rotation free.
    const QStringList texts = c.texts(1);
    const int row = int(texts.indexOf(QStringLiteral("Einspannung")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(texts.mid(row + 1, 4),
              QStringList({QStringLiteral("1"), QStringLiteral("fest"), QStringLiteral("fest"), QStringLiteral("frei")}));
    // The picture 95 mm wide from x 100, half as high; the supports start below it.
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Picture && q.pictureSize == QSizeF(600, 300)) {
            EXPECT_NEAR(q.p1.x(), 100, 1e-6);
            EXPECT_NEAR(q.p2.x(), 195, 1e-6);
            EXPECT_NEAR(q.p2.y() - q.p1.y(), 47.5, 1e-6);
        }
    // The held area is the full-size picture's: 45 + 135 * 0.5 + 4.
    expectAt(c, QStringLiteral("Auflagerknoten:"), 20, 45 + 135 * 0.5 + 4);
    expectAt(c, QStringLiteral("Projekt :  Halle"), 25, 275);
    expectAt(c, QStringLiteral("Position :  12a"), 155, 275);
}

TEST_F(InputPages, NodeTableBreaksOnlyBeforeAFurtherRow)
{
    RecordingCanvas probe = RecordingCanvas::printerPage();
    int first = 0; // the first row at or below 260
    while (nodeRowY(probe, first) < 260)
        ++first;
    struct Case {
        int nodes;
        int lastPage;
    };
    // The row at 260 ends the page only when another node follows.
    for (const Case k : {Case{first + 1, 1}, Case{first + 2, 2}, Case{60, 2}}) {
        nodes(k.nodes);
        RecordingCanvas c = RecordingCanvas::printerPage();
        Printout p(c, s);
        PrintSystemInput(p, m, QImage(), QImage());
        int lastNodePage = 0;
        double lastNodeY = 0;
        const QString last = QString::number(k.nodes);
        for (const RecordedPrimitive& q : c.primitives())
            if (q.kind == Kind::Text && q.text == last && std::abs(q.p1.x() - 28) < 1e-9 && lastNodePage == 0) {
                lastNodePage = q.page;
                lastNodeY = q.p1.y();
            }
        EXPECT_EQ(lastNodePage, k.lastPage) << k.nodes;
        if (k.lastPage == 2) {
            const RecordedPrimitive* cont = exact(c, QStringLiteral("Fortsetzung Knotenkoordinaten :"));
            ASSERT_TRUE(cont);
            EXPECT_EQ(cont->page, 2);
            EXPECT_TRUE(cont->p1 == QPointF(20, 30));
            EXPECT_TRUE(c.texts(2).contains(QStringLiteral("z - Koordinate [m]")));
            if (k.nodes == first + 2) {
                EXPECT_DOUBLE_EQ(lastNodeY, 43);
            }
        } else {
            EXPECT_FALSE(exact(c, QStringLiteral("Fortsetzung Knotenkoordinaten :")));
            EXPECT_NEAR(lastNodeY, nodeRowY(c, first), 1e-6);
        }
    }
}

TEST_F(InputPages, TallPictureStaysOnThePage)
{
    nodes(2);
    RecordingCanvas c = RecordingCanvas::printerPage();
    Printout p(c, s);
    QImage picture(200, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    PrintSystemInput(p, m, picture, QImage());
    // 95 mm wide, 190 mm high from y 45; the held area, 135 * 2 + 4 mm,
    // reaches past 240, so the supports start on the next page.
    expectAt(c, QStringLiteral("Auflagerknoten:"), 20, 30, 2);
    for (const RecordedPrimitive& q : c.primitives())
        if (q.kind == Kind::Picture) {
            EXPECT_NEAR(q.p2.x(), 195, 1e-6);
        }
}

} // namespace
} // namespace planeframe::test
