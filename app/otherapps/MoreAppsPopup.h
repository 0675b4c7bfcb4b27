#pragma once
// The page of the maker's other apps (scene "MoreAppsPopup", opened additively from the
// navigation bar's menu): one list item per app of the family and a back button that unloads
// the page.
#include "platform/scene/Scene.h"

namespace MoreAppsPopup {

inline constexpr const char* kSceneName = "MoreAppsPopup";
void BuildScene(Engine::Scene scene);

}  // namespace MoreAppsPopup
