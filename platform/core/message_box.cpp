#include "platform/core/message_box.h"

#include "platform/core/context.h"

#include <cstdio>

namespace platform {

int MessageRequest::cancelResult() const
{
    switch (buttons()) {
    case vbOKCancel: return vbCancel;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel: return vbCancel;
    case vbYesNo: return vbNo;
    case vbRetryCancel: return vbCancel;
    default: return vbOK;
    }
}

int MsgBox(const QString& text, int style, const QString& title)
{
    const MessageRequest request{text, style, title};
    if (MessagePresenter* p = Context::instance().messagePresenter())
        return p->present(request);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    return request.cancelResult();
}

} // namespace platform
