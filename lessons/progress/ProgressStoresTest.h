#pragma once
// Test helpers of the progress stores: a few lessons and pages as master data, and playing a page.
#include <string>

#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LessonSession.h"

namespace Lessons {

// Lesson a: three open pages and a closed one; lesson b: only a closed page; lesson c: one page.
inline std::string Rows() {
  using namespace LessonTables;
  return Lesson("vaz_rhyme_a") + Lesson("vaz_rhyme_b") + Lesson("vaz_rhyme_c") + Page("a1", "vaz_rhyme_a") +
         Page("a2", "vaz_rhyme_a") + Page("a3", "vaz_rhyme_a") + Page("a4", "vaz_rhyme_a", 0) +
         Page("b1", "vaz_rhyme_b", 0) + Page("c1", "vaz_rhyme_c");
}

inline void Play(const std::string& lesson, const std::string& page) {
  LessonSession::ChooseLesson(lesson);
  LessonSession::SetCurrentExercise(ExerciseOfPage(page, ExerciseType::rhyme_play, 10001, 1));
}

}  // namespace Lessons
