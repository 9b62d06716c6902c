#pragma once

// What both builds of the table control share: the fixed geometry tables,
// colours, messages, event and dispatch descriptions and the property bag.

#include "common/core/value_cell.h"
#include "platform/ui/send_keys.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <QString>

#include <array>
#include <cstdint>

namespace sheetbox {

inline constexpr int kColumns3 = 10;      // columns of the builds before the fourth
inline constexpr int kMaxRows = 100;       // most rows a Rows write may set
inline constexpr int kStoreSize = 500;     // rows and columns the cell store addresses
inline constexpr int kRowPitch = 270;      // twips from one row to the next
inline constexpr int kRowButtonBand = 600; // the band left of column 1

// Left edges of the columns' parts in the builds before the fourth: each is
// a base of its column plus the widths of the columns before it. The bases
// are irregular on purpose and must stay exactly so, since hosts line up
// with them.
inline constexpr std::array<int, kColumns3> kColumnEdgeOffsets{600, 585, 565, 555, 535, 520, 505, 500, 485, 470};
inline constexpr std::array<int, kColumns3> kNumericEditorBases{600, 580, 565, 555, 535, 515, 505, 490, 475, 465};
inline constexpr std::array<int, kColumns3> kListEditorBases{600, 580, 565, 555, 535, 515, 495, 505, 475, 465};
inline constexpr std::array<int, kColumns3> kInnerLeftBases{610, 600, 580, 565, 555, 550, 535, 525, 515, 505};
inline constexpr std::array<int, kColumns3> kInnerRightBases{570, 555, 535, 515, 500, 495, 475, 465, 455, 455};
inline constexpr std::array<int, kColumns3> kTextBases{600, 590, 570, 550, 540, 530, 520, 510, 500, 490};

// Colours as &HBBGGRR.
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kCanvasGrey = 0x808080;
inline constexpr std::uint32_t kRowMarkGreen = 0xC0FFC0;
inline constexpr std::uint32_t kFocusCyan = 0xFFFF00;
inline constexpr std::uint32_t kViewportColor = 0x8000000C; // application workspace

// Key codes the editors react to.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

inline const QString kBadRowCount = QStringLiteral("Unzulässige Anzahl von Zeilen !");
inline const QString kBadColumnCount = QStringLiteral("Unzulässige Anzahl von Spalten !");
inline const QString kWarningTitle = QStringLiteral("Achtung");

// Positions and sizes of a part, in twips of its container.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// One drawing call on the canvas, kept for inspection.
struct DrawOp {
    enum Kind { Clear, Box, Line, Text } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t edge = 0;
    std::uint32_t fill = 0;
    QString text;
};

struct Identity {
    QString typeLibrary;
    QString typeLibraryId;
    QString helpString;
    QString classId;
    QString progId;
    QString interfaceId;
    QString eventInterfaceId;
};

enum class MemberKind { Property, ReadOnlyProperty, Method };

struct DispatchEntry {
    std::uint32_t id;
    QString name;
    MemberKind kind;
    QString description = {}; // the type library's help text, where it has one
};

// Events of the control's event interface; the same numbers in both builds.
struct EventEntry {
    int id;
    QString name;
    QString description;
    bool raised;
};

enum EventId { EvClick = 1, EvDblClick, EvKeyDown, EvKeyPress, EvKeyUp, EvMouseDown, EvMouseMove, EvMouseUp,
               EvOnStartEditing, EvOnEndEditing, EvClickRow };

inline QList<EventEntry> eventTable();

// How a late-bound caller reaches a member.
enum class Invoke { Get, Put, Call };

// Design-time settings of a placed control: typed single values by key, in
// the order written. A key whose value equals its default need not be kept,
// but this bag keeps every key so that its content can be checked.
class PropertyBag {
public:
    struct Entry {
        QString key;
        common::Cell value;
        common::Cell defaultValue;
    };

    void write(const QString& key, const common::Cell& value, const common::Cell& defaultValue);
    // The stored value, or the default when the key is not there.
    common::Cell read(const QString& key, const common::Cell& defaultValue) const;
    bool contains(const QString& key) const;
    const QList<Entry>& entries() const { return entries_; }
    QStringList keys() const;

private:
    QList<Entry> entries_;
};

// The table's editors run their own Tab order; the key sender asks them.
using FocusChain = platform::FocusChain;

// Sends a key string through the suite's key sender: "{TAB}" and "+{TAB}"
// move the focus to the next or previous part once the caller's handler has
// returned. Nothing is reported.
inline void SendKeyString(const QString& keys, bool& wait);

// ---- inline definitions (both builds carry them; header only, so that the
// two libraries do not export the same symbols twice)

inline QList<EventEntry> eventTable()
{
    return {
        {EvClick, QStringLiteral("Click"), QStringLiteral("Tritt auf, wenn der Benutzer eine Maustaste über einem Objekt drückt und wieder losläßt."), false},
        {EvDblClick, QStringLiteral("DblClick"), QStringLiteral("Tritt auf, wenn der Benutzer eine Maustaste über einem Objekt drückt und wieder losläßt und anschließend erneut drückt und wieder losläßt."), false},
        {EvKeyDown, QStringLiteral("KeyDown"), QStringLiteral("Tritt auf, wenn der Benutzer eine Taste drückt, während ein Objekt den Fokus besitzt."), false},
        {EvKeyPress, QStringLiteral("KeyPress"), QStringLiteral("Tritt auf, wenn der Benutzer eine ANSI-Taste drückt und wieder losläßt."), false},
        {EvKeyUp, QStringLiteral("KeyUp"), QStringLiteral("Tritt auf, wenn der Benutzer eine Taste losläßt, während ein Objekt den Fokus besitzt."), false},
        {EvMouseDown, QStringLiteral("MouseDown"), QStringLiteral("Tritt auf, wenn der Benutzer die Maustaste drückt, während ein Objekt den Fokus besitzt."), false},
        {EvMouseMove, QStringLiteral("MouseMove"), QStringLiteral("Tritt auf, wenn der Benutzer die Maus bewegt."), false},
        {EvMouseUp, QStringLiteral("MouseUp"), QStringLiteral("Tritt auf, wenn der Benutzer die Maustaste losläßt, während ein Objekt den Fokus besitzt."), false},
        {EvOnStartEditing, QStringLiteral("OnStartEditing"), QString(), true},
        {EvOnEndEditing, QStringLiteral("OnEndEditing"), QString(), true},
        {EvClickRow, QStringLiteral("ClickRow"), QString(), true},
    };
}

inline void PropertyBag::write(const QString& key, const common::Cell& value, const common::Cell& defaultValue)
{
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.value = value;
            e.defaultValue = defaultValue;
            return;
        }
    }
    entries_.append({key, value, defaultValue});
}

inline common::Cell PropertyBag::read(const QString& key, const common::Cell& defaultValue) const
{
    for (const Entry& e : entries_)
        if (e.key == key)
            return e.value;
    return defaultValue;
}

inline bool PropertyBag::contains(const QString& key) const
{
    for (const Entry& e : entries_)
        if (e.key == key)
            return true;
    return false;
}

inline QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const Entry& e : entries_)
        out.append(e.key);
    return out;
}

inline void SendKeyString(const QString& keys, bool& wait)
{
    platform::sendKeys(keys, wait);
}

} // namespace sheetbox
