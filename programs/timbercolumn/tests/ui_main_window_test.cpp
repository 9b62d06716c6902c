#include "ui_test_support.h"

#include "families/column/tests/start_fixture.h"

#include "programs/timbercolumn/model/data_file.h"

#include "common/core/project_data.h"
#include "common/core/user_materials.h"
#include "common/testing/user_material_texts.h"
#include "common/ui/timber_material_dialog.h"
#include "platform/core/context.h"
#include "platform/testing/file_access.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/value_box.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace timbercolumn;
using timbercolumn::test::MainWindowTest;
using timbercolumn::test::fixture;
using timbercolumn::test::openWindow;
using timbercolumn::test::readAll;
using timbercolumn::test::settle;
using timbercolumn::test::writeAll;

namespace {

using platform::test::kSaveQuestion;

QString text(platform::ValueBox2* b)
{
    return b->field()->text();
}

class Timbercolumn : public MainWindowTest {
protected:
    std::vector<QString> strengthTexts()
    {
        std::vector<QString> t;
        for (int i : {1, 2, 3, 5, 7})
            t.push_back(text(form->TextBox2[std::size_t(i)]));
        return t;
    }
    std::vector<QString> strengths(const char* a, const char* b, const char* c, const char* d, const char* e)
    {
        return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
                QString::fromUtf8(e)};
    }
};

using TimbercolumnStart = columns::testing::StartUnderProjectDialog<MainWindowTest>;

} // namespace

TEST_F(TimbercolumnStart, ShowsTheNewColumnUnderTheProjectDialog)
{
    auto* project = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(project, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(form->Option2[0]->Value());
    EXPECT_EQ(form->Option2[0]->text(), QStringLiteral("Pendelstütze"));
    EXPECT_TRUE(form->Option4[0]->Value());
    EXPECT_TRUE(form->Option4[4]->Value());
    EXPECT_EQ(text(form->Textbox1[4]), QStringLiteral("3"));
    EXPECT_EQ(text(form->Textbox1[0]), QStringLiteral("1,00"));
    EXPECT_EQ(text(form->Textbox1[2]), QStringLiteral("1,00"));
    EXPECT_EQ(text(form->Textbox1[1]), QStringLiteral("6,00"));
    EXPECT_EQ(text(form->Textbox5[0]), QStringLiteral("16,0"));
    EXPECT_EQ(text(form->Textbox5[1]), QStringLiteral("16,0"));
    EXPECT_EQ(text(form->Textbox7), QStringLiteral("1,3"));
    EXPECT_EQ(form->MaterialBox->ListCount(), 29);
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Nadelholz C24"));
    for (int i : {1, 2, 3, 5, 7})
        EXPECT_FALSE(form->TextBox2[std::size_t(i)]->inputenabled()) << i;
    EXPECT_DOUBLE_EQ(m().Fmk, 24);
    EXPECT_DOUBLE_EQ(m().Ft0k, 14);
    EXPECT_DOUBLE_EQ(m().Fc0k, 21);
    EXPECT_DOUBLE_EQ(m().E0Mean, 11000);
    EXPECT_DOUBLE_EQ(m().GMean, 690);
    EXPECT_FLOAT_EQ(m().GammaM, 1.3f);
    // Without "Holzwerte.dat" one empty user material.
    EXPECT_EQ(form->ComboMat->ListCount(), 1);
    EXPECT_EQ(form->ComboMat->Text(), QString());
    EXPECT_FALSE(form->ComboMat->isEnabled());
    ASSERT_EQ(m().NodeLoadCount, 2);
    EXPECT_EQ(m().NodeLoads(1, 3), 1.0f); // G
    EXPECT_EQ(m().NodeLoads(1, 4), 50.0f);
    EXPECT_EQ(m().NodeLoads(2, 3), 4.0f); // Q
    EXPECT_EQ(m().NodeLoads(2, 4), 20.0f);
    EXPECT_EQ(m().BarLoadCount, 0);
    EXPECT_TRUE(form->Check1->Value());
    EXPECT_TRUE(form->Check2->Value());
    EXPECT_FALSE(form->Check3->isEnabled());
    EXPECT_EQ(form->Label6[0]->text(), QStringLiteral("Kat.: A,B"));
    EXPECT_EQ(form->Label6[1]->text(), QStringLiteral("KLED = mittel"));
    // 16 x 16 cm: A = 256 cm², Iy = 16^4/12 = 5461.33 cm^4; E0,05 = 2/3 · 11000.
    EXPECT_DOUBLE_EQ(m().SectionArea, 256);
    EXPECT_NEAR(m().SectionIy, 5461.333, 1e-3);
    EXPECT_NEAR(m().E005, 7333.333, 1e-3);
    EXPECT_EQ(form->statusBar()->panelText(1), QStringLiteral("  Postura - DIN 1052 (2004)"));
    EXPECT_EQ(form->DataSaved(), 1);
    project->ComEnde->click();
    settle();
    EXPECT_TRUE(form->isEnabled());
}

// The longest lines of each result column show whole, clear of the two
// result buttons.
TEST_F(Timbercolumn, ResultLinesFitBesideTheResultButtons)
{
    const std::pair<int, const char*> lines[] = {
        {0, "Spannungen: max.eta = 0,88 < 1,00  --> Bemessung für Druckkraft + Biegung"},
        {5, "Brand: keine Abbrandrate für das Material vorhanden - kein Nachweis!"},
        {6, "Brandbemessung Knicknachweis/Stabilität: max.eta = 10,88 > 1,00"},
        {7, "|  Querpressung: Ausnutzung eta = 10,88 > 1,00 !!! (außergew. LFK)"},
    };
    const int buttonsLeft = std::min(form->ComErgEins->geometry().left(), form->ComErgDruck->geometry().left());
    for (const auto& [index, text] : lines) {
        QLabel* label = form->Label5[std::size_t(index)];
        label->setText(QString::fromUtf8(text));
        EXPECT_LE(label->sizeHint().width(), label->width()) << text;
        EXPECT_LT(label->geometry().right(), buttonsLeft) << text;
    }
    EXPECT_FALSE(form->ComErgEins->geometry().intersects(form->ComErgDruck->geometry()));

    // Two integer digits of eta with the longest design case (and the
    // accidental note): the line keeps the labels' one font and carries no
    // tool tip, like every other result line.
    for (const QString& tail : {QString(), QStringLiteral(" (außergew. LFK)")}) {
        m().ResultLines[0] = QStringLiteral("Spannungen: max.eta = 12,34 > 1,00 !!!  --> Bemessung für zentrische "
                                            "Druckkraft") + tail;
        m().ResultLines[1] = QStringLiteral("Knicknachweis/Stabilität: max.eta = 0,50 < 1,00");
        form->showResultLines();
        for (int i : {0, 1}) {
            QLabel* label = form->Label5[std::size_t(i)];
            EXPECT_EQ(label->text(), m().ResultLines[std::size_t(i)]) << tail.toStdString();
            EXPECT_EQ(label->font().pointSizeF(), 8) << i << tail.toStdString();
            EXPECT_TRUE(label->toolTip().isEmpty()) << i << tail.toStdString();
        }
    }
}

TEST_F(Timbercolumn, InputTransferCases)
{
    struct Case {
        const char* what;
        std::function<void(Form1&)> act;
        const char* betaY;
        const char* betaZ;
        bool headOnlyEnabled;
    };
    const std::vector<Case> cases = {
        {"Kragstütze", [](Form1& f) { f.Option2[1]->setValue(true); }, "2,00", "2,00", false},
        {"Eulerfall 3", [](Form1& f) { f.Option2[5]->setValue(true); }, "0,70", "0,70", false},
        {"Kragstütze held in y", [](Form1& f) {
             f.Option2[1]->setValue(true);
             f.Option4[1]->setValue(true);
         }, "2,00", "2,00", true},
        {"and held at the head only", [](Form1& f) { f.Check3->setValue(1); }, "2,00", "0,70", true},
        {"a typed factor stays until the next change", [](Form1& f) {
             f.Textbox1[0]->setValue(1.8);
             f.Textbox_LostFocus();
         }, "1,80", "0,70", true},
        {"free again clears the hold", [](Form1& f) { f.Option4[0]->setValue(true); }, "2,00", "2,00", false},
        {"Eulerfall 3 with z held", [](Form1& f) {
             f.Option4[2]->setValue(true);
             f.Option2[5]->setValue(true);
         }, "0,70", "0,70", false},
    };
    for (const Case& c : cases) {
        c.act(*form);
        EXPECT_EQ(text(form->Textbox1[0]), QString::fromUtf8(c.betaY)) << c.what;
        EXPECT_EQ(text(form->Textbox1[2]), QString::fromUtf8(c.betaZ)) << c.what;
        EXPECT_EQ(form->Check3->isEnabled(), c.headOnlyEnabled) << c.what;
        EXPECT_DOUBLE_EQ(m().BucklingFactorY, form->Textbox1[0]->value()) << c.what;
        EXPECT_DOUBLE_EQ(m().BucklingFactorZ, form->Textbox1[2]->value()) << c.what;
    }
    EXPECT_FALSE(m().HeldAtHeadOnly);
}

TEST_F(Timbercolumn, ShorterColumnCutsTheBarLoads)
{
    m().BarLoadCount = 2;
    const float trapezoid[7] = {4, 1, 1, 2, 3, 2, 2};
    const float point[7] = {1, 2, 4, 5, 0, 4, 0};
    for (int c = 1; c <= 7; ++c) {
        m().BarLoads(1, c) = trapezoid[c - 1];
        m().BarLoads(2, c) = point[c - 1];
    }
    form->Textbox1[4]->setValue(4.5);
    form->Textbox_LostFocus();
    EXPECT_EQ(m().BarLoads(1, 6), 2.0f);
    form->Textbox1[4]->setValue(3.0);
    form->Textbox_LostFocus();
    // From 2 m over 2 m on a 3 m column: over 0 to 3 m; the point load at 4 m moves to 3 m.
    EXPECT_EQ(m().BarLoads(1, 6), 0.0f);
    EXPECT_EQ(m().BarLoads(1, 7), 3.0f);
    EXPECT_EQ(m().BarLoads(2, 6), 3.0f);
}

TEST_F(Timbercolumn, TimberChoiceWritesTheStrengths)
{
    form->MaterialBox->setListIndex(18);
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Brettschichtholz GL24h"));
    EXPECT_EQ(strengthTexts(), strengths("24", "16,5", "24", "11600,0", "720,0"));
    EXPECT_DOUBLE_EQ(m().Ft0k, 16.5);
    EXPECT_FALSE(form->ComboMat->isEnabled());
    EXPECT_FALSE(form->TextBox2[1]->inputenabled());
    EXPECT_EQ(form->DataSaved(), 0);
    // "anderes Material" without a user file: the defaults, the boxes open.
    form->MaterialBox->setListIndex(28);
    EXPECT_EQ(strengthTexts(), strengths("24", "10", "15", "10000,0", "700,0"));
    EXPECT_DOUBLE_EQ(m().E0Mean, 10000);
    EXPECT_TRUE(form->ComboMat->isEnabled());
    EXPECT_TRUE(form->TextBox2[7]->inputenabled());
    // 5/6 of E0,mean for "anderes Material".
    EXPECT_NEAR(m().E005, 8333.333, 1e-3);
}

TEST_F(Timbercolumn, UserMaterialFeedsTheBoxesOnlyForOtherMaterial)
{
    // The materials manager selects the first user material when it closes;
    // with C24 chosen the boxes keep C24's values.
    form->ComboMat->setListIndex(0);
    EXPECT_EQ(strengthTexts(), strengths("24", "14", "21", "11000,0", "690,0"));
    EXPECT_DOUBLE_EQ(m().Ft0k, 14);
}

class TimbercolumnUserMaterials : public Timbercolumn {
protected:
    void prepareFolder() override
    {
        // Two materials: "Eiche alt" with G,mean 0, "Lärche".
        QByteArray bytes = "2\r\n\"Eiche alt\"\r\n30\r\n18\r\n23\r\n9500\r\n0\r\n3\r\n0\r\n0.5\r\n650\r\n"
                           "\"L\xe4rche\"\r\n35\r\n21\r\n25\r\n12500\r\n750\r\n3\r\n3.4\r\n0.5\r\n550\r\n";
        for (int i = 0; i < 10; ++i)
            bytes += "0\r\n";
        writeAll(file(QStringLiteral("Holzwerte.dat")), bytes);
    }
};

TEST_F(TimbercolumnUserMaterials, OtherMaterialTakesTheChosenUserMaterial)
{
    EXPECT_EQ(form->ComboMat->ListCount(), 2);
    form->MaterialBox->setListIndex(28);
    // G,mean 0 in the file: 700.
    EXPECT_EQ(strengthTexts(), strengths("30", "18", "23", "9500,0", "700,0"));
    form->ComboMat->setListIndex(1);
    EXPECT_EQ(m().UserMaterialIndex, 2);
    EXPECT_EQ(strengthTexts(), strengths("35", "21", "25", "12500,0", "750,0"));
    EXPECT_DOUBLE_EQ(m().Fmk, 35);
}

// A text in any value of a user material is read and kept as it stands:
// the list shows the material and the file is written back as read.
TEST_F(Timbercolumn, AUserMaterialTextIsKeptWhereverItStands)
{
    common::testing::expectTextsRefusedOnlyWhereTaken({
        [this] { form->LoadUserMaterials(); },
        [this] { return form->ComboMat->List(0); },
        [this]() -> const common::UserMaterialTable& { return state.userMaterials; },
        {},
        {},
    });
}

// The extras of the user materials: the first without a charring rate, the
// second with 0,65 mm/min defined as LVL.
class TimbercolumnUserMaterialExtras : public Timbercolumn {
protected:
    void prepareFolder() override
    {
        QByteArray bytes = "2\r\n\"Eiche\"\r\n30\r\n18\r\n23\r\n9500\r\n600\r\n3\r\n3\r\n0.5\r\n650\r\n"
                           "\"Furnier\"\r\n35\r\n21\r\n25\r\n12500\r\n750\r\n3\r\n3.4\r\n0.5\r\n550\r\n"
                           "0\r\n0\r\n0\r\n0\r\n0\r\n0.65\r\n1\r\n0\r\n0\r\n0\r\n";
        writeAll(file(QStringLiteral("Holzwerte.dat")), bytes);
    }
};

TEST_F(TimbercolumnUserMaterialExtras, FireDesignTakesTheChosenMaterialsCharringRate)
{
    m().FireDesign = true;
    form->MaterialBox->setListIndex(28);
    form->ComboMat->setListIndex(0);
    EXPECT_EQ(form->Label5[5]->text(),
        QStringLiteral("Brand: keine Abbrandrate für das Material vorhanden - kein Nachweis!"));
    form->ComboMat->setListIndex(1);
    // def = (30 · 0,65 + 7) / 10 cm; LVL: kfi 1,1.
    EXPECT_NEAR(m().design.EffectiveCharringDepth, 2.65, 1e-9);
    EXPECT_DOUBLE_EQ(m().design.Kfi, 1.1);
    EXPECT_TRUE(form->Label5[5]->text().startsWith(QStringLiteral("Brandbemessung Spannungen: max.eta = ")));
}

TEST_F(Timbercolumn, SavedNewPositionMatchesTheFileLayout)
{
    const QString path = file(QStringLiteral("Pos1"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->fileRequests().back().fileName, QStringLiteral("1"));
    QByteArray saved = readAll(path + QStringLiteral(".ps3"));
    QList<QByteArray> lines = saved.split('\n');
    // The project dialog dated the position today.
    ASSERT_GT(lines.size(), 4);
    EXPECT_TRUE(lines[3].startsWith("\"\",\"1\",\""));
    lines[3] = "\"\",\"1\",\"\",\"\"\r";
    EXPECT_EQ(lines.join('\n'), fixture("new_position.ps3"));
    const QByteArray transfer = readAll(path + QStringLiteral(".abc"));
    // The header and the twenty foot values, nothing after them.
    EXPECT_EQ(transfer.count("\r\n"), 21);
    EXPECT_TRUE(transfer.startsWith("\"1\",\"\",0\r\n"));
    EXPECT_TRUE(transfer.endsWith("\r\n"));
    EXPECT_EQ(form->DataSaved(), 1);
    EXPECT_EQ(form->windowTitle(), path + QStringLiteral(".ps3"));
    // Opened and saved again, byte for byte.
    form->Option2[5]->setValue(true);
    form->DataSaved() = 1;
    dialogs->answerFile(path + QStringLiteral(".ps3"));
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->Option2[0]->Value());
    EXPECT_EQ(form->DataSaved(), 0);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path + QStringLiteral(".ps3")), saved);
}

// saveFile appends ".ps3" to whatever name the position has: an empty
// one, blanks and a folder are written, the data file and its load
// transfer, and no dialog asks for a name.
TEST_F(Timbercolumn, ASaveWithoutAFileNameWritesTheExtensionAlone)
{
    const QString before = QDir::currentPath();
    const QString folder = file(QStringLiteral("ordner")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::size_t asked = dialogs->fileRequests().size();
    const struct {
        QString name;
        QString written;
        QString transfer;
    } cases[] = {
        {QString(), file(QStringLiteral(".ps3")), file(QStringLiteral(".abc"))},
        {QStringLiteral("   "), file(QStringLiteral("   .ps3")), file(QStringLiteral("   .abc"))},
        {folder, folder + QStringLiteral(".ps3"), folder + QStringLiteral(".abc")},
    };
    for (const auto& c : cases) {
        QDir::setCurrent(file(QString()));
        state.suite.project.CurrentFileName = common::Cell(c.name);
        form->DataSaved() = 0;
        const bool saved = form->saveFile(false);
        QDir::setCurrent(before);
        EXPECT_TRUE(saved) << c.name.toStdString();
        EXPECT_EQ(dialogs->fileRequests().size(), asked) << c.name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.written)) << c.written.toStdString();
        EXPECT_TRUE(QFileInfo::exists(c.transfer)) << c.transfer.toStdString();
        EXPECT_EQ(state.suite.project.CurrentFileName.str(), c.name + QStringLiteral(".ps3"));
        EXPECT_EQ(form->DataSaved(), 1);
    }
}

// A name chosen in "Projektdaten" is not the file dialog's: "Speichern" asks
// for a name again, and again after that dialog was cancelled.
TEST_F(Timbercolumn, SaveAfterSaveAsThroughTheProjectDialogAsksAgain)
{
    form->mnuFSaveAs_Click();
    auto* d = openWindow<common::ProjectDataDialog>();
    ASSERT_NE(d, nullptr);
    dialogs->answerFile(file(QStringLiteral("unter.ps3")));
    d->ComEnde->click();
    settle();
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("unter.ps3"))));

    form->Textbox1[4]->setValue(4);
    dialogs->cancelFile();
    form->mnuFSave_Click();
    dialogs->answerFile(file(QStringLiteral("wieder.ps3")));
    form->mnuFSave_Click();
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("wieder.ps3"))));
}

TEST_F(Timbercolumn, OpenedFileSetsTheControlsAndItsStrengthsStand)
{
    const QString path = file(QStringLiteral("zwoelf.ps3"));
    writeAll(path, fixture("twelve_bar_loads.ps3"));
    dialogs->answerFile(path);
    // A data file alone opens without a note on its missing load-transfer file.
    form->mnuFOpen_Click();
    EXPECT_TRUE(form->Option2[1]->Value());
    EXPECT_TRUE(form->Option4[2]->Value());
    EXPECT_TRUE(form->Option4[3]->Value());
    EXPECT_EQ(form->Check3->Value(), 1);
    EXPECT_TRUE(form->Check3->isEnabled());
    // The file's factors, not the proposals of a system change.
    EXPECT_EQ(text(form->Textbox1[0]), QStringLiteral("0,70"));
    EXPECT_EQ(text(form->Textbox1[2]), QStringLiteral("2,00"));
    EXPECT_EQ(text(form->Textbox1[4]), QStringLiteral("4,5"));
    EXPECT_EQ(text(form->Textbox7), QStringLiteral("1,25"));
    EXPECT_EQ(form->MaterialBox->Text(), QStringLiteral("Brettschichtholz GL24h"));
    // GL24h's table has 24/16,5/24/11600/720; the file's values win.
    EXPECT_EQ(strengthTexts(), strengths("25", "17", "26", "12000,0", "730,0"));
    EXPECT_DOUBLE_EQ(m().GMean, 730);
    EXPECT_EQ(m().BarLoadCount, 12);
    // The file holds no user material (0) for its glulam column: it takes
    // the first, and the list shows it.
    EXPECT_EQ(m().UserMaterialIndex, 1);
    EXPECT_EQ(form->ComboMat->ListIndex(), 0);
    EXPECT_EQ(form->Label6[1]->text(), QStringLiteral("KLED = kurz"));
    EXPECT_EQ(form->Label6[0]->text(), QStringLiteral("Kat.: C,D"));
    EXPECT_EQ(form->DataSaved(), 0);
    // The bar-load table shows all twelve rows and takes them back.
    form->Command2_Click();
    auto* table = openWindow<columns::Form5>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Tabelle1->Rowcount(), 12);
    table->Command1_Click();
    settle();
    EXPECT_EQ(m().BarLoadCount, 12);
    EXPECT_FLOAT_EQ(m().BarLoads(12, 4), 12.0f);
}

// A file with values beyond the boxes opens without a word: the boxes show
// them, the calculation takes them, and a save writes the file as it was.
TEST_F(Timbercolumn, ValuesBeyondTheBoxesOpenShowAndSaveBack)
{
    Model f;
    f.ColumnHeight = 12;
    f.BucklingFactorY = 15;
    f.GammaM = 20;
    f.SelfWeightDensity = 150;
    f.SectionWidthY = 250;
    f.SectionWidthZ = 600;
    f.Fmk = 2000;
    f.E0Mean = 200000;
    f.NodeLoads(1, 4) = 60000;
    const QByteArray bytes = dataFileBytes(f);
    const QString path = file(QStringLiteral("weit.ps3"));
    writeAll(path, bytes);
    form->DataSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(form->Textbox1[4]->value(), 12.0);
    EXPECT_EQ(form->Textbox1[0]->value(), 15.0);
    EXPECT_EQ(form->Textbox7->value(), 20.0);
    EXPECT_EQ(form->Textbox1[1]->value(), 150.0);
    EXPECT_EQ(form->Textbox5[0]->value(), 250.0);
    EXPECT_EQ(form->Textbox5[1]->value(), 600.0);
    EXPECT_EQ(form->TextBox2[1]->value(), 2000.0);
    EXPECT_EQ(form->TextBox2[5]->value(), 200000.0);
    EXPECT_EQ(m().ColumnHeight, 12.0f);
    EXPECT_EQ(m().GammaM, 20.0f);
    EXPECT_EQ(m().SectionWidthZ, 600.0f);
    EXPECT_EQ(m().Fmk, 2000.0);
    EXPECT_EQ(m().E0Mean, 200000.0);
    EXPECT_EQ(m().NodeLoads(1, 4), 60000.0f);
    form->mnuFSave_Click();
    EXPECT_EQ(readAll(path), bytes);
}

// A file that ends early opens with a new position's values for what it
// does not hold, and without a word on them.
TEST_F(Timbercolumn, FileThatEndsEarlyOpensWithoutANotice)
{
    const QByteArray good = fixture("new_position.ps3");
    qsizetype at = 0;
    for (int i = 0; i < 22; ++i)
        at = good.indexOf('\n', at) + 1;
    const QString path = file(QStringLiteral("kurz.ps3"));
    writeAll(path, good.left(at));
    m().ServiceClass = 3;
    form->DataSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(m().ServiceClass, 1);
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_EQ(state.suite.project.CurrentFileName.str(), path);
    EXPECT_EQ(form->DataSaved(), 0);
}

// A system or restraint code outside the lists sets no option: the options
// on before the open stay on, and the calculation after the open takes its
// system from them.
TEST_F(Timbercolumn, CodesOutsideTheListsSetNoOption)
{
    form->Option2[1]->setValue(true);
    form->Option4[1]->setValue(true);
    form->Zuordnen();
    QByteArray bytes = fixture("new_position.ps3");
    bytes.replace(0, 3, "3,4");
    const QString path = file(QStringLiteral("codes.ps3"));
    writeAll(path, bytes);
    form->DataSaved() = 1;
    dialogs->answerFile(path);
    form->mnuFOpen_Click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(m().SystemKind, 2);
    EXPECT_EQ(m().HeadRestraint, 2);
    EXPECT_TRUE(form->Option2[1]->Value());
    EXPECT_TRUE(form->Option4[1]->Value());
    EXPECT_FALSE(form->Option2[0]->Value());
    EXPECT_FALSE(form->Option4[2]->Value());
}

// A refused open leaves the position on screen as it was. A file of another
// kind keeps its chosen name, so "Speichern" writes the position beside it
// with ".ps3" appended; after a damaged file the position keeps its own file.
TEST_F(Timbercolumn, RefusedOpensKeepTheNameTheFileCommandsUse)
{
    form->Textbox1[4]->setValue(6);
    form->Zuordnen();
    const QString foreign = file(QStringLiteral("x.txt"));
    writeAll(foreign, fixture("new_position.ps3"));
    QByteArray bytes = fixture("new_position.ps3");
    bytes.replace(0, 1, "\"x\"");
    const QString damaged = file(QStringLiteral("kaputt.ps3"));
    writeAll(damaged, bytes);
    const struct {
        QString path;
        QString message;
        QString earlier;
        QString nameAfter;
    } cases[] = {
        {foreign, QStringLiteral("Datei passt nicht zum Programm!"), file(QStringLiteral("vorher1.ps3")), foreign},
        {damaged, QStringLiteral("Die Datei ") + damaged
                      + QStringLiteral(" konnte nicht geöffnet werden ! Die bisherige Position bleibt erhalten.\n"
                                       "Die Datei ist unvollständig oder beschädigt!\n"
                                       "Zeile 1: „x“ ist keine Zahl."),
         file(QStringLiteral("vorher2.ps3")), file(QStringLiteral("vorher2.ps3"))},
    };
    for (const auto& c : cases) {
        const std::string what = c.path.toStdString();
        const QString& earlier = c.earlier;
        // The position on screen has a file of its own before the open,
        // saved through the dialog as a new position is.
        state.suite.project.CurrentFileName = common::Cell(QString());
        form->CmDialog1.FileName.clear();
        dialogs->answerFile(earlier);
        form->mnuFSave_Click();
        ASSERT_EQ(state.suite.project.CurrentFileName.str(), earlier) << what;
        const QByteArray before = dataFileBytes(m());
        ASSERT_EQ(form->DataSaved(), 1) << what;

        messages.expectExactly(c.message, QStringLiteral(" Fehler"));
        dialogs->answerFile(c.path);
        form->mnuFOpen_Click();
        EXPECT_EQ(dataFileBytes(m()), before) << what;
        EXPECT_EQ(text(form->Textbox1[4]), QStringLiteral("6")) << what;
        EXPECT_EQ(form->DataSaved(), 1) << what;
        EXPECT_EQ(form->windowTitle(), earlier) << what;
        EXPECT_EQ(state.suite.project.CurrentFileName.str(), c.nameAfter) << what;

        // "Speichern" asks nothing: it writes under the name kept, and the
        // refused file stays as it was.
        const std::size_t asked = dialogs->fileRequests().size();
        form->mnuFSave_Click();
        EXPECT_EQ(dialogs->fileRequests().size(), asked) << what;
        const QString written = common::withFileExtension(c.nameAfter, QStringLiteral("ps3"));
        EXPECT_EQ(readAll(written), before) << what;
        EXPECT_EQ(readAll(c.path), c.path == foreign ? fixture("new_position.ps3") : bytes) << what;
    }
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("x.txt.ps3"))));
}

TEST_F(Timbercolumn, ToolbarEndAsksLikeClose)
{
    form->DataSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbCancel);
    form->Toolbar1_ButtonClick(12);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(form->isLoaded());
    messages.expectExactly(kSaveQuestion, QStringLiteral("Datei Schließen"), platform::vbNo);
    form->Toolbar1_ButtonClick(12);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(Timbercolumn, YesThenCancelledSaveStopsThePendingCommand)
{
    struct Case {
        const char* what;
        std::function<void(Form1&)> command;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"Neu", [](Form1& f) { f.mnuFNew_Click(); }, "Neue Datei"},
        {"Schließen", [](Form1& f) { f.mnuFClose_Click(); }, "Datei Schließen"},
    };
    for (const Case& c : cases) {
        form->Textbox1[4]->setValue(5);
        form->Zuordnen();
        form->DataSaved() = 0;
        messages.expectExactly(kSaveQuestion, QString::fromUtf8(c.title), platform::vbYes);
        dialogs->cancelFile();
        c.command(*form);
        EXPECT_EQ(m().ColumnHeight, 5.0f) << c.what;
        EXPECT_EQ(programEnds, 0) << c.what;
        EXPECT_TRUE(form->PendingFileCommand.isEmpty()) << c.what;
        EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr) << c.what;
    }
    // Yes and a save: the new position follows.
    form->DataSaved() = 0;
    messages.expectExactly(kSaveQuestion, QStringLiteral("Neue Datei"), platform::vbYes);
    dialogs->answerFile(file(QStringLiteral("vorher")));
    form->mnuFNew_Click();
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("vorher.ps3"))));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("vorher.abc"))));
    EXPECT_EQ(m().ColumnHeight, 3.0f);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Neue Datei"));
    closeProjectDialog();
}

// Load rows the calculation cannot take (a bar point load 0,5 m below the
// foot, a node load of kind 3) stand in the tables as read, and so does a
// negative height; the result lines name it, and a save writes no
// load-transfer file, removing an old one: its foot values would leave the
// rows out, or take the self weight as an uplift.
TEST_F(Timbercolumn, AnInputTheCalculationCannotTakeWritesNoLoadTransfer)
{
    const struct {
        const char* what;
        float height, start, nodeKind;
        const char* reason;
    } cases[] = {
        {"load rows", 3, -0.5f, 3, "Lastzeile nicht berechenbar"},
        {"height -2,5 m, a point load at 1 m", -2.5f, 1, 1, "H < 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model f;
        f.ColumnHeight = c.height;
        f.BarLoadCount = 1;
        const float row[] = {1, 1, 1, 2, 0, c.start, 0};
        for (int i = 0; i < 7; ++i)
            f.BarLoads(1, i + 1) = row[i];
        f.NodeLoads(2, 1) = c.nodeKind;
        const QByteArray bytes = dataFileBytes(f);
        const QString path = file(QStringLiteral("unter.ps3"));
        const QString transfer = file(QStringLiteral("unter.abc"));
        writeAll(path, bytes);
        writeAll(transfer, "old");
        form->DataSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(m().ColumnHeight, c.height);
        EXPECT_EQ(m().BarLoads(1, 6), c.start);
        EXPECT_EQ(m().NodeLoads(2, 1), c.nodeKind);
        EXPECT_EQ(m().ResultLines[0],
                  QStringLiteral("Spannungen: kein Nachweis möglich (%1)!").arg(QLatin1String(c.reason)));
        form->mnuFSave_Click();
        EXPECT_EQ(form->DataSaved(), 1);
        EXPECT_FALSE(QFileInfo::exists(transfer));
        EXPECT_EQ(readAll(path), bytes);
    }
}

// A negative column on which nothing acts hands zero foot values on; with
// its self weight on, the uplift is a force and no transfer file is written.
TEST_F(Timbercolumn, ANegativeColumnWithoutLoadsWritesZeroFootValues)
{
    const struct {
        const char* what;
        bool selfWeight;
        const char* line;
        bool written;
    } cases[] = {
        {"self weight off", false, "Es wurden keine Lasten eingegeben --> keine Nachweise geführt!!!", true},
        {"self weight on", true, "Spannungen: kein Nachweis möglich (H < 0)!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model f;
        f.ColumnHeight = -2.5f;
        f.IncludeSelfWeight = c.selfWeight;
        f.NodeLoadCount = 0;
        const QString path = file(QStringLiteral("ohne.ps3"));
        const QString transfer = file(QStringLiteral("ohne.abc"));
        writeAll(path, dataFileBytes(f));
        writeAll(transfer, "old");
        form->DataSaved() = 1;
        dialogs->answerFile(path);
        form->mnuFOpen_Click();
        EXPECT_EQ(m().ColumnHeight, -2.5f);
        EXPECT_EQ(m().ResultLines[0], QString::fromUtf8(c.line));
        form->mnuFSave_Click();
        EXPECT_EQ(form->DataSaved(), 1);
        ASSERT_EQ(QFileInfo::exists(transfer), c.written);
        if (!c.written)
            continue;
        common::LoadTransfer back;
        ASSERT_EQ(common::readLoadTransferBytes(readAll(transfer), back), common::LoadTransferRead::Complete);
        for (int a = 1; a <= 4; ++a)
            for (double v : back.foot[std::size_t(a)])
                EXPECT_EQ(v, 0.0) << "action " << a;
    }
}

TEST_F(Timbercolumn, EnterMovesOnFromInputBoxesAndEveryKeyIsAChange)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    QLineEdit* height = form->Textbox1[4]->field();
    height->setFocus();
    settle();
    form->DataSaved() = 1;
    platform::test::pressEnter(height);
    settle();
    EXPECT_FALSE(height->hasFocus());
    EXPECT_EQ(form->DataSaved(), 0);
    form->MaterialBox->setFocus();
    settle();
    form->DataSaved() = 1;
    platform::test::pressEnter(form->MaterialBox);
    settle();
    EXPECT_TRUE(form->MaterialBox->hasFocus());
    EXPECT_EQ(form->DataSaved(), 0);
}

// The unit weight has only an upper limit, and no box cuts a long entry.
TEST_F(Timbercolumn, BoxesTakeNegativeUnitWeightAndLongEntries)
{
    EXPECT_TRUE(platform::test::typeEntry(form->Textbox1[1], QStringLiteral("-2,5")));
    EXPECT_EQ(form->Textbox1[1]->value(), -2.5);
    EXPECT_TRUE(platform::test::typeEntry(form->Textbox7, QStringLiteral("1,2345678")));
    EXPECT_EQ(form->Textbox7->value(), 1.2345678);
}

// The height and the three strengths show and keep a value as entered,
// in no fixed number of decimals.
TEST_F(Timbercolumn, HeightAndStrengthsKeepEveryDecimalEntered)
{
    form->MaterialBox->setListIndex(28);
    settle();
    struct Case {
        platform::ValueBox2* box;
        const char* typed;
        double value;
    } cases[] = {
        {form->Textbox1[4], "3,456", 3.456},
        {form->TextBox2[1], "24,25", 24.25},
        {form->TextBox2[2], "14,125", 14.125},
        {form->TextBox2[3], "21,05", 21.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(c.box->inputenabled());
        EXPECT_TRUE(platform::test::typeEntry(c.box, QString::fromUtf8(c.typed)));
        EXPECT_EQ(c.box->value(), c.value);
        EXPECT_EQ(text(c.box), QString::fromUtf8(c.typed));
    }
    form->Zuordnen();
    EXPECT_FLOAT_EQ(m().ColumnHeight, 3.456f);
    EXPECT_EQ(m().Fmk, 24.25);
    EXPECT_EQ(m().Ft0k, 14.125);
    EXPECT_EQ(m().Fc0k, 21.05);
}

TEST_F(Timbercolumn, MaterialsManagerRefillsTheUserList)
{
    form->MaterialBox->setListIndex(28);
    form->ComProfile_Click();
    auto* d = openWindow<common::Form99>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(form->DataSaved(), 0);
    // Not kept above other programs' windows, also after a resize.
    d->resize(d->width() + 10, d->height());
    settle();
    EXPECT_FALSE(d->topmost());
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    d->Command1_Click();
    settle();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Holzwerte.dat"))));
    EXPECT_EQ(form->ComboMat->ListCount(), state.userMaterials.count());
    EXPECT_EQ(form->ComboMat->ListIndex(), 0);
    EXPECT_EQ(m().UserMaterialIndex, 1);
}

// After a write that fails (the older file still readable) the manager
// opened again shows the list as edited, not the file's.
TEST_F(Timbercolumn, MaterialsManagerKeepsTheEditedListAfterAFailedWrite)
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
    EXPECT_EQ(state.userMaterials.count(), 2);
    d->Command1_Click();
    settle();
}

// A value that comes into a box without a key the window sees marks the
// position changed at once: "&Neu" from the menu leaves no box, yet asks
// and keeps the value on Cancel. A value the program writes marks nothing.
TEST_F(Timbercolumn, AValueEnteredWithoutAKeyMarksThePositionChanged)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    // The strength boxes take input only for "anderes Material".
    form->MaterialBox->setListIndex(kOtherMaterial - 1);
    settle();
    struct Field { const char* what; QLineEdit* field; };
    const Field fields[] = {
        {"column height H", form->Textbox1[4] ? form->Textbox1[4]->field() : nullptr},
        {"buckling factor beta,y", form->Textbox1[0] ? form->Textbox1[0]->field() : nullptr},
        {"unit weight", form->Textbox1[1] ? form->Textbox1[1]->field() : nullptr},
        {"width by", form->Textbox5[0] ? form->Textbox5[0]->field() : nullptr},
        {"width bz", form->Textbox5[1] ? form->Textbox5[1]->field() : nullptr},
        {"strength fm,k", form->TextBox2[1] ? form->TextBox2[1]->field() : nullptr},
        {"modulus G", form->TextBox2[7] ? form->TextBox2[7]->field() : nullptr},
        {"gamma M", form->Textbox7 ? form->Textbox7->field() : nullptr},
    };
    struct Way { const char* what; std::function<void(QLineEdit*)> act; bool marks; };
    const Way ways[] = {
        {"pasted from the context menu", [](QLineEdit* e) { platform::test::pasteOver(e, QStringLiteral("2")); }, true},
        {"dropped or pasted with the middle button",
         [](QLineEdit* e) { platform::test::insertOver(e, QStringLiteral("2")); }, true},
        {"pasted, then the box left", [](QLineEdit* e) { platform::test::pasteAndLeave(e, QStringLiteral("2")); },
         true},
        {"set by the program", [](QLineEdit* e) { platform::test::setByProgram(e, QStringLiteral("2")); }, false}};
    for (const Field& f : fields) {
        ASSERT_NE(f.field, nullptr) << f.what;
        for (const Way& way : ways) {
            f.field->setText(QStringLiteral("1"));
            form->DataSaved() = 1;
            way.act(f.field);
            ASSERT_EQ(platform::test::shownNumber(f.field), 2.0) << f.what << ", " << way.what;
            EXPECT_EQ(form->DataSaved(), way.marks ? 0 : 1) << f.what << ", " << way.what;
            if (!way.marks)
                continue;
            const qsizetype asked = messages.shown().size();
            messages.expect(kSaveQuestion, platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.shown().size(), asked + 1) << f.what << ", " << way.what;
            EXPECT_EQ(messages.pending(), 0) << f.what << ", " << way.what;
            EXPECT_EQ(platform::test::shownNumber(f.field), 2.0) << f.what << ", " << way.what;
        }
    }
}

// The system is stored in the data file: one chosen with the mouse or with
// the arrow keys (which give no character) leaves the saved position
// changed, and "Neu" asks before it drops it. A click on the system already
// chosen, or the program's own setting while a file is read in, changes
// nothing to be saved.
TEST_F(Timbercolumn, AChosenSystemMarksThePositionChanged)
{
    ASSERT_TRUE(platform::test::showActive(form.get()));
    struct Choice {
        const char* what;
        std::size_t from, to; // option buttons, "to" the next one by the arrow key
        int arrow;
        int systemKind;       // as the data file stores it
    };
    const Choice choices[] = {
        {"Pendelstütze", 1, 0, Qt::Key_Up, 1},
        {"Kragstütze", 0, 1, Qt::Key_Down, 2},
        {"Eulerfall 3", 1, 5, Qt::Key_Down, 4},
    };
    struct Way {
        const char* what;
        std::function<void(platform::OptionButton* from, platform::OptionButton* to, int arrow)> act;
    };
    const Way ways[] = {
        {"mouse", [](platform::OptionButton*, platform::OptionButton* to, int) {
             // On the round indicator, left of the caption.
             platform::test::clickIndicator(to);
         }},
        {"arrow key", [](platform::OptionButton* from, platform::OptionButton*, int arrow) {
             from->setFocus(Qt::TabFocusReason);
             platform::test::pressKey(from, arrow);
         }},
    };
    const QString path = file(QStringLiteral("System"));
    dialogs->answerFile(path);
    form->mnuFSave_Click();
    // Saved again under the same name each time.
    const auto saveWith = [&](std::size_t option) {
        ASSERT_EQ(form->windowTitle(), path + QStringLiteral(".ps3"));
        form->Option2[option]->setValue(true);
        form->saveFile(false);
        settle();
    };
    for (const Choice& c : choices) {
        for (const Way& way : ways) {
            saveWith(c.from);
            if (HasFatalFailure())
                return;
            ASSERT_EQ(form->DataSaved(), 1) << c.what << ", " << way.what;
            way.act(form->Option2[c.from], form->Option2[c.to], c.arrow);
            settle();
            ASSERT_TRUE(form->Option2[c.to]->Value()) << c.what << ", " << way.what;
            EXPECT_EQ(m().SystemKind, c.systemKind) << c.what << ", " << way.what;
            EXPECT_EQ(form->DataSaved(), 0) << c.what << ", " << way.what;
            const qsizetype asked = messages.shown().size();
            messages.expect(kSaveQuestion, platform::vbCancel);
            form->mnuFNew_Click();
            EXPECT_EQ(messages.shown().size(), asked + 1) << c.what << ", " << way.what;
            EXPECT_EQ(messages.pending(), 0) << c.what << ", " << way.what;
            EXPECT_EQ(m().SystemKind, c.systemKind) << c.what << ", " << way.what;
        }
        // A click on the system already chosen.
        saveWith(c.to);
        if (HasFatalFailure())
            return;
        platform::test::clickIndicator(form->Option2[c.to]);
        settle();
        EXPECT_EQ(form->DataSaved(), 1) << c.what << ", clicked again";
        // Written by the program while a file is read in.
        saveWith(c.from);
        if (HasFatalFailure())
            return;
        form->LoadingInProgress = true;
        form->Option2[c.to]->setValue(true);
        form->LoadingInProgress = false;
        EXPECT_EQ(form->DataSaved(), 1) << c.what << ", set while reading a file";
    }
}
