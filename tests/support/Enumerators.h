#pragma once
// The enumerators of an enumeration, each as its own token spells it and as the value it stands
// for, for the tests of the names under which stored forms write them:
//
//   ENUMERATORS(TAlign, alNone, alTop) gives {{"alNone", "alTop"}, {TAlign::alNone, TAlign::alTop}}
//
// so a table of names is checked against the enumeration itself, not against a second copy.

#include <string>
#include <string_view>
#include <vector>

template <class E> struct TEnumerators {
    std::string Type;
    std::vector<std::string> Spelled;
    std::vector<E> Values;
};

// "a, b, c" as {"a", "b", "c"}.
inline std::vector<std::string> SplitEnumerators(std::string_view list) {
    std::vector<std::string> names{""};
    for (char c : list) {
        if (c == ',')
            names.emplace_back();
        else if (c != ' ')
            names.back() += c;
    }
    return names;
}

#define ENUMERATORS(Type, ...)                                                                               \
    ([] {                                                                                                    \
        using enum Type;                                                                                     \
        return TEnumerators<Type>{#Type, SplitEnumerators(#__VA_ARGS__), {__VA_ARGS__}};                     \
    }())
