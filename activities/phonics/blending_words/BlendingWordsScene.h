#pragma once
// The word-blending scenes, built in code, one per level. Both hold "GameManager" (the manager and
// the drag-path sampler) and, on "Canvas": the hot-air balloons "AirBalloon0" (three small
// balloons, for three-part words) and "AirBalloon1" (the others), each with "correct_fx",
// "Body/FrontBalloons/Slot<i>/Balloon<i>" and "Basket" with "blank", "sound" and "Fennix"; the card
// frame "ChoiceFrame" with "Choice0".."Choice2"; the tutorial hand "Hand"; "BackButton" and "Gauge".
#include "platform/scene/Scene.h"

namespace BlendingWords {

// What the two levels' scenes differ in.
struct BlendingWordsLevel {
  const char* sceneName;
  // Small balloons of the hot-air balloon for words of other than three parts.
  int otherBalloonCount;
  int cardCount;
};

inline constexpr BlendingWordsLevel kLevelOne{"Rhyme_Exercise_BlendingWords", 2, 3};
inline constexpr BlendingWordsLevel kLevelTwo{"Rhyme2_Exercise_BlendingWords", 4, 3};

void BuildScene(const BlendingWordsLevel& level);
// Registers both scenes (once) and the content table with the launcher.
void RegisterScenes();

}  // namespace BlendingWords
