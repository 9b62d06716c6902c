#include "platform/testing/test_environment.h"

#include <QApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests run without a display, also during test discovery.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::test::installPerTestEnvironment();
    const int result = RUN_ALL_TESTS();
    // Qt's raster engine fills large pictures on threads of the global pool,
    // which otherwise may still be winding down when the leak check runs at
    // exit: their thread objects would then count as leaked.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
