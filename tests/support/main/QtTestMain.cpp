// gtest main for test programs that use widgets: one QApplication for the
// whole run, set up like the module's own.
#include "platform/Services.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    // Headless unless the caller chose a display platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    InitializeKit(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
