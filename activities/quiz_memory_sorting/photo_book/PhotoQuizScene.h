#pragma once
// The nature photo-quiz scene, built in code on the canvas "Canvas": the book ("Book", its cover
// picture and "CloseBook" animation) with four page holders, the turning sheet ("TurningSheet")
// whose "FlipPage" clip sends MovePage four times and EndBeforeFlip once, the last page
// ("LastPage", shown when the book closes) with its replay button; the rope ("Rope") with three
// photo places; the question counter ("QuestionCount"); the hidden page and photo templates; the
// back button; the manager on "GameManager".
#include "platform/scene/Scene.h"

namespace PhotoQuiz {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content rows with the launcher.
void RegisterScene();

}  // namespace PhotoQuiz
