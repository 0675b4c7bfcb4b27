#pragma once
// The ten friends scene, built in code: the park and the "Slide", the "DropPlace" at its ladder,
// the path points under "Points" (walk-in and slide curved), the friend stage "FriendStage" with its
// "ShadowPlane", the ten friend models under "FriendModels", the line-up "EndingPoint"
// ("point_0".."point_9"), and on "Canvas" the "Cover", the "Tutorial" (its "hand", "point_0",
// "point_1") and "BackButton".
namespace TenFriendsCounting {

inline constexpr const char* kSceneName = "Zentri_Exercise_Numbers_TenFriends";

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace TenFriendsCounting
