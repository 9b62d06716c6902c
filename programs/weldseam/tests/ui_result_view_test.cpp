// The result view: the report's text and runs, its RTF, and the window with
// the sketch in the report, copy and save.
#include "ui_test_support.h"

#include "programs/weldseam/analysis/stresses.h"
#include "programs/weldseam/app/result_view.h"
#include "programs/weldseam/print/report.h"

#include "common/testing/result_view_steps.h"

#include "platform/ui/rich_text.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTextDocument>

namespace weldseam::test {
namespace {

struct Report {
    Model m;
    platform::RichTextBox box;

    Report()
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        m.suite.project.ProjectName = common::Cell(QStringLiteral("Halle Nord"));
        m.suite.project.PositionNumber = common::Cell(QStringLiteral("12"));
        m.suite.project.PositionText = QStringLiteral("Stütze");
        m.suite.project.ProjectDate = common::Cell(QStringLiteral("19.12.2026"));
        m.ProfileFamily = 5;
        m.ProfileName = QStringLiteral("HEA 200");
        m.WeldStressTable.redim(common::Bounds{1, 3}, common::Bounds{1, kSeamCount});
        // Seam 1 of the worked line: a 4 on 120 mm, limits 2.5 and 7.0 mm.
        m.SeamDims(1, 1) = 4;
        m.SeamDims(2, 1) = 120;
        m.SeamAMin[1] = 2.5;
        m.SeamAMax[1] = 7;
        m.SeamDims(1, 2) = 0;
        m.MaxUtilization = 0.853;
        m.GoverningSeam = 2;
    }

    QString build(const QImage& sketch = QImage())
    {
        box.clear();
        BuildResultReport(box, m, sketch);
        return box.Text();
    }

    // Selects the first occurrence of part; false when it is not there.
    bool select(const QString& part)
    {
        const int at = int(box.Text().indexOf(part));
        if (at < 0)
            return false;
        box.setSelStart(at);
        box.setSelLength(int(part.size()));
        return true;
    }
};

// The box is opened for the user where the sketch goes in, also when there
// is no sketch to insert.
TEST(WeldReport, SketchStepUnlocksTheBoxWithOrWithoutAPicture)
{
    QImage sketch(8, 8, QImage::Format_RGB32);
    sketch.fill(Qt::white);
    for (const QImage& picture : {QImage(), sketch}) {
        Report r;
        r.box.setLocked(true);
        r.build(picture);
        EXPECT_FALSE(r.box.Locked()) << picture.isNull();
    }
}

TEST(WeldReport, HeadingProjectLinesAndRuns)
{
    Report r;
    r.m.remarks.PreliminaryRemarkLines(1) = QStringLiteral("Vorbemerkung eins");
    r.m.remarks.PreliminaryRemarkLines(3) = QStringLiteral("Vorbemerkung drei");
    const QString t = r.build();
    EXPECT_TRUE(t.startsWith(QStringLiteral("\n\nEingabedaten und Ergebnisse :\nSchweißnähte nach DIN 18800\n\n"
                                            "Projekt :\tHalle Nord\nPosition :\t12\tStütze\nDatum :\t19.12.2026\n\n"
                                            "Vorbemerkung eins\nVorbemerkung drei\n\n\nSystemwerte :\n\n")))
        << t.left(300).toStdString();
    ASSERT_TRUE(r.select(QStringLiteral("Eingabedaten und Ergebnisse :")));
    EXPECT_TRUE(r.box.SelBold());
    EXPECT_EQ(r.box.SelFontSize(), 14);
    EXPECT_EQ(r.box.SelColor(), platform::RGB(0, 0, 128));
    EXPECT_EQ(r.box.SelFontName(), QStringLiteral("Courier New"));
    ASSERT_TRUE(r.select(QStringLiteral("Projekt :")));
    EXPECT_TRUE(r.box.SelBold());
    EXPECT_EQ(r.box.SelColor(), platform::RGB(0, 0, 0));
    ASSERT_TRUE(r.select(QStringLiteral("Profil: HEA 200")));
    EXPECT_TRUE(r.box.SelBold());
    EXPECT_EQ(r.box.SelFontSize(), 12);
    EXPECT_TRUE(t.contains(QStringLiteral("Profilart = I - Profil\n\nMaterial = S235\nfyk = 240,00 N/mm²\naW = 0,95\n"
                                          "gM = 1,10 [-]\n")));
    ASSERT_TRUE(r.select(QStringLiteral("a")));
    ASSERT_TRUE(r.select(QStringLiteral("aW = ")));
    r.box.setSelLength(1);
    EXPECT_EQ(r.box.SelFontName(), QStringLiteral("Symbol"));
    EXPECT_EQ(r.box.SelFontSize(), 12);
    EXPECT_EQ(r.box.SelText(), QStringLiteral("a"));
}

TEST(WeldReport, SeamsLoadsChecksDefectsAndRemarks)
{
    Report r;
    r.m.DefectCount = 1;
    r.m.DefectList[1] = QStringLiteral("Nahtdicke a1 ist unzulässig, max. 2,8 mm zulässig!");
    r.m.remarks.RemarkLineCount = 1;
    r.m.remarks.RemarkLines(1) = QStringLiteral("Bemerkung");
    const QString t = r.build();
    for (const char* part : {"\nSchweißnähte:\na1 = 4,0 mm, La1 = 120,0 mm (min.a1 = 2,5 mm, max.a1 = 7,0 mm)\na3 = ",
                             "\nBelastung :\nNd = 0,000 kN (Druckkraft = negativ)\nMyd = 0,000 kNm\n",
                             "Vyd = 0,000 kN\n\nNachweise nach DIN 18800:\nA,W = 0,00 cm²\n",
                             "Sigma,v,W,Rd = 0,00 kN/cm²\n\nNaht 1:\nmax.Sigma = 0,00 kN/cm²\n",
                             "\nmaximale Ausnutzung eta = 0,85 <= 1,00 (an Naht Nummer 2)\n\n\nKonstruktive Mängel:\n"
                             "Nahtdicke a1 ist unzulässig, max. 2,8 mm zulässig!\n\n\nBemerkung\n\n\n\n\n\n"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(part))) << part;
    // Seam 2 is not welded: no line, no block; seam 3 keeps its number.
    EXPECT_FALSE(t.contains(QStringLiteral("a2 = ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Naht 2:")));
    EXPECT_TRUE(t.contains(QStringLiteral("Naht 3:")));
    EXPECT_FALSE(t.contains(QStringLiteral("MTd = ")));
    ASSERT_TRUE(r.select(QStringLiteral("maximale Ausnutzung")));
    EXPECT_TRUE(r.box.SelBold());
    ASSERT_TRUE(r.select(QStringLiteral("Konstruktive Mängel:")));
    EXPECT_TRUE(r.box.SelBold());
    ASSERT_TRUE(r.select(QStringLiteral("Bemerkung")));
    EXPECT_FALSE(r.box.SelBold());
    EXPECT_EQ(r.box.SelStart(), int(t.indexOf(QStringLiteral("Bemerkung"))));
}

// The plates: the fully penetrated butt seam has no alpha,W; Nd, A,W and
// the strength alone; the utilisation without a seam number.
TEST(WeldReport, Connections)
{
    struct Case {
        int family, buttType, variant, shape;
        double nd, eta;
        std::vector<const char*> present, absent;
    };
    const std::vector<Case> cases = {
        {kPlatePlateFamily,
         3,
         1,
         2,
         -10,
         1.004,
         {"Anschluss Flachstahl an Flachstahl:",
          "Schweißnaht als durchgeschweißte HV - Naht\nBlechdicke t = 12,0 mm\n\n",
          "Durchgeschweißte Naht\nLa1 = 120,0 mm\n\n", "maximale Ausnutzung eta = 1,00 > 1,00 !!!\n"},
         {"Profilart", "aW", "Myd", "A,V,z,W", "Naht Nummer"}},
        {kRoundBarPlateFamily,
         1,
         2,
         2,
         10,
         1.0,
         {"Schweißnaht als Kehlnaht an vier Seiten\nBlechdicke t = 12,0 mm\nDurchmesser d Rundstahl = 16,0 mm\n\n",
          "aW = 0,95", "maximale Ausnutzung eta = 1,00 <= 1,00\n"},
         {"Myd", "Naht 2:"}},
        {21, 1, 1, 2, 0, 0.5, {"Profilart = Rohr", "\na1 = 4,0 mm\n", "MTd = 0,000 kNm (Torsion)", "Am = "}, {"La1"}},
        {kOwnSectionFamily,
         1,
         1,
         10,
         0,
         0.5,
         {"Profilart = U - Profil\nb = 100,0 mm\nh = 50,0 mm\nt = 8,5 mm\ns = 6,0 mm\n\n"},
         {"r = ", "MTd", "Am = "}},
        // In tension too a fully penetrated butt seam has no alpha,W.
        {kPlatePlateFamily, 3, 1, 2, 10, 0.5, {"Anschluss Flachstahl an Flachstahl:"}, {"aW"}},
    };
    for (const Case& c : cases) {
        Report r;
        r.m.ProfileFamily = std::int16_t(c.family);
        r.m.ButtSeamType = std::int16_t(c.buttType);
        r.m.WeldVariant = std::int16_t(c.variant);
        r.m.OwnSectionShape = std::int16_t(c.shape);
        const float dims[5] = {100, 50, 8.5f, 6, 3};
        for (int i = 1; i <= 5; ++i)
            r.m.OwnSectionDims(i) = dims[i - 1];
        r.m.PlateThickness = 12;
        r.m.RoundBarDiameter = 16;
        r.m.DesignNd = c.nd;
        r.m.MaxUtilization = c.eta;
        const QString t = r.build();
        for (const char* p : c.present)
            EXPECT_TRUE(t.contains(QString::fromUtf8(p))) << c.family << ": " << p;
        for (const char* p : c.absent)
            EXPECT_FALSE(t.contains(QString::fromUtf8(p))) << c.family << ": " << p;
    }
}

// The round bar d 20, a1 4 of the stress tests, verified and reported: its
// ring bends at Ro = 1,4 cm, 9,947 + 22,361 / 2,2318 * 1,4 = 23,974 kN/cm²,
// tau 11,180 / 3,0159 = 3,707, sigma,v,W 24,259 and eta 24,259 / 20,727 = 1,17.
TEST(WeldReport, RoundBarStressesAtTheSeamsOuterEdge)
{
    Report r;
    r.m.ProfileFamily = kOwnSectionFamily;
    r.m.OwnSectionShape = 8;
    r.m.OwnSectionDims(1) = 20;
    r.m.SectionD = 20;
    r.m.SeamDims(1, 1) = 4;
    r.m.SeamDims(2, 1) = 100;
    r.m.DesignNd = -30;
    r.m.DesignMy = 0.2;
    r.m.DesignMz = 0.1;
    r.m.DesignVz = 10;
    r.m.DesignVy = -5;
    VerifyWeldStresses(r.m);
    const QString t = r.build();
    EXPECT_TRUE(t.contains(QStringLiteral("Naht 1:\nmax.Sigma = 23,97 kN/cm²\nmax.Tau = 3,71 kN/cm²\n"
                                          "max.Sigma,v,W = 24,26 kN/cm²\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("maximale Ausnutzung eta = 1,17 > 1,00 !!! (an Naht Nummer 1)")));
}

// The saved RTF keeps the bold runs, the umlauts and the Symbol run.
TEST(WeldReport, RtfKeepsBoldUmlautsAndSymbol)
{
    Report r;
    r.build(QImage(40, 30, QImage::Format_RGB32));
    const QString path = platform::test::testProgramFolder() + QStringLiteral("bericht.rtf");
    ASSERT_TRUE(r.box.SaveFile(path));
    const QByteArray rtf = readAll(path);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Symbol"));
    EXPECT_TRUE(rtf.contains("\\b"));
    EXPECT_TRUE(rtf.contains("\\pict"));
    // "Schweißnähte" in the code page, the alpha in the Symbol font's run.
    EXPECT_TRUE(rtf.contains("Schwei\\'dfn\\'e4hte nach DIN 18800"));
    EXPECT_TRUE(rtf.contains("\\fcharset2 Symbol;"));
}

// --- the window ---------------------------------------------------------------------

class WeldResultView : public WeldseamWindow {
protected:
    Form23* open()
    {
        form->ComErgEin2_Click();
        return dynamic_cast<Form23*>(form->resultWindow());
    }
};

// The box fills the window above the row of the three picture buttons.
TEST_F(WeldResultView, BoxAndButtonsStandInTheirPlaces)
{
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    struct Place { QWidget* control; double left, top, width, height; };
    const Place places[] = {
        {v->Rbox1, 120, 120, 12615, 10455},
        {v->ComSave, 11160, 10680, 375, 375},
        {v->Command2, 11760, 10680, 375, 375},
        {v->ComEnde, 12360, 10680, 375, 375},
    };
    EXPECT_DOUBLE_EQ(platform::twipsWidth(v), 12870);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(v), 11145);
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->toolTip().toStdString());
        EXPECT_DOUBLE_EQ(platform::twipsLeft(p.control), p.left);
        EXPECT_DOUBLE_EQ(platform::twipsTop(p.control), p.top);
        EXPECT_DOUBLE_EQ(platform::twipsWidth(p.control), p.width);
        EXPECT_DOUBLE_EQ(platform::twipsHeight(p.control), p.height);
    }
    v->unload();
}

TEST_F(WeldResultView, SketchInTheReportCopyAndSave)
{
    QApplication::clipboard()->setText(QStringLiteral("vom Benutzer"));
    Form23* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_FALSE(v->Command1->isVisible());
    EXPECT_FALSE(form->isEnabled());
    // The sketch stands on its own line under the profile line; the
    // clipboard still holds what the user put there.
    EXPECT_TRUE(v->Rbox1->toRtf().contains("\\pict"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vom Benutzer"));
    EXPECT_EQ(v->Rbox1->SelStart(), 0);
    EXPECT_TRUE(v->Rbox1->Text().contains(QStringLiteral("Profil: ") + model.ProfileName + QStringLiteral("\n")))
        << v->Rbox1->Text().left(400).toStdString();

    v->Command2_Click();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Eingabedaten und Ergebnisse :")));
    EXPECT_EQ(v->Rbox1->SelStart(), 0);
    EXPECT_EQ(v->Rbox1->SelLength(), 0);

    // A new name is refused; an existing file is replaced after the
    // question, under the name as chosen, no ".rtf" added; a cancelled
    // dialog writes nothing.
    common::test::refusesANewName(messages, *dialogs, file(QStringLiteral("neu")), [&] { return v->ComSave_Click(); });
    common::test::replacesOnlyAfterYes(messages, *dialogs, file(QStringLiteral("ergebnis")),
                                       [&] { return v->ComSave_Click(); });
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("ergebnis.rtf"))));
    dialogs->cancelFile();
    EXPECT_FALSE(v->ComSave_Click());

    v->ComEnde_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The detailing fault is named before a missing seam for Vz, and no view opens.
TEST_F(WeldResultView, RefusalOrder)
{
    checks.seamInputInvalid = -1;
    checks.noSeamForVz = -1;
    messages.expectExactly(QStringLiteral("Es liegen konstruktive Fehler vor, bitte Eingaben prüfen!"),
                           QStringLiteral("Hinweis"));
    EXPECT_EQ(open(), nullptr);
    checks.seamInputInvalid = 0;
    messages.expectExactly(
        QStringLiteral("In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung, bitte prüfen!"),
        QStringLiteral("Hinweis"));
    EXPECT_EQ(open(), nullptr);
}

} // namespace
} // namespace weldseam::test
