// The rows of the song popup's lists.
#pragma once

#include "layouts/kit/kit.h"
#include "lobby/music/song_button_looks.h"

namespace KVRT {

class MusicLikeScrollController;
class MusicListScrollController;

constexpr float kSongRowHeight = 145, kSongTitleHeight = 64;

// Each adds the list's hidden cell template to `content`.
Node& AddSongCell(Node& content, MusicListScrollController& list);
Node& AddLikedSongCell(Node& content, MusicLikeScrollController& list);

// Lets a kit button turn from `clear` to `challenge` with the game mode.
ModeButtonLook ModeColors(const kit::ButtonParts& button, kit::Tone clear, kit::Tone challenge);
AdButtonIcons AddAdIcons(Node& face, kit::Place place, std::string_view adIcon);

} // namespace KVRT
