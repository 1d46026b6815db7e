#pragma once

#include "data/tables/music_records.h"

namespace KVRT {

// The kind of a row in a song list. A line separates two groups.
enum class MusicListType { Normal, Special, Secreat, Line };

inline MusicListType ListTypeOf(const MusicInfoCSVData& song) {
    if (song.OptionType == int(MusicOptionType::Stage_Special)) return MusicListType::Special;
    if (song.OptionType == int(MusicOptionType::Stage_Secret)) return MusicListType::Secreat;
    return MusicListType::Normal;
}

} // namespace KVRT
