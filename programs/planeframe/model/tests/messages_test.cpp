#include "programs/planeframe/model/messages.h"

#include "platform/core/message_box.h"
#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

using namespace planeframe;
using platform::test::ScriptedMessages;

namespace {

struct Expected {
    int code;
    const char* title; // nullptr: the application title
    const char* text;  // as shown with the number 7
};

const Expected table[] = {
    {1, "Hinweis", "Es wurde noch kein System eingegeben ! "},
    {2, "Hinweis", "Maximale Vergrößerung erreicht !"},
    {3, "Hinweis", "Zulässige Anzahl an Querschnitten ist erreicht !"},
    {4, "Hinweis", "Es sind keine Datensätze vorhanden !"},
    {5, "Hinweis", "Es wurde kein Datensatz markiert !"},
    {6, "Hinweis", "Dieser Querschnitt ist einem Stab zugeordnet. Er kann nicht gelöscht werden"},
    {7, "Hinweis", "E-Modul ist unzulässig !"},
    {8, "Hinweis", "Fläche ist unzulässig !"},
    {9, "Hinweis", "Trägheitsmoment Iy ist unzulässig !"},
    {10, "Hinweis", "Maximale Knotenanzahl erreicht ! (Esc)"},
    {11, "Hinweis", "Diesem Knotenpunkt ist ein Stab zugeordnet, er kann nicht gelöscht werden !"},
    {12, "Hinweis", "Diesem Knotenpunkt ist ein Auflager zugeordnet, er kann nicht gelöscht werden !"},
    {13, "Hinweis", "Diesem Knoten ist eine Belastung zugeordnet, er kann nicht gelöscht werden !"},
    {14, "Hinweis", "Die vorhandenen Auflager werden angepaßt, bitte überprüfen !"},
    {15, "Hinweis", "Die vorhandenen Knotenlasten werden angepaßt, bitte überprüfen !"},
    {16, "Hinweis", "Die vorhandenen Stäbe werden angepaßt, bitte überprüfen !"},
    {17, "Hinweis", "Maximale Stabanzahl erreicht ! (Esc)"},
    {18, "Hinweis", "Diesem Stab ist eine Belastung zugeordnet, er kann nicht gelöscht werden !"},
    {19, "Hinweis", "Die vorhandenen Stablasten werden angepaßt, bitte überprüfen !"},
    {20, nullptr, "Mindestens ein Knotenpunkt ist mehrfach vorhanden !"},
    {21, "Achtung", "Am Knoten 7 muß mindestens 1 Stab ohne Gelenk angeschlossen sein !"},
    {22, nullptr, "Bei Stabeingabe: Anfangs- / Endknotennummer unzulässig !"},
    {23, nullptr, "Unzulässiger Querschnitt bei Stab Nummer 7 !"},
    {24, nullptr, "Bei Stabeingabe: Werte für Zwischengelenke unzulässig (nur 0 oder 1)"},
    {25, nullptr, "Bei Stabeingabe: Anfangsknoten darf nicht auch Endknoten sein !"},
    {26, nullptr, "Bei Stabeingabe: Stäbe dürfen nicht mehrfach vorhanden sein !"},
    {27, nullptr, "Das System wurde nicht vollständig eingegeben !"},
    {28, nullptr, "Es wurden noch keine Auflager deklariert !"},
    {29, nullptr, "Jedem Knoten muß mindestens ein Stab zugeordnet sein !"},
    {30, nullptr, "Bei schrägen Stäben sind Zwischengelenke für x / z - Richtung nicht zulässig !"},
    {31, "Bramil-Taschenrechner", "Division durch Null ist nicht möglich"},
    {32, "Hinweis", "Zulässige Anzahl an Stablasten ist erreicht !"},
    {33, "Hinweis", "Es sind keine Datensätze vorhanden !"},
    {34, "Hinweis", "Es wurde kein Datensatz markiert !"},
    {35, "Hinweis", "Der Stab hat keine Projektion in diese Richtung !"},
    {36, "Hinweis", "Bei dieser Lastart und der gewählten Richtung gilt qa = qe !"},
    {37, "Hinweis", "Stabnummer ist unzulässig !"},
    {38, "Hinweis", "Gewählte Lastart ist nicht definiert !"},
    {39, "Hinweis", "Richtung ist unzulässig !"},
    {40, "Hinweis", "Lastgröße ist unzulässig !"},
    {41, "Hinweis", "Unzulässiger Lastabstand !"},
    {42, "Hinweis", "Zulässige Anzahl an Knotenlasten ist erreicht !"},
    {43, "Hinweis", "Knotennummer ist unzulässig !"},
    {44, "Hinweis", "Es sind keine Belastungen vorhanden !"},
    {45, "Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!"},
    {46, "Hinweis", "Gesamtlänge größer 0.5 m und kleiner/gleich 100 m!"},
    {47, "Hinweis", "Gesamthöhe größer 0.5 m und kleiner/gleich 50 m!"},
    {48, "Hinweis", "Anzahl Felder muß größer/gleich 4 und kleiner/gleich 20 sein!"},
    {49, "Hinweis", "Anzahl Felder muß gerade sein!"},
    {50, "Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 10 sein!"},
    {51, "Hinweis", "Anzahl Geschosse muß größer 0 und kleiner/gleich 10 sein!"},
    {52, "Hinweis", "Gesamthöhe größer 0.5 m und kleiner/gleich 100 m!"},
    {53, "Tip", "Alle Informationen zur grafischen Systemeingabe in der Programmhilfe !"},
    {54, "Hinweis", "Anfangsknoten darf nicht Endknoten sein !"},
    {55, "Hinweis", "Es existiert kein Stab mit diesem Anfangs - bzw. Endknoten !"},
    {56, "Hinweis", "Koordinaten nur von 0 bis 500 m gültig !"},
    {57, "Hinweis", "Anfangsknoten ist ungültig !"},
    {58, "Hinweis", "Endknoten ist ungültig !"},
    {59, "Hinweis", "Anfangsknoten darf nicht auch Endknoten sein !"},
    {60, "Hinweis", "Querschnittsnummer ist ungültig !"},
    {61, "Hinweis", "Lagerungsart ist ungültig !"},
    {62, "Hinweis", "Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !"},
    {63, "Hinweis", "Die Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!"},
    {64, "Hinweis", "Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck! Sie kann jedoch exportiert werden !"},
    {65, "Hinweis", "Die reduzierte Gesamtsteifigkeitsmatrix ist zu groß für den Ausdruck und den Export!"},
    {66, "Hinweis", "Das System ist geometrisch bestimmt -> Gred = (0,0)!"},
    {67, "Hinweis", "Bei der gewählten Lastart ist diese Richtung unzulässig!"},
    {68, "Hinweis", "Die Belastungsvektoren sind zu groß für den Ausdruck! Sie können jedoch exportiert werden !"},
    {69, "Hinweis", "Gesamtlänge größer 0.5 m und kleiner/gleich 300 m!"},
    {70, "Hinweis", "Der lineare Ausdehnungskoeffizient ist unzulässig !"},
    {71, "Hinweis", "Temperaturunterschied ist unzulässig !"},
    {72, "Hinweis", "Stablänge muß größer Null sein !"},
    {73, "Hinweis", "Der eingegebene Skalierungsfaktor ist unzulässig !"},
    {74, "Hinweis", "Es wurde kein Stab ausgewählt!"},
    {75, "Hinweis", "Zulässige Anzahl an auswählbaren Stäben wurde überschritten !"},
    {76, "Hinweis", "Das Programm konnte auf Ihrer Festplatte nicht gefunden werden !"},
    {77, "Achtung", "Es wurde noch kein Querschnitt eingegeben !"},
    {78, "Achtung", "Es wurden nicht mindestens zwei Knoten eingegeben !"},
    {79, "Achtung", "Es wurde noch kein Stab eingegeben !"},
    {80, "Achtung", "Es wurden noch keine Auflager deklariert !"},
    {81, "Achtung", "Maximale Anzahl an Lastfällen ist erreicht !"},
    {82, "Achtung", "In mindestens einem Lastfall sind noch keine Lasten vorhanden !"},
    {83, "Achtung", "Im aktuellen Lastfall sind noch keine Lasten vorhanden !"},
    {84, "Hinweis", "Anzahl Felder muß größer 0 und kleiner/gleich 20 sein!"},
    {85, "Hinweis", "Gesamtlänge größer/gleich 1.00 m und kleiner/gleich 20 m!"},
    {86, "Hinweis", "Gesamthöhe größer/gleich 0.00 m und kleiner/gleich 20 m!"},
    {87, "Hinweis", "Für Lastfall Nummer 7 liegen keine Ergebnisse vor !"},
    {88, "Hinweis", "Die Lastkollektive wurden angepaßt, bitte prüfen !"},
    {89, "Hinweis", "Es wurde kein Lastkollektiv gebildet !"},
    {90, "Fehler", "Eigengewicht muss größer/gleich Null sein!"},
    {91, "Fehler", "Es dürfen nicht alle Stäbe mit Stabausfall definiert werden!"},
    {92, "Achtung", "Stab Nr.7: bei den gewählten Querschnitten ist keine Voute möglich !"},
    {93, "Achtung", "Stab Nr.7: bei um 90° gedrehten Querschnitten ist keine Voute möglich !"},
    {94, "Achtung", "Stab Nr.7: bei gebetteten Stäben ist keine Voute möglich !"},
    {95, "Achtung", "Stab Nr.7: bei Stäben mit Druckausfall ist keine Voute möglich !"},
    {96, "Achtung", "Stab Nr.7: gevoutete Stäbe nur bei gleichen Querschnittstypen möglich!"},
    {97, "Achtung", "Stab Nr.7: gevoutete Stäbe bei Kreisquerschnitten nicht möglich!"},
    {98, "Achtung", "Stab Nr.7: gevoutete Stäbe bei Rohrquerschnitten nicht möglich!"},
    {99, "Achtung", "Stab Nr.7: bei T-Querschnitten als Voute muss die Flanschbreite gleichbleibend sein!"},
    {100, "Achtung", "Stab Nr.7: bei T-Querschnitten als Voute muss die Stegdicke gleichbleibend sein!"},
    {101, "Achtung", "Stab Nr.7: bei T-Querschnitten als Voute muss die Flanschdicke gleichbleibend sein!"},
    {102, "Achtung", "Stab Nr.7: gevoutete Stäbe bei L-Querschnitten nicht möglich!"},
    {103, "Achtung", "Stab Nr.7: bei U-Querschnitten als Voute müssen die Stegdicken gleichbleibend sein!"},
    {104, "Achtung", "Stab Nr.7: bei U-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!"},
    {105, "Achtung", "Stab Nr.7: bei U-Querschnitten als Voute muss die Flanschdicke gleichbleibend sein!"},
    {106, "Achtung", "Stab Nr.7: bei Kasten-Querschnitten als Voute müssen die Stegdicken gleichbleibend sein!"},
    {107, "Achtung", "Stab Nr.7: bei Kasten-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!"},
    {108, "Achtung", "Stab Nr.7: bei Kasten-Querschnitten als Voute müssen die Flanschdicken gleichbleibend sein!"},
    {109, "Achtung", "Stab Nr.7: bei Doppel-T-Querschnitten als Voute müssen die Flanschbreiten gleichbleibend sein!"},
    {110, "Achtung", "Stab Nr.7: bei Doppel-T-Querschnitten als Voute muss die Stegdicke gleichbleibend sein!"},
    {111, "Achtung", "Stab Nr.7: bei Doppel-T-Querschnitten als Voute müssen die Flanschdicken gleichbleibend sein!"},
    {112, "Achtung", "Stab Nr.7: Die Querschnitte am Stabanfang und Stabende müssen aus dem gleichen Material sein!"},
    {113, "Achtung", "Stab Nr.7: bei Rechteck-Querschnitten als Voute muss die Querschnittsbreite gleichbleibend sein!"},
    {114, "Achtung", "Bei der Bemessung ist ein Fehler aufgetreten, bitte prüfen Sie die Eingaben!"},
};

} // namespace

TEST(ShowMessage, ShowsEveryCodeWithItsTextTitleAndIcon)
{
    ASSERT_EQ(std::size(table), 114u);
    for (const Expected& e : table) {
        SCOPED_TRACE(e.code);
        ScriptedMessages box;
        const QString title = e.title ? QString::fromUtf8(e.title) : QStringLiteral("Framora");
        box.expectExactly(QString::fromUtf8(e.text), title);
        ShowMessage(e.code, 7);
        ASSERT_EQ(box.shown().size(), 1);
        EXPECT_EQ(box.shown()[0].buttons(), platform::vbOKOnly);
        EXPECT_EQ(box.shown()[0].icon(), e.code == 53 ? platform::vbInformation : platform::vbExclamation);
    }
}

TEST(ShowMessage, EmbedsTheNumberWithoutSeparators)
{
    ScriptedMessages box;
    box.expectExactly(QStringLiteral("Stab Nr.12: bei den gewählten Querschnitten ist keine Voute möglich !"), QStringLiteral("Achtung"));
    box.expectExactly(QStringLiteral("Für Lastfall Nummer 3 liegen keine Ergebnisse vor !"), QStringLiteral("Hinweis"));
    box.expectExactly(QStringLiteral("Am Knoten -4 muß mindestens 1 Stab ohne Gelenk angeschlossen sein !"), QStringLiteral("Achtung"));
    box.expectExactly(QStringLiteral("Es wurde noch kein System eingegeben ! "), QStringLiteral("Hinweis"));
    ShowMessage(92, 12);
    ShowMessage(87, 3);
    ShowMessage(21, -4);
    ShowMessage(1, 99); // ignores the number
}

TEST(ShowMessage, CodesOutsideTheTableShowNothing)
{
    ScriptedMessages box; // any message fails the test
    for (int code : {0, 115, -1, 32767})
        ShowMessage(code, 1);
    EXPECT_TRUE(box.shown().isEmpty());
}
