#include "ui_test_support.h"

#include "common/core/user_materials.h"
#include "common/testing/user_material_texts.h"
#include "common/ui/timber_material_dialog.h"
#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"
#include "platform/testing/file_access.h"

#include <QLineEdit>

using namespace rafterpurlin;
using rafterpurlin::test::MainWindowTest;
using rafterpurlin::test::openWindow;
using rafterpurlin::test::readAll;
using rafterpurlin::test::settle;
using common::Cell;

namespace {

common::UserMaterialTable tableOf(std::initializer_list<const char*> names)
{
    common::UserMaterialTable t;
    t.materials.clear();
    for (const char* n : names) {
        common::UserMaterial m;
        m.values[common::UserMaterial::Name] = Cell(QString::fromUtf8(n));
        // A material as the manager stores it: every value and both extras.
        for (int f = common::UserMaterial::Fmk; f <= common::UserMaterial::RhoK; ++f)
            m.values[std::size_t(f)] = Cell(1.0);
        m.extras[common::UserMaterial::BetaN] = Cell(0.8);
        m.values[common::UserMaterial::Fmk] = Cell(26.0);
        m.values[common::UserMaterial::Fvk] = Cell(2.5);
        m.extras[common::UserMaterial::KertoQ] = Cell(0);
        t.materials.push_back(m);
    }
    return t;
}

class Manager : public MainWindowTest {
protected:
    void prepareFolder() override
    {
        ASSERT_TRUE(common::saveUserMaterialFile(file(common::kUserMaterialFileName), tableOf({"Eigen A"})));
    }

    common::Form99* open()
    {
        form->MaterialBox->setListIndex(28);
        form->ComProfile->click();
        return openWindow<common::Form99>();
    }
};

} // namespace

TEST_F(Manager, LastMaterialCannotBeDeleted)
{
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    messages.expectExactly(QStringLiteral("Mindestens ein Material muss in der Liste erhalten bleiben!"),
        QStringLiteral("Hinweis"));
    d->Command2_Click(1);
    EXPECT_EQ(d->TextBox2[0]->value(), 1.0);
    EXPECT_EQ(d->TextBox2[9]->value(), 0.8);
    d->Command1_Click();
    settle();
    EXPECT_EQ(form->model().userMaterials.count(), 1);
    EXPECT_TRUE(form->isEnabled());
}

// The file is read at the start only: a material another program wrote
// since is not taken in, and after a write that fails (the older file still
// readable) the manager opened again shows the list as edited.
TEST_F(Manager, OpeningAgainKeepsTheEditedListAfterAFailedWrite)
{
    ASSERT_TRUE(common::saveUserMaterialFile(file(common::kUserMaterialFileName), tableOf({"Eigen A", "Fremd B"})));
    const QByteArray before = readAll(file(common::kUserMaterialFileName));
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Combo1->ListCount(), 1);
    d->Command2_Click(2);
    d->Textbox1->setText(QStringLiteral("Neu C"));
    d->TextBox2[0]->setValue(3.5);
    d->Command3_Click();
    {
        const platform::test::FullDisk full(10);
        messages.expectExactly(QStringLiteral("Die Datei Holzwerte.dat konnte nicht gespeichert werden !"),
            QStringLiteral(" Fehler"));
        d->Command1_Click();
        settle();
    }
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(readAll(file(common::kUserMaterialFileName)), before);
    // The main window's list starts at the first material, its values shown.
    EXPECT_EQ(form->ComboMat->ListCount(), 2);
    EXPECT_EQ(form->ComboMat->List(1), QStringLiteral("Neu C"));
    EXPECT_EQ(form->ComboMat->ListIndex(), 0);
    EXPECT_EQ(form->model().in.UserMaterialIndex, 1);
    EXPECT_EQ(form->TextBox2[1]->value(), 26.0);
    EXPECT_EQ(form->TextBox2[2]->value(), 2.5);
    d = open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Combo1->ListCount(), 2);
    EXPECT_EQ(d->Combo1->List(0), QStringLiteral("Eigen A"));
    EXPECT_EQ(d->Combo1->List(1), QStringLiteral("Neu C"));
    d->Command1_Click();
    settle();
    // The write that works holds the edited list.
    const QByteArray bytes = readAll(file(common::kUserMaterialFileName));
    EXPECT_EQ(bytes.count("\r\n"), 1 + 20 + 10);
    EXPECT_TRUE(bytes.contains("\"Neu C\""));
    EXPECT_FALSE(bytes.contains("\"Fremd B\""));
}

// 49 materials in the file at the start.
// A text in any value of a user material is read and kept as it stands:
// the list shows the material and the file is written back as read.
TEST_F(Manager, AUserMaterialTextIsKeptWhereverItStands)
{
    common::testing::expectTextsRefusedOnlyWhereTaken({
        [this] { form->LoadUserMaterials(); },
        [this] { return form->ComboMat->List(0); },
        [this]() -> const common::UserMaterialTable& { return form->model().userMaterials; },
        {},
        {},
    });
}

// A user fm,k that is a text but no number leaves its box as C30 left it,
// 30; fv,k 2,5 of the file is shown.
TEST_F(Manager, AUserMaterialTextLeavesItsBoxAsItStood)
{
    form->MaterialBox->setListIndex(7);
    EXPECT_EQ(form->TextBox2[1]->value(), 30);
    form->model().userMaterials.at(1).values[common::UserMaterial::Fmk] = Cell(QStringLiteral("hoch"));
    form->MaterialBox->setListIndex(28);
    EXPECT_EQ(form->TextBox2[1]->value(), 30);
    EXPECT_EQ(form->TextBox2[2]->value(), 2.5);
}

class ManagerOf49 : public Manager {
protected:
    void prepareFolder() override
    {
        common::UserMaterialTable t = tableOf({});
        for (int i = 1; i <= 49; ++i) {
            common::UserMaterial m;
            m.values[common::UserMaterial::Name] = Cell(QStringLiteral("M%1").arg(i));
            t.materials.push_back(m);
        }
        ASSERT_TRUE(common::saveUserMaterialFile(file(common::kUserMaterialFileName), t));
    }
};

TEST_F(ManagerOf49, FiftyMaterialsDisableAdding)
{
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Command2[2]->isEnabled());
    d->Command2_Click(2);
    d->Command3_Click();
    EXPECT_FALSE(d->Command2[2]->isEnabled());
    d->Command1_Click();
    settle();
    EXPECT_EQ(form->ComboMat->ListCount(), 50);
}

// The manager's resize does nothing: it stays above its main window only,
// not above every other window.
TEST_F(Manager, TheManagerIsNotKeptOnTop)
{
    common::Form99* d = open();
    ASSERT_NE(d, nullptr);
    d->resize(d->width() + 10, d->height());
    settle();
    EXPECT_FALSE(d->topmost());
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    d->Command1_Click();
    settle();
}
