// Every class of the layer names itself exactly, since the programs tell a class apart from
// the classes derived from it by its name.

#include "ui/Application.h"
#include "ui/Bitmap.h"
#include "ui/ClassRegistry.h"
#include "ui/CustomPanel.h"
#include "ui/Form.h"
#include "ui/GraphicControl.h"
#include "ui/JPEGImage.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/Strings.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace ui;

// Checks that objects report their own class name along three routes: built directly from the C++
// type, reached through the global Application, and created by the class registry from a name.
// Each ClassCase pairs an expected name with a factory, so that one test body serves classes whose
// constructors differ. The registry tests need only the name as parameter, since the lookup
// supplies the creating function.
struct ClassCase {
    const char* Name;
    std::function<std::unique_ptr<TObject>()> Make;
};

template <class T> ClassCase Case(const char* name) {
    return {name, [] {
                // A class that can be built from an owner pointer gets a null owner, the others
                // are default constructed. The test is made at compile time, since the branch not
                // taken might not compile for T.
                if constexpr (std::is_constructible_v<T, TComponent*>)
                    return std::unique_ptr<TObject>(new T(nullptr));
                else
                    return std::unique_ptr<TObject>(new T);
            }};
}

class ClassNameTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassNameTest, IsTheClassOwnName) {
    // The temporary object lives to the end of the full expression, so the comparison is done
    // before it is destroyed.
    EXPECT_EQ(GetParam().Make()->ClassName(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ClassNameTest,
    ::testing::Values(Case<TPersistent>("TPersistent"), Case<TComponent>("TComponent"),
                      Case<TControl>("TControl"), Case<TGraphicControl>("TGraphicControl"),
                      Case<TWinControl>("TWinControl"), Case<TCustomPanel>("TCustomPanel"),
                      Case<TPanel>("TPanel"), Case<TCustomForm>("TCustomForm"), Case<TForm>("TForm"),
                      Case<TMenu>("TMenu"), Case<TMainMenu>("TMainMenu"), Case<TMenuItem>("TMenuItem"),
                      Case<TCanvas>("TCanvas"), Case<TPen>("TPen"), Case<TBrush>("TBrush"),
                      Case<TFont>("TFont"), Case<TBitmap>("TBitmap"), Case<TJPEGImage>("TJPEGImage"),
                      Case<TPicture>("TPicture"), Case<TStringList>("TStringList")),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ClassNameTest, TheApplicationNamesItself) {
    EXPECT_EQ(Application->ClassName(), "TApplication");
}

// A stored form names the class to create; what it gets must be exactly that class.
class RegisteredClassTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RegisteredClassTest, CreatesAnObjectOfThatExactClass) {
    const TClassInfo* info = TClassRegistry::Find(GetParam());
    // A fatal assertion, since the next lines call through info; an entry without a Create
    // function counts as not registered.
    ASSERT_TRUE(info && info->Create) << GetParam() << " is not registered";
    // The test never deletes the created object itself, but leaves it to this owner.
    TComponent owner(nullptr);
    EXPECT_EQ(info->Create(&owner)->ClassName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(StoredForms, RegisteredClassTest,
                         ::testing::Values("TComponent", "TControl", "TGraphicControl", "TWinControl",
                                           "TCustomPanel", "TPanel", "TCustomForm", "TForm", "TMenu",
                                           "TMainMenu", "TMenuItem"));

} // namespace
