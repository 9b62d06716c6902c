/*
 * Builds a fixed-size about window from a set of texts and shows it in one of two ways. showAbout
 * keeps one ownerless window in the caller's slot and brings it forward on later calls;
 * showAboutModal makes one for an owner and deletes it after the modal call. The flag centred_
 * links showEvent and done: the first showing centres the window, later show events leave it where
 * it was moved, and closing clears the flag.
 */
#include "controls/about/about_box.h"

#include "platform/ui/modal_dialog.h"
#include "platform/ui/window_frame.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tablecontrols {

namespace {

constexpr double kTwipsPerPixel = 15;

// Fractions are cut off toward zero: 7410 by 3195 gives 494 by 213 pixels, and a top of -120 gives
// -8.
QRect twips(int left, int top, int width, int height)
{
    return QRect(int(left / kTwipsPerPixel), int(top / kTwipsPerPixel), int(width / kTwipsPerPixel),
                 int(height / kTwipsPerPixel));
}

QFont arial(double points, bool italic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& r, const QFont& font, const QColor& color = Qt::black)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setWordWrap(true);
    return l;
}

QFrame* rule(QWidget* parent, const QRect& r, const QColor& color)
{
    auto* f = new QFrame(parent);
    f->setGeometry(r);
    // Without this the child widget would not paint its Window colour and the rule would stay
    // invisible.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, color);
    f->setPalette(p);
    return f;
}

} // namespace

frmAbout::frmAbout(const AboutTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(texts.caption);
    setModal(false);
    setFixedSize(twips(0, 0, 7410, 3195).size());

    auto* picture = new QLabel(this);
    picture->setGeometry(twips(120, 120, 690, 690));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(picture->size()));
    picture->setScaledContents(true);

    title_ = label(this, texts.title, twips(1050, 120, 3885, 420), arial(14.25, true), Qt::blue);
    // Overlaps the title, which spans x 70 to 329 while this starts at 200; created later, it lies
    // on top.
    numeral_ = label(this, texts.numeral, twips(3000, -120, 495, 735), arial(36, true), Qt::red);
    version_ = label(this, texts.version, twips(1050, 645, 3885, 225), arial(8.25));
    description_ = label(this, texts.description, twips(1050, 990, 3885, 270), arial(8.25));
    label(this, texts.copyright, twips(1035, 1350, 3885, 270), arial(8.25));
    label(this, texts.address, twips(120, 1320, 6765, 240), arial(8.25));
    // An engraved rule: grey over white.
    rule(this, twips(120, 1910, 7080, 15), QColor(0x80, 0x80, 0x80));
    rule(this, twips(120, 1925, 7080, 30), Qt::white);
    label(this, texts.notice, twips(120, 2160, 4785, 930), arial(8.25));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(twips(6720, 2400, 540, 465));
    ok_->setFont(arial(12));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    ok_->setCursor(Qt::PointingHandCursor);
    // close() reaches done() through reject(), as Escape does, so centred_ is cleared either way.
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);
}

void frmAbout::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(centredTopLeft(size(), platform::windowFrame(this), s->availableGeometry()));
}

QPoint frmAbout::centredTopLeft(const QSize& client, const QMargins& frame, const QRect& area)
{
    // move() places the frame's corner, so the frame is added first. A 494 by 213 client with
    // margins 8, 31, 8 and 8 makes 510 by 252; in a 1920 by 1040 area at the origin the result is
    // (705, 394).
    QRect r = QRect(QPoint(0, 0), client).marginsAdded(frame);
    r.moveCenter(area.center());
    return r.topLeft();
}

void frmAbout::done(int result)
{
    centred_ = false;
    QDialog::done(result);
}

void frmAbout::resizeEvent(QResizeEvent* e)
{
    // Kept above the other windows whenever it is laid out, also on first showing.
    QDialog::resizeEvent(e);
    raise();
}

frmAbout* showAbout(QPointer<frmAbout>& slot, const AboutTexts& texts, QWidget*)
{
    // Owned by no table: any table may show it again, and it stays open
    // when the window of the table that made it goes.
    if (!slot)
        slot = new frmAbout(texts);
    // Closing only hides the window, so the slot stays filled and a later call shows it with its
    // first texts.
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void showAboutModal(const AboutTexts& texts, QWidget* owner)
{
    // If the owner is destroyed while the dialog runs, it takes the box with it; the QPointer then
    // turns null and the delete does nothing.
    QPointer<frmAbout> box = new frmAbout(texts, owner);
    platform::showModalDialog(*box);
    delete box;
}

} // namespace tablecontrols
