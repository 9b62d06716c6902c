#include "families/timber/ui/board_manager.h"
#include "programs/timberdiaphragm/app/sheathing_dialog.h"

#include "programs/timberdiaphragm/tests/ui_test_support.h"

#include "common/testing/pasted_line_ends.h"
#include "platform/testing/ui_input.h"
#include "platform/ui/controls.h"

#include <QLineEdit>

#include <string>

using namespace timberdiaphragm;
using namespace timberdiaphragm::test;

namespace {

class BoardManager : public DiaphragmWindow {
protected:
    void beforeLoad() override
    {
        for (const char* name : {"Platte A", "Platte B", "Platte C"}) {
            SheathingMaterialRecord r;
            r[1] = common::Cell(QString::fromLatin1(name));
            // Every value the manager stores, as a file of it holds them.
            for (int f = SheathingMaterialRecord::BoardFvk; f <= SheathingMaterialRecord::BoardKmodNkl2VeryShort; ++f)
                r[f] = common::Cell(1.0);
            r[SheathingMaterialRecord::BoardFvk] = common::Cell(6.8);
            r[SheathingMaterialRecord::BoardFhRule] = common::Cell(5);
            boards.boards.push_back(r);
        }
        boards.BoardCount = 3;
        writeAll(file(BoardFileName), boardFile());
    }

    // What "Plattenwerte.dat" holds at the start.
    virtual QByteArray boardFile() { return boardTableBytes(boards); }

    Form99* openManager()
    {
        form->Command1->click();
        settle();
        sheathing = dynamic_cast<Form4*>(form->openDialog());
        EXPECT_NE(sheathing, nullptr);
        if (!sheathing)
            return nullptr;
        sheathing->ComProfile->click();
        settle();
        auto* m = openWindow<Form99>();
        EXPECT_NE(m, nullptr);
        return m;
    }

    BoardTable boards;
    Form4* sheathing = nullptr;
};

// Two boards with values no box of the manager takes: fv,k 1500, t,req 0.4,
// rule 7, rho,k 0.05, a k,mod of 12 and a fixed fh,1,k of -1.
QByteArray beyondTheBoxes()
{
    QByteArray b = "2\r\n";
    for (const char* name : {"\"Platte weit\"", "\"Platte eng\""}) {
        b += QByteArray(name) + "\r\n";
        for (const char* v : {"1500", "15",  "9.4", "14.8", "0.4", "7",    "3500", "1080", "0.05", "5.5", "12",
                              "0.5",  "0.7", "0.9", "0.3",  "0.4", "0.55", "0.7",  "-1",   "1.1",  "0.9"})
            b += QByteArray(v) + "\r\n";
        for (int j = 23; j <= 30; ++j)
            b += "\r\n";
    }
    return b;
}

class BoardsBeyondTheBoxes : public BoardManager {
protected:
    QByteArray boardFile() override { return beyondTheBoxes(); }
};

// A first board named with 47 characters, more than the 40 the name box
// takes typed.
class LongBoardName : public BoardManager {
protected:
    QByteArray boardFile() override { return boardTableBytes(boards).replace("\"Platte A\"", "\"" + longName() + "\""); }

public:
    static QByteArray longName() { return "OSB/3 Platte 22 mm, Verlegung quer zur Spannung"; }
};

// A file whose fc,k is no number: the start refuses it with a note.
class RefusedBoardFile : public BoardManager {
protected:
    void beforeLoad() override
    {
        messages.expect(QStringLiteral(" wurde nicht gelesen"));
        BoardManager::beforeLoad();
    }
    QByteArray boardFile() override { return damaged(); }
    static QByteArray damaged() { return beyondTheBoxes().replace("\r\n15\r\n", "\r\n1S\r\n"); }
};

// Both boards with a text in ft,k, which nothing calculates with.
class TextInTensileStrength : public BoardManager {
protected:
    QByteArray boardFile() override { return textFile(); }

public:
    static QByteArray textFile() { return beyondTheBoxes().replace("\r\n9.4\r\n", "\r\n\"Zug\"\r\n"); }
};

// A text where the unit weight stands, which nothing here calculates with.
class TextInUnitWeight : public BoardManager {
protected:
    QByteArray boardFile() override { return textFile(); }

public:
    static QByteArray textFile() { return beyondTheBoxes().replace("\r\n5.5\r\n", "\r\n\"abc\"\r\n"); }
};

// Rules written as 2.0 and as 65538, which is 2 in 16 bits.
class RulesAsNumbers : public BoardManager {
protected:
    QByteArray boardFile() override { return rulesFile("2.0"); }

public:
    static QByteArray rulesFile(const QByteArray& first)
    {
        QByteArray b = beyondTheBoxes();
        const qsizetype one = b.indexOf("\r\n7\r\n");
        b.replace(one, 5, "\r\n" + first + "\r\n");
        return b.replace(b.indexOf("\r\n7\r\n", one + 3), 5, "\r\n65538\r\n");
    }
};

// A file whose count is below 1: no board.
class NegativeBoardCount : public BoardManager {
protected:
    QByteArray boardFile() override { return "-3\r\n"; }
};

TEST_F(BoardManager, DeletingShiftsTheChosenBoardsWithoutAWord)
{
    ASSERT_EQ(state.Boards.BoardCount, 3);
    state.model.Sheathing1Material = common::Cell(13);
    state.model.Sheathing1BoardIndex = common::Cell(3);
    state.model.Sheathing2BoardIndex = 1;
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(sheathing->isEnabled());
    EXPECT_EQ(m->Combo1->ListCount(), 3);
    EXPECT_FALSE(m->Textbox1->isEnabled());

    // Board 1 goes: layer 1's board 3 becomes 2; layer 2 named board 1 but
    // does not use a user board, so only its number is cleared.
    m->Combo1->setListIndex(0);
    messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    m->Command2[1]->click();
    settle();
    EXPECT_EQ(state.Boards.BoardCount, 2);
    EXPECT_EQ(state.Boards.at(1).name(), QStringLiteral("Platte B"));
    EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 2);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 0);

    // Board 2 (Platte C) is in use by layer 1: it goes all the same, with
    // no further message.
    m->Combo1->setListIndex(1);
    messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                           platform::vbYes);
    m->Command2[1]->click();
    settle();
    EXPECT_EQ(state.Boards.BoardCount, 1);
    EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 0);

    messages.expectExactly(QStringLiteral("Mindestens ein Material muss in der Liste erhalten bleiben!"),
                           QStringLiteral("Hinweis"));
    m->Command2[1]->click();
    settle();
    EXPECT_EQ(state.Boards.BoardCount, 1);
    m->Command1->click();
    settle();
    EXPECT_TRUE(sheathing->isEnabled());
    EXPECT_EQ(fileLines(readAll(file(BoardFileName))).size(), 31);
    sheathing->Command1->click();
    settle();
}

// Deleting board 1 of 3 moves the later board numbers up and clears the
// number of the board that went; a first board number that is a text that
// is no number, or an empty cell, names no board and stays as it is.
TEST_F(BoardManager, DeletingABoardLeavesATextBoardNumber)
{
    const BoardTable start = state.Boards;
    const struct {
        common::Cell board1, after1;
        std::int16_t board2, after2;
    } cases[] = {
        {common::Cell(3), common::Cell(2), 3, 2},
        {common::Cell(1), common::Cell(0), 1, 0},
        {common::Cell(u"3"), common::Cell(2), 2, 1},
        {common::Cell(u"ja"), common::Cell(u"ja"), 3, 2},
        {common::Cell(u""), common::Cell(u""), 0, 0},
        {common::Cell(), common::Cell(), 2, 1},
        {common::Cell(0), common::Cell(0), 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board1.str().toStdString() + " kind " + std::to_string(int(c.board1.kind())));
        state.Boards = start;
        state.model.Sheathing1Material = common::Cell(13);
        state.model.Sheathing1BoardIndex = c.board1;
        state.model.Sheathing2BoardIndex = c.board2;
        Form99* m = openManager();
        ASSERT_NE(m, nullptr);
        m->Combo1->setListIndex(0);
        messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"), QStringLiteral("Achtung"),
                               platform::vbYes);
        m->Command2[1]->click();
        settle();
        EXPECT_EQ(state.Boards.BoardCount, 2);
        EXPECT_TRUE(state.model.Sheathing1BoardIndex == c.after1) << state.model.Sheathing1BoardIndex.str().toStdString();
        EXPECT_EQ(state.model.Sheathing2BoardIndex, c.after2);
        m->Command1->click();
        settle();
        sheathing->Command1->click();
        settle();
    }
}

// The fixed fh,1,k stands on the line of its option, right of it.
TEST_F(BoardManager, TheFixedEmbedmentBoxStandsBesideTheFifthOption)
{
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    const QRect option(m->Option1[4]->mapTo(m, QPoint(0, 0)), m->Option1[4]->size());
    const QRect box(m->TextBox2[17]->mapTo(m, QPoint(0, 0)), m->TextBox2[17]->size());
    EXPECT_EQ(box.top(), option.top());
    EXPECT_EQ(box.height(), option.height());
    EXPECT_GT(box.left(), option.right());
    m->Command1->click();
    settle();
    sheathing->Command1->click();
    settle();
}

TEST_F(BoardManager, NewBoardStartsFromDefaultsAndListsGoToTheFirstBoard)
{
    state.model.Sheathing1BoardIndex = common::Cell(2);
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(sheathing->Combo1->ListIndex(), 1);
    m->Command2[2]->click();
    EXPECT_TRUE(m->Textbox1->isEnabled());
    EXPECT_TRUE(m->Option1[1]->Value());
    EXPECT_FALSE(m->TextBox2[17]->inputenabled());
    m->Option1[4]->setValue(true);
    EXPECT_TRUE(m->TextBox2[17]->inputenabled());
    m->Option1[1]->setValue(true);
    m->Command3->click();
    settle();
    ASSERT_EQ(state.Boards.BoardCount, 4);
    const SheathingMaterialRecord& r = state.Boards.at(4);
    EXPECT_EQ(r.name(), QString());
    EXPECT_EQ(r[SheathingMaterialRecord::BoardFhRule].num(), 2);
    for (int f : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 20, 21, 22})
        EXPECT_EQ(r[f].num(), 1) << f;
    EXPECT_TRUE(r[23].isEmpty());
    // The list shows material 1 again.
    EXPECT_EQ(m->CurrentMaterial, 1);
    EXPECT_EQ(m->Textbox1->text(), QStringLiteral("Platte A"));

    m->Command1->click();
    settle();
    EXPECT_EQ(sheathing->Combo1->ListCount(), 4);
    EXPECT_EQ(sheathing->Combo1->ListIndex(), 0);
    EXPECT_EQ(sheathing->Combo2->ListIndex(), 0);
    BoardTable reread;
    LoadBoardTable(reread, platform::test::testProgramFolder());
    EXPECT_EQ(reread.BoardCount, 4);
    // A commit without a new choice stores board 1 for both layers.
    sheathing->ComEnde->click();
    settle();
    EXPECT_EQ(form->openDialog(), nullptr);
    EXPECT_EQ(state.model.Sheathing1BoardIndex.num(), 1);
    EXPECT_EQ(state.model.Sheathing2BoardIndex, 1);
}

// A board added after a deletion takes the slot the deletion freed: its
// reserved fields are those the slot held, the moved-up board's after a
// board in the middle went, zeros after the last one went.
TEST_F(BoardManager, ANewBoardTakesTheSlotADeletionFreed)
{
    state.Boards.at(3)[23] = common::Cell(QStringLiteral("frei C"));
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    auto deleteChosen = [&](int listIndex) {
        m->Combo1->setListIndex(listIndex);
        messages.expectExactly(QStringLiteral("Soll das Material wirklich gelöscht werden ?"),
                               QStringLiteral("Achtung"), platform::vbYes);
        m->Command2[1]->click();
        settle();
    };
    auto addDefault = [&] {
        m->Command2[2]->click();
        m->Command3->click();
        settle();
    };

    deleteChosen(0);
    ASSERT_EQ(state.Boards.BoardCount, 2);
    EXPECT_EQ(state.Boards.at(2).name(), QStringLiteral("Platte C"));
    addDefault();
    ASSERT_EQ(state.Boards.BoardCount, 3);
    EXPECT_EQ(state.Boards.at(3).name(), QString());
    EXPECT_EQ(state.Boards.at(3)[SheathingMaterialRecord::BoardFvk].num(), 1);
    EXPECT_EQ(state.Boards.at(3)[23].str(), QStringLiteral("frei C"));
    EXPECT_TRUE(state.Boards.at(3)[24].isEmpty());

    deleteChosen(2);
    ASSERT_EQ(state.Boards.BoardCount, 2);
    addDefault();
    ASSERT_EQ(state.Boards.BoardCount, 3);
    for (int f = 23; f <= 30; ++f) {
        EXPECT_TRUE(state.Boards.at(3)[f].isNumber()) << f;
        EXPECT_EQ(state.Boards.at(3)[f].num(), 0) << f;
    }
    EXPECT_EQ(state.Boards.at(3)[SheathingMaterialRecord::BoardFhRule].num(), 2);

    m->Command1->click();
    settle();
    BoardTable reread;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(readAll(file(BoardFileName)), reread, &problem)) << problem.toStdString();
    ASSERT_EQ(reread.BoardCount, 3);
    EXPECT_EQ(reread.at(3)[23].num(), 0);
    EXPECT_FALSE(reread.at(3)[23].isEmpty());
    sheathing->Command1->click();
    settle();
}

// "Halle" CR LF "Süd" pasted into the name of a board: the file reads back
// whole with "Halle Süd" as its name.
TEST_F(BoardManager, APastedLineEndReadsBackAsABlank)
{
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    m->Command2[0]->click();
    ASSERT_TRUE(common::test::pasteIntoEveryTextBox(m));
    m->Command3->click();
    settle();
    m->Command1->click();
    settle();

    BoardTable reread;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(readAll(file(BoardFileName)), reread, &problem)) << problem.toStdString();
    ASSERT_EQ(reread.BoardCount, 3);
    EXPECT_EQ(reread.at(1).name(), common::test::pastedAsOneLine());
    sheathing->Command1->click();
    settle();
}

// The long name is shown whole, "Übernehmen" and "Zurück" write it whole,
// and typing takes no character beyond 40, nor a double quote.
TEST_F(LongBoardName, IsShownAndWrittenWhole)
{
    const QString name = QString::fromLatin1(longName());
    ASSERT_GT(name.size(), 40);
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Textbox1->text(), name);
    m->Command2[0]->click(); // "Material bearbeiten"
    m->Textbox1->end(false);
    platform::test::typeText(m->Textbox1, QStringLiteral("x"));
    EXPECT_EQ(m->Textbox1->text(), name);
    m->Command3->click(); // "Übernehmen"
    settle();
    m->Command1->click(); // "Zurück"
    settle();
    BoardTable reread;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(readAll(file(BoardFileName)), reread, &problem)) << problem.toStdString();
    EXPECT_EQ(reread.at(1).name(), name);

    sheathing->ComProfile->click();
    settle();
    m = openWindow<Form99>();
    ASSERT_NE(m, nullptr);
    m->Command2[2]->click(); // "Neues Material anlegen"
    platform::test::typeText(m->Textbox1, QStringLiteral("Platte \"B\"") + name);
    EXPECT_EQ(m->Textbox1->text(), (QStringLiteral("Platte B") + name).left(40));
    m->Command1->click();
    settle();
    sheathing->Command1->click();
    settle();
}

// The boards open as they stand, the manager shows them, and "Zurück" writes
// the file back byte for byte.
TEST_F(BoardsBeyondTheBoxes, OpenAndSaveBackByteForByte)
{
    ASSERT_EQ(state.Boards.BoardCount, 2);
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Combo1->ListCount(), 2);
    EXPECT_EQ(m->Textbox1->text(), QStringLiteral("Platte weit"));
    EXPECT_EQ(m->TextBox2[1]->value(), 1500.0);
    EXPECT_EQ(m->TextBox2[3]->value(), 0.4);
    EXPECT_EQ(m->TextBox2[4]->value(), 12.0);
    EXPECT_EQ(m->TextBox2[17]->value(), -1.0);
    EXPECT_TRUE(m->Option1[4]->Value());
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(BoardFileName)), beyondTheBoxes());
    sheathing->Command1->click();
    settle();
}

// 2.0 shows the OSB rule, 65538 the fixed value; both are written back as
// the numbers they are.
TEST_F(RulesAsNumbers, ShowsOneToFourAsTheirRuleAndAnyOtherAsTheFixedValue)
{
    ASSERT_EQ(state.Boards.BoardCount, 2);
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    m->Combo1->setListIndex(1);
    EXPECT_TRUE(m->Option1[4]->Value());
    m->Combo1->setListIndex(0);
    EXPECT_TRUE(m->Option1[1]->Value());
    EXPECT_FALSE(m->Option1[4]->Value());
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(BoardFileName)), rulesFile("2"));
    sheathing->Command1->click();
    settle();
}

// Opening and closing the manager without a change, also after "Material
// bearbeiten" and "Übernehmen" on the empty list, leaves the refused file
// for its repair; a board added replaces it.
TEST_F(RefusedBoardFile, OnlyAChangedTableReplacesTheFile)
{
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(state.Boards.BoardCount, 0);
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Combo1->ListCount(), 0);
    // No board to read the rule from: every box stays open, the fixed
    // fh,1,k one too.
    m->Command2[0]->click();
    EXPECT_TRUE(m->TextBox2[17]->inputenabled());
    EXPECT_TRUE(m->TextBox2[1]->inputenabled());
    m->Command3->click();
    settle();
    m->Command1->click();
    settle();
    EXPECT_TRUE(sheathing->isEnabled());
    EXPECT_EQ(readAll(file(BoardFileName)), damaged());
    EXPECT_TRUE(state.Boards.RefusedFileKept);
    // Once more: still nothing changed, still nothing written.
    sheathing->ComProfile->click();
    settle();
    m = openWindow<Form99>();
    ASSERT_NE(m, nullptr);
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(BoardFileName)), damaged());

    sheathing->ComProfile->click();
    settle();
    m = openWindow<Form99>();
    ASSERT_NE(m, nullptr);
    m->Command2[2]->click();
    m->Textbox1->setText(QStringLiteral("Neu"));
    m->Command3->click();
    settle();
    m->Command1->click();
    settle();
    BoardTable reread;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(readAll(file(BoardFileName)), reread, &problem)) << problem.toStdString();
    ASSERT_EQ(reread.BoardCount, 1);
    EXPECT_EQ(reread.at(1).name(), QStringLiteral("Neu"));
    EXPECT_FALSE(state.Boards.RefusedFileKept);
    EXPECT_EQ(sheathing->Combo1->ListCount(), 1);
    sheathing->Command1->click();
    settle();
}

// The lists stay empty, closing writes the count back, and a board added
// becomes board 1.
TEST_F(NegativeBoardCount, ListsNoBoardAndAddsTheFirst)
{
    ASSERT_EQ(state.Boards.BoardCount, -3);
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Combo1->ListCount(), 0);
    EXPECT_EQ(sheathing->Combo1->ListCount(), 0);
    EXPECT_TRUE(m->Command2[2]->isEnabled());
    m->Command2[0]->click();
    EXPECT_TRUE(m->TextBox2[17]->inputenabled());
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(BoardFileName)), QByteArray("-3\r\n"));

    sheathing->ComProfile->click();
    settle();
    m = openWindow<Form99>();
    ASSERT_NE(m, nullptr);
    m->Command2[2]->click();
    m->Textbox1->setText(QStringLiteral("Neu"));
    m->Command3->click();
    settle();
    EXPECT_EQ(state.Boards.BoardCount, 1);
    EXPECT_EQ(m->Combo1->ListCount(), 1);
    m->Command1->click();
    settle();
    BoardTable reread;
    QString problem;
    ASSERT_TRUE(readBoardTableBytes(readAll(file(BoardFileName)), reread, &problem)) << problem.toStdString();
    ASSERT_EQ(reread.BoardCount, 1);
    EXPECT_EQ(reread.at(1).name(), QStringLiteral("Neu"));
    EXPECT_EQ(sheathing->Combo1->ListCount(), 1);
    sheathing->Command1->click();
    settle();
}

// The file opens, the ft,k box keeps the value it had, and "Zurück" writes
// the text back.
TEST_F(TextInTensileStrength, OpensAndSavesTheTextBack)
{
    ASSERT_EQ(state.Boards.BoardCount, 2);
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Textbox1->text(), QStringLiteral("Platte weit"));
    EXPECT_EQ(m->TextBox2[2]->value(), 1.0);
    EXPECT_EQ(m->TextBox2[1]->value(), 1500.0);
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(BoardFileName)), textFile());
    sheathing->Command1->click();
    settle();
}

// The start reads the file without a word, the "Wichte =" box keeps the
// value it had, and "Zurück" writes the text back.
TEST_F(TextInUnitWeight, OpensAndSavesTheTextBack)
{
    ASSERT_EQ(state.Boards.BoardCount, 2);
    EXPECT_EQ(state.Boards.at(2)[SheathingMaterialRecord::BoardUnitWeight].textValue(), QStringLiteral("abc"));
    Form99* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TextBox2[9]->value(), 1.0);
    EXPECT_EQ(m->TextBox2[1]->value(), 1500.0);
    m->Command1->click();
    settle();
    EXPECT_EQ(readAll(file(BoardFileName)), textFile());
    sheathing->Command1->click();
    settle();
}

} // namespace
