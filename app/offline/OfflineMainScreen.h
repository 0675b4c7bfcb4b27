#pragma once
// The offline main screen, the home of the offline mode, built by code: the scene "OfflineMainScene"
// with the tab bar of the five curricula, the lesson list, the lesson page, the exit button, the way
// back online and the home scenes' navigation bar, on the offline managers of content/offline.
namespace OfflineMainScreen {

inline constexpr const char* kName = "OfflineMainScene";
// Registers the scene's builder (in place of any stand-in of that name).
void Register();

}  // namespace OfflineMainScreen
