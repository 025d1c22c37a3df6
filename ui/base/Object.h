#pragma once
// The root of every class of the layer. Each class names itself, so that code can tell an
// exact class apart from a class derived from it.

#include <memory>
#include <string>
#include <typeinfo>

// Declares a class of the layer once: its own name, which ClassName() reports and stored
// forms use, and its base, as `inherited`. The declarations after it are public.
#define UI_CLASS(Class, Base)                                                                                \
public:                                                                                                      \
    using inherited = Base;                                                                                  \
    using ThisClass = Class;                                                                                 \
    static constexpr const char* StaticClassName() {                                                         \
        return #Class;                                                                                       \
    }                                                                                                        \
    std::string ClassName() const override {                                                                 \
        return StaticClassName();                                                                            \
    }

namespace ui {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    using ThisClass = TObject;
    static constexpr const char* StaticClassName() { return "TObject"; }
    virtual std::string ClassName() const { return StaticClassName(); }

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

// The object as a T when it is of class T itself; an object of a class derived from T does
// not count. Controls that recognise their parent or children by class use this.
template <class T> T* ExactClass(TObject* object) {
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

// A class of the layer that the stored-form reader can set properties on.
class TPersistent : public TObject {
public:
    UI_CLASS(TPersistent, TObject)
};

} // namespace ui
