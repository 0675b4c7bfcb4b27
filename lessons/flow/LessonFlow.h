#pragma once
// Installs the lesson flow into the app at start-up (again after a world reset): the learning
// manager and the progress stores of the root object, the message client's play-state hooks,
// the activity frame's template and the lesson flow's scenes.
namespace LessonFlow {
void Install();
}
