#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace KVRT {

enum class InstrumentType : std::int32_t { CLASSIC_GUITAR, PIANO, MAX };

#define LAYERS_4(p) p##_1, p##_2, p##_3, p##_4
#define LAYERS_11(p) LAYERS_4(p), p##_5, p##_6, p##_7, p##_8, p##_9, p##_10, p##_11

// Every sound of the game. Charts store these values, so none may ever move.
enum class FXSound : std::int32_t {
    None = 0,

    // Instrument samples, by pitch (C1 is MIDI key 36) and then by velocity layer.
    // clang-format off
    C0, D0, F0, G0, A0, B0, E0_100, E0_110, E0_120, E0_127,
    LAYERS_4(C1), LAYERS_4(C1Sharp), LAYERS_4(D1), LAYERS_4(D1Sharp),
    LAYERS_11(E1), LAYERS_11(F1), LAYERS_11(F1Sharp), LAYERS_11(G1), LAYERS_11(G1Sharp), LAYERS_11(A1),
    LAYERS_11(A1Sharp), LAYERS_11(B1), LAYERS_11(C2), LAYERS_11(C2Sharp), LAYERS_11(D2), LAYERS_11(D2Sharp),
    LAYERS_11(E2), LAYERS_11(F2), LAYERS_11(F2Sharp), LAYERS_11(G2), LAYERS_11(G2Sharp), LAYERS_11(A2),
    LAYERS_11(A2Sharp), LAYERS_11(B2), LAYERS_11(C3), LAYERS_11(C3Sharp), LAYERS_11(D3), LAYERS_11(D3Sharp),
    LAYERS_11(E3), LAYERS_11(F3), LAYERS_11(F3Sharp), LAYERS_11(G3), LAYERS_11(G3Sharp), LAYERS_11(A3),
    LAYERS_11(A3Sharp), LAYERS_11(B3), LAYERS_11(C4), LAYERS_11(C4Sharp), LAYERS_11(D4), LAYERS_11(D4Sharp),
    LAYERS_11(E4), LAYERS_11(F4), LAYERS_11(F4Sharp), LAYERS_11(G4), LAYERS_11(G4Sharp), LAYERS_11(A4),
    LAYERS_11(A4Sharp), LAYERS_11(B4), LAYERS_11(C5),
    LAYERS_4(C5Sharp), LAYERS_4(D5), LAYERS_4(D5Sharp), LAYERS_4(E5), LAYERS_4(F5), LAYERS_4(F5Sharp),
    LAYERS_4(G5), LAYERS_4(G5Sharp), LAYERS_4(A5), LAYERS_4(A5Sharp), LAYERS_4(B5), LAYERS_4(C6),
    // clang-format on

    EffectSoundStart,
    Btn_Click,
    MissNote,
    MissNote_Out,
    Ap_Use,
    BonusBox_Item_Get,
    BonusBox_Open,
    BonusTime_Get_Gold,
    BonusTime_Start,
    Purchase,
    Default_BGM,
    GoodsCount,
    BravoEncore,
    InGameStart,
    GetRuby,
    MissNote_Piano,
    MissNote_Out_Piano,
    RouletStart,
    RouletStop,
    RouletBtn,
    SelectObj,
    AttandenceCheck,
    ChargeGold,
    UseGoodsExplosion,
    UseGoodsExplosion_End,
    ThrowGoods,
    CompleteTowerObj,
    CompleteTowerObjReverse,
    CompleteTowerObjNotice,
    BuildingSite,
    ChangeTowerObjStart,
    ChangeTowerObjEnd,
    CompleteTower,
    CompleteSign,
    OpenFloor,
    SupportSpeak_1,
    SupportSpeak_2,
    SupportSpeak_3,
    SupportSpeak_4,
    SupportSpeak_5,
    SupportSpeak_6,
    SE_SupportSpeakType_1,
    SE_SupportSpeakType_2,
    SE_SupportSpeakType_3,
    TutorialSpeak_Piano,
    TutorialSpeak_Guitar,
    ResultBGM,
    InGameGetBonusBox,
    InGameTapBombNote,
    InGameExplodeBomb,
    ResultSubReward,
    ResultGetStar1,
    ResultGetStar3,
    ShutterSound,
    FireWork,
    ReduceTime,
    UFOAppear,
    UFODisappear,
    FloorOpen,
    GetCraft,
    GetRecipe,
    BonusBoxOpenPop,
    ShopOpen,
    BuySpecialItem,
    BuyPackageItem,
    Stamp,
    MissionComplete,
    GetPotion,
    ChallengeMissionClear,
    ChallengeGameEnd,
    Earthquake,
    SecretMusicUnlock,
    AngelWing,
    DecorationAvailable,
    FTUEDialogPopup,
    FTUEArrow,
    VipSubPopup,
    StarterBundlePop,
    BonusTileTap,
    EffectSoundMax,
};

#undef LAYERS_4
#undef LAYERS_11

static_assert(static_cast<int>(FXSound::EffectSoundStart) == 570 && static_cast<int>(FXSound::EffectSoundMax) == 649);

constexpr bool IsInstrumentSample(FXSound sound) {
    return sound > FXSound::None && sound < FXSound::EffectSoundStart;
}

// True for the effects and the two pieces of music.
constexpr bool IsEffectSound(FXSound sound) {
    return sound > FXSound::EffectSoundStart && sound < FXSound::EffectSoundMax;
}

// What an instrument sample is a recording of.
struct SampleInfo {
    int key = 0;   // MIDI key
    int layer = 0; // from 0
    int minVelocity = 0;
    int maxVelocity = 0;
};

std::optional<SampleInfo> GetSampleInfo(FXSound sound);

// The first layer of a MIDI key, or None when the key has no sample.
FXSound FirstSampleOfKey(int key);

// The enumerator's name ("G4Sharp_8"), or the number for a value that has none.
std::string FXSoundName(FXSound sound);

// The entry of the path table: a sample's file name ("G#4 111-120") or an effect's path.
std::optional<std::string> FXSoundPath(FXSound sound);

// The path below the sound folder, without extension: "InstrumentSound/Piano/G#4 111-120".
std::optional<std::string> FXSoundPath(FXSound sound, InstrumentType instrument);

} // namespace KVRT
