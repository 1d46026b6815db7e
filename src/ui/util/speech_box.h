#pragma once

namespace KVRT {

// The rule of the game's speech boxes (a visitor's, the shopkeeper's, the crown's word): a box holds three lines of
// `lineHeight`, and grows by 22 for each line of its text beyond them.
struct SpeechBox {
    static constexpr float kLineGrowth = 22;

    // The lines beyond three of a text this high; negative for a shorter one.
    static float ExtraLines(float textHeight, float lineHeight = 20) { return textHeight / lineHeight - 3; }
    // The height of a box of `baseHeight` around such a text: it only grows once the text has outgrown it.
    static float Height(float textHeight, float baseHeight = 114, float lineHeight = 20) {
        const float extra = ExtraLines(textHeight, lineHeight);
        return extra > 0.1f ? baseHeight + extra * kLineGrowth : baseHeight;
    }
};

} // namespace KVRT
