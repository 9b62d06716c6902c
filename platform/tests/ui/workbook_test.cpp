#include "platform/ui/workbook.h"

#include "platform/ui/common_dialog.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/workbook_hooks.h"
#include "platform/testing/xlsx_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <link.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

using namespace platform;
using platform::test::FakeSpreadsheetApplication;
using platform::test::XlsxFile;

namespace {

bool libraryLoaded(const char* namePart)
{
    return dl_iterate_phdr(
               [](dl_phdr_info* info, size_t, void* part) {
                   return info->dlpi_name && std::strstr(info->dlpi_name, static_cast<const char*>(part)) ? 1 : 0;
               },
               const_cast<char*>(namePart))
           != 0;
}

// An encoder that fails for the pictures of one width, the built-in one for
// the others; for its lifetime. It runs on the workbook's worker threads.
class FailingEncoder {
public:
    explicit FailingEncoder(int failingWidth)
    {
        setPictureEncoder([failingWidth](const QImage& picture) {
            return picture.width() == failingWidth ? QByteArray() : encodeWorkbookPicture(picture);
        });
    }
    ~FailingEncoder() { setPictureEncoder({}); }
    FailingEncoder(const FailingEncoder&) = delete;
    FailingEncoder& operator=(const FailingEncoder&) = delete;
};

// The files below a folder, hidden ones too.
QStringList filesIn(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

QImage linePicture(int w, int h, const std::vector<QColor>& colours)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        p.setPen(colours[i]);
        p.drawLine(int(i), 0, w - 1, h - 1 - int(i) % h);
    }
    return img;
}

} // namespace

// The spreadsheet library is not loaded with the program (it and the crypto
// library under it cost every start its binding), only at the first export.
// Registered first, so that no other workbook has been written in this process.
TEST(Workbook, ItsLibraryIsLoadedAtTheFirstExport)
{
    EXPECT_FALSE(libraryLoaded("libxlsxwriter"));
    FakeSpreadsheetApplication app;
    std::unique_ptr<Workbook> wb = Workbook::create();
    ASSERT_TRUE(wb);
    wb->setNumber(1, 1, 2.5);
    ASSERT_TRUE(wb->release(QStringLiteral("Pos. 1")));
    EXPECT_TRUE(libraryLoaded("libxlsxwriter"));
    const XlsxFile x(wb->filePath());
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("2.5"));
}

TEST(Workbook, CellsSheetsAndPicturesReadBack)
{
    FakeSpreadsheetApplication app;
    std::unique_ptr<Workbook> wb = Workbook::create();
    ASSERT_TRUE(wb);
    wb->setText(1, 1, QStringLiteral("Knotenkoordinaten [m]"));
    wb->setNumber(3, 2, double(1.1f), QStringLiteral("0.0000"));
    wb->setNumber(4, 2, 0.00004, QStringLiteral("0.000000"));
    wb->setNumber(5, 1, 9);
    wb->setText(3, 7, QStringLiteral("fest"));
    // A later value replaces the earlier one, as a spring replaces "fest".
    wb->setNumber(3, 7, double(5000.0f));
    wb->setText(2, 9, QStringLiteral("---"));
    wb->setNumber(0, 1, 1);
    wb->addSheet();
    wb->addSheet();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    wb->insertPicture(2, 3, picture);
    wb->setText(1, 1, QStringLiteral("Grafiken für LF 1: ständig"));
    EXPECT_EQ(wb->activeSheet(), 3);
    std::vector<std::pair<int, int>> progress;
    ASSERT_TRUE(wb->release(QStringLiteral("Pos. 12/a"), [&](int done, int total) { progress.emplace_back(done, total); }));
    // The one picture encoded, then the file written.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));

    ASSERT_EQ(app.started.size(), 1u);
    const QString file = wb->filePath();
    EXPECT_EQ(app.started[0], (QStringList{platform::test::testProgramFolder() + QStringLiteral("tabellen"),
                                           QStringLiteral("--calc"), file}));
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Pos. 12_a.xlsx"));
    EXPECT_TRUE(QFileInfo(file).absolutePath().contains(QStringLiteral("bramil-export-")));

    const XlsxFile x(file);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.sheetNames(), (QStringList{QStringLiteral("Tabelle1"), QStringLiteral("Tabelle2"), QStringLiteral("Tabelle3")}));
    // It opens on the sheet active last: the third tab, selected alone.
    EXPECT_TRUE(x.part(QStringLiteral("xl/workbook.xml")).contains("activeTab=\"2\""));
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(x.part(QStringLiteral("xl/worksheets/sheet%1.xml").arg(s)).contains("tabSelected=\"1\""), s == 3) << s;
    struct Expect {
        int row, col;
        const char* value;
        bool text;
        const char* format;
    };
    // float(1.1) = 1.10000002384185791015625, written with 16 digits.
    const Expect cells[] = {
        {1, 1, "Knotenkoordinaten [m]", true, ""},
        {3, 2, "1.100000023841858", false, "0.0000"},
        {4, 2, "4E-05", false, "0.000000"},
        {5, 1, "9", false, ""},
        {3, 7, "5000", false, ""},
        {2, 9, "---", true, ""},
    };
    for (const Expect& e : cells) {
        SCOPED_TRACE(e.value);
        const XlsxFile::Cell c = x.cell(1, e.row, e.col);
        EXPECT_EQ(c.value, QString::fromUtf8(e.value));
        EXPECT_EQ(c.isText, e.text);
        EXPECT_EQ(c.format, QString::fromUtf8(e.format));
    }
    EXPECT_EQ(x.rows(1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(x.rows(2).empty());
    EXPECT_EQ(x.cell(3, 1, 1).value, QStringLiteral("Grafiken für LF 1: ständig"));
    EXPECT_EQ(x.pictureAnchors(3), (std::vector<std::pair<int, int>>{{2, 3}}));
    EXPECT_TRUE(x.pictureAnchors(1).empty());
    QImage stored;
    ASSERT_TRUE(stored.loadFromData(x.part(QStringLiteral("xl/media/image1.png")), "PNG"));
    EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), picture);
    // Nothing but the workbook in its folder.
    EXPECT_EQ(filesIn(QFileInfo(file).absolutePath()), QStringList{file});
}

// Every picture comes back pixel for pixel: line drawings of few colours as
// palette images packed to 1, 2, 4 or 8 bits, others in full colour, with
// their transparency.
TEST(WorkbookPicture, DecodesToTheSamePixels)
{
    QImage many(300, 7, QImage::Format_RGB32);
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x)
            many.setPixel(x, y, qRgb(x, y * 30, 7));
    QImage seeThrough(33, 9, QImage::Format_ARGB32);
    seeThrough.fill(Qt::transparent);
    seeThrough.setPixel(3, 4, qRgba(255, 0, 0, 128));
    seeThrough.setPixel(32, 8, qRgba(0, 0, 255, 255));
    QImage manySeeThrough = many.convertToFormat(QImage::Format_ARGB32);
    manySeeThrough.setPixel(0, 0, qRgba(10, 20, 30, 40));
    std::vector<QColor> sixteen, hundred;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back(QColor(i * 16, 255 - i * 16, 0));
    for (int i = 0; i < 100; ++i)
        hundred.push_back(QColor(i, 0, 200));
    struct Case {
        const char* what;
        QImage picture;
        int bits, colourType; // as the PNG header gives them
    };
    const Case cases[] = {
        {"two colours, a width not of whole bytes", linePicture(13, 5, {Qt::black}), 1, 3},
        {"four colours", linePicture(7, 6, {Qt::black, Qt::red, Qt::blue}), 2, 3},
        {"sixteen colours", linePicture(41, 17, std::vector<QColor>(sixteen.begin(), sixteen.begin() + 15)), 4, 3},
        {"a hundred colours", linePicture(150, 90, hundred), 8, 3},
        {"more than 256 colours", many, 8, 2},
        {"transparent pixels", seeThrough, 2, 3},
        {"transparent, more than 256 colours", manySeeThrough, 8, 6},
        {"one pixel", linePicture(1, 1, {}), 1, 3},
        {"premultiplied", seeThrough.convertToFormat(QImage::Format_ARGB32_Premultiplied), 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray png = encodeWorkbookPicture(c.picture);
        ASSERT_GT(png.size(), 26);
        EXPECT_EQ(int(uchar(png[24])), c.bits);
        EXPECT_EQ(int(uchar(png[25])), c.colourType);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG"));
        const QImage::Format f = c.picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(f), c.picture.convertToFormat(f));
    }
    EXPECT_TRUE(encodeWorkbookPicture(QImage()).isEmpty());
}

// A picture that cannot be encoded keeps the whole workbook back: the
// message names the file and the picture's place, and nothing is left of
// the file, in the temporary folder or under a chosen name.
// The pictures go into the file as they were encoded, stored rather than
// deflated once more; a drawing shown on two sheets is one file. The packed
// file passes unzip's check of every entry and its sums.
TEST(Workbook, PicturesAreStoredAsEncodedAndSharedWhereEqual)
{
    FakeSpreadsheetApplication app;
    std::unique_ptr<Workbook> wb = Workbook::create();
    ASSERT_TRUE(wb);
    const QImage system = linePicture(300, 200, {Qt::black, Qt::red});
    const QImage moments = linePicture(300, 200, {Qt::blue});
    wb->setText(1, 1, QStringLiteral("System"));
    wb->insertPicture(2, 1, system);
    wb->addSheet();
    wb->insertPicture(2, 1, system);
    wb->insertPicture(2, 5, moments);
    wb->setNumber(30, 1, 4.5);
    ASSERT_TRUE(wb->release(QStringLiteral("Bilder")));
    const QString file = wb->filePath();

    QProcess check;
    check.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), file});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    QProcess list;
    list.start(QStringLiteral("unzip"), {QStringLiteral("-v"), file});
    ASSERT_TRUE(list.waitForFinished(60000));
    QStringList media;
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = line.simplified().split(u' ');
        if (f.size() == 8 && f[7].startsWith(QStringLiteral("xl/media/")))
            media << f[7] + u' ' + f[1];
    }
    EXPECT_EQ(media, (QStringList{QStringLiteral("xl/media/image1.png Stored"), QStringLiteral("xl/media/image2.png Stored")}));

    const XlsxFile x(file);
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.part(QStringLiteral("xl/media/image1.png")), encodeWorkbookPicture(system));
    EXPECT_EQ(x.part(QStringLiteral("xl/media/image2.png")), encodeWorkbookPicture(moments));
    EXPECT_EQ(x.pictureAnchors(1), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(x.pictureAnchors(2), (std::vector<std::pair<int, int>>{{2, 1}, {2, 5}}));
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("System"));
    EXPECT_EQ(x.cell(2, 30, 1).value, QStringLiteral("4.5"));
    // The sheets reserve each picture's own size, 300 x 200 pixels at 96 dpi.
    const QByteArray drawing = x.part(QStringLiteral("xl/drawings/drawing2.xml"));
    EXPECT_EQ(drawing.count("<a:ext cx=\"2857500\" cy=\"1905000\"/>"), 2) << drawing.toStdString();
}

TEST(Workbook, APictureThatCannotBeEncodedIsReported)
{
    FakeSpreadsheetApplication app;
    // A temporary folder of the test's own, which no one else writes in.
    const QString temp = platform::test::testProgramFolder() + QStringLiteral("temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp));
    std::unique_ptr<Workbook> wb = Workbook::create();
    ASSERT_TRUE(wb);
    const FailingEncoder encoder(21);
    wb->setNumber(1, 1, 1);
    wb->insertPicture(2, 1, linePicture(20, 10, {Qt::red}));
    wb->addSheet();
    wb->insertPicture(2, 3, linePicture(21, 10, {Qt::blue}));
    platform::test::ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Die Grafik in Tabelle2 an Zelle C2 kann nicht als PNG-Bild gespeichert werden."));
    EXPECT_FALSE(wb->release(QStringLiteral("Pos. 3")));
    tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
    ASSERT_EQ(msgs.shown().size(), 1);
    const QString text = msgs.shown().back().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Arbeitsmappe konnte nicht geschrieben werden:\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pos. 3.xlsx"))) << text.toStdString();
    EXPECT_EQ(msgs.shown().back().title, QStringLiteral("Problem"));
    EXPECT_TRUE(app.started.empty());
    EXPECT_TRUE(wb->filePath().isEmpty());
    // No part file, no export folder left.
    EXPECT_TRUE(QDir(temp).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(Workbook, NumbersKeepThePointUnderAGermanLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 53.8);
    const std::string before = probe;
    FakeSpreadsheetApplication app;
    std::unique_ptr<Workbook> wb = Workbook::create();
    ASSERT_TRUE(wb);
    wb->setNumber(1, 1, 53.8, QStringLiteral("0.00"));
    wb->setNumber(2, 1, 1.2e-5);
    wb->setNumber(3, 1, 45.441, QStringLiteral("0.000"));
    wb->setNumber(4, 1, -0.5);
    const bool released = wb->release(QStringLiteral("Pos. 1"));
    std::snprintf(probe, sizeof probe, "%.1f", 53.8);
    const std::string after = probe;
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(before, "53,8"); // the locale really uses a comma
    EXPECT_EQ(after, "53,8");
    ASSERT_TRUE(released);
    const XlsxFile x(wb->filePath());
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.cell(1, 1, 1).value, QStringLiteral("53.8"));
    EXPECT_EQ(x.cell(1, 2, 1).value, QStringLiteral("1.2E-05"));
    EXPECT_EQ(x.cell(1, 3, 1).value, QStringLiteral("45.441"));
    EXPECT_EQ(x.cell(1, 4, 1).value, QStringLiteral("-0.5"));
    EXPECT_EQ(x.cell(1, 3, 1).format, QStringLiteral("0.000"));
    // No number anywhere in the sheet, page margins included, has a comma.
    const QString sheet = QString::fromUtf8(x.part(QStringLiteral("xl/worksheets/sheet1.xml")));
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("left=\"0.7\""))) << sheet.toStdString();
}

// Without a spreadsheet program, one the desktop does not know or one whose
// program cannot be started, nothing is exported: one message, no
// workbook, no file left.
TEST(Workbook, WithoutAnApplicationNothingIsExported)
{
    const QString temp = platform::test::testProgramFolder() + QStringLiteral("temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp));
    const auto expectTheMessage = [](const platform::test::ScriptedMessages& msgs) {
        ASSERT_EQ(msgs.shown().size(), 1);
        EXPECT_EQ(msgs.shown()[0].style, vbOKOnly | vbCritical);
    };
    {
        SCOPED_TRACE("none known");
        FakeSpreadsheetApplication app(false);
        platform::test::ScriptedMessages msgs;
        msgs.expectExactly(QStringLiteral("Konnte Excel nicht finden !"), QStringLiteral("Problem"));
        EXPECT_FALSE(Workbook::create());
        expectTheMessage(msgs);
    }
    {
        SCOPED_TRACE("its program missing");
        FakeSpreadsheetApplication app;
        setDesktopApplicationLookup([](const QString&) -> std::optional<DesktopCommand> {
            return DesktopCommand{QStringLiteral("/nicht/da/tabellen"), {QStringLiteral("%f")}};
        });
        platform::test::ScriptedMessages msgs;
        msgs.expectExactly(QStringLiteral("Konnte Excel nicht finden !"), QStringLiteral("Problem"));
        EXPECT_FALSE(Workbook::create());
        expectTheMessage(msgs);
    }
    {
        SCOPED_TRACE("it does not start");
        FakeSpreadsheetApplication app(true, false);
        std::unique_ptr<Workbook> wb = Workbook::create();
        ASSERT_TRUE(wb);
        wb->setNumber(1, 1, 2);
        platform::test::ScriptedMessages msgs;
        msgs.expectExactly(QStringLiteral("Konnte Excel nicht finden !"), QStringLiteral("Problem"));
        EXPECT_FALSE(wb->release(QString()));
        expectTheMessage(msgs);
        EXPECT_EQ(app.started.size(), 1u);
        EXPECT_TRUE(wb->filePath().isEmpty());
    }
    tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
    EXPECT_TRUE(QDir(temp).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(Workbook, UnwritableFolderIsReported)
{
    FakeSpreadsheetApplication app;
    std::unique_ptr<Workbook> wb = Workbook::create();
    ASSERT_TRUE(wb);
    // A temporary folder that is a file: nothing can be made in it.
    const QString notAFolder = platform::test::testProgramFolder() + QStringLiteral("kein-ordner");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    platform::test::ScriptedMessages msgs;
    msgs.expect(QStringLiteral("kein-ordner"));
    EXPECT_FALSE(wb->release(QStringLiteral("A")));
    tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
    EXPECT_TRUE(app.started.empty());
}

struct ExecCase {
    const char* line;
    QStringList expected; // program first
};

class DesktopExec : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExec, FieldCodesAndQuoting)
{
    const ExecCase& k = GetParam();
    const std::optional<DesktopCommand> c = desktopExecCommand(QString::fromUtf8(k.line), QStringLiteral("/tmp/a b.xlsx"));
    if (k.expected.isEmpty()) {
        EXPECT_FALSE(c);
        return;
    }
    ASSERT_TRUE(c);
    EXPECT_EQ(QStringList{c->program} + c->arguments, k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopExec,
    ::testing::Values(ExecCase{"libreoffice --calc %U", {"libreoffice", "--calc", "/tmp/a b.xlsx"}},
                      ExecCase{"gnumeric %f", {"gnumeric", "/tmp/a b.xlsx"}},
                      ExecCase{"tabelle", {"tabelle", "/tmp/a b.xlsx"}},
                      ExecCase{"\"/opt/my app/calc\" -n %i %c %F", {"/opt/my app/calc", "-n", "/tmp/a b.xlsx"}},
                      ExecCase{"calc --title=\"100%% \\\"x\\\"\" %u", {"calc", "--title=100% \"x\"", "/tmp/a b.xlsx"}},
                      ExecCase{"   ", {}}));
