#include "common/ui/suite_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace common {

SuiteDialog::SuiteDialog()
    : platform::Form(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void SuiteDialog::showEvent(QShowEvent* e)
{
    // Before the window is mapped, so that it appears at its final width.
    if (!e->spontaneous())
        fitCaption(this);
    platform::Form::showEvent(e);
}

void fitCaption(QWidget* dialog)
{
    // The window manager's title font is unknown here and mostly larger than
    // ours (a third wider under openbox); the buttons and the icon take about
    // 90 pixels.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int need = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) * 4 / 3 + 90;
    const int grow = need - dialog->width();
    if (grow <= 0)
        return;
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->x() + grow / 2, child->y());
    if (dialog->minimumSize() == dialog->maximumSize())
        dialog->setFixedWidth(need);
    else
        dialog->resize(need, dialog->height());
    dialog->move(std::max(0, dialog->x() - grow / 2), dialog->y()); // same centre
}

namespace {

class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // After the focus event, which would place the cursor over the selection.
        if (e->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(o))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit* edit)
{
    edit->installEventFilter(new SelectAllOnFocus(edit));
}

} // namespace common
