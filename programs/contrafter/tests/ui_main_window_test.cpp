#include "ui_test_support.h"

#include "common/core/timber_strengths.h"
#include "common/core/user_materials.h"
#include "common/ui/project_data_dialog.h"
#include "common/testing/user_material_texts.h"
#include "common/ui/timber_material_dialog.h"
#include "platform/core/context.h"

#include "programs/contrafter/analysis/calculation.h"
#include "programs/contrafter/model/data_file.h"
#include "programs/contrafter/print/rafter_printout.h"
#include "platform/ui/rich_text.h"
#include "programs/contrafter/app/additional_loads_dialog.h"
#include "programs/contrafter/app/base_loads_dialog.h"
#include "programs/contrafter/app/design_parameters_dialog.h"
#include "programs/contrafter/app/horizontal_supports_dialog.h"
#include "families/roof/ui/snow_wind_dialogs.h"
#include "programs/contrafter/app/system_graphic_window.h"

#include "controls/sheetbox/sheetbox2.h"
#include <QLabel>
#include <QMenuBar>
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"
#include "platform/testing/file_access.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace contrafter;
using common::Cell;
using contrafter::test::MainWindowTest;
using contrafter::test::openWindow;
using contrafter::test::readAll;
using contrafter::test::settle;
using contrafter::test::writeAll;

namespace {

using platform::test::kSaveQuestion;
const QString kEndQuestion = QStringLiteral("Wollen Sie das Programm wirklich beenden ?");
const QString kWrongFile = QStringLiteral("Datei passt nicht zum Programm!");
const QString kFieldReset = QStringLiteral("M + N Feld : eta nicht berechnet ! ");

// Stages that all run and leave a hand-set design.
class DoneServices : public RunServices {
public:
    int runs = 0;
    StageResult SolveFrame(Model&) override
    {
        ++runs;
        return StageResult::Done;
    }
    StageResult CombineLoadCases(Model& m) override
    {
        m.res.GoverningCombinationField = 1;
        m.res.CombinationNames(1) = QStringLiteral("g+s");
        return StageResult::Done;
    }
    StageResult CombineFireSituation(Model&) override { return StageResult::Done; }
    StageResult CheckDeflections(Model&) override { return StageResult::Done; }
    StageResult CollectSupportForces(Model&) override { return StageResult::Done; }
    StageResult DesignCrossSection(Model& m) override
    {
        m.res.EtaBending = 0.5;
        return StageResult::Done;
    }
    StageResult DesignFireResistance(Model&) override { return StageResult::Done; }
    StageResult CombineBearingForces(Model&) override { return StageResult::Done; }
    StageResult CheckBearingPressure(Model&) override { return StageResult::Done; }
    StageResult ComputeUpliftForces(Model&) override { return StageResult::Done; }
};

class Contrafter : public MainWindowTest {
protected:
    QString label(int i) const { return form->Label2[std::size_t(i)]->text(); }
    double span(int row) const { return form->Tabelle1->Value(Cell(row), Cell(1)).num(); }
    // A typed entry as the user leaves the field.
    static void type(platform::ValueBox2* b, const QString& text)
    {
        b->field()->setText(text);
        b->commitEntry();
    }
    void calculated(DoneServices& s)
    {
        form->setRunServices(&s);
        form->ComStartCalc_Click();
        ASSERT_TRUE(form->model().AnalysisValid);
        ASSERT_NE(label(4), kFieldReset);
    }
};

class ContrafterAtStart : public Contrafter {
protected:
    ContrafterAtStart() { closeProjectDialogAtStart = false; }
};

// A desktop that paints windows in another colour than buttons, a window
// loaded before the main window, and a site search left from before.
class ContrafterStartingOverOldState : public Contrafter {
protected:
    const QColor windowColour{200, 0, 0};
    const QColor buttonColour{212, 208, 200};
    std::unique_ptr<platform::Form> other;

    void beforeLoad() override
    {
        other = std::make_unique<platform::Form>();
        other->load();
        for (QWidget* w : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(other.get())}) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, windowColour);
            p.setColor(QPalette::Button, buttonColour);
            w->setPalette(p);
        }
        roof::PlaceSearch& s = form->model().placeSearch;
        s.PlaceSearchMode = 2;
        s.PlaceMatches = {4, 9};
        s.PlaceMatchCount = 2;
    }
};

} // namespace

TEST_F(ContrafterStartingOverOldState, LoadedWindowsTakeTheButtonFace)
{
    for (const QWidget* w : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(other.get())})
        EXPECT_EQ(w->palette().color(w->backgroundRole()), buttonColour) << w->metaObject()->className();
}

TEST_F(ContrafterStartingOverOldState, SiteSearchStartsByNameWithRoomForFiveHundredHits)
{
    const roof::PlaceSearch& s = form->model().placeSearch;
    EXPECT_EQ(s.PlaceSearchMode, 1);
    EXPECT_EQ(s.PlaceMatchCount, 0);
    EXPECT_EQ(s.PlaceMatches, std::vector<int>(500, 0));
}

TEST_F(ContrafterAtStart, ShowsTheDefaultRafterBehindTheProjectDialog)
{
    // No "Bset.dat", "Bdat.dat", "Holzwerte.dat" or "Standard.dat": start-up goes on.
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2011"));
    EXPECT_NE(openWindow<common::ProjectDataDialog>(), nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(form->statusBar()->panelText(2), QStringLiteral(" Contira - DIN 1052 (2008)"));
    ASSERT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_EQ(span(1), 3.0);
    EXPECT_EQ(span(2), 2.5);
    const struct {
        platform::ValueBox2* box;
        double value;
    } fields[] = {
        {form->Textbox1[0], 0.8}, {form->Textbox1[1], 0}, {form->Textbox1[2], 35}, {form->Textbox1[3], 2},
        {form->TextBox2[0], 3}, {form->TextBox2[1], 24}, {form->TextBox2[2], 14}, {form->TextBox2[3], 21},
        {form->TextBox2[4], 1.3}, {form->TextBox2[5], 11000}, {form->TextBox2[6], 10}, {form->TextBox2[7], 690},
        {form->Textbox5[0], 8}, {form->Textbox5[1], 16}, {form->Textbox5[2], 1}, {form->Textbox5[3], 67},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.box->value(), f.value) << f.box->objectName().toStdString();
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Nadelholz C24"));
    EXPECT_EQ(form->MaterialBox->ListCount(), 29);
    EXPECT_FALSE(form->TextBox2[1]->inputenabled());
    EXPECT_FALSE(form->ComboMat->isEnabled());
    EXPECT_EQ(label(4), kFieldReset);
    EXPECT_EQ(label(1), QStringLiteral("M + N Stütze : eta nicht berechnet ! "));
    EXPECT_EQ(label(3), QStringLiteral("Durchbiegung: eta nicht berechnet ! "));
    for (QLabel* l : form->Label2) {
        EXPECT_EQ(l->font().family(), QStringLiteral("Arial")) << l->objectName().toStdString();
        EXPECT_EQ(l->font().pointSizeF(), 8.25) << l->objectName().toStdString();
        EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
    }
    EXPECT_EQ(form->FileSaved(), 1);
    const Model& m = form->model();
    EXPECT_FALSE(m.AnalysisValid);
    EXPECT_NEAR(m.TotalLength, 6.3, 1e-6);
    EXPECT_EQ(m.in.SnowLoadSk, 0.89f);
    EXPECT_EQ(m.in.SnowZone, 3);
    EXPECT_EQ(m.in.ReservedFlagA, 1);
    EXPECT_EQ(state.GraphicDrawn, 1);
    closeProjectDialog();
    EXPECT_TRUE(form->isEnabled());
}

// "Standard.dat" is read for its first eight values: a saved lowland flag
// is not taken, and a file that ends after the eighth value is whole.
class EightDefaults : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void prepareFolder() override { writeAll(file(QStringLiteral("Standard.dat")), GetParam()); }
};

TEST_P(EightDefaults, AreTakenWithoutTheLowlandFlag)
{
    const common::SnowWindDefaults& d = form->model().defaults;
    EXPECT_EQ(d.DefaultSnowLoadSk, 0.85f);
    EXPECT_EQ(d.DefaultWindZone, 2);
    EXPECT_EQ(d.DefaultBuildingHeight, 12.0f);
    EXPECT_EQ(d.DefaultNorthLowland, 0);
    EXPECT_EQ(form->model().in.SnowLoadSk, 0.85f);
    EXPECT_FALSE(form->model().in.NorthLowlandSnow);
}

INSTANTIATE_TEST_SUITE_P(Contrafter, EightDefaults,
                         ::testing::Values("0.85,0.32,0.5,2,1,3,300,12,-1\r\n", "0.85,0.32,0.5,2,1,3,300,12\r\n"));

namespace {
// The place lists of the start-up: the user places fill the positions after
// the count line of "D.dat", whatever it holds; the places a list does not
// hold stay empty.
struct PlaceListsCase {
    const char* what;
    QByteArray own, user; // "D.dat", "DUser.dat"
    std::size_t places;
    int userPlaces;
    std::vector<std::pair<std::size_t, const char*>> names; // 0-based position, place name ("" empty)
    const char* file; // the list named
    const char* note;
};

void PrintTo(const PlaceListsCase& c, std::ostream* os)
{
    *os << c.what;
}

const QByteArray kDresden = "1067,\"Dresden\",\"Dresden\",\"Dresden\",\"Sachsen\",351,113,\"2\",1,0,0,0,300,200\r\n";
const QByteArray kBerlin = "10115,\"Berlin\",\"Berlin\",\"Berlin\",\"Berlin\",30,34,\"2\",2,1,0,0,280,120\r\n";

class StartPlaceLists : public MainWindowTest, public ::testing::WithParamInterface<PlaceListsCase> {
protected:
    void prepareFolder() override
    {
        const PlaceListsCase& c = GetParam();
        writeAll(file(QStringLiteral("D.dat")), c.own);
        writeAll(file(QStringLiteral("DUser.dat")), c.user);
        if (*c.file)
            messages.expectExactly(QStringLiteral("Die Datei ") + file(QString::fromUtf8(c.file))
                                       + QString::fromUtf8(c.note),
                                   QStringLiteral(" Hinweis"));
    }
};
} // namespace

TEST_P(StartPlaceLists, TakeTheCountLines)
{
    const PlaceListsCase& c = GetParam();
    EXPECT_EQ(messages.pending(), 0);
    const Model& m = form->model();
    ASSERT_EQ(m.PlaceList.size(), c.places);
    EXPECT_EQ(m.UserPlaceCount, c.userPlaces);
    for (const auto& [at, name] : c.names) {
        const common::PlaceRecord& p = m.PlaceList.at(at);
        EXPECT_EQ(p.fields[2].str(), QString::fromUtf8(name)) << at;
        // A missing place holds no value but its area code "0".
        if (!*name)
            for (std::size_t f = 1; f <= 14; ++f)
                EXPECT_EQ(p.fields[f].str(), f == 6 ? QStringLiteral("0") : QString()) << at << " field " << f;
    }
}

// 2 + 1 = 3: the user place at position 3 behind a missing one; 1 over two
// places takes one, 1 + 1 = 2, and says nothing of the place behind.
INSTANTIATE_TEST_SUITE_P(
    Files, StartPlaceLists,
    ::testing::Values(
        PlaceListsCase{"own count line 2 over one place", "2\r\n" + kDresden, "1\r\n" + kBerlin, 3, 1,
                       {{0, "Dresden"}, {1, ""}, {2, "Berlin"}}, "D.dat",
                       " wurde nur zum Teil gelesen; die Ortsliste enthält nur ihren ersten Ort. Die Datei bleibt "
                       "unverändert.\nDie Datei endet nach Zeile 2, es fehlen weitere Werte."},
        PlaceListsCase{"user count line 1 over two places", "1\r\n" + kDresden, "1\r\n" + kBerlin + kDresden, 2, 1,
                       {{0, "Dresden"}, {1, "Berlin"}}, "", ""}));

TEST_F(Contrafter, ClosingAsksTheEndQuestionAndWritesTheProjectList)
{
    messages.expectExactly(kEndQuestion, QStringLiteral("Achtung"), platform::vbNo);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Bdat.dat"))));
    // Unsaved changes: the close box asks to save first; "Abbrechen" keeps the program.
    form->FileSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    EXPECT_FALSE(form->unload(platform::vbFormControlMenu));
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    messages.expectExactly(kEndQuestion, QStringLiteral("Achtung"), platform::vbYes);
    form->mnuFClose_Click();
    EXPECT_EQ(programEnds, 1);
}

// The new, open and close buttons give the drawing back its arrow before
// they ask anything; the toolbar keeps the hourglass until the end.
TEST_F(Contrafter, NewOpenAndCloseButtonsAskUnderTheArrow)
{
    struct CursorAtMessage : platform::test::ScriptedMessages {
        Form1* form = nullptr;
        QList<std::pair<Qt::CursorShape, Qt::CursorShape>> seen;
        int present(const platform::MessageRequest& request) override
        {
            seen.append({form->Picture1->cursor().shape(), form->toolbar()->cursor().shape()});
            return ScriptedMessages::present(request);
        }
    };
    for (const int button : {1, 2, 12}) {
        CursorAtMessage asked;
        asked.form = form.get();
        form->FileSaved() = 0;
        asked.expect(kSaveQuestion, platform::vbCancel);
        form->Toolbar1_ButtonClick(button);
        ASSERT_EQ(asked.seen.size(), 1) << button;
        EXPECT_EQ(asked.seen[0].first, Qt::ArrowCursor) << button;
        EXPECT_EQ(asked.seen[0].second, Qt::WaitCursor) << button;
        EXPECT_EQ(form->toolbar()->cursor().shape(), Qt::ArrowCursor) << button;
    }
}

// The drawing surface carries a pointer of its own: shown from the start,
// after a drawing, and again at the end of every toolbar command.
TEST_F(Contrafter, DrawingSurfaceShowsItsOwnPointer)
{
    EXPECT_EQ(form->Picture1->cursor().shape(), Qt::BitmapCursor);
    for (const int button : {22, 25, 26, 27}) {
        form->Toolbar1_ButtonClick(button);
        EXPECT_EQ(form->Picture1->cursor().shape(), Qt::BitmapCursor) << button;
        EXPECT_EQ(form->toolbar()->cursor().shape(), Qt::ArrowCursor) << button;
    }
    // Both drawings, the system and the additional loads, end on it.
    form->Picture1->setMousePointer(platform::vbArrow);
    form->Zeichnen1();
    EXPECT_EQ(form->Picture1->cursor().shape(), Qt::BitmapCursor);
    form->Picture1->setMousePointer(platform::vbArrow);
    form->Zeichnen2();
    EXPECT_EQ(form->Picture1->cursor().shape(), Qt::BitmapCursor);
}

// The project manager command lets pending events through before it
// starts the program (missing here, which it says).
TEST_F(Contrafter, ProjectManagerLetsPendingEventsThroughFirst)
{
    struct EventsAtMessage : platform::test::ScriptedMessages {
        const bool* ran = nullptr;
        QList<bool> seen;
        int present(const platform::MessageRequest& request) override
        {
            seen.append(*ran);
            return ScriptedMessages::present(request);
        }
    };
    QAction* command = nullptr;
    for (QAction* a : form->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Bramil - Projektmanager"))
            command = a;
    ASSERT_NE(command, nullptr);
    bool ran = false;
    QTimer::singleShot(0, form.get(), [&ran] { ran = true; });
    EventsAtMessage asked;
    asked.ran = &ran;
    asked.expect(QString());
    command->trigger();
    ASSERT_EQ(asked.seen.size(), 1);
    EXPECT_TRUE(asked.seen[0]);
}

// The span count shows whole numbers ("0"): a typed 3,4 is taken as the 3
// it shows, without a message.
TEST_F(Contrafter, SpanCountTakesAFractionAsTheWholeNumberShown)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    QLineEdit* e = form->Textbox1[3]->field();
    e->setFocus();
    e->selectAll();
    platform::test::typeText(e, QStringLiteral("3,4"));
    EXPECT_TRUE(form->Textbox1[3]->refusal().isEmpty());
    platform::test::pressEnter(e);
    EXPECT_EQ(e->text(), QStringLiteral("3"));
    EXPECT_EQ(form->Textbox1[3]->value(), 3);
    form->Textbox1[2]->field()->setFocus();
    QApplication::processEvents();
    form->Zuweisen();
    EXPECT_EQ(form->model().in.SpanCount, 3);
    EXPECT_EQ(form->Tabelle1->Rows(), 3);
}

// The pitch, cantilever and claw-depth boxes have no minimum: a typed
// negative value is taken as it stands.
TEST_F(Contrafter, TypedNegativePitchCantileverAndClawDepthAreTaken)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    const struct {
        platform::ValueBox2* box;
        const char* typed;
        double value;
    } cases[] = {
        {form->Textbox1[2], "-12", -12},
        {form->Textbox1[0], "-0,5", -0.5},
        {form->Textbox1[1], "-0,25", -0.25},
        {form->TextBox2[0], "-1", -1},
    };
    for (const auto& c : cases) {
        QLineEdit* e = c.box->field();
        e->setFocus();
        e->selectAll();
        platform::test::typeText(e, QString::fromLatin1(c.typed));
        EXPECT_TRUE(c.box->refusal().isEmpty()) << c.typed;
        platform::test::pressEnter(e);
        EXPECT_DOUBLE_EQ(c.box->value(), c.value) << c.typed;
    }
    form->Zuweisen();
    const Position& p = form->model().in;
    EXPECT_EQ(p.RoofPitch, -12);
    EXPECT_EQ(p.CantileverLeft, -0.5);
    EXPECT_EQ(p.CantileverRight, -0.25f);
    EXPECT_EQ(p.ClawDepth, -1.0f);
}

// A save with no name still writes the position: the file is only the
// extension, in the current folder, and the caption names it.
TEST_F(Contrafter, SaveWithNoNameWritesTheExtensionAlone)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(file(QString()));
    QFile::remove(QStringLiteral(".ct3"));
    state.suite.project.CurrentFileName = Cell(QString());
    form->CmDialog1.FileName = file(QStringLiteral("vorher.ct3"));
    const std::size_t asked = dialogs->fileRequests().size();
    form->Textbox1[2]->setValue(27);
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral(".ct3"))));
    EXPECT_EQ(form->windowTitle(), QStringLiteral(".ct3"));
    EXPECT_EQ(form->FileSaved(), 1);
    Model back = form->model();
    EXPECT_TRUE(readDataBytes(readAll(file(QStringLiteral(".ct3"))), back, nullptr));
    EXPECT_EQ(back.in.RoofPitch, 27);
    QDir::setCurrent(before);
}

// A file whose values leave checks without meaning opens as it stands; the
// run says which checks cannot be made, in the main window and the report,
// never a utilisation that passes, and saves the file back unchanged.
TEST_F(Contrafter, ValuesWithoutMeaningOpenAndTheirChecksSayTheyCannotBeMade)
{
    const QList<QByteArray> good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/hand_written.ct3")).split('\n');
    enum Checks { Field = 1, Support = 2, Deflection = 4, Bearing = 8, Fire = 16, All = 31 };
    const struct {
        std::vector<std::pair<int, QByteArray>> lines;
        const char* reason;
        int checks;
    } cases[] = {
        {{{27, "-3"}}, "Feldlänge < 0", All},
        {{{41, "95,62.5,2.5,2,1"}}, "|Dachneigung| >= 90°", All},
        {{{41, "-91,62.5,2.5,2,1"}}, "|Dachneigung| >= 90°", All},
        {{{41, "30,0,2.5,2,1"}}, "Sparrenabstand <= 0", All},
        {{{41, "30,-62.5,2.5,2,1"}}, "Sparrenabstand <= 0", All},
        {{{41, "30,62.5,2.5,-1,1"}}, "Anzahl <= 0", All},
        // A width or height used up burns the rafter through in the fire.
        {{{49, "-10,22"}}, "b <= 0", All & ~Fire},
        // A negative height turns EI over but leaves the support forces and
        // the seat as they are: the bearing check stands.
        {{{49, "10,-22"}}, "h <= 0", All & ~Fire & ~Bearing},
        {{{41, "30,62.5,-1,2,1"}}, "Klauentiefe < 0", Support | Bearing | Fire},
        {{{32, "2"}, {35, "-1"}}, "Abstand Zusatzlast < 0", All},
        {{{44, "-5,-1.2,-0.9,0,0.75"}}, "Gebäudehöhe < 0", Field | Support | Deflection | Bearing},
        {{{51, "-24,#FALSE#,0,#TRUE#,2,1"}}, "Gebäudelänge < 0", Field | Support | Deflection | Bearing},
    };
    writeAll(file(QStringLiteral("mit_sinn.ct3")), good.join('\n'));
    form->FileSaved() = 1;
    dialogs->answerFile(file(QStringLiteral("mit_sinn.ct3")));
    form->mnuFOpen_Click();
    form->ComStartCalc_Click();
    ASSERT_TRUE(form->model().AnalysisValid);
    const QString goodBearing = label(8);
    ASSERT_TRUE(goodBearing.startsWith(QStringLiteral("Auflagerpressung :  max.eta = "))) << goodBearing.toStdString();
    int n = 0;
    for (const auto& c : cases) {
        QList<QByteArray> l = good;
        for (const auto& [line, text] : c.lines)
            l[line - 1] = text + '\r';
        const QByteArray bytes = l.join('\n');
        const QString path = file(QStringLiteral("ohne_sinn_%1.ct3").arg(++n));
        writeAll(path, bytes);
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path) << c.reason;
        form->ComStartCalc_Click();
        ASSERT_TRUE(form->model().AnalysisValid) << c.reason;
        const QString why = QString::fromUtf8(c.reason);
        const struct {
            int check;
            int label;
            const char* main;
            const char* report;
        } lines[] = {
            {Field, 4, "Md + Nd Feld   :  kein Nachweis möglich!", "Md + Nd Feld (Biegespannung):  kein Nachweis möglich ("},
            {Support, 1, "Md + Nd Stütze :  kein Nachweis möglich!",
             "Md + Nd Stütze (Biegespannung):  kein Nachweis möglich ("},
            {Deflection, 3, "Durchbiegung :  kein Nachweis möglich!", "Durchbiegung :  kein Nachweis möglich ("},
            {Bearing, 8, "Auflagerpressung :  kein Nachweis möglich!", "Auflagerpressung: kein Nachweis möglich ("},
            {Fire, 7, "Brandbemessung :  kein Nachweis möglich!", nullptr},
        };
        platform::RichTextBox box;
        common::RichTextWriter out(box);
        ChapterOut o{nullptr, &out, state, form->model()};
        SystemChapter(o);
        LoadsChapter(o);
        SupportForcesChapter(o);
        DesignChapter(o);
        const QString report = box.toPlainText();
        for (const auto& x : lines) {
            const bool unmade = (c.checks & x.check) != 0;
            EXPECT_EQ(label(x.label) == QString::fromUtf8(x.main), unmade) << c.reason << ": " << label(x.label).toStdString();
            if (x.report) {
                EXPECT_EQ(report.contains(QString::fromUtf8(x.report) + why + QLatin1Char(')')), unmade)
                    << c.reason << " / " << x.report;
            }
        }
        if (!(c.checks & Bearing)) {
            EXPECT_EQ(label(8), goodBearing) << c.reason;
        }
        const bool burnt = why == QStringLiteral("b <= 0") || why == QStringLiteral("h <= 0");
        if (burnt) {
            EXPECT_EQ(label(7), QStringLiteral("Brandbemessung nicht möglich, Sparren brennt komplett ab!")) << c.reason;
            EXPECT_TRUE(report.contains(QStringLiteral("Keine Brandbemessung möglich, der Balken brennt komplett ab!!")))
                << c.reason;
            EXPECT_FALSE(report.contains(QStringLiteral("Holzbreite Brand"))) << c.reason;
        }
        // The fire checks name the reason in the report too.
        if (c.checks & Fire) {
            EXPECT_TRUE(report.contains(QStringLiteral("Md + Nd Stütze (Biegespannung):  kein Nachweis möglich (") + why
                                        + QLatin1Char(')')))
                << c.reason;
        }
        EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("\\b(nan|inf)\\b"),
                                                        QRegularExpression::CaseInsensitiveOption)))
            << c.reason;
        form->mnuFSave_Click();
        const QList<QByteArray> back = readAll(path).split('\n');
        for (const auto& [line, text] : c.lines)
            EXPECT_EQ(back.value(line - 1), text + '\r') << c.reason << ", line " << line;
    }
    // A rafter of no stiffness, or at 90° or beyond it, may have no support
    // that holds it: the run says so and shows no result.
    const std::pair<int, QByteArray> unheld[] = {
        {41, "90,62.5,2.5,2,1"}, {41, "30,62.5,2.5,0,1"}, {49, "0,22"}};
    for (const auto& [line, text] : unheld) {
        QList<QByteArray> l = good;
        l[line - 1] = text + '\r';
        const QString path = file(QStringLiteral("ohne_halt.ct3"));
        writeAll(path, l.join('\n'));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
        form->ComStartCalc_Click();
        EXPECT_FALSE(form->model().AnalysisValid) << text.toStdString();
        EXPECT_EQ(label(4), kFieldReset) << text.toStdString();
    }
}

TEST_F(Contrafter, KeysMarkTheFileUnsavedAndEnterMovesOn)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    QLineEdit* e = form->Textbox1[2]->field();
    e->setFocus();
    e->selectAll();
    ASSERT_EQ(form->FileSaved(), 1);
    // A key without a change marks the file unsaved.
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(e, &five);
    EXPECT_EQ(form->FileSaved(), 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(e, &enter);
    EXPECT_FALSE(form->Textbox1[2]->isAncestorOf(QApplication::focusWidget()));
    // A save marks it saved again.
    dialogs->answerFile(file(QStringLiteral("k")));
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
}

// A value that comes into a box or a span cell without a key the window
// sees marks the data unsaved at once, before any leave: a file command
// from the menu leaves no box.
TEST_F(Contrafter, AValueEnteredWithoutAKeyMarksTheFileUnsaved)
{
    platform::test::showActive(form.get());
    struct Field { const char* what; QLineEdit* field; };
    const Field fields[] = {
        {"left cantilever", form->Textbox1[0]->field()},
        {"span count", form->Textbox1[3]->field()},
        {"pitch", form->Textbox1[2]->field()},
        {"claw depth", form->TextBox2[0]->field()},
        {"width b", form->Textbox5[0]->field()},
        {"spacing e", form->Textbox5[3]->field()},
        {"span length cell", form->Tabelle1->textEditor(0)->field()}};
    struct Way { const char* what; std::function<void(QLineEdit*)> act; int saved; };
    const Way ways[]
        = {{"pasted from the context menu", [](QLineEdit* e) { platform::test::pasteOver(e, QStringLiteral("3")); }, 0},
           {"dropped or pasted with the middle button",
            [](QLineEdit* e) { platform::test::insertOver(e, QStringLiteral("4")); }, 0},
           {"set by the program", [](QLineEdit* e) { platform::test::setByProgram(e, QStringLiteral("5")); }, 1}};
    for (const Field& f : fields) {
        ASSERT_NE(f.field, nullptr) << f.what;
        for (const Way& way : ways) {
            form->FileSaved() = 1;
            way.act(f.field);
            EXPECT_EQ(form->FileSaved(), way.saved) << f.what << ", " << way.what;
        }
    }
}

// "&Speichern" writes at once only when the file dialog itself opened or
// saved a file; a name chosen by "S&peichern unter" leaves it asking.
TEST_F(Contrafter, SaveAsksUntilTheFileDialogHasNamedAFile)
{
    auto saveAs = [this](const QString& name) {
        form->mnuFSaveAs_Click();
        auto* d = openWindow<common::ProjectDataDialog>();
        ASSERT_NE(d, nullptr);
        dialogs->answerFile(file(name));
        d->ComEnde->click();
        settle();
    };
    saveAs(QStringLiteral("a"));
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("a.ct3"))));
    std::size_t asked = dialogs->fileRequests().size();
    dialogs->answerFile(file(QStringLiteral("b")));
    form->mnuFSave_Click();
    ASSERT_EQ(dialogs->fileRequests().size(), asked + 1);
    EXPECT_EQ(dialogs->fileRequests().back().kind, platform::FileDialogRequest::Save);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("b.ct3"))));
    // Saved through the file dialog: the next "S&peichern unter" name is
    // written by "&Speichern" without a question.
    saveAs(QStringLiteral("c"));
    asked = dialogs->fileRequests().size();
    form->Textbox1[2]->setValue(25);
    form->Zuweisen();
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().size(), asked);
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("c.ct3")));
    EXPECT_EQ(form->FileSaved(), 1);
}

TEST_F(Contrafter, SavedNamesAndTheWrongExtension)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"Dach", "Dach.ct3"}, {"Haus.ct3", "Haus.ct3"}, {"Dach.CT3", "Dach.CT3.ct3"}};
    for (const auto& c : cases) {
        state.suite.project.CurrentFileName = Cell(QString());
        form->CmDialog1.FileName.clear();
        dialogs->answerFile(file(QString::fromLatin1(c.chosen)));
        form->mnuFSave_Click();
        EXPECT_TRUE(QFileInfo::exists(file(QString::fromLatin1(c.written)))) << c.chosen;
        EXPECT_EQ(form->windowTitle(), file(QString::fromLatin1(c.written)));
        EXPECT_EQ(form->FileSaved(), 1);
    }
    // Proposed name of a position never saved: its number.
    EXPECT_EQ(dialogs->fileRequests().front().fileName, QStringLiteral("1"));

    form->Textbox1[2]->setValue(25);
    form->Zuweisen();
    const QString upper = file(QStringLiteral("x.CT3"));
    writeAll(upper, dataFileBytes(form->model()));
    messages.expectExactly(kWrongFile, QStringLiteral(" Fehler"));
    dialogs->answerFile(upper);
    form->FileSaved() = 1;
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox1[2]->value(), 25);
    EXPECT_EQ(form->model().in.RoofPitch, 25);
}

// A material beyond the list leaves the list on what it shows, and the run
// takes that entry with the file's strengths: after GL24h, E0,mean 9000 gives
// E0,05 = 5/6 · 9000 = 7500. Material 0 leaves the list without an entry and
// without E0,05.
TEST_F(Contrafter, AMaterialBeyondTheListKeepsTheEntryShown)
{
    const struct {
        int material;
        int listIndex, taken;
        double e005;
    } cases[] = {
        {19, 18, 19, 5.0 / 6.0 * 9000},
        {35, 18, 19, 7500},
        {-3, 18, 19, 7500},
        {0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        Model m = form->model();
        setNewPosition(m);
        m.in.MaterialIndex = Int16(c.material);
        m.in.E0Mean = 9000;
        m.in.UserMaterialIndex = -3;
        const QString path = file(QStringLiteral("material.ct3"));
        ASSERT_TRUE(saveDataFile(path, m));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path) << c.material;
        EXPECT_EQ(form->MaterialBox->ListIndex(), c.listIndex) << c.material;
        EXPECT_EQ(form->TextBox2[5]->value(), 9000) << c.material;
        form->ComStartCalc_Click();
        EXPECT_EQ(form->model().in.MaterialIndex, c.taken) << c.material;
        EXPECT_NEAR(form->model().E005, c.e005, 1e-9) << c.material;
    }
}

// A C24 file with a text in fm,k opens with C24's fm,k 24 (EN 338) in the
// box and the design and saves that number; one with a text as its user
// material's number keeps and saves the text, and choosing "anderes
// Material" afterwards finds no row for it.
TEST_F(Contrafter, TextsInTheMaterialValuesOpenAsTheFileNamesThem)
{
    const struct {
        const char* what;
        int line, field; // of a new position's file, from 1 and 0
        QByteArray text;
        QByteArray savedStart;
    } cases[] = {
        {"fm,k a word", 41, 1, "abc", "6,24,2,21,14,11000,"},
        {"E0,mean a text", 41, 5, "\"abc\"", "6,24,2,21,14,11000,"},
        {"user material a text", 46, 0, "\"abc\"", "\"abc\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = form->model();
        setNewPosition(m);
        QList<QByteArray> lines = dataFileBytes(m).split('\n');
        QList<QByteArray> fields = lines[c.line - 1].chopped(1).split(',');
        fields[c.field] = c.text;
        lines[c.line - 1] = fields.join(',') + "\r";
        const QString path = file(QStringLiteral("text.ct3"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();
        form->TextBox2[1]->setValue(30);
        form->TextBox2[5]->setValue(9000);
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path);
        EXPECT_EQ(form->TextBox2[1]->value(), 24);
        EXPECT_EQ(form->model().in.Fmk, 24);
        EXPECT_EQ(form->model().in.E0Mean, 11000);
        form->mnuFSave_Click();
        EXPECT_TRUE(readAll(path).split('\n').value(c.line - 1).startsWith(c.savedStart));
        form->MaterialBox->setListIndex(common::kOtherTimberMaterial - 1);
        form->Zuweisen();
        EXPECT_EQ(form->model().in.MaterialIndex, common::kOtherTimberMaterial);
        form->MaterialBox->setListIndex(5);
        form->Zuweisen();
    }
}

// An "anderes Material" file with a text in fm,k and E0,mean opens with its
// user material's values in the boxes and the design and saves them; a
// user material with 0 there shows the box's 24 and 10000.
TEST_F(Contrafter, TextsInTheStrengthsOfTheUserMaterialOpenWithItsValues)
{
    using U = common::UserMaterial;
    const struct {
        const char* what;
        double fmk, e0mean; // of the user material
        double shownFmk, shownE0mean;
        QByteArray savedStart;
    } cases[] = {
        {"set", 30, 12000, 30, 12000, "29,30,3.5,21,14,12000,"},
        {"at 0", 0, 0, 24, 10000, "29,24,3.5,21,14,10000,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = form->model();
        setNewPosition(m);
        QList<QByteArray> lines = dataFileBytes(m).split('\n');
        lines[40] = "29,\"abc\",2,21,14,abc,1.3\r";
        const QString path = file(QStringLiteral("user.ct3"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();
        common::UserMaterialTable& table = form->model().userMaterials;
        table.materials.assign(1, U{});
        table.at(1).values[U::Fmk] = Cell(c.fmk);
        table.at(1).values[U::E0mean] = Cell(c.e0mean);
        table.at(1).values[U::Fvk] = Cell(3.5);
        form->TextBox2[1]->setValue(50);
        form->TextBox2[5]->setValue(9000);
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path);
        EXPECT_EQ(form->TextBox2[1]->value(), c.shownFmk);
        EXPECT_EQ(form->TextBox2[5]->value(), c.shownE0mean);
        EXPECT_EQ(form->TextBox2[3]->value(), 21);
        EXPECT_EQ(form->model().in.Fmk, c.shownFmk);
        EXPECT_EQ(form->model().in.E0Mean, c.shownE0mean);
        form->mnuFSave_Click();
        const QByteArray saved = readAll(path).split('\n').value(40);
        EXPECT_TRUE(saved.startsWith(c.savedStart)) << saved.toStdString();
    }
}

// Opening runs the inputs, so fv,k is the chosen user material's whatever
// the file held: its number goes to the checks, and a value that is no
// number is saved in its own form, an empty one as nothing, a truth word as
// the word (#TRUE# -1). Saved, opened and saved again: the same bytes.
TEST_F(Contrafter, AUserMaterialsFvkOpensAndSavesAsTheMaterialHoldsIt)
{
    using U = common::UserMaterial;
    const struct {
        const char* what;
        Cell fvk; // of the user material
        double used;
        QByteArray savedStart;
    } cases[] = {
        {"a number", Cell(3.5), 3.5, "29,24,3.5,21,"},
        {"never set", Cell(), 0, "29,24,,21,"},
        {"#TRUE#", Cell(true), -1, "29,24,#TRUE#,21,"},
        {"#FALSE#", Cell(false), 0, "29,24,#FALSE#,21,"},
        {"a text", Cell(QStringLiteral("hoch")), 0, "29,24,\"hoch\",21,"},
        // A number with a tab or blank about it is a text, read in the comma
        // setting: "3.5" is no number there (the point groups thousands),
        // "3,5" is 3,5.
        {"a tab before 3.5", Cell(QStringLiteral("\t3.5")), 0, "29,24,\"\t3.5\",21,"},
        {"a blank behind 3.5", Cell(QStringLiteral("3.5 ")), 0, "29,24,\"3.5 \",21,"},
        {"a blank behind 3,5", Cell(QStringLiteral("3,5 ")), 3.5, "29,24,\"3,5 \",21,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = form->model();
        setNewPosition(m);
        QList<QByteArray> lines = dataFileBytes(m).split('\n');
        lines[40] = "29,24,2,21,14,11000,1.3\r";
        const QString path = file(QStringLiteral("user.ct3"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();
        common::UserMaterialTable& table = form->model().userMaterials;
        table.materials.assign(1, U{});
        table.at(1).values[U::Fvk] = c.fvk;
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path);
        EXPECT_EQ(form->model().in.Fvk, c.used);
        form->mnuFSave_Click();
        const QByteArray first = readAll(path);
        const QByteArray saved = first.split('\n').value(40);
        EXPECT_TRUE(saved.startsWith(c.savedStart)) << saved.toStdString();
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        const auto shown = messages.shown().size();
        form->mnuFOpen_Click();
        EXPECT_EQ(messages.shown().size(), shown) << messages.shown().value(shown).text.toStdString();
        EXPECT_EQ(form->model().in.Fvk, c.used);
        form->mnuFSave_Click();
        EXPECT_EQ(readAll(path), first);
    }
}

// A user material index with a fraction is kept and saved as read; the user
// list stands on the index less one, rounded half to even (at a half it can
// name another row than the design and the printout take).
TEST_F(Contrafter, AFractionalUserMaterialIndexShowsTheEntryOfTheIndexLessOne)
{
    const struct {
        double index;
        int listIndex;
    } cases[] = {{2, 1}, {2.4, 1}, {2.5, 2}, {1.5, 0}, {2.6, 2}, {3.5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        form->ComboMat->Clear();
        for (const char* name : {"eins", "zwei", "drei", "vier"})
            form->ComboMat->AddItem(QString::fromLatin1(name));
        Model m = form->model();
        setNewPosition(m);
        m.in.MaterialIndex = 29;
        m.in.UserMaterialIndex = c.index;
        const QString path = file(QStringLiteral("user.ct3"));
        ASSERT_TRUE(saveDataFile(path, m));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path);
        EXPECT_EQ(form->ComboMat->ListIndex(), c.listIndex);
        EXPECT_EQ(form->model().in.UserMaterialIndex, c.index);
        EXPECT_EQ(dataFileBytes(form->model()), dataFileBytes(m));
    }
}

// Wind zone, terrain category, service class, the two deflection limits,
// step kind and slope choice are whole numbers: a fraction in the file is
// taken rounded half to even, the dialogs show that value and the file is
// saved with it.
TEST_F(Contrafter, WholeChoicesWithAFractionOpenRoundedHalfToEven)
{
    struct Choice {
        const char* read;
        int taken;
    };
    const struct {
        Choice zone, terrain, serviceClass, qInst, netFin, step, slope;
    } cases[] = {
        {{"2.5", 2}, {"1.5", 2}, {"2.5", 2}, {"3.5", 4}, {"1.5", 2}, {"1.5", 2}, {"1.5", 2}},
        {{"3.5", 4}, {"2.5", 2}, {"1.5", 2}, {"2.5", 2}, {"3.5", 4}, {"2.5", 2}, {"0.5", 0}},
        {{"7.5", 8}, {"3.4", 3}, {"3.4", 3}, {"4.5", 4}, {"4.6", 5}, {"1.4", 1}, {"0.6", 1}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone.read);
        Model m = form->model();
        setNewPosition(m);
        Position& w = m.in;
        w.WindZone = Int16(c.zone.taken);
        w.TerrainCategory = Int16(c.terrain.taken);
        w.ServiceClass = Int16(c.serviceClass.taken);
        w.DeflLimitQInst = Int16(c.qInst.taken);
        w.DeflLimitNetFin = Int16(c.netFin.taken);
        w.StepType = Int16(c.step.taken);
        w.HigherRoofPitchedToAnnex = Int16(c.slope.taken);
        const QByteArray whole = dataFileBytes(m);
        // A new position's wind, design and drift lines (from 0), with the
        // fields (from 0) of the seven choices.
        QList<QByteArray> lines = whole.split('\n');
        const auto put = [&](int line, int field, const Choice& v) {
            QList<QByteArray> fields = lines[line].chopped(1).split(',');
            ASSERT_EQ(fields.value(field), QByteArray::number(v.taken)) << line << " " << field;
            fields[field] = v.read;
            lines[line] = fields.join(',') + '\r';
        };
        put(33, 0, c.zone);
        put(33, 1, c.terrain);
        put(38, 0, c.serviceClass);
        put(38, 2, c.qInst);
        put(38, 3, c.netFin);
        put(43, 4, c.step);
        put(43, 6, c.slope);
        const QString path = file(QStringLiteral("bruch_%1.ct3").arg(++n));
        writeAll(path, lines.join('\n'));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        ASSERT_EQ(form->windowTitle(), path);
        const Position& p = form->model().in;
        EXPECT_EQ(p.WindZone, c.zone.taken);
        EXPECT_EQ(p.TerrainCategory, c.terrain.taken);
        EXPECT_EQ(p.ServiceClass, c.serviceClass.taken);
        EXPECT_EQ(p.DeflLimitQInst, c.qInst.taken);
        EXPECT_EQ(p.DeflLimitNetFin, c.netFin.taken);
        EXPECT_EQ(p.StepType, c.step.taken);
        EXPECT_EQ(p.HigherRoofPitchedToAnnex, c.slope.taken);
        EXPECT_EQ(dataFileBytes(form->model()), whole);

        form->ComBemOpt_Click();
        auto* design = dynamic_cast<DesignParametersDialog*>(form->openDialog());
        ASSERT_NE(design, nullptr);
        EXPECT_TRUE(design->Option1[std::size_t(c.serviceClass.taken - 1)]->Value());
        EXPECT_EQ(design->Combo1->ListIndex(), c.qInst.taken - 1);
        EXPECT_EQ(design->Combo2->ListIndex(), c.netFin.taken - 1);
        design->close();
        settle();

        form->ComZLast_Click();
        auto* loads = dynamic_cast<Form4*>(form->openDialog());
        ASSERT_NE(loads, nullptr);
        EXPECT_TRUE(loads->Option2[std::size_t(c.step.taken - 1)]->Value());
        EXPECT_EQ(loads->Check2->Value(), c.step.taken == 1 && c.slope.taken == 1 ? 1 : 0);
        loads->close();
        settle();

        form->ComGLast_Click();
        auto* base = dynamic_cast<Form7*>(form->openDialog());
        ASSERT_NE(base, nullptr);
        base->ComWind_Click();
        settle();
        auto* wind = dynamic_cast<roof::WindLoadDialog*>(base->child.data());
        ASSERT_NE(wind, nullptr);
        EXPECT_TRUE(wind->Option1[std::size_t(c.zone.taken - 1)]->Value());
        EXPECT_TRUE(wind->Option2[std::size_t(c.terrain.taken - 1)]->Value());
        wind->close();
        settle();
        base->close();
        settle();
    }
}

TEST_F(Contrafter, SaveOpenSaveKeepsTheBytesAndTheWindowShowsTheFile)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.SpanCount = 3;
    m.in.SpanLength(3) = 4;
    m.in.AdditionalLoadCount = 2;
    m.in.AdditionalLoads(1, 1) = 1;
    m.in.AdditionalLoads(2, 1) = 99;
    m.in.MaterialIndex = 19;
    m.in.Fmk = 25.5; // not the table's 24: the file's value stays
    m.in.SectionHeight = 20;
    m.in.ClawDepth = 4;
    const QString path = file(QStringLiteral("pos.ct3"));
    ASSERT_TRUE(saveDataFile(path, m));
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Tabelle1->Rows(), 3);
    EXPECT_EQ(span(3), 4.0);
    EXPECT_EQ(form->Textbox1[3]->value(), 3);
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Brettschichtholz GL24h"));
    EXPECT_EQ(form->TextBox2[1]->value(), 25.5);
    EXPECT_EQ(form->TextBox2[2]->value(), 14); // the file's, not GL24h's 16.5
    EXPECT_EQ(form->TextBox2[0]->value(), 4);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(label(4), kFieldReset);
    EXPECT_NEAR(form->model().TotalLength, 3 + 2.5 + 4 + 0.8, 1e-6);
    // Saved from the window, opened and saved again: the same bytes.
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    const QByteArray first = readAll(path);
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), first);
}

// A rafter beyond the main window's boxes (a 32 m span, six sections 20/520,
// E0,mean 150000, roofing 25 kN/m²) opens into the boxes as it stands,
// computes and saves back to the same bytes. By hand, flat, e = 1 m, g alone:
// g = 25 kN/m, Md = 1,35 · 25 · 32² / 8 = 4320 kNm; W = 6 · 20 · 520² / 6 =
// 5 408 000 cm³, sigma = 0,7988 N/mm², fm,d = 24 · 0,6 / 1,3 = 11,077:
// eta = 0,0721 (kept as 0,07); I = 6 · 20 · 520³ / 12 = 1,40608e9 cm⁴, w = 5 · 0,25 · 3200⁴ /
// (384 · 15000 · 1,40608e9) = 0,016184 cm, w,fin = 1,6 · w = 0,025894 cm.
TEST_F(Contrafter, ARafterBeyondTheBoxesOpensComputesAndSavesAsItWas)
{
    Model m = form->model();
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = 1;
    p.SpanLength(1) = 32;
    p.CantileverLeft = 0;
    p.CantileverRight = 0;
    p.RoofPitch = 0;
    p.InfluenceWidth = 100;
    p.EdgeRafterSpacing = 100;
    p.ClawDepth = 0;
    p.SectionCount = 6;
    p.SectionWidth = 20;
    p.SectionHeight = 520;
    p.E0Mean = 150000;
    p.RoofingLoad = 25;
    p.ConstructionLoad = 0;
    p.RoofFinishLoad = 0;
    p.SnowLoadSk = 0;
    p.VelocityPressure = 0;
    p.PointLoadOn = false;
    p.SnowOverhangOn = false;
    const QString path = file(QStringLiteral("gross.ct3"));
    const QByteArray bytes = dataFileBytes(m);
    writeAll(path, bytes);
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(span(1), 32.0);
    EXPECT_EQ(form->Textbox5[1]->value(), 520);
    EXPECT_EQ(form->Textbox5[2]->value(), 6);
    EXPECT_EQ(form->TextBox2[5]->value(), 150000);
    form->ComStartCalc_Click();
    const DesignResults& d = form->model().design;
    EXPECT_NEAR(d.GoverningFieldMoment, 4320, 1e-3);
    EXPECT_NEAR(d.EtaBending, 0.07, 1e-12); // 0,0721 cut to two places
    EXPECT_NEAR(d.SpanDeflFin, 0.025894, 1e-6);
    EXPECT_EQ(label(4), QStringLiteral("Md + Nd Feld   :  eta = 0,07 < 1,00    LFK=g    |max.Sigma,d| = 0,80 N/mm²"));
    EXPECT_EQ(label(5), QStringLiteral("ext.w,fin Feld = 0,03 cm (quasi-ständig)"));
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(readAll(path), bytes);
}

// The zeros an older file holds for the user material and the edge rafter's
// spacing open as the first material and the rafter spacing, without a box.
TEST_F(Contrafter, AnOlderFilesZerosOpenWithoutANotice)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.UserMaterialIndex = 0;
    m.in.EdgeRafterSpacing = 0;
    m.in.InfluenceWidth = 62.5;
    const QString path = file(QStringLiteral("alt.ct3"));
    ASSERT_TRUE(saveDataFile(path, m));
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(form->model().in.UserMaterialIndex.num(), 1);
    EXPECT_EQ(form->model().in.EdgeRafterSpacing, 62.5);
    EXPECT_EQ(form->windowTitle(), path);
}

// A file with no spans and a negative number of additional loads opens
// with an empty span table.
TEST_F(Contrafter, AFileWithNoRowsForItsCountsOpens)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.SpanCount = 0;
    m.in.AdditionalLoadCount = -1;
    const QString path = file(QStringLiteral("leer.ct3"));
    ASSERT_TRUE(saveDataFile(path, m));
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Tabelle1->Rows(), 0);
    // Leaving the span count adds no row for the 0 it shows.
    form->Textbox1_GotFocus();
    form->Textbox1_LostFocus(3);
    EXPECT_EQ(form->Tabelle1->Rows(), 0);
    // A count below 0 leaves no row either.
    form->Tabelle1->AddRow();
    form->Tabelle1->AddRow();
    form->Textbox1[3]->setValue(-1);
    form->Textbox1_LostFocus(3);
    EXPECT_EQ(form->Tabelle1->Rows(), 0);
}

// A span count of 0 or below is taken as it stands: no span and, below 0,
// one node less per missing support. 0: the two cantilevers alone (nodes at
// 0, 0,8 and 0,8 + 0,5 = 1,3 m) on one support turning freely, or without
// them one held node whose rotation nothing stiffens; -1: no support, the
// model ends after the left cantilever, or has no node at all. A result
// request finds the system unstable, never a rafter of no member verified;
// the position saves back without spans.
TEST_F(Contrafter, NoSpansLeaveTheCantileversAloneAndTheSystemUnstable)
{
    const struct {
        Int16 count;
        float left, right;
        int nodes, members;
        std::vector<double> x;
    } cases[] = {
        {0, 0.8f, 0.5f, 3, 2, {0, 0.8, 1.3}},
        {0, 0, 0, 1, 0, {0}},
        {-1, 0.8f, 0.5f, 2, 1, {0, 0.8}},
        {-1, 0.8f, 0, 1, 0, {0}},
        {-1, 0, 0, 0, -1, {}},
        {-2, 0, 0, -1, -2, {}},
        {-3, 0.8f, 0, -1, -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.left << " " << c.right);
        Model m = form->model();
        setNewPosition(m);
        m.in.SpanCount = c.count;
        m.in.CantileverLeft = c.left;
        m.in.CantileverRight = c.right;
        const QString path = file(QStringLiteral("ohne.ct3"));
        ASSERT_TRUE(saveDataFile(path, m));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        const Model& shown = form->model();
        EXPECT_EQ(shown.in.SpanCount, c.count);
        EXPECT_EQ(shown.in.SpanLength.bounds().count(), 0);
        EXPECT_NEAR(shown.TotalLength, double(c.left) + c.right, 1e-6);
        ASSERT_EQ(shown.rafter.NodeCount, c.nodes);
        EXPECT_EQ(shown.rafter.MemberCount, c.members);
        for (int k = 1; k <= c.nodes; ++k)
            EXPECT_NEAR(shown.rafter.NodeX(k), c.x[std::size_t(k - 1)], 1e-6) << k;
        // Supports 1 .. count + 1 hold it vertically, support 1 also
        // horizontally; below 0 there is none.
        int vertical = 0, horizontal = 0;
        for (int k = 1; k <= c.nodes; ++k) {
            vertical += shown.rafter.SupportFixity(k, 2) == 0;
            horizontal += shown.rafter.SupportFixity(k, 1) == 0;
        }
        EXPECT_EQ(vertical, std::max(c.count + 1, 0));
        EXPECT_EQ(horizontal, c.count >= 0 ? 1 : 0);
        messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
        form->Toolbar1_ButtonClick(20);
        EXPECT_EQ(form->openDialog(), nullptr);
        EXPECT_EQ(shown.SystemUnstable, 1);
        EXPECT_EQ(messages.pending(), 0);
        form->mnuFSave_Click();
        Model back;
        ASSERT_TRUE(readDataFile(path, back));
        EXPECT_EQ(back.in.SpanCount, c.count);
        EXPECT_EQ(back.in.CantileverRight, c.right);
    }
}

TEST_F(Contrafter, DamagedFileIsRefusedAndThePositionStays)
{
    form->Textbox1[2]->setValue(25);
    form->Zuweisen();
    QByteArray bytes = dataFileBytes(form->model());
    // Line 26, the span count: 11.
    QList<QByteArray> lines = bytes.split('\n');
    lines[25] = "11\r";
    const QString damaged = file(QStringLiteral("kaputt.ct3"));
    writeAll(damaged, lines.join('\n'));
    form->FileSaved() = 1;
    // Damaged, not another program's: the message says so.
    messages.expectExactly(QStringLiteral("Die Datei ") + damaged
                               + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n"
                                                "Die Datei ist unvollständig oder beschädigt!\n"
                                                "Zeile 26: der Wert „11“ liegt außerhalb des zulässigen Bereichs "
                                                "von -32768 bis 10."),
        QStringLiteral(" Fehler"));
    dialogs->answerFile(damaged);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox1[2]->value(), 25);
    EXPECT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" BRAMIL SOFTWARE 2011"));
}

TEST_F(Contrafter, YesThenCancelledSaveStopsTheNewPosition)
{
    form->Textbox1[2]->setValue(25);
    form->Zuweisen();
    form->FileSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->cancelFile();
    form->mnuFNew_Click();
    EXPECT_EQ(form->Textbox1[2]->value(), 25);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_TRUE(form->PendingFileCommand.isEmpty());
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    // A save that fails stops it too: the folder does not exist.
    state.suite.project.CurrentFileName = Cell(file(QStringLiteral("fehlt/p.ct3")));
    form->CmDialog1.FileName = file(QStringLiteral("fehlt/p.ct3"));
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
    form->mnuFNew_Click();
    EXPECT_EQ(form->Textbox1[2]->value(), 25);
    EXPECT_EQ(form->FileSaved(), 0);
    EXPECT_EQ(form->windowTitle(), file(QStringLiteral("fehlt/p.ct3")));
    EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);
    // "Abbrechen" changes nothing either.
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei öffnen"), platform::vbCancel);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->Textbox1[2]->value(), 25);
}

// The five values no data file holds: a new file keeps them as they are,
// an opened file starts them afresh.
TEST_F(Contrafter, NewPositionAndOpenedFileKeepTheValuesOutsideTheFile)
{
    Position& p = form->model().in;
    p.ShearIncrease = true;
    p.SnowOverhangReduced = true;
    p.LeeUnderwindSuction = true;
    p.FinishOnRightCantilever = true;
    p.PurlinWidth = 16;
    p.RoofPitch = 20;
    form->FileSaved() = 1;
    form->mnuFNew_Click();
    closeProjectDialog();
    EXPECT_TRUE(form->model().in.ShearIncrease);
    EXPECT_TRUE(form->model().in.SnowOverhangReduced);
    EXPECT_TRUE(form->model().in.LeeUnderwindSuction);
    EXPECT_TRUE(form->model().in.FinishOnRightCantilever);
    EXPECT_EQ(form->model().in.PurlinWidth, 16.0f);
    EXPECT_EQ(form->model().in.RoofPitch, Position().RoofPitch);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));

    const QString path = file(QStringLiteral("p.ct3"));
    ASSERT_TRUE(saveDataFile(path, form->model()));
    form->model().in.ShearIncrease = false;
    form->model().in.PurlinWidth = 12;
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_FALSE(form->model().in.ShearIncrease);
    EXPECT_EQ(form->model().in.PurlinWidth, 12.0f);
    EXPECT_TRUE(form->model().in.SnowOverhangReduced);
    form->model().in.ShearIncrease = true;
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->model().in.ShearIncrease);
}

TEST_F(Contrafter, ClawDepthSpacingAndSpanCountCorrectThemselves)
{
    // A claw depth of h becomes h / 4 when a field of its groups is left.
    for (auto leave : {&Form1::TextBox2_LostFocus, &Form1::Textbox5_LostFocus}) {
        form->TextBox2[0]->setValue(16);
        (form.get()->*leave)();
        EXPECT_EQ(form->TextBox2[0]->value(), 4);
    }
    form->TextBox2[0]->setValue(16);
    form->Textbox1_LostFocus(0);
    EXPECT_EQ(form->TextBox2[0]->value(), 16); // not a field of those groups
    form->TextBox2_LostFocus();
    // A spacing below b becomes b.
    form->Textbox5[3]->setValue(6);
    form->Textbox5_LostFocus();
    EXPECT_EQ(form->Textbox5[3]->value(), 8);

    // Two spans to four: two rows of 2.5 m; four to three: the last goes.
    form->Tabelle1->setValue(Cell(2), Cell(1), Cell(2.0));
    form->Textbox1_GotFocus();
    form->Textbox1[3]->setValue(4);
    form->Textbox1_LostFocus(3);
    ASSERT_EQ(form->Tabelle1->Rows(), 4);
    EXPECT_EQ(span(3), 2.5);
    EXPECT_EQ(span(4), 2.5);
    form->Textbox1_GotFocus();
    form->Textbox1[3]->setValue(3);
    form->Textbox1_LostFocus(3);
    ASSERT_EQ(form->Tabelle1->Rows(), 3);
    EXPECT_EQ(span(2), 2.0);
    EXPECT_NEAR(form->model().TotalLength, 3 + 2 + 2.5 + 0.8, 1e-6);
    // Typed counts outside 1..10 are held back.
    type(form->Textbox1[3], QStringLiteral("11"));
    EXPECT_EQ(form->Textbox1[3]->value(), 3);
    type(form->Textbox1[3], QStringLiteral("0"));
    EXPECT_EQ(form->Textbox1[3]->value(), 3);
}

TEST_F(Contrafter, MaterialsPutTheirValues)
{
    form->MaterialBox->setListIndex(18);
    const double gl24h[5] = {24, 16.5, 24, 11600, 720};
    const int boxes[5] = {1, 2, 3, 5, 7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form->TextBox2[std::size_t(boxes[i])]->value(), gl24h[i]) << boxes[i];
        EXPECT_FALSE(form->TextBox2[std::size_t(boxes[i])]->inputenabled()) << boxes[i];
    }
    form->Zuweisen();
    // E0,05 = 5/6 * 11600, G05 = 5/6 * 720.
    EXPECT_NEAR(form->model().E005, 9666.6667, 1e-3);
    EXPECT_NEAR(form->model().G005, 600, 1e-9);
    form->MaterialBox->setListIndex(5);
    form->Zuweisen();
    // C24: 2/3 of 11000 and of 690.
    EXPECT_NEAR(form->model().E005, 7333.3333, 1e-3);
    EXPECT_NEAR(form->model().G005, 460, 1e-9);

    // A user material whose G,mean is 0 shows 700.
    form->model().userMaterials.at(1).values[common::UserMaterial::Fmk] = Cell(30.0);
    form->MaterialBox->setListIndex(28);
    EXPECT_TRUE(form->TextBox2[1]->inputenabled());
    EXPECT_TRUE(form->ComboMat->isEnabled());
    EXPECT_EQ(form->TextBox2[1]->value(), 30);
    EXPECT_EQ(form->TextBox2[7]->value(), 700);
    EXPECT_EQ(form->TextBox2[5]->value(), 10000);

    // A user fm,k that is a text but no number leaves its box as C30 left
    // it, 30; G,mean 0 still shows 700.
    form->MaterialBox->setListIndex(7);
    EXPECT_EQ(form->TextBox2[1]->value(), 30);
    EXPECT_EQ(form->TextBox2[7]->value(), 750);
    form->model().userMaterials.at(1).values[common::UserMaterial::Fmk] = Cell(QStringLiteral("hoch"));
    form->MaterialBox->setListIndex(28);
    EXPECT_EQ(form->TextBox2[1]->value(), 30);
    EXPECT_EQ(form->TextBox2[7]->value(), 700);

    // A user material no longer in the table leaves all five boxes as C30
    // left them: 30, 18, 23, 12000, 750.
    form->MaterialBox->setListIndex(7);
    form->model().in.UserMaterialIndex = Int16(form->model().userMaterials.count() + 1);
    form->MaterialBox->setListIndex(28);
    const double c30[5] = {30, 18, 23, 12000, 750};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form->TextBox2[std::size_t(boxes[i])]->value(), c30[i]) << boxes[i];
}

// The manager's return selects the first user material under any material:
// under a built-in timber the boxes and the design keep that timber's values.
TEST_F(Contrafter, AUserMaterialChosenUnderABuiltInTimberLeavesItsValues)
{
    form->model().userMaterials.at(1).values[common::UserMaterial::Fmk] = Cell(30.0);
    form->MaterialBox->setListIndex(5);
    ASSERT_EQ(form->TextBox2[1]->value(), 24);
    form->ComboMat->Clear();
    form->ComboMat->AddItem(QStringLiteral("eigenes"));
    form->ComboMat->setListIndex(0);
    form->ComboMat_Click();
    EXPECT_EQ(form->TextBox2[1]->value(), 24);
    EXPECT_EQ(form->model().in.Fmk, 24);
    // Under "anderes Material" the same choice shows the user material, and
    // so it does with no material chosen (no timber's name over it).
    form->MaterialBox->setListIndex(28);
    form->ComboMat_Click();
    EXPECT_EQ(form->TextBox2[1]->value(), 30);
    form->MaterialBox->setListIndex(5);
    form->MaterialBox->setListIndex(-1);
    form->ComboMat_Click();
    EXPECT_EQ(form->TextBox2[1]->value(), 30);
}

// The materials manager's resize does nothing: it stays above its main
// window only, not above every other window.
TEST_F(Contrafter, MaterialsManagerIsNotKeptOnTop)
{
    form->MaterialBox->setListIndex(28);
    form->ComProfile_Click();
    auto* d = openWindow<common::Form99>();
    ASSERT_NE(d, nullptr);
    d->resize(d->width() + 10, d->height());
    settle();
    EXPECT_FALSE(d->topmost());
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    d->Command1_Click();
    settle();
}

// After a write that fails (the older file still readable) the manager
// opened again shows the list as edited, not the file's.
// A text in any value of a user material is read and kept as it stands:
// the list shows the material and the file is written back as read.
TEST_F(Contrafter, AUserMaterialTextIsKeptWhereverItStands)
{
    common::testing::expectTextsRefusedOnlyWhereTaken({
        [this] { form->LoadUserMaterials(); },
        [this] { return form->ComboMat->List(0); },
        [this]() -> const common::UserMaterialTable& { return form->model().userMaterials; },
        {},
        {},
    });
}

TEST_F(Contrafter, MaterialsManagerKeepsTheEditedListAfterAFailedWrite)
{
    form->MaterialBox->setListIndex(28);
    form->ComProfile_Click();
    auto* d = openWindow<common::Form99>();
    ASSERT_NE(d, nullptr);
    d->Command1_Click();
    settle();
    const QString path = file(common::kUserMaterialFileName);
    const QByteArray before = readAll(path);
    ASSERT_FALSE(before.isEmpty());

    form->ComProfile_Click();
    d = openWindow<common::Form99>();
    ASSERT_NE(d, nullptr);
    d->Command2_Click(2);
    d->Textbox1->setText(QStringLiteral("Neu"));
    d->Command3_Click();
    {
        const platform::test::FullDisk full(10);
        messages.expectExactly(QStringLiteral("Die Datei Holzwerte.dat konnte nicht gespeichert werden !"),
            QStringLiteral(" Fehler"));
        d->Command1_Click();
        settle();
    }
    EXPECT_EQ(messages.pending(), 0);
    ASSERT_EQ(readAll(path), before);
    EXPECT_EQ(form->ComboMat->ListCount(), 2);

    form->ComProfile_Click();
    d = openWindow<common::Form99>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Combo1->ListCount(), 2);
    EXPECT_EQ(d->Combo1->List(1), QStringLiteral("Neu"));
    EXPECT_EQ(form->model().userMaterials.count(), 2);
    d->Command1_Click();
    settle();
}

TEST_F(Contrafter, EveryInputChangeDropsTheResultsAndUnchangedInputKeepsThem)
{
    DoneServices s;
    calculated(s);
    EXPECT_EQ(s.runs, 1);
    // A second press without a change calculates nothing.
    form->ComStartCalc_Click();
    EXPECT_EQ(s.runs, 1);
    // Leaving a geometry field unchanged keeps the results.
    form->Textbox1_GotFocus();
    form->Textbox1_LostFocus(2);
    EXPECT_TRUE(form->model().AnalysisValid);

    const std::function<void()> changes[] = {
        [&] {
            form->Textbox1_GotFocus();
            form->Textbox1[2]->setValue(30);
            form->Textbox1_LostFocus(2);
        },
        [&] { form->TextBox2_LostFocus(); }, // always, changed or not
        [&] {
            form->Textbox5_GotFocus();
            form->Textbox5[1]->setValue(20);
            form->Textbox5_LostFocus();
        },
        [&] {
            form->Tabelle1_GotFocus();
            form->Tabelle1->setValue(Cell(1), Cell(1), Cell(3.5));
            form->Tabelle1_OnEndEditing();
        },
        [&] { form->MaterialBox->setListIndex(7); },
        [&] { form->ComBemOpt_Click(); },
    };
    int k = 0;
    for (const auto& change : changes) {
        calculated(s);
        form->FileSaved() = 1;
        change();
        EXPECT_FALSE(form->model().AnalysisValid) << k;
        // The design parameters reset the labels when their dialog commits.
        if (k != 5) {
            EXPECT_EQ(label(4), kFieldReset) << k;
        }
        // The boxes' and the table's handlers leave the unsaved mark to the
        // key or the edit that made the change; the material list and the
        // design parameters set it themselves.
        EXPECT_EQ(form->FileSaved(), k >= 4 ? 0 : 1) << k;
        if (auto* d = form->openDialog())
            d->unload();
        settle();
        ++k;
    }
    EXPECT_NEAR(form->model().TotalLength, 3.5 + 2.5 + 0.8, 1e-6);
}

// The rafter height typed and not yet left: "Ergebnisse einsehen" takes it
// first, so the results it shows are calculated for it, not for the height
// before.
TEST_F(Contrafter, AResultCommandTakesTheEntryOfTheFocusedBox)
{
    DoneServices s;
    calculated(s);
    ASSERT_EQ(s.runs, 1);
    ASSERT_TRUE(platform::test::showActive(form.get()));
    QLineEdit* h = form->Textbox5[1]->field();
    h->setFocus();
    ASSERT_TRUE(platform::test::waitUntil([&] { return h->hasFocus(); }, "the focus in h"));
    h->selectAll();
    platform::test::typeText(h, QStringLiteral("20"));
    form->toolbar()->action(18)->trigger();
    settle();
    EXPECT_EQ(s.runs, 2);
    EXPECT_TRUE(form->model().AnalysisValid);
    if (auto* d = form->openDialog())
        d->unload();
    settle();
}

TEST_F(Contrafter, HorizontalSupportsHoldTheirNodes)
{
    form->Textbox1[3]->setValue(3);
    form->Textbox1_LostFocus(3);
    form->Command1_Click();
    auto* d = openWindow<HorizontalSupportsDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    // The rafter is drawn: dark pixels on the white picture.
    const QImage picture = d->Picture1->Image();
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 64 ? 1 : 0;
    EXPECT_GT(dark, 100);
    for (int j = 0; j < 11; ++j) {
        EXPECT_EQ(d->Check1[std::size_t(j)]->isEnabled(), j < 4) << j;
        EXPECT_EQ(d->Check1[std::size_t(j)]->Value(), j == 0 ? 1 : 0) << j;
    }
    d->Command2_Click();
    d->Check1[0]->setValue(0);
    d->Command1_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    const Model& m = form->model();
    const Int16 expected[5] = {0, 1, 1, 1, 0};
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(m.in.HorizontalSupport(j), expected[j - 1]) << j;
    // Support 1 is node 2 behind the left cantilever: now free horizontally.
    EXPECT_EQ(m.rafter.SupportFixity(2, 1), 1);
    EXPECT_EQ(m.rafter.SupportFixity(3, 1), 0);
}

// A file's span count of 0 offers support 1 alone, one below 0 no support:
// "alle Lager horizontal fest" and closing write no flag beyond them.
TEST_F(Contrafter, HorizontalSupportsFollowASpanCountBelowOne)
{
    for (const Int16 count : {Int16(0), Int16(-1)}) {
        SCOPED_TRACE(count);
        Model m = form->model();
        setNewPosition(m);
        m.in.SpanCount = count;
        m.in.HorizontalSupport(1) = 0;
        const QString path = file(QStringLiteral("ohne.ct3"));
        ASSERT_TRUE(saveDataFile(path, m));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        form->Command1_Click();
        auto* d = openWindow<HorizontalSupportsDialog>();
        ASSERT_NE(d, nullptr);
        const int supports = count + 1;
        for (int j = 0; j < 11; ++j) {
            EXPECT_EQ(d->Check1[std::size_t(j)]->isEnabled(), j < supports) << j;
            EXPECT_EQ(d->Check1[std::size_t(j)]->Value(), 0) << j;
        }
        d->Command2_Click();
        for (int j = 0; j < 11; ++j)
            EXPECT_EQ(d->Check1[std::size_t(j)]->Value(), j < supports ? 1 : 0) << j;
        d->Command1_Click();
        settle();
        const Model& after = form->model();
        EXPECT_EQ(after.in.HorizontalSupport(1), supports > 0 ? 1 : 0);
        EXPECT_EQ(after.in.HorizontalSupport(2), 0);
    }
}

TEST_F(Contrafter, UnstableSystemOpensNoResultWindow)
{
    for (int j = 1; j <= 20; ++j)
        form->model().in.HorizontalSupport(j) = 0;
    messages.expectExactly(QStringLiteral("Das eingegebene System ist instabil!"), QString());
    form->Toolbar1_ButtonClick(20);
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_EQ(form->model().SystemUnstable, 1);
    EXPECT_FALSE(form->model().AnalysisValid);
    // Held again: the print dialog opens.
    form->model().in.HorizontalSupport(1) = 1;
    form->Toolbar1_ButtonClick(20);
    ASSERT_NE(form->openDialog(), nullptr);
    EXPECT_EQ(form->openDialog()->windowTitle(), QStringLiteral("  Drucken "));
    form->openDialog()->unload();
}

TEST_F(Contrafter, ZoomStopsAtSevenStepsOnTheDrawingAndFiveOnItsBorder)
{
    for (int i = 0; i < 7; ++i)
        form->Picture1_Click();
    EXPECT_EQ(form->ZoomClickCount, 7);
    EXPECT_EQ(state.ZoomFactor, 1.15);
    EXPECT_GT(form->Picture1->Width(), form->Picture2->Width());
    messages.expectExactly(QStringLiteral("Maximale Vergrößerung erreicht !"), QStringLiteral("Hinweis"));
    form->Picture1_Click();
    EXPECT_EQ(form->ZoomClickCount, 8);
    form->Toolbar1_ButtonClick(27);
    EXPECT_EQ(form->ZoomClickCount, 0);
    EXPECT_EQ(state.ZoomFactor, 0);
    EXPECT_EQ(form->Picture1->Width(), form->Picture2->Width());
    for (int i = 0; i < 5; ++i)
        form->Picture2_Click();
    const int width = form->Picture1->Width();
    // The sixth click on the border counts but zooms nothing and says nothing.
    form->Picture2_Click();
    EXPECT_EQ(form->ZoomClickCount, 6);
    EXPECT_EQ(form->Picture1->Width(), width);
    // Before any drawing, clicks do nothing.
    form->Toolbar1_ButtonClick(27);
    state.GraphicDrawn = 0;
    form->Picture1_Click();
    EXPECT_EQ(form->ZoomClickCount, 0);
}

TEST_F(Contrafter, SystemGraphicWindowFollowsTheCurrentDrawing)
{
    form->Toolbar1_ButtonClick(23);
    EXPECT_EQ(state.CurrentGraphic, 2);
    form->Toolbar1_ButtonClick(28);
    auto* w = openWindow<SystemLoadGraphicWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  grafische Darstellung von System und Zusatzlasten"));
    EXPECT_FALSE(form->isEnabled());
    w->ComEnde_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(openWindow<SystemLoadGraphicWindow>(), nullptr);
    form->Toolbar1_ButtonClick(22);
    EXPECT_EQ(state.CurrentGraphic, 1);
}

TEST_F(Contrafter, TheDrawingAndTheValuesPairsOfTheToolbarEachKeepOneButtonPressed)
{
    platform::Toolbar* bar = form->toolbar();
    EXPECT_TRUE(bar->buttonValue(22));
    EXPECT_TRUE(bar->buttonValue(26));
    bar->action(25)->trigger();
    EXPECT_EQ(state.GraphicValuesOn, 0);
    EXPECT_TRUE(bar->buttonValue(22));
    EXPECT_TRUE(bar->buttonValue(25));
    EXPECT_FALSE(bar->buttonValue(26));
    bar->action(23)->trigger();
    EXPECT_EQ(state.CurrentGraphic, 2);
    EXPECT_FALSE(bar->buttonValue(22));
    EXPECT_TRUE(bar->buttonValue(23));
    EXPECT_TRUE(bar->buttonValue(25));
}

TEST_F(Contrafter, ResizeRebuildsTheSpanRowsFromTheModel)
{
    form->Tabelle1->setValue(Cell(2), Cell(1), Cell(4.25));
    form->Zuweisen();
    form->show();
    settle();
    form->resize(form->width() + 150, form->height() + 90);
    settle();
    ASSERT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_EQ(span(1), 3.0);
    EXPECT_EQ(span(2), 4.25);
    EXPECT_EQ(state.GraphicDrawn, 1);
}

// The window shrinks below its start size too, and every control keeps its
// share of the inner area, all of the window below the menu bar with the
// toolbar and status bar strips; a control of the client area counts its
// top from the toolbar's top. At 60 % of the start width and 70 % of that
// height the drawing area (start 4680, 120, 10335 x 6735 twips in the client
// area, below a toolbar T twips high) stands at 2808, (120 + T) x 0.7 - T
// and is 6201 x 4714.5 twips. Down to a few pixels nothing fails, and the
// status bar's panels hold no width.
TEST_F(Contrafter, ShrinkingBelowTheStartSizeKeepsTheControlsInProportion)
{
    form->show();
    settle();
    QWidget* area = form->client();
    const QSize start = area->size();
    const QSize chrome = form->size() - start;
    const int menu = form->menuBar()->height();
    const int inner = form->height() - menu;
    const double toolbar = platform::pixelsToTwips(area->y() - menu);
    ASSERT_GT(toolbar, 0);
    form->resize(int(start.width() * 0.6) + chrome.width(), menu + int(inner * 0.7));
    settle();
    const double fx = platform::twipsWidth(area) / 15255, fy = double(form->height() - menu) / inner;
    EXPECT_NEAR(fx, 0.6, 0.01);
    EXPECT_NEAR(fy, 0.7, 0.01);
    EXPECT_NEAR(platform::twipsLeft(form->Picture2), 4680 * fx, 20);
    EXPECT_NEAR(platform::twipsTop(form->Picture2), (120 + toolbar) * fy - toolbar, 20);
    EXPECT_NEAR(platform::twipsWidth(form->Picture2), 10335 * fx, 20);
    EXPECT_NEAR(platform::twipsHeight(form->Picture2), 6735 * fy, 20);
    // The span table's column follows the table: its width less 640 twips.
    EXPECT_NEAR(form->Tabelle1->ColWidth(Cell(1)), platform::twipsWidth(form->Tabelle1) - 640, 1);
    EXPECT_EQ(state.GraphicDrawn, 1);
    for (const QSize tiny : {QSize(120, 90), QSize(1, 1)}) {
        form->resize(chrome + tiny);
        settle();
        // Only the toolbar's own handle and arrow stay: not the status bar's panels.
        EXPECT_LE(area->width(), std::max(tiny.width(), 60));
    }
    ASSERT_EQ(form->Tabelle1->Rows(), 2);
    EXPECT_EQ(span(2), 2.5);
}

// After a resize the section fields stand at their fixed places across and
// grow with the window; gamma M stands 800 twips right of E0,mean with its
// letter at 480 and its index at 600.
TEST_F(Contrafter, ResizePlacesTheSectionFieldsAndGammaM)
{
    form->show();
    settle();
    const double before = platform::twipsWidth(form->Textbox5[0]);
    form->resize(form->width() + 300, form->height() + 150);
    settle();
    const double lefts[4] = {735, 2520, 40, 4200};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(platform::twipsLeft(form->Textbox5[i]), lefts[i], 15) << i;
    EXPECT_GT(platform::twipsWidth(form->Textbox5[0]), before + 30);
    ASSERT_EQ(form->TextBox2[4]->parentWidget(), form->TextBox2[5]->parentWidget());
    EXPECT_NEAR(platform::twipsLeft(form->TextBox2[4]), platform::twipsLeft(form->TextBox2[5]) + 800, 15);
    ASSERT_NE(form->GammaLabel, nullptr);
    EXPECT_EQ(form->GammaLabel->parentWidget(), form->TextBox2[4]->parentWidget());
    EXPECT_NEAR(platform::twipsLeft(form->GammaLabel), 480, 15);
    EXPECT_NEAR(platform::twipsLeft(form->GammaIndexLabel), 600, 15);
}

TEST_F(Contrafter, ResultLinesFitAndLeaveTheSketchAndButtonsFree)
{
    // The longest lines: the field line with its combination and stress.
    form->ComStartCalc_Click();
    ASSERT_TRUE(form->model().AnalysisValid);
    for (QLabel* l : form->Label2) {
        const QString t = l->text();
        if (t.isEmpty())
            continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(t), l->width()) << t.toStdString();
        // The sketch and the two buttons stand beside the lines.
        for (QWidget* other : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other->objectName().startsWith(QStringLiteral("Label2_")))
                continue;
            EXPECT_FALSE(l->geometry().intersects(other->geometry()))
                << t.toStdString() << " under " << other->metaObject()->className();
        }
    }
}

// Every fixed caption of the window, the letters of the section sketch
// among them, has the room its text needs, at the start size and after a
// resize; the section itself stays where it is placed, 375 twips high.
TEST_F(Contrafter, FixedCaptionsShowTheirWholeText)
{
    form->show();
    settle();
    for (const QSize grow : {QSize(0, 0), QSize(150, 90)}) {
        form->resize(form->size() + grow);
        settle();
        for (QLabel* l : form->findChildren<QLabel*>()) {
            // The result lines carry run-time texts (see above); value boxes own theirs.
            if (l->objectName().startsWith(QStringLiteral("Label2_")) || !l->isVisibleTo(form.get())
                || l->text().isEmpty() || qobject_cast<platform::ValueBoxBase*>(l->parentWidget()))
                continue;
            const QSize need = l->sizeHint();
            EXPECT_GE(l->width(), need.width()) << l->text().toStdString();
            EXPECT_GE(l->height(), need.height()) << l->text().toStdString();
        }
    }
    QWidget* shape = form->findChild<QWidget*>(QStringLiteral("Shape1"));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(platform::twipsHeight(shape), 375);
    form->resize(form->size() - QSize(150, 90));
    settle();
    EXPECT_EQ(platform::twipsLeft(shape), 9960);
    EXPECT_EQ(platform::twipsTop(shape), 195);
    EXPECT_EQ(platform::twipsWidth(shape), 300);
    EXPECT_EQ(platform::twipsHeight(shape), 375);
    // Its letters "h" and "  b" stand beside it, not on it nor on the result lines.
    QStringList letters;
    for (QLabel* letter : shape->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (letter->objectName().startsWith(QStringLiteral("Label2_")))
            continue;
        letters << letter->text();
        EXPECT_FALSE(letter->geometry().intersects(shape->geometry())) << letter->text().toStdString();
    }
    letters.sort();
    EXPECT_EQ(letters, (QStringList{QStringLiteral("  b"), QStringLiteral("h")}));
}

// A file's pitch with a fraction is calculated and saved as it stands, though
// the box shows it in whole degrees. DIN 1055-5, 30° < α < 60°: μ1 = 0.8 (60 −
// α) / 30 = 0.8 · 24.5 / 30 = 0.65333 at 35.5°; 4.6° lies below 5°, a flat
// roof, with μ1 = 0.8.
TEST_F(Contrafter, AFilesPitchIsTakenAsItStands)
{
    const struct {
        double pitch;
        bool flat;
        double mu1;
        const char* line; // the geometry line as saved
    } cases[] = {{35.5, false, 0.8 * 24.5 / 30, "35.5,67,3,1,"}, {4.6, true, 0.8, "4.6,67,3,1,"}};
    for (const auto& c : cases) {
        Model m = form->model();
        setNewPosition(m);
        m.in.RoofPitch = c.pitch;
        const QString path = file(QStringLiteral("neigung.ct3"));
        writeAll(path, dataFileBytes(m));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->model().in.RoofPitch, c.pitch);
        EXPECT_EQ(form->model().FlatRoof, c.flat) << c.pitch;
        EXPECT_NEAR(form->model().loadValues.SnowShapeCoefficient, c.mu1, 1e-6) << c.pitch;
        form->mnuFSave_Click();
        EXPECT_TRUE(readAll(path).contains(QByteArray("\r\n") + c.line)) << c.pitch;
    }
}

// A file's fractional section count is calculated and saved as it stands,
// though the box shows it whole; a typed one is taken as shown. By hand, n = 2,5, b/h = 8/16 cm, c = 3 cm:
// A = 2,5 · 8 · 16 = 320 cm², I = 2,5 · 8 · 16³ / 12 = 6826,67 cm⁴,
// Wy = 2,5 · 8 · 16² / 6 = 853,33 cm³, A,net = 2,5 · 8 · 13 = 260 cm².
TEST_F(Contrafter, AFilesFractionalSectionCountIsCalculatedAndSavedAsItStands)
{
    Model m = form->model();
    setNewPosition(m);
    m.in.SectionCount = 2.5;
    const QString path = file(QStringLiteral("teile.ct3"));
    writeAll(path, dataFileBytes(m));
    form->FileSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->model().in.SectionCount, 2.5);
    form->ComStartCalc_Click();
    EXPECT_NEAR(form->model().rafter.SectionA, 320, 1e-9);
    EXPECT_NEAR(form->model().rafter.SectionI, 2.5 * 8 * 4096 / 12.0, 1e-9);
    const DesignResults& d = form->model().design;
    EXPECT_NEAR(d.RafterArea, 320, 1e-9);
    EXPECT_NEAR(d.RafterWy, 2.5 * 8 * 256 / 6.0, 1e-9);
    EXPECT_NEAR(d.RafterAreaNet, 260, 1e-4);
    form->mnuFSave_Click();
    EXPECT_EQ(form->FileSaved(), 1);
    EXPECT_EQ(form->model().in.SectionCount, 2.5);
    EXPECT_TRUE(readAll(path).contains("\r\n35,67,3,2.5,"));

    // A typed count is the whole number the box shows: 4,4 is 4, A = 4 · 8 · 16.
    form->show();
    QApplication::setActiveWindow(form.get());
    QLineEdit* e = form->Textbox5[2]->field();
    e->setFocus();
    e->selectAll();
    platform::test::typeText(e, QStringLiteral("4,4"));
    platform::test::pressEnter(e);
    form->Zuweisen();
    EXPECT_EQ(e->text(), QStringLiteral("4"));
    EXPECT_EQ(form->model().in.SectionCount, 4);
    EXPECT_NEAR(form->model().rafter.SectionA, 512, 1e-9);
}

// A file's span count with a fraction opens rounded half to even, with as
// many span lines read: the box, the table and the rafter hold the same
// spans. 2,5 spans are the two of 3 m and 2,5 m, L = 0,8 + 3 + 2,5 = 6,3 m;
// 3,5 spans four, L = 0,8 + 3 + 2,5 + 4 + 1,5 = 11,8 m.
TEST_F(Contrafter, AFilesFractionalSpanCountOpensRoundedHalfToEven)
{
    const struct {
        const char* count;
        int spans;
        double length;
    } cases[] = {{"2.5", 2, 6.3}, {"3.5", 4, 11.8}};
    for (const auto& c : cases) {
        Model m = form->model();
        setNewPosition(m);
        m.in.SpanCount = Int16(c.spans);
        m.in.SpanLength(3) = 4;
        m.in.SpanLength(4) = 1.5f;
        QList<QByteArray> lines = dataFileBytes(m).split('\n');
        ASSERT_EQ(lines[25], QByteArray::number(c.spans) + '\r');
        lines[25] = QByteArray(c.count) + '\r';
        const QString path = file(QStringLiteral("felder.ct3"));
        writeAll(path, lines.join('\n'));
        form->FileSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->windowTitle(), path) << c.count;
        EXPECT_EQ(form->Textbox1[3]->value(), c.spans) << c.count;
        EXPECT_EQ(form->Tabelle1->Rows(), c.spans) << c.count;
        EXPECT_EQ(form->model().in.SpanCount, c.spans) << c.count;
        EXPECT_NEAR(form->model().TotalLength, c.length, 1e-6) << c.count;
        form->mnuFSave_Click();
        EXPECT_EQ(readAll(path), dataFileBytes(m)) << c.count;
    }
}

// The pitch box shows whole degrees ("0"); a typed 35,5 is calculated with
// the 36 ° that the box and the printout show.
TEST_F(Contrafter, TypedPitchIsTakenInTheWholeDegreesShown)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    QLineEdit* e = form->Textbox1[2]->field();
    e->setFocus();
    e->selectAll();
    platform::test::typeText(e, QStringLiteral("35,5"));
    platform::test::pressEnter(e);
    form->Zuweisen();
    EXPECT_EQ(e->text(), QStringLiteral("36"));
    EXPECT_EQ(form->model().in.RoofPitch, 36);
    // DIN 1055-5, 30° < α < 60°: μ1 = 0.8 (60 − α) / 30 = 0.8 · 24 / 30 = 0.64
    // (35.5° would give 0.653, printed 0,65 beside "36 °").
    EXPECT_NEAR(form->model().loadValues.SnowShapeCoefficient, 0.64, 1e-6);
}

// The toolbar ends 375 twips short of the window's right edge, whether the
// window grows or shrinks.
TEST_F(Contrafter, ToolbarEndsShortOfTheWindowsRightEdge)
{
    form->show();
    settle();
    for (const QSize size : {QSize(1280, 960), QSize(1024, 768), QSize(900, 700)}) {
        form->resize(size);
        settle();
        EXPECT_EQ(form->toolbar()->width(), form->width() - platform::twipsToPixels(375)) << form->width();
    }
    form->hide();
}
