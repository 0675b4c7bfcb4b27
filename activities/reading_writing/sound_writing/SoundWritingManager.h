#pragma once
// Sound writing: a column of word islands, each with a closed box and a keyword picture, and Kivo at
// its foot. The child taps the next island, Kivo jumps onto it, the child spells the island's word
// on a keyboard of its phonics units, then writes the word freely on the board; the box opens, the
// gauge counts one and the view climbs to the next island. After the last one Kivo makes a final
// jump, celebrates, and the outro follows.
#include "activities/common/ActivityBase.h"
#include "activities/reading_writing/sound_writing/SoundWritingContent.h"
#include "activities/reading_writing/sound_writing/SoundWritingDepth01.h"
#include "activities/reading_writing/sound_writing/SoundWritingDepth02.h"
#include "activities/reading_writing/sound_writing/SoundWritingDepth03.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"

namespace SoundWriting {

// The scene's manager: the phases of every island, from its tap to the climb to the next one.
class SoundWritingManager : public Activities::ActivityManager<SoundWritingManager> {
 public:
  SoundWritingManager();

  Engine::Ref<SoundWritingDepth01> soundWritingDepth01;
  Engine::Ref<SoundWritingDepth02> soundWritingDepth02;
  Engine::Ref<SoundWritingDepth03> soundWritingDepth03;
  bool isTutorial = true;
  SoundWritingPhase currPhase = SoundWritingPhase::NONE;
  int currentLand = 1;
  // What the scene offers the row: letter slots and keys.
  SceneCapacity Capacity() const;
  // The content holder's row.
  const SoundWritingData& data() const { return SoundWritingDataManager::Instance(); }

  void OnCompleteNextPhase02(int keywordIndex);
  void OnCompleteNextPhase03(int keywordIndex);
  void OnCompleteNextPhase01(int keywordIndex);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;

 private:
  bool Initialize();
  void OnGamePlayOpening();
  Engine::Routine OpenKeyboardLater(int keywordIndex);
  void Finish();
};

}  // namespace SoundWriting
