// References that clear themselves when their target is destroyed.

#include "ui/base/Ref.h"
#include "ui/core/Component.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ui;

// A component with two reference fields, as a board holds its menu and its first highlight.
class THolder : public TComponent {
public:
    using TComponent::TComponent;
    // Both fields may refer to the same component, so the link to a target belongs to the field
    // and not to its holder.
    TRef<TComponent> First;
    TRef<TComponent> Second;
};

// Moving First to another target must withdraw First alone. If it dropped every link between
// holder and target, Second would be left pointing at a destroyed component.
TEST(RefTest, TwoFieldsOnOneTargetEachFollowItWhenTheOtherIsRepointed) {
    THolder holder(nullptr);
    auto target = std::make_unique<TComponent>(nullptr);
    auto other = std::make_unique<TComponent>(nullptr);
    holder.First = target.get();
    holder.Second = target.get();
    holder.First = other.get();
    target.reset();
    EXPECT_EQ(holder.Second.Get(), nullptr) << "the field still on the destroyed target";
    EXPECT_EQ(holder.First.Get(), other.get()) << "the re-pointed field";
    other.reset();
    EXPECT_EQ(holder.First.Get(), nullptr);
}

TEST(RefTest, FieldsOfTwoHoldersOnOneTargetBothClear) {
    THolder a(nullptr), b(nullptr);
    auto target = std::make_unique<TComponent>(nullptr);
    a.First = target.get();
    b.First = target.get();
    a.Second = target.get();
    // Clearing one field of a holder must leave the holder's other field on the same target
    // linked, so a.First still reads null afterwards.
    a.Second = nullptr;
    target.reset();
    EXPECT_EQ(a.First.Get(), nullptr);
    EXPECT_EQ(b.First.Get(), nullptr);
}

// The reference made second of three goes first, so its removal must keep both the one made before
// it and the one made after it.
TEST(RefTest, AReferenceThatGoesFirstLeavesTheOthersOnTheTarget) {
    auto target = std::make_unique<TComponent>(nullptr);
    TRef<TComponent> first(target.get());
    auto middle = std::make_unique<TRef<TComponent>>(target.get());
    TRef<TComponent> last(target.get());
    middle.reset();
    target.reset();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(last.Get(), nullptr);
}

// The copy has to be linked to the target itself. A copy of the bare pointer would neither survive
// the re-pointing of the original nor clear with the target.
TEST(RefTest, ACopyIsAReferenceOfItsOwn) {
    auto target = std::make_unique<TComponent>(nullptr);
    auto other = std::make_unique<TComponent>(nullptr);
    TRef<TComponent> original(target.get());
    const TRef<TComponent> copy = original;
    original = other.get();
    target.reset();
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(original.Get(), other.get());
}

TEST(RefTest, TheReleaseHandlerRunsOnceTheFieldReadsNullAndOnlyForItsTarget) {
    std::vector<std::optional<TComponent*>> seen;
    TRef<TComponent>* field = nullptr;
    // The handler reads the reference through a pointer that is set only on the next line, which
    // works because nothing runs the handler until a target goes.
    TRef<TComponent> reference([&] { seen.push_back(field->Get()); });
    field = &reference;
    auto left = std::make_unique<TComponent>(nullptr);
    auto target = std::make_unique<TComponent>(nullptr);
    reference = left.get();
    reference = target.get();
    left.reset();
    EXPECT_TRUE(seen.empty()) << "a target it no longer refers to";
    target.reset();
    ASSERT_EQ(seen.size(), 1u);
    // Null here shows that the field was cleared before the handler ran, so a handler never finds
    // the dying target in it.
    EXPECT_EQ(*seen[0], nullptr);
}

// A field that notes in a shared log whenever its target goes.
class TListener : public TComponent {
public:
    // The handler keeps a reference to the log, which must therefore outlive the listener; the
    // tests declare the log first. The name is read when the target goes, so setting it in the
    // body, after the handler is made, is early enough.
    TListener(TComponent* owner, const std::string& name, std::vector<std::string>& log)
        : TComponent(owner), Watched([this, &log] { log.push_back(Name() + " heard its target go"); }) {
        SetName(name);
    }
    TRef<TComponent> Watched;
};

TEST(RefTest, FieldsOfSiblingsClearWhenTheSiblingTheyReferToIsDestroyed) {
    std::vector<std::string> log;
    TComponent owner(nullptr);
    auto* a = new TListener(&owner, "A", log);
    auto* b = new TComponent(&owner);
    auto* c = new TListener(&owner, "C", log);
    a->Watched = b;
    c->Watched = b;
    // The target is deleted on its own while its owner and siblings live on; the owner takes only
    // the two listeners down at the end.
    delete b;
    EXPECT_EQ(a->Watched.Get(), nullptr);
    EXPECT_EQ(c->Watched.Get(), nullptr);
    std::ranges::sort(log); // in no promised order
    const std::vector<std::string> expected{"A heard its target go", "C heard its target go"};
    EXPECT_EQ(log, expected);
}

// The holder goes first and takes its link along: the target, destroyed later, has no one to tell.
TEST(RefTest, AHolderThatGoesFirstIsNotToldOfItsTargetLater) {
    // Had the holder's link stayed on the target, its handler would run on a destroyed listener.
    // The single line from the other listener shows that the target still tells those who remain.
    std::vector<std::string> log;
    auto target = std::make_unique<TComponent>(nullptr);
    auto holder = std::make_unique<TListener>(nullptr, "Holder", log);
    TListener stays(nullptr, "Stays", log);
    holder->Watched = target.get();
    stays.Watched = target.get();
    holder.reset();
    target.reset();
    const std::vector<std::string> expected{"Stays heard its target go"};
    EXPECT_EQ(log, expected);
}

TEST(RefTest, AReferenceSetToNullHearsNothingOfItsFormerTarget) {
    std::vector<std::string> log;
    auto target = std::make_unique<TComponent>(nullptr);
    TListener withdrawn(nullptr, "Withdrawn", log);
    TListener stays(nullptr, "Stays", log);
    withdrawn.Watched = target.get();
    stays.Watched = target.get();
    // Setting null is not the loss of a target: the handler stays silent now as well as when the
    // former target goes.
    withdrawn.Watched = nullptr;
    target.reset();
    const std::vector<std::string> expected{"Stays heard its target go"};
    EXPECT_EQ(log, expected);
}

// Reads its owner through a reference while it is destroyed with it.
class TOwnerReader : public TComponent {
public:
    TOwnerReader(TComponent* owner, std::optional<TComponent*>& seen)
        : TComponent(owner), FOwnerRef(owner), FSeen(seen) {}
    // Runs in the destructor's body, where the reference is still alive. Storing even a null gives
    // the optional a value, which tells "read as gone" from "never destroyed".
    ~TOwnerReader() override { FSeen = FOwnerRef.Get(); }

private:
    TRef<TComponent> FOwnerRef;
    std::optional<TComponent*>& FSeen;
};

// The owner deletes the reader, so the test keeps no pointer to it. References to the owner must
// be cleared before its owned components are destroyed; a component's destructor thus cannot reach
// its owner through a TRef.
TEST(RefTest, AComponentReadsAsGoneWhileItTakesItsOwnedComponentsDown) {
    std::optional<TComponent*> seen;
    auto owner = std::make_unique<TComponent>(nullptr);
    new TOwnerReader(owner.get(), seen);
    owner.reset();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, nullptr);
}

} // namespace
