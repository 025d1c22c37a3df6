// A form class binds a field to each named component of its stored form in Loaded, which runs
// after every component exists and before OnCreate fires, so that its OnCreate handler can use
// them all.

#include "ui/controls/Button.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"
#include "ui/forms/FormReader.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ui;

class TBoundForm : public TForm {
public:
    explicit TBoundForm(TComponent* AOwner) : TForm(AOwner) {
        RegisterHandler("FormCreate", &TBoundForm::FormCreate);
        ReadForm(*this, "BoundTestForm.form");
    }
    UI_CLASS(TBoundForm, TForm)

    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;

    // The fields that FormCreate found unset; absent until it ran.
    std::optional<std::vector<std::string>> UnsetAtCreate;

    void FormCreate(TObject*) {
        UnsetAtCreate.emplace();
        const std::vector<std::pair<const void*, const char*>> fields{
            {Panel1, "Panel1"}, {Button1, "Button1"}, {MainMenu1, "MainMenu1"}, {File1, "File1"}};
        for (const auto& [field, name] : fields)
            if (!field)
                UnsetAtCreate->push_back(name);
    }

protected:
    void Loaded() override {
        TForm::Loaded();
        Panel1 = FindRequired<TPanel>("Panel1");
        Button1 = FindRequired<TButton>("Button1");
        MainMenu1 = FindRequired<TMainMenu>("MainMenu1");
        File1 = FindRequired<TMenuItem>("File1");
    }
};

TEST(FormBinding, AnOnCreateHandlerSeesEveryNamedComponent) {
    const TBoundForm form(nullptr);
    ASSERT_TRUE(form.UnsetAtCreate.has_value()) << "OnCreate did not fire";
    EXPECT_EQ(*form.UnsetAtCreate, std::vector<std::string>{});
}

} // namespace
