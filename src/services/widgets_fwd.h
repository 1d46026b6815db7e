#pragma once

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class InputField;
class RawImage;
class Sprite;
class Text;
class Texture;
class Toggle;
} // namespace engine
