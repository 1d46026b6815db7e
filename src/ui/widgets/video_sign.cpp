/*
 * Changes picture, colour and caption together, and just when the player's state differs from the
 * one last shown, as it runs each frame.
 */
#include "ui/widgets/video_sign.h"

#include "data/state/data_manager.h"

namespace KVRT::UI {

void VideoSign::Show() {
    const bool film = DataManager::PlayerInfo.NeedsVideo();
    if (!_image || _shown == int(film)) return;
    _shown = int(film);
    _image->SetSprite(film ? _film : _crown);
    _image->SetColor(film ? _filmColor : _crownColor);
    if (_label) _label->SetLanguage(film ? _filmKey : _crownKey);
}

} // namespace KVRT::UI
