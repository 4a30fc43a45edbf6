// Entry point of the tests that need a Qt application: the same application
// class and process set-up as the program, on the offscreen platform unless
// the environment names another.
#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application::useDevicePixels();
    ReportingApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
