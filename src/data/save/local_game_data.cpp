#include "data/save/local_game_data.h"

#include <utility>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

namespace KVRT {
namespace {

using Json = nlohmann::json;

constexpr const char* kVersionMember = "_currentProtocolVersion";
constexpr const char* kPlayerMember = "_playerInfoData";
constexpr int kIndent = 4;

struct LocalVersion {
    std::uint16_t _majorVersion = 0;
    std::uint16_t _minorVersion = 0;
};
BOOST_DESCRIBE_STRUCT(LocalVersion, (), (_majorVersion, _minorVersion))

struct WrittenVersion {
    int _groupVersion, _majorVersion, _minorVersion;
};
BOOST_DESCRIBE_STRUCT(WrittenVersion, (), (_groupVersion, _majorVersion, _minorVersion))

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto member) { visit(member.name, record.*member.pointer); });
}

// Indented JSON, written straight into the text: building a document first takes several times as long.
class Writer {
public:
    template <class T>
    void Write(const T& value) {
        if constexpr (Record<T>) {
            Open('{');
            ForEachField(value, [&](std::string_view name, const auto& field) { WriteMember(name, field); });
            Close('}');
        } else if constexpr (requires { requires Record<typename T::value_type>; }) {
            Open('[');
            for (const auto& entry : value) {
                BeginEntry();
                Write(entry);
            }
            Close(']');
        } else if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::integral<T>) {
            text += std::to_string(value);
        } else {
            // A stray byte in some text must not cost the player the save.
            text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

    template <class T>
    void WriteMember(std::string_view name, const T& value) {
        BeginEntry();
        text.append("\"").append(name).append("\": ");
        Write(value);
    }

    void Open(char bracket) {
        text += bracket;
        ++_depth;
        _isEmpty = true;
    }

    void Close(char bracket) {
        --_depth;
        if (!std::exchange(_isEmpty, false)) NewLine();
        text += bracket;
    }

    std::string text;

private:
    void BeginEntry() {
        if (!std::exchange(_isEmpty, false)) text += ',';
        NewLine();
    }
    void NewLine() { text.append("\n").append(_depth * kIndent, ' '); }

    int _depth = 0;
    bool _isEmpty = false;
};

// Strict, because the library's own conversions would take 1.5 for a count and round a date through a double.
template <class T>
bool Read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        bool sound = json.is_object();
        ForEachField(value, [&](const char* name, auto& field) {
            const auto member = json.find(name);
            if (member != json.end() && !member->is_null()) sound = sound && Read(*member, field);
        });
        return sound;
    } else if constexpr (requires { requires Record<typename T::value_type>; }) {
        return json.is_array() && std::all_of(json.begin(), json.end(),
                                              [&](const Json& entry) { return Read(entry, value.emplace_back()); });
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
    const Json json = Json::parse(text, nullptr, false);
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
    Writer writer;
    writer.Open('{');
    writer.WriteMember(kVersionMember, WrittenVersion{0, version.MajorVersion(), version.MinorVersion()});
    writer.WriteMember(kPlayerMember, _playerInfoData);
    writer.Close('}');
    return std::move(writer.text);
}

} // namespace KVRT
