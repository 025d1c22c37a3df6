// The dialogs the layer opens come up where the user can reach them: above a window that stays
// on top (the help window at a program's start, an open popup), which would otherwise cover
// them, and in the ordinary layer when no such window is shown.

#include "WhenShown.h"
#include "ui/core/Application.h"
#include "ui/core/Form.h"
#include "ui/core/SaveDialog.h"
#include "ui/graphics/Printer.h"
#include "ui/testing/UiTest.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace ui;
using ui::testing::WhenShown;

struct TDialogCase {
    const char* Name;
    // Opens the dialog and waits until it is answered.
    std::function<void()> Open;
};

void PrintTo(const TDialogCase& c, std::ostream* os) {
    *os << c.Name;
}

class ModalDialogTest : public ::testing::TestWithParam<std::tuple<TDialogCase, bool>> {
protected:
    // Whether the dialog, once up, stays on top; it is then cancelled.
    std::optional<bool> DialogStaysOnTop() {
        std::optional<bool> onTop;
        WhenShown<QDialog>([&](QDialog& dialog) {
            onTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            dialog.reject();
        });
        std::get<0>(GetParam()).Open();
        return onTop;
    }
};

TEST_P(ModalDialogTest, StaysOnTopJustWhenAWindowOfTheProgramDoes) {
    const bool helpShown = std::get<1>(GetParam());
    TForm help(nullptr);
    help.SetFormStyle(TFormStyle::fsStayOnTop);
    TForm main(nullptr);
    ui::testing::ShowAndWait(&main);
    if (helpShown)
        ui::testing::ShowAndWait(&help);
    EXPECT_EQ(DialogStaysOnTop(), helpShown);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ModalDialogTest,
    ::testing::Combine(::testing::Values(TDialogCase{"MessageBox",
                                                     [] {
                                                         Application->MessageBox("Text", "Caption", MB_OK);
                                                     }},
                                         TDialogCase{
                                             "SaveDialog",
                                             [] {
                                                 PromptForSaveFileName("Save", {{"PDF document", "pdf"}});
                                             }},
                                         TDialogCase{"PrintDialog",
                                                     [] {
                                                         TPrinter printer;
                                                         printer.Prompt("Print");
                                                     }}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<TDialogCase, bool>>& info) {
        return std::string(std::get<0>(info.param).Name) +
               (std::get<1>(info.param) ? "AboveAWindowOnTop" : "WithNoWindowOnTop");
    });

} // namespace
