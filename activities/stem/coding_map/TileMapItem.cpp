/*
 * Builds the drawn tiles of a coding map and runs what their decorations do during play. MakeTile
 * makes the square and its collider from a template number, then SetMapItem adds the map value,
 * grid position and decoration; Start reads those fields, so SetMapItem has to come first. The
 * later methods go by the map value, kept in tileType, which need not equal the template number.
 * Values below 2 carry effects that stay hidden until SetTileEffect shows them; higher ones carry
 * arrows, obstacles and items. PlayItemEatAnimation clears isPossible and hides itemObj, and Stop
 * makes the tile available again.
 */
#include "activities/stem/coding_map/TileMapItem.h"

#include <memory>
#include <tuple>
#include <utility>

#include "activities/common/SceneKit.h"
#include "activities/stem/coding_map/CodingMap.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Coding {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr float kTile = MAP_SIZE;

// Numbers without a case of their own, 15 to 20 for instance, get the same green as plain ground,
// so only the decoration tells them apart.
Color TileColor(int n) {
  switch (n) {
    case TileType::START:
      return {0.55f, 0.85f, 0.45f};
    case TileType::END:
      return {0.95f, 0.75f, 0.3f};
    case 2:
    case 3:
      return {0.8f, 0.7f, 0.55f};
    case 4:
    case 5:
    case 6:
    case 7:
      return {0.55f, 0.7f, 0.9f};
    default:
      return {0.4f, 0.7f, 0.4f};
  }
}

// What a tile's decoration says, and whether it has an animator (the obstacles that show up or
// move when play begins).
struct Look {
  // The looks below point at string literals, so nothing has to copy or free the text.
  const char* text;
  Color color;
  bool animated = false;
};

// The fixed values are settled before the comparisons with ITEM, so an obstacle such as 16 cannot
// be taken for an item. A value that matches nothing gives nullopt, and its tile stays bare.
std::optional<Look> DecorationLook(int value) {
  if (value == TileType::START) return Look{"START", {1, 1, 1, 0.9f}};
  if (value == TileType::END) return Look{"END", {1, 1, 1, 0.9f}};
  switch (value) {
    case 4:
      return Look{"\u2191", {0.2f, 0.35f, 0.8f}};
    case 5:
      return Look{"\u2193", {0.2f, 0.35f, 0.8f}};
    case 6:
      return Look{"\u2190", {0.2f, 0.35f, 0.8f}};
    case 7:
      return Look{"\u2192", {0.2f, 0.35f, 0.8f}};
    case 15:
      return Look{"\u25b2", {0.45f, 0.3f, 0.15f}};
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
      return Look{"\u25a0", {0.6f, 0.2f, 0.15f}, true};
    default:
      break;
  }
  if (value == TileType::ITEM) return Look{"\u2605", {1, 0.8f, 0.1f}};
  if (value > TileType::ITEM) return Look{"\u25cf", {0.8f, 0.3f, 0.6f}};
  return std::nullopt;
}

// What a tile shows on its top: the goal's flag on an END tile, a landing ring on a START tile,
// pebbles on a road, tufts of grass on ground; none for a conveyor (its arrow says it all).
std::shared_ptr<Engine::Sprite> TileTopSprite(int n) {
  using EngineCore::UI::PixelPainter;
  if (n == TileType::END)
    return EngineCore::UI::Theme::DrawnSprite("coding_tile_flag", 96, 96, [](PixelPainter& p) {
      const Color pole{0.35f, 0.25f, 0.2f, 1}, cloth{0.9f, 0.2f, 0.2f, 1}, light{1, 1, 1, 1};
      p.Ellipse({36, 14}, {20, 6}, {0.3f, 0.5f, 0.25f, 0.6f});
      p.Line({36, 12}, {36, 88}, 5, pole);
      p.Circle({36, 88}, 5, {1, 0.8f, 0.2f, 1});
      const Engine::Vector2 flag[] = {{38, 84}, {82, 70}, {38, 54}};
      p.Polygon(flag, cloth);
      const Engine::Vector2 band[] = {{38, 74}, {60, 69}, {38, 64}};
      p.Polygon(band, light);
    });
  if (n == TileType::START)
    return EngineCore::UI::Theme::DrawnSprite("coding_tile_start", 96, 96, [](PixelPainter& p) {
      p.Arc({48, 48}, 30, 7, 0, 360, {1, 1, 1, 0.85f});
      p.Circle({48, 48}, 8, {1, 1, 1, 0.85f});
    });
  if (n == 2 || n == 3) {
    // The path runs the way the road leads (up and down, or left and right) from edge to edge, so
    // the roads of neighbouring tiles join into one path from a start to a flag.
    const bool across = n == 3;
    return EngineCore::UI::Theme::DrawnSprite(
        across ? "coding_tile_road_across" : "coding_tile_road_up", 96, 96, [across](PixelPainter& p) {
          const Color path{0.93f, 0.86f, 0.7f, 1}, edge{0.55f, 0.42f, 0.3f, 1}, pebble{0.62f, 0.52f, 0.4f, 1};
          // Lets one set of coordinates draw both directions: `along` runs with the road and
          // `side` across it. at(0, 28) is the point (0, 28) for a road across and (28, 0) for one
          // going up.
          auto at = [across](float along, float side) {
            return across ? Engine::Vector2{along, side} : Engine::Vector2{side, along};
          };
          for (float side : {28.f, 68.f}) p.Line(at(0, side), at(96, side), 4, edge);
          p.Line(at(0, 48), at(96, 48), 36, path);
          // The dashes cover 12 to 24, 42 to 54 and 72 to 84 along the road. They lie on the path,
          // so they are drawn after it.
          for (float along : {18.f, 48.f, 78.f})
            p.Line(at(along - 6, 48), at(along + 6, 48), 4, {1, 1, 1, 0.9f});
          for (auto [along, side, r] : {std::tuple{20.f, 12.f, 4.f}, {70.f, 84.f, 5.f}, {52.f, 14.f, 3.f}})
            p.Circle(at(along, side), r, pebble);
        });
  }
  if (n >= 4 && n <= 7) return nullptr;
  return EngineCore::UI::Theme::DrawnSprite("coding_tile_grass", 96, 96, [](PixelPainter& p) {
    const Color blade{0.25f, 0.5f, 0.25f, 1};
    // Each tuft is three blades that fan out: the roots are offset by -2.4, 0 and 2.4, the tips by
    // -6, 0 and 6.
    for (auto [x, y] : {std::pair{24.f, 26.f}, {66.f, 66.f}, {70.f, 22.f}, {28.f, 68.f}})
      for (float dx : {-6.f, 0.f, 6.f}) p.Line({x + dx * 0.4f, y}, {x + dx, y + 12}, 3, blade);
  });
}

}  // namespace

// The square is 6 units smaller than a map cell, which leaves a gap between neighbours. The
// collider gets no size here, since Start takes it from the rectangle. The caller still has to
// place and scale the tile and call SetMapItem.
TileMapItem* MakeTile(int n, Engine::Transform* parent) {
  if (n < 0) return nullptr;
  auto* image = Kit::Image("TileMap" + std::to_string(n), parent, {}, {kTile - 6, kTile - 6});
  // A white tile: the tile's colour tints it.
  image->SetSprite(EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Tile));
  image->SetColor(TileColor(n));
  if (auto top = TileTopSprite(n)) {
    auto* picture = Kit::Image("Top", image->transform(), {}, {kTile - 6, kTile - 6});
    picture->SetSprite(top);
    // Keeps the picture from catching pointer hits meant for the tile under it.
    picture->raycastTarget = false;
  }
  auto* tile = image->gameObject()->AddComponent<TileMapItem>();
  tile->collider = image->gameObject()->AddComponent<Engine::BoxCollider2D>();
  tile->collider->isTrigger = true;
  return tile;
}

GameObject* MakeDecoration(int value, Engine::Transform* parent) {
  auto look = DecorationLook(value);
  if (!look) return nullptr;
  std::string name = value <= TileType::END ? "EffectItem" : "Coding_item_" + std::to_string(value);
  auto* text = Kit::Text(name, parent, {}, {kTile * 0.8f, kTile * 0.6f});
  text->SetText(look->text);
  // START and END are whole words and need the small size; the other looks are single glyphs.
  text->SetFontSize(value <= TileType::END ? 48 : 110);
  text->SetColor(look->color);
  if (look->animated) Kit::TriggerAnimator(text->gameObject(), name, {{"Play", 0.5f, ""}});
  text->gameObject()->SetActive(false);
  return text->gameObject();
}

// A value without a look leaves itemObj null on a new tile, which is why the other methods test it
// before use.
void TileMapItem::SetMapItem(int idx, int posX, int posY, float scale, std::string path) {
  if (auto* deco = MakeDecoration(idx, transform())) {
    deco->transform()->SetLocalPosition({});
    deco->transform()->SetLocalScale(Vector3::one());
    // The animator stays off until GameStart, which reads a disabled animator as "not played yet".
    if (idx >= 2)
      if (auto* animator = deco->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
    deco->SetActive(false);
    itemObj = deco;
  }
  tileType = idx;
  tileX = posX;
  tileY = posY;
  tileScale = scale;
  soundPath = std::move(path);
}

// isPossible is false until this runs, so the tile does not count as available before then.
void TileMapItem::Start() {
  started_ = true;
  isPossible = true;
  if (collider)
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) collider->size = rect->sizeDelta();
  // START and END effects and the three obstacles that show up when play begins stay hidden.
  if (itemObj && tileType >= 2 && tileType != 16 && tileType != 18 && tileType != 20)
    itemObj->SetActive(true);
}

void TileMapItem::SetTileEffect(bool onOff) {
  if (itemObj) itemObj->SetActive(onOff);
}

bool TileMapItem::decorationShown() const { return itemObj && itemObj->activeSelf(); }

// Reveals the obstacles that Start left hidden and plays them. A second call finds the animator
// already enabled, so it neither triggers nor sounds again.
void TileMapItem::GameStart() {
  if (!itemObj) return;
  if (tileType >= 2 && !itemObj->activeSelf()) itemObj->SetActive(true);
  auto* animator = itemObj->GetComponent<Engine::Animator>();
  // An animator is switched on once a round, so the obstacle sounds once per tile.
  if (animator && !animator->enabled()) {
    animator->SetEnabled(true);
    animator->SetTrigger("Play");
    if (tileType >= 16 && tileType <= 20 && !soundPath.empty())
      EngineExtension::PlaySound(soundPath, soundFolder, false, 0);
  }
}

void TileMapItem::PlayItemEatAnimation(std::function<void()> OnComplete) {
  if (itemObj) itemObj->SetActive(false);
  isPossible = false;
  auto* canvas = GetComponentInParent<Engine::Canvas>();
  auto* tileRect = dynamic_cast<Engine::RectTransform*>(transform());
  auto* host = canvas ? canvas->transform() : transform()->parent();
  auto* copy = Kit::Rect(gameObject()->name(), host);
  // The last sibling is drawn over the others, so the copy passes in front of the map.
  copy->SetAsLastSibling();
  copy->SetLocalPosition(transform()->localPosition());
  if (tileRect) copy->SetSizeDelta(tileRect->sizeDelta());
  copy->SetLocalScale(transform()->localScale());
  if (itemObj) {
    copy->gameObject()->SetName(itemObj->name());
    if (auto* text = itemObj->GetComponent<Engine::Text>()) {
      auto* shown = Kit::Text("Picture", copy, {}, {kTile * 0.8f, kTile * 0.6f});
      shown->SetText(text->text());
      shown->SetFontSize(text->fontSize());
      shown->SetColor(text->color());
    }
  }
  // Kept so that Stop can remove the copy in mid-flight.
  dragedItem = copy->gameObject();
  Vector3 home = transform()->localPosition();
  Engine::Ref<TileMapItem> self = this;
  Engine::Ref<Engine::RectTransform> flying = copy;
  // The rise grows with the tile: at a scale of 0.5 the copy climbs 75 units. If the copy is gone
  // when the rise ends, the callback returns and OnComplete is not called.
  Engine::TweenLocalMoveY(copy, home.y + tileScale * 150, 0.4f).OnComplete([self, flying, home, OnComplete] {
    if (!flying) return;
    Engine::TweenLocalMove(flying.Get(), home, 0.4f);
    Engine::TweenScale(flying.Get(), 0.1f, 0.4f);
    auto* shown = flying->GetComponentInChildren<Engine::Text>();
    auto done = [self, flying, OnComplete] {
      if (flying) Engine::Destroy(flying->gameObject());
      if (OnComplete) OnComplete();
    };
    // The fade doubles as the clock for the end. A copy without text has nothing to fade, so a
    // delayed call of the same length takes its place.
    if (shown)
      Engine::TweenFade(shown, 0, 0.4f).OnComplete(done);
    else
      Engine::Tweens::DelayedCall(0.4f, done).SetTarget(flying.Get());
  });
}

// Puts the tile back for another try: drops a copy still flying, shows the decoration again and
// frees the tile. START and END effects are left as they are, because SetTileEffect governs them.
void TileMapItem::Stop() {
  if (dragedItem) Engine::Destroy(dragedItem.Get());
  dragedItem = nullptr;
  if (itemObj && tileType >= 2) itemObj->SetActive(true);
  isPossible = true;
}

// Shakes a visible decoration three times, 2.4 seconds in all, and makes the tile available again
// without waiting for the shaking to end.
void TileMapItem::Failed() {
  if (itemObj && itemObj->activeSelf())
    Engine::TweenPunchScale(itemObj->transform(), {0.25f, 0.25f, 0}, 0.8f, 2, 1).SetLoops(3);
  isPossible = true;
}

}  // namespace Coding
