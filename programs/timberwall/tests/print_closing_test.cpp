// The end of the printout: chapter 7 with its sketches, the remark pages,
// and the whole report into a PDF.

#include "programs/timberwall/tests/print_test_support.h"

#include <gtest/gtest.h>

using namespace timberwall;
using namespace timberwall::test;

namespace {

class ClosingPrint : public Report {
protected:
    platform::RecordingCanvas printWith(double y, const std::function<void(WallReport&)>& chapter)
    {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        WallReport r(page, state);
        r.PrintPageHeader();
        r.PrintLineY = y;
        chapter(r);
        endY = r.PrintLineY;
        return page;
    }

    static QList<const platform::RecordedPrimitive*> ofKind(const platform::RecordingCanvas& page, Kind kind)
    {
        QList<const platform::RecordedPrimitive*> l;
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == kind)
                l.append(&p);
        return l;
    }

    void remarks(const QStringList& lines, int count)
    {
        state.model.RemarkLines.redim(common::Bounds{1, int(lines.size())});
        for (int i = 0; i < lines.size(); ++i)
            state.model.RemarkLines(i + 1) = lines[i];
        state.model.RemarkLineCount = std::int16_t(count);
    }

    double endY = 0;
};

const QString kFirstLine = QStringLiteral("Um die vereinfachten Nachweisverfahrenfür Wandtafeln nach DIN 1052(2008), "
                                          "welche die Grundlage dieses Programms ");
const QString kLastLine =
    QStringLiteral("Bohrungen, Schlitze und Aussparungen in den Pfosten, Fuß- und Kopfrippen sind rechnerisch nachzuweisen.");

} // namespace

// Where the breaks fall by the y at which chapter 6 ended: before the
// heading at 145, before sketch 2 when H + 121 reaches 195, before sketch 3
// always; the text block (first line T, last T + 82) never breaks.
TEST_F(ClosingPrint, BoundaryConditionsBreakBeforeTheSketches)
{
    struct Case {
        double y;
        int headingPage;
        double heading;
        int pages[3];
        double tops[3];
        int textPage;
        double text;
    } cases[] = {
        {40, 1, 40, {1, 1, 2}, {46, 161, 30}, 2, 95},
        {73, 1, 73, {1, 1, 2}, {79, 194, 30}, 2, 95},
        {74, 1, 74, {1, 2, 2}, {80, 30, 105}, 2, 170},
        {144, 1, 144, {1, 2, 2}, {150, 30, 105}, 2, 170},
        {145, 2, 30, {2, 2, 3}, {36, 151, 30}, 3, 95},
    };
    const double sizes[3][2] = {{103, 110}, {102, 70}, {80, 60}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y);
        const platform::RecordingCanvas page = printWith(k.y, PrintBoundaryConditions);
        const QString h = QStringLiteral("7. Randbedingungen");
        EXPECT_EQ(pageOf(page, h), k.headingPage);
        EXPECT_DOUBLE_EQ(yOf(page, h), k.heading);
        const platform::RecordedPrimitive* heading = find(page, h);
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->font.bold && heading->font.underline);
        EXPECT_EQ(heading->font.size, 12);

        const auto pics = ofKind(page, Kind::Picture);
        ASSERT_EQ(pics.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pics[i]->page, k.pages[i]) << i;
            EXPECT_DOUBLE_EQ(pics[i]->p1.x(), 17);
            EXPECT_DOUBLE_EQ(pics[i]->p1.y(), k.tops[i]) << i;
            EXPECT_DOUBLE_EQ(pics[i]->p2.x() - pics[i]->p1.x(), sizes[i][0]);
            EXPECT_DOUBLE_EQ(pics[i]->p2.y() - pics[i]->p1.y(), sizes[i][1]);
        }
        EXPECT_EQ(pageOf(page, kFirstLine), k.textPage);
        EXPECT_DOUBLE_EQ(yOf(page, kFirstLine), k.text);
        EXPECT_EQ(pageOf(page, kLastLine), k.textPage);
        EXPECT_DOUBLE_EQ(yOf(page, kLastLine), k.text + 82);
        EXPECT_DOUBLE_EQ(endY, k.text + 89);
    }
}

// The 18 lines in 8 pt: the two opening lines bold, paragraphs 6 mm apart,
// lines within one 4 mm; texts as written, blanks at their ends kept.
TEST_F(ClosingPrint, BoundaryConditionsTextBlock)
{
    const platform::RecordingCanvas page = printWith(40, PrintBoundaryConditions);
    const double t = yOf(page, kFirstLine);
    struct Line {
        const char* text;
        double dy;
        bool bold;
    } lines[] = {
        {"darstellen, anwenden zu können, müssen folgende konstruktive Randbedingungen eingehalten werden:", 4, true},
        {"Die Randrippen dürfen nicht gestoßen sein, außer, die Stöße werden verformungsarm ausgeführt. Stöße gelten "
         "als verformungsarm,",
         10, false},
        {"als 200 x 200 mm sind. Ein kreisrundes Loch darf im Durchmesser nicht größer sein, als 280 mm . Die Summe der "
         "Länge bzw. ",
         24, false},
        {"Schubfluss sv,0,d der angrenzenden Plattenränder von Element zu Element übertragen werden kann. ", 42, false},
        {"Die Fußrippe muss horizontal und vertikal gelagert sein!", 48, false},
        {"die sich aus der Summe der Einzellängen der Tafelelemente ergibt, geführt werden. ", 76, false},
    };
    EXPECT_TRUE(find(page, kFirstLine)->font.bold);
    for (const Line& l : lines) {
        const platform::RecordedPrimitive* p = find(page, QString::fromUtf8(l.text));
        ASSERT_NE(p, nullptr) << l.text;
        EXPECT_DOUBLE_EQ(p->p1.y(), t + l.dy) << l.text;
        EXPECT_DOUBLE_EQ(p->p1.x(), 20);
        EXPECT_EQ(p->font.bold, l.bold) << l.text;
        EXPECT_EQ(p->font.size, 8);
    }
    int textLines = 0;
    for (const auto* p : ofKind(page, Kind::Text))
        if (p->page == 2 && p->font.size == 8)
            ++textLines;
    EXPECT_EQ(textLines, 18);
}

// Remark lines in Courier New from 1 mm below the start at the pitch of
// Arial 10 pt plus 1 mm; a line at 264 or lower is the last of its page
// unless it is the last line; further pages start at 31.
TEST_F(ClosingPrint, RemarkPagesBreakAt264)
{
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    lines[1] = QStringLiteral("   eingerückt   Spalte");
    remarks(lines, 30);
    const platform::RecordingCanvas page = printWith(200, PrintRemarks);
    EXPECT_DOUBLE_EQ(endY, 200);

    platform::RecordingCanvas probe = platform::RecordingCanvas::printerPage();
    probe.setFontName(QStringLiteral("Arial"));
    probe.setFontSize(10);
    const double pitch = probe.TextHeight(QStringLiteral("lala")) + 1;
    ASSERT_GT(pitch, 1);

    // Walk the expected places: page 1 from 201, then 31 on each new page.
    int pageNo = 1;
    double y = 201;
    for (int i = 1; i <= 30; ++i) {
        const platform::RecordedPrimitive* p = find(page, lines[i - 1]);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->page, pageNo) << i;
        EXPECT_NEAR(p->p1.y(), y, 1e-9) << i;
        EXPECT_EQ(p->font.name, QStringLiteral("Courier New"));
        EXPECT_EQ(p->font.size, 10);
        EXPECT_FALSE(p->font.bold);
        if (y >= 264) {
            ++pageNo;
            y = 31;
        } else {
            y += pitch;
        }
    }
    EXPECT_GE(pageNo, 2);
    EXPECT_EQ(page.Font().name, QStringLiteral("Arial"));
}

// The start and the end of the remark pages: at 264 or more a new page
// first (also with no lines), and the last line never opens an empty page.
// A missing or empty element keeps its place.
TEST_F(ClosingPrint, RemarkPagesStartAndEnd)
{
    struct Case {
        double y;
        int count;
        int pages;
        double first;
    } cases[] = {
        {263, 1, 1, 264},
        {263, 2, 2, 264},
        {264, 0, 2, -1},
        {270, 1, 2, 31},
        {100, 0, 1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.y * 10 + k.count);
        remarks({QStringLiteral("eins"), QStringLiteral("zwei")}, k.count);
        const platform::RecordingCanvas page = printWith(k.y, PrintRemarks);
        EXPECT_EQ(page.primitives().back().page, k.pages);
        EXPECT_DOUBLE_EQ(endY, k.y >= 264 ? 30 : k.y);
        EXPECT_DOUBLE_EQ(yOf(page, QStringLiteral("eins")), k.first);
        if (k.count == 2) {
            EXPECT_DOUBLE_EQ(yOf(page, QStringLiteral("zwei")), 31);
        }
    }

    // Four lines counted, three stored, the second empty: the empty one
    // prints nothing but keeps its place; the missing fourth is left out.
    remarks({QStringLiteral("oben"), QString(), QStringLiteral("unten")}, 4);
    const platform::RecordingCanvas page = printWith(100, PrintRemarks);
    platform::RecordingCanvas probe = platform::RecordingCanvas::printerPage();
    probe.setFontName(QStringLiteral("Arial"));
    probe.setFontSize(10);
    const double pitch = probe.TextHeight(QStringLiteral("lala")) + 1;
    QList<double> places;
    for (const auto* p : ofKind(page, Kind::Text))
        if (p->font.name == QStringLiteral("Courier New"))
            places << p->p1.y();
    ASSERT_EQ(places.size(), 2);
    EXPECT_DOUBLE_EQ(places[0], 101);
    EXPECT_NEAR(places[1], 101 + 2 * pitch, 1e-9);
}

// The whole wall: the start wall with wind suction, the anchoring
// check, chapter 7 and two remark lines, through the dialog into a PDF.
TEST_F(ClosingPrint, WholeReportIntoPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    Model& m = state.model;
    m.WindAcrossPresent = true;
    m.WindAcrossLoad = -0.6f;
    m.AnchoringCheckOn = true;
    remarks({QStringLiteral("Erste Bemerkung zur Wand"), QStringLiteral("  Zweite Bemerkung")}, 2);
    calculate();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wand.pdf"));
    answerSetup(true, pdf);
    state.suite.header.PrintPageNumbersByDefault = common::Cell(true);
    writeAll(file(common::kPageCounterFile), "0\r\n");
    form->ComErgDruck_Click();
    auto* d = dynamic_cast<Form6*>(form->openDialog());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Check1_8->isEnabled());
    d->Check1_8->setChecked(true);
    d->Check4->setChecked(true);
    d->Command1->click();
    settle();
    EXPECT_TRUE(dialog.isNull());

    const QString text = pdfText(pdf);
    const QStringList order = {
        QStringLiteral("5.8 Nachweis der Lagesicherheit / Verankerung"),
        QStringLiteral("Ft,dst = 1,713 kN (zu verankernde Zugkraft)"),
        QStringLiteral("Rd,ges = 13,077 kN >= Ft,dst = 1,713 kN --> ausreichend"),
        QStringLiteral("6. Zusammenfassung"),
        QStringLiteral("--> Alle Nachweise werden erfüllt!"),
        QStringLiteral("7. Randbedingungen"),
        QStringLiteral("Bohrungen, Schlitze und Aussparungen"),
        QStringLiteral("Erste Bemerkung zur Wand"),
        QStringLiteral("Zweite Bemerkung"),
    };
    qsizetype at = 0;
    for (const QString& s : order) {
        const qsizetype i = text.indexOf(s, at);
        EXPECT_GE(i, 0) << s.toStdString();
        if (i >= 0)
            at = i;
    }
    // Every page carries its number, in order.
    const int pages = int(text.count(QLatin1Char('\f')));
    ASSERT_GE(pages, 4);
    at = 0;
    for (int p = 1; p <= pages; ++p) {
        const qsizetype i = text.indexOf(QStringLiteral("Seite %1").arg(p), at);
        EXPECT_GE(i, 0) << p;
        if (i >= 0)
            at = i;
    }
}
