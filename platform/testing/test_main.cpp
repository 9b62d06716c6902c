#include "platform/testing/test_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests run without a display, also during test discovery.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::test::installPerTestEnvironment();
    return RUN_ALL_TESTS();
}
