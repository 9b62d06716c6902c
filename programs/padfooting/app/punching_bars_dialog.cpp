/*
 * Lets the user pick extra longitudinal bars per direction and writes them straight into the
 * model. Leaving a count or choosing a size runs ReadChosenPunchingBars, which stores count, size
 * and area, and then ShowChosenPunchingBars, which writes the model back to the controls.
 * FillingControls marks the time when the program itself fills the controls, so that list events
 * do not read half-filled controls back.
 */
#include "programs/padfooting/app/punching_bars_dialog.h"

#include "programs/padfooting/app/user_edits.h"
#include "programs/padfooting/model/tables.h"

#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace padfooting {

namespace {

QString requiredText(double as)
{
    return QStringLiteral("erforderliche Bewehrung = ") + platform::formatNumber(as, "0.00") + QStringLiteral(" cm² ");
}

QString areaText(double as)
{
    return QStringLiteral("(") + platform::formatNumber(as, "0.00") + QStringLiteral(" cm²)");
}

QFont boldFont(const char* face, double size)
{
    platform::FontSpec f;
    f.name = QString::fromLatin1(face);
    f.size = size;
    f.bold = true;
    return platform::screenFont(f);
}

} // namespace

// Both arguments are kept as references. The model and the punching results must therefore outlive
// this window, which deletes itself on unload.
Form11::Form11(Model& m, const PunchingResults& punching)
    : m_(m)
    , punching_(punching)
{
    setWindowTitle(QStringLiteral("   Zusätzliche Längsbewehrung  festlegen (Durchstanzen)"));
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Combo"), QStringLiteral("Text")});
    platform::setTwipsSize(this, 6390, 3990);
    setFixedBorder(true); // after the size: it keeps the size it finds
    auto* frame2 = new QGroupBox(this);
    platform::setTwipsGeometry(frame2, 120, 0, 6135, 3375);
    const QFont sans = boldFont("MS Sans Serif", 8.25), arial = boldFont("Arial", 8.25);
    // Builds one direction and hands its controls back through the reference parameters, which are
    // the members themselves. The connections below capture just this, because the parameters are
    // gone once the lambda returns. Label3 gets its slots 0 and 3 here; 1 and 2 stay null.
    auto direction = [&](const QString& caption, double top, double requiredWidth, double areaWidth, QLabel*& required,
                         platform::ValueBox2*& count, platform::ComboBox*& size, QLabel*& area) {
        auto* f = new QGroupBox(caption, frame2);
        f->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
        f->setFont(sans);
        platform::setTwipsGeometry(f, 120, top, 5895, 1215);
        required = new QLabel(f);
        required->setFont(arial);
        platform::setTwipsGeometry(required, 120, 360, requiredWidth, 255);
        auto* chosen = new QLabel(QStringLiteral("gewählte Bewehrung:"), f);
        chosen->setFont(sans);
        platform::setTwipsGeometry(chosen, 120, 720, 2055, 255);
        count = new platform::ValueBox2(f);
        count->setFont(sans);
        // The frame's style sheet hands its children the application's face:
        // the number field takes the bold face itself.
        count->field()->setFont(sans);
        count->setDimension(QStringLiteral("x"));
        count->setMaxvalue(100);
        count->setPrec(QStringLiteral("0"));
        count->setWholenumber(true);
        count->setMaxlength(3);
        platform::setTwipsGeometry(count, 1920, 720, 1035, 285);
        size = new platform::ComboBox(f);
        size->setFont(arial);
        platform::setTwipsGeometry(size, 3000, 705, 855, 330);
        area = new QLabel(QStringLiteral("(x.xx cm²)"), f);
        area->setFont(arial);
        platform::setTwipsGeometry(area, 3960, 720, areaWidth, 255);
        connect(count, &platform::ValueBoxBase::lostFocus, this, [this] {
            ReadChosenPunchingBars();
            ShowChosenPunchingBars();
        });
        connect(size, &platform::ComboBox::Click, this, [this] {
            // ShowChosenPunchingBars sets the list before the count. A read triggered in between
            // would store the new size with the old count.
            if (FillingControls)
                return;
            ReadChosenPunchingBars();
            ShowChosenPunchingBars();
        });
    };
    direction(QStringLiteral("x - Richtung"), 240, 4695, 1695, Label3[0], Textbox1, Combo3, Label5);
    direction(QStringLiteral("y - Richtung"), 1560, 5535, 1815, Label3[3], Textbox2, Combo4, Label6);
    // The names begin with "Text" and "Combo", the words given to setEnterMovesFocusFrom above;
    // renaming one would take it out of that match.
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    Textbox2->setObjectName(QStringLiteral("Textbox2"));
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Command3 = new QPushButton(QStringLiteral("gewählte Bewehrung löschen"), frame2);
    Command3->setToolTip(QStringLiteral("ausgewählte Bewehrung für alle Felder löschen"));
    Command3->setFont(arial);
    platform::setTwipsGeometry(Command3, 120, 2880, 5895, 375);
    Command3->setCursor(Qt::PointingHandCursor);
    Command1 = new QPushButton(QStringLiteral("Zurück"), this);
    Command1->setToolTip(QStringLiteral("Zurück "));
    Command1->setFont(boldFont("Arial", 9.75));
    platform::setTwipsGeometry(Command1, 120, 3480, 6135, 375);
    Command1->setCursor(Qt::PointingHandCursor);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The chosen bars go into the data file and nothing else marks them.
    markUnsavedOnUserEdits(*this, m_);
}

void Form11::Form_Load()
{
    centerOnScreen();
    FillingControls = true;
    for (platform::ComboBox* c : {Combo3, Combo4}) {
        // List position 0 is size 1, so position and size differ by one throughout the dialog.
        for (int d = 1; d <= 9; ++d)
            c->AddItem(BarSizeName(d));
        c->setListIndex(1);
    }
    // The lists must be filled before this call, which selects entries in them and clears
    // FillingControls at its end.
    ShowChosenPunchingBars();
    FillingControls = false;
}

void Form11::Form_Resize()
{
    setTopmost(true);
}

void Form11::ReadChosenPunchingBars()
{
    // [row 1 count, 2 size, 3 area][1 x, 2 y]
    auto read = [&](int dir, platform::ValueBox2* count, platform::ComboBox* size) {
        // No selection is position -1 and gives size 0, which the range test below catches. The
        // count is stored even then.
        const int d = size->ListIndex() + 1;
        m_.PunchingExtraBars[1][dir] = float(count->value());
        if (d < 1 || d > 9)
            return; // no size chosen: the area keeps its value
        m_.PunchingExtraBars[2][dir] = float(d);
        // Total area of the direction: 4 bars of a size with 1.13 cm² each give 4.52 cm².
        m_.PunchingExtraBars[3][dir] = float(count->value() * ReinforcementArea(d));
    };
    read(1, Textbox1, Combo3);
    read(2, Textbox2, Combo4);
}

void Form11::ShowChosenPunchingBars()
{
    FillingControls = true;
    auto show = [&](int dir, platform::ValueBox2* count, platform::ComboBox* size, QLabel* area) {
        const int d = wholeEntry(m_.PunchingExtraBars[2][dir]);
        // Stored size 3 selects position 2. A size outside 1 to 9, such as the 0 left by clearing,
        // selects position 1, so the next read stores size 2.
        size->setListIndex(d >= 1 && d <= 9 ? d - 1 : 1);
        count->setValue(m_.PunchingExtraBars[1][dir]);
        area->setText(areaText(m_.PunchingExtraBars[3][dir]));
    };
    show(1, Textbox1, Combo3, Label5);
    show(2, Textbox2, Combo4, Label6);
    Label3[0]->setText(requiredText(punching_.check.extraAsX));
    Label3[3]->setText(requiredText(punching_.check.extraAsY));
    FillingControls = false;
}

void Form11::Command3_Click()
{
    // Any answer but Yes leaves the model untouched.
    if (platform::MsgBox(QStringLiteral("Bewehrung löschen ?"), platform::vbYesNo | platform::vbExclamation,
                         QStringLiteral("Achtung")) != platform::vbYes)
        return;
    // Clears counts, sizes and areas of both directions at once. The controls are refreshed from
    // the model afterwards; reading them first would bring the old bars back.
    m_.PunchingExtraBars = {};
    // Marks the position as unsaved, since this change is made by the program and not by an edit
    // in a field.
    m_.DataSaved = 0;
    ShowChosenPunchingBars();
}

void Form11::Command1_Click()
{
    // Reads once more so that a count whose field has not yet lost the focus is stored too.
    ReadChosenPunchingBars();
    ShowChosenPunchingBars();
    unload();
}

} // namespace padfooting
