/*
 * Gives the grid tests a host that logs events, an in-memory property bag, a container site, and
 * helpers that send input to a widget. A test hooks RecordingHost up with setEventSink, drives the
 * grid by calls or by sendKey and click, and compares the log with the expected list. The input
 * helpers use sendEvent, so the grid has handled the event when they return and no event loop has
 * to run. errorOf turns a thrown WsError into its number so that it can be compared.
 */
#pragma once

#include "controls/widesheet/wide_sheet.h"
#include "controls/widesheet/ws_error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace widesheet::test {

// The number of the error a call fails with; 0 when it does not fail.
inline int errorOf(const std::function<void()>& f)
{
    // Catches WsError alone; any other exception passes through to the test.
    try {
        f();
    } catch (const WsError& e) {
        return e.number();
    }
    return 0;
}

// Records every event of one grid as "Name(args)"; Before* events can be
// told to cancel.
class RecordingHost : public WideSheetEvents {
public:
    // A prefix tells grids apart in the log: with "b", Scroll is logged as "b:Scroll".
    explicit RecordingHost(QString prefix = {}) : prefix_(std::move(prefix)) {}
    QStringList log;
    bool cancelEdit = false, cancelAddRow = false, cancelDeleteRow = false;
    bool quiet = true; // leave mouse moves and key ups out
    // Gets the key by reference and runs before logging, so a test can change the key and the log
    // shows the changed value.
    std::function<void(std::int16_t&)> onKeyPress;
    std::function<void()> onBeforeEdit; // after the event is logged

    void BtnClick(std::int16_t& c) override { add(QStringLiteral("BtnClick(%1)").arg(c)); }
    void KeyDown(std::int16_t& k, std::int16_t& s) override { if (!quiet) add(QStringLiteral("KeyDown(%1,%2)").arg(k).arg(s)); }
    void KeyUp(std::int16_t& k, std::int16_t& s) override { if (!quiet) add(QStringLiteral("KeyUp(%1,%2)").arg(k).arg(s)); }
    void KeyPress(std::int16_t& k) override { if (onKeyPress) onKeyPress(k); if (!quiet) add(QStringLiteral("KeyPress(%1)").arg(k)); }
    void MouseDown(std::int16_t& b, std::int16_t& s, float& x, float& y) override { add(QStringLiteral("MouseDown(%1,%2,%3,%4)").arg(b).arg(s).arg(x).arg(y)); }
    void Scroll() override { add(QStringLiteral("Scroll")); }
    void BeforeEdit(std::int16_t& r, std::int16_t& c, bool& cancel) override
    {
        // The answer is set before the hook runs, so a hook that changes cancelEdit affects the
        // next edit, not this one.
        cancel = cancelEdit;
        add(QStringLiteral("BeforeEdit(%1,%2)").arg(r).arg(c));
        if (onBeforeEdit)
            onBeforeEdit();
    }
    void AfterEdit(std::int16_t& r, std::int16_t& c, QString& v) override { add(QStringLiteral("AfterEdit(%1,%2,%3)").arg(r).arg(c).arg(v)); }
    void BeforeAddRow(bool& cancel) override { cancel = cancelAddRow; add(QStringLiteral("BeforeAddRow")); }
    void AfterAddRow(std::int16_t& r) override { add(QStringLiteral("AfterAddRow(%1)").arg(r)); }
    void BeforeDeleteRow(std::int16_t& r, bool& cancel) override { cancel = cancelDeleteRow; add(QStringLiteral("BeforeDeleteRow(%1)").arg(r)); }
    void AfterDeleteRow(std::int16_t& r) override { add(QStringLiteral("AfterDeleteRow(%1)").arg(r)); }

private:
    void add(const QString& s) { log << (prefix_.isEmpty() ? s : prefix_ + QLatin1Char(':') + s); }
    QString prefix_;
};

// A property bag in memory.
class MemoryBag : public PropertyBag {
public:
    QMap<QString, QVariant> values;
    // Keeps one entry for each write in the order they came, also when a key is written twice;
    // values holds the last value.
    QStringList order;
    QVariant ReadProperty(const QString& key, const QVariant& def) const override { return values.value(key, def); }
    void WriteProperty(const QString& key, const QVariant& value) override
    {
        values[key] = value;
        order << key;
    }
};

class DesignSite : public ContainerSite {
public:
    // While this is true, WriteProperties leaves the lookups out of the bag; set it to false to
    // have Count, ColumnN and ValueN written.
    bool userMode = true;
    QStringList changedNames;
    QFont font{QStringLiteral("Sans Serif"), 9};
    QFont ambientFont() const override { return font; }
    bool ambientUserMode() const override { return userMode; }
    void PropertyChanged(const QString& name) override { changedNames << name; }
};

// The widget must survive the press, since the release goes to the same pointer. The event is
// handed to the widget directly, whether or not it has the focus.
inline void sendKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Typing a character where the key is its own upper-case letter.
inline void typeChar(QWidget* w, QChar c)
{
    // Key codes use the upper-case letter while the text keeps the case: 'a' is sent as key 0x41
    // with the text "a", and '5' as key 0x35.
    const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
    sendKey(w, key, QString(c));
}

inline void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // p is in the widget's own coordinates. The release carries NoButton as its button state,
    // because that state describes what is still held after the event.
    const QPointF pos(p);
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), b, b, mods);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), b, Qt::NoButton, mods);
    QApplication::sendEvent(w, &release);
}

// A full click comes first, as the toolkit delivers it; the sequence ends with the double click,
// without another release.
inline void doubleClick(QWidget* w, QPoint p)
{
    click(w, p);
    const QPointF pos(p);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
}

// The middle of a cell on the surface.
inline QPoint cellCentre(WideSheet& s, int row, int col)
{
    // The row and column must exist, since the size lookups raise the index error otherwise. At
    // the default size of 64 by 15 the point lies 32 right of and 7 below the origin.
    std::int32_t x = 0, y = 0;
    s.GetCellOrigin(row, col, x, y);
    return QPoint(x + s.ColWidth(col) / 2, y + s.RowHeight(row) / 2);
}

} // namespace widesheet::test
