#pragma once
// The pointer side of a letter block: taps and drags reach the block only while `enableDrag` is
// set; a tap that ends a drag is swallowed.
#include "activities/common/DragPiece.h"

class RimeBlendingExample;

class RimeBlendingBlockUIDragHandler : public Engine::MonoBehaviour {
 public:
  Engine::Ref<RimeBlendingExample> currentBlock;
  bool isDraged = false;

  bool enableDrag() const { return enableDrag_; }
  void SetEnableDrag(bool enabled);
  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;

 private:
  bool enableDrag_ = true;
  Engine::Ref<Activities::DragPiece> drag_;
};
