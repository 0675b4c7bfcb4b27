#pragma once
// The numbers card-flip play scene "Exercise_NumbersColoringPlay", built in code, with the card
// fronts and character places of the sample content.
namespace Zentri {

void RegisterNumbersColoringPlayScene();

}  // namespace Zentri
