// Ownership, names and references of TComponent.

#include "ui/core/Component.h"
#include "ui/base/Exception.h"
#include "ui/core/CustomPanel.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;

// Writes its destruction into a shared log.
class TLogged : public TComponent {
public:
    // Keeps only a reference to the log, so the log has to outlive the component.
    TLogged(TComponent* owner, const std::string& name, std::vector<std::string>& log)
        : TComponent(owner), FLog(log) {
        SetName(name);
    }
    // Runs before the destructor of TComponent, so the name can still be read here.
    ~TLogged() override { FLog.push_back("destroy " + Name()); }

private:
    std::vector<std::string>& FLog;
};

TEST(ComponentTest, OwnerDestroysWhatItOwnsLastFirst) {
    std::vector<std::string> log;
    auto owner = std::make_unique<TComponent>(nullptr);
    // The pointers are not kept, because passing an owner hands the duty of deleting to it.
    new TLogged(owner.get(), "A", log);
    new TLogged(owner.get(), "B", log);
    new TLogged(owner.get(), "C", log);
    owner.reset();
    const std::vector<std::string> expected{"destroy C", "destroy B", "destroy A"};
    EXPECT_EQ(log, expected);
}

TEST(ComponentTest, DestroyedComponentLeavesItsOwner) {
    std::vector<std::string> log;
    // Declared after the log and so destroyed before it: A and C still write into the log when
    // this owner goes at the end of the test.
    TComponent owner(nullptr);
    auto* a = new TLogged(&owner, "A", log);
    auto* b = new TLogged(&owner, "B", log);
    auto* c = new TLogged(&owner, "C", log);
    // Removing the middle one of three shows that the rest keep their order and close the gap: c
    // moves from index 2 to 1.
    delete b;
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1), c);
    EXPECT_EQ(owner.FindComponent("B"), nullptr);
    const std::vector<std::string> expected{"destroy B"};
    EXPECT_EQ(log, expected);
}

TEST(ComponentTest, AReferenceClearsWhenItsObjectIsDestroyed) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* owned = new TComponent(owner.get());
    TRef<TComponent> ownerGuard(owner.get());
    TRef<TComponent> ownedGuard(owned);
    // Both references have to be set at first, or finding them empty later would prove nothing.
    ASSERT_TRUE(ownerGuard && ownedGuard);
    EXPECT_EQ(ownedGuard.Get(), owned);
    // One destruction has to clear both references: the owner's directly, and the other because
    // the owner destroys what it owns.
    owner.reset();
    EXPECT_FALSE(ownerGuard);
    EXPECT_FALSE(ownedGuard);
    EXPECT_EQ(ownedGuard.Get(), nullptr);
    EXPECT_FALSE(TRef<TComponent>(nullptr));
}

TEST(ComponentTest, NamesAreUniqueWithinAnOwnerWithoutRegardToCase) {
    TComponent owner(nullptr), otherOwner(nullptr);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    first->SetName("Button1");
    EXPECT_THROW(second->SetName("BUTTON1"), EComponentError);
    // A refused name changes nothing: the component stays unnamed, as it was made.
    EXPECT_EQ(second->Name(), "");
    // The same name is free in another owner, and a component may change the case of its own.
    EXPECT_NO_THROW((new TComponent(&otherOwner))->SetName("button1"));
    // The search for a duplicate has to pass over the component itself, or "BUTTON1" would collide
    // with its own "Button1".
    EXPECT_NO_THROW(first->SetName("BUTTON1"));
    EXPECT_EQ(first->Name(), "BUTTON1");
}

TEST(ComponentTest, MovingIntoAnOwnerThatHasTheNameFailsAndKeepsTheOldOwner) {
    TComponent owner(nullptr), otherOwner(nullptr);
    (new TComponent(&owner))->SetName("Panel1");
    auto* moving = new TComponent(&otherOwner);
    moving->SetName("panel1");
    // The clash has to be found before the component leaves its old owner. The checks below show
    // that it is still owned and found there, and that the new owner's count is still 1.
    EXPECT_THROW(owner.InsertComponent(moving), EComponentError);
    EXPECT_EQ(moving->Owner(), &otherOwner);
    EXPECT_EQ(otherOwner.FindComponent("Panel1"), moving);
    EXPECT_EQ(owner.ComponentCount(), 1);
}

class InvalidNameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(InvalidNameTest, IsRejectedAndTheNameStays) {
    TComponent component(nullptr);
    // Starting from a valid name tells a refusal that keeps the name from one that empties it.
    component.SetName("Valid_1");
    EXPECT_THROW(component.SetName(GetParam()), EComponentError);
    EXPECT_EQ(component.Name(), "Valid_1");
}

// The rows break the rule for identifiers in different ways: a digit at the start, a space inside
// or at either end, punctuation, and a letter outside ASCII.
INSTANTIATE_TEST_SUITE_P(Names, InvalidNameTest,
                         ::testing::Values("1Button", "Two words", "Minus-sign", "Dotted.name", "Caf\xC3\xA9",
                                           " Leading", "Trailing "));

TEST(ComponentTest, IdentifiersAndTheEmptyNameAreAccepted) {
    TComponent component(nullptr);
    // The empty name comes last, after a real one, so the loop also shows that a name can be taken
    // away again.
    for (const char* name : {"_hidden", "Button1", "x", ""}) {
        EXPECT_NO_THROW(component.SetName(name)) << name;
        EXPECT_EQ(component.Name(), name);
    }
}

TEST(ComponentTest, FindComponentComparesWithoutRegardToCase) {
    TComponent owner(nullptr);
    auto* probe = new TComponent(&owner);
    probe->SetName("BoardImage1");
    (new TComponent(&owner))->SetName("Other");
    EXPECT_EQ(owner.FindComponent("boardimage1"), probe);
    EXPECT_EQ(owner.FindComponent("BOARDIMAGE1"), probe);
    // Only a whole name matches: "BoardImage" is the beginning of the probe's name and still finds
    // nothing.
    EXPECT_EQ(owner.FindComponent("BoardImage"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// Adds nothing but a type of its own, so that a component can have the right name and the wrong
// class.
class TOtherKind : public TComponent {
public:
    using TComponent::TComponent;
};

TEST(ComponentTest, FindRequiredReturnsTheTypedComponentOrThrowsNamingIt) {
    TComponent owner(nullptr);
    auto* typed = new TOtherKind(&owner);
    typed->SetName("Typed");
    (new TComponent(&owner))->SetName("Plain");
    EXPECT_EQ(owner.FindRequired<TOtherKind>("typed"), typed);
    // "Missing1" does not exist at all, while "Plain" exists but is no TOtherKind. Both have to
    // end in the same exception, with the name in its message.
    for (const char* name : {"Missing1", "Plain"}) {
        try {
            owner.FindRequired<TOtherKind>(name);
            // Reached only when the call returns; without it a missing exception would go
            // unnoticed.
            ADD_FAILURE() << "no exception for " << name;
        } catch (const EComponentError& e) {
            EXPECT_NE(e.Message().find(name), std::string::npos) << e.Message();
        }
    }
}

// The programs tell a class apart from the classes derived from it.
TEST(ClassTest, ExactClassTakesTheClassItselfAndNoClassDerivedFromIt) {
    TCustomPanel custom(nullptr);
    TPanel panel(nullptr);
    EXPECT_EQ(ExactClass<TCustomPanel>(&custom), &custom);
    // A TPanel is also a TCustomPanel by inheritance, so an ordinary dynamic_cast would accept it;
    // the exact test gives null.
    EXPECT_EQ(ExactClass<TCustomPanel>(&panel), nullptr);
    EXPECT_EQ(ExactClass<TCustomPanel>(nullptr), nullptr);
    EXPECT_EQ(panel.ClassName(), "TPanel");
    EXPECT_EQ(std::string(TPanel::inherited::StaticClassName()), "TCustomPanel");
}

} // namespace
