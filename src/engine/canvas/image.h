#pragma once

#include <memory>

#include "engine/canvas/graphic.h"

namespace engine {

// A sprite over its node's rectangle, or plain colour when it has none.
class Image : public Graphic {
public:
    enum class Type {
        Simple,
        Sliced, // the sprite's border is not stretched
        Filled, // shows `FillAmount` of itself; a linear fill keeps a border as Sliced does
    };
    // Where a fill starts. A radial one sweeps a full turn from that side.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, RadialTop, RadialRight, RadialBottom, RadialLeft };

    // Sliced when the sprite has a border, otherwise Simple.
    explicit Image(std::shared_ptr<Sprite> sprite = nullptr, Color color = Color::White());
    explicit Image(Color color) : Image(nullptr, color) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(_sprite, std::move(sprite)); }
    Type GetType() const { return _type; }
    void SetType(Type type) { Change(_type, type); }

    // Also makes it Filled.
    void SetFill(Fill fill, bool clockwise = true);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }

    void SetMirrored(bool horizontally, bool vertically = false);
    // Fits an unsliced sprite inside the rectangle in its own proportions.
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    // Enlarges or shrinks a sliced border, and with it the corners' radius.
    void SetBorderScale(float scale) { Change(_borderScale, scale); }
    void SetBlend(BlendMode blend) { Change(_blend, blend); }
    // Gives the node the sprite's size.
    void SetNativeSize();

    float PreferredWidth() const override { return NaturalSize().x; }
    float PreferredHeight() const override { return NaturalSize().y; }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    bool IsSliced() const;
    bool IsRadial() const { return _type == Type::Filled && _fill >= Fill::RadialTop; }
    Vec2 NaturalSize() const;
    Rect DrawnRect() const;
    void AddWhole(Mesh& mesh, const Rect& rect) const;
    void AddLinearFill(Mesh& mesh, const Rect& rect) const;
    void AddRadialFill(Mesh& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> _sprite;
    Type _type;
    Fill _fill = Fill::FromLeft;
    BlendMode _blend = BlendMode::Normal;
    float _fillAmount = 1, _borderScale = 1;
    Vec2 _mirror{1, 1};
    bool _clockwise = true, _preserveAspect = false;
};

// Starts making, on other threads, the pictures that the images on and below `root` draw, down through what shows,
// where the device holds none: a greyed image's as the grey copy of its part. The frame that first draws one would
// else make it from its whole page on its own thread, some 3 ms a picture.
void DecodeAheadWhatImagesDraw(const Node& root);

} // namespace engine
