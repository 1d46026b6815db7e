/*
 * Makes, moves and draws particles, whose positions are kept in the emitter's own pixels. While it
 * plays, each late frame emits what is owed, then ages and moves the particles, and marks the mesh
 * for rebuilding from them. ParticleDrawable ties this to a component's life, and its Space links
 * emitter pixels to the world for both simulating and drawing.
 */
#include "engine/particles/particle_emitter.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

float Roll(ParticleSettings::Range range) {
    return Random::Range(range.min, range.max);
}

float Ramp(float value, float length) {
    // A length of 0 means no fade, and avoids dividing by it.
    return length > 0 ? Clamp01(value / length) : 1;
}

} // namespace

void ParticleEmitter::Play() {
    _particles.reserve(settings.maxCount);
    _emitting = true;
    _elapsed = 0;
    // The burst is owed like the flow's particles, so it appears in the next Simulate and not
    // here.
    _owed = float(settings.burst);
}

void ParticleEmitter::Emit(int count, Vec2 birthplace) {
    if (settings.sprites.empty() || settings.colors.empty()) return;
    // With a maxCount of 200 and 195 in the air, a count of 10 makes 5.
    for (count = std::min(count, settings.maxCount - ParticleCount()); count > 0; --count) {
        const float direction = glm::radians(Roll(settings.direction));
        _particles.push_back({.birthplace = birthplace,
                              .position = Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f} * settings.area,
                              .velocity = Vec2(std::cos(direction), std::sin(direction)) * Roll(settings.speed),
                              .life = Roll(settings.life),
                              .scale = Roll(settings.scale),
                              .rotation = Roll(settings.rotation),
                              .spin = Roll(settings.spin),
                              .color = settings.colors[Random::Range(0, int(settings.colors.size()))],
                              .sprite = Random::Range(0, int(settings.sprites.size()))});
    }
}

void ParticleEmitter::Simulate(const Affine& space) {
    const float delta = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (_emitting) {
        _elapsed += delta;
        _owed += settings.rate * delta;
        Emit(int(_owed), space.origin);
        // Only the fraction is carried over: a rate of 20 and steps of 0.125 s owe 2.5, so the
        // first step makes 2 and the next 3. Whole particles that the cap turned away are not made
        // up for later.
        _owed -= std::floor(_owed);
        _emitting = settings.rate > 0 && (settings.duration <= 0 || _elapsed < settings.duration);
    }
    // Exponential, so that two half steps slow a particle by the same factor as one whole step.
    const float slowing = std::exp(-settings.drag * delta);
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity = (particle.velocity + settings.gravity * delta) * slowing;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // After the ageing, so that Draw meets only particles whose progress is below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Draw(Mesh& mesh, Color tint, const Affine& space, float unitsPerPixel) const {
    mesh.vertices.reserve(settings.maxCount * 4);
    mesh.indices.reserve(settings.maxCount * 6);
    const Affine fromWorld = space.Inverse();
    for (const Particle& particle : _particles) {
        // The settings can change while particles fly, so a stored index may no longer have a
        // sprite.
        if (particle.sprite >= int(settings.sprites.size()) || !settings.sprites[particle.sprite]) continue;
        const Sprite& sprite = *settings.sprites[particle.sprite];
        const float progress = particle.age / particle.life;
        // With the default fades, a progress of 0.8 gives 1 * (0.2 / 0.4), half the alpha.
        const float alpha = Ramp(progress, settings.fadeIn) * Ramp(1 - progress, settings.fadeOut);
        const float scale = particle.scale * Lerp(1.f, settings.endScale, progress);
        // The birthplace is in the world; taking it back through the node's present transform
        // keeps it in place while the node moves.
        const Vec2 position = particle.position + (settings.trail ? fromWorld.Apply(particle.birthplace) : Vec2(0));
        mesh.AddSprite(sprite, Rect::Between(-sprite.size / 2.f, sprite.size / 2.f),
                       particle.color * tint.WithAlpha(tint.a * alpha),
                       Affine::From(position * unitsPerPixel, particle.rotation, Vec2(scale * unitsPerPixel)),
                       settings.blend);
    }
}

template <class Base, int PixelsPerUnit>
void ParticleDrawable<Base, PixelsPerUnit>::OnEnable() {
    if (settings.playOnEnable) Play();
}

template <class Base, int PixelsPerUnit>
void ParticleDrawable<Base, PixelsPerUnit>::OnDisable() {
    Stop();
    Clear();
    this->SetMeshDirty();
}

template <class Base, int PixelsPerUnit>
void ParticleDrawable<Base, PixelsPerUnit>::OnLateFrame() {
    if (IsPlaying()) Simulate(Space());
    this->SetMeshDirty();
}

template <class Base, int PixelsPerUnit>
void ParticleDrawable<Base, PixelsPerUnit>::BuildMesh(Mesh& mesh) {
    if (ParticleCount() > 0) Draw(mesh, this->GetColor(), Space(), 1.f / PixelsPerUnit);
}

template <class Base, int PixelsPerUnit>
Affine ParticleDrawable<Base, PixelsPerUnit>::Space() const {
    return this->GetNode().WorldTransform() * Affine::From({0, 0}, 0, Vec2(1.f / PixelsPerUnit));
}

// The bodies are in this source file, so a further base or measure needs its own line here to
// link.
template class ParticleDrawable<Graphic, 1>;
template class ParticleDrawable<WorldRenderer, int(Sprite::kPixelsPerUnit)>;

} // namespace engine
