/*
 * Declares the panel on which one character jumps across a series of word lands. Progress is held
 * in jumpCount, which is measured against the length of wordLands. The moves that end a stage take
 * a completion callback, so work that depends on their end belongs in that callback and not after
 * the call.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "activities/reading_writing/sound_writing/SoundWritingKivo.h"
#include "activities/reading_writing/sound_writing/SoundWritingWordLand.h"
#include "engine/widgets/CountingUI.h"
#include "platform/scene/Routine.h"

namespace SoundWriting {

// The island panel.
class SoundWritingDepth01 : public Engine::MonoBehaviour {
 public:
  std::vector<JumpSet> jumpPathList;
  Engine::Ref<SoundWritingKivo> kivo;
  std::vector<Engine::Ref<SoundWritingWordLand>> wordLands;
  std::vector<Engine::Ref<Engine::Transform>> nextDepth01Pos;
  Engine::Ref<Engine::GameObject> endEventEffect;
  Engine::Ref<GaugeCountCountingUI> guageCountCountingUI;
  float jumpSpeed = 1, endJumpSpeed = 1.5f;
  int jumpCount = 0;
  bool isInput = false;
  float affordanceTime = 0;
  std::string BGM, narrTap, kivoJumpSound;
  std::function<void(int)> OnClickNextStage;
  std::function<void()> OnUpMoveComplete;

  // The test is for equality, so jumpCount must rise by one per land: with four lands it holds at
  // 4 but not at 5. With no lands it holds from the start, at 0.
  bool IsClearLand() const { return jumpCount == static_cast<int>(wordLands.size()); }
  SoundWritingWordLand* CurrentLand() const;
  void Open(const std::string& smile, const std::string& jump, const std::string& narration,
            const std::string& bgm, const std::vector<std::string>& keywords,
            const std::vector<std::string>& boxPictures);
  void DepthUpdate();
  void JumpKivo();
  void EndJump(std::function<void()> onComplete);
  void TurnKivo();
  void LandOpenBox(int keywordIndex);
  void Counting();
  void NextUpMove(std::function<void()> onComplete);

 private:
  void OnClickLandAction(int keywordIndex);
  void IdlePrompt();
  Engine::Routine GoToUpMove(float delay, float y, std::function<void()> onComplete);
  std::vector<Engine::Vector3> JumpPoints(const JumpSet& set) const;
};

}  // namespace SoundWriting
