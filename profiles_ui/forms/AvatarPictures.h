#pragma once
// The avatar pictures of the profile screens: "Profile/vaz_su_img_all" (the forms and the
// carousel) and "Profile/vaz_su_img_all2" (the renewal picker), six each in avatar order.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"

namespace ProfilesUi {

namespace AvatarPictures {

inline constexpr const char* kFolder = "Profile/vaz_su_img_all";
inline constexpr const char* kPickerFolder = "Profile/vaz_su_img_all2";

using Sprites = std::vector<std::shared_ptr<Engine::Sprite>>;

Sprites Load(const char* folder = kFolder);

}  // namespace AvatarPictures

}  // namespace ProfilesUi
