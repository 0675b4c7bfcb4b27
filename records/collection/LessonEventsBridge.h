#pragma once
// Installs the lesson flow's learning records: texts shown, audio played, unit open and close,
// and detail records reach the installed data-collection manager, and the launch buttons' switch
// reaches the record log. Called at start-up, in each world, before the first activity.
namespace LessonEventsBridge {

void Connect();

}  // namespace LessonEventsBridge
