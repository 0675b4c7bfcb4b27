#pragma once
// The phoneme-identity scenes, built in code: level one ("Rhyme_PhonemeIdentity_scene", potions
// under a parrot's hat) and level two ("Rhyme2_PhonemeIdentification_scene", books and a box).
// Both hold "GameManager" (the manager and the drag-path sampler), "Canvas/Group" with the pieces
// "potion_0".."potion_3" (level two: "book_0".."book_3") and the tutorial hand "Hand", "Canvas/Hat" with its
// drop space "DropSpace", its point "Point" and its speaker "Speaker", the back button "BackButton" and the
// gauge "Gauge".
#include "platform/scene/Scene.h"

namespace PhonemeIdentity {

inline constexpr const char* kSceneLevelOne = "Rhyme_PhonemeIdentity_scene";
inline constexpr const char* kSceneLevelTwo = "Rhyme2_PhonemeIdentification_scene";
inline constexpr int kPieceCount = 4;
// Where the sample keeps level one's parrot, beside the pieces' pictures.
inline constexpr const char* kParrotPicture = "rh01_phoneme_identity_common/parrot";

void BuildSceneLevelOne(Engine::Scene scene);
void BuildSceneLevelTwo(Engine::Scene scene);
// Registers both scenes (once) and the content table with the launcher.
void RegisterScenes();

}  // namespace PhonemeIdentity
