#include "platform/ui/one_line_entries.h"

#include "platform/core/one_line_text.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/wait_until.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QMimeData>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using platform::test::pressEnter;

namespace {

struct LineEndCase {
    const char* what;
    QString text;
    QString line;
};

const LineEndCase kLineEnds[] = {
    {"CR LF", QStringLiteral("Halle\r\nSüd"), QStringLiteral("Halle Süd")},
    {"CR", QStringLiteral("Halle\rSüd"), QStringLiteral("Halle Süd")},
    {"LF", QStringLiteral("Halle\nSüd"), QStringLiteral("Halle Süd")},
    {"U+2028", QStringLiteral("Halle\u2028Süd"), QStringLiteral("Halle Süd")},
    {"U+2029", QStringLiteral("Halle\u2029Süd"), QStringLiteral("Halle Süd")},
    {"LF CR", QStringLiteral("Halle\n\rSüd"), QStringLiteral("Halle  Süd")},
    {"two CR LF at the end", QStringLiteral("Halle\r\n\r\n"), QStringLiteral("Halle  ")},
};

// The ways a text reaches a box: pasted (the context menu's paste), dropped,
// typed through an input method, set by the program.
struct Way {
    const char* what;
    std::function<void(QLineEdit*, const QString&)> put;
};

const Way kWays[] = {
    {"pasted",
        [](QLineEdit* e, const QString& t) {
            QApplication::clipboard()->setText(t);
            e->paste();
        }},
    {"dropped",
        [](QLineEdit* e, const QString& t) {
            QMimeData data;
            data.setText(t);
            const QPoint at(e->width() - 2, e->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &drop);
        }},
    {"typed",
        [](QLineEdit* e, const QString& t) {
            QInputMethodEvent typed;
            typed.setCommitString(t);
            QApplication::sendEvent(e, &typed);
        }},
    {"set by the program", [](QLineEdit* e, const QString& t) { e->setText(e->text() + t); }},
};

// A form with a text box, an editable list and a table, shown, the way the
// programs hold them.
struct Entries {
    platform::Form form;
    QLineEdit* box = new QLineEdit(&form);
    platform::ComboBox* list = new platform::ComboBox(&form);
    QTableWidget* table = new QTableWidget(2, 2, &form);

    Entries()
    {
        list->setEditable(true);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(box);
        layout->addWidget(list);
        layout->addWidget(table);
        form.resize(400, 300);
        platform::test::showActive(&form);
    }

    // The editor of a table cell, opened as a double click opens it.
    QLineEdit* cellEditor(int row, int column)
    {
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        QLineEdit* editor = nullptr;
        platform::test::waitUntil(
            [&] {
                editor = qobject_cast<QLineEdit*>(table->viewport()->focusWidget());
                if (!editor)
                    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
                        if (e->isVisible())
                            editor = e;
                return editor != nullptr;
            },
            "the cell's editor");
        return editor;
    }
};

} // namespace

TEST(OneLineText, EveryLineEndIsOneBlank)
{
    for (const LineEndCase& c : kLineEnds)
        EXPECT_EQ(platform::onOneLine(c.text), c.line) << c.what;
    const QString plain = QStringLiteral("Halle Süd\t");
    EXPECT_EQ(platform::onOneLine(plain), plain);
}

// Whatever way a line end comes into a text box, an editable list or a
// table cell's editor, the box holds and shows one blank in its place (Qt
// alone shows a blank but keeps the line end in the text).
TEST(OneLineEntries, ALineEndInAnyEntryIsOneBlank)
{
    Entries entries;
    for (const Way& way : kWays)
        for (const LineEndCase& c : kLineEnds) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            entries.table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
            QLineEdit* cell = entries.cellEditor(0, 0);
            ASSERT_NE(cell, nullptr);
            for (QLineEdit* e : {entries.box, entries.list->lineEdit(), cell}) {
                e->setText(QStringLiteral("x"));
                e->setCursorPosition(1);
                way.put(e, c.text);
                EXPECT_EQ(e->text(), QStringLiteral("x") + c.line) << e->metaObject()->className();
                EXPECT_EQ(e->displayText(), QStringLiteral("x") + c.line);
                EXPECT_EQ(e->cursorPosition(), 1 + c.line.size());
            }
            // The table takes the cell's entry after Enter, once the event
            // loop runs.
            pressEnter(cell);
            EXPECT_TRUE(platform::test::waitUntil(
                [&] { return entries.table->item(0, 0)->text() == QStringLiteral("x") + c.line; },
                "the cell's entry taken"));
        }
}

// A line end inside a pasted text changes nothing about the Enter key: the
// box reports it, the list takes its entry, the table closes its editor.
TEST(OneLineEntries, EnterStillDoesWhatEnterDoes)
{
    Entries entries;
    QApplication::clipboard()->setText(QStringLiteral("Halle\r\nSüd"));

    int boxEnter = 0;
    QObject::connect(entries.box, &QLineEdit::returnPressed, [&] { ++boxEnter; });
    entries.box->setFocus();
    entries.box->paste();
    pressEnter(entries.box);
    EXPECT_EQ(boxEnter, 1);
    EXPECT_EQ(entries.box->text(), QStringLiteral("Halle Süd"));

    // The editable list adds no entry on Enter.
    int listEnter = 0;
    QObject::connect(entries.list->lineEdit(), &QLineEdit::returnPressed, [&] { ++listEnter; });
    entries.list->setFocus();
    entries.list->lineEdit()->paste();
    pressEnter(entries.list);
    EXPECT_EQ(listEnter, 1);
    EXPECT_EQ(entries.list->currentText(), QStringLiteral("Halle Süd"));
    EXPECT_EQ(entries.list->count(), 0);

    entries.table->setItem(1, 1, new QTableWidgetItem);
    // The table deletes its editor once the entry is taken.
    QPointer<QLineEdit> cell = entries.cellEditor(1, 1);
    ASSERT_NE(cell, nullptr);
    cell->paste();
    pressEnter(cell);
    EXPECT_TRUE(platform::test::waitUntil(
        [&] { return entries.table->item(1, 1)->text() == QStringLiteral("Halle Süd"); }, "the cell's entry taken"));
    EXPECT_TRUE(platform::test::waitUntil([&] { return !cell || !cell->isVisible(); }, "the cell's editor closed"));
}

// A box whose text the program set before it was first shown shows it on
// one line too.
TEST(OneLineEntries, ATextSetBeforeTheBoxIsShown)
{
    platform::Form form;
    auto* box = new QLineEdit(QStringLiteral("Halle\r\nSüd"), &form);
    platform::test::showActive(&form);
    EXPECT_EQ(box->text(), QStringLiteral("Halle Süd"));
}
