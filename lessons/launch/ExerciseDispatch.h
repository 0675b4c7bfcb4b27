#pragma once
// The dispatch table: for every exercise type that opens an activity scene, the content table
// that holds its rows and the rule that picks the scene from the page's `ContentIndex` (or from
// a text column of the row). One line per type in ExerciseDispatch.cpp.
#include <optional>
#include <span>
#include <string_view>

#include "appbase/scenes/SceneLevel.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/state/ExerciseType.h"

namespace Lessons {

struct ExerciseDispatch {
  enum class Rule {
    Fixed,     // `scene`
    Below,     // ContentIndex < bound: `scene`, else `other`
    Above,     // ContentIndex > bound: `other`, else `scene`
    ThreeWay,  // < bound: `scene`; < bound2: `other`; else `third`
    Column,    // the scene named by the row's scene column
    SortType,  // the row's scene column "stem_animal": `scene`, else `other`
  };
  ExerciseType type;
  std::string_view table;
  Rule rule;
  SceneLevel scene = SceneLevel::AppManagerScene;
  SceneLevel other = SceneLevel::AppManagerScene;
  int bound = 0;
  SceneLevel third = SceneLevel::AppManagerScene;
  int bound2 = 0;

  // The row of a type; none for the types without one (songs, books and episodes are handled
  // before the table).
  static const ExerciseDispatch* Find(ExerciseType type);
  static std::span<const ExerciseDispatch> All();
  // The scene for a content index and its row; none when a scene column names no scene.
  std::optional<SceneLevel> SceneFor(int contentIndex, const ContentRow& row) const;
};

}  // namespace Lessons
