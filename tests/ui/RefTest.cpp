// References that clear themselves when their target is destroyed.

#include "ui/base/Ref.h"
#include "ui/core/Component.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace ui;

// A component with two reference fields, as a board holds its menu and its first highlight.
class THolder : public TComponent {
public:
    using TComponent::TComponent;
    TRef<TComponent> First;
    TRef<TComponent> Second;
};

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
    a.Second = nullptr;
    target.reset();
    EXPECT_EQ(a.First.Get(), nullptr);
    EXPECT_EQ(b.First.Get(), nullptr);
}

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
    EXPECT_EQ(*seen[0], nullptr);
}

// Reads its owner through a reference while it is destroyed with it.
class TOwnerReader : public TComponent {
public:
    TOwnerReader(TComponent* owner, std::optional<TComponent*>& seen)
        : TComponent(owner), FOwnerRef(owner), FSeen(seen) {}
    ~TOwnerReader() override { FSeen = FOwnerRef.Get(); }

private:
    TRef<TComponent> FOwnerRef;
    std::optional<TComponent*>& FSeen;
};

TEST(RefTest, AComponentReadsAsGoneWhileItTakesItsOwnedComponentsDown) {
    std::optional<TComponent*> seen;
    auto owner = std::make_unique<TComponent>(nullptr);
    new TOwnerReader(owner.get(), seen);
    owner.reset();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, nullptr);
}

} // namespace
