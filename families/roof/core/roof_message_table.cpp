/*
 * Turns a message code into the German text, button and icon style and title of a message box. The
 * constant table holds the raw literals; tableMessage searches it and builds the strings, and
 * ShowMessage passes the result on to the platform's box. Because the lookup is separate from the
 * display, a message can be read without opening a window. A code that isn't in the table gives
 * false from the lookup and no box at all. The table is read-only, so calls share no changing
 * state and need no order.
 */
#include "families/roof/core/roof_message_table.h"

#include "platform/core/message_box.h"

#include <iterator>

namespace roof {

namespace {

// W is the style of every row but 53, which is a tip and takes I.
constexpr int W = platform::vbOKOnly | platform::vbExclamation;
constexpr int I = platform::vbOKOnly | platform::vbInformation;

// The rows are filled by position, so a change in the order of these fields must be made in all
// rows of the table too.
struct Row {
    // The search key. It must stay unique, since the lookup stops at the first row that matches; a
    // second row with the same code would never be reached.
    int code;
    // The whole message, or just the part before the number when afterNumber is set. It must not
    // be null, as the lookup converts it without a check.
    const char8_t* text;
    // The text after the number, for the three messages that hold one.
    const char8_t* afterNumber;
    // Handed unchanged to the message box as its style argument.
    int style;
    // Null in the rows that set no title of their own, such as 20 and 22 to 30; the lookup then
    // returns an empty title.
    const char8_t* title;
};

// Expects a zero-terminated string, as no length is passed. Both optional fields of a row are
// tested for null before they get here.
QString fromU8(const char8_t* s)
{
    // In C++20 a char8_t pointer doesn't convert to const char* by itself, hence the cast; the
    // bytes stay the same. Decoding them as UTF-8 keeps umlauts and ß intact whatever the system's
    // code page is.
    return QString::fromUtf8(reinterpret_cast<const char*>(s));
}

// Codes run from 1 to 89 without a gap, but the lookup compares codes and doesn't use them as an
// index, so the order of rows is free. Some texts occur under two codes, and those rows can still
// differ: 28 and 80 share their text, yet only 80 has a title. Merging such rows would change what
// a caller of one code gets. The array takes its size from the rows, so an added row is found
// without further changes.
const Row kRows[] = {
    {1, u8"Es wurde noch kein System eingegeben ! ", nullptr, W, u8"Hinweis"},
    {2, u8"Maximale Vergrößerung erreicht !", nullptr, W, u8"Hinweis"},
    {3, u8"Zulässige Anzahl an Querschnitten ist erreicht !", nullptr, W, u8"Hinweis"},
    {4, u8"Es sind keine Datensätze vorhanden !", nullptr, W, u8"Hinweis"},
    {5, u8"Es wurde kein Datensatz markiert !", nullptr, W, u8"Hinweis"},
    {6, u8"Dieser Querschnitt ist einem Stab zugeordnet. Er kann nicht gelöscht werden", nullptr, W, u8"Hinweis"},
    {7, u8"E-Modul ist unzulässig !", nullptr, W, u8"Hinweis"},
    {8, u8"Fläche ist unzulässig !", nullptr, W, u8"Hinweis"},
    {9, u8"Trägheitsmoment Iy ist unzulässig !", nullptr, W, u8"Hinweis"},
    {10, u8"Maximale Knotenanzahl erreicht ! (Esc)", nullptr, W, u8"Hinweis"},
    {11, u8"Diesem Knotenpunkt ist ein Stab zugeordnet, er kann nicht gelöscht werden !", nullptr, W, u8"Hinweis"},
    {12, u8"Diesem Knotenpunkt ist ein Auflager zugeordnet, er kann nicht gelöscht werden !", nullptr, W, u8"Hinweis"},
    {13, u8"Diesem Knoten ist eine Belastung zugeordnet, er kann nicht gelöscht werden !", nullptr, W, u8"Hinweis"},
    {14, u8"Die vorhandenen Auflager werden angepaßt, bitte überprüfen !", nullptr, W, u8"Hinweis"},
    {15, u8"Die vorhandenen Knotenlasten werden angepaßt, bitte überprüfen !", nullptr, W, u8"Hinweis"},
    {16, u8"Die vorhandenen Stäbe werden angepaßt, bitte überprüfen !", nullptr, W, u8"Hinweis"},
    {17, u8"Maximale Stabanzahl erreicht ! (Esc)", nullptr, W, u8"Hinweis"},
    {18, u8"Diesem Stab ist eine Belastung zugeordnet, er kann nicht gelöscht werden !", nullptr, W, u8"Hinweis"},
    {19, u8"Die vorhandenen Stablasten werden angepaßt, bitte überprüfen !", nullptr, W, u8"Hinweis"},
    {20, u8"Mindestens ein Knotenpunkt ist mehrfach vorhanden !", nullptr, W, nullptr},
    {21, u8"Am Knoten ", u8" muß mindestens 1 Stab fest gelagert sein !", W, u8"Achtung"},
    {22, u8"Bei Stabeingabe: Anfangs- / Endknotennummer unzulässig !", nullptr, W, nullptr},
    {23, u8"Unzulässiger Querschnitt bei Stab Nummer ", u8" !", W, nullptr},
    {24, u8"Bei Stabeingabe: Werte für Zwischengelenke unzulässig (nur 0 oder 1)", nullptr, W, nullptr},
    {25, u8"Bei Stabeingabe: Anfangsknoten darf nicht auch Endknoten sein !", nullptr, W, nullptr},
    {26, u8"Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !", nullptr, W, nullptr},
    {27, u8"Das System wurde nicht vollständig eingegeben !", nullptr, W, nullptr},
    {28, u8"Es wurden noch keine Auflager deklariert !", nullptr, W, nullptr},
    {29, u8"Jedem Knoten muß mindestens ein Stab zugeordnet sein !", nullptr, W, nullptr},
    {30, u8"Bei schrägen Stäben sind Zwischengelenke für x / z - Richtung nicht zulässig !", nullptr, W, nullptr},
    {31, u8"Division durch Null ist nicht möglich", nullptr, W, u8"Bramil-Taschenrechner"},
    {32, u8"Zulässige Anzahl an Stablasten ist erreicht !", nullptr, W, u8"Hinweis"},
    {33, u8"Es sind keine Datensätze vorhanden !", nullptr, W, u8"Hinweis"},
    {34, u8"Es wurde kein Datensatz markiert !", nullptr, W, u8"Hinweis"},
    {35, u8"Der Stab hat keine Projektion in diese Richtung !", nullptr, W, u8"Hinweis"},
    {36, u8"Bei dieser Lastart und der gewählten Richtung gilt qa = qe !", nullptr, W, u8"Hinweis"},
    {37, u8"Stabnummer ist unzulässig !", nullptr, W, u8"Hinweis"},
    {38, u8"Gewählte Lastart ist nicht definiert !", nullptr, W, u8"Hinweis"},
    {39, u8"Richtung ist unzulässig !", nullptr, W, u8"Hinweis"},
    {40, u8"Lastgröße ist unzulässig !", nullptr, W, u8"Hinweis"},
    {41, u8"Unzulässiger Lastabstand !", nullptr, W, u8"Hinweis"},
    {42, u8"Zulässige Anzahl an Knotenlasten ist erreicht !", nullptr, W, u8"Hinweis"},
    {43, u8"Knotennummer ist unzulässig !", nullptr, W, u8"Hinweis"},
    {44, u8"Es sind keine Belastungen vorhanden !", nullptr, W, u8"Hinweis"},
    {45, u8"Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!", nullptr, W, u8"Hinweis"},
    {46, u8"Gesamtlänge größer 0.5 m und kleiner/gleich 100 m!", nullptr, W, u8"Hinweis"},
    {47, u8"Gesamthöhe größer 0.5 m und kleiner/gleich 50 m!", nullptr, W, u8"Hinweis"},
    {48, u8"Anzahl Felder muß größer/gleich 4 und kleiner/gleich 20 sein!", nullptr, W, u8"Hinweis"},
    {49, u8"Anzahl Felder muß gerade sein!", nullptr, W, u8"Hinweis"},
    {50, u8"Anzahl Felder muß größer 0 und kleiner/gleich 10 sein!", nullptr, W, u8"Hinweis"},
    {51, u8"Anzahl Geschosse muß größer 0 und kleiner/gleich 10 sein!", nullptr, W, u8"Hinweis"},
    {52, u8"Gesamthöhe größer 0.5 m und kleiner/gleich 100 m!", nullptr, W, u8"Hinweis"},
    {53, u8"Alle Informationen zur grafischen Systemeingabe in der Programmhilfe !", nullptr, I, u8"Tip"},
    {54, u8"Anfangsknoten darf nicht Endknoten sein !", nullptr, W, u8"Hinweis"},
    {55, u8"Es existiert kein Stab mit diesem Anfangs - bzw. Endknoten !", nullptr, W, u8"Hinweis"},
    {56, u8"Koordinaten nur von 0 bis 500 m gültig !", nullptr, W, u8"Hinweis"},
    {57, u8"Anfangsknoten ist ungültig !", nullptr, W, u8"Hinweis"},
    {58, u8"Endknoten ist ungültig !", nullptr, W, u8"Hinweis"},
    {59, u8"Anfangsknoten darf nicht auch Endknoten sein !", nullptr, W, u8"Hinweis"},
    {60, u8"Querschnittsnummer ist ungültig !", nullptr, W, u8"Hinweis"},
    {61, u8"Lagerungsart ist ungültig !", nullptr, W, u8"Hinweis"},
    {62, u8"Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !", nullptr, W, u8"Hinweis"},
    {63, u8"Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!", nullptr, W, u8"Hinweis"},
    {64, u8"Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !", nullptr, W, u8"Hinweis"},
    {65, u8"Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!", nullptr, W, u8"Hinweis"},
    {66, u8"Das System ist geometrisch bestimmt -> Gred = (0,0)!", nullptr, W, u8"Hinweis"},
    {67, u8"Bei der gewählten Lastart ist diese Richtung unzulässig!", nullptr, W, u8"Hinweis"},
    {68, u8"Die Belastungsvektoren sind zu groß für den Ausdruck! Sie können jedoch exportiert werden !", nullptr, W, u8"Hinweis"},
    {69, u8"Gesamtlänge größer 0.5 m und kleiner/gleich 300 m!", nullptr, W, u8"Hinweis"},
    {70, u8"Der lineare Ausdehnungskoeffizient ist unzulässig !", nullptr, W, u8"Hinweis"},
    {71, u8"Temperaturunterschied ist unzulässig !", nullptr, W, u8"Hinweis"},
    {72, u8"Stablänge muß größer Null sein !", nullptr, W, u8"Hinweis"},
    {73, u8"Der eingegebene Skalierungsfaktor ist unzulässig !", nullptr, W, u8"Hinweis"},
    {74, u8"Es wurde kein Stab ausgewählt!", nullptr, W, u8"Hinweis"},
    {75, u8"Zulässige Anzahl an auswählbaren Stäben wurde überschritten !", nullptr, W, u8"Hinweis"},
    {76, u8"Das Programm konnte auf Ihrer Festplatte nicht gefunden werden !", nullptr, W, u8"Hinweis"},
    {77, u8"Es wurde noch kein Querschnitt eingegeben !", nullptr, W, u8"Achtung"},
    {78, u8"Es wurden nicht mindestens zwei Knoten eingegeben !", nullptr, W, u8"Achtung"},
    {79, u8"Es wurde noch kein Stab eingegeben !", nullptr, W, u8"Achtung"},
    {80, u8"Es wurden noch keine Auflager deklariert !", nullptr, W, u8"Achtung"},
    {81, u8"Maximale Anzahl an Lastfällen ist erreicht !", nullptr, W, u8"Achtung"},
    {82, u8"In mindestens einem Lastfall sind noch keine Lasten vorhanden !", nullptr, W, u8"Achtung"},
    {83, u8"Im aktuellen Lastfall sind noch keine Lasten vorhanden !", nullptr, W, u8"Achtung"},
    {84, u8"Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!", nullptr, W, u8"Hinweis"},
    {85, u8"Gesamtlänge größer/gleich 1.00 m und kleiner/gleich 20 m!", nullptr, W, u8"Hinweis"},
    {86, u8"Gesamthöhe größer/gleich 0.00 m und kleiner/gleich 20 m!", nullptr, W, u8"Hinweis"},
    {87, u8"Für Lastfall Nummer ", u8" liegen keine Ergebnisse vor !", W, u8"Hinweis"},
    {88, u8"Die Lastkollektive wurden angepaßt, bitte prüfen !", nullptr, W, u8"Hinweis"},
    {89, u8"Es wurde kein Lastkollektiv gebildet !", nullptr, W, u8"Hinweis"},
};

} // namespace

// Fills out and returns true when the code is known. Otherwise out keeps what it held before, so a
// caller must test the result before using it. The number matters only for codes 21, 23 and 87 and
// is ignored for the others.
bool tableMessage(int code, int number, TableMessage& out)
{
    // A linear search is enough for a table this short that is read once per message.
    for (const Row& r : kRows) {
        if (r.code != code)
            continue;
        // Assigns rather than appends, so an out object that is used again carries nothing over
        // from an earlier message.
        out.text = fromU8(r.text);
        // The blanks around the number belong to the literals. Code 21 with number 7 gives "Am
        // Knoten 7 muß mindestens 1 Stab fest gelagert sein !". The number is written in plain
        // digits without group separators, so 1200 stays "1200".
        if (r.afterNumber)
            out.text += QString::number(number) + fromU8(r.afterNumber);
        out.style = r.style;
        // The empty string also replaces a title left in out by an earlier call.
        out.title = r.title ? fromU8(r.title) : QString();
        return true;
    }
    // Reached only when no row has the code, for example 0 or 90.
    return false;
}

// An unknown code ends silently: no box opens and the caller isn't told. Code that must know
// whether a message exists has to call tableMessage itself.
void ShowMessage(int code, int number)
{
    TableMessage m;
    if (tableMessage(code, number, m))
        platform::MsgBox(m.text, m.style, m.title);
}

} // namespace roof
