/*
 * Runs the whole compilation in memory: strict parsing, a check of the top-level keys, parts,
 * animations, then MessagePack bytes. Parts come first because animations refer to them by index.
 * The two JSON helpers in the middle are shared with the readers of parts and animations.
 */
#include "skeleton/compiler.h"

#include <set>

#include "skeleton/source.h"

namespace skeleton {
namespace {

// JSON would let the later of two equal keys replace the earlier unnoticed.
Json ParseStrictly(std::string_view text) {
    // A stack with one set of keys for each object that is still open, so "x" may occur in both an
    // object and its child.
    std::vector<std::set<std::string>> keys;
    const auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second) {
            Fail("the key {} is given twice", parsed.dump());
        }
        // False would make the parser drop the value.
        return true;
    };
    // The flags make syntax errors throw and let the source contain comments.
    return Json::parse(text, watch, true, true);
}

} // namespace

void RejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) Fail("{} is not an object", object.dump());
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::count(known, key) == 0) Fail("no key \"{}\"; there are {}", key, fmt::join(known, ", "));
    }
}

Json AsList(const Json& value) {
    // A null also becomes a list of one, so callers that accept null must test for it first.
    return value.is_array() ? value : Json::array({value});
}

std::string Compile(std::string_view text, const PictureCheck& hasPicture) {
    const Json source = ParseStrictly(text);
    RejectUnknownKeys(source, {"atlas", "skins", "parts", "animations"});

    const std::vector<Part> parts = ReadParts(source, hasPicture);
    Json built;
    built["skins"] = source.value("skins", Json::array());
    // Written in the order of `parts`, since parents and timelines name a part by its index there.
    for (const Part& part : parts) built["parts"].push_back(part.built);
    built["animations"] = BakeAnimations(source.value("animations", Json::object()), parts);

    std::string bytes;
    Json::to_msgpack(built, bytes);
    return bytes;
}

} // namespace skeleton
