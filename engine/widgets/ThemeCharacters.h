#pragma once
// The kit's characters as pictures drawn by code, for scenes that show one without a picture of
// its own: each a round, friendly figure with its own colours, ears and marks, in two poses.
//
//   image->SetSprite(Theme::CharacterSprite("fennix"));
//   image->SetSprite(Theme::CharacterPicture("Sequence/kivo_outro"));   // the happy pose
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Texture2D.h"

namespace EngineCore::UI::Theme {

enum class CharacterPose {
  // Waving hello (the frame's intro).
  Greeting,
  // Both arms up, eyes smiling (the frame's outro).
  Cheering,
};

// The characters drawn: kivo, tamsin, rusk, zarn, fennix, vessa, kesh, orbel, pennow.
const std::vector<std::string>& CharacterNames();
// The character's picture (3 : 4, one per character, pose and world); nullptr for a name not drawn.
std::shared_ptr<Engine::Sprite> CharacterSprite(std::string_view name, CharacterPose pose = CharacterPose::Greeting);
// The picture for a name as sprites of the frame are named: the character's name, then
// "_outro" for the cheering pose or "_intro" (or nothing) for the greeting one, in any case and
// after any folders ("Sequence/kivo_outro"); "cat_kesh" is kesh. nullptr when none fits.
std::shared_ptr<Engine::Sprite> CharacterPicture(std::string_view picture);

}  // namespace EngineCore::UI::Theme
