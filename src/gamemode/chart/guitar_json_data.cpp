/*
 * Turns a chart into JSON text and back, and derives the sample list and the top score from it.
 * Boost.Describe supplies the members of each struct, and the templates Write and Read recurse
 * through them, picking a branch for each type at compile time. FromJson and ToJson are the entry
 * points to that recursion. Scores build up from GetSoundGroupCount through ScoreValue to
 * MaxScore.
 */
#include "gamemode/chart/guitar_json_data.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

namespace KVRT {

// The member names double as the JSON keys, and their order here is the order of output. A field
// left out of its list is neither written nor read.
BOOST_DESCRIBE_STRUCT(GuitarSoundInfo, (), (Channel, Sound, StartTick, EndTick, Volume, EndSound))
BOOST_DESCRIBE_STRUCT(GuitarNoteInfo, (),
                      (Channel, SoundGroupIndex, NoteLine, NoteType, StartTick, EndTick, SoundInfoList, NoteSprite,
                       PotionWeight))
BOOST_DESCRIBE_STRUCT(GuitarJsonData, (), (GuitarNoteList))

namespace {

// Single precision, so that a volume of 0.8 is written as 0.8.
using ChartJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr int kHoldBonus = 2;

template <class Record>
using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;

template <class T>
ChartJson Write(const T& value) {
    // Enums count as scalars too and are written as their integer values.
    if constexpr (std::is_scalar_v<T>) {
        return value;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        auto object = ChartJson::object();
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) { object[field.name] = Write(value.*field.pointer); });
        return object;
    } else {
        auto list = ChartJson::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    }
}

// False when the JSON has the wrong shape for the value.
template <class T>
bool Read(const ChartJson& json, T& value) {
    // A null leaves the value as it is. Within a list it still yields a default element, because
    // the slot is added before Read runs.
    if (json.is_null()) return true;
    if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        value = json.get<T>();
    } else if constexpr (std::is_scalar_v<T>) {
        // Integers and enums need a JSON integer that fits an int: 240 passes, while 240.0 and
        // "240" fail the whole chart.
        if (!json.is_number_integer() || !std::in_range<int>(json.get<std::int64_t>())) return false;
        value = static_cast<T>(json.get<int>());
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        bool fits = json.is_object();
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            // On JSON that is not an object, find returns end, so no field is touched. After the
            // first misfit the remaining fields are no longer read.
            if (const auto found = json.find(field.name); found != json.end())
                fits = fits && Read(*found, value.*field.pointer);
        });
        return fits;
    } else {
        if (!json.is_array()) return false;
        for (const auto& item : json)
            if (!Read(item, value.emplace_back())) return false;
    }
    return true;
}

} // namespace

bool GuitarNoteInfo::IsPlayable() const {
    return NoteType == NoteType::Normal || NoteType == NoteType::Long;
}

int GuitarNoteInfo::GetSoundGroupCount() const {
    if (NoteType != NoteType::Long) return NoteType == NoteType::Normal ? 1 : 0;

    constexpr int tile = TickUnits::MIDI_DIVIDE_BEAT_TIME;
    // The last tile may be partial: a hold of 600 ticks has ceil(2.5) = 3 tiles. Sounds at ticks
    // 0, 100 and 480 fall in tiles 0, 0 and 2 and count as two groups; one at 720 is past the end.
    const auto windows = static_cast<int>(std::ceil(static_cast<float>(Length()) / tile));
    std::set<int> sounding;
    // The check for negative ticks has to come before the division, which rounds toward zero and
    // would put tick -100 in tile 0.
    for (const auto& sound : SoundInfoList)
        if (sound.StartTick >= 0 && sound.StartTick / tile < windows) sounding.insert(sound.StartTick / tile);
    return static_cast<int>(sounding.size());
}

int GuitarNoteInfo::ScoreValue() const {
    return GetSoundGroupCount() + (NoteType == NoteType::Long ? kHoldBonus : 0);
}

std::optional<GuitarJsonData> GuitarJsonData::FromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the test below.
    const auto json = ChartJson::parse(text, nullptr, false);
    GuitarJsonData chart;
    if (!json.is_object() || !Read(json, chart)) return std::nullopt;
    return chart;
}

std::string GuitarJsonData::ToJson() const {
    return Write(*this).dump(4);
}

std::vector<FXSound> GuitarJsonData::GetUseSoundList() const {
    std::vector<FXSound> sounds;
    // The set only answers whether a sample is new; the vector keeps the order of first use.
    std::set<FXSound> seen;
    for (const auto& note : GuitarNoteList)
        for (const auto& info : note.SoundInfoList)
            if (seen.insert(info.Sound).second) sounds.push_back(info.Sound);
    return sounds;
}

int GuitarJsonData::MaxScore() const {
    int score = 0;
    for (const auto& note : GuitarNoteList) score += note.ScoreValue();
    return score;
}

} // namespace KVRT
