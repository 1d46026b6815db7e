#include "data/save/local_game_data.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

namespace KVRT {
namespace {

using Json = nlohmann::json;

constexpr const char* kVersionMember = "_currentProtocolVersion";
constexpr const char* kPlayerMember = "_playerInfoData";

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

// Compact JSON, written straight into the text: building a document first takes several times as long, and the
// file is encrypted, so indenting it only made a large tower's save twice as long to write and to read.
class Writer {
public:
    Writer(std::string room, std::size_t expected) : text(std::move(room)) {
        text.clear();
        text.reserve(expected);
    }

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
            char digits[24];
            text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
        } else if (std::string_view plain; ToPlain(value, plain)) {
            text.append("\"").append(plain).append("\"");
        } else {
            // A stray byte in some text must not cost the player the save.
            text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

    template <class T>
    void WriteMember(std::string_view name, const T& value) {
        BeginEntry();
        text.append("\"").append(name).append("\":");
        Write(value);
    }

    void Open(char bracket) {
        text += bracket;
        _isEmpty = true;
    }

    void Close(char bracket) {
        _isEmpty = false;
        text += bracket;
    }

    std::string text;

private:
    // Printable ASCII text needs no escape, as dates and most names are.
    template <class T>
    static bool ToPlain(const T& value, std::string_view& plain) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            plain = value;
            return std::ranges::all_of(plain, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
        }
        return false;
    }
    void BeginEntry() {
        if (!std::exchange(_isEmpty, false)) text += ',';
    }

    bool _isEmpty = false;
};

// Where the next value of the text goes: a field of a known type, or nowhere (a member this version does not know,
// and everything inside it).
struct Target {
    void* field = nullptr;
    const struct Kind* kind = nullptr;
};

// What a field's type accepts. A value of any other sort makes the whole file unreadable: strict, because the
// library's own conversions would take 1.5 for a count and round a date through a double.
struct Kind {
    bool (*integer)(void* field, std::int64_t value) = nullptr;
    bool (*natural)(void* field, std::uint64_t value) = nullptr;
    bool (*boolean)(void* field, bool value) = nullptr;
    bool (*text)(void* field, std::string& value) = nullptr;
    // A record: the field of that name.
    Target (*member)(void* record, std::string_view name) = nullptr;
    // A list of records: a new one at its end.
    Target (*element)(void* list) = nullptr;
};

template <class T>
const Kind& KindOf();

// A record's fields by name, in the order they are written, so that a file in that order finds each at once.
template <class T>
class Fields {
public:
    static Target Find(void* record, std::string_view name) {
        static const Fields fields;
        return fields.Lookup(static_cast<T*>(record), name);
    }

private:
    struct Field {
        std::string_view name;
        Target (*at)(T& record);
    };

    Fields() {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>([&](auto member) {
            using Member = decltype(member);
            _fields.push_back({Member::name, [](T& record) {
                                   auto& field = record.*Member::pointer;
                                   return Target{&field, &KindOf<std::remove_cvref_t<decltype(field)>>()};
                               }});
        });
    }

    Target Lookup(T* record, std::string_view name) const {
        thread_local std::size_t next = 0;
        for (std::size_t tried = 0; tried < _fields.size(); ++tried, ++next) {
            if (next >= _fields.size()) next = 0;
            if (_fields[next].name == name) return _fields[next++].at(*record);
        }
        return {};
    }

    std::vector<Field> _fields;
};

template <class T>
const Kind& KindOf() {
    static const Kind kind = [] {
        Kind made;
        if constexpr (Record<T>) {
            made.member = &Fields<T>::Find;
        } else if constexpr (requires { requires Record<typename T::value_type>; }) {
            made.element = [](void* list) {
                auto& entry = static_cast<T*>(list)->emplace_back();
                return Target{&entry, &KindOf<typename T::value_type>()};
            };
        } else if constexpr (std::same_as<T, bool>) {
            made.boolean = [](void* field, bool value) { return *static_cast<bool*>(field) = value, true; };
        } else if constexpr (std::integral<T>) {
            made.integer = [](void* field, std::int64_t value) {
                return std::in_range<T>(value) && (*static_cast<T*>(field) = T(value), true);
            };
            made.natural = [](void* field, std::uint64_t value) {
                return std::in_range<T>(value) && (*static_cast<T*>(field) = T(value), true);
            };
        } else {
            static_assert(std::same_as<T, std::string>, "a saved field is a record, a list of them, a number or text");
            made.text = [](void* field, std::string& value) {
                return *static_cast<T*>(field) = std::move(value), true;
            };
        }
        return made;
    }();
    return kind;
}

// The file's own members, which the reader tells apart from the player's.
struct SavedFile {
    LocalVersion _currentProtocolVersion;
    LocalPlayerInfoData _playerInfoData;
};
BOOST_DESCRIBE_STRUCT(SavedFile, (), (_currentProtocolVersion, _playerInfoData))

// Reads the text straight into the records, as the parser meets each value: a document of a large tower's save
// took longer to build than everything else of loading it. A null member counts as missing.
class Reader final : public nlohmann::json_sax<Json> {
public:
    explicit Reader(SavedFile& file) : _file(file) {}

    bool HasPlayer() const { return _hasPlayer; }
    bool HasVersion() const { return _hasVersion; }

    bool null() override { return _stack.empty() || !_stack.back().kind || !_stack.back().kind->element; }
    bool boolean(bool value) override { return Put(&Kind::boolean, value); }
    bool number_integer(number_integer_t value) override { return Put(&Kind::integer, value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(&Kind::natural, value); }
    bool number_float(number_float_t, const string_t&) override { return !_stack.empty() && !Next().kind; }
    bool string(string_t& value) override { return Put(&Kind::text, value); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        if (_stack.empty()) return _stack.push_back({&_file, &KindOf<SavedFile>()}), true;
        const Target target = Next();
        if (target.kind && !target.kind->member) return false;
        _hasPlayer |= target.field == &_file._playerInfoData;
        _hasVersion |= target.field == &_file._currentProtocolVersion;
        _stack.push_back(target);
        return true;
    }
    bool key(string_t& name) override {
        const Target& record = _stack.back();
        _pending = record.kind ? record.kind->member(record.field, name) : Target{};
        return true;
    }
    bool end_object() override { return _stack.pop_back(), true; }

    bool start_array(std::size_t) override {
        if (_stack.empty()) return false;
        const Target target = Next();
        if (target.kind && !target.kind->element) return false;
        _stack.push_back(target);
        return true;
    }
    bool end_array() override { return _stack.pop_back(), true; }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // The place of the value that starts now; none inside a member that is not known.
    Target Next() {
        const Target& container = _stack.back();
        if (!container.kind) return {};
        if (container.kind->element) return container.kind->element(container.field);
        return std::exchange(_pending, {});
    }

    template <class Accept, class Value>
    bool Put(Accept Kind::*accept, Value&& value) {
        if (_stack.empty()) return false;
        const Target target = Next();
        if (!target.kind) return true;
        const auto put = target.kind->*accept;
        return put && put(target.field, value);
    }

    SavedFile& _file;
    std::vector<Target> _stack;
    Target _pending;
    bool _hasPlayer = false, _hasVersion = false;
};

} // namespace

std::vector<SerializableVersionAttribute> LocalGameData::DeclaredVersions() {
    return {{0, 1, "Version기능추가"}, {0, 4, "Version기능추가"}};
}

std::optional<LocalGameData> LocalGameData::FromJson(std::string_view text) {
    SavedFile file;
    Reader reader(file);
    if (!Json::sax_parse(text, &reader) || !reader.HasPlayer()) return {};

    LocalGameData data;
    data._playerInfoData = std::move(file._playerInfoData);
    if (reader.HasVersion()) {
        const LocalVersion& version = file._currentProtocolVersion;
        data._currentProtocolVersion.emplace(version._majorVersion, version._minorVersion);
    }
    return data;
}

std::string LocalGameData::ToJson(std::string room) const {
    const ProtocolVersion version = _currentProtocolVersion.value_or(ProtocolVersion());
    // The last save's size, so that the text grows once.
    static thread_local std::size_t lastSize = 4096;
    Writer writer(std::move(room), lastSize + lastSize / 8);
    writer.Open('{');
    writer.WriteMember(kVersionMember, WrittenVersion{0, version.MajorVersion(), version.MinorVersion()});
    writer.WriteMember(kPlayerMember, _playerInfoData);
    writer.Close('}');
    lastSize = writer.text.size();
    return std::move(writer.text);
}

} // namespace KVRT
