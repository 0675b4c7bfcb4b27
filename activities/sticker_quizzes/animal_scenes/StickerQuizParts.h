#pragma once
// The animal-scene quiz's pieces: the sticker the child drags out of the box (a copy of it follows
// the finger), the camera that flies between the animals and zooms, and the keyword element that
// repeats the question.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizHost.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace StickerQuiz {

class StickerQuiz2DObject : public Engine::MonoBehaviour {
 public:
  Engine::Vector3 stickerScale{1.2f, 1.2f, 1.2f};
  Engine::Ref<Engine::GameObject> stickerObj;
  Engine::Ref<Engine::Image> stickerImage;
  Engine::Vector3 stickerPos;
  // The quiz: handed by it when it builds the sticker.
  QuizHost host;

  // The hint pulse: to 1.1 and to 0.9, twice; the sticker stays at 0.9.
  void AffordanceScale();
  std::string GetStickerName() const;
  Activities::DragPiece* Piece() const { return piece_.Get(); }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Press();
  void Drop(Engine::GameObject* target);
  void StickerRestore(std::function<void()> callback);
  void KillCopy();
  Engine::Ref<Activities::DragPiece> piece_;
  int pulseStep_ = 0;
};

class StickerQuizCamera : public Engine::MonoBehaviour {
 public:
  bool isLoadPosDone = false;
  int exerciseID = 0;
  // The quiz, found in the scene when the camera is made, and the exercise's id, taken then.
  QuizHost host;
  std::vector<Engine::Vector3> camPosList;

  bool IsLoadPosDone() const { return isLoadPosDone; }
  void LoadCameraPosition();
  // To the keyword's spot, or the overview for -1.
  void MoveCamera(int index);
  void ZoomCamera(float size);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::GameObject> positions_;
  // Its own transform, which the flights move.
  Engine::Ref<Engine::Transform> rectTransform_;
};

class StickerQuizKeyword : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  // The quiz: handed by it when it finds the question mark.
  QuizHost host;

  void OnPointerDown(Engine::PointerEventData& e) override;
};

}  // namespace StickerQuiz
