#pragma once
// The pre-writing tracing scene, built in code. On "Canvas": "Background"; "WordGroup" with
// "WordBase", "Word" and "WordEffect"; "TraceSpace" (the touch space) with "Drawing" (the line
// layers "LineDone" and "LineCurrent", the dots under "Points" and the arrow "Arrow"), which moves
// into "WordGroup" once the picture is shown; the card panel "Cards" with "Card0".."Card2" and
// "DoneButton"; the word panel "WordPanel" (plate and word); "ScreenCapture"; "BackButton".
namespace Zentri {

// Registers the scene and the content table with the launcher.
void RegisterTraceScene();

}  // namespace Zentri
