#include "engine/platform/desktop/sdl_render_device.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/text.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/desktop/sdl_audio_device.h"
#include "engine/platform/desktop/window.h"
#include "engine/platform/display.h"
#include "engine/platform/system_info.h"
#include "engine/platform/warm_room.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

using SdlDevice = CanvasFixture;

// This thread's page faults so far: a page of a driver's memory faults when it is first written.
long ThreadFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// A grey form of a picture stays on the device only while frames draw it: it goes a while after the last one, and
// comes back, grey, when a frame shows it again.
TEST_F(SdlDevice, AGreyFormLeavesTheDeviceWhenNoFrameDrawsItAndComesBackWhenOneDoes) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SdlRenderDevice device(SDL_CreateSoftwareRenderer(surface));
    const auto texture = std::make_shared<Texture>(8, 8, [] { return std::vector<Color32>(64, {255, 0, 0, 255}); });
    Image& image = *Panel(root, "Picture", {200, 200}).Get<Image>();
    image.SetSprite(std::make_shared<Sprite>(texture));
    const auto middle = [&] {
        const auto pixels = device.ReadPixels();
        return pixels->At(pixels->Width() / 2, pixels->Height() / 2);
    };

    image.SetGrey(true);
    device.Draw(Draw());
    ASSERT_TRUE(texture->Grey().deviceCopy);
    const Color32 grey = middle();
    EXPECT_EQ(grey, (Color32{255, 0, 0, 255}).Grey());

    image.SetGrey(false);
    device.Draw(Draw());
    Clock::Advance(4);
    device.Draw(Draw());
    EXPECT_TRUE(texture->Grey().deviceCopy) << "it went at once";
    Clock::Advance(2);
    device.Draw(Draw());
    EXPECT_FALSE(texture->Grey().deviceCopy);
    EXPECT_TRUE(texture->deviceCopy) << "the picture itself is drawn";

    image.SetGrey(true);
    device.Draw(Draw());
    EXPECT_TRUE(texture->Grey().deviceCopy);
    EXPECT_EQ(middle(), grey);
    SDL_FreeSurface(surface);
}

// The device of a game that nobody watches draws only when a picture is asked for, as a shared screenshot is, and
// lets go of each texture once it has drawn it: else every capture would leave its pictures on the device.
TEST_F(SdlDevice, OneThatNobodyWatchesKeepsNoTextureOnceItHasDrawnIt) {
    const Color32 red{255, 0, 0, 255};
    const auto texture = std::make_shared<Texture>(8, 8, [red] { return std::vector<Color32>(64, red); });
    Panel(root, "Picture", {200, 200}).Get<Image>()->SetSprite(std::make_shared<Sprite>(texture));
    for (int capture = 0; capture < 2; ++capture) {
        const auto picture = Application::ReadScreen();
        EXPECT_EQ(picture->At(picture->Width() / 2, picture->Height() / 2), red) << capture;
        EXPECT_FALSE(texture->deviceCopy) << capture;
    }
}

// The memory that the driver took for a capture's textures is given back as the capture ends, not at the next one:
// else a game that nobody watches would hold every picture of the last screen it captured.
TEST_F(SdlDevice, ACaptureGivesBackTheMemoryOfTheTexturesItDrew) {
    constexpr int kSide = 2048; // 16 MB
    Application::ReadScreen();  // the driver's own setting up
    const std::size_t before = SystemInfo::HeapInUse();
    {
        const auto texture = std::make_shared<Texture>(kSide, kSide, [] {
            return std::vector<Color32>(std::size_t(kSide) * kSide, {0, 0, 255, 255});
        });
        Image& image = *Panel(root, "Picture", {400, 400}).Get<Image>();
        image.SetSprite(std::make_shared<Sprite>(texture));
        const auto picture = Application::ReadScreen();
        EXPECT_EQ(picture->At(picture->Width() / 2, picture->Height() / 2), (Color32{0, 0, 255, 255}));
        image.SetSprite(nullptr);
    }
    EXPECT_LT(double(SystemInfo::HeapInUse()) - double(before), 4 << 20);
}

// Resident anonymous memory, in bytes.
std::size_t ResidentAnonymous() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::stoul(line.substr(8)) * 1024;
    }
    return 0;
}

// Memory freed in a burst within a scene, such as a song's first pictures sent to the device and their pixels dropped,
// goes back to the system within a second or two, and not only at the next scene change.
TEST_F(SdlDevice, MemoryFreedInABurstGoesBackWithinTheScene) {
    if (!WarmRoom::Works()) GTEST_SKIP() << "the sanitizers' allocator keeps what it frees as it likes";
    const auto run = [](double seconds) {
        for (double ran = 0; ran < seconds; ran += Application::kStep) Application::Step();
    };
    run(2);
    const std::size_t before = ResidentAnonymous();
    constexpr std::size_t kBlock = 64 * 1024, kBlocks = 256; // 16 MB in blocks that the heap itself holds
    // Each with a small block after it that stays, so that the heap cannot simply shrink when they go.
    std::vector<std::unique_ptr<char[]>> burst, kept;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        burst.emplace_back(new char[kBlock]);
        std::memset(burst.back().get(), 1, kBlock);
        kept.emplace_back(new char[64]);
    }
    run(1.5);
    burst.clear();
    run(2.5);
    EXPECT_LT(double(ResidentAnonymous()) - double(before), 4 << 20);
}

// The glyphs of text are held as their alphas alone, a byte a pixel, also once they are drawn, and draw in the text's
// colour.
TEST_F(SdlDevice, TheGlyphAtlasHoldsAByteAPixelAndDrawsInTheTextsColour) {
    const Color32 coral{255, 107, 107, 255};
    auto& text = Panel(root, "Text", {300, 300}).Add<Text>("■", 200);
    text.SetColor(coral.ToColor());
    const auto picture = Application::ReadScreen();
    EXPECT_EQ(picture->At(picture->Width() / 2, picture->Height() / 2), coral);
    const Texture& atlas = GlyphAtlas::Instance().GetTexture();
    EXPECT_EQ(atlas.HeldBytes(), std::size_t(atlas.Width()) * atlas.Height());
}

// A picture laid texel for pixel on whole pixels is sampled texel by texel, which costs the software rasteriser less
// and paints the same pixels; one moved by part of a pixel or scaled stays filtered.
TEST_F(SdlDevice, APictureLaidTexelForPixelIsSampledTexelByTexelAndLooksTheSame) {
    auto& device = dynamic_cast<SdlRenderDevice&>(Display::Instance().Device());
    constexpr int kSide = 64;
    const Color32 coral{255, 107, 107, 200}, mint{61, 214, 176, 200};
    std::vector<Color32> texels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) texels.push_back((x + y / 3) % 2 ? coral : mint);
    }
    const auto texture = std::make_shared<Texture>(kSide, kSide, texels);
    Node& node = Panel(root, "Picture", {kSide, kSide});
    node.Get<Image>()->SetSprite(std::make_shared<Sprite>(texture));

    struct Case {
        Vec2 position, size;
        bool nearest;
    };
    for (const Case& each : {Case{{0, 0}, {kSide, kSide}, true}, Case{{0.5f, 0}, {kSide, kSide}, false},
                             Case{{0, 0.25f}, {kSide, kSide}, false}, Case{{0, 0}, {kSide * 2, kSide * 2}, false}}) {
        SCOPED_TRACE(fmt::format("at {} {}, {} wide", each.position.x, each.position.y, each.size.x));
        node.SetAnchoredPosition(each.position);
        node.SetSize(each.size);
        device.Invalidate();
        device.Draw(Draw());
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(device.Native(*texture), &mode);
        EXPECT_EQ(mode == SDL_ScaleModeNearest, each.nearest);

        const auto picture = device.ReadPixels();
        const Color32 ground = picture->At(0, 0);
        const auto over = [&](Color32 texel) {
            const auto mix = [&](int top, int under) { return (top * texel.a + under * (255 - texel.a) + 127) / 255; };
            return Color32{Uint8(mix(texel.r, ground.r)), Uint8(mix(texel.g, ground.g)), Uint8(mix(texel.b, ground.b)),
                           255};
        };
        const auto near = [](Color32 a, Color32 b, int levels) {
            return std::abs(a.r - b.r) <= levels && std::abs(a.g - b.g) <= levels && std::abs(a.b - b.b) <= levels;
        };
        const Vec2 corner = OnScreen(each.position - each.size / 2.f);
        int mixed = 0, wrong = 0;
        for (int y = 1; y < kSide - 1; ++y) {
            for (int x = 1; x < kSide - 1; ++x) {
                const Color32 pixel = picture->At(int(corner.x) + x, int(corner.y) + y);
                if (!near(pixel, over(coral), 8) && !near(pixel, over(mint), 8)) ++mixed;
                if (each.nearest && !near(pixel, over(texels[std::size_t(y) * kSide + x]), 1)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        // Filtering between stripes of two colours mixes them.
        if (!each.nearest) EXPECT_GT(mixed, kSide);
    }
}

// Memory never written costs a fault for each page on the thread that first writes it, and a driver writes all of a
// new texture: a tower's atlas made so took 5 ms of the frame that sent it. Made ahead, or expected a frame before the
// one that sends it, it gets room written on another thread first, and the call that makes it faults hardly a page;
// also when two expected at once are of one size, as two towers' atlases can be.
TEST_F(SdlDevice, ALargeTextureMadeAheadOrExpectedFindsItsRoomWarm) {
    if (!WarmRoom::Works()) GTEST_SKIP() << "the sanitizers' allocator gives every large block pages of its own";
    auto& device = dynamic_cast<SdlRenderDevice&>(Display::Instance().Device());
    static constexpr int kWidth = 1600, kHeight = 1100;
    const long pages = long(kWidth) * kHeight * 4 / sysconf(_SC_PAGESIZE);
    const auto made = [](int height, Color32 colour) {
        auto texture = std::make_shared<Texture>(
            kWidth, height, [colour, height] { return std::vector<Color32>(std::size_t(kWidth) * height, colour); });
        texture->Pixels();
        return texture;
    };
    const auto shows = [&](const std::shared_ptr<Texture>& texture, Color32 colour) {
        Node& panel = Panel(root, "Picture", {200, 200});
        panel.Get<Image>()->SetSprite(std::make_shared<Sprite>(texture));
        device.Invalidate();
        device.Draw(Draw());
        const auto picture = device.ReadPixels();
        EXPECT_EQ(picture->At(picture->Width() / 2, picture->Height() / 2), colour);
        panel.SetActive(false);
    };

    {
        SCOPED_TRACE("made ahead");
        const Color32 mint{61, 214, 176, 255};
        const auto texture = made(kHeight, mint);
        int calls = 0;
        long last = 0;
        for (bool done = false; !done && calls < 1000; ++calls) {
            if (calls > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const long before = ThreadFaults();
            done = device.PrepareAhead(*texture);
            last = ThreadFaults() - before;
        }
        ASSERT_TRUE(texture->deviceCopy);
        EXPECT_GT(calls, 1) << "made in one call";
        EXPECT_LT(last, pages / 10) << "the call that made it faulted " << last << " of its " << pages << " pages";
        shows(texture, mint);
    }
    {
        SCOPED_TRACE("two of one size, expected, then sent");
        const Color32 coral{255, 107, 107, 255}, sun{255, 200, 69, 255};
        const std::shared_ptr<Texture> textures[]{made(kHeight - 1, coral), made(kHeight - 1, sun)};
        for (const auto& texture : textures) device.Expect(*texture);
        // The frame between the one that expects them and the one that sends them.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (const auto& texture : textures) {
            const long before = ThreadFaults();
            device.Prepare(*texture);
            const long last = ThreadFaults() - before;
            EXPECT_LT(last, pages / 10) << "the call that made it faulted " << last << " of its " << pages << " pages";
        }
        shows(textures[0], coral);
        shows(textures[1], sun);
    }
}

// Textures are made ahead one at a time, so one asked for in place of another, whose design is no longer wanted, lets
// the other's room go: a drag that turns back would else hold an atlas's room for nothing.
TEST_F(SdlDevice, ATextureMadeAheadInPlaceOfAnotherLetsTheOthersRoomGo) {
    if (!WarmRoom::Works()) GTEST_SKIP() << "the sanitizers' allocator gives every large block pages of its own";
    auto& device = dynamic_cast<SdlRenderDevice&>(Display::Instance().Device());
    static constexpr int kWidth = 1600, kHeight = 1100;
    const auto texture = [] {
        return std::make_shared<Texture>(kWidth, kHeight, [] {
            return std::vector<Color32>(std::size_t(kWidth) * kHeight, {61, 214, 176, 255});
        });
    };
    const auto first = texture(), second = texture();
    const std::size_t before = mallinfo2().uordblks;
    // The room is written on another thread, which on a busy machine may be done before the call looks: the texture
    // is then made at once, and its copy holds the room's worth. Either way only one room may wait.
    const bool firstMadeAtOnce = device.PrepareAhead(*first);
    device.PrepareAhead(*second);
    const double held = double(mallinfo2().uordblks - before), room = double(first->MemorySize());
    EXPECT_LT(held, (firstMadeAtOnce ? 2.5 : 1.5) * room) << "rooms held: " << held / room;
    // No time limit: a room that is never written is a fault, and the test's own timeout catches it.
    while (!device.PrepareAhead(*second)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(second->deviceCopy);
}

// The colour at the middle of a frame drawn whole with `texture` on `panel`.
template <class Drawn>
Color32 ShownWhole(SdlRenderDevice& device, Node& panel, const std::shared_ptr<Texture>& texture, Drawn draw) {
    panel.Get<Image>()->SetSprite(std::make_shared<Sprite>(texture));
    device.Invalidate();
    device.Draw(draw());
    const auto picture = device.ReadPixels();
    return picture->At(picture->Width() / 2, picture->Height() / 2);
}

// A tower's atlases leave the device as its floors leave the view and come back with them, while another tower's of
// the same size come and go: the texture that one let go serves the next of its size, which then faults hardly a page
// of the driver's memory and shows its own picture. One whose texture died, and one that nobody takes for a while,
// leave nothing behind.
TEST_F(SdlDevice, ATextureThatComesBackLeavesItsRoomOnTheDeviceForTheNextOfItsSize) {
    auto& device = dynamic_cast<SdlRenderDevice&>(Display::Instance().Device());
    static constexpr int kWidth = 1600, kHeight = 1100;
    const long pages = long(kWidth) * kHeight * 4 / sysconf(_SC_PAGESIZE);
    const auto made = [](Color32 colour, int width = kWidth) {
        return std::make_shared<Texture>(
            width, kHeight, [colour, width] { return std::vector<Color32>(std::size_t(width) * kHeight, colour); });
    };
    Node& panel = Panel(root, "Picture", {200, 200});
    const auto shows = [&](const std::shared_ptr<Texture>& texture) {
        return ShownWhole(device, panel, texture, [this]() -> const DrawList& { return Draw(); });
    };
    const Color32 mint{61, 214, 176, 255}, coral{255, 107, 107, 255}, sun{255, 200, 69, 255};
    auto first = made(mint);
    const auto second = made(coral), narrower = made(sun, kWidth - 8);
    ASSERT_EQ(shows(first), mint);
    const auto held = SdlRenderDevice::Copies();

    first->KeepOnlyTheSource();
    EXPECT_EQ(SdlRenderDevice::Copies().vacant, 1);
    EXPECT_EQ(SdlRenderDevice::Copies().bytes, held.bytes) << "the vacant texture is counted as held";
    second->Pixels();
    long before = ThreadFaults();
    device.Prepare(*second);
    const long madeSecond = ThreadFaults() - before;
    // A texture made anew faults all its pages; the sanitizers' checks of the upload fault an eighth of them.
    EXPECT_LT(madeSecond, pages / 4) << "made in " << madeSecond << " faults of its " << pages << " pages";
    EXPECT_EQ(SdlRenderDevice::Copies().vacant, 0);
    EXPECT_EQ(shows(second), coral);

    // Of another size, it takes nothing; the vacant one goes once no texture has asked for it in a while.
    second->KeepOnlyTheSource();
    EXPECT_EQ(shows(narrower), sun);
    EXPECT_EQ(SdlRenderDevice::Copies().vacant, 1);
    for (int draw = 0; draw < 40; ++draw) device.Draw(Draw());
    EXPECT_EQ(SdlRenderDevice::Copies().vacant, 0);
    EXPECT_EQ(shows(first), mint) << "it comes back made anew";

    panel.Get<Image>()->SetSprite(nullptr);
    const std::weak_ptr<Texture> dying = std::exchange(first, nullptr);
    ASSERT_TRUE(dying.expired());
    EXPECT_EQ(SdlRenderDevice::Copies().vacant, 0) << "a texture that died left its room";
}

// A tower's atlas leaves the device as its floors leave the view and comes back a floor later: while nothing else of
// its size has taken its texture, it comes back as it went, neither decoded nor sent again, with what changed since.
// Once another has taken it, it is decoded again and shows its own picture.
TEST_F(SdlDevice, ATextureKeptAsItsSourceComesBackFromTheDeviceWithoutBeingDecodedAgain) {
    auto& device = dynamic_cast<SdlRenderDevice&>(Display::Instance().Device());
    static constexpr int kWidth = 1600, kHeight = 1100;
    std::atomic<int> decoded = 0;
    const auto made = [&decoded](Color32 colour) {
        return std::make_shared<Texture>(kWidth, kHeight, [colour, &decoded] {
            ++decoded;
            return std::vector<Color32>(std::size_t(kWidth) * kHeight, colour);
        });
    };
    Node& panel = Panel(root, "Picture", {200, 200});
    const auto shows = [&](const std::shared_ptr<Texture>& texture) {
        return ShownWhole(device, panel, texture, [this]() -> const DrawList& { return Draw(); });
    };
    const Color32 mint{61, 214, 176, 255}, coral{255, 107, 107, 255}, sun{255, 200, 69, 255};
    const auto first = made(mint), second = made(coral);
    ASSERT_EQ(shows(first), mint);
    const auto held = SdlRenderDevice::Copies();

    first->KeepOnlyTheSource();
    EXPECT_TRUE(first->IsResting());
    EXPECT_TRUE(first->IsDecoded()) << "it waits for nothing";
    first->DecodeAhead();
    EXPECT_EQ(shows(first), mint);
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(first->HeldBytes(), 0u);
    EXPECT_EQ(SdlRenderDevice::Copies().textures, held.textures);
    EXPECT_EQ(SdlRenderDevice::Copies().vacant, 0);

    first->KeepOnlyTheSource();
    std::ranges::fill(first->Edit(), sun);
    EXPECT_EQ(shows(first), sun) << "what changed at rest is sent";

    const auto third = made(mint);
    ASSERT_EQ(shows(third), mint);
    third->KeepOnlyTheSource();
    device.Prepare(*second);
    EXPECT_FALSE(third->IsResting()) << "the other of its size took its texture";
    EXPECT_EQ(shows(second), coral);
    EXPECT_EQ(shows(third), mint);
    EXPECT_EQ(decoded, 5);
    EXPECT_EQ(SdlRenderDevice::Copies().bytes, held.bytes + 2 * third->MemorySize());
}

// The pictures that a frame is the first to draw are made side by side on other threads, also the grey copies of the
// parts that pale buttons draw: made one after another on the frame's own, the three of a popup's two pale buttons
// took its frame 12 ms.
TEST_F(SdlDevice, ThePicturesAFrameDrawsFirstAreMadeOnOtherThreads) {
    auto& device = dynamic_cast<SdlRenderDevice&>(Display::Instance().Device());
    std::mutex mutex;
    std::vector<std::thread::id> makers;
    const auto made = [&](Color32 colour) {
        return std::make_shared<Texture>(64, 64, [colour, &mutex, &makers] {
            const std::scoped_lock lock(mutex);
            makers.push_back(std::this_thread::get_id());
            return std::vector<Color32>(64 * 64, colour);
        });
    };
    const auto mint = made({61, 214, 176, 255}), page = made({255, 107, 107, 255});
    Panel(root, "Plain", {100, 100}, {-200, 0}).Get<Image>()->SetSprite(std::make_shared<Sprite>(mint));
    for (const float x : {0.f, 200.f}) {
        Image& pale = *Panel(root, "Pale", {100, 100}, {x, 0}).Get<Image>();
        pale.SetSprite(std::make_shared<Sprite>(page, PixelRect{int(x) / 10, 0, 16, 16}));
        pale.SetGrey(true);
    }
    device.Draw(Draw());
    ASSERT_TRUE(mint->deviceCopy);
    EXPECT_EQ(makers.size(), 3u) << "the plain picture and each pale part";
    for (const auto maker : makers) EXPECT_NE(maker, std::this_thread::get_id());
}

std::set<int> Threads() {
    std::set<int> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename().string()));
    }
    return threads;
}

// A software rasteriser shares out each frame among threads of its own and is done when the last of them is: one
// that the machine's other work held back held back the whole frame, a song's by 20 to 150 ms on a busy machine.
// They run in real time as the frame loop does, but below it: at its level, any program's rasteriser that held a core
// kept the loop from a touch until it yielded. The thread that made the renderer keeps its own place.
TEST_F(SdlDevice, TheGraphicsDriversThreadsRunJustBelowTheFrameLoop) {
    int loopPolicy = SCHED_OTHER, loopLevel = 0, soundLevel = 0;
    std::thread([&] {
        PrioritiseInput();
        sched_param param{};
        pthread_getschedparam(pthread_self(), &loopPolicy, &param);
        loopLevel = param.sched_priority;
        PrioritiseSound();
        soundLevel = sched_getparam(0, &param) == 0 ? param.sched_priority : 0;
    }).join();
    if (loopPolicy == SCHED_OTHER) GTEST_SKIP() << "this system lets no thread run in real time";
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
    ASSERT_TRUE(window) << SDL_GetError();

    const std::set<int> before = Threads();
    SDL_Renderer* renderer = CreateRendererBesideTheLoop(window, SDL_RENDERER_ACCELERATED);
    ASSERT_TRUE(renderer) << SDL_GetError();
    int started = 0;
    for (const int thread : Threads()) {
        if (before.contains(thread)) continue;
        ++started;
        // Some ask to run only when nothing else would, such as one that writes a cache.
        const int policy = sched_getscheduler(thread);
        if (policy == SCHED_BATCH || policy == SCHED_IDLE) continue;
        EXPECT_EQ(policy, loopPolicy) << "thread " << thread;
        sched_param param{};
        sched_getparam(thread, &param);
        EXPECT_LT(param.sched_priority, loopLevel) << "thread " << thread;
    }
    EXPECT_GT(soundLevel, loopLevel) << "the sound thread must not wait behind the loop";
    if (started == 0) GTEST_SKIP() << "this graphics driver draws on the calling thread";
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
    // Both stay, as the game's do: the driver keeps a little of what it set up for good.
}

} // namespace
} // namespace engine
