// Entry point of the display and window tests: they need a Qt application
// (run on the offscreen platform by CTest).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Without a display (as when CTest lists the tests) Qt's offscreen platform serves.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
