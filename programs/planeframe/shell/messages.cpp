/*
 * Turns a message code into German text and a window title and shows them in a box with an OK
 * button. The codes index a constant table, counted from 1. ShowMessage has messageText look up
 * the row, insert the number where the row asks for one and choose the title, then picks the icon
 * and opens the box. A code outside the table shows nothing.
 */
#include "programs/planeframe/shell/messages.h"

#include "platform/core/message_box.h"

namespace planeframe {

namespace {

// One row per message. The strings are UTF-8 literals with static lifetime, so the row owns
// nothing and the table needs no cleanup.
struct MessageRow {
    const char* title; // nullptr: the application title
    // The whole message, or the part before the number. Nothing is put between the two, so a
    // wanted space has to be part of the string: "Am Knoten " ends with one, "Stab Nr." does not,
    // giving "Am Knoten 7" but "Stab Nr.7".
    const char* text;
    // Brings its own leading space or punctuation, such as " !" or ": bei", because it is appended
    // directly after the digits.
    const char* afterNumber; // set for the messages that embed a number
    // This flag alone decides whether the number is inserted; a row with afterNumber set but the
    // flag false would lose both the number and the ending.
    bool embedsNumber;
};

// The order is the interface: a row's code is its position counted from 1, so new messages belong
// at the end, together with a higher MessageCount. Inserting, removing or sorting rows would make
// callers show the wrong text. Equal texts therefore stay as separate rows, for example codes 4
// and 33, or 28 and 80, which differ in their title. Too many rows for MessageCount fail to
// compile, but too few do not: the remaining rows are zero-filled and would show an empty text
// under the application title.
const MessageRow rows[MessageCount] = {
    {"Hinweis", "Es wurde noch kein System eingegeben ! ", nullptr, false},
    {"Hinweis", "Maximale Vergrößerung erreicht !", nullptr, false},
    {"Hinweis", "Zulässige Anzahl an Querschnitten ist erreicht !", nullptr, false},
    {"Hinweis", "Es sind keine Datensätze vorhanden !", nullptr, false},
    {"Hinweis", "Es wurde kein Datensatz markiert !", nullptr, false},
    {"Hinweis", "Dieser Querschnitt ist einem Stab zugeordnet. Er kann nicht gelöscht werden", nullptr, false},
    {"Hinweis", "E-Modul ist unzulässig !", nullptr, false},
    {"Hinweis", "Fläche ist unzulässig !", nullptr, false},
    {"Hinweis", "Trägheitsmoment Iy ist unzulässig !", nullptr, false},
    {"Hinweis", "Maximale Knotenanzahl erreicht ! (Esc)", nullptr, false},
    {"Hinweis", "Diesem Knotenpunkt ist ein Stab zugeordnet, er kann nicht gelöscht werden !", nullptr, false},
    {"Hinweis", "Diesem Knotenpunkt ist ein Auflager zugeordnet, er kann nicht gelöscht werden !", nullptr, false},
    {"Hinweis", "Diesem Knoten ist eine Belastung zugeordnet, er kann nicht gelöscht werden !", nullptr, false},
    {"Hinweis", "Die vorhandenen Auflager werden angepaßt, bitte überprüfen !", nullptr, false},
    {"Hinweis", "Die vorhandenen Knotenlasten werden angepaßt, bitte überprüfen !", nullptr, false},
    {"Hinweis", "Die vorhandenen Stäbe werden angepaßt, bitte überprüfen !", nullptr, false},
    {"Hinweis", "Maximale Stabanzahl erreicht ! (Esc)", nullptr, false},
    {"Hinweis", "Diesem Stab ist eine Belastung zugeordnet, er kann nicht gelöscht werden !", nullptr, false},
    {"Hinweis", "Die vorhandenen Stablasten werden angepaßt, bitte überprüfen !", nullptr, false},
    {nullptr, "Mindestens ein Knotenpunkt ist mehrfach vorhanden !", nullptr, false},
    {"Achtung", "Am Knoten ", " muß mindestens 1 Stab ohne Gelenk angeschlossen sein !", true},
    {nullptr, "Bei Stabeingabe: Anfangs- / Endknotennummer unzulässig !", nullptr, false},
    {nullptr, "Unzulässiger Querschnitt bei Stab Nummer ", " !", true},
    {nullptr, "Bei Stabeingabe: Werte für Zwischengelenke unzulässig (nur 0 oder 1)", nullptr, false},
    {nullptr, "Bei Stabeingabe: Anfangsknoten darf nicht auch Endknoten sein !", nullptr, false},
    {nullptr, "Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !", nullptr, false},
    {nullptr, "Das System wurde nicht vollständig eingegeben !", nullptr, false},
    {nullptr, "Es wurden noch keine Auflager deklariert !", nullptr, false},
    {nullptr, "Jedem Knoten muß mindestens ein Stab zugeordnet sein !", nullptr, false},
    {nullptr, "Bei schrägen Stäben sind Zwischengelenke für x / z - Richtung nicht zulässig !", nullptr, false},
    {"Bramil-Taschenrechner", "Division durch Null ist nicht möglich", nullptr, false},
    {"Hinweis", "Zulässige Anzahl an Stablasten ist erreicht !", nullptr, false},
    {"Hinweis", "Es sind keine Datensätze vorhanden !", nullptr, false},
    {"Hinweis", "Es wurde kein Datensatz markiert !", nullptr, false},
    {"Hinweis", "Der Stab hat keine Projektion in diese Richtung !", nullptr, false},
    {"Hinweis", "Bei dieser Lastart und der gewählten Richtung gilt qa = qe !", nullptr, false},
    {"Hinweis", "Stabnummer ist unzulässig !", nullptr, false},
    {"Hinweis", "Gewählte Lastart ist nicht definiert !", nullptr, false},
    {"Hinweis", "Richtung ist unzulässig !", nullptr, false},
    {"Hinweis", "Lastgröße ist unzulässig !", nullptr, false},
    {"Hinweis", "Unzulässiger Lastabstand !", nullptr, false},
    {"Hinweis", "Zulässige Anzahl an Knotenlasten ist erreicht !", nullptr, false},
    {"Hinweis", "Knotennummer ist unzulässig !", nullptr, false},
    {"Hinweis", "Es sind keine Belastungen vorhanden !", nullptr, false},
    {"Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!", nullptr, false},
    {"Hinweis", "Gesamtlänge größer 0.5 m und kleiner/gleich 100 m!", nullptr, false},
    {"Hinweis", "Gesamthöhe größer 0.5 m und kleiner/gleich 50 m!", nullptr, false},
    {"Hinweis", "Anzahl Felder muß größer/gleich 4 und kleiner/gleich 20 sein!", nullptr, false},
    {"Hinweis", "Anzahl Felder muß gerade sein!", nullptr, false},
    {"Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 10 sein!", nullptr, false},
    {"Hinweis", "Anzahl Geschosse muß größer 0 und kleiner/gleich 10 sein!", nullptr, false},
    {"Hinweis", "Gesamthöhe größer 0.5 m und kleiner/gleich 100 m!", nullptr, false},
    {"Tip", "Alle Informationen zur grafischen Systemeingabe in der Programmhilfe !", nullptr, false},
    {"Hinweis", "Anfangsknoten darf nicht Endknoten sein !", nullptr, false},
    {"Hinweis", "Es existiert kein Stab mit diesem Anfangs - bzw. Endknoten !", nullptr, false},
    {"Hinweis", "Koordinaten nur von 0 bis 500 m gültig !", nullptr, false},
    {"Hinweis", "Anfangsknoten ist ungültig !", nullptr, false},
    {"Hinweis", "Endknoten ist ungültig !", nullptr, false},
    {"Hinweis", "Anfangsknoten darf nicht auch Endknoten sein !", nullptr, false},
    {"Hinweis", "Querschnittsnummer ist ungültig !", nullptr, false},
    {"Hinweis", "Lagerungsart ist ungültig !", nullptr, false},
    {"Hinweis", "Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !", nullptr, false},
    {"Hinweis", "Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!", nullptr, false},
    {"Hinweis", "Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !", nullptr, false},
    {"Hinweis", "Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!", nullptr, false},
    {"Hinweis", "Das System ist geometrisch bestimmt -> Gred = (0,0)!", nullptr, false},
    {"Hinweis", "Bei der gewählten Lastart ist diese Richtung unzulässig!", nullptr, false},
    {"Hinweis", "Die Belastungsvektoren sind zu groß für den Ausdruck! Sie können jedoch exportiert werden !", nullptr, false},
    {"Hinweis", "Gesamtlänge größer 0.5 m und kleiner/gleich 300 m!", nullptr, false},
    {"Hinweis", "Der lineare Ausdehnungskoeffizient ist unzulässig !", nullptr, false},
    {"Hinweis", "Temperaturunterschied ist unzulässig !", nullptr, false},
    {"Hinweis", "Stablänge muß größer Null sein !", nullptr, false},
    {"Hinweis", "Der eingegebene Skalierungsfaktor ist unzulässig !", nullptr, false},
    {"Hinweis", "Es wurde kein Stab ausgewählt!", nullptr, false},
    {"Hinweis", "Zulässige Anzahl an auswählbaren Stäben wurde überschritten !", nullptr, false},
    {"Hinweis", "Das Programm konnte auf Ihrer Festplatte nicht gefunden werden !", nullptr, false},
    {"Achtung", "Es wurde noch kein Querschnitt eingegeben !", nullptr, false},
    {"Achtung", "Es wurden nicht mindestens zwei Knoten eingegeben !", nullptr, false},
    {"Achtung", "Es wurde noch kein Stab eingegeben !", nullptr, false},
    {"Achtung", "Es wurden noch keine Auflager deklariert !", nullptr, false},
    {"Achtung", "Maximale Anzahl an Lastfällen ist erreicht !", nullptr, false},
    {"Achtung", "In mindestens einem Lastfall sind noch keine Lasten vorhanden !", nullptr, false},
    {"Achtung", "Im aktuellen Lastfall sind noch keine Lasten vorhanden !", nullptr, false},
    {"Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!", nullptr, false},
    {"Hinweis", "Gesamtlänge größer/gleich 1.00 m und kleiner/gleich 20 m!", nullptr, false},
    {"Hinweis", "Gesamthöhe größer/gleich 0.00 m und kleiner/gleich 20 m!", nullptr, false},
    {"Hinweis", "Für Lastfall Nummer ", " liegen keine Ergebnisse vor !", true},
    {"Hinweis", "Die Lastkollektive wurden angepaßt, bitte prüfen !", nullptr, false},
    {"Hinweis", "Es wurde kein Lastkollektiv gebildet !", nullptr, false},
    {"Fehler", "Eigengewicht muss größer/gleich Null sein!", nullptr, false},
    {"Fehler", "Es dürfen nicht alle Stäbe mit Stabausfall definiert werden!", nullptr, false},
    {"Achtung", "Stab Nr.", ": bei den gewählten Querschnitten ist keine Voute möglich !", true},
    {"Achtung", "Stab Nr.", ": bei um 90° gedrehten Querschnitten ist keine Voute möglich !", true},
    {"Achtung", "Stab Nr.", ": bei gebetteten Stäben ist keine Voute möglich !", true},
    {"Achtung", "Stab Nr.", ": bei Stäben mit Druckausfall ist keine Voute möglich !", true},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe nur bei gleichen Querschnittstypen möglich!", true},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe bei Kreisquerschnitten nicht möglich!", true},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe bei Rohrquerschnitten nicht möglich!", true},
    {"Achtung", "Stab Nr.", ": bei T-Querschnitten als Voute muss die Flanschbreite gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei T-Querschnitten als Voute muss die Stegdicke gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei T-Querschnitten als Voute muss die Flanschdicke gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe bei L-Querschnitten nicht möglich!", true},
    {"Achtung", "Stab Nr.", ": bei U-Querschnitten als Voute müssen die Stegdicken gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei U-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei U-Querschnitten als Voute muss die Flanschdicke gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei Kasten-Querschnitten als Voute müssen die Stegdicken gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei Kasten-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei Kasten-Querschnitten als Voute müssen die Flanschdicken gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei Doppel-T-Querschnitten als Voute müssen die Flanschbreiten gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei Doppel-T-Querschnitten als Voute muss die Stegdicke gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": bei Doppel-T-Querschnitten als Voute müssen die Flanschdicken gleichbleibend sein!", true},
    {"Achtung", "Stab Nr.", ": Die Querschnitte am Stabanfang und Stabende müssen aus dem gleichen Material sein!", true},
    {"Achtung", "Stab Nr.", ": bei Rechteck-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!", true},
    {"Achtung", "Bei der Bemessung ist ein Fehler aufgetreten, bitte prüfen Sie die Eingaben!", nullptr, false},
};

} // namespace

// Title for the rows without one of their own, codes 20 and 22 to 30. Titles written out in the
// table, such as the calculator's at code 31, do not follow a change made here.
QString applicationTitle()
{
    return QStringLiteral("Framora");
}

// Fills text and title and returns true, or returns false for an unknown code and leaves both
// strings as the caller passed them, so the result has to be checked before they are used. It
// opens no window, which lets the wording be obtained without a user present. The number is
// ignored by rows that embed none.
bool messageText(int code, int number, QString& text, QString& title)
{
    // Codes start at 1, so 0 is as invalid as MessageCount + 1. The test must come before the
    // table access below, which has no bounds check of its own.
    if (code < 1 || code > MessageCount)
        return false;
    // Shifts the code to the zero-based array: code 1 reads rows[0], code 53 reads rows[52].
    const MessageRow& r = rows[code - 1];
    title = r.title ? QString::fromUtf8(r.title) : applicationTitle();
    // Decoding as UTF-8 matters for the umlauts and ß, which take two bytes each; read as Latin-1
    // they would appear as two wrong characters.
    text = QString::fromUtf8(r.text);
    // Code 23 with number 4 becomes "Unzulässiger Querschnitt bei Stab Nummer 4 !". The number is
    // written in plain decimal digits without a range check, so a caller that passes a meaningless
    // value for such a code shows it to the user.
    if (r.embedsNumber)
        text += QString::number(number) + QString::fromUtf8(r.afterNumber);
    return true;
}

// The box offers no choice, so nothing is returned: callers cannot learn from here whether a
// message appeared or the code was unknown.
void ShowMessage(int code, int number)
{
    QString text;
    QString title;
    if (!messageText(code, number, text, title))
        return;
    // Code 53 is the "Tip" row, a pointer to the help and not a complaint, hence the milder icon.
    // The code is written as a literal, so it must keep matching that row's position in the table.
    const int icon = code == 53 ? platform::vbInformation : platform::vbExclamation;
    // The button and icon constants are flags combined into one style value.
    platform::MsgBox(text, platform::vbOKOnly | icon, title);
}

} // namespace planeframe
