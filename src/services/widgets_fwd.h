/*
 * Declares engine classes by name, sparing headers their includes.
 */
#pragma once

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class TextField;
class Sprite;
class Text;
class Toggle;
} // namespace engine
