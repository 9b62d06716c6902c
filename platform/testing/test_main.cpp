#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <dirent.h>

namespace {

// Whether a thread of Qt's pool still runs in the process: a pool thread that
// its pool has let go may still be ending (its thread data is freed last).
bool poolThreadLeft()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool left = false;
    while (const dirent* e = readdir(tasks)) {
        if (e->d_name[0] == '.')
            continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", e->d_name);
        if (std::FILE* f = std::fopen(path, "r")) {
            char name[32] = {};
            if (std::fgets(name, sizeof name, f) && std::strncmp(name, "Thread (pooled)", 15) == 0)
                left = true;
            std::fclose(f);
        }
        if (left)
            break;
    }
    closedir(tasks);
    return left;
}

} // namespace

int main(int argc, char** argv)
{
    // Tests run without a display, also during test discovery.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::test::installPerTestEnvironment();
    const int result = RUN_ALL_TESTS();
    // Qt's raster engine fills large pictures on threads of the global pool.
    // The leak check at exit would count the thread data of one still ending
    // as leaked: the pool is waited for, and then its threads until they are
    // gone (their waiting returns before they have quite ended).
    QThreadPool::globalInstance()->waitForDone();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (poolThreadLeft() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return result;
}
