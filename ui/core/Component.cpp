/*
 * Keeps the ownership tree of components: an owner lists its components and deletes them when it
 * is destroyed. Constructing with an owner or calling InsertComponent links both sides;
 * RemoveComponent, or the component's own destructor, unlinks them. SetName and InsertComponent
 * both check through FindComponent, so two components of one owner cannot share a non-empty name,
 * even in different case.
 */
#include "ui/core/Component.h"

#include "ui/base/Exception.h"

#include <algorithm>
#include <cctype>

namespace ui {

bool SameText(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsValidIdent(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
        return false;
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a plain char may hold.
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Set before the owned components go, so that they find IsDestroying true on their owner.
    FComponentState.Include(TComponentStateKind::csDestroying);
    ReleaseReferences();
    // Owned components go last first, so that later ones, which may refer to earlier
    // ones, are gone before what they refer to.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        delete last; // its destructor removes it from FComponents
    }
    if (FOwner)
        FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("Component index out of bounds (" + std::to_string(index) + ")");
    return FComponents[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    // Without this, an empty name would match the first unnamed component.
    if (name.empty())
        return nullptr;
    const auto it =
        std::ranges::find_if(FComponents, [&](TComponent* c) { return SameText(c->FName, name); });
    return it == FComponents.end() ? nullptr : *it;
}

void TComponent::MissingComponent(const std::string& name) const {
    throw EComponentError("Component " + name + " of " + (FName.empty() ? ClassName() : FName) +
                          " is missing or of the wrong class");
}

void TComponent::SetName(const std::string& name) {
    if (name == FName)
        return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("\"" + name + "\" is not a valid component name");
    if (FOwner && !name.empty()) {
        TComponent* existing = FOwner->FindComponent(name);
        // Finding itself is no clash, so a component may change just the case of its name, from
        // edit1 to Edit1.
        if (existing && existing != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    FName = name;
}

void TComponent::InsertComponent(TComponent* component) {
    // Checked before the old owner lets go, so a throw leaves the component where it was.
    if (!component->FName.empty() && FindComponent(component->FName))
        throw EComponentError("A component named " + component->FName + " already exists");
    if (component->FOwner)
        component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    const auto it = std::ranges::find(FComponents, component);
    if (it == FComponents.end())
        return;
    // Only unlinks: the component lives on, and without an owner to delete it.
    FComponents.erase(it);
    component->FOwner = nullptr;
}

void TComponent::Loaded() {
    FComponentState.Exclude(TComponentStateKind::csLoading);
}

void TComponent::SetParentComponent(TComponent*) {}

} // namespace ui
