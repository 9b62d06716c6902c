#include "programs/planeframe/model/messages.h"

#include "platform/core/message_box.h"

namespace planeframe {

namespace {

struct MessageRow {
    const char* title; // nullptr: the application title
    const char* text;
    const char* afterNumber; // set for the messages that embed a number
};

const MessageRow rows[MessageCount] = {
    {"Hinweis", "Es wurde noch kein System eingegeben ! ", nullptr},
    {"Hinweis", "Maximale Vergrößerung erreicht !", nullptr},
    {"Hinweis", "Zulässige Anzahl an Querschnitten ist erreicht !", nullptr},
    {"Hinweis", "Es sind keine Datensätze vorhanden !", nullptr},
    {"Hinweis", "Es wurde kein Datensatz markiert !", nullptr},
    {"Hinweis", "Dieser Querschnitt ist einem Stab zugeordnet. Er kann nicht gelöscht werden", nullptr},
    {"Hinweis", "E-Modul ist unzulässig !", nullptr},
    {"Hinweis", "Fläche ist unzulässig !", nullptr},
    {"Hinweis", "Trägheitsmoment Iy ist unzulässig !", nullptr},
    {"Hinweis", "Maximale Knotenanzahl erreicht ! (Esc)", nullptr},
    {"Hinweis", "Diesem Knotenpunkt ist ein Stab zugeordnet, er kann nicht gelöscht werden !", nullptr},
    {"Hinweis", "Diesem Knotenpunkt ist ein Auflager zugeordnet, er kann nicht gelöscht werden !", nullptr},
    {"Hinweis", "Diesem Knoten ist eine Belastung zugeordnet, er kann nicht gelöscht werden !", nullptr},
    {"Hinweis", "Die vorhandenen Auflager werden angepaßt, bitte überprüfen !", nullptr},
    {"Hinweis", "Die vorhandenen Knotenlasten werden angepaßt, bitte überprüfen !", nullptr},
    {"Hinweis", "Die vorhandenen Stäbe werden angepaßt, bitte überprüfen !", nullptr},
    {"Hinweis", "Maximale Stabanzahl erreicht ! (Esc)", nullptr},
    {"Hinweis", "Diesem Stab ist eine Belastung zugeordnet, er kann nicht gelöscht werden !", nullptr},
    {"Hinweis", "Die vorhandenen Stablasten werden angepaßt, bitte überprüfen !", nullptr},
    {nullptr, "Mindestens ein Knotenpunkt ist mehrfach vorhanden !", nullptr},
    {"Achtung", "Am Knoten ", " muß mindestens 1 Stab ohne Gelenk angeschlossen sein !"},
    {nullptr, "Bei Stabeingabe: Anfangs- / Endknotennummer unzulässig !", nullptr},
    {nullptr, "Unzulässiger Querschnitt bei Stab Nummer ", " !"},
    {nullptr, "Bei Stabeingabe: Werte für Zwischengelenke unzulässig (nur 0 oder 1)", nullptr},
    {nullptr, "Bei Stabeingabe: Anfangsknoten darf nicht auch Endknoten sein !", nullptr},
    {nullptr, "Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !", nullptr},
    {nullptr, "Das System wurde nicht vollständig eingegeben !", nullptr},
    {nullptr, "Es wurden noch keine Auflager deklariert !", nullptr},
    {nullptr, "Jedem Knoten muß mindestens ein Stab zugeordnet sein !", nullptr},
    {nullptr, "Bei schrägen Stäben sind Zwischengelenke für x / z - Richtung nicht zulässig !", nullptr},
    {"Bramil-Taschenrechner", "Division durch Null ist nicht möglich", nullptr},
    {"Hinweis", "Zulässige Anzahl an Stablasten ist erreicht !", nullptr},
    {"Hinweis", "Es sind keine Datensätze vorhanden !", nullptr},
    {"Hinweis", "Es wurde kein Datensatz markiert !", nullptr},
    {"Hinweis", "Der Stab hat keine Projektion in diese Richtung !", nullptr},
    {"Hinweis", "Bei dieser Lastart und der gewählten Richtung gilt qa = qe !", nullptr},
    {"Hinweis", "Stabnummer ist unzulässig !", nullptr},
    {"Hinweis", "Gewählte Lastart ist nicht definiert !", nullptr},
    {"Hinweis", "Richtung ist unzulässig !", nullptr},
    {"Hinweis", "Lastgröße ist unzulässig !", nullptr},
    {"Hinweis", "Unzulässiger Lastabstand !", nullptr},
    {"Hinweis", "Zulässige Anzahl an Knotenlasten ist erreicht !", nullptr},
    {"Hinweis", "Knotennummer ist unzulässig !", nullptr},
    {"Hinweis", "Es sind keine Belastungen vorhanden !", nullptr},
    {"Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!", nullptr},
    {"Hinweis", "Gesamtlänge größer 0.5 m und kleiner/gleich 100 m!", nullptr},
    {"Hinweis", "Gesamthöhe größer 0.5 m und kleiner/gleich 50 m!", nullptr},
    {"Hinweis", "Anzahl Felder muß größer/gleich 4 und kleiner/gleich 20 sein!", nullptr},
    {"Hinweis", "Anzahl Felder muß gerade sein!", nullptr},
    {"Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 10 sein!", nullptr},
    {"Hinweis", "Anzahl Geschosse muß größer 0 und kleiner/gleich 10 sein!", nullptr},
    {"Hinweis", "Gesamthöhe größer 0.5 m und kleiner/gleich 100 m!", nullptr},
    {"Tip", "Alle Informationen zur grafischen Systemeingabe in der Programmhilfe !", nullptr},
    {"Hinweis", "Anfangsknoten darf nicht Endknoten sein !", nullptr},
    {"Hinweis", "Es existiert kein Stab mit diesem Anfangs - bzw. Endknoten !", nullptr},
    {"Hinweis", "Koordinaten nur von 0 bis 500 m gültig !", nullptr},
    {"Hinweis", "Anfangsknoten ist ungültig !", nullptr},
    {"Hinweis", "Endknoten ist ungültig !", nullptr},
    {"Hinweis", "Anfangsknoten darf nicht auch Endknoten sein !", nullptr},
    {"Hinweis", "Querschnittsnummer ist ungültig !", nullptr},
    {"Hinweis", "Lagerungsart ist ungültig !", nullptr},
    {"Hinweis", "Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !", nullptr},
    {"Hinweis", "Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!", nullptr},
    {"Hinweis", "Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !", nullptr},
    {"Hinweis", "Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!", nullptr},
    {"Hinweis", "Das System ist geometrisch bestimmt -> Gred = (0,0)!", nullptr},
    {"Hinweis", "Bei der gewählten Lastart ist diese Richtung unzulässig!", nullptr},
    {"Hinweis", "Die Belastungsvektoren sind zu groß für den Ausdruck! Sie können jedoch exportiert werden !", nullptr},
    {"Hinweis", "Gesamtlänge größer 0.5 m und kleiner/gleich 300 m!", nullptr},
    {"Hinweis", "Der lineare Ausdehnungskoeffizient ist unzulässig !", nullptr},
    {"Hinweis", "Temperaturunterschied ist unzulässig !", nullptr},
    {"Hinweis", "Stablänge muß größer Null sein !", nullptr},
    {"Hinweis", "Der eingegebene Skalierungsfaktor ist unzulässig !", nullptr},
    {"Hinweis", "Es wurde kein Stab ausgewählt!", nullptr},
    {"Hinweis", "Zulässige Anzahl an auswählbaren Stäben wurde überschritten !", nullptr},
    {"Hinweis", "Das Programm konnte auf Ihrer Festplatte nicht gefunden werden !", nullptr},
    {"Achtung", "Es wurde noch kein Querschnitt eingegeben !", nullptr},
    {"Achtung", "Es wurden nicht mindestens zwei Knoten eingegeben !", nullptr},
    {"Achtung", "Es wurde noch kein Stab eingegeben !", nullptr},
    {"Achtung", "Es wurden noch keine Auflager deklariert !", nullptr},
    {"Achtung", "Maximale Anzahl an Lastfällen ist erreicht !", nullptr},
    {"Achtung", "In mindestens einem Lastfall sind noch keine Lasten vorhanden !", nullptr},
    {"Achtung", "Im aktuellen Lastfall sind noch keine Lasten vorhanden !", nullptr},
    {"Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!", nullptr},
    {"Hinweis", "Gesamtlänge größer/gleich 1.00 m und kleiner/gleich 20 m!", nullptr},
    {"Hinweis", "Gesamthöhe größer/gleich 0.00 m und kleiner/gleich 20 m!", nullptr},
    {"Hinweis", "Für Lastfall Nummer ", " liegen keine Ergebnisse vor !"},
    {"Hinweis", "Die Lastkollektive wurden angepaßt, bitte prüfen !", nullptr},
    {"Hinweis", "Es wurde kein Lastkollektiv gebildet !", nullptr},
    {"Fehler", "Eigengewicht muss größer/gleich Null sein!", nullptr},
    {"Fehler", "Es dürfen nicht alle Stäbe mit Stabausfall definiert werden!", nullptr},
    {"Achtung", "Stab Nr.", ": bei den gewählten Querschnitten ist keine Voute möglich !"},
    {"Achtung", "Stab Nr.", ": bei um 90° gedrehten Querschnitten ist keine Voute möglich !"},
    {"Achtung", "Stab Nr.", ": bei gebetteten Stäben ist keine Voute möglich !"},
    {"Achtung", "Stab Nr.", ": bei Stäben mit Druckausfall ist keine Voute möglich !"},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe nur bei gleichen Querschnittstypen möglich!"},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe bei Kreisquerschnitten nicht möglich!"},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe bei Rohrquerschnitten nicht möglich!"},
    {"Achtung", "Stab Nr.", ": bei T-Querschnitten als Voute muss die Flanschbreite gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei T-Querschnitten als Voute muss die Stegdicke gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei T-Querschnitten als Voute muss die Flanschdicke gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": gevoutete Stäbe bei L-Querschnitten nicht möglich!"},
    {"Achtung", "Stab Nr.", ": bei U-Querschnitten als Voute müssen die Stegdicken gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei U-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei U-Querschnitten als Voute muss die Flanschdicke gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei Kasten-Querschnitten als Voute müssen die Stegdicken gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei Kasten-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei Kasten-Querschnitten als Voute müssen die Flanschdicken gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei Doppel-T-Querschnitten als Voute müssen die Flanschbreiten gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei Doppel-T-Querschnitten als Voute muss die Stegdicke gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": bei Doppel-T-Querschnitten als Voute müssen die Flanschdicken gleichbleibend sein!"},
    {"Achtung", "Stab Nr.", ": Die Querschnitte am Stabanfang und Stabende müssen aus dem gleichen Material sein!"},
    {"Achtung", "Stab Nr.", ": bei Rechteck-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!"},
    {"Achtung", "Bei der Bemessung ist ein Fehler aufgetreten, bitte prüfen Sie die Eingaben!", nullptr},
};

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Framora");
}

bool messageText(int code, int number, QString& text, QString& title)
{
    if (code < 1 || code > MessageCount)
        return false;
    const MessageRow& r = rows[code - 1];
    title = r.title ? QString::fromUtf8(r.title) : applicationTitle();
    text = QString::fromUtf8(r.text);
    if (r.afterNumber)
        text += QString::number(number) + QString::fromUtf8(r.afterNumber);
    return true;
}

void ShowMessage(int code, int number)
{
    QString text;
    QString title;
    if (!messageText(code, number, text, title))
        return;
    const int icon = code == 53 ? platform::vbInformation : platform::vbExclamation;
    platform::MsgBox(text, platform::vbOKOnly | icon, title);
}

} // namespace planeframe
