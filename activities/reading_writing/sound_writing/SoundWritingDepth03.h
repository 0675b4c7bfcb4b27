#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/Cursor.h"
#include "engine/widgets/FreePenWriting.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace SoundWriting {

// The writing panel.
class SoundWritingDepth03 : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Common::FreePenWriting::FreePenWriting> freeWriting;
  Engine::Ref<Engine::Image> keywordImg;
  Engine::Ref<Engine::Button> keywordButton;
  Engine::Ref<Common::Cursor> tutorialHand;
  Engine::Ref<Engine::Transform> tutorialPos;
  std::string keyword, keywordAudioPath, narrFreeWritingAudio, pencileffectAudio, trasheffectAudio;
  // The keyword's phonics units and their sounds, as the keyboard panel had them.
  std::vector<std::string> phonics, phonicsAudioPath;
  int drawingAudioIdx = -1;
  int landIndex = -1;
  bool isInput = false;
  float affordanceTime = 0;
  bool isTutorial = true;
  std::function<void(int)> OnNextPhaseAction;

  void Open(bool tutorial, int index, const std::string& word, const std::string& picture,
            const std::string& sound, const std::string& units, const std::string& unitSounds,
            const std::string& narration, const std::string& pencil, const std::string& trash);
  void DepthUpdate();
  void Close();
  // A sound of the activity's folder looped on a free channel, which is returned; `onComplete` runs
  // only while this panel still exists.
  int PlaySound(const std::string& name, std::function<void()> onComplete = {});
  // One played once on a free channel (or `channel`); `onComplete` as above.
  void PlayOneShotSound(const std::string& name, std::function<void()> onComplete = {});
  void PlayOneShotSound(const std::string& name, int channel, std::function<void()> onComplete);

 private:
  Engine::Routine Opening();
  Engine::Routine IdlePrompt();
  Engine::Routine HearKeyword();
  void OnDrawing(bool drawing);
  std::function<void()> WhileAlive(std::function<void()> onComplete);
};

}  // namespace SoundWriting
