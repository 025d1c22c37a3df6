#pragma once
// A reference to an object that something else owns and may destroy: a field of a component
// that points at another (a form's menu, a board's first highlight), a copy kept in a handler
// that runs later, or a local that a call may invalidate (a handler that closes a window, a
// message that frees a control). It reads as null once its target is gone.

#include "ui/base/Object.h"

#include <cstddef>
#include <functional>

namespace ui {

// One link from a reference to its target. Each reference is a link of its own, so any number
// of references, on any number of holders, may point at one target and be re-pointed one by
// one without another losing track of it.
class TRefLink {
public:
    TRefLink(const TRefLink&) = delete;
    TRefLink& operator=(const TRefLink&) = delete;

protected:
    TRefLink() = default;
    ~TRefLink() { Link(nullptr); }

    TObject* Target() const { return FTarget; }
    // Leaves the old target's references and joins the new one's.
    void Link(TObject* target);
    // Runs once the target is destroyed and this reference has been cleared.
    std::function<void()> FOnRelease;

private:
    friend class TObject;
    void Unlink();

    TObject* FTarget = nullptr;
    TRefLink* FPrevious = nullptr;
    TRefLink* FNext = nullptr;
};

// T may be incomplete where a reference is only read, as in a class that holds one.
template <class T> class TRef : private TRefLink {
public:
    TRef() = default;
    explicit TRef(T* target) { Point(target); }
    // A reference that runs onRelease when its target is destroyed, after it reads as null
    // (a form shows its menu bar without the menu that went).
    explicit TRef(std::function<void()> onRelease) { FOnRelease = std::move(onRelease); }
    // A copy refers to the same target; what the original runs on release stays with it.
    TRef(const TRef& other) : TRefLink() { Point(other.Get()); }
    TRef& operator=(const TRef& other) {
        Point(other.Get());
        return *this;
    }
    TRef& operator=(T* target) {
        Point(target);
        return *this;
    }
    TRef& operator=(std::nullptr_t) {
        Link(nullptr);
        return *this;
    }

    T* Get() const { return Target() ? FObject : nullptr; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    void Point(T* target) {
        Link(target);
        FObject = target;
    }

    T* FObject = nullptr;
};

} // namespace ui
