#pragma once
// The flash-card scene, built in code: the manager on "GameManager"; the carousel's path
// "CardDummy/Point0".."Point12" and its cards under "CardParent" (each "card{n}": face, keyword
// picture "KeywordImage", cover "CoverHolder/Cover", labels "Hint" and "Keyword"); the hats
// "Hats/Hat0", "Hat1"; the review row "ReviewScroll/Content" with its navigation; the counter
// "Counter"; the mascot "Character"; the hands, fireworks, pencil, finish and back buttons.
#include "platform/scene/Scene.h"

namespace FlashCards {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name and its content table with the launcher.
void RegisterScene();

}  // namespace FlashCards
