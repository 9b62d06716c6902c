#include "programs/crackwidth/app/remarks_dialog.h"

#include "platform/ui/keys.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace crackwidth {

namespace {
constexpr int kLineLength = 80;
}

Form2::Form2(std::array<QString, 3>& remarkLines, std::function<void()> changed)
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , lines_(remarkLines)
    , changed_(std::move(changed))
{
    setWindowTitle(QStringLiteral("  Bemerkungen zur Position"));
    setControlBox(false);
    platform::setTwipsSize(this, 10950, 1710);
    setFixedBorder(true);
    setShowInTaskbar(false);
    setKeyPreview(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    auto* frame1 = new QFrame(this);
    frame1->setFrameShape(QFrame::Box);
    platform::setTwipsGeometry(frame1, 120, 0, 10695, 1095);
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text3_%1").arg(i));
        platform::limitTypedLength(t, kLineLength);
        t->setFrame(false);
        t->setFont(courier);
        platform::setTwipsGeometry(t, 240, 240 + 240 * i, 10455, 255);
        Text3[i] = t;
    }
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    arial.setBold(true);
    ComBem = new QPushButton(QStringLiteral("Zurück"), this);
    ComBem->setToolTip(QStringLiteral("Zurück zum Hauptstr"));
    ComBem->setFont(arial);
    platform::setTwipsGeometry(ComBem, 9120, 1200, 1695, 375);
    Command1 = new QPushButton(QStringLiteral("Text löschen"), this);
    Command1->setToolTip(QStringLiteral("Texte löschen"));
    Command1->setFont(arial);
    platform::setTwipsGeometry(Command1, 7320, 1200, 1695, 375);
    setTabOrder(Text3[0], Text3[1]);
    setTabOrder(Text3[1], Text3[2]);
    setTabOrder(Text3[2], ComBem);
    setTabOrder(ComBem, Command1);
    connect(ComBem, &QPushButton::clicked, this, [this] { ComBem_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form2::Form_Load()
{
    centerOnScreen();
    for (int i = 0; i < 3; ++i)
        Text3[i]->setText(lines_[i]);
    Text3[0]->setFocus();
}

void Form2::showEvent(QShowEvent* e)
{
    platform::Form::showEvent(e);
    // The window manager gives a new tool window no keyboard focus of its
    // own: ask for it, so that typing goes to the first line at once.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        activateWindow();
        raise();
        Text3[0]->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void Form2::Form_Resize()
{
    setTopmost(true);
}

void Form2::Command1_Click()
{
    for (QLineEdit* t : Text3)
        t->clear();
}

void Form2::ComBem_Click()
{
    platform::doEvents();
    bool differs = false;
    for (int i = 0; i < 3; ++i) {
        differs = differs || lines_[i] != Text3[i]->text();
        lines_[i] = Text3[i]->text();
    }
    if (differs && changed_)
        changed_();
    unload();
}

int Form2::focusedLine() const
{
    QWidget* f = QApplication::focusWidget();
    for (int i = 0; i < 3; ++i)
        if (f == Text3[i])
            return i;
    return -1;
}

void Form2::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 13 && focusedLine() >= 0) {
        keyAscii = 0;
        focusNextField();
    }
}

void Form2::Form_KeyDown(int& keyCode, int)
{
    const int line = focusedLine();
    if (line < 0)
        return;
    if (keyCode == 38 && line > 0)
        Text3[line - 1]->setFocus();
    else if (keyCode == 40 && line < 2)
        Text3[line + 1]->setFocus();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    // The form sees every key first (key preview): a full line 1 or 2
    // passes the typing on to the next line.
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < 2; ++i) {
            if (watched != Text3[i])
                continue;
            // Every character but Backspace and Ctrl+Q counts, Escape too.
            const int ascii = platform::keyAsciiOf(static_cast<QKeyEvent*>(event));
            if (ascii == 0 || ascii == 8 || ascii == 17)
                break;
            if (Text3[i]->text().size() == kLineLength) {
                Text3[i + 1]->setFocus();
                return true;
            }
        }
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace crackwidth
