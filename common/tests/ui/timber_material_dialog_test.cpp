#include "common/ui/timber_material_dialog.h"

#include "common/testing/pasted_line_ends.h"

#include "platform/core/context.h"
#include "platform/testing/file_access.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/value_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

using namespace common;

namespace {

UserMaterial named(const QString& name, double rho)
{
    UserMaterial m;
    m.values[UserMaterial::Name] = Cell(name);
    // Every value, as the manager stores a material.
    for (int f = UserMaterial::Fmk; f < UserMaterial::RhoK; ++f)
        m.values[std::size_t(f)] = Cell(1.0);
    m.values[UserMaterial::RhoK] = Cell(rho);
    m.extras[UserMaterial::BetaN] = Cell(0.65);
    m.extras[UserMaterial::KertoQ] = Cell(1);
    m.extras[4] = Cell(QStringLiteral("frei"));
    return m;
}

struct Manager : testing::Test {
    QWidget opener;
    UserMaterialTable table;
    int returned = 0;

    QPointer<Form99> open(bool closeBox = false)
    {
        TimberMaterialDialogOptions o;
        o.topmost = false;
        o.closeBox = closeBox;
        o.returned = [this] { ++returned; };
        return showTimberMaterialDialog(&opener, table, o);
    }
    QByteArray file() const
    {
        QFile f(platform::Context::instance().programFile(kUserMaterialFileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(Manager, DeletingTheOnlyMaterialIsRefused)
{
    table.materials = {named(QStringLiteral("A"), 400)};
    QPointer<Form99> d = open();
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_EQ(d->TextBox2[8]->value(), 400);
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Mindestens ein Material muss in der Liste erhalten bleiben!"),
            QStringLiteral("Hinweis"));
        d->Command2[1]->click();
    }
    EXPECT_EQ(table.count(), 1);
    // The fields were reset and locked before the message.
    EXPECT_EQ(d->TextBox2[8]->value(), 1.0);
    EXPECT_EQ(d->TextBox2[9]->value(), 0.8);
    EXPECT_FALSE(d->Command3->isEnabled());
    d->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(opener.isEnabled());
}

TEST_F(Manager, ReturnWritesThirtyOneLinesWithTheExtras)
{
    table.materials = {named(QStringLiteral("A"), 400), named(QStringLiteral("B"), 500)};
    QPointer<Form99> d = open();
    d->Command1->click();
    const QByteArray bytes = file();
    EXPECT_EQ(bytes.count("\r\n"), 31);
    // Material 2's extras close the file whole: beta,n, the flag, the carried text.
    EXPECT_TRUE(bytes.endsWith("0.65\r\n1\r\n\r\n\"frei\"\r\n\r\n")) << bytes.right(40).constData();
    EXPECT_EQ(returned, 1);
}

// With the close box the window leaves keeping the applied edit for the
// run, without writing the file or handing back; without it the user's close
// request leaves the window as it was, and "Zurück" then writes and hands back.
TEST_F(Manager, CloseBoxLeavesWithoutWritingAndWithoutItOnlyZurueckLeaves)
{
    for (const bool closeBox : {true, false}) {
        table.materials = {named(QStringLiteral("A"), 400)};
        ASSERT_TRUE(saveUserMaterialFile(platform::Context::instance().programFile(kUserMaterialFileName), table));
        const QByteArray before = file();
        returned = 0;
        QPointer<Form99> d = open(closeBox);
        EXPECT_EQ(d->controlBox(), closeBox) << closeBox;
        EXPECT_EQ(d->Command1->toolTip(), QStringLiteral("Zurück ")) << closeBox;
        d->Command2[0]->click();
        d->Textbox1->setText(QStringLiteral("Fichte"));
        d->TextBox2[8]->setValue(470);
        d->Command3->click();
        ASSERT_NE(d->windowHandle(), nullptr);
        // as the window manager's close button
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(d->windowHandle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!closeBox) {
            ASSERT_FALSE(d.isNull());
            EXPECT_TRUE(d->isVisible());
            EXPECT_FALSE(opener.isEnabled());
            EXPECT_EQ(returned, 0);
            EXPECT_EQ(file(), before);
            d->Command1->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(d.isNull()) << closeBox;
        EXPECT_TRUE(opener.isEnabled()) << closeBox;
        ASSERT_EQ(table.count(), 1);
        EXPECT_EQ(table.at(1).name(), QStringLiteral("Fichte")) << closeBox;
        EXPECT_EQ(table.at(1).rhoK(), 470) << closeBox;
        EXPECT_EQ(returned, closeBox ? 0 : 1) << closeBox;
        if (closeBox)
            EXPECT_EQ(file(), before);
        else
            EXPECT_TRUE(file().contains("\"Fichte\"\r\n")) << file().left(40).constData();
    }
}

TEST_F(Manager, DeletingMovesTheLaterMaterialsUp)
{
    table.materials = {named(QStringLiteral("A"), 400), named(QStringLiteral("B"), 500),
                       named(QStringLiteral("C"), 600)};
    QPointer<Form99> d = open();
    d->Combo1->setListIndex(1);
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
        platform::vbYes);
    d->Command2[1]->click();
    // The former third moved up with its values.
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table.at(2).name(), QStringLiteral("C"));
    EXPECT_EQ(table.at(2).rhoK(), 600);
    d->Command1->click();
    EXPECT_EQ(returned, 1);
}

TEST_F(Manager, FiftyMaterialsDisableAdding)
{
    table.materials.assign(49, named(QStringLiteral("M"), 420));
    QPointer<Form99> d = open();
    EXPECT_TRUE(d->Command2[2]->isEnabled());
    d->Command2[2]->click();
    d->Textbox1->setText(QStringLiteral("Neu"));
    d->TextBox2[8]->setValue(455);
    d->Check1->setChecked(false);
    d->Command3->click();
    ASSERT_EQ(table.count(), 50);
    EXPECT_EQ(table.at(50).name(), QStringLiteral("Neu"));
    EXPECT_EQ(table.at(50).rhoK(), 455);
    EXPECT_EQ(table.at(50).extras[UserMaterial::BetaN].num(), 0.8);
    EXPECT_FALSE(table.at(50).isKertoQ());
    EXPECT_TRUE(table.at(50).extras[4].isEmpty());
    EXPECT_FALSE(d->Command2[2]->isEnabled());
    // After taking it over the list shows material 1.
    EXPECT_EQ(d->SelectedMaterial, 1);
    EXPECT_EQ(d->TextBox2[8]->value(), 420);
    d->Command1->click();

    QPointer<Form99> again = open();
    EXPECT_FALSE(again->Command2[2]->isEnabled());
    again->Combo1->setListIndex(3);
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("wirklich gelöscht"), platform::vbYes);
    again->Command2[1]->click();
    EXPECT_TRUE(again->Command2[2]->isEnabled());
    again->Command1->click();
}

TEST_F(Manager, EditingStoresTheBoxesByTheirFields)
{
    table.materials = {named(QStringLiteral("A"), 400)};
    QPointer<Form99> d = open();
    d->Command2[0]->click();
    EXPECT_TRUE(d->Textbox1->isEnabled());
    d->Textbox1->setText(QStringLiteral("Douglasie"));
    const double values[10] = {2.5, 24, 14, 21, 2.5, 11000, 0.4, 690, 450, 0.7};
    for (int i = 0; i < 10; ++i)
        d->TextBox2[std::size_t(i)]->setValue(values[i]);
    d->Command3->click();
    const UserMaterial& m = table.at(1);
    EXPECT_EQ(m.name(), QStringLiteral("Douglasie"));
    EXPECT_EQ(m.values[UserMaterial::Fvk].num(), 2.5);
    EXPECT_EQ(m.values[UserMaterial::Fmk].num(), 24);
    EXPECT_EQ(m.values[UserMaterial::Ft0k].num(), 14);
    EXPECT_EQ(m.values[UserMaterial::Fc0k].num(), 21);
    EXPECT_EQ(m.values[UserMaterial::Fc90k].num(), 2.5);
    EXPECT_EQ(m.values[UserMaterial::E0mean].num(), 11000);
    EXPECT_EQ(m.values[UserMaterial::Ft90k].num(), 0.4);
    EXPECT_EQ(m.values[UserMaterial::Gmean].num(), 690);
    EXPECT_EQ(m.rhoK(), 450);
    EXPECT_EQ(m.extras[UserMaterial::BetaN].num(), 0.7);
    EXPECT_TRUE(m.isKertoQ());
    EXPECT_EQ(m.extras[4].str(), QStringLiteral("frei"));
    d->Command1->click();
}

// A name of 41 characters, one more than the box takes typed (a file may
// hold one), is shown whole, and "Übernehmen" and "Zurück" write it whole;
// typing takes no character beyond 40.
TEST_F(Manager, ANameLongerThanTheBoxIsShownAndWrittenWhole)
{
    const QString name = QStringLiteral("Brettschichtholz aus Fichte, Güte GL 24 h");
    ASSERT_EQ(name.size(), 41);
    table.materials = {named(name, 380)};
    QPointer<Form99> d = open();
    EXPECT_EQ(d->Textbox1->text(), name);
    d->Command2[0]->click(); // "Material bearbeiten"
    EXPECT_EQ(d->Textbox1->text(), name);
    d->Textbox1->end(false);
    platform::test::typeText(d->Textbox1, QStringLiteral("x"));
    EXPECT_EQ(d->Textbox1->text(), name);
    d->Command3->click(); // "Übernehmen"
    EXPECT_EQ(table.at(1).name(), name);
    d->Command1->click(); // "Zurück"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UserMaterialTable back;
    QString problem;
    ASSERT_TRUE(readUserMaterialBytes(file(), back, &problem)) << problem.toStdString();
    EXPECT_EQ(back.at(1).name(), name);

    // Typed from empty, the 41st character does not go in.
    d = open();
    d->Command2[2]->click(); // "Neues Material anlegen"
    platform::test::typeText(d->Textbox1, name);
    EXPECT_EQ(d->Textbox1->text(), name.left(40));
    d->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A write that fails leaves the older file readable; the manager opened
// again shows the list as edited, not the file's.
TEST_F(Manager, OpeningAgainAfterAFailedWriteShowsTheEditedList)
{
    table.materials = {named(QStringLiteral("A"), 400)};
    ASSERT_TRUE(saveUserMaterialFile(platform::Context::instance().programFile(kUserMaterialFileName), table));
    const QByteArray before = file();
    QPointer<Form99> d = open();
    d->Command2[2]->click();
    d->Textbox1->setText(QStringLiteral("B"));
    d->Command3->click();
    {
        const platform::test::FullDisk full(10);
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Die Datei Holzwerte.dat konnte nicht gespeichert werden !"),
            QStringLiteral(" Fehler"));
        d->Command1->click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(file(), before);
    d = open();
    ASSERT_EQ(d->Combo1->ListCount(), 2);
    EXPECT_EQ(d->Combo1->List(1), QStringLiteral("B"));
    EXPECT_EQ(table.count(), 2);
    d->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Halle" CR LF "Süd" pasted into the name of a material: the file reads
// back whole with "Halle Süd" as its name.
TEST_F(Manager, APastedLineEndReadsBackAsABlank)
{
    table.materials = {named(QStringLiteral("A"), 400)};
    QPointer<Form99> d = open();
    d->Command2[0]->click();
    ASSERT_TRUE(common::test::pasteIntoEveryTextBox(d));
    d->Command3->click();
    d->Command1->click();

    UserMaterialTable back;
    QString problem;
    ASSERT_TRUE(readUserMaterialBytes(file(), back, &problem)) << problem.toStdString();
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.at(1).name(), common::test::pastedAsOneLine());
}

// A file refused at the start stays on disk for the user to mend: "Zurück"
// leaves it while the manager changed nothing, and writes the table once
// it did (a new material, a deletion, an applied edit).
TEST_F(Manager, ARefusedFileStaysUntilTheTableIsChanged)
{
    const QString path = platform::Context::instance().programFile(kUserMaterialFileName);
    const QByteArray damaged = "2\r\n\"Eiche\"\r\nzwei\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n690\r\n\"Buche\"\r\n";
    const auto loadDamaged = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
        f.close();
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral(" wurde nicht gelesen"));
        loadUserMaterialTable(table);
        ASSERT_EQ(messages.shown().size(), 1);
    };
    loadDamaged();
    ASSERT_EQ(table.count(), 1);
    QPointer<Form99> d = open();
    // Looking at the material or opening it for editing changes nothing.
    d->Command2[0]->click();
    d->Combo1_Click();
    d->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(file(), damaged);
    // Opened again without a change: the file still stays.
    d = open();
    d->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(file(), damaged);

    struct Change {
        const char* what;
        std::function<void(Form99&)> make;
        int count;
    } changes[] = {
        {"applied edit",
         [](Form99& f) {
             f.Command2[0]->click();
             f.Textbox1->setText(QStringLiteral("Fichte"));
             f.Command3->click();
         },
         1},
        {"new material",
         [](Form99& f) {
             f.Command2[2]->click();
             f.Textbox1->setText(QStringLiteral("Fichte"));
             f.Command3->click();
         },
         2},
    };
    for (const Change& c : changes) {
        loadDamaged();
        d = open();
        c.make(*d);
        d->Command1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserMaterialTable back;
        QString problem;
        ASSERT_TRUE(readUserMaterialBytes(file(), back, &problem)) << c.what << " " << problem.toStdString();
        EXPECT_EQ(back.count(), c.count) << c.what;
        EXPECT_EQ(back.at(c.count).name(), QStringLiteral("Fichte")) << c.what;
    }
    // A deletion: only a table of more than one material has one.
    loadDamaged();
    table.materials = {named(QStringLiteral("A"), 400), named(QStringLiteral("B"), 500)};
    d = open();
    {
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("wirklich gelöscht"), platform::vbYes);
        d->Command2[1]->click();
    }
    d->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UserMaterialTable back;
    ASSERT_TRUE(readUserMaterialBytes(file(), back));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.at(1).name(), QStringLiteral("B"));
}

// A value held as a text that is no number leaves its box at the selection
// step's 1.0 (0.8 for beta,n), and "Zurück" writes it back as held.
TEST_F(Manager, ATextValueLeavesItsBoxAndIsWrittenBackAsHeld)
{
    table.materials = {named(QStringLiteral("A"), 400)};
    table.at(1).values[UserMaterial::Fmk] = Cell(QStringLiteral("hoch"));
    table.at(1).extras[UserMaterial::BetaN] = Cell(QStringLiteral("schnell"));
    QPointer<Form99> d = open();
    EXPECT_EQ(d->TextBox2[1]->value(), 1.0); // fm,k
    EXPECT_EQ(d->TextBox2[9]->value(), 0.8); // beta,n
    EXPECT_EQ(d->TextBox2[8]->value(), 400);
    d->Command1->click();
    const QByteArray bytes = file();
    EXPECT_TRUE(bytes.startsWith("1\r\n\"A\"\r\n\"hoch\"\r\n1\r\n")) << bytes.left(40).constData();
    EXPECT_TRUE(bytes.contains("\r\n400\r\n\"schnell\"\r\n1\r\n")) << bytes.constData();
}

// "Material bearbeiten" shows the selected material again: a box whose value
// is a text keeps what it showed (here typed after "Neues Material
// anlegen"), and "Übernehmen" stores what the boxes show.
TEST_F(Manager, EditingLeavesTheBoxOfATextValueAsItStands)
{
    table.materials = {named(QStringLiteral("A"), 400)};
    table.at(1).values[UserMaterial::Fmk] = Cell(QStringLiteral("hoch"));
    table.at(1).extras[UserMaterial::BetaN] = Cell(QStringLiteral("schnell"));
    QPointer<Form99> d = open();
    d->Command2[2]->click(); // new: every box 1.0, beta,n 0.8
    d->TextBox2[1]->setValue(27);   // fm,k
    d->TextBox2[9]->setValue(0.5);  // beta,n
    d->TextBox2[8]->setValue(510);  // rho,k
    d->Command2[0]->click();
    EXPECT_TRUE(d->TextBox2[1]->isEnabled());
    EXPECT_EQ(d->TextBox2[1]->value(), 27);
    EXPECT_EQ(d->TextBox2[9]->value(), 0.5);
    // The material's numbers are shown again.
    EXPECT_EQ(d->TextBox2[8]->value(), 400);
    EXPECT_EQ(d->TextBox2[2]->value(), 1.0);
    EXPECT_EQ(d->Textbox1->text(), QStringLiteral("A"));
    d->Command3->click();
    ASSERT_EQ(table.count(), 1);
    EXPECT_TRUE(table.at(1).values[UserMaterial::Fmk] == Cell(27.0));
    EXPECT_TRUE(table.at(1).extras[UserMaterial::BetaN] == Cell(0.5));
    EXPECT_DOUBLE_EQ(table.at(1).rhoK(), 400);
    d->Command1->click();
}
