#pragma once
// The picture-matching scene, built in code: the manager on "GameManager"; under "Canvas" the play
// layer "InGameUI" (with its drag-trace sampler) holding the wall "Background" with the two pages
// "LeftPage" and "RightPage", each with three frames "Frame<i>" (picture, titles "Title" and
// "CorrectTitle") and three easel pictures "Easel<i>/EaselPicture"; the round banner, the dark
// layer, the demonstration hand, "BackButton" and the review.
#include "platform/scene/Scene.h"

namespace PictureMatch {

void BuildScene(Engine::Scene scene);
// Registers the Talk 1 and Talk 2 scenes and the content table (with its scene column).
void RegisterScene();

}  // namespace PictureMatch
