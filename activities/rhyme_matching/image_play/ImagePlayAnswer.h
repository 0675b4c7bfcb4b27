#pragma once
// The keyword pictures of the picture-slot play, in one of four fixed shuffles of their places
// (picture 0 never moves): each is dragged onto a slot, sampled along the way for the record,
// and hints itself by a fading outline.
#include <array>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/rhyme_matching/image_play/ImagePlayHost.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ImagePlay {

class ImagePlayAnswerItem : public Engine::MonoBehaviour {
 public:
  static constexpr int indexEmpty = -1;
  static constexpr int indexWrong = -2;

  // Handed by the game.
  Host host;
  // Set in the scene.
  int index = 0;
  Engine::Ref<Engine::Image> item;
  Engine::Ref<Engine::Image> affordance;
  Engine::Vector3 DragScale{1.5f, 1.5f, 1};
  float ResetDuration = 0.5f;
  float lineRecordInterval = 0.2f;

  const std::vector<Engine::Vector2>& lineCoordinates() const { return lineCoordinates_; }
  Activities::DragPiece* Piece() const { return piece_.Get(); }
  void Init(const std::string& path);
  void Affordance();
  // The slot under the pointer at the drop: its index when it is this picture's, else indexWrong;
  // indexEmpty without a slot. Logs the drop.
  int FindIndex(Engine::GameObject* slot);
  void ApplicationPauseReset();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* slot);
  void ResetItem();
  Engine::Routine Hint();

  std::vector<Engine::Vector2> lineCoordinates_;
  bool sampling_ = false;
  float sampleTime_ = 0;
  Engine::Color hintColor_{1, 1, 1, 0.01f};
  Engine::Ref<Activities::DragPiece> piece_;
};

class ImagePlayAnswer : public Engine::MonoBehaviour {
 public:
  static constexpr std::array<std::array<int, 6>, 4> shuffles{
      {{0, 3, 1, 5, 2, 4}, {0, 2, 1, 4, 3, 5}, {0, 5, 3, 4, 1, 2}, {0, 4, 1, 5, 3, 2}}};
  // Handed by the game.
  Host host;
  std::vector<Engine::Ref<ImagePlayAnswerItem>> items;

  void Init(const std::vector<std::string>& paths);
  void ShufflePos();
  Engine::Vector3 FindPos(int index) const;
  void ClearIndex(int index);
  void ApplicationPauseReset(int index);
};

}  // namespace ImagePlay
