#include "programs/planeframe/app/input/load_copy_dialog.h"

#include "programs/planeframe/app/input/load_cases.h"
#include "programs/planeframe/app/input/load_input_dialog.h"

#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "programs/planeframe/model/messages.h"

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace planeframe {

namespace {

QFont boldFont(const char* family, double points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void greyFace(QPushButton* b)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    b->setPalette(p);
}

} // namespace

Form40::Form40(Form4& input)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , input_(input)
{
    setObjectName(QStringLiteral("Form40"));
    setWindowTitle(QStringLiteral("  Lasten kopieren"));
    setDeleteOnUnload(true);
    setKeyPreview(true);
    setControlBox(false);
    setShowInTaskbar(false);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(frame, 120, 0, 7815, 700);
    Label1 = new QLabel(QStringLiteral("Lasten aus LF xx mit dem Faktor"), frame);
    Label1->setFont(boldFont("Arial", 9));
    platform::setTwipsGeometry(Label1, 120, 260, 3375, 255);
    Textbox1 = new platform::ValueBox2(frame);
    Textbox1->setObjectName(QStringLiteral("Textbox1"));
    platform::setTwipsGeometry(Textbox1, 2925, 260, 3315, 285);
    Textbox1->setFont(boldFont("Arial", 8.25));
    Textbox1->setMinvalue(-5000);
    Textbox1->setMaxvalue(5000);
    Textbox1->setMaxlength(10);
    Textbox1->setLabeltext(QString());
    Textbox1->setLabeltextwidth(1);
    Textbox1->setTextboxwidth(1200);
    Textbox1->setDimension(QStringLiteral("    kopieren nach LF "));
    Textbox1->setDimlabelwidth(1800);
    Combo1 = new platform::ComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(boldFont("Arial", 8.25));
    platform::setTwipsGeometry(Combo1, 6240, 240, 1335, 330);

    ComAbbruch = new QPushButton(QStringLiteral("Abbruch ohne Übernehmen"), this);
    ComAbbruch->setToolTip(QStringLiteral("Eingabe abbrechen"));
    ComAbbruch->setFont(boldFont("Arial", 9));
    greyFace(ComAbbruch);
    platform::setTwipsGeometry(ComAbbruch, 120, 840, 7815, 735);
    ComEnde = new QPushButton(QStringLiteral("Übernehmen und Zurück"), this);
    ComEnde->setToolTip(QStringLiteral("Zurück zum Hauptprogramm"));
    ComEnde->setFont(boldFont("Arial", 9));
    greyFace(ComEnde);
    platform::setTwipsGeometry(ComEnde, 120, 1680, 7815, 735);
    connect(ComAbbruch, &QPushButton::clicked, this, [this] { common::guarded([this] { ComAbbruch_Click(); }, applicationTitle()); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { common::guarded([this] { ComEnde_Click(); }, applicationTitle()); });

    platform::setTwipsSize(this, 8070, 2550);
    setFixedBorder(true);
}

void Form40::Form_Load()
{
    const Model& m = input_.model();
    Textbox1->setValue(1.0);
    Combo1->Clear();
    for (int k = 1; k <= m.LoadCaseCount; ++k)
        Combo1->AddItem(QString::number(k));
    if (Combo1->ListCount() > 0)
        Combo1->setListIndex(0);
    Label1->setText(QStringLiteral("Lasten aus LF ") + platform::formatNumber(m.CurrentLoadCase, "0")
                    + QStringLiteral(" mit dem Faktor"));
    centerOnScreen();
}

void Form40::Form_Resize()
{
    if (!topmost())
        setTopmost(true);
}

void Form40::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("Text")) || name.startsWith(QLatin1String("Comb"))) {
            keyAscii = 0;
            focusNextField();
            return;
        }
    }
}

void Form40::ComEnde_Click()
{
    Model& m = input_.model();
    const int t = Combo1->ListIndex() + 1;
    const int s = m.CurrentLoadCase;
    const float f = float(Textbox1->value());
    if (t >= 1) {
        CopyLoads(m, s, t, f);
        // Switched while still disabled, so the switch puts no focus into a load field.
        input_.switchToLoadCase(t);
        input_.setEnabled(true);
    }
    unload();
}

void Form40::ComAbbruch_Click() { unload(); }

} // namespace planeframe
