#include "services/config/config_utility.h"

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "services/config/config_records.h"

// clang-format off
#define CONFIG_RECORDS(X) \
    X(AdConfig) \
    X(BonusBoxConfig) \
    X(CrossPromoConfig) \
    X(CSVConfig) \
    X(CSVOverrideConfig) \
    X(FloatingButtonConfig) \
    X(FreeADRubyConfig) \
    X(RatingConfig) \
    X(RouletteConfig) \
    X(ShopPackPopupsConfig) \
    X(StarterBundleConfig) \
    X(SurveyConfig)
// clang-format on

namespace CorvinaFramework::Afar {

template <class T>
std::unique_ptr<AfarBaseConfig> AfarConfig<T>::Copy() const {
    return std::make_unique<T>(static_cast<const T&>(*this));
}

// A member of the wrong kind keeps its value, with a warning that names the record and the member, as a setting does.
template <class T>
void AfarConfig<T>::Overwrite(std::string_view json) {
    const auto given = nlohmann::ordered_json::parse(json);
    if (!given.is_object()) throw std::runtime_error(std::string("expected an object, not ") + given.type_name());
    engine::ForEachField(static_cast<T&>(*this), [&](const char* name, auto& field) {
        const auto found = given.find(name);
        if (found == given.end()) return;
        auto read = field;
        try {
            FromJson(*found, read);
            field = std::move(read);
        } catch (const std::exception&) {
            Log::Warning("The setting \"remoteConfig/{}/{}\" is {}, of the wrong kind; keeping its default",
                         serverConfigName, name, found->dump());
        }
    });
}

#define X(Record) template class AfarConfig<Record>;
CONFIG_RECORDS(X)
#undef X

} // namespace CorvinaFramework::Afar

namespace KVRTUtility {
namespace {

std::unique_ptr<AfarBaseConfig> CreateRecord(std::string_view className) {
#define X(Record) \
    if (className == #Record) return std::make_unique<Record>();
    CONFIG_RECORDS(X)
#undef X
    throw std::invalid_argument("there is no such remote record");
}

} // namespace

void ConfigUtility::Add(std::string_view className, std::string_view json) {
    auto record = CreateRecord(className);
    record->serverConfigName = className;
    record->ApplyJson(json);
    record->Init();
    Records().push_back(std::move(record));
}

CorvinaFramework::Afar::AfarSettings::Records& ConfigUtility::Records() {
    static CorvinaFramework::Afar::AfarSettings* settings = nullptr;
    if (!settings) {
        settings = new CorvinaFramework::Afar::AfarSettings;
        for (const auto& entry : Settings::Find("remoteConfig").items()) {
            // A list gives several records of one class, as for several tables.
            const auto records = entry.value().is_array() ? entry.value() : nlohmann::json::array({entry.value()});
            for (const auto& record : records) Guarded(entry.key(), [&] { Add(entry.key(), record.dump()); });
        }
    }
    return settings->afarConfigsList;
}

} // namespace KVRTUtility
