#include "programs/timberbeam/graphics/force_tables.h"
#include "programs/timberbeam/print/page_frames.h"

#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"

namespace timberbeam {

namespace {

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

template <class A, class... I>
double at(const A& a, I... idx)
{
    return a.inRange(idx...) ? double(a(idx...)) : 0.0;
}

const platform::ColorValue kBlack = 0x000000;

// The rules of the printed table and its columns, in mm.
constexpr double kRules[] = {20, 40, 60, 75, 90, 105, 120, 135, 150, 165, 180};
constexpr double kHeadX[] = {23, 43, 61, 76, 91, 106, 121, 136, 151, 166};
constexpr double kValueX[] = {23, 43, 62, 77, 92, 107, 122, 137, 152, 167};

} // namespace

void Form22::Druck()
{
    // The table is printed whatever the user did in the set-up: after Cancel
    // on the printer that was current before.
    platform::PrintSetup setup;
    setup.PD_PrintSetup = true;
    setup.ShowPrinter(nullptr);
    // Said, so that a table that never reached paper does not pass for printed.
    if (!platform::Printer::instance().available()) {
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return;
    }
    printTable(platform::Printer::instance());
}

void Form22::printTable(platform::PagedCanvas& c)
{
    const AnalysisResults& r = m_.Results;
    const auto text = [&c](double x, double y, const QString& t) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.Print(t);
    };
    PrintTablePageHeader(c, host_);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setDrawWidth(1);
    c.setFontItalic(false);
    c.setFontBold(false);
    c.setForeColor(kBlack);
    c.setFontUnderline(true);
    c.setFontSize(12);
    const QString tail = QStringLiteral(": (Momente in [kNm], Querkräfte in [kN]");
    text(20, 27,
         ViewMode == 0   ? QStringLiteral("Feldschnittgrößen für Feld Nummer ") + fmt(CurrentSpan, "0") + tail
         : ViewMode == 1 ? QStringLiteral("Schnittgrößen linker Kragarm") + tail
                         : QStringLiteral("Schnittgrößen rechter Kragarm") + tail);
    c.setFontUnderline(false);

    c.setFontSize(8);
    c.setDrawWidth(5);
    c.Line(20, 35, 180, 35, kBlack);
    const char* heads[10] = {ViewMode == 0 ? "Feld" : "Kragarm", "x [m]", "min.Myd", "max.Myd", "min.Vzd",
                             "max.Vzd", "min.Mzd", "max.Mzd", "min.Vyd", "max.Vyd"};
    for (int i = 0; i < 10; ++i)
        text(kHeadX[i], 37, QString::fromLatin1(heads[i]));
    const double t = c.TextHeight(QStringLiteral("lala"));
    double yH = 38 + t;
    for (double x : kRules)
        c.Line(x, 35, x, yH, kBlack);
    c.Line(20, yH, 180, yH, kBlack);
    c.setDrawWidth(1);

    const double h = t + 2;
    const QString first = ViewMode == 0 ? fmt(CurrentSpan, "0")
                          : ViewMode == 1 ? QStringLiteral("links")
                                          : QStringLiteral("rechts");
    const int mb = member(), step = PointCount / Division;
    int row = 0;
    for (int p = 0; p <= PointCount; p += step, ++row) {
        const double top = yH + row * h;
        for (double x : kRules)
            c.Line(x, top, x, top + h, kBlack);
        const double v[9] = {xOf(p),
                             at(r.DesignMomentLineMy, p, 1, mb),
                             at(r.DesignMomentLineMy, p, 2, mb),
                             at(r.DesignShearLineVz, p, 1, mb),
                             at(r.DesignShearLineVz, p, 2, mb),
                             at(r.DesignMomentLineMz, p, 1, mb),
                             at(r.DesignMomentLineMz, p, 2, mb),
                             at(r.DesignShearLineVy, p, 1, mb),
                             at(r.DesignShearLineVy, p, 2, mb)};
        text(kValueX[0], top + 1, first);
        for (int i = 0; i < 9; ++i)
            text(kValueX[i + 1], top + 1, fmt(v[i], "0.000"));
        c.Line(20, top + h, 180, top + h, kBlack);
        // No break after the last row, wherever it ends.
        if (p + step <= PointCount && top + 1 >= 260) {
            Projektdaten(c, host_);
            c.NewPage();
            PrintTablePageHeader(c, host_);
            c.setForeColor(kBlack);
            c.setFontUnderline(false);
            c.setDrawWidth(1);
            c.setFontSize(10);
            text(20, 30, QStringLiteral("Fortsetzung Schnittgrößen :"));
            c.Line(20, 40, 180, 40, kBlack);
            c.setFontSize(8);
            yH = 40;
            row = -1;
        }
    }
    Projektdaten(c, host_);
    c.EndDoc();
}

} // namespace timberbeam
