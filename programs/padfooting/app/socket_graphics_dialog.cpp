#include "programs/padfooting/app/socket_graphics_dialog.h"

#include "common/ui/tool_pictures.h"
#include "programs/padfooting/graphics/pictures.h"

#include "common/ui/guarded.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace padfooting {

namespace {

// Client sizes in twips; the window adds its title bar.
constexpr double kWidth = 5820;
constexpr double kPictureTop = 60, kPictureHeight = 4500;
constexpr double kShortHeight = 5280, kTallHeight = 9840;
constexpr double kShortButtonTop = 4680, kTallButtonTop = 9240;

} // namespace

Form20::Form20(const Model& m, bool hiddenUse)
    : m_(m)
    , hiddenUse_(hiddenUse)
{
    setWindowTitle(QStringLiteral("  Infografiken Bewehrung Köcher"));
    setControlBox(false);
    setShowInTaskbar(false);
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, kWidth, kShortHeight);
    auto picture = [this](double top) {
        auto* l = new QLabel(this);
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("background: white"));
        platform::setTwipsGeometry(l, 60, top, kWidth - 120, kPictureHeight);
        return l;
    };
    Picture1 = picture(kPictureTop);
    Picture2 = picture(kPictureTop + kPictureHeight + 60);
    Picture2->hide();
    // The sketches are drawn once at the size the dialog shows them.
    const QSize size = Picture1->size();
    for (int i = 0; i < 5; ++i)
        sections_[std::size_t(i)] = socketReinforcementPicture(size, i == 4 ? 2 : i);
    plan_ = socketLoopPlanPicture(Picture2->size());
    Picture2->setPixmap(QPixmap::fromImage(plan_));
    ComEnde = new QPushButton(this);
    ComEnde->setIcon(common::toolPicture(common::ToolPicture::Back));
    ComEnde->setToolTip(QStringLiteral("Zurück zur Bewehrungswahl"));
    platform::setTwipsGeometry(ComEnde, 60, kShortButtonTop, kWidth - 120, 540);
    connect(ComEnde, &QPushButton::clicked, this,
            [this] { common::guarded([&] { ComEnde_Click(); }, QStringLiteral(" Fehler")); });
}

QImage Form20::Picture3(int index) const
{
    if (index < 0 || index >= int(sections_.size()))
        return {};
    return sections_[std::size_t(index)];
}

void Form20::Form_Load()
{
    // The opener (Form21) is disabled by showing this dialog modeless over it.
    const bool plan = m_.SocketKind == 3 && m_.SocketDesignMethod == 3;
    Picture2->setVisible(plan);
    platform::setTwipsSize(this, kWidth, plan ? kTallHeight : kShortHeight);
    platform::setTwipsPosition(ComEnde, 60, plan ? kTallButtonTop : kShortButtonTop);
    setFixedBorder(true); // after the size: it keeps the size it finds
    int shown = -1;
    if (m_.SocketKind == 2)
        shown = m_.ProfiledSocketWalls ? 1 : 0;
    else if (m_.SocketKind == 3)
        shown = m_.SocketDesignMethod == 3 ? 4 : (m_.ProfiledSocketWalls ? 3 : 2);
    if (shown >= 0)
        Picture1->setPixmap(QPixmap::fromImage(sections_[std::size_t(shown)]));
    if (!hiddenUse_)
        centerOnScreen();
}

void Form20::Form_Resize()
{
    if (hiddenUse_)
        return;
    setTopmost(true);
}

void Form20::ComEnde_Click()
{
    unload();
}

} // namespace padfooting
