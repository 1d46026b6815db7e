#pragma once

#include "data/tables/language_type.h"

namespace KVRT {

// The player's options. They belong to the device, so they live in the preferences store and not in the save file.
// A setter writes its key at once; only `SaveOptionData` flushes the store.
class OptionDataManager {
public:
    static OptionDataManager& Instance();

    KVRT::LanguageType LanguageType() const { return _languageType; }
    void SetLanguageType(KVRT::LanguageType value);
    bool NightPush() const { return _nightPush; }
    void SetNightPush(bool value);
    bool LocalPush() const { return _localPush; }
    void SetLocalPush(bool value);
    bool AutoSave() const { return _autoSave; }
    void SetAutoSave(bool value);
    // Also true once the player has been asked three times.
    bool RateApp();
    void SetRateApp(bool value);
    int RateCount() const { return _rateCount; }
    // Adds to the count; it does not replace it.
    void SetRateCount(int value);
    bool UserLoginCancel() const { return _userLoginCancel; }
    void SetUserLoginCancel(bool value);
    int GlobalSort() const { return _globalSort; }
    void SetGlobalSort(int value);
    int CustomSort() const { return _customSort; }
    void SetCustomSort(int value);
    bool Vibrate() const { return _vibrate; }
    void SetVibrate(bool value);
    float NoteVolume() const { return _noteVolume; }
    void SetNoteVolume(float value);
    float EffectVloume() const { return _effectVloume; }
    void SetEffectVloume(float value);

    // Whether the consent screen has already asked the player.
    bool CheckPolicy() const;

    void LoadOptionData();
    void SaveOptionData();
    // Back to the defaults, except that automatic saving goes off.
    void Clear();

private:
    // Calls `visit(key, value)` for every stored option.
    template <class Visit>
    void ForEachOption(Visit visit);
    template <class T>
    void Set(T& option, T value);

    KVRT::LanguageType _languageType = KVRT::LanguageType::Korean;
    bool _nightPush = false;
    bool _localPush = true;
    bool _autoSave = true;
    bool _rateApp = false;
    int _rateCount = 0;
    bool _userLoginCancel = false;
    int _globalSort = 0;
    int _customSort = 0;
    bool _vibrate = false;
    float _noteVolume = 1;
    float _effectVloume = 1;
};

} // namespace KVRT
