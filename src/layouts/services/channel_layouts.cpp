// The rewarded video's card, on which a note hops up a keyboard, and the channel's toast.
#include "layouts/services/service_parts.h"
#include "services/channel/stand_in/reward_video_card.h"
#include "services/channel/toast_mgr.h"

namespace KVRT {
namespace {

using namespace kit;
using NibSDK::RewardVideoCard;

// kKeyColors needs an entry for every key, as AddKey indexes it by key number. The note makes one
// hop fewer than there are keys.
constexpr int kKeys = 7;
// kKeyTop is the height of the keys' upper edge from the stage's centre. The keys hang below it,
// and the mascot and the notes are placed above it.
constexpr float kKeyWidth = 84, kKeyHeight = 230, kKeyTop = -70, kHopHeight = 130;
constexpr Color kKeyColors[] = {kCoral, kSun, kMint, kSky, kViolet, kCoral, kSun};
// Players see the card often, so its sky changes each time.
constexpr std::pair<Color, Color> kSkies[] = {{Color::Hex(0x6F7BFF), Color::Hex(0xFFB0C0)},
                                              {Color::Hex(0x3AA5F5), Color::Hex(0xB6F5D2)},
                                              {Color::Hex(0xB05CE0), Color::Hex(0xFFCF8A)}};

// Centres the keyboard on 0: key 0 is at -252, key 3 at 0 and key 6 at 252. The key is a float so
// that black keys and the mascot can stand between two keys: 0.5 gives -210.
float KeyX(float key) {
    return (key - (kKeys - 1) / 2.f) * kKeyWidth;
}

// In hops since the note landed on that key; negative before.
float SinceLanding(int key, float progress) {
    // A whole loop is six hops, so at progress 0.5 three have passed: key 2 gives 1 and key 5
    // gives -2.
    return progress * (kKeys - 1) - float(key);
}

void AddKey(Node& stage, int key) {
    const Place place = At({KeyX(key), kKeyTop - kKeyHeight / 2}, {kKeyWidth - 6, kKeyHeight});
    Image& lip = Plate(stage, fmt::format("Key{}", key), place, kSand, 14);
    Image& face = Plate(lip, "Face", Fill(0, 0, 0, 14), kWhite, 14);
    Image& note = Picture(stage, fmt::format("Note{}", key), key % 2 ? "Kit/notes" : "Kit/note", At({0, 0}, {64, 64}));
    // Keys and mascot loop over the same kSeconds, which keeps each press in step with its
    // landing. The lambda outlives this call, so it holds the key by value and the picture through
    // a Ref.
    Loop(lip.GetNode(), RewardVideoCard::kSeconds, Bind(face, [key, note = Ref(note)](Image& lit, float t) {
             const float since = SinceLanding(key, t);
             // Full at the landing and gone one hop later. For key 2 at t = 0.375, since is 0.25
             // and pressed is 0.75, so the face is 9 lower. A key that was hit keeps 45% of its
             // colour until the loop restarts.
             const float pressed = since < 0 ? 0 : Clamp01(1 - since);
             lit.SetColor(since < 0 ? kWhite : Lerp(kWhite, kKeyColors[key], 0.45f + 0.55f * pressed));
             // Both edges move by the same amount, so the face slides down without changing
             // height. At full press 2 of the 14 of lip still show.
             lit.GetNode().SetOffsets({0, 14 - 12 * pressed}, {0, -12 * pressed});
             // Fades in over the first half hop, stays full until 2.5 hops and is gone at 3.5.
             note->SetAlpha(since < 0 ? 0 : Clamp01(since * 2) * Clamp01(3.5f - since));
             note->GetNode().SetAnchoredPosition({KeyX(key) + 14 * std::sin(since * 3), kKeyTop + 40 + since * 105});
         }));
}

void AddKeyboard(Node& stage) {
    Plate(stage, "Case", At({0, kKeyTop - kKeyHeight / 2}, {kKeys * kKeyWidth + 36, kKeyHeight + 44}), kInk, 32);
    for (int key = 0; key < kKeys; ++key) AddKey(stage, key);
    // No black key at 2.5: as on a piano's octave from C, the third and fourth white keys are
    // neighbours. They come after the white keys so as to lie over them.
    for (const float between : {0.5f, 1.5f, 3.5f, 4.5f, 5.5f}) {
        Plate(stage, "BlackKey", At({KeyX(between), kKeyTop - 58}, {46, 136}), kInk, 12);
    }

    // With the pivot at the feet, the squash below flattens the mascot onto the key instead of
    // lifting it off.
    Node& mascot = Picture(stage, "Mascot", fmt::format("{}/mascot", RewardVideoCard::kArt),
                           At({0, 0}, {144, 180}).Pivoted(Align::Bottom))
                       .GetNode();
    Loop(mascot, RewardVideoCard::kSeconds, Bind(mascot, [](Node& node, float t) {
             const float hops = SinceLanding(0, t);
             const float phase = hops - std::floor(hops);
             // A parabola over each hop: 0 at both landings and 1 halfway. A quarter of the way
             // gives 0.75, or 97.5 of kHopHeight.
             const float height = 4 * phase * (1 - phase);
             // Acts only in the lowest 40% of the hop. At the landing it is 0.16, so the mascot is
             // 1.16 wide and 0.84 high.
             const float squash = 0.16f * Clamp01(1 - height * 2.5f);
             node.SetAnchoredPosition({KeyX(hops) + 14, kKeyTop + 8 + kHopHeight * height});
             node.SetScale({1 + squash, 1 - squash});
         }));
}

void BuildVideoCard(Node& root) {
    // Kept between calls, so successive cards walk through the skies in order and the fourth
    // starts over.
    static size_t shown = 0;
    MakeOverlay(root, draw_order::kVideo);
    auto& card = root.Add<RewardVideoCard>();
    root.Add<Animator>().AddState(FadeState("Appear", 0.15f, true, root.Add<CanvasGroup>()));
    // The fade runs on real time, so a game paused by its time scale doesn't hold it up.
    root.Get<Animator>()->SetUnscaledTime(true);

    const auto [top, bottom] = kSkies[shown++ % std::size(kSkies)];
    Gradient(root, top, bottom);
    Halo(root, At({0, 40}, {1000, 1000}), kWhite.WithAlpha(0.22f));
    Picture(root, "Cloud", "Kit/cloud", At({-270, 260}, {220, 110}), kWhite.WithAlpha(0.5f));
    Picture(root, "Cloud", "Kit/cloud", At({280, 170}, {170, 85}), kWhite.WithAlpha(0.4f));
    Label(root, "Title", "REWARD_VIDEO_TITLE", At({0, 410}, {640, 90}), kBanner.Sized(60));
    AddKeyboard(Group(root, "Stage", At({0, 0})));

    Label(root, "Message", "REWARD_VIDEO_MSG", At({0, -400}, {620, 56}), kHeading);
    card.progress = Gauge(root, "Progress", At({-10, -480}, {480, 40}), kSun, kInk);
    card.progress->SetFillAmount(0);
    card.countdown = Value(Picture(root, "Clock", "Kit/circle", At({-260, -480}, {80, 80}), kInk), "Seconds", Fill(),
                           kLight.Sized(42));
    Node& gift = Picture(root, "Gift", "Icons/gift", At({255, -472}, {112, 112})).GetNode();
    // Beats twice a second: each beat starts at 1.1 and eases back to 1, with 1.025 at its middle.
    Loop(gift, 0.5f, Bind(gift, [](Node& node, float t) { node.SetScale(1 + 0.1f * (1 - t) * (1 - t)); }));
    kit::Button(root, "SkipVideo", "REWARD_VIDEO_SKIP", Tone::Ink, At(Align::TopRight, {-150, -70}, {260, 68}),
                Bind(card, &RewardVideoCard::Skip));
}

void BuildToast(Node& root) {
    constexpr float kSeconds = 2, kFadeShare = 0.1f;
    MakeOverlay(root, draw_order::kChannelToast);
    auto& manager = root.Add<ToastMgr>();
    const BubbleParts toast = Toast(root, "ChannelToast", At({0, -220}, {480, 96}));
    manager.panel = Hidden(toast.node);
    manager.toastText = toast.text;

    toast.node.Add<HidePanel>();
    auto& animator = toast.node.Add<Animator>();
    animator.SetUnscaledTime(true);
    // Of the 2 seconds, the first and last 0.2 are fades: t = 0.05 gives an alpha of 0.5.
    animator.AddState({"Show", kSeconds, Bind(toast.node.Add<CanvasGroup>(), [](CanvasGroup& group, float t) {
                           group.SetAlpha(std::min(t, 1 - t) / kFadeShare);
                           // An exact comparison, so the panel goes away only if the state's last
                           // call passes 1 itself and not a value close to it.
                           if (t == 1) group.GetComponent<HidePanel>()->DeActive();
                       })});
    manager.animator = animator;
}

const TemplateRegistration kCard{RewardVideoCard::kAddress, BuildVideoCard};
const TemplateRegistration kToast{ToastMgr::kAddress, BuildToast};

} // namespace
} // namespace KVRT
