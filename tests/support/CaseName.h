#pragma once
// Names for the cases of parameterised tests, so that a case reads the same in every build and
// in every list (the test program's and ctest's): its words made into one identifier.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

// "key tab, key shift+tab" -> "KeyTabKeyShiftTab": letters and digits kept, each word begun with
// a capital; no words at all -> "None".
std::string caseName(std::string_view words);

// A name generator that names each case by one of its text fields: NameBy<&Case::what>{}.
template <auto Field>
struct NameBy {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.*Field);
    }
};

}  // namespace testing_support
