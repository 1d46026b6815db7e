/*
 * Drives popups from template to closing on a plain scene. Static registrations bind each address
 * to a builder; Get finds or builds the popup hidden under the scene's popup parent, and Open also
 * passes its arguments on to the popup's own Open. Showing and hiding are then checked through the
 * scene's popup stack.
 */
#include "core/scene/popups.h"

#include "core/plain_scenes.h"
#include "engine/canvas/image.h"
#include "support/log_capture.h"
#include "ui/popup/popup_window.h"

namespace KVRT {
namespace {

using namespace test;

struct GoldPopup : PopupWindow {
    static constexpr auto kAddress = "Test/GoldPopup.prefab";
    void Open(int amount) {
        shown = amount;
        Show();
    }
    // The callback counts finished closings, so a second click during the hide must not add
    // another.
    void OnClickClaim() {
        Hide(Bind(this, [](GoldPopup& self) { ++self.claimed; }));
    }

    int shown = 0, claimed = 0;
};

struct AbsentPopup : PopupWindow {
    static constexpr auto kAddress = "Test/AbsentPopup.prefab";
    void Open() { Show(); }
};

struct BuriedPopup : PopupWindow {
    static constexpr auto kAddress = "Test/BuriedPopup.prefab";
};

// Never reset between tests, so the 1 expected below relies on no earlier build of this popup in
// the same process.
int builds = 0;
const TemplateRegistration kGold(GoldPopup::kAddress, [](Node& root) {
    ++builds;
    auto& popup = root.Add<GoldPopup>();
    popup._group = root.AddChild("Panel");
    popup._bg = root.AddChild("Dim").Add<Image>();
});
const TemplateRegistration kBuried(BuriedPopup::kAddress, [](Node& root) {
    // The component sits on a child instead of the root, which is the layout the last test expects
    // to be refused.
    auto& popup = root.AddChild("Inner").Add<BuriedPopup>();
    popup._group = root;
    popup._bg = root.Add<Image>();
});

// Inside the tests the bare name means this fixture, hence the qualified KVRT::Popups for the
// class under test.
class Popups : public PlainScenes {
protected:
    void SetUp() override {
        PlainScenes::SetUp();
        scene = SceneBase::Current();
        // Popups are built below this node, and the plain scene brings none of its own.
        scene->_popupParent = Node::Create("Popups");
    }
    Ref<SceneBase> scene;
};

TEST_F(Popups, AreBuiltHiddenOnFirstUseThenFoundAgainAndJoinTheStackAsTheyOpen) {
    const Ref<GoldPopup> popup = KVRT::Popups::Get<GoldPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->GetNode().IsActiveSelf());
    EXPECT_TRUE(popup->GetNode().IsWithin(*scene->_popupParent));
    EXPECT_FALSE(scene->IsOpenPop());

    EXPECT_EQ(KVRT::Popups::Open<GoldPopup>(40), popup);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(popup->shown, 40);
    EXPECT_TRUE(popup->GetNode().IsActiveSelf());
    EXPECT_TRUE(scene->IsOpenPop());

    popup->OnClickClaim();
    popup->OnClickClaim();
    // The popup leaves the stack as soon as hiding starts, while its node stays active until the
    // hide has played out.
    EXPECT_FALSE(scene->IsOpenPop());
    RunSeconds(0.5);
    EXPECT_FALSE(popup->GetNode().IsActiveSelf());
    EXPECT_EQ(popup->claimed, 1);
}

TEST_F(Popups, TheBackKeyClosesTheOpenOne) {
    const auto popup = KVRT::Popups::Open<GoldPopup>(5);
    PressBack();
    EXPECT_FALSE(scene->IsOpenPop());
    RunSeconds(0.5);
    EXPECT_FALSE(popup->GetNode().IsActiveSelf());
}

TEST_F(Popups, AreAbsentWithoutATemplateOrAParent) {
    EXPECT_FALSE(KVRT::Popups::Open<AbsentPopup>());
    EXPECT_FALSE(KVRT::Popups::TemplateOf<AbsentPopup>());
    scene->_popupParent = nullptr;
    EXPECT_FALSE(KVRT::Popups::Get<GoldPopup>());
    EXPECT_TRUE(KVRT::Popups::Get<GoldPopup>(Node::Create("Elsewhere")));
    EXPECT_EQ(scene->IsOpenPop(), false);
}

TEST_F(Popups, ATemplateThatBuriesItsPopupIsAnErrorNotABuildAtEveryCall) {
    const ExpectedError buried("Test/BuriedPopup.prefab holds its popup below its root");
    EXPECT_FALSE(KVRT::Popups::Get<BuriedPopup>());
    // Gives a deferred removal time to happen before the children are counted.
    RunFrames();
    EXPECT_EQ(scene->_popupParent->ChildCount(), 0);
}

} // namespace
} // namespace KVRT
