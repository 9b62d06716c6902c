#include "programs/timberwall/print/report.h"

#include "programs/timberwall/graphics/pictures.h"

#include "platform/ui/canvas.h"

namespace timberwall {

namespace {

// A sketch of the boundary conditions, top left at (17, PrintLineY).
void sketch(WallReport& r, int page, QSize pixels, double w, double h)
{
    r.c.setFontSize(10);
    r.c.setCurrentX(20);
    r.c.setCurrentY(r.PrintLineY);
    step([&] { r.c.PaintPicture(boundaryPicture(page, pixels), 17, r.PrintLineY, w, h); });
}

} // namespace

void PrintBoundaryConditions(WallReport& r)
{
    r.CheckPageBreak(145);
    r.chapterHeading(QStringLiteral("7. Randbedingungen"));
    r.PrintLineY += 6;
    sketch(r, 1, QSize(588, 603), 103, 110);
    r.PrintLineY += 115;
    r.CheckPageBreak(195);
    sketch(r, 2, QSize(588, 403), 102, 70);
    r.PrintLineY += 75;
    r.CheckPageBreak(210);
    sketch(r, 3, QSize(408, 288), 80, 60);
    r.PrintLineY += 65;
    r.CheckPageBreak(180);

    // The paragraphs break at fixed places; 6 mm between them, 4 within.
    r.c.setFontSize(8);
    r.c.setFontBold(true);
    r.line(0, QStringLiteral("Um die vereinfachten Nachweisverfahrenfür Wandtafeln nach DIN 1052(2008), welche die "
                             "Grundlage dieses Programms "));
    r.line(4, QStringLiteral("darstellen, anwenden zu können, müssen folgende konstruktive Randbedingungen eingehalten "
                             "werden:"));
    r.c.setFontBold(false);
    static const char* const lines[][2] = {
        {"6", "Die Randrippen dürfen nicht gestoßen sein, außer, die Stöße werden verformungsarm ausgeführt. Stöße "
              "gelten als verformungsarm,"},
        {"4", "wenn die Tragfähigkeit des Stoßes größer als der 1,5-fache Wert der Beanspruchung ist."},
        {"6", "Einzelne Öffnungen in der Beplankung dürfen bei der Berechnung der Beanspruchungen vernachlässigt "
              "werden, wenn sie kleiner"},
        {"4", "als 200 x 200 mm sind. Ein kreisrundes Loch darf im Durchmesser nicht größer sein, als 280 mm . Die "
              "Summe der Länge bzw. "},
        {"4", "Höhe von mehreren Öffnungen muss kleiner sein als 10% der Tafellänge bzw. -höhe. Sind größere "
              "Öffnungen vorhanden, so muss "},
        {"4", "deren Auswirkung nachgewiesen werden."},
        {"6", "Wenn Tafeln aus mehreren einzelnen Elementen zusammengesetzt werden, dann müssen die Elemente so "
              "verbunden werden, dass der "},
        {"4", "Schubfluss sv,0,d der angrenzenden Plattenränder von Element zu Element übertragen werden kann. "},
        {"6", "Die Fußrippe muss horizontal und vertikal gelagert sein!"},
        {"6", "Die ein- oder zweiseitige Beplankung muss aus über die volle Tafelhöhe durchgehenden Platten bestehen. "
              "Diese dürfen auf vertikalen"},
        {"4", "Rippen gestoßen werden. Die Mindestbreite der Platten lp beträgt h/4, also ein Viertel der Tafelhöhe."},
        {"6", "Die Tragfähigkeiten von Wandbereichen mit Tür - oder Fensteröffnungen dürfen unter horizontaler "
              "Scheibenbeanspruchung vernachlässigt"},
        {"4", "werden. Die ungestörten Bereiche sind als einzelne Tafeln zu betrachten und jede Tafel ist für sich zu "
              "verankern. Ist bei einer Gruppe"},
        {"4", "von Wandtafelelementen eine durchgehende Kopf und Fußrippe vorhanden, so kann der Nachweis vereinfacht "
              "mit der Ersatzlänge l, "},
        {"4", "die sich aus der Summe der Einzellängen der Tafelelemente ergibt, geführt werden. "},
        {"6", "Bohrungen, Schlitze und Aussparungen in den Pfosten, Fuß- und Kopfrippen sind rechnerisch "
              "nachzuweisen."},
    };
    for (const auto& l : lines)
        r.line(l[0][0] == '6' ? 6 : 4, QString::fromUtf8(l[1]));
    r.PrintLineY += 7;
    r.c.setFontSize(10);
}

void PrintRemarks(WallReport& r)
{
    double start = r.PrintLineY;
    if (start >= 264) {
        r.newPage();
        start = 30;
    }
    r.defaultStyle();
    r.c.setCurrentX(20);
    r.c.setCurrentY(start);
    // The remark lines leave PrintLineY at the start.
    r.PrintLineY = start;
    common::PrintRemarkLines(r.c, r.m.RemarkLines, r.m.RemarkLineCount, start, [&] {
        r.newPage();
        r.defaultStyle();
    });
}

} // namespace timberwall
