#pragma once
// A row of a table of test cases, known by its name: gtest names each test after its row and
// prints the row as its name in messages. Derive a row from it; the first value of the row's
// initialiser is its name.

#include <ostream>
#include <string>

struct TNamedRow {
    std::string Name;
};

// Found through the base class for every row derived from TNamedRow.
inline std::ostream& operator<<(std::ostream& os, const TNamedRow& row) {
    return os << row.Name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P: each test is named after its row.
inline constexpr auto RowName = [](const auto& info) {
    return info.param.Name;
};
