/*
 * These tests drive the design printout dialog the way a user would: load it with a given mix of
 * bars, tick boxes, click print or cancel, then look at what was drawn and what the dialog told
 * its owner. The shared fixture fills the model, hands the dialog callbacks that write into
 * fixture fields, and points its output at a recording canvas instead of a printer. A click on
 * either button runs the closing animation before it returns, so tests check the closed state
 * straight after the call. Events posted beforehand are delivered inside that animation, which is
 * how the tests reach into it.
 */
#include "programs/planeframe/print/design_printout_dialog.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"
#include "common/core/settings_files.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_canvas.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace planeframe::test {
namespace {

using platform::RecordingCanvas;

// Numbers of bars that decide which boxes the dialog offers. The tests write them as bare lists,
// so the order of the fields matters: {2, 1, 0, 1, 1, 1} is two steel bars, one timber bar, no
// concrete, then one elastic, one plastic and one buckling bar.
struct Counts {
    int steel, timber, concrete, elastic, plastic, buckling;
};

// Holds the model, the canvas and the records of the callbacks for one test. Tests that open the
// dialog several times share these fields between passes, so a pass must reset what it compares,
// such as the page or the count of setups.
class DesignPrintDialog : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The hook is global and the one set by answerSetup captures this fixture, so it must be
        // gone before the fixture is destroyed.
        platform::setPrintSetupHook(nullptr);
        // Covers a test that ended early or kept the dialog open on purpose; a dialog already
        // unloaded or deleted is left alone.
        if (dialog && dialog->isLoaded())
            dialog->unload();
    }

    // Writes the counts into the model and the design state first, because the dialog reads them
    // while loading. Anything a test wants to influence at load, such as the default settings,
    // must therefore be set before this call.
    Form39* open(Counts k)
    {
        m->SteelBarCount = Int16(k.steel);
        m->TimberBarCount = Int16(k.timber);
        m->ConcreteBarCount = Int16(k.concrete);
        d.SteelElasticBarCount = Int16(k.elastic);
        d.SteelPlasticBarCount = Int16(k.plastic);
        d.BucklingBarCount = Int16(k.buckling);
        Form39::Links l;
        l.designWindow = &designWindow;
        l.setPrintValuesDesign = [this](Int16 v) { printValuesDesign = v; };
        l.showValues = [this](bool on) { valuesShown = on ? 1 : 0; };
        l.dialogOpen = [this](bool on) { dialogOpen = on; };
        l.resetPrintValues = [this] { ++resets; };
        // The flag is read when a picture is asked for, not when the dialog opens, so a test may
        // set it after open(). The kinds are recorded in the order of the requests; a request that
        // throws is not recorded.
        l.diagramPicture = [this](int kind) {
            if (brokenPicture)
                throw std::runtime_error("Bild fehlt");
            drawn.push_back(kind);
            QImage img(1001, 673, QImage::Format_RGB32);
            img.fill(Qt::white);
            return DesignDiagramImage{img};
        };
        dialog = new Form39(*m, d, l);
        // With a target the dialog prints onto the recording canvas; without one it goes to the
        // printer, which the test of failed runs uses.
        dialog->target = &page;
        dialog->showModeless(&designWindow);
        return dialog;
    }

    // Replaces the printer setup window by a fixed answer and counts how often it was asked for.
    // The answer leaves the choice it is given untouched.
    void answerSetup(bool ok)
    {
        platform::setPrintSetupHook([this, ok](platform::PrintSetupChoice&) {
            ++setups;
            return ok;
        });
    }

    // The boxes that depend on the materials, including the one that switches all diagrams. The
    // page number box Check12 is left out, as no bar count disables it.
    std::vector<platform::CheckBox*> chapterAndDiagramBoxes() const
    {
        std::vector<platform::CheckBox*> v{dialog->Check1, dialog->Check4, dialog->Check5,
                                           dialog->Check9, dialog->Check7, dialog->Check3};
        v.insert(v.end(), dialog->Check6.begin(), dialog->Check6.end());
        return v;
    }

    // True both when the form object has been deleted, which clears the QPointer, and when it
    // still exists but is unloaded.
    bool closed() const { return !dialog || !dialog->isLoaded(); }

    std::unique_ptr<Model> m = std::make_unique<Model>();
    DesignState d;
    QWidget designWindow;
    // The dialog keeps the address of this object, so tests get an empty page by assigning a new
    // value to it rather than by using another canvas.
    RecordingCanvas page = RecordingCanvas::printerPage();
    QPointer<Form39> dialog;
    // The start value -1 is neither of the values the callbacks deliver, so a 0 or 1 found later
    // proves that the call took place.
    Int16 printValuesDesign = -1;
    int valuesShown = -1;
    bool dialogOpen = false;
    int resets = 0;
    int setups = 0;
    bool brokenPicture = false;
    std::vector<int> drawn;
};

// One mix of bars and the boxes it must switch off. Boxes not listed are expected to be enabled,
// so a case has to name the whole set.
struct GateCase {
    const char* name;
    Counts counts;
    std::vector<const char*> disabled; // captions of the boxes off
};

class DesignPrintGates : public DesignPrintDialog, public ::testing::WithParamInterface<GateCase> {};

// Boxes are matched by their caption. If a caption changes in the dialog but not in the case, the
// box counts as allowed and the test fails on its disabled state.
TEST_P(DesignPrintGates, BoxesFollowTheMaterials)
{
    // With a False default the diagrams would be unchecked anyway, and finding the gated ones
    // unchecked would prove nothing.
    m->Suite.header.PrintForceDiagramsByDefault = Cell(true);
    Form39* f = open(GetParam().counts);
    std::set<QString> off;
    for (const char* c : GetParam().disabled)
        off.insert(QString::fromUtf8(c));
    auto check = [&](const char* when) {
        for (platform::CheckBox* b : chapterAndDiagramBoxes()) {
            const bool gated = off.count(b->text()) != 0;
            EXPECT_EQ(b->isEnabled(), !gated) << when << ": " << b->text().toStdString();
            if (gated) {
                EXPECT_FALSE(b->isChecked()) << when << ": " << b->text().toStdString();
            }
        }
    };
    check("load");
    // The main diagram box overrides the materials: with it off, even diagrams the bars allow are
    // disabled and lose their check mark.
    f->Check3->setChecked(false);
    for (platform::CheckBox* b : f->Check6) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
    // Switching it on again restores the gates but not the check marks, so the user has to choose
    // the diagrams anew.
    f->Check3->setChecked(true);
    check("graphics on again");
    for (platform::CheckBox* b : f->Check6)
        EXPECT_FALSE(b->isChecked());
}

// Steel without plastic bars loses the four pl diagrams but keeps the b/t ones, while timber alone
// loses both groups. The last argument turns the case name into a part of the test name, so names
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignPrintGates,
    ::testing::Values(GateCase{"NoConcrete",
                               {2, 1, 0, 1, 1, 1},
                               {"Betonbemessung drucken", "Grafik As - Verteilung", "Grafik asq - Verteilung"}},
                      GateCase{"ConcreteOnly",
                               {0, 0, 3, 0, 0, 0},
                               {"Holzbemessung drucken", "Stahlbemessung drucken", "Grafik Sigma,o", "Grafik Sigma,u",
                                "Grafik Tau", "Grafik Sigma,V", "Grafik eta Sigma", "Grafik eta Tau",
                                "Grafik eta Sigma,V", "Grafik eta N,pl", "Grafik eta M,pl", "Grafik eta V,pl",
                                "Grafik eta Interaktion,pl", "Grafik eta b/t - Steg", "Grafik eta b/t - Flansch",
                                "Grafik eta Knicken", "Grafik eta max"}},
                      GateCase{"TimberWithoutBuckling",
                               {0, 2, 0, 0, 0, 0},
                               {"Stahlbemessung drucken", "Betonbemessung drucken", "Grafik As - Verteilung",
                                "Grafik asq - Verteilung", "Grafik Sigma,V", "Grafik eta Sigma,V", "Grafik eta N,pl",
                                "Grafik eta M,pl", "Grafik eta V,pl", "Grafik eta Interaktion,pl",
                                "Grafik eta b/t - Steg", "Grafik eta b/t - Flansch", "Grafik eta Knicken"}},
                      GateCase{"SteelAllElastic",
                               {2, 0, 0, 2, 0, 1},
                               {"Holzbemessung drucken", "Betonbemessung drucken", "Grafik As - Verteilung",
                                "Grafik asq - Verteilung", "Grafik eta N,pl", "Grafik eta M,pl", "Grafik eta V,pl",
                                "Grafik eta Interaktion,pl"}}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

TEST_F(DesignPrintDialog, LoadFollowsTheDefaultsAndUnloadGivesBack)
{
    m->Suite.print.PrintPageNumbers = -1;
    m->Suite.header.PrintPageNumbersByDefault = Cell(false);
    m->Suite.header.PrintForceDiagramsByDefault = Cell(false);
    Form39* f = open({1, 1, 1, 1, 1, 1});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("   Ausdruck Bemessungsergebnisse"));
    EXPECT_TRUE(dialogOpen);
    EXPECT_EQ(printValuesDesign, 0);
    EXPECT_FALSE(designWindow.isEnabled());
    EXPECT_FALSE(f->Check12->isChecked());
    EXPECT_FALSE(f->Textbox1->inputenabled());
    // One bar of each sort allows all the diagrams, so the False default shows up in the check
    // marks alone.
    for (platform::CheckBox* b : f->Check6) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
    f->Check12->setChecked(true);
    EXPECT_TRUE(f->Textbox1->inputenabled());
    f->Command2_Click();
    EXPECT_TRUE(closed());
    // Cancel must neither ask for a printer nor draw, yet still give the design window back and
    // reset the print values once.
    EXPECT_EQ(setups, 0);
    EXPECT_TRUE(page.primitives().isEmpty());
    EXPECT_FALSE(dialogOpen);
    EXPECT_TRUE(designWindow.isEnabled());
    EXPECT_EQ(resets, 1);
}

// Only a False default unchecks the diagrams and the page numbers; a -1 or 1
// that a settings file holds leaves them as they are.
TEST_F(DesignPrintDialog, DefaultsUncheckOnlyAtFalse)
{
    struct Case {
        Cell value;
        bool kept;
    };
    // An empty cell and a 0 count as False here, while 1 and -1 both count as True.
    const Case cases[] = {{Cell(true), true},   {Cell::int16(-1), true}, {Cell::int16(1), true},
                          {Cell(false), false}, {Cell::int16(0), false}, {Cell(), false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value.str().toStdString());
        m->Suite.print.PrintPageNumbers = -1;
        m->Suite.header.PrintPageNumbersByDefault = k.value;
        m->Suite.header.PrintForceDiagramsByDefault = k.value;
        Form39* f = open({1, 1, 1, 1, 1, 1});
        for (platform::CheckBox* b : f->Check6)
            EXPECT_EQ(b->isChecked(), k.kept);
        EXPECT_EQ(f->Check12->isChecked(), k.kept);
        EXPECT_EQ(f->Textbox1->inputenabled(), k.kept);
        f->unload();
    }
}

// The header lines stand under templates 1 to 5 only: an index beyond them
// prints neither they nor the fixed lines of template 0.
TEST_F(DesignPrintDialog, HeaderLinesOnlyUnderTheirTemplates)
{
    struct Case {
        int index;
        bool fixedLines, headerLines;
    };
    // 1 and 5 are the ends of the range with header lines; 6 and -1 lie just outside it.
    for (const Case k : {Case{0, true, false}, Case{1, false, true}, Case{5, false, true}, Case{6, false, false},
                         Case{-1, false, false}}) {
        SCOPED_TRACE(k.index);
        common::PageHeaderSettings& h = m->Suite.header;
        h.HeaderTemplateIndex = std::int16_t(k.index);
        h.HeaderLine1 = Cell(QStringLiteral("Kopf eins"));
        h.HeaderLine2 = Cell(QStringLiteral("Kopf zwei"));
        // A fresh page, or the header of the pass before would still be found.
        page = RecordingCanvas::printerPage();
        Form39* f = open({0, 1, 0, 0, 0, 0});
        f->Check1->setChecked(false);
        f->Check4->setChecked(false);
        answerSetup(true);
        f->Command1_Click();
        ASSERT_TRUE(closed());
        EXPECT_EQ(page.findText(QStringLiteral("Kopf eins")) != nullptr, k.headerLines);
        EXPECT_EQ(page.findText(QStringLiteral("Kopf zwei")) != nullptr, k.headerLines);
        EXPECT_EQ(page.findText(common::predefinedHeaderLine1()) != nullptr, k.fixedLines);
        EXPECT_EQ(page.findText(common::predefinedHeaderLine2()) != nullptr, k.fixedLines);
    }
}

TEST_F(DesignPrintDialog, PrintRunsOnceAndCloses)
{
    m->Suite.print.PrintPageNumbers = -1;
    m->Suite.header.PrintPageNumbersByDefault = Cell(true);
    m->Suite.header.PrintForceDiagramsByDefault = Cell(true);
    Form39* f = open({0, 1, 0, 0, 0, 0});
    ASSERT_TRUE(f->Check12->isChecked());
    f->Textbox1->setValue(7);
    f->Check1->setChecked(false);
    f->Check4->setChecked(false);
    answerSetup(true);
    // Taken before the click, since the dialog has shrunk by the time it returns.
    const double h0 = platform::twipsHeight(f);
    f->Command1_Click();
    EXPECT_EQ(setups, 1);
    ASSERT_TRUE(closed());
    EXPECT_EQ(page.documentsEnded(), 1);
    EXPECT_EQ(m->Suite.print.FirstPageNumber, 7);
    EXPECT_TRUE(page.texts(1).contains(QStringLiteral("Seite 7")));
    EXPECT_EQ(printValuesDesign, 1);
    EXPECT_EQ(valuesShown, 1);
    // Timber allows sigma,o, sigma,u, tau, eta sigma, eta tau and eta max.
    EXPECT_EQ(drawn, std::vector<int>({3, 14, 5, 6, 12, 11}));
    // One animation: from the dialog's height down to 0 in steps of 800 twips.
    ASSERT_TRUE(dialog);
    const std::vector<double>& steps = dialog->closingSteps();
    // 10725 / 800 is 13.4, cut to 13; with the starting height that makes 14 entries, the last
    // being 10725 - 13 * 800 = 325. This is also why the final height lies below 800.
    ASSERT_EQ(steps.size(), std::size_t(h0 / 800) + 1);
    EXPECT_EQ(steps.front(), h0);
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i - 1] - steps[i], 800);
    // The dialog did shrink: its fixed border does not hold it.
    EXPECT_EQ(h0, 10725);
    EXPECT_LT(platform::twipsHeight(dialog), 800);
}

// The closing animation lets pending clicks through, and each is handled: a
// "Drucken" clicked while "Abbruch" shrinks the dialog prints, and a second
// "Abbruch" after three steps shrinks it again from the height reached.
TEST_F(DesignPrintDialog, ClickDuringTheClosingAnimationIsHandled)
{
    for (const bool print : {true, false}) {
        page = RecordingCanvas::printerPage();
        setups = 0;
        Form39* f = open({1, 1, 1, 1, 1, 1});
        answerSetup(true);
        int unloads = 0;
        std::vector<double> steps; // of the run that unloaded the dialog
        // The steps are copied at the moment of unloading, because a new run starts the list
        // afresh. Counting the unloads shows that the interrupted outer run does not unload the
        // dialog a second time.
        QObject::connect(f, &platform::Form::unloadedForm, [&, f] {
            ++unloads;
            steps = f->closingSteps();
        });
        const double h0 = platform::twipsHeight(f);
        // Each pass of the animation delivers the posted call once.
        std::function<void()> click = [&, f] {
            if (print) {
                f->Command1_Click();
            } else if (f->closingSteps().size() < 3) {
                QMetaObject::invokeMethod(f, click, Qt::QueuedConnection);
            } else {
                f->Command2_Click();
            }
        };
        // Posted before the click, as Command2_Click does not return until the dialog is closed.
        QMetaObject::invokeMethod(f, click, Qt::QueuedConnection);
        f->Command2_Click();
        EXPECT_TRUE(closed()) << print;
        EXPECT_EQ(unloads, 1) << print;
        EXPECT_EQ(setups, print ? 1 : 0);
        EXPECT_EQ(page.documentsEnded(), print ? 1 : 0);
        if (!print) {
            // The second run starts at the third step's height, 1600 twips
            // down (a pixel is 15 twips), and goes on in steps of 800.
            ASSERT_FALSE(steps.empty());
            // From 10725 the third height is 9125, which is no whole number of pixels at 15 twips
            // each, hence the tolerance of one pixel.
            EXPECT_NEAR(steps.front(), h0 - 1600, 15);
            EXPECT_EQ(steps.size(), std::size_t(steps.front() / 800) + 1);
            for (std::size_t i = 1; i < steps.size(); ++i)
                EXPECT_EQ(steps[i - 1] - steps[i], 800);
        }
    }
}

// While the closing animation lets events through the border stays fixed:
// each step's size is the only one the dialog takes.
TEST_F(DesignPrintDialog, BorderStaysFixedWhileTheDialogShrinks)
{
    Form39* f = open({1, 1, 1, 1, 1, 1});
    const QPointer<Form39> alive(f);
    std::vector<bool> fixedAtStep;
    // Looks at the dialog once in each pass of the event loop and posts itself again, ending when
    // the dialog is unloaded or deleted. Equal minimum and maximum sizes are what Qt treats as a
    // fixed size.
    std::function<void()> look = [&] {
        if (!alive || !alive->isLoaded())
            return;
        fixedAtStep.push_back(alive->minimumSize() == alive->maximumSize());
        QMetaObject::invokeMethod(alive.data(), look, Qt::QueuedConnection);
    };
    const double h0 = platform::twipsHeight(f);
    QMetaObject::invokeMethod(f, look, Qt::QueuedConnection);
    f->Command2_Click();
    EXPECT_TRUE(closed());
    // Without this lower bound the loop below could pass on an empty list, had no event got
    // through.
    ASSERT_GE(fixedAtStep.size(), std::size_t(h0 / 800));
    for (std::size_t i = 0; i < fixedAtStep.size(); ++i)
        EXPECT_TRUE(fixedAtStep[i]) << i;
}

TEST_F(DesignPrintDialog, CancelInThePrinterSetupPrintsAllTheSame)
{
    Form39* f = open({1, 1, 1, 1, 1, 1});
    // The setup window's answer is not a way to call off the printout: a refusal still gives one
    // finished document.
    answerSetup(false);
    f->Command1_Click();
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(page.primitives().isEmpty());
    EXPECT_EQ(page.documentsEnded(), 1);
}

TEST_F(DesignPrintDialog, StartPageAboveSixteenBitsIsRefused)
{
    m->Suite.print.PrintPageNumbers = -1;
    m->Suite.header.PrintPageNumbersByDefault = Cell(true);
    Form39* f = open({1, 1, 1, 1, 1, 1});
    EXPECT_EQ(f->Textbox1->maxvalue(), 32767);
    // Types as a user would, replacing the old text, and commits, since the value is checked
    // against the box's limit on that path.
    const auto type = [f](const QString& text) {
        f->Textbox1->field()->selectAll();
        f->Textbox1->field()->del();
        platform::test::typeText(f->Textbox1->field(), text);
        f->Textbox1->commitEntry();
    };
    type(QStringLiteral("40000"));
    // The entry is dropped as a whole: neither limited to 32767 nor cut to the digits that would
    // fit.
    EXPECT_EQ(f->Textbox1->value(), 1);
    type(QStringLiteral("32767"));
    EXPECT_EQ(f->Textbox1->value(), 32767);
}

// The start page goes into 16 bits as it stands: a box the load left at 0
// numbers from 0, and a value beyond 16 bits ends the click before anything
// is printed, the dialog staying open.
TEST_F(DesignPrintDialog, StartPageIsTakenAsTheBoxHoldsIt)
{
    struct Case {
        double value; // what the box holds; NaN: as the load left it
        bool prints;
        const char* firstPage;
    };
    for (const Case k : {Case{std::nan(""), true, "Seite 0"}, Case{40000, false, ""}}) {
        page = RecordingCanvas::printerPage();
        // With page numbers off in the settings the load leaves the start page at 0, and the 9
        // below marks a first page nobody has overwritten.
        m->Suite.print.PrintPageNumbers = 0;
        m->Suite.print.FirstPageNumber = 9;
        m->Suite.header.PrintPageNumbersByDefault = Cell(true);
        Form39* f = open({1, 1, 1, 1, 1, 1});
        f->Check12->setChecked(true);
        // NaN is unequal even to itself, so the marker has to be tested with isnan.
        if (!std::isnan(k.value))
            f->Textbox1->setValue(k.value);
        // setValue takes 40000 although typing it is refused, so the click itself has to cope with
        // the value.
        answerSetup(true);
        f->Command1_Click();
        // The switch for page numbers is stored before the start page is converted, so it changes
        // even when the click then ends early; the first page number keeps its 9.
        EXPECT_EQ(m->Suite.print.PrintPageNumbers, -1) << k.value;
        EXPECT_EQ(closed(), k.prints) << k.value;
        if (k.prints) {
            EXPECT_EQ(m->Suite.print.FirstPageNumber, 0);
            EXPECT_TRUE(page.texts(1).contains(QString::fromUtf8(k.firstPage)));
        } else {
            EXPECT_EQ(m->Suite.print.FirstPageNumber, 9);
            EXPECT_TRUE(page.primitives().isEmpty());
            dialog->unload();
        }
    }
}

// A run that fails leaves the dialog open: a picture that cannot be drawn
// discards the document without a message; a printer that is not there
// prints nothing and says so.
TEST_F(DesignPrintDialog, AFailedRunKeepsTheDialog)
{
    // The diagrams must be checked, or no picture would be requested and the first pass could not
    // fail.
    m->Suite.header.PrintForceDiagramsByDefault = Cell(true);
    for (const bool noPrinter : {false, true}) {
        page = RecordingCanvas::printerPage();
        Form39* f = open({1, 1, 1, 1, 1, 1});
        brokenPicture = !noPrinter;
        if (noPrinter) {
            // Without a target the run needs a printer, and the hook chooses one by a name that
            // does not exist.
            f->target = nullptr;
            platform::setPrintSetupHook([](platform::PrintSetupChoice& c) {
                c.printerName = QStringLiteral("kein Drucker dieses Namens");
                return true;
            });
        } else {
            answerSetup(true);
        }
        {
            platform::test::ScriptedMessages messages;
            if (noPrinter)
                messages.expectExactly(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                                       QStringLiteral("Drucken"));
            f->Command1_Click();
        }
        EXPECT_FALSE(closed()) << noPrinter;
        EXPECT_EQ(page.documentsEnded(), 0) << noPrinter;
        // The canvas sees a discarded document just for the broken picture; without a printer it
        // is never used, so both its counts stay 0.
        EXPECT_EQ(page.documentsKilled(), noPrinter ? 0 : 1);
        EXPECT_FALSE(platform::Printer::instance().documentOpen());
        dialog->unload();
    }
    // The printer is one object shared by the whole process, so the chosen name must not reach
    // later tests.
    platform::Printer::instance().reset();
}

// "Drucken" is the suite's printout, "Abbruch" the suite's cancel.
TEST_F(DesignPrintDialog, ButtonsHaveTheSuitePictures)
{
    Form39* f = open({1, 1, 1, 1, 1, 1});
    common::test::expectOwnPictures({{QStringLiteral("cancel"), f->Command2}, {QStringLiteral("print"), f->Command1}});
    // QIcon has no comparison by content, so both sides are turned into images first.
    EXPECT_EQ(common::test::buttonImage(f->Command1->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Print)));
    EXPECT_EQ(common::test::buttonImage(f->Command2->icon()),
              common::test::buttonImage(common::toolPicture(common::ToolPicture::Cancel)));
}

} // namespace
} // namespace planeframe::test
