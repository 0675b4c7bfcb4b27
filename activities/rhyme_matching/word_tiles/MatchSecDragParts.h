#pragma once
// One word tile of the strip: dragged onto a name tag (the third element under the finger, after
// the tile's own background and word, when it is named `tagName`), tapped to hear its object.
// Paused until the intro ends, while it flies back, and while a reaction runs.
#include <string>

#include "activities/common/DragPiece.h"
#include "activities/rhyme_matching/word_tiles/MatchSecHost.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace ExerciseMatchSec {

class MatchSecDragParts : public Engine::MonoBehaviour,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
 public:
  static constexpr float flyBackSeconds = 0.7f;

  // Handed by the tile maker as it makes the tile.
  Host host;

  // Set by the generator: the tile's background and word, its drag parent (the canvas) and the
  // name of a name tag's text.
  Engine::Ref<Engine::Image> thisImage;
  Engine::Ref<Engine::Text> uiText;
  Engine::Ref<Engine::Transform> dragParent;
  std::string tagName = "Text";
  // The strip's scroll list: it takes a tile's drag too, so a sideways drag scrolls the strip.
  Engine::Ref<Engine::ScrollRect> scrollRect;

  const std::string& Word() const { return word_; }
  void SetWord(const std::string& word);
  bool DragPause() const { return isDragPause_; }
  void SetDragPause(bool pause) { isDragPause_ = pause; }
  int tryCountForEachWord() const { return tryCount_; }
  Activities::DragPiece* Piece() const { return piece_.Get(); }

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnBeginDrag();
  void OnDrop(const std::vector<Engine::RaycastResult>& hits);
  void OnTap();
  void OnMatchTried(bool isSuccess);
  void OnMatchAnimationFinish();
  Engine::Routine FlyBack();

  std::string word_;
  bool isDragPause_ = true;
  bool clickable_ = true;
  bool scrolling_ = false;
  int tryCount_ = 0;
  int matchTriedId_ = 0, animationFinishId_ = 0;
  Engine::Ref<Activities::DragPiece> piece_;
  Engine::RoutineHandle flyBack_;
};

}  // namespace ExerciseMatchSec
