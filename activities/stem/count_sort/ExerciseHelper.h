#pragma once
// Shared by the STEM games: whether the current exercise was cleared before.
namespace ZentriStemCommon {

class ExerciseHelper {
 public:
  ExerciseHelper() = delete;
  // False without the app's root object; else true when the exercise is no longer a first play.
  static bool IsClearedExercise();
};

}  // namespace ZentriStemCommon
