#include "programs/rafterpurlin/print/chapters.h"

#include "programs/rafterpurlin/analysis/calculation.h"

#include "platform/ui/canvas.h"

namespace rafterpurlin {

namespace {

bool held(const Position& in) { return in.HeldInY != 0; }

QString forceText(const Position& in)
{
    const QString head = QStringLiteral("Längsdruckkraft Nd = ") + F(in.AxialForceNd, "0.000");
    return in.AxialForceSource.isEmpty() ? head + QStringLiteral(" kN ")
                                         : head + QStringLiteral(" kN, aus Position: ") + in.AxialForceSource;
}

QString betaText(const Position& in)
{
    const QString head = QStringLiteral("beta,y = ") + F(in.BucklingFactorY, "0.00");
    return held(in) ? head + QStringLiteral("  /  beta,z = 0,00 (Pfette in y-Richtung gehalten!)")
                    : head + QStringLiteral("  /  beta,z = ") + F(in.BucklingFactorZ, "0.00");
}

QStringList modeLines(const Position& in)
{
    if (in.AxialCheckMode == 1)
        return {QStringLiteral("Das Programm führt den Nachweis der Stabilität (Knicken) für alle Felder ohne Gelenk!"),
                QStringLiteral("Für Felder mit Gelenk bzw. Kragarme muss ggfs. ein gesonderter Nachweis geführt werden!"),
                QStringLiteral("Nachfolgend werden die Werte für das massgebende Feld angegeben.")};
    return {QStringLiteral("Der Nachweis für Stabilität (Knicken) wird für das Felder Nummer ") +
            F(in.BucklingField, "0") + QStringLiteral(" geführt!")};
}

EtaLine etaText(const Results& r)
{
    if (!r.CompressionPossible)
        return {QStringLiteral(" Nachweis nicht möglich"), false};
    return {QStringLiteral(" max.eta = ") + F(shownBucklingEta(r.EtaCompression), "0.00") + etaEnding(r.EtaCompression),
            r.EtaCompression > 1.0};
}

// One row of the table: the y and z values in print, the tabs and values of
// the report.
struct Row {
    QString label;
    QString y, z;
    int yTabsHeld, zTabsHeld, yTabs, zTabs;
    QString yView, zView, zViewHeld;
};

std::vector<Row> rows(const Model& m)
{
    const DesignResults& d = m.design;
    const double nd = m.in.AxialForceNd;
    auto u = [](double v, const char* f, const char* unit) { return F(v, f) + QString::fromUtf8(unit); };
    return {
        {QStringLiteral("Knicklänge"), u(d.BucklingLengthZ, "0.000", " m"), u(d.BucklingLengthY, "0.000", " m"), 4,
         3, 4, 2, u(d.BucklingLengthZ, "0.000", " m"), u(d.BucklingLengthY, "0.000", " m"), {}},
        {QStringLiteral("Trägheitsradius iz / iy"), u(d.RadiusOfGyrationZ, "0.00", " cm"),
         u(d.RadiusOfGyrationY, "0.00", " cm"), 2, 3, 2, 2, u(d.RadiusOfGyrationZ, "0.00", " cm"),
         u(d.RadiusOfGyrationY, "0.00", " cm"), {}},
        {QStringLiteral("Schlankheit "), F(d.SlendernessZ, "0.00"), F(d.SlendernessY, "0.00"), 3, 3, 3, 3,
         F(d.SlendernessZ, "0.0"), F(d.SlendernessY, "0.0"), {}},
        {QStringLiteral("Beiwert k"), F(d.BucklingKZ, "0.00"), F(d.BucklingKY, "0.00"), 4, 3, 4, 3,
         F(d.BucklingKZ, "0.00"), F(d.BucklingKY, "0.00"), F(d.BucklingKY, "0.0")},
        {QStringLiteral("rel,c"), F(d.RelSlendernessZ, "0.00"), F(d.RelSlendernessY, "0.00"), 5, 3, 5, 3,
         F(d.RelSlendernessZ, "0.00"), F(d.RelSlendernessY, "0.00"), {}},
        {QStringLiteral("Beiwert kc"), F(d.BucklingKcZ, "0.00"), F(d.BucklingKcY, "0.00"), 4, 3, 4, 3,
         F(d.BucklingKcZ, "0.00"), F(d.BucklingKcY, "0.00"), {}},
        {QStringLiteral("Normalkraft Nd"), u(nd, "0.00", " kN"), u(nd, "0.00", " kN"), 3, 3, 3, 2, u(nd, "0.00", " kN"),
         u(nd, "0.00", " kN"), {}},
        {QString(), u(d.CompressionMz, "0.00", " kNm"), u(d.CompressionMy, "0.00", " kNm"), 5, 3, 4, 2,
         u(d.CompressionMz, "0.00", " kNm"), u(d.CompressionMy, "0.00", " kNm"), {}},
    };
}

void printBuckling(PurlinPrintout& p)
{
    platform::PagedCanvas& c = p.c;
    const Model& m = p.m;
    const Position& in = m.in;
    p.beginBlock(200, QString());
    --p.ChapterCount;
    step([&] {
        setFont(c, 12, true);
        c.setFontBold(true);
        printAt(c, 20, p.BlockY, QStringLiteral("Nachweis Stabilität (Knicken) nach DIN 1052 (2008): "));
        setFont(c, 10);
    });
    auto line = [&](double advance, const QString& text) {
        p.BlockY += advance;
        step([&] { printAt(c, 20, p.BlockY, text); });
    };
    line(8, forceText(in));
    line(4, betaText(in));
    double advance = 6;
    for (const QString& t : modeLines(in)) {
        line(advance, t);
        advance = 4;
    }
    p.BlockY += 6;
    step([&] {
        c.setFontBold(true);
        printAt(c, 20, p.BlockY, QStringLiteral("Knicken in"));
        printAt(c, 80, p.BlockY, QStringLiteral("y - Richtung"));
        printAt(c, 135, p.BlockY, QStringLiteral("z - Richtung"));
        c.setFontBold(false);
    });
    const std::vector<Row> table = rows(m);
    advance = 5;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Row& r = table[i];
        p.BlockY += advance;
        advance = 4;
        const double y = p.BlockY;
        step([&] {
            auto lambda = [&](double x) {
                setFont(c, 12, false, QStringLiteral("Symbol"));
                printAt(c, x, y - 1, QStringLiteral("l"));
                setFont(c, 10);
            };
            if (i == 2) {
                printAt(c, 20, y, r.label);
                lambda(40);
            } else if (i == 4) {
                lambda(20);
                printAt(c, 22, y, r.label);
            } else {
                printAt(c, 20, y, i == 7 ? (held(in) ? QStringLiteral("Myd") : QStringLiteral("Mz,d / My,d")) : r.label);
            }
            printAt(c, 80, y, held(in) ? QStringLiteral("---") : r.y);
            printAt(c, 135, y, r.z);
        });
    }
    p.BlockY += 5;
    step([&] {
        c.Line(20, p.BlockY - 1, 160, p.BlockY - 1, 0x000000);
        const EtaLine eta = etaText(m.res);
        c.setFontBold(eta.over);
        printAt(c, 20, p.BlockY, QStringLiteral("Ausnutzung Knicken:") + eta.text);
        c.setFontBold(false);
    });
    p.BlockY += 8;
    p.PrintY = p.BlockY;
}

void reportBuckling(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const Model& m = o.m;
    const Position& in = m.in;
    const bool h = held(in);
    w.br();
    w.ul(true);
    w.size(12);
    w.bold(true);
    w.br();
    w << "Knicknachweis (Stabilität) nach DIN 1052-(2008):";
    w.ul(false);
    w.br(2);
    w.bold(false);
    w.size(10);
    w << forceText(in);
    w.br();
    w << betaText(in);
    w.br(2);
    w << modeLines(in).join(QLatin1Char('\n'));
    w.br(2);
    w.bold(true);
    w << "Knicken in";
    w.tab(4);
    w << "y - Richtung";
    w.tab();
    w << "z - Richtung";
    w.br();
    w.bold(false);
    const std::vector<Row> table = rows(m);
    auto lambda = [&] {
        w.font(QStringLiteral("Symbol"));
        w << "l";
        w.font(QStringLiteral("Courier New"));
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Row& r = table[i];
        if (i == 2) {
            w << r.label;
            lambda();
        } else if (i == 4) {
            lambda();
            w << r.label;
        } else if (i == 7) {
            w << (h ? "My,d" : "Mz,d /My,d");
        } else {
            w << r.label;
        }
        w.tab(h ? r.yTabsHeld : r.yTabs);
        w << (h ? QStringLiteral("----") : r.yView);
        w.tab(h ? r.zTabsHeld : r.zTabs);
        w << (h && !r.zViewHeld.isEmpty() ? r.zViewHeld : r.zView);
        w.br();
    }
    w << QString(83, QLatin1Char('-'));
    w.br();
    w << "Ausnutzung Knicken:";
    const EtaLine eta = etaText(m.res);
    w.bold(eta.over);
    w << eta.text;
    w.bold(false);
    w.br();
}

} // namespace

void BucklingCheck(ChapterOut& o)
{
    if (!(o.m.in.AxialForceNd > 0))
        return;
    if (o.p)
        step([&] { printBuckling(*o.p); });
    else if (o.w)
        step([&] { reportBuckling(o); });
}

} // namespace rafterpurlin
