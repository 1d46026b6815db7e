#include "gamemode/scenes/play_preparation.h"

#include "core/assets/addressable_loader.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/tower_queries.h"
#include "data/state/player_info_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/platform/display.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "gamemode/display/in_game_thema_bg_manager.h"
#include "gamemode/notes/note_obj_pool_manager.h"

namespace KVRT {
namespace {

std::shared_ptr<Template> Prefab(const std::string& path) {
    return Template::Find(AddressableLoader::GetAssetPath(path, AssetFolder::Prefabs));
}

} // namespace

PlayPreparation::PlayPreparation(int musicIndex) {
    const auto add = [this](const std::shared_ptr<Template>& design) {
        if (design) _needs.insert(_needs.end(), design->Needs().begin(), design->Needs().end());
    };
    add(Template::Find(AddressableLoader::GetScenePath("InGame")));
    // As the notes' pools and the theme choose them, without taking what is lent for the play.
    if (const auto* skin =
            MusicNoteSkinInfoUtility::GetMusicNoteSkin(NoteObjPoolManager::NoteSkinFor(musicIndex, false))) {
        const std::string tap = std::string(NoteObjPoolManager::RESOURCES_PATH) + NoteObjPoolManager::DEFAULT_TAP_NOTE;
        const auto skinned = Prefab(tap + "_" + skin->PrefabName);
        add(skinned ? skinned : Prefab(tap));
    }
    const int themaIndex = InGameThemaBGManager::ThemaIndexFor(musicIndex, false);
    if (const auto* thema = MusicThemaInfoUtility::GetThemaData(themaIndex)) {
        _needs.push_back(AddressableLoader::GetAssetPath("SpineThema/" + thema->FileName, AssetFolder::SpineThema));
    }
    const auto* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    const auto* tower =
        song && themaIndex == PlayerInfoData::kNoGlobalLook ? TowerInfoUtility::GetTowerInfoData(song->Level) : nullptr;
    if (tower && !tower->BG_PrefabName.empty()) add(Prefab("InGameBG/" + tower->BG_PrefabName));
}

void PlayPreparation::Take(const std::shared_ptr<Texture>& picture) {
    if (!picture || picture->deviceCopy || std::ranges::find(_pictures, picture) != _pictures.end()) return;
    picture->DecodeAhead();
    _pictures.push_back(picture);
}

bool PlayPreparation::DoStep() {
    if (_next < _needs.size()) {
        for (int load = 0; load < kLoadsAStep && _next < _needs.size(); ++load) {
            // Those loaded now start decoding; those loaded before, such as a theme kept from an earlier song with its
            // pictures only as files, or an atlas that lasts, may have none on the device.
            std::vector<std::shared_ptr<Texture>> fresh;
            const auto asset = Assets::LoadAhead(_needs[_next++], fresh);
            if (!asset) continue;
            _held.push_back(asset);
            if (!Display::Instance().IsWatched()) continue;
            if (const auto skeleton = AssetAs<SkeletonData>(asset)) {
                for (const auto& picture : skeleton->Pictures()) Take(picture);
            } else if (const auto atlas = AssetAs<Atlas>(asset)) {
                for (const auto& name : atlas->SpriteNames()) Take(atlas->Find(name)->texture);
            }
        }
        return false;
    }
    // One a step, once it is decoded: the device makes room for it and copies all its pixels. One whose pixels
    // someone let go of meanwhile is decoded again; one that holds them otherwise, such as alphas alone, goes as it is.
    if (_pictures.empty()) return true;
    Texture& picture = *_pictures.front();
    picture.DecodeAhead();
    if (!picture.IsDecodeBegun()) {
        Display::Instance().Device().Prepare(picture);
        _pictures.erase(_pictures.begin());
    } else if (Assets::SendToDevice(picture)) {
        _pictures.erase(_pictures.begin());
    }
    return _pictures.empty();
}

std::unique_ptr<PlayPreparation>& PlayPreparation::Current() {
    static std::unique_ptr<PlayPreparation> current;
    return current;
}

void PlayPreparation::Begin(int musicIndex) {
    Current().reset();
    Current() = std::make_unique<PlayPreparation>(musicIndex);
}

bool PlayPreparation::Step() {
    return !Current() || Current()->DoStep();
}

void PlayPreparation::End() {
    Current().reset();
}

} // namespace KVRT
