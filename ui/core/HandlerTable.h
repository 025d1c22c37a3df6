#pragma once
// The handlers that a stored form binds to its components' events by name, each kept as the
// std::function of its own signature, which the reader of the stored form matches against the
// event's.

#include <any>
#include <functional>
#include <map>
#include <string>

namespace ui {

class THandlerTable {
public:
    // A method of self, called on self.
    template <class C, class R, class... Args>
    void Add(const std::string& name, C* self, R (C::*method)(Args...)) {
        FHandlers[name] =
            std::function<R(Args...)>([self, method](Args... args) { return (self->*method)(args...); });
    }
    // A handler that is no method, such as one that a part of the form's make-up supplies.
    template <class R, class... Args> void Add(const std::string& name, std::function<R(Args...)> handler) {
        FHandlers[name] = std::move(handler);
    }
    // The handler of that name, or nullptr.
    const std::any* Find(const std::string& name) const {
        const auto it = FHandlers.find(name);
        return it == FHandlers.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::any> FHandlers;
};

} // namespace ui
