// The system values in the printout and the report, and the result view.
#include "ui_test_support.h"

#include "programs/rafterpurlin/print/chapters.h"
#include "programs/rafterpurlin/print/result_view.h"

#include "common/testing/result_view_steps.h"

#include "platform/core/context.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/rich_text.h"

#include <QFile>
#include <QPushButton>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::readAll;
using rafterpurlin::test::settle;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// Fixture shared by the tests here. A test sets values through m(), then lets a chapter draw on a
// RecordingCanvas or lets report() fill a text box, and compares texts, positions in mm and pages.
// No printer is involved, since the canvas keeps what was drawn as a list of primitives.
class Report : public MainWindowTest {
protected:
    // Gives the form's own model by reference, so what a test writes here is what both media read:
    // report() is handed just the state and still shows it. The values stay until the test
    // overwrites them, so tests that loop over cases set each value they vary in every round.
    Model& m() { return form->model(); }
    // A purlin of n spans of 5 m with supports 12 cm wide.
    void spans(int n)
    {
        // The lengths and widths are indexed from 1, and n spans rest on n + 1 supports, so
        // spans(2) fills span lengths 1 to 2 and support widths 1 to 3.
        Position& in = m().in;
        in.SpanCount = Int16(n);
        for (int i = 1; i <= n; ++i)
            in.SpanLength(i) = 5.0;
        for (int i = 1; i <= n + 1; ++i)
            in.SupportWidth(i) = 12;
    }
    // Runs the system values chapter on its own and leaves its end position in endY. Unlike the
    // tests of the later chapters it neither draws a page frame nor sets PrintY first, so the
    // chapter begins where a new printout stands.
    void printSystemValues(platform::RecordingCanvas& page, bool picture)
    {
        PurlinPrintout p(page, state, form->settingsFiles());
        // The option alone decides about the picture. The supplier below is set in both cases, and
        // with the option off the heading still stands at its height without a picture.
        p.opt.PrintSystemGraphic = picture;
        // A blank image stands in for the drawing, because the tests look at the room the picture
        // takes and not at its content.
        p.systemPicture = [] {
            QImage img(160, 49, QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        };
        ChapterOut o{&p, nullptr, state, m(), p.systemPicture};
        SystemValuesChapter(o);
        // The printout is local to this helper, so its final PrintY has to be copied out before it
        // is destroyed.
        endY = p.PrintY;
    }
    // Builds the report from the current state in a new box on each call, so a test can change a
    // value and call it again without text from the earlier report in the result.
    QString report()
    {
        platform::RichTextBox box;
        BuildResultView(box, state);
        return box.Text();
    }
    // Finds the first recorded text equal to t as a whole, in drawing order, or null if there is
    // none. Blanks at either end count. The pointer leads into the page's own list, so it may be
    // used only as long as that page lives and nothing more is drawn on it.
    static const platform::RecordedPrimitive* text(const platform::RecordingCanvas& page, const QString& t)
    {
        for (const platform::RecordedPrimitive& p : page.primitives())
            if (p.kind == Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    // PrintY after the last printSystemValues call, in mm from the top of the page.
    double endY = 0;
};

} // namespace

// Calls purlinKindText on a bare Position, without form or printout, so just the choice of the
// sentence is tested.
TEST_F(Report, PurlinKindSentence)
{
    struct Case {
        int edge, roof, high;
        const char* text;
    };
    // EdgePurlin is asked first: 0 gives the middle sentence whatever the roof. For an edge
    // purlin, roof form 3 tells the high eaves (1) from the low eaves (2), while forms 1 and 2
    // give the same sentence for HighEaves 1 and 2.
    for (const Case& k : {Case{-1, 3, 1, "Nachweise für eine Randpfette an der hohen Traufseite!"},
                          Case{-1, 3, 2, "Nachweise für eine Randpfette an der niedrigen Traufseite!"},
                          Case{-1, 1, 1, "Nachweise für eine Randpfette am Traufrand!"},
                          Case{-1, 2, 2, "Nachweise für eine Randpfette am Traufrand!"},
                          Case{0, 3, 1, "Nachweise für eine Pfette im mittleren Dachbereich (keine Randpfette)!"}}) {
        Position in;
        in.EdgePurlin = Int16(k.edge);
        in.RoofForm = Int16(k.roof);
        in.HighEaves = Int16(k.high);
        EXPECT_EQ(purlinKindText(in), QString::fromUtf8(k.text)) << k.edge << k.roof << k.high;
    }
}

// Checks the layout relative to the heading "Systemwerte :". Remarks and picture push the heading
// down, and the lines and tables below must move with it by the same amount.
TEST_F(Report, PrintedSystemValuesPlaceTheirLinesAndTables)
{
    // The separator lives in the one shared Context, so each test that compares numbers sets the
    // one it expects instead of relying on what ran before.
    platform::Context::instance().setDecimalSeparator(QChar(','));
    spans(1);
    Position& in = m().in;
    in.CantileverLeft = 1.5;
    in.CantileverRight = 0;
    in.RoofPitch = 10;
    in.InfluenceWidth = 250;
    // 12.25 has an exact float value, so one decimal is a true tie. The expected "12,3" thus also
    // fixes that a half is rounded up; rounding to the even digit would give "12,2".
    in.BuildingDepth = 12.25f;
    in.HingeCount = 0;
    m().PositionNumber = QStringLiteral("7");
    m().PositionText = QStringLiteral("Pfette");

    // Without remarks and picture "Systemwerte :" stands at 45; with three
    // remark lines at 60; with the picture 58 mm lower.
    struct Case {
        int remarks;
        bool picture;
        double heading;
    };
    for (const Case& k : {Case{0, false, 45}, Case{3, false, 60}, Case{0, true, 103}}) {
        // The unused lines are emptied as well, because the model keeps its remarks from one case
        // to the next. Otherwise the third case would still carry the three lines of the second.
        for (int i = 1; i <= 3; ++i)
            m().remarks.PreliminaryRemarkLines(i) = i <= k.remarks ? QStringLiteral("Vorbemerkung %1").arg(i) : QString();
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        printSystemValues(page, k.picture);
        const platform::RecordedPrimitive* h = text(page, QStringLiteral("Systemwerte :"));
        // The searches return null for a missing text, so ASSERT stands wherever the pointer is
        // used next. A failure there ends the whole test, including the cases still to come.
        ASSERT_NE(h, nullptr);
        EXPECT_DOUBLE_EQ(h->p1.y(), k.heading) << k.remarks << k.picture;
        EXPECT_TRUE(h->font.underline);
        const platform::RecordedPrimitive* pos = text(page, QStringLiteral("Position: 7  Pfette"));
        ASSERT_NE(pos, nullptr);
        // The position line stays at y 28 in all three cases, so remarks and picture are placed
        // below it.
        EXPECT_EQ(pos->p1, QPointF(20, 28));
        if (k.remarks == 3) {
            const platform::RecordedPrimitive* r3 = text(page, QStringLiteral("Vorbemerkung 3"));
            ASSERT_NE(r3, nullptr);
            // The third remark at 50 leaves 10 mm to the heading at 60.
            EXPECT_DOUBLE_EQ(r3->p1.y(), 50);
            EXPECT_EQ(r3->font.name, QStringLiteral("Courier New"));
        }
        // Lines 6, then 4 mm apart below the sentence at heading + 8.
        const platform::RecordedPrimitive* width = text(page, QStringLiteral("Einflussbreite für eine Pfette = 250,0 cm"));
        ASSERT_NE(width, nullptr);
        EXPECT_DOUBLE_EQ(width->p1.y(), k.heading + 14);
        const platform::RecordedPrimitive* left = text(page, QStringLiteral("1,50 m"));
        ASSERT_NE(left, nullptr);
        // Three lines of 4 mm below the influence width: with the heading at 45 the width stands
        // at 59 and the left cantilever at 71. Values have their own column at x 63, so the text
        // is searched without its caption.
        EXPECT_EQ(left->p1, QPointF(63, k.heading + 14 + 12));
        EXPECT_NE(text(page, QStringLiteral("12,3 m")), nullptr) << "building depth with one decimal";
        EXPECT_NE(text(page, QStringLiteral("10 °")), nullptr);
        EXPECT_NE(text(page, QStringLiteral("Lagerbreite [cm]")), nullptr);
        // One span row, two support rows: support 2 in the row below span 1.
        const platform::RecordedPrimitive* span = text(page, QStringLiteral("5,000"));
        ASSERT_NE(span, nullptr);
        int supports = 0;
        // Both supports print the same "12,0", which text() could not tell apart, so the cells are
        // counted. The x of the width column keeps equal numbers elsewhere on the page out of the
        // sum.
        for (const platform::RecordedPrimitive& p : page.primitives())
            supports += p.kind == Kind::Text && p.text == QStringLiteral("12,0") && p.p1.x() == 88;
        EXPECT_EQ(supports, 2);
        // Without hinges the chapter ends 12 mm below the last support row.
        const platform::RecordedPrimitive* last = text(page, QStringLiteral("2"));
        ASSERT_NE(last, nullptr);
        // A lone "2" could come from another cell, so the column x 73 confirms that the number of
        // the second support was found before its y is used for the chapter's end.
        EXPECT_EQ(last->p1.x(), 73);
        EXPECT_DOUBLE_EQ(endY, last->p1.y() + 12);
        EXPECT_EQ(page.findText(QStringLiteral("Gelenk Nummer")), nullptr);
    }
}

// Covers both ways the hinge table meets the end of a page: it begins on page 1 and is continued,
// or it begins as a whole on page 2.
TEST_F(Report, HingeTableStartsOrContinuesOnANewPage)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    spans(20);
    Position& in = m().in;
    in.HingeCount = 20;
    for (int n = 1; n <= 20; ++n)
        in.HingePosition(n) = 2.5 + 5.0 * (n - 1);
    // Remarks would push everything down and could change which page the table falls on.
    for (int i = 1; i <= 3; ++i)
        m().remarks.PreliminaryRemarkLines(i).clear();
    struct Case {
        bool picture;
        int headerPage;      // where "Gelenk Nummer" stands
        bool continuation;   // the rows go on under "Fortsetzung Gelenke :"
    };
    // 20 span rows end low on the page; with the picture at or below 230.
    for (const Case& k : {Case{false, 1, true}, Case{true, 2, false}}) {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        printSystemValues(page, k.picture);
        const platform::RecordedPrimitive* h = text(page, QStringLiteral("Gelenk Nummer"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, k.headerPage) << k.picture;
        if (k.headerPage == 2) {
            EXPECT_DOUBLE_EQ(h->p1.y(), 32) << "the table top at 30, captions 2 mm below";
        }
        const platform::RecordedPrimitive* cont = text(page, QStringLiteral("Fortsetzung Gelenke :"));
        // Comparing the two truth values tests both directions: the heading must be there in the
        // first case and must be missing in the second.
        EXPECT_EQ(cont != nullptr, k.continuation) << k.picture;
        if (cont) {
            EXPECT_EQ(cont->p1, QPointF(20, 30));
            EXPECT_EQ(cont->font.size, 10);
        }
        // Finding the last hinge in its column shows that the rows go on to the end across the
        // page change.
        const platform::RecordedPrimitive* lastHinge = text(page, QStringLiteral("97,500"));
        ASSERT_NE(lastHinge, nullptr);
        EXPECT_EQ(lastHinge->p1.x(), 53);
    }
}

// Fixes the exact wording, tabs and blank lines of the report. Its number formats are its own: the
// same building depth of 12.25 m is "12,250 m" here and "12,3 m" in the printout, and a cantilever
// has three decimals instead of two.
TEST_F(Report, ReportHeaderAndSystemValuesKeepTheirWording)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    spans(2);
    Position& in = m().in;
    in.CantileverLeft = 1.5;
    in.CantileverRight = 0.25f;
    in.BuildingDepth = 12.25f;
    // Yes/no values of this kind use -1 for yes and 0 for no. With yes the report adds the
    // sentence that there are no checks in the y direction.
    in.HeldInY = -1;
    in.HingeCount = 1;
    in.HingePosition(1) = 6.25;
    m().ProjectName = common::Cell(QStringLiteral("Halle"));
    m().PositionNumber = QStringLiteral("7");
    m().PositionText = QStringLiteral("Pfette");
    m().ProjectDate = QStringLiteral("19.12.2026");
    // One filled remark between two empty ones fixes the blank lines around the remark block as
    // well as its text.
    m().remarks.PreliminaryRemarkLines(1) = QString();
    m().remarks.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
    m().remarks.PreliminaryRemarkLines(3) = QString();
    m().remarks.RemarkLineCount = 0;
    const QString t = report();
    // Each part is a run of several lines, so the order and the blank lines inside a part are
    // tested, but not what stands between two parts. The influence width of 300,0 cm and the pitch
    // of 10° are values the fixture brings along.
    for (const char* part :
         {"\n\nEingabedaten und Ergebnisse :\nSparrenpfetten nach DIN 1052 (2008)\n\nProjekt :\tHalle\n"
          "Position :\t7\tPfette\nDatum :\t19.12.2026\n\nVorbemerkung\n\n\nSystemwerte :\n\n",
          "Die Pfette ist in y-Richtung gehalten (Verschalung o.Ä.) -> keine Nachweise für diese Richtung!\n\n",
          "Einflussbreite für eine Pfette = 300,0 cm\n\nAnzahl Felder = 2\nDachneigung = 10 °\n"
          "Kragarm links = 1,500 m\nKragarm rechts = 0,250 m\nGebäudetiefe d = 12,250 m\n\n",
          "Feld\tFeldlänge [m]\n1\t5,000\n2\t5,000\n\nLager\tAuflagerbreite [cm]\n1\t12,0\n2\t12,0\n3\t12,0\n",
          "\nGelenk Nummer\tAbstand vom linken Trägerende [m]\n1\t\t\t6,250\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(part))) << part << "\n---\n" << t.toStdString();
    // Ties the last hinge row to the heading of the loads, so nothing can slip in between the two
    // sections unnoticed.
    EXPECT_TRUE(t.contains(QStringLiteral("6,250\n\n\nBelastung :\n\nEigengewichtslasten:\n"))) << t.toStdString();
    // Without remark lines the report ends with seven line feeds after the last section.
    // The hinge row without a combination (none before a calculation).
    EXPECT_TRUE(t.contains(QStringLiteral("\n1\t\t0,00\t\t0,00\t\t\n\n"))) << t.toStdString();
    // The design's last line and its line feed, then seven.
    EXPECT_TRUE(t.endsWith(QStringLiteral("Kragarm = 0,00 cm\n\n\n\n\n\n\n\n"))) << t.toStdString();
}

// The project data dialog fills the suite's project data; the report and
// the printout show them before the position is ever saved.
TEST_F(Report, ProjectDataAsEnteredWithoutSaving)
{
    common::ProjectData& pd = state.suite.project;
    pd.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
    pd.PositionNumber = common::Cell(QStringLiteral("7"));
    pd.PositionText = QStringLiteral("Pfette");
    pd.ProjectDate = common::Cell(QStringLiteral("01.02.2026"));
    form->Toolbar1_ButtonClick(14);
    // The dialog is not run in a loop of its own here; the form hands out the open one, and the
    // cast is null if it is of another kind.
    auto* w = dynamic_cast<ResultViewDialog*>(form->openDialog());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Rbox1->Text().contains(
        QStringLiteral("Projekt :\tHalle Nord\nPosition :\t7\tPfette\nDatum :\t01.02.2026\n")))
        << w->Rbox1->Text().left(200).toStdString();
    // The first dialog has to be closed and its pending events handled before the next button is
    // pressed, or openDialog() could still return the old one.
    w->ComEnde_Click();
    settle();

    // A new number tells a fresh transfer from a leftover of the first dialog, which had already
    // taken over "7".
    pd.PositionNumber = common::Cell(QStringLiteral("8"));
    form->Toolbar1_ButtonClick(20);
    ASSERT_NE(form->openDialog(), nullptr);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    // Printed while the second dialog is still open, so the new number must have been taken over
    // when the dialog opened and not when it closes.
    printSystemValues(page, false);
    EXPECT_NE(text(page, QStringLiteral("Position: 8  Pfette")), nullptr);
    form->openDialog()->unload(platform::vbFormCode);
    settle();
}

// Follows the result view from the toolbar button to its closing: what it shows, how it locks the
// main form, and how it saves.
TEST_F(Report, ResultViewOpensFromTheToolbarAndSavesRtf)
{
    form->Toolbar1_ButtonClick(14);
    auto* w = dynamic_cast<ResultViewDialog*>(form->openDialog());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Eingabewerte / Ergebnisse"));
    // The main form is locked as long as the view is open and, as the last line of the test
    // checks, is free again after it is closed. The inputs can therefore not change under a report
    // on display.
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(w->Rbox1->Text().contains(QStringLiteral("Systemwerte :")));
    // No pointer of their own over the buttons: the ordinary arrow.
    for (QPushButton* b : {w->Command1, w->ComSave, w->Command2, w->ComEnde})
        EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor) << b->toolTip().toStdString();
    // The caret stands at the start although the whole report has been filled in, so the view
    // opens at its beginning.
    EXPECT_EQ(w->Rbox1->SelStart(), 0);
    // Only a file that is there is taken, and the report replaces it under
    // the name as chosen after the question: no ".rtf" is added.
    common::test::refusesANewName(messages, *dialogs, file(QStringLiteral("neu")), [&] { return w->ComSave_Click(); });
    const QString path = file(QStringLiteral("bericht"));
    common::test::replacesOnlyAfterYes(messages, *dialogs, path, [&] { return w->ComSave_Click(); });
    // The content is RTF whatever the name says; the chosen name here has no extension.
    EXPECT_TRUE(readAll(path).startsWith("{\\rtf1"));
    EXPECT_TRUE(readAll(path).contains("Systemwerte :"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".rtf")));
    w->ComEnde_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

namespace {

// One row of the table for the loads chapter: the inputs first, then what each medium must show
// for them. The flags are turned into the model's own values, some of them -1 and 0, in the test's
// loop.
struct SnowCase {
    const char* place;
    bool freeSk;
    // A code and not the printed zone: 2 appears as "1a" and 5 as "3".
    int zone;
    bool lowland;
    bool edge;
    bool overhang;
    bool guard;
    // Compared as whole texts, so the blank at the end of an entry such as "0,85 kN/m² GFL " is
    // part of the expectation.
    QStringList printed;   // texts of the printout
    QStringList absent;    // texts it must not have
    // Looked for with a line feed on both sides, so an entry must be a complete line, including
    // its closing blanks.
    QStringList reported;  // lines of the report
};

} // namespace

// Prints the loads chapter and builds the report from the same values, since the two word the same
// facts differently.
TEST_F(Report, DeadLoadsAndSnowInBothMedia)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    // The cases differ in what hides a line. A freely chosen sk removes place, zone and altitude.
    // The eaves overhang needs an edge purlin: case 2 has the overhang switched on but no edge
    // purlin and prints no load for it, case 3 is an edge purlin with it switched off and says so.
    // The lowland note promises the 2,3-fold snow for code 2 but denies it for code 5.
    const QList<SnowCase> cases = {
        {"Bremen", false, 2, true, true, true, true,
         {"Ort = Bremen", "1a", "-> norddeutsche Tiefebene d.h. alternativ 2,3-facher Schnee", "120 m",
          "0,85 kN/m² GFL ", "0,68 kN/m² GFL (mue = 0,80 [-]) --> 1,00-fach", "1,000 [-] (Schneeanhäufung etc.)",
          "Schneeüberhang an Traufe wird mit Se = 0,125 kN/m angesetzt!",
          "Schneefanggitter vorhanden im Abstand (Grundmaß) 1,000 m von der Traufe! Last Fs = 0,000 kN/m"},
         {"Schneelast sk wurde frei gewählt!", "Kein Schneefanggitter vorhanden!"},
         {"Ort = Bremen",
          "Schneelastzone = 1a  --> norddeutsche Tiefebene d.h. 2,3-fache Schneelast werden als außergew.LF mit "
          "untersucht! ",
          "Höhe A über NN = 120 m", "Schneelast s = 0,68 kN/m² GFL (mue = 0,80 [-]) --> 1,00-fach",
          "Erhöhungsfaktor für Schnee (Schneeanhäufung etc.) = 1,000 [-]",
          "--> Schneeüberhang an Traufe wird mit Se = 0,125 kN/m angesetzt!", "--> Schneefanggitter vorhanden "}},
        {"", true, 5, true, false, true, false,
         {"Schneelast sk wurde frei gewählt!", "0,68 kN/m² GFL (mue = 0,80 [-]) --> 1,00-fach",
          "Kein Schneefanggitter vorhanden!"},
         {"Ort = ", "Schneelastzone = ", "Höhe A über NN = ", "Schneeüberhang an Traufe wird mit Se = "},
         {"Schneelast sk wurde frei gewählt!", "--> Kein Schneefanggitter vorhanden!"}},
        {"", false, 5, true, true, false, false,
         {"3", "-> norddeutsche Tiefebene aber Schneezone 3, d.h. keine 2,3-fache Schneelast als außergew.LF!",
          "Schneeüberhang an Traufe wird nicht angesetzt!"},
         {},
         {"Schneelastzone = 3  --> norddeutsche Tiefebene aber Schneezone 3, d.h. keine 2,3-fache Schneelast als "
          "außergew.LF ! ",
          "--> Schneeüberhang an Traufe wird nicht angesetzt!"}},
    };
    for (const SnowCase& k : cases) {
        Position& in = m().in;
        in.PlaceName = QString::fromUtf8(k.place);
        m().SnowLoadFreelyChosen = k.freeSk ? -1 : 0;
        in.SnowZone = Int16(k.zone);
        in.NorthLowlandSnow = k.lowland;
        in.EdgePurlin = k.edge ? -1 : 0;
        in.SnowOverhangOn = k.overhang;
        in.SnowGuardOn = k.guard;
        in.ReservedValue = 1; // the guard's distance from the eaves
        in.SiteAltitude = 120;
        in.SnowLoadSk = 0.85f;
        in.SnowIncreaseFactor = 1;
        // s = 0,8 * 0,85 = 0,68
        m().roofLoads.SnowShapeCoefficient = 0.8f;
        // No calculation is run in this test, so the results the chapter prints are entered by
        // hand to match sk and the coefficient.
        m().roofLoads.SnowLoadComponents[1] = 0.68f;
        m().roofLoads.SnowOverhangLoad = 0.125;

        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        // Set after the frame so that the chapter really begins at 100. The dead loads take 27 mm,
        // which puts the snow heading at 127.
        p.PrintY = 100;
        ChapterOut o{&p, nullptr, state, m(), {}};
        LoadsChapter(o);
        for (const QString& t : k.printed)
            EXPECT_NE(text(page, t), nullptr) << t.toStdString();
        for (const QString& t : k.absent)
            EXPECT_EQ(page.findText(t), nullptr) << t.toStdString();
        const platform::RecordedPrimitive* h = text(page, QStringLiteral("Schneelast: DIN 1055-5:2005-07"));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->p1, QPointF(20, 127));
        EXPECT_TRUE(h->font.bold);
        // The first line under the heading is 4 mm lower.
        const platform::RecordedPrimitive* first =
            text(page, k.place[0] ? QStringLiteral("Ort = Bremen")
                                  : (k.freeSk ? QStringLiteral("Schneelast sk wurde frei gewählt!")
                                              : QStringLiteral("Schneelastzone = ")));
        ASSERT_NE(first, nullptr);
        EXPECT_DOUBLE_EQ(first->p1.y(), 131);

        const QString t = report();
        for (const QString& line : k.reported)
            EXPECT_TRUE(t.contains(QLatin1Char('\n') + line + QLatin1Char('\n'))) << line.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("\nBelastung :\n\nEigengewichtslasten:\nDacheindeckung = 0,55 kN/m² DFL\n"
                                              "Dachausbau = 0,30 kN/m² DFL\nEigengewicht Balken = 6,000 kN/m³\n\n"
                                              "Schneelast: DIN 1055-5:2005-07\n")));
        // An empty place name drops the whole line from the report, caption included.
        EXPECT_EQ(t.contains(QStringLiteral("Ort = ")), k.place[0] != 0);
    }
}

// The dead loads stay together on the page where they begin, even this low. The snow block is the
// first to ask whether there is still room.
TEST_F(Report, DeadLoadsPrintWithoutPageCheckThenSnowTurnsThePage)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.PrintPageFrame();
    // From 220 the last dead load line comes to 240, still on page 1, although that is already
    // below the limit the snow block uses.
    p.PrintY = 220;
    ChapterOut o{&p, nullptr, state, m(), {}};
    LoadsChapter(o);
    const platform::RecordedPrimitive* heading = text(page, QStringLiteral("Belastung: "));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->p1, QPointF(20, 220));
    EXPECT_TRUE(heading->font.underline);
    const platform::RecordedPrimitive* weight = text(page, QStringLiteral("6,000 kN/m³"));
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->p1, QPointF(100, 240));
    EXPECT_EQ(weight->page, 1);
    // 220 + 27 = 247 lies at or below the snow block's 230.
    const platform::RecordedPrimitive* snow = text(page, QStringLiteral("Schneelast: DIN 1055-5:2005-07"));
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->page, 2);
    EXPECT_EQ(snow->p1, QPointF(20, 30));
}

// Checks how the wind zone code is put into words and when the terrain line gives way to the note
// on the simplified method.
TEST_F(Report, WindZoneAndTerrainTexts)
{
    struct Case {
        int zone;
        float height;
        const char* zoneText;
        const char* terrain; // the printed value beside "GelKategorie = "
    };
    const char* simple = "nicht erforderlich, da vereinfachtes Verfahren!";
    const char* inland = "Mischprofil Geländekategorie II und III (Binnenland)";
    // The pairs lie on both sides of a height limit that depends on the zone: code 7 is still
    // simplified at 25 m and no longer at 25.01 m, code 8 changes between 10 m and 10.01 m. The
    // limit itself belongs to the simplified side. Codes 7 and 8 both print zone 4, but with
    // different regions.
    for (const Case& k : {Case{7, 25.0f, "4 (Küste der Nord- und Ostsee und Inseln der Ostsee)", simple},
                          Case{7, 25.01f, "4 (Küste der Nord- und Ostsee und Inseln der Ostsee)", inland},
                          Case{1, 8.0f, "1 (Binnenland)", simple},
                          Case{3, 8.0f, "2 (Küste und Inseln der Ostsee)", simple},
                          Case{8, 10.0f, "4 (Inseln der Nordsee)", simple},
                          Case{8, 10.01f, "4 (Inseln der Nordsee)", inland}}) {
        Position& in = m().in;
        in.WindZone = Int16(k.zone);
        in.BuildingHeight = k.height;
        // Stays the same in all cases, so the change of the terrain text comes from zone and
        // height alone.
        in.TerrainCategory = 1;
        // With a freely chosen pressure the zone and terrain lines are left out, and there would
        // be nothing to compare.
        m().VelocityPressureFreelyChosen = false;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        p.PrintY = 40;
        ChapterOut o{&p, nullptr, state, m(), {}};
        LoadsChapter(o);
        const platform::RecordedPrimitive* zone = text(page, QString::fromUtf8(k.zoneText));
        ASSERT_NE(zone, nullptr) << k.zone;
        EXPECT_EQ(zone->p1.x(), 100);
        const platform::RecordedPrimitive* terrain = text(page, QString::fromUtf8(k.terrain));
        ASSERT_NE(terrain, nullptr) << k.zone << " " << k.height;
        // The terrain stands three lines of 4 mm below the zone.
        EXPECT_EQ(terrain->p1.y(), zone->p1.y() + 12);
        const QString t = report();
        EXPECT_TRUE(t.contains(QStringLiteral("\nWindzone = ") + QString::fromUtf8(k.zoneText) + QLatin1Char('\n')));
        EXPECT_TRUE(t.contains(QStringLiteral("\nGelKategorie = ") + QString::fromUtf8(k.terrain) + QLatin1Char('\n')));
    }
}

// Takes the options that remove, replace or add wind lines, first for a flat roof with a freely
// chosen pressure, then for an edge purlin with underwind.
TEST_F(Report, WindOptionsInBothMedia)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    Position& in = m().in;
    in.PlaceName.clear();
    in.VelocityPressure = 0.65f;
    // The roof form is given but does not show: with FlatRoof set both media name a flat roof and
    // add the parapet height and the roof area.
    in.RoofForm = 1;
    in.ParapetHeight = 0.5f;
    in.FlatRoofArea = 2;
    in.FlatRoofPositiveCpe = -1;
    // With the eaves underwind off, the switch for 90° prints nothing by itself. The gable
    // underwind does not depend on it and has its own line in the report.
    in.UnderwindOn = false;
    in.Underwind90On = true;
    in.GableUnderwindOn = true;
    in.ConstantWindOn = -1;
    in.ConstantWindPressure = 0.4f;
    m().FlatRoof = true;
    m().VelocityPressureFreelyChosen = true;

    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.PrintPageFrame();
    p.PrintY = 40;
    ChapterOut o{&p, nullptr, state, m(), {}};
    LoadsChapter(o);
    // A free q: no zone, height, qref or terrain; the free line before q.
    for (const char* gone : {"Windzone = ", "Höhe über Grund = ", "Geschwindigkeitsdruck qref = ", "GelKategorie = ",
                             "Unterwind wird berücksichtigt", "Unterwind wird auch"})
        EXPECT_EQ(page.findText(QString::fromUtf8(gone)), nullptr) << gone;
    const platform::RecordedPrimitive* free = text(page, QStringLiteral("Windstaudruck q wurde frei gewählt!"));
    const platform::RecordedPrimitive* q = text(page, QStringLiteral("Windstaudruck q = "));
    ASSERT_NE(free, nullptr);
    ASSERT_NE(q, nullptr);
    // In the printout the note on the free choice comes one line before the value. The report has
    // them the other way round, as the long text below shows.
    EXPECT_EQ(q->p1.y(), free->p1.y() + 4);
    EXPECT_NE(text(page, QStringLiteral("0,65 kN/m²")), nullptr);
    EXPECT_NE(text(page, QStringLiteral("Flachdach")), nullptr);
    EXPECT_NE(text(page, QStringLiteral("0,500 m")), nullptr);
    EXPECT_NE(text(page, QStringLiteral("Pfette liegt im Bereich I (positive cpe-Werte angesetzt).")), nullptr);
    EXPECT_NE(text(page, QStringLiteral("Die Bemessung der Sparrenpfette im Normalbereich erfolgt mit einer "
                                        "gleichmäßigen Windlast von = 0,400 kN/m²!")),
              nullptr);

    const QString t = report();
    // One connected text, so the order of the lines is fixed too. The sentence on the constant
    // wind load also names the 0° direction, which the printout leaves out.
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Windlast: DIN 1055-4:2006-03\nWindstaudruck q = 0,65 kN/m²\nWindstaudruck q wurde frei gewählt!\n"
        "Dachart = Flachdach\nHöhe hp der Attika = 0,500 m\nPfette liegt im Bereich I (positive cpe-Werte angesetzt).\n"
        "--> Unterwind wird am Giebelüberstand angesetzt (Kragarme rechts bzw. links)!\n\n"
        "Die Bemessung der Sparrenpfette im Normalbereich (Anströmung 0°) erfolgt mit einer gleichmäßigen Windlast "
        "von = 0,400 kN/m²!\n(Der bereichweise Ansatz")))
        << t.toStdString();

    // Underwind at the eaves of an edge purlin, also from 90°.
    in.UnderwindOn = true;
    in.EdgePurlin = -1;
    in.EavesOverhangExtra = 0.8f;
    // Switched off again so that the report is built without the constant wind load this time.
    in.ConstantWindOn = 0;
    EXPECT_TRUE(report().contains(QStringLiteral(
        "\n\n--> Unterwind wird berücksichtigt, Traufüberstand = 0,800 m wird für Randpfette zusätzlich angesetzt\n"
        "--> Unterwind wird auch bei Anströmung unter 90° berücksichtigt!\n")));
}

namespace {

// Counts the rows of the cpe table by their first cell, a text of size 8 at x 23. The support
// force tables use the same column and size, so this count holds only for a page with nothing but
// the loads chapter on it.
int cpeTableRows(const platform::RecordingCanvas& page)
{
    int n = 0;
    for (const platform::RecordedPrimitive& p : page.primitives())
        n += p.kind == Kind::Text && p.p1.x() == 23 && p.font.size == 8;
    return n;
}

} // namespace

// Checks which areas the cpe table lists for each roof, and the short block that replaces the
// table when its option is off.
TEST_F(Report, CpeTableRowsByRoofCase)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    struct Case {
        bool flat;
        int roofForm;
        bool underwind;
        int rows;
        const char* lastLabel;
    };
    // Underwind adds exactly one row at the end: 11 becomes 12 for roof form 3 and 4 becomes 5 for
    // a flat roof, while form 2 with it has the 7 rows of form 1 plus one. A flat roof goes before
    // the roof form: with form 3 it still has its 4 rows.
    for (const Case& k : {Case{false, 1, false, 7, "I(90°)"}, Case{false, 2, true, 8, "Unterwind"},
                          Case{false, 3, false, 11, "H(180°)"}, Case{false, 3, true, 12, "Unterwind"},
                          Case{true, 3, false, 4, "I"}, Case{true, 1, true, 5, "Unterwind"}}) {
        m().FlatRoof = k.flat;
        m().in.RoofForm = Int16(k.roofForm);
        m().in.UnderwindOn = k.underwind;
        m().in.ConstantWindOn = 0;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.opt.PrintCpeTable = true;
        p.PrintPageFrame();
        p.PrintY = 40;
        ChapterOut o{&p, nullptr, state, m(), {}};
        LoadsChapter(o);
        EXPECT_EQ(cpeTableRows(page), k.rows) << k.flat << k.roofForm << k.underwind;
        EXPECT_NE(text(page, QString::fromUtf8(k.lastLabel)), nullptr);
        // The area on the high side exists only for roof form 3, and only if the roof is not flat.
        EXPECT_EQ(page.findText(QStringLiteral("F,hoch(90°)")) != nullptr, !k.flat && k.roofForm == 3);
        EXPECT_EQ(page.findText(QStringLiteral("e/2 = ")) != nullptr, k.flat);
    }

    // Without the option: the short block, no table, no e values.
    m().FlatRoof = false;
    // The same switches as above, but with a new printout whose table option is left alone. The
    // underwind coefficients are then printed as plain lines, with two decimals.
    m().in.RoofForm = 1;
    m().in.UnderwindOn = true;
    m().in.UnderwindCpe1 = -1;
    m().in.UnderwindCpe10 = -0.8f;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.PrintPageFrame();
    p.PrintY = 40;
    ChapterOut o{&p, nullptr, state, m(), {}};
    LoadsChapter(o);
    EXPECT_EQ(cpeTableRows(page), 0);
    EXPECT_EQ(page.findText(QStringLiteral("e/10")), nullptr);
    EXPECT_NE(text(page, QStringLiteral("Außendruckbeiwerte cpe:")), nullptr);
    EXPECT_NE(text(page, QStringLiteral("cpe,1 (Unterwind) = -1,00 [-]")), nullptr);
    EXPECT_NE(text(page, QStringLiteral("cpe,10 (Unterwind) = -0,80 [-]")), nullptr);
}

// Uses the longest table, roof form 3 with underwind, to show that it is not divided, and that the
// page is turned only by the special loads after it.
TEST_F(Report, FullCpeBlockStaysOnItsPageAndSpecialLoadsTurnIt)
{
    m().FlatRoof = false;
    m().in.RoofForm = 3;
    m().in.UnderwindOn = true;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.opt.PrintCpeTable = true;
    p.PrintPageFrame();
    p.PrintY = 179;
    ChapterOut o{&p, nullptr, state, m(), {}};
    // The cpe block alone: the wind block would move PrintY first.
    LoadsChapter(o);
    const platform::RecordedPrimitive* wind = text(page, QStringLiteral("Windlast: DIN 1055-4:2006-03"));
    ASSERT_NE(wind, nullptr);
    const platform::RecordedPrimitive* cpe = text(page, QStringLiteral("Außendruckbeiwerte cpe und Windlasten we,k:"));
    ASSERT_NE(cpe, nullptr);
    const platform::RecordedPrimitive* under = text(page, QStringLiteral("Unterwind"));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->page, cpe->page) << "no page check inside the table";
    const platform::RecordedPrimitive* special = text(page, QStringLiteral("Sonderlasten:"));
    ASSERT_NE(special, nullptr);
    // Where the table ends depends on the blocks before it, so the test works out which outcome is
    // due. The special loads begin 9 mm below the last row: a row at 241 gives 250 and a new page,
    // a row at 240 gives 249 and stays.
    if (under->p1.y() + 9 >= 250) {
        EXPECT_EQ(special->page, under->page + 1);
        EXPECT_EQ(special->p1, QPointF(20, 30));
    } else {
        EXPECT_EQ(special->page, under->page);
    }

    // A block begun at 179 keeps its 12 rows on the page.
    platform::RecordingCanvas page2 = platform::RecordingCanvas::printerPage();
    PurlinPrintout p2(page2, state, form->settingsFiles());
    p2.opt.PrintCpeTable = true;
    p2.PrintPageFrame();
    p2.PrintY = 179;
    // 179 is still under the limit of 180 handed in, so the block keeps its page and BlockY takes
    // over the current height unchanged.
    p2.beginBlock(180, QStringLiteral("x"));
    EXPECT_EQ(page2.Page(), 1);
    EXPECT_DOUBLE_EQ(p2.BlockY, 179);
}

// Gives neighbouring areas different numbers, so a value taken from the wrong area or in the wrong
// column shows up in the text.
TEST_F(Report, ReportListsCoefficientsAndPressuresOfTheirOwnAreas)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    m().FlatRoof = false;
    Position& in = m().in;
    in.RoofForm = 3;
    in.UnderwindOn = true;
    // Without an edge purlin the report still lists the underwind coefficient but not the pressure
    // w,U. The second report, made with -1, has the pressure.
    in.EdgePurlin = 0;
    in.PositiveCpeOn = false;
    PickedCpe& c = m().cpe;
    // Three different values per area tell cpe,10, cpe,1 and the picked cpe apart, as the report
    // puts them side by side on one line.
    c.CpeF10At180 = -2.3;
    c.CpeF1At180 = -2.5;
    c.CpeFAt180 = -2.4;
    c.CpeG10At180 = -1.3;
    c.CpeG1At180 = -2.0;
    c.CpeGAt180 = -1.6;
    c.UnderwindCpe = -0.9f;
    // The pressures are held in one array by index: 7 is read for area F at 180° and 3 for the
    // underwind.
    m().roofLoads.WindPressures[7] = -0.92f;
    m().roofLoads.WindPressures[3] = 0.36f;
    const QString t = report();
    for (const char* part : {"\nBereich F(180°): cpe,10 = -2,30 | cpe,1 = -2,50 | cpe = -2,40\n",
                             "\nBereich G(180°): cpe,10 = -1,30 | cpe,1 = -2,00 | cpe = -1,60\n",
                             "\ncpe (Unterwind) = -0,90 [-]\n",
                             "die negativen cpe-Werte angesetzt\n",
                             "\nWindlasten we,k:\nWerte für we,k bei Anströmung unter 90° / 180° mit cpe-Werten, "
                             "sonst mit cpe,10-Werten!\n",
                             "\nBereich F(180°): w,F = -0,92 kN/m²\n", "\nBereich F,tief(90°): w,F = "})
        EXPECT_TRUE(t.contains(QString::fromUtf8(part))) << part;
    EXPECT_FALSE(t.contains(QStringLiteral("Unterwind: w,U"))) << "only an edge purlin lists it";
    in.EdgePurlin = -1;
    EXPECT_TRUE(report().contains(QStringLiteral("\nUnterwind: w,U = 0,36 kN/m²\n")));
}

// Compares a calculated and printed result with a hand calculation, and checks the page change and
// the wind table on the way.
TEST_F(Report, SupportForcesOfTheDefaultTwoSpans)
{
    platform::Context::instance().setDecimalSeparator(QChar('.'));
    // Spans of 3 m and 2,5 m under a uniform g, no cantilevers:
    // MB = -g (3³ + 2,5³) / (8 * 5,5) = -0,96875 g, so RA = 1,5 g + MB / 3
    // = 1,17708 g, RC = 1,25 g + MB / 2,5 = 0,8625 g, RB = 5,5 g - RA - RC
    // = 3,46042 g.
    form->Zuweisen();
    form->RunCalculation();
    ASSERT_TRUE(m().AnalysisValid);
    ASSERT_EQ(m().in.SpanCount, 2);
    // The expected ratios hold only for these spans without cantilevers. If the fixture's defaults
    // change, the test stops here and not at a puzzling number.
    ASSERT_DOUBLE_EQ(m().in.SpanLength(1), 3.0);
    ASSERT_DOUBLE_EQ(m().in.SpanLength(2), 2.5);
    ASSERT_EQ(m().in.CantileverLeft, 0);
    ASSERT_EQ(m().in.CantileverRight, 0);
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.opt.PrintWindSupportForces = true;
    p.PrintPageFrame();
    p.PrintY = 245;
    ChapterOut o{&p, nullptr, state, m(), {}};
    SupportForcesChapter(o);
    // Begun at 245: a new page with the full heading at y 30.
    const platform::RecordedPrimitive* h = text(page, QStringLiteral("Auflagerkräfte (charakt. Werte):"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->page, 2);
    EXPECT_EQ(h->p1, QPointF(20, 30));
    // Table cells carry no link to their column, so they are collected by their x position.
    // Drawing order gives the order of the supports.
    std::vector<double> g;
    QStringList numbers;
    QStringList wind180;
    for (const platform::RecordedPrimitive& r : page.primitives()) {
        if (r.kind != Kind::Text)
            continue;
        // The caption shares column and size with its values and has to be left out, since it
        // would be read as 0.
        if (r.p1.x() == 36 && r.font.size == 8 && r.text != QStringLiteral("Vz aus LF g"))
            g.push_back(r.text.toDouble());
        if (r.p1.x() == 23 && r.font.size == 8)
            numbers << r.text;
        if (r.p1.x() == 131 && !r.text.startsWith(QStringLiteral("Vz")))
            wind180 << r.text;
    }
    ASSERT_EQ(g.size(), 3u);
    // The load g cancels out in the ratios, so the test needs no value for it: about 2.940 for the
    // middle support and 0.733 for the right one. The tolerance leaves room for the rounding of
    // the printed numbers.
    EXPECT_NEAR(g[1] / g[0], 3.46042 / 1.17708, 0.01);
    EXPECT_NEAR(g[2] / g[0], 0.8625 / 1.17708, 0.01);
    // The three support numbers come twice because a table of its own for the wind follows when
    // its option is ticked.
    EXPECT_EQ(numbers, QStringList({"1", "2", "3", "1", "2", "3"}));
    // A duopitch roof has no 180° wind.
    EXPECT_EQ(wind180, QStringList({"----", "----", "----"}));
    EXPECT_EQ(page.findText(QStringLiteral("Gelenkkräfte")), nullptr);

    const QString t = report();
    // The first line feed and the row start "1" at the end fix that the first support follows its
    // captions directly.
    EXPECT_TRUE(t.contains(QStringLiteral("\nLager\tVz aus LF g\tVy aus LF g\tVz aus LF s\tVy aus LF s\tVz aus LF w\t\n1\t")));
    EXPECT_TRUE(t.contains(QStringLiteral("\t----\t\t\n"))) << "the wind table is always in the report";
    EXPECT_FALSE(t.contains(QStringLiteral("Gelenkkräfte (Design-Werte):")));
}

TEST_F(Report, HingeForceTableFollowsItsPrintOptionAlone)
{
    // A hinge count below 1 has no hinges to list, but the ticked option
    // still prints the table's heading and captions; the report, gated by the
    // count, has no hinge part.
    form->Zuweisen();
    // The calculation runs with the count the fixture has; the negative count is put in afterwards
    // and is seen just by the output.
    form->RunCalculation();
    ASSERT_TRUE(m().AnalysisValid);
    m().in.HingeCount = -1;
    platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
    PurlinPrintout p(page, state, form->settingsFiles());
    p.opt.PrintHingeForceTable = true;
    p.PrintPageFrame();
    p.PrintY = 40;
    ChapterOut o{&p, nullptr, state, m(), {}};
    SupportForcesChapter(o);
    const platform::RecordedPrimitive* h = text(page, QStringLiteral("Gelenkkräfte (Design-Werte):"));
    ASSERT_NE(h, nullptr);
    EXPECT_NE(text(page, QStringLiteral("Fz,d [kN]")), nullptr);
    // No rows: the chapter ends 8 mm below the table's top line.
    EXPECT_DOUBLE_EQ(p.PrintY, h->p1.y() + 6 + 8);
    EXPECT_FALSE(report().contains(QStringLiteral("Gelenkkräfte (Design-Werte):")));
}

namespace {

// Like text(), but compares only the beginning. It serves lines whose end depends on the options,
// such as the one with the partial factor. Null if no text begins with t.
const platform::RecordedPrimitive* textStarting(const platform::RecordingCanvas& page, const QString& t)
{
    for (const platform::RecordedPrimitive& p : page.primitives())
        if (p.kind == Kind::Text && p.text.startsWith(t))
            return &p;
    return nullptr;
}

} // namespace

// The limit of 215 itself already turns the page: 214.9 prints the heading where it stands, 215
// puts it at 30 on page 2.
TEST_F(Report, DesignChapterStartsByItsThreshold)
{
    for (const auto& [y, newPage] : {std::pair{214.9, false}, {215.0, true}}) {
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        p.PrintY = y;
        ChapterOut o{&p, nullptr, state, m(), {}};
        DesignChapter(o);
        const platform::RecordedPrimitive* h = text(page, QStringLiteral("Bemessung nach DIN 1052 (2008): "));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->page, newPage ? 2 : 1) << y;
        EXPECT_DOUBLE_EQ(h->p1.y(), newPage ? 30 : y);
        EXPECT_TRUE(h->font.underline);
        EXPECT_EQ(h->font.size, 12);
    }
}

// Checks which parameter lines appear for a material and its options, and that markers and spacing
// stay in step when a line has no text.
TEST_F(Report, DesignParametersByMaterialAndOptions)
{
    platform::Context::instance().setDecimalSeparator(QChar(','));
    Position& in = m().in;
    common::UserMaterial kerto;
    // One user material with a name and the KertoQ entry set. The list is replaced as a whole, so
    // index 1 below can mean only this one.
    kerto.values[common::UserMaterial::Name] = common::Cell(QStringLiteral("Furnierschicht Q"));
    kerto.extras[common::UserMaterial::KertoQ] = common::Cell(1.0);
    m().userMaterials.materials = {kerto};
    struct Case {
        int material;
        bool glulamIncrease;
        bool lowland;
        int zone;
        int qInstLimit;
        bool glulamLine, kertoLine, accidental;
        const char* materialText;
    };
    // The reduction for Kerto is on in all cases but shows only for 29, the user material; the
    // glulam increase is on for 29 too and shows only for 19. The accidental snow needs the
    // lowland and a zone that has it: the second case has the lowland but code 5, and gets no
    // line.
    for (const Case& k : {Case{19, true, false, 2, 3, true, false, false, nullptr},
                          Case{19, false, true, 5, 3, false, false, false, nullptr},
                          Case{29, true, true, 2, 0, false, true, true, "Material = Furnierschicht Q"}}) {
        in.MaterialIndex = Int16(k.material);
        in.UserMaterialIndex = 1;
        in.GlulamFmIncrease = k.glulamIncrease;
        in.KertoFmReduction = true;
        in.NorthLowlandSnow = k.lowland;
        in.SnowZone = Int16(k.zone);
        in.DeflLimitQInst = Int16(k.qInstLimit);
        in.GammaM = 1.3f;
        platform::RecordingCanvas page = platform::RecordingCanvas::printerPage();
        PurlinPrintout p(page, state, form->settingsFiles());
        p.PrintPageFrame();
        p.PrintY = 40;
        ChapterOut o{&p, nullptr, state, m(), {}};
        DesignChapter(o);
        if (k.materialText) {
            EXPECT_NE(text(page, QString::fromUtf8(k.materialText)), nullptr);
        }
        EXPECT_EQ(text(page, QStringLiteral("fm,d wird für BSH mit h<=600 mm erhöht!")) != nullptr, k.glulamLine)
            << k.material;
        EXPECT_EQ(text(page, QStringLiteral("--> fm,d wird für KERTO-S bei h>300 mm abgemindert!")) != nullptr,
                  k.kertoLine)
            << k.material;
        // Searched by its beginning, because the remark on the accidental situation follows in the
        // same text when that applies.
        const platform::RecordedPrimitive* gamma = textStarting(page, QStringLiteral("M = 1,300 [-]"));
        ASSERT_NE(gamma, nullptr);
        EXPECT_EQ(gamma->text.contains(QStringLiteral("--> 1,00 bei außergew. Situation")), k.accidental);
        EXPECT_EQ(text(page, QStringLiteral("2,3-facher Schnee wird zusätzlich zur Grundkombination in außergew. LFK "
                                            "untersucht!")) != nullptr,
                  k.accidental);
        // Parameter lines 4 mm apart from the heading on.
        const platform::RecordedPrimitive* head = text(page, QStringLiteral("Bemessungsparameter:"));
        const platform::RecordedPrimitive* nkl = textStarting(page, QStringLiteral("Nutzungsklasse NKL = "));
        ASSERT_NE(head, nullptr);
        ASSERT_NE(nkl, nullptr);
        EXPECT_DOUBLE_EQ(nkl->p1.y(), head->p1.y() + 4);
        EXPECT_EQ(nkl->p1.x(), 28);
        const platform::RecordedPrimitive* limit = textStarting(page, QStringLiteral("zul.wQ,inst = l/"));
        // A limit of 0 prints no text for this line, while 3 gives l/300.
        EXPECT_EQ(limit != nullptr, k.qInstLimit != 0);
        if (limit) {
            EXPECT_EQ(limit->text, QStringLiteral("zul.wQ,inst = l/300 (seltene Bemessungssituation)"));
        }
        // Without the accidental line the gap after the overhang line is still 10 mm.
        const platform::RecordedPrimitive* overhang = textStarting(page, QStringLiteral("beim Nachweis der Auflagerpressung"));
        ASSERT_NE(overhang, nullptr);
        // The checks block follows there.
        const platform::RecordedPrimitive* checks = text(page, QStringLiteral("Nachweise:"));
        ASSERT_NE(checks, nullptr);
        EXPECT_DOUBLE_EQ(checks->p1.y(), overhang->p1.y() + 10);
        // One marker per parameter line, also for a line without text and for
        // the accidental-snow line.
        int markers = 0;
        for (const platform::RecordedPrimitive& r : page.primitives())
            markers += r.kind == Kind::Picture && r.p1.x() == 20;
        // Gives 11, 10 and 12 for the three cases. The third has no text for its wQ,inst limit,
        // yet the marker of that line is still among the 10.
        EXPECT_EQ(markers, 10 + (k.glulamLine ? 1 : 0) + (k.kertoLine ? 1 : 0) + (k.accidental ? 1 : 0))
            << k.material;
        if (k.accidental) {
            const platform::RecordedPrimitive* snow = text(
                page,
                QStringLiteral("2,3-facher Schnee wird zusätzlich zur Grundkombination in außergew. LFK untersucht!"));
            ASSERT_NE(snow, nullptr);
            EXPECT_TRUE(snow->font.bold);
            bool marked = false;
            // The marker is drawn 1 mm below the y of its text, so it is looked for there and not
            // at the height of the text.
            for (const platform::RecordedPrimitive& r : page.primitives())
                marked |= r.kind == Kind::Picture && r.p1 == QPointF(20, snow->p1.y() + 1);
            EXPECT_TRUE(marked) << k.material;
        }

        const QString t = report();
        // The section of 8 by 16 cm is the fixture's own and is not set in this test.
        EXPECT_TRUE(t.contains(QStringLiteral("\nBemessung nach DIN 1052-(2008):\n\ngew.:  b / h  =  8,0 / 16,0 cm\n\n")));
        EXPECT_EQ(t.contains(QStringLiteral("\n--> fm,d wird für KERTO bei h>300 mm abgemindert!\n")), k.kertoLine);
        EXPECT_EQ(t.contains(QStringLiteral("\n--> Die LFK mit der 2,3-fachen Schneelast werden zusätzlich zur "
                                            "Grundkombination als außergew. LFK untersucht!\n")),
                  k.accidental);
        // Without a limit the report keeps an empty line in its place. The text before it ends in
        // "abgemindert!" because the one case with limit 0 is also the one with the Kerto line.
        if (k.qInstLimit == 0)
            EXPECT_TRUE(t.contains(QStringLiteral("abgemindert!\n\n--> zul.(wfin - wG,inst) = l/200")));
        else
            EXPECT_TRUE(t.contains(QStringLiteral("\n--> zul.wQ,inst = l/300 (seltene Bemessungssituation)\n")));
    }
}
