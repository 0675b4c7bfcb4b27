#pragma once
// The photo-book quiz scene, built in code: the backdrop "Background"; the book "Book" with its page
// holders "Holder0".."Holder3", its last page "LastPage" and the turning sheet "TurningSheet" (its
// child "Sheet" plays "FlipPage"); the rope "Rope" whose panels "PhotoPanel" and "WordPanel" carry
// three pieces "Piece0".."Piece2", each with its choice slot "Slot" (a word slot holds the hidden
// word-card template "WordCard"); the counter "RemainedCount"; the hidden page and photo templates
// under "Templates"; the manager on "GameManager"; the back button "BackButton".
#include "platform/scene/Scene.h"

namespace QuizTime {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name (once) and its content table with the launcher.
void RegisterScene();

}  // namespace QuizTime
