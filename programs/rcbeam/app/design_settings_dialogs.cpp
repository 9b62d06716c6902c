#include "programs/rcbeam/app/design_settings_dialogs.h"

#include "families/beam/app/dialog_parts.h"

#include "common/ui/guarded.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace rcbeam {

namespace {

using beams::button;
using beams::guard;

const char* const kRoughness[4] = {"sehr glatt", "glatt", "rauh", "verzahnt"};

} // namespace

DesignSettingsForm::DesignSettingsForm(Model& m, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(m)
    , opener_(opener)
{
    setFixedBorder(true);
    setControlBox(false);
}

void DesignSettingsForm::disableOpener()
{
    if (opener_)
        opener_->setEnabled(false);
}

void DesignSettingsForm::Form_Unload(bool&)
{
    if (settleOnUnload_)
        QCoreApplication::processEvents();
    if (opener_)
        opener_->setEnabled(true);
}

void DesignSettingsForm::Form_Resize()
{
    if (topmost_)
        setTopmost(true);
}

platform::ValueBox2* DesignSettingsForm::box(QWidget* parent, const QString& caption, const QString& unit, double lo,
                                             double hi, const char* prec, int maxLength, double t)
{
    auto* b = new platform::ValueBox2(parent);
    b->setObjectName(QStringLiteral("Textbox3_%1").arg(t));
    b->setLabeltext(caption);
    b->setDimension(unit);
    b->setLabeltextwidth(3600);
    b->setTextboxwidth(900);
    b->setDimlabelwidth(unit.isEmpty() ? 0 : 700);
    b->setMinvalue(lo);
    b->setMaxvalue(hi);
    b->setPrec(QString::fromLatin1(prec));
    b->setMaxlength(maxLength);
    platform::setTwipsGeometry(b, 120, t, 5300, 300);
    return b;
}

// ==================================================================== Form27

Form27::Form27(Model& m, QWidget* opener)
    : DesignSettingsForm(m, opener)
{
    setWindowTitle(QStringLiteral("  Betondeckung"));
    platform::setTwipsGeometry(this, 0, 0, 6300, 1900);
    topmost_ = false;
    Textbox3[0] = box(this, QStringLiteral("Betondeckung c,vl oben ="), QStringLiteral("cm"), kConcreteCoverBox.min,
                      kConcreteCoverBox.max, "0.0", 12, 150);
    Textbox3[1] = box(this, QStringLiteral("Betondeckung c,vl unten ="), QStringLiteral("cm"), kConcreteCoverBox.min,
                      kConcreteCoverBox.max, "0.0", 12, 550);
    Info = button(this, QStringLiteral("i"), QStringLiteral("Info zur Betondeckung"), 5600, 150, 400, 400);
    ComEnde = button(this, QStringLiteral("Zurück"), QString(), 120, 1000, 5900);
    connect(Info, &QPushButton::clicked, this, [] {
        platform::MsgBox(QStringLiteral("Gemeint ist das Verlegemaß für die Betondeckung der Längsbewehrung!"),
                         platform::vbOKOnly | platform::vbInformation, QStringLiteral(" Hinweis"));
    });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { ComEnde_Click(); }); });
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Comb")});
}

void Form27::Form_Load()
{
    disableOpener();
    Textbox3[0]->setValue(m_.ConcreteCoverTop);
    Textbox3[1]->setValue(m_.ConcreteCoverBottom);
    centerOnScreen();
}

void Form27::ComEnde_Click()
{
    m_.ConcreteCoverTop = Textbox3[0]->value();
    m_.ConcreteCoverBottom = Textbox3[1]->value();
    unload();
}

// ==================================================================== Form17

Form17::Form17(Model& m, QWidget* opener)
    : DesignSettingsForm(m, opener)
{
    setWindowTitle(QStringLiteral("   Einstellungen für Rißnachweis"));
    platform::setTwipsGeometry(this, 0, 0, 10200, 2100);
    auto* frame = new QGroupBox(QStringLiteral("Anforderungsklasse"), this);
    platform::setTwipsGeometry(frame, 120, 60, 9960, 1100);
    auto* group = new QButtonGroup(this);
    const char* classes[2]
        = {"Klasse E (Stahlbetonbauteile XC2, XC3, XC4, XD1, XD2, XS1, XS2, XS3, XD3 --> wk = 0,3 mm",
           "Klasse F (Stahlbetonbauteile X0, XC1 --> wk = 0,4 mm"};
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new platform::OptionButton(QString::fromUtf8(classes[i]), frame);
        platform::setTwipsGeometry(Option1[std::size_t(i)], 120, 270 + 360 * i, 9700, 300);
        group->addButton(Option1[std::size_t(i)]);
    }
    Option1[1]->setChecked(true);
    Command1 = button(this, QStringLiteral("Zurück"), QString(), 120, 1250, 9960);
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
}

void Form17::Form_Load()
{
    disableOpener();
    openedClass_ = m_.CrackClass;
    if (m_.CrackClass == 1)
        Option1[0]->setChecked(true);
    else
        Option1[1]->setChecked(true);
    centerOnScreen();
}

void Form17::Command1_Click()
{
    m_.CrackClass = Option1[0]->isChecked() ? 1 : 2;
    unload();
}

// =================================================================== Form555

QPixmap Form555::sketch(int kind)
{
    QPixmap p(200, 120);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::black);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    if (kind == 1) {
        // Slab cast onto the web; the joint lies on top of the web.
        g.setBrush(QColor(220, 220, 220));
        g.drawRect(20, 20, 160, 25);
        g.setBrush(QColor(180, 180, 180));
        g.drawRect(80, 45, 40, 60);
        g.setPen(QPen(Qt::red, 2));
        g.drawLine(80, 45, 120, 45);
        g.setPen(Qt::black);
        g.drawText(125, 60, QStringLiteral("bF"));
    } else {
        // Precast slab with an in-situ topping and lattice reinforcement.
        g.setBrush(QColor(180, 180, 180));
        g.drawRect(20, 70, 160, 25);
        g.setBrush(QColor(220, 220, 220));
        g.drawRect(20, 30, 160, 40);
        g.setPen(QPen(Qt::red, 2));
        g.drawLine(20, 70, 180, 70);
        g.setPen(QPen(Qt::darkBlue, 1.5));
        for (int x = 40; x < 170; x += 40) {
            g.drawLine(x, 85, x + 20, 40);
            g.drawLine(x + 20, 40, x + 40, 85);
        }
        g.setPen(Qt::black);
        g.drawText(60, 112, QStringLiteral("alpha"));
    }
    return p;
}

Form555::Form555(Model& m, QWidget* opener)
    : DesignSettingsForm(m, opener)
{
    setWindowTitle(QStringLiteral("  Einstellungen für Verbundfuge"));
    platform::setTwipsGeometry(this, 0, 0, 11800, 5400);
    Check1 = new platform::CheckBox(QStringLiteral("Verbundfuge nachweisen"), this);
    platform::setTwipsGeometry(Check1, 120, 120, 4000, 300);
    BeamFrame = new QGroupBox(QStringLiteral("Plattenbalken"), this);
    platform::setTwipsGeometry(BeamFrame, 120, 500, 5700, 3900);
    PlateFrame = new QGroupBox(QStringLiteral("Platten"), this);
    platform::setTwipsGeometry(PlateFrame, 5980, 500, 5700, 3900);
    for (QGroupBox* fr : {BeamFrame, PlateFrame}) {
        auto* s = new QLabel(fr);
        s->setPixmap(sketch(fr == BeamFrame ? 1 : 2));
        platform::setTwipsGeometry(s, 120, 270, 3000, 1800);
    }
    Textbox3[0] = box(BeamFrame, QStringLiteral("Breite der Verbundfuge bF ="), QStringLiteral("cm"), 2, 500, "0.0", 12, 2150);
    Textbox3[1] = box(PlateFrame, QStringLiteral("Neigung der Verbundbewehrung alpha ="), QStringLiteral("°"), 10, 90,
                      "0.0", 12, 2150);
    Textbox3[2] = box(PlateFrame, QStringLiteral("Streckgrenze der Fugenbewehrung fyk ="), QStringLiteral("N/mm²"), 5,
                      999, "0", 12, 2550);
    auto list = [](QGroupBox* fr, double t) {
        auto* l = new QLabel(QStringLiteral("Fugenausbildung ="), fr);
        platform::setTwipsGeometry(l, 120, t, 2000, 300);
        auto* c = new platform::ComboBox(fr);
        platform::setTwipsGeometry(c, 2200, t, 2000, 315);
        return c;
    };
    Combo1 = list(BeamFrame, 2550);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = list(PlateFrame, 2950);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    auto* note = new QLabel(QStringLiteral("Nachweis wird nur für Querschnitte als Plattenbalken geführt!"), BeamFrame);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 3000, 5400, 600);
    ComEnde = button(this, QStringLiteral("Zurück"), QString(), 120, 4550, 11560);
    connect(Check1, &platform::CheckBox::Click, this, [this] { guard([&] { Check1_Click(); }); });
    connect(ComEnde, &QPushButton::clicked, this, [this] { guard([&] { ComEnde_Click(); }); });
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text"), QStringLiteral("Comb")});
}

void Form555::Form_Load()
{
    disableOpener();
    BeamFrame->setEnabled(false);
    PlateFrame->setEnabled(false);
    {
        const QSignalBlocker quiet(Check1);
        Check1->setValue(m_.CheckJoint ? 1 : 0);
    }
    Check1_Click();
    Textbox3[0]->setValue(m_.JointWidth);
    Textbox3[1]->setValue(m_.JointReinforcementAngle);
    Textbox3[2]->setValue(m_.JointSteelYieldStrength);
    for (platform::ComboBox* c : {Combo1, Combo2}) {
        for (const char* r : kRoughness)
            c->AddItem(QString::fromUtf8(r));
        if (m_.JointRoughness >= 1 && m_.JointRoughness <= 4)
            c->setListIndex(m_.JointRoughness - 1);
    }
    centerOnScreen();
}

void Form555::Check1_Click()
{
    const bool on = Check1->Value() == 1;
    BeamFrame->setEnabled(on && m_.SectionType == 1);
    PlateFrame->setEnabled(on && m_.SectionType != 1);
}

void Form555::ComEnde_Click()
{
    m_.CheckJoint = Check1->Value() == 1 ? -1 : 0;
    m_.JointWidth = Textbox3[0]->value();
    m_.JointReinforcementAngle = Textbox3[1]->value();
    m_.JointSteelYieldStrength = Textbox3[2]->value();
    const int i = (m_.SectionType == 1 ? Combo1 : Combo2)->ListIndex();
    if (i >= 0)
        m_.JointRoughness = std::int16_t(i + 1);
    unload();
}

// ==================================================================== Form25

Form25::Form25(Model& m, QWidget* opener)
    : DesignSettingsForm(m, opener)
{
    setWindowTitle(QStringLiteral("  Anzahl der Teilabschnitte für Schulterschub"));
    platform::setTwipsGeometry(this, 0, 0, 6300, 3000);
    settleOnUnload_ = true;
    Textbox3[0] = box(this, QStringLiteral("Anzahl der Teile je Feld / Kragarm ="), QString(), kFlangeShearPartsBox.min,
                      kFlangeShearPartsBox.max, "0", 2, 150);
    auto* note = new QLabel(
        QStringLiteral("Hinweis: Das Programm prüft nicht automatisch die maximal zulässige Abschnittslänge av. "
                       "Diese sollte nach DIN 1045-1 den halben Abstand zwischen M-Nullpunkt und max.M nicht "
                       "überschreiten, dies muss vom Anwender noch geprüft werden."),
        this);
    note->setWordWrap(true);
    platform::setTwipsGeometry(note, 120, 550, 5900, 1300);
    Command1 = button(this, QStringLiteral("Übernehmen"), QStringLiteral("Zurück zum Hauptfenster"), 120, 2000, 5900);
    connect(Command1, &QPushButton::clicked, this, [this] { guard([&] { Command1_Click(); }); });
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
}

void Form25::Form_Load()
{
    disableOpener();
    Textbox3[0]->setValue(m_.FlangeShearSectionCount);
    centerOnScreen();
}

void Form25::Command1_Click()
{
    m_.FlangeShearSectionCount = std::int16_t(std::nearbyint(Textbox3[0]->value()));
    unload();
}

} // namespace rcbeam
