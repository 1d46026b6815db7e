/*
 * Flattens the nested part definitions into a list, parents before their children, with repeated
 * parts written out copy by copy. Names are checked over the whole tree first. A reader then walks
 * it recursively, working out each copy's numbers, place and pictures. Children refer to their
 * parent by its index in the list, so the order of the list must not change afterwards.
 */
#include <cmath>
#include <numbers>
#include <set>

#include "skeleton/source.h"

namespace skeleton {
namespace {

constexpr int kMaxCopies = 500;
constexpr std::string_view kSkinMark = "{skin}";

using Pair = std::array<float, 2>;

float NumberOf(const Json& value, const Copy& copy, std::string_view purpose) {
    // Text is worked out for the copy, while a plain number is the same for all copies.
    return value.is_string() ? copy.Number(value.get<std::string>(), purpose) : value.get<float>();
}

// One number stands for both.
Pair PairOf(const Json& value, const Copy& copy, const std::string& purpose) {
    if (!value.is_array()) return {NumberOf(value, copy, purpose), NumberOf(value, copy, purpose)};
    if (value.size() != 2) Fail("\"{}\" takes two numbers", purpose);
    return {NumberOf(value[0], copy, purpose + " x"), NumberOf(value[1], copy, purpose + " y")};
}

// Spread evenly yet without a visible pattern, from -0.5 to 0.5: a sequence of two irrational strides, jittered.
Pair Scatter(const Copy& copy) {
    constexpr Pair kStrides{0.7548777f, 0.5698403f};
    // The denser the field, the smaller the jitter: 0.25 for 4 copies and 0.05 for 100.
    const float jitter = 0.5f / std::sqrt(float(copy.count));
    Pair point;
    for (const int axis : {0, 1}) {
        const std::string purpose = fmt::format("field {}", axis);
        // A Copy with only the part's name gives all the copies the same start, which the strides
        // need to keep them apart.
        const float start = Copy{copy.part}.Chance(purpose);
        // From a start of 0.3, copy 2 on the first axis reaches 0.3 + 2 * 0.7548777 = 1.8097554
        // before jitter. It wraps to 0.8097554 and ends up at 0.3097554.
        point[axis] = std::fmod(start + copy.index * kStrides[axis] + copy.Chance(purpose) * jitter, 1.f) - 0.5f;
    }
    return point;
}

// "at", "ring" and "field" add up, so a ring or field can be moved as a whole.
Pair PositionOf(const Json& source, const Copy& copy) {
    auto [x, y] = PairOf(source.value("at", Json(0)), copy, "at");
    if (source.contains("ring")) {
        const Pair radius = PairOf(source["ring"], copy, "ring");
        const float angle = copy.Direction() * std::numbers::pi_v<float> / 180;
        // Two different radii make an ellipse: with 100 and 50, the direction 90 lands at x 0 and
        // y 50.
        x += std::cos(angle) * radius[0];
        y += std::sin(angle) * radius[1];
    }
    if (source.contains("field")) {
        const Pair size = PairOf(source["field"], copy, "field"), point = Scatter(copy);
        x += point[0] * size[0];
        y += point[1] * size[1];
    }
    return {x, y};
}

void CheckNames(const Json& owner, std::set<std::string>& taken) {
    // A part written as a bare picture string has no keys, so the recursion ends here for it too.
    if (!owner.contains("parts")) return;
    if (!owner["parts"].is_object()) Fail("\"parts\" is an object, with a key for each part");
    for (const auto& [name, part] : owner["parts"].items()) {
        if (name.find_first_of(" #") != name.npos) Fail("the part name \"{}\" holds a space or a #", name);
        // The set is shared by the whole tree, so cousins cannot share a name either. Animations
        // find parts by name alone, without a path.
        if (!taken.insert(name).second) Fail("the part name \"{}\" is taken", name);
        CheckNames(part, taken);
    }
}

class PartReader {
public:
    PartReader(const Json& source, const PictureCheck& hasPicture)
        : _atlas(source.value("atlas", "")),
          _skins(source.value("skins", std::vector<std::string>())),
          _hasPicture(hasPicture) {}

    // The children of a repeated part are repeated with it, and count as the same copy.
    void Read(const std::string& name, const Json& entry, int parent, const Copy& outer) {
        const Json source = entry.is_string() ? Json{{"picture", entry}} : entry;
        RejectUnknownKeys(source, {"picture", "color", "at", "scale", "rotation", "pivot", "size", "alpha", "hidden",
                                   "additive", "count", "ring", "face", "field", "parts"});

        // Without a count of its own, a child takes over the outer index and count, so "hand#2" is
        // the hand on the second arm. With its own count, the numbering starts anew under each
        // parent.
        if (!source.contains("count")) return ReadCopy(source, parent, {name, outer.index, outer.count});
        const int count = source["count"];
        if (count < 1 || count > kMaxCopies) Fail("the count must be 1 to {}", kMaxCopies);
        for (int index = 0; index < count; ++index) ReadCopy(source, parent, {name, index, count});
    }

    std::vector<Part> parts;

private:
    void ReadCopy(const Json& source, int parent, const Copy& copy) {
        const bool hidden = source.value("hidden", false);
        // A copy in the direction 90 is not turned, and one in the direction 0 is turned by -90.
        // The part's own rotation is added on top.
        const float facing = source.value("face", false) ? copy.Direction() - 90 : 0;
        Json built{{"name", copy.part},
                   {"parent", parent},
                   {"at", PositionOf(source, copy)},
                   {"scale", PairOf(source.value("scale", Json(1)), copy, "scale")},
                   {"pivot", PairOf(source.value("pivot", Json(0.5)), copy, "pivot")},
                   {"rotation", facing + NumberOf(source.value("rotation", Json(0)), copy, "rotation")},
                   {"alpha", NumberOf(source.value("alpha", Json(1)), copy, "alpha")},
                   {"hidden", hidden},
                   {"additive", source.value("additive", false)},
                   {"looks", LooksOf(source, copy)}};
        if (source.contains("size")) built["size"] = PairOf(source["size"], copy, "size");

        // The index is taken before the children are added, so a parent's index is smaller than
        // theirs.
        const int index = int(parts.size());
        parts.push_back({copy, hidden, std::move(built)});
        // Held in a variable because items() only refers to the object, and a temporary could be
        // gone before the loop runs.
        const Json children = source.value("parts", Json::object());
        for (const auto& child : children.items()) {
            // Passes `copy` rather than the stored one, as the vector may reallocate while
            // children are added.
            Within("part " + child.key(), [&] { Read(child.key(), child.value(), index, copy); });
        }
    }

    Json LooksOf(const Json& source, const Copy& copy) const {
        Json looks = Json::array();
        if (!source.contains("picture")) return looks;
        // Without skins the loop still runs once, so there is at least one look to compare below.
        for (const std::string& skin : _skins.empty() ? std::vector<std::string>(1) : _skins) {
            const Json picture = ForSkin(source["picture"], skin), color = ForSkin(source.value("color", Json()), skin);
            Json frames = Json::array();
            // A skin for which no picture is given gets a look without frames.
            for (const Json& frame : picture.is_null() ? Json::array() : AsList(picture)) {
                frames.push_back(Resolve(copy.Choose(frame.get<std::string>()), skin));
            }
            const std::string tint = color.is_null() ? "#FFFFFF" : copy.Choose(color.get<std::string>());
            looks.push_back({{"frames", frames}, {"color", ParseColor(tint)}});
        }
        // Either one look stands for all skins, or there is one for each, in the order of the
        // "skins" list.
        const bool allAlike =
            std::all_of(looks.begin(), looks.end(), [&](const Json& look) { return look == looks[0]; });
        return allAlike ? Json::array({looks[0]}) : looks;
    }

    // An object gives a value for each skin, and under "*" for the rest.
    Json ForSkin(const Json& value, const std::string& skin) const {
        if (!value.is_object()) return value;
        for (const auto& [key, ignored] : value.items()) {
            // All keys are checked, not just the one for this skin, so a misspelt skin is reported
            // rather than passed over for "*".
            if (key != "*" && std::ranges::count(_skins, key) == 0) Fail("there is no skin \"{}\"", key);
        }
        // With {"red": "a", "*": "b"}, red gets "a" and blue gets "b". Without the "*", blue would
        // get null.
        return value.value(skin, value.value("*", Json()));
    }

    std::string Resolve(std::string picture, const std::string& skin) const {
        if (const std::size_t mark = picture.find(kSkinMark); mark != picture.npos) {
            picture.replace(mark, kSkinMark.size(), skin);
        }
        // Comes after the skin is filled in, so the test sees the final name. In the atlas
        // "units", "hero_{skin}" becomes "units/hero_red" for the skin red.
        if (picture.find('/') == picture.npos) picture = _atlas + "/" + picture;
        if (!_hasPicture(picture)) Fail("there is no picture \"{}\"", picture);
        return picture;
    }

    std::string _atlas;
    std::vector<std::string> _skins;
    // Only a reference, so the check must outlive the reader, as it does in ReadParts.
    const PictureCheck& _hasPicture;
};

} // namespace

std::vector<Part> ReadParts(const Json& source, const PictureCheck& hasPicture) {
    // "root" is the name of the top part. The others have a meaning of their own as keys of an
    // animation, so a part of that name could not be addressed there.
    std::set<std::string> taken{"root", "length", "events", "with", "after"};
    CheckNames(source, taken);

    PartReader reader(source, hasPicture);
    // The root is the part with index 0, and its parent -1 means that it has none.
    reader.Read("root", {{"parts", source.value("parts", Json::object())}}, -1, {});
    // A member is not moved out on return by itself, so without std::move the whole list would be
    // copied.
    return std::move(reader.parts);
}

} // namespace skeleton
