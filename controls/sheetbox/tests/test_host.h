#pragma once

// A host window for the table control that records what the control tells
// it: its events and the properties it reports changed.

#include "controls/sheetbox/sheetbox1.h"
#include "controls/sheetbox/sheetbox2.h"
#include "controls/sheetbox/sheetbox3.h"
#include "controls/sheetbox/sheetbox4.h"

#include "platform/ui/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sheetbox::test {

template <class Box>
class Host {
public:
    Host()
        : window(std::make_unique<QWidget>())
    {
        window->resize(800, 400);
        box = new Box(window.get());
        box->OnStartEditing = [this] { log << QStringLiteral("OnStartEditing"); };
        box->OnEndEditing = [this] {
            log << QStringLiteral("OnEndEditing");
            if (onEnd)
                onEnd();
        };
        box->ClickRow = [this] { log << QStringLiteral("ClickRow"); };
        box->PropertyChanged = [this](const QString& name) { changed << name; };
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }

    ~Host()
    {
        // The window goes first, while the records its handlers write still exist.
        box->OnStartEditing = nullptr;
        box->OnEndEditing = nullptr;
        box->ClickRow = nullptr;
        box->PropertyChanged = nullptr;
        window.reset();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // A table of n numeric columns 1575 wide with format "0.000" and the
    // given rows, column 1 holding the values given.
    void numericTable(int columns, int rowCount, const QList<double>& firstColumn = {})
    {
        box->setCols(columns);
        box->setRows(rowCount);
        for (int c = 1; c <= columns; ++c) {
            box->setElement(c, 1);
            box->setColWidth(c, 1575);
            box->setCellPrec(c, QStringLiteral("0.000"));
        }
        for (int r = 0; r < firstColumn.size(); ++r)
            box->setValue(r + 1, 1, firstColumn[r]);
        log.clear();
        changed.clear();
    }

    QList<double> column(int c, int rowCount) const
    {
        QList<double> out;
        for (int r = 1; r <= rowCount; ++r)
            out << box->cell(r, c).num();
        return out;
    }

    // What the engineer types into the numeric editor of column c.
    void type(int c, const QString& text)
    {
        QLineEdit* field = box->textEditor(c - 1)->field();
        field->selectAll();
        field->insert(text);
        box->HandleEditorInput(c - 1);
    }

    void key(int c, int code)
    {
        box->HandleEditorKey(c - 1, code, 0);
        QApplication::processEvents();
    }

    void listKey(int c, int code)
    {
        box->Liste_KeyDown(c - 1, code, 0);
        QApplication::processEvents();
    }

    void focusText(int c)
    {
        box->textEditor(c - 1)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    // Column of the editor that has the focus, 0 for none.
    int focusedColumn() const
    {
        QWidget* f = QApplication::focusWidget();
        for (int k = 0; k < Box::kColumnCount; ++k)
            if (f == box->textEditor(k) || f == box->textEditor(k)->field() || f == box->listEditor(k)
                || (box->textBoxEditor(k) && f == box->textBoxEditor(k)))
                return k + 1;
        return 0;
    }

    int focusedRowButton() const
    {
        QWidget* f = QApplication::focusWidget();
        for (int r = 1; r <= 100; ++r)
            if (box->rowLabel(r) && f == box->rowLabel(r))
                return r;
        return 0;
    }

    int count(const QString& entry) const { return int(log.count(entry)); }

    std::unique_ptr<QWidget> window;
    Box* box = nullptr;
    QStringList log;
    QStringList changed;
    std::function<void()> onEnd;
};

} // namespace sheetbox::test
