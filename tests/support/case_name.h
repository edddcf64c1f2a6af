// Stable, readable names for parameterised cases, made from the way each case prints itself.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

// "a shake of -10 inside the window" becomes "AShakeOfMinus10InsideTheWindow": gtest allows
// only letters, digits and underscores, and the sign and the decimal point must not vanish,
// or 0.99 and 99 would share a name.
inline std::string CamelCaseName(const std::string& text) {
    std::string name;
    bool wordStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool digitNext = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (c == '\'') continue;  // "window's" stays one word
        if (std::isalnum(c)) {
            name += static_cast<char>(wordStart ? std::toupper(c) : c);
            wordStart = false;
        } else if (c == '-' && digitNext) {
            name += "Minus";
        } else if (c == '.' && digitNext && !name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
            name += '_';
        } else {
            wordStart = true;
        }
    }
    return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P. The case's PrintTo gives the text, so the
// test's name and the case shown in a failure say the same thing; gtest itself refuses two
// cases of one name.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CamelCaseName(::testing::PrintToString(info.param));
    }
};

}  // namespace testsupport
