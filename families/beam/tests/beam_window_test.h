#pragma once

// The window fixture of the beam programs: the span table (Tabelle1) and the
// load table (Tabelle2) edited as the engineer edits them.

#include "families/beam/app/print_picture_dialogs.h"

#include "common/core/value_cell.h"
#include "common/testing/program_window_test.h"
#include "common/ui/project_data_dialog.h"
#include "common/ui/remarks_dialogs.h"
#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_files.h"
#include "platform/testing/ui_input.h"
#include "platform/testing/widget_test_helpers.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/value_box.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QSize>
#include <QStackedWidget>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace beams::test {

using common::Cell;

// A desktop whose window colour is not its button face.
inline const QColor kOtherWindowColour{250, 240, 200};
inline const QColor kOtherButtonColour{150, 200, 160};

inline void giveOtherDesktopColours(QWidget& w)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, kOtherWindowColour);
    p.setColor(QPalette::Button, kOtherButtonColour);
    w.setPalette(p);
}

// The colour a window paints just right of a control, where none stands.
inline QColor colourBeside(QWidget& window, const QWidget& control)
{
    const QPoint at = control.mapTo(&window, QPoint(control.width() + 4, control.height() / 2));
    return window.grab().toImage().pixelColor(at);
}

// Each cantilever length box of a beam window stands on the line of its
// " Kragarm" option, beside it and inside its frame, at every window size.
template <class Form>
void expectCantileverBoxesBesideTheirOptions(Form& form)
{
    form.show();
    for (const QSize size : {QSize(1024, 768), QSize(1280, 960)}) {
        form.resize(size);
        platform::test::settle();
        const std::pair<QWidget*, QWidget*> pairs[] = {{form.Option1[2], form.Textbox1[0]},
                                                       {form.Option2[2], form.Textbox1[1]}};
        for (const auto& [option, box] : pairs) {
            EXPECT_EQ(box->y(), option->y()) << size.width();
            EXPECT_GE(box->x(), option->x() + option->sizeHint().width()) << size.width();
            EXPECT_LE(box->geometry().right(), box->parentWidget()->width()) << size.width();
        }
    }
}

// A window too low for the tab area keeps the tab area's and the pages'
// heights, while the tab area's top (scroll bar's foot + 120) and width
// (window - 360) and the pages' widths (240 narrower) follow the window.
template <class Form>
void expectTooLowWindowKeepsOnlyTheTabAreasHeight(Form& form, std::initializer_list<QWidget*> pages)
{
    form.show();
    form.resize(QSize(1280, 1024));
    platform::test::settle();
    const double oldHeight = platform::twipsHeight(form.SSTab1);
    const double oldPageHeight = platform::twipsHeight(form.Frame5);
    ASSERT_GT(oldHeight, 0);
    form.resize(QSize(1000, 40));
    platform::test::settle();
    const double w = platform::twipsWidth(&form), h = platform::twipsHeight(&form);
    const double top = platform::twipsTop(form.HScroll1) + platform::twipsHeight(form.HScroll1) + 120;
    ASSERT_LT(h - top - 1200, 0);
    EXPECT_NEAR(platform::twipsTop(form.SSTab1), top, 15); // one pixel
    EXPECT_NEAR(platform::twipsWidth(form.SSTab1), w - 360, 15);
    EXPECT_NEAR(platform::twipsHeight(form.SSTab1), oldHeight, 15);
    for (QWidget* f : pages) {
        EXPECT_NEAR(platform::twipsWidth(f), w - 360 - 240, 30) << f->objectName().toStdString();
        EXPECT_NEAR(platform::twipsHeight(f), oldPageHeight, 15) << f->objectName().toStdString();
    }
    form.hide();
}

// At the window's start size (15360 x 11520 twips) the drawing frame stands
// at (120, 60), 14895 x 5775 twips (the toolbar stands above the client area),
// and every control shown on a tab page lies wholly inside that page and
// inside each frame that holds it, so each can be seen and reached.
template <class Form>
void expectDrawingFrameAndPagesAtTheStartSize(Form& form, std::initializer_list<QWidget*> pages)
{
    form.show();
    form.resize(QSize(1024, 768));
    platform::test::settle();
    QWidget* frame = form.Picture2;
    EXPECT_NEAR(platform::twipsLeft(frame), 120, 15);
    EXPECT_NEAR(platform::twipsTop(frame), 60, 15);
    EXPECT_NEAR(platform::twipsWidth(frame), 14895, 15);
    EXPECT_NEAR(platform::twipsHeight(frame), 5775, 15);
    for (QWidget* f : pages) {
        QWidget* page = f->parentWidget();
        ASSERT_NE(page, nullptr);
        form.SSTab1->setTab(form.SSTab1->indexOf(page));
        platform::test::settle();
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(page) || w->isWindow())
                continue;
            // The controls themselves: each holder up to the page is a frame
            // or a plain box in a frame, not a control's own inner parts.
            bool control = true;
            for (QWidget* h = w->parentWidget(); control && h != page; h = h->parentWidget())
                control = qobject_cast<QGroupBox*>(h)
                    || (h->metaObject() == &QWidget::staticMetaObject && h->objectName().isEmpty()
                        && qobject_cast<QGroupBox*>(h->parentWidget()));
            if (!control)
                continue;
            const QRect inPage(w->mapTo(page, QPoint(0, 0)), w->size());
            EXPECT_TRUE(page->rect().contains(inPage))
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " on "
                << f->objectName().toStdString() << " at " << inPage.x() << "," << inPage.y() << " "
                << inPage.width() << "x" << inPage.height() << " of " << page->width() << "x" << page->height();
            for (QWidget* holder = w->parentWidget(); holder && holder != page; holder = holder->parentWidget()) {
                const QRect inHolder(w->mapTo(holder, QPoint(0, 0)), w->size());
                EXPECT_TRUE(holder->rect().contains(inHolder))
                    << w->metaObject()->className() << " " << w->objectName().toStdString() << " in "
                    << holder->metaObject()->className() << " " << holder->objectName().toStdString();
            }
        }
    }
    form.SSTab1->setTab(0);
    form.hide();
}

// A window started with the test file `fixture` handed over (as fileName in
// the program folder, named in "Posdat.dat"): it opens the file instead of
// the project dialog and empties the hand-over; checks(form, model, path)
// looks at what was read. The window then closes without a question.
template <class Form, class Model, class Checks>
void startWithHandedOverFile(const char* fixture, const QString& fileName, Checks checks)
{
    using platform::test::readAll;
    using platform::test::writeAll;
    platform::test::ScriptedMessages messages;
    platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    const QString target = platform::test::testProgramFolder() + fileName;
    ASSERT_TRUE(QFile::copy(platform::test::fixturePath(fixture), target));
    const QString posdat = platform::test::testProgramFolder() + QStringLiteral("Posdat.dat");
    writeAll(posdat, "\"" + target.toUtf8() + "\"\r\n");
    Model model;
    {
        Form form(model);
        form.load();
        platform::test::settle();
        EXPECT_EQ(platform::test::openWindow<common::ProjectDataDialog>(), nullptr);
        EXPECT_TRUE(form.HandedOverFileOpened);
        checks(form, model, target);
        EXPECT_EQ(readAll(posdat), QByteArray("\"\"\r\n"));
        model.DataSaved = 1;
        model.suite.CloseConfirmed = true;
    }
    platform::test::settle();
}

// A window started with "Posdat.dat" naming a file that does not exist:
// after the message the new position has no file, so "Speichern" asks for
// a name, and the extension alone is never written.
template <class Form, class Model>
void startWithMissingHandedOverFile(const QString& extension)
{
    using platform::test::writeAll;
    platform::test::ScriptedMessages messages;
    platform::ScriptedDialogs dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    const QString folder = platform::test::testProgramFolder();
    const QString missing = folder + QStringLiteral("fehlt") + extension;
    const QString own = folder + QStringLiteral("pos") + extension;
    writeAll(folder + QStringLiteral("Posdat.dat"), "\"" + missing.toUtf8() + "\"\r\n");
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    Model model;
    {
        messages.expect(QStringLiteral("Die Datei konnte nicht gelesen werden"));
        Form form(model);
        form.load();
        platform::test::settle();
        EXPECT_EQ(messages.pending(), 0);
        EXPECT_EQ(model.suite.project.CurrentFileName.str(), QString());
        dialogs.answerFile(own);
        form.mnuFSave_Click();
        EXPECT_EQ(dialogs.fileRequests().size(), 1U);
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_TRUE(QFileInfo::exists(own));
        EXPECT_FALSE(QFileInfo::exists(folder + extension));
        EXPECT_FALSE(QFileInfo::exists(missing));
        model.suite.CloseConfirmed = true;
    }
    platform::test::settle();
    QDir::setCurrent(before);
}

// The span lengths a beam model holds, span 1 first.
template <class Model>
std::vector<double> spanLengths(const Model& m)
{
    std::vector<double> v;
    for (int i = 1; i <= m.SpanCount; ++i)
        v.push_back(m.spanLength(i));
    return v;
}

template <class Form, class State>
class BeamWindowTest : public common::test::ProgramWindowTest<Form, State> {
protected:
    // Writes load rows into the table as an edit would and ends the edit.
    void editLoads(const std::vector<std::array<double, 10>>& rows)
    {
        Form& f = *this->form;
        f.Tabelle2_OnStartEditing();
        f.Tabelle2->setRows(int(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 1; c <= 10; ++c)
                f.Tabelle2->setValue(Cell(int(r) + 1), Cell(c),
                                     c == 2 ? Cell::int16(std::int16_t(rows[r][c - 1])) : Cell(rows[r][c - 1]));
        f.Tabelle2_OnEndEditing();
    }

    // The remarks are part of the file: taking changed lines over in the
    // remarks dialog that open shows marks the position changed (saved 0), a
    // visit that changes nothing leaves it saved.
    template <class Flag>
    void expectRemarksDialogMarksOnlyAChange(const std::function<void()>& open, Flag& saved)
    {
        const struct {
            const char* what;
            QString text; // empty: the text as the dialog shows it
            int saved;
        } cases[] = {{"unchanged", QString(), 1}, {"a line added", QStringLiteral("Neue Zeile"), 0}};
        for (const auto& c : cases) {
            saved = 1;
            open();
            auto* d = platform::test::openWindow<common::PositionRemarksDialog>();
            ASSERT_NE(d, nullptr) << c.what;
            if (!c.text.isEmpty())
                d->Text1->setPlainText(c.text);
            d->ComBem->click();
            platform::test::settle();
            EXPECT_EQ(saved, c.saved) << c.what;
        }
    }

    // The window's menu command of that caption, to trigger as a click or
    // its key would.
    QAction* menuAction(const QString& caption)
    {
        for (QAction* a : this->form->template findChildren<QAction*>())
            if (a->text() == caption)
                return a;
        return nullptr;
    }

    // The cursor in span 2's cell, whose end of editing processes the
    // messages waiting then; the position then counts as saved.
    template <class Flag>
    void enterSpan2Saved(Flag& saved)
    {
        Form& f = *this->form;
        f.Tabelle1->Picture2_MouseDown(1, 0, 1000, 400);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f.Tabelle1->textEditor(0)->field());
        saved = 1;
    }

    // Queues, for when the event loop turns, the file menu command of that
    // caption, or else toolbar button `button`; `first` runs just before it.
    void postFileCommand(const QString& menu, int button, const std::function<void()>& first = {})
    {
        Form& f = *this->form;
        QAction* command = menu.isEmpty() ? nullptr : menuAction(menu);
        ASSERT_TRUE(menu.isEmpty() || command != nullptr) << menu.toStdString();
        QTimer::singleShot(0, &f, [&f, command, button, first] {
            if (first)
                first();
            if (command)
                command->trigger();
            else
                f.Toolbar1_ButtonClick(button);
        });
    }

    // After a "Neu" or a "S&peichern unter" run in a fill, with the project
    // data up: they are closed, which lets "S&peichern unter" ask for its
    // name, and a new position is saved at once; both go to `saved`, which
    // then names the position and the caption.
    void closeProjectDataAndSaveUnder(const QString& saved, bool renews)
    {
        Form& f = *this->form;
        this->dialogs->answerFile(saved);
        this->closeProjectDialog();
        if (renews)
            f.mnuFSave_Click();
        platform::test::settle();
        EXPECT_EQ(this->dialogs->pending(), 0);
        EXPECT_EQ(f.model().suite.project.CurrentFileName.str(), saved);
        EXPECT_EQ(f.windowTitle(), saved);
    }

    // Span lengths as an edit of the spans table would leave them.
    void editSpans(const std::vector<double>& lengths)
    {
        Form& f = *this->form;
        f.Tabelle1_GotFocus();
        f.Tabelle1->Refresh();
        f.Tabelle1->setRows(int(lengths.size()));
        for (std::size_t i = 0; i < lengths.size(); ++i)
            f.Tabelle1->setValue(Cell(int(i) + 1), Cell(1), Cell(lengths[i]));
        f.Tabelle1_OnEndEditing();
    }

    // Column c of the load table.
    std::vector<double> column(int c)
    {
        std::vector<double> v;
        for (int r = 1; r <= this->form->Tabelle2->Rowcount(); ++r)
            v.push_back(this->form->Tabelle2->Value(Cell(r), Cell(c)).num());
        return v;
    }

    std::vector<double> spans()
    {
        std::vector<double> v;
        for (int r = 1; r <= this->form->Tabelle1->Rowcount(); ++r)
            v.push_back(this->form->Tabelle1->Value(Cell(r), Cell(1)).num());
        return v;
    }

    // The steps below are the same test in every beam program whose file
    // state is DataSaved.

    // After a change (unsaved): "Ja" to the save question, then a cancelled
    // save stops New; a save that cannot be written stops Open before its
    // dialog; a cancelled save keeps the window on Close.
    void yesWithACancelledOrFailedSaveStops(const QString& question)
    {
        using platform::test::openWindow;
        Form& f = *this->form;
        this->messages.expect(question, platform::vbYes);
        this->dialogs->cancelFile();
        f.mnuFNew_Click();
        EXPECT_EQ(f.Tabelle1->Rowcount(), 2);
        EXPECT_EQ(openWindow<common::ProjectDataDialog>(), nullptr);

        this->messages.expect(question, platform::vbYes);
        this->dialogs->answerFile(this->file(QStringLiteral("voll")));
        this->messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
        platform::Context::instance().setDiskFault(platform::DiskFault{50, false});
        f.mnuFOpen_Click();
        platform::Context::instance().setDiskFault(platform::DiskFault{});
        EXPECT_EQ(this->state.DataSaved, 0);
        EXPECT_EQ(this->dialogs->pending(), 0); // no open dialog followed

        f.CmDialog1.FileName.clear();
        this->messages.expect(question, platform::vbYes);
        this->dialogs->cancelFile();
        f.mnuFClose_Click();
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(this->messages.pending(), 0);
    }

    // A value pasted into a cell of the span or load table (from the context
    // menu, or dropped or middle-click pasted) presses no key the window
    // sees; a file command chosen straight after takes the cell's entry, so
    // the value reaches the table and the input and the position asks to be
    // saved. `saved` is the program's file-saved flag, `span` span 1's
    // length as the table shows it; `spanInInput`
    // and `loadInInput` read span 1's length and load row 1's G left from the
    // program's input.
    void aCellValueWithoutAKeyIsTakenByTheFileMenu(const QString& question, std::int16_t& saved, double span,
                                                   const std::function<double()>& spanInInput,
                                                   const std::function<double()>& loadInInput)
    {
        Form& f = *this->form;
        editSpans({span});
        editLoads({{1, 1, 2, 0, 0, 0, 1, 0, 1, 1}});
        ASSERT_TRUE(platform::test::showActive(&f));
        struct Way {
            const char* what;
            std::function<void(QLineEdit*, const QString&)> put;
        };
        const Way ways[] = {{"pasted from the context menu", platform::test::pasteOver},
                            {"dropped or pasted with the middle button", platform::test::insertOver}};
        const QString commands[] = {QStringLiteral("&Neu"), QStringLiteral("&Öffnen"), QStringLiteral("S&chließen")};
        const auto cellOf = [&](const char* what, auto* table, int column, double value,
                                const std::function<double()>& inInput) {
            for (const Way& way : ways)
                for (const QString& command : commands) {
                    SCOPED_TRACE(std::string(what) + ", " + way.what + ", " + command.toStdString());
                    QWidget* page = table;
                    while (page && f.SSTab1->indexOf(page) < 0)
                        page = page->parentWidget();
                    ASSERT_NE(page, nullptr);
                    f.SSTab1->setTab(f.SSTab1->indexOf(page));
                    QApplication::processEvents();
                    const auto cell = table->textGeometry(column - 1);
                    table->Picture2_MouseDown(1, 0, float(cell.left + cell.width / 2), 130); // row 1
                    QApplication::processEvents();
                    QLineEdit* editor = table->textEditor(column - 1)->field();
                    ASSERT_EQ(QApplication::focusWidget(), editor);
                    saved = 1;
                    value += 1;
                    way.put(editor, QString::number(value));
                    ASSERT_EQ(editor->text(), QString::number(value));
                    // Cancelled: the position stays, holding the pasted value.
                    this->messages.expect(question, platform::vbCancel);
                    QAction* entry = fileMenuEntry(command);
                    ASSERT_NE(entry, nullptr);
                    entry->trigger();
                    EXPECT_EQ(this->messages.pending(), 0) << "no save question";
                    EXPECT_EQ(saved, 0);
                    EXPECT_EQ(table->Value(Cell(1), Cell(column)).num(), value);
                    EXPECT_EQ(inInput(), value);
                    editor->clearFocus();
                    QApplication::processEvents();
                }
        };
        cellOf("span length", f.Tabelle1, 1, span, spanInInput);
        cellOf("load G left", f.Tabelle2, 3, 2, loadInInput);
    }

    QAction* fileMenuEntry(const QString& caption)
    {
        for (QAction* a : this->form->menuBar()->actions())
            if (a->menu())
                for (QAction* entry : a->menu()->actions())
                    if (entry->text() == caption)
                        return entry;
        return nullptr;
    }

    // A save that cannot be written after a change leaves the file as the
    // last save wrote it and the position unsaved.
    void failedSaveKeepsTheOldFile(const QString& name)
    {
        using platform::test::readAll;
        Form& f = *this->form;
        const QString path = this->file(name);
        this->dialogs->answerFile(path);
        f.mnuFSave_Click();
        const QByteArray before = readAll(path);
        ASSERT_FALSE(before.isEmpty());
        f.Com1_Click(0);
        platform::Context::instance().setDiskFault(platform::DiskFault{50, false});
        this->messages.expect(QStringLiteral("konnte nicht gespeichert werden"));
        const bool written = f.saveFile(false);
        platform::Context::instance().setDiskFault(platform::DiskFault{});
        EXPECT_FALSE(written);
        EXPECT_EQ(this->state.DataSaved, 0);
        EXPECT_EQ(readAll(path), before);
    }

    // A file that cannot be opened (missing, or damaged: the program's
    // twelve-span copy of its fixture) leaves the position the name it had:
    // a new position's "Speichern" still asks for a name, an opened one's
    // caption shows its file and its "Speichern" writes that file again;
    // the extension alone is never written.
    void unreadFileLeavesThePositionsName(const QString& extension, const QByteArray& damaged)
    {
        using platform::test::writeAll;
        Form& f = *this->form;
        const QString folder = QDir::currentPath();
        QDir::setCurrent(this->file(QString()));
        const QString own = this->file(QStringLiteral("a") + extension);
        const QString missing = this->file(QStringLiteral("fehlt") + extension);
        const QString bad = this->file(QStringLiteral("kaputt") + extension);
        writeAll(bad, damaged);
        const struct {
            const char* what;
            QString path;
            QString message;
        } unread[] = {
            {"missing", missing, QStringLiteral("Die Datei konnte nicht gelesen werden")},
            {"damaged", bad, QStringLiteral("beschädigt")},
        };
        const auto asked = [&] { return this->dialogs->fileRequests().size(); };
        const auto openUnread = [&](const auto& u) {
            this->dialogs->answerFile(u.path);
            this->messages.expect(u.message);
            f.mnuFOpen_Click();
            EXPECT_EQ(this->messages.pending(), 0);
        };

        for (const auto& u : unread) {
            SCOPED_TRACE(u.what);
            openUnread(u);
            EXPECT_EQ(this->state.suite.project.CurrentFileName.str(), QString());
        }
        // The new position still has no file: the save asks for one.
        std::size_t before = asked();
        this->dialogs->answerFile(own);
        f.mnuFSave_Click();
        EXPECT_EQ(asked(), before + 1);
        EXPECT_EQ(this->dialogs->pending(), 0);
        EXPECT_EQ(f.windowTitle(), own);

        int spans = f.Tabelle1->Rowcount();
        for (const auto& u : unread) {
            SCOPED_TRACE(u.what);
            openUnread(u);
            EXPECT_EQ(f.windowTitle(), own);
            EXPECT_EQ(this->state.suite.project.CurrentFileName.str(), own);
            f.Com1_Click(0);
            ++spans;
            ASSERT_EQ(f.Tabelle1->Rowcount(), spans);
            before = asked();
            f.mnuFSave_Click();
            EXPECT_EQ(asked(), before);
            EXPECT_EQ(f.windowTitle(), own);
        }
        // The position's own file holds the added spans.
        this->dialogs->answerFile(own);
        f.mnuFOpen_Click();
        EXPECT_EQ(f.Tabelle1->Rowcount(), spans);
        EXPECT_FALSE(QFileInfo::exists(this->file(extension)));
        EXPECT_FALSE(QFileInfo::exists(missing));
        QDir::setCurrent(folder);
    }

    // "gesamten Text löschen" and closing the print picture dialog mark the
    // position changed only when they changed the remarks or the picture.
    void remarkClearAndPrintPictureMarkOnlyAChange()
    {
        using platform::test::openWindow;
        using platform::test::settle;
        Form& f = *this->form;
        auto& m = this->state;
        const auto closePicture = [&](const std::function<void(beams::Form12&)>& edit) {
            f.ComGrafik->click();
            auto* d = openWindow<beams::Form12>();
            ASSERT_NE(d, nullptr);
            edit(*d);
            d->Command1->click();
            settle();
        };
        const auto keep = [](beams::Form12&) {};
        const auto pictureOf = [&](const char* path, double width, double height) {
            return [&m, path, width, height] {
                m.PrintPicturePath = QString::fromUtf8(path);
                m.PrintPictureWidth = width;
                m.PrintPictureHeight = Cell(height);
            };
        };
        struct Case {
            const char* what;
            std::function<void()> before, act;
            bool changed;
        };
        const Case cases[] = {
            {"empty box cleared", [&] { f.Text1->clear(); }, [&] { f.ComTextWeg->click(); }, false},
            {"remarks cleared", [&] { f.Text1->setPlainText(QStringLiteral("Zeile 1")); },
             [&] { f.ComTextWeg->click(); }, true},
            {"picture kept", pictureOf("", 100, 100), [&] { closePicture(keep); }, false},
            {"stored picture kept", pictureOf("bild.bmp", 120, 120), [&] { closePicture(keep); }, false},
            {"width typed", pictureOf("bild.bmp", 100, 100),
             [&] { closePicture([](beams::Form12& d) { d.Textbox1[0]->setValue(120); }); }, true},
            // Without a picture no size is printed, so a size alone is no change.
            {"width typed without a picture", pictureOf("", 100, 100),
             [&] { closePicture([](beams::Form12& d) { d.Textbox1[0]->setValue(120); }); }, false},
            {"picture removed", pictureOf("bild.bmp", 100, 100),
             [&] { closePicture([](beams::Form12& d) { d.Command2->click(); }); }, true},
            // A stored size 0 leaves the dialog as 100 x 100: a change of the
            // printed size only where a picture is printed.
            {"size 0 with a picture closed", pictureOf("bild.bmp", 0, 0), [&] { closePicture(keep); }, true},
            {"size 0 without a picture closed", pictureOf("", 0, 0), [&] { closePicture(keep); }, false},
        };
        for (const Case& c : cases) {
            c.before();
            m.DataSaved = 1;
            c.act();
            EXPECT_EQ(m.DataSaved, c.changed ? 0 : 1) << c.what;
        }
        EXPECT_EQ(m.PrintPictureWidth, 100);
        EXPECT_EQ(m.PrintPictureHeight.num(), 100);
    }

    // "Grafik sichern" on toolbar button 33: only an existing file can be
    // named, a new name is refused and asked for again; the file is written
    // as a bitmap only after "Ja"; one that cannot be written (a folder of
    // that name) is reported.
    void screenshotTakesAnExistingFileOnlyAndSaysWhenItFails()
    {
        using platform::test::readAll;
        using platform::test::writeAll;
        Form& f = *this->form;
        const QString path = this->file(QStringLiteral("bild.bmp"));
        this->messages.expect(QStringLiteral("bild.bmp\nDatei nicht gefunden."));
        this->dialogs->answerFile(path).cancelFile();
        f.Toolbar1_ButtonClick(33);
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_EQ(this->dialogs->fileRequests().size(), 2u);
        const platform::FileDialogRequest& r = this->dialogs->fileRequests()[0];
        EXPECT_EQ(r.filter, QStringLiteral("Screenshots (*.bmp)|*.bmp"));
        EXPECT_TRUE(r.title.isEmpty());
        EXPECT_EQ(r.flags, platform::cdlOFNFileMustExist | platform::cdlOFNOverwritePrompt);

        writeAll(path, "alt");
        this->messages.expect(QStringLiteral("bild.bmp ist bereits vorhanden"), platform::vbNo);
        this->dialogs->answerFile(path).cancelFile();
        f.Toolbar1_ButtonClick(33);
        EXPECT_EQ(readAll(path), QByteArray("alt"));

        this->messages.expect(QStringLiteral("bild.bmp ist bereits vorhanden"), platform::vbYes);
        this->dialogs->answerFile(path);
        f.Toolbar1_ButtonClick(33);
        EXPECT_EQ(readAll(path).left(2), QByteArray("BM"));

        const QString folder = this->file(QStringLiteral("ordner.bmp"));
        ASSERT_TRUE(QDir().mkpath(folder));
        this->messages.expect(QStringLiteral("ordner.bmp ist bereits vorhanden"), platform::vbYes);
        this->messages.expect(QStringLiteral("Die Grafik konnte nicht in die Datei"));
        this->dialogs->answerFile(folder);
        f.Toolbar1_ButtonClick(33);
        EXPECT_EQ(this->messages.pending(), 0);
    }

    // Removing a span or all spans leaves no load on a span the beam no
    // longer has, in the table and in the data a save writes; clampNotice:
    // the message of a program that names the loads moved onto the last
    // span, empty where it moves them without one.
    void spanRemovalsLeaveNoLoadOnARemovedSpan(const QString& clampNotice = QString())
    {
        Form& f = *this->form;
        auto row = [](double span) { return std::array<double, 10>{span, 1, 1, 0, 0, 0, 1, 0, 1, 1}; };
        auto onSpans = [&](int spans) {
            EXPECT_EQ(this->state.SpanCount, spans);
            EXPECT_EQ(this->state.LoadCount, f.Tabelle2->Rowcount());
            for (int r = 1; r <= this->state.LoadCount; ++r) {
                EXPECT_GE(this->state.LoadTable(r, 1), 1) << "row " << r;
                EXPECT_LE(this->state.LoadTable(r, 1), spans) << "row " << r;
                EXPECT_EQ(f.Tabelle2->Value(Cell(r), Cell(1)).num(), this->state.LoadTable(r, 1)) << "row " << r;
            }
        };
        editSpans({4, 5, 6});
        editLoads({row(1), row(2), row(3), row(3)});
        f.SelectedSpanRow = 2;
        this->messages.expect(QStringLiteral("Mit Feld 2 wurden auch seine Lasten entfernt"));
        f.Com1_Click(1);
        onSpans(2);
        this->messages.expect(QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?"), platform::vbYes);
        if (!clampNotice.isEmpty())
            this->messages.expect(clampNotice);
        f.Com1_Click(2);
        onSpans(1);
        EXPECT_EQ(this->messages.pending(), 0);
    }

    // "Feld entfernen" on span 2 of three keeps the chosen load row chosen,
    // under its new number where rows before it went with the span, and
    // "Zeile löschen" then deletes that row; where the chosen row itself
    // went, the choice is cleared and "Zeile löschen" deletes nothing.
    // chosenLoadRow: the program's record of the chosen load row.
    void removingASpanKeepsTheChosenLoadRowWithItsRow(int Form::*chosenLoadRow)
    {
        Form& f = *this->form;
        struct Case {
            const char* what;
            std::vector<double> spansBefore;
            int chosenBefore;
            std::vector<double> spansAfter;
            int chosenAfter;
            std::vector<double> spansLeft, marksLeft; // after "Zeile löschen"
        };
        const Case cases[] = {
            {"no load after it", {1, 1, 1}, 3, {1, 1, 1}, 3, {1, 1}, {1, 2}},
            {"loads after it", {1, 3, 3}, 3, {1, 2, 2}, 3, {1, 2}, {1, 2}},
            {"chosen row before its load", {1, 2, 3}, 1, {1, 2}, 1, {2}, {3}},
            {"chosen row after its load", {1, 2, 3}, 3, {1, 2}, 2, {1}, {1}},
            {"chosen row after two of its loads", {2, 1, 2, 3}, 4, {1, 2}, 2, {1}, {2}},
            {"chosen row on it", {1, 2, 3}, 2, {1, 2}, 0, {1, 2}, {1, 3}},
        };
        for (const Case& c : cases) {
            editSpans({4, 5, 6});
            std::vector<std::array<double, 10>> rows;
            // Column 3 marks each row by its place before the removal.
            for (std::size_t i = 0; i < c.spansBefore.size(); ++i)
                rows.push_back({c.spansBefore[i], 1, double(i) + 1, 0, 0, 0, 1, 0, 1, 1});
            editLoads(rows);
            f.Tabelle2->RowLabel_Click(c.chosenBefore);
            ASSERT_EQ(f.*chosenLoadRow, c.chosenBefore) << c.what;
            f.Tabelle1->RowLabel_Click(2);
            if (c.spansAfter.size() < c.spansBefore.size())
                this->messages.expect(QStringLiteral("Mit Feld 2 wurden auch seine Lasten entfernt"));
            f.Com1_Click(1);
            EXPECT_EQ(this->messages.pending(), 0) << c.what;
            EXPECT_EQ(this->state.SpanCount, 2) << c.what;
            EXPECT_EQ(f.*chosenLoadRow, c.chosenAfter) << c.what;
            EXPECT_EQ(column(1), c.spansAfter) << c.what;
            ASSERT_EQ(this->state.LoadCount, int(c.spansAfter.size())) << c.what;
            for (int r = 1; r <= this->state.LoadCount; ++r)
                EXPECT_EQ(this->state.LoadTable(r, 1), c.spansAfter[std::size_t(r - 1)]) << c.what << " row " << r;
            f.Com2_Click(1);
            EXPECT_EQ(column(1), c.spansLeft) << c.what;
            EXPECT_EQ(column(3), c.marksLeft) << c.what;
            EXPECT_EQ(this->messages.pending(), 0) << c.what;
        }
    }

    // "Feld entfernen" takes the loads of its span with it and the later rows move
    // up: each row keeps its own remark, in the table and in the model.
    // rows: three loads of kind 2 on spans 1, 2 and 3, column 3 holding 1, 2, 3.
    void removingASpanKeepsEachLoadRemarkWithItsRow(const std::vector<std::array<double, 10>>& rows)
    {
        Form& f = *this->form;
        struct Case {
            int removed;
            std::vector<QString> remarks;
            std::vector<double> spans, marks;
        };
        const Case cases[] = {
            {1, {QStringLiteral("B"), QStringLiteral("C")}, {1, 2}, {2, 3}},
            {2, {QStringLiteral("A"), QStringLiteral("C")}, {1, 2}, {1, 3}},
            {3, {QStringLiteral("A"), QStringLiteral("B")}, {1, 2}, {1, 2}},
        };
        for (const Case& c : cases) {
            while (f.Tabelle1->Rowcount() < 3)
                f.Com1_Click(0);
            // Column 3 marks each row by its place before the removal.
            editLoads(rows);
            for (int r = 1; r <= 3; ++r)
                f.Tabelle2->setValue(Cell(r), Cell(11), Cell(QString(QChar(u'A' + r - 1))));
            f.TransferInput();
            ASSERT_EQ(this->state.LoadRemarks(2, 3), QStringLiteral("C")) << c.removed;
            f.Tabelle1->RowLabel_Click(c.removed);
            this->messages.expect(QStringLiteral("Mit Feld %1 wurden auch seine Lasten entfernt").arg(c.removed));
            f.Com1_Click(1);
            EXPECT_EQ(this->messages.pending(), 0) << c.removed;
            ASSERT_EQ(this->state.SpanCount, 2) << c.removed;
            ASSERT_EQ(this->state.LoadCount, 2) << c.removed;
            ASSERT_EQ(f.Tabelle2->Rowcount(), 2) << c.removed;
            for (int r = 1; r <= 2; ++r) {
                const std::size_t i = std::size_t(r - 1);
                EXPECT_EQ(this->state.LoadTable(r, 1), c.spans[i]) << c.removed << " row " << r;
                EXPECT_EQ(this->state.LoadTable(r, 3), c.marks[i]) << c.removed << " row " << r;
                EXPECT_EQ(f.Tabelle2->Value(Cell(r), Cell(11)).str(), c.remarks[i]) << c.removed << " row " << r;
                EXPECT_EQ(this->state.LoadRemarks(2, r), c.remarks[i]) << c.removed << " row " << r;
            }
        }
    }

    // "alle Felder entfernen" keeps the span row clicked last: "Feld
    // einfügen" then inserts before it, and where that row is gone the table
    // adds its row at the end, showing what the table still holds there.
    void clearingAllSpansKeepsTheChosenRow()
    {
        Form& f = *this->form;
        const QString question = QStringLiteral("Sollen wirklich alle Felder gelöscht werden ?");
        editSpans({4, 6.5, 3});
        f.SelectedSpanRow = 1;
        this->messages.expect(question, platform::vbYes);
        f.Com1_Click(2);
        EXPECT_EQ(spans(), (std::vector<double>{5}));
        EXPECT_EQ(f.SelectedSpanRow, 1);
        EXPECT_TRUE(f.Com1[3]->isEnabled());
        EXPECT_FALSE(f.Com1[1]->isEnabled());
        f.Com1_Click(3);
        EXPECT_EQ(spans(), (std::vector<double>{5, 5}));
        EXPECT_EQ(this->state.SpanCount, 2);

        editSpans({4, 6.5, 3});
        f.SelectedSpanRow = 3;
        this->messages.expect(question, platform::vbYes);
        f.Com1_Click(2);
        f.Com1_Click(3);
        EXPECT_EQ(spans(), (std::vector<double>{5, 6.5}));
        EXPECT_EQ(this->state.SpanCount, 2);
        EXPECT_EQ(this->state.spanLength(2), 6.5);
        EXPECT_EQ(this->messages.pending(), 0);
    }

    // The tab page that holds control in front, as the user sees it.
    void showPageOf(QWidget* control)
    {
        QWidget* page = control;
        while (page->parentWidget() && !qobject_cast<QStackedWidget*>(page->parentWidget()))
            page = page->parentWidget();
        this->form->SSTab1->setTab(this->form->SSTab1->indexOf(page));
        platform::test::settle();
    }

    // With the focus in either table, a switch to another window and back,
    // or a dialog greying the window and giving it back, neither leaves nor
    // enters the table: the add button that the leave (or the end of the
    // cell's edit) enables stays disabled, and the snapshot the entry takes
    // stays unmade. A Tab on to the remark box then leaves the table, and the
    // move back into it enters it.
    void focusAwayFromTheWindowNeitherLeavesNorEntersATable()
    {
        using platform::test::settle;
        Form& f = *this->form;
        editSpans({4, 6});
        editLoads({{2, 1, 2.5, 0, 0, 0, 1, 0, 1, 1}});
        ASSERT_TRUE(platform::test::showActive(&f));
        settle();
        const auto firstSpan = [&f]() -> double& {
            if constexpr (requires { f.SpanTableSnapshot[1][1]; })
                return f.SpanTableSnapshot[1][1];
            else
                return f.SpanTableSnapshot[1];
        };
        struct Table {
            const char* what;
            QWidget* table;
            QWidget* cell; // the editor of the first column
            QPushButton* add;
            std::function<double&()> snapshot;
        };
        const Table tables[] = {
            {"span table", f.Tabelle1, f.Tabelle1->textEditor(0)->field(), f.Com1[0], firstSpan},
            {"load table", f.Tabelle2, f.Tabelle2->textEditor(0)->field(), f.Com2[0],
             [&f]() -> double& { return f.LoadTableSnapshot[1][1]; }},
        };
        std::unique_ptr<QWidget> other;
        struct Away {
            const char* what;
            std::function<void()> go, back;
        };
        const Away aways[] = {
            {"another window",
             [&] {
                 other = std::make_unique<QWidget>();
                 other->setFocusPolicy(Qt::StrongFocus);
                 other->show();
                 QApplication::setActiveWindow(other.get());
                 other->setFocus(Qt::ActiveWindowFocusReason);
             },
             [&] {
                 QApplication::setActiveWindow(&f);
                 other.reset();
             }},
            {"a dialog greying the window", [&] { f.setEnabled(false); }, [&] { f.setEnabled(true); }},
        };
        for (const Table& t : tables) {
            const auto mark = [&t] {
                t.add->setEnabled(false);
                t.snapshot() = -1;
            };
            showPageOf(t.table);
            t.cell->setFocus(Qt::TabFocusReason);
            settle();
            ASSERT_TRUE(t.cell->isVisible()) << t.what;
            QWidget* inTable = QApplication::focusWidget();
            ASSERT_TRUE(inTable && t.table->isAncestorOf(inTable)) << t.what;
            for (const Away& a : aways) {
                mark();
                a.go();
                settle();
                EXPECT_NE(QApplication::focusWidget(), inTable) << t.what << ", " << a.what;
                EXPECT_FALSE(t.add->isEnabled()) << t.what << ", " << a.what;
                a.back();
                settle();
                ASSERT_EQ(QApplication::focusWidget(), inTable) << t.what << ", " << a.what;
                EXPECT_FALSE(t.add->isEnabled()) << t.what << ", " << a.what;
                EXPECT_EQ(t.snapshot(), -1) << t.what << ", " << a.what;
            }
            f.Text1->setFocus(Qt::TabFocusReason);
            settle();
            ASSERT_EQ(QApplication::focusWidget(), f.Text1) << t.what;
            EXPECT_TRUE(t.add->isEnabled()) << t.what;
            mark();
            inTable->setFocus(Qt::TabFocusReason);
            settle();
            // Span 1 is 4 m long; load row 1 lies on span 2.
            EXPECT_EQ(t.snapshot(), t.table == f.Tabelle1 ? 4.0 : 2.0) << t.what;
        }
    }

    // A switch to another window and back with the focus in the remark box
    // does not leave it: what was typed is taken over (firstStoredLine: the
    // position's first stored remark line) only when the focus moves on to
    // another control of the window.
    void aWindowSwitchDoesNotLeaveTheRemarkBox(const std::function<QString()>& firstStoredLine)
    {
        using platform::test::settle;
        Form& f = *this->form;
        ASSERT_TRUE(platform::test::showActive(&f));
        settle();
        showPageOf(f.Text1);
        f.Text1->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(f.Text1->isVisible());
        ASSERT_TRUE(QApplication::focusWidget() == f.Text1 || f.Text1->isAncestorOf(QApplication::focusWidget()));
        QWidget* inBox = QApplication::focusWidget();
        const QString typed = QStringLiteral("Unterzug über Achse B");
        ASSERT_NE(firstStoredLine(), typed);
        f.Text1->setPlainText(typed);

        QWidget other;
        other.setFocusPolicy(Qt::StrongFocus);
        other.show();
        QApplication::setActiveWindow(&other);
        other.setFocus(Qt::ActiveWindowFocusReason);
        settle();
        EXPECT_NE(firstStoredLine(), typed);
        QApplication::setActiveWindow(&f);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), inBox);
        EXPECT_NE(firstStoredLine(), typed);

        f.ComTextWeg->setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_EQ(firstStoredLine(), typed);
    }

    // The remark box has no leave step of its own: neither a Tab on to
    // another control nor a switch to another window and back takes over
    // what was typed (firstStoredLine: the position's first stored remark
    // line); the next transfer of the input does.
    void aLeaveOfTheRemarkBoxDoesNotTransfer(const std::function<QString()>& firstStoredLine)
    {
        using platform::test::settle;
        Form& f = *this->form;
        ASSERT_TRUE(platform::test::showActive(&f));
        settle();
        const QString typed = QStringLiteral("Unterzug über Achse B");
        struct Case {
            const char* what;
            std::function<void()> leave;
        };
        QWidget other;
        other.setFocusPolicy(Qt::StrongFocus);
        const Case cases[] = {
            {"Tab on to the clear button", [&] { f.ComTextWeg->setFocus(Qt::TabFocusReason); }},
            {"switch to another window and back",
             [&] {
                 other.show();
                 QApplication::setActiveWindow(&other);
                 other.setFocus(Qt::ActiveWindowFocusReason);
                 settle();
                 QApplication::setActiveWindow(&f);
             }},
        };
        for (const Case& c : cases) {
            showPageOf(f.Text1);
            f.Text1->setFocus(Qt::TabFocusReason);
            settle();
            ASSERT_TRUE(QApplication::focusWidget() == f.Text1 || f.Text1->isAncestorOf(QApplication::focusWidget()))
                << c.what;
            ASSERT_NE(firstStoredLine().toStdString(), typed.toStdString()) << c.what;
            f.Text1->setPlainText(typed);
            c.leave();
            settle();
            EXPECT_NE(firstStoredLine().toStdString(), typed.toStdString()) << c.what;
            f.TransferInput();
            EXPECT_EQ(firstStoredLine().toStdString(), typed.toStdString()) << c.what;
            f.Text1->clear();
            f.TransferInput();
            other.hide();
        }
    }

    // Types text into the first span cell and resizes the window while the
    // edit is pending; the reason when this platform gives the window no
    // activation or the cell no focus (the test is skipped then), else null.
    const char* resizeWithAPendingSpanEdit(const QString& text)
    {
        using platform::test::settle;
        Form& f = *this->form;
        if (!platform::test::showActive(&f))
            return "no active window on this platform";
        settle();
        platform::ValueBox4* editor = f.Tabelle1->textEditor(0);
        editor->field()->setFocus();
        settle();
        if (!editor->field()->hasFocus())
            return "no focus on this platform";
        editor->field()->selectAll();
        platform::test::typeText(editor->field(), text);
        platform::setTwipsSize(&f, 16000, 12000);
        settle();
        return nullptr;
    }
};

// The result view's box and its four buttons, in twips.
template <class View>
void expectResultViewPlaces(const View& v)
{
    const auto place = [](const QWidget* w) {
        return std::array<double, 4>{platform::twipsLeft(w), platform::twipsTop(w), platform::twipsWidth(w),
                                     platform::twipsHeight(w)};
    };
    EXPECT_EQ(place(v.Rbox1), (std::array<double, 4>{120, 120, 15015, 10455}));
    EXPECT_EQ(place(v.Command1), (std::array<double, 4>{12600, 10680, 735, 375}));
    EXPECT_EQ(place(v.ComSave), (std::array<double, 4>{13560, 10680, 375, 375}));
    EXPECT_EQ(place(v.Command2), (std::array<double, 4>{14160, 10680, 375, 375}));
    EXPECT_EQ(place(v.ComEnde), (std::array<double, 4>{14760, 10680, 375, 375}));
}

} // namespace beams::test
