#pragma once
// The syllable-blending scene, built in code: the manager on "GameManager" (with its drag-path
// recorder and the animation controller), the question "Question" with the word "MainAnswer" and
// the syllable blocks "Blocks2/Block0".."Blocks4/Block3", the stage "Stage" with its drop point,
// the characters "Fennixs/Slot0/Fennix0".."Slot2/Fennix2" (figure, item, shadow, word label), the
// success effect, the demonstration hand "TutorialHands", the back button "BackButton" and the
// round gauge "Gauge".
#include "platform/scene/Scene.h"

namespace ZentriBlendSyllables {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace ZentriBlendSyllables
