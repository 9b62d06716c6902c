// The result view: the report of the calculated start wall with its styles
// and pictures, the chapters' variants on hand-filled values, and the
// window's buttons with the clipboard, the save and the way back.

#include "programs/timberwall/app/calculation.h"
#include "programs/timberwall/graphics/pictures.h"
#include "programs/timberwall/print/result_view.h"
#include "programs/timberwall/tests/ui_test_support.h"

#include "common/testing/rtf_save_steps.h"
#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QImage>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <cmath>
#include <limits>

using namespace timberwall;
using namespace timberwall::test;

namespace {

const QChar Pic(0xFFFC);

QString u8(const char* s) { return QString::fromUtf8(s); }

// The pictures of an RTF file, decoded from their hex data.
QList<QImage> rtfPictures(const QByteArray& rtf)
{
    QList<QImage> out;
    for (qsizetype at = rtf.indexOf("{\\pict"); at >= 0; at = rtf.indexOf("{\\pict", at + 1)) {
        const qsizetype end = rtf.indexOf('}', at);
        const QByteArray group = rtf.mid(at, end - at);
        // The hex data follows the control words' line.
        QByteArray hex = group.mid(group.indexOf('\n') + 1);
        hex.replace('\r', "").replace('\n', "");
        QImage img;
        img.loadFromData(QByteArray::fromHex(hex), "PNG");
        out.append(img);
    }
    return out;
}

class WallView : public WallWindow {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        WallWindow::SetUp();
        form->activateWindow();
        state.suite.project.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
        state.suite.project.PositionNumber = common::Cell(QStringLiteral("12"));
        state.suite.project.PositionText = QStringLiteral("Außenwand");
        state.suite.project.ProjectDate = common::Cell(QStringLiteral("28.12.2026"));
    }

    Form23* open()
    {
        form->ComErgEin2_Click();
        return qobject_cast<Form23*>(form->openDialog());
    }

    void close(Form23* v)
    {
        v->ComEnde->click();
        settle();
    }

    // Selects the first character of the first match.
    static void select(platform::RichTextBox& box, const QString& text)
    {
        const qsizetype at = box.Text().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box.setSelStart(int(at));
        box.setSelLength(1);
    }
};

// The start wall: L 5 m, H 2.5 m, e 625 mm, C24 80/160, OSB/3 15 mm on both
// sides, nails 2.7x50 at 60 mm, Fv,k 3 kN, short-term.
// By hand: Fv,d = 1.5 x 3 = 4.5 kN, sv,0,d = 4.5 / 5 = 0.900 N/mm; 9 ribs;
// the right edge rib takes 0.67 x 4.5 x 2.5 / 5 = 1.508 kN of the racking
// load and 1.35 x 0.35 x 0.3125 = 0.148 kN of self weight: Fc,d = 1.655 kN,
// under it sigma = 1.655 x 10 / 176 = 0.094 N/mm²; u,zul = 2500 / 150 =
// 16.667 and 2500 / 100 = 25.000 mm.
TEST_F(WallView, ReportOfTheStartWall)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(form->isEnabled());
    platform::RichTextBox& box = *v->Rbox1;
    const QString t = box.Text();
    EXPECT_TRUE(t.startsWith(u8("\n\nEingabedaten und Ergebnisse :\nBemessung von Wandtafeln nach DIN 1052 (2008)\n\n"
                                "Projekt :\tHalle Nord\nPosition :\t12\tAußenwand\nDatum :\t28.12.2026\n\n\n\n"
                                "1. System\n\n1.1 Abmessungen\nWandlänge l = 5,000 m\nWandhöhe h = 2,500 m\n"
                                "Abstand der Rippen ar = 0,625 m  (ar,Rest = 0,000 m)\n\n")))
        << t.left(400).toStdString();
    for (const char* s : {
             "\nb/h = 8,0/16,0 cm\nA = 128,000 cm²\nWy = 341,333 cm³\n\n1.2.2 Innenrippen\n",
             "\n1.2.3 Kopf-/Fussrippen\nb/h = 16,0/6,0 cm\nA = 96,000 cm²\n\nFussrippe links bündig",
             "\nDie Beplankung ist horizontal nicht gestossen.\n\n1.4 Verbindungsmittel VM\n\n1.4.1 für Beplankung 1\n"
             "VM = Nägel 2,7x50\nAbstand av = 60 mm\nKopfdurchmesser dk = 6,1 mm\nZugfestigkeit fuk = 600,0 N/mm²\n"
             "VM wird nicht vorgebohrt\nVM wird bündig eingeschlagen / eingeschraubt und nicht versenkt\n\n1.4.2",
             // The load picture stands between the KLED line and 2.1.
             "und nicht versenkt\n\n2. Belastung\n\nKLED für veränderliche Lasten = kurz\n\xEF\xBF\xBC\n"
             "2.1 Horizontale Lasten\nFv,k = 3,000 kN\n\n2.2 Vertikale Lasten\n"
             "Eigengewicht Wand g,k,Wand = 0,350 kN/m\n\n2.3 Wind quer auf Wandebene\n"
             "Kein Wind quer zur Wand vorhanden!\n\n3. Bemessungsparameter / Festigkeiten etc.\n\n"
             "3.1 Bemessungsparameter\n-> Tragfähigkeiten für die Verbindungsmittel nach genauem Verfahren",
             "-> Verteilung der Vertikallasten vereinfacht nur über die Rippen angesetzt \n\n3.2 Festigkeiten\n\n"
             "Rippen:\nkmod,Rippen = 0,90 [-]\n",
             "G,05 = 918,000 N/mm² \n\n3.3 Tragfähigkeiten\n\nVerbindungsmittel:\n",
             "\nkv1 = 1,00 [-]\nkv2 = 0,50 [-]\n\nfv,0,d,1 = ",
             // One line feed after the heading of chapter 4, then the sketch.
             "\n\n4. Beanspruchungen\n\xEF\xBF\xBC\n4.1 Schubfluss parallel zu den Plattenrändern\n"
             "sv,0,d = 0,900 N/mm\n\n4.2 längenbezogene Druckbeanspruchung senkrecht zu den Plattenrändern:\n"
             "sv,90,d = 0,000 N/mm\n\n4.3 Druckkräfte für Schwellenpressung\nRandrippe links: Fc,d = ",
             "\nInnenrippe 7: Fc,d = 0,745 kN\nRandrippe rechts: Fc,d = 1,655 kN\n\n4.4",
             "\nRandrippe rechts: Ft,d = 0,000 kN\n\n5. Nachweise\n\n5.1 Nachweis der Scheibenbeanspruchung\n",
             // No sv,90,d: no 8.7.7 note, two empty lines.
             "0.7*fv,90,d) = 0,06 <= 1,00 \n\n\n5.2 Nachweis der Schwellenpressung\nkc,90 = ",
             "\nRandrippe rechts: Sigma,c,90,d = 0,094 N/mm² --> eta = 0,036 <= 1,00\n"
             "max. Ausnutzung = 0,036 <= 1,00\n\n5.3",
             "\n5.7 Nachweis der horizontalen Verformung\n"
             "u,ges = 0,529 mm <= u,zul = 16,667 mm (Grenzzustand Gebrauchstauglichkeit)\n"
             "u,ges = 1,421 mm <= u,zul = 25,000 mm (Grenzzustand Tragfähigkeit)\n\n"
             "5.8 Nachweis der Lagesicherheit / Verankerung\n"
             "Nachweis nicht erforderlich bzw. gemäß Vorgabe nicht geführt!\n\n"})
        EXPECT_TRUE(t.contains(u8(s))) << s;
    // No remarks: the verdict and six line feeds end the text.
    EXPECT_TRUE(t.endsWith(u8("geführt!\n\n--> Alle Nachweise werden erfüllt!\n\n\n\n\n\n")));
    EXPECT_EQ(t.count(Pic), 2);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    // The built text can be edited.
    EXPECT_FALSE(box.Locked());
    EXPECT_FALSE(box.isReadOnly());

    select(box, u8("Eingabedaten"));
    EXPECT_TRUE(box.SelBold());
    EXPECT_FALSE(box.SelUnderline());
    EXPECT_EQ(box.SelFontSize(), 14);
    EXPECT_EQ(box.SelColor(), platform::RGB(0, 0, 128));
    for (const char* s : {"Bemessung von Wandtafeln", "Projekt :", "Halle Nord", "Position :", "Datum :"}) {
        select(box, u8(s));
        EXPECT_TRUE(box.SelBold()) << s;
        EXPECT_EQ(box.SelFontSize(), 10) << s;
        EXPECT_EQ(box.SelColor(), platform::RGB(0, 0, 0)) << s;
    }
    for (const char* s : {"1. System", "2. Belastung", "3. Bemessungsparameter", "4. Beanspruchungen",
                          "5. Nachweise"}) {
        select(box, u8(s));
        EXPECT_TRUE(box.SelBold()) << s;
        EXPECT_TRUE(box.SelUnderline()) << s;
        EXPECT_EQ(box.SelFontSize(), 12) << s;
    }
    // Bold stays on after "1. System" up to its first section, so the caret
    // on the empty line there types bold; after "2. Belastung" it is off.
    for (const auto& [heading, bold] : {std::pair{"1. System", true}, std::pair{"2. Belastung", false}}) {
        const qsizetype at = t.indexOf(u8(heading) + QStringLiteral("\n\n"));
        ASSERT_GE(at, 0) << heading;
        box.setSelStart(int(at + qstrlen(heading) + 1));
        EXPECT_EQ(box.SelBold(), bold) << heading;
        EXPECT_FALSE(box.SelUnderline()) << heading;
        EXPECT_EQ(box.SelFontSize(), 10) << heading;
    }
    for (const char* s : {"1.1 Abmessungen", "3.3 Tragfähigkeiten", "5.2 Nachweis"}) {
        select(box, u8(s));
        EXPECT_TRUE(box.SelBold()) << s;
        EXPECT_TRUE(box.SelUnderline()) << s;
        EXPECT_EQ(box.SelFontSize(), 10) << s;
    }
    select(box, u8("1.2.1 Randrippen"));
    EXPECT_TRUE(box.SelBold());
    EXPECT_FALSE(box.SelUnderline());
    for (const char* s : {"Wandlänge", "sv,0,d = 0,900", "Randrippe rechts: Sigma"}) {
        select(box, u8(s));
        EXPECT_FALSE(box.SelBold()) << s;
        EXPECT_FALSE(box.SelUnderline()) << s;
        EXPECT_EQ(box.SelFontSize(), 10) << s;
        EXPECT_EQ(box.SelColor(), platform::RGB(0, 0, 0)) << s;
    }
    select(box, u8("max. Ausnutzung = 0,036"));
    EXPECT_TRUE(box.SelBold());
    select(box, u8("--> Alle Nachweise"));
    EXPECT_TRUE(box.SelBold());

    // The same styles in the RTF.
    const QByteArray rtf = box.toRtf();
    for (const char* s : {"\\fs28", "\\fs24", "\\fs20", "\\b", "\\ul", "\\red0\\green0\\blue128"})
        EXPECT_TRUE(rtf.contains(s)) << s;
    EXPECT_EQ(rtfPictures(rtf).size(), 2);
    close(v);
    EXPECT_TRUE(form->isEnabled());
}

// A failing check: the main window's note first, then the fail marks and
// the verdict. By hand: Fv,d = 1.5 x 300 = 450 kN, sv,0,d = 450 / 5 =
// 90 N/mm against fv,0,d = 2 x 465.37 / 60 = 15.512 N/mm: eta = 5.802,
// shown rounded to 5,80.
TEST_F(WallView, FailingCheckIsMarkedAndTheVerdictSaysSo)
{
    state.model.RackingLoad = 300;
    messages.expectExactly(QStringLiteral("Es werden nicht alle Nachweise erfüllt, bitte Ergebnisse prüfen! "),
                           QStringLiteral(" Hinweis"));
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    const QString t = v->Rbox1->Text();
    EXPECT_TRUE(t.contains(u8("eta = sv,0,d / fv,0,d = 5,80 > 1,00!!! \n")));
    EXPECT_TRUE(t.contains(u8("\n--> Achtung, es werden nicht alle Nachweise erfüllt!\n\n\n\n\n\n")));
    EXPECT_FALSE(t.contains(u8("Alle Nachweise werden erfüllt")));
    close(v);
}

// The buttons: the wall picture at the caret without the clipboard, the
// copy of the whole text, the save with its name, question, cancel and
// failure, and the way back; a reopening writes the text afresh.
TEST_F(WallView, ButtonsClipboardSaveAndWayBack)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("meins"));
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    platform::RichTextBox& box = *v->Rbox1;
    const QString report = box.Text();
    // Building the text with its pictures left the clipboard alone.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));

    const int at = int(report.indexOf(u8("1. System")));
    box.setSelStart(at);
    v->Command1->click();
    EXPECT_EQ(box.Text().at(at), Pic);
    EXPECT_EQ(box.Text().count(Pic), 3);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));

    // Typed text is part of what is copied and saved.
    box.setSelStart(0);
    box.setSelText(QStringLiteral("Notiz"));
    v->Command2->click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().startsWith(QStringLiteral("Notiz\n\nEingabedaten und Ergebnisse :\n")));
    EXPECT_TRUE(copied->text().contains(u8("--> Alle Nachweise werden erfüllt!")));
    EXPECT_TRUE(copied->data(QStringLiteral("text/rtf")).contains("\\pict"));
    EXPECT_EQ(box.SelStart(), 0);

    // Saved under the name as chosen, no ".rtf" added; the file holds the
    // text and its three pictures.
    dialogs->answerFile(file(QStringLiteral("wand")));
    EXPECT_TRUE(v->ComSave_Click());
    const QByteArray rtf = readAll(file(QStringLiteral("wand")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("Notiz"));
    const QList<QImage> pictures = rtfPictures(rtf);
    ASSERT_EQ(pictures.size(), 3);
    for (const QImage& p : pictures)
        EXPECT_FALSE(p.isNull());
    EXPECT_EQ(pictures.at(0).size(), form->Picture1->pixmap().size());

    // An existing file is replaced only after "Ja"; "Nein" brings the
    // dialog back, which is then cancelled.
    common::test::expectYesReplacesTheExistingRtf(*v, messages, *dialogs, file(QString()));

    // Cancel writes nothing; a failed write is reported.
    common::test::expectCancelSavesNothing(*v, *dialogs, file(QString()));
    // The message says why: the folder does not exist.
    messages.expectExactly(QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") +
                               file(QStringLiteral("fehlt/wand")) + QStringLiteral("\nDer Ordner existiert nicht."),
                           QStringLiteral(" Fehler"));
    dialogs->answerFile(file(QStringLiteral("fehlt/wand")));
    EXPECT_FALSE(v->ComSave_Click());

    close(v);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->openDialog(), nullptr);
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Rbox1->Text(), report);
    close(v);
}

// The box and the four buttons stand where the window has them, in twips.
TEST_F(WallView, BoxAndButtonsAtTheirPlaces)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    const auto place = [](const QWidget* w) {
        return std::array<double, 4>{platform::twipsLeft(w), platform::twipsTop(w), platform::twipsWidth(w),
                                     platform::twipsHeight(w)};
    };
    EXPECT_EQ(place(v->Rbox1), (std::array<double, 4>{120, 120, 15015, 10455}));
    EXPECT_EQ(place(v->Command1), (std::array<double, 4>{12600, 10680, 735, 375}));
    EXPECT_EQ(place(v->ComSave), (std::array<double, 4>{13560, 10680, 375, 375}));
    EXPECT_EQ(place(v->Command2), (std::array<double, 4>{14160, 10680, 375, 375}));
    EXPECT_EQ(place(v->ComEnde), (std::array<double, 4>{14760, 10680, 375, 375}));
    close(v);
}

// The 1/6 note follows the joint, lp and the wall height: a panel exactly
// half the wall height gets it too, and so does a wall under vertical load
// only.
TEST_F(WallView, JointNoteFollowsThePanelAndTheWallHeight)
{
    struct Case {
        double lp;
        std::int16_t kind;
        bool note;
    };
    const QString note = u8("Festigkeiten um 1/6 abgemindert wegen horizontal gestossener Beplankung und "
                            "Plattenlänge < halbe Wandhöhe!");
    for (const Case c : {Case{1250, 1, true}, Case{1200, 1, true}, Case{1200, 2, true}, Case{1300, 1, false}}) {
        Model& m = state.model;
        m.Sheathing1HorizontalJoint = true;
        m.Sheathing1PanelWidth = c.lp;
        m.PanelLoadingKind = c.kind;
        if (c.kind == 2) {
            m.RackingLoad = 0;
            m.LineLoadG = 2;
        }
        Form23* v = open();
        ASSERT_NE(v, nullptr) << c.lp;
        const QString t = v->Rbox1->Text();
        EXPECT_EQ(t.contains(u8("G,05 = 918,000 N/mm² \n") + note + u8("\n\nBeplankung 2:")), c.note) << c.lp;
        EXPECT_EQ(t.count(note), c.note ? 1 : 0) << c.lp;
        close(v);
    }
}

// Layer 1's joint flag keeps the value it was given: the system chapter
// takes any number but 0 as jointed, as the reduction does, and leaves the
// line empty for a text that is no number; the strengths chapter's 1/6 note
// counts the flag only where it holds True, -1 (lp 1250 mm below half of
// 2.75 m).
TEST_F(WallView, JointFlagOfLayerOneHeldAsGiven)
{
    const QString note = u8("Festigkeiten um 1/6 abgemindert wegen horizontal gestossener Beplankung und "
                            "Plattenlänge < halbe Wandhöhe!");
    const QString jointed = u8("Die Beplankung ist horizontal einmal gestossen.");
    const QString notJointed = u8("Die Beplankung ist horizontal nicht gestossen.");
    const struct {
        common::Cell flag;
        bool systemJointed, note;
        bool systemNotJointed = false;
    } cases[] = {{common::Cell(-1), true, true},          {common::Cell(true), true, true},
                 {common::Cell(2), true, false},          {common::Cell(0.5), true, false},
                 {common::Cell(0), false, false, true},   {common::Cell(u"-1"), true, true},
                 {common::Cell(u"ja"), false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag.str().toStdString());
        Model& m = state.model;
        m.Sheathing1HorizontalJoint = c.flag;
        m.Sheathing1PanelWidth = 1250;
        m.WallHeight = 2.75;
        Form23* v = open();
        ASSERT_NE(v, nullptr);
        const QString t = v->Rbox1->Text();
        EXPECT_EQ(t.contains(jointed), c.systemJointed);
        // Layer 2 is not jointed.
        EXPECT_EQ(t.count(notJointed), c.systemNotJointed ? 2 : 1);
        // The empty line keeps its line feed.
        EXPECT_EQ(t.contains(u8("Plattenbreite lp = 1,250 m\n\n\n")), !c.systemJointed && !c.systemNotJointed);
        EXPECT_EQ(t.count(note), c.note ? 1 : 0);
        close(v);
    }
}

// --- chapters on hand-filled values ---------------------------------------------------

class ReportText : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }

    QString text()
    {
        platform::RichTextBox box;
        BuildResultView(box, s);
        EXPECT_EQ(box.SelStart(), 0);
        return box.Text();
    }

    WallState s;
    Model& m = s.model;
};

// Chapter 2 by loading kind and wind; every value with three decimals.
TEST_F(ReportText, LoadLines)
{
    struct Case {
        std::int16_t kind;
        bool wind;
        float racking, windLoad;
        const char* expected;
    };
    const Case cases[] = {
        {1, false, 12.3456f, 0, "2.1 Horizontale Lasten\nFv,k = 12,346 kN\n\n2.2 Vertikale Lasten\n"
                                "Eigengewicht Wand g,k,Wand = 0,350 kN/m\n\n2.3 Wind quer auf Wandebene\n"
                                "Kein Wind quer zur Wand vorhanden!\n\n3. Bemessungsparameter"},
        {2, true, 0, -0.5f, "2.1 Horizontale Lasten\nKeine Horizontallasten vorhanden!\n\n2.2 Vertikale Lasten\n"
                            "Eigengewicht Wand g,k,Wand = 0,350 kN/m\n"
                            "Fc,g,k = 0,000 kN (Einzellasten auf die Rippen, ständig )\n"
                            "Fc,q,k = 0,000 kN (Einzellasten auf die Rippen, veränderlich)\n"
                            "g,k = 0,000 kN/m (Gleichlast am Wandkopf, ständig )\n"
                            "q,k = 0,000 kN/m (Gleichlast am Wandkopf, veränderlich )\n\n"
                            "2.3 Wind quer auf Wandebene\nWind quer zur Wand w,k = -0,500 kN/m²\n\n3."},
        // Everything zero still shows the full layout of both kinds.
        {3, true, 0, 0, "2.1 Horizontale Lasten\nFv,k = 0,000 kN\n\n2.2 Vertikale Lasten\n"
                        "Eigengewicht Wand g,k,Wand = 0,000 kN/m\nFc,g,k = 0,000 kN (Einzellasten auf die Rippen, "
                        "ständig )\nFc,q,k = 0,000 kN (Einzellasten auf die Rippen, veränderlich)\n"
                        "g,k = 0,000 kN/m (Gleichlast am Wandkopf, ständig )\n"
                        "q,k = 0,000 kN/m (Gleichlast am Wandkopf, veränderlich )\n\n"
                        "2.3 Wind quer auf Wandebene\nWind quer zur Wand w,k = 0,000 kN/m²\n\n3."},
    };
    for (const Case& c : cases) {
        m.PanelLoadingKind = c.kind;
        m.WindAcrossPresent = c.wind;
        m.RackingLoad = c.racking;
        m.WindAcrossLoad = c.windLoad;
        m.WallSelfWeightLoad = c.kind == 3 ? 0 : 0.35f;
        platform::RichTextBox box;
        BuildResultView(box, s);
        const QString t = box.Text();
        EXPECT_TRUE(t.contains(u8(c.expected))) << c.expected;
        EXPECT_EQ(t.count(Pic), 2) << c.kind;
        // The picture the load dialog shows for the same options.
        const QList<QImage> pictures = rtfPictures(box.toRtf());
        ASSERT_EQ(pictures.size(), 2);
        EXPECT_EQ(pictures.at(0).convertToFormat(QImage::Format_RGB32),
                  loadPicture(c.kind, c.wind, QSize(416, 400)).convertToFormat(QImage::Format_RGB32))
            << c.kind;
    }
    for (std::int16_t k : {0, 5, 9}) {
        m.LoadDurationClass = k;
        EXPECT_TRUE(text().contains(u8("KLED für veränderliche Lasten = sehr kurz\n") + Pic)) << k;
    }
}

// The ribs' service class shows as the variant holds it: a fraction with
// its decimal comma, a text, a truth word.
TEST_F(ReportText, RibServiceClassShowsAsHeld)
{
    const struct {
        common::Cell held;
        const char* line;
    } cases[] = {
        {2, "Nutzungsklasse für Rippen: NKL 2\n"},
        {2.5, "Nutzungsklasse für Rippen: NKL 2,5\n"},
        {u"ja", "Nutzungsklasse für Rippen: NKL ja\n"},
        {true, "Nutzungsklasse für Rippen: NKL Wahr\n"},
    };
    for (const auto& c : cases) {
        m.RibServiceClass = c.held;
        EXPECT_TRUE(text().contains(u8(c.line))) << c.line;
    }
}

// The first layer's class shows as the variant holds it; a material that
// is a text names no board, and its line stays empty as for a code beyond
// the list.
TEST_F(ReportText, FirstSheathingClassAndMaterialShowAsHeld)
{
    const struct {
        common::Cell serviceClass, material;
        const char* lines;
        common::Cell board = 1; // the first layer's user board number
        bool ownBoard = false;  // the user's boards hold one, "Eigene Platte"
    } cases[] = {
        {2.5, 1, "\nMaterial = OSB/3\nNutzungsklasse für Beplankung 1: NKL 2,5\n"},
        {u"ja", 1, "\nMaterial = OSB/3\nNutzungsklasse für Beplankung 1: NKL ja\n"},
        {true, 1, "\nMaterial = OSB/3\nNutzungsklasse für Beplankung 1: NKL Wahr\n"},
        {1, u"ja", "1.3.1 Beplankung 1\n\nNutzungsklasse für Beplankung 1: NKL 1\n"},
        {1, 21, "1.3.1 Beplankung 1\n\nNutzungsklasse für Beplankung 1: NKL 1\n"},
        // A user board number that is a text names no board, as one beyond
        // the boards does.
        {1, 13, "1.3.1 Beplankung 1\nMaterial = Eigene Platte\nNutzungsklasse für Beplankung 1: NKL 1\n", 1, true},
        {1, 13, "1.3.1 Beplankung 1\n\nNutzungsklasse für Beplankung 1: NKL 1\n", u"ja", true},
        {1, 13, "1.3.1 Beplankung 1\n\nNutzungsklasse für Beplankung 1: NKL 1\n", 2, true},
    };
    for (const auto& c : cases) {
        s.Boards = {};
        if (c.ownBoard) {
            s.Boards.boards.resize(1);
            s.Boards.BoardCount = 1;
            s.Boards.at(1)[timber::SheathingMaterialRecord::BoardName] = common::Cell(QStringLiteral("Eigene Platte"));
        }
        m.Sheathing1BoardIndex = c.board;
        m.Sheathing1ServiceClass = c.serviceClass;
        m.Sheathing1Material = c.material;
        EXPECT_TRUE(text().contains(u8(c.lines))) << c.lines;
    }
}

// Chapter 1 variants: one sheathing of a user board, staples, a failing
// lookup and a value that is no number leave their lines empty.
TEST_F(ReportText, SystemVariantsAndFailedLines)
{
    m.SingleSheathing = true;
    m.Sheathing1Material = 13;
    m.Sheathing1BoardIndex = 1;
    s.Boards.boards.resize(1);
    s.Boards.BoardCount = 1;
    s.Boards.at(1)[timber::SheathingMaterialRecord::BoardName] = common::Cell(QStringLiteral("Eigene Platte"));
    m.FastenerType1 = 3;
    m.StaggeredRows1 = true;
    m.RibMaterial = 0;
    m.EdgeRibArea = std::numeric_limits<double>::quiet_NaN();
    m.EdgeRibSectionModulusY = 341.333;
    m.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
    const QString t = text();
    for (const char* x : {
             // An empty position text leaves the tab; empty remark lines
             // write nothing, the empty line before chapter 1 stays.
             "\nPosition :\t\t\nDatum :\t\n\nVorbemerkung\n\n\n1. System\n",
             "\n1.2 Querschnittswerte/Material Rippen\n\nNutzungsklasse für Rippen: NKL 1\n",
             "\n1.2.1 Randrippen\nb/h = 8,0/16,0 cm\n\nWy = 341,333 cm³\n",
             "\n1.3 Beplankung\nDie Wandtafel ist nur einseitig beplankt!\n\n1.3.1 Beplankung 1\n"
             "Material = Eigene Platte\n",
             "gestossen.\n\n1.4 Verbindungsmittel VM\n\n1.4.1 für Beplankung 1\nVM = Klammern\nAbstand av = 60 mm\n"
             "Nenndurchmesser d = 2,70 mm\nNennlänge ln = 50,0 mm\nZugfestigkeit fuk = 600,0 N/mm²\n"
             "VM werden zweireihig, versetzt angeordnet (doppelte Anzahl)\n"
             "VM wird bündig eingeschlagen / eingeschraubt und nicht versenkt\n\n2. Belastung\n"})
        EXPECT_TRUE(t.contains(u8(x))) << x;
    for (const char* x : {"1.3.2", "1.4.2", "Beplankung 2:", "Kopfdurchmesser", "vorgebohrt", "(Beplankung 2)"})
        EXPECT_FALSE(t.contains(u8(x))) << x;

    // Type 7 shows the head but not the predrilling; an empty list entry
    // gives the label alone.
    m.FastenerType1 = 7;
    m.StaggeredRows1 = false;
    EXPECT_TRUE(text().contains(u8("Zugfestigkeit fuk = 600,0 N/mm²\nVM wird bündig")));
    EXPECT_TRUE(text().contains(u8("\nKopfdurchmesser dk = 6,1 mm\n")));
    m.FastenerType1 = 9;
    EXPECT_TRUE(text().contains(u8("1.4.1 für Beplankung 1\nVM = \nAbstand av = 60 mm\n")));
}

// Chapter 3 options: the exact distribution, staples on sheathing 2 of a
// one-sided wall, a reduced fastener, the 80 % note under the weaker layer.
TEST_F(ReportText, ParametersAndCapacities)
{
    m.SingleSheathing = true;
    m.FastenerType2 = 8;
    m.StapleAngle = 45;
    m.VerticalLoadDistribution = 2;
    m.RibVerticalShare = 0.35;
    m.SheathingVerticalShare = 0.65;
    m.FastenerMethod = 1;
    m.Fastener1PenetrationFactor = 0.9;
    m.ShearFactorKv2 = 0.33;
    QString t = text();
    for (const char* x : {
             "12.2 bis 12.8\n-> Keine Erhöhung der Tragfähigkeit Rd",
             "-> Verteilung der Vertikallasten genau gemäß der jeweiligen Beanspruchbarkeit von Platte/Rippe\n"
             "   (Anteil Rippen = 35,00%, Anteil Beplankung = 65,00%)\n"
             "-> Für Klammern wird der Winkel beta zwischen Klammerrücken und Faserrichtung des Holzes mit 45,0° "
             "angesetzt\n\n3.2 Festigkeiten\n",
             "Verbindungsmittel:\nAbscherfestigkeit Rd = 0,000 N (je VM, Beplankung 1) --> abgemindert wegen "
             "t,vorh < t,req (Beplankungsdicke)\n\nBeplankung:\n",
             "kv2 = 0,33 [-]\n",
             "(Beplankung 1)\n\n4. Beanspruchungen\n"})
        EXPECT_TRUE(t.contains(u8(x))) << x;
    EXPECT_FALSE(t.contains(u8("80%")));

    m.SingleSheathing = false;
    m.StapleAngleClass = 2;
    m.ShearCapacity0Sheathing1 = 8;
    m.ShearCapacity0Sheathing2 = 10;
    m.ShearCapacity90Sheathing1 = 7;
    m.ShearCapacity90Sheathing2 = 7;
    t = text();
    EXPECT_TRUE(t.contains(u8("Holzes ist kleiner 30°\n\n3.2")));
    EXPECT_TRUE(t.contains(u8("Beplankung 1)\n-> Wird nur zu 80% angesetzt, da Beplankung 1 weniger tragfähig als "
                              "Beplankung 2!\nfv,0,d,2 = 10,000 N/mm")));
    EXPECT_EQ(t.count(u8("-> Wird nur zu 80% angesetzt")), 1);
}

// Chapters 4 and 5 on set results: rib labels, wind, the 8.7.7 note, fail
// marks that never read as the limit, the anchoring and the remarks.
TEST_F(ReportText, ActionsChecksAnchoringAndRemarks)
{
    m.RibCount = 3;
    m.WindAcrossPresent = true;
    m.WindAcrossLoad = -0.5f;
    m.ShearFlow0 = 2;
    m.ShearFlow90 = -1;
    m.RibWindMoment(2) = 0.25;
    // fv,0,d = 0 leaves eta at 10; 1.0004 reads 1,00 (1,000), failing.
    m.ShearUtilisation0 = 10;
    m.ShearUtilisation90 = 1.0004;
    m.ShearUtilisationCombined = 1;
    m.RibSillUtilisation(2) = 1.0004;
    m.MaxSillUtilisation = 1.2f;
    m.SheathingBendingUtilisation = 1.5;
    m.SheathingWindStress = 8.5;
    m.MaxWithdrawalUtilisation = 0.25f;
    m.MaxFastenerPullOutForce = 50;
    m.WithdrawalRd1 = 200;
    m.DeflectionService = 17;
    m.DeflectionLimitService = 16.667;
    m.AnchoringCheckOn = true;
    m.TieDownForceMethod = 1;
    m.AnchorCount = 2;
    m.AnchorCapacity = 12;
    m.TieDownForce = 24;
    m.AnchorBoltForce = 28.56f;
    m.RemarkLineCount = 2;
    m.RemarkLines(1) = QStringLiteral("erste");
    m.RemarkLines(2) = QStringLiteral("zweite");
    QString t = text();
    for (const char* x : {
             "\n4.3 Druckkräfte für Schwellenpressung\nRandrippe links: Fc,d = 0,000 kN\n"
             "Innenrippe 1: Fc,d = 0,000 kN\nRandrippe rechts: Fc,d = 0,000 kN\n\n4.4",
             "\nRandrippe rechts: Ft,d = 0,000 kN\n\n4.6 Momente aus Wind quer zur Plattenebene\n"
             "Randrippe links: My,d = 0,000 kNm\nInnenrippe 1: My,d = 0,250 kNm\nRandrippe rechts: My,d = 0,000 kNm\n"
             "\n5. Nachweise\n\n",
             "eta = sv,0,d / fv,0,d = 10,00 > 1,00!!! \n",
             "eta = sv,90,d / fv,90,d = 1,00 > 1,00!!! \n",
             "0.7*fv,90,d) = 1,00 <= 1,00 \n\n(DIN 1052(2008),8.7.7: bei Kombination Abminderung Festigkeit mit "
             "Faktor 0,7 wenn sv,0,d <> 0 und sv,90,d <> 0)\n\n5.2",
             "\nInnenrippe 1: Sigma,c,90,d = 0,000 N/mm² --> eta = 1,000 > 1,00!!!\n"
             "Randrippe rechts: Sigma,c,90,d = 0,000 N/mm² --> eta = 0,000 <= 1,00\n"
             "max. Ausnutzung = 1,200 > 1,00!!!\n\n5.3",
             "\n5.5 Nachweis der Beplankung 1 auf Biegung\nmax. Ausnutzung = 1,500 > 1,00!!!  (max. Sigma = 8,500 "
             "N/mm²)\n\n5.6 Nachweis der VM auf Herausziehen\nmax. Ausnutzung eta = 0,250 <= 1,00\n"
             "max.Fax,d = 50,000 N\nRx,d = 200,000 N\n\n5.7",
             "u,ges = 17,000 mm > u,zul = 16,667 mm !!! (Grenzzustand Gebrauchstauglichkeit)\n",
             "\n\n5.8 Nachweis der Lagesicherheit / Verankerung\nVereinfachter Nachweis der Lagesicherheit, d.h. "
             "stabilis. Kräfte nur Druckkräfte direkt über der Randrippe für Ermittlung der Zuglasten!\n"
             "Gamma,F für destabilierende Einwirkungen = 1,50 [-]\nGamma,F für stabilierende Einwirkungen = 0,90 [-]\n"
             "\nFt,dst = 24,000 kN (zu verankernde Zugkraft)\n\n"
             "gewählter Zuganker = 2xSIMPSON / Strong-Tie© Zuganker, HD340-M12G-B\n\xEF\xBF\xBC\n"
             "CNA - Kammnägel 4.0x40\nAnzahl Nägel = 16 Stück\n"
             "Federsteifigkeit eines Zugankers Summe k,ser = 100000,000 kN/mm (100000 = starr)\n\n"
             "Aufnehmbare Zugkraft Rd = 12,000 kN (je Anker)\n\n"
             "Rd,ges = 24,000 kN >= Ft,dst = 24,000 kN --> ausreichend\n\n"
             "Durch Betonanker aufzunehmende Kraft Fb,d = 28,560 kN (der Ankerbolzen ist hierfür separat "
             "nachzuweisen!)\n\n--> Achtung, es werden nicht alle Nachweise erfüllt!\n\nerste\nzweite\n\n\n\n"})
        EXPECT_TRUE(t.contains(u8(x))) << x;
    EXPECT_TRUE(t.endsWith(u8("zweite\n\n\n\n\n")));
    // Load picture, sketch and anchor drawing.
    EXPECT_EQ(t.count(Pic), 3);

    // The freely chosen anchor: its name, no drawing, no nails, no bolt.
    m.AnchorType = 13;
    m.AnchorName = QStringLiteral("Eigenbau");
    m.AnchorCount = 1;
    m.WindAcrossLoad = 0.5f;
    m.RibCount = 1;
    t = text();
    EXPECT_TRUE(t.contains(u8("\ngewählter Zuganker = 1xfrei gewählter Anker: Eigenbau\n\nFederstei")));
    EXPECT_TRUE(t.contains(u8("Rd,ges = 12,000 kN < Ft,dst = 24,000 kN --> nicht ausreichend!!!\n\n--> Achtung")));
    EXPECT_TRUE(t.contains(u8("\n5.6 Nachweis der VM auf Herausziehen\n"
                              "Keine Zugkräfte in VM vorhanden --> Nachweis entfällt!\n")));
    EXPECT_TRUE(t.contains(u8("\nkc,90 = 0,00 [-]\nRandrippe links: Sigma,c,90,d = 0,000 N/mm² --> eta = 0,000 "
                              "<= 1,00\nmax. Ausnutzung")));
    EXPECT_FALSE(t.contains(u8("Randrippe rechts")));
    EXPECT_FALSE(t.contains(u8("Betonanker")));
    EXPECT_EQ(t.count(Pic), 2);

    // A negative count and capacity hold nothing: Rd,ges is 0, not
    // -1 x -12 = +12, and the anchor does not suffice for 24 kN.
    m.AnchorCount = -1;
    m.AnchorCapacity = -12;
    EXPECT_TRUE(text().contains(u8("Rd,ges = 0,000 kN < Ft,dst = 24,000 kN --> nicht ausreichend!!!\n")));
    m.AnchorCount = 1;
    m.AnchorCapacity = 12;

    // Two-part anchors name their nailing; a type outside the table leaves
    // its line empty and draws nothing.
    m.AnchorType = 11;
    m.AnchorNailingMode = 2;
    EXPECT_TRUE(text().contains(u8("CNA - Kammnägel 4.0x40\nZuganker nur teilweise ausgenagelt\nFederstei")));
    m.AnchorType = 14;
    t = text();
    EXPECT_TRUE(t.contains(u8("(zu verankernde Zugkraft)\n\n\n\nCNA - Kammnägel 4.0x40\nAnzahl Nägel = 16 Stück\n")));
    EXPECT_EQ(t.count(Pic), 2);
}

// Only the split that ran (2) prints its shares; any other value keeps
// the loads on the ribs and says so.
TEST_F(ReportText, LoadDistributionLinesFollowTheSplitThatRan)
{
    m.RibVerticalShare = 0.35;
    m.SheathingVerticalShare = 0.65;
    for (const int v : {1, 0, 3, -2}) {
        m.VerticalLoadDistribution = std::int16_t(v);
        const QString t = text();
        EXPECT_TRUE(t.contains(u8("-> Verteilung der Vertikallasten vereinfacht nur über die Rippen angesetzt \n"))) << v;
        EXPECT_FALSE(t.contains(u8("Anteil Rippen"))) << v;
        EXPECT_FALSE(t.contains(u8("Verteilung der Vertikallasten genau"))) << v;
    }
}

// A bending line whose values cannot be written keeps the rest of its text
// and still ends with the unit and the closing parenthesis.
TEST_F(ReportText, FailedBendingLineKeepsItsEnd)
{
    m.WindAcrossPresent = true;
    m.SheathingBendingUtilisation = 0.5;
    m.SheathingWindStress = std::numeric_limits<double>::quiet_NaN();
    const QString head = u8("5.5 Nachweis der Beplankung 1 auf Biegung\n");
    EXPECT_TRUE(text().contains(head + u8("max. Ausnutzung = 0,500 <= 1,00  ( N/mm²)\n\n5.6"))) << text().toStdString();
    m.SheathingBendingUtilisation = std::numeric_limits<double>::infinity();
    m.SheathingWindStress = 2.5;
    EXPECT_TRUE(text().contains(head + u8("max. Sigma = 2,500 N/mm²)\n\n5.6")));
    m.SheathingWindStress = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(text().contains(head + u8(" N/mm²)\n\n5.6")));
}

} // namespace
