#pragma once
// The numbered dots of up to five strokes (pre-writing tracing): a 5 x 20 grid of positions, the
// dots made from it, and the stroke-by-stroke pop-in with its sound.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace TraceParts {

class TracePointObject : public Engine::MonoBehaviour {
 public:
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  // Shows the dot and scales it to 1 over 1 s (elastic).
  void StartIntro();

 protected:
  void OnDestroy() override;

 private:
  int id_ = 0;
};

class TracePointManager : public Engine::MonoBehaviour {
 public:
  static constexpr int kStrokes = 5;
  static constexpr int kPoints = 20;

  // Set in the scene: the dot (an image with a TracePointObject) and the pictures: 0 to 3 inner
  // dots, 4 a stroke's first and last dot.
  Engine::Ref<Engine::GameObject> pointObject;
  std::vector<std::shared_ptr<Engine::Sprite>> pointSprite;

  std::shared_ptr<Engine::AudioClip> Clip() const { return clip_; }
  void SetClip(std::shared_ptr<Engine::AudioClip> clip) { clip_ = std::move(clip); }

  // Outside the grid: nothing.
  void SetPointArray(int stroke, int point, float x, float y);
  void CreatePoint(int halfWidth, int halfHeight);
  void StartSetLine(int stroke, std::function<void()> act);
  // (0, 0, -1) for a stroke without dots.
  Engine::Vector3 GetStartPosition(int stroke) const;
  Engine::Vector3 GetPointPosition(int stroke, int index) const;
  Engine::Vector3 GetPosition(int stroke, int index) const { return GetPointPosition(stroke, index); }
  const std::vector<Engine::Ref<Engine::GameObject>>& GetList(int stroke) const;
  int SoundId() const { return soundId_; }

 private:
  Engine::Routine ShowLine(int stroke, std::function<void()> act);

  int rnadCheck_ = -1;
  int soundId_ = -1;
  std::shared_ptr<Engine::AudioClip> clip_;
  std::array<std::array<Engine::Vector2, kPoints>, kStrokes> pointArray_{};
  std::map<int, std::vector<Engine::Ref<Engine::GameObject>>> pointDic_;
};

}  // namespace TraceParts
