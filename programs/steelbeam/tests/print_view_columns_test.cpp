// The result view's tables of a designed beam with both cantilevers: every
// value stands under its caption and no row wraps, in our view and in the
// saved RTF as LibreOffice lays it out on its A4 page.
#include "programs/steelbeam/analysis/beam_analysis.h"
#include "programs/steelbeam/design/steel_design.h"
#include "programs/steelbeam/print/result_view.h"

#include "ipe200_beam.h"

#include "platform/core/context.h"
#include "platform/testing/office_text.h"
#include "platform/ui/rich_text.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace steelbeam;
using platform::test::OfficeWord;

namespace {

// The IPE 200 beam of 5 m with cantilevers of 1.5 and 1 m and a point load
// of 5 kN in the span, analysed and designed.
Model cantileverBeam()
{
    Model m = test::ipe200();
    m.LeftEndCondition = m.RightEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.RightCantileverLength = 1;
    m.LoadCount = 1;
    m.LoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
    const double row[10] = {1, 1, 5, 0, 5, 0, 2.5, 0, 1, 1};
    for (int k = 0; k < 10; ++k)
        m.LoadTable(1, k + 1) = row[k];
    m.Results.LoadCases = BuildLoadCases(m);
    EXPECT_TRUE(AnalyseBeam(m));
    DesignSteelBeam(m);
    return m;
}

// A table of the report: the first words of its captions in their order
// (a caption of a Greek letter and more begins with that letter), the
// caption line's start in the view, and how many rows follow.
struct Table {
    const char* head;
    std::vector<const char*> captions;
    int rows;
};

const Table tables[] = {
    {"Nr.\t", {"Nr.", "Art", "Feld", "G", "Q", "G", "Q", "Abstand", "Lastlänge", "EWA", "Faktor"}, 1},
    {"Lager\tmin.Md",
     {"Lager", "min.Md", "max.Md", "min.Vd-links", "max.Vd-links", "min.Vd-rechts", "max.Vd-rechts"},
     2},
    {"Lager\tFz", {"Lager", "Fz", "Fz", "Fz", "Fz", "Fz"}, 2},
    {"Feld Nr.\tStelle", {"Feld", "Stelle", "σ", "σ", "τ", "σ", "ησ", "ητ", "ησ", "η"}, 3},
    {"Kragarm\t", {"Kragarm", "σ", "σ", "τ", "σ", "ησ", "ητ", "ησ", "η"}, 2},
    {"Feld Nr.\tzul.c", {"Feld", "zul.c", "vorh.c", "BDK", "ζ", "MKi,y,d", "λ", "κ", "n", "η"}, 1},
    {"Kragarm\tMKi", {"Kragarm", "MKi,y,d", "λ", "κ", "n", "η"}, 2},
    {"Feld Nr.\t|max.f|", {"Feld", "|max.f|", "entspricht"}, 1},
    {"Kragarm\t\t|max.f|", {"Kragarm", "|max.f|", "entspricht"}, 2},
};

// Where each field of a block starts from the line's start [px]: a field
// starts at the block's start or behind a tab.
std::vector<double> fieldStarts(const platform::RichTextBox& box, const QTextBlock& b)
{
    std::vector<double> starts;
    QTextCursor c(b);
    const double start = box.cursorRect(c).left();
    const QString t = b.text();
    for (int pos = 0; pos < t.size(); ++pos)
        if (t[pos] != QLatin1Char('\t') && t[pos] != QLatin1Char(' ')
            && (pos == 0 || t[pos - 1] == QLatin1Char('\t'))) {
            c.setPosition(b.position() + pos);
            starts.push_back(box.cursorRect(c).left() - start);
        }
    return starts;
}

bool isRule(const QString& line)
{
    return line.startsWith(QLatin1String("___"));
}

} // namespace

TEST(SteelbeamViewColumns, ValuesUnderTheirCaptionsOnScreenAndInAWordProcessor)
{
    platform::Context::instance().setDecimalSeparator(',');
    const Model m = cantileverBeam();
    platform::RichTextBox box;
    platform::FontSpec courier; // the view's base face
    courier.name = QStringLiteral("Courier New");
    courier.size = 9.75;
    courier.bold = true;
    box.setDesignFont(courier);
    box.resize(1001, 697); // the view's box, 15015 x 10455 twips
    ShowInputAndResults(box, m);
    box.document()->setTextWidth(box.viewport()->width());

    // On screen: the rows of each table start their fields where the
    // caption line starts one, and reach its last one.
    for (const Table& t : tables) {
        std::vector<double> heads;
        QTextBlock b = box.document()->begin();
        for (; b.isValid(); b = b.next())
            if (b.text().startsWith(QString::fromUtf8(t.head)))
                break;
        ASSERT_TRUE(b.isValid()) << t.head;
        heads = fieldStarts(box, b);
        EXPECT_EQ(heads.size(), t.captions.size()) << b.text().toStdString();
        int rows = 0;
        for (b = b.next(); b.isValid() && rows < t.rows; b = b.next()) {
            if (isRule(b.text()))
                continue;
            ++rows;
            const std::vector<double> values = fieldStarts(box, b);
            ASSERT_FALSE(values.empty()) << t.head;
            for (double v : values)
                EXPECT_TRUE(std::any_of(heads.begin(), heads.end(), [&](double h) { return std::abs(h - v) < 0.5; }))
                    << t.head << ": " << b.text().toStdString();
            EXPECT_NEAR(values.back(), heads.back(), 0.5) << t.head << ": " << b.text().toStdString();
            EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
        }
    }

    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("traeger.rtf"));
    ASSERT_TRUE(box.SaveFile(rtf));
    if (const char* keep = std::getenv("STEELBEAM_KEEP_RTF"))
        box.SaveFile(QString::fromLocal8Bit(keep));
    if (!platform::test::officeInstalled())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    QString failure;
    const auto lines = platform::test::officeLines(platform::test::officeWords(rtf, &failure));
    ASSERT_EQ(failure.toStdString(), "");
    ASSERT_FALSE(lines.empty());

    // In the word processor's layout: the caption line holds all captions
    // (it did not wrap), and each row's fields start under captions up to
    // the last one.
    auto text = [](const std::vector<OfficeWord>& line) {
        QStringList words;
        for (const OfficeWord& w : line)
            words << w.text;
        return words.join(QLatin1Char(' ')).toStdString();
    };
    std::size_t from = 0;
    for (const Table& t : tables) {
        std::vector<double> heads;
        std::size_t i = from;
        for (; i < lines.size() && heads.empty(); ++i) {
            std::vector<double> found;
            std::size_t k = 0;
            for (const OfficeWord& w : lines[i])
                if (k < t.captions.size() && w.text == QString::fromUtf8(t.captions[k])) {
                    found.push_back(w.x);
                    ++k;
                }
            if (k == t.captions.size() && lines[i].front().text == QString::fromUtf8(t.captions[0]))
                heads = found;
        }
        ASSERT_FALSE(heads.empty()) << "no caption line on one line: " << t.head;
        int rows = 0;
        for (; i < lines.size() && rows < t.rows; ++i) {
            if (isRule(lines[i].front().text))
                continue;
            ++rows;
            const std::vector<double> values = platform::test::fieldStarts(lines[i]);
            // A value may begin with the blank of its format (" 1", " ja"):
            // one character of 8 pt is 4.8 pt.
            auto under = [](double v, double h) { return v > h - 1 && v < h + 5.5; };
            for (double v : values)
                EXPECT_TRUE(std::any_of(heads.begin(), heads.end(), [&](double h) { return under(v, h); }))
                    << t.head << ": " << text(lines[i]);
            EXPECT_TRUE(under(values.back(), heads.back())) << t.head << ": " << text(lines[i]);
        }
        from = i;
    }
}

// Under each caption line a rule of the length its table has, and the
// resistances stand on the "Felder:" and "Kragarme:" lines.
TEST(SteelbeamViewColumns, RulesOfTheirOwnLengthAndResistancesOnTheNoteLine)
{
    platform::Context::instance().setDecimalSeparator(',');
    const Model m = cantileverBeam();
    platform::RichTextBox box;
    ShowInputAndResults(box, m);
    const struct {
        const char* head;
        int rule;
    } rules[] = {{"Feld Nr.\tStelle", 190}, {"Kragarm\t", 180},          {"Feld Nr.\tzul.c", 190},
                 {"Kragarm\tMKi", 120},     {"Feld Nr.\t|max.f|", 64}, {"Kragarm\t\t|max.f|", 64}};
    for (const auto& r : rules) {
        QTextBlock b = box.document()->begin();
        for (; b.isValid(); b = b.next())
            if (b.text().startsWith(QString::fromUtf8(r.head)))
                break;
        ASSERT_TRUE(b.isValid()) << r.head;
        ASSERT_TRUE(b.next().isValid()) << r.head;
        EXPECT_EQ(b.next().text(), QString(r.rule, QLatin1Char('_'))) << r.head;
    }
    for (const char* note : {"Felder:  [kN/cm²]        *) nicht erforderlich", "Kragarme:  [kN/cm²]        *) nicht erforderlich"}) {
        QTextBlock b = box.document()->begin();
        for (; b.isValid(); b = b.next())
            if (b.text().startsWith(QString::fromUtf8(note)))
                break;
        ASSERT_TRUE(b.isValid()) << note;
        EXPECT_TRUE(b.text().contains(QStringLiteral(",Rd = "))) << b.text().toStdString();
        EXPECT_TRUE(b.text().contains(QStringLiteral("V,Rd = "))) << b.text().toStdString();
    }
}
