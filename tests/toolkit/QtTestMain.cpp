// Entry point of the tests that need a Qt application: the same application
// class and process set-up as the program, on the offscreen platform with a
// desktop's screen (see CMakeLists.txt) unless the environment names
// another platform, and unscaled unless SKRZEVID_TEST_SCALE_FACTOR asks
// for a scale.
#include "qt/Application.h"
#include "qt/ReportingApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN);
    Application::useDevicePixels();
    // A run may ask for a scaled desktop, which the program turns off for
    // itself, to show what stays the same at another device pixel ratio.
    if (const QByteArray factor = qgetenv("SKRZEVID_TEST_SCALE_FACTOR"); !factor.isEmpty())
        qputenv("QT_SCALE_FACTOR", factor);
    ReportingApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
