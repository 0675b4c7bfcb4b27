#pragma once

namespace Lessons {

// Installs the lesson flow into the app at start-up (again after a world reset): the message
// client's play-state hooks, the activity frame's template and the lesson flow's scenes.
namespace LessonFlow {
void Install();
// The lesson flow is installed in this world: the root object then adds its learning manager and
// keeps its progress in the lesson flow's stores.
bool IsInstalled();
}  // namespace LessonFlow

}  // namespace Lessons
