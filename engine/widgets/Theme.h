#pragma once
// The look of scenes made by code: a few colours, rounded 9-sliced sprites generated in those
// colours, and labels in whichever of two ink colours stands out most from what they sit on.
//
//   auto* ok = SceneBuilders::Button("OkButton", panel, {0, -100}, {200, 80});
//   Theme::StyleButton(ok, Theme::kAccent);   // rounded, accent fill, its labels in contrast
//
// A styled image keeps a white colour: the fill is in the sprite's pixels, so a picture set on
// the image later shows untinted.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace EngineCore::UI {
class PixelPainter;
}

namespace EngineCore::UI::Theme {

// The screen behind every canvas, the panels and cards on it, buttons and their accent.
inline constexpr Engine::Color kBackground{0.106f, 0.149f, 0.255f, 1};  // #1B2641
inline constexpr Engine::Color kPanel{0.184f, 0.247f, 0.388f, 1};       // #2F3F63
inline constexpr Engine::Color kButton{0.176f, 0.400f, 0.761f, 1};      // #2D66C2
inline constexpr Engine::Color kAccent{0.976f, 0.659f, 0.145f, 1};      // #F9A825
// A light card for dark ink.
inline constexpr Engine::Color kLightPanel{1, 0.973f, 0.882f, 1};  // #FFF8E1
// The two inks labels choose from.
inline constexpr Engine::Color kLightInk{1, 1, 1, 1};
inline constexpr Engine::Color kDarkInk{0.098f, 0.098f, 0.125f, 1};  // #191920
// The corner radius of generated sprites, in pixels.
inline constexpr int kCornerRadius = 18;

// The relative luminance of a colour (sRGB, alpha ignored), 0 for black to 1 for white.
float Luminance(Engine::Color color);
// The contrast ratio of two opaque colours: 1 (same) to 21 (black on white).
float ContrastRatio(Engine::Color a, Engine::Color b);
// The contrast a label's ink needs with what it is drawn on to be read with ease.
inline constexpr float kReadableContrast = 4.5f;
// The ink that contrasts most with `background`.
Engine::Color LabelColorOn(Engine::Color background);

// A rounded rectangle in `fill`, 9-sliced so its corners keep their size; one per colour and world.
std::shared_ptr<Engine::Sprite> RoundedSprite(Engine::Color fill);
// A button's face: the rounded rectangle ringed kButtonRim pixels wide in the ink that contrasts
// with `fill`, so the button stands out on a dark screen and on a light one alike.
inline constexpr int kButtonRim = 3;
std::shared_ptr<Engine::Sprite> ButtonSprite(Engine::Color fill);
// How a button that takes no taps is tinted: opaque and a little darker, so it still stands out
// (kDimmedContrast) from what lies beneath it and its label or icon stays readable.
inline constexpr Engine::Color kDisabledTint{0.8f, 0.8f, 0.8f, 1};
inline constexpr float kDimmedContrast = 3.0f;

// A picture drawn by code, `width` × `height` pixels, under a name unique to it: `draw` paints it
// once per process, its sprite is made once per world. A drawn picture is no fill that labels sit
// on (FillBehind looks past it) unless `fill` says which colour it stands for.
std::shared_ptr<Engine::Sprite> DrawnSprite(const std::string& name, int width, int height,
                                            const std::function<void(PixelPainter&)>& draw,
                                            Engine::Vector4 border = {},
                                            std::optional<Engine::Color> fill = {});
// Whether the sprite is one the theme made (rounded, drawn, plain or the backdrop).
bool IsThemeSprite(const Engine::Sprite* sprite);

// A plain panel is an image meant to show as a flat colour (a dimmer, a bar, a swatch), not a
// placeholder for a picture: MarkPlain gives it the theme's plain sprite, which draws as the
// image's colour, and IsPlain tells such an image from one still waiting for its picture.
std::shared_ptr<Engine::Sprite> PlainSprite();
void MarkPlain(Engine::Image* image);
bool IsPlain(const Engine::Image* image);

// The theme's backdrop: an evening sky over hills in the background's colours, standing for
// kBackground behind labels.
std::shared_ptr<Engine::Sprite> BackdropSprite();
// A child "ThemeBackdrop" of the canvas, first under it and stretched over it, shown while nothing
// else is drawn beneath the canvas (SceneBackdrop): scenes with no background picture of their own
// stand on the theme's sky instead of a bare screen.
Engine::Image* AddBackdrop(Engine::Canvas* canvas);

// What a child of `parent` is drawn on: the fill of the nearest image above it (a generated
// sprite's fill, else the image's colour), or the screen's background when none is.
Engine::Color FillBehind(const Engine::Transform* parent);
// What a label is drawn on: the nearest image drawn before it under its centre (an earlier
// sibling at its level or above, or an image it lies on), or the screen's background.
Engine::Color FillBehind(const Engine::Text* text);

// What FillBehind(text) found, kept for the next call: the objects it looked at (whose
// placement decides which lie under the label's centre; the first `parents` are the label and
// its parents) and those that do, in the order it asks them for a fill. While the tree and those
// placements stand, only the fills are asked again; `complete` says the look went all the way up.
// All it looked at lies below `top` (an index of `looked`, the highest parent asked): a move of
// that one or above it that only shifts and stretches along the screen's axes, its rectangle kept,
// carries the label and all beneath it alike, so the answer stands as well.
struct FillsBehind {
  uint64_t placement = 0, tree = 0;
  bool known = false, complete = false;
  std::vector<Engine::Ref<Engine::Transform>> looked;
  std::vector<Engine::Ref<Engine::GameObject>> under;
  std::size_t top = 0, parents = 0;
  // What decides a rectangle besides its parent's.
  struct OwnRect {
    Engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta;
  };
  // The world images of the top's local axes, its rectangle, turn and scale, when it was asked.
  Engine::Vector3 topAxes[3];
  Engine::Rect topRect;
  OwnRect topOwnRect;
  Engine::Quaternion topTurn;
  Engine::Vector3 topScale;
  // No parent of the top moved since.
  bool aboveStill = false;
};
// FillBehind(text), the same answer, reusing what `kept` holds where it still stands.
Engine::Color FillBehind(const Engine::Text* text, FillsBehind& kept);

// A rounded, sliced panel in `fill`; the labels drawn straight on it take the contrasting ink.
void StylePanel(Engine::Image* image, Engine::Color fill = kPanel);
// A rounded button in `fill` (ButtonSprite), with every label below it in the contrasting ink and
// fitted, dimmed by kDisabledTint while it takes no taps.
void StyleButton(Engine::Button* button, Engine::Color fill = kButton);
// The label in the ink that contrasts with `background`.
void StyleLabel(Engine::Text* text, Engine::Color background);
// The label in the ink that contrasts with what it is drawn on (FillBehind it), kept so as it
// moves (ContrastingLabel) until other code sets its colour, and haloed where that is not enough.
void StyleLabel(Engine::Text* text);
// Shrinks the text to fit its box (never above its set size, never below 10).
void FitText(Engine::Text* text);

}  // namespace EngineCore::UI::Theme
