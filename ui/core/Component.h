#pragma once
// Components have an owner, which destroys them, and a name that is unique within that
// owner. Ownership is apart from the parent of a control: see TControl.

#include "ui/base/Object.h"
#include "ui/base/Ref.h"
#include "ui/base/Types.h"

#include <string>
#include <unordered_map>
#include <vector>

// Binds the field of a form to the owned component of the same name.
#define UI_BIND(field) Bind(field, #field)

namespace ui {

enum class TComponentStateKind { csLoading, csDestroying };
using TComponentState = TSet<TComponentStateKind>;

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    UI_CLASS(TComponent, TPersistent)

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    // Throws EComponentError when the name is not an identifier or another component of
    // the same owner already has it (compared without regard to case).
    void SetName(const std::string& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    // The owned component of that name, compared without regard to case, or nullptr.
    TComponent* FindComponent(const std::string& name) const;
    // Like FindComponent, but the component must exist and be of class T.
    template <class T> T* FindRequired(const std::string& name) const {
        T* found = dynamic_cast<T*>(FindComponent(name));
        if (!found)
            MissingComponent(name);
        return found;
    }

    // Points field at the owned component of that name, which must exist and be of the
    // field's class; a form binds its named components so in Loaded.
    template <class T> void Bind(T*& field, const std::string& name) const { field = FindRequired<T>(name); }

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    bool IsLoading() const { return FComponentState.Contains(TComponentStateKind::csLoading); }
    bool IsDestroying() const { return FComponentState.Contains(TComponentStateKind::csDestroying); }

    // The stored-form reader brackets loading with these; Loaded runs once all references
    // of the form are resolved.
    void BeginLoading() { FComponentState.Include(TComponentStateKind::csLoading); }
    virtual void Loaded();
    // Where the stored-form reader puts a component that is nested inside this one.
    virtual void SetParentComponent(TComponent* parent);

private:
    [[noreturn]] void MissingComponent(const std::string& name) const;
    void IndexName(TComponent* component);
    void UnindexName(TComponent* component);

    TComponent* FOwner = nullptr;
    std::string FName;
    int FTag = 0;
    std::vector<TComponent*> FComponents;
    // The named ones among them by their names in lower case, so that a form of thousands of
    // components finds one by name, and tells a name taken, without walking them all.
    std::unordered_map<std::string, TComponent*> FNameIndex;
    TComponentState FComponentState;
};

bool SameText(const std::string& a, const std::string& b);
bool IsValidIdent(const std::string& name);

} // namespace ui
