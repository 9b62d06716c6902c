#include "platform/core/context.h"
#include "platform/testing/child_process.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

// A printout as the programs write one: page frame with its page mark,
// body text, a heavy rule on the first page, then the next page.
void printTwoPages(PagedCanvas& pr)
{
    for (int i = 0; i < 2; ++i) {
        if (i > 0)
            pr.NewPage();
        pr.setScaleMode(vbMillimeters);
        pr.setFontName(QStringLiteral("Arial"));
        pr.setFontSize(10);
        pr.setCurrentX(150);
        pr.setCurrentY(5);
        pr.Print(QStringLiteral("Seite ") + QString::number(pr.Page()));
        pr.setCurrentX(20);
        pr.setCurrentY(30);
        pr.Print(i == 0 ? QStringLiteral("Lastzusammenstellung") : QStringLiteral("Fortsetzung Stabschnittgrößen"));
        if (i == 0) {
            pr.setDrawWidth(12);
            pr.Line(20, 100, 190, 100, 0);
            pr.setDrawWidth(1);
        }
    }
    pr.EndDoc();
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // No time limit: a loaded machine is slow, a hang meets the test timeout.
    if (!p.waitForFinished(-1))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Renders a part of one page at 600 dpi (pixels from the paper's top left).
QImage renderCrop(const QString& pdf, int page, int x, int y, int w, int h)
{
    const QString prefix = platform::test::testProgramFolder() + QStringLiteral("crop%1").arg(page);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
         QString::number(page), QStringLiteral("-x"), QString::number(x), QStringLiteral("-y"), QString::number(y),
         QStringLiteral("-W"), QString::number(w), QStringLiteral("-H"), QString::number(h),
         QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".ppm"));
}

// The PDF's colours pass through a colour conversion: a level or two off.
bool roughly(QColor got, QColor want)
{
    return std::abs(got.red() - want.red()) <= 8 && std::abs(got.green() - want.green()) <= 8
           && std::abs(got.blue() - want.blue()) <= 8;
}

QString pageText(const QString& pdf, int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), pdf, QStringLiteral("-")});
}

class PrinterTest : public ::testing::Test {
protected:
    PrinterTest()
    {
        Printer::instance().reset();
        pdf = platform::test::testProgramFolder() + QStringLiteral("Ausdruck.pdf");
    }
    ~PrinterTest() override
    {
        Printer::instance().reset();
        setPrintSetupHook({});
    }
    QString pdf;
};

} // namespace

TEST_F(PrinterTest, TwoPagePrintoutToPdf)
{
    Printer& pr = Printer::instance();
    pr.setOutputPdf(pdf);
    ASSERT_TRUE(pr.available());
    EXPECT_EQ(pr.Page(), 1);
    printTwoPages(pr);
    EXPECT_FALSE(pr.documentOpen());
    EXPECT_EQ(pr.Page(), 1);
    ASSERT_TRUE(QFile::exists(pdf));

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12]\\b"))))
        << info.toStdString();

    const QString one = pageText(pdf, 1), two = pageText(pdf, 2);
    EXPECT_TRUE(one.contains(QStringLiteral("Seite 1"))) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("Lastzusammenstellung")));
    EXPECT_FALSE(one.contains(QStringLiteral("Seite 2")));
    EXPECT_TRUE(two.contains(QStringLiteral("Seite 2"))) << two.toStdString();
    EXPECT_TRUE(two.contains(QStringLiteral("Fortsetzung Stabschnittgrößen")));

    // The rule at y 100 mm of the printable area lies 105 mm from the paper's
    // top edge: row 105 / 25.4 * 600 = 2480 at 600 dpi; 12 device pixels thick.
    const QImage crop = renderCrop(pdf, 1, 2300, 2380, 100, 200);
    ASSERT_FALSE(crop.isNull());
    int dark = 0, first = -1;
    for (int y = 0; y < crop.height(); ++y) {
        if (qGray(crop.pixel(50, y)) < 128) {
            ++dark;
            if (first < 0)
                first = y;
        }
    }
    EXPECT_NEAR(dark, 12, 1);
    EXPECT_NEAR(first + dark / 2.0, 100.3, 2.0);
}

TEST_F(PrinterTest, HiddenPictureBoxPastedOntoThePage)
{
    // As the printouts do: draw into a hidden box, make its image the
    // picture, paint that onto the page, then clear the box for the screen.
    PictureBox box;
    box.Move(0, 0, 200 * 15, 100 * 15);
    box.setScaleMode(vbPixels);
    box.Line(0, 0, 99, 99, 0x0000FF, LineKind::FilledBox);   // left half red
    box.Line(100, 0, 199, 99, 0xFF0000, LineKind::FilledBox); // right half blue
    box.setAutoRedraw(false);
    box.setPicture(box.Image());

    Printer& pr = Printer::instance();
    pr.setOutputPdf(pdf);
    pr.PaintPicture(box.Picture(), 20, 50, 100, 40); // 20..120 mm across, 50..90 mm down
    pr.EndDoc();

    box.setPicture(QImage());
    box.Cls();
    box.setAutoRedraw(true);
    EXPECT_EQ(box.Image().pixelColor(50, 50), QColor(Qt::white));

    // On paper, 5 mm more each way: x 45 mm (left half), 120 mm (right half),
    // 135 mm (beside the picture), y 75 mm.
    const auto px = [](double mm) { return int(mm / 25.4 * 600); };
    const QImage left = renderCrop(pdf, 1, px(45), px(75), 4, 4);
    const QImage right = renderCrop(pdf, 1, px(120), px(75), 4, 4);
    const QImage outside = renderCrop(pdf, 1, px(135), px(75), 4, 4);
    ASSERT_FALSE(left.isNull());
    EXPECT_TRUE(roughly(left.pixelColor(2, 2), QColor(Qt::red))) << left.pixelColor(2, 2).name().toStdString();
    EXPECT_TRUE(roughly(right.pixelColor(2, 2), QColor(Qt::blue))) << right.pixelColor(2, 2).name().toStdString();
    EXPECT_TRUE(roughly(outside.pixelColor(2, 2), QColor(Qt::white)));
}

TEST_F(PrinterTest, SamePrintoutOnTheRecordingSurface)
{
    RecordingCanvas rec = RecordingCanvas::printerPage();
    printTwoPages(rec);
    EXPECT_EQ(rec.texts(1), QStringList({QStringLiteral("Seite 1"), QStringLiteral("Lastzusammenstellung")}));
    EXPECT_EQ(rec.texts(2),
              QStringList({QStringLiteral("Seite 2"), QStringLiteral("Fortsetzung Stabschnittgrößen")}));
    EXPECT_EQ(rec.documentsEnded(), 1);
    const RecordedPrimitive* mark = rec.findText(QStringLiteral("Seite 2"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->p1, QPointF(150, 5));
    EXPECT_EQ(mark->page, 2);
    EXPECT_EQ(rec.primitives()[2].drawWidth, 12);
    EXPECT_NEAR(rec.ScaleWidth(), 200.0, 1e-9);
    EXPECT_NEAR(rec.ScaleHeight(), 287.0, 1e-9);
}

TEST_F(PrinterTest, KillDocDiscardsAndKeepsTheOlderFile)
{
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    Printer& pr = Printer::instance();
    pr.setOutputPdf(pdf);
    pr.Print(QStringLiteral("verworfen"));
    pr.NewPage();
    EXPECT_TRUE(pr.documentOpen());
    EXPECT_EQ(pr.Page(), 2);
    pr.KillDoc();
    EXPECT_FALSE(pr.documentOpen());
    EXPECT_EQ(pr.Page(), 1);
    pr.KillDoc(); // no document: nothing happens
    pr.Print(QString()); // an empty line starts a document too
    EXPECT_TRUE(pr.documentOpen());
    pr.KillDoc();
    pr.EndDoc();
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("alt"));
}

TEST_F(PrinterTest, OnlyAWholePdfReplacesTheOlderFile)
{
    Printer& pr = Printer::instance();
    pr.setOutputPdf(pdf);
    printTwoPages(pr);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    EXPECT_TRUE(isWholePdf(whole));
    // A lost buffer in the middle, a cut end, no end line, nothing at all.
    QByteArray lost = whole;
    lost.remove(whole.size() / 2, 4096);
    for (const QByteArray& broken : {lost, whole.left(whole.size() / 2), whole.left(whole.size() - 7), QByteArray()})
        EXPECT_FALSE(isWholePdf(broken)) << broken.size();

    // A save that fails on the way keeps the first document and says so.
    test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Die PDF-Datei \u201E") + pdf + QStringLiteral("\u201C konnte nicht gespeichert werden"));
    Context::instance().setDiskFault({whole.size() / 2, false});
    printTwoPages(pr);
    Context::instance().setDiskFault({});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), whole);
}

TEST_F(PrinterTest, ACutDocumentOnAFullTempFolderKeepsTheOlderFile)
{
    const QString disk = test::testProgramFolder() + QStringLiteral("tmp");
    const QByteArray old("%PDF-alt");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const int code = test::runOnFullTmpfs(disk,
        [&] { return qputenv("TMPDIR", QFile::encodeName(disk)); },
        [&](const QStringList& shown) {
            Printer& pr = Printer::instance();
            pr.setOutputPdf(pdf);
            printTwoPages(pr);
            QFile f(pdf);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != old)
                return 10;
            return shown.size() == 1 && shown[0].contains(QStringLiteral("unvollständig")) ? 0 : 11;
        });
    if (code == test::kChildCannotRun)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    EXPECT_EQ(code, 0);
}

TEST(RichTextBox, AFailedSaveKeepsTheOlderFile)
{
    const QString path = test::testProgramFolder() + QStringLiteral("b.rtf");
    RichTextBox box;
    box.setText(QStringLiteral("erster Bericht"));
    ASSERT_TRUE(box.SaveFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    box.setText(QStringLiteral("zweiter Bericht"));
    Context::instance().setDiskFault({-1, true});
    EXPECT_FALSE(box.SaveFile(path));
    Context::instance().setDiskFault({});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}

TEST_F(PrinterTest, WithoutAPrinterEveryCallIsSkipped)
{
    Printer& pr = Printer::instance();
    pr.setPrinterName(QStringLiteral("bramil-kein-drucker"));
    ASSERT_FALSE(pr.available());
    pr.Print(QStringLiteral("nichts"));
    pr.Line(0, 0, 10, 10);
    pr.Circle(5, 5, 2);
    pr.NewPage();
    EXPECT_EQ(pr.Page(), 1);
    EXPECT_FALSE(pr.documentOpen());
    pr.EndDoc();
    pr.KillDoc();
    EXPECT_GT(pr.TextHeight(QStringLiteral("lala")), 0.0); // layouts can still be measured
}

TEST_F(PrinterTest, PrintSetupHookChoosesThePrinter)
{
    PrintSetupChoice seen;
    setPrintSetupHook([&](PrintSetupChoice& c) {
        seen = c;
        c.pdfFile = pdf;
        c.orientation = vbPRORLandscape;
        c.copies = 3;
        c.paperSize = QPageSize(QPageSize::A5);
        return true;
    });
    PrintSetup dlg;
    dlg.PD_PrintSetup = true;
    dlg.ShowPrinter(0);
    EXPECT_FALSE(dlg.Cancelled());
    EXPECT_EQ(seen.copies, 1);
    Printer& pr = Printer::instance();
    EXPECT_EQ(pr.DeviceName(), pdf);
    EXPECT_EQ(pr.Copies(), 3);
    EXPECT_EQ(pr.Orientation(), vbPRORLandscape);
    pr.Print(QStringLiteral("quer"));
    pr.EndDoc();
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // A5 across: 210 x 148 mm.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 42[01]\\b"))))
        << info.toStdString();

    // Cancel keeps the printer as it was.
    setPrintSetupHook([](PrintSetupChoice& c) {
        c.copies = 7;
        return false;
    });
    PrintSetup again;
    again.ShowPrinter(nullptr);
    EXPECT_TRUE(again.Cancelled());
    EXPECT_EQ(pr.Copies(), 3);
}

TEST_F(PrinterTest, PdfThatCannotTakeItsPlaceIsReported)
{
    // The target name is taken by a folder: the finished document cannot be moved there.
    ASSERT_TRUE(QDir().mkpath(pdf));
    platform::test::ScriptedMessages msgs;
    msgs.expect(QStringLiteral("konnte nicht gespeichert werden"));
    Printer& pr = Printer::instance();
    pr.setOutputPdf(pdf);
    pr.Print(QStringLiteral("Seite 1"));
    pr.EndDoc();
    EXPECT_FALSE(pr.documentOpen());
    EXPECT_TRUE(QFileInfo(pdf).isDir());
    // The half-way file is gone.
    EXPECT_TRUE(QDir(platform::test::testProgramFolder()).entryList({QStringLiteral(".druck-*")}, QDir::Hidden | QDir::Files).isEmpty());
}
