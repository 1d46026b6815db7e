#include "ui/util/speech_box.h"

#include <gtest/gtest.h>

namespace KVRT {
namespace {

// A box of 114 holds three lines of 20 and grows by 22 for each line beyond them, once a tenth of a line over.
TEST(SpeechBox, GrowsALineAtATimePastThreeLines) {
    const struct {
        float text, height;
    } cases[] = {{0, 114}, {60, 114}, {62, 114}, {64, 118.4f}, {100, 158}, {150, 213}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SpeechBox::Height(c.text), c.height) << c.text;
    // Another base and line height keep the rule.
    EXPECT_FLOAT_EQ(SpeechBox::Height(34 * 4, 120, 34), 142);
    EXPECT_FLOAT_EQ(SpeechBox::ExtraLines(100), 2);
}

} // namespace
} // namespace KVRT
