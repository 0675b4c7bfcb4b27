#pragma once
// The rhyme-detection scenes, built in code: level one ("Rhyme_Exercise_Detection") and level two
// ("Rhyme2_Exercise_Detection") hold the same objects. In the world, seen by "Main Camera": the
// top train "TopTrain" (turned to drive towards -x) with "HeadTrain" and "QuizTrainRoot/QuizTrain",
// whose car holds "PlayBtn", "Blank" (with "BlankObj"), "Center" and "CorrectFX"; the bottom train
// "BottomTrain" with "Fennix0".."Fennix2" (each with its figure "Fennix" and its "Tire") and the
// hand "TutorialHand". On "Canvas": "BackButton" and the gauge "Gauge". The manager is on
// "GameManager". The board is drawn in the world over a day sky with two tracks: each car shows
// its question on a roof card, each character holds its word on a sign ("Sign").
#include "platform/scene/Scene.h"

namespace RhymeDetection {

inline constexpr const char* kSceneLevelOne = "Rhyme_Exercise_Detection";
inline constexpr const char* kSceneLevelTwo = "Rhyme2_Exercise_Detection";

void BuildScene(Engine::Scene scene);
// Registers both scenes (once) and the content table with the launcher.
void RegisterScene();

}  // namespace RhymeDetection
