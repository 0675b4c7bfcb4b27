#pragma once
// The path of the child's finger while a drag lasts: one sample at the start and one every 0.2
// seconds, each converted from screen pixels (origin bottom left) to canvas units around the
// screen's centre, and given as texts with two decimals.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

// The pointer sampler shared by the recorders.
class PointerSampler : public Engine::MonoBehaviour {
 public:
  Engine::Rect CanvasRect() const { return canvasRect; }
  void SetCanvasRect(Engine::Rect rect) { canvasRect = rect; }
  // A screen point in pixels as canvas units: ((x - ⌊W/2⌋) / W × w, (y - ⌊H/2⌋) / H × h).
  Engine::Vector2 ChangePos(float x, float y) const;
  // The pointer's position now: the first touch, else the mouse.
  static Engine::Vector2 PointerPosition();

  Engine::Rect canvasRect;
  std::vector<Engine::Vector2> posList;

 protected:
  void StartSampling();
  void StopSampling();
  bool HasSampler() const { return sampler_.has_value(); }
  void ClearSampler() { sampler_.reset(); }

 private:
  Engine::Routine Sample();
  std::optional<Engine::RoutineHandle> sampler_;
};

class LineDataCollection : public PointerSampler {
 public:
  struct PosData {
    std::string x;
    std::string y;
    VESK_RECORD(PosData, x, y)
  };
  struct CountData {
    std::vector<PosData> line;
    VESK_RECORD(CountData, line)
  };

  void StartDataCollection();
  // Stops sampling (the recorder still reports recording) and gives the samples.
  std::vector<PosData> GetLineData();
  // Stops sampling, ends the recording and gives {"line":[{"x":..,"y":..},..]}.
  std::string GetLineDataString();
  bool GetIsRecording() const { return HasSampler(); }
  static std::string GetDecimalPoint(float value);
};
