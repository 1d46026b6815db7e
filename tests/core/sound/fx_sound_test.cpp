/*
 * Pins the link between a sound's number, name and resource path with samples from across the
 * enumeration. Instrument samples get a folder from the instrument, while effects keep one path
 * whatever the instrument.
 */
#include "core/sound/fx_sound.h"

#include <gtest/gtest.h>

namespace KVRT {
namespace {

TEST(FXSound, IdsNamesAndPathsAgree) {
    const struct {
        int id;
        FXSound sound;
        const char* name;
        const char* path;
    } cases[] = {
        {3, FXSound::F0, "F0", "F0 0-127"},
        {9, FXSound::E0_120, "E0_120", "E0 111-120"},
        {17, FXSound::C1Sharp_3, "C1Sharp_3", "C#1 101-110"},
        {474, FXSound::G4Sharp_8, "G4Sharp_8", "G#4 111-120"},
        {521, FXSound::C5_11, "C5_11", "C5 127"},
        {569, FXSound::C6_4, "C6_4", "C6 111-120"},
        {571, FXSound::Btn_Click, "Btn_Click", "EffectSound/SE_DefaultButton"},
        {644, FXSound::FTUEDialogPopup, "FTUEDialogPopup", "FTUE/FTUE_Popup"},
    };
    for (const auto& c : cases) {
        // Checked on its own because a sound inserted earlier in the enumeration would shift the
        // number while name and path still agreed.
        EXPECT_EQ(static_cast<int>(c.sound), c.id);
        EXPECT_EQ(FXSoundName(c.sound), c.name);
        EXPECT_EQ(FXSoundPath(c.sound), c.path);
    }
}

TEST(FXSound, OnlySamplesDependOnTheInstrument) {
    EXPECT_EQ(FXSoundPath(FXSound::G4Sharp_8, InstrumentType::PIANO), "InstrumentSound/Piano/G#4 111-120");
    EXPECT_EQ(FXSoundPath(FXSound::Btn_Click, InstrumentType::PIANO), "EffectSound/SE_DefaultButton");
    EXPECT_FALSE(FXSoundPath(FXSound::C0, InstrumentType::MAX));
    // Numbers outside the enumeration give no path, and neither does 570, the gap between C6_4 and
    // Btn_Click.
    for (int id : {-1, 0, 570, 649, 650}) EXPECT_FALSE(FXSoundPath(static_cast<FXSound>(id), InstrumentType::PIANO));
}

} // namespace
} // namespace KVRT
