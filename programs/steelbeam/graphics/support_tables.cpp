#include "programs/steelbeam/graphics/support_tables.h"

#include "common/ui/guarded.h"
#include "platform/core/number_format.h"
#include "platform/ui/list_view.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace steelbeam {

namespace {

// A value the arrays of the last run do not hold reads 0.
template <class A, class... I>
double at(const A& a, I... idx)
{
    return a.inRange(idx...) ? a(idx...) : 0.0;
}

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

QPushButton* backButton(QWidget* parent, double top, double width)
{
    auto* b = new QPushButton(QStringLiteral("Zurück"), parent);
    b->setToolTip(QStringLiteral("Zurück "));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setBold(true);
    b->setFont(f);
    platform::setTwipsGeometry(b, 120, top, width, 375);
    return b;
}

// The window of one table, in twips: the list in a frame 240 narrower than
// the window, listLeft in from the frame's sides.
platform::ListView* tableInFrame(QWidget* f, const QString& title, double width, double height, double frameHeight,
                                 double listLeft, double listHeight)
{
    f->setWindowTitle(title);
    platform::setTwipsGeometry(f, 0, 0, width, height);
    auto* frame1 = new QGroupBox(QString(), f);
    platform::setTwipsGeometry(frame1, 120, 60, width - 240, frameHeight);
    auto* list = new platform::ListView(frame1);
    platform::setTwipsGeometry(list, listLeft, 150, width - 240 - 2 * listLeft, listHeight);
    return list;
}

} // namespace

// --- the dialog's values -------------------------------------------------------

double SteelLimitValues::pointX(int point, int span) const
{
    return at(m_.Results.PointX, point, span);
}
double SteelLimitValues::cantileverPointX(int point, int side) const
{
    return at(m_.Results.CantileverPointX, point, side);
}
double SteelLimitValues::supportForceExtreme(int support, int k) const
{
    return at(m_.Results.SupportForceTotals, support, k);
}
double SteelLimitValues::supportForceSum(int support, int k) const
{
    return at(m_.Results.SupportForceParts, support, k);
}
double SteelLimitValues::supportForceQMin(int support) const
{
    return at(m_.Results.SupportForceQMin, support);
}
double SteelLimitValues::supportForceTotal(int support) const
{
    return at(m_.Results.SupportForceFullLoad, support);
}
double SteelLimitValues::designMoment(int point, int k, int member) const
{
    return at(m_.Results.DesignMomentLine, point, k, member);
}
double SteelLimitValues::designShear(int point, int k, int member) const
{
    return at(m_.Results.DesignShearLine, point, k, member);
}
double SteelLimitValues::supportMomentExtreme(int support, int k) const
{
    return at(m_.Results.SupportMomentExtremes, support, k);
}
double SteelLimitValues::supportShearExtreme(int support, int side, int k) const
{
    return at(m_.Results.SupportShearExtremes, support, side, k);
}
double SteelLimitValues::spanMaxMoment(int span, bool x) const
{
    return x ? at(m_.Results.SpanMaxDesignMomentX, span) : at(m_.Results.SpanMaxDesignMoment, span);
}
double SteelLimitValues::spanMinMoment(int span, bool x) const
{
    return x ? at(m_.Results.SpanMinDesignMomentX, span) : at(m_.Results.SpanMinDesignMoment, span);
}
double SteelLimitValues::supportForceMax(int support, int t) const
{
    return at(m_.Results.SupportForcesMax, support, t);
}
double SteelLimitValues::supportForceMin(int support, int t) const
{
    return at(m_.Results.SupportForcesMin, support, t);
}
double SteelLimitValues::characteristicSupportShear(int support, int k, int side) const
{
    return at(m_.Results.CharacteristicSupportShears, support, k, side);
}

bool SteelLimitValues::showSupportForcesPerCase(QWidget* below)
{
    auto* f = new Form14(m_, below);
    f->setDeleteOnUnload(true);
    f->show();
    return true;
}

bool SteelLimitValues::showCharacteristicShears(QWidget* below)
{
    auto* f = new Form11(m_, below);
    f->setDeleteOnUnload(true);
    f->show();
    return true;
}

QString SteelForceLines::caseName(int k) const
{
    const auto& t = m_.Results.LoadCases;
    return k >= 1 && k <= t.count() ? t.at(k).name : QString();
}
double SteelForceLines::spanMoment(int point, int span, int k) const
{
    return at(m_.Results.SpanMoments, point, span, k);
}
double SteelForceLines::spanShear(int point, int span, int k) const
{
    return at(m_.Results.SpanShears, point, span, k);
}
double SteelForceLines::pointX(int point, int span) const
{
    return at(m_.Results.PointX, point, span);
}
double SteelForceLines::cantileverMoment(int point, int side, int k) const
{
    return at(m_.Results.CantileverMoments, point, side, k);
}
double SteelForceLines::cantileverShear(int point, int side, int k) const
{
    return at(m_.Results.CantileverShears, point, side, k);
}
double SteelForceLines::cantileverPointX(int point, int side) const
{
    return at(m_.Results.CantileverPointX, point, side);
}
double SteelForceLines::supportMoment(int support, int k) const
{
    return at(m_.Results.SupportMoments, support, k);
}

// --- the two tables -----------------------------------------------------------

Form14::Form14(const Model& m, QWidget* opener)
    : TableDialog(opener)
    , m_(m)
{
    ListView2 = tableInFrame(
        this, QStringLiteral("   Auflagerlasten aus Einzellastfällen (gesamt für alle Träger) jeweils max/min"), 11865,
        4230, 3500, 105, 3255);
    finishFrame(backButton(this, 3640, 11625));
}

void Form14::Form_Load()
{
    openerWaits();
    const std::pair<const char*, double> heads[]
        = {{"Auflager Nr.", 1000},    {"aus g [kN]", 1400},    {"aus Nutzlasten [kN]", 2000},
           {"aus Schnee [kN]", 2000}, {"aus Wind [kN]", 2000}, {"aus sonst. veränderl. Lasten [kN]", 2900}};
    for (const auto& [h, w] : heads)
        ListView2->addColumnHeader(QString::fromUtf8(h), w);
    const AnalysisResults& r = m_.Results;
    for (int i = 1; i <= m_.SpanCount + 1; ++i) {
        const int row = ListView2->addItem(fmt(i, "0"));
        ListView2->setSubItem(row, 1, fmt(at(r.SupportForceParts, i, 1), "0.00"));
        for (int a = 1; a <= ActionTypeCount; ++a)
            ListView2->setSubItem(row, 1 + a,
                                  fmt(at(r.SupportForcesMax, i, a), "0.00") + QStringLiteral(" / ")
                                      + fmt(at(r.SupportForcesMin, i, a), "0.00"));
    }
    centerOnScreen();
}

Form11::Form11(const Model& m, QWidget* opener)
    : TableDialog(opener)
    , m_(m)
{
    ListView3 = tableInFrame(this, QStringLiteral(" charakt. Querkräfte für Einzellastfälle"), 15375, 2940, 2160, 120, 1935);
    finishFrame(backButton(this, 2280, 15135));
}

void Form11::Form_Load()
{
    openerWaits();
    ListView3->addColumnHeader(QStringLiteral("Auflager Nr. "), 1000);
    for (const char* group : {"g", "q", "s", "w", "qs"}) {
        ListView3->addColumnHeader(QStringLiteral("|max.Vk,li| [kN] aus LF ") + QLatin1String(group), 1380);
        ListView3->addColumnHeader(QStringLiteral("|max.Vk,re| [kN] aus LF ") + QLatin1String(group), 1380);
    }
    const auto& cs = m_.Results.CharacteristicSupportShears;
    for (int i = 1; i <= m_.SpanCount + 1; ++i) {
        const int row = ListView3->addItem(fmt(i, "0"));
        for (int c = 1; c <= 5; ++c)
            for (int side = 1; side <= 2; ++side)
                ListView3->setSubItem(row, 2 * (c - 1) + side, fmt(at(cs, i, c, side), "0.00"));
    }
    centerOnScreen();
}

} // namespace steelbeam
