#pragma once
// The scene of the testers' exercise list (`Exercise_QA`): a column selector, one column per
// curriculum family (Rhyme, Zentri, Talk, Sound and Read, songs and books) configured with one
// group per exercise type of the dispatch table, the back button and the button to the other
// test tools. A group lists the content ids of the open lesson pages of its type.
#include <string>
#include <vector>

#include "lessons/qa/ExerciseQA.h"
#include "platform/scene/Scene.h"

namespace Lessons {

namespace ExerciseQAScene {

struct Column {
  std::string title;
  std::vector<ExerciseQAItems> items;
};

// The columns from the dispatch table and the lesson pages of the loaded master data.
std::vector<Column> DefaultColumns();
void BuildScene(Engine::Scene scene);
void Register();

}  // namespace ExerciseQAScene

}  // namespace Lessons
