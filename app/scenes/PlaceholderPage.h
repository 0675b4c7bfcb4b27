#pragma once
// The page an activity scene shows while its activity is not built yet: the activity's name and a
// back button ("BackButton") that leaves the activity as an activity's own back button does.
#include <string>
#include <string_view>

namespace AppScenes {

// Whether the scene of that name is an activity a lesson page opens (not a screen of the app).
bool IsActivityScene(std::string_view sceneName);
// The scene's name as a person reads it: "Exercise_CardMemory" gives "Card Memory".
std::string ReadableActivityName(std::string_view sceneName);
// Builds the page under a root object named after the scene.
void BuildPlaceholderPage(const std::string& sceneName);
// A screen of the app that builds nothing of its own: a root object named after the scene with a
// canvas below every other, showing the theme's backdrop and taking no touches.
void BuildBlankScreen(const std::string& sceneName);

}  // namespace AppScenes
