#include "activities/colour/colormatch/ColorMatchRoadMap.h"

#include <vector>

#include "core/json/JsonHelper.h"
#include "platform/assets/Texture2D.h"

namespace ColorMatch {

namespace {

constexpr int kRows[3] = {100, 250, 400};
constexpr int kStep = 10;

struct Marker {
  int x, y;
  PieceColor colour;
};

std::vector<Marker> Markers() {
  std::vector<Marker> m;
  auto road = [&](int x0, int x1, int y) {
    for (int x = x0; x <= x1; x += kStep) m.push_back({x, y, PieceColor::CAR});
  };
  for (int y : kRows) {
    // Round one: from the left edge to the parking lots left of the middle.
    m.push_back({60, y, PieceColor::START_ROUND_ONE});
    road(70, 430, y);
    m.push_back({440, y, PieceColor::END_ROUND_ONE});
    m.push_back({470, y, PieceColor::PARKING_LOT});
    // Round two: from the right edge to the road signs right of the middle.
    m.push_back({940, y, PieceColor::START_ROUND_TWO});
    road(570, 930, y);
    m.push_back({560, y, PieceColor::END_ROUND_TWO});
    m.push_back({530, y, PieceColor::ROAD_SIGN});
  }
  // The trunks joining the rows.
  for (int y = kRows[0] + kStep; y < kRows[2]; y += kStep) {
    if (y == kRows[1]) continue;
    m.push_back({200, y, PieceColor::CAR});
    m.push_back({800, y, PieceColor::CAR});
  }
  return m;
}

Engine::Color32 Of(const Engine::Color& c) {
  auto byte = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

ColorTable RoadMapColors() {
  return {Engine::Color{0, 0, 0, 1}, Engine::Color{1, 0, 0, 1}, Engine::Color{0, 1, 0, 1},
          Engine::Color{0, 0, 1, 1}, Engine::Color{1, 1, 0, 1}, Engine::Color{0, 1, 1, 1},
          Engine::Color{1, 0, 1, 1}, Engine::Color{1, 1, 1, 1}};
}

std::shared_ptr<Engine::Texture2D> MakeRoadMapPicture() {
  auto colors = RoadMapColors();
  std::vector<Engine::Color32> pixels(static_cast<size_t>(kRoadMapWidth) * kRoadMapHeight,
                                      Engine::Color32{96, 160, 96, 255});
  for (const auto& m : Markers())
    pixels[static_cast<size_t>(m.y) * kRoadMapWidth + m.x] = Of(colors[static_cast<size_t>(m.colour)]);
  auto texture = Engine::Texture2D::Create(kRoadMapWidth, kRoadMapHeight);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

std::string MakeRoadMapGraphText(float mapWidth) {
  auto picture = MakeRoadMapPicture();
  return Common::JsonHelper::ToJson(ScanPicture(*picture, mapWidth, RoadMapColors()));
}

}  // namespace ColorMatch
