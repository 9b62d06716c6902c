#include "ui_test_support.h"

#include "programs/steelbeam/model/data_file.h"
#include "families/beam/app/cantilever_loads_dialog.h"
#include "families/beam/app/load_dialogs.h"

#include "common/ui/remarks_dialogs.h"

#include "platform/core/context.h"
#include "platform/testing/modal_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <functional>

using namespace steelbeam;
using namespace steelbeam::test;

namespace {
const QString kAdjusted = QStringLiteral("Die Belastungen wurden an die neuen Abmessungen angepaßt !");
} // namespace

TEST_F(MainWindowTest, AtMostTenSpans)
{
    for (int i = 0; i < 9; ++i)
        form->Com1_Click(0);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 10);
    EXPECT_FALSE(form->Com1[0]->isEnabled());
    EXPECT_FALSE(form->Com1[3]->isEnabled());
    form->Com1_Click(0);
    form->SelectedSpanRow = 2;
    form->Com1_Click(3);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 10);
    EXPECT_EQ(model.SpanCount, 10);
}

TEST_F(MainWindowTest, InsertingBeforeSpanTwoRenumbersLaterLoads)
{
    editSpans({4, 5, 6});
    editLoads({load(1, 1, 10, 1), load(2, 1, 20, 1), load(3, 1, 30, 1)});
    form->Com1_Click(3); // no row picked: nothing happens
    EXPECT_EQ(form->Tabelle1->Rowcount(), 3);
    form->SelectedSpanRow = 2;
    form->Com1_Click(3);
    ASSERT_EQ(form->Tabelle1->Rowcount(), 4);
    EXPECT_EQ(form->Tabelle1->Value(Cell(2), Cell(1)).num(), 5.0);
    EXPECT_EQ(form->Tabelle1->Value(Cell(3), Cell(1)).num(), 5.0);
    EXPECT_EQ(form->Tabelle1->Value(Cell(4), Cell(1)).num(), 6.0);
    EXPECT_EQ(column(1), (std::vector<double>{1, 3, 4}));
    EXPECT_EQ(model.SpanCount, 4);
}

// Without a chosen span the insert adds nothing, but like every span button it
// brings the input across and redraws; the file stays unchanged.
TEST_F(MainWindowTest, InsertWithoutAChosenSpanStillTransfersAndRedraws)
{
    editSpans({4, 5, 6});
    form->Text1->setPlainText(QStringLiteral("Neue Bemerkung"));
    model.DataSaved = 1;
    model.AnalysisCurrent = model.DesignCurrent = true;
    model.RedrawAlways = true;
    model.CurrentGraphic = 4;
    form->SelectedSpanRow = 0;
    form->Com1_Click(3);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 3);
    EXPECT_EQ(model.SpanCount, 3);
    EXPECT_EQ(model.RemarkBoxLines(1), QStringLiteral("Neue Bemerkung"));
    EXPECT_FALSE(model.AnalysisCurrent);
    EXPECT_FALSE(model.DesignCurrent);
    EXPECT_EQ(model.CurrentGraphic, 1);
    EXPECT_EQ(model.DataSaved, 1);
}

// The material name box brings the input across when the focus leaves it,
// edited or not, and not on Enter, which the box keeps to itself.
TEST_F(MainWindowTest, LeavingTheMaterialNameTransfersAndEnterDoesNot)
{
    form->Option2[5]->setValue(true); // "anderes Material:"
    ASSERT_TRUE(platform::test::showActive(form.get()));
    form->Textbox4->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->Textbox4);
    form->Text1->setPlainText(QStringLiteral("Neue Bemerkung"));
    model.RedrawAlways = true;
    model.CurrentGraphic = 4;
    platform::test::pressEnter(form->Textbox4);
    QApplication::processEvents();
    EXPECT_NE(model.RemarkBoxLines(1), QStringLiteral("Neue Bemerkung"));
    EXPECT_EQ(model.CurrentGraphic, 4);
    ASSERT_EQ(QApplication::focusWidget(), form->Textbox4);
    form->Textbox7->field()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(model.RemarkBoxLines(1), QStringLiteral("Neue Bemerkung"));
    EXPECT_EQ(model.CurrentGraphic, 1);
}

// A value that reaches a box without a key the window sees (a paste from the
// context menu, a drop, a middle-click paste) marks the data changed, else a
// close after a save would drop it unasked; a value the program sets does not.
TEST_F(MainWindowTest, AValueEnteredWithoutAKeyMarksTheDataChanged)
{
    // Cantilevers at both ends, the other material and a restraint spacing,
    // so that every box below takes input.
    form->Option1[2]->setValue(true);
    form->Option2[2]->setValue(true);
    form->Option2[5]->setValue(true);
    form->Option4[3]->setValue(true);
    struct Box {
        const char* what;
        QLineEdit* field;
        std::function<void()> setByProgram;
    };
    auto valueBox = [](const char* what, platform::ValueBox2* b) {
        return Box{what, b->field(), [b] { b->setValue(5); }};
    };
    const Box boxes[] = {valueBox("left cantilever length", form->Textbox1[0]),
                         valueBox("right cantilever length", form->Textbox1[1]),
                         valueBox("girder count", form->Textbox1[2]),
                         valueBox("beam-wide g", form->Textbox3[0]),
                         valueBox("beam-wide q", form->Textbox3[1]),
                         valueBox("restraint spacing", form->Textbox2),
                         valueBox("fyk", form->Textbox5),
                         valueBox("E", form->Textbox6),
                         valueBox("gamma M", form->Textbox7),
                         Box{"material name", form->Textbox4, [this] { form->Textbox4->setText(QStringLiteral("5")); }}};
    struct Way {
        const char* what;
        std::function<void(const Box&)> act;
        std::int16_t saved;
    };
    const Way ways[] = {{"pasted from the context menu",
                         [](const Box& b) {
                             QGuiApplication::clipboard()->setText(QStringLiteral("3"));
                             b.field->selectAll();
                             b.field->paste();
                         },
                         0},
                        {"dropped or pasted with the middle button",
                         [](const Box& b) {
                             b.field->selectAll();
                             b.field->insert(QStringLiteral("4"));
                         },
                         0},
                        {"set by the program, as when a file is read", [](const Box& b) { b.setByProgram(); }, 1}};
    for (const Box& box : boxes) {
        ASSERT_TRUE(box.field->isEnabled()) << box.what;
        for (const Way& way : ways) {
            model.DataSaved = 1;
            const QString before = box.field->text();
            way.act(box);
            EXPECT_NE(box.field->text(), before) << box.what << ", " << way.what;
            EXPECT_EQ(model.DataSaved, way.saved) << box.what << ", " << way.what;
        }
    }
}

TEST_F(MainWindowTest, SortingBySpanKeepsOrderAndRemarks)
{
    editSpans({4, 5, 6});
    editLoads({load(3, 1, 1, 1), load(1, 1, 2, 1), load(2, 1, 3, 1), load(1, 1, 4, 1)});
    const char* remarks[4] = {"drei", "eins a", "zwei", "eins b"};
    for (int r = 1; r <= 4; ++r)
        form->Tabelle2->setValue(Cell(r), Cell(11), Cell(QString::fromLatin1(remarks[r - 1])));
    form->SortLoadsBySpan();
    EXPECT_EQ(column(1), (std::vector<double>{1, 1, 2, 3}));
    EXPECT_EQ(column(3), (std::vector<double>{2, 4, 3, 1}));
    EXPECT_EQ(form->Tabelle2->Value(Cell(1), Cell(11)).str(), QStringLiteral("eins a"));
    EXPECT_EQ(form->Tabelle2->Value(Cell(2), Cell(11)).str(), QStringLiteral("eins b"));
    EXPECT_EQ(form->Tabelle2->Value(Cell(4), Cell(11)).str(), QStringLiteral("drei"));
    EXPECT_EQ(model.LoadRemarks(2, 3), QStringLiteral("zwei"));
}

TEST_F(MainWindowTest, ShorterSpanPullsItsLoadsBackWithOneMessage)
{
    editSpans({6});
    editLoads({load(1, 1, 10, 5), load(1, 1, 5, 5.5)});
    messages.expectExactly(kAdjusted, QStringLiteral("Hinweis"));
    editSpans({4});
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(column(7), (std::vector<double>{4, 4}));
    EXPECT_EQ(model.LoadTable(1, 7), 4);
}

TEST_F(MainWindowTest, SeriesChangeKeepsTheRowOrTakesTheLast)
{
    struct Case {
        int row, series, expectedRow;
        const char* name;
    };
    const Case cases[] = {
        {5, 7, 5, "HEB 180"}, // the fifth IPE gives the fifth HEB
        {22, 30, 20, "I 600"}, // beyond "I-Profil": its last row
    };
    for (const Case& c : cases) {
        form->ComboProfile->setListIndex(0);
        form->ComboProfile2->setListIndex(c.row - 1);
        ASSERT_EQ(model.SelectedProfileIndex, c.row);
        form->ComboProfile->setListIndex(c.series - 1);
        EXPECT_EQ(model.ProfileSeries, c.series) << c.name;
        EXPECT_EQ(form->ComboProfile2->ListIndex(), c.expectedRow - 1) << c.name;
        EXPECT_EQ(model.SelectedProfileIndex, c.expectedRow) << c.name;
        EXPECT_EQ(model.ProfileName, QString::fromLatin1(c.name)) << c.name;
    }
}

TEST_F(MainWindowTest, OptionsFollowTheSeries)
{
    struct Case {
        int series;
        bool plastic, alphaPl, angleEnabled, angleChecked;
    };
    const Case cases[] = {{12, false, false, true, true}, {13, false, false, true, true},
                          {14, false, false, false, true}, {17, true, false, false, true},
                          {1, true, true, false, true},   {30, true, true, false, true}};
    for (const Case& c : cases) {
        form->ComboProfile->setListIndex(c.series - 1);
        EXPECT_EQ(form->Option3[1]->isEnabled(), c.plastic) << c.series;
        EXPECT_EQ(form->Check4->isEnabled(), c.alphaPl) << c.series;
        EXPECT_EQ(form->Check5->isEnabled(), c.angleEnabled) << c.series;
        EXPECT_EQ(form->Check5->Value() == 1, c.angleChecked) << c.series;
        EXPECT_FALSE(form->Check2->isEnabled()) << c.series;
    }
    // Only the angles keep the increase in the model.
    form->ComboProfile->setListIndex(11);
    EXPECT_TRUE(model.SteelAngleStressIncrease);
    form->ComboProfile->setListIndex(13);
    EXPECT_FALSE(model.SteelAngleStressIncrease);
}

TEST_F(MainWindowTest, StoredPlasticMethodByTheSeriesOfTheFile)
{
    struct Case {
        int series;
        bool plastic;
    };
    for (const Case& c : {Case{30, false}, Case{1, true}, Case{20, true}}) {
        Model stored;
        stored.ProfileSeries = std::int16_t(c.series);
        stored.StressMethod = 2;
        const QString path = file(QStringLiteral("s%1.svt").arg(c.series));
        ASSERT_TRUE(saveDataFile(path, stored));
        model.DataSaved = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(form->Option3[1]->isChecked(), c.plastic) << c.series;
        EXPECT_EQ(model.StressMethod, c.plastic ? 2 : 1) << c.series;
    }
}

// Own profiles: the grade stored with the profile, the options by its kind.
class OwnProfiles : public MainWindowTest {
protected:
    QByteArray ownProfiles() const override
    {
        // V,pl,z,Rd = fy · A-Vz / (√3 · 11) on A-Vz 10 cm²: 240 → 125.9673,
        // 355 → 186.3266, 360 → 188.9510.
        return "3\r\n" + ownProfileRow("Eigen I", 1, 10, 125.9673) + ownProfileRow("Eigen L", 2, 10, 186.3266) +
               ownProfileRow("Eigen T", 7, 10, 188.9510);
    }
};

// A position stored on own profile 12 opens after the list shrank to three:
// the profile list takes its last row.
TEST_F(OwnProfiles, AStoredRowBeyondTheSeriesOpensOnItsLastRow)
{
    Model stored;
    stored.ProfileSeries = OwnProfileSeries;
    stored.SelectedProfileIndex = 12;
    const QString path = file(QStringLiteral("own12.svt"));
    ASSERT_TRUE(saveDataFile(path, stored));
    model.DataSaved = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->ComboProfile->ListIndex(), OwnProfileSeries - 1);
    EXPECT_EQ(form->ComboProfile2->ListIndex(), 2);
    EXPECT_EQ(model.ProfileSeries, OwnProfileSeries);
    EXPECT_EQ(model.SelectedProfileIndex, 3);
    EXPECT_EQ(model.ProfileName, QStringLiteral("Eigen T"));
}

TEST_F(OwnProfiles, GradeAndOptionsFromTheProfile)
{
    struct Case {
        int row;
        int grade;
        bool plastic, alphaPl;
    };
    // "elastisch - plastisch" stays offered for every own profile.
    const Case cases[] = {{1, 1, true, true}, {2, 3, true, false}, {3, 2, true, false}};
    form->Option2[5]->setValue(true); // "anderes Material:" before
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    for (const Case& c : cases) {
        form->ComboProfile2->setListIndex(c.row - 1);
        EXPECT_EQ(model.SteelGrade, c.grade) << c.row;
        EXPECT_TRUE(form->Option2[3 + c.grade - 1]->isChecked()) << c.row;
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(form->Option2[i]->isEnabled(), i == 3 + c.grade - 1) << c.row << "/" << i;
        form->ProfilTabelle();
        EXPECT_TRUE(form->Option3[0]->isChecked()) << c.row;
        EXPECT_EQ(form->Option3[1]->isEnabled(), c.plastic) << c.row;
        EXPECT_EQ(form->Check4->isEnabled(), c.alphaPl) << c.row;
        EXPECT_TRUE(form->Check2->isEnabled()) << c.row;
    }
    EXPECT_EQ(form->Textbox5->value(), 360);
    EXPECT_FALSE(form->Textbox5->inputenabled());
}

// A grade that the own profile's stored values change behaves as a click on
// it: the position is changed, the results out of date, the graphic redrawn.
// A transfer that finds the grade chosen already changes nothing of that.
TEST_F(OwnProfiles, AGradeTheProfileChangesCountsAsAClick)
{
    form->ComboProfile->setListIndex(OwnProfileSeries - 1);
    form->ComboProfile2->setListIndex(0); // S235 from V,pl,z,Rd 125.9673
    struct Case {
        int before;   // grade option chosen before the transfer
        bool changed; // the transfer changes it
    } cases[] = {{5, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        form->SuppressInputEvents = true;
        form->Option2[c.before]->setValue(true); // as a data file sets it
        form->SuppressInputEvents = false;
        model.DataSaved = 1;
        model.AnalysisCurrent = model.DesignCurrent = true;
        model.RedrawAlways = true;
        model.CurrentGraphic = 0;
        form->TransferInput();
        EXPECT_TRUE(form->Option2[3]->isChecked());
        EXPECT_EQ(model.SteelGrade, 1);
        EXPECT_EQ(model.ElasticModulus, 21000);
        EXPECT_EQ(model.DataSaved, c.changed ? 0 : 1);
        EXPECT_EQ(model.AnalysisCurrent, !c.changed);
        EXPECT_EQ(model.DesignCurrent, !c.changed);
        EXPECT_EQ(model.CurrentGraphic, c.changed ? 1 : 0);
    }
}

// The alpha* box of the tapered I series: the profile choice offers it, the
// plastic method takes it away, and back to the elastic one it stays off.
TEST_F(MainWindowTest, TaperedISeriesKeepsItsAlphaBoxOffAfterThePlasticMethod)
{
    form->ComboProfile->setListIndex(TaperedISeries - 1);
    EXPECT_TRUE(form->Check4->isEnabled());
    form->Option3[1]->setValue(true);
    EXPECT_FALSE(form->Check4->isEnabled());
    form->Option3[0]->setValue(true);
    EXPECT_FALSE(form->Check4->isEnabled());
    EXPECT_FALSE(form->Label3->isEnabled());
}

// The remarks dialog keeps every line of its text: more than 200 go into
// the position as they are, without a notice.
TEST_F(MainWindowTest, TheRemarksDialogKeepsEveryLine)
{
    form->Command3_Click();
    auto* d = openWindow<common::PositionRemarksDialog>();
    ASSERT_NE(d, nullptr);
    QStringList lines;
    for (int i = 1; i <= 250; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    d->Text1->setPlainText(lines.join(QLatin1Char('\n')));
    d->ComBem->click();
    settle();
    ASSERT_EQ(model.RemarkLineCount, 250);
    EXPECT_EQ(model.RemarkLines(201), QStringLiteral("Zeile 201"));
    EXPECT_EQ(model.RemarkLines(250), QStringLiteral("Zeile 250"));
}

// The remarks are part of the file: taking changed lines over marks the
// position changed, a visit that changes nothing leaves it saved.
TEST_F(MainWindowTest, TheRemarksDialogMarksOnlyAChange)
{
    expectRemarksDialogMarksOnlyAChange([this] { form->Command3_Click(); }, model.DataSaved);
}

// The concrete beam's dialogs on the steel beam's values.
TEST_F(MainWindowTest, SharedDialogsWorkOnTheSteelBeam)
{
    editSpans({6, 3});
    editLoads({load(1, 1, 10, 5)});
    form->Com2_Click(3);
    auto* copy = openWindow<beams::Form444>();
    ASSERT_NE(copy, nullptr);
    copy->Combo1->setListIndex(0);
    copy->Combo2->setListIndex(1);
    copy->Command2_Click();
    copy->unload();
    settle();
    EXPECT_EQ(column(1), (std::vector<double>{1, 2}));
    EXPECT_EQ(column(7), (std::vector<double>{5, 3})); // pulled back onto the 3 m span
    EXPECT_EQ(model.LoadCount, 2);

    form->Option2[2]->setValue(true);
    form->ComKragLasten_Click();
    auto* cantilever = openWindow<beams::Form4>();
    ASSERT_NE(cantilever, nullptr);
    EXPECT_EQ(cantilever->Tabelle1->CellmaxValue(Cell(9)).num(), 4);
    cantilever->Com1_Click(0);
    cantilever->Command1_Click();
    settle();
    ASSERT_EQ(model.CantileverLoadCount, 1);
    EXPECT_EQ(model.CantileverLoadTable(1, 1), 2); // only the right cantilever exists
}

// The cantilever-load dialog marks the results out of date when it opens;
// the file counts as changed only when "Übernehmen" changed the rows, so an
// unchanged visit asks no save question and a changed one is not dropped.
TEST_F(MainWindowTest, OnlyChangedCantileverLoadsMarkTheFileChanged)
{
    struct Case {
        const char* name;
        bool addRow; // a row added in the dialog
        bool commit; // closed with "Übernehmen", else closed without it
        int count;   // cantilever loads afterwards
        bool changed;
    };
    const Case cases[] = {
        {"committed unchanged", false, true, 0, false},
        {"row added, committed", true, true, 1, true},
        {"row added, closed without committing", true, false, 0, false},
    };
    form->Option2[2]->setValue(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.CantileverLoadCount = 0;
        model.DataSaved = 1;
        model.AnalysisCurrent = model.DesignCurrent = true;
        form->ComKragLasten_Click();
        auto* cantilever = openWindow<beams::Form4>();
        ASSERT_NE(cantilever, nullptr);
        if (c.addRow)
            cantilever->Com1_Click(0);
        if (c.commit)
            cantilever->Command1_Click();
        else
            cantilever->unload();
        settle();
        EXPECT_EQ(model.CantileverLoadCount, c.count);
        EXPECT_EQ(model.DataSaved, c.changed ? 0 : 1);
        EXPECT_FALSE(model.AnalysisCurrent);
        EXPECT_FALSE(model.DesignCurrent);
        EXPECT_EQ(model.CurrentGraphic, 1); // the close draws system and loads
    }
}

TEST_F(MainWindowTest, SpanTableEditsAndClearing)
{
    editSpans({4, 6});
    form->Toolbar1_ButtonClick(16);
    ASSERT_TRUE(model.AnalysisCurrent);
    editSpans({4, 6}); // an edit that changes nothing
    EXPECT_TRUE(model.AnalysisCurrent);

    messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbNo);
    form->Com1_Click(2);
    EXPECT_EQ(form->Tabelle1->Rowcount(), 2);
    messages.expect(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), platform::vbYes);
    form->Com1_Click(2);
    ASSERT_EQ(form->Tabelle1->Rowcount(), 1);
    EXPECT_EQ(model.SpanCount, 1);
    EXPECT_EQ(model.spanLength(1), 5);
}

// Span 2 typed as 4 with Return, then the left cantilever's length 1,5 and
// Tab (which goes on to a row button of the spans table): the cell shows
// 4,000, the run uses 4 m, and a click on it and Return without typing leave
// it 4 m.
TEST_F(MainWindowTest, ASpanTypedWithReturnStaysWhatTheCellShows)
{
    editSpans({5, 5});
    form->Option1[2]->setValue(true);
    ASSERT_TRUE(platform::test::showActive(form.get()));
    auto* spans = form->Tabelle1;
    spans->Picture2_MouseDown(1, 0, 1000, 400); // span 2
    QApplication::processEvents();
    QLineEdit* cell = spans->textEditor(0)->field();
    ASSERT_EQ(QApplication::focusWidget(), cell);
    platform::test::typeText(cell, QStringLiteral("4"));
    platform::test::pressEnter(cell);
    QApplication::processEvents();
    QLineEdit* length = form->Textbox1[0]->field();
    length->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    length->selectAll();
    platform::test::typeText(length, QStringLiteral("1,5"));
    platform::test::pressKey(length, Qt::Key_Tab, QStringLiteral("\t"));
    QApplication::processEvents();
    // Back into span 2, wherever Tab went.
    cell->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(cell->text(), QStringLiteral("4,000"));
    platform::test::pressEnter(cell);
    QApplication::processEvents();
    EXPECT_EQ(spans->Value(Cell(2), Cell(1)).num(), 4.0);
    EXPECT_EQ(model.SpanData(2, 1), 4.0);
    EXPECT_EQ(model.LeftCantileverLength, 1.5);
}

// Up from span 2 moves the editors to span 1 and leaves the focus on its row
// button, where "8" typed changes no span. Typed into span 1's cell, "8" goes
// into span 1 when the cell is left, and "0,04" there is refused with the
// reason, span 1 keeping its 8 m.
TEST_F(MainWindowTest, UpFromASpanLeavesTheFocusOnTheRowButtonAbove)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    editSpans({5, 6});
    ASSERT_TRUE(platform::test::showActive(form.get()));
    auto* spans = form->Tabelle1;
    spans->Picture2_MouseDown(1, 0, 1000, 400); // span 2
    QApplication::processEvents();
    QLineEdit* cell = spans->textEditor(0)->field();
    ASSERT_EQ(QApplication::focusWidget(), cell);
    platform::test::pressKey(cell, Qt::Key_Up);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), spans->rowLabel(1));
    EXPECT_EQ(spans->CurrentRow(), 1);
    platform::test::typeText(spans->rowLabel(1), QStringLiteral("8"));
    QApplication::processEvents();
    EXPECT_EQ(spans->Value(Cell(1), Cell(1)).num(), 5.0);
    EXPECT_EQ(model.SpanData(1, 1), 5.0);
    cell->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    cell->selectAll();
    platform::test::typeText(cell, QStringLiteral("8"));
    // Return in the one column keeps the entry open; leaving takes it.
    platform::test::pressEnter(cell);
    QApplication::processEvents();
    cell->clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(spans->Value(Cell(1), Cell(1)).num(), 8.0);
    EXPECT_EQ(spans->Value(Cell(2), Cell(1)).num(), 6.0);
    EXPECT_EQ(model.SpanData(1, 1), 8.0);
    cell->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    cell->selectAll();
    platform::test::typeText(cell, QStringLiteral("0,04"));
    {
        platform::test::ModalMessages messages;
        messages.expect(QStringLiteral("Der bisherige Wert 8 bleibt."));
        platform::test::pressEnter(cell);
        QApplication::processEvents();
    }
    EXPECT_EQ(spans->Value(Cell(1), Cell(1)).num(), 8.0);
    EXPECT_EQ(model.SpanData(1, 1), 8.0);
}

// A confirmed "alle Felder entfernen" leaves one span of 5 m; the file is
// marked changed only when the table held more than that. It is brought
// across and redrawn either way.
TEST_F(MainWindowTest, RemovingAllSpansMarksTheFileChangedOnlyWhenTheTableHeldMore)
{
    struct Case { const char* what; std::vector<double> spans; int saved; };
    const Case cases[] = {
        {"only the default span", {5}, 1},
        {"two spans of 5 m", {5, 5}, 0},
        {"one span of 6 m", {6}, 0},
        {"three spans", {4, 5, 6}, 0}};
    for (const Case& c : cases) {
        editSpans(c.spans);
        ASSERT_EQ(form->Tabelle1->Rowcount(), int(c.spans.size())) << c.what;
        model.DataSaved = 1;
        model.AnalysisCurrent = model.DesignCurrent = true;
        model.RedrawAlways = true;
        model.CurrentGraphic = 4;
        messages.expectExactly(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        form->Com1_Click(2);
        ASSERT_EQ(form->Tabelle1->Rowcount(), 1) << c.what;
        EXPECT_EQ(form->Tabelle1->Value(Cell(1), Cell(1)).num(), 5.0) << c.what;
        EXPECT_EQ(model.SpanCount, 1) << c.what;
        EXPECT_EQ(model.spanLength(1), 5) << c.what;
        EXPECT_EQ(model.DataSaved, c.saved) << c.what;
        EXPECT_FALSE(model.AnalysisCurrent) << c.what;
        EXPECT_FALSE(model.DesignCurrent) << c.what;
        EXPECT_EQ(model.CurrentGraphic, 1) << c.what;
    }
}

// Leaving a design value box marks the design out of date, brings the input
// across and redraws; while the controls are being filled the boxes wait,
// except the restraint spacing, whose leave still redraws.
TEST_F(MainWindowTest, LeavingADesignBoxWhileSuppressedRedrawsOnlyForTheRestraintSpacing)
{
    form->Option2[5]->setValue(true); // "anderes Material:"
    form->Option4[3]->setValue(true); // restraint spacing
    ASSERT_TRUE(platform::test::showActive(form.get()));
    struct Case {
        const char* what;
        platform::ValueBox2* box;
        bool suppressed;
        bool redraws;
    } cases[] = {{"fyk", form->Textbox5, true, false},       {"E", form->Textbox6, true, false},
                 {"gamma M", form->Textbox7, true, false},   {"restraint spacing", form->Textbox2, true, true},
                 {"fyk", form->Textbox5, false, true},       {"restraint spacing", form->Textbox2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.suppressed ? ", suppressed" : ""));
        ASSERT_TRUE(c.box->field()->isEnabled());
        c.box->field()->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.box->field());
        form->Text1->setPlainText(QStringLiteral("Neue Bemerkung"));
        model.RemarkBoxLines(1) = QString();
        model.DesignCurrent = true;
        model.CurrentGraphic = 4;
        form->SuppressInputEvents = c.suppressed;
        form->Text1->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        form->SuppressInputEvents = false;
        EXPECT_EQ(model.CurrentGraphic, c.redraws ? 1 : 4);
        EXPECT_EQ(model.DesignCurrent, c.suppressed);
        EXPECT_EQ(model.RemarkBoxLines(1), c.suppressed ? QString() : QStringLiteral("Neue Bemerkung"));
    }
}

// A check box clicked or another input page chosen while the controls are
// being filled brings nothing across, but redraws when "Grafik stets
// aktualisieren" is on, as it does at any other time.
TEST_F(MainWindowTest, ACheckBoxOrPageChosenWhileSuppressedStillRedrawsIfSet)
{
    struct Case {
        const char* what;
        std::function<void()> click;
    };
    const auto toggle = [](platform::CheckBox* c) { return [c] { c->setValue(c->Value() == 1 ? 0 : 1); }; };
    const Case cases[] = {{"Check1", toggle(form->Check1)},   {"Check2", toggle(form->Check2)},
                          {"Check4", toggle(form->Check4)},   {"Check5", toggle(form->Check5)},
                          {"Check6", toggle(form->Check6)},   {"Check7", toggle(form->Check7)},
                          {"Check8", toggle(form->Check8)},   {"Check9", toggle(form->Check9)},
                          {"Check11", toggle(form->Check11)},
                          {"input page", [this] { form->SSTab1->setTab(form->SSTab1->currentIndex() == 1 ? 2 : 1); }}};
    for (const Case& c : cases)
        for (const bool redrawAlways : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (redrawAlways ? ", redraw always" : ""));
            form->Text1->setPlainText(QStringLiteral("Neue Bemerkung"));
            model.RemarkBoxLines(1) = QString();
            model.RedrawAlways = redrawAlways;
            model.CurrentGraphic = 4;
            form->SuppressInputEvents = true;
            c.click();
            form->SuppressInputEvents = false;
            EXPECT_EQ(model.CurrentGraphic, redrawAlways ? 1 : 4);
            EXPECT_EQ(model.RemarkBoxLines(1), QString());
        }
}
