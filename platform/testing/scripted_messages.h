#pragma once

#include "platform/core/message_box.h"

#include <QList>
#include <QString>

namespace platform::test {

// Asked before unsaved changes are given up (new file, open, close, end).
inline const QString kSaveQuestion = QStringLiteral("Soll die geöffnete Datei gesichert werden ?");

// Installs itself as the message presenter for its lifetime. Each expected
// message is answered in order; a message that was not expected, and an
// expectation that no message used, fail the running test.
class ScriptedMessages : public MessagePresenter {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Expects a message whose text contains textPart (empty: any text).
    ScriptedMessages& expect(const QString& textPart, int answer = vbOK);
    // Expects a message with exactly this text and title.
    ScriptedMessages& expectExactly(const QString& text, const QString& title, int answer = vbOK);

    const QList<MessageRequest>& shown() const { return shown_; }
    int pending() const { return int(expected_.size()); }

    int present(const MessageRequest& request) override;

private:
    struct Expected {
        QString text;
        QString title;
        bool exact = false;
        int answer = vbOK;
    };
    QList<Expected> expected_;
    QList<MessageRequest> shown_;
    MessagePresenter* previous_ = nullptr;
};

} // namespace platform::test
