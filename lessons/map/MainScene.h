#pragma once

namespace Lessons {

// The lesson map's scenes, built by code: "MainScene" (navigation bar, curriculum tabs, lesson
// list and lesson page), the rewards popup and the lesson page's layouts and objectives popup.
namespace MainScene {
inline constexpr const char* kName = "MainScene";
void Register();
}  // namespace MainScene

}  // namespace Lessons
