#pragma once
// The root of every class of the layer. Each class names itself, so that code can tell an
// exact class apart from a class derived from it.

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

class TRefLink;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    using ThisClass = TObject;
    static constexpr const char* StaticClassName() { return "TObject"; }
    virtual std::string ClassName() const { return StaticClassName(); }

    virtual ~TObject() { ReleaseReferences(); }

protected:
    // Clears every TRef to this object. A component calls it as soon as it starts to go, so
    // that nothing reaches it while it takes its owned components down.
    void ReleaseReferences();

private:
    friend class TRefLink;
    TRefLink* FReferences = nullptr;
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
