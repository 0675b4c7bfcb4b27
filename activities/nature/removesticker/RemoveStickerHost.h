#pragma once
// What the stages and stickers of the rub-off game ask of the game: the round's state they read
// and set, its effect sounds (on the kit's sound port), the eraser, the stage's end and the
// answer records. The game hands itself to each stage it builds, the stage to its stickers.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "platform/runtime/Math.h"

namespace RemoveSticker {

class RemoveStickerHost : public virtual Activities::SoundPort {
 public:
  enum class GameState { none, tutorial, affordance, wait, fullgauge, remove, changeStage, end };
  static constexpr int kLoopChannel = 90;

  virtual ~RemoveStickerHost() = default;

  GameState state = GameState::none;
  int erazerId = -1;
  float timer = 0;
  bool isCompleted = false;
  int answerCount = 0;
  std::vector<std::string> effSound;

  // The effect `index` of the row once, looped on the loop channel, and that loop stopped.
  void PlaySound(int index) const {
    if (index < static_cast<int>(effSound.size()) && !effSound[index].empty()) Play(effSound[index]);
  }
  void PlaySoundLoop(int index) const {
    if (index < static_cast<int>(effSound.size()) && !effSound[index].empty())
      PlayLoop(effSound[index], kLoopChannel);
  }
  void StopSoundLoop() const { StopChannel(kLoopChannel); }

  virtual void ShowErazer(bool visible, bool effect) = 0;
  virtual void MoveErazer(Engine::Vector2 screen) = 0;
  virtual void FinishStage() = 0;
  virtual void LogSticker(const std::string& word, bool outcome, int percentage) = 0;
};

using StickerHost = Activities::PartHost<RemoveStickerHost>;

}  // namespace RemoveSticker
