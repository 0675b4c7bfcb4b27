#pragma once
// The drawn line: a chain of capsule pieces, each stretched from its own position to the next, with
// undo back to the last confirmed piece. Pieces of the stroke being drawn sit under lineParent1,
// those of finished strokes under lineParent2.
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace TraceParts {

class TraceLoadPointManager : public Engine::MonoBehaviour {
 public:
  static constexpr int PointWidth = 125;

  // Set in the scene.
  Engine::Ref<Engine::Transform> lineParent1;
  Engine::Ref<Engine::Transform> lineParent2;
  // One piece: a capsule image in the brush colour.
  Engine::Ref<Engine::GameObject> loadPoint;
  Engine::Ref<Engine::Image> backImage;

  int PointCount() const { return static_cast<int>(points_.size()); }
  Engine::GameObject* PointLast() const { return points_.empty() ? nullptr : points_.back().Get(); }
  const std::vector<Engine::Ref<Engine::GameObject>>& Points() const { return points_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& DonePoints() const { return donePoints_; }
  int Mode() const { return mode_; }
  int Thickness() const { return pointWidth_; }
  int GetLastPoint() const { return lastPoint_; }

  void Initialize() { SetMode(0); }
  void SetMode(int index);
  void ChangeParent();
  void SetLoadColor(Engine::Color color);
  void BackImageColro(Engine::Color color);
  void MovePoint(Engine::Vector3 position, bool force = false);
  Engine::Vector2 GetPointPos(int index) const;
  void CleanList();
  void CleanPoint() { points_.clear(); }
  // Destroys the finished pieces and forgets them.
  void ClearPoint();
  void TurnImage();
  void SaveLastPoint() { lastPoint_ = PointCount() - 1; }
  void SetLastPoint() { lastPoint_ = 0; }
  void DeleteToLastPoint();

 private:
  void AddPiece(Engine::Vector3 position);
  void Stretch(Engine::GameObject* piece, Engine::Vector3 to) const;
  Engine::Routine Fade();

  std::vector<Engine::Ref<Engine::GameObject>> points_;
  std::vector<Engine::Ref<Engine::GameObject>> donePoints_;
  int mode_ = 0;
  int pointWidth_ = PointWidth;
  int lastPoint_ = 0;
};

// The capsule that stretches a piece at `from` to `to` with thickness `w`: its size, pivot and angle.
struct LinePiece {
  Engine::Vector2 size;
  Engine::Vector2 pivot;
  float angle = 0;
};
LinePiece StretchPiece(Engine::Vector2 from, Engine::Vector2 to, int w);

}  // namespace TraceParts
