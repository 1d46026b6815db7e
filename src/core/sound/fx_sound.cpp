/*
 * Turns an FXSound value into its sample data, printed name or resource path by arithmetic on the
 * value. Values 1 to 569 index a table of instrument samples that is built in code on first use,
 * values 571 to 648 index a constant table of effects, and the rest are markers or unknown
 * numbers. The names of samples are composed from key, layer and velocity range, so the sample
 * table, the formatters and the enumeration have to change together. The public functions test the
 * range first, because the table lookups themselves do not.
 */
#include "core/sound/fx_sound.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace KVRT {
namespace {

// Both views point at string literals, so they stay valid for the whole run; the public functions
// hand out copies.
struct Effect {
    std::string_view name;
    std::string_view path;
};

// In the order of the enumeration.
constexpr Effect kEffects[] = {
    {"Btn_Click", "EffectSound/SE_DefaultButton"},
    {"MissNote", "EffectSound/SE_miss"},
    {"MissNote_Out", "EffectSound/SE_InGameMiss_NoteOut"},
    {"Ap_Use", "EffectSound/SE_GameCostUse"},
    {"BonusBox_Item_Get", "EffectSound/SE_BonusBox_Item_Get"},
    {"BonusBox_Open", "EffectSound/SE_BonusBox_Open"},
    {"BonusTime_Get_Gold", "EffectSound/SE_BonusTime_Get_Gold"},
    {"BonusTime_Start", "EffectSound/SE_ResultCheers_Loop"},
    {"Purchase", "EffectSound/SE_Purchase"},
    {"Default_BGM", "EffectSound/SE_DefaultBGM"},
    {"GoodsCount", "EffectSound/SE_GetGoodsCount"},
    {"BravoEncore", "EffectSound/SE_ResultCheers"},
    {"InGameStart", "EffectSound/SE_Ingame_Start"},
    {"GetRuby", "EffectSound/SE_GetRuby"},
    {"MissNote_Piano", "EffectSound/SE_miss_P"},
    {"MissNote_Out_Piano", "EffectSound/SE_InGameMiss_NoteOut_P"},
    {"RouletStart", "EffectSound/SE_RouletStart"},
    {"RouletStop", "EffectSound/SE_RouletStop"},
    {"RouletBtn", "EffectSound/SE_RouletButton"},
    {"SelectObj", "EffectSound/SE_SelectObj"},
    {"AttandenceCheck", "EffectSound/SE_AttandenceCheck"},
    {"ChargeGold", "EffectSound/SE_GoldCharge"},
    {"UseGoodsExplosion", "EffectSound/SE_UseTicket"},
    {"UseGoodsExplosion_End", "EffectSound/SE_UseRubyForObj"},
    {"ThrowGoods", "EffectSound/SE_ThrowGoods"},
    {"CompleteTowerObj", "EffectSound/SE_SetCompleteObj"},
    {"CompleteTowerObjReverse", "EffectSound/SE_CompleteChangeObj"},
    {"CompleteTowerObjNotice", "EffectSound/SE_NoticeCompleteObj"},
    {"BuildingSite", "EffectSound/SE_LobbySetTower"},
    {"ChangeTowerObjStart", "EffectSound/SE_ChangeObjModeStart"},
    {"ChangeTowerObjEnd", "EffectSound/SE_ChangeObjModeOn"},
    {"CompleteTower", "EffectSound/SE_CompleteLevelFinish"},
    {"CompleteSign", "EffectSound/SE_CompleteLevelSign"},
    {"OpenFloor", "EffectSound/SE_OpenNewLevel"},
    {"SupportSpeak_1", "EffectSound/SE_SupportSpeak_1"},
    {"SupportSpeak_2", "EffectSound/SE_SupportSpeak_2"},
    {"SupportSpeak_3", "EffectSound/SE_SupportSpeak_3"},
    {"SupportSpeak_4", "EffectSound/SE_SupportSpeak_4"},
    {"SupportSpeak_5", "EffectSound/SE_SupportSpeak_5"},
    {"SupportSpeak_6", "EffectSound/SE_SupportSpeak_6"},
    {"SE_SupportSpeakType_1", "EffectSound/SE_SupportSpeakType_1"},
    {"SE_SupportSpeakType_2", "EffectSound/SE_SupportSpeakType_2"},
    {"SE_SupportSpeakType_3", "EffectSound/SE_SupportSpeakType_3"},
    {"TutorialSpeak_Piano", "EffectSound/SE_TutorialSpeak_Piano"},
    {"TutorialSpeak_Guitar", "EffectSound/SE_TutorialSpeak_Guitar"},
    {"ResultBGM", "EffectSound/SE_ResultBGM"},
    {"InGameGetBonusBox", "EffectSound/SE_IngameGetBox"},
    {"InGameTapBombNote", "EffectSound/SE_IngameTabBomb"},
    {"InGameExplodeBomb", "EffectSound/SE_IngameExplodeBomb"},
    {"ResultSubReward", "EffectSound/SE_ResultSubGoodsCount"},
    {"ResultGetStar1", "EffectSound/SE_ResultGetStar1"},
    {"ResultGetStar3", "EffectSound/SE_ResultGetStar3"},
    {"ShutterSound", "EffectSound/SE_ShutterSound"},
    {"FireWork", "EffectSound/SE_ResultClearFireworks"},
    {"ReduceTime", "EffectSound/SE_ReduceSettingTime"},
    {"UFOAppear", "EffectSound/SE_UFOIdle"},
    {"UFODisappear", "EffectSound/SE_UFODisappear"},
    {"FloorOpen", "EffectSound/SE_FloorOpen"},
    {"GetCraft", "EffectSound/SE_GetCraft"},
    {"GetRecipe", "EffectSound/SE_GetRecipe"},
    {"BonusBoxOpenPop", "EffectSound/SE_BonusBoxOpenPop"},
    {"ShopOpen", "EffectSound/SE_ShopOpen"},
    {"BuySpecialItem", "EffectSound/SE_BuySpecialItem"},
    {"BuyPackageItem", "EffectSound/SE_BuyPackageItem"},
    {"Stamp", "EffectSound/SE_Stamp"},
    {"MissionComplete", "EffectSound/SE_MissionComplete"},
    {"GetPotion", "EffectSound/SE_GetPotion"},
    {"ChallengeMissionClear", "EffectSound/SE_ChallengeMissionClear"},
    {"ChallengeGameEnd", "EffectSound/SE_ChallengeGameEnd"},
    {"Earthquake", "EffectSound/SE_Earthquake"},
    {"SecretMusicUnlock", "EffectSound/SE_SecretMusicUnlock"},
    {"AngelWing", "EffectSound/SE_AngelWing"},
    {"DecorationAvailable", "EffectSound/SE_Decoration_Available"},
    {"FTUEDialogPopup", "FTUE/FTUE_Popup"},
    {"FTUEArrow", "FTUE/FTUE_Arrow"},
    {"VipSubPopup", "EffectSound/SE_VIP_Popup"},
    {"StarterBundlePop", "EffectSound/SE_Starter_Popup"},
    {"BonusTileTap", "EffectSound/SE_BonusTile"},
};
// EffectSoundStart is 570 and only a marker, so row 0 belongs to 571.
constexpr int kFirstEffect = static_cast<int>(FXSound::EffectSoundStart) + 1;
// 571 plus 78 rows gives 649. This catches a missing or extra row, but not two rows in the wrong
// order, which would swap their names and paths.
static_assert(kFirstEffect + std::size(kEffects) == static_cast<int>(FXSound::EffectSoundMax));

// Both ends are inclusive: {101, 110} and {111, 120} meet without sharing a velocity.
struct VelocityRange {
    int min;
    int max;
};

constexpr VelocityRange kOneLayer[] = {{0, 127}};
constexpr VelocityRange kE0Layers[] = {{0, 100}, {101, 110}, {111, 120}, {121, 127}};
// These ranges leave gaps, such as 83 to 88, and stop at 120, so not every velocity falls inside
// one.
constexpr VelocityRange kOuterLayers[] = {{81, 82}, {89, 90}, {101, 110}, {111, 120}};
// Covers 81 to 127 without a gap. The last range holds a single velocity, which changes the form
// of its file name.
constexpr VelocityRange kMiddleLayers[] = {{81, 82},   {83, 84},   {85, 86},   {87, 88},   {89, 90},  {91, 100},
                                           {101, 110}, {111, 120}, {121, 123}, {124, 126}, {127, 127}};
constexpr int kE0Key = 28;
constexpr int kC1Key = 36;

// Sample id - 1 is the index.
const std::vector<SampleInfo>& Samples() {
    // Built on the first call and then kept, so the returned reference stays valid.
    static const auto samples = [] {
        std::vector<SampleInfo> all;
        const auto add = [&all](int key, std::span<const VelocityRange> layers) {
            // Layers count from 0 again for each key.
            int layer = 0;
            for (const auto& range : layers) all.push_back({key, layer++, range.min, range.max});
        };
        // The order follows the enumeration, not the pitch: E0 (key 28) comes after B0 (key 35). 6
        // single samples, 4 for E0, 16 for keys 36 to 39, 495 for keys 40 to 84 and 48 for keys 85
        // to 96 make 569, one less than EffectSoundStart. A key or layer added here without its
        // enumerator would shift the samples after it.
        for (int key : {24, 26, 29, 31, 33, 35}) add(key, kOneLayer);
        add(kE0Key, kE0Layers);
        for (int key = kC1Key; key <= 39; ++key) add(key, kOuterLayers);
        for (int key = 40; key <= 84; ++key) add(key, kMiddleLayers);
        for (int key = 85; key <= 96; ++key) add(key, kOuterLayers);
        return all;
    }();
    return samples;
}

struct Pitch {
    char letter;
    bool sharp;
    int octave;
};

// Octave 1 starts at key 36. Key 80 gives step 8 and octave 80 / 12 - 2 = 4, so it is G sharp 4.
Pitch PitchOf(int key) {
    constexpr std::string_view letters = "CCDDEFFGGAAB";
    const int step = key % 12;
    // A step is sharp when its letter repeats the one before: step 8 is G after G, step 7 is G
    // after F. Testing step > 0 first keeps C from reading before the string.
    return {letters[step], step > 0 && letters[step - 1] == letters[step], key / 12 - 2};
}

// Needs a sound for which IsEffectSound holds, since the index is not checked.
const Effect& EffectOf(FXSound sound) {
    return kEffects[static_cast<int>(sound) - kFirstEffect];
}

// Rebuilds the enumerator's spelling, where the sharp follows the octave; in the file name it
// comes before.
std::string SampleName(const SampleInfo& sample) {
    const auto pitch = PitchOf(sample.key);
    auto name = fmt::format("{}{}{}", pitch.letter, pitch.octave, pitch.sharp ? "Sharp" : "");
    // E0 is numbered by the top velocity of the layer, as in E0_100.
    if (sample.key == kE0Key) return fmt::format("{}_{}", name, sample.maxVelocity);
    // The other keys below C1 have one layer and so no suffix. From C1 up the suffix counts from
    // 1, while the stored layer counts from 0.
    return sample.key < kC1Key ? name : fmt::format("{}_{}", name, sample.layer + 1);
}

std::string SampleFileName(const SampleInfo& sample) {
    const auto pitch = PitchOf(sample.key);
    auto name = fmt::format("{}{}{} {}", pitch.letter, pitch.sharp ? "#" : "", pitch.octave, sample.minVelocity);
    // C0 gives "C0 0-127", but the top layer of C5 gives "C5 127", without a range.
    return sample.minVelocity == sample.maxVelocity ? name : fmt::format("{}-{}", name, sample.maxVelocity);
}

} // namespace

std::optional<SampleInfo> GetSampleInfo(FXSound sound) {
    if (!IsInstrumentSample(sound)) return std::nullopt;
    // G4Sharp_8 has the value 474, so it reads index 473: key 80, layer 7.
    return Samples()[static_cast<int>(sound) - 1];
}

FXSound FirstSampleOfKey(int key) {
    const auto& samples = Samples();
    // The table is not sorted by key, so the search is linear. It stops at layer 0, because the
    // layers of a key are added in rising order. Key 80 is found at index 466 and gives 467; key
    // 25 has no row and gives None.
    const auto found = std::ranges::find(samples, key, &SampleInfo::key);
    return found == samples.end() ? FXSound::None : static_cast<FXSound>(found - samples.begin() + 1);
}

std::string FXSoundName(FXSound sound) {
    if (const auto sample = GetSampleInfo(sound)) return SampleName(*sample);
    if (IsEffectSound(sound)) return std::string(EffectOf(sound).name);
    // Samples and effects have returned by now, so only the markers and numbers outside the
    // enumeration get here.
    switch (sound) {
        case FXSound::None: return "None";
        case FXSound::EffectSoundStart: return "EffectSoundStart";
        case FXSound::EffectSoundMax: return "EffectSoundMax";
        default: return std::to_string(static_cast<int>(sound));
    }
}

std::optional<std::string> FXSoundPath(FXSound sound) {
    if (const auto sample = GetSampleInfo(sound)) return SampleFileName(*sample);
    if (IsEffectSound(sound)) return std::string(EffectOf(sound).path);
    return std::nullopt;
}

std::optional<std::string> FXSoundPath(FXSound sound, InstrumentType instrument) {
    const auto entry = FXSoundPath(sound);
    // An effect's path already contains its folder and is the same for either instrument. A value
    // without an entry stays empty.
    if (!IsInstrumentSample(sound)) return entry;
    // The entry surely holds a value here, since each sample has a file name. MAX has no folder
    // and gives nullopt.
    switch (instrument) {
        case InstrumentType::CLASSIC_GUITAR: return "InstrumentSound/ClassicGuitar/" + *entry;
        case InstrumentType::PIANO: return "InstrumentSound/Piano/" + *entry;
        default: return std::nullopt;
    }
}

} // namespace KVRT
