/*
 * Builds the start window and answers its events. The constructor gives ComProg the function that
 * wires a button, then buildWindow() creates the controls, with the program buttons taken from
 * programTable(). Button clicks come in through signals, while the two links, the moves of the tab
 * pages and the tool tip of the disabled button go through eventFilter(). LinkUnderlined is shared
 * by linkEvent() and the timer. Closing ends in Form_Unload(), which leaves the event loop.
 */
#include "programs/suitestart/app/start_window.h"

#include "programs/suitestart/app/decoration.h"
#include "programs/suitestart/app/program_table.h"

#include "common/core/locale_setting.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/ui/button_face.h"
#include "platform/ui/canvas_fonts.h"
#include "platform/ui/program_lookup.h"
#include "platform/ui/qt_color.h"
#include "platform/ui/shell.h"
#include "platform/ui/tab_pages.h"
#include "platform/ui/timer.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QUrl>

#include <utility>

namespace suitestart {

namespace {

// These values hold blue in the high byte and red in the low one, so this is a dark blue.
constexpr platform::ColorValue LinkColor = 0x00400000u;
constexpr platform::ColorValue ButtonGrey = 0x00C0C0C0u;
constexpr platform::ColorValue LineGrey = 0x00808080u;
// Where each page's frame stands in the tab control, in twips.
constexpr int FrameLeft = 120;
constexpr int FrameTop = 720;

const QString& windowCaption()
{
    static const QString caption = QStringLiteral(" Bramil Software - Startprogramm");
    return caption;
}

QFont arial(double size, bool bold)
{
    platform::FontSpec font;
    font.name = QStringLiteral("Arial");
    font.size = size;
    font.bold = bold;
    return platform::screenFont(font);
}

// Sets the Window and the Button role, so it serves plain widgets and push buttons alike. Without
// the automatic fill a plain widget would not paint the colour.
void setBackground(QWidget* w, platform::ColorValue bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, platform::toQColor(bgr));
    p.setColor(QPalette::Button, platform::toQColor(bgr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Colours set through the palette rather than a style sheet, which would
// start the style sheet machinery before the window is first shown. A label
// or a line fills no background.
void setForeground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// A shadowed title: the same text twice, the grey one a little lower right.
void addShadowedTitle(QWidget* parent, const QString& text, double size, int left, int top, int width, int height)
{
    // The shadow is created first because later siblings lie on top. Its offset of 45 twips is 3
    // pixels at 96 dpi.
    auto* shadow = new QLabel(text, parent);
    shadow->setFont(arial(size, true));
    setForeground(shadow, QColor(0xa0, 0xa0, 0xa0));
    platform::setTwipsGeometry(shadow, left + 45, top + 45, width, height);
    auto* title = new QLabel(text, parent);
    title->setFont(arial(size, true));
    setForeground(title, QColor(0x00, 0x00, 0x80));
    platform::setTwipsGeometry(title, left, top, width, height);
}

} // namespace

namespace {

// Line 1 the home page, line 2 the forum; a missing file or line leaves that link without an address.
QString addressLine(int line)
{
    QByteArray bytes;
    // Any result but Ok counts as having no address, so a link can never stop the window from
    // opening.
    if (platform::readRegularFile(platform::Context::instance().programFile(LinkAddressFile), bytes, 64 * 1024)
        != platform::FileRead::Ok)
        return QString();
    const QList<QByteArray> lines = bytes.split('\n');
    if (line >= lines.size())
        return QString();
    // Trimming also removes the carriage return that a Windows line end leaves after the split.
    const QString text = QString::fromLatin1(lines[line]).trimmed();
    // Only web addresses: anything else in the file leaves the link without one.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host is tested on its own because an address such as http:page can parse without one.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        ? text
        : QString();
}

} // namespace

QString Form1::homepageAddress() { return addressLine(0); }
QString Form1::forumAddress() { return addressLine(1); }

// The index is bound to each button when it is wired, so one handler serves them all. The buttons
// themselves are handed over by adopt() in buildWindow().
Form1::Form1()
    : ComProg([this](QPushButton* b, int index) {
        connect(b, &QPushButton::clicked, this, [this, index] { ComProg_Click(index); });
    })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(windowCaption());
    buildWindow();
}

Form1::~Form1() = default;

void Form1::buildWindow()
{
    // White behind the controls; the buttons keep the desktop's face.
    platform::fillWithOwnColour(*this, platform::toQColor(0x00FFFFFFu));
    // The size must be set before the background is drawn, since backgroundPicture() works from
    // size().
    platform::setTwipsSize(this, 15270, 11145);
    // Fixed border, no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedBorder(true);

    // Drawn once for this size and only copied in paintEvent(). The band of 2280 twips, 152 pixels
    // at 96 dpi, ends above the tab control at 2520.
    Picture = backgroundPicture(size(), devicePixelRatioF(), platform::twipsToPixels(2280));
    Logo = new QLabel(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    platform::setTwipsGeometry(Logo, 600, 480, 1500, 1500);
    // Needs the geometry set above, because the logo is drawn to the label's size. The frame
    // pictures below follow the same order.
    Logo->setPixmap(logoPicture(Logo->size(), devicePixelRatioF()));
    addShadowedTitle(this, QStringLiteral("Bramil Software"), 24, 2400, 480, 9000, 780);
    addShadowedTitle(this, QStringLiteral("Statik für das Bauwesen"), 14.25, 2400, 1440, 9000, 540);

    SSTab1 = new platform::TabPages(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setFont(arial(8.25, true));
    platform::setTwipsGeometry(SSTab1, 195, 2520, 14895, 7335);
    for (int page = 0; page < PageCount; ++page) {
        QWidget* p = SSTab1->addPage(pageCaption(page));
        auto* frame = new QGroupBox(p);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(page));
        // Must be stored before placeFrame(), which looks the frame up by its page.
        Frame1[page] = frame;
        placeFrame(page);
        auto* picture = new QLabel(frame);
        picture->setObjectName(QStringLiteral("FramePicture_%1").arg(page));
        platform::setTwipsGeometry(picture, 12960, 240, 1555, 6100);
        picture->setPixmap(framePicture(picture->size(), devicePixelRatioF()));
        FramePicture[page] = picture;
        // The page moves when the tab control lays it out below its tabs.
        p->installEventFilter(this);
    }

    // The frames have to exist by now: each button is a child of its page's frame, and left and
    // top count from there.
    for (const ProgramButton& b : programTable()) {
        auto* button = new QPushButton(b.caption, Frame1[b.page]);
        button->setObjectName(QStringLiteral("ComProg_%1").arg(b.index));
        button->setFont(arial(8.25, true));
        setBackground(button, ButtonGrey);
        button->setCursor(Qt::PointingHandCursor);
        // Entries without a file name are disabled here and so cannot be clicked.
        button->setEnabled(b.enabled());
        platform::setTwipsGeometry(button, b.left, b.top, b.width, ButtonHeight);
        // Filed under the table's index, not under its position in the loop.
        ComProg.adopt(b.index, button);
    }

    const char* decimalCaptions[] = {"Komma ein", "Komma aus"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(decimalCaptions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        platform::setTwipsGeometry(b, i == 0 ? 6000 : 7560, 10095, 1455, 375);
        // i is copied into the handler: 0 switches to the comma, 1 to the point.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = b;
    }

    auto makeLink = [this](const QString& text, int top) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(arial(9, true));
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setCursor(Qt::PointingHandCursor);
        // Without tracking, a label reports mouse moves only while a button is held down.
        l->setMouseTracking(true);
        platform::setTwipsGeometry(l, 1560, top, 1935, 255);
        // A QLabel has no clicked signal, so linkEvent() makes one out of the filtered press and
        // release.
        l->installEventFilter(this);
        setLinkColor(l, LinkColor);
        return l;
    };
    Label5 = makeLink(QStringLiteral("Homepage"), 10020);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = makeLink(QStringLiteral("Forum"), 10260);
    Label6->setObjectName(QStringLiteral("Label6"));
    // Read once while the window is built; a later change to the file takes effect at the next
    // start.
    HomepageAddress = homepageAddress();
    ForumAddress = forumAddress();

    Timer1 = new platform::FormTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &platform::FormTimer::Timer, this, [this] { Timer1_Timer(); });

    Line5 = new QFrame(this);
    Line5->setFrameShape(QFrame::HLine);
    setForeground(Line5, platform::toQColor(LineGrey));
    platform::setTwipsGeometry(Line5, 0, 10725, 15240, 15);

    Command4 = new QPushButton(QStringLiteral("Hilfe aufrufen"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Hilfe starten"));
    Command4->setEnabled(false);
    Command4->installEventFilter(this);
    platform::setTwipsGeometry(Command4, 0, 10740, 7650, 405);

    Command3 = new QPushButton(QStringLiteral("Ende"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Programm beenden"));
    platform::setTwipsGeometry(Command3, 7650, 10740, 7605, 405);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void Form1::ComProg_Click(int index)
{
    // Lets waiting events, such as the button's repaint, run before the program is started.
    platform::doEvents();
    // A button without an entry keeps the previous program's name.
    if (const QString name = programFileName(index); !name.isEmpty())
        ProgramFileName = name;
    // A program that is missing or will not start is passed over in silence.
    if (!ProgramFileName.isEmpty())
        platform::startSuiteProgram(ProgramFileName);
    platform::doEvents();
}

void Form1::Command1_Click(int index)
{
    // The comma is set at once; the point comes only after a warning.
    if (index == 0) {
        SetDecimalComma();
        return;
    }
    const int answer = platform::MsgBox(
        QStringLiteral("Die Umstellung auf den Punkt als Dezimaltrennzeichen ist nur notwendig, wenn die Ländereinstellung\n"
                       "nicht entsprechend eingestellt ist (Schweiz, USA  etc.). Komma wirklich ausschalten?"),
        platform::vbYesNo | platform::vbExclamation, QStringLiteral("Achtung"));
    // Only an explicit No stops the switch.
    if (answer != platform::vbNo)
        SetDecimalPoint();
}

void Form1::SetDecimalComma() { switchDecimal(QLatin1Char(',')); }
void Form1::SetDecimalPoint() { switchDecimal(QLatin1Char('.')); }

void Form1::switchDecimal(QChar decimal)
{
    // Success needs no message. A failure names the settings file, so the user can see which one
    // could not be written.
    if (common::saveLocaleSetting(decimal))
        return;
    platform::MsgBox(QStringLiteral("Das Dezimaltrennzeichen konnte nicht umgestellt werden:\n")
                         + QDir::toNativeSeparators(common::localeSettingPath()),
                     platform::vbCritical, QStringLiteral("Fehler"));
}

// The event loop is not left here but in Form_Unload().
void Form1::Command3_Click() { unload(platform::vbFormCode); }

// cancel stays as it came, so this handler never holds up the closing.
void Form1::Form_Unload(bool& cancel)
{
    (void)cancel;
    // Started programs run on; only this process ends.
    QCoreApplication::exit(0);
}

void Form1::Label5_Click() { openLink(HomepageAddress); }
void Form1::Label6_Click() { openLink(ForumAddress); }

void Form1::openLink(const QString& address)
{
    // Without an address, or without a browser, a click does nothing.
    if (!address.isEmpty())
        platform::openAddress(QUrl(address));
}

void Form1::Timer1_Timer()
{
    // With no link underlined, the tick ends before any position is looked up.
    if (!LinkUnderlined)
        return;
    // A supplied position source takes the place of the real cursor. It must give screen
    // coordinates, because the links are mapped to the screen below.
    const QPoint pointer = pointerPosition_ ? pointerPosition_() : QCursor::pos();
    for (QLabel* link : {Label5, Label6}) {
        const QPoint topLeft = link->mapToGlobal(QPoint(0, 0));
        // The edges count as inside.
        const bool inside = pointer.x() >= topLeft.x() && pointer.x() <= topLeft.x() + link->width()
                         && pointer.y() >= topLeft.y() && pointer.y() <= topLeft.y() + link->height();
        if (!inside) {
            setLinkUnderline(link, false);
            LinkUnderlined = false;
        }
    }
}

// A page's frame stands at its place in the tab control, tabs included,
// wherever the style puts the page below its tabs.
void Form1::placeFrame(int page)
{
    QGroupBox* frame = Frame1[page];
    // The frame's geometry counts from its page, so the page's own offset is taken off. If the
    // page starts 25 pixels down, 375 twips at 96 dpi, the frame goes to 720 - 375 = 345.
    const QPoint origin = frame->parentWidget()->mapTo(SSTab1, QPoint(0, 0));
    platform::setTwipsGeometry(frame, FrameLeft - platform::pixelsToTwips(origin.x()),
                               FrameTop - platform::pixelsToTwips(origin.y()), 14655, 6495);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Moving a frame does not move its page, so this cannot call itself again and again. The null
    // test covers the time while buildWindow() is still adding pages. The event then goes on as
    // usual.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        for (int page = 0; page < PageCount; ++page)
            if (Frame1[page] && watched == Frame1[page]->parentWidget())
                placeFrame(page);
    // The comparison makes the cast valid, as both are labels. Returning true keeps the event from
    // the label itself.
    if (watched == Label5 || watched == Label6)
        if (linkEvent(static_cast<QLabel*>(watched), event))
            return true;
    // A disabled button takes no pointer, so its tool tip never shows; the
    // window under it gets the request instead.
    if (watched == Command4 && event->type() == QEvent::ToolTip && !Command4->isEnabled()) {
        // Qt passes an ignored tool tip request on to the parent, while returning true keeps the
        // button from handling it.
        event->ignore();
        return true;
    }
    // Everything not dealt with above goes to the base class, so its own filtering keeps working.
    return platform::Form::eventFilter(watched, event);
}

// Gives a label the behaviour of a button: it changes colour on the press, changes back on the
// release and clicks if the release falls inside.
bool Form1::linkEvent(QLabel* link, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setLinkColor(link, platform::RGB(0, 160, 160));
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click neither colours the link nor
        // clicks it: the page opens once.
        linkDoubleClick_ = true;
        return true;
    case QEvent::MouseButtonRelease: {
        setLinkColor(link, LinkColor);
        // Reads and clears the flag in one step. A double click arrives as press, release, double
        // click, release: the first release opens the page, the second ends here, and the next
        // single click works again.
        if (std::exchange(linkDoubleClick_, false))
            return true;
        const auto* me = static_cast<QMouseEvent*>(event);
        // The label still gets the release when the pointer has been dragged off it, so leaving
        // the link before letting go calls the click off.
        if (link->rect().contains(me->position().toPoint()))
            link == Label5 ? Label5_Click() : Label6_Click();
        return true;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
        // The flag spares setting the font again at each mouse move.
        if (!LinkUnderlined) {
            setLinkUnderline(link, true);
            LinkUnderlined = true;
        }
        // The label still receives its enter and move events.
        return false;
    default:
        return false;
    }
}

// The picture was made at the window's size, so it covers the whole area. The controls are painted
// after it and lie on top.
void Form1::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, Picture);
}

void Form1::setLinkUnderline(QLabel* link, bool on)
{
    // Changes a copy of the label's own font, so face, size and weight stay as they are.
    QFont f = link->font();
    f.setUnderline(on);
    link->setFont(f);
}

void Form1::setLinkColor(QLabel* link, unsigned bgr)
{
    QPalette p = link->palette();
    // WindowText is the role in which a label draws its text; the other colours of the palette are
    // kept.
    p.setColor(QPalette::WindowText, platform::toQColor(bgr));
    link->setPalette(p);
}

} // namespace suitestart
