#include "programs/rcbeam/app/strip_loads_dialog.h"

#include "common/ui/guarded.h"
#include "common/ui/item_remark_dialog.h"
#include "common/ui/suite_host.h"
#include "platform/ui/keys.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace rcbeam {

namespace {

bool within(const QWidget* outer, const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w == outer)
            return true;
    return false;
}

} // namespace

Form26::Form26(Model& m, common::SuiteHost* host, QWidget* opener)
    : platform::Form(nullptr, Qt::Dialog)
    , m_(m)
    , host_(host)
    , opener_(opener)
{
    setWindowTitle(QStringLiteral("  Streichlasten eingeben"));
    platform::setTwipsGeometry(this, 0, 0, 6600, 3000);
    auto* frame = new QGroupBox(QStringLiteral("(für Bemerkungen Taste F5 drücken)"), this);
    platform::setTwipsGeometry(frame, 120, 60, 6360, 1100);
    const char* captions[2] = {"Streichlast g über gesamten Träger =", "Streichlast q über gesamten Träger ="};
    for (int i = 0; i < 2; ++i) {
        auto* b = new platform::ValueBox2(frame);
        b->setObjectName(QStringLiteral("Textbox3_%1").arg(i));
        b->setLabeltext(QString::fromUtf8(captions[i]));
        b->setDimension(QStringLiteral("kN/m"));
        b->setLabeltextwidth(3600);
        b->setTextboxwidth(1100);
        b->setDimlabelwidth(700);
        b->setMinvalue(kBeamLineLoadBox.min);
        b->setMaxvalue(kBeamLineLoadBox.max);
        b->setMaxlength(12);
        platform::setTwipsGeometry(b, 120, 300 + 380 * i, 5500, 300);
        Textbox3[std::size_t(i)] = b;
        connect(b, &platform::ValueBoxBase::gotFocus, this,
                [this, i] { m_.RemarkTargetBeamLoad = Cell(double(i + 3)); });
    }
    const char* notes[2] = {"Die Streichlasten werden nur für die Bemessung + Durchbiegung ",
                            "angesetzt, nicht für die Ermittlung der Auflagerkräfte!"};
    for (int i = 0; i < 2; ++i)
        platform::setTwipsGeometry(new QLabel(QString::fromUtf8(notes[i]), this), 120, 1250 + 260 * i, 6300, 255);
    ComEnde = new QPushButton(QStringLiteral("Zurück"), this);
    platform::setTwipsGeometry(ComEnde, 120, 2000, 6360, 400);
    connect(ComEnde, &QPushButton::clicked, this,
            [this] { common::guarded([&] { ComEnde_Click(); }, QStringLiteral(" Fehler")); });
    setFixedBorder(true);
    setControlBox(false);
    setKeyPreview(true);
    setEnterMovesFocusFrom({QStringLiteral("Text")});
}

void Form26::Form_Load()
{
    if (opener_)
        opener_->setEnabled(false);
    Textbox3[0]->setValue(m_.StripLoadG);
    Textbox3[1]->setValue(m_.StripLoadQ);
    centerOnScreen();
}

void Form26::Form_KeyDown(int& keyCode, int)
{
    QWidget* active = QApplication::focusWidget();
    if (keyCode == platform::vbKeyF1 + 4 && host_ && active
        && (within(Textbox3[0], active) || within(Textbox3[1], active)))
        common::showItemRemarkDialog(*host_, {m_.LoadRemarks, m_.RemarkTargetBeamLoad, m_.RemarkTargetLoadRow,
                                              m_.RemarkTargetCantileverRow});
}

void Form26::ComEnde_Click()
{
    m_.StripLoadG = Textbox3[0]->value();
    m_.StripLoadQ = Textbox3[1]->value();
    unload();
}

void Form26::Form_Unload(bool&)
{
    if (opener_)
        opener_->setEnabled(true);
}

void Form26::Form_Resize()
{
    setTopmost(true);
}

} // namespace rcbeam
