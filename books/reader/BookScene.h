#pragma once
// The two book scenes ("Exercise_Book" for books up to 500, "Exercise_Book2" above), built in
// code alike. In the screen canvas "Canvas": the book "Book" (controller, page curl, narrator,
// book sounds, touch-line recorder) with the curl's images under "PagesParent", the turn
// regions "LeftRegion" and "RightRegion", the navigation buttons "PrevButton" (0), "HomeButton"
// (1), "RepeatButton" (2), the forward turn "ForwardButton", the closing page's "NextButton", the
// "BackButton" and the "LoadingBlock". The two
// page renderers draw "PageCanvas0" and "PageCanvas1" into their textures; pages are placed
// under their "PageParent0" and "PageParent1". The event system is "TouchSystem".
#include "platform/scene/Scene.h"

namespace VeskBook2::Books {

inline constexpr const char* kBookScene = "Exercise_Book";
inline constexpr const char* kBook2Scene = "Exercise_Book2";

void BuildScene(Engine::Scene scene);
// Registers both scenes, the closing page, the built-in sample book and the launch handler.
void RegisterScenes();

}  // namespace VeskBook2::Books
