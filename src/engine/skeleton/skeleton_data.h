#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/skeleton/pose.h"

namespace engine {

struct SkeletonEvent {
    std::string name;
    int value = 0;
    float time = 0;
};

struct Animation {
    struct Timeline {
        int part, channel;
        std::vector<TimelineKey> keys;

        float ValueAt(int tick) const;
    };

    // Overwrites the channels that it keys, and leaves the others.
    void Apply(float time, std::span<PartPose> pose) const;

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<SkeletonEvent> events; // in order of time
};

// A bone, and the picture it may carry. Lengths are canvas pixels.
struct SkeletonPart {
    struct Look {
        std::vector<std::shared_ptr<Sprite>> frames;
        Color color;
        std::vector<std::string> pictures; // the frames' names
    };

    std::string name;
    int parent = -1; // always an earlier part
    Vec2 position{0}, scale{1}, pivot{0.5f};
    std::optional<Vec2> size; // in place of the picture's own
    float rotation = 0, alpha = 1;
    bool hidden = false; // unless an animation keys its alpha
    BlendMode blend = BlendMode::Normal;
    std::vector<Look> looks; // none, one for all skins, or one for each
};

// What all skeletons of one kind share. docs/content.md describes the source it is built from.
class SkeletonData : public Asset {
public:
    SkeletonData() = default;
    // From the file that the skeleton builder writes, its pictures loaded unless told. Throws when it is damaged.
    SkeletonData(std::string address, std::string_view bytes, bool withPictures = true);
    // The same, or made from its parse while somebody keeps that (`Parsed`), without reading the bytes.
    static std::shared_ptr<SkeletonData> Make(std::string address, std::string_view bytes);
    // Its parts and animations with their pictures' names but not the pictures, so that an atlas which nothing else
    // holds still goes: while somebody holds it, a load of its address is made from it, its pictures found again by
    // name, and the file is not parsed again.
    std::shared_ptr<const SkeletonData> Parsed() const;
    // The parse of a file not loaded yet, without its pictures, kept as `Parsed` keeps one: a load of the address
    // while somebody holds it reads no file.
    static std::shared_ptr<const SkeletonData> ParseAhead(std::string address, std::string_view bytes);
    // How many files have been parsed so far.
    static int FilesParsed();

    // By its source's path below content/skeletons, without ".json". A miss is logged as an error and gives null.
    static std::shared_ptr<SkeletonData> Load(std::string_view path);
    // The asset address of that path.
    static std::string AddressOf(std::string_view path);
    static bool IsAddress(std::string_view address);

    const std::string& Address() const { return _address; }
    std::span<const SkeletonPart> Parts() const { return _parts; } // back to front
    std::span<const std::string> Skins() const { return _skins; }
    std::span<const Animation> Animations() const { return *_animations; }
    // Every texture that its parts draw from.
    std::set<std::shared_ptr<Texture>> Pictures() const;
    // The same skeleton for one always drawn at `scale` of its size or smaller: its pictures come from textures shrunk
    // by whole steps (`ArtDetail::ShrinkStep`), made from these textures' sources, which it neither holds nor sends.
    // `data` itself where no texture can shrink.
    static std::shared_ptr<SkeletonData> ShownAt(const std::shared_ptr<SkeletonData>& data, float scale);
    const Animation* FindAnimation(std::string_view name) const;
    std::optional<int> FindSkin(std::string_view name) const;

    // Resizes a part in every skeleton that uses this data. Does nothing when there is no such part.
    void SetSetupScale(std::string_view part, Vec2 scale);
    int Revision() const { return _revision; }

private:
    std::string _address;
    std::vector<SkeletonPart> _parts;
    std::vector<std::string> _skins;
    // Shared by the copies made of it: they differ only in their pictures.
    std::shared_ptr<const std::vector<Animation>> _animations = std::make_shared<const std::vector<Animation>>();
    int _revision = 0;
};

} // namespace engine
