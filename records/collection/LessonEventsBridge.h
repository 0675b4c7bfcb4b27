#pragma once
// Connects the lesson flow's learning events to the records facade: texts shown, audio played,
// unit open and close, and detail records reach the installed data-collection manager. Called
// at start-up, in each world, before the first activity.
namespace LessonEventsBridge {

void Connect();

}  // namespace LessonEventsBridge
