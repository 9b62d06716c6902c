/*
 * Builds the settings dialogs of the column program and moves their values between controls and
 * Model. The parameter dialogs fill their controls in Form_Load; their Zurück button writes the
 * controls back, calls Zuordnen on the main window and unloads. A few values go to the model
 * earlier: the chosen kc,90 row, the user material of the sill and defaults set while loading.
 * Form15 hands its factor to the open Form7 through a reference, and Form16 only shows a picture.
 * Lists and option buttons count from 0, the model's choices from 1.
 */
#include "programs/timbercolumn/app/dialogs.h"

#include "programs/timbercolumn/app/main_window.h"
#include "programs/timbercolumn/app/state.h"
#include "programs/timbercolumn/model/input_limits.h"

#include "common/ui/guarded.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace timbercolumn {

namespace {

// The click handlers connected in this file run through this wrapper, so they share one error
// text.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// Positions and sizes are in twips, 1440 to the inch, counted from the corner of the parent.
// Without a colour no style sheet is set and the frame keeps its normal look.
QGroupBox* frame(QWidget* parent, const QString& caption, double l, double t, double w, double h,
    const char* colour = nullptr)
{
    auto* f = new QGroupBox(caption, parent);
    platform::setTwipsGeometry(f, l, t, w, h);
    if (colour)
        f->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(QLatin1String(colour)));
    return f;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w,
    double h)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setFont(arialBold(9.75));
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

// A check box does not wrap its caption: break it at the words where a box
// of its width wraps, so that a box two or more lines high shows it whole.
void wrapCaption(QCheckBox* box)
{
    // Font and geometry must be set before this runs, because both decide where the lines break.
    // The style supplies the width left for the text once the check mark has taken its share.
    QStyleOptionButton option;
    option.initFrom(box);
    const int width = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    QStringList lines = platform::displayedLines(box->text(), box->font(), width);
    // The line break takes the place of the blank between two words, so blanks left at the end of
    // a line are removed before joining.
    for (QString& line : lines)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    box->setText(lines.join(QLatin1Char('\n')));
}

// Enter in an input box moves on like Tab; every character key is a change.
void settingsKeyPress(platform::Form& dialog, Form1& main, int& keyAscii)
{
    // The focus may sit on an inner part of a composite box, so the search climbs from the focused
    // widget to the dialog until an object name starts with "Text". Form7 names its value boxes
    // that way for this purpose.
    QWidget* focus = QApplication::focusWidget();
    bool field = false;
    for (QWidget* w = focus; w && w != &dialog && !field; w = w->parentWidget())
        field = w->objectName().startsWith(QLatin1String("Text"));
    // 13 is the Enter key. It is set to 0 so that the caller does not go on to handle it as Enter
    // after the focus has moved.
    if (field && keyAscii == 13) {
        keyAscii = 0;
        dialog.focusNextField();
    }
    // Runs for each key that arrives here, Enter included, so the data count as unsaved even if
    // the value ends up the same.
    main.DataSaved() = 0;
}

QImage whitePicture(const QSize& size)
{
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn on it.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The categories of imposed loads with their load-duration classes.
QImage categoriesPicture(const QSize& size)
{
    QImage img = whitePicture(size);
    QPainter g(&img);
    const char* rows[][3] = {
        {"Kategorie", "Einwirkung", "KLED"},
        {"A", "Spitzböden, Wohn- und Aufenthaltsräume", "mittel"},
        {"B", "Büroflächen, Arbeitsflächen, Flure", "mittel"},
        {"C", "Räume mit Personenansammlungen (außer A, B, D, E)", "kurz"},
        {"D", "Verkaufsräume", "mittel"},
        {"E", "Fabriken, Werkstätten, Ställe, Lagerräume, Zugänge", "lang"},
        {"F", "Verkehrs- und Parkflächen für leichte Fahrzeuge bis 25 kN, Zufahrtsrampen", "kurz"},
        {"G", "Flächen für Betrieb mit Gegengewichtsstaplern", "mittel"},
        {"H", "nicht begehbare Dächer, außer für Instandhaltung", "kurz"},
        {"K", "Hubschrauber-Regellasten", "kurz"},
        {"T", "Treppen und Treppenpodeste", "kurz"},
        {"Z", "Zugänge, Balkone und Ähnliches", "kurz"},
    };
    // The row height comes from the number of entries, so a row added to the table makes the
    // others lower. The division drops the remainder: a height of 390 with 12 rows gives 32 each,
    // and 6 pixels stay blank at the bottom.
    const int n = int(std::size(rows));
    const int rowH = size.height() / n;
    // The outer columns are 80 pixels wide and the middle one takes the rest: a width of 576
    // leaves 416 for the description.
    const int c1 = 80, c3 = size.width() - 80;
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    g.setPen(Qt::black);
    for (int r = 0; r < n; ++r) {
        // Only the heading row is bold. The painter keeps its own copy of the font, so the font
        // has to be set again after each change.
        f.setBold(r == 0);
        g.setFont(f);
        const int y = r * rowH;
        g.drawText(QRect(4, y, c1 - 8, rowH), Qt::AlignVCenter | Qt::AlignHCenter, QString::fromUtf8(rows[r][0]));
        g.drawText(QRect(c1 + 4, y, c3 - c1 - 8, rowH), Qt::AlignVCenter, QString::fromUtf8(rows[r][1]));
        g.drawText(QRect(c3 + 4, y, size.width() - c3 - 8, rowH), Qt::AlignVCenter | Qt::AlignHCenter,
            QString::fromUtf8(rows[r][2]));
        // Each row draws just its upper edge; the bottom edge of the table comes from the
        // rectangle after the loop.
        g.drawLine(0, y, size.width(), y);
    }
    g.drawLine(c1, 0, c1, n * rowH);
    g.drawLine(c3, 0, c3, n * rowH);
    g.drawRect(0, 0, size.width() - 1, n * rowH);
    return img;
}

// The column section on its sill with the overhangs in y (0) or z (1).
QImage overhangPicture(const QSize& size, int direction)
{
    QImage img = whitePicture(size);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // Everything is placed from the centre of the picture, so the drawing stays in the middle when
    // the label size changes, while the section keeps its 70 by 90 pixels.
    const int cx = size.width() / 2, cy = size.height() / 2;
    const int bw = 70, bh = 90;
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(235, 215, 170));
    // The sill runs in the chosen direction beneath the column.
    if (direction == 0)
        g.drawRect(20, cy - bh / 2 + 15, size.width() - 40, bh - 30);
    else
        g.drawRect(cx - bw / 2 + 12, 20, bw - 24, size.height() - 40);
    // The column is painted after the sill, so it covers the part of the sill that passes beneath
    // it.
    g.setBrush(QColor(200, 160, 100));
    g.drawRect(cx - bw / 2, cy - bh / 2, bw, bh);
    g.setBrush(Qt::NoBrush);
    g.drawText(QRect(0, 2, size.width(), 16), Qt::AlignCenter, QStringLiteral("Schwelle / Pfette"));
    g.drawText(QRect(cx - bw / 2, cy - 8, bw, 16), Qt::AlignCenter, QStringLiteral("Stütze"));
    g.drawText(cx - 8, cy + bh / 2 + 14, QStringLiteral("by"));
    g.drawText(cx + bw / 2 + 4, cy - bh / 2 + 12, QStringLiteral("bz"));
    g.setPen(QPen(Qt::blue, 2));
    // The blue marks start at the faces of the column and run 30 pixels outwards, ü1 on the left
    // or upper side and ü2 on the right or lower side.
    if (direction == 0) {
        g.drawLine(cx - bw / 2 - 30, cy, cx - bw / 2, cy);
        g.drawLine(cx + bw / 2, cy, cx + bw / 2 + 30, cy);
        g.drawText(cx - bw / 2 - 30, cy - 6, QStringLiteral("ü1"));
        g.drawText(cx + bw / 2 + 8, cy - 6, QStringLiteral("ü2"));
    } else {
        g.drawLine(cx, cy - bh / 2 - 30, cx, cy - bh / 2);
        g.drawLine(cx, cy + bh / 2, cx, cy + bh / 2 + 30);
        g.drawText(cx + 6, cy - bh / 2 - 14, QStringLiteral("ü1"));
        g.drawText(cx + 6, cy + bh / 2 + 28, QStringLiteral("ü2"));
    }
    g.setPen(Qt::black);
    g.drawLine(24, size.height() - 24, 64, size.height() - 24);
    g.drawText(68, size.height() - 20, QStringLiteral("y"));
    g.drawLine(24, size.height() - 24, 24, size.height() - 60);
    g.drawText(28, size.height() - 60, QStringLiteral("z"));
    return img;
}

// Sill pressure and support pressure with the lengths of the kc,90 table.
QImage kc90Sketch(const QSize& size)
{
    QImage img = whitePicture(size);
    QPainter g(&img);
    // The left half shows the sill and the right half the beam. Both hang on w / 2 and h / 2 with
    // fixed pixel offsets, so a much smaller label would make the parts overlap.
    const int w = size.width(), h = size.height();
    g.setPen(Qt::black);
    g.drawText(QRect(0, 4, w / 2, 16), Qt::AlignCenter, QStringLiteral("Schwellendruck"));
    g.drawText(QRect(w / 2, 4, w / 2, 16), Qt::AlignCenter, QStringLiteral("Auflagerdruck"));
    // Sill on continuous support, loaded over l at the spacing l1.
    g.setBrush(QColor(235, 215, 170));
    g.drawRect(10, h / 2, w / 2 - 40, 30);
    g.fillRect(10, h / 2 + 30, w / 2 - 40, 6, Qt::gray);
    g.setBrush(QColor(200, 160, 100));
    // The two loads stand on the upper edge of the sill from 40 to 70 and from 140 to 170. The gap
    // of 70 pixels between them is the length marked l1.
    g.drawRect(40, h / 2 - 40, 30, 40);
    g.drawRect(140, h / 2 - 40, 30, 40);
    g.setBrush(Qt::NoBrush);
    g.drawText(46, h / 2 - 46, QStringLiteral("l"));
    g.drawText(96, h / 2 - 10, QStringLiteral("l1"));
    g.drawText(w / 2 - 26, h / 2 + 20, QStringLiteral("h"));
    // The section b x h.
    g.drawRect(w / 2 - 15, h - 60, 30, 45);
    g.drawText(w / 2 - 4, h - 4, QStringLiteral("b"));
    g.drawText(w / 2 + 20, h - 36, QStringLiteral("h"));
    // A beam on a support, the load over l at l1 from the beam end.
    g.setBrush(QColor(235, 215, 170));
    g.drawRect(w / 2 + 30, h / 2, w / 2 - 40, 30);
    // Gray marks the support, here a short block under the beam, on the left a strip along the
    // whole sill.
    g.setBrush(Qt::gray);
    g.drawRect(w - 80, h / 2 + 30, 40, 20);
    g.setBrush(Qt::NoBrush);
    g.drawText(w - 66, h / 2 - 6, QStringLiteral("l"));
    g.drawText(w - 30, h / 2 - 6, QStringLiteral("l1"));
    return img;
}

// The section by x bz with flames on three faces and the cold upper face.
QImage fireExposurePicture(const QSize& size)
{
    QImage img = whitePicture(size);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The section sits 10 pixels below the centre, which leaves more room above it for the caption
    // of the cold side.
    const int cx = size.width() / 2, cy = size.height() / 2 + 10;
    const int bw = 90, bh = 110;
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(QColor(200, 160, 100));
    g.drawRect(cx - bw / 2, cy - bh / 2, bw, bh);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(220, 60, 0), 2));
    // Strokes every 18 pixels stand for the flames. From -45 to 45 this gives six on each side
    // face, and the loop below gives five under the lower face, from -35 to 37. The upper face
    // gets none.
    for (int k = -bh / 2 + 10; k < bh / 2; k += 18) {
        g.drawLine(cx - bw / 2 - 22, cy + k + 6, cx - bw / 2 - 8, cy + k);
        g.drawLine(cx + bw / 2 + 22, cy + k + 6, cx + bw / 2 + 8, cy + k);
    }
    for (int k = -bw / 2 + 10; k < bw / 2; k += 18)
        g.drawLine(cx + k + 6, cy + bh / 2 + 22, cx + k, cy + bh / 2 + 8);
    g.setPen(Qt::blue);
    g.drawText(QRect(cx - bw, cy - bh / 2 - 22, 2 * bw, 16), Qt::AlignCenter, QStringLiteral("Kaltseite"));
    g.setPen(Qt::black);
    g.drawText(cx - 8, cy + 4, QStringLiteral("by"));
    g.drawText(cx + bw / 2 - 22, cy - bh / 2 + 16, QStringLiteral("bz"));
    g.drawLine(12, size.height() - 14, 52, size.height() - 14);
    g.drawText(56, size.height() - 10, QStringLiteral("y"));
    g.drawLine(12, size.height() - 14, 12, size.height() - 54);
    g.drawText(16, size.height() - 54, QStringLiteral("z"));
    return img;
}

// The size is fixed here, at creation, because pictureFor draws the image at the size the label
// has at that moment. A label resized later needs its picture drawn again.
QLabel* pictureLabel(QWidget* parent, double l, double t, double w, double h)
{
    auto* p = new QLabel(parent);
    p->setStyleSheet(QStringLiteral("background: white;"));
    platform::setTwipsGeometry(p, l, t, w, h);
    return p;
}

QPixmap pictureFor(QLabel* place, QImage (*draw)(const QSize&))
{
    return QPixmap::fromImage(draw(place->size()));
}

} // namespace

// Rows count from 1 in the order of the options in Form15, so both tables must change together.
// Row 4, sill pressure on solid softwood, gives 1.25. Any other row number gives 0, which the
// caller takes as no value.
double kc90OfRow(int row)
{
    static const double values[7] = {1.00, 1.00, 1.50, 1.25, 1.00, 1.75, 1.50};
    return row >= 1 && row <= 7 ? values[row - 1] : 0.0;
}

// --- design parameters --------------------------------------------------------------

Form14::Form14(Form1& main) : main_(main)
{
    setWindowTitle(QStringLiteral("  Bemessungsparameter"));
    setControlBox(false);
    // The check boxes whose captions are wider than the window are two lines
    // high and take their captions broken where they wrap.
    platform::setTwipsSize(this, 5070, 8190);
    setFixedBorder(true);
    setKeyPreview(true);
    setFont(arialBold(8.25));

    QGroupBox* f1 = frame(this, QStringLiteral("Nutzungsklasse"), 120, 120, 4800, 1080, "blue");
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QStringLiteral("Nutzungsklasse %1").arg(i + 1), f1);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 240, 260 + 250 * i, 3000, 240);
    }
    // This choice stands when Form_Load finds a service class outside 1 to 3, and Zurück then
    // stores class 1.
    Option1[0]->setChecked(true);

    QGroupBox* f2 = frame(this, QStringLiteral("Verformungen"), 120, 1320, 4800, 3360, "blue");
    QGroupBox* f10a = frame(f2, QStringLiteral("zul. Verformung für seltene Bemessungssituation"), 120, 260, 4560, 1000,
                            "darkblue");
    QGroupBox* f10b = frame(f2, QStringLiteral("zul. Verformung für quasi-ständige Bemessungssit."), 120, 1340, 4560,
                            640, "darkblue");
    // Builds one line of label and list and returns the list. The label sits 40 twips lower
    // because it is 240 high and the list 315, which brings their centres level.
    auto limitRow = [](QWidget* parent, const char* caption, double top) {
        auto* l = new QLabel(QString::fromUtf8(caption), parent);
        l->setFont(arialBold(9));
        platform::setTwipsGeometry(l, 240, top + 40, 2400, 240);
        auto* c = new platform::ComboBox(parent);
        platform::setTwipsGeometry(c, 2700, top, 1000, 315);
        return c;
    };
    Combo1 = limitRow(f10a, "wQ,inst <=   l /  ", 260);
    Combo2 = limitRow(f10a, "wfin - wG,inst <=   l /  ", 620);
    Combo3 = limitRow(f10b, "wfin <=   l /  ", 240);
    Check3 = new platform::CheckBox(QStringLiteral("für Kragstützen die doppelten zulässigen Verformungen ansetzen"), f2);
    platform::setTwipsGeometry(Check3, 120, 2100, 4560, 480);
    wrapCaption(Check3);
    Check1 = new platform::CheckBox(
        QStringLiteral("Faktor kdef um 1,00 erhöhen für feuchtes Holz das nachträglich austrocknet"), f2);
    platform::setTwipsGeometry(Check1, 120, 2640, 4560, 480);
    wrapCaption(Check1);

    QGroupBox* f4 = frame(this, QStringLiteral("Brandbemessung"), 120, 4800, 4800, 2670, "blue");
    Check6 = new platform::CheckBox(QStringLiteral("Bemessung im Brandfall führen (DIN 4102-22)"), f4);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    sans.setBold(true);
    // The font comes before wrapCaption, since the caption is broken by the width it has in this
    // font.
    Check6->setFont(sans);
    platform::setTwipsGeometry(Check6, 240, 360, 4400, 480);
    wrapCaption(Check6);
    // The three durations get a parent widget of their own, which keeps them together as one group
    // apart from the other fire options.
    auto* durations = new QWidget(f4);
    platform::setTwipsGeometry(durations, 240, 1140, 3600, 260);
    const char* names[3] = {"F30", "F60", "F90"};
    for (int i = 0; i < 3; ++i) {
        Option3[std::size_t(i)] = new platform::OptionButton(QString::fromLatin1(names[i]), durations);
        platform::setTwipsGeometry(Option3[std::size_t(i)], 1100 * i, 0, 1000, 240);
    }
    Option3[0]->setChecked(true);
    Check5 = new platform::CheckBox(QStringLiteral("dreiseitige Brandbeanspruchung (sonst vierseitig)"), f4);
    platform::setTwipsGeometry(Check5, 240, 1800, 3900, 480);
    wrapCaption(Check5);
    ComInfo3 = new QPushButton(QStringLiteral("?"), f4);
    ComInfo3->setToolTip(QStringLiteral("Info zur Brandbeanspruchung"));
    platform::setTwipsGeometry(ComInfo3, 4260, 1900, 300, 285);

    ComEnde = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Hauptfenster"), 120, 7590, 4800, 480);

    connect(Check6, &platform::CheckBox::Click, this, [this] { guarded([&] { Check6_Click(); }); });
    connect(ComInfo3, &QPushButton::clicked, this, [this] { guarded([&] { ComInfo3_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
}

void Form14::Form_Load()
{
    const Model& m = main_.model();
    // The lists offer 100 to 500, but the model holds the position and not the divisor: a stored 3
    // selects 300, that is l / 300.
    auto fill = [](platform::ComboBox* c, int value) {
        c->Clear();
        for (int i = 1; i <= 5; ++i)
            c->AddItem(QString::number(100 * i));
        // A value outside 1 to 5 leaves the list without a selection.
        if (value >= 1 && value <= 5)
            c->setListIndex(value - 1);
    };
    fill(Combo1, m.DeflectionLimitQInst);
    fill(Combo2, m.DeflectionLimitFinMinusGInst);
    fill(Combo3, m.DeflectionLimitFin);
    Check3->setValue(m.DoubleCantileverLimits ? 1 : 0);
    Check1->setValue(m.WetTimberKdef ? 1 : 0);
    if (m.ServiceClass >= 1 && m.ServiceClass <= 3)
        Option1[std::size_t(m.ServiceClass - 1)]->setValue(true);
    Check6->setValue(m.FireDesign ? 1 : 0);
    if (m.FireDuration >= 1 && m.FireDuration <= 3)
        Option3[std::size_t(m.FireDuration - 1)]->setValue(true);
    // The field holds a code, not a number of faces: 1 means three-sided exposure, and Zurück
    // writes 2 for four-sided.
    Check5->setValue(m.FireExposureSides == 1 ? 1 : 0);
    // Called directly so that the fire options match the check box even if setting its value
    // raised no click.
    Check6_Click();
}

void Form14::Check6_Click()
{
    // Switching fire design off disables the options but leaves their values alone. Zurück still
    // stores duration and exposure, so the choice is there when fire design is switched on again.
    const bool on = Check6->Value() == 1;
    for (platform::OptionButton* o : Option3)
        o->setEnabled(on);
    Check5->setEnabled(on);
    ComInfo3->setEnabled(on);
}

void Form14::ComInfo3_Click()
{
    // The window is shown modeless, so this handler returns while it is still open. It is set to
    // delete itself on unload, as no pointer to it is kept here.
    auto* d = new Form16();
    d->setDeleteOnUnload(true);
    d->centerOnScreen();
    d->showModeless(this);
}

void Form14::ComEnde_Click()
{
    Model& m = main_.model();
    // If no button of the group is set, the loop writes nothing and the model keeps its old class.
    for (int i = 0; i < 3; ++i)
        if (Option1[std::size_t(i)]->Value())
            m.ServiceClass = i + 1;
    m.DoubleCantileverLimits = Check3->Value() == 1;
    m.WetTimberKdef = Check1->Value() == 1;
    m.DeflectionLimitQInst = Combo1->ListIndex() + 1;
    m.DeflectionLimitFinMinusGInst = Combo2->ListIndex() + 1;
    m.DeflectionLimitFin = Combo3->ListIndex() + 1;
    m.FireDesign = Check6->Value() == 1;
    // Its options are written from the boxes as -1/0 from now on.
    m.FlagsAsRead.DoubleCantileverLimits = m.FlagsAsRead.WetTimberKdef = m.FlagsAsRead.FireDesign = 0;
    for (int i = 0; i < 3; ++i)
        if (Option3[std::size_t(i)]->Value())
            m.FireDuration = i + 1;
    m.FireExposureSides = Check5->Value() == 1 ? 1 : 2;
    // Comes after the last write to the model, so the main window works with the complete
    // settings.
    main_.Zuordnen();
    unload();
}

void Form14::Form_Resize()
{
    setTopmost(true);
}

void Form14::Form_KeyPress(int& keyAscii)
{
    settingsKeyPress(*this, main_, keyAscii);
}

// --- load duration and category -------------------------------------------------------

Form9::Form9(Form1& main) : main_(main)
{
    setWindowTitle(QStringLiteral("  Einstellungen zu Einwirkungen aus Nutzlasten + sonst. Einwirk."));
    setControlBox(false);
    platform::setTwipsSize(this, 8910, 8190);
    setFixedBorder(true);
    setShowInTaskbar(false);
    setFont(arialBold(8.25));
    QGroupBox* f1 = frame(this, QString(), 120, 60, 8640, 1000);
    auto* l1 = new QLabel(QStringLiteral("KLED für Nutzlasten ="), f1);
    platform::setTwipsGeometry(l1, 120, 200, 2400, 240);
    ComboKLED = new platform::ComboBox(f1);
    platform::setTwipsGeometry(ComboKLED, 2600, 160, 1400, 315);
    auto* l2 = new QLabel(QStringLiteral("(gilt auch für sonst. veränderliche Einwirkungen)"), f1);
    platform::setTwipsGeometry(l2, 4100, 200, 4400, 240);
    auto* l3 = new QLabel(QStringLiteral("Kategorie für Nutzlasten ="), f1);
    platform::setTwipsGeometry(l3, 120, 600, 2400, 240);
    ComboKat = new platform::ComboBox(f1);
    platform::setTwipsGeometry(ComboKat, 2600, 560, 4400, 315);
    Picture1 = pictureLabel(this, 120, 1160, 8640, 5800);
    // The table depends on nothing in the model, so it is drawn once here and not again on
    // loading.
    Picture1->setPixmap(pictureFor(Picture1, categoriesPicture));
    ComEnde = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Hauptfenster"), 120, 7080, 8640, 480);
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
}

void Form9::Form_Load()
{
    Model& m = main_.model();
    ComboKLED->Clear();
    // The order of the entries fixes the stored class: "lang" is 1, "mittel" 2, "kurz" 3 and "sehr
    // kurz" 4. A new entry in between would change the meaning of stored values.
    for (const char* t : {"lang", "mittel", "kurz", "sehr kurz"})
        ComboKLED->AddItem(QString::fromUtf8(t));
    // A class of zero or less has no place in the list. It becomes 1 in the model itself, so
    // opening the dialog is enough to change it.
    if (m.LoadDurationClass <= 0)
        m.LoadDurationClass = 1;
    ComboKLED->setListIndex(m.LoadDurationClass - 1);
    ComboKat->Clear();
    for (const char* t : {"A,B - Wohn-/Büroräume", "C,D - Versammlungsräume / Verkaufsräume", "E - Lagerräume",
             "sonstige Nutzlast"})
        ComboKat->AddItem(QString::fromUtf8(t));
    ComboKat->setListIndex(m.ImposedLoadCategory - 1);
}

void Form9::ComEnde_Click()
{
    Model& m = main_.model();
    // Reverses the shift made on loading: list position 1, "mittel", is stored as class 2.
    m.LoadDurationClass = ComboKLED->ListIndex() + 1;
    m.ImposedLoadCategory = ComboKat->ListIndex() + 1;
    main_.Zuordnen();
    unload();
}

void Form9::Form_Resize()
{
    setTopmost(true);
}

// --- sill pressure ----------------------------------------------------------------------

Form7::Form7(Form1& main) : main_(main)
{
    setWindowTitle(QStringLiteral("  Einstellungen Schwellenpressung"));
    setControlBox(false);
    platform::setTwipsSize(this, 9390, 5790);
    setFixedBorder(true);
    setShowInTaskbar(false);
    setKeyPreview(true);
    setFont(arialBold(8.25));
    // This box belongs to the dialog and not to Frame2, because the frame is disabled with the
    // check and would take the box with it, leaving no way to switch the check on again.
    Check1 = new platform::CheckBox(QStringLiteral("Nachweis Schwellenpressung führen"), this);
    platform::setTwipsGeometry(Check1, 240, 120, 4000, 240);
    Frame2 = frame(this, QString(), 120, 420, 9150, 4200);
    auto* overhangs = new QWidget(Frame2);
    platform::setTwipsGeometry(overhangs, 120, 160, 4300, 780);
    const char* options[3] = {"keine Überstände ansetzen", "Überstände in y-Richtung ansetzen",
                              "Überstände in z-Richtung ansetzen"};
    // Option 0 stands for no overhang, 1 for y and 2 for z. The model uses 1 and 2 alike but
    // stores 3 for none.
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(options[i]), overhangs);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 0, 260 * i, 4200, 240);
    }
    Option1[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        Check2[std::size_t(i)] = new platform::CheckBox(QStringLiteral("ü%1 = 30 mm ansetzen").arg(i + 1), Frame2);
        platform::setTwipsGeometry(Check2[std::size_t(i)], 360, 1020 + 260 * i, 3000, 240);
    }
    Label1 = new QLabel(QStringLiteral("Holzart der Schwelle / Pfette:"), Frame2);
    platform::setTwipsGeometry(Label1, 120, 1660, 4000, 240);
    MaterialBox = new platform::ComboBox(Frame2);
    platform::setTwipsGeometry(MaterialBox, 120, 1940, 4300, 315);
    ComboMat = new platform::ComboBox(Frame2);
    platform::setTwipsGeometry(ComboMat, 120, 2320, 4300, 315);
    auto box = [this](const char* name, const char* caption, const char* unit, double max, double top) {
        auto* b = new platform::ValueBox2(Frame2);
        // The name must start with "Text", as settingsKeyPress looks for that prefix before it
        // treats Enter like Tab.
        b->setObjectName(QString::fromLatin1(name));
        b->setLabeltext(QString::fromUtf8(caption));
        b->setDimension(QString::fromUtf8(unit));
        b->setLabeltextwidth(800);
        b->setTextboxwidth(800);
        b->setDimlabelwidth(800);
        b->setMinvalue(0.1);
        b->setMaxvalue(max);
        b->setPrec(QStringLiteral("0.00"));
        // The two boxes keep their own face, not the dialog's Arial.
        QFont sans(QStringLiteral("MS Sans Serif"));
        sans.setPointSizeF(8.25);
        sans.setBold(true);
        b->setFont(sans);
        platform::setTwipsGeometry(b, 120, top, 2400, 285);
        return b;
    };
    Textbox1[0] = box("Textbox1_0", "kc,90 =", "[-]", kKc90Box.max, 2800);
    Textbox1[1] = box("Textbox1_1", "fc,90,k =", "N/mm²", 50, 3200);
    ComInfo1 = new QPushButton(QStringLiteral("..."), Frame2);
    ComInfo1->setToolTip(QStringLiteral("Info und Auswahl kc,90"));
    platform::setTwipsGeometry(ComInfo1, 2600, 2800, 400, 285);
    Picture1 = pictureLabel(Frame2, 4560, 160, 4440, 3900);
    ComEnde = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Hauptfenster"), 120, 4740, 9150, 480);

    connect(Check1, &platform::CheckBox::Click, this, [this] { guarded([&] { Check1_Click(); }); });
    // All three options share one handler, which reads the buttons afresh and so need not know
    // which of them was clicked.
    for (platform::OptionButton* o : Option1)
        connect(o, &platform::OptionButton::Click, this, [this] { guarded([&] { Option1_Click(); }); });
    connect(MaterialBox, &platform::ComboBox::Click, this, [this] { guarded([&] { MaterialBox_Click(); }); });
    connect(ComboMat, &platform::ComboBox::Click, this, [this] { guarded([&] { ComboMat_Click(); }); });
    connect(ComInfo1, &QPushButton::clicked, this, [this] { guarded([&] { ComInfo1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
}

void Form7::showPicture(int index)
{
    // Index 0 draws the overhangs in y and 1 those in z; a negative index hides the picture. The
    // index is one less than the stored overhang direction.
    ShownPicture = index;
    Picture1->setVisible(index >= 0);
    if (index >= 0)
        Picture1->setPixmap(QPixmap::fromImage(overhangPicture(Picture1->size(), index)));
}

void Form7::Form_Load()
{
    Model& m = main_.model();
    const common::UserMaterialTable& users = main_.state().userMaterials;
    Picture1->setVisible(true);
    // While this flag is set, the handlers of the two material lists do not write. Otherwise
    // filling the lists could replace the stored strength and the stored user material with values
    // looked up on the way.
    loading_ = true;
    MaterialBox->Clear();
    for (int i = 1; i <= kMaterialCount; ++i)
        MaterialBox->AddItem(materialName(i));
    MaterialBox->setListIndex(m.SillMaterialIndex - 1);
    // Zero means that no user material has been chosen yet. It becomes 1, so that the position set
    // below is the first entry and not -1.
    if (m.SillUserMaterialIndex == 0)
        m.SillUserMaterialIndex = 1;
    ComboMat->setEnabled(false);
    ComboMat->Clear();
    for (const common::UserMaterial& u : users.materials)
        ComboMat->AddItem(u.name());
    ComboMat->setListIndex(m.SillUserMaterialIndex - 1);
    // The list of user materials is of use only when the sill material is the entry for other
    // materials.
    ComboMat->setEnabled(m.SillMaterialIndex == kOtherMaterial);
    Check1->setValue(m.SillPressureCheck ? 1 : 0);
    Frame2->setEnabled(m.SillPressureCheck);
    // The factor is held in single precision, and 1.15 would widen to 1.14999998 as a double.
    // Passing it through text with seven digits gives 1.15 again.
    Textbox1[0]->setValue(QString::number(m.Kc90, 'g', 7).toDouble());
    Textbox1[1]->setValue(m.SillFc90k);
    Textbox1[1]->setInputenabled(false);
    Check2[0]->setValue(overhang1Applied(m) ? 1 : 0);
    Check2[1]->setValue(m.IncludeOverhang2 ? 1 : 0);
    // Any direction other than 1 or 2, the stored 3 included, counts as no overhang; both overhang
    // boxes are then cleared and locked.
    if (m.SillOverhangDirection == 1 || m.SillOverhangDirection == 2) {
        Option1[std::size_t(m.SillOverhangDirection)]->setValue(true);
        showPicture(m.SillOverhangDirection - 1);
        for (platform::CheckBox* c : Check2)
            c->setEnabled(true);
    } else {
        Option1[0]->setValue(true);
        showPicture(-1);
        for (platform::CheckBox* c : Check2) {
            c->setValue(0);
            c->setEnabled(false);
        }
    }
    loading_ = false;
}

void Form7::Check1_Click()
{
    Frame2->setEnabled(Check1->Value() == 1);
}

void Form7::Option1_Click()
{
    Picture1->setVisible(true);
    // Choosing no overhang clears both boxes, not just locks them. Going back to y or z enables
    // them again, but the ticks have to be set anew.
    if (Option1[0]->Value()) {
        showPicture(-1);
        for (platform::CheckBox* c : Check2) {
            c->setValue(0);
            c->setEnabled(false);
        }
        return;
    }
    showPicture(Option1[1]->Value() ? 0 : 1);
    for (platform::CheckBox* c : Check2)
        c->setEnabled(true);
}

void Form7::MaterialBox_Click()
{
    // Recorded before the loading test, so the member follows the list while the dialog is being
    // filled too.
    ChosenMaterial = MaterialBox->ListIndex();
    if (loading_)
        return;
    // kOtherMaterial counts from 1 and the list from 0, hence the shift by one. The strength can
    // be typed in only for this entry; for the others it follows from the material.
    const bool other = ChosenMaterial == kOtherMaterial - 1;
    Textbox1[1]->setInputenabled(other);
    ComboMat->setEnabled(other);
    // With nothing selected there is no strength to look up, so the box keeps its value.
    if (ChosenMaterial < 0)
        return;
    const common::UserMaterialTable& users = main_.state().userMaterials;
    const int row = main_.model().SillUserMaterialIndex;
    // A user material without a number for its row keeps the box; only an
    // empty box takes 2.5.
    if (other)
        Textbox1[1]->setValue(sillUserFc90k(users, row, Textbox1[1]->value()));
    else
        Textbox1[1]->setValue(sillFc90k(ChosenMaterial + 1, users, row));
}

void Form7::ComboMat_Click()
{
    if (loading_)
        return;
    Model& m = main_.model();
    // Goes to the model at once and not with Zurück, because MaterialBox_Click reads the row from
    // there when it looks up the strength.
    m.SillUserMaterialIndex = ComboMat->ListIndex() + 1;
    Textbox1[1]->setValue(sillUserFc90k(main_.state().userMaterials, m.SillUserMaterialIndex, Textbox1[1]->value()));
}

void Form7::ComInfo1_Click()
{
    // The new window keeps references to the model and to this dialog, so both must stay alive for
    // as long as it is open.
    auto* d = new Form15(main_.model(), *this);
    d->setDeleteOnUnload(true);
    d->centerOnScreen();
    d->showModeless(this);
}

void Form7::ComEnde_Click()
{
    Model& m = main_.model();
    // Both boxes commit their entries first, since their values are read further down.
    for (platform::ValueBox2* b : Textbox1)
        b->commitEntry();
    m.SillPressureCheck = Check1->Value() == 1;
    // Writes 3 for no overhang, 1 for y and 2 for z, which Form_Load turns back into options 0, 1
    // and 2.
    m.SillOverhangDirection = Option1[0]->Value() ? 3 : Option1[1]->Value() ? 1 : 2;
    m.IncludeOverhang1 = common::Cell(Check2[0]->Value() == 1);
    m.IncludeOverhang2 = Check2[1]->Value() == 1;
    // As in Form14, these options now come from the boxes, so the form in which they were read no
    // longer applies.
    m.FlagsAsRead.SillPressureCheck = m.FlagsAsRead.IncludeOverhang2 = 0;
    m.Kc90 = float(Textbox1[0]->value());
    m.SillFc90k = Textbox1[1]->value();
    m.SillMaterialIndex = MaterialBox->ListIndex() + 1;
    m.SillUserMaterialIndex = ComboMat->ListIndex() + 1;
    main_.Zuordnen();
    unload();
}

void Form7::Form_Resize()
{
    setTopmost(true);
}

void Form7::Form_KeyPress(int& keyAscii)
{
    settingsKeyPress(*this, main_, keyAscii);
}

void Form7::Form_Unload(bool&)
{
    platform::doEvents();
}

// --- kc,90 and fire exposure --------------------------------------------------------------

Form15::Form15(Model& model, Form7& sill) : model_(model), sill_(sill)
{
    setWindowTitle(QStringLiteral("  Info zu Beiwert kc,90"));
    setControlBox(false);
    platform::setTwipsSize(this, 6975, 5685);
    setFixedBorder(true);
    setShowInTaskbar(false);
    setFont(arialBold(8.25));
    QGroupBox* f1 = frame(this, QString(), 120, 60, 6735, 4500);
    Picture1 = pictureLabel(f1, 120, 160, 6495, 1900);
    Picture1->setPixmap(pictureFor(Picture1, kc90Sketch));
    struct Row {
        const char* kind;
        const char* text;
    };
    // The order must match kc90OfRow, which holds the numbers these texts show. Rows with an empty
    // kind belong to the timber named above them.
    const Row rows[7] = {
        {"Laubholz:", "kc,90 = 1,00"},
        {"Nadelholz VH: ", "kc,90 = 1,00   (l1 < 2h)"},
        {"", "kc,90 = 1,50   (Auflagerdruck bei l1 > 2h und l <= 400 mm)"},
        {"", "kc,90 = 1,25   (Schwellendruck bei l1 > 2h)"},
        {"BSH aus NH: ", "kc,90 = 1,00   (l1 < 2h)"},
        {"", "kc,90 = 1,75   (Auflagerdruck bei l1 > 2h und l <= 400 mm)"},
        {"", "kc,90 = 1,50   (Schwellendruck bei l1 > 2h)"},
    };
    auto* options = new QWidget(f1);
    platform::setTwipsGeometry(options, 120, 2160, 6495, 2240);
    // Maps each row to its place in Label1. Rows 0, 1 and 4 carry a timber name at places 0, 1 and
    // 6; -1 means the row has none. The texts fill the other seven places, so each of the ten is
    // used once.
    const int kindLabel[7] = {0, 1, -1, -1, 6, -1, -1};
    const int textLabel[7] = {2, 3, 4, 5, 7, 8, 9};
    for (int i = 0; i < 7; ++i) {
        const double top = 320 * i;
        if (kindLabel[i] >= 0) {
            auto* k = new QLabel(QString::fromUtf8(rows[i].kind), options);
            platform::setTwipsGeometry(k, 0, top, 1400, 240);
            k->setObjectName(QStringLiteral("Label1_%1").arg(kindLabel[i]));
            Label1[std::size_t(kindLabel[i])] = k;
        }
        // The option and its text are two controls: the text is a label.
        Option1[std::size_t(i)] = new platform::OptionButton(QString(), options);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 1440, top, 300, 240);
        auto* t = new QLabel(QString::fromUtf8(rows[i].text), options);
        platform::setTwipsGeometry(t, 1740, top, 4700, 240);
        t->setObjectName(QStringLiteral("Label1_%1").arg(textLabel[i]));
        Label1[std::size_t(textLabel[i])] = t;
    }
    Command1 = button(this, QStringLiteral("Übernehmen"), QStringLiteral("Wert übernehmen"), 120, 4680, 3300, 420);
    ComEnde = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Eingabefenster"), 3555, 4680, 3300, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guarded([&] { ComEnde_Click(); }); });
}

void Form15::Form_Load()
{
    // A choice of 0 or 1 selects the first row. A choice above 7 selects none.
    const int k = model_.Kc90Choice;
    if (k <= 1)
        Option1[0]->setValue(true);
    else if (k <= 7)
        Option1[std::size_t(k - 1)]->setValue(true);
}

void Form15::Command1_Click()
{
    // The chosen row goes to the model at once. If no button is set, the earlier choice stays.
    for (int i = 0; i < 7; ++i)
        if (Option1[std::size_t(i)]->Value())
            model_.Kc90Choice = i + 1;
    // The factor goes only into the box of the sill dialog: the seventh row puts 1.50 there, and
    // the model receives it when that dialog is closed with Zurück. The limits and display of the
    // box apply to it as to a typed value. This window stays open, so another row can be tried.
    const double v = kc90OfRow(model_.Kc90Choice);
    if (v > 0)
        sill_.Textbox1[0]->setValue(v);
}

void Form15::ComEnde_Click()
{
    // Closes without taking over the marked row; only Übernehmen does that.
    unload();
}

void Form15::Form_Resize()
{
    setTopmost(true);
}

Form16::Form16()
{
    // This window takes no reference to model or main window, so it can be opened and closed
    // without changing any setting.
    setControlBox(false);
    platform::setTwipsSize(this, 4215, 4845);
    setFixedBorder(true);
    setShowInTaskbar(false);
    QGroupBox* f1 = frame(this, QString(), 120, 60, 3975, 4320);
    Label1 = new QLabel(QStringLiteral("Dreiseitige Brandbeanspruchung :"), f1);
    Label1->setFont(arialBold(9));
    platform::setTwipsGeometry(Label1, 120, 160, 3700, 260);
    Picture1 = pictureLabel(f1, 120, 480, 3735, 3120);
    // Drawn after pictureLabel has set the size, which the drawing takes as its own.
    Picture1->setPixmap(pictureFor(Picture1, fireExposurePicture));
    Command1 = new QPushButton(QStringLiteral("Zurück"), f1);
    Command1->setToolTip(QStringLiteral("zurück"));
    Command1->setFont(arialBold(8.25));
    platform::setTwipsGeometry(Command1, 120, 3720, 3735, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
}

void Form16::Command1_Click()
{
    unload();
}

void Form16::Form_Resize()
{
    setTopmost(true);
}

} // namespace timbercolumn
