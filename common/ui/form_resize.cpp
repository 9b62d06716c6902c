#include "common/ui/form_resize.h"

#include "platform/ui/main_form.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>
#include <optional>

namespace common {

namespace {

// The value of a control as a text; nothing for a control without one.
std::optional<QString> valueText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return QString::number(b->isChecked() ? 1 : 0);
    return std::nullopt;
}

// Widgets whose children are controls of the window, not parts of them.
bool isContainer(QWidget* w)
{
    return qobject_cast<QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject
        || w->metaObject() == &QWidget::staticMetaObject || qobject_cast<QTabWidget*>(w);
}

} // namespace

QStringList rcbeamFrameCaptions()
{
    return {QString(), QStringLiteral("Taste F6 = feldweise sortieren"), QString(),
        QStringLiteral("max. 8 Zeilen (wird automatisch geprüft)")};
}

QStringList steelbeamFrameCaptions()
{
    return {QString(), QString(), QStringLiteral("Taste F6 = feldweise sortieren"), QString(),
        QStringLiteral("max. 8 Zeilen (wird automatisch geprüft)")};
}

FormResize::FormResize(QStringList frameCaptions, bool scalesTabs)
    : captions_(std::move(frameCaptions))
    , compareCaptions_(!captions_.isEmpty())
    , scalesTabs_(scalesTabs)
{
}

void FormResize::setForm(QWidget* form)
{
    form_ = form;
    if (!form)
        return;
    recording_ = inner();
    RecordControls(form);
}

FormResize::InnerSize FormResize::inner() const
{
    QWidget* form = form_.data();
    if (!form)
        return {};
    auto* main = qobject_cast<platform::MainForm*>(form);
    if (!main)
        return {platform::twipsWidth(form), platform::twipsHeight(form), 0};
    // A window resized before it is shown has not yet laid out its client
    // area for that size.
    int menu = 0;
    if (QLayout* l = main->layout()) {
        l->invalidate();
        l->activate();
        if (const QWidget* m = l->menuBar(); m && !m->isHidden())
            menu = m->geometry().bottom() + 1;
    }
    // Everything below the menu bar, the toolbar and status bar strips
    // included; the client area starts below the toolbar.
    return {platform::twipsWidth(form), platform::pixelsToTwips(std::max(0, form->height() - menu)),
            platform::pixelsToTwips(main->client()->y() - menu)};
}

bool FormResize::isClientArea(const QWidget* w) const
{
    const auto* main = qobject_cast<const platform::MainForm*>(form_.data());
    return main && w && w == main->client();
}

bool FormResize::leftOut(QWidget* w) const
{
    if (qobject_cast<QToolBar*>(w) || qobject_cast<QStatusBar*>(w) || qobject_cast<platform::StatusBar*>(w))
        return true;
    if (!scalesTabs_ && qobject_cast<QTabWidget*>(w))
        return true;
    if (compareCaptions_) {
        const std::optional<QString> value = valueText(w);
        if (value && captions_.contains(*value))
            return true;
    }
    return false;
}

void FormResize::RecordControls(QWidget* container)
{
    QList<QWidget*> children;
    if (auto* tabs = qobject_cast<QTabWidget*>(container)) {
        // The pages belong to the tab control; their controls are the window's.
        for (int i = 0; i < tabs->count(); ++i)
            RecordControls(tabs->widget(i));
        return;
    }
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children << w;
    const auto* main = qobject_cast<platform::MainForm*>(container);
    // A control of the client area counts its top from the toolbar's top.
    const double shift = isClientArea(container) ? recording_.clientTop : 0;
    for (QWidget* w : children) {
        // A menu entry has no place of its own; a main window's client area
        // is no control of its own, its controls are recorded.
        if (qobject_cast<QMenuBar*>(w))
            continue;
        if (main && w == main->client()) {
            RecordControls(w);
            continue;
        }
        if (!leftOut(w))
            AddControl(w, platform::twipsLeft(w), platform::twipsTop(w) + shift, platform::twipsWidth(w),
                       platform::twipsHeight(w));
        if (isContainer(w))
            RecordControls(w);
    }
}

void FormResize::AddControl(QWidget* control, double left, double top, double width, double height)
{
    const double W = recording_.width;
    const double H = recording_.height;
    // Percentages need an inner size; an empty window records nothing.
    if (W <= 0 || H <= 0)
        return;
    layouts_.push_back({control, float(width * 100 / W), float(height * 100 / H), float(top * 100 / H), float(left * 100 / W)});
}

void FormResize::Resize()
{
    const InnerSize now = inner();
    const double W = now.width;
    const double H = now.height;
    for (const ControlLayout& c : layouts_) {
        if (!c.Control)
            continue;
        const double shift = isClientArea(c.Control->parentWidget()) ? now.clientTop : 0;
        // A combo box keeps its height: its list sets it, not the window.
        const double height = qobject_cast<QComboBox*>(c.Control) ? platform::twipsHeight(c.Control) : H * c.Height / 100;
        platform::setTwipsGeometry(c.Control, W * c.Left / 100, H * c.Top / 100 - shift, W * c.Width / 100, height);
    }
}

} // namespace common
