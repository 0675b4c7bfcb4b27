#pragma once
// Builders of scenes made by code: an overlay canvas with its hit tester and event system, and
// rectangles, images, texts and buttons under named objects, placed from the parent's centre.
// Scenes made with them are laid out on a screen of kLayoutSize units, which the canvas scales
// to the real screen.
//
//   auto* canvas = SceneBuilders::Canvas("Canvas");
//   auto* panel = SceneBuilders::Rect("QuestionPanel", canvas->transform());
//   auto* ok = SceneBuilders::Button("OkButton", panel, {0, -100}, {200, 80});
#include <string>

#include "engine/widgets/ThemeIcons.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace EngineCore::UI::SceneBuilders {

// The screen the scenes made with these builders are laid out on, in canvas units.
inline constexpr Engine::Vector2 kLayoutSize{1000, 500};

// The canvas scaled so that a layout of `layoutSize` units stays whole and fills the screen along
// the side it meets first: on screens no wider than the layout its width fills the screen's (the
// canvas grows taller, as on 16:9 and 4:3), on wider ones its height does.
void ScaleWithScreen(Engine::Canvas* canvas, Engine::Vector2 layoutSize);
// The screen in the units of a canvas scaled so (what a full-screen rectangle of it measures).
Engine::Vector2 ScreenInUnits(Engine::Vector2 layoutSize = kLayoutSize);

// The event system with its input module, when the scene has none yet.
void EnsureEventSystem();
// A screen-space overlay canvas on a root object, with its hit tester, scaled to kLayoutSize and
// standing on the theme's backdrop (Theme::AddBackdrop).
Engine::Canvas* Canvas(std::string name);
// A child with a rectangle of `size` centred `position` from its parent's centre.
Engine::RectTransform* Rect(std::string name, Engine::Transform* parent, Engine::Vector2 position = {},
                            Engine::Vector2 size = {100, 100});
Engine::Image* Image(std::string name, Engine::Transform* parent, Engine::Vector2 position = {},
                     Engine::Vector2 size = {100, 100});
// A text centred in its rectangle that lets taps through to what lies beneath it, in the ink that
// stands out from it.
Engine::Text* Text(std::string name, Engine::Transform* parent, Engine::Vector2 position = {},
                   Engine::Vector2 size = {200, 60});
// An image that takes taps, in the theme's rounded button look.
Engine::Button* Button(std::string name, Engine::Transform* parent, Engine::Vector2 position = {},
                       Engine::Vector2 size = {100, 100});
// A button showing the theme's `icon` in its middle.
Engine::Button* IconButton(std::string name, Engine::Transform* parent, Engine::Vector2 position,
                           Engine::Vector2 size, Theme::Icon icon);
// A button with a child text "Text" showing `caption` in its middle, at `fontSize` when one is given.
Engine::Button* LabelledButton(std::string name, Engine::Transform* parent, Engine::Vector2 position,
                               Engine::Vector2 size, const std::string& caption, int fontSize = 0);

}  // namespace EngineCore::UI::SceneBuilders
