#pragma once
// The pre-writing tracing scene, built in code. On "Canvas": "Background"; "WordGroup" with
// "WordBase", "Word" and "WordEffect"; "TraceSpace" (the touch space) with the line layers
// "LineDone" and "LineCurrent", the dots under "Points" and the arrow "Arrow"; the card panel
// "Cards" with "Card0".."Card2" and "DoneButton"; the word panel "WordPanel"; "BackButton".
namespace Zentri {

// Registers the scene and the content table with the launcher.
void RegisterTraceScene();

}  // namespace Zentri
