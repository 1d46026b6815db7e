#pragma once

#include <deque>
#include <memory>

#include "core/app/singletons.h"
#include "engine/assets/atlas.h"
#include "engine/platform/native_bridge.h"
#include "services/channel/channel_codes.h"
#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

class RewardVideoCard;

// Plays the channel's Android side where there is none. Its only advert is a short card for the rewarded video, logins
// and payments succeed and cost nothing, archives stay in the preferences, and gift codes are those of the setting
// "channel/giftCodes": {"CODE": {"propType": "...", "propNumber": 1}}, each good once.
class ChannelStandIn : public DontDestroyOnLoadObject<ChannelStandIn>, public NativeBridge {
public:
    enum class Video { Ready, Skipped, Unavailable };

    static ChannelStandIn& Instance() { return InstanceOrCreate("ChannelStandIn"); }

    Value Call(std::string_view method, const std::vector<Value>& arguments) override;
    void OnCreate() override;
    void OnStart() override { Answer(FromAndroid::InitSDKSuccessful); }
    void OnEndOfFrame() override;

    // For scripted play: what becomes of the next video.
    void SetNextVideo(Video video) { _nextVideo = video; }

private:
    struct PendingAnswer {
        std::int64_t frame;
        std::string text;
    };

    Value Query(std::string_view method);
    void Handle(SendAndroid code, Str msg);
    void Answer(FromAndroid type, Str msg = {});
    void AnswerAdStatus(int adType, int status);

    bool IsVideoReady();
    void PlayVideo();
    void EndVideo(bool watched);
    void Pay(Str order);
    void Redeem(Str code);
    void StoreArchive(Str versionAndData);
    void AnswerArchive(Str version);

    std::deque<PendingAnswer> _answers;
    Ref<RewardVideoCard> _card;
    // Held from the start, so that no card asks for a picture whose atlas has gone and must be read again.
    std::shared_ptr<engine::Atlas> _cardArt;
    Video _nextVideo = Video::Ready;
    int _orderCount = 0;
};

} // namespace NibSDK
