#pragma once
// The rhyme quiz time scene, built in code: the main camera looking into the 3D stage with the upper
// block "UpperBlock", the question mark "QuestionMark" (its release place "ReleasePoint" on it),
// three bottom blocks "Block0".."Block2" on the "Touch" layer and the keyword objects' place
// "ObjectParent", seen by "ObjectCamera" alone; on the canvas the dimming image "Dimmed", over it
// "ObjectView" (what the object camera sees), the two keyword buttons
// "KeywordButton0" and "KeywordButton1", the counter "RemainedCount", the hint hand and the back
// button; the manager on "QuizTimeRenewalManager".
#include "platform/scene/Scene.h"

namespace QuizTimeRenewal {

void BuildScene(Engine::Scene scene);
// The 3D object of every keyword of content row `mid` ("QuizTime{mid}/KeywordPrefabs/<word>"), for
// the keywords that have none yet: the keyword's picture over a shadow, with an animator.
void RegisterKeywordObjects(int mid);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace QuizTimeRenewal
