#pragma once
// The root of every class of the layer. Each class names itself, so that code can tell an
// exact class apart from a class derived from it.

#include <memory>
#include <string>

namespace ui {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    virtual std::string ClassName() const { return "TObject"; }

    // Expires when the object is destroyed; see TGuard.
    std::weak_ptr<const bool> AliveFlag() const { return FAlive; }

private:
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// Watches an object that a call may destroy (a handler that closes a window, a message
// that frees a control): check Alive() before touching the object again.
template <class T> class TGuard {
public:
    TGuard() = default;
    explicit TGuard(T* object)
        : FObject(object), FAlive(object ? object->AliveFlag() : std::weak_ptr<const bool>{}) {}
    bool Alive() const { return FObject && !FAlive.expired(); }
    T* Get() const { return Alive() ? FObject : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Alive(); }

private:
    T* FObject = nullptr;
    std::weak_ptr<const bool> FAlive;
};

// A class of the layer that the stored-form reader can set properties on.
class TPersistent : public TObject {
public:
    std::string ClassName() const override { return "TPersistent"; }
};

} // namespace ui
