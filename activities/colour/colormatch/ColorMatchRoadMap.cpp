#include "activities/colour/colormatch/ColorMatchRoadMap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "core/json/JsonHelper.h"
#include "engine/widgets/PixelPainter.h"
#include "platform/assets/Texture2D.h"

namespace ColorMatch {

namespace {

constexpr int kRows[3] = {100, 250, 400};
constexpr int kStep = 10;
constexpr int kRoundOneStartX = 180;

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
    // Round one: from past the trunk's crossing (clear of the back button at the top left, on
    // the widest screens too) to the parking lots left of the middle.
    m.push_back({kRoundOneStartX, y, PieceColor::START_ROUND_ONE});
    road(kRoundOneStartX + kStep, 430, y);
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

namespace {

// Pixels of the town picture per map unit: sharp on a full-HD screen.
constexpr float kTownPixelsPerUnit = 1.6f;
constexpr float kRoadWidth = 40;
constexpr float kKerbWidth = 48;
constexpr int kTrunkX[2] = {200, 800};

struct Segment {
  Engine::Vector2 from, to;
};

// The roads a child sees, in map-picture pixels: each row's two roads and the two trunks.
std::vector<Segment> TownRoads() {
  std::vector<Segment> roads;
  for (int y : kRows) {
    roads.push_back({{40, float(y)}, {450, float(y)}});
    roads.push_back({{550, float(y)}, {960, float(y)}});
  }
  for (int x : kTrunkX) roads.push_back({{float(x), float(kRows[0])}, {float(x), float(kRows[2])}});
  return roads;
}

float DistanceToSegment(Engine::Vector2 p, const Segment& s) {
  Engine::Vector2 d{s.to.x - s.from.x, s.to.y - s.from.y};
  float length2 = d.x * d.x + d.y * d.y;
  float t =
      length2 > 0 ? std::clamp(((p.x - s.from.x) * d.x + (p.y - s.from.y) * d.y) / length2, 0.0f, 1.0f) : 0;
  float dx = p.x - (s.from.x + t * d.x), dy = p.y - (s.from.y + t * d.y);
  return std::sqrt(dx * dx + dy * dy);
}

// A small repeatable random source: the same town on every run.
struct Dice {
  uint32_t state = 12345;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
  float Between(float a, float b) { return a + (b - a) * Next(); }
};

Engine::Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

std::vector<Engine::Vector2> TreeSpots() {
  std::vector<Engine::Vector2> trees = {{150, 318}, {255, 178}, {305, 168}, {395, 180},
                                        {255, 330}, {420, 332}, {610, 322}, {765, 335},
                                        {860, 322}, {935, 332}, {850, 180}, {950, 170}};
  for (float x = 160; x <= 720; x += 70) trees.push_back({x, 470 + (int(x) % 140 == 0 ? 6.0f : -4.0f)});
  for (float x = 170; x <= 960; x += 110) trees.push_back({x, 30});
  return trees;
}

constexpr Engine::Vector2 kPond{655, 175};
constexpr Engine::Vector2 kPondRadii{78, 40};

std::vector<Engine::Color32> DrawTown(int width, int height, Engine::Vector2 areaSize) {
  EngineCore::UI::PixelPainter p(width, height);
  float scale = areaSize.x / kRoadMapWidth;
  float ppu = static_cast<float>(width) / areaSize.x;
  // Map-picture pixels to the town picture's pixels, both centred on the map area.
  auto at = [&](Engine::Vector2 m) {
    return Engine::Vector2{(scale * (m.x - kRoadMapWidth / 2) + areaSize.x / 2) * ppu,
                           (scale * (m.y - kRoadMapHeight / 2) + areaSize.y / 2) * ppu};
  };
  auto len = [&](float m) { return m * scale * ppu; };
  // The marker picture's pixels that the town shows, with a margin over the map's edges.
  float top = kRoadMapHeight / 2 + areaSize.y / 2 / scale,
        bottom = kRoadMapHeight / 2 - areaSize.y / 2 / scale;
  Dice dice;

  // Mown lawn: stripes of two greens, with tufts of grass.
  p.RoundedBox({0, 0, float(width), float(height)}, 0, Rgb(104, 172, 92));
  for (int band = 0; band * 50 < kRoadMapWidth; band += 2) {
    Engine::Vector2 a = at({band * 50.0f, bottom - 10}), b = at({band * 50.0f + 50, top + 10});
    p.RoundedBox({a.x, a.y, b.x - a.x, b.y - a.y}, 0, Rgb(90, 156, 82));
  }
  for (int i = 0; i < 900; ++i) {
    Engine::Vector2 m{dice.Between(0, kRoadMapWidth), dice.Between(bottom, top)};
    bool light = dice.Next() < 0.5f;
    p.Ellipse(at(m), {len(dice.Between(2, 4)), len(dice.Between(1, 2))},
              light ? Rgb(128, 190, 104) : Rgb(70, 132, 70), dice.Between(-30, 30));
  }

  // The pond, with a sandy rim and a glint.
  p.Ellipse(at(kPond), {len(kPondRadii.x + 6), len(kPondRadii.y + 6)}, Rgb(214, 196, 140));
  p.Ellipse(at(kPond), {len(kPondRadii.x), len(kPondRadii.y)}, Rgb(84, 158, 214));
  p.Ellipse(at({kPond.x - 12, kPond.y + 10}), {len(kPondRadii.x * 0.6f), len(kPondRadii.y * 0.45f)},
            Rgb(124, 190, 234));
  p.Ellipse(at({kPond.x + 30, kPond.y - 14}), {len(12), len(4)}, Rgb(238, 246, 250, 0.9f));

  // Roads: kerbs first so that crossings join cleanly, then the asphalt, then the lane marks.
  auto roads = TownRoads();
  for (const auto& r : roads) p.Line(at(r.from), at(r.to), len(kKerbWidth), Rgb(186, 186, 190));
  for (const auto& r : roads) p.Line(at(r.from), at(r.to), len(kRoadWidth), Rgb(86, 90, 102));
  auto nearTrunkOrRow = [&](Engine::Vector2 m, bool vertical) {
    if (vertical) {
      for (int y : kRows)
        if (std::abs(m.y - y) < 30) return true;
      return false;
    }
    for (int x : kTrunkX)
      if (std::abs(m.x - x) < 30) return true;
    return false;
  };
  for (const auto& r : roads) {
    bool vertical = r.from.x == r.to.x;
    float length = vertical ? r.to.y - r.from.y : r.to.x - r.from.x;
    for (float s = 16; s + 12 < length - 8; s += 24) {
      Engine::Vector2 a =
          vertical ? Engine::Vector2{r.from.x, r.from.y + s} : Engine::Vector2{r.from.x + s, r.from.y};
      Engine::Vector2 b = vertical ? Engine::Vector2{a.x, a.y + 12} : Engine::Vector2{a.x + 12, a.y};
      if (nearTrunkOrRow(a, vertical) || nearTrunkOrRow(b, vertical)) continue;
      p.Line(at(a), at(b), len(3), Rgb(246, 214, 92));
    }
  }

  for (int y : kRows) {
    float fy = static_cast<float>(y);
    // A parking bay where the left road ends: open to the road, lined in white.
    Engine::Vector2 lo = at({428, fy - 42}), hi = at({512, fy + 42});
    p.RoundedBox({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, len(10), Rgb(186, 186, 190));
    lo = at({432, fy - 38});
    hi = at({508, fy + 38});
    p.RoundedBox({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, len(8), Rgb(98, 102, 114));
    Engine::Color line = Rgb(246, 246, 246);
    p.Line(at({440, fy + 32}), at({500, fy + 32}), len(3), line);
    p.Line(at({500, fy + 32}), at({500, fy - 32}), len(3), line);
    p.Line(at({440, fy - 32}), at({500, fy - 32}), len(3), line);
    // Where the right road ends the road sign stands, drawn with its post in round two only.
  }

  // Flowers on the lawn, away from roads, bays, posts and the pond.
  auto houses = TownHouseSpots();
  auto trees = TreeSpots();
  auto clear = [&](Engine::Vector2 m, float room) {
    for (const auto& r : roads)
      if (DistanceToSegment(m, r) < kKerbWidth / 2 + room) return false;
    for (int y : kRows)
      if (m.x > 420 - room && m.x < 565 + room && std::abs(m.y - y) < 52 + room) return false;
    float px = (m.x - kPond.x) / (kPondRadii.x + 8 + room), py = (m.y - kPond.y) / (kPondRadii.y + 8 + room);
    if (px * px + py * py < 1) return false;
    for (const auto& h : houses)
      if (std::abs(m.x - h.x) < 40 + room && std::abs(m.y - h.y) < 42 + room) return false;
    for (const auto& t : trees)
      if (std::hypot(m.x - t.x, m.y - t.y) < 24 + room) return false;
    return true;
  };
  const Engine::Color petals[] = {Rgb(244, 120, 150), Rgb(250, 226, 96), Rgb(246, 246, 250),
                                  Rgb(186, 140, 236)};
  for (int i = 0; i < 160; ++i) {
    Engine::Vector2 m{dice.Between(10, kRoadMapWidth - 10), dice.Between(bottom + 5, top - 5)};
    if (!clear(m, 4)) continue;
    Engine::Color petal = petals[i % 4];
    for (int k = 0; k < 5; ++k) {
      float a = k * 1.2566f;
      p.Circle(at({m.x + 3.2f * std::cos(a), m.y + 3.2f * std::sin(a)}), len(2.4f), petal);
    }
    p.Circle(at(m), len(1.8f), Rgb(240, 170, 50));
  }

  // Trees: a shadow, a trunk and a round crown lit from the top left.
  for (const auto& t : trees) {
    p.Ellipse(at({t.x + 4, t.y - 22}), {len(20), len(6)}, Rgb(40, 80, 40, 0.35f));
    Engine::Vector2 lo = at({t.x - 4, t.y - 22}), hi = at({t.x + 4, t.y - 2});
    p.RoundedBox({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, len(2), Rgb(124, 84, 52));
    p.Circle(at({t.x - 9, t.y + 2}), len(14), Rgb(52, 118, 56));
    p.Circle(at({t.x + 9, t.y + 2}), len(14), Rgb(52, 118, 56));
    p.Circle(at({t.x, t.y + 12}), len(16), Rgb(62, 134, 62));
    p.Circle(at({t.x - 5, t.y + 16}), len(8), Rgb(110, 178, 92));
  }

  return p.Pixels();
}

}  // namespace

std::vector<Engine::Vector2> TownHouseSpots() { return {{110, 178}, {335, 325}, {690, 330}, {900, 178}}; }

std::shared_ptr<Engine::Texture2D> MakeTownPicture(Engine::Vector2 areaSize) {
  int width = std::clamp(static_cast<int>(std::lround(areaSize.x * kTownPixelsPerUnit)), 1, 4096);
  int height = std::clamp(static_cast<int>(std::lround(areaSize.y * kTownPixelsPerUnit)), 1, 4096);
  // Drawn once per size: every play of the scene shows the same town.
  static std::mutex lock;
  static std::map<std::pair<int, int>, std::vector<Engine::Color32>> drawn;
  std::vector<Engine::Color32> pixels;
  {
    std::lock_guard<std::mutex> hold(lock);
    auto& cached = drawn[{width, height}];
    if (cached.empty()) cached = DrawTown(width, height, areaSize);
    pixels = cached;
  }
  auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, false);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return texture;
}

}  // namespace ColorMatch
