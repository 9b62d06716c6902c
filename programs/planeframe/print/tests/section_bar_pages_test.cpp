#include "programs/planeframe/print/input_pages.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace planeframe::test {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;
using common::Cell;

const RecordedPrimitive* exact(const RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

class SectionBarPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        before = platform::Context::instance().decimalSeparator();
        platform::Context::instance().setDecimalSeparator(QChar(','));
        s.header.HeaderTemplateIndex = 1;
    }
    void TearDown() override { platform::Context::instance().setDecimalSeparator(before); }

    void sections(int n, int material = 1)
    {
        m.CrossSectionCount = Int16(n);
        for (int i = 1; i <= n; ++i) {
            m.CrossSectionTable(i, CsName) = common::Cell(QStringLiteral("HEB 200 aus Baustahl S235 nach Norm, Sonderlänge"));
            m.CrossSectionTable(i, CsE) = common::Cell(21000.0);
            m.CrossSectionTable(i, CsAlphaT) = common::Cell(0.000012);
            m.CrossSectionTable(i, CsMaterial) = common::Cell(material);
        }
    }

    // n bars in a row, all with section 1; length 2 m, horizontal.
    void bars(int n)
    {
        m.BarCount = common::Cell(n);
        m.BarTable.redim(Bounds{1, BarTableColumns}, Bounds{1, n});
        m.BarLength.redim(Bounds{1, n});
        m.BarAngle.redim(Bounds{1, n});
        m.BarSelfWeight.redim(Bounds{1, n});
        m.BarCompressionFailure.redim(Bounds{1, n});
        m.BarHaunchArrangement.redim(Bounds{1, n});
        m.BarBeddingModulus.redim(Bounds{1, n});
        m.BarBeddingWidth.redim(Bounds{1, n});
        for (int i = 1; i <= n; ++i) {
            for (int col = 1; col <= BarTableColumns; ++col)
                m.BarTable(col, i) = common::Cell(0);
            m.BarTable(BarStartNode, i) = common::Cell(i);
            m.BarTable(BarEndNode, i) = common::Cell(i + 1);
            m.BarTable(BarStartSection, i) = common::Cell(1);
            m.BarTable(BarEndSection, i) = common::Cell(1);
            m.BarLength(i) = common::Cell(2.0);
            m.BarAngle(i) = 0;
        }
    }

    RecordingCanvas print()
    {
        RecordingCanvas c = RecordingCanvas::printerPage();
        Printout p(c, s);
        p.PrintPageFrame();
        p.PageCursorY = 30;
        p.SectionY = 30;
        PrintSectionsAndBars(p, m);
        return c;
    }

    QChar before;
    common::SuiteSettings s;
    Model m;
};

TEST_F(SectionBarPages, SectionTableValues)
{
    sections(1);
    bars(0);
    RecordingCanvas c = print();
    const QStringList t = c.texts(1);
    const int head = int(t.indexOf(QStringLiteral("AlphaT [1/K]")));
    ASSERT_GE(head, 0);
    EXPECT_EQ(t.mid(head + 1, 3), QStringList({QStringLiteral("1"), QStringLiteral("HEB 200 aus Baustahl S235 nach Norm,"),
                                               QStringLiteral("21000,00")}));
    EXPECT_TRUE(exact(c, QStringLiteral("0,00001200")));
    EXPECT_EQ(exact(c, QStringLiteral("AlphaT [1/K]"))->p1.x(), 186);
    // Only rolled profiles: the note stands 5 mm below its heading.
    const RecordedPrimitive* heading = exact(c, QStringLiteral("standardisierte Querschnitte:"));
    const RecordedPrimitive* none = exact(c, QStringLiteral("Es sind keine standardisierten Querschnitte vorhanden!"));
    ASSERT_TRUE(heading && none);
    EXPECT_DOUBLE_EQ(none->p1.y() - heading->p1.y(), 5);
    // No bar with compression failure: no third note, heads 9 mm below "Stabwerte:".
    EXPECT_FALSE(exact(c, QStringLiteral("--> Index d = Stab mit Druckausfall")));
    EXPECT_DOUBLE_EQ(exact(c, QStringLiteral("Knoten a"))->p1.y() - exact(c, QStringLiteral("Stabwerte:"))->p1.y(), 11);
}

// The tables print in the suite's separator setting whatever Qt's locale
// (the program fixes it to German), and a pattern rounds half away from zero
// on the decimal value: 2.675 in "0.00" is 2,68.
TEST_F(SectionBarPages, NumbersInTheSuitesSeparator)
{
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const char sep : {',', '.'}) {
        SCOPED_TRACE(sep);
        platform::Context::instance().setDecimalSeparator(QChar(sep));
        sections(1);
        m.CrossSectionTable(1, CsArea) = common::Cell(2.675);
        bars(1);
        m.BarAngle(1) = -12.5;
        RecordingCanvas c = print();
        const auto with = [&](const char* t) { return QString::fromLatin1(t).replace(QChar(','), QChar(sep)); };
        EXPECT_TRUE(exact(c, with("21000,00")));
        EXPECT_TRUE(exact(c, with("0,00001200")));
        EXPECT_TRUE(exact(c, with("2,68")));
        EXPECT_TRUE(exact(c, with("2,000")));
        EXPECT_TRUE(exact(c, with("-12,500")));
    }
    QLocale::setDefault(was);
}

TEST_F(SectionBarPages, BarRows)
{
    sections(1);
    bars(8);
    m.BarCompressionFailure(7) = true;
    m.CompressionFailureBarCount = 1;
    m.BarAngle(3) = 90;
    m.BarSelfWeight(2) = 25;
    m.BarTable(BarHingeEndM, 4) = common::Cell(1);
    RecordingCanvas c = print();
    EXPECT_TRUE(exact(c, QStringLiteral("7  d")));
    EXPECT_TRUE(exact(c, QStringLiteral("--> Index d = Stab mit Druckausfall")));
    EXPECT_TRUE(exact(c, QStringLiteral("90,000")));
    EXPECT_TRUE(exact(c, QStringLiteral("25,00")));
    EXPECT_TRUE(exact(c, QStringLiteral("2,000")));
    // Plain numbers keep the blank of a number that is not negative.
    const QStringList t = c.texts(1);
    const int row = int(t.indexOf(QStringLiteral("4")));
    ASSERT_GE(row, 0);
    EXPECT_EQ(t.mid(row + 1, 4), QStringList({QStringLiteral(" 4"), QStringLiteral(" 5"), QStringLiteral(" 1"),
                                              QStringLiteral(" 1")}));
    EXPECT_EQ(t.at(row + 12), QStringLiteral(" 1"));
}

TEST_F(SectionBarPages, ContinuationPages)
{
    struct Case {
        int sections, bars;
        const char* continuation;
        const char* head;
        double headX, headY;
    };
    for (const Case k : {Case{80, 0, "Fortsetzung Querschnittswerte :", "AlphaT [1/K]", 186, 37},
                         Case{1, 80, "Fortsetzung Stabwerte :", "Gamma [kN/m³]", 182, 38}}) {
        m = Model();
        sections(k.sections);
        bars(k.bars);
        RecordingCanvas c = print();
        const RecordedPrimitive* cont = exact(c, QString::fromUtf8(k.continuation));
        ASSERT_TRUE(cont) << k.continuation;
        EXPECT_EQ(cont->page, 2);
        EXPECT_TRUE(cont->p1 == QPointF(20, 30));
        bool repeated = false;
        for (const RecordedPrimitive& q : c.primitives())
            repeated |= q.page == 2 && q.text == QString::fromUtf8(k.head) && q.p1 == QPointF(k.headX, k.headY);
        EXPECT_TRUE(repeated) << k.head;
        // The last row of page 1 is the first to reach the threshold.
        double lowest = 0;
        for (const RecordedPrimitive& q : c.primitives())
            if (q.page == 1 && q.kind == Kind::Text)
                lowest = std::max(lowest, q.p1.y());
        EXPECT_GE(lowest, k.bars ? 263 : 260);
    }
}

TEST_F(SectionBarPages, StandardisedBlocks)
{
    // 1 rectangle, 2 a rolled profile, 3 a turned T, 4 a ring, 5 a code
    // between rectangle and T, which is no shape.
    sections(5, 3);
    bars(0);
    Array<Cell, 2>& cs = m.CrossSectionTable;
    cs(2, CsMaterial) = Cell(1);
    cs(1, CsSeries) = Cell(1);
    cs(1, 13) = Cell(30.0);
    cs(1, 14) = Cell(12.5);
    cs(3, CsSeries) = Cell(2);
    for (int r = 13; r <= 16; ++r)
        cs(3, r) = Cell(double(r - 10));
    cs(3, CsOrientation) = Cell(1);
    cs(4, CsSeries) = Cell(8);
    cs(4, 13) = Cell(10.0);
    cs(4, 14) = Cell(8.0);
    cs(5, CsSeries) = Cell(1.5);
    cs(5, 13) = Cell(30.0);
    cs(5, 14) = Cell(12.5);
    RecordingCanvas c = print();
    const double y0 = exact(c, QStringLiteral("standardisierte Querschnitte:"))->p1.y() + 5;
    struct Line {
        const char* text;
        double dy;
    };
    // Blocks 20 mm apart, 24 with the turn note; the ring's lines start at its top.
    for (const Line k : {Line{"Querschnitt Nr.: 1", 2}, Line{"Querschnittstyp: Rechteck", 6}, Line{"b = 30,0 cm", 10},
                         Line{"h = 12,5 cm", 14}, Line{"Querschnitt Nr.: 3", 22},
                         Line{"b1 = 3,0 cm,  b2 = 4,0 cm", 30}, Line{"h1 = 5,0 cm,  h2 = 6,0 cm", 34},
                         Line{"Querschnitt wird um 90° gedreht angesetzt!", 38}, Line{"Querschnitt Nr.: 4", 44},
                         Line{"Radius Ra = 10,0 cm (außen)", 52}, Line{"Radius Ri = 8,0 cm (innen)", 56}}) {
        const RecordedPrimitive* t = exact(c, QString::fromUtf8(k.text));
        ASSERT_TRUE(t) << k.text;
        EXPECT_DOUBLE_EQ(t->p1.x(), 45) << k.text;
        EXPECT_DOUBLE_EQ(t->p1.y(), y0 + k.dy) << k.text;
    }
    EXPECT_FALSE(exact(c, QStringLiteral("Querschnitt Nr.: 2")));
    EXPECT_FALSE(exact(c, QStringLiteral("Querschnitt Nr.: 5")));
    EXPECT_FALSE(exact(c, QStringLiteral("Es sind keine standardisierten Querschnitte vorhanden!")));
    int sketches = 0;
    for (const RecordedPrimitive& q : c.primitives())
        sketches += q.kind == Kind::Picture;
    EXPECT_EQ(sketches, 3);
    // Section 5 only moves the cursor 6 mm; the bar table follows 6 mm
    // below where the next block would start.
    EXPECT_DOUBLE_EQ(exact(c, QStringLiteral("Stabwerte:"))->p1.y(), y0 + 44 + 18 + 6 + 6);
}

TEST_F(SectionBarPages, HaunchedAndBeddedBars)
{
    sections(2);
    bars(6);
    for (int i : {2, 5})
        m.BarTable(BarEndSection, i) = common::Cell(2);
    m.BarHaunchArrangement(2) = 1;
    m.BarHaunchArrangement(5) = 2;
    m.BarHaunchArrangement(3) = 1; // same section at both ends: not haunched
    m.HaunchedBarCount = common::Cell(2);
    m.BarBeddingModulus(4) = 250;
    m.BarBeddingWidth(4) = 0.5f;
    m.BarBeddingWidth(6) = 0.3f; // no modulus: not bedded
    m.BeddedBarCount = 1;
    RecordingCanvas c = print();
    const QStringList t = c.texts(1);
    const int haunch = int(t.indexOf(QStringLiteral("Lage der Voute zur Stabachse")));
    ASSERT_GE(haunch, 0);
    EXPECT_EQ(t.mid(haunch + 1, 5),
              QStringList({QStringLiteral("2"), QStringLiteral("oberer Rand parallel zur Stabachse"), QStringLiteral("5"),
                           QStringLiteral("unterer Rand parallel zur Stabachse"),
                           QStringLiteral("Angaben zu Stäben mit Bettung quer zur Stabachse: (c = Bettungsziffer und "
                                          "b,eff = effektive Breite)")}));
    const int bedded = int(t.indexOf(QStringLiteral("b,eff [m]")));
    ASSERT_GE(bedded, 0);
    EXPECT_EQ(t.mid(bedded + 1), QStringList({QStringLiteral("4"), QStringLiteral("250,00"), QStringLiteral("0,500")}));
}

} // namespace
} // namespace planeframe::test
