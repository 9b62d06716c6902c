#include "programs/planeframe/app/graphic_input_fields.h"

#include "programs/planeframe/model/messages.h"

#include "platform/core/context.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"
#include "platform/ui/zoom_frame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

namespace planeframe {

namespace {

class FieldFilter : public QObject {
public:
    FieldFilter(QLineEdit* field, FieldKeys keys) : QObject(field), field_(field), keys_(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, field_, [f = field_] {
                if (f)
                    f->selectAll();
            });
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Keys that edit through the clipboard or by a control character
            // are dropped like any other key that is no digit, sign or point.
            for (QKeySequence::StandardKey k : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy,
                                                QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
                if (key->matches(k))
                    return true;
            QString text = key->text();
            // Backspace, Delete and the moving and leaving keys still edit.
            if (text.size() == 1 && text.at(0).category() == QChar::Other_Control
                && !QStringView(u"\b\r\n\t\x1b\x7f").contains(text.at(0)))
                return true;
            if (text.isEmpty() || !text.at(0).isPrint() || key->modifiers() & Qt::ControlModifier)
                return false;
            if (!acceptFieldKey(keys_, text))
                return true;
            if (text != key->text()) {
                field_->insert(text);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> field_;
    FieldKeys keys_;
};

} // namespace

bool acceptFieldKey(FieldKeys keys, QString& text)
{
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    if (c.isDigit() && c.unicode() < 128)
        return true;
    if (c == QLatin1Char('.') || c == QLatin1Char(','))
        text = keys == FieldKeys::LocaleNumber ? QString(platform::Context::instance().decimalSeparator())
                                               : QStringLiteral(".");
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-');
}

QLineEdit* makeInputField(QWidget* parent, int maxLength, FieldKeys keys)
{
    auto* field = new QLineEdit(parent);
    platform::limitTypedLength(field, maxLength);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    field->setFont(f);
    field->installEventFilter(new FieldFilter(field, keys));
    return field;
}

void compactToolbar(QToolBar& toolbar)
{
    toolbar.setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; } QToolButton { padding: 1px; margin: 0px; font-size: 7pt; }"));
}

platform::StatusBar* addInputStatusBar(QWidget* parent, double top)
{
    auto* bar = new platform::StatusBar(parent);
    platform::setTwipsGeometry(bar, 0, top, 15465, 375);
    bar->addPanel(1440, platform::sbrText, QStringLiteral("Knoten Nr.: "));
    bar->addPanel(1800);
    bar->addPanel(1800);
    bar->addPanel(1800);
    bar->addPanel(1800, platform::sbrText, QString(), true);
    return bar;
}

std::unique_ptr<platform::ZoomFrame> makeInputZoom(platform::PictureBox& frame, platform::PictureBox& canvas,
                                                   platform::ScrollBar& horizontal, platform::ScrollBar& vertical)
{
    platform::ZoomRule rule;
    rule.growth = 1.15;
    rule.factorAfter = [](int) { return 1.15; };
    rule.maxSteps = 8;
    rule.limitMessage = [] { ShowMessage(2, 0); };
    return std::make_unique<platform::ZoomFrame>(frame, canvas, horizontal, vertical, rule);
}

} // namespace planeframe
