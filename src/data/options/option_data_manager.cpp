/*
 * Keeps the options in memory and mirrors them to `Preferences`. `ForEachOption` is the single
 * list that pairs a key with its member, and loading, saving and the setters all go through it, so
 * an option missing there is never stored. `LoadOptionData` has to run before the getters can show
 * stored values.
 */
#include "data/options/option_data_manager.h"

#include "data/queries/language_utility.h"
#include "engine/platform/preferences.h"
#include "services/publisher/consent_screen.h"

namespace KVRT {
namespace {

constexpr int kRateCountLimit = 3;

// The store is used with floats and ints only, so flags and the language go in as ints: true
// becomes 1.
template <class T>
void Write(const std::string& key, T value) {
    if constexpr (std::is_same_v<T, float>) {
        Preferences::Instance().SetFloat(key, value);
    } else {
        Preferences::Instance().SetInt(key, static_cast<int>(value));
    }
}

// An absent key leaves the value as it is.
template <class T>
void Read(const std::string& key, T& value) {
    const auto& store = Preferences::Instance();
    if constexpr (std::is_same_v<T, float>) {
        value = store.GetFloat(key, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Only a stored 1 reads as true. With no such key the current value is the fallback, and
        // true converts to 1, so it survives.
        value = store.GetInt(key, value) == 1;
    } else {
        value = static_cast<T>(store.GetInt(key, static_cast<int>(value)));
    }
}

} // namespace

OptionDataManager& OptionDataManager::Instance() {
    static OptionDataManager instance;
    return instance;
}

// The keys are the names in the store: changing one makes the value saved under the old key
// unreachable. The members are passed by reference so that loading can fill them in.
template <class Visit>
void OptionDataManager::ForEachOption(Visit visit) {
    visit("LanguageType", _languageType);
    visit("NightPush", _nightPush);
    visit("LocalPush", _localPush);
    visit("AutoSave", _autoSave);
    visit("RateApp", _rateApp);
    visit("RateCount", _rateCount);
    visit("UserLoginCancel", _userLoginCancel);
    visit("GlobalSort", _globalSort);
    visit("CustomSort", _customSort);
    visit("Vibrate", _vibrate);
    visit("NoteVolume", _noteVolume);
    visit("EffectVloume", _effectVloume);
}

// Finds the key by comparing addresses, so `option` must be one of the members that
// `ForEachOption` visits; for anything else nothing is written. The cast to `const void*` lets
// members of different types be compared.
template <class T>
void OptionDataManager::Set(T& option, T value) {
    option = value;
    ForEachOption([&](const char* key, const auto& other) {
        if (static_cast<const void*>(&other) == &option) Write(key, value);
    });
}

void OptionDataManager::SetLanguageType(KVRT::LanguageType value) {
    Set(_languageType, value);
}

void OptionDataManager::SetNightPush(bool value) {
    Set(_nightPush, value);
}

void OptionDataManager::SetLocalPush(bool value) {
    Set(_localPush, value);
}

void OptionDataManager::SetAutoSave(bool value) {
    Set(_autoSave, value);
}

void OptionDataManager::SetRateApp(bool value) {
    Set(_rateApp, value);
}

void OptionDataManager::SetUserLoginCancel(bool value) {
    Set(_userLoginCancel, value);
}

void OptionDataManager::SetGlobalSort(int value) {
    Set(_globalSort, value);
}

void OptionDataManager::SetCustomSort(int value) {
    Set(_customSort, value);
}

void OptionDataManager::SetVibrate(bool value) {
    Set(_vibrate, value);
}

void OptionDataManager::SetNoteVolume(float value) {
    Set(_noteVolume, value);
}

void OptionDataManager::SetEffectVloume(float value) {
    Set(_effectVloume, value);
}

void OptionDataManager::SetRateCount(int value) {
    // With a count of 2, a value of 1 gives 3, which reaches the limit and also stores `RateApp`
    // as true.
    Set(_rateCount, _rateCount + value);
    if (_rateCount >= kRateCountLimit) SetRateApp(true);
}

bool OptionDataManager::RateApp() {
    // Updates the member only; the store gets it with the next `SaveOptionData`.
    if (_rateCount >= kRateCountLimit) _rateApp = true;
    return _rateApp;
}

bool OptionDataManager::CheckPolicy() const {
    return ConsentScreen::AskedForConsent();
}

void OptionDataManager::LoadOptionData() {
    // Set before reading, so that the default language stays when no language is stored.
    _languageType = LanguageUtility::GetDefaultLanguage();
    ForEachOption([](const char* key, auto& value) { Read(key, value); });
}

void OptionDataManager::SaveOptionData() {
    ForEachOption([](const char* key, auto value) { Write(key, value); });
    Preferences::Instance().Save();
}

void OptionDataManager::Clear() {
    *this = {};
    // Replaces the fixed initial language from the class with the default one, as `LoadOptionData`
    // does.
    _languageType = LanguageUtility::GetDefaultLanguage();
    _autoSave = false;
    SaveOptionData();
}

} // namespace KVRT
