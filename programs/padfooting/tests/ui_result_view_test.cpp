// The result view window: opening, pictures, copy and the RTF save.
#include "programs/padfooting/print/result_view.h"
#include "programs/padfooting/tests/ui_test_support.h"

#include "common/testing/result_view_steps.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>

namespace padfooting::test {
namespace {

class ResultView : public MainWindowTest {
protected:
    Form23* open()
    {
        form->ComErgEins->click();
        settle();
        return openWindow<Form23>();
    }
    void close(Form23* v)
    {
        v->ComEnde->click();
        settle();
    }
};

TEST_F(ResultView, OpensLockedOverTheDisabledMainWindow)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("meins"));
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(v->Rbox1->Locked());
    EXPECT_EQ(v->Rbox1->SelStart(), 0);
    const int pictures = int(v->Rbox1->Text().count(QChar(0xFFFC)));
    EXPECT_GE(pictures, 5); // covers, load directions, corners, groundwater, soil

    // Sketch and drawing go in at the caret; the clipboard stays the user's.
    v->Command1->click();
    EXPECT_EQ(v->Rbox1->Text().count(QChar(0xFFFC)), pictures + 2);
    EXPECT_TRUE(v->Rbox1->Locked());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));

    v->Command2->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Eingabedaten und Ergebnisse :\nPadora")));
    EXPECT_FALSE(v->Rbox1->Locked()); // the copy leaves the report editable
    EXPECT_EQ(v->Rbox1->SelStart(), 0);
    close(v);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(openWindow<Form23>(), nullptr);
}

TEST_F(ResultView, ButtonsHaveALightGreyFace)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    for (QPushButton* b : {v->Command1, v->ComSave, v->Command2, v->ComEnde})
        EXPECT_EQ(b->palette().color(QPalette::Button), QColor(192, 192, 192)) << b->toolTip().toStdString();
    close(v);
}

// The box above the row of the four picture buttons, each where the window
// puts it, in twips.
TEST_F(ResultView, BoxAndButtonsStandInTheirPlaces)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    struct Place {
        QWidget* control;
        double left, top, width, height;
    };
    const Place places[] = {
        {v->Rbox1, 120, 120, 15015, 9975},   {v->Command1, 12600, 10200, 735, 375},
        {v->ComSave, 13560, 10200, 375, 375}, {v->Command2, 14160, 10200, 375, 375},
        {v->ComEnde, 14760, 10200, 375, 375},
    };
    EXPECT_DOUBLE_EQ(platform::twipsWidth(v), 15270);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(v), 10695);
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->toolTip().toStdString());
        EXPECT_DOUBLE_EQ(platform::twipsLeft(p.control), p.left);
        EXPECT_DOUBLE_EQ(platform::twipsTop(p.control), p.top);
        EXPECT_DOUBLE_EQ(platform::twipsWidth(p.control), p.width);
        EXPECT_DOUBLE_EQ(platform::twipsHeight(p.control), p.height);
    }
    close(v);
}

TEST_F(ResultView, SaveTakesAnExistingFileAsChosenAfterTheQuestionAndCancelWritesNothing)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    // A name that is not there is refused.
    common::test::refusesANewName(messages, *dialogs, file(QStringLiteral("neu")), [&] { return v->ComSave_Click(); });
    // An existing file is replaced only after "Ja"; no extension is added
    // to the name chosen.
    common::test::replacesOnlyAfterYes(messages, *dialogs, file(QStringLiteral("bericht")),
                                       [&] { return v->ComSave_Click(); });
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("bericht.rtf"))));
    const QByteArray rtf = readAll(file(QStringLiteral("bericht")));
    ASSERT_TRUE(rtf.startsWith("{\\rtf"));

    // Read back: the bold title run, an umlaut, and a gamma in the Symbol font.
    QMap<QByteArray, QByteArray> fonts;
    const QRegularExpression entry(QStringLiteral(R"(\{\\f(\d+)\\\w+\\fcharset\d+ ([^;]*);\})"));
    for (auto it = entry.globalMatch(QString::fromLatin1(rtf)); it.hasNext();) {
        const auto mm = it.next();
        fonts[mm.captured(2).toLatin1()] = mm.captured(1).toLatin1();
    }
    ASSERT_TRUE(fonts.contains("Symbol"));
    EXPECT_TRUE(rtf.contains("\\fs28\\b\\cf") && rtf.contains("Eingabedaten und Ergebnisse :"));
    EXPECT_TRUE(rtf.contains("Bewehrungsabst\\'e4nde:"));
    EXPECT_TRUE(rtf.contains("{\\f" + fonts["Symbol"] + "\\fs24"));
    const QRegularExpression gamma(QStringLiteral(R"(\{\\f%1\\fs24[^ ]* \\u947\\'67\})").arg(QString::fromLatin1(fonts["Symbol"])));
    EXPECT_TRUE(gamma.match(QString::fromLatin1(rtf)).hasMatch());

    // Cancel writes nothing, not even to the name of the earlier save.
    writeAll(file(QStringLiteral("bericht")), "vorher");
    dialogs->cancelFile();
    EXPECT_FALSE(v->ComSave_Click());
    EXPECT_EQ(readAll(file(QStringLiteral("bericht"))), QByteArray("vorher"));
    close(v);
}

// The tables stand on the box's default stops, 720 twips (48 px) apart, and
// set none of their own; at 8 and at 10 pt every value stands under its
// heading, also where a text fills its stops exactly ("Schnee", "N [kN]",
// "sonst. veränderl. Lasten"), and each heading where the saved text's
// 120-twip (10 pt) or 96-twip (8 pt) characters put it.
TEST_F(ResultView, EveryColumnStandsUnderItsHeadingOnTheDefaultStops)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    v->Rbox1->resize(2000, 600);
    settle();
    for (QTextBlock b = v->Rbox1->document()->begin(); b.isValid(); b = b.next())
        ASSERT_FALSE(b.blockFormat().hasProperty(QTextFormat::TabPositions)) << b.text().toStdString();
    writeAll(file(QStringLiteral("stopps.rtf")), "alt");
    messages.expect(QStringLiteral("stopps.rtf ist bereits vorhanden"), platform::vbYes);
    dialogs->answerFile(file(QStringLiteral("stopps.rtf")));
    ASSERT_TRUE(v->ComSave_Click());
    const QByteArray rtf = readAll(file(QStringLiteral("stopps.rtf")));
    EXPECT_TRUE(rtf.contains("\\deftab720"));
    EXPECT_FALSE(rtf.contains("\\tx"));

    const auto headingAt = [&](const QString& heading) {
        QTextBlock b = v->Rbox1->document()->begin();
        while (b.isValid() && !b.text().startsWith(heading))
            b = b.next();
        return b.isValid() ? fieldStarts(*v->Rbox1, b) : QList<double>();
    };
    // "Lastfall" (960 twips) and four tabs: 3600 twips; "N [kN]" fills its
    // stop and "Hx [kN]" starts two stops on.
    const QList<double> loads = headingAt(QStringLiteral("Lastfall\t\t\t\tN [kN]"));
    ASSERT_GE(loads.size(), 3);
    EXPECT_NEAR(loads[1], 3600 / 15, 0.5);
    EXPECT_NEAR(loads[2], 5040 / 15, 0.5);
    // 8 pt: "LFK Nr." (672 twips) keeps its stop, "(ex/bx)² + (ey/by)²"
    // from 2160 ends at 3984, so "|ex|/bx + |ey|/by" stands at 4320.
    const QList<double> eccentricity = headingAt(QStringLiteral("LFK Nr.\tex [cm]"));
    ASSERT_EQ(eccentricity.size(), 6);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(eccentricity[k], QList<int>({0, 720, 1440, 2160, 4320, 6480})[k] / 15, 0.5) << k;

    expectColumnsUnderHeading(*v->Rbox1, QStringLiteral("Lastfall\t\t\t\tN [kN]"), 7);
    expectColumnsUnderHeading(*v->Rbox1, QStringLiteral("LFK Nr.\tex [cm]"), 1);
    expectColumnsUnderHeading(*v->Rbox1, QStringLiteral("LFK\tPunkt 1"), 1);
    close(v);
}

} // namespace
} // namespace padfooting::test
