/*
 * Builds a main form with a File menu and a configured supporter, and registers it with the
 * application once it is complete. The destructor clears the idle handler and the main form before
 * the Form member is destroyed. HookIdle is a separate step, so a test chooses when idle handling
 * begins.
 */
#include "FrameStage.h"

#include "ui/core/Application.h"

using namespace setupctrls;
using namespace ui;

TFrameStage::TFrameStage() : Form(std::make_unique<TForm>(nullptr)) {
    Form->SetBounds(0, 0, 640, 480);
    auto* menu = new TMainMenu(Form.get());
    FileMenu = new TMenuItem(Form.get());
    FileMenu->SetCaption("&File");
    auto* exit = new TMenuItem(Form.get());
    exit->SetCaption("&Exit");
    FileMenu->Add(exit);
    menu->Items()->Add(FileMenu);
    Form->SetMenu(menu);
    Supporter = new TSetupSupporter(Form.get());
    Supporter->SetCompanyName("Quorel");
    Supporter->SetCardNameA("MX-4820");
    Supporter->SetCardNameB("MX-4820");
    Supporter->SetCallHow("between 8 am and 5 pm Pacific Time at 1-888-555-0199");
    Supporter->SetbSeries(false);
    Application->SetMainForm(Form.get());
}

TFrameStage::~TFrameStage() {
    Application->OnIdle = nullptr;
    Application->SetMainForm(nullptr);
}

void TFrameStage::HookIdle() {
    HookFirstIdle(Supporter);
}
