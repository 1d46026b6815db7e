// How the channel's next rewarded video ends.

#include "driver/words.h"
#include "services/channel/stand_in/channel_stand_in.h"

namespace driver {
namespace {

using NibSDK::ChannelStandIn;

void SetNextVideo(Arguments& in) {
    using enum ChannelStandIn::Video;
    const std::map<std::string, ChannelStandIn::Video> videos{
        {"reward", Ready}, {"skip", Skipped}, {"none", Unavailable}};
    const std::string word = in.Word();
    // Checked first, because at() would throw an error that doesn't list the accepted words; case
    // counts, so Skip is refused.
    if (!videos.contains(word)) Fail("a video ends in reward, skip or none, not in {}", word);
    ChannelStandIn::Instance().SetNextVideo(videos.at(word));
}

const Word kVideo{"video", "reward|skip|none", SetNextVideo};
// Unlike the song moves, these name no condition, and both leave the player without a reward.
const MonkeyMove kMoves[] = {{"video skip", 3}, {"video none", 3}};

} // namespace
} // namespace driver
