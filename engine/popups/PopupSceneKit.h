#pragma once
// Building blocks of the popup scenes, which are made by code: an overlay canvas above the app's
// screens that swallows touches outside the popup, and named rectangles, texts, images and
// buttons placed from the parent's centre.
#include <string>

#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace PopupSceneKit {

// The sorting order of popup canvases: above every screen of the app.
inline constexpr int kPopupSortingOrder = 100;
// Message boxes: above every other popup, so that a box shown over a loading overlay or another
// popup screen takes its own taps whichever was loaded first.
inline constexpr int kMessageSortingOrder = kPopupSortingOrder + 10;
// The screen these canvases are laid out on, in canvas units (scaled to the real screen as the
// scene builders' canvases are).
inline constexpr Engine::Vector2 kLayoutSize{1920, 1080};

// A root object named `name` with an overlay canvas scaled to kLayoutSize, a raycaster, the theme's
// backdrop (shown only when nothing is drawn beneath) and a full-screen dimmer "Dim" that takes the
// touches the popup does not (see-through at a sorting order of 0 or below: a scene's own canvas).
Engine::RectTransform* MakeCanvas(const std::string& name, int sortingOrder = kPopupSortingOrder);
Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                Engine::Vector2 size);
Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                         Engine::Vector2 size);
// An image in the theme's rounded panel look.
Engine::Image* MakePanel(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                         Engine::Vector2 size);
// A text box's field: a light rounded panel, so that texts made on it take the dark ink.
Engine::Image* MakeField(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                         Engine::Vector2 size);
// A text in the ink that stands out from the image it is drawn on.
Engine::Text* MakeText(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                       Engine::Vector2 size, int fontSize, std::string text = {});
// An image with a button, and a child text "Text" showing `caption`, in the theme's button look.
Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                           Engine::Vector2 size, std::string caption = {});
// A button in the theme's look showing the theme's `icon`.
Engine::Button* MakeIconButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                               Engine::Vector2 size, EngineCore::UI::Theme::Icon icon);
// A button in the theme's look going back where the screen came from: the back arrow on it.
Engine::Button* MakeBackButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                               Engine::Vector2 size);

// A bar showing a share from 0 to 1 (a slider a finger cannot move): a dark rounded track and an
// accent fill "Fill" that grows from the left.
// Makes `view` (pivoted at its top edge) a vertical scroll view whose content hangs from that edge,
// so the content's local y is how far it is scrolled: a see-through image, a mask, and the content
// stretched across the view, as tall as its rows' own heights `spacing` apart.
Engine::ScrollRect* MakeVerticalScroll(Engine::RectTransform* view, Engine::RectTransform*& content,
                                       float spacing = 0);
Engine::Slider* MakeProgressBar(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                                Engine::Vector2 size);

}  // namespace PopupSceneKit
