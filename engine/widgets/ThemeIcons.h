#pragma once
// The theme's icons, drawn by code in white on transparent so that an image's colour inks them:
//
//   Theme::SetIcon(homeButton, Theme::Icon::Home);   // a child "Icon" in the button's label ink
//   image->SetSprite(Theme::IconSprite(Theme::Icon::Star));
#include <memory>
#include <string_view>

#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace EngineCore::UI::Theme {

enum class Icon {
  Home,
  Menu,
  Profile,
  Settings,
  LearningSummary,
  Close,
  Back,
  Next,
  Play,
  Record,
  Restart,
  Star,
  Trash,
  // A tick (a check box's mark, a chosen option).
  Check,
  // An open book.
  Book,
  // A pair of music notes.
  Music,
};

// The icon's sprite (one per icon and world; its pixels are drawn once per process).
std::shared_ptr<Engine::Sprite> IconSprite(Icon icon);
// Whether `sprite` is one of the icons.
bool IsIcon(const Engine::Sprite* sprite);
// The tutorial's pointing hand: a white glove with a dark outline, its fingertip at the top left
// of the picture, so it reads on any background (not inked by the image's colour).
std::shared_ptr<Engine::Sprite> PointingHandSprite();
// The busy spinner: a ring of dots fading round the circle, in white so that the image's colour
// inks it.
std::shared_ptr<Engine::Sprite> SpinnerSprite();
// Where the hand's fingertip lies in its picture, as a share of the picture's width and height
// from its lower left corner.
inline constexpr Engine::Vector2 kFingertip{0.18f, 0.92f};
// How far beside the point it shows the hand's fingertip rests, down and to the right, as a share
// of the hand's size: the hand lies beside what it points at, not over it.
inline constexpr float kFingertipBeside = 0.35f;
// The pivot that puts the hand so (pivot outside the picture: the point lies beyond its top left).
inline constexpr Engine::Vector2 kHandPivot{kFingertip.x - kFingertipBeside, kFingertip.y + kFingertipBeside};
// The icon as a child "Icon" of the button (reused when there), centred, `share` of the button's
// shorter side, taking no taps, in the ink that stands out from the button's fill.
Engine::Image* SetIcon(Engine::Button* button, Icon icon, float share = 0.6f);

}  // namespace EngineCore::UI::Theme
