// The design-parameter, compression and support-width dialogs.
#include "ui_test_support.h"

#include "programs/rafterpurlin/app/base_loads_dialog.h"
#include "programs/rafterpurlin/app/design_dialogs.h"
#include "programs/rafterpurlin/app/hinge_design_dialog.h"
#include "programs/rafterpurlin/graphics/hinge_joint_picture.h"
#include "programs/rafterpurlin/app/hinge_positions_dialog.h"

#include "platform/testing/ui_input.h"

#include <QLineEdit>
#include <QPixmap>

#include <cstring>
#include <vector>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::openWindow;
using rafterpurlin::test::settle;
using common::Cell;

using DesignDialogs = MainWindowTest;

// Drives the dialog from end to end: the model is prepared first, the main window's button opens
// the dialog, some controls are changed, and ComEnde stores them. Controls left alone must give
// back what was loaded or, for the unchosen list, 0.
TEST_F(DesignDialogs, ParametersAreStoredAndTheResultsReset)
{
    // A reference into the form's own model, so the checks after closing read what the dialog
    // wrote and not a copy.
    Position& p = form->model().in;
    p.Kc90 = 1.3;
    // 7 is none of the five limits: the list opens unchosen and stores 0.
    p.DeflLimitNetFin = 7;
    // Set to true so that the false at the end can only come from the dialog's run.
    form->model().AnalysisValid = true;
    form->ComBemOpt_Click();
    settle();
    auto* d = openWindow<DesignParametersDialog>();
    ASSERT_NE(d, nullptr);
    // The main window is locked while the dialog is open and must be released again on closing;
    // the last check of this test covers the release.
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(d->topmost());
    // 1,3 is none of the four kc,90 options.
    for (auto* o : d->Option2)
        EXPECT_FALSE(o->Value());
    // List indices count from 0 and the stored limits from 1. Index 2 here comes back as
    // DeflLimitQInst 3, index 4 set in Combo3 below becomes DeflLimitFin 5, and the unchosen -1
    // becomes 0.
    EXPECT_EQ(d->Combo1->ListIndex(), 2);
    EXPECT_EQ(d->Combo2->ListIndex(), -1);
    // The options follow the same rule: index 2 is stored as service class 3.
    d->Option1[2]->setValue(true);
    d->Combo3->setListIndex(4);
    d->Check9->setValue(1);
    d->Check7->setValue(0);
    d->ComEnde->click();
    settle();
    EXPECT_EQ(p.ServiceClass, 3);
    EXPECT_EQ(p.DeflLimitFin, 5);
    EXPECT_EQ(p.DeflLimitNetFin, 0);
    EXPECT_EQ(p.DeflLimitQInst, 3);
    EXPECT_TRUE(p.ShearIncrease);
    EXPECT_FALSE(p.BearingOverhang);
    // No option was clicked, so the unlisted 1.3 must survive the storing rather than be replaced
    // by one of the four choices.
    EXPECT_DOUBLE_EQ(p.Kc90, 1.3);
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_TRUE(form->isEnabled());
}

// The hinge is checked against the chosen span only when the dialog is left: a refusal keeps the
// dialog open with its entries, and correcting the span alone is enough to get out.
TEST_F(DesignDialogs, CompressionRefusesASpanWithAHinge)
{
    // Two spans of 4 m, a hinge in span 2, the purlin held in y.
    Position& p = form->model().in;
    // The table must already have two rows, because the next lines write the span lengths to rows
    // 1 and 2.
    ASSERT_EQ(form->Tabelle1->Rows(), 2);
    form->Tabelle1->setValue(Cell(1), Cell(1), Cell(4.0));
    form->Tabelle1->setValue(Cell(2), Cell(1), Cell(4.0));
    p.HingeCount = 1;
    // Measured from the start of the purlin: span 1 covers 0 to 4 m and span 2 covers 4 to 8 m, so
    // 5 m lies 1 m inside span 2.
    p.HingePosition(1) = 5;
    form->Check1->setValue(1);
    form->Command3_Click();
    settle();
    auto* d = openWindow<AxialCompressionDialog>();
    ASSERT_NE(d, nullptr);
    // Only the other two design dialogs stay above every other window.
    EXPECT_FALSE(d->topmost());
    // Held in y: beta,z is 1,0 and locked.
    EXPECT_FALSE(d->Textbox1[2]->isEnabled());
    EXPECT_EQ(d->HeldNote->text(), QStringLiteral("(Pfette in y-Richtung gehalten)"));
    d->Textbox1[1]->setValue(25);
    // Option index 1 is the one-span check. Choosing it unlocks the span field, which has to
    // happen before a span number can be entered there.
    d->Option1[1]->setValue(true);
    EXPECT_TRUE(d->Textbox1[3]->isEnabled());
    d->Textbox1[3]->setValue(2);
    // The message is announced before the click that raises it. A pending count of 0 afterwards
    // proves that it appeared.
    messages.expectExactly(
        QStringLiteral("Im ausgewählten Feld ist ein Gelenk vorhanden --> kein Knicknachweis möglich, bitte ändern!"),
        QStringLiteral(" Hinweis / Fehler"));
    d->Command1->click();
    settle();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(openWindow<AxialCompressionDialog>(), d);
    // Span 1 ends at 4 m, before the hinge at 5 m, so the same click now stores and closes.
    d->Textbox1[3]->setValue(1);
    d->Command1->click();
    settle();
    EXPECT_EQ(openWindow<AxialCompressionDialog>(), nullptr);
    EXPECT_FLOAT_EQ(p.AxialForceNd, 25);
    // The stored mode is the option index plus 1: index 1 gives 2.
    EXPECT_EQ(p.AxialCheckMode, 2);
    EXPECT_EQ(p.BucklingField, 1);
    EXPECT_FLOAT_EQ(p.BucklingFactorZ, 1.0f);
}

// Mode 1 selects all spans and locks the span field, mode 2 the one span
// with the field open; a mode no option names (read from a file) selects
// neither.
TEST_F(DesignDialogs, CompressionSelectsOnlyTheModesOption)
{
    const struct {
        Int16 mode;
        bool all, one;
    } cases[] = {{1, true, false}, {2, false, true}, {3, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        Model& m = form->model();
        m.in.AxialCheckMode = c.mode;
        // Built directly on the model without the main window, so the test calls load() itself to
        // bring the model's values into the controls.
        AxialCompressionDialog d(m, {});
        d.load();
        EXPECT_EQ(d.Option1[0]->Value(), c.all) << c.mode;
        EXPECT_EQ(d.Option1[1]->Value(), c.one) << c.mode;
        // The span field is compared only for modes 1 and 2; for 3 and -1 the test leaves its
        // state open.
        if (c.all || c.one) {
            EXPECT_EQ(d.Textbox1[3]->isEnabled(), c.one) << c.mode;
        }
    }
}

// "Zurück" stores the chosen option; with none chosen the mode read from the
// file stays, and so does the one-span check it stands for.
TEST_F(DesignDialogs, CompressionKeepsAModeWithoutOption)
{
    // With an option clicked, the stored mode is its index plus 1 whatever was loaded: {3, 1, 2}
    // loads 3, clicks option 1 and stores 2. With -1 nothing is clicked and 3 or -1 comes back
    // unchanged.
    const struct {
        Int16 mode;
        int choose; // option to click, -1 none
        Int16 stored;
    } cases[] = {{3, -1, 3}, {-1, -1, -1}, {3, 0, 1}, {3, 1, 2}, {1, 1, 2}, {2, 0, 1}};
    for (const auto& c : cases) {
        Model& m = form->model();
        m.in.AxialCheckMode = c.mode;
        // Names a span for the rows that end in a one-span check, so that leaving the dialog has
        // one to work with.
        m.in.BucklingField = 1;
        AxialCompressionDialog d(m, {});
        d.load();
        if (c.choose >= 0)
            d.Option1[std::size_t(c.choose)]->setValue(true);
        d.Command1->click();
        EXPECT_EQ(m.in.AxialCheckMode, c.stored) << c.mode << " " << c.choose;
    }
}

// Nd and beta,z take what is typed; only beta,y is held to two decimals.
TEST_F(DesignDialogs, CompressionRoundsOnlyBetaYToTwoDecimals)
{
    Model& m = form->model();
    // With the purlin held in y the beta,z box would be locked at 1,0, and the entry of 1,234
    // below needs it open.
    m.in.HeldInY = 0;
    m.in.AxialCheckMode = 1;
    AxialCompressionDialog d(m, {});
    d.load();
    // The separator belongs to the shared Context, not to this dialog. It is saved here and put
    // back after the loop so that later tests find it unchanged. The loop uses EXPECT and not
    // ASSERT, since an ASSERT would leave the test before the restoring line.
    const QChar separator = platform::Context::instance().decimalSeparator();
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    // Box 1 is Nd, box 0 beta,y and box 2 beta,z. Three decimals are typed in all of them, so that
    // only beta,y shows a difference: 1,234 becomes 1,23.
    const struct {
        std::size_t box;
        const char* typed;
        const char* shown;
    } entries[] = {{1, "12,345", "12,345"}, {0, "1,234", "1,23"}, {2, "1,234", "1,234"}};
    for (const auto& e : entries) {
        platform::ValueBox2* box = d.Textbox1[e.box];
        box->field()->setText(QString::fromUtf8(e.typed));
        // QLineEdit::setText clears the modified flag. It is set again by hand so that the text
        // counts as typed by the user when it is committed.
        box->field()->setModified(true);
        EXPECT_TRUE(box->commitEntry()) << e.box;
        EXPECT_EQ(box->text(), QString::fromUtf8(e.shown)) << e.box;
    }
    platform::Context::instance().setDecimalSeparator(separator);
    d.Command1->click();
    EXPECT_FLOAT_EQ(m.in.AxialForceNd, 12.345f);
    // The rounded figure itself reaches the model, not just the display: 1.23 is stored and not
    // 1.234.
    EXPECT_DOUBLE_EQ(m.in.BucklingFactorY, 1.23);
    EXPECT_FLOAT_EQ(m.in.BucklingFactorZ, 1.234f);
}

// A purlin of n spans has n + 1 supports, so three spans give four rows. A width of 0 is shown as
// 12 and stored as 12 on leaving, even though nobody touched that row.
TEST_F(DesignDialogs, SupportWidthsOneRowPerSupport)
{
    Position& p = form->model().in;
    p.SpanCount = 3;
    for (int i = 1; i <= 3; ++i)
        p.SpanLength(i) = 4;
    // Rows 2 and 3 form a pair: the 0 must be replaced by 12, while the 20 must pass through
    // unchanged.
    p.SupportWidth(2) = 0;
    p.SupportWidth(3) = 20;
    form->Command2_Click();
    settle();
    auto* d = openWindow<SupportWidthsDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->topmost());
    EXPECT_EQ(d->Tabelle1->Rows(), 4);
    EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(1)).num(), 12.0);
    d->Tabelle1->setValue(Cell(4), Cell(1), Cell(16.0));
    d->Command1->click();
    settle();
    EXPECT_FLOAT_EQ(p.SupportWidth(2), 12);
    EXPECT_FLOAT_EQ(p.SupportWidth(3), 20);
    EXPECT_FLOAT_EQ(p.SupportWidth(4), 16);
}

// Adding rows does not check them; positions are judged on leaving the dialog. After a refusal the
// dialog stays open, so the test can correct row 5 and try again in the same window.
TEST_F(DesignDialogs, HingePositionsRowsAndChecks)
{
    // Default spans 3 and 2,5 m, no cantilevers: L = 5,5 m.
    Position& p = form->model().in;
    form->Command1_Click();
    settle();
    auto* d = openWindow<Form47>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Tabelle1->Rowcount(), 0);
    // Proposals 2, 3, 4, 5 m and on past L.
    for (int i = 0; i < 5; ++i)
        d->Com1_Click(0);
    // The first proposal is 2 m and the following ones add 1 m to the last row. The fifth, 6 m,
    // lies beyond L = 5,5 m and has to be changed before the dialog can be left.
    const double proposed[] = {2, 3, 4, 5, 6};
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(i), Cell(1)).num(), proposed[i - 1]) << i;

    struct Refusal {
        double x;
        const char* message;
    };
    // 5.5 is exactly L and half a metre from the hinge at 5 m, so only the end rule applies. 4.1
    // stands in row 5 but is 0,10 m from the 4 m in row 3, and 0,9 m from row 4. The distance rule
    // must therefore look beyond the row directly before, and 0,10 m itself is still too close.
    const Refusal refusals[] = {
        {5.5, "Gelenk am Trägerende unzulässig!"},
        {4.1, "Gelenke müssen mehr als 0,10m auseinander liegen!"},
    };
    for (const Refusal& r : refusals) {
        d->Tabelle1->setValue(Cell(5), Cell(1), Cell(r.x));
        messages.expectExactly(QString::fromUtf8(r.message), QStringLiteral(" Fehler"));
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(messages.pending(), 0) << r.x;
        EXPECT_EQ(openWindow<Form47>(), d) << r.x;
    }
    // 0,11 m apart is accepted.
    d->Tabelle1->setValue(Cell(5), Cell(1), Cell(5.11));
    // vbNo is the answer the message box gives back. Com1_Click(2) asks before it deletes, and
    // after a no the five rows must still be there.
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Gelenke gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbNo);
    d->Com1_Click(2);
    EXPECT_EQ(d->Tabelle1->Rowcount(), 5);
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(openWindow<Form47>(), nullptr);
    EXPECT_EQ(p.HingeCount, 5);
    EXPECT_DOUBLE_EQ(p.HingePosition(5), 5.11);
    EXPECT_TRUE(form->isEnabled());
}

// The purlin's length is held as a single: 5,3 + 4,1 m as 9,39999961853027.
// The cell's limit and the end rule take that value; the proposals go on by
// 1 m past the end.
TEST_F(DesignDialogs, HingeLimitsTakeTheLengthAsItsSingle)
{
    // The lengths are floats, as the sum must be formed and rounded in single precision before it
    // is widened to double.
    const std::vector<std::vector<float>> cases = {{5.3f, 4.1f}, {6.2f, 6.2f}, {3.1f, 4.25f}, {4.7f, 3.9f}};
    Position& p = form->model().in;
    for (const std::vector<float>& spans : cases) {
        const float sum = spans[0] + spans[1];
        const double end = double(sum);
        SCOPED_TRACE(end);
        p.SpanCount = Int16(spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i)
            p.SpanLength(int(i) + 1) = spans[i];
        // Set anew in each round, because the round before has stored two hinges.
        p.HingeCount = 1;
        // The proposal is 1 m after the last hinge, so starting 0.5 m before the end puts the new
        // row 0.5 m past it. For 5,3 + 4,1 m that is about 8,9 and then 9,9.
        p.HingePosition(1) = end - 0.5;
        form->Command1_Click();
        settle();
        auto* d = openWindow<Form47>();
        ASSERT_NE(d, nullptr);
        // Compared exactly, with no tolerance: the limit has to be the widened single itself and
        // not a nearby decimal value.
        EXPECT_EQ(d->Tabelle1->CellmaxValue(Cell(1)).num(), end);
        d->Com1_Click(0);
        ASSERT_EQ(d->Tabelle1->Rowcount(), 2);
        EXPECT_DOUBLE_EQ(d->Tabelle1->Value(Cell(2), Cell(1)).num(), end + 0.5);

        d->Tabelle1->setValue(Cell(2), Cell(1), Cell(end));
        messages.expectExactly(QStringLiteral("Gelenk am Trägerende unzulässig!"), QStringLiteral(" Fehler"));
        d->ComEnde_Click();
        settle();
        EXPECT_EQ(messages.pending(), 0);
        ASSERT_EQ(openWindow<Form47>(), d);
        // 0.2 m from the end and 0.3 m from the first hinge, so both rules are met and the dialog
        // can close.
        d->Tabelle1->setValue(Cell(2), Cell(1), Cell(end - 0.2));
        d->ComEnde_Click();
        settle();
        // An ASSERT, since the next round opens a new dialog and must not find this one still
        // there.
        ASSERT_EQ(openWindow<Form47>(), nullptr);
        EXPECT_EQ(p.HingeCount, 2);
    }
}

// Twenty rows are the most the dialog takes: the add button is locked when they are loaded and
// comes back once the table is emptied. Leaving with an empty table is allowed and stores a count
// of 0.
TEST_F(DesignDialogs, HingePositionsClearAllAndTwentyRows)
{
    Position& p = form->model().in;
    p.HingeCount = 20;
    // Positions run from 0,2 to 4,0 m, spaced wider than the 0,10 m rule demands.
    for (int i = 1; i <= 20; ++i)
        p.HingePosition(i) = 0.2 * i;
    form->Command1_Click();
    settle();
    auto* d = openWindow<Form47>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Tabelle1->Rowcount(), 20);
    EXPECT_FALSE(d->Com1[0]->isEnabled());
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Gelenke gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    d->Com1_Click(2);
    EXPECT_EQ(d->Tabelle1->Rowcount(), 0);
    EXPECT_TRUE(d->Com1[0]->isEnabled());
    d->ComEnde_Click();
    settle();
    EXPECT_EQ(p.HingeCount, 0);
    EXPECT_EQ(openWindow<Form47>(), nullptr);
}

// Joint type, option and tab are offset from one another: option index i stands for type i + 1,
// and types 2 to 5 use tab type - 2. Type 1 has no tab of its own, so the whole tab control is
// locked for it.
TEST_F(DesignDialogs, HingeDesignEnablesTheChosenTabAndEnlargesTheWasher)
{
    Position& p = form->model().in;
    p.HingeCount = 1;
    p.HingePosition(1) = 4;
    p.HingeJointType = 1;
    form->Command6_Click();
    settle();
    auto* d = openWindow<Form4>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[0]->Value());
    EXPECT_FALSE(d->SSTab1->isEnabled());
    EXPECT_EQ(d->NagelCombo1->List(21), QStringLiteral("55 / 140"));
    d->Option1[2]->setValue(true);
    EXPECT_TRUE(d->SSTab1->isEnabled());
    // Option index 2 is type 3, which belongs to tab 1; the other three tabs stay locked.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(d->SSTab1->isTabEnabled(t), t == 1) << t;
    d->MCombo2->setListIndex(0);
    d->Textbox1[4]->setValue(30);
    // Recompute writes the choices to the model and renews the results at once. The checks below
    // therefore hold while the dialog is still open.
    d->Recompute();
    EXPECT_EQ(p.HingeJointType, 3);
    EXPECT_EQ(p.BoltSizeStraight, 1);
    const HingeJointResults& r = form->model().hinges;
    // Without a shear force the pressure would be 0 and the comparison below would prove nothing.
    ASSERT_GT(r.HingeVzd, 0);
    // M10 under a 30 mm washer: 611,83 + 30 mm² in the dialog.
    EXPECT_NEAR(r.WasherPressure, 1000 * r.HingeVzd / 641.83, 1e-3);
    EXPECT_TRUE(d->Results[1][0]->text().startsWith(QStringLiteral("Querzug / Schub")));
    EXPECT_TRUE(d->Results[1][3]->text().startsWith(QStringLiteral("Pressung unter Scheibe:   Ausnutzung = ")));
    d->ComEnde->click();
    settle();
    EXPECT_EQ(openWindow<Form4>(), nullptr);
    EXPECT_FALSE(form->model().AnalysisValid);
    EXPECT_TRUE(form->isEnabled());
}

// The nail counts show whole numbers ("0"): a typed fraction is taken as
// the whole number shown, without a message, and the joint is checked with it.
TEST_F(DesignDialogs, HingeNailCountsTakeAFractionAsTheWholeNumberShown)
{
    Position& p = form->model().in;
    p.HingeCount = 1;
    p.HingePosition(1) = 4;
    p.HingeJointType = 2;
    form->Command6_Click();
    settle();
    auto* d = openWindow<Form4>();
    ASSERT_NE(d, nullptr);
    const QChar separator = platform::Context::instance().decimalSeparator();
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    struct Entry {
        std::size_t box;
        const char* typed;
        const char* shown;
        double count;
    };
    // Box 8 feeds the straight count and box 12 the hooked one. 6,5 becoming 7 shows that a half
    // goes up and not to the even 6. Box 8 comes twice to show that a later entry replaces the
    // earlier count: first 7, then 3.
    for (const Entry& e : {Entry{8, "7,4", "7", 7}, Entry{12, "6,5", "7", 7}, Entry{8, "2,6", "3", 3}}) {
        SCOPED_TRACE(e.typed);
        platform::ValueBox2* box = d->Textbox1[e.box];
        box->field()->setText(QString::fromUtf8(e.typed));
        box->field()->setModified(true);
        // Asked before the commit: the typed fraction must not be a reason for refusal while it
        // still stands in the field.
        EXPECT_TRUE(box->refusal().isEmpty());
        EXPECT_TRUE(box->commitEntry());
        EXPECT_EQ(box->text(), QString::fromUtf8(e.shown));
        // The box's value is the rounded count, so the model cannot receive 7.4 behind a displayed
        // 7.
        EXPECT_EQ(box->value(), e.count);
        d->Recompute();
        EXPECT_EQ(e.box == 8 ? p.NailCountStraight : double(p.NailCountHooked), e.count);
    }
    platform::Context::instance().setDecimalSeparator(separator);
    d->ComEnde->click();
    settle();
}

// With fv,k 0 the notch, the residual shear and the oblique edge cannot be
// checked: each of them says so in its own line, in red, and every other
// check keeps its line.
TEST_F(DesignDialogs, HingeDesignSaysAnUnmadeCheckWasNotPossible)
{
    Model& m = form->model();
    Position& p = m.in;
    p.HingeCount = 1;
    p.HingePosition(1) = 4;
    p.HingeJointType = 2;
    form->Command6_Click();
    settle();
    auto* d = openWindow<Form4>();
    ASSERT_NE(d, nullptr);
    const double fvk = p.Fvk;
    // Per result line: 'n' not possible, 'm' made.
    const char* const expected[6] = {"", "", "nmnm", "nmnmmm", "nnmnm", "nnmnmmm"};
    for (int type = 2; type <= 5; ++type) {
        d->Option1[std::size_t(type - 1)]->setValue(true);
        d->Textbox1[std::size_t(type - 2)]->setValue(10);
        // Types 3 and 5 need one more entry, in box 4 and box 5; box 4 is the washer entry.
        if (type == 3 || type == 5)
            d->Textbox1[std::size_t(type == 3 ? 4 : 5)]->setValue(58);
        // The valid strength is put back for each type, so its lines are first filled with real
        // results. The second Recompute with 0 then has to overwrite them, and a line left over
        // from the first would be noticed.
        p.Fvk = fvk;
        d->Recompute();
        const auto& lines = d->Results[std::size_t(type - 2)];
        EXPECT_TRUE(lines[0]->text().contains(QStringLiteral("zul.Vd"))) << type;
        p.Fvk = 0;
        d->Recompute();
        // Must hold before the loop, which uses the line index to read the expected string.
        ASSERT_EQ(lines.size(), std::strlen(expected[type])) << type;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString t = lines[i]->text();
            if (expected[type][i] == 'n') {
                EXPECT_TRUE(t.endsWith(QStringLiteral(":   Nachweis nicht möglich"))) << type << " " << t.toStdString();
                EXPECT_TRUE(lines[i]->styleSheet().contains(QStringLiteral("255, 0, 0"))) << type << " line " << i;
            } else {
                EXPECT_FALSE(t.contains(QStringLiteral("nicht möglich"))) << type << " " << t.toStdString();
                // A line that ends in its colon would be a label without a result, which does not
                // count as a check made.
                EXPECT_FALSE(t.trimmed().endsWith(QLatin1Char(':'))) << type << " " << t.toStdString();
            }
        }
        // The loop looks only at the ending; this fixes the whole text of the first line, label
        // and blanks included.
        EXPECT_EQ(lines[0]->text(), QStringLiteral("Querzug / Schub:   Nachweis nicht möglich")) << type;
    }
    // The real strength is restored before closing, so that leaving the dialog does not work with
    // 0.
    p.Fvk = fvk;
    d->ComEnde->click();
    settle();
}

// The bolt tension line has one blank after its colon whichever way it
// ends; the notch line has three once it passes. Hand values, section
// 8 / 16 cm, fv,k 2, kmod 0,9, gamma M 1,3, steel factor 1,1:
//   notch: 80 mm x 80 mm x (2 x 0,9 / 1,3) / 1,5 = 5,908 kN
//   M10: 58 mm² x 320 / 1,1 = 16,873 kN; M12: 84,3 mm² x 320 / 1,1 = 24,524 kN
TEST_F(DesignDialogs, HingeDesignBoltTensionLineKeepsOneBlank)
{
    Model& m = form->model();
    Position& p = m.in;
    p.HingeCount = 1;
    p.HingePosition(1) = 4;
    p.HingeJointType = 3;
    form->Command6_Click();
    settle();
    auto* d = openWindow<Form4>();
    ASSERT_NE(d, nullptr);
    CombinationResults& c = m.comb;
    // Makes sure that the highest indices written below exist in the array.
    ASSERT_TRUE(c.HingeShearForces.inRange(2, 1, 2));
    // These values replace the combination results directly, so that the printed figures can be
    // compared with the hand calculation, whatever loads the model holds.
    c.GoverningShearKmod = 0.9f;
    c.AccidentalCase = false;
    c.AccidentalGovernsShear = false;
    c.HingeShearForces(1, 1, 2) = 0;
    c.HingeShearForces(2, 1, 1) = 1;
    struct Case {
        int type, size, count;
        float vzd;
        const char* notch;
        const char* tension;
    };
    // Size index 0 is M10 and 1 is M12. In the last case count index 1 means two bolts: the notch
    // still carries the full 20 kN and fails, while each bolt takes 20 / 2 = 10 kN against 24,524
    // kN and passes.
    const Case cases[] = {
        {3, 0, 0, 3, "Querzug / Schub:   zul.Vd = 5,908 kN > vorh.Vd = 3,000 kN",
         "Zugkraft Bolzen: zul.Vd = 16,873 kN > vorh.Vd = 3,000 kN"},
        {3, 0, 0, 20, "Querzug / Schub: zul.Vd = 5,908 kN < vorh.Vd = 20,000 kN !!!",
         "Zugkraft Bolzen: zul.Vd = 16,873 kN < vorh.Vd = 20,000 kN !!!"},
        {5, 1, 1, 20, "Querzug / Schub: zul.Vd = 5,908 kN < vorh.Vd = 20,000 kN !!!",
         "Zugkraft Bolzen: zul.Vd = 24,524 kN > vorh.Vd = 10,000 kN"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tension);
        d->Option1[std::size_t(k.type - 1)]->setValue(true);
        (k.type == 3 ? d->MCombo2 : d->MCombo4)->setListIndex(k.size);
        (k.type == 3 ? d->Combo1 : d->Combo2)->setListIndex(k.count);
        // This entry is the force the lines print as vorh.Vd: 3 appears as 3,000 kN.
        c.HingeShearForces(1, 1, 1) = k.vzd;
        d->Recompute();
        const auto& lines = d->Results[std::size_t(k.type - 2)];
        EXPECT_EQ(lines[0]->text(), QString::fromUtf8(k.notch));
        // Type 5 has seven lines and type 3 has six, so the bolt tension line sits one place
        // further down, at index 5 instead of 4.
        EXPECT_EQ(lines[k.type == 3 ? 4 : 5]->text(), QString::fromUtf8(k.tension));
    }
    d->ComEnde->click();
    settle();
}

// The check box acts immediately: a click stores the flag and changes the picture without
// Recompute or closing. Type 4 is on tab 2, which is why that tab is watched.
TEST_F(DesignDialogs, HingeDesignCrackBoltSwapsTheJointDrawing)
{
    Position& p = form->model().in;
    p.HingeCount = 1;
    p.HingePosition(1) = 4;
    p.HingeJointType = 4;
    p.CrackBoltOn = 0;
    form->Command6_Click();
    settle();
    auto* d = openWindow<Form4>();
    ASSERT_NE(d, nullptr);
    auto shown = [&](int tab) { return d->Picture[std::size_t(tab)]->pixmap().toImage(); };
    // The expected drawing also goes through a QPixmap, as the displayed one does, so any
    // conversion affects both images alike.
    auto drawing = [](int type, bool bolt) { return QPixmap::fromImage(hingeJointPicture(type, bolt)).toImage(); };
    // If both drawings were equal, the swap could not be seen and the checks below would pass
    // without meaning.
    ASSERT_NE(drawing(4, false), drawing(4, true));
    EXPECT_EQ(shown(2), drawing(4, false));
    d->Check2->click();
    // Switched on is stored as -1, not 1, so code that reads the flag should not compare it with
    // 1.
    EXPECT_EQ(p.CrackBoltOn, -1);
    EXPECT_EQ(shown(2), drawing(4, true));
    d->Check2->click();
    EXPECT_EQ(shown(2), drawing(4, false));
    // Every tab holds the drawing of its own joint.
    for (int t : {1, 3})
        EXPECT_EQ(shown(t), drawing(t + 2, false)) << t;
    d->ComEnde->click();
    settle();
}

// Enter moves the focus on only from the controls whose names begin as each
// dialog names them: "Text" (design parameters, compression, base loads),
// "Text", "MCom" or "Comb" (hinge joints); never from a check box, an
// option, a button or the nail lists.
TEST_F(DesignDialogs, EnterMovesOnOnlyFromTheNamedControls)
{
    Model& m = form->model();
    // The dialogs are only constructed, not shown. The rule is asked through enterMovesFocusFrom,
    // so no key press or real focus is needed.
    DesignParametersDialog parameters(m, {}, {});
    AxialCompressionDialog compression(m, {});
    Form4 joints(m, {});
    BaseLoadsDialog loads(m, {}, {});
    // The same control name can give different answers, because each dialog has its own prefixes:
    // Combo1 moves the focus in the hinge joints but not in the design parameters. NagelCombo1
    // does not, since its name only contains "Comb" and does not begin with it. For value boxes
    // the inner field is passed, as that is the widget being typed in.
    const struct {
        const platform::Form* dialog;
        const QWidget* control;
        bool moves;
    } cases[] = {
        {&parameters, parameters.Combo1, false},
        {&parameters, parameters.Check1, false},
        {&parameters, parameters.Option1[0], false},
        {&compression, compression.Textbox1[1]->field(), true},
        {&compression, compression.Text1, true},
        {&compression, compression.Option1[0], false},
        {&compression, compression.Command1, false},
        {&joints, joints.Textbox1[0]->field(), true},
        {&joints, joints.MCombo, true},
        {&joints, joints.Combo1, true},
        {&joints, joints.NagelCombo1, false},
        {&joints, joints.Check1, false},
        {&joints, joints.Option1[0], false},
        {&joints, joints.ComEnde, false},
        {&loads, loads.Textbox1[0]->field(), true},
        {&loads, loads.Check1[0], false},
        {&loads, loads.Option2[0], false},
        {&loads, loads.ComEnde, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.dialog->enterMovesFocusFrom(c.control), c.moves)
            << c.dialog->windowTitle().toStdString() << " " << c.control->objectName().toStdString();
}
