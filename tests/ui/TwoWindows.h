#pragma once
// Two windows on screen, as the programs have them: a main form that keeps a panel of
// controls hidden, and a popup window that takes the panel in to show it. The tests of the
// standard controls make a control, move it between the two and give it real input there.

#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>

class TwoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainForm->SetBounds(20, 20, 400, 300);
        Popup->SetBounds(440, 20, 300, 240);
        Holder = new ui::TPanel(MainForm.get());
        Holder->SetBounds(0, 0, 280, 220);
        Holder->SetVisible(false);
        Holder->SetParent(MainForm.get());
        ui::testing::ShowAndWait(MainForm.get());
        ui::testing::ShowAndWait(Popup.get());
    }

    // A control of the main form, as code makes one: without a parent yet.
    template <class C> C* Make(int left = 10, int top = 10) {
        auto* control = new C(MainForm.get());
        control->SetLeft(left);
        control->SetTop(top);
        return control;
    }

    // The holder panel, with what it holds, goes from the main form into the popup and shows.
    void MoveHolderToPopup() {
        Holder->SetParent(Popup.get());
        Holder->SetVisible(true);
        ui::testing::ProcessEvents();
    }

    // Brings the form to the front, so that the focus can move within it.
    static void Activate(ui::TCustomForm* form) {
        form->BringToFront();
        ASSERT_TRUE(ui::testing::WaitUntil([&] { return form->Active(); }));
    }

    std::unique_ptr<ui::TForm> MainForm = std::make_unique<ui::TForm>(nullptr);
    std::unique_ptr<ui::TForm> Popup = std::make_unique<ui::TForm>(nullptr);
    ui::TPanel* Holder = nullptr; // hidden on the main form until MoveHolderToPopup
};
