/*
 * Hands the caller the list of sprites that the resource loader gives for one folder.
 */
#include "profiles_ui/forms/AvatarPictures.h"

#include "platform/assets/Resources.h"

namespace ProfilesUi {

namespace AvatarPictures {

Sprites Load(const char* folder) { return Engine::Resources::LoadAll<Engine::Sprite>(folder); }

}  // namespace AvatarPictures

}  // namespace ProfilesUi
