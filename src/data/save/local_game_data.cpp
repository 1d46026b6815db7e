#include "data/save/local_game_data.h"

#include <utility>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

namespace KVRT {
namespace {

using Input = nlohmann::json;
using Output = nlohmann::ordered_json;

constexpr const char* kVersionMember = "_currentProtocolVersion";
constexpr const char* kPlayerMember = "_playerInfoData";
constexpr int kIndent = 4;

struct LocalVersion {
    std::uint16_t _majorVersion = 0;
    std::uint16_t _minorVersion = 0;
};
BOOST_DESCRIBE_STRUCT(LocalVersion, (), (_majorVersion, _minorVersion))

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto member) { visit(member.name, record.*member.pointer); });
}

template <class T>
Output Write(const T& value) {
    if constexpr (Record<T>) {
        Output object = Output::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = Write(field); });
        return object;
    } else if constexpr (requires { requires Record<typename T::value_type>; }) {
        Output array = Output::array();
        for (const auto& entry : value) array.push_back(Write(entry));
        return array;
    } else {
        return value;
    }
}

// Strict, because the library's own conversions would take 1.5 for a count and round a date through a double.
template <class T>
bool Read(const Input& json, T& value) {
    if constexpr (Record<T>) {
        bool sound = json.is_object();
        ForEachField(value, [&](const char* name, auto& field) {
            const auto member = json.find(name);
            if (member != json.end() && !member->is_null()) sound = sound && Read(*member, field);
        });
        return sound;
    } else if constexpr (requires { requires Record<typename T::value_type>; }) {
        return json.is_array() &&
               std::all_of(json.begin(), json.end(), [&](const Input& entry) { return Read(entry, value.emplace_back()); });
    } else {
        bool fits = false;
        if constexpr (std::same_as<T, bool>) {
            fits = json.is_boolean();
        } else if constexpr (std::integral<T>) {
            fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                             : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        } else {
            fits = json.is_string();
        }
        if (fits) json.get_to(value);
        return fits;
    }
}

} // namespace

std::vector<SerializableVersionAttribute> LocalGameData::DeclaredVersions() {
    return {{0, 1, "Version기능추가"}, {0, 4, "Version기능추가"}};
}

std::optional<LocalGameData> LocalGameData::FromJson(std::string_view text) {
    const Input json = Input::parse(text, nullptr, false);
    LocalGameData data;
    if (!json.contains(kPlayerMember) || !Read(json[kPlayerMember], data._playerInfoData)) return {};

    if (json.contains(kVersionMember) && !json[kVersionMember].is_null()) {
        LocalVersion version;
        if (!Read(json[kVersionMember], version)) return {};
        data._currentProtocolVersion.emplace(version._majorVersion, version._minorVersion);
    }
    return data;
}

std::string LocalGameData::ToJson() const {
    const ProtocolVersion version = _currentProtocolVersion.value_or(ProtocolVersion());
    Output json;
    json[kVersionMember]["_groupVersion"] = 0;
    json[kVersionMember].update(Write(LocalVersion{version.MajorVersion(), version.MinorVersion()}));
    json[kPlayerMember] = Write(_playerInfoData);
    // A stray byte in some text must not cost the player the save.
    return json.dump(kIndent, ' ', false, Output::error_handler_t::replace);
}

} // namespace KVRT
