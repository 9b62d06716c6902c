/*
 * Shows the extreme support forces, support moments and shears, and span forces of a beam in three
 * tables, prints the span table, and opens two further tables with support values per type of
 * action. The figures come from a source object passed in at construction; the code here picks,
 * orders and formats them. ShownSpan, ListMode and ListDivisions are the state shared by screen
 * and paper: the buttons and the division box change them and call ShowSpanForceList, and
 * printList reads them as they stand. Form_Load sets all three before the first fill, since the
 * row step is divided by ListDivisions.
 */
#include "families/beam/graphics/limit_values_dialog.h"

#include "families/beam/app/dialog_parts.h"

#include "common/ui/guarded.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace beams {

namespace {

QString fmt(double v, const char* pattern)
{
    return platform::formatNumber(v, pattern);
}

// Buttons here are 375 twips high.
QPushButton* listButton(QWidget* parent, const QString& text, const QString& tip, double l, double t, double w,
                    double h = 375)
{
    return beams::button(parent, text, tip, l, t, w, h);
}

// The new view belongs to the parent widget, so callers keep a plain pointer and never delete it.
// Position and size are in twips relative to that parent.
platform::ListView* list(QWidget* parent, double l, double t, double w, double h)
{
    auto* v = new platform::ListView(parent);
    platform::setTwipsGeometry(v, l, t, w, h);
    return v;
}

const platform::ColorValue kBlack = 0x000000;

// The columns of the printed list, in mm.
constexpr double kColumnLines[] = {20, 40, 70, 100, 130, 160, 190};

} // namespace

// --- the dialog --------------------------------------------------------------

Form22::Form22(std::unique_ptr<LimitValuesSource> source, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , src_(std::move(source))
    , opener_(opener)
{
    // The source has already been moved into src_ at this point, so the body must ask src_; the
    // parameter is empty.
    setWindowTitle(src_->dialogCaption());
    platform::setTwipsGeometry(this, 0, 0, 11400, 10300);

    auto* forces = new QGroupBox(src_->supportForcesCaption(), this);
    platform::setTwipsGeometry(forces, 120, 60, 11160, 3000);
    ListView2 = list(forces, 120, 270, 7300, 2200);
    const char* heads[2] = {"linkes Lager:", "rechtes Lager:"};
    // Two blocks, one per beam end, 1100 twips apart. The right end (e = 1) has its heading at 270
    // + 1100 = 1370 and its second line (k = 1) at 540 + 1100 + 270 = 1910. The texts are filled
    // in by Form_Load.
    for (int e = 0; e < 2; ++e) {
        EndHeads[std::size_t(e)] = label(forces, QString::fromUtf8(heads[e]), 7550, 270 + 1100 * e, 3500);
        for (int k = 0; k < 2; ++k)
            EndLines[std::size_t(e)][std::size_t(k)] = label(forces, QString(), 7550, 540 + 1100 * e + 270 * k, 3500);
    }
    Command5 = listButton(forces, QStringLiteral("Auflagerkräfte aus Einzellastfällen"), QString(), 120, 2550, 7300);

    auto* supports = new QGroupBox(QStringLiteral("Lagerschnittgrößen (Gamma - fach)"), this);
    platform::setTwipsGeometry(supports, 120, 3120, 11160, 2700);
    ListView3 = list(supports, 120, 270, 10900, 1900);
    Command6 = listButton(supports, QStringLiteral("charakteristische Querkräfte an Lagern aus Einzellastfällen"),
                      QString(), 120, 2250, 10900);

    auto* spans = new QGroupBox(QStringLiteral("Feldschnittgrößen (Gamma - fach)"), this);
    platform::setTwipsGeometry(spans, 120, 5880, 11160, 3700);
    ListView1 = list(spans, 120, 270, 7800, 3300);
    auto* extremes = new QGroupBox(QString(), spans);
    platform::setTwipsGeometry(extremes, 8040, 200, 3000, 700);
    MaxMinLabels[0] = label(extremes, QString(), 60, 90, 2880);
    MaxMinLabels[1] = label(extremes, QString(), 60, 370, 2880);
    CantileverNote = label(spans, QStringLiteral("(Bei Kragarmen gelten die Werte immer vom Kragarmende !)"), 8040,
                           950, 3000, 500);
    CantileverNote->setWordWrap(true);
    label(spans, QStringLiteral(" Teilung :"), 8040, 1500, 900);
    List1 = new platform::ListBox(spans);
    platform::setTwipsGeometry(List1, 9000, 1500, 900, 1150);
    // The index in Command1 is what Command1_Click switches on: 0 closes, 1 steps back a span, 2
    // steps forward. Index 0 is created further down because it sits on the dialog itself, not in
    // the span group.
    Command1[1] = listButton(spans, QStringLiteral("<<"), QStringLiteral("Vorheriges Feld"), 8040, 2700, 700);
    Command1[2] = listButton(spans, QStringLiteral(">>"), QStringLiteral("Nächstes Feld"), 8800, 2700, 700);
    Comm2 = listButton(spans, QString(), QStringLiteral("aktuelle Anzeige der Feldschnittgrößen drucken"), 9600, 2700,
                       1400);
    Comm2->setIcon(common::toolPicture(common::ToolPicture::PrintGraphic));
    Command2 = listButton(spans, QStringLiteral("Kragarm links"), QString(), 8040, 3120, 1450);
    Command3 = listButton(spans, QStringLiteral("Kragarm rechts"), QString(), 9550, 3120, 1450);

    Command4 = listButton(this, QStringLiteral("Bewehrungs - Anzeige"), QStringLiteral("Anzeige der berechneten Bewehrung"),
                      120, 9660, 11160);
    Command1[0] = listButton(this, QStringLiteral("Zurück"), QString(), 120, 10080, 11160);
    // Final height of the dialog. The lowest button ends at 10080 + 375 = 10455 twips, which the
    // 10300 set at the start would cut off.
    platform::setTwipsGeometry(this, 0, 0, 11400, 10560);
    Command4->setVisible(src_->offersReinforcement());
    Comm2->setVisible(src_->offersPrint());

    // The index is captured by value because the loop variable no longer exists when a click
    // arrives.
    for (int i = 0; i < 3; ++i)
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { guard([&] { Command1_Click(i); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guard([&] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { guard([&] { Command4_Click(); }); });
    // This button hands over to the source and does not call Druck itself.
    connect(Comm2, &QPushButton::clicked, this, [this] { guard([&] { src_->askPrintSettings(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { guard([&] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { guard([&] { Command6_Click(); }); });
    connect(List1, &platform::ListBox::Click, this, [this] { guard([&] { List1_Click(); }); });
    setFixedBorder(true);
    setControlBox(false);
}

Form22::~Form22() = default;

void Form22::Form_Load()
{
    // The form is created without a parent, so the opener is blocked by hand here and released in
    // Form_Unload. The two must stay paired, or the opener remains disabled after the dialog has
    // gone. The test allows for a dialog started without an opener.
    if (opener_)
        opener_->setEnabled(false);
    const int n = src_->spanCount();
    CantileverNote->hide();
    // A length of 0 means there is no cantilever on that side (1 left, 2 right), so its button
    // stays disabled.
    Command2->setEnabled(src_->cantileverLength(1) != 0);
    Command3->setEnabled(src_->cantileverLength(2) != 0);
    ShownSpan = 1;
    // The first span is shown at the start, so there is nothing to step back to, and stepping
    // forward makes sense only with a second span. Command1_Click keeps both states up to date
    // afterwards.
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(n > 1);

    const std::pair<const char*, double> forceHeads[] = {{"Auflager Nr.", 1000},      {"max. Auflagerkraft [kN]", 1900},
                                                         {"min. Auflagerkraft [kN]", 1900}, {"aus g [kN]", 1000},
                                                         {"aus q [kN]", 1200},        {"Volllast g+q [kN]", 1500}};
    for (const auto& [h, w] : forceHeads)
        ListView2->addColumnHeader(QString::fromUtf8(h), w);
    const std::pair<const char*, double> supportHeads[]
        = {{"Auflager Nr. ", 1100},     {"min.Md [kNm]", 1300},       {"max.Md [kNm]", 1300},
           {"min.Vd links [kN]", 1700}, {"max.Vd links [kN]", 1700}, {"min.Vd rechts [kN]", 1800},
           {"max.Vd rechts [kN]", 1800}};
    for (const auto& [h, w] : supportHeads)
        ListView3->addColumnHeader(QString::fromUtf8(h), w);
    const std::pair<const char*, double> spanHeads[] = {{"Feld Nr.", 1200},     {"x [m]", 900},
                                                        {"min.Md [kNm]", 1400}, {"max.Md [kNm]", 1400},
                                                        {"min.Vd [kN]", 1300},  {"max.Vd [kN]", 1300}};
    for (const auto& [h, w] : spanHeads)
        ListView1->addColumnHeader(QString::fromUtf8(h), w);
    // A beam of n spans has n + 1 supports, so three spans give four rows. Each pass adds one row
    // to the support table and one to the force table, and r is reused for the second.
    for (int i = 1; i <= n + 1; ++i) {
        int r = ListView3->addItem(fmt(i, "0"));
        ListView3->setSubItem(r, 1, fmt(src_->supportMomentExtreme(i, 1), "0.00"));
        ListView3->setSubItem(r, 2, fmt(src_->supportMomentExtreme(i, 2), "0.00"));
        // The second argument is the side of the support (1 left, 2 right), the third the extreme
        // (1 min, 2 max).
        ListView3->setSubItem(r, 3, fmt(src_->supportShearExtreme(i, 1, 1), "0.00"));
        ListView3->setSubItem(r, 4, fmt(src_->supportShearExtreme(i, 1, 2), "0.00"));
        ListView3->setSubItem(r, 5, fmt(src_->supportShearExtreme(i, 2, 1), "0.00"));
        ListView3->setSubItem(r, 6, fmt(src_->supportShearExtreme(i, 2, 2), "0.00"));
        r = ListView2->addItem(fmt(i, "0"));
        // The force table lists the maximum first, so index 2 comes before index 1 here, the
        // reverse of the moment columns above. Swapping them would put the values under the wrong
        // headings.
        ListView2->setSubItem(r, 1, fmt(src_->supportForceExtreme(i, 2), "0.00"));
        ListView2->setSubItem(r, 2, fmt(src_->supportForceExtreme(i, 1), "0.00"));
        ListView2->setSubItem(r, 3, fmt(src_->supportForceSum(i, 1), "0.00"));
        // One column carries two figures for q, the sum and the minimum, divided by a slash, for
        // example 42.50/-3.10.
        ListView2->setSubItem(r, 4,
                              fmt(src_->supportForceSum(i, 2), "0.00") + QStringLiteral("/")
                                  + fmt(src_->supportForceQMin(i), "0.00"));
        ListView2->setSubItem(r, 5, fmt(src_->supportForceTotal(i), "0.00"));
    }
    for (int e = 1; e <= 2; ++e) {
        // End conditions 1 and 3 are the ones with an end moment to show. For other values the
        // heading and both lines are greyed out and the lines emptied, so no moment appears at an
        // end that takes none.
        const bool restrained = src_->endCondition(e) == 1 || src_->endCondition(e) == 3;
        auto& lines = EndLines[std::size_t(e - 1)];
        EndHeads[std::size_t(e - 1)]->setEnabled(restrained);
        for (QLabel* l : lines)
            l->setEnabled(restrained);
        if (restrained) {
            lines[0]->setText(QStringLiteral("M(g) = ") + fmt(src_->endMomentSum(e, 1), "0.00") + QStringLiteral(" kNm"));
            lines[1]->setText(QStringLiteral("M(q) = ") + fmt(src_->endMomentSum(e, 2), "0.00") + QStringLiteral("/")
                              + fmt(src_->endMomentMinSum(e), "0.00") + QStringLiteral(" kNm (max/min)"));
        } else {
            lines[0]->clear();
            lines[1]->clear();
        }
    }
    // These must be set before ShowSpanForceList runs, which divides by ListDivisions and picks
    // its branch by ListMode (0 span, 1 left cantilever, 2 right cantilever).
    ListMode = 0;
    ListDivisions = 5;
    ShowSpanForceList();
    {
        // Filling the box must not trigger List1_Click and refill the table for each entry. The
        // blocker ends with this scope, so later choices by the user do get through.
        const QSignalBlocker quiet(List1);
        for (const char* d : {"5", "10", "20", "50", "100"})
            List1->AddItem(QString::fromLatin1(d));
    }
    List1->setListIndex(0);
    // Called directly so that the table matches the first entry, 5 divisions, without relying on
    // the box to report a selection made by code.
    List1_Click();
    centerOnScreen();
}

void Form22::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form22::Form_Resize()
{
    setTopmost(true);
}

// Rebuilds the span table from ShownSpan, ListMode and ListDivisions. It clears all rows first, so
// it can be called after any change of these three. It leaves the arrow buttons alone; the click
// handlers set those.
void Form22::ShowSpanForceList()
{
    ListView1->clearItems();
    if (ListMode == 0) {
        CantileverNote->hide();
        for (QLabel* l : MaxMinLabels)
            l->setEnabled(true);
        // The flag selects what is returned: false gives the moment itself, true the place in the
        // span where it occurs, in metres.
        MaxMinLabels[0]->setText(QStringLiteral("max.Md = ") + fmt(src_->spanMaxMoment(ShownSpan, false), "0.00")
                                 + QStringLiteral(" bei ") + fmt(src_->spanMaxMoment(ShownSpan, true), "0.000")
                                 + QStringLiteral(" m"));
        MaxMinLabels[1]->setText(QStringLiteral("min.Md = ") + fmt(src_->spanMinMoment(ShownSpan, false), "0.00")
                                 + QStringLiteral(" bei ") + fmt(src_->spanMinMoment(ShownSpan, true), "0.000")
                                 + QStringLiteral(" m"));
    } else {
        // The labels are only greyed out in cantilever mode and keep the text of the last span
        // shown; returning to a span enables them and writes them anew.
        CantileverNote->show();
        for (QLabel* l : MaxMinLabels)
            l->setEnabled(false);
    }
    // Results lie on 501 points, 0 to 500, per span or cantilever. Five divisions give a step of
    // 100 and six rows (0, 100, ... 500); 100 divisions give a step of 5 and 101 rows. Both ends
    // appear only if the divisions go into 500 without remainder, which List1_Click ensures.
    const int p = 500 / ListDivisions;
    for (int k = 0; k <= 500; k += p) {
        int member;
        double x;
        QString first;
        if (ListMode == 0) {
            first = fmt(ShownSpan, "0");
            x = src_->pointX(k, ShownSpan);
            // The design arrays number the two cantilevers first, 1 left and 2 right, and then the
            // spans, so span 1 is member 3 and span 4 is member 6. printList uses the same
            // numbering.
            member = ShownSpan + 2;
        } else {
            first = ListMode == 1 ? QStringLiteral("Kragarm links") : QStringLiteral("Kragarm rechts");
            // ListMode 1 and 2 serve directly as the side number and, below, as the member number,
            // so these mode values cannot be changed on their own.
            x = src_->cantileverPointX(k, ListMode);
            member = ListMode;
        }
        const int r = ListView1->addItem(first);
        ListView1->setSubItem(r, 1, fmt(x, "0.00"));
        // The second argument is 1 for the minimum and 2 for the maximum, matching the order of
        // the column headings. The x column holds a different kind of value and is filled
        // separately.
        ListView1->setSubItem(r, 2, fmt(src_->designMoment(k, 1, member), "0.00"));
        ListView1->setSubItem(r, 3, fmt(src_->designMoment(k, 2, member), "0.00"));
        ListView1->setSubItem(r, 4, fmt(src_->designShear(k, 1, member), "0.00"));
        ListView1->setSubItem(r, 5, fmt(src_->designShear(k, 2, member), "0.00"));
    }
}

// Takes the number of divisions from the text of the chosen entry, not from its position, so
// entries can be added or reordered freely as long as each divides 500.
void Form22::List1_Click()
{
    const int i = List1->ListIndex();
    if (i < 0)
        return;
    const int d = List1->List(i).toInt();
    // Text that is not a number converts to 0 and is dropped here, which also prevents a division
    // by zero in the row step. A value such as 30 is refused because 500 / 30 = 16 would step past
    // the last point, 500. The previous division then stays in force.
    if (d <= 0 || 500 % d != 0)
        return;
    ListDivisions = d;
    ShowSpanForceList();
}

// Closes the dialog or steps through the spans. Either arrow also returns from a cantilever to the
// span view; ShownSpan keeps its value while a cantilever is displayed. The limits are tested
// before stepping, so ShownSpan stays within 1 to the span count even if an arrow is clicked at
// the end of its range.
void Form22::Command1_Click(int index)
{
    const int n = src_->spanCount();
    switch (index) {
    case 0: unload(); break;
    case 1:
        ListMode = 0;
        if (ShownSpan > 1)
            --ShownSpan;
        ShowSpanForceList();
        Command1[1]->setEnabled(ShownSpan != 1);
        Command1[2]->setEnabled(true);
        break;
    case 2:
        ListMode = 0;
        if (ShownSpan < n)
            ++ShownSpan;
        ShowSpanForceList();
        Command1[2]->setEnabled(ShownSpan != n);
        Command1[1]->setEnabled(true);
        break;
    default: break;
    }
}

void Form22::Command2_Click()
{
    // With a single span both arrows are disabled after loading, and there would be no way back
    // from the cantilever view. The left arrow is enabled for that: its handler sets ListMode to
    // 0, leaves ShownSpan at 1 and disables the arrow again. With more spans at least one arrow is
    // already active.
    if (src_->spanCount() == 1)
        Command1[1]->setEnabled(true);
    ListMode = 1;
    ShowSpanForceList();
}

void Form22::Command3_Click()
{
    // Same way back for a single span as in Command2_Click.
    if (src_->spanCount() == 1)
        Command1[1]->setEnabled(true);
    ListMode = 2;
    ShowSpanForceList();
}

void Form22::Command4_Click()
{
    src_->showDesignResults(this);
}

void Form22::Command5_Click()
{
    // The source may show the support forces in its own way and says so by returning true. The
    // general table opens only when it returns false.
    if (src_->showSupportForcesPerCase(this))
        return;
    // The table reads from the source held by this dialog and takes no ownership of it. No pointer
    // to the new dialog is kept, so it has to delete itself when it is unloaded.
    auto* f = new Form14(*src_, this);
    f->setDeleteOnUnload(true);
    f->show();
}

void Form22::Command6_Click()
{
    // As in Command5_Click, the source has the first say and the general table is the fallback.
    if (src_->showCharacteristicShears(this))
        return;
    auto* f = new Form28(*src_, this);
    f->setDeleteOnUnload(true);
    f->show();
}

// Lets the user set up the printer and then prints the list in its present state. Cancelling ends
// without a message; a missing printer is reported, and is tested after the setup so that the
// user's choice there counts.
void Form22::Druck()
{
    platform::PrintSetup setup;
    setup.PD_PrintSetup = true;
    setup.ShowPrinter(nullptr);
    if (setup.Cancelled())
        return;
    // Said, so that a list that never reached paper does not pass for printed.
    if (!platform::Printer::instance().available()) {
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Es wurde nichts gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return;
    }
    printList(platform::Printer::instance());
}

// Prints the same rows as the screen table, with three decimals instead of two, onto any paged
// surface. Every page gets the source's frame at its start and its footer at its end, and EndDoc
// closes the job after the last footer.
void Form22::printList(platform::PagedCanvas& c)
{
    using platform::LineKind;
    // The frame comes first and the list's own scale, colour and font are set after it, so that
    // settings left by the frame do not carry over. All positions below are in millimetres and
    // depend on the scale mode set here.
    src_->printPageFrame(c);
    c.setScaleMode(platform::vbMillimeters);
    c.setForeColor(kBlack);
    c.setFontName(QStringLiteral("Arial"));
    const auto text = [&c](double x, double y, const QString& t) {
        c.setCurrentX(x);
        c.setCurrentY(y);
        c.Print(t);
    };
    c.setFontSize(12);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setFontUnderline(true);
    QString heading = ListMode == 0 ? QStringLiteral("Feldschnittgrößen für Feld Nummer ") + fmt(ShownSpan, "0")
                                          + QStringLiteral(":")
                      : ListMode == 1 ? QStringLiteral("Schnittgrößen linker Kragarm: ")
                                      : QStringLiteral("Schnittgrößen rechter Kragarm: ");
    text(20, 27, heading);
    c.setFontUnderline(false);

    c.setFontSize(8);
    c.setDrawWidth(5);
    c.Line(20, 35, 190, 35, kBlack);
    text(23, 37, ListMode == 0 ? QStringLiteral("Feld") : QStringLiteral("Kragarm"));
    text(43, 37, QStringLiteral("x [m]"));
    text(71, 37, QStringLiteral("min.Md [kNm]"));
    text(102, 37, QStringLiteral("max.Md [kNm]"));
    text(132, 37, QStringLiteral("min.Vd [kN]"));
    text(162, 37, QStringLiteral("max.Vd [kN]"));
    // Measured after the change to size 8, since both the header height and the row height derive
    // from it. The header line of text starts at 37 and the rule below it lies 1 mm under the
    // text: with a text height of 3 mm, y1 is 41 and each row is 5 mm high.
    const double t = c.TextHeight(QStringLiteral("Feld"));
    double y1 = 35 + 2 + t + 1;
    for (double x : kColumnLines)
        c.Line(x, 35, x, y1, kBlack);
    c.Line(20, y1, 190, y1, kBlack);

    c.setDrawWidth(1);
    const double h = t + 2;
    const int p = 500 / ListDivisions;
    int r = 0;
    // k walks the result points, r counts the rows on the present page. They run apart after a
    // page break, where r starts again and k goes on.
    for (int k = 0; k <= 500; k += p, ++r) {
        const double top = y1 + r * h;
        // The vertical rules are drawn row by row, so they end with the last row on each page and
        // need no total height in advance.
        for (double x : kColumnLines)
            c.Line(x, top, x, top + h, kBlack);
        int member;
        double x;
        QString first;
        if (ListMode == 0) {
            first = fmt(ShownSpan, "0");
            x = src_->pointX(k, ShownSpan);
            member = ShownSpan + 2;
        } else {
            first = ListMode == 1 ? QStringLiteral("links") : QStringLiteral("rechts");
            x = src_->cantileverPointX(k, ListMode);
            member = ListMode;
        }
        text(23, top + 1, first);
        text(43, top + 1, fmt(x, "0.000"));
        text(73, top + 1, fmt(src_->designMoment(k, 1, member), "0.000"));
        text(103, top + 1, fmt(src_->designMoment(k, 2, member), "0.000"));
        text(133, top + 1, fmt(src_->designShear(k, 1, member), "0.000"));
        text(163, top + 1, fmt(src_->designShear(k, 2, member), "0.000"));
        c.Line(20, top + h, 190, top + h, kBlack);
        // Breaks after a row whose text starts at 260 mm or lower, but only if another row
        // follows, so no page is left with a heading alone. With y1 = 41 and 5 mm rows, row 44 has
        // its text at 41 + 220 + 1 = 262, so the first page holds 45 rows.
        if (k + p <= 500 && top + 1 >= 260) {
            src_->printPageFooter(c);
            c.NewPage();
            src_->printPageFrame(c);
            // The new page's frame may have changed the font, so it is set again: size 10 for the
            // continuation line, then back to 8, the size for which the row height was measured.
            c.setFontName(QStringLiteral("Arial"));
            c.setFontSize(10);
            text(20, 30, QStringLiteral("Fortsetzung Schnittgrößen :"));
            c.Line(20, 40, 190, 40, kBlack);
            c.setFontSize(8);
            c.setDrawWidth(1);
            // Rows on a continuation page start right at the rule drawn at 40 mm; the column
            // headings are not repeated.
            y1 = 40;
            // The loop header adds 1 before the next row, so -1 makes that row number 0, directly
            // under the rule. Setting 0 here would leave a gap one row high.
            r = -1;
        }
    }
    src_->printPageFooter(c);
    c.EndDoc();
}

// --- support forces and characteristic shears per load case ----------------

namespace {

// Explains the action numbers used in the column headings of Form14 and Form28, so the order of
// the entries must match the numbering 1 to 13 there. The last line starts at 270 + 240 * 12 =
// 3150 and ends at 3390, just inside the box height of 3450; a further entry would need a taller
// box.
QGroupBox* actionTypeLegend(QWidget* parent, const QString& caption, double l, double t, double w)
{
    static const char* const legend[13] = {" 1 = Kategorie A - Wohn - u. Aufenthaltsräume",
                                           " 2 = Kategorie B - Büros",
                                           " 3 = Kategorie C - Versammlungsräume",
                                           " 4 = Kategorie D - Verkaufsräume",
                                           " 5 = Kategorie E - Lagerräume",
                                           " 6 = Schneelast für Orte bis NN +1000m",
                                           " 7 = Schneelast für Orte über NN +1000m",
                                           " 8 = Windlasten",
                                           " 9 = Temperatur (nicht Brand)",
                                           " 10 = Kategorie F - Fahrzeuglast <= 30 kN",
                                           " 11 = Kategorie G - 30 kN < Fahrzeuglast <= 160 kN",
                                           " 12 = Kategorie H - Dächer",
                                           " 13 = sonstige Einwirkungen"};
    auto* g = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(g, l, t, w, 3450);
    for (int i = 0; i < 13; ++i)
        label(g, QString::fromUtf8(legend[i]), 120, 270 + 240 * i, w - 240, 240);
    return g;
}

} // namespace

Form14::Form14(const LimitValuesSource& source, QWidget* opener)
    : TableDialog(opener)
    , src_(source)
{
    setWindowTitle(QStringLiteral("   Auflagerlasten aus Einzellastfällen jeweils max/min"));
    platform::setTwipsGeometry(this, 0, 0, 11865, 8505);
    auto* frame1 = new QGroupBox(QString(), this);
    platform::setTwipsGeometry(frame1, 120, 60, 11625, 3500);
    ListView2 = list(frame1, 105, 150, 11415, 3255);
    actionTypeLegend(this, QStringLiteral("EWA = Einwirkungsarten (veränderliche Einwirkungen)"), 120, 3650, 6200);
    finishFrame(listButton(this, QStringLiteral("Zurück"), QStringLiteral("Zurück "), 120, 7450, 11625, 450));
}

void Form14::Form_Load()
{
    openerWaits();
    ListView2->addColumnHeader(QStringLiteral("Auflager Nr."), 1000);
    ListView2->addColumnHeader(QStringLiteral("aus g [kN]"), 1400);
    // Column 0 is the support, column 1 the permanent load, and action t follows in column 1 + t,
    // up to column 14 for t = 13. The rows below rely on this order.
    for (int t = 1; t <= 13; ++t)
        ListView2->addColumnHeader(QStringLiteral("aus EWA %1 [kN]").arg(t), t <= 9 ? 1400 : 1500);
    for (int i = 1; i <= src_.spanCount() + 1; ++i) {
        const int r = ListView2->addItem(fmt(i, "0"));
        ListView2->setSubItem(r, 1, fmt(src_.supportForceSum(i, 1), "0.00"));
        // Each cell holds maximum and minimum of one action together, for example 12.40 / -1.75,
        // in that order as the window title says.
        for (int t = 1; t <= 13; ++t)
            ListView2->setSubItem(r, 1 + t,
                                  fmt(src_.supportForceMax(i, t), "0.00") + QStringLiteral(" / ")
                                      + fmt(src_.supportForceMin(i, t), "0.00"));
    }
    centerOnScreen();
}

Form28::Form28(const LimitValuesSource& source, QWidget* opener)
    : TableDialog(opener)
    , src_(source)
{
    setWindowTitle(QStringLiteral(" charakt. Querkräfte für Einzellastfälle"));
    platform::setTwipsGeometry(this, 0, 0, 15375, 7590);
    auto* frame1 = new QGroupBox(QStringLiteral("Werte in kN"), this);
    platform::setTwipsGeometry(frame1, 120, 60, 15135, 2600);
    ListView3 = list(frame1, 120, 240, 14895, 2295);
    actionTypeLegend(this, QStringLiteral("Einwirkungsarten (veränderliche Einwirkungen)"), 120, 2750, 6200);
    finishFrame(listButton(this, QStringLiteral("Zurück"), QStringLiteral("Zurück "), 120, 6550, 15135, 450));
}

void Form28::Form_Load()
{
    openerWaits();
    ListView3->addColumnHeader(QStringLiteral("Auflager Nr. "), 1000);
    ListView3->addColumnHeader(QStringLiteral("|max.Vk,li| [kN] EW g"), 2000);
    ListView3->addColumnHeader(QStringLiteral("|max.Vk,re| [kN] EW g"), 2000);
    // Two columns per action, left then right of the support, after the pair for the permanent
    // load. The cell index in the loop below assumes this alternation.
    for (int t = 1; t <= 13; ++t) {
        ListView3->addColumnHeader(QStringLiteral("|max.Vk,li| [kN] EW %1").arg(t), 2000);
        ListView3->addColumnHeader(QStringLiteral("|max.Vk,re| [kN] EW %1").arg(t), 2000);
    }
    for (int i = 1; i <= src_.spanCount() + 1; ++i) {
        const int r = ListView3->addItem(fmt(i, "0"));
        // Here k = 1 is the permanent load g, and k = 2 to 14 are the actions 1 to 13, one higher
        // than the number in the heading. Column 2 * (k - 1) + side gives 1 and 2 for g, 3 and 4
        // for action 1, and 27 and 28 for action 13.
        for (int k = 1; k <= 14; ++k)
            for (int side = 1; side <= 2; ++side)
                ListView3->setSubItem(r, 2 * (k - 1) + side, fmt(src_.characteristicSupportShear(i, k, side), "0.00"));
    }
    centerOnScreen();
}

} // namespace beams
