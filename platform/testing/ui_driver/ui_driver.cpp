// A Qt generic plugin that drives a real program through its own windows, so
// that a test can run the unchanged executable and use it as a user would.
// The steps come from BRAMIL_UI_STEPS, separated by ';':
//   button:<caption or tool tip>  clicks an enabled, visible button
//   menu:<caption>                 triggers an enabled menu command
//   tool:<tool tip>                clicks an enabled tool-bar button
//   frame                          closes the main window as its frame does
//   colours:<window>,<button>      gives the desktop these window and
//                                  button-face colours ("#faf0c8,#96c8a0")
//   face                           prints "ui driver: face <button> <window>
//                                  <other>": how many points of the main
//                                  window where no control stands show the
//                                  button face, the window colour, another
//   exit                           ends the process at once, with code 0
//   shown:<title>                  waits for a shown, active window with that title
//   gone:<title>                   waits until no window with that title is shown
//   close:<title>                  the window system's close request to that
//                                  window (its close box, Alt+F4)
//   requested:<title>              waits until a close request of the window
//                                  system (the close step, the window
//                                  manager's Alt+F4) has reached a window
//                                  with that title and has been handled
//   tab:<caption>                  shows the page of that caption of a tab control
//   state:<caption>                prints "ui driver: <caption> is on|off" for
//                                  a shown check box or option button
//   quit                           the same as exit
//   keys:<xdotool arguments>       runs xdotool with them ("type 12", "key Tab",
//                                  "key alt+F4"): keys from the X server to
//                                  the window that has the focus, on a real display;
//                                  the next step comes after xdotool has ended
//                                  and the program has the events it caused
//   focus                          prints "ui driver: focus <window>: <text>",
//                                  the active window's title and the text of
//                                  the box that has the keys, and "ui driver:
//                                  keys in <window>: <control>", the caption
//                                  of that box (of the button, option or list)
//   file:<path>                    chooses that file in the open file dialog
//   covered:<button>               prints "ui driver: <button> covered by
//                                  <window>" for each of the program's windows
//                                  that the window manager stacks over the
//                                  button's window and that overlaps the
//                                  button, or "ui driver: <button> uncovered"
//                                  (a button whose window the window manager
//                                  does not list ends the process with code 3)
//   stacking                       prints "ui driver: stacking <titles>", the
//                                  program's shown windows as the window
//                                  manager stacks them, lowest first, each
//                                  title between | and |
// Every close request of the window system that reaches a window is printed
// as "ui driver: <title> pressed <button>" for each button pressed while it
// is handled (caption or tool tip), or "... pressed nothing".
// Each step waits until its target can be used (a disabled window cannot)
// and is printed as "ui driver: <step>" when it runs. After the last step the
// program must end by itself; a step that finds nothing for 20 s ends the
// process with code 3 after naming the step, and so does a step whose tool
// (xdotool, xprop) fails.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

QString plain(QString s)
{
    return s.remove(QLatin1Char('&')).trimmed();
}

bool usable(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->window()->isVisible();
}

using Action = std::function<void()>;

Action clickButton(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
            if (usable(b) && (plain(b->text()) == name || b->toolTip() == name) && !qobject_cast<QToolButton*>(b))
                return [p = QPointer<QAbstractButton>(b)] { if (p) p->click(); };
    return {};
}

Action triggerMenu(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!usable(top) || !top->findChild<QMenuBar*>())
            continue;
        QList<QAction*> actions = top->findChild<QMenuBar*>()->actions(); // commands on the bar itself
        for (QMenu* m : top->findChildren<QMenu*>())
            actions += m->actions();
        for (QAction* a : actions)
            if (a->isEnabled() && a->isVisible() && !a->menu() && plain(a->text()) == name)
                return [p = QPointer<QAction>(a)] { if (p) p->trigger(); };
    }
    return {};
}

Action clickTool(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QToolBar* bar : top->findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                if (a->toolTip() == name)
                    if (auto* b = qobject_cast<QAbstractButton*>(bar->widgetForAction(a)); usable(b))
                        return [p = QPointer<QAbstractButton>(b)] { if (p) p->click(); };
    return {};
}

Action closeMainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (usable(top) && top->findChild<QMenuBar*>())
            return [p = QPointer<QWidget>(top)] { if (p) p->close(); };
    return {};
}

// The desktop colours given by the "colours" step.
QColor givenWindowColour;
QColor givenButtonColour;

Action giveColours(const QString& colours)
{
    const QColor window(colours.section(QLatin1Char(','), 0, 0));
    const QColor button(colours.section(QLatin1Char(','), 1, 1));
    if (!window.isValid() || !button.isValid())
        return {};
    return [window, button] {
        givenWindowColour = window;
        givenButtonColour = button;
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::Button, button);
        QApplication::setPalette(p);
    };
}

// A point shows the window's own background where no control stands, or
// only a bare container that paints nothing.
bool bare(const QWidget* w)
{
    return !w || (w->metaObject() == &QWidget::staticMetaObject && !w->autoFillBackground());
}

Action reportFace()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || !top->findChild<QMenuBar*>())
            continue;
        return [p = QPointer<QWidget>(top)] {
            if (!p)
                return;
            const QImage image = p->grab().toImage();
            int button = 0;
            int window = 0;
            int other = 0;
            for (int y = 0; y < p->height(); y += 6)
                for (int x = 0; x < p->width(); x += 6) {
                    if (!bare(p->childAt(x, y)))
                        continue;
                    const QColor c = image.pixelColor(x, y);
                    if (c == givenButtonColour)
                        ++button;
                    else if (c == givenWindowColour)
                        ++window;
                    else
                        ++other;
                }
            std::fprintf(stderr, "ui driver: face %d %d %d\n", button, window, other);
            std::fflush(stderr);
        };
    }
    return {};
}

QWidget* shownWindow(const QString& title)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowHandle() && plain(top->windowTitle()) == title)
            return top;
    return nullptr;
}

// Ends the process with code 3, naming the step and what went wrong.
[[noreturn]] void failStep(const QString& step, const QString& why)
{
    std::fprintf(stderr, "ui driver: step %s failed: %s\n", qPrintable(step), qPrintable(why));
    std::fflush(stderr);
    std::_Exit(3);
}

// Runs a tool to its end; one that cannot start, hangs or fails ends the
// process. Its standard output is returned.
QByteArray runTool(const QString& step, const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000))
        failStep(step, program + QStringLiteral(" did not end: ") + p.errorString());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        failStep(step, program + QStringLiteral(" ended with status %1: ").arg(p.exitCode())
                           + QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    return p.readAllStandardOutput();
}

// The window is there for the next step once it has the keys: a step that
// types or asks for the focus must not run before.
Action waitShown(const QString& title)
{
    QWidget* w = shownWindow(title);
    if (!w || !w->isActiveWindow())
        return {};
    return [] {};
}

Action waitGone(const QString& title)
{
    if (shownWindow(title))
        return {};
    return [] {};
}

Action requestClose(const QString& title)
{
    QWidget* w = shownWindow(title);
    if (!w)
        return {};
    return [p = QPointer<QWidget>(w)] {
        if (p)
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(p->windowHandle());
    };
}

// The titles of the windows a close request of the window system reached,
// once it was handled; each is taken by the step that waits for it.
QStringList closeRequestsHandled;

// Prints the buttons pressed while the close request that reached `window`
// is handled: said as a button goes down, before its own click handler,
// which may close the window in a loop of its own.
void watchCloseRequest(QWidget* window)
{
    const QString title = plain(window->windowTitle());
    auto pressed = std::make_shared<bool>(false);
    auto watching = std::make_shared<QList<QMetaObject::Connection>>();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QString name = plain(b->text()).isEmpty() ? b->toolTip().trimmed() : plain(b->text());
        *watching << QObject::connect(b, &QAbstractButton::pressed, b, [pressed, title, name] {
            *pressed = true;
            std::fprintf(stderr, "ui driver: %s pressed %s\n", qPrintable(title), qPrintable(name));
            std::fflush(stderr);
        });
    }
    QTimer::singleShot(0, [pressed, watching, title] {
        for (const QMetaObject::Connection& c : *watching)
            QObject::disconnect(c);
        if (!*pressed)
            std::fprintf(stderr, "ui driver: %s pressed nothing\n", qPrintable(title));
        std::fflush(stderr);
        closeRequestsHandled << title;
    });
}

Action waitCloseRequest(const QString& title)
{
    if (!closeRequestsHandled.contains(title))
        return {};
    closeRequestsHandled.removeOne(title);
    return [] {};
}

Action showPage(const QString& caption)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QTabWidget* tabs : top->findChildren<QTabWidget*>())
            if (usable(tabs))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->isTabEnabled(i) && plain(tabs->tabText(i)) == caption)
                        return [p = QPointer<QTabWidget>(tabs), i] { if (p) p->setCurrentIndex(i); };
    return {};
}

Action printState(const QString& caption)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
            if (b->isCheckable() && usable(b) && plain(b->text()) == caption)
                return [caption, on = b->isChecked()] {
                    std::fprintf(stderr, "ui driver: %s is %s\n", qPrintable(caption), on ? "on" : "off");
                    std::fflush(stderr);
                };
    return {};
}

// Set while a step waits for the window system, so that no other step runs
// in the events it lets through.
bool syncing = false;

Action runXdotool(const QString& args)
{
    return [args] {
        syncing = true;
        runTool(QStringLiteral("keys:") + args, QStringLiteral("xdotool"), args.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // The server has the keys once xdotool has ended; the round trip
        // brings the events they caused here, ahead of the next step.
        QGuiApplication::sync();
        syncing = false;
    };
}

// The label nearest to a box without a caption of its own: on its row to its
// left, or in its column above it (a table of boxes has both).
QString nearestLabel(const QWidget* w, bool onRow)
{
    const QRect box(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QLabel* best = nullptr;
    int bestDistance = 0;
    for (const QLabel* l : w->window()->findChildren<QLabel*>()) {
        if (!l->isVisible() || plain(l->text()).isEmpty())
            continue;
        const QRect r(l->mapTo(w->window(), QPoint(0, 0)), l->size());
        const bool placed = onRow ? r.right() <= box.left() + 2 && r.center().y() >= box.top() && r.center().y() <= box.bottom()
                                  : r.bottom() <= box.top() + 2 && box.center().x() >= r.left() && box.center().x() <= r.right();
        const int distance = onRow ? box.left() - r.right() : box.top() - r.bottom();
        if (placed && (!best || distance < bestDistance)) {
            best = l;
            bestDistance = distance;
        }
    }
    return best ? plain(best->text()) : QString();
}

// What a control that has the keys is called: a box by its caption (after
// the label of its row, if any), else by the labels of its row and column; a button or option by its caption or tool
// tip; a list by its chosen entry.
QString controlName(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return plain(b->text()).isEmpty() ? b->toolTip().trimmed() : plain(b->text());
    if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable())
        return QStringLiteral("list ") + plain(c->currentText());
    if (const QWidget* box = w->parentWidget(); box && !box->isWindow() && box->focusProxy() == w)
        for (const QObject* o : box->children())
            if (const auto* l = qobject_cast<const QLabel*>(o); l && l->isVisibleTo(box) && !plain(l->text()).isEmpty()) {
                const QString row = nearestLabel(box, true);
                return row.isEmpty() ? plain(l->text()) : row + QLatin1Char(' ') + plain(l->text());
            }
    const QString row = nearestLabel(w, true);
    const QString column = nearestLabel(w, false);
    if (row.isEmpty() && column.isEmpty())
        return QString::fromLatin1(w->metaObject()->className());
    return row + QStringLiteral(" / ") + column;
}

Action printFocus()
{
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return {};
    return [title = plain(active->windowTitle())] {
        QWidget* focus = QApplication::focusWidget();
        const auto* box = qobject_cast<QLineEdit*>(focus);
        std::fprintf(stderr, "ui driver: focus %s: %s\n", qPrintable(title),
                     box ? qPrintable(box->text()) : "(no box)");
        std::fprintf(stderr, "ui driver: keys in %s: %s\n", qPrintable(title), qPrintable(controlName(focus)));
        std::fflush(stderr);
    };
}

Action chooseFile(const QString& path)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible())
            return [p = QPointer<QFileDialog>(d), path] {
                if (!p)
                    return;
                // The name typed in, as a user would: the list of the folder
                // is filled later, so a selection in it could miss.
                if (auto* name = p->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                else
                    p->selectFile(path);
                QMetaObject::invokeMethod(p.data(), "accept");
            };
    return {};
}

// The program's shown windows, lowest first, as the window manager stacks them.
QList<QWidget*> stackedWindows(const QString& step)
{
    const QString out = QString::fromLocal8Bit(
        runTool(step, QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
    QList<QWidget*> windows;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(out); it.hasNext();) {
        const WId id = it.next().captured(0).toULongLong(nullptr, 16);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowHandle() && top->internalWinId() == id)
                windows << top;
    }
    return windows;
}

Action printStacking()
{
    return [] {
        QString line;
        for (const QWidget* w : stackedWindows(QStringLiteral("stacking")))
            line += QStringLiteral("|") + plain(w->windowTitle()) + QStringLiteral("|");
        std::fprintf(stderr, "ui driver: stacking %s\n", qPrintable(line));
        std::fflush(stderr);
    };
}

Action printCovered(const QString& name)
{
    QAbstractButton* button = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
            if (b->isVisible() && top->isVisible() && (plain(b->text()) == name || b->toolTip() == name))
                button = b;
    if (!button)
        return {};
    return [p = QPointer<QAbstractButton>(button), name] {
        if (!p)
            return;
        const QRect area(p->mapToGlobal(QPoint(0, 0)), p->size());
        const QString step = QStringLiteral("covered:") + name;
        const QList<QWidget*> windows = stackedWindows(step);
        const qsizetype own = windows.indexOf(p->window());
        if (own < 0)
            failStep(step, QStringLiteral("the window manager does not list the window of the button"));
        bool covered = false;
        for (qsizetype i = own + 1; i < windows.size(); ++i)
            if (windows[i]->frameGeometry().intersects(area)) {
                covered = true;
                std::fprintf(stderr, "ui driver: %s covered by %s\n", qPrintable(name),
                             qPrintable(plain(windows[i]->windowTitle())));
            }
        if (!covered)
            std::fprintf(stderr, "ui driver: %s uncovered\n", qPrintable(name));
        std::fflush(stderr);
    };
}

class UiDriver : public QObject {
public:
    explicit UiDriver(const QStringList& steps)
        : steps_(steps)
    {
        timer_.setInterval(200);
        connect(&timer_, &QTimer::timeout, this, &UiDriver::tick);
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            timer_.start();
            waited_.start();
        });
    }

protected:
    // Sees each close request of the window system before the window does.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Close && e->spontaneous() && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            watchCloseRequest(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void tick()
    {
        if (syncing)
            return;
        if (next_ >= steps_.size()) {
            timer_.stop();
            return;
        }
        const QString step = steps_[next_];
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        const QString name = step.section(QLatin1Char(':'), 1);
        Action act;
        if (kind == QLatin1String("button"))
            act = clickButton(name);
        else if (kind == QLatin1String("menu"))
            act = triggerMenu(name);
        else if (kind == QLatin1String("tool"))
            act = clickTool(name);
        else if (kind == QLatin1String("frame"))
            act = closeMainWindow();
        else if (kind == QLatin1String("colours"))
            act = giveColours(name);
        else if (kind == QLatin1String("face"))
            act = reportFace();
        else if (kind == QLatin1String("shown"))
            act = waitShown(name);
        else if (kind == QLatin1String("gone"))
            act = waitGone(name);
        else if (kind == QLatin1String("close"))
            act = requestClose(name);
        else if (kind == QLatin1String("requested"))
            act = waitCloseRequest(name);
        else if (kind == QLatin1String("tab"))
            act = showPage(name);
        else if (kind == QLatin1String("state"))
            act = printState(name);
        else if (kind == QLatin1String("keys"))
            act = runXdotool(name);
        else if (kind == QLatin1String("focus"))
            act = printFocus();
        else if (kind == QLatin1String("file"))
            act = chooseFile(name);
        else if (kind == QLatin1String("stacking"))
            act = printStacking();
        else if (kind == QLatin1String("covered"))
            act = printCovered(name);
        else if (kind == QLatin1String("exit") || kind == QLatin1String("quit"))
            act = [] { std::_Exit(0); };
        if (act) {
            // Run outside this timer's event: a message box the step opens
            // waits in its own event loop, and the polling must go on in it.
            ++next_;
            waited_.restart();
            std::fprintf(stderr, "ui driver: %s\n", qPrintable(step));
            std::fflush(stderr);
            QTimer::singleShot(0, this, act);
            return;
        }
        if (waited_.elapsed() > 20000) {
            std::fprintf(stderr, "ui driver: nothing to use for step %s\n", qPrintable(step));
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    QStringList steps_;
    qsizetype next_ = 0;
    QTimer timer_;
    QElapsedTimer waited_;
};

} // namespace

class UiDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ui_driver.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        if (key.compare(QLatin1String("bramiluidriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        const QStringList steps = qEnvironmentVariable("BRAMIL_UI_STEPS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        return new UiDriver(steps);
    }
};

#include "ui_driver.moc"
