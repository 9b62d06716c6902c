#pragma once

#include "families/beam/analysis/load_rows.h"

#include "controls/sheetbox/sheetbox2.h"
#include "controls/sheetbox/sheetbox4.h"

#include <array>
#include <functional>
#include <vector>

class QPushButton;

namespace beams {

// The buttons of a beam program's spans table ("Feld hinzufügen", "Feld
// löschen", "Alle Felder löschen", "Feld einfügen"), written once for the
// beam programs: the loads of a removed span go with it, the later spans
// keep theirs. The window gives the tables, the buttons and what follows a
// command; a program with supports of its own keeps them in step through
// the span hooks.
class BeamSpanCommands {
public:
    virtual ~BeamSpanCommands() = default;

    void Com1_Click(int index);
    // The span lengths as the table shows them, before an edit.
    void Tabelle1_GotFocus();
    // An edit that changed a span length: out of date, changed, transferred
    // and redrawn where that is set.
    void Tabelle1_OnEndEditing();

    std::array<double, 11> SpanTableSnapshot{};

    // The spans table: the one column "Feldlänge [m]", width wide, no rows.
    void setUpSpansTable(double width);
    // The spans table filled with the lengths of spans 1 to count(), none
    // chosen; rebuilding counts up while it fills. The count is taken once
    // the table is empty: emptying it ends an entry, whose end lets waiting
    // commands run, and one of them may have put another position in place.
    void fillSpanLengths(int& rebuilding, const std::function<int()>& count,
                         const std::function<double(int)>& length);
    // The same with the spans of m, read as m holds them once the table is
    // empty.
    template <class Model>
    void fillSpanLengths(int& rebuilding, const Model& m)
    {
        fillSpanLengths(rebuilding, [&m] { return int(m.SpanCount); }, [&m](int i) { return m.spanLength(i); });
    }

protected:
    virtual sheetbox::SheetBox2& spansTable() = 0;
    virtual sheetbox::SheetBox4& spanLoadTable() = 0;
    virtual QPushButton* spanButton(int index) = 0;
    virtual int& selectedSpan() = 0;
    virtual int spanLimit() const = 0;
    // While the controls are filled from the data, an edit transfers nothing.
    virtual bool fillingSpanControls() const = 0;
    virtual std::vector<LoadRow> spanLoadRows() = 0;
    virtual void writeSpanLoadRows(const std::vector<LoadRow>& rows) = 0;
    // The load row chosen in the load table, 0 for none.
    virtual int& chosenLoadRow() = 0;
    // The results no longer fit the input.
    virtual void spansOutOfDate() = 0;
    // The file is changed.
    virtual void spansChanged() = 0;
    virtual void transferSpans() = 0;
    // After a command that changed the spans: the redraw where it is set.
    virtual void redrawSpans() = 0;

    // A span added at the end; rows: the spans before it.
    virtual void spanAdded(int /*rows*/) {}
    // A span inserted before span at.
    virtual void spanInserted(int /*at*/) {}
    // Span removed taken out of rows spans.
    virtual void spanRemoved(int /*removed*/, int /*rows*/) {}
    // Whether "Feld einfügen" waits for a chosen span.
    virtual bool insertNeedsChosenSpan() const { return false; }
};

} // namespace beams
