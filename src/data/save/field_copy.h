// The two directions in which a saved field and its runtime field are copied.
#pragma once

#include "data/save/local_records.h"
#include "data/state/game_mode_type.h"

namespace KVRT {

// The template serves pairs of one type. A pair whose types differ cannot match it and needs one
// of the overloads below.
struct CopyToSave {
    template <class T>
    void operator()(T& saved, const T& live) const {
        saved = live;
    }
    void operator()(TickDate& saved, DateTime live) const { saved = live.ToBinary(); }
    void operator()(TextDate& saved, DateTime live) const { saved = ToTextDate(live); }
    void operator()(int& saved, GameModeType live) const { saved = int(live); }
};

// Takes its arguments in the same order as CopyToSave, so one field list can serve both
// directions.
struct CopyFromSave {
    template <class T>
    void operator()(const T& saved, T& live) const {
        live = saved;
    }
    void operator()(TickDate saved, DateTime& live) const { live = SavedTime(DateTime::FromBinary(saved)); }
    void operator()(const TextDate& saved, DateTime& live) const {
        live = *DateTime::Parse(SavedTimeText(saved, true));
    }
    void operator()(int saved, GameModeType& live) const {
        // An int other than ChallengeMode's value, even one that names no mode, becomes ClearMode.
        live =
            GameModeType(saved) == GameModeType::ChallengeMode ? GameModeType::ChallengeMode : GameModeType::ClearMode;
    }
};

} // namespace KVRT
