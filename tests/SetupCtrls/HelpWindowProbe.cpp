// Builds the setup frame on a screen of the size that HELP_PROBE_SCREEN names ("1024x768"),
// shows the help window and prints where its parts are: the big-screen enlargement depends on
// the screen, which a test process cannot change once its application has started.

#include "FrameStage.h"
#include "SetupCtrls/Frame/HelpForm.h"
#include "ui/core/Screen.h"
#include "ui/start/Start.h"
#include "ui/testing/OffscreenScreen.h"
#include "ui/testing/UiTest.h"

#include <cstdio>
#include <cstdlib>

// fontconfig keeps what it allocates while Qt first lays out text until the process ends;
// under the sanitizers LeakSanitizer would fail the probe for it, as in every test program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

void PrintBounds(const char* name, const ui::TControl& c) {
    std::printf("%s %d %d %d %d\n", name, c.Left(), c.Top(), c.Width(), c.Height());
}

} // namespace

int main(int argc, char** argv) {
    const char* screen = std::getenv("HELP_PROBE_SCREEN");
    int width = 0, height = 0;
    if (!screen || std::sscanf(screen, "%dx%d", &width, &height) != 2) {
        std::fputs("HELP_PROBE_SCREEN must name a screen size such as 1024x768\n", stderr);
        return 2;
    }
    ui::testing::UseOffscreenScreen(width, height);
    ui::Start(argc, argv);
    TFrameStage stage;
    stage.Supporter->BuildFrame();
    setupctrls::THelpForm* help = stage.Supporter->HelpForm();
    ui::testing::ShowAndWait(help);
    std::printf("screen %d %d\n", ui::Screen->Width(), ui::Screen->Height());
    std::printf("client %d %d\n", help->ClientWidth(), help->ClientHeight());
    PrintBounds("rich", *help->HelpRich);
    PrintBounds("start", *help->StartButton);
    return 0;
}
