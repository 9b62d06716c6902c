#include "platform/testing/scripted_messages.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

namespace platform::test {

ScriptedMessages::ScriptedMessages()
{
    previous_ = Context::instance().messagePresenter();
    Context::instance().setMessagePresenter(this);
}

ScriptedMessages::~ScriptedMessages()
{
    Context::instance().setMessagePresenter(previous_);
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected message was not shown: \"" << e.text.toStdString() << "\"";
}

ScriptedMessages& ScriptedMessages::expect(const QString& textPart, int answer)
{
    expected_.append({textPart, QString(), false, answer});
    return *this;
}

ScriptedMessages& ScriptedMessages::expectExactly(const QString& text, const QString& title, int answer)
{
    expected_.append({text, title, true, answer});
    return *this;
}

int ScriptedMessages::present(const MessageRequest& request)
{
    shown_.append(request);
    if (expected_.isEmpty()) {
        ADD_FAILURE() << "unexpected message: \"" << request.text.toStdString() << "\" (title \""
                      << request.title.toStdString() << "\")";
        return request.cancelResult();
    }
    const Expected e = expected_.takeFirst();
    if (e.exact) {
        EXPECT_EQ(request.text.toStdString(), e.text.toStdString());
        EXPECT_EQ(request.title.toStdString(), e.title.toStdString());
    } else if (!request.text.contains(e.text)) {
        ADD_FAILURE() << "message \"" << request.text.toStdString() << "\" does not contain \""
                      << e.text.toStdString() << "\"";
    }
    return e.answer;
}

} // namespace platform::test
