#include "platform/testing/office_text.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cmath>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A small RTF reader of its own, to check what the writer produced without
// trusting it: groups, control words, font and colour tables, hex escapes,
// Unicode escapes and pictures.
struct RtfRun {
    QString text;
    bool bold = false, italic = false, underline = false;
    QString font;
    int halfPoints = 24;
    QColor color;
};

struct RtfDocument {
    QMap<int, QString> fonts;
    QList<QColor> colors;
    QList<RtfRun> runs;
    QList<QByteArray> pictures;
    QList<QByteArray> pictureKinds;
    // Control words with a number at the document's level before its first
    // text: the page and margin settings.
    QMap<QByteArray, int> documentWords;
    int groupsOpened = 0;
    bool balanced = false;
    QString text() const
    {
        QString all;
        for (const RtfRun& r : runs)
            all += r.text;
        return all;
    }
    const RtfRun* runWith(const QString& part) const
    {
        for (const RtfRun& r : runs)
            if (r.text.contains(part))
                return &r;
        return nullptr;
    }
};

RtfDocument readRtf(const QByteArray& in)
{
    enum class Dest { Text, FontTable, ColorTable, Picture, Skip };
    struct State {
        Dest dest = Dest::Text;
        bool bold = false, italic = false, underline = false;
        int font = 0, halfPoints = 24, color = 0;
    };
    RtfDocument doc;
    QList<State> stack;
    State st;
    int fontNumber = 0;
    QString fontName;
    int red = 0, green = 0, blue = 0;
    QByteArray pictHex, pictKind;
    QStringDecoder cp1252("windows-1252");
    int depth = 0;

    auto emitText = [&](const QString& t) {
        if (st.dest == Dest::FontTable) {
            for (QChar c : t) {
                if (c == QLatin1Char(';')) {
                    doc.fonts[fontNumber] = fontName.trimmed();
                    fontName.clear();
                } else {
                    fontName += c;
                }
            }
            return;
        }
        if (st.dest == Dest::ColorTable) {
            for (QChar c : t)
                if (c == QLatin1Char(';')) {
                    doc.colors.append(QColor(red, green, blue));
                    red = green = blue = 0;
                }
            return;
        }
        if (st.dest != Dest::Text)
            return;
        RtfRun r;
        r.bold = st.bold;
        r.italic = st.italic;
        r.underline = st.underline;
        r.font = doc.fonts.value(st.font);
        r.halfPoints = st.halfPoints;
        r.color = st.color > 0 && st.color < doc.colors.size() ? doc.colors[st.color] : QColor();
        if (!doc.runs.isEmpty()) {
            RtfRun& last = doc.runs.last();
            if (last.bold == r.bold && last.italic == r.italic && last.underline == r.underline && last.font == r.font
                && last.halfPoints == r.halfPoints && last.color == r.color) {
                last.text += t;
                return;
            }
        }
        r.text = t;
        doc.runs.append(r);
    };

    for (qsizetype i = 0; i < in.size(); ++i) {
        const char ch = in[i];
        if (ch == '{') {
            stack.append(st);
            ++depth;
            ++doc.groupsOpened;
        } else if (ch == '}') {
            if (st.dest == Dest::Picture) {
                doc.pictures.append(QByteArray::fromHex(pictHex));
                doc.pictureKinds.append(pictKind);
                pictHex.clear();
            }
            if (stack.isEmpty())
                return doc;
            st = stack.takeLast();
            if (--depth == 0)
                doc.balanced = true;
        } else if (ch == '\\') {
            const char next = i + 1 < in.size() ? in[i + 1] : '\0';
            if (next == '\\' || next == '{' || next == '}') {
                emitText(QString(QChar(next)));
                ++i;
            } else if (next == '\'') {
                const QByteArray hex = in.mid(i + 2, 2);
                emitText(cp1252.decode(QByteArray::fromHex(hex)));
                i += 3;
            } else if (next == '*') {
                st.dest = Dest::Skip;
                ++i;
            } else {
                qsizetype j = i + 1;
                QByteArray word;
                while (j < in.size() && std::isalpha(static_cast<unsigned char>(in[j])))
                    word += in[j++];
                QByteArray num;
                if (j < in.size() && (in[j] == '-' || std::isdigit(static_cast<unsigned char>(in[j])))) {
                    num += in[j++];
                    while (j < in.size() && std::isdigit(static_cast<unsigned char>(in[j])))
                        num += in[j++];
                }
                if (j < in.size() && in[j] == ' ')
                    ++j;
                i = j - 1;
                const bool hasNum = !num.isEmpty();
                const int n = num.toInt();
                if (depth == 1 && hasNum && doc.runs.isEmpty())
                    doc.documentWords[word] = n;
                if (word == "fonttbl")
                    st.dest = Dest::FontTable;
                else if (word == "colortbl")
                    st.dest = Dest::ColorTable;
                else if (word == "pict")
                    st.dest = Dest::Picture;
                else if (word == "pngblip" || word == "dibitmap" || word == "wmetafile")
                    pictKind = word;
                else if (word == "f" && st.dest == Dest::FontTable)
                    fontNumber = n;
                else if (word == "f")
                    st.font = n;
                else if (word == "fs")
                    st.halfPoints = n;
                else if (word == "b")
                    st.bold = !hasNum || n != 0;
                else if (word == "i")
                    st.italic = !hasNum || n != 0;
                else if (word == "ul")
                    st.underline = !hasNum || n != 0;
                else if (word == "ulnone")
                    st.underline = false;
                else if (word == "cf")
                    st.color = n;
                else if (word == "red")
                    red = n;
                else if (word == "green")
                    green = n;
                else if (word == "blue")
                    blue = n;
                else if (word == "plain") {
                    st.bold = st.italic = st.underline = false;
                    st.font = 0;
                    st.halfPoints = 24;
                } else if (word == "par" || word == "line")
                    emitText(QStringLiteral("\n"));
                else if (word == "tab")
                    emitText(QStringLiteral("\t"));
                else if (word == "u") {
                    emitText(QString(QChar(char16_t(n < 0 ? n + 65536 : n))));
                    // the one fallback character, a hex escape counting as one
                    i += (i + 1 < in.size() && in[i + 1] == '\\' && i + 2 < in.size() && in[i + 2] == '\'') ? 4 : 1;
                }
            }
        } else if (ch == '\r' || ch == '\n') {
            continue;
        } else if (st.dest == Dest::Picture) {
            pictHex += ch;
        } else {
            emitText(QString(QChar(char16_t(static_cast<unsigned char>(ch)))));
        }
    }
    return doc;
}

QImage sampleImage()
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.setPixelColor(0, 0, Qt::red);
    return img;
}

// A report as the result views build one.
void buildReport(RichTextBox& box)
{
    box.setDesignFont({QStringLiteral("Courier New"), 9.75, false, false, false, false});
    box.setSelStart(int(box.Text().size()));
    box.setSelBold(true);
    box.setSelText(QStringLiteral("Nachweis der Tragfähigkeit\n"));
    box.setSelBold(false);
    box.setSelUnderline(true);
    box.setSelText(QStringLiteral("Querschnitt"));
    box.setSelUnderline(false);
    box.setSelText(QStringLiteral("\nLänge\t5,00 m\tGröße {a}\n"));
    box.setSelFontName(QStringLiteral("Symbol"));
    box.setSelText(QStringLiteral("g"));
    box.setSelFontName(QStringLiteral("Courier New"));
    box.setSelText(QStringLiteral(" = 1,35\n"));
    box.setSelColor(platform::QBColor(12));
    box.setSelFontSize(12);
    box.setSelText(QStringLiteral("nicht erfüllt"));
    box.setSelColor(platform::QBColor(0));
    box.setSelFontSize(9.75);
    box.setSelText(QStringLiteral("\n"));
    box.insertPicture(sampleImage());
    box.setSelText(QStringLiteral("\nEnde"));
    box.setSelStart(0);
}

const QString expectedText = QStringLiteral(
    "Nachweis der Tragfähigkeit\nQuerschnitt\nLänge\t5,00 m\tGröße {a}\ng = 1,35\nnicht erfüllt\n\uFFFC\nEnde");

} // namespace

TEST(RichTextBox, SelectionModelBuildsTheReport)
{
    RichTextBox box;
    buildReport(box);
    EXPECT_EQ(box.Text(), expectedText);
    EXPECT_EQ(box.SelStart(), 0);
    // The screen shows the Symbol letter as Greek.
    EXPECT_TRUE(box.document()->toPlainText().contains(QStringLiteral("γ = 1,35")));
    EXPECT_DOUBLE_EQ(box.tabStopDistance(), 48.0);

    box.setSelStart(0);
    box.setSelLength(8);
    EXPECT_EQ(box.SelText(), QStringLiteral("Nachweis"));
    EXPECT_TRUE(box.SelBold());
    EXPECT_DOUBLE_EQ(box.SelFontSize(), 9.75);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Courier New"));
    // A selection put into the Symbol face shows Greek and keeps its letters.
    box.setSelFontName(QStringLiteral("Symbol"));
    EXPECT_TRUE(box.document()->toPlainText().startsWith(QStringLiteral("Ναχηωεισ der")));
    EXPECT_EQ(box.SelText(), QStringLiteral("Nachweis"));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Symbol"));
    EXPECT_TRUE(box.SelBold());
    box.setSelFontName(QStringLiteral("Courier New"));
    EXPECT_TRUE(box.document()->toPlainText().startsWith(QStringLiteral("Nachweis der")));
    EXPECT_EQ(box.Text(), expectedText);

    const int g = int(expectedText.indexOf(QStringLiteral("g = ")));
    box.setSelStart(g);
    box.setSelLength(1);
    EXPECT_EQ(box.SelText(), QStringLiteral("g"));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Symbol"));

    const int red = int(expectedText.indexOf(QStringLiteral("nicht")));
    box.setSelStart(red);
    box.setSelLength(5);
    EXPECT_EQ(box.SelColor(), platform::QBColor(12));
    EXPECT_FALSE(box.SelBold());

    // Replacing a selection leaves the caret behind the new text.
    box.setSelText(QStringLiteral("kaum"));
    EXPECT_EQ(box.SelStart(), red + 4);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_TRUE(box.Text().contains(QStringLiteral("kaum erfüllt")));
    // A CR LF from outside becomes one LF.
    box.setText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(box.Text(), QStringLiteral("a\nb"));
}

TEST(RichTextBox, SavedRtfReadsBackWithItsFormats)
{
    RichTextBox box;
    buildReport(box);
    const QString path = platform::test::testProgramFolder() + QStringLiteral("Ergebnis.rtf");
    ASSERT_TRUE(box.SaveFile(path, rtfRTF));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();

    EXPECT_TRUE(raw.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Plain 7-bit file: umlauts as Windows-1252 escapes, never raw bytes.
    EXPECT_TRUE(std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));
    EXPECT_TRUE(raw.contains("L\\'e4nge"));
    EXPECT_TRUE(raw.contains("\\'fc"));

    const RtfDocument doc = readRtf(raw);
    EXPECT_TRUE(doc.balanced);
    EXPECT_TRUE(doc.fonts.values().contains(QStringLiteral("Courier New")));
    EXPECT_TRUE(doc.fonts.values().contains(QStringLiteral("Symbol")));

    const RtfRun* title = doc.runWith(QStringLiteral("Nachweis der Tragfähigkeit"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->bold);
    EXPECT_FALSE(title->underline);
    EXPECT_EQ(title->font, QStringLiteral("Courier New"));
    EXPECT_EQ(title->halfPoints, 20); // 9.75 pt is 19.5 half points, rounded up

    const RtfRun* under = doc.runWith(QStringLiteral("Querschnitt"));
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->underline);
    EXPECT_FALSE(under->bold);

    const RtfRun* table = doc.runWith(QStringLiteral("Länge\t5,00 m\tGröße {a}"));
    ASSERT_NE(table, nullptr);

    QStringList symbolTexts;
    for (const RtfRun& r : doc.runs)
        if (r.font == QStringLiteral("Symbol"))
            symbolTexts.append(r.text);
    // Unicode readers take the Greek letter; older ones the Latin letter of the Symbol face.
    EXPECT_EQ(symbolTexts, QStringList{QStringLiteral("γ")});
    EXPECT_TRUE(raw.contains("\\u947\\'67"));

    const RtfRun* warn = doc.runWith(QStringLiteral("nicht erfüllt"));
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->color, QColor(255, 0, 0));
    EXPECT_EQ(warn->halfPoints, 24);

    // Paragraphs: one \par per LF of the text, plus the closing one.
    // The Symbol letter reads back as its Greek letter.
    QString wanted = QString(expectedText).remove(QChar(0xFFFC));
    wanted[wanted.indexOf(QStringLiteral("g = "))] = QChar(0x03B3);
    EXPECT_EQ(doc.text(), wanted + QStringLiteral("\n"));

    ASSERT_EQ(doc.pictures.size(), 1);
    EXPECT_EQ(doc.pictureKinds.value(0), QByteArray("pngblip"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(doc.pictures[0], "PNG"));
    EXPECT_EQ(back.size(), QSize(4, 3));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(raw.contains("\\picwgoal60\\pichgoal45"));

    EXPECT_FALSE(box.SaveFile(QStringLiteral("/nonexistent-folder/x.rtf")));
}

TEST(RichTextBox, SavedRtfStatesA4AndThePrintoutMargins)
{
    RichTextBox box;
    buildReport(box);
    const RtfDocument doc = readRtf(box.toRtf());
    // Twips: 1440 an inch, 25.4 mm an inch.
    const auto twips = [](double mm) { return int(std::lround(mm / 25.4 * 1440)); };
    EXPECT_EQ(doc.documentWords.value("paperw"), twips(210));
    EXPECT_EQ(doc.documentWords.value("paperh"), twips(297));
    // The printable area of the printouts: 5 mm in from each edge.
    for (const char* side : {"margl", "margr", "margt", "margb"})
        EXPECT_EQ(doc.documentWords.value(side), twips(5)) << side;
}

TEST(RichTextBox, LockedBlocksOnlyTheUser)
{
    RichTextBox box;
    box.setLocked(true);
    box.show();
    box.activateWindow();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(box.Text(), QString());
    box.setSelText(QStringLiteral("vom Programm"));
    EXPECT_EQ(box.Text(), QStringLiteral("vom Programm"));

    QApplication::clipboard()->setImage(sampleImage());
    EXPECT_FALSE(box.Paste());
    EXPECT_EQ(box.Text(), QStringLiteral("vom Programm"));
    box.setLocked(false);
    EXPECT_TRUE(box.Paste());
    EXPECT_EQ(box.Text(), QStringLiteral("vom Programm\uFFFC"));
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(box.Text(), QStringLiteral("vom Programm\uFFFCx"));
}

TEST(RichTextBox, CopyAllPutsTextAndRtfOnTheClipboard)
{
    RichTextBox box;
    buildReport(box);
    box.copyAll();
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->text().contains(QStringLiteral("Nachweis der Tragfähigkeit")));
    EXPECT_TRUE(m->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_EQ(m->data(QStringLiteral("text/rtf")), box.toRtf());
}

namespace {

// Where field `field` (1 = the second) of the block's tab-separated text
// starts, from the line's start.
double fieldX(const RichTextBox& box, int blockNumber, int field)
{
    const QTextBlock b = box.document()->findBlockByNumber(blockNumber);
    int pos = 0;
    for (int k = 0; k < field; ++k) {
        pos = int(b.text().indexOf(QLatin1Char('\t'), pos));
        while (pos + 1 < b.text().size() && b.text()[pos + 1] == QLatin1Char('\t'))
            ++pos;
        ++pos;
    }
    QTextCursor c(b);
    const double start = box.cursorRect(c).left();
    c.setPosition(b.position() + pos);
    return box.cursorRect(c).left() - start;
}

} // namespace

TEST(RichTextBox, TabStopsOfSixCharactersKeepColumnsUnderTheirHeadings)
{
    RichTextBox box;
    box.setDesignFont({QStringLiteral("Courier New"), 10, false, false, false, false});
    box.resize(800, 300);
    box.setSelFontSize(8);
    box.setSelTabStopCharacters(6);
    // Counted for stops six characters apart: a text that fills its stops
    // ("N [kN]", "500,00") takes one tab, a shorter one two.
    box.setSelText(QStringLiteral("N [kN]\tHx [kN]\tHy\n500,00\t0,00\t\t1\n0,000\t\t399,082\t2\n"));
    box.setSelFontSize(10);
    box.setSelTabStopCharacters(0);
    box.setSelText(QStringLiteral("a\tb"));

    box.show();
    QApplication::processEvents();
    const QTextDocument& doc = *box.document();
    QTextCursor first(doc.findBlockByNumber(0));
    first.movePosition(QTextCursor::NextCharacter);
    const double stop = QFontMetricsF(first.charFormat().font()).horizontalAdvance(QStringLiteral("000000"));
    EXPECT_LT(stop, 45); // 8 pt: narrower than the 48 px of the default stops
    for (int line : {0, 1, 2}) {
        EXPECT_NEAR(fieldX(box, line, 1), 2 * stop, 0.5) << line;
        EXPECT_NEAR(fieldX(box, line, 2), 4 * stop, 0.5) << line;
    }
    // Back to the stops every 720 twips.
    EXPECT_NEAR(fieldX(box, 3, 1), 48, 0.5);

    // Word processors get the stops of the face's design widths: 6 x 0.6 em
    // at 8 pt is 576 twips, one short so that a filled stop goes on.
    const QByteArray rtf = box.toRtf();
    EXPECT_TRUE(rtf.contains("\\pard\\tx575\\tx1150\\tx1725"));
    EXPECT_EQ(rtf.count("\\pard"), 3);
    EXPECT_TRUE(rtf.contains("\\par\n\\pard\n{"));
    const RtfDocument read = readRtf(rtf);
    EXPECT_TRUE(read.text().contains(QStringLiteral("500,00\t0,00\t\t1\n")));

    // A box that sets no stops of its own writes the RTF it always did.
    RichTextBox plain;
    buildReport(plain);
    EXPECT_EQ(plain.toRtf().count("\\pard"), 1);
    EXPECT_FALSE(plain.toRtf().contains("\\tx"));
}

// Blanks written in the Symbol face ("        s" before ",Rd", "z " before
// "wird") keep their room in the saved RTF, in our reading and in
// LibreOffice's.
TEST(RichTextBox, BlanksInTheSymbolFaceSurviveAWordProcessor)
{
    RichTextBox box;
    box.setDesignFont({QStringLiteral("Courier New"), 10, false, false, false, false});
    box.setSelText(QStringLiteral("*) nicht erforderlich"));
    box.setSelFontName(QStringLiteral("Symbol"));
    box.setSelText(QStringLiteral("        s"));
    box.setSelFontName(QStringLiteral("Courier New"));
    box.setSelText(QStringLiteral(",Rd = 21,82\n--> "));
    box.setSelFontName(QStringLiteral("Symbol"));
    box.setSelText(QStringLiteral("z "));
    box.setSelFontName(QStringLiteral("Courier New"));
    box.setSelText(QStringLiteral("wird ermittelt"));
    EXPECT_TRUE(readRtf(box.toRtf()).text().contains(QStringLiteral("erforderlich        σ,Rd = 21,82\n--> ζ wird")));

    if (!platform::test::officeInstalled())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    const QString path = platform::test::testProgramFolder() + QStringLiteral("Symbol.rtf");
    ASSERT_TRUE(box.SaveFile(path, rtfRTF));
    QString failure;
    const QString text = platform::test::officeLayoutText(path, &failure);
    ASSERT_EQ(failure.toStdString(), "");
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("erforderlich +σ,Rd = 21,82")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("ζ +wird ermittelt")))) << text.toStdString();
}

// A conversion that gives no PDF is a failure with its reason, never the
// "not installed" of a machine without LibreOffice; a sound report converts.
TEST(OfficeConversion, FailedConversionSaysWhyAndASoundReportConverts)
{
    if (!platform::test::officeInstalled())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    const QString folder = platform::test::testProgramFolder();
    const QString broken = folder + QStringLiteral("abgebrochen.rtf");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1{{{{"); // cut off: the word processor cannot load it
    }
    const QString missing = folder + QStringLiteral("fehlt.rtf");
    RichTextBox box;
    box.setSelText(QStringLiteral("Feld\tLänge\n1\t5,00\n"));
    const QString sound = folder + QStringLiteral("gut.rtf");
    ASSERT_TRUE(box.SaveFile(sound, rtfRTF));
    const struct {
        QString file;
        bool converts;
    } cases[] = {{broken, false}, {missing, false}, {sound, true}};
    for (const auto& c : cases) {
        QString failure;
        const QString text = platform::test::officeLayoutText(c.file, &failure);
        EXPECT_EQ(failure.isEmpty(), c.converts) << c.file.toStdString() << ": " << failure.toStdString();
        if (!c.converts) {
            EXPECT_TRUE(failure.contains(QFileInfo(c.file).fileName())) << failure.toStdString();
        }
        EXPECT_EQ(text.contains(QStringLiteral("5,00")), c.converts) << c.file.toStdString();
    }
}
