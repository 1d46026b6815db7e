/*
 * Sets the sprites, colours and icons of the song buttons from the game mode and the player's
 * standing.
 */
#include "lobby/music/song_button_looks.h"

#include "data/state/data_manager.h"

namespace KVRT {

void ModeButtonLook::Show(GameModeType mode) const {
    // A mode outside the two entries throws from at().
    plate->SetSprite(sprites.at(int(mode)));
    for (const auto& outline : outlines) outline->SetColor(outlineColors.at(int(mode)));
}

void AdButtonIcons::Show() const {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    // The subscriber's icon takes precedence over the VIP one, so exactly one of the three shows.
    _vipSubIcon->SetActive(player.IsVIPSubscriber);
    _vipBtnIcon->SetActive(!player.IsVIPSubscriber && player.IsVip());
    _adBtnIcon->SetActive(!player.IsVIPSubscriber && !player.IsVip());
    for (const auto& part : _price) part->SetActive(player.NeedsVideo());
    if (_free) _free->SetActive(!player.NeedsVideo());
}

} // namespace KVRT
