/*
 * Shows modal-like dialogs in which the user edits support widths, load duration and category, and
 * design parameters held in the shared Model. The settings forms fill their controls from the
 * Model in Form_Load and write them back in the handler of their closing button, which then runs
 * the returned callback and unloads. Loading disables the opener and unloading enables it again,
 * so the two must stay paired. Form88 takes no Model: it only explains kc,90 and is opened from
 * Form2. The sketch and the reference table are painted by free functions handed to a small
 * drawing widget.
 */
#include "programs/timberbeam/app/settings_dialogs.h"

#include "families/beam/app/dialog_parts.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace timberbeam {

namespace {

using beams::button;
using beams::guard;
using beams::label;

// Position and size are in twips. Only a captioned frame gets the style sheet; its rule names
// QGroupBox, so the colour and bold type are meant for the caption and not for the controls
// inside.
QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    if (!caption.isEmpty())
        f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

// A white picture drawn by a procedure.
class Sketch : public QWidget {
public:
    // The procedure is kept and called again at each repaint, so whatever it captures must live as
    // long as the widget.
    Sketch(QWidget* parent, std::function<void(QPainter&, const QRect&)> draw)
        : QWidget(parent)
        , draw_(std::move(draw))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        // The margin keeps border lines and thick pens inside the widget. A widget of 100 x 60
        // pixels hands on a rectangle from (4, 4) that is 91 wide and 51 high.
        draw_(p, rect().adjusted(4, 4, -5, -5));
    }

private:
    std::function<void(QPainter&, const QRect&)> draw_;
};

// One of the two bearing situations: beam b/h over a support of length l,
// the next load at the spacing l1.
void drawBearing(QPainter& p, const QRect& r, bool sill, const QString& title)
{
    // All positions are fractions of the given rectangle, so the sketch scales with the window. At
    // h = 200 the beam starts 60 below the top and is 44 high.
    const double w = r.width(), h = r.height();
    const double beamTop = r.top() + 0.3 * h, beamH = 0.22 * h;
    const double beamL = r.left() + (sill ? 0.05 : 0.12) * w, beamR = r.right() - 0.05 * w;
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(230, 200, 140));
    p.drawRect(QRectF(beamL, beamTop, beamR - beamL, beamH));
    // The support: a sill along the whole beam or a bearing near its end.
    p.setBrush(QColor(180, 180, 180));
    // The pressed length is 0.22 w in both cases and only its start differs. At w = 300 it runs
    // from 105 to 171 right of the left edge for a sill, and from 36 to 102 for a bearing, where
    // it begins at the end of the beam.
    const double supL = sill ? beamL + 0.3 * w : beamL, supW = 0.22 * w;
    if (sill)
        p.drawRect(QRectF(beamL, beamTop + beamH, beamR - beamL, 0.08 * h));
    else
        p.drawRect(QRectF(supL, beamTop + beamH, supW, 0.08 * h));
    // The pressed length l and its load.
    p.setPen(QPen(Qt::red, 2));
    const double lL = sill ? supL : supL, lR = lL + supW;
    // Five strokes at equal distances stand for the load; the first and the last lie exactly on
    // the ends of the pressed length.
    for (int i = 0; i <= 4; ++i) {
        const double x = lL + i * (lR - lL) / 4;
        p.drawLine(QPointF(x, beamTop - 0.12 * h), QPointF(x, beamTop));
    }
    p.setPen(QPen(Qt::black, 1));
    QFont f(QStringLiteral("Arial"));
    // The type shrinks with the sketch but not below 9 pixels: h = 200 gives 12, while h = 120
    // would give 7 and is raised to 9.
    f.setPixelSize(std::max(9, int(0.06 * h)));
    p.setFont(f);
    p.drawText(QPointF((lL + lR) / 2 - 3, beamTop - 0.14 * h), QStringLiteral("l"));
    // The spacing l1 is measured from the right edge of the pressed length and may not run past
    // the end of the beam.
    const double l1R = std::min(beamR, lR + 0.3 * w);
    p.drawLine(QPointF(lR, beamTop + beamH + 0.16 * h), QPointF(l1R, beamTop + beamH + 0.16 * h));
    p.drawText(QPointF((lR + l1R) / 2 - 5, beamTop + beamH + 0.27 * h), QStringLiteral("l1"));
    p.drawText(QPointF(beamR - 0.07 * w, beamTop + beamH / 2 + 4), QStringLiteral("h"));
    // Only the bearing case has room for this letter: its beam starts at 0.12 w, that of the sill
    // already at 0.05 w.
    p.drawText(QPointF(r.left() + 2, beamTop + beamH / 2 + 4), sill ? QString() : QStringLiteral("b"));
    QFont t = f;
    t.setBold(true);
    p.setFont(t);
    p.drawText(QRectF(r.left(), r.bottom() - 0.14 * h, w, 0.14 * h), Qt::AlignCenter, title);
}

// One row of the reference table in column order; the texts are UTF-8 and are converted when
// drawn.
struct ReferenceRow {
    const char* category;
    const char* action;
    const char* duration;
};
// For display only: drawReferenceTable is its one reader, and choosing a category in Form9 does
// not look up a duration here. The array size is fixed, so a further row needs a larger number.
const ReferenceRow kReference[11] = {
    {"A", "Spitzböden, Wohn-/ Aufenthaltsräume", "mittel"},
    {"B", "Büroflächen, Arbeitsflächen, Flure", "mittel"},
    {"C", "Flächen und Räume, die der Ansammlung von Personen dienen können (mit Ausnahme von unter A, B, D und E "
          "festgelegten Kategorien)",
     "kurz"},
    {"D", "Verkaufsräume", "mittel"},
    {"E", "Fabriken und Werkstätten, Ställe, Lagerräume und Zugänge, Flächen mit erheblichen Menschenansammlungen",
     "lang"},
    {"F", "Verkehrs- und Parkflächen für leichte Fahrzeuge (Gesamtlast <= 25 kN), Zufahrtsrampen", "kurz"},
    {"G", "Flächen für den Betrieb mit Gegengewichtsstaplern", "mittel"},
    {"H", "Nichtbegehbare Dächer, außer für übliche Erhaltungsmaßnahmen, Reparaturen", "kurz"},
    {"K", "Hubschrauber - Regellasten", "kurz"},
    {"T", "Treppen- und Treppenpodeste", "kurz"},
    {"Z", "Zugänge, Balkone und Ähnliches", "kurz"}};

// Works in two passes: the first measures how high each row must be for its wrapped action text,
// the second draws the rows with those heights. The table therefore ends where its content ends,
// not at the bottom of the rectangle.
void drawReferenceTable(QPainter& p, const QRect& r)
{
    QFont f(QStringLiteral("Arial"));
    // The type follows the height of the picture with a floor of 9 pixels: a height of 340 gives
    // 10.
    f.setPixelSize(std::max(9, r.height() / 34));
    p.setFont(f);
    const double c1 = r.left() + 0.14 * r.width(), c2 = r.left() + 0.82 * r.width();
    // Row heights by the lines each action text needs.
    const QFontMetrics fm(f);
    const int line = fm.height();
    std::vector<int> heights;
    heights.push_back(line + 6);
    for (const ReferenceRow& row : kReference) {
        // The width must match the one used to draw the action column below, the column less 8
        // pixels, or the text would wrap differently from what was measured. The 1000 is just
        // ample height for the wrapping.
        const QRect need = fm.boundingRect(QRect(0, 0, int(c2 - c1) - 8, 1000), Qt::TextWordWrap,
                                           QString::fromUtf8(row.action));
        // The 6 pixels are 3 above and 3 below the text: two lines of 15 pixels make a row of 36.
        heights.push_back(need.height() + 6);
    }
    p.setPen(QPen(Qt::black, 1));
    double y = r.top();
    // Row 0 is the heading, so row i shows kReference[i - 1] and heights has one entry more than
    // the array.
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double hgt = heights[i];
        const QFont keep = p.font();
        QFont bold = keep;
        bold.setBold(i == 0);
        p.setFont(bold);
        const bool head = i == 0;
        const QString a = head ? QStringLiteral("Kategorie") : QString::fromUtf8(kReference[i - 1].category);
        const QString b = head ? QStringLiteral("Einwirkung") : QString::fromUtf8(kReference[i - 1].action);
        const QString c = head ? QStringLiteral("KLED") : QString::fromUtf8(kReference[i - 1].duration);
        p.drawText(QRectF(r.left() + 4, y + 3, c1 - r.left() - 8, hgt - 6), Qt::AlignLeft | Qt::AlignTop, a);
        p.drawText(QRectF(c1 + 4, y + 3, c2 - c1 - 8, hgt - 6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b);
        p.drawText(QRectF(c2 + 4, y + 3, r.right() - c2 - 8, hgt - 6), Qt::AlignLeft | Qt::AlignTop, c);
        p.setFont(keep);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        y += hgt;
    }
    // The closing line and the column rules come last because y holds the lower end of the table
    // only after all rows are drawn.
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    for (double x : {double(r.left()), c1, c2, double(r.right())})
        p.drawLine(QPointF(x, r.top()), QPointF(x, y));
}

// Form2 has a member of the same name, which hides this function inside its methods; the info
// buttons of Form12 are the callers here.
void info(const QString& text)
{
    platform::MsgBox(text, platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Info"));
}

// The order is part of the stored data: Form9 saves the list position plus 1, so "mittel" is 2.
// Reordering the texts would change the meaning of values already stored. The same holds for the
// categories below.
const char* const kDurations[4] = {"lang", "mittel", "kurz", "sehr kurz"};
const char* const kCategories[4] = {"A,B - Wohn-/Büroräume", "C,D - Versammlungsräume / Verkaufsräume",
                                    "E - Lagerräume", "sonstige Nutzlast (Kat.F - Kat.Z)"};

} // namespace

// ============================================================ SettingsForm

SettingsForm::SettingsForm(Model& m, QWidget* opener, std::function<void()> returned)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(m)
    , opener_(opener)
    , returned_(std::move(returned))
{
    // Without a control box, leaving is meant to go through the button of the derived form, which
    // is where the input gets stored.
    setFixedBorder(true);
    setControlBox(false);
}

// A derived form calls this first in its Form_Load, as the counterpart of Form_Unload, which
// enables the opener again. A null opener is allowed.
void SettingsForm::disableOpener()
{
    if (opener_)
        opener_->setEnabled(false);
}

void SettingsForm::Form_Unload(bool&)
{
    // Events still waiting are handled while the opener is disabled; only then does it take input
    // again.
    platform::doEvents();
    if (opener_)
        opener_->setEnabled(true);
}

void SettingsForm::Form_Resize() { setTopmost(true); }

// ================================================================== Form88

Form88::Form88(QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , opener_(opener)
{
    setWindowTitle(QStringLiteral("  Info zu Beiwert kc,90"));
    platform::setTwipsSize(this, 6975, 5205);
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
    // The two situations share the width with a gap of 8 pixels: at a width of 408 the left one
    // covers 0 to 200 and the right one starts at 208, also 200 wide.
    Picture1 = new Sketch(this, [](QPainter& p, const QRect& r) {
        const QRect left(r.left(), r.top(), r.width() / 2 - 4, r.height());
        const QRect right(r.left() + r.width() / 2 + 4, r.top(), r.width() / 2 - 4, r.height());
        drawBearing(p, left, true, QStringLiteral("Schwellendruck"));
        drawBearing(p, right, false, QStringLiteral("Auflagerdruck"));
    });
    platform::setTwipsGeometry(Picture1, 120, 120, 6615, 2000);
    // An empty first text continues the timber group of the row above.
    const char* const rows[7][2] = {{"Laubholz:", "kc,90 = 1,00"},
                                    {"Nadelholz VH: ", "kc,90 = 1,00   (l1 < 2h)"},
                                    {"", "kc,90 = 1,50   (Auflagerdruck bei l1 > 2h und l <= 400 mm)"},
                                    {"", "kc,90 = 1,25   (Schwellendruck bei l1 > 2h)"},
                                    {"BSH aus NH: ", "kc,90 = 1,00   (l1 < 2h)"},
                                    {"", "kc,90 = 1,75   (Auflagerdruck bei l1 > 2h und l <= 400 mm)"},
                                    {"", "kc,90 = 1,50   (Schwellendruck bei l1 > 2h)"}};
    for (int i = 0; i < 7; ++i) {
        const double t = 2250 + 300 * i;
        // Only a row that starts a group gets a group label, so lines receives ten labels for the
        // seven rows and its index is not the row number.
        if (*rows[i][0])
            lines.push_back(label(this, QString::fromUtf8(rows[i][0]), 120, t, 1500));
        lines.push_back(label(this, QString::fromUtf8(rows[i][1]), 1650, t, 5200));
    }
    ComEnde = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Eingabefenster"), 120, 4500, 6615);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { unload(); }); });
}

void Form88::Form_Load()
{
    // The opener here is Form2, which itself keeps its own opener disabled, so the windows are
    // released one after the other as they close.
    if (opener_)
        opener_->setEnabled(false);
    centerOnScreen();
}

void Form88::Form_Unload(bool&)
{
    platform::doEvents();
    if (opener_)
        opener_->setEnabled(true);
}

void Form88::Form_Resize() { setTopmost(true); }

// =================================================================== Form2

Form2::Form2(Model& m, QWidget* opener, std::function<void()> returned)
    : SettingsForm(m, opener, std::move(returned))
{
    setWindowTitle(QStringLiteral("  Auflagerbreiten / kc90 - Werte definieren"));
    platform::setTwipsSize(this, 6630, 3165);
    auto* f = frame(this, QString(), 120, 60, 6390, 2400);
    Tabelle1 = new sheetbox::SheetBox3(f);
    Tabelle1->setObjectName(QStringLiteral("Tabelle1"));
    platform::setTwipsGeometry(Tabelle1, 120, 120, 5655, 2175);
    Command2 = button(f, QStringLiteral("i"), QStringLiteral("Info zu kc90"), 5880, 120, 390, 2175);
    Command1 = button(this, QStringLiteral("Übernehmen"), QStringLiteral("Zurück zum Hauptfenster"), 120, 2540, 6390);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command2, &QPushButton::clicked, this, [this] { guard([&] { Command2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
}

// Sets up both columns first and then fills one row for each support. The arrays are parallel and
// start at 0, while the table counts columns and rows from 1.
void Form2::Form_Load()
{
    disableOpener();
    Tabelle1->setAutoRow(false);
    Tabelle1->setmaxRow(100);
    Tabelle1->setCols(2);
    const char* captions[2] = {"Auflagerbreite [cm]", "kc90"};
    const float widths[2] = {3175, 1835};
    const char* precs[2] = {"0.0", "0.00"};
    const int lengths[2] = {8, 5};
    // Limits for each column: widths from 0 to 100 cm, kc90 from 0.1 to 10.
    const double lo[2] = {0, 0.1}, hi[2] = {100, 10};
    for (int c = 1; c <= 2; ++c) {
        Tabelle1->setElement(Cell(c), 1);
        Tabelle1->setColCaption(Cell(c), QString::fromUtf8(captions[c - 1]));
        Tabelle1->setColWidth(Cell(c), widths[c - 1]);
        Tabelle1->setCellPrec(Cell(c), QString::fromLatin1(precs[c - 1]));
        Tabelle1->setCellmaxLength(Cell(c), lengths[c - 1]);
        Tabelle1->setCellValidation(Cell(c), true);
        Tabelle1->setCellminValue(Cell(c), Cell(lo[c - 1]));
        Tabelle1->setCellmaxValue(Cell(c), Cell(hi[c - 1]));
        Tabelle1->setCellLocked(Cell(c), false);
    }
    // A beam has one support more than spans: three spans give four rows.
    const int n = m_.SpanCount + 1;
    Tabelle1->Refresh();
    Tabelle1->setRows(n);
    for (int i = 1; i <= n; ++i) {
        // A support without a stored width, or with a negative one, is shown with the default. The
        // model itself stays as it is until Command1_Click stores the table.
        double w = m_.SupportWidths.inRange(i) ? m_.SupportWidths(i) : NewSupportWidth;
        if (w < 0)
            w = NewSupportWidth;
        const double k = m_.SupportKc90.inRange(i) ? m_.SupportKc90(i) : NewSupportKc90;
        Tabelle1->setValue(Cell(i), Cell(1), Cell(w));
        Tabelle1->setValue(Cell(i), Cell(2), Cell(k));
    }
    centerOnScreen();
}

void Form2::Command2_Click()
{
    // One info window at a time: a further click while info is set opens nothing.
    if (info)
        return;
    info = new Form88(this);
    // The window frees itself when it closes; nothing in this class deletes it.
    info->setDeleteOnUnload(true);
    info->show();
    info->raise();
}

void Form2::Command1_Click()
{
    // Stores the whole table. The arrays grow when there are more rows than entries but never
    // shrink: with six entries and four rows, entries 5 and 6 keep their values.
    const int n = Tabelle1->Rowcount();
    if (m_.SupportWidths.size() < std::size_t(n))
        m_.SupportWidths.redimPreserve(Bounds{1, n});
    if (m_.SupportKc90.size() < std::size_t(n))
        m_.SupportKc90.redimPreserve(Bounds{1, n});
    for (int i = 1; i <= n; ++i) {
        m_.SupportWidths(i) = Tabelle1->Value(Cell(i), Cell(1)).num();
        m_.SupportKc90(i) = Tabelle1->Value(Cell(i), Cell(2)).num();
    }
    // The callback runs after the values are stored, so it sees the new ones, and before the
    // unload, so the opener is still disabled.
    if (returned_)
        returned_();
    unload();
}

// =================================================================== Form9

Form9::Form9(Model& m, QWidget* opener, std::function<void()> returned)
    : SettingsForm(m, opener, std::move(returned))
{
    setWindowTitle(QStringLiteral("  Einstellungen zu Einwirkungen aus Nutzlasten + sonst. Einwirk."));
    platform::setTwipsSize(this, 8910, 8190);
    setShowInTaskbar(false);
    auto* f = frame(this, QString(), 120, 60, 8655, 1100);
    label(f, QStringLiteral("KLED für Nutzlasten ="), 120, 240, 2200);
    ComboKLED = new platform::ComboBox(f);
    platform::setTwipsGeometry(ComboKLED, 2400, 200, 1400, 315);
    label(f, QStringLiteral("(gilt auch für sonst. veränderliche Einwirkungen)"), 3900, 240, 4600);
    label(f, QStringLiteral("Kategorie für Nutzlasten ="), 120, 680, 2200);
    ComboKat = new platform::ComboBox(f);
    platform::setTwipsGeometry(ComboKat, 2400, 640, 6100, 315);
    Picture1 = new Sketch(this, drawReferenceTable);
    platform::setTwipsGeometry(Picture1, 120, 1240, 8655, 6255);
    ComEnde = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Hauptfenster"), 120, 7580, 8655);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { ComEnde_Click(); }); });
}

void Form9::Form_Load()
{
    disableOpener();
    // Cleared before filling, so that loading the form again does not list the entries twice.
    ComboKLED->Clear();
    for (const char* d : kDurations)
        ComboKLED->AddItem(QString::fromUtf8(d));
    // The correction goes into the model at once, not only when the dialog is closed: a stored 0
    // turns into 1 and shows "lang".
    if (m_.LoadDurationClass < 1)
        m_.LoadDurationClass = 1;
    // A value beyond a list selects nothing there.
    if (m_.LoadDurationClass <= 4)
        ComboKLED->setListIndex(m_.LoadDurationClass - 1);
    ComboKat->Clear();
    for (const char* c : kCategories)
        ComboKat->AddItem(QString::fromUtf8(c));
    // Unlike the duration, a category outside 1 to 4 is not corrected on load; the list just stays
    // without a choice.
    if (m_.ImposedLoadCategory >= 1 && m_.ImposedLoadCategory <= 4)
        ComboKat->setListIndex(m_.ImposedLoadCategory - 1);
    centerOnScreen();
}

void Form9::ComEnde_Click()
{
    // An empty choice is stored as 0.
    m_.LoadDurationClass = std::int16_t(ComboKLED->ListIndex() + 1);
    m_.ImposedLoadCategory = std::int16_t(ComboKat->ListIndex() + 1);
    if (returned_)
        returned_();
    unload();
}

// ================================================================== Form12

Form12::Form12(Model& m, QWidget* opener, std::function<void()> returned)
    : SettingsForm(m, opener, std::move(returned))
{
    setWindowTitle(QStringLiteral("  Bemessungsparameter"));
    platform::setTwipsSize(this, 8175, 9390);
    // Lets the form see a key before the focused control does, which keyPressed needs to catch
    // Enter.
    setKeyPreview(true);
    // The number n is both the index into Check and part of the object name. The calls below use 1
    // to 11 once each, so no box is made for Check[0]; Form_Load and ComEnde_Click address the
    // boxes by the same numbers.
    auto check = [this](QWidget* parent, int n, const char* caption, double l, double t, double w) {
        auto* c = new platform::CheckBox(QString::fromUtf8(caption), parent);
        c->setObjectName(QStringLiteral("Check%1").arg(n));
        // The narrow form font, so the captions fit: in the default one the long
        // captions run past their boxes. Set on the box itself, as the
        // frames' style sheets pass no parent font on.
        QFont narrow = c->font();
        narrow.setFamily(QStringLiteral("Arial"));
        c->setFont(narrow);
        platform::setTwipsGeometry(c, l, t, w, 255);
        Check[std::size_t(n)] = c;
    };
    const double W = 7935;
    auto* f1 = frame(this, QStringLiteral("Nutzungsklasse / allg."), 120, 60, W, 900);
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QStringLiteral("NKL %1").arg(i + 1), f1);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 240 + 1300 * i, 260, 1200, 255);
    }
    // Chosen before anything is loaded, so the group has a selection even if the model holds no
    // valid class.
    Option1[0]->setValue(true);
    check(f1, 10, "kmod / kdef - Werte für OSB ansetzen", 240, 560, 5000);
    ComInfo5 = button(f1, QStringLiteral("i"), QStringLiteral("Info zur Bemessung"), W - 600, 500, 400, 330);
    auto* f2 = frame(this, QStringLiteral("Einstellungen für BSH / KERTO"), 120, 1020, W, 560);
    check(f2, 2, "fm,d für BSH mit h<=600 mm erhöhen", 240, 250, 3700);
    check(f2, 4, "fm,d für KERTO bei h>300 mm abmindern", 4000, 250, 3800);
    auto* f3 = frame(this, QStringLiteral("Durchbiegungen"), 120, 1640, W, 3010);
    // One above the other: side by side their captions do not fit.
    auto* f31 = frame(f3, QStringLiteral("zul. Durchbiegung für seltene Bemessungssituation"), 120, 240, W - 240, 700);
    auto* f32
        = frame(f3, QStringLiteral("zul. Durchbiegung für quasi-ständige Bemessungssit."), 120, 1000, W - 240, 700);
    // Builds a caption with a list of the divisors 100 to 500. Position i stands for l / (100 * (i
    // + 1)), and the model keeps position + 1, so a limit of l / 300 is stored as 3. The list
    // stands 2330 twips right of its caption's start.
    auto combo = [](QWidget* parent, const QString& caption, double t, double l = 120) {
        label(parent, caption, l, t + 40, 2300);
        auto* c = new platform::ComboBox(parent);
        platform::setTwipsGeometry(c, l + 2330, t, 1000, 315);
        for (int i = 1; i <= 5; ++i)
            c->AddItem(QString::number(100 * i));
        return c;
    };
    Combo1 = combo(f31, QStringLiteral("wQ,inst <=   l /  "), 300);
    Combo2 = combo(f31, QStringLiteral("wfin - wG,inst <=   l /  "), 300, 3900);
    Combo3 = combo(f32, QStringLiteral("wfin <=   l /  "), 300);
    label(f32, QStringLiteral("Eine Überhöhung w0 wird nicht erfasst!"), 3900, 340, 3600);
    check(f3, 3, "für Kragarme die doppelten zulässigen Durchbiegungen ansetzen", 240, 1800, 7500);
    check(f3, 8, "bei Kragarmen nur positive Durchbiegungen beachten", 240, 2100, 7500);
    check(f3, 1, "Faktor kdef um 1,00 erhöhen für feuchtes Holz das nachträglich austrocknet", 240, 2400, 7500);
    auto* f4 = frame(this, QStringLiteral("Kippnachweis"), 120, 4710, W, 900);
    check(f4, 5, "Kippnachweis führen", 240, 260, 3000);
    Textbox1 = new platform::ValueBox2(f4);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox1->setLabeltext(QStringLiteral("max. Kipplänge lef ="));
    Textbox1->setDimension(QStringLiteral("m"));
    Textbox1->setLabeltextwidth(2200);
    Textbox1->setTextboxwidth(900);
    Textbox1->setDimlabelwidth(400);
    Textbox1->setMinvalue(kBucklingLengthBox.min);
    Textbox1->setMaxvalue(kBucklingLengthBox.max);
    platform::setTwipsGeometry(Textbox1, 240, 540, 3600, 300);
    auto* f5 = frame(this, QStringLiteral("Schubnachweis"), 120, 5670, W, 1260);
    check(f5, 6, "Schubnachweis bei x = h bzw. x = b führen (außer bei auflagernahen Einzellasten)", 240, 260, 7500);
    check(f5, 11, "auflagernahe Einzellasten abmindern", 240, 560, 7000);
    check(f5, 9, "fv,d im Bereich x >= 1,50m um 30% erhöhen", 240, 860, 6000);
    ComInfo4 = button(f5, QStringLiteral("i"), QStringLiteral("Info zur Bemessung"), W - 600, 800, 400, 330);
    auto* f6 = frame(this, QStringLiteral("Auflagerpressung"), 120, 6990, W, 560);
    check(f6, 7, "Überstand ü (max. 30 mm) ansetzen", 240, 250, 5000);
    ComEnde = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Hauptfenster"), 120, 7650, W, 450);
    ComEnde->setObjectName(QStringLiteral("ComEnde"));

    connect(Check[5], &platform::CheckBox::Click, this, [this] { guard([&] { Check5_Click(); }); });
    connect(ComInfo5, &QPushButton::clicked, this, [] {
        guard([] {
            info(QStringLiteral(
                "Bei Auswahl dieser Option werden alle kmod und kdef - Faktoren für OSB-Werkstoffe angesetzt"));
        });
    });
    connect(ComInfo4, &QPushButton::clicked, this, [] {
        guard([] {
            info(QStringLiteral("In Bereichen, welche min. 1,50m vom Hirnholzende entfernt sind (Nadelholz), kann die "
                                "zulässige Schubspannung um 30% erhöht werden (DIN 1052, 10.2.9 (4))"));
        });
    });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { ComEnde_Click(); }); });
}

void Form12::Form_Load()
{
    disableOpener();
    // A setting n selects position n - 1, a fraction rounded half to even
    // (2.5 "300"); one beyond the list selects nothing.
    auto select = [](platform::ComboBox* c, double setting) {
        // 3.5 also ends at "300", since 2.5 rounds to 2. A setting of 0 gives -1 and a setting of
        // 6 gives 5, and both fall outside the five entries.
        const double position = platform::roundHalfEven(setting - 1);
        if (position >= 0 && position < c->ListCount())
            c->setListIndex(int(position));
    };
    select(Combo1, m_.DeflLimitQInst);
    select(Combo2, m_.DeflLimitNetFin);
    select(Combo3, m_.DeflLimitFin);
    // A value that is no class of the three selects nothing; "NKL 1" stays
    // chosen.
    if (const int nkl = m_.serviceClass(); nkl != 0)
        Option1[std::size_t(nkl - 1)]->setValue(true);
    // Pairs the box numbers with their settings. ComEnde_Click holds the same pairing for the way
    // back, so a new box must be entered in both places.
    const std::pair<int, bool> checks[] = {
        {10, m_.OsbFactors},           {2, m_.GlulamFmIncrease},     {4, m_.KertoFmReduction},
        {3, m_.CantileverDoubleLimit}, {8, m_.CantileverPositiveOnly}, {1, m_.KdefWetIncrease},
        {6, m_.ShearAtDistanceH},      {11, m_.ReduceNearSupportLoads}, {9, m_.ShearIncrease},
        {7, m_.BearingOverhang},       {5, m_.LateralBucklingCheckOn}};
    for (const auto& [n, on] : checks)
        Check[std::size_t(n)]->setValue(on ? 1 : 0);
    Textbox1->setValue(m_.LateralBucklingLength);
    // Set here as well as in Check5_Click, so the length box matches the check box before the
    // first click.
    Textbox1->setInputenabled(Check[5]->Value() == 1);
    centerOnScreen();
}

void Form12::Check5_Click() { Textbox1->setInputenabled(Check[5]->Value() == 1); }

// Any key marks the position as unsaved, whether or not it changes a value. Enter in a text field
// moves on to the next field; elsewhere it is passed on unchanged.
void Form12::keyPressed(int& keyAscii)
{
    m_.DataSaved = 0;
    if (keyAscii != 13)
        return;
    // The focus may sit on an inner part of the value box, so the search climbs through the
    // parents until a name such as "Textbox1" matches.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("Text"))) {
            // A code of 0 swallows the Enter, so the field does not handle it as well.
            keyAscii = 0;
            focusNextField();
            return;
        }
}

void Form12::ComEnde_Click()
{
    // Checked before anything is written: on a refusal the model is unchanged and the dialog stays
    // open for the correction.
    if (Option1[2]->Value() && Check[10]->Value() == 1) {
        platform::MsgBox(QStringLiteral("OSB ist in Nutzungsklasse 3 unzulässig, bitte ändern!"),
                         platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->Value())
            m_.ServiceClass = i + 1;
    // Only the value 1 counts as checked.
    auto on = [this](int n) { return Check[std::size_t(n)]->Value() == 1; };
    m_.OsbFactors = on(10);
    m_.GlulamFmIncrease = on(2);
    m_.KertoFmReduction = on(4);
    m_.CantileverDoubleLimit = on(3);
    m_.CantileverPositiveOnly = on(8);
    m_.KdefWetIncrease = on(1);
    m_.ShearAtDistanceH = on(6);
    m_.ReduceNearSupportLoads = on(11);
    m_.ShearIncrease = on(9);
    m_.BearingOverhang = on(7);
    m_.LateralBucklingCheckOn = on(5);
    // The reverse of the selection in Form_Load: "300" at position 2 is stored as 3, and no choice
    // as 0, which shows as empty again next time. A fraction such as 2.5 comes back as the whole
    // number 3.
    m_.DeflLimitQInst = Combo1->ListIndex() + 1;
    m_.DeflLimitNetFin = Combo2->ListIndex() + 1;
    m_.DeflLimitFin = std::int16_t(Combo3->ListIndex() + 1);
    // Stored even when the lateral buckling check is off, so the length is still there when it is
    // switched on again.
    m_.LateralBucklingLength = Textbox1->value();
    // The callback comes after the last setting is written, as it may read any of them, and before
    // the unload releases the opener.
    if (returned_)
        returned_();
    unload();
}

} // namespace timberbeam
