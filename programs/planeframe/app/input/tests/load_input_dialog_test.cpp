#include "programs/planeframe/app/input/load_copy_dialog.h"
#include "programs/planeframe/app/input/load_input_dialog.h"
#include "programs/planeframe/app/input/load_types_window.h"
#include "programs/planeframe/app/input/pointer_lines.h"
#include "programs/planeframe/app/input/tests/load_fixture.h"

#include "common/testing/button_pictures.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <utility>

namespace planeframe {
namespace {

using platform::test::ScriptedMessages;

struct Record {
    int draws = 0;
    int lastDrawn = 0;
    int lastBar = 0;
    int clears = 0;
    bool calculateEnabled = true;
};

class RecordingHost : public LoadInputHost {
public:
    explicit RecordingHost(Record& r) : r_(r) {}
    void Zeichnen1(Int16& lc) override
    {
        ++r_.draws;
        r_.lastDrawn = lc;
    }
    void Zeichnen99(Int16 bar) override { r_.lastBar = bar; }
    void setCalculateEnabled(bool on) override { r_.calculateEnabled = on; }
    void clearDrawing() override { ++r_.clears; }

private:
    Record& r_;
};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LoadInputDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = test::smallSystem();
        model->ResultsPresent = true;
        model->DesignResultsPresent = -1;
        flagFile = platform::test::testProgramFolder() + QStringLiteral("pos.fq4");
        model->ResultsFlagFileName = Cell(flagFile);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<platform::Form*>(w); f && f->isVisible())
                f->hide();
        QApplication::processEvents();
    }

    Form4* open()
    {
        dialog = new Form4(*model, std::make_unique<RecordingHost>(record));
        dialog->show();
        return dialog;
    }

    void setBarFields(std::initializer_list<const char*> texts)
    {
        int i = 0;
        for (const char* t : texts)
            dialog->Text2[std::size_t(i++)]->setText(QString::fromUtf8(t));
    }

    void insertBarLoad(std::initializer_list<const char*> texts)
    {
        setBarFields(texts);
        dialog->ComEinf_Click();
        ASSERT_EQ(dialog->InputRejected, 0);
    }

    std::unique_ptr<Model> model;
    Record record;
    QString flagFile;
    QPointer<Form4> dialog;
};

TEST_F(LoadInputDialog, OpeningWithoutLoadCasesAndCommitDropsTheResults)
{
    model->LoadCaseCount = 0;
    open();
    ASSERT_EQ(dialog->List1->ListCount(), 1);
    EXPECT_EQ(dialog->List1->List(0), QStringLiteral("1"));
    EXPECT_EQ(dialog->List1->ListIndex(), -1);
    EXPECT_DOUBLE_EQ(dialog->FaktorBox->value(), 1.0);
    EXPECT_TRUE(dialog->Option1[0]->Value());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("  Lasteingabe für Lastfall Nummer 1"));
    EXPECT_FALSE(record.calculateEnabled);

    dialog->ComEnde_Click();
    EXPECT_EQ(model->LoadCaseCount, 1);
    EXPECT_FALSE(model->ResultsPresent);
    EXPECT_EQ(model->DesignResultsPresent, 0);
    EXPECT_TRUE(record.calculateEnabled);
    EXPECT_EQ(fileBytes(flagFile), QByteArray("#FALSE#\r\n"));
}

TEST_F(LoadInputDialog, RenamingOnlyKeepsTheResults)
{
    model->LoadCaseFactor(1) = 1.35f;
    model->LoadCaseCategory(1) = 1;
    model->BarLoadCount(1) = 1;
    model->BarLoadBar(1, 1) = Cell(2.0);
    model->BarLoadType(1, 1) = Cell(1.0);
    model->BarLoadDirection(1, 1) = 2;
    open();
    dialog->TextLFName->setText(QStringLiteral("Eigengewicht"));
    dialog->ComEnde_Click();
    EXPECT_EQ(model->LoadCaseName(1), QStringLiteral("Eigengewicht"));
    EXPECT_TRUE(model->ResultsPresent);
    EXPECT_FALSE(QFile::exists(flagFile));
}

// A load case whose action code is none of 1..4 (0 from a data file) picks
// no option of its own: the action shown before stays chosen, and the next
// store gives that load case this action.
TEST_F(LoadInputDialog, AnActionCodeOutsideTheFourKeepsTheChosenOption)
{
    Model& m = *model;
    m.LoadCaseCount = 3;
    m.LoadCaseCategory(1) = 1;
    m.LoadCaseCategory(2) = 3;
    m.LoadCaseCategory(3) = 0;
    open();
    dialog->switchToLoadCase(2);
    ASSERT_TRUE(dialog->Option1[3]->Value()); // " Windlasten"
    dialog->switchToLoadCase(3);
    EXPECT_TRUE(dialog->Option1[3]->Value());
    EXPECT_EQ(dialog->chosenCategory(), 3);
    dialog->ComEnde_Click();
    EXPECT_EQ(m.LoadCaseCategory(3), 3);
}

// The factor is held as a single: the box and its refusal name it as it was
// entered (1,35), not as its widening to double (1,35000002384186).
TEST_F(LoadInputDialog, FactorHeldAsSingleIsNamedAsEntered)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    model->LoadCaseFactor(1) = 1.35f;
    open();
    EXPECT_EQ(dialog->FaktorBox->value(), 1.35);
    ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Es ist kein Wert eingegeben. Der bisherige Wert 1,35 bleibt."),
                           QStringLiteral("Eingabe"));
    dialog->FaktorBox->field()->selectAll();
    platform::test::pressKey(dialog->FaktorBox->field(), Qt::Key_Backspace, QStringLiteral("\b"));
    platform::test::pressEnter(dialog->FaktorBox->field());
    EXPECT_EQ(messages.pending(), 0);
    dialog->ComEnde_Click();
    EXPECT_EQ(model->LoadCaseFactor(1), 1.35f);
}

TEST_F(LoadInputDialog, CloseBoxCommitsAndEnterMovesOn)
{
    model->LoadCaseCategory(1) = 1;
    open();
    ASSERT_TRUE(platform::test::showActive(dialog));
    dialog->TextLFName->setFocus();
    QApplication::processEvents();
    platform::test::pressEnter(dialog->TextLFName);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), dialog->TextLFName);
    insertBarLoad({"1", "1", "2", "3", "3", ""});
    dialog->close();
    EXPECT_FALSE(model->ResultsPresent);
    EXPECT_EQ(fileBytes(flagFile), QByteArray("#FALSE#\r\n"));
}

TEST_F(LoadInputDialog, CancelRestoresEveryArrayAndALaterNewCaseIsEmpty)
{
    Model& m = *model;
    m.LoadCaseCount = 2;
    m.LoadCaseFactor(1) = 1.35f;
    m.LoadCaseFactor(2) = 1.5f;
    m.LoadCaseCategory(1) = 1;
    m.LoadCaseCategory(2) = 2;
    m.BarSelfWeight(1) = 25.0f;
    m.LfkCount = 1;
    m.LfkTermCount(1) = 2;
    m.LfkTerms(1, 1, 1) = 1;
    m.LfkTerms(2, 1, 1) = 1.35;
    m.LfkTerms(1, 2, 1) = 2;
    m.LfkTerms(2, 2, 1) = 1.5;
    m.NodeLoadCount(2) = Cell(1);
    m.NodeLoadNode(2, 1) = Cell(4.0);
    m.NodeLoadFx(2, 1) = Cell(2.5);
    const Model before = m;
    open();
    dialog->switchToLoadCase(2);
    EXPECT_DOUBLE_EQ(dialog->FaktorBox->value(), double(1.5f));
    insertBarLoad({"1", "1", "2", "3", "3", ""});
    dialog->FaktorBox->setValue(2.0);
    dialog->ComLFNew_Click(); // stores the factor 2 into case 2, adds case 3
    ASSERT_EQ(m.LoadCaseCount, 3);
    insertBarLoad({"2", "2", "2", "8", "", "1"});
    m.BarSelfWeight(1) = 78.5f;
    dialog->Combo1->setListIndex(3);
    ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    dialog->ComDelAll_Click();
    EXPECT_EQ(m.LfkTermCount(1), 0);

    const int draws = record.draws;
    dialog->ComAbbruch_Click();
    EXPECT_EQ(record.clears, 1);
    EXPECT_EQ(m.LoadCaseCount, 2);
    // The cleared area is left empty: nothing is drawn after the clearing.
    EXPECT_EQ(record.draws, draws);
    EXPECT_EQ(m.LoadCaseFactor(1), 1.35f);
    EXPECT_EQ(m.LoadCaseFactor(2), 1.5f);
    EXPECT_EQ(m.LoadCaseCategory(2), 2);
    EXPECT_EQ(m.BarSelfWeight(1), 25.0f);
    EXPECT_EQ(m.ImposedLoadCategory, before.ImposedLoadCategory);
    EXPECT_EQ(m.BarLoadCount(1), 0);
    EXPECT_EQ(m.BarLoadCount(2), 0);
    EXPECT_EQ(m.NodeLoadCount(2).toInt(), 1);
    EXPECT_EQ(m.NodeLoadFx(2, 1).num(), 2.5);
    EXPECT_TRUE(m.LfkTermCount == before.LfkTermCount);
    EXPECT_TRUE(m.LfkTerms == before.LfkTerms);
    EXPECT_TRUE(m.ResultsPresent);
    EXPECT_FALSE(QFile::exists(flagFile));

    // Case 3 was added and cancelled; its loads must not come back.
    open();
    dialog->switchToLoadCase(2);
    insertBarLoad({"1", "1", "2", "3", "3", ""});
    dialog->ComLFNew_Click();
    ASSERT_EQ(m.LoadCaseCount, 3);
    EXPECT_EQ(m.BarLoadCount(3), 0);
    EXPECT_EQ(dialog->ListView1->itemCount(), 0);
    dialog->switchToLoadCase(3);
    EXPECT_EQ(dialog->ListView1->itemCount(), 0);
}

TEST_F(LoadInputDialog, InsertedRowAgainstRefreshedRow)
{
    open();
    insertBarLoad({"1", "2", "4", "10", "", "2.5"});
    ASSERT_EQ(dialog->ListView1->itemCount(), 1);
    EXPECT_EQ(dialog->ListView1->itemText(1), QStringLiteral("1"));
    EXPECT_EQ(dialog->ListView1->subItem(1, 3), QStringLiteral("parallel"));
    EXPECT_EQ(dialog->ListView1->subItem(1, 5), QStringLiteral("0"));
    EXPECT_EQ(dialog->Text2[0]->text(), QStringLiteral("2")); // next bar proposed
    EXPECT_EQ(record.lastBar, 2);
    // Along bar 1 (cos 0.6, sin 0.8): Px = 6, Pz = 8.
    EXPECT_DOUBLE_EQ(model->BarLoadPx(1, 1).num(), 6);
    EXPECT_DOUBLE_EQ(model->BarLoadPz(1, 1).num(), 8);
    dialog->Zuweisen();
    EXPECT_EQ(dialog->ListView1->subItem(1, 5), QStringLiteral("0,000"));
    EXPECT_EQ(dialog->ListView1->subItem(1, 6), QStringLiteral("2,500"));
    EXPECT_TRUE(dialog->ListView1->alternatingRowColors());
}

TEST_F(LoadInputDialog, RefusedInsertShowsTheMessageAndKeepsTheFields)
{
    open();
    ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Bei dieser Lastart und der gewählten Richtung gilt qa = qe !"),
                           QStringLiteral("Hinweis"));
    // Values typed before the direction across the bar was chosen.
    setBarFields({"1", "1", "1", "2", "4", ""});
    dialog->Text2[2]->setText(QStringLiteral("3"));
    dialog->ComEinf_Click();
    EXPECT_EQ(dialog->InputRejected, 1);
    EXPECT_EQ(model->BarLoadCount(1), 0);
    EXPECT_EQ(dialog->Text2[3]->text(), QStringLiteral("2"));
}

// Leaving the direction field warns each time, at once.
TEST_F(LoadInputDialog, DirectionWarningEachTimeTheFieldIsLeft)
{
    open();
    setBarFields({"3", "1", "1", "2", "2", ""}); // bar 3 lies flat: no projection across x
    ScriptedMessages messages;
    for (int i = 0; i < 2; ++i) {
        messages.expectExactly(QStringLiteral("Der Stab hat keine Projektion in diese Richtung !"),
                               QStringLiteral("Hinweis"));
        dialog->Text2_LostFocus(2);
        EXPECT_EQ(messages.pending(), 0) << i;
    }
}

// Inserting a load enables the distance field but not its caption, which
// the load type switched off; deleting a load case or all of them enables
// every field and leaves every caption as it was.
TEST_F(LoadInputDialog, FieldsOpenAgainWithTheirCaptionsAsTheyWere)
{
    open();
    setBarFields({"1", "1", "2", "3", "3", ""});
    dialog->Text2_LostFocus(1);
    ASSERT_FALSE(dialog->Label2[5]->isEnabled());
    dialog->ComEinf_Click();
    ASSERT_EQ(model->BarLoadCount(1), 1);
    EXPECT_TRUE(dialog->Text2[5]->isEnabled());
    EXPECT_FALSE(dialog->Label2[5]->isEnabled());
    EXPECT_TRUE(dialog->Label2[2]->isEnabled());

    const struct {
        const char* question;
        void (Form4::*click)();
    } deletions[] = {{"Soll der Lastfall wirklich gelöscht werden ?", &Form4::ComDelLFaktiv_Click},
                     {"Sollen wirklich alle Lasten gelöscht werden ?", &Form4::ComDelAll_Click}};
    for (const auto& d : deletions) {
        dialog->ComLFNew_Click();
        setBarFields({"1", "4", "", "20", "", ""});
        dialog->Text2_LostFocus(1); // a temperature closes direction, end value and distance
        ASSERT_FALSE(dialog->Label2[4]->isEnabled());
        ScriptedMessages messages;
        messages.expectExactly(QString::fromUtf8(d.question), QStringLiteral("Achtung"), platform::vbYes);
        (dialog.data()->*d.click)();
        EXPECT_EQ(messages.pending(), 0) << d.question;
        for (int i = 0; i < BarLoadFieldCount; ++i)
            EXPECT_TRUE(dialog->Text2[std::size_t(i)]->isEnabled()) << d.question << i;
        EXPECT_TRUE(dialog->Label2[0]->isEnabled()) << d.question;
        for (int i : {2, 4, 5})
            EXPECT_FALSE(dialog->Label2[std::size_t(i)]->isEnabled()) << d.question << i;
    }
}

TEST_F(LoadInputDialog, FieldsMirrorAndShowWhatIsTyped)
{
    open();
    setBarFields({"1", "1", "3", "2.5"});
    EXPECT_EQ(dialog->Text2[4]->text(), QStringLiteral("2.5")); // qa = qe across the bar
    // Digits, minus, point and backspace pass, a comma as a point; every
    // other key is swallowed.
    for (const auto& [typed, passed] : {std::pair{',', '.'}, {'.', '.'}, {'-', '-'}, {'0', '0'}, {'9', '9'},
                                        {'\b', '\b'}, {'a', '\0'}, {'O', '\0'}, {'e', '\0'}, {' ', '\0'},
                                        {'+', '\0'}}) {
        int key = typed;
        dialog->Text2_KeyPress(3, key);
        EXPECT_EQ(key, int(passed)) << typed;
    }
    dialog->Text2_GotFocus(3);
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Lastgröße am Anfang [kN/m]"));
    EXPECT_TRUE(dialog->pointer->linesVisible());
    EXPECT_EQ(dialog->pointer->pointerHeight(), 3960);
    dialog->Text2_LostFocus(3);
    EXPECT_FALSE(dialog->pointer->linesVisible());
}

// A load value typed key by key: the keys the field swallows never reach it,
// a comma comes as a point, at most ten characters are taken, and the value
// is the number at the start of the text ("1.2.3" as 1.2).
struct TypedLoadCase {
    const char* typed;
    const char* shown;
    const char* refusal; // exact message; empty when the load is taken
    double stored;       // the stored start value of the line load
};

class LoadInputTypedValue : public LoadInputDialog, public ::testing::WithParamInterface<TypedLoadCase> {};

TEST_P(LoadInputTypedValue, ReadWholeOrRefused)
{
    const TypedLoadCase& c = GetParam();
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    open();
    ScriptedMessages messages;
    const QString refusal = QString::fromUtf8(c.refusal);
    if (!refusal.isEmpty())
        messages.expectExactly(refusal, refusal.endsWith(QLatin1Char('!')) ? QStringLiteral("Hinweis") : QStringLiteral("Eingabe"));
    setBarFields({"1", "1", "2", "", "1", ""});
    dialog->Text2[3]->clear();
    platform::test::typeText(dialog->Text2[3], QString::fromUtf8(c.typed));
    EXPECT_EQ(dialog->Text2[3]->text(), QString::fromUtf8(c.shown));
    dialog->ComEinf_Click();
    if (refusal.isEmpty()) {
        EXPECT_EQ(dialog->InputRejected, 0) << c.typed;
        ASSERT_EQ(model->BarLoadCount(1), 1) << c.typed;
        EXPECT_DOUBLE_EQ(model->BarLoadQzStart(1, 1).num(), c.stored) << c.typed;
    } else {
        EXPECT_EQ(dialog->InputRejected, 1) << c.typed;
        EXPECT_EQ(model->BarLoadCount(1), 0) << c.typed;
        EXPECT_EQ(dialog->Text2[3]->text(), QString::fromUtf8(c.shown));
    }

    // A node load's force is read the same way.
    ScriptedMessages nodeMessages;
    if (!refusal.isEmpty())
        nodeMessages.expectExactly(refusal, refusal.endsWith(QLatin1Char('!')) ? QStringLiteral("Hinweis") : QStringLiteral("Eingabe"));
    dialog->Text1[0]->setText(QStringLiteral("2"));
    dialog->Text1[1]->clear();
    platform::test::typeText(dialog->Text1[1], QString::fromUtf8(c.typed));
    EXPECT_EQ(dialog->Text1[1]->text(), QString::fromUtf8(c.shown));
    dialog->ComEinf2_Click();
    if (refusal.isEmpty()) {
        ASSERT_EQ(model->NodeLoadCount(1).toInt(), 1) << c.typed;
        EXPECT_DOUBLE_EQ(model->NodeLoadFx(1, 1).num(), c.stored) << c.typed;
    } else {
        EXPECT_EQ(model->NodeLoadCount(1).toInt(), 0) << c.typed;
    }
    platform::Context::instance().reset();
}

INSTANTIATE_TEST_SUITE_P(Entries, LoadInputTypedValue,
    ::testing::Values(TypedLoadCase{"2,5", "2.5", "", 2.5}, TypedLoadCase{"2.5", "2.5", "", 2.5},
        TypedLoadCase{"-1.25", "-1.25", "", -1.25}, TypedLoadCase{"1500", "1500", "", 1500.0},
        TypedLoadCase{"1e3", "13", "", 13.0}, TypedLoadCase{"1O0", "10", "", 10.0},
        TypedLoadCase{"1.500,5", "1.500.5", "", 1.5}, TypedLoadCase{"1.2.3", "1.2.3", "", 1.2},
        TypedLoadCase{"-", "-", "", 0.0},
        // Ten of the twelve digits, and so over the limit of 10000 kN.
        TypedLoadCase{"123456789012", "1234567890", "Lastgröße ist unzulässig !", 0}));

// The short fields (bar and node number 3 characters, load type and
// direction 1) take no more typed characters: "1.00" comes as bar 1.0,
// "1234" as bar 123, which the check refuses.
struct ShortFieldCase {
    const char* what;
    bool nodeTab;
    int field;
    const char* typed;
    const char* refusal; // nullptr: the load is taken
    double stored;       // the stored bar, type, direction or node
};

void PrintTo(const ShortFieldCase& c, std::ostream* os) { *os << c.what; }

class LoadInputShortField : public LoadInputDialog, public ::testing::WithParamInterface<ShortFieldCase> {};

TEST_P(LoadInputShortField, LongEntryIsRefusedWhole)
{
    const ShortFieldCase& c = GetParam();
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    open();
    ScriptedMessages messages;
    if (c.refusal)
        messages.expectExactly(QString::fromUtf8(c.refusal), QStringLiteral("Hinweis"));
    // Bar 1, a uniform load of 3 kN/m across the bar; a node load of 5 kN on node 2.
    setBarFields({"1", "1", "3", "3", "3", ""});
    for (const auto& [i, t] : {std::pair{0, "2"}, std::pair{1, "5"}})
        dialog->Text1[std::size_t(i)]->setText(QString::fromUtf8(t));
    QLineEdit* field = c.nodeTab ? dialog->Text1[std::size_t(c.field)] : dialog->Text2[std::size_t(c.field)];
    field->clear();
    platform::test::typeText(field, QString::fromUtf8(c.typed));
    EXPECT_EQ(field->text(), QString::fromUtf8(c.typed).left(c.field == 0 ? 3 : 1));
    if (c.nodeTab)
        dialog->ComEinf2_Click();
    else
        dialog->ComEinf_Click();
    EXPECT_EQ(messages.pending(), 0);
    if (c.refusal) { // kept to be mended; a taken load empties the fields
        EXPECT_EQ(field->text(), QString::fromUtf8(c.typed).left(3));
    }
    const int stored = c.nodeTab ? model->NodeLoadCount(1).toInt() : model->BarLoadCount(1);
    ASSERT_EQ(stored, c.refusal ? 0 : 1);
    EXPECT_EQ(c.nodeTab ? dialog->NodeInputRejected : dialog->InputRejected, c.refusal ? 1 : 0);
    if (!c.refusal) {
        const double taken = c.nodeTab  ? model->NodeLoadNode(1, 1).num()
            : c.field == 0              ? model->BarLoadBar(1, 1).num()
            : c.field == 1              ? model->BarLoadType(1, 1).num()
                                        : double(model->BarLoadDirection(1, 1));
        EXPECT_DOUBLE_EQ(taken, c.stored);
    }
    platform::Context::instance().reset();
}

INSTANTIATE_TEST_SUITE_P(Entries, LoadInputShortField,
    ::testing::Values(
        ShortFieldCase{"bar with decimals", false, 0, "1.00", nullptr, 1},
        ShortFieldCase{"four-digit bar", false, 0, "1234", "Stabnummer ist unzulässig !", 0},
        ShortFieldCase{"bar", false, 0, "5", nullptr, 5},
        ShortFieldCase{"two-digit load type", false, 1, "12", nullptr, 1},
        ShortFieldCase{"two-digit direction", false, 2, "32", nullptr, 3},
        ShortFieldCase{"node with decimals", true, 0, "2.00", nullptr, 2},
        ShortFieldCase{"four-digit node", true, 0, "1000", "Knotennummer ist unzulässig !", 0},
        ShortFieldCase{"node", true, 0, "5", nullptr, 5}),
    [](const ::testing::TestParamInfo<ShortFieldCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name.push_back(*p);
        return name;
    });

// A paste takes no character beyond a field's length, as typing does: of
// one that would run past it what fits enters, one that fits enters whole. A
// text the program writes stays whole.
TEST_F(LoadInputDialog, APasteTakesNoCharacterBeyondTheFieldsLength)
{
    open();
    const QString digits = QStringLiteral("12345678901234");
    auto check = [&](QLineEdit* field, int length, const char* what) {
        field->clear();
        QGuiApplication::clipboard()->setText(digits.left(length + 1));
        field->paste();
        EXPECT_EQ(field->text(), digits.left(length)) << what;
        field->clear();
        QGuiApplication::clipboard()->setText(digits.left(length));
        field->paste();
        EXPECT_EQ(field->text(), digits.left(length)) << what;
        field->setText(digits);
        EXPECT_EQ(field->text(), digits) << what;
    };
    for (int i = 0; i < BarLoadFieldCount; ++i)
        check(dialog->Text2[std::size_t(i)], BarLoadFieldLengths[std::size_t(i)], "bar-load field");
    for (int i = 0; i < NodeLoadFieldCount; ++i)
        check(dialog->Text1[std::size_t(i)], NodeLoadFieldLengths[std::size_t(i)], "node-load field");
}

// A control key such as Ctrl+V or Ctrl+X types a control character, which
// the fields' key filter swallows as every other key it does not let pass.
TEST_F(LoadInputDialog, ControlKeysAreSwallowedByTheKeyFilter)
{
    open();
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    for (QLineEdit* field : {dialog->Text2[3], dialog->Text1[1]}) {
        field->setText(QStringLiteral("12"));
        for (const auto& [key, code] : {std::pair{Qt::Key_V, 0x16}, {Qt::Key_X, 0x18}, {Qt::Key_Z, 0x1A}}) {
            field->selectAll();
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(code)));
            QApplication::sendEvent(field, &press);
            EXPECT_EQ(field->text(), QStringLiteral("12")) << code;
        }
    }
}

// The buttons of the node-load tab, of the load-case frame, the column of
// load-case buttons and the bottom row have the grey face 0xC0C0C0; so have
// the buttons of the copy dialog and of the load types picture.
TEST_F(LoadInputDialog, GreyButtons)
{
    open();
    const QColor grey(0xC0, 0xC0, 0xC0);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             dialog->ComEinf2, dialog->ComBearb2, dialog->ComUebern2, dialog->ComDel2, dialog->ComCopy2,
             dialog->ComPaste2, dialog->Command1, dialog->ComLArten, dialog->ComLastBild, dialog->ComKopie,
             dialog->ComLastDel, dialog->ComLastInputGraf, dialog->ComLFNew, dialog->ComDelLFaktiv, dialog->ComDelAll,
             dialog->ComAbbruch, dialog->ComEnde})
        EXPECT_EQ(b->palette().color(QPalette::Button), grey) << b->toolTip().toStdString();
    Form40 copy(*dialog);
    EXPECT_EQ(copy.ComAbbruch->palette().color(QPalette::Button), grey);
    EXPECT_EQ(copy.ComEnde->palette().color(QPalette::Button), grey);
    Form7 types;
    EXPECT_EQ(types.ComEnde->palette().color(QPalette::Button), grey);
}

// Between "Grafische Eingabe" and "neuer Lastfall": a grey line (0x808080)
// at y 6230 and a white one of width 2 at y 6240, x 120 to 2160.
TEST_F(LoadInputDialog, SeparatorBetweenTheButtonGroups)
{
    open();
    auto* line = dialog->findChild<QWidget*>(QStringLiteral("ButtonSeparator"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x(), platform::twipsToPixels(120));
    QImage image(line->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    line->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int top = line->y();
    auto at = [&](int x, int row) { return image.pixelColor(x, row - top); };
    const int grey = 6230 / 15, white = 6240 / 15;
    for (int x : {0, 60, platform::twipsToPixels(2160 - 120) - 1}) {
        EXPECT_EQ(at(x, grey), QColor(0x80, 0x80, 0x80)) << x;
        EXPECT_EQ(at(x, white), QColor(Qt::white)) << x;
        EXPECT_EQ(at(x, white + 1), QColor(Qt::white)) << x;
        EXPECT_EQ(at(x, grey - 1), QColor(Qt::black)) << x;
        EXPECT_EQ(at(x, white + 2), QColor(Qt::black)) << x;
    }
}

// "Eigengewichte", "Abbruch" and "Übernehmen und zurück" show the program's
// pointer; every button of the dialog shows the suite's picture for its
// command. The load-case buttons keep the default pointer.
TEST_F(LoadInputDialog, ButtonPicturesAndPointer)
{
    open();
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{dialog->Command1, dialog->ComAbbruch, dialog->ComEnde}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_TRUE(b->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_FALSE(dialog->ComLFNew->testAttribute(Qt::WA_SetCursor));
    using common::test::buttonImage;
    using common::ToolPicture;
    const std::pair<QAbstractButton*, ToolPicture> pictures[] = {
        {dialog->Command1, ToolPicture::SystemLoads},    {dialog->ComLArten, ToolPicture::InsertSystemPicture},
        {dialog->ComLastBild, ToolPicture::LoadGraphic}, {dialog->ComKopie, ToolPicture::CopyText},
        {dialog->ComLastDel, ToolPicture::ValuesOff},    {dialog->ComLastInputGraf, ToolPicture::SystemExtraLoads},
        {dialog->ComLFNew, ToolPicture::RowAdd},         {dialog->ComDelLFaktiv, ToolPicture::RowDelete},
        {dialog->ComDelAll, ToolPicture::RowsClear},     {dialog->ComAbbruch, ToolPicture::Cancel},
        {dialog->ComEnde, ToolPicture::Finish},
    };
    for (const auto& [b, picture] : pictures) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(buttonImage(b->icon()), buttonImage(common::toolPicture(picture)));
    }
}

// "neuer Lastfall" and "alle Lastfälle löschen" empty the lists and leave
// their stripes on, so the rows that "Lastfall löschen" puts back without
// striping are striped still.
TEST_F(LoadInputDialog, EmptiedListsKeepTheirStripes)
{
    Model& m = *model;
    open();
    insertBarLoad({"1", "1", "2", "3", "3", ""});
    dialog->Text1[0]->setText(QStringLiteral("2"));
    dialog->Text1[1]->setText(QStringLiteral("5"));
    dialog->ComEinf2_Click();
    ASSERT_EQ(m.NodeLoadCount(1).toInt(), 1);
    ASSERT_TRUE(dialog->ListView1->alternatingRowColors());
    ASSERT_TRUE(dialog->ListView2->alternatingRowColors());

    dialog->ComLFNew_Click();
    ASSERT_EQ(m.CurrentLoadCase, 2);
    EXPECT_EQ(dialog->ListView1->itemCount(), 0);
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Soll der Lastfall wirklich gelöscht werden ?"),
                               QStringLiteral("Achtung"), platform::vbYes);
        dialog->ComDelLFaktiv_Click();
    }
    ASSERT_EQ(dialog->ListView1->itemCount(), 1);
    ASSERT_EQ(dialog->ListView2->itemCount(), 1);
    EXPECT_TRUE(dialog->ListView1->alternatingRowColors());
    EXPECT_TRUE(dialog->ListView2->alternatingRowColors());

    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"),
                               QStringLiteral("Achtung"), platform::vbYes);
        dialog->ComDelAll_Click();
    }
    EXPECT_EQ(dialog->ListView1->itemCount(), 0);
    EXPECT_TRUE(dialog->ListView1->alternatingRowColors());
    EXPECT_TRUE(dialog->ListView2->alternatingRowColors());
}

// The sign sketch of the node loads stands in x 120..735, y 4800..6015 of
// the tab: a red arrow beside Fx, one beside Fz, and the moment's circle
// drawn red except its lower right quarter.
TEST_F(LoadInputDialog, NodeLoadSignSketch)
{
    open();
    auto* sketch = dialog->findChild<QWidget*>(QStringLiteral("SignSketch"));
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->geometry(), QRect(platform::twipsToPixels(120), platform::twipsToPixels(4800),
                                        platform::twipsToPixels(615), platform::twipsToPixels(1215)));
    QImage image(sketch->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    sketch->render(&image);
    // Is there red within two pixels of the point (twips of the tab page)?
    auto redNear = [&](double x, double y) {
        const QPoint c(platform::twipsToPixels(x - 120), platform::twipsToPixels(y - 4800));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint q = c + QPoint(dx, dy);
                if (image.rect().contains(q)) {
                    const QColor col = image.pixelColor(q);
                    if (col.red() > 200 && col.green() < 120 && col.blue() < 120)
                        return true;
                }
            }
        return false;
    };
    EXPECT_TRUE(redNear(420, 4930));  // the Fx arrow's shaft
    EXPECT_TRUE(redNear(420, 5300));  // the Fz arrow's shaft
    EXPECT_TRUE(redNear(420, 5580));  // the top of the moment's circle
    EXPECT_TRUE(redNear(279, 5921));  // its lower left
    EXPECT_FALSE(redNear(561, 5921)); // its lower right is left out
}

// The node-load fields' labels go by their array's name, in field order,
// each left of its field.
TEST_F(LoadInputDialog, NodeLoadLabelsAreNamedLabel3)
{
    open();
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>(QStringLiteral("Label3"));
    ASSERT_EQ(labels.size(), NodeLoadFieldCount);
    const char* captions[] = {"Knoten Nummer :", "Fx in [kN]            :", "Fz in [kN]            :",
                              "M in [kNm]          :"};
    const double tops[] = {4320, 4800, 5160, 5520};
    for (int i = 0; i < NodeLoadFieldCount; ++i) {
        QLabel* l = labels[i];
        EXPECT_EQ(l->text(), QString::fromUtf8(captions[i])) << i;
        EXPECT_EQ(l->pos(), QPoint(platform::twipsToPixels(720), platform::twipsToPixels(tops[i]))) << i;
        EXPECT_EQ(l->parentWidget(), dialog->Text1[std::size_t(i)]->parentWidget()) << i;
    }
}

// The tool tips of both tabs' buttons; the bar-load tab's "Einfügen" has none.
TEST_F(LoadInputDialog, ButtonToolTipsOfBothTabs)
{
    open();
    const std::pair<QAbstractButton*, const char*> tips[] = {
        {dialog->ComEinf, ""},
        {dialog->ComBearb, "Datensatz bearbeiten"},
        {dialog->ComUebern, "Änderung übernehmen"},
        {dialog->ComDel, "Datensatz löschen"},
        {dialog->ComCopy, "Kopiert die Werte in den Textboxen"},
        {dialog->ComPaste, "Fügt die kopierten Werte in die Textboxen ein"},
        {dialog->ComEinf2, "Last einfügen"},
        {dialog->ComBearb2, "Last bearbeiten"},
        {dialog->ComUebern2, "Last übernehmen"},
        {dialog->ComDel2, "Last löschen"},
        {dialog->ComCopy2, "Kopiert die Werte in den Textboxen"},
        {dialog->ComPaste2, "Fügt die kopierten Werte in die Textboxen ein"},
    };
    for (const auto& [b, tip] : tips)
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(tip)) << b->text().toStdString();
}

TEST_F(LoadInputDialog, EditWithoutSelectionStoresNothing)
{
    open();
    insertBarLoad({"1", "1", "2", "3", "3", ""});
    insertBarLoad({"3", "1", "2", "4", "4", ""});
    dialog->ListView1->setSelected(1, true);
    dialog->ComBearb_Click();
    EXPECT_EQ(dialog->EditedBarLoad, 1);
    EXPECT_FALSE(dialog->Text2[0]->isEnabled());
    EXPECT_EQ(dialog->Text2[3]->text(), QStringLiteral("3"));
    dialog->ComUebern_Click();
    dialog->ListView1->setSelected(1, false);
    dialog->ComBearb_Click(); // no row chosen
    EXPECT_EQ(dialog->EditedBarLoad, 0);
    setBarFields({"2", "1", "2", "9", "9", ""});
    dialog->ComUebern_Click();
    EXPECT_DOUBLE_EQ(model->BarLoadQzStart(1, 1).num(), 3);
    EXPECT_DOUBLE_EQ(model->BarLoadQzStart(1, 2).num(), 4);

    // The same for node loads.
    dialog->Text1[0]->setText(QStringLiteral("2"));
    dialog->Text1[1]->setText(QStringLiteral("2.5"));
    dialog->ComEinf2_Click();
    ASSERT_EQ(model->NodeLoadCount(1).toInt(), 1);
    dialog->ListView2->setSelected(1, true);
    dialog->ComBearb2_Click();
    EXPECT_EQ(dialog->Text1[1]->text(), QStringLiteral("2.5"));
    dialog->ListView2->setSelected(1, false);
    dialog->ComBearb2_Click();
    EXPECT_EQ(dialog->EditedNodeLoad, 0);
    dialog->Text1[1]->setText(QStringLiteral("7"));
    dialog->ComUebern2_Click();
    EXPECT_DOUBLE_EQ(model->NodeLoadFx(1, 1).num(), 2.5);
}

TEST_F(LoadInputDialog, LoadCaseMessagesAndQuestions)
{
    Model& m = *model;
    open();
    ScriptedMessages messages;
    // Two load cases, the second empty: no third one.
    dialog->ComLFNew_Click();
    ASSERT_EQ(m.LoadCaseCount, 2);
    messages.expectExactly(QStringLiteral("In mindestens einem Lastfall sind noch keine Lasten vorhanden !"),
                           QStringLiteral("Achtung"));
    dialog->ComLFNew_Click();
    messages.expectExactly(QStringLiteral("Im aktuellen Lastfall sind noch keine Lasten vorhanden !"),
                           QStringLiteral("Achtung"));
    dialog->ComKopie_Click();
    EXPECT_EQ(messages.pending(), 0);
    // Ten load cases: no eleventh.
    for (int k = 2; k <= 10; ++k)
        m.BarLoadCount(k) = 1;
    m.LoadCaseCount = 10;
    messages.expectExactly(QStringLiteral("Maximale Anzahl an Lastfällen ist erreicht !"), QStringLiteral("Achtung"));
    dialog->ComLFNew_Click();
    EXPECT_EQ(m.LoadCaseCount, 10);

    m.CurrentLoadCase = 3;
    messages.expectExactly(QStringLiteral("Sollen die Lasten in Lastfall 3 wirklich alle gelöscht werden ?"),
                           QStringLiteral("Achtung"), platform::vbNo);
    dialog->ComLastDel_Click();
    EXPECT_EQ(m.BarLoadCount(3), 1);
    messages.expectExactly(QStringLiteral("Sollen die Lasten in Lastfall 3 wirklich alle gelöscht werden ?"),
                           QStringLiteral("Achtung"), platform::vbYes);
    dialog->ComLastDel_Click();
    EXPECT_EQ(m.BarLoadCount(3), 0);

    m.CurrentLoadCase = 1;
    messages.expectExactly(QStringLiteral("Der Lastfall Nummer 1 kann nicht gelöscht werden!"), QStringLiteral(" Hinweis"));
    dialog->ComDelLFaktiv_Click();
    EXPECT_EQ(m.LoadCaseCount, 10);
    EXPECT_EQ(messages.shown().last().icon(), platform::vbInformation);

    // With combinations in mode 3 the question comes first, the refusal after Yes.
    m.CalculationMode = 3;
    m.LfkCount = 1;
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    messages.expectExactly(QStringLiteral("Die Lastfälle können nicht gelöscht werden, da LFK definiert sind! Bitte erst die LFK bearbeiten!"),
                           QStringLiteral(" Hinweis"));
    dialog->ComDelAll_Click();
    EXPECT_EQ(m.LoadCaseCount, 10);
    // Only mode 3 refuses: a file's other mode number lets them go.
    m.CalculationMode = 4;
    messages.expectExactly(QStringLiteral("Sollen wirklich alle Lasten gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    dialog->ComDelAll_Click();
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(m.LoadCaseCount, 1);
    EXPECT_EQ(m.LfkTermCount(1), 0);
}

// The category and factor chosen for a new load case stay through the load
// edits that refresh the lists: they were reset to the model's values
// ("ständige Lasten", 1.0) and stored so.
TEST_F(LoadInputDialog, ChosenCategoryAndFactorStayThroughLoadEdits)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"node load inserted",
         [&] {
             dialog->Text1[0]->setText(QStringLiteral("2"));
             dialog->Text1[1]->setText(QStringLiteral("5"));
             dialog->ComEinf2_Click();
             ASSERT_EQ(dialog->NodeInputRejected, 0);
         }},
        {"last bar load deleted",
         [&] {
             dialog->ListView1->setSelected(1, true);
             dialog->ComDel_Click();
             EXPECT_EQ(model->BarLoadCount(2), 0);
         }},
        {"bar load applied",
         [&] {
             dialog->ListView1->setSelected(1, true);
             dialog->ComBearb_Click();
             dialog->Text2[3]->setText(QStringLiteral("3"));
             dialog->ComUebern_Click();
             ASSERT_EQ(dialog->InputRejected, 0);
         }},
    };
    // The dialogs of the earlier cases may still hold their models.
    std::vector<std::unique_ptr<Model>> used;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        used.push_back(std::move(model));
        model = test::smallSystem();
        open();
        dialog->ComLFNew_Click();
        ASSERT_EQ(model->CurrentLoadCase, 2);
        dialog->Option1[3]->setValue(true); // " Windlasten"
        dialog->FaktorBox->setValue(1.5);
        insertBarLoad({"1", "2", "1", "10", "", "0"});
        c.edit();
        EXPECT_TRUE(dialog->Option1[3]->Value());
        EXPECT_DOUBLE_EQ(dialog->FaktorBox->value(), 1.5);
        dialog->ComEnde_Click();
        EXPECT_EQ(model->LoadCaseCategory(2), 3);
        EXPECT_EQ(model->LoadCaseFactor(2), 1.5f);
        TearDown();
    }
}

// "Lasten löschen" stores nothing: a factor, action and name typed since the
// last store give way to the stored ones, which the commit then keeps.
TEST_F(LoadInputDialog, DeletingTheLoadsShowsTheStoredFieldsAgain)
{
    Model& m = *model;
    m.LoadCaseCount = 2;
    m.LoadCaseFactor(2) = 1.2f;
    m.LoadCaseCategory(2) = 2; // " Schneelasten"
    m.LoadCaseName(2) = QStringLiteral("Schnee");
    open();
    dialog->List1->setListIndex(1); // raises the list's Click
    ASSERT_EQ(m.CurrentLoadCase, 2);
    insertBarLoad({"1", "2", "1", "10", "", "0"});
    dialog->Option1[3]->setValue(true); // " Windlasten"
    dialog->FaktorBox->setValue(1.5);
    dialog->TextLFName->setText(QStringLiteral("Wind"));
    {
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Sollen die Lasten in Lastfall 2 wirklich alle gelöscht werden ?"),
                               QStringLiteral("Achtung"), platform::vbYes);
        dialog->ComLastDel_Click();
    }
    EXPECT_EQ(m.BarLoadCount(2), 0);
    EXPECT_EQ(dialog->ListView1->itemCount(), 0);
    EXPECT_DOUBLE_EQ(dialog->FaktorBox->value(), 1.2);
    EXPECT_TRUE(dialog->Option1[2]->Value());
    EXPECT_EQ(dialog->TextLFName->text(), QStringLiteral("Schnee"));
    dialog->ComEnde_Click();
    EXPECT_EQ(m.LoadCaseFactor(2), 1.2f);
    EXPECT_EQ(m.LoadCaseCategory(2), 2);
    EXPECT_EQ(m.LoadCaseName(2), QStringLiteral("Schnee"));
}

// A factor, action and name typed and not yet stored stay in their boxes
// through the load edits, and the model keeps the stored ones until the
// commit: "Lasten löschen" then shows the stored ones again.
TEST_F(LoadInputDialog, TypedLoadCaseFieldsStayInTheirBoxesUntilStored)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"bar load applied",
         [&] {
             dialog->ListView1->setSelected(1, true);
             dialog->ComBearb_Click();
             dialog->Text2[3]->setText(QStringLiteral("3"));
             dialog->ComUebern_Click();
             ASSERT_EQ(dialog->InputRejected, 0);
         }},
        {"bar load deleted",
         [&] {
             dialog->ListView1->setSelected(1, true);
             dialog->ComDel_Click();
             EXPECT_EQ(model->BarLoadCount(2), 0);
         }},
        {"node load inserted",
         [&] {
             dialog->Text1[0]->setText(QStringLiteral("2"));
             dialog->Text1[1]->setText(QStringLiteral("5"));
             dialog->ComEinf2_Click();
             ASSERT_EQ(dialog->NodeInputRejected, 0);
         }},
    };
    // The dialogs of the earlier cases may still hold their models.
    std::vector<std::unique_ptr<Model>> used;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        used.push_back(std::move(model));
        model = test::smallSystem();
        Model& m = *model;
        m.LoadCaseCount = 2;
        m.LoadCaseFactor(2) = 1.2f;
        m.LoadCaseCategory(2) = 2; // " Schneelasten"
        m.LoadCaseName(2) = QStringLiteral("Schnee");
        open();
        dialog->List1->setListIndex(1);
        ASSERT_EQ(m.CurrentLoadCase, 2);
        insertBarLoad({"1", "2", "1", "10", "", "0"});
        dialog->Option1[3]->setValue(true); // " Windlasten"
        dialog->FaktorBox->setValue(1.5);
        dialog->TextLFName->setText(QStringLiteral("Wind"));
        c.edit();
        EXPECT_DOUBLE_EQ(dialog->FaktorBox->value(), 1.5);
        EXPECT_TRUE(dialog->Option1[3]->Value());
        EXPECT_EQ(dialog->TextLFName->text(), QStringLiteral("Wind"));
        EXPECT_EQ(m.LoadCaseFactor(2), 1.2f);
        EXPECT_EQ(m.LoadCaseCategory(2), 2);
        EXPECT_EQ(m.LoadCaseName(2), QStringLiteral("Schnee"));
        {
            ScriptedMessages messages;
            messages.expectExactly(QStringLiteral("Sollen die Lasten in Lastfall 2 wirklich alle gelöscht werden ?"),
                                   QStringLiteral("Achtung"), platform::vbYes);
            dialog->ComLastDel_Click();
        }
        EXPECT_DOUBLE_EQ(dialog->FaktorBox->value(), 1.2);
        EXPECT_TRUE(dialog->Option1[2]->Value());
        EXPECT_EQ(dialog->TextLFName->text(), QStringLiteral("Schnee"));
        dialog->ComEnde_Click();
        EXPECT_EQ(m.LoadCaseFactor(2), 1.2f);
        EXPECT_EQ(m.LoadCaseCategory(2), 2);
        EXPECT_EQ(m.LoadCaseName(2), QStringLiteral("Schnee"));
        TearDown();
    }
}

// The node-load refresh gives the node field the focus also while the
// bar-load page is shown.
TEST_F(LoadInputDialog, LoadCaseChoiceEndsInTheNodeField)
{
    model->LoadCaseCount = 2;
    open();
    ASSERT_EQ(dialog->SSTab1->currentIndex(), 0);
    dialog->List1->setListIndex(1);
    ASSERT_EQ(model->CurrentLoadCase, 2);
    EXPECT_EQ(dialog->focusWidget(), dialog->Text1[0]);
}

TEST_F(LoadInputDialog, DeletionWithoutLoadsOrSelection)
{
    open();
    ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Es sind keine Datensätze vorhanden !"), QStringLiteral("Hinweis"));
    dialog->ComDel_Click();
    insertBarLoad({"1", "1", "2", "3", "3", ""});
    messages.expectExactly(QStringLiteral("Es wurde kein Datensatz markiert !"), QStringLiteral("Hinweis"));
    dialog->ComDel_Click();
    EXPECT_EQ(model->BarLoadCount(1), 1);
    EXPECT_FALSE(dialog->ComDel->isEnabled());
    messages.expectExactly(QStringLiteral("Es sind keine Datensätze vorhanden !"), QStringLiteral("Hinweis"));
    dialog->ComDel2_Click();
    dialog->ListView1->setSelected(1, true);
    dialog->ComDel_Click();
    EXPECT_EQ(model->BarLoadCount(1), 0);
    EXPECT_EQ(dialog->ListView1->itemCount(), 0);
    EXPECT_FALSE(dialog->ListView1->alternatingRowColors());
}

// An emptied "Lastgröße Anfang" reads as 0, on "Einfügen" and on
// "Übernehmen"; no message.
TEST_F(LoadInputDialog, EmptiedStartValueReadsAsZero)
{
    open();
    ScriptedMessages messages;
    setBarFields({"1", "1", "2", "", "3", ""});
    dialog->ComEinf_Click();
    EXPECT_EQ(dialog->InputRejected, 0);
    ASSERT_EQ(model->BarLoadCount(1), 1);
    EXPECT_DOUBLE_EQ(model->BarLoadQzStart(1, 1).num(), 0);
    EXPECT_DOUBLE_EQ(model->BarLoadQzEnd(1, 1).num(), 3);

    insertBarLoad({"1", "1", "2", "3", "3", ""});
    dialog->ListView1->setSelected(2, true);
    dialog->ComBearb_Click();
    dialog->Text2[3]->clear();
    dialog->ComUebern_Click();
    EXPECT_EQ(dialog->InputRejected, 0);
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(model->BarLoadCount(1), 2);
    EXPECT_DOUBLE_EQ(model->BarLoadQzStart(1, 2).num(), 0);
    EXPECT_DOUBLE_EQ(model->BarLoadQzEnd(1, 2).num(), 3);
}

// The factor box shows two decimals; the load case takes the factor as shown
// (1,234 is 1,23), so the printout's "LF - Faktor = 1,23" is the factor the
// run multiplies by.
TEST_F(LoadInputDialog, FactorIsTakenAsTheBoxShowsIt)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    struct Case {
        const char* typed;
        const char* shown;
        float stored;
    };
    for (const Case c : {Case{"1,234", "1,23", 1.23f}, Case{"0,996", "1,00", 1.0f}, Case{"1.5", "1,50", 1.5f},
                         Case{"12,5", "12,50", 12.5f}}) {
        SCOPED_TRACE(c.typed);
        open();
        dialog->FaktorBox->field()->clear();
        platform::test::typeText(dialog->FaktorBox->field(), QString::fromUtf8(c.typed));
        platform::test::pressEnter(dialog->FaktorBox->field());
        EXPECT_EQ(dialog->FaktorBox->text(), QString::fromUtf8(c.shown));
        dialog->ComEnde_Click();
        EXPECT_EQ(model->LoadCaseFactor(1), c.stored);
    }
    platform::Context::instance().reset();
}

// A click as the mouse gives it: the press gives the focus to the first
// widget from w upwards that takes it by click, then press and release at a
// point of w.
void clickAt(QWidget* w, QPoint at)
{
    QWidget* f = w;
    while (f && !f->isWindow() && !(f->focusPolicy() & Qt::ClickFocus))
        f = f->parentWidget();
    if (f && !f->isWindow())
        f->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

// "Bearbeiten" on a row chosen with the mouse opens the edit on both tabs:
// "Einfügen" off, "Übernehmen" on, and "Übernehmen" rewrites the load
// instead of a second one being the only way to keep the change.
// The loads come with the position, so the fields are empty when the row is
// chosen: the disabled "Bearbeiten" once handed its focus on to the empty
// first field, whose focus handling switched back to "Einfügen".
TEST_F(LoadInputDialog, EditButtonOpensTheEditAsTheDoubleClickDoes)
{
    Model& m = *model;
    m.LoadCaseCategory(1) = 1;
    m.BarLoadCount(1) = 1;
    m.BarLoadBar(1, 1) = Cell(1.0);
    m.BarLoadType(1, 1) = Cell(1.0);
    m.BarLoadDirection(1, 1) = 2;
    m.BarLoadQzStart(1, 1) = Cell(3.0);
    m.BarLoadQzEnd(1, 1) = Cell(3.0);
    m.NodeLoadCount(1) = Cell(1);
    m.NodeLoadNode(1, 1) = Cell(2.0);
    m.NodeLoadFx(1, 1) = Cell(4.0);
    m.NodeLoadFz(1, 1) = Cell(0.0);
    m.NodeLoadM(1, 1) = Cell(0.0);
    open();
    ASSERT_TRUE(platform::test::showActive(dialog));
    struct Tab {
        const char* what;
        int page;
        platform::ListView* list;
        QPushButton *insert, *edit, *apply;
        QLineEdit* value; // the field changed in the edit
    };
    const Tab tabs[] = {
        {"bar loads", 0, dialog->ListView1, dialog->ComEinf, dialog->ComBearb, dialog->ComUebern, dialog->Text2[3]},
        {"node loads", 1, dialog->ListView2, dialog->ComEinf2, dialog->ComBearb2, dialog->ComUebern2, dialog->Text1[1]},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.what);
        dialog->SSTab1->setTab(t.page);
        QApplication::processEvents();
        (t.page == 0 ? dialog->Text2[0] : dialog->Text1[0])->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTreeWidgetItem* row = t.list->topLevelItem(0);
        ASSERT_NE(row, nullptr);
        clickAt(t.list->viewport(), t.list->visualItemRect(row).center());
        EXPECT_TRUE(t.edit->isEnabled());
        EXPECT_FALSE(t.insert->isEnabled());
        clickAt(t.edit, t.edit->rect().center());
        EXPECT_FALSE(t.insert->isEnabled());
        EXPECT_TRUE(t.apply->isEnabled());
        EXPECT_FALSE(t.edit->isEnabled());
        t.value->setText(QStringLiteral("5"));
        clickAt(t.apply, t.apply->rect().center());
        EXPECT_TRUE(t.insert->isEnabled());
        EXPECT_FALSE(t.apply->isEnabled());
    }
    EXPECT_EQ(model->BarLoadCount(1), 1);
    EXPECT_DOUBLE_EQ(model->BarLoadQzStart(1, 1).num(), 5);
    EXPECT_DOUBLE_EQ(model->BarLoadQzEnd(1, 1).num(), 3);
    EXPECT_EQ(model->NodeLoadCount(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(model->NodeLoadFx(1, 1).num(), 5);
}

// A click on the empty space below the rows is a click on the list: it
// empties the fields and offers "Bearbeiten" and "Löschen"; with no row
// selected "Löschen" then shows message 34 and removes nothing.
TEST_F(LoadInputDialog, ClickOnEmptySpaceOfTheListOffersDeletion)
{
    Model& m = *model;
    m.BarLoadCount(1) = 1;
    m.BarLoadBar(1, 1) = Cell(1.0);
    m.BarLoadType(1, 1) = Cell(1.0);
    m.BarLoadDirection(1, 1) = 2;
    m.NodeLoadCount(1) = Cell(1);
    m.NodeLoadNode(1, 1) = Cell(2.0);
    open();
    ASSERT_TRUE(platform::test::showActive(dialog));
    struct Tab {
        const char* what;
        int page;
        platform::ListView* list;
        QPushButton *insert, *edit, *del;
        QLineEdit* field;
        std::function<void()> deletion;
    };
    const Tab tabs[] = {
        {"bar loads", 0, dialog->ListView1, dialog->ComEinf, dialog->ComBearb, dialog->ComDel, dialog->Text2[3],
         [this] { dialog->ComDel_Click(); }},
        {"node loads", 1, dialog->ListView2, dialog->ComEinf2, dialog->ComBearb2, dialog->ComDel2, dialog->Text1[1],
         [this] { dialog->ComDel2_Click(); }},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.what);
        dialog->SSTab1->setTab(t.page);
        QApplication::processEvents();
        t.list->setSelected(1, true);
        t.field->setText(QStringLiteral("7"));
        ASSERT_FALSE(t.del->isEnabled());
        clickAt(t.list->viewport(), QPoint(10, t.list->viewport()->height() - 5));
        EXPECT_TRUE(t.field->text().isEmpty());
        EXPECT_FALSE(t.insert->isEnabled());
        EXPECT_TRUE(t.edit->isEnabled());
        EXPECT_TRUE(t.del->isEnabled());
        EXPECT_EQ(t.list->firstSelected(), 0);
        ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Es wurde kein Datensatz markiert !"), QStringLiteral("Hinweis"));
        t.deletion();
    }
    EXPECT_EQ(model->BarLoadCount(1), 1);
    EXPECT_EQ(model->NodeLoadCount(1).toInt(), 1);
}

class DeleteLoadCaseInDialog : public LoadInputDialog, public ::testing::WithParamInterface<int> {};

TEST_P(DeleteLoadCaseInDialog, RenumbersAndRefusesNamedCases)
{
    Model& m = *model;
    m.CalculationMode = Int16(GetParam());
    m.LoadCaseCount = 4;
    for (int k = 1; k <= 4; ++k) {
        m.BarLoadCount(k) = 1;
        m.BarLoadBar(k, 1) = Cell(double(k));
        m.BarLoadType(k, 1) = Cell(3.0);
        m.BarLoadDirection(k, 1) = 1;
        m.BarLoadMoment(k, 1) = float(k);
        m.LoadCaseCategory(k) = 1;
    }
    m.LfkCount = 2;
    m.LfkTermCount(1) = 3;
    m.LfkTerms(1, 1, 1) = 1;
    m.LfkTerms(1, 2, 1) = 3;
    m.LfkTerms(1, 3, 1) = 4;
    m.LfkTermCount(2) = 1;
    m.LfkTerms(1, 1, 2) = 2;
    open();
    ScriptedMessages messages;
    dialog->switchToLoadCase(2);
    messages.expectExactly(QStringLiteral("Der Lastfall kann nicht gelöscht werden, da er in mindestens einer LFK enthalten ist!"),
                           QStringLiteral(" Hinweis"));
    dialog->ComDelLFaktiv_Click();
    EXPECT_EQ(m.LoadCaseCount, 4);

    m.LfkCount = 1; // combination 2 is gone
    messages.expectExactly(QStringLiteral("Soll der Lastfall wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    dialog->ComDelLFaktiv_Click();
    EXPECT_EQ(m.LoadCaseCount, 3);
    EXPECT_EQ(m.CurrentLoadCase, 1);
    EXPECT_EQ(m.LfkTerms(1, 1, 1), 1);
    EXPECT_EQ(m.LfkTerms(1, 2, 1), 2);
    EXPECT_EQ(m.LfkTerms(1, 3, 1), 3);
    EXPECT_FLOAT_EQ(m.BarLoadMoment(2, 1), 3.0f);
    EXPECT_FLOAT_EQ(m.BarLoadMoment(3, 1), 4.0f);
    ASSERT_EQ(dialog->List1->ListCount(), 3);
    EXPECT_EQ(dialog->List1->List(2), QStringLiteral("3"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("  Lasteingabe für Lastfall Nummer 1"));
    // The refill after a deletion shows the direction as its number.
    EXPECT_EQ(dialog->ListView1->subItem(1, 3), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(CalculationModes, DeleteLoadCaseInDialog, ::testing::Values(1, 3));

TEST_F(LoadInputDialog, CopyDialogScalesIntoTheTarget)
{
    Model& m = *model;
    m.LoadCaseCount = 3;
    m.BarLoadCount(2) = 1;
    m.BarLoadBar(2, 1) = Cell(1.0);
    m.BarLoadType(2, 1) = Cell(1.0);
    m.BarLoadDirection(2, 1) = 3;
    m.BarLoadQnStart(2, 1) = Cell(4.0);
    m.BarLoadQnEnd(2, 1) = 4.0f;
    m.BarLoadQxStart(2, 1) = Cell(4.0);
    m.NodeLoadCount(2) = Cell(1);
    m.NodeLoadNode(2, 1) = Cell(5.0);
    m.NodeLoadM(2, 1) = Cell(-3.0);
    m.BarLoadCount(3) = 5;
    m.LoadCaseName(3) = QStringLiteral("Wind");
    open();
    dialog->switchToLoadCase(2);
    dialog->TextLFName->setFocus();
    dialog->ComKopie_Click();
    Form40* copy = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form40*>(w); f && f->isVisible())
            copy = f;
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(dialog->isEnabled());
    EXPECT_EQ(copy->Label1->text(), QStringLiteral("Lasten aus LF 2 mit dem Faktor"));
    EXPECT_EQ(copy->Combo1->ListIndex(), 0);
    copy->Textbox1->setValue(1.5);
    copy->Combo1->setListIndex(2);
    copy->ComEnde_Click();
    EXPECT_TRUE(dialog->isEnabled());
    // The dialog switched while it was disabled: the focus did not go into the first load field.
    EXPECT_NE(dialog->focusWidget(), dialog->Text2[0]);
    EXPECT_EQ(m.CurrentLoadCase, 3);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("  Lasteingabe für Lastfall Nummer 3"));
    EXPECT_EQ(dialog->TextLFName->text(), QStringLiteral("Wind"));
    EXPECT_EQ(m.BarLoadCount(3), 1);
    // 4 × 1.5 = 6, −3 × 1.5 = −4.5; bar, type and direction kept.
    EXPECT_DOUBLE_EQ(m.BarLoadQnStart(3, 1).num(), 6.0);
    EXPECT_FLOAT_EQ(m.BarLoadQnEnd(3, 1), 6.0f);
    EXPECT_DOUBLE_EQ(m.BarLoadQxStart(3, 1).num(), 6.0);
    EXPECT_EQ(m.BarLoadDirection(3, 1), 3);
    EXPECT_DOUBLE_EQ(m.NodeLoadM(3, 1).num(), -4.5);
    EXPECT_DOUBLE_EQ(m.NodeLoadNode(3, 1).num(), 5.0);
    EXPECT_EQ(dialog->ListView1->subItem(1, 4), QStringLiteral("6,000"));
}

TEST(LoadTypesWindow, BackShrinksInSixStepsAndCloses)
{
    QWidget opener;
    QPointer<Form7> w = new Form7;
    w->showModeless(&opener);
    EXPECT_FALSE(opener.isEnabled());
    w->ComEnde_Click();
    const std::vector<std::pair<int, int>> expected = {{6015, 7695}, {4815, 4695}, {3615, 1695},
                                                       {2415, 0},    {1215, 0},    {15, 0}};
    EXPECT_EQ(w->shrinkSteps, expected);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(opener.isEnabled());
}

// A second click on "Zurück" while the window shrinks (each step lets the
// events through) runs the button again: the window shrinks from the size
// reached and closes once.
TEST(LoadTypesWindow, ASecondBackClickWhileShrinkingShrinksAgainFromTheSizeReached)
{
    QWidget opener;
    QPointer<Form7> w = new Form7;
    w->showModeless(&opener);
    int unloads = 0;
    QObject::connect(w.data(), &platform::Form::unloadedForm, &opener, [&] { ++unloads; });
    std::vector<std::pair<int, int>> second;
    // The second click comes once the window has taken two steps, down to
    // 4815 x 4695 twips.
    std::function<void()> during = [&] {
        if (!w || !w->isLoaded())
            return;
        if (w->shrinkSteps.size() < 2) {
            QTimer::singleShot(0, &opener, during);
            return;
        }
        platform::test::clickWidget(w->ComEnde, w->ComEnde->rect().center());
        if (w)
            second = w->shrinkSteps;
    };
    QTimer::singleShot(0, &opener, during);
    platform::test::clickWidget(w->ComEnde, w->ComEnde->rect().center());
    const std::vector<std::pair<int, int>> expected = {{4815, 1695}, {3615, 0}, {2415, 0}, {1215, 0}, {15, 0}};
    EXPECT_EQ(second, expected);
    EXPECT_EQ(unloads, 1);
    platform::test::settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(opener.isEnabled());
}

} // namespace
} // namespace planeframe
