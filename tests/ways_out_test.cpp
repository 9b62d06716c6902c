// Every program, started as a user starts it, must end after each way out.
#include "tests/suite_programs.h"

#include "platform/testing/ways_out.h"

#include <vector>

namespace {

using platform::test::WayOut;

const std::vector<WayOut> waysOut = {
    // contrafter: every way out asks the end question; unsaved data are offered for saving first.
    {"contrafter", "menu", {"menu:Schließen", "button:Ja"}},
    {"contrafter", "toolbar", {"tool:Programm beenden", "button:Ja"}},
    {"contrafter", "frame", {"frame", "button:Ja"}},
    {"contrafter", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein", "button:Ja"}},
    {"contrafter", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden", "button:Ja"}},

    {"crackwidth", "menu", {"menu:Schließen"}},
    {"crackwidth", "toolbar", {"tool:Programm beenden"}},
    {"crackwidth", "frame", {"frame", "button:Ja"}},
    // A changed position: the save question first, then the end.
    {"crackwidth", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein"}},
    // No to the end question keeps the program, its position now counts
    // as changed; the toolbar ends it then, after the save question.
    {"crackwidth", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden", "button:Nein"}},

    {"masonrywall", "menu", {"menu:Schließen", "button:Ja"}},
    {"masonrywall", "toolbar", {"tool:Programm beenden", "button:Ja"}},
    {"masonrywall", "frame", {"frame", "button:Ja"}},
    // A new position counts as changed: the save question first.
    {"masonrywall", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein", "button:Ja"}},

    {"padfooting", "menu", {"menu:Schließen"}},
    {"padfooting", "toolbar", {"tool:Programm beenden"}},
    {"padfooting", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question first, then the end.
    {"padfooting", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein"}},
    // The window system's close asks the save question too, then the quit question.
    {"padfooting", "frame after new", {"menu:Neu", "button:Zurück", "frame", "button:Nein", "button:Ja"}},
    // No to the quit question keeps the program; the toolbar ends it then.
    {"padfooting", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden"}},

    {"planeframe", "menu", {"menu:Schließen"}},
    {"planeframe", "toolbar", {"tool:Programm beenden"}},
    {"planeframe", "frame", {"frame", "button:Ja"}},
    // A new position counts as changed: the save question first.
    {"planeframe", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein"}},
    {"planeframe", "frame refused, then menu", {"frame", "button:Nein", "menu:Schließen"}},

    // rafterpurlin: "Schließen" ends without the end question; the close box asks it.
    {"rafterpurlin", "menu", {"menu:Schließen"}},
    {"rafterpurlin", "toolbar", {"tool:Programm beenden"}},
    {"rafterpurlin", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question first.
    {"rafterpurlin", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein"}},
    {"rafterpurlin", "frame after new", {"menu:Neu", "button:Zurück", "frame", "button:Nein", "button:Ja"}},
    // No to the end question keeps the program; the toolbar ends it then.
    {"rafterpurlin", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden"}},

    {"rcbeam", "menu", {"menu:Schließen"}},
    {"rcbeam", "toolbar", {"tool:Programm beenden"}},
    {"rcbeam", "frame", {"frame", "button:Ja"}},
    // A new position: the save question first, then the end.
    {"rcbeam", "toolbar after new", {"menu:Neu", "button:Zurück", "tool:Programm beenden", "button:Nein"}},

    {"steelbeam", "menu", {"menu:Schließen"}},
    {"steelbeam", "toolbar", {"tool:Programm beenden"}},
    {"steelbeam", "frame", {"frame", "button:Ja"}},
    // A new position: the save question first, then the end.
    {"steelbeam", "toolbar after new", {"menu:Neu", "button:Zurück", "tool:Programm beenden", "button:Nein"}},

    // steelcolumn: a saved position ends without a question; an unsaved one asks to save first.
    {"steelcolumn", "menu", {"menu:Schließen"}},
    {"steelcolumn", "toolbar", {"tool:Programm beenden"}},
    {"steelcolumn", "frame", {"frame"}},
    {"steelcolumn", "frame after new", {"menu:Neu", "button:Zurück", "frame", "button:Nein"}},
    {"steelcolumn", "toolbar after new", {"menu:Neu", "button:Zurück", "tool:Programm beenden", "button:Nein"}},

    {"timberbeam", "menu", {"menu:Schließen"}},
    {"timberbeam", "toolbar", {"tool:Programm beenden"}},
    {"timberbeam", "frame", {"frame", "button:Ja"}},
    // A new position: the save question first, then the end.
    {"timberbeam", "toolbar after new", {"menu:Neu", "button:Zurück", "tool:Programm beenden", "button:Nein"}},

    // timbercolumn: a saved position ends without a question; an unsaved one asks to save first.
    {"timbercolumn", "menu", {"menu:Schließen"}},
    {"timbercolumn", "toolbar", {"tool:Programm beenden"}},
    {"timbercolumn", "frame", {"frame"}},
    {"timbercolumn", "frame after new", {"menu:Neu", "button:Zurück", "frame", "button:Nein"}},
    {"timbercolumn", "toolbar after new", {"menu:Neu", "button:Zurück", "tool:Programm beenden", "button:Nein"}},

    {"timberdiaphragm", "menu", {"menu:Schließen"}},
    {"timberdiaphragm", "toolbar", {"tool:Programm beenden"}},
    {"timberdiaphragm", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question comes first.
    {"timberdiaphragm", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein"}},
    {"timberdiaphragm", "frame after new", {"menu:Neu", "button:Zurück", "frame", "button:Nein", "button:Ja"}},

    {"timberwall", "menu", {"menu:Schließen"}},
    {"timberwall", "toolbar", {"tool:Programm beenden"}},
    {"timberwall", "frame", {"frame", "button:Ja"}},
    // A new wall is unsaved: the save question comes first.
    {"timberwall", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein"}},
    {"timberwall", "frame after new", {"menu:Neu", "button:Zurück", "frame", "button:Nein", "button:Ja"}},

    {"weldseam", "menu", {"menu:Schließen"}},
    {"weldseam", "toolbar", {"tool:Programm beenden"}},
    {"weldseam", "frame", {"frame", "button:Ja"}},
    // A new position counts as saved: the end follows at once.
    {"weldseam", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen"}},
    // No to the end question keeps the program; the toolbar ends it then.
    {"weldseam", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden"}},

    {"windbrace", "menu", {"menu:Schließen", "button:Ja"}},
    {"windbrace", "toolbar", {"tool:Programm beenden", "button:Ja"}},
    {"windbrace", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question first, then the end question.
    {"windbrace", "menu after new", {"menu:Neu", "button:Zurück", "menu:Schließen", "button:Nein", "button:Ja"}},
    // The print dialog and the result view give the main window back.
    {"windbrace", "after the print dialog", {"button:Werte ausdrucken", "button:Abbruch", "menu:Schließen", "button:Ja"}},
    {"windbrace", "after the result view",
     {"button:Ergebnisse einsehen", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Ja"}},
    // No to the end question keeps the program; the toolbar ends it then.
    {"windbrace", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden", "button:Ja"}},
};

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    const QString executable = suite::test::executableOf(GetParam().program);
    ASSERT_FALSE(executable.isEmpty()) << GetParam().program << " is not built";
    platform::test::expectWayOutEnds(executable, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Programs, WaysOut, ::testing::ValuesIn(waysOut), platform::test::wayOutName);
