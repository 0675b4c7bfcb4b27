#include "activities/colour/colormatch/ColorMatchRoadMap.h"

#include <algorithm>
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
  // The roads and the destinations' pads drawn in colours outside the table, so the child sees
  // them and the scan ignores them; the marker pixels go on top.
  auto markers = Markers();
  for (const auto& m : markers) {
    bool pad = m.colour == PieceColor::PARKING_LOT || m.colour == PieceColor::ROAD_SIGN;
    int reach = pad ? 14 : 6;
    Engine::Color32 paint = pad ? Engine::Color32{220, 220, 200, 255} : Engine::Color32{120, 120, 128, 255};
    for (int y = std::max(0, m.y - reach); y <= std::min(kRoadMapHeight - 1, m.y + reach); ++y)
      for (int x = std::max(0, m.x - reach); x <= std::min(kRoadMapWidth - 1, m.x + reach); ++x)
        pixels[static_cast<size_t>(y) * kRoadMapWidth + x] = paint;
  }
  for (const auto& m : markers)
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
