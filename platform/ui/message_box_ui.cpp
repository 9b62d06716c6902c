#include "platform/ui/message_box_ui.h"

#include "platform/core/context.h"
#include "platform/ui/bring_forward.h"
#include "platform/ui/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

const char* kResultProperty = "bramilResult";

struct ButtonDef {
    int result;
    const char* text;
    QMessageBox::ButtonRole role;
};

std::vector<ButtonDef> buttonsFor(int buttons)
{
    switch (buttons) {
    case vbOKCancel:
        return {{vbOK, "OK", QMessageBox::AcceptRole}, {vbCancel, "Abbrechen", QMessageBox::RejectRole}};
    case vbAbortRetryIgnore:
        return {{vbAbort, "Abbrechen", QMessageBox::RejectRole}, {vbRetry, "Wiederholen", QMessageBox::AcceptRole},
            {vbIgnore, "Ignorieren", QMessageBox::AcceptRole}};
    case vbYesNoCancel:
        return {{vbYes, "Ja", QMessageBox::YesRole}, {vbNo, "Nein", QMessageBox::NoRole},
            {vbCancel, "Abbrechen", QMessageBox::RejectRole}};
    case vbYesNo:
        return {{vbYes, "Ja", QMessageBox::YesRole}, {vbNo, "Nein", QMessageBox::NoRole}};
    case vbRetryCancel:
        return {{vbRetry, "Wiederholen", QMessageBox::AcceptRole}, {vbCancel, "Abbrechen", QMessageBox::RejectRole}};
    default:
        return {{vbOK, "OK", QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon iconFor(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The texts break their lines where they mean to, for a box that widens up
// to most of the screen; the message box wraps at 500 pixels and would put
// the last word of a long line on a line of its own. The label is widened
// to the longest line, as far as the message box lets its text grow.
void keepLinesWhole(QMessageBox& box, const QString& text)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    box.ensurePolished();
    const QFontMetrics fm = label->fontMetrics();
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, fm.horizontalAdvance(line));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The box's own limit of its width, less the icon and the margins.
    const int hardLimit = std::min(screen->availableGeometry().width() - 480, 1000);
    const int room = hardLimit - 100;
    label->setMinimumWidth(std::clamp(longest + 4, 0, std::max(0, room)));
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const MessageRequest& request, QWidget* parent)
{
    // A parent makes the box transient for that window: the window manager
    // keeps it above, also when the greyed main window is clicked.
    auto box = std::make_unique<QMessageBox>(parent ? parent : dialogOwner());
    box->setIcon(iconFor(request.icon()));
    box->setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    box->setText(request.text);
    box->setTextFormat(Qt::PlainText);
    keepLinesWhole(*box, request.text);
    // Dialogs of the programs stay on top; their messages must show above them.
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The window manager keeps a box above the window it is transient for
    // only: that is the program's front window, which may be greyed and so
    // cannot be the box's parent.
    if (QWidget* front = frontWindow(box->parentWidget()); front && front != box->parentWidget()) {
        if (!front->windowHandle())
            front->winId();
        box->winId();
        if (QWindow* w = box->windowHandle())
            w->setTransientParent(front->windowHandle());
    }

    const std::vector<ButtonDef> defs = buttonsFor(request.buttons());
    const int defaultIndex = request.defaultButton();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        QPushButton* b = box->addButton(QString::fromUtf8(defs[i].text), defs[i].role);
        b->setProperty(kResultProperty, defs[i].result);
        if (int(i) == defaultIndex)
            box->setDefaultButton(b);
        // Escape and the close button give the box's cancel answer.
        if (defs[i].result == request.cancelResult())
            box->setEscapeButton(b);
    }
    if (!box->defaultButton() && !box->buttons().isEmpty())
        box->setDefaultButton(qobject_cast<QPushButton*>(box->buttons().constFirst()));
    // The keys belong to the box while it is open: a window of the program
    // that comes up meanwhile (the main window at start-up) would take them.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box.get(), [b = box.get()](QWindow* focused) {
        // A box opened over this one keeps its keys.
        const QWindow* modal = QGuiApplication::modalWindow();
        if (focused && b->isVisible() && focused != b->windowHandle() && (!modal || modal == b->windowHandle())) {
            b->raise();
            b->activateWindow();
        }
    });
    return box;
}

int messageBoxResult(const MessageRequest& request, const QAbstractButton* button)
{
    if (button) {
        const QVariant v = button->property(kResultProperty);
        if (v.isValid())
            return v.toInt();
    }
    return request.cancelResult();
}

int WidgetMessagePresenter::present(const MessageRequest& request)
{
    std::unique_ptr<QMessageBox> box = buildMessageBox(request);
    box->exec();
    return messageBoxResult(request, box->clickedButton());
}

void installMessageBoxes()
{
    static WidgetMessagePresenter presenter;
    Context::instance().setMessagePresenter(&presenter);
}

} // namespace platform
