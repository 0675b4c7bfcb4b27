#pragma once
// The word-search scene, built in code: the manager on "GameManager", the grid "Board" of the
// blocks "Block_<row>_<column>" (each with its letter picture "alphabet"), the swipe and found-word
// effects, the cards "Cards/Card0".."Card5" (picture "card", layouts "text_1" and "text_2"), the
// demonstration hand "TutorialHand" with its six marks, "DoneButton" and "BackButton".
#include "platform/scene/Scene.h"

namespace TalkWordSearch {

void BuildScene(Engine::Scene scene);
// Registers the Talk 1 and Talk 2 scenes and the content table with the launcher.
void RegisterScene();

}  // namespace TalkWordSearch
