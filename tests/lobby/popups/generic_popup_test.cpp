#include "lobby/popups/generic_popup.h"

#include "core/scene/popups.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

// Its close takes its input away until it is gone; opened again, its close button must answer again.
TEST(GenericPopup, OpenedAgainItAnswersTouches) {
    StartInOpenLobby();
    for (int round = 0; round < 2; ++round) {
        const auto popup = Popups::Open<GenericPopup>();
        ASSERT_TRUE(popup);
        RunSeconds(0.4);
        EXPECT_TRUE(popup->IsShowing()) << round;
        TapAndSettle("GenericPopup/Close");
        EXPECT_FALSE(popup->IsShowing()) << round;
        EXPECT_FALSE(popup->GetNode().IsActive()) << round;
    }
}

} // namespace
} // namespace KVRT
