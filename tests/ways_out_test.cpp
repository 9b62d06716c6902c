// Every program, started as a user starts it, must end after each way out;
// every window without a control box stays as it was on the user's close
// request, and its own way out leads on to the program's end.
#include "tests/suite_programs.h"

#include "platform/testing/ways_out.h"

#include <string_view>
#include <vector>

namespace {

using platform::test::CloseRequest;
using platform::test::WayOut;

const std::vector<WayOut> waysOut = {
    // contrafter: every way out asks the end question; unsaved data are offered for saving first.
    {"contrafter", "menu", {"menu:Schließen", "button:Ja"}},
    {"contrafter", "toolbar", {"tool:Programm beenden", "button:Ja"}},
    {"contrafter", "frame", {"frame", "button:Ja"}},
    {"contrafter", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein", "button:Ja"}},
    {"contrafter", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden", "button:Ja"}},

    {"crackwidth", "menu", {"menu:Schließen"}},
    {"crackwidth", "toolbar", {"tool:Programm beenden"}},
    {"crackwidth", "frame", {"frame", "button:Ja"}},
    // A changed position: the save question first, then the end.
    {"crackwidth", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein"}},
    // No to the end question keeps the program, its position now counts
    // as changed; the toolbar ends it then, after the save question.
    {"crackwidth", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden", "button:Nein"}},

    {"masonrywall", "menu", {"menu:Schließen", "button:Ja"}},
    {"masonrywall", "toolbar", {"tool:Programm beenden", "button:Ja"}},
    {"masonrywall", "frame", {"frame", "button:Ja"}},
    // A new position counts as changed: the save question first.
    {"masonrywall", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein", "button:Ja"}},
    // The window system's close of the load compilation cancels it.
    {"masonrywall", "after the load compilation closed by the window system",
     {"button:Lastzusammenstellung erstellen / bearbeiten", "shown:Lastzusammenstellung", "close:Lastzusammenstellung",
      "requested:Lastzusammenstellung", "gone:Lastzusammenstellung", "frame", "button:Ja"}},

    {"padfooting", "menu", {"menu:Schließen"}},
    {"padfooting", "toolbar", {"tool:Programm beenden"}},
    {"padfooting", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question first, then the end.
    {"padfooting", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein"}},
    // The window system's close asks the save question too, then the quit question.
    {"padfooting", "frame after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "frame", "button:Nein", "button:Ja"}},
    // No to the quit question keeps the program; the toolbar ends it then.
    {"padfooting", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden"}},

    {"planeframe", "menu", {"menu:Schließen"}},
    {"planeframe", "toolbar", {"tool:Programm beenden"}},
    {"planeframe", "frame", {"frame", "button:Ja"}},
    // A new position counts as changed: the save question first.
    {"planeframe", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein"}},
    {"planeframe", "frame refused, then menu", {"frame", "button:Nein", "menu:Schließen"}},

    // rafterpurlin: "Schließen" ends without the end question; the close box asks it.
    {"rafterpurlin", "menu", {"menu:Schließen"}},
    {"rafterpurlin", "toolbar", {"tool:Programm beenden"}},
    {"rafterpurlin", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question first.
    {"rafterpurlin", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein"}},
    {"rafterpurlin", "frame after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "frame", "button:Nein", "button:Ja"}},
    // No to the end question keeps the program; the toolbar ends it then.
    {"rafterpurlin", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden"}},

    {"rcbeam", "menu", {"menu:Schließen"}},
    {"rcbeam", "toolbar", {"tool:Programm beenden"}},
    {"rcbeam", "frame", {"frame", "button:Ja"}},
    // A new position: the save question first, then the end.
    {"rcbeam", "toolbar after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "tool:Programm beenden", "button:Nein"}},

    {"steelbeam", "menu", {"menu:Schließen"}},
    {"steelbeam", "toolbar", {"tool:Programm beenden"}},
    {"steelbeam", "frame", {"frame", "button:Ja"}},
    // A new position: the save question first, then the end.
    {"steelbeam", "toolbar after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "tool:Programm beenden", "button:Nein"}},

    // steelcolumn: a saved position ends without a question; an unsaved one asks to save first.
    {"steelcolumn", "menu", {"menu:Schließen"}},
    {"steelcolumn", "toolbar", {"tool:Programm beenden"}},
    {"steelcolumn", "frame", {"frame"}},
    {"steelcolumn", "frame after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "frame", "button:Nein"}},
    {"steelcolumn", "toolbar after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "tool:Programm beenden", "button:Nein"}},

    {"timberbeam", "menu", {"menu:Schließen"}},
    {"timberbeam", "toolbar", {"tool:Programm beenden"}},
    {"timberbeam", "frame", {"frame", "button:Ja"}},
    // A new position: the save question first, then the end.
    {"timberbeam", "toolbar after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "tool:Programm beenden", "button:Nein"}},

    // timbercolumn: a saved position ends without a question; an unsaved one asks to save first.
    {"timbercolumn", "menu", {"menu:Schließen"}},
    {"timbercolumn", "toolbar", {"tool:Programm beenden"}},
    {"timbercolumn", "frame", {"frame"}},
    {"timbercolumn", "frame after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "frame", "button:Nein"}},
    {"timbercolumn", "toolbar after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "tool:Programm beenden", "button:Nein"}},

    {"timberdiaphragm", "menu", {"menu:Schließen"}},
    {"timberdiaphragm", "toolbar", {"tool:Programm beenden"}},
    {"timberdiaphragm", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question comes first.
    {"timberdiaphragm", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein"}},
    {"timberdiaphragm", "frame after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "frame", "button:Nein", "button:Ja"}},

    {"timberwall", "menu", {"menu:Schließen"}},
    {"timberwall", "toolbar", {"tool:Programm beenden"}},
    {"timberwall", "frame", {"frame", "button:Ja"}},
    // A new wall is unsaved: the save question comes first.
    {"timberwall", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein"}},
    {"timberwall", "frame after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "frame", "button:Nein", "button:Ja"}},

    {"weldseam", "menu", {"menu:Schließen"}},
    {"weldseam", "toolbar", {"tool:Programm beenden"}},
    {"weldseam", "frame", {"frame", "button:Ja"}},
    // A new position counts as saved: the end follows at once.
    {"weldseam", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen"}},
    // No to the end question keeps the program; the toolbar ends it then.
    {"weldseam", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden"}},

    {"windbrace", "menu", {"menu:Schließen", "button:Ja"}},
    {"windbrace", "toolbar", {"tool:Programm beenden", "button:Ja"}},
    {"windbrace", "frame", {"frame", "button:Ja"}},
    // A new position is unsaved: the save question first, then the end question.
    {"windbrace", "menu after new", {"menu:Neu", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Nein", "button:Ja"}},
    // The print dialog and the result view give the main window back.
    {"windbrace", "after the print dialog", {"button:Werte ausdrucken", "button:Abbruch", "menu:Schließen", "button:Ja"}},
    {"windbrace", "after the result view",
     {"button:Ergebnisse einsehen", "button:Zurück zum Hauptfenster", "menu:Schließen", "button:Ja"}},
    // No to the end question keeps the program; the toolbar ends it then.
    {"windbrace", "frame refused, then toolbar", {"frame", "button:Nein", "tool:Programm beenden", "button:Ja"}},
};

// Every window without a control box: the user's close request leaves it as
// it was; its own way out (named) then closes it, and the program ends as
// its frame closes it, after the steps that close the windows under it.
// The program's close by its frame once a way out has changed its position:
// the save question answered No, then the end question Yes.
const QStringList unsavedFrame = {QStringLiteral("frame"), QStringLiteral("button:Nein"), QStringLiteral("button:Ja")};
// timbercolumn ends without the end question once saving is declined.
const QStringList unsavedFrameNoQuestion = {QStringLiteral("frame"), QStringLiteral("button:Nein")};

const std::vector<CloseRequest> closeRequests = {
    // The suite's own windows, the same in every program.
    {"timberwall", "Projektdaten", {"menu:Projektdaten"}, "Zurück zum Hauptfenster"},
    {"timberwall", "Systemkonfiguration", {"menu:Computerkonfiguration"}, "Zurück"},
    {"timberwall", "Einstellungen für Seitenkopf und Standardpfad", {"menu:Einstellungen"}, "Abbruch"},
    {"windbrace", "Ergebnis - Einsicht", {"button:Ergebnisse einsehen"}, "Zurück zum Hauptfenster"},
    {"masonrywall", "Ergebnis - Einsicht", {"button:Ergebnisse einsehen"}, "Zurück zum Hauptfenster"},
    {"steelcolumn", "Ergebnis - Einsicht", {"button:Ergebnisse einsehen"}, "Zurück zum Hauptfenster"},
    {"weldseam", "Ergebnis - Einsicht", {"button:Ergebnisse einsehen"}, "Zurück zum Hauptfenster"},
    {"windbrace", "Drucken", {"button:Werte ausdrucken"}, "Abbruch"},
    {"steelcolumn", "Drucken", {"button:Werte ausdrucken"}, "Abbruch"},
    {"timbercolumn", "Drucken", {"button:Werte ausdrucken"}, "Abbruch"},
    {"weldseam", "Drucken", {"button:Werte ausdrucken"}, "Abbruch"},
    {"padfooting", "Drucken", {"button:Werte ausdrucken"}, "Abbruch"},

    {"timberwall", "Eingabe der Querschnitte / Materialien für die Rippen",
     {"button:Abmessungen / Material für Rippen eingeben"}, "Abbruch"},
    {"timberwall", "Eingabe der Beplankung", {"button:Beplankung deklarieren"}, "Abbruch"},
    {"timberwall", "Eingabe der Verbindungsmittel", {"button:Verbindungsmittel deklarieren"}, "Abbruch"},
    {"timberwall", "Eingabe der Verankerung", {"button:Verankerung deklarieren"}, "Abbruch"},
    {"timberwall", "Eingabe der Belastung", {"button:Belastung eingeben"}, "Abbruch"},
    {"timberwall", "Bemessungsparameter", {"button:Bemessungs- / Berechnungsoptionen festlegen"},
     "Abbruch", "Erhöhung Rd mit deltaRd infolge des Einhängeeffektes ansetzen"},
    {"timberwall", "Randbedingungen", {"button:Info zu Randbedingungen"}, "Zurück"},

    {"timberdiaphragm", "Eingabe der Wandscheiben", {"button:Wände definieren"}, "Abbruch"},
    {"timberdiaphragm", "Bemessungsparameter", {"button:Bemessungs- / Berechnungsoptionen festlegen"},
     "Abbruch", "Erhöhung Rd mit deltaRd infolge des Einhängeeffektes ansetzen"},
    {"timberdiaphragm", "Eingabe der Verbindungsmittel", {"button:Verbindungsmittel deklarieren"}, "Abbruch"},
    {"timberdiaphragm", "Eingabe der Querschnitte / Materialien für die Rippen / Gurte",
     {"button:Abmessungen / Material für Rippen u. Gurte eingeben"}, "Abbruch"},
    {"timberdiaphragm", "Eingabe der Beplankung", {"button:Beplankung deklarieren"}, "Abbruch"},
    {"timberdiaphragm", "Materialien für Beplankungen anlegen / verwalten",
     {"button:Beplankung deklarieren", "button:Datenbank bearbeiten"}, "Zurück", nullptr,
     {"button:Abbruch", "frame", "button:Ja"}},
    {"timberdiaphragm", "Eingabe der Belastung", {"button:Belastung eingeben"}, "Abbruch"},

    {"masonrywall", "Info zum Formelparser",
     {"button:Lastzusammenstellung erstellen / bearbeiten", "button:Infos zum Formelparser"}, "Zurück", nullptr,
     {"button:Abbruch", "frame", "button:Ja"}},
    {"masonrywall", "Info zu Belastung", {"button:Informationen zur Last"}, "Zurück"},
    {"masonrywall", "Steinart / Vermörtelung festlegen", {"button:Steinart festlegen"},
     "Zurück", nullptr, unsavedFrame},
    {"masonrywall", "Angaben zur Wandbelastung", {"button:Einstellung zu Wandbelastung"},
     "Zurück", nullptr, unsavedFrame},
    {"masonrywall", "Informationen zum Verfahren", {"button:Informationen zum Verfahren"}, "Zurück"},
    {"masonrywall", "Bemerkungen zur Position", {"button:Bemerkungen zur Position eingeben"}, "Zurück"},

    {"padfooting", "Sicherheitsbeiwerte nach DIN 1054 (11.2005)",
     {"tab:Bemessungsangaben/Bodenkennwerte", "button:Sicherheitsbeiwerte"}, "Zurück zum Hauptfenster"},
    {"padfooting", "charakt. Lasten eingeben", {"tab:Belastung", "button:Lasten eingeben oder aus Stütze einlesen"},
     "Eingaben beenden"},
    {"padfooting", "Stützenposition auswählen und Lasten einlesen",
     {"tab:Belastung", "button:Lasten eingeben oder aus Stütze einlesen", "button:Lasten aus einer Stütze übernehmen"},
     "Eingaben beenden", nullptr, {"button:Ja", "button:Eingaben beenden", "frame", "button:Ja"}},
    {"padfooting", "Eingabe von Einzel- und Linienlasten",
     {"tab:Belastung", "button:Lasten eingeben oder aus Stütze einlesen",
      "button:Eingabe zusätzlicher Einzel- und Linienlasten"},
     "Eingaben beenden", nullptr, {"button:Eingaben beenden", "frame", "button:Ja"}},
    {"padfooting", "Köchereingabe", {"button:Köchergeometrie eingeben"}, "Eingaben beenden"},
    {"padfooting", "Bemerkungen zur Position", {"button:Bemerkungen zur Position eingeben"}, "Zurück"},

    {"crackwidth", "Bemerkungen zur Position", {"button:Bemerkungen zur Position eingeben"}, "Zurück"},

    {"contrafter", "Grundlasten eingeben", {"button:Grundlasten / Lastparameter"},
     "Eingaben beenden", nullptr, unsavedFrame},
    {"contrafter", "Zusatzlasten eingeben", {"button:Zusatzlasten"}, "Eingaben beenden", nullptr, unsavedFrame},
    {"contrafter", "Teiltrapezlasten",
     {"button:Zusatzlasten", "button:Zusätzliche Teiltrapezlasten (z.B. aus Gauben)"}, "Eingaben beenden", nullptr,
     {"button:Eingaben beenden", "frame", "button:Nein", "button:Ja"}},
    {"contrafter", "Info zur Lasteingabe", {"button:Zusatzlasten", "button:Infos zur Lasteingabe"}, "Zurück", nullptr,
     {"button:Eingaben beenden", "frame", "button:Nein", "button:Ja"}},
    {"contrafter", "horizontale Lager deklarieren", {"button:H - Lager"},
     "Zurück zur Lasteingabe", nullptr, unsavedFrame},
    {"contrafter", "Bemessungsparameter", {"button:Bemessungsparameter"}, "Zurück", nullptr, unsavedFrame},

    {"rafterpurlin", "Grundlasten eingeben", {"button:Belastungen / Dachparameter"},
     "Eingaben beenden", nullptr, unsavedFrame},

    {"steelcolumn", "Querschnittswerte", {"button:Querschnittswerte für gewähltes Profil einsehen"}, "Zurück"},
    {"steelcolumn", "Knotenlasten", {"button:Knotenlasten eingeben"}, "Abbruch"},
    {"steelcolumn", "Stablasten", {"button:Stablasten eingeben"}, "Abbruch"},

    {"timbercolumn", "Ergebnis - Einsicht", {"button:Ergebnisse einsehen"}, "Zurück zum Hauptfenster"},
    {"timbercolumn", "Knotenlasten", {"button:Knotenlasten eingeben"}, "Abbruch"},
    {"timbercolumn", "Stablasten", {"button:Stablasten eingeben"}, "Abbruch"},
    {"timbercolumn", "Bemessungsparameter", {"button:Bemessungs- parameter"},
     "Zurück", nullptr, unsavedFrameNoQuestion},
    {"timbercolumn", "Einstellungen zu Einwirkungen aus Nutzlasten + sonst. Einwirk.", {"button:KLED ..."}, "Zurück"},
    {"timbercolumn", "Einstellungen Schwellenpressung", {"button:Nachweis Querpressung"},
     "Zurück", nullptr, unsavedFrameNoQuestion},

    {"steelbeam", "Lastarten", {"tab:Belastungen", "button:Lastarten"}, "Zurück"},
    // A visit to the picture dialogs that chooses no picture leaves the
    // position unchanged: the frame asks only the end question.
    {"steelbeam", "Grafik für Ausdruck laden und einfügen", {"tab:Bemerkungen", "button:Grafik für Ausdruck laden"},
     "Zurück"},
    {"steelbeam", "Bild laden", {"tab:Bemerkungen", "button:Grafik für Ausdruck laden", "button:Bild laden"}, "Abbruch",
     nullptr, {"button:Zurück", "frame", "button:Ja"}},
    {"timberbeam", "Auflagerbreiten / kc90 - Werte definieren", {"button:Auflagerbreiten / kc90 - Werte definieren"},
     "Übernehmen", nullptr, unsavedFrame},
    {"timberbeam", "Lastarten", {"tab:Lasteingabe", "button:Lastarten"}, "Zurück"},
    {"timberbeam", "Einstellungen zu Einwirkungen aus Nutzlasten + sonst. Einwirk.", {"tab:Lasteingabe", "button:KLED..."},
     "Zurück", nullptr, unsavedFrame},
    {"timberbeam", "Bemessungsparameter", {"tab:Material / Bemessungsparameter", "button:Bemessungsparameter"},
     "Zurück", nullptr, unsavedFrame},
    {"timberbeam", "Grafik für Ausdruck laden und einfügen",
     {"tab:Bemerkungen zur Position / Grafik einfügen", "button:Grafik für Ausdruck laden"}, "Zurück"},
    {"rcbeam", "Lastarten", {"tab:Belastungen", "button:Lastarten"}, "Zurück"},
    {"rcbeam", "Streichlasten eingeben", {"tab:Belastungen", "button:Streichlasten"}, "Zurück", nullptr, unsavedFrame},
    {"rcbeam", "Lagerdefinition", {"tab:Material / Bemessung", "button:Auflagerbreiten etc."},
     "Übernehmen", nullptr, unsavedFrame},
    {"rcbeam", "Betondeckung", {"tab:Material / Bemessung", "button:Betondeckung eingeben"},
     "Zurück", nullptr, unsavedFrame},
    {"rcbeam", "Einstellungen für Rißnachweis", {"tab:Material / Bemessung", "button:Vorgaben für Rißnachweis"},
     "Zurück"},
    {"rcbeam", "Einstellungen für Verbundfuge", {"tab:Material / Bemessung", "button:Verbundfuge"},
     "Zurück", nullptr, unsavedFrame},
    {"rcbeam", "Grafik für Ausdruck laden und einfügen", {"tab:Material / Bemessung", "button:Grafik für Ausdruck laden"},
     "Zurück"},
    {"rcbeam", "Bild laden", {"tab:Material / Bemessung", "button:Grafik für Ausdruck laden", "button:Bild laden"},
     "Abbruch", nullptr, {"button:Zurück", "frame", "button:Ja"}},
    {"steelbeam", "Querschnittswerte", {"button:Querschnittswerte für gewähltes Profil einsehen"}, "Zurück"},

    {"planeframe", "Systemeingabe", {"button:Systemeingabe"}, "Abbruch", nullptr, unsavedFrame},
    {"planeframe", "Standardsysteme", {"button:Systemeingabe", "button:Standardsysteme"}, "Abbruch", nullptr,
     {"button:Abbruch", "frame", "button:Nein", "button:Ja"}},
    {"planeframe", "Info zur Querschnittsausrichtung",
     {"button:Systemeingabe", "button:Info zur Querschnittsausrichtung"}, "Zurück", nullptr,
     {"button:Abbruch", "frame", "button:Nein", "button:Ja"}},
};

class WaysOut : public ::testing::TestWithParam<WayOut> {};
class CloseRequests : public ::testing::TestWithParam<CloseRequest> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    const QString executable = suite::test::executableOf(GetParam().program);
    ASSERT_FALSE(executable.isEmpty()) << GetParam().program << " is not built";
    platform::test::expectWayOutEnds(executable, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Programs, WaysOut, ::testing::ValuesIn(waysOut), platform::test::wayOutName);

// The way out of a program by its frame, questions answered, as the table
// of ways out has it.
QStringList frameWayOut(const char* program)
{
    for (const WayOut& w : waysOut)
        if (std::string_view(w.program) == program && std::string_view(w.name) == "frame")
            return w.steps;
    return {};
}

TEST_P(CloseRequests, LeaveTheWindowAsItWas)
{
    const CloseRequest& c = GetParam();
    const QString executable = suite::test::executableOf(c.program);
    ASSERT_FALSE(executable.isEmpty()) << c.program << " is not built";
    const QStringList end = c.end.isEmpty() ? frameWayOut(c.program) : c.end;
    ASSERT_FALSE(end.isEmpty()) << c.program << " has no way out by its frame";
    platform::test::expectCloseRequestLeavesTheWindow(executable, c, end);
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseRequests, ::testing::ValuesIn(closeRequests), platform::test::closeRequestName);
