// The calculation settings, the combination list and its declaration dialog
// on the real main window.
#include "main_window_fixture.h"

#include "programs/planeframe/app/calculation_settings.h"
#include "programs/planeframe/app/combination_dialogs.h"
#include "programs/planeframe/graphics/result_table_rows.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"
#include "controls/sheetbox/sheetbox2.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/progress_bar.h"

#include <QListWidgetItem>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

namespace {

// As the window manager's close box or Alt+F4.
void requestClose(QWidget& w)
{
    ASSERT_NE(w.windowHandle(), nullptr);
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w.windowHandle());
}

template <class W>
W* openWindowOf()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<W*>(w); f && f->isLoaded() && f->isVisible())
            return f;
    return nullptr;
}

class CalculationSettings : public MainWindowTest {
protected:
    Form49* openSettings()
    {
        openFixture();
        // A beam on a pin and a roller, whatever the file's supports.
        for (int c = 1; c <= 3; ++c) {
            model->NodeFreedom(c, 1) = Cell(c == 3 ? 1 : 0);
            model->NodeFreedom(c, 2) = Cell(c == 2 ? 0 : 1);
        }
        for (int c = BarHingeStartN; c < BarHingeStartN + 6; ++c)
            model->BarTable(c, 1) = Cell(0);
        model->ResultsPresent = false;
        window->ComRechnen_Click();
        return openWindowOf<Form49>();
    }

    Form51* openCombinations(Form49* settings)
    {
        settings->Option1_Click(2);
        settings->Com2_Click();
        return openWindowOf<Form51>();
    }

    // Declares the combination shown with the ticked load cases.
    void declare(Form51* list, std::initializer_list<int> loadCases)
    {
        Form52* d = list->declaration();
        ASSERT_NE(d, nullptr);
        for (int i = 1; i <= model->LoadCaseCount; ++i)
            d->setTicked(i, false);
        for (int lc : loadCases)
            d->setTicked(lc, true);
        d->ComEnde_Click();
    }

    // The terms shown in the table.
    std::vector<std::array<double, 3>> shown(Form51* list)
    {
        std::vector<std::array<double, 3>> out;
        for (int r = 1; r <= list->Tabelle1->Rows(); ++r)
            out.push_back({list->Tabelle1->Value(Cell(r), Cell(1)).num(), list->Tabelle1->Value(Cell(r), Cell(2)).num(),
                           list->Tabelle1->Value(Cell(r), Cell(3)).num()});
        return out;
    }

    void twoLoadCases()
    {
        model->LoadCaseCount = 2;
        model->LoadCaseName(2) = QStringLiteral("Schnee");
        model->LoadCaseCategory(1) = 1;
        model->LoadCaseCategory(2) = 2;
    }
};

using Terms = std::vector<std::array<double, 3>>;

} // namespace

TEST_F(CalculationSettings, OpensOverTheDisabledMainWindowAndLeavesWithAbbruch)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("  Einstellungen zur Berechnung"));
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(s->Option1[0]->Value(), model->CalculationMode == 1);
    EXPECT_EQ(s->Com2->isEnabled(), model->CalculationMode != 1 || model->CompressionFailureBarCount > 0);
    s->Option1_Click(2);
    EXPECT_TRUE(s->Com2->isEnabled());
    EXPECT_TRUE(s->Option1[2]->Value());
    s->ComAbbruch_Click();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(openWindowOf<Form49>(), nullptr);
}

// With a bar marked for compression failure "LFK eingeben" opens enabled
// in the single-load-case mode; a click on the option already selected
// sets it by the option again.
TEST_F(CalculationSettings, AClickOnTheSelectedOptionSetsLfkEingebenAgain)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    s->ComAbbruch_Click();
    model->CalculationMode = 1;
    model->BarCompressionFailure(1) = true;
    window->ComRechnen_Click();
    s = openWindowOf<Form49>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->Option1[0]->Value());
    EXPECT_TRUE(s->Com2->isEnabled());
    platform::test::clickWidget(s->Option1[0], QPointF(8, s->Option1[0]->height() / 2.0));
    EXPECT_TRUE(s->Option1[0]->Value());
    EXPECT_FALSE(s->Com2->isEnabled());
    platform::test::clickWidget(s->Option1[2], QPointF(8, s->Option1[2]->height() / 2.0));
    EXPECT_TRUE(s->Option1[2]->Value());
    EXPECT_TRUE(s->Com2->isEnabled());
    s->ComAbbruch_Click();
}

// The two buttons that lead out carry pictures of their own.
TEST_F(CalculationSettings, AbbruchAndStartCarryPictures)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    common::test::expectOwnPictures({common::test::PictureButton(QStringLiteral("Abbruch"), s->ComAbbruch),
                                     common::test::PictureButton(QStringLiteral("Berechnung starten"), s->ComStartCal)});
    s->ComAbbruch_Click();
}

// The dialog has no control box: the user's close request (close box,
// Alt+F4) leaves it open as it was, its buttons usable. A close of the window
// system that is not the user's unloads it, which gives the main window back
// and takes nothing over. While a run lets window messages through, neither
// closes it, and the run goes on to its end.
TEST_F(CalculationSettings, TheUsersCloseRequestLeavesTheDialogAndNoCloseEndsARun)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    const int mode = model->CalculationMode;
    s->Option1_Click(mode == 1 ? 2 : 0); // a choice that only a start takes over
    requestClose(*s);
    ASSERT_EQ(openWindowOf<Form49>(), s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(s->ComAbbruch->isEnabled());
    EXPECT_TRUE(s->ComStartCal->isEnabled());
    EXPECT_EQ(model->CalculationMode, mode);
    s->close(); // not the user's close
    EXPECT_EQ(openWindowOf<Form49>(), nullptr);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(model->CalculationMode, mode);

    window->ComRechnen_Click();
    QPointer<Form49> running = openWindowOf<Form49>();
    ASSERT_NE(running, nullptr);
    bool duringTheRun = false;
    QTimer::singleShot(0, running, [&] {
        duringTheRun = openWindowOf<Form29>() != nullptr;
        requestClose(*running);
        EXPECT_TRUE(running && running->isLoaded());
        running->close(); // not the user's close
        EXPECT_TRUE(running && running->isLoaded());
        EXPECT_FALSE(running->unload(platform::vbFormControlMenu));
    });
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
        running->ComStartCal_Click();
    }
    platform::doEvents();
    EXPECT_TRUE(duringTheRun);
    EXPECT_TRUE(model->ResultsPresent);
    EXPECT_EQ(openWindowOf<Form49>(), nullptr);
    EXPECT_NE(window->outputChoice(), nullptr);
}

TEST_F(CalculationSettings, CombinationListKeepsTheSettingsDisabledAndDeclares)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    twoLoadCases();
    model->LfkCount = 0;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(s->isEnabled());
    EXPECT_EQ(list->Tabelle1->Rows(), 0);
    EXPECT_EQ(list->List1->ListCount(), 0);

    // A new combination of the permanent load case 1 and the snow load case 2.
    list->ComLFNew_Click();
    Form52* d = list->declaration();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Eingabe von LFK Nummer 1"));
    EXPECT_EQ(d->List1->item(1)->text(), QStringLiteral("2, Schnee"));
    EXPECT_FALSE(list->isEnabled());
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Es wurden noch keine Lastfälle ausgewählt!"), QStringLiteral(" Fehler"));
        d->ComEnde_Click();
    }
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(list->isEnabled());
    declare(list, {1, 2});
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(shown(list), (Terms{{1, 1.35, 1.0}, {2, 1.5, 1.0}}));

    // Psi,0 of the snow load typed as 0.5; a new declaration with load case 2
    // alone keeps it, and load case 1 ticked again gets its defaults.
    list->Tabelle1->setValue(Cell(2), Cell(3), Cell(0.5));
    list->ComBearb_Click();
    declare(list, {2});
    EXPECT_EQ(shown(list), (Terms{{2, 1.5, 0.5}}));
    list->ComBearb_Click();
    declare(list, {1, 2});
    EXPECT_EQ(shown(list), (Terms{{1, 1.35, 1.0}, {2, 1.5, 0.5}}));

    list->ComEnde_Click();
    EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(model->LfkCount, 1);
    EXPECT_EQ(model->LfkTermCount(1), 2);
    EXPECT_EQ(model->LfkTerms(3, 2, 1), 0.5);
}

TEST_F(CalculationSettings, AbbruchOhneUebernehmenPutsEverythingBack)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    twoLoadCases();
    model->LfkCount = 2;
    model->LfkTermCount(1) = 1;
    model->LfkTerms(1, 1, 1) = 1;
    model->LfkTerms(2, 1, 1) = 1.2345678901234567;
    model->LfkTerms(3, 1, 1) = 1;
    model->LfkTermCount(2) = 1;
    model->LfkTerms(1, 1, 2) = 2;
    model->LfkTerms(2, 1, 2) = 1.5;
    model->LfkTerms(3, 1, 2) = 1;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->List1->ListCount(), 2);

    // An edited factor survives a change of the combination shown ...
    list->Tabelle1->setValue(Cell(1), Cell(2), Cell(1.1));
    list->List1->setListIndex(1);
    EXPECT_EQ(list->CurrentLfk, 2);
    list->List1->setListIndex(0);
    EXPECT_EQ(shown(list), (Terms{{1, 1.1, 1.0}}));
    // ... and a new combination and a deletion are made ...
    list->ComLFNew_Click();
    declare(list, {2});
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Soll das LFK wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        list->ComDelLFaktiv_Click();
    }
    EXPECT_EQ(model->LfkCount, 2);
    // ... and all of it goes on "Abbruch ohne Übernehmen".
    list->ComAbbruch_Click();
    EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(model->LfkCount, 2);
    EXPECT_EQ(model->LfkTerms(2, 1, 1), 1.2345678901234567);
    EXPECT_EQ(model->LfkTermCount(3), 0);
}

// The arrow keys choose a combination as a click does: the rows shown are
// kept, the table shows the one highlighted, and "LFK löschen" deletes it.
TEST_F(CalculationSettings, ArrowKeysChooseTheCombinationShownAndDeleted)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    twoLoadCases();
    model->LfkCount = 3;
    const Terms terms{{1, 1.1, 1.0}, {2, 1.2, 1.0}, {1, 1.3, 1.0}};
    for (int k = 1; k <= 3; ++k) {
        model->LfkTermCount(k) = 1;
        for (int v = 1; v <= 3; ++v)
            model->LfkTerms(v, 1, k) = terms[std::size_t(k - 1)][std::size_t(v - 1)];
    }
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    platform::test::clickEntry(list->List1, 0);
    EXPECT_EQ(list->CurrentLfk, 1);
    list->Tabelle1->setValue(Cell(1), Cell(2), Cell(1.7));

    platform::test::pressKey(list->List1, Qt::Key_Down);
    EXPECT_EQ(list->CurrentLfk, 2);
    EXPECT_EQ(shown(list), (Terms{{2, 1.2, 1.0}}));
    EXPECT_EQ(model->LfkTerms(2, 1, 1), 1.7);
    platform::test::pressKey(list->List1, Qt::Key_Down);
    EXPECT_EQ(list->List1->ListIndex(), 2);
    EXPECT_EQ(list->CurrentLfk, 3);
    EXPECT_EQ(shown(list), (Terms{{1, 1.3, 1.0}}));
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Soll das LFK wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        list->ComDelLFaktiv->click();
    }
    EXPECT_EQ(model->LfkCount, 2);
    EXPECT_EQ(model->LfkTerms(2, 1, 1), 1.7);
    EXPECT_EQ(model->LfkTerms(1, 1, 2), 2);
    EXPECT_EQ(model->LfkTerms(2, 1, 2), 1.2);
    EXPECT_EQ(list->List1->ListCount(), 2);
    EXPECT_EQ(list->List1->ListIndex(), 0);
    EXPECT_EQ(shown(list), (Terms{{1, 1.7, 1.0}}));
    list->ComAbbruch_Click();
}

// The accidental mark is stored when the box is left, as on a click.
TEST_F(CalculationSettings, TheAccidentalMarkIsStoredWhenItsBoxIsLeft)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    twoLoadCases();
    model->LfkCount = 1;
    model->LfkTermCount(1) = 1;
    model->LfkTerms(1, 1, 1) = 1;
    model->LfkTerms(2, 1, 1) = 1.35;
    model->LfkTerms(3, 1, 1) = 1.0;
    model->LfkAccidental(1) = false;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(platform::test::showActive(list));
    list->Check1->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->Check1->hasFocus());
    list->Check1->setValue(1);
    EXPECT_FALSE(model->LfkAccidental(1).value);
    platform::test::pressKey(list->Check1, Qt::Key_Tab, QStringLiteral("\t"));
    ASSERT_FALSE(list->Check1->hasFocus());
    EXPECT_TRUE(model->LfkAccidental(1).value);
    list->ComAbbruch_Click();
    s->ComAbbruch_Click();
}

// The six buttons of the list show the program's pointer and the suite's
// picture for their command; the declaration's one button keeps the default
// pointer.
TEST_F(CalculationSettings, CombinationButtonsShowThePointerAndTheirPictures)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    twoLoadCases();
    model->LfkCount = 0;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    for (QPushButton* b : {list->ComLFNew, list->ComBearb, list->ComDelLFaktiv, list->ComDelAll, list->ComAbbruch,
                           list->ComEnde}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    }
    using common::ToolPicture;
    using common::test::buttonImage;
    const std::pair<QPushButton*, ToolPicture> pictures[] = {
        {list->ComLFNew, ToolPicture::RowAdd},         {list->ComBearb, ToolPicture::Options},
        {list->ComDelLFaktiv, ToolPicture::RowDelete}, {list->ComDelAll, ToolPicture::RowsClear},
        {list->ComAbbruch, ToolPicture::Cancel},       {list->ComEnde, ToolPicture::Finish},
    };
    for (const auto& [b, picture] : pictures) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(buttonImage(b->icon()), buttonImage(common::toolPicture(picture)));
    }
    list->ComLFNew_Click();
    Form52* d = list->declaration();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->ComEnde->testAttribute(Qt::WA_SetCursor));
    declare(list, {1});
    list->ComAbbruch_Click();
    s->ComAbbruch_Click();
}

TEST_F(CalculationSettings, FiftyCombinationsAreTheLimit)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    model->LfkCount = 50;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Die maximale Anzahl von 50 LF-Kollektiven wurde erreicht!"),
                           QStringLiteral(" Hinweis"));
    list->ComLFNew_Click();
    EXPECT_EQ(model->LfkCount, 50);
    EXPECT_EQ(list->declaration(), nullptr);
}

// The user's close request (close box, Alt+F4) leaves the list open as it
// was. A close of the window system past its two buttons unloads it with what
// was stored; a changed combination still marks the position unsaved.
TEST_F(CalculationSettings, TheCombinationListClosedPastItsButtonsKeepsWhatWasStored)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    model->LfkCount = 1;
    model->LfkTermCount(1) = 1;
    model->LfkTerms(1, 1, 1) = 1;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    model->DataSaved = 1;
    list->ComLFNew_Click();
    declare(list, {1});
    requestClose(*list);
    EXPECT_EQ(openWindowOf<Form51>(), list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(s->isEnabled());
    EXPECT_EQ(model->LfkCount, 2);
    EXPECT_EQ(model->DataSaved.toInt(), 1);
    EXPECT_TRUE(list->unload(platform::vbFormControlMenu));
    EXPECT_EQ(model->LfkCount, 2);
    EXPECT_EQ(model->DataSaved.toInt(), 0);
    EXPECT_TRUE(s->isEnabled());
    s->ComAbbruch_Click();
}

// Load cases, combinations and the two extreme sets share 100 result slots:
// 49 load cases leave room for 49 combinations only, 48 for 50.
TEST_F(CalculationSettings, CombinationsStopWhereTheResultSlotsEnd)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    model->LoadCaseCount = 49;
    model->LfkCount = 49;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Lastfälle und Kombinationen dürfen mit den zwei Extremwertsätzen nicht "
                                              "mehr als 100 Ergebnissätze brauchen; es kann keine weitere Kombination "
                                              "angelegt werden."),
                               QStringLiteral(" Hinweis"));
        list->ComLFNew_Click();
    }
    EXPECT_EQ(model->LfkCount, 49);
    EXPECT_EQ(list->declaration(), nullptr);
    model->LoadCaseCount = 48;
    list->ComLFNew_Click();
    EXPECT_EQ(model->LfkCount, 50);
    Form52* d = list->declaration();
    ASSERT_NE(d, nullptr);
    declare(list, {1});
    list->ComAbbruch_Click();
    s->ComAbbruch_Click();
}

TEST_F(CalculationSettings, ARunOfCombinationsEndsInTheOutputChoice)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    model->LfkCount = 1;
    model->LfkTermCount(1) = 1;
    model->LfkTerms(1, 1, 1) = 1;
    model->LfkTerms(2, 1, 1) = 1.35;
    model->LfkTerms(3, 1, 1) = 1.0;
    s->Option1_Click(2);
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
        s->ComStartCal_Click();
    }
    platform::doEvents();
    EXPECT_TRUE(model->ResultsPresent);
    EXPECT_EQ(model->CalculationMode, 3);
    EXPECT_EQ(openWindowOf<Form49>(), nullptr);
    EXPECT_EQ(openWindowOf<Form29>(), nullptr);
    EXPECT_NE(window->outputChoice(), nullptr);
    const int lf = model->LoadCaseCount;
    EXPECT_EQ(model->ResultSetNames(lf + 1), QStringLiteral("LFK 1 (gamma-fach)"));
    EXPECT_EQ(model->ResultSetNames(lf + 2), QStringLiteral("min-Werte aus LFK (gamma-fach)"));
    EXPECT_EQ(model->ResultSetNames(lf + 3), QStringLiteral("max-Werte aus LFK (gamma-fach)"));
    EXPECT_EQ(window->ProgressBar1->Value(), 0);
    // The maximum set is at least the combination everywhere, the minimum at most.
    for (int b = 1; b <= model->barCount(); ++b)
        for (int p = 0; p <= ResultPoints; p += 30) {
            EXPECT_GE(model->MomentLeft(lf + 3, p, b), model->MomentLeft(lf + 1, p, b));
            EXPECT_LE(model->MomentLeft(lf + 2, p, b), model->MomentLeft(lf + 1, p, b));
        }
}

// After a run of the single load cases with a combination entered, the mode
// is set to combinations by a start answered "Nein", and "Berechnung" takes
// the old results: "LFK 1 (gamma-fach)" is listed and, never computed, reads
// 0 (a zero line, "0,000" for each reaction).
TEST_F(CalculationSettings, ACombinationListedButNotComputedReadsZero)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    model->LfkCount = 1;
    model->LfkTermCount(1) = 1;
    model->LfkTerms(1, 1, 1) = 1;
    model->LfkTerms(2, 1, 1) = 1.35;
    model->LfkTerms(3, 1, 1) = 1.0;
    s->Option1_Click(0);
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
        s->ComStartCal_Click();
    }
    platform::doEvents();
    ASSERT_TRUE(model->ResultsPresent);
    ASSERT_EQ(model->CalculationMode, 1);
    closeAllWindows();
    window->show();
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Die Ergebnisse des letzten Rechenganges liegen noch vor."), platform::vbNo);
        window->ComRechnen_Click();
    }
    s = openWindowOf<Form49>();
    ASSERT_NE(s, nullptr);
    s->Option1_Click(2);
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbNo);
        s->ComStartCal_Click();
    }
    EXPECT_EQ(model->CalculationMode, 3);
    s->ComAbbruch_Click();
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Die Ergebnisse des letzten Rechenganges liegen noch vor."), platform::vbYes);
        window->ComRechnen_Click();
    }
    EXPECT_NE(window->outputChoice(), nullptr);
    const int slot = model->LoadCaseCount + 1;
    EXPECT_EQ(model->ResultSetNames(slot), QStringLiteral("LFK 1 (gamma-fach)"));
    for (int b = 1; b <= model->barCount(); ++b) {
        ASSERT_TRUE(model->MomentLeft.inRange(slot, ResultPoints, b)) << b;
        EXPECT_EQ(model->MomentLeft(slot, 150, b), 0.0) << b;
        ASSERT_TRUE(model->DisplacementXLine.inRange(slot, ResultPoints, b)) << b;
    }
    const std::vector<QStringList> rows = SupportReactionRows(*model, slot);
    ASSERT_FALSE(rows.empty());
    for (const QStringList& row : rows)
        EXPECT_EQ(row.mid(1), (QStringList{QStringLiteral("0,000"), QStringLiteral("0,000"), QStringLiteral("0,000")}))
            << row.first().toStdString();
}

// Results of a run with two combinations: after the second is deleted they
// are no longer offered (they would show under LFK 1, min and max the sets of
// the old LFK 2, min and max); "Berechnung" goes straight to the settings.
TEST_F(CalculationSettings, ResultsOfChangedCombinationsAreNotOffered)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    model->LfkCount = 2;
    for (int k = 1; k <= 2; ++k) {
        model->LfkTermCount(k) = 1;
        model->LfkTerms(1, 1, k) = 1;
        model->LfkTerms(2, 1, k) = k == 1 ? 1.35 : 1.0;
        model->LfkTerms(3, 1, k) = 1.0;
    }
    s->Option1_Click(2);
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll die Berechnung gestartet werden ?"), platform::vbYes);
        s->ComStartCal_Click();
    }
    platform::doEvents();
    ASSERT_TRUE(model->ResultsPresent);
    closeAllWindows();
    window->show();
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Die Ergebnisse des letzten Rechenganges liegen noch vor."), platform::vbNo);
        window->ComRechnen_Click();
    }
    s = openWindowOf<Form49>();
    ASSERT_NE(s, nullptr);
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    list->List1->setListIndex(1);
    {
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Soll das LFK wirklich gelöscht werden ?"), platform::vbYes);
        list->ComDelLFaktiv_Click();
    }
    list->ComEnde_Click();
    EXPECT_EQ(model->LfkCount, 1);
    EXPECT_FALSE(model->ResultsPresent);
    EXPECT_EQ(model->DesignResultsPresent, 0);
    s->ComAbbruch_Click();
    {
        ScriptedMessages messages; // no question about the old results
        window->ComRechnen_Click();
    }
    EXPECT_NE(openWindowOf<Form49>(), nullptr);
    EXPECT_EQ(visibleWindows<Form12>(), 0); // no output of the old results
}

// What a free slot holds behind the last combination is not in the file:
// "alle LFK löschen" without combinations leaves the position saved and the
// results of a combination run in place.
TEST_F(CalculationSettings, LeftoversOfFreeSlotsAreNoChangeOfThePosition)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    twoLoadCases();
    model->LfkCount = 0;
    model->LfkTermCount(1) = 0;
    model->LfkTerms(1, 1, 1) = 2; // left by a deleted combination
    model->LfkTerms(2, 1, 1) = 1.5;
    model->LfkTerms(3, 1, 1) = 0.5;
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    model->DataSaved = Cell(1);
    model->ResultsPresent = true;
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Sollen wirklich alle LFK gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        list->ComDelAll_Click();
    }
    list->ComEnde_Click();
    EXPECT_EQ(model->DataSaved.toInt(), 1);
    EXPECT_TRUE(model->ResultsPresent);
    s->ComAbbruch_Click();
}

// An edit of the combinations is an edit of the position: after it, closing
// the program asks to save. Leaving unchanged or with "Abbruch" keeps a
// saved position saved, and keeps the results of the last run.
TEST_F(CalculationSettings, EditedCombinationsMarkThePositionUnsaved)
{
    Form49* s = openSettings();
    ASSERT_NE(s, nullptr);
    twoLoadCases();
    model->LfkCount = 2;
    for (int k = 1; k <= 2; ++k) {
        model->LfkTermCount(k) = 1;
        model->LfkTerms(1, 1, k) = k;
        model->LfkTerms(2, 1, k) = 1.35;
        model->LfkTerms(3, 1, k) = 1.0;
    }
    struct Case {
        const char* what;
        std::function<void(Form51*)> edit;
        bool commit;
        int saved;
    };
    const auto deleteShown = [](Form51* list) {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Soll das LFK wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        list->ComDelLFaktiv_Click();
    };
    const Case cases[] = {
        {"nothing changed", [](Form51*) {}, true, 1},
        {"changed and cancelled", [&](Form51* list) { deleteShown(list); }, false, 1},
        {"combination deleted", [&](Form51* list) { deleteShown(list); }, true, 0},
        {"factor typed", [](Form51* list) { list->Tabelle1->setValue(Cell(1), Cell(2), Cell(1.5)); }, true, 0},
        {"accidental ticked", [](Form51* list) { list->Check1->setValue(1); list->Check1_Click(); }, true, 0},
        {"all deleted",
         [](Form51* list) {
             ScriptedMessages messages;
             messages.expectExactly(QStringLiteral("Sollen wirklich alle LFK gelöscht werden ?"),
                                    QStringLiteral("Achtung"), platform::vbYes);
             list->ComDelAll_Click();
         },
         true, 0},
    };
    const LfkTable original = LfkTable::of(*model);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        original.restoreInto(*model);
        model->DataSaved = Cell(1);
        // Results of a run of these combinations.
        model->ResultsPresent = true;
        model->CombinationResults = true;
        model->DesignResultsPresent = -1;
        Form51* list = openCombinations(s);
        ASSERT_NE(list, nullptr);
        c.edit(list);
        c.commit ? list->ComEnde_Click() : list->ComAbbruch_Click();
        EXPECT_EQ(model->DataSaved.toInt(), c.saved);
        EXPECT_EQ(model->ResultsPresent, c.saved == 1);
        EXPECT_EQ(model->DesignResultsPresent, c.saved == 1 ? -1 : 0);
    }
    // The deletion that the position lost without a question before.
    original.restoreInto(*model);
    model->DataSaved = Cell(1);
    Form51* list = openCombinations(s);
    ASSERT_NE(list, nullptr);
    deleteShown(list);
    list->ComEnde_Click();
    EXPECT_EQ(model->LfkCount, 1);
    s->ComAbbruch_Click();
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Soll die geöffnete Datei gesichert werden ?"), platform::vbCancel);
    window->mnuFClose_Click();
    EXPECT_TRUE(window->isVisible());
}
