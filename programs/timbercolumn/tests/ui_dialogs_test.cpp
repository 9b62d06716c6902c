#include "ui_test_support.h"

#include "programs/timbercolumn/app/dialogs.h"

#include "families/column/tests/load_table_focus_check.h"

#include "common/ui/info_graphic_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>

using namespace timbercolumn;
using timbercolumn::test::MainWindowTest;
using timbercolumn::test::openWindow;
using timbercolumn::test::settle;
using timbercolumn::test::writeAll;

namespace {

QString text(platform::ValueBox2* b)
{
    return b->field()->text();
}

class Settings : public MainWindowTest {
protected:
    template <class T>
    T* open(void (Form1::*command)())
    {
        (form.get()->*command)();
        auto* d = openWindow<T>();
        EXPECT_NE(d, nullptr);
        EXPECT_FALSE(form->isEnabled());
        return d;
    }
    void back(QPushButton* b)
    {
        b->click();
        settle();
    }
};

} // namespace

TEST_F(Settings, LoadDurationDialogRepairsClassZeroOnOpening)
{
    m().LoadDurationClass = 0;
    auto* d = open<Form9>(&Form1::Command9_Click);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(platform::twipsWidth(d), 8910);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(d), 8190);
    EXPECT_EQ(m().LoadDurationClass, 1);
    EXPECT_EQ(d->ComboKLED->Text(), QStringLiteral("lang"));
    EXPECT_EQ(form->DataSaved(), 1);
    d->ComboKat->setListIndex(2);
    back(d->ComEnde);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(m().ImposedLoadCategory, 3);
    EXPECT_EQ(form->Label6[0]->text(), QStringLiteral("Kat.: E"));
    EXPECT_EQ(form->Label6[1]->text(), QStringLiteral("KLED = lang"));
    // A class above 4 leaves the list empty; "Zurück" stores 0.
    m().LoadDurationClass = 5;
    d = open<Form9>(&Form1::Command9_Click);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ComboKLED->ListIndex(), -1);
    back(d->ComEnde);
    EXPECT_EQ(m().LoadDurationClass, 0);
    EXPECT_EQ(form->Label6[1]->text(), QStringLiteral("KLED = sehr kurz"));
}

TEST_F(Settings, DesignParametersCommitOnReturn)
{
    m().DeflectionLimitFin = 7;
    auto* d = open<Form14>(&Form1::Command11_Click);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_EQ(d->Combo1->Text(), QStringLiteral("300"));
    EXPECT_EQ(d->Combo2->Text(), QStringLiteral("200"));
    EXPECT_EQ(d->Combo3->ListIndex(), -1);
    EXPECT_EQ(d->Check3->Value(), 1);
    EXPECT_TRUE(d->Option1[0]->Value());
    // Fire design off: its options are locked but keep their values.
    EXPECT_FALSE(d->Option3[0]->isEnabled());
    EXPECT_FALSE(d->Check5->isEnabled());
    EXPECT_FALSE(d->ComInfo3->isEnabled());
    d->Check6->setValue(1);
    EXPECT_TRUE(d->Option3[2]->isEnabled());
    EXPECT_TRUE(d->ComInfo3->isEnabled());
    d->Option3[2]->setValue(true);
    d->Check5->setValue(1);
    d->Option1[1]->setValue(true);
    d->Combo1->setListIndex(4);
    d->Check1->setValue(1);
    // The picture of three-sided exposure locks the dialog while it is open.
    d->ComInfo3_Click();
    auto* fire = openWindow<Form16>();
    ASSERT_NE(fire, nullptr);
    EXPECT_DOUBLE_EQ(platform::twipsWidth(fire), 4215);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(fire), 4845);
    EXPECT_FALSE(d->isEnabled());
    EXPECT_EQ(fire->Label1->text(), QStringLiteral("Dreiseitige Brandbeanspruchung :"));
    back(fire->Command1);
    EXPECT_TRUE(d->isEnabled());
    EXPECT_FALSE(m().FireDesign);
    back(d->ComEnde);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(m().FireDesign);
    EXPECT_EQ(m().FireDuration, 3);
    EXPECT_EQ(m().FireExposureSides, 1);
    EXPECT_EQ(m().ServiceClass, 2);
    EXPECT_EQ(m().DeflectionLimitQInst, 5);
    EXPECT_EQ(m().DeflectionLimitFin, 0);
    EXPECT_TRUE(m().WetTimberKdef);
}

// An option read as a number other than -1 is off; once a dialog has
// returned, it is written as its box holds it.
TEST_F(Settings, DialogsWriteTheOptionsTheyReturn)
{
    for (int dialog : {14, 7}) {
        SCOPED_TRACE(dialog);
        m().FlagsAsRead.FireDesign = m().FlagsAsRead.WetTimberKdef = m().FlagsAsRead.DoubleCantileverLimits = 3;
        m().FlagsAsRead.SillPressureCheck = m().FlagsAsRead.IncludeOverhang2 = 2;
        m().IncludeOverhang1 = common::Cell(5);
        m().FireDesign = m().WetTimberKdef = m().DoubleCantileverLimits = false;
        m().SillPressureCheck = m().IncludeOverhang2 = false;
        if (dialog == 14) {
            auto* d = open<Form14>(&Form1::Command11_Click);
            ASSERT_NE(d, nullptr);
            back(d->ComEnde);
        } else {
            auto* d = open<Form7>(&Form1::Command10_Click);
            ASSERT_NE(d, nullptr);
            back(d->ComEnde);
        }
        const Model::FlagNumbers& n = m().FlagsAsRead;
        const int design = dialog == 14 ? 0 : 3, sill = dialog == 7 ? 0 : 2;
        EXPECT_EQ(n.FireDesign, design);
        EXPECT_EQ(n.WetTimberKdef, design);
        EXPECT_EQ(n.DoubleCantileverLimits, design);
        EXPECT_EQ(n.SillPressureCheck, sill);
        EXPECT_EQ(n.IncludeOverhang2, sill);
        // u1 keeps the 5 it holds until its own dialog writes False.
        EXPECT_EQ(m().IncludeOverhang1, dialog == 7 ? common::Cell(false) : common::Cell(5));
    }
}

TEST_F(Settings, DesignParametersShowEveryCheckBoxCaptionWhole)
{
    auto* d = open<Form14>(&Form1::Command11_Click);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(platform::twipsWidth(d), 5070);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(d), 8190);
    const struct {
        platform::CheckBox* box;
        const char* caption;
    } cases[] = {
        {d->Check3, "für Kragstützen die doppelten zulässigen Verformungen ansetzen"},
        {d->Check1, "Faktor kdef um 1,00 erhöhen für feuchtes Holz das nachträglich austrocknet"},
        {d->Check6, "Bemessung im Brandfall führen (DIN 4102-22)"},
        {d->Check5, "dreiseitige Brandbeanspruchung (sonst vierseitig)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // A line break stands for the blank where the caption wraps.
        EXPECT_EQ(QString(c.box->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), QString::fromUtf8(c.caption));
        QStyleOptionButton option;
        option.initFrom(c.box);
        const QRect inner = c.box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c.box);
        const QStringList lines = platform::displayedLines(c.box->text(), c.box->font(), inner.width());
        // No line wraps further, and all of them fit the box's height.
        EXPECT_EQ(lines.size(), c.box->text().count(QLatin1Char('\n')) + 1);
        const QFontMetrics metrics(c.box->font());
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), inner.width()) << line.toStdString();
        EXPECT_LE(lines.size() * metrics.lineSpacing(), inner.height());
        // The box lies inside its frame and the frame inside the window.
        EXPECT_TRUE(c.box->parentWidget()->rect().contains(c.box->geometry()));
        EXPECT_TRUE(d->rect().contains(c.box->parentWidget()->geometry()));
    }
}

TEST_F(Settings, SillDialogWithoutOverhangsStoresThemOff)
{
    m().SillOverhangDirection = 3;
    m().IncludeOverhang1 = true;
    m().IncludeOverhang2 = true;
    auto* d = open<Form7>(&Form1::Command10_Click);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(platform::twipsWidth(d), 9390);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(d), 5790);
    EXPECT_EQ(form->DataSaved(), 0);
    EXPECT_TRUE(d->Option1[0]->Value());
    EXPECT_EQ(d->Check2[0]->Value(), 0);
    EXPECT_FALSE(d->Check2[1]->isEnabled());
    EXPECT_FALSE(d->Picture1->isVisible());
    // The check is off: everything else is locked but still stored.
    EXPECT_FALSE(d->Frame2->isEnabled());
    for (platform::ValueBox2* b : d->Textbox1) {
        EXPECT_EQ(b->field()->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_TRUE(b->field()->font().bold());
        EXPECT_DOUBLE_EQ(b->field()->font().pointSizeF(), 8.25);
    }
    back(d->ComEnde);
    EXPECT_EQ(m().IncludeOverhang1, common::Cell(false));
    EXPECT_FALSE(m().IncludeOverhang2);
    EXPECT_EQ(m().SillOverhangDirection, 3);
    EXPECT_FALSE(m().SillPressureCheck);
    EXPECT_TRUE(form->Label5[7]->text().isEmpty());
}

TEST_F(Settings, SillTimberSetsCompressionPerpendicularToGrain)
{
    auto* d = open<Form7>(&Form1::Command10_Click);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->MaterialBox->Text(), QStringLiteral("Nadelholz C24"));
    EXPECT_EQ(text(d->Textbox1[1]), QStringLiteral("2,50"));
    EXPECT_FALSE(d->Textbox1[1]->inputenabled());
    EXPECT_EQ(d->ShownPicture, 0);
    d->Check1->setValue(1);
    EXPECT_TRUE(d->Frame2->isEnabled());
    struct Case {
        int entry;
        const char* fc90k;
        bool typing;
    };
    // C16 2,0 (not 2,2); D70 13,5; "anderes Material" without user file 2,5.
    const Case cases[] = {{1, "2,00", false}, {17, "13,50", false}, {28, "2,50", true}, {27, "6,00", false}};
    for (const Case& c : cases) {
        d->MaterialBox->setListIndex(c.entry);
        EXPECT_EQ(text(d->Textbox1[1]), QString::fromUtf8(c.fc90k)) << c.entry;
        EXPECT_EQ(d->Textbox1[1]->inputenabled(), c.typing) << c.entry;
        EXPECT_EQ(d->ComboMat->isEnabled(), c.typing) << c.entry;
    }
    d->MaterialBox->setListIndex(1);
    d->Option1[2]->setValue(true);
    EXPECT_EQ(d->ShownPicture, 1);
    back(d->ComEnde);
    EXPECT_TRUE(m().SillPressureCheck);
    EXPECT_EQ(m().SillMaterialIndex, 2);
    EXPECT_DOUBLE_EQ(m().SillFc90k, 2.0);
    EXPECT_EQ(m().SillOverhangDirection, 2);
    // C16 sill, overhangs in z: A,ef = 16 · 22 cm²; combination 8 with
    // 98,12 kN and kmod 0,8: 2,7875 / (2,0 · 0,8 / 1,3) = 2,265, cut to 2,26.
    EXPECT_EQ(form->Label5[7]->text(), QStringLiteral("|  Querpressung: Ausnutzung eta = 2,26 > 1,00 !!!"));
}

// "anderes Material" with a user-material row the list does not hold: the
// fc,90,k box keeps what it shows, and only a box at 0 takes 2,5.
TEST_F(Settings, SillOtherMaterialWithoutItsRowKeepsTheBox)
{
    ASSERT_LT(state.userMaterials.count(), 3);
    struct Case {
        double stored;
        int before; // entry chosen first, -1 none
        const char* shown;
    };
    // D30 8,00 stays; a box at 0 becomes 2,50.
    const Case cases[] = {{2.5, 12, "8,00"}, {3.7, -1, "3,70"}, {0.0, -1, "2,50"}};
    for (const Case& c : cases) {
        m().SillMaterialIndex = 29;
        m().SillUserMaterialIndex = 3;
        m().SillFc90k = c.stored;
        auto* d = open<Form7>(&Form1::Command10_Click);
        ASSERT_NE(d, nullptr);
        d->Check1->setValue(1);
        if (c.before >= 0)
            d->MaterialBox->setListIndex(c.before);
        d->MaterialBox->setListIndex(28);
        EXPECT_EQ(text(d->Textbox1[1]), QString::fromUtf8(c.shown)) << c.stored;
        EXPECT_TRUE(d->Textbox1[1]->inputenabled());
        back(d->ComEnde);
    }
}

// A user material's fc,90,k that is a text but no number leaves the box as
// D30 left it, 8,00, whether "anderes Material" or the user list chose it; a
// number is put in, an empty value takes 2,50.
TEST_F(Settings, SillUserMaterialTextKeepsTheBox)
{
    struct Case {
        common::Cell fc90k;
        bool byUserList; // chosen in the user list, not the timber list
        const char* shown;
    };
    const Case cases[] = {
        {common::Cell(QStringLiteral("hoch")), false, "8,00"},
        {common::Cell(QStringLiteral("hoch")), true, "8,00"},
        {common::Cell(3.4), false, "3,40"},
        {common::Cell(3.4), true, "3,40"},
        {common::Cell(), false, "2,50"},
    };
    const common::UserMaterialTable before = state.userMaterials;
    for (const Case& c : cases) {
        state.userMaterials = common::UserMaterialTable();
        state.userMaterials.at(1).values[common::UserMaterial::Fc90k] = c.fc90k;
        m().SillMaterialIndex = 13;
        // For the user list: row 2, not in the table, keeps the box at the
        // change to "anderes Material"; then row 1 is chosen.
        m().SillUserMaterialIndex = c.byUserList ? 2 : 1;
        m().SillFc90k = 8;
        auto* d = open<Form7>(&Form1::Command10_Click);
        ASSERT_NE(d, nullptr);
        d->Check1->setValue(1);
        ASSERT_EQ(text(d->Textbox1[1]), QStringLiteral("8,00"));
        d->MaterialBox->setListIndex(28);
        if (c.byUserList) {
            ASSERT_EQ(text(d->Textbox1[1]), QStringLiteral("8,00"));
            d->ComboMat->setListIndex(0);
            d->ComboMat_Click();
            EXPECT_EQ(m().SillUserMaterialIndex, 1);
        }
        EXPECT_EQ(text(d->Textbox1[1]), QString::fromUtf8(c.shown)) << c.shown << c.byUserList;
        back(d->ComEnde);
    }
    state.userMaterials = before;
}

TEST_F(Settings, Kc90InfoWritesTheSillBoxCommittedOnlyByTheSillDialog)
{
    auto* sill = open<Form7>(&Form1::Command10_Click);
    ASSERT_NE(sill, nullptr);
    sill->ComInfo1_Click();
    auto* info = openWindow<Form15>();
    ASSERT_NE(info, nullptr);
    EXPECT_DOUBLE_EQ(platform::twipsWidth(info), 6975);
    EXPECT_DOUBLE_EQ(platform::twipsHeight(info), 5685);
    EXPECT_FALSE(sill->isEnabled());
    EXPECT_TRUE(info->Option1[1]->Value()); // Kc90Choice 2
    // Each option is followed by a label with its text; the option has none.
    const std::pair<int, const char*> rowTexts[7] = {{2, "kc,90 = 1,00"},
        {3, "kc,90 = 1,00   (l1 < 2h)"}, {4, "kc,90 = 1,50   (Auflagerdruck bei l1 > 2h und l <= 400 mm)"},
        {5, "kc,90 = 1,25   (Schwellendruck bei l1 > 2h)"}, {7, "kc,90 = 1,00   (l1 < 2h)"},
        {8, "kc,90 = 1,75   (Auflagerdruck bei l1 > 2h und l <= 400 mm)"},
        {9, "kc,90 = 1,50   (Schwellendruck bei l1 > 2h)"}};
    for (int i = 0; i < 7; ++i) {
        platform::OptionButton* o = info->Option1[std::size_t(i)];
        QLabel* l = info->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(rowTexts[i].first));
        ASSERT_NE(l, nullptr) << i;
        EXPECT_TRUE(o->text().isEmpty()) << i;
        EXPECT_EQ(l->text(), QString::fromUtf8(rowTexts[i].second)) << i;
        EXPECT_EQ(l->parentWidget(), o->parentWidget());
        EXPECT_GE(l->x(), o->x() + o->width()) << i;
        EXPECT_EQ(l->y(), o->y()) << i;
    }
    for (const auto& [index, kind] : {std::pair{0, "Laubholz:"}, {1, "Nadelholz VH: "}, {6, "BSH aus NH: "}}) {
        QLabel* l = info->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(index));
        ASSERT_NE(l, nullptr) << index;
        EXPECT_EQ(l->text(), QString::fromUtf8(kind));
    }
    info->Option1[3]->setValue(true);
    info->Command1_Click();
    EXPECT_EQ(text(sill->Textbox1[0]), QStringLiteral("1,25"));
    EXPECT_EQ(m().Kc90Choice, 4);
    EXPECT_FLOAT_EQ(m().Kc90, 1.0f);
    // Row 5 writes 1,00 as row 1 does, but is the row recorded.
    info->Option1[4]->setValue(true);
    info->Command1_Click();
    EXPECT_EQ(text(sill->Textbox1[0]), QStringLiteral("1,00"));
    EXPECT_EQ(m().Kc90Choice, 5);
    info->Option1[3]->setValue(true);
    info->Command1_Click();
    EXPECT_TRUE(info->isVisible());
    back(info->ComEnde);
    EXPECT_TRUE(sill->isEnabled());
    EXPECT_FLOAT_EQ(m().Kc90, 1.0f);
    back(sill->ComEnde);
    EXPECT_FLOAT_EQ(m().Kc90, 1.25f);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Settings, RestraintInfoGraphicOpensOverTheWindow)
{
    form->Command12_Click();
    auto* d = openWindow<common::InfoGraphicDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    back(d->ComEnde);
    EXPECT_TRUE(form->isEnabled());
}

TEST(Kc90Rows, TabulatedValues)
{
    const double expected[9] = {0, 1.00, 1.00, 1.50, 1.25, 1.00, 1.75, 1.50, 0};
    for (int row = 0; row <= 8; ++row)
        EXPECT_DOUBLE_EQ(kc90OfRow(row), expected[row]) << row;
}

// A switch to another window and back neither leaves nor enters the node
// table; a Tab on within the dialog does.
TEST_F(Settings, AWindowSwitchNeitherLeavesNorEntersTheNodeTable)
{
    m().NodeLoadCount = 0;
    auto* d = open<columns::Form4>(&Form1::Command1_Click);
    ASSERT_NE(d, nullptr);
    columns::testing::checkNodeTableFocusFollowsTheWindow(*d, m().NodeLoadRemarkRow);
    back(d->Command2);
}

// Opening the sill dialog marks the position changed, so a kc,90 pasted
// into it (no key the dialog sees) and taken by "Zurück" is not dropped by
// a later "Neu" unasked: the question comes, and Cancel keeps it.
TEST_F(Settings, APastedSillValueIsNotDroppedUnasked)
{
    struct Way { const char* what; double value; std::function<void(QLineEdit*, const QString&)> act; };
    const Way ways[] = {
        {"pasted from the context menu", 1.5, platform::test::pasteOver},
        {"dropped", 1.75, platform::test::insertOver},
    };
    for (const Way& way : ways) {
        form->DataSaved() = 1;
        auto* d = open<Form7>(&Form1::Command10_Click);
        ASSERT_NE(d, nullptr) << way.what;
        way.act(d->Textbox1[0]->field(), QString::number(way.value));
        back(d->ComEnde);
        ASSERT_DOUBLE_EQ(m().Kc90, way.value) << way.what;
        EXPECT_EQ(form->DataSaved(), 0) << way.what;
        const qsizetype asked = messages.shown().size();
        messages.expect(platform::test::kSaveQuestion, platform::vbCancel);
        form->mnuFNew_Click();
        EXPECT_EQ(messages.shown().size(), asked + 1) << way.what;
        EXPECT_EQ(messages.pending(), 0) << way.what;
        EXPECT_DOUBLE_EQ(m().Kc90, way.value) << way.what;
    }
}
