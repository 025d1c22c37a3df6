#pragma once
// The classes a stored form may create, and the published properties it may set on them,
// by name. Each class registers its own properties once, with a typed setter; lookups
// walk up to the base classes.

#include "ui/core/Component.h"
#include "ui/forms/FormValue.h"
#include "ui/graphics/Colors.h"

#include <any>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class TStrings;
class TPicture;
class TFormReader;

// What the reader knows while it reads a form; FileName is the stored form or part being read.
struct TReadContext {
    // Work that must wait until every component of the form exists (references and handlers),
    // with the file whose lines it names.
    struct TDeferred {
        std::function<void()> Work;
        std::string FileName;
    };

    std::string FileName;
    TComponent* Root = nullptr;
    std::function<const std::any*(const std::string&)> FindHandler;
    std::vector<TDeferred> Deferred;
    // Keeps work for when every component exists; its faults name the file read now.
    void Defer(std::function<void()> work) { Deferred.push_back({std::move(work), FileName}); }
    // Throws EReadError naming the file and line.
    [[noreturn]] void Fail(int line, const std::string& message) const;
};

struct TPropertyInfo {
    std::string Name;
    std::function<void(TPersistent& target, const TFormValue& value, TReadContext& context)> Set;
    // For a property that holds an object with properties of its own (Font): that object.
    std::function<TPersistent*(TPersistent& target)> Object;
};

struct TClassInfo {
    std::string Name;
    std::string Parent;
    std::function<TComponent*(TComponent* owner)> Create;
    std::vector<TPropertyInfo> Properties;
};

class TClassRegistry {
public:
    static TClassInfo& Register(const std::string& name, const std::string& parent,
                                std::function<TComponent*(TComponent*)> create);
    static const TClassInfo* Find(const std::string& name);
    // Whether the registered class is ancestor or derives from it through registered classes.
    static bool InheritsFrom(const std::string& className, const std::string& ancestor);
    // The property of that name on the class or one of its bases, compared without regard to case.
    static const TPropertyInfo* FindProperty(const std::string& className, const std::string& property);

private:
    static std::map<std::string, TClassInfo>& Classes();
};

// The value names of an enumeration, in order; specialised for every published enum type.
template <class E> struct TEnumNames;

// Value conversion shared by the typed property builders below; each throws through the
// context with a message that names what was expected.
namespace reading {
int64_t Integer(const TFormValue& v, TReadContext& c);
bool Boolean(const TFormValue& v, TReadContext& c);
std::string String(const TFormValue& v, TReadContext& c);
TColor Color(const TFormValue& v, TReadContext& c);
int EnumValue(const TFormValue& v, TReadContext& c, const std::vector<std::string>& names);
uint32_t SetBits(const TFormValue& v, TReadContext& c, const std::vector<std::string>& names);
void Lines(const TFormValue& v, TReadContext& c, TStrings& into);
void PictureFile(const TFormValue& v, TReadContext& c, TPicture& into);
TComponent* Reference(const TFormValue& v, TReadContext& c);
const std::any& Handler(const TFormValue& v, TReadContext& c);
} // namespace reading

// Registers class C under the name it declares, derived from its declared base, and, through
// the chained calls, its published properties.
template <class C> class TPublish {
    static_assert(std::is_same_v<typename C::ThisClass, C>, "declare the class with UI_CLASS");

public:
    TPublish() : FInfo(TClassRegistry::Register(C::StaticClassName(), ParentName(), Factory())) {}

    // A whole number of the setter's type, from min to max when they are given; a value that
    // the type cannot hold, or one outside them, is an error.
    template <class I>
    TPublish& Int(const std::string& name, void (C::*set)(I), int64_t min = std::numeric_limits<I>::min(),
                  int64_t max = std::numeric_limits<I>::max()) {
        static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
        return Add(name, [set, name, min, max](C& o, const TFormValue& v, TReadContext& c) {
            const int64_t value = reading::Integer(v, c);
            if (!std::in_range<I>(value) || value < min || value > max)
                c.Fail(v.Line, name + " cannot be " + std::to_string(value) + " (the range is " +
                                   std::to_string(min) + " to " + std::to_string(max) + ")");
            (o.*set)(static_cast<I>(value));
        });
    }
    TPublish& Bool(const std::string& name, void (C::*set)(bool)) {
        return Add(name,
                   [set](C& o, const TFormValue& v, TReadContext& c) { (o.*set)(reading::Boolean(v, c)); });
    }
    TPublish& String(const std::string& name, void (C::*set)(const std::string&)) {
        return Add(name,
                   [set](C& o, const TFormValue& v, TReadContext& c) { (o.*set)(reading::String(v, c)); });
    }
    TPublish& Color(const std::string& name, void (C::*set)(TColor)) {
        return Add(name,
                   [set](C& o, const TFormValue& v, TReadContext& c) { (o.*set)(reading::Color(v, c)); });
    }
    template <class E> TPublish& Enum(const std::string& name, void (C::*set)(E)) {
        return Add(name, [set](C& o, const TFormValue& v, TReadContext& c) {
            (o.*set)(static_cast<E>(reading::EnumValue(v, c, TEnumNames<E>::Names())));
        });
    }
    template <class E> TPublish& Set(const std::string& name, void (C::*set)(TSet<E>)) {
        return Add(name, [set](C& o, const TFormValue& v, TReadContext& c) {
            (o.*set)(TSet<E>::FromBits(reading::SetBits(v, c, TEnumNames<E>::Names())));
        });
    }
    template <class S> TPublish& Strings(const std::string& name, S* (C::*get)() const) {
        return Add(name,
                   [get](C& o, const TFormValue& v, TReadContext& c) { reading::Lines(v, c, *(o.*get)()); });
    }
    TPublish& Picture(const std::string& name, TPicture* (C::*get)() const) {
        return Add(name, [get](C& o, const TFormValue& v, TReadContext& c) {
            reading::PictureFile(v, c, *(o.*get)());
        });
    }
    // A reference to another component of the form, set once all components exist.
    template <class T> TPublish& Reference(const std::string& name, void (C::*set)(T*)) {
        return Add(name, [set, name](C& o, const TFormValue& v, TReadContext& c) {
            TRef<C> target(&o);
            const int line = v.Line;
            c.Defer([set, name, target, v, line, &c] {
                TComponent* found = reading::Reference(v, c);
                T* typed = dynamic_cast<T*>(found);
                if (found && !typed)
                    c.Fail(line, "component " + v.Text + " cannot be assigned to " + name);
                if (target)
                    (target.Get()->*set)(typed);
            });
        });
    }
    // An event bound by name to a handler that the form class registered.
    template <class Ev> TPublish& Event(const std::string& name, Ev C::*field) {
        return HandlerOf<Ev>(name, [field](C& o, const Ev& handler) { o.*field = handler; });
    }
    // An event whose setter does more than store the handler.
    template <class Ev> TPublish& Event(const std::string& name, void (C::*set)(Ev)) {
        return HandlerOf<Ev>(name, [set](C& o, const Ev& handler) { (o.*set)(handler); });
    }
    // A property that holds an object with published properties of its own (Font).
    template <class S> TPublish& Object(const std::string& name, S* (C::*get)() const) {
        FInfo.Properties.push_back({name, nullptr, [get](TPersistent& o) -> TPersistent* {
                                        return (static_cast<C&>(o).*get)();
                                    }});
        return *this;
    }

private:
    static std::string ParentName() {
        if constexpr (requires { typename C::inherited; })
            return C::inherited::StaticClassName();
        else
            return "";
    }
    static std::function<TComponent*(TComponent*)> Factory() {
        if constexpr (std::is_base_of_v<TComponent, C> && std::is_constructible_v<C, TComponent*>)
            return [](TComponent* owner) -> TComponent* {
                return new C(owner);
            };
        else
            return nullptr;
    }
    // The handler that the stored form names is looked up once the whole form is read, then
    // stored into the object with store.
    template <class Ev, class Store> TPublish& HandlerOf(const std::string& name, Store store) {
        return Add(name, [store, name](C& o, const TFormValue& v, TReadContext& c) {
            TRef<C> target(&o);
            c.Defer([store, name, target, v, &c] {
                const Ev* handler = std::any_cast<Ev>(&reading::Handler(v, c));
                if (!handler)
                    c.Fail(v.Line, "handler " + v.Text + " does not fit event " + name);
                if (target)
                    store(*target.Get(), *handler);
            });
        });
    }
    template <class F> TPublish& Add(const std::string& name, F set) {
        FInfo.Properties.push_back(
            {name,
             [set](TPersistent& o, const TFormValue& v, TReadContext& c) { set(static_cast<C&>(o), v, c); },
             nullptr});
        return *this;
    }

    TClassInfo& FInfo;
};

} // namespace ui
