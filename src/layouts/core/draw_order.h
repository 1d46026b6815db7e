#pragma once

#include "engine/render/sorting.h"

// Every place in the drawing order that the game claims, back to front. A layout takes its canvas's place from here and
// from nowhere else, so that a new screen can see what lies above and below it. Canvases under another canvas (a popup
// under its scene's popup layer) need no place of their own.
namespace KVRT::draw_order {

using engine::SortingLayer;
using engine::SortKey;

// The back layer: the sky behind the lobby and the title, the play scene's scenery.
inline constexpr SortKey kSky{SortingLayer::BackGround, 0};

// The default layer: the scenes' own canvases. The lobby's blocker lies between its pages and its popups, so that the
// start sequence can stop the pages' touches and still show a popup.
inline constexpr SortKey kSkyLogo{SortingLayer::Default, 0};
inline constexpr SortKey kLoadingScreen{SortingLayer::Default, 0};
inline constexpr SortKey kPages{SortingLayer::Default, 10};
// The tower's object preview: a copy of an object over the dimmed pages, under the blocker and the popups.
inline constexpr SortKey kTowerPreview{SortingLayer::Default, 60};
// The tower panel's sheet, over the preview of the object that it is choosing for.
inline constexpr SortKey kTowerSheet{SortingLayer::Default, 70};
inline constexpr SortKey kInputBlocker{SortingLayer::Default, 90};
// A recipe that a finished object unlocks, shown while the blocker holds the pages.
inline constexpr SortKey kRecipeGet{SortingLayer::Default, 95};
inline constexpr SortKey kPopups{SortingLayer::Default, 100};

// The forward layer: a song's canvas over its notes, and the play scene's popups.
inline constexpr SortKey kPlayCanvas{SortingLayer::Forward, 0};
inline constexpr SortKey kPlayPopups{SortingLayer::Forward, 100};
// Among the sprites of the play field, where the notes take 0 to 10000.
inline constexpr int kHitEffectSprites = 10001;

// The top layer: what lasts from scene to scene, over every scene's own canvases.
inline constexpr SortKey kTopBar{SortingLayer::Top, 7700};
// The popups of the reward boxes lie under the bar, so that its counters stay bright while goods fly to them; the
// opening of a box lies over the gift box that led to it.
inline constexpr SortKey kBoxPopups{SortingLayer::Top, 7600};
inline constexpr SortKey kBoxOpening{SortingLayer::Top, 7650};
// The lobby's gamepad menu, a small pop-up, over the catcher that takes every other touch while it is out: both over
// the top bar, whose buttons it must not leave pressable.
inline constexpr SortKey kPlayServiceCatcher{SortingLayer::Top, 7720};
inline constexpr SortKey kPlayServiceMenu{SortingLayer::Top, 7730};
// The popups that the top bar keeps for every screen, and the effects behind and in front of flying goods.
inline constexpr SortKey kTopBarPopups{SortingLayer::Top, 7800};
inline constexpr SortKey kEffectsBack{SortingLayer::Top, 7800};
inline constexpr SortKey kEffectsFront{SortingLayer::Top, 8100};
inline constexpr SortKey kFlyingGoods{SortingLayer::Top, 8200};
// The tutorial's dimmed layer, with its copies of the buttons that a step points at: above everything a step may
// name, below what the publisher, the fade and the messages put over the whole game.
inline constexpr SortKey kTutorial{SortingLayer::Top, 8500};
inline constexpr SortKey kPublisher{SortingLayer::Top, 8900};
inline constexpr SortKey kFade{SortingLayer::Top, 9000};
inline constexpr SortKey kMessageBox{SortingLayer::Top, 9100};
// What a message asks about, shown beside its box over the dimming: the prize that the marble board's piece found.
inline constexpr SortKey kAskedAbout{SortingLayer::Top, 9150};
inline constexpr SortKey kToast{SortingLayer::Top, 9200};
inline constexpr SortKey kLoadingBlock{SortingLayer::Top, 9300};
// A rewarded video, and the channel's toast over it.
inline constexpr SortKey kVideo{SortingLayer::Top, 9400};
inline constexpr SortKey kChannelToast{SortingLayer::Top, 9401};

} // namespace KVRT::draw_order
