#include "platform/ui/one_line_entries.h"

#include "platform/core/one_line_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform {

namespace {

constexpr const char* kWatched = "bramilOneLine";

void watch(QLineEdit* entry)
{
    if (entry->property(kWatched).toBool())
        return;
    entry->setProperty(kWatched, true);
    // Connected to the box itself, so it runs for a change made by the
    // program as for one made by the engineer.
    QObject::connect(entry, &QLineEdit::textChanged, entry, [entry] { keepOnOneLine(entry); });
    keepOnOneLine(entry);
}

// Every widget is polished once before it is first shown: a line edit is
// watched from then on, whoever created it (a combo box makes its own).
class OneLineEntries : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Polish)
            if (auto* entry = qobject_cast<QLineEdit*>(watched))
                watch(entry);
        return false;
    }
};

} // namespace

void keepOnOneLine(QLineEdit* entry)
{
    const QString text = entry->text();
    const QString line = onOneLine(text);
    if (line == text)
        return;
    const int cursor = int(onOneLine(text.left(entry->cursorPosition())).size());
    const bool modified = entry->isModified();
    entry->setText(line);
    entry->setModified(modified);
    entry->setCursorPosition(cursor);
}

void installOneLineEntries()
{
    static QPointer<OneLineEntries> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new OneLineEntries;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace platform
