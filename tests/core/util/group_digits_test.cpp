/*
 * Compares GroupDigits with a table of integers and their text: a comma between groups of three
 * digits and the minus sign in front, from INT_MIN to INT_MAX.
 */
#include "core/util/group_digits.h"

#include <climits>

namespace KVRT {
namespace {

TEST(GroupDigits, SeparatesThousandsAndKeepsTheSign) {
    // INT_MIN has no positive counterpart in int, so a version that negates the value first
    // overflows on the last row.
    const std::pair<int, const char*> cases[]{
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1'000, "1,000"},
        {1'240, "1,240"},
        {999'999, "999,999"},
        {1'000'000, "1,000,000"},
        {INT_MAX, "2,147,483,647"},
        {-1, "-1"},
        {-999, "-999"},
        {-1'000, "-1,000"},
        {-1'234'567, "-1,234,567"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(GroupDigits(value), expected) << value;
}

} // namespace
} // namespace KVRT
