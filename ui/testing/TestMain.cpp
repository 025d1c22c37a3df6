// The main of every test executable that uses the layer: the application object starts on
// Qt's off-screen platform unless a display platform is asked for. The platform offers the
// primary screen at ratio 1 and, to its right, screens at device pixel ratios 2 and 1.5, where
// ShowAtRatio puts the forms that a test paints at those ratios, and last a wide screen at ratio 1,
// where a test puts windows aside (SpareScreen): the platform hands the pointer to the first
// window it made under the pointer, not the topmost, so windows that take the pointer must not
// lie over one another.

#include "ui/start/Start.h"
#include "ui/testing/OffscreenScreen.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// fontconfig keeps what it allocates while Qt first lays out text until the process ends, and
// does not free it then; LeakSanitizer (the sanitizer build) would report that in every test.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) == "offscreen")
        ui::testing::UseOffscreenScreens({{800, 800, 1}, {800, 800, 2}, {800, 800, 1.5}, {1200, 800, 1}});
    testing::InitGoogleTest(&argc, argv);
    ui::Start(argc, argv);
    return RUN_ALL_TESTS();
}
