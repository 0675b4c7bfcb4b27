#pragma once
// Trace points read out of a picture: every pixel that is not opaque white is one point; its green
// byte is the stroke number and its blue byte the point's order within the stroke. The pixel at
// column x, row y (rows from the bottom) stands for (x - W / 2, y - H / 2), halves in integers.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"

namespace TraceParts {

class TraceImageData {
 public:
  class PointPos {
   public:
    PointPos(int xx, int yy, int id) : x_(xx), y_(yy), id_(id) {}
    int PosX() const { return x_; }
    int PosY() const { return y_; }
    int Id() const { return id_; }

   private:
    int x_, y_, id_;
  };

  std::shared_ptr<Engine::Texture2D> ObjectData() const { return objectData_; }
  void SetObjectData(std::shared_ptr<Engine::Texture2D> texture) { objectData_ = std::move(texture); }
  const std::map<int, std::vector<PointPos>>& PointDic() const { return pointDic_; }

  // Reads the picture (column by column, each bottom to top) and returns the number of strokes.
  int GetPixelData();

 private:
  std::shared_ptr<Engine::Texture2D> objectData_;
  std::map<int, std::vector<PointPos>> pointDic_;
};

// What a tracing game asks of a picture's strokes before it plays it.
struct TraceStrokeRule {
  // Strokes numbered 0, 1, 2 ... without gaps.
  bool contiguousStrokes = true;
  // The highest stroke and order numbers that fit the game's grid; none: no limit.
  std::optional<int> maxStroke, maxOrder;
  // Each stroke's orders are exactly 0 to n - 1.
  bool ordersComplete = false;
  // Each stroke has at least this many points.
  int minPoints = 1;
};
// The first way the strokes break `rule`, as a developer text; none when they keep it.
std::optional<std::string> CheckStrokes(const std::map<int, std::vector<TraceImageData::PointPos>>& strokes,
                                        const TraceStrokeRule& rule);

}  // namespace TraceParts
