#pragma once
// The colouring scenes, built in code: "Exercise_Coloring" (Rhyme), "Exercise_NumbersColoring"
// and "Exercise_ShapesColoring" (Zentri), with their content-row lookups and the built-in
// pictures of the sample content.
namespace Colouring {

void RegisterScene();

}  // namespace Colouring
