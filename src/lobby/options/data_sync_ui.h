#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Outline;
class SkeletonGraphic;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

class LocalGameData;
struct TowerInfoCSVData;

// The data page of the options: the save beside its cloud copy. No cloud service stands behind it yet, so the copy is
// the save record itself, known only from an upload until the lobby is left.
class DataSyncUI : public CommonBehaviour {
public:
    void Init();
    void Open() { Init(); }
    void Close();

    void OnClickAutoSave();
    void OnClickUpLoad();
    void OnClickDownLoad();

    Ref<Image> _serverInfoIcon, _upLoadBtnIcon;
    std::vector<std::shared_ptr<Sprite>> _platformIconSprites;
    Ref<SkeletonGraphic> _AutoSaveToggle;
    Ref<Text> _cloud_userFloorLv, _cloud_rubyCount, _cloud_goldCount, _cloud_ticketCount;
    Ref<Text> _local_userLv, _local_rubyCount, _local_goldCount, _local_ticketCount;
    Ref<Image> _downLoadBtnImage;
    std::vector<std::shared_ptr<Sprite>> _downLoadBtnSprietes; // with a copy, without one
    Ref<Outline> _btnOutline;
    Color _blueColor, _grayColor;

private:
    void RefreshCloudInfo();
    void RefreshLocalInfo();
    void RefreshDownloadButton();
    void SetAutoSave(bool on);
    void Upload(float lockTimeout);
    void Download();

    std::shared_ptr<const LocalGameData> _cloudSaveData;
    const TowerInfoCSVData* _towerinfo = nullptr;
    bool _syncDataLoadingBlock = false; // the copy is made
    Tween _tweenSequence;               // the auto-save switch takes no tap while it runs

    WIRED(_serverInfoIcon, _upLoadBtnIcon, _AutoSaveToggle, _cloud_userFloorLv, _cloud_rubyCount, _cloud_goldCount,
          _cloud_ticketCount, _local_userLv, _local_rubyCount, _local_goldCount, _local_ticketCount, _downLoadBtnImage,
          _btnOutline)
};

} // namespace KVRT
