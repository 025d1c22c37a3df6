// The main of every test executable that uses the layer: the application object starts on
// Qt's off-screen platform unless a display platform is asked for.

#include "ui/Application.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    ui::Application->Initialize(argc, argv);
    return RUN_ALL_TESTS();
}
