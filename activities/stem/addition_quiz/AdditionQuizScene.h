#pragma once
// The renewed addition quiz scene "Exercise_AdditionQuiz", built in code. On "Canvas": the back
// button and the gauge; "QuestionPanel" with the boxes "back_0".."back_2" (each "mark", "number",
// "light" and a sparkle), their placeholders "blank_0".."blank_2" and the signs "Plus" and
// "Equal" with their "Outline"; the cupcake tray "Samples"; "NumberPanel", whose children each
// hold one number choice; the record button with its speech bubble and the three stamps.
// "GameManager" holds the quiz and "RecordManager" the record-and-score component.
#include "platform/scene/Scene.h"

namespace Addition {

void BuildQuizScene(Engine::Scene scene);
// Registers the scene under its name and the content table with the launcher.
void RegisterQuizScene();

}  // namespace Addition
