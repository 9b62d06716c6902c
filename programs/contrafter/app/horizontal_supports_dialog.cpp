#include "programs/contrafter/app/horizontal_supports_dialog.h"

#include "common/ui/tool_pictures.h"
#include "common/ui/guarded.h"
#include "platform/core/colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <QPushButton>
#include <QStyle>

namespace contrafter {

namespace {

// The rafter from the lower left to the upper right of the picture (twips).
constexpr double kLeft = 600, kBottom = 7200, kRight = 8000, kTop = 1000;

} // namespace

HorizontalSupportsDialog::HorizontalSupportsDialog(Model& m, std::function<void()> zuweisen)
    : m_(m)
    , zuweisen_(std::move(zuweisen))
{
    setWindowTitle(QStringLiteral("   horizontale Lager deklarieren"));
    platform::setTwipsSize(this, 9255, 9870);
    setFixedBorder(true);
    setControlBox(false);
    setShowInTaskbar(false);
    auto* frame = new QGroupBox(this);
    platform::setTwipsGeometry(frame, 120, 60, 9015, 8175);
    Picture1 = new platform::PictureBox(frame);
    platform::setTwipsGeometry(Picture1, 60, 120, 8895, 7995);
    Picture1->setBackColor(platform::QBColor(15));
    auto* hint = new QLabel(QStringLiteral("Lager horizontal fest >>>> Häkchen setzen"), frame);
    platform::setTwipsGeometry(hint, 240, 240, 4500, 255);
    for (int j = 0; j < 11; ++j) {
        auto* c = new platform::CheckBox(QString::number(j + 1), frame);
        c->setObjectName(QStringLiteral("Check1_%1").arg(j));
        const double t = j / 10.0;
        platform::setTwipsGeometry(c, kLeft + t * (kRight - kLeft) - 100, kBottom - t * (kBottom - kTop) + 300, 600, 255);
        Check1[std::size_t(j)] = c;
    }
    Command2 = new QPushButton(QStringLiteral("alle Lager horizontal fest"), this);
    Command2->setToolTip(QStringLiteral("horizontal feste Lager deklarieren"));
    platform::setTwipsGeometry(Command2, 120, 8340, 9015, 495);
    Command1 = new QPushButton(this);
    Command1->setIcon(common::toolPicture(common::ToolPicture::Back));
    Command1->setToolTip(QStringLiteral("Zurück zur Lasteingabe"));
    platform::setTwipsGeometry(Command1, 120, 8880, 9015, 495);
    const QString error = QStringLiteral(" Fehler");
    connect(Command1, &QPushButton::clicked, this, [this, error] { common::guarded([this] { Command1_Click(); }, error); });
    connect(Command2, &QPushButton::clicked, this, [this, error] { common::guarded([this] { Command2_Click(); }, error); });
}

int HorizontalSupportsDialog::supports() const
{
    // None below 0 spans; no more than the eleven boxes.
    return std::min<int>(m_.in.SpanCount, kMaxSpans) + 1;
}

void HorizontalSupportsDialog::Form_Load()
{
    for (platform::CheckBox* c : Check1) {
        c->setValue(0);
        c->setEnabled(false);
    }
    for (int j = 1; j <= supports(); ++j) {
        platform::CheckBox* c = Check1[std::size_t(j - 1)];
        c->setEnabled(true);
        c->setValue(m_.in.HorizontalSupport.inRange(j) && m_.in.HorizontalSupport(j) == 1 ? 1 : 0);
    }
    drawRafter();
}

void HorizontalSupportsDialog::drawRafter()
{
    Picture1->Cls();
    Picture1->setScaleMode(platform::vbTwips);
    Picture1->setDrawWidth(6);
    Picture1->Line(kLeft, kBottom, kRight, kTop, platform::QBColor(0));
    Picture1->setDrawWidth(1);
    // Thin outline lines on both sides of the rafter, 90 twips off its axis.
    const double dx = kRight - kLeft, dy = kTop - kBottom;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length * 90, ny = dx / length * 90;
    for (const double side : {1.0, -1.0})
        Picture1->Line(kLeft + side * nx, kBottom + side * ny, kRight + side * nx, kTop + side * ny,
            platform::QBColor(0));
    for (int j = 0; j < 11; ++j) {
        const double t = j / 10.0;
        const double x = kLeft + t * (kRight - kLeft);
        const double y = kBottom - t * (kBottom - kTop);
        Picture1->Line(x - 60, y + 40, x + 60, y + 160, platform::QBColor(8), platform::LineKind::FilledBox);
    }
}

void HorizontalSupportsDialog::Form_Resize()
{
    setTopmost(true);
    drawRafter();
}

void HorizontalSupportsDialog::Command2_Click()
{
    for (int j = 1; j <= supports(); ++j)
        Check1[std::size_t(j - 1)]->setValue(1);
}

void HorizontalSupportsDialog::Command1_Click()
{
    if (!platform::shrinkWindow(*this, 2000, 2000))
        return;
    unload();
}

void HorizontalSupportsDialog::Form_Unload(bool&)
{
    for (int j = 1; j <= supports() && m_.in.HorizontalSupport.inRange(j); ++j)
        m_.in.HorizontalSupport(j) = Int16(Check1[std::size_t(j - 1)]->Value() == 1 ? 1 : 0);
    if (zuweisen_)
        zuweisen_();
}

} // namespace contrafter
