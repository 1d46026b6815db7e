#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/drawable.h"

namespace engine {

// Lengths are canvas pixels, also in the world; times are seconds.
struct ParticleSettings {
    // Each particle draws its own value from such a range.
    struct Range {
        float min = 0, max = min;
    };

    std::vector<std::shared_ptr<Sprite>> sprites; // each particle takes one of these, and one of the colours
    std::vector<Color> colors{Color::White()};
    BlendMode blend = BlendMode::Normal;

    int burst = 0;      // particles at the start
    float rate = 0;     // and each second after it
    float duration = 0; // of that flow; 0 for no end
    int maxCount = 200;
    bool playOnEnable = true;
    bool unscaledTime = false;

    Vec2 area{0};       // the box around the node in which they are born
    bool trail = false; // they stay behind when the node moves
    Range life{1}, speed{100}, direction{0, 360}, scale{1}, rotation{0}, spin{0};
    Vec2 gravity{0};
    float drag = 0;                      // per second
    float endScale = 1;                  // times the starting scale
    float fadeIn = 0.1f, fadeOut = 0.4f; // shares of the life
};

// What `ParticleGraphic` and `ParticleRenderer` have in common. Hiding the node stops it and clears its particles.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings initial = {}) : settings(std::move(initial)) {}
    virtual ~ParticleEmitter() = default;

    // Starts over, with the burst.
    void Play();
    // Makes no more; those in the air live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }

    ParticleSettings settings;

protected:
    // `space` takes the emitter's pixels to the world.
    void Simulate(const Affine& space);
    void Draw(Mesh& mesh, Color tint, const Affine& space, float unitsPerPixel) const;

private:
    struct Particle {
        Vec2 birthplace; // of the node, in the world
        Vec2 position, velocity;
        float age, life, scale, rotation, spin;
        Color color;
        int sprite;
    };

    void Emit(int count, Vec2 birthplace);

    std::vector<Particle> _particles;
    float _elapsed = 0, _owed = 0;
    bool _emitting = false;
};

// An emitter as a component. `Base` is the kind of drawable, and `PixelsPerUnit` the measure of its node's space.
template <class Base, int PixelsPerUnit>
class ParticleDrawable : public Base, public ParticleEmitter {
public:
    using ParticleEmitter::ParticleEmitter;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Affine Space() const;
};

using ParticleGraphic = ParticleDrawable<Graphic, 1>;
using ParticleRenderer = ParticleDrawable<WorldRenderer, int(Sprite::kPixelsPerUnit)>;

} // namespace engine
