// The main of the Windows backend's tests: installs the backend and starts the application, whose
// error reports fail the test that caused them instead of waiting for a click. Listing the tests
// (the build does it, with no display) starts nothing.

#include "Reports.h"

#include "ui/core/Application.h"
#include "ui/win32/Backend.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    ui::win32::InstallBackend();
    FailOnReports();
    ui::Application->Initialize(argc, argv);
    return RUN_ALL_TESTS();
}
