#include "platform/testing/child_process.h"

#include "platform/core/context.h"
#include "platform/core/message_box.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::test {

int runInChild(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

namespace {
bool writeTo(const char* path, const QByteArray& text)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}
} // namespace

bool mountPrivateTmpfs(const QString& folder, int kib)
{
    if (!QDir().mkpath(folder))
        return false;
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeTo("/proc/self/setgroups", "deny");
        if (!writeTo("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
            || !writeTo("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1"))
            return false;
    }
    // Mounts made here stay in this process.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(kib) + "k";
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

bool fillFileSystem(const QString& folder)
{
    QFile f(folder + QStringLiteral("/filler"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    while (f.write(block) == block.size()) {
    }
    // Whatever fits of a single byte.
    while (f.write("x", 1) == 1) {
    }
    return true;
}

namespace {
class RecordedMessages : public MessagePresenter {
public:
    QStringList shown;
    int present(const MessageRequest& request) override
    {
        shown << request.text;
        return vbOK;
    }
};
} // namespace

int runOnFullTmpfs(const QString& folder, const std::function<bool()>& prepare,
    const std::function<int(const QStringList& shown)>& body)
{
    return runInChild([&] {
        if (!mountPrivateTmpfs(folder, 64))
            return kChildCannotRun;
        if (!prepare() || !fillFileSystem(folder))
            return 3;
        RecordedMessages messages;
        Context::instance().setMessagePresenter(&messages);
        return body(messages.shown);
    });
}

} // namespace platform::test
