// The Windows backend's tests: GoogleTest's main with the backend installed, as the programs'
// start installs it, so that the graphics part reaches it.

#include "ui/win32/Backend.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ui::win32::InstallBackend();
    return RUN_ALL_TESTS();
}
