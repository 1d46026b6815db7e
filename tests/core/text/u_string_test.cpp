/*
 * Checks a text buffer of fixed capacity that is measured in UTF-16 units while its input is
 * UTF-8. Formatting, bounds and surrogate pairs are each covered.
 */
#include "core/text/u_string.h"

namespace KVRT {
namespace {

// Leaves room for 100 units, more than any case here needs.
std::string Format(std::string_view format, const auto&... args) {
    return UString(100).AppendFormat(format, args...).ToString();
}

TEST(UString, WritesValues) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", std::int8_t(-128), 0, INT64_MIN, UINT64_MAX),
              "-128 0 -9223372036854775808 18446744073709551615");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 2.25, -0.5, 3.f, 0.1f), "2.25 -0.5 3.0 0.1");
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, nullptr, 'x', std::string("曲")), "True null x 曲");
}

TEST(UString, LeavesWhatIsNoPlaceholder) {
    // A placeholder needs a number and a closing brace; anything else is copied as it stands, like
    // the unclosed {1.
    for (const auto& [format, text] :
         {std::pair{"A{0}B{1}C", "A7BxC"}, {"{}", "7"}, {"{{0}", "{7"}, {"{a}{1", "{a}{1"}}) {
        EXPECT_EQ(Format(format, 7, "x"), text);
    }
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(UString, AWriteThatDoesNotFitChangesNothing) {
    UString text(u"ab", 4);
    // The note takes two units and the mark one: 2 + 3 = 5, over the capacity of 4.
    EXPECT_THAT([&] { text.Append("🎵!"); }, testing::ThrowsMessage<std::out_of_range>("Out of capacity. 5 > 4"));
    EXPECT_EQ(text.UnsafeText(), std::u16string_view(u"ab\0\0", 4));

    text.Append(12).Set(u'X', 1);
    EXPECT_THROW(text.Set(u'X', 4), std::out_of_range);
    EXPECT_THROW(text.Set(u"a", 0, 0, 2), std::out_of_range);
    EXPECT_EQ(text.ToString(), "aX12");
}

TEST(UString, AStreamWriteKeepsPairsWholeAcrossChunks) {
    std::string notes;
    // 350 notes of two units fill the 700 exactly, so a split pair or a stray unit would show.
    for (int i = 0; i < 350; ++i) notes += "🎵";
    EXPECT_EQ(UString(700).Append(notes).ToString(), notes);
}

} // namespace
} // namespace KVRT
