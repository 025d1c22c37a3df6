// Pastes into the text fields of the layer, by key through the real event path. A paste of
// nothing must be ignored (Qt's text edit crashed on it where no one owned the clipboard),
// while every real paste arrives as before and the field stays editable.

#include "ui/controls/ComboBox.h"
#include "ui/controls/Memo.h"
#include "ui/core/Form.h"
#include "ui/testing/UiTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace ui;
using namespace ui::testing;

class PasteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Memo = new TMemo(Form.get());
        Memo->SetParent(Form.get());
        Memo->Lines()->Clear();
        Combo = new TComboBox(Form.get());
        Combo->SetParent(Form.get());
        Combo->SetBounds(0, 100, 145, 21);
        Combo->SetText("");
        ShowAndWait(Form.get());
    }

    // Pastes with each paste key into each field; what each field then holds.
    std::vector<std::string> PasteEverywhere(const std::string& key) {
        std::vector<std::string> texts;
        for (TWinControl* field : {static_cast<TWinControl*>(Memo), static_cast<TWinControl*>(Combo)}) {
            field->SetFocus();
            PressKey(field, key);
            texts.push_back(field->Text());
        }
        return texts;
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TMemo* Memo = nullptr;
    TComboBox* Combo = nullptr;
};

TEST_F(PasteTest, TextOnTheClipboardArrivesInEveryField) {
    for (const char* key : {"Ctrl+V", "Shift+Ins"}) {
        SCOPED_TRACE(key);
        Memo->SetText("");
        Combo->SetText("");
        QGuiApplication::clipboard()->setText("pasted");
        EXPECT_EQ(PasteEverywhere(key), (std::vector<std::string>{"pasted", "pasted"}));
    }
}

TEST_F(PasteTest, APasteOfNothingIsIgnoredAndTheFieldsStayEditable) {
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    EXPECT_EQ(PasteEverywhere("Ctrl+V"), (std::vector<std::string>{"", ""}));
    TypeText(Memo, "typed");
    TypeText(Combo, "typed");
    EXPECT_EQ(Memo->Text(), "typed");
    EXPECT_EQ(Combo->Text(), "typed");
}

} // namespace
