// The main of every test executable that uses the layer: the application object starts on
// Qt's off-screen platform unless a display platform is asked for.

#include "ui/start/Start.h"

#include <cstdlib>
#include <gtest/gtest.h>

// fontconfig keeps what it allocates while Qt first lays out text until the process ends, and
// does not free it then; LeakSanitizer (the sanitizer build) would report that in every test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    ui::Start(argc, argv);
    return RUN_ALL_TESTS();
}
