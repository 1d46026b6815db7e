#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"
#include "core/sound/fx_sound.h"
#include "data/tables/tower_types.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace KVRT::UI {
class CommonText;
}

namespace KVRT {

enum class BoxType; // of the boxes, which lie above
class LobbyScene;
class TowerInteriorItem;
class TowerItem;

// A visitor's speech bubble over a placed object, with the bonus box it brings.
class TowerSupportItem : public Component {
public:
    using Wrapper = ObjectPoolWrapper<Ref<TowerSupportItem>>;

    Ref<TowerInteriorItem> CurItem() const { return _item; }
    void SetWrapper(Wrapper wrapper) { _supportWrapper = std::move(wrapper); }
    // Pressed, and not yet done with its reward and its words.
    bool IsServing() const { return _playBtnOneTimePushCheck; }

    void Init();
    void SetItem(Ref<TowerInteriorItem> item);
    void OnGetReward();
    // The bubble pressed: its slot's tap, which serves the visitor.
    void OnTap();
    void PlaySupportSpeak(bool IsFull);
    // The sound of a voice of the table; none for a type that it lacks.
    static std::optional<FXSound> VoiceOf(SupportSoundType type);
    void Close();
    void ReleaseWrapper();
    // Back over its object, then at the nearest place inside its floor's room that covers none of these: the slots'
    // words, timers and marks. The screen is to be laid out first.
    void StandClearOf(const std::vector<Rect>& badges, const Rect& room);

    // Set by the template.
    Ref<Node> _iconTr;
    Ref<CommonText> _supportTxt;
    Ref<Image> _msgBoxImg, _boxIconImg;
    std::shared_ptr<Sprite> _bonuxBoxSprite, _materialBoxSprite;
    std::vector<Ref<Image>> _fadeImgs;
    Vec2 _defaultSize{216, 114};
    float _defaultTextHeight = 20;
    float _defaultImgHeight = 114;
    std::string supportStr;
    float _fadeDuration = 0.25f;
    float _strDuration = 0.5f;
    float _fadeDelay = 0.25f;
    float _overlineDelay = 0.1f;

private:
    void Served();
    // How far, in the bubble's own units, the open bubble moves sideways to keep clear of the lobby's side columns.
    float ShiftClearOfSides() const;
    void Speak();

    float _addDelay = 0;
    Ref<TowerInteriorItem> _item;
    BoxType _boxType{};
    bool _playBtnOneTimePushCheck = false;
    Wrapper _supportWrapper;
    Ref<LobbyScene> _lobbyScene;

    WIRED(_iconTr, _supportTxt, _msgBoxImg, _boxIconImg, _fadeImgs)
};

// The layer of the visitors' bubbles now shown.
class TowerSupportUI : public CommonBehaviour {
public:
    void AddSupoortItem(Ref<TowerItem> toweritem);
    Ref<TowerSupportItem> GetSupportItem(int flooridx, int order) const;
    void Release(Ref<TowerSupportItem> item);
    void Release();
    // The floor's view goes: its bubbles go back to the pool, and its record keeps the visitors waiting.
    void ReleaseFloor(int floorIdx);
    bool IsServing(int floorIdx) const;
    const std::vector<Ref<TowerSupportItem>>& Shown() const { return _supoortList; }
    // After a slot of the floor has shown or hidden its words or its timer: no bubble of the floor covers them.
    void KeepClearOfBadges(int towerIdx, int floorIdx);

    Ref<Node> _parent;

private:
    std::vector<Ref<TowerSupportItem>> _supoortList;
    // The same bubbles by their slot's floor and order: every scroll asks after each slot of every floor, and a tall
    // tower has thousands of visitors.
    std::map<std::pair<int, int>, Ref<TowerSupportItem>> _byPlace;

    WIRED(_parent)
};

} // namespace KVRT
