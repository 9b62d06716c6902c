#include "programs/rafterpurlin/print/chapters.h"

#include "platform/ui/canvas.h"

namespace rafterpurlin {

QString purlinKindText(const Position& in)
{
    if (in.EdgePurlin == 0)
        return QStringLiteral("Nachweise für eine Pfette im mittleren Dachbereich (keine Randpfette)!");
    if (in.RoofForm == 3)
        return in.HighEaves == 1 ? QStringLiteral("Nachweise für eine Randpfette an der hohen Traufseite!")
                                 : QStringLiteral("Nachweise für eine Randpfette an der niedrigen Traufseite!");
    return QStringLiteral("Nachweise für eine Randpfette am Traufrand!");
}

namespace {

const QString kHeldInY =
    QStringLiteral("Die Pfette ist in y-Richtung gehalten (Verschalung o.Ä.) -> keine Nachweise für diese Richtung!");

double spanLength(const Position& in, int i) { return in.SpanLength.inRange(i) ? in.SpanLength(i) : 0.0; }
double supportWidth(const Position& in, int i) { return in.SupportWidth.inRange(i) ? in.SupportWidth(i) : 0.0; }
double hingePosition(const Position& in, int i) { return in.HingePosition.inRange(i) ? in.HingePosition(i) : 0.0; }

void printSystemValues(ChapterOut& o)
{
    PurlinPrintout& p = *o.p;
    platform::PagedCanvas& c = p.c;
    const Position& in = o.m.in;
    ++p.ChapterCount;
    p.PrintPageFrame();
    step([&] {
        setFont(c, 12);
        c.setDrawWidth(1);
        printAt(c, 20, 28, QStringLiteral("Position: ") + o.m.PositionNumber + QStringLiteral("  ") + o.m.PositionText);
    });
    p.BlockY = 40;
    const common::PositionRemarks& r = o.m.remarks;
    for (int i = 1; i <= 3; ++i) {
        const QString line = r.PreliminaryRemarkLines.inRange(i) ? r.PreliminaryRemarkLines(i) : QString();
        if (line.isEmpty())
            continue;
        step([&] {
            setFont(c, 10, false, QStringLiteral("Courier New"));
            printAt(c, 20, p.BlockY, line);
        });
        p.BlockY += 5;
    }
    p.BlockY += 5;
    p.PrintY = p.BlockY;
    setFont(c, 10);
    if (p.opt.PrintSystemGraphic) {
        step([&] {
            const QImage picture = o.systemPicture ? o.systemPicture() : QImage();
            if (!picture.isNull())
                c.PaintPicture(picture, 20, p.BlockY, 160, 49);
        });
        p.PrintY += 58;
        p.BlockY = p.PrintY;
    }
    step([&] {
        setFont(c, 12, true);
        c.setFontBold(true);
        printAt(c, 20, p.BlockY, QStringLiteral("Systemwerte :"));
        setFont(c, 10);
    });
    p.BlockY += 8;
    step([&] { printAt(c, 20, p.BlockY, purlinKindText(in)); });
    if (in.HeldInY != 0) {
        p.BlockY += 4;
        step([&] { printAt(c, 20, p.BlockY, kHeldInY); });
    }
    p.BlockY += 6;
    step([&] {
        printAt(c, 20, p.BlockY,
                QStringLiteral("Einflussbreite für eine Pfette = ") + F(in.InfluenceWidth, "0.0") + QStringLiteral(" cm"));
    });
    const std::vector<std::pair<QString, QString>> geometry = {
        {QStringLiteral("Dachneigung = "), F(in.RoofPitch, "0") + QStringLiteral(" °")},
        {QStringLiteral("Anzahl Felder = "), F(in.SpanCount, "0")},
        {QStringLiteral("Kragarm links = "), F(in.CantileverLeft, "0.00") + QStringLiteral(" m")},
        {QStringLiteral("Kragarm rechts = "), F(in.CantileverRight, "0.00") + QStringLiteral(" m")},
        {QStringLiteral("Gebäudetiefe d = "), F(in.BuildingDepth, "0.0") + QStringLiteral(" m")},
    };
    for (const auto& [label, value] : geometry) {
        p.BlockY += 4;
        step([&] {
            printAt(c, 20, p.BlockY, label);
            printAt(c, 63, p.BlockY, value);
        });
    }
    p.BlockY += 8;
    p.PrintY = p.BlockY;

    step([&] {
        PrintedTable t{p, {{20, 35, 60}, {70, 85, 110}}};
        t.header({{23, QStringLiteral("Feld")},
                  {38, QStringLiteral("Feldlänge [m]")},
                  {73, QStringLiteral("Lager")},
                  {88, QStringLiteral("Lagerbreite [cm]")}});
        for (int i = 1; i <= in.SpanCount; ++i)
            t.row({{23, F(i, "0")}, {38, F(spanLength(in, i), "0.000")}, {73, F(i, "0")},
                   {88, F(supportWidth(in, i), "0.0")}});
        const int last = in.SpanCount + 1;
        t.row({{73, F(last, "0")}, {88, F(supportWidth(in, last), "0.0")}}, {1});
    });
    p.PrintY += 12;
    p.BlockY = p.PrintY;
    if (in.HingeCount < 1)
        return;
    p.beginChapter(230, QString());
    step([&] {
        PrintedTable t{p, {{20, 50, 120}}};
        t.header({{23, QStringLiteral("Gelenk Nummer")}, {53, QStringLiteral("Abstand vom linken Trägerende [m]")}});
        for (int n = 1; n <= in.HingeCount; ++n) {
            t.row({{23, F(n, "0")}, {53, F(hingePosition(in, n), "0.000")}});
            t.breakAfter(n == in.HingeCount, QStringLiteral("Gelenke"), 10);
        }
    });
    p.PrintY += 8;
    p.BlockY = p.PrintY;
}

void reportSystemValues(ChapterOut& o)
{
    common::RichTextWriter& w = *o.w;
    const Position& in = o.m.in;
    w.ul(true);
    w.size(12);
    w.br();
    w << "Systemwerte :";
    w.ul(false);
    w.size(10);
    w.br(2);
    w.bold(false);
    w << purlinKindText(in);
    w.br(2);
    if (in.HeldInY != 0) {
        w << kHeldInY;
        w.br(2);
    }
    w << QStringLiteral("Einflussbreite für eine Pfette = ") + F(in.InfluenceWidth, "0.0") + QStringLiteral(" cm");
    w.br(2);
    w << QStringLiteral("Anzahl Felder = ") + F(in.SpanCount, "0");
    w.br();
    w << QStringLiteral("Dachneigung = ") + F(in.RoofPitch, "0") + QStringLiteral(" °");
    w.br();
    w << QStringLiteral("Kragarm links = ") + F(in.CantileverLeft, "0.000") + QStringLiteral(" m");
    w.br();
    w << QStringLiteral("Kragarm rechts = ") + F(in.CantileverRight, "0.000") + QStringLiteral(" m");
    w.br();
    w << QStringLiteral("Gebäudetiefe d = ") + F(in.BuildingDepth, "0.000") + QStringLiteral(" m");
    w.br(2);
    w.ul(true);
    w << "Feld";
    w.tab();
    w << "Feldlänge [m]";
    w.br();
    w.ul(false);
    for (int i = 1; i <= in.SpanCount; ++i) {
        w << F(i, "0");
        w.tab();
        w << F(spanLength(in, i), "0.000");
        w.br();
    }
    w.br();
    w.ul(true);
    w << "Lager";
    w.tab();
    w << "Auflagerbreite [cm]";
    w.br();
    w.ul(false);
    for (int i = 1; i <= in.SpanCount + 1; ++i) {
        w << F(i, "0");
        w.tab();
        w << F(supportWidth(in, i), "0.0");
        w.br();
    }
    if (in.HingeCount > 0) {
        w.br();
        w.ul(true);
        w << "Gelenk Nummer";
        w.tab();
        w << "Abstand vom linken Trägerende [m]";
        w.br();
        w.ul(false);
        for (int n = 1; n <= in.HingeCount; ++n) {
            w << F(n, "0");
            w.tab(3);
            w << F(hingePosition(in, n), "0.000");
            w.br();
        }
    }
    w.br();
}

} // namespace

void SystemValuesChapter(ChapterOut& o)
{
    if (o.p)
        printSystemValues(o);
    else if (o.w)
        reportSystemValues(o);
}

} // namespace rafterpurlin
