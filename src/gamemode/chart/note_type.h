#pragma once

#include <cstdint>

#include "core/namespaces.h"

namespace KVRTUtility {

enum class NoteType : std::int32_t {
    None,   // a generated bonus tile
    Start,  // heads the chart; never spawned
    Normal, // a tap
    Long,   // a hold
    Event,  // starts the next tempo step and star
};

enum class NoteLine : std::int32_t { None, Line_1, Line_2, Line_3, Line_4 };

} // namespace KVRTUtility
