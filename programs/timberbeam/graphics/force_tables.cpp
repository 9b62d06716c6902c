#include "programs/timberbeam/graphics/force_tables.h"

#include "families/beam/app/dialog_parts.h"

#include "common/ui/guarded.h"
#include "common/ui/print_settings_dialog.h"
#include "common/ui/suite_host.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace timberbeam {

namespace {

using beams::guard;
using beams::label;

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// A value the arrays do not hold reads 0: the dialogs only show results.
template <class A, class... I>
double at(const A& a, I... idx)
{
    return a.inRange(idx...) ? double(a(idx...)) : 0.0;
}

QPushButton* button(QWidget* parent, const QString& text, const QString& tip, double l, double t, double w,
                    double h = 375)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    b->setFont(f);
    b->setCursor(Qt::PointingHandCursor); // the program's own pointer over its buttons
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

platform::ListView* list(QWidget* parent, double l, double t, double w, double h)
{
    auto* v = new platform::ListView(parent);
    platform::setTwipsGeometry(v, l, t, w, h);
    return v;
}

QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h, double size = 9)
{
    auto* g = new QGroupBox(caption, parent);
    QFont f(QStringLiteral("Arial"), int(size));
    f.setPointSizeF(size);
    f.setBold(true);
    f.setItalic(size > 9 - 1e-9);
    g->setFont(f);
    g->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    platform::setTwipsGeometry(g, l, t, w, h);
    return g;
}

// Columns at least as wide as their titles; the list scrolls sideways.
void headers(platform::ListView* v, std::initializer_list<std::pair<const char*, double>> heads)
{
    const QFontMetrics fm(v->header()->font());
    for (const auto& [h, w] : heads) {
        const QString title = QString::fromUtf8(h);
        v->addColumnHeader(title, std::max(w, 15.0 * (fm.horizontalAdvance(title) + 16)));
    }
}

} // namespace

// --- the internal-force dialog ---------------------------------------------

Form22::Form22(const Model& m, common::SuiteHost& host, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(m)
    , host_(host)
    , opener_(opener)
{
    setWindowTitle(QStringLiteral("  Schnittgrößen und Auflagerkräfte"));
    platform::setTwipsSize(this, 15270, 11130);

    auto* forces = frame(this, QStringLiteral("Auflagerkräfte (Gamma = 1,00) - gesamt für alle Träger"), 120, 60,
                         15015, 2895);
    ListView2 = list(forces, 120, 270, 14775, 2100);
    Command5 = button(forces, QStringLiteral("Auflagerkräfte aus Einzellastfällen"),
                      QStringLiteral("Auflagerkräfte aus Einzellastfällen einsehen"), 120, 2430, 14775);

    auto* supports = frame(this, QStringLiteral("Lagerschnittgrößen (Gamma - fach) - je Träger"), 120, 3000, 15015,
                           2415);
    ListView3 = list(supports, 120, 270, 14775, 1620);
    Command4 = button(supports, QStringLiteral("charakteristische Querkräfte an Lagern aus Einzellastfällen"),
                      QStringLiteral("charakteristische Querkräfte an Lagern aus Einzellastfällen einsehen"), 120, 1950,
                      14775);

    auto* spans = frame(this, QStringLiteral("Feldschnittgrößen (Gamma - fach) - je Träger"), 120, 5460, 15015, 5055);
    ListView1 = list(spans, 120, 270, 10500, 4200);
    Label3 = label(spans, QStringLiteral("(Bei Kragarmen gelten die Werte immer vom Kragarmende !)"), 120, 4560, 10500);
    auto* extremes = new QGroupBox(QString(), spans);
    platform::setTwipsGeometry(extremes, 10740, 200, 4155, 1380);
    QFont valueFont(QStringLiteral("Arial"));
    valueFont.setPointSizeF(9.75);
    valueFont.setBold(true);
    for (int i = 0; i < 4; ++i) {
        Label2[std::size_t(i)] = label(extremes, QString(), 90, 120 + 300 * i, 3975, 270);
        Label2[std::size_t(i)]->setFont(valueFont);
        Label2[std::size_t(i)]->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    }
    Command2 = button(spans, QStringLiteral("Kragarm links"), QStringLiteral("Werte für linken Kragarm anzeigen"),
                      10740, 1680, 2020);
    Command3 = button(spans, QStringLiteral("Kragarm rechts"), QStringLiteral("Werte für rechten Kragarm anzeigen"),
                      12875, 1680, 2020);
    label(spans, QStringLiteral(" Teilung :"), 10740, 2220, 1000);
    List1 = new platform::ListBox(spans);
    platform::setTwipsGeometry(List1, 11800, 2160, 1000, 1400);
    QFont arrows(QStringLiteral("Arial"));
    arrows.setPointSizeF(14.25);
    arrows.setBold(true);
    Command1[1] = button(spans, QStringLiteral("<<"), QStringLiteral("Vorheriges Feld"), 10740, 3720, 1000, 500);
    Command1[2] = button(spans, QStringLiteral(">>"), QStringLiteral("Nächstes Feld"), 11800, 3720, 1000, 500);
    Command1[1]->setFont(arrows);
    Command1[2]->setFont(arrows);
    Comm2[0] = button(spans, QString(), QStringLiteral("aktuelle Anzeige der Feldschnittgrößen drucken"), 13000,
                      3720, 1895, 500);
    Comm2[0]->setIcon(common::toolPicture(common::ToolPicture::PrintGraphic));

    Command1[0] = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück "), 120, 10590, 15015, 420);

    for (int i = 0; i < 3; ++i)
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { guard([&] { Command1_Click(i); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guard([&] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { guard([&] { Command4_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { guard([&] { Command5_Click(); }); });
    connect(Comm2[0], &QPushButton::clicked, this, [this] { guard([&] { Comm2_Click(); }); });
    connect(List1, &platform::ListBox::Click, this, [this] { guard([&] { List1_Click(); }); });
    List1->installEventFilter(this);
    setFixedBorder(true);
    setControlBox(false);
}

double Form22::xOf(int point) const
{
    const AnalysisResults& r = m_.Results;
    return ViewMode == 0 ? at(r.PointX, point, CurrentSpan) : at(r.CantileverPointX, point, ViewMode);
}

void Form22::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    Label3->hide();
    const AnalysisResults& r = m_.Results;
    const int n = m_.SpanCount;
    Command2->setEnabled(m_.LeftCantileverLength != 0);
    Command3->setEnabled(m_.RightCantileverLength != 0);
    CurrentSpan = 1;
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(n != 1);
    {
        const QSignalBlocker quiet(List1);
        for (const char* d : {"5", "10", "20", "50", "100"})
            List1->AddItem(QString::fromLatin1(d));
    }

    headers(ListView2, {{"Auflager Nr.", 1100},
                        {"max. Fz [kN]", 1200},
                        {"min. Fz [kN]", 1200},
                        {"Fz aus g [kN]", 1300},
                        {"Fz aus q [kN]", 1500},
                        {"Fz Volllast g+q [kN]", 1800},
                        {"max. Fy [kN]", 1200},
                        {"min. Fy [kN]", 1200},
                        {"Fy aus g [kN]", 1300},
                        {"Fy aus q [kN]", 1500},
                        {"Fy Volllast g+q [kN]", 1800}});
    headers(ListView3, {{"Auflager Nr. ", 1100},
                        {"min.Myd [kNm]", 1250},
                        {"max.Myd [kNm]", 1250},
                        {"min.Vzd links [kN]", 1550},
                        {"max.Vzd links [kN]", 1550},
                        {"min.Vzd rechts [kN]", 1650},
                        {"max.Vzd rechts [kN]", 1650},
                        {"min.Mzd [kNm]", 1250},
                        {"max.Mzd [kNm]", 1250},
                        {"min.Vyd links [kN]", 1550},
                        {"max.Vyd links [kN]", 1550},
                        {"min.Vyd rechts [kN]", 1650},
                        {"max.Vyd rechts [kN]", 1650}});
    headers(ListView1, {{"Feld Nr.", 1300},
                        {"x [m]", 800},
                        {"min.Myd [kNm]", 1050},
                        {"max.Myd [kNm]", 1050},
                        {"min.Vzd [kN]", 1000},
                        {"max.Vzd [kN]", 1000},
                        {"min.Mzd [kNm]", 1050},
                        {"max.Mzd [kNm]", 1050},
                        {"min.Vyd [kN]", 1000},
                        {"max.Vyd [kN]", 1000}});
    for (int s = 1; s <= n + 1; ++s) {
        int row = ListView3->addItem(fmt(s, "0"));
        const double v3[12] = {
            at(r.SupportMomentExtremesMy, s, 1),    at(r.SupportMomentExtremesMy, s, 2),
            at(r.SupportShearExtremesVz, s, 1, 1), at(r.SupportShearExtremesVz, s, 1, 2),
            at(r.SupportShearExtremesVz, s, 2, 1), at(r.SupportShearExtremesVz, s, 2, 2),
            at(r.SupportMomentExtremesMz, s, 1),    at(r.SupportMomentExtremesMz, s, 2),
            at(r.SupportShearExtremesVy, s, 1, 1), at(r.SupportShearExtremesVy, s, 1, 2),
            at(r.SupportShearExtremesVy, s, 2, 1), at(r.SupportShearExtremesVy, s, 2, 2),
        };
        for (int c = 0; c < 12; ++c)
            ListView3->setSubItem(row, c + 1, fmt(v3[c], "0.00"));
    }
    for (int s = 1; s <= n + 1; ++s) {
        const int row = ListView2->addItem(fmt(s, "0"));
        for (int axis = 1; axis <= 2; ++axis) {
            const int c0 = axis == 1 ? 1 : 6;
            ListView2->setSubItem(row, c0, fmt(at(r.SupportForceTotals, s, 2 * axis), "0.00"));
            ListView2->setSubItem(row, c0 + 1, fmt(at(r.SupportForceTotals, s, 2 * axis - 1), "0.00"));
            ListView2->setSubItem(row, c0 + 2, fmt(at(r.SupportForceShares, s, 1, axis), "0.00"));
            ListView2->setSubItem(row, c0 + 3,
                                  fmt(at(r.SupportForceShares, s, 2, axis), "0.00") + QStringLiteral("/")
                                      + fmt(at(r.SupportForceVariableMin, s, axis), "0.00"));
            ListView2->setSubItem(row, c0 + 4, fmt(at(r.SupportForcesFullLoad, s, axis), "0.00"));
        }
    }
    ViewMode = 0;
    Division = 5;
    ShowSpanForces();
    List1->setListIndex(0);
    centerOnScreen();
}

void Form22::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form22::ShowSpanForces()
{
    const AnalysisResults& r = m_.Results;
    ListView1->clearItems();
    if (ViewMode != 0) {
        Label3->show();
        for (QLabel* l : Label2)
            l->setEnabled(false);
    } else {
        Label3->hide();
        for (QLabel* l : Label2)
            l->setEnabled(true);
        const int s = CurrentSpan;
        const auto line = [](const char* head, double v, double x) {
            return QString::fromLatin1(head) + fmt(v, "0.00") + QStringLiteral(" bei ") + fmt(x, "0.000")
                + QStringLiteral(" m");
        };
        Label2[0]->setText(line("max.Myd = ", at(r.SpanMaxMomentMy, s), at(r.SpanMaxMomentMyX, s)));
        Label2[1]->setText(line("min.Myd = ", at(r.SpanMinMomentMy, s), at(r.SpanMinMomentMyX, s)));
        Label2[2]->setText(line("max.Mzd = ", at(r.SpanMaxMomentMz, s), at(r.SpanMaxMomentMzX, s)));
        Label2[3]->setText(line("min.Mzd = ", at(r.SpanMinMomentMz, s), at(r.SpanMinMomentMzX, s)));
    }
    const QString first = ViewMode == 0   ? fmt(CurrentSpan, "0")
                          : ViewMode == 1 ? QStringLiteral("Kragarm links")
                                          : QStringLiteral("Kragarm rechts");
    const int mb = member(), step = PointCount / Division;
    for (int p = 0; p <= PointCount; p += step) {
        const int row = ListView1->addItem(first);
        const double v[9] = {xOf(p),
                             at(r.DesignMomentLineMy, p, 1, mb),
                             at(r.DesignMomentLineMy, p, 2, mb),
                             at(r.DesignShearLineVz, p, 1, mb),
                             at(r.DesignShearLineVz, p, 2, mb),
                             at(r.DesignMomentLineMz, p, 1, mb),
                             at(r.DesignMomentLineMz, p, 2, mb),
                             at(r.DesignShearLineVy, p, 1, mb),
                             at(r.DesignShearLineVy, p, 2, mb)};
        for (int c = 0; c < 9; ++c)
            ListView1->setSubItem(row, c + 1, fmt(v[c], "0.00"));
    }
}

bool Form22::eventFilter(QObject* watched, QEvent* event)
{
    // A character typed in the list shows the table again, also when it
    // leaves the choice where it is; a key that moves the choice clicks too.
    if (watched == List1 && event->type() == QEvent::KeyPress
        && !static_cast<QKeyEvent*>(event)->text().isEmpty())
        guard([&] { List1_Click(); });
    return platform::Form::eventFilter(watched, event);
}

void Form22::List1_Click()
{
    const int i = List1->ListIndex();
    if (i < 0)
        return;
    const int d = List1->List(i).toInt();
    if (d <= 0 || PointCount % d != 0)
        return;
    Division = d;
    ShowSpanForces();
}

void Form22::Command1_Click(int index)
{
    const int n = m_.SpanCount;
    switch (index) {
    case 0: unload(); break;
    case 1:
        ViewMode = 0;
        if (CurrentSpan > 1)
            --CurrentSpan;
        ShowSpanForces();
        if (CurrentSpan == 1)
            Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(true);
        break;
    case 2:
        ViewMode = 0;
        if (CurrentSpan < n)
            ++CurrentSpan;
        ShowSpanForces();
        if (CurrentSpan == n)
            Command1[2]->setEnabled(false);
        Command1[1]->setEnabled(true);
        break;
    default: break;
    }
}

void Form22::Command2_Click()
{
    if (m_.SpanCount == 1)
        Command1[1]->setEnabled(true);
    ViewMode = 1;
    ShowSpanForces();
}

void Form22::Command3_Click()
{
    if (m_.SpanCount == 1)
        Command1[1]->setEnabled(true);
    ViewMode = 2;
    ShowSpanForces();
}

void Form22::Command4_Click()
{
    auto* f = new Form11(m_, this);
    f->setDeleteOnUnload(true);
    f->show();
}

void Form22::Command5_Click()
{
    auto* f = new Form14(m_, this);
    f->setDeleteOnUnload(true);
    f->show();
}

void Form22::Comm2_Click()
{
    // " Weiter" of the print settings prints through the main window, which
    // finds this dialog while it is open. The print settings disable no window.
    host_.suite().print.PendingPrintJob = 1;
    auto* settings = new common::PrintSettingsDialog(host_);
    settings->centerOver(this);
    settings->show();
}

// --- the single-load-case dialogs ------------------------------------------

Form14::Form14(const Model& m, QWidget* opener)
    : TableDialog(opener)
    , m_(m)
{
    setWindowTitle(QStringLiteral("   Auflagerlasten aus Einzellastfällen (gesamt für alle Träger) jeweils max/min"));
    platform::setTwipsSize(this, 15270, 4230);
    auto* frame1 = new QGroupBox(QString(), this);
    platform::setTwipsGeometry(frame1, 120, 60, 15015, 3450);
    ListView2 = list(frame1, 105, 150, 14805, 3195);
    finishFrame(
        timberbeam::button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück "), 120, 3600, 15015, 450));
}

void Form14::Form_Load()
{
    openerWaits();
    const AnalysisResults& r = m_.Results;
    headers(ListView2, {{"Auflager Nr.", 1000},
                        {"Fz aus g [kN]", 1200},
                        {"Fz aus Nutzlasten [kN]", 1800},
                        {"Fz aus Schnee [kN]", 1600},
                        {"Fz aus Wind [kN]", 1600},
                        {"Fz aus sonst. veränderl. Lasten [kN]", 2600},
                        {"Fy aus g [kN]", 1200},
                        {"Fy aus Nutzlasten [kN]", 1800},
                        {"Fy aus Schnee [kN]", 1600},
                        {"Fy aus Wind [kN]", 1600},
                        {"Fy aus sonst. veränderl. Lasten [kN]", 2600}});
    for (int s = 1; s <= m_.SpanCount + 1; ++s) {
        const int row = ListView2->addItem(fmt(s, "0"));
        for (int axis = 1; axis <= 2; ++axis) {
            const int c0 = axis == 1 ? 1 : 6;
            ListView2->setSubItem(row, c0, fmt(at(r.SupportForceShares, s, 1, axis), "0.00"));
            for (int t = 1; t <= ActionTypeCount; ++t)
                ListView2->setSubItem(row, c0 + t,
                                      fmt(at(r.SupportForcesMax, s, t, axis), "0.00") + QStringLiteral(" / ")
                                          + fmt(at(r.SupportForcesMin, s, t, axis), "0.00"));
        }
    }
    centerOnScreen();
}

Form11::Form11(const Model& m, QWidget* opener)
    : TableDialog(opener)
    , m_(m)
{
    setWindowTitle(QStringLiteral(" charakt. Querkräfte für Einzellastfälle"));
    platform::setTwipsSize(this, 15375, 5430);
    auto* z = frame(this, QStringLiteral("z - Richtung"), 120, 60, 15135, 2340, 8.25);
    ListView3 = list(z, 120, 240, 14895, 1980);
    auto* y = frame(this, QStringLiteral("y - Richtung"), 120, 2460, 15135, 2340, 8.25);
    ListView1 = list(y, 120, 240, 14895, 1980);
    finishFrame(
        timberbeam::button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück "), 120, 4860, 15135, 450));
}

void Form11::Form_Load()
{
    openerWaits();
    const AnalysisResults& r = m_.Results;
    static const char* const from[5] = {"g", "q", "s", "w", "qs"};
    for (platform::ListView* v : {ListView3, ListView1}) {
        const QFontMetrics fm(v->header()->font());
        const auto column = [&](const QString& t, double w) {
            v->addColumnHeader(t, std::max(w, 15.0 * (fm.horizontalAdvance(t) + 16)));
        };
        column(QStringLiteral("Auflager Nr. "), 1100);
        for (const char* f : from) {
            column(QStringLiteral("|max.Vk,li| [kN] aus LF ") + QString::fromLatin1(f), 1370);
            column(QStringLiteral("|max.Vk,re| [kN] aus LF ") + QString::fromLatin1(f), 1370);
        }
    }
    for (int axis = 1; axis <= 2; ++axis) {
        platform::ListView* v = axis == 1 ? ListView3 : ListView1;
        for (int s = 1; s <= m_.SpanCount + 1; ++s) {
            const int row = v->addItem(fmt(s, "0"));
            for (int k = 1; k <= 5; ++k)
                for (int side = 1; side <= 2; ++side)
                    v->setSubItem(row, 2 * (k - 1) + side, fmt(at(r.SpanExtremesTable, s, k, axis, side), "0.00"));
        }
    }
    centerOnScreen();
}

} // namespace timberbeam
