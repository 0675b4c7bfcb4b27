/*
 * Makes the construction activity's pictures and objects in code. Paintings are functions from a
 * point in world units to a colour: shapes give a signed distance, Cover turns that into an edge
 * coverage and Over lays the colour on what is below. Guide, slots and loose parts are all cut by
 * the same Pieces grid, which is why they fit each other. RegisterConstructionContent walks the
 * master table and registers a puzzle for each keyword, and a finished object where one is named,
 * as templates under resource paths.
 */
#include "activities/stem/construction/ConstructionContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "activities/common/SceneKit.h"
#include "activities/common/UnitPainting.h"
#include "activities/stem/construction/ConstructionManager.h"
#include "activities/stem/construction/ConstructionQuest.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"

namespace Construction {

namespace Kit = Activities::SceneKit;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// ---- Painting

using Activities::Painting;

// Pixels per world unit. Paint and Cover must use the same value, as the soft edge of a shape is 1
// / kPpu = 0.0125 units wide.
constexpr float kPpu = 80;
// The keyword's picture, in world units around its centre.
constexpr float kPictureWidth = 3.2f, kPictureHeight = 2.6f;

std::shared_ptr<Engine::Sprite> Paint(float w, float h, const Painting& paint) {
  return Activities::UnitSprite(w, h, kPpu, paint);
}

// Blends colours that are not multiplied by their alpha, hence the division by the resulting
// alpha. An opaque red at cover 0.5 over nothing gives k = 0.5 and a = 0.5, and stays full red
// instead of darkening.
Color Over(Color below, Color above, float cover) {
  float k = above.a * std::clamp(cover, 0.0f, 1.0f);
  float a = k + below.a * (1 - k);
  // Nothing on nothing: returning here avoids a division by zero.
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * k + b * below.a * (1 - k)) / a; };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), a};
}

// Coverage of a shape at signed distance `d` (negative inside), a pixel wide at the edge.
float Cover(float d) { return std::clamp(0.5f - d * kPpu, 0.0f, 1.0f); }

// Exact on the outline and for circles, otherwise an estimate scaled by the smaller radius. With
// radii 2 and 1 the point (3, 0) gives (1.5 - 1) * 1 = 0.5, though it lies 1 away. That is enough
// for a soft edge, not for measuring.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

float Capsule(float x, float y, Vector2 a, Vector2 b, float r) {
  Vector2 ab = b - a, ap{x - a.x, y - a.y};
  // The place of the nearest point along a to b, held to 0..1 so that the ends come out round. The
  // small minimum keeps the division valid when a and b coincide.
  float t = std::clamp(Vector2::Dot(ap, ab) / std::max(Vector2::Dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return std::hypot(ap.x - ab.x * t, ap.y - ab.y * t) - r;
}

// A digit 1 to 9 of seven rounded segments, `size` high around (cx, cy).
float Digit(float x, float y, int digit, float cx, float cy, float size) {
  // Indexed by the digit. The letters run clockwise from the top bar a, through b and c on the
  // right, d at the bottom, e and f on the left, to the middle bar g.
  static const char* kSegments[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                      "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
  float w = size * 0.28f, h = size * 0.5f, r = size * 0.075f;
  Vector2 tl{cx - w, cy + h}, tr{cx + w, cy + h}, ml{cx - w, cy}, mr{cx + w, cy}, bl{cx - w, cy - h},
      br{cx + w, cy - h};
  // Starts far outside; the smallest distance of the segments is the distance to all of them
  // together.
  float d = 1e9f;
  for (const char* s = kSegments[std::clamp(digit, 0, 9)]; *s; ++s) {
    switch (*s) {
      case 'a':
        d = std::min(d, Capsule(x, y, tl, tr, r));
        break;
      case 'b':
        d = std::min(d, Capsule(x, y, tr, mr, r));
        break;
      case 'c':
        d = std::min(d, Capsule(x, y, mr, br, r));
        break;
      case 'd':
        d = std::min(d, Capsule(x, y, bl, br, r));
        break;
      case 'e':
        d = std::min(d, Capsule(x, y, ml, bl, r));
        break;
      case 'f':
        d = std::min(d, Capsule(x, y, tl, ml, r));
        break;
      case 'g':
        d = std::min(d, Capsule(x, y, ml, mr, r));
        break;
    }
  }
  return d;
}

// A number in a white disc with a dark ring.
Color Badge(Color c, float x, float y, int number, float cx, float cy, float size) {
  float disc = std::hypot(x - cx, y - cy) - size * 0.62f;
  c = Over(c, {0.25f, 0.2f, 0.15f, 1}, Cover(disc));
  // The white disc is 0.07 of the size smaller than the dark one beneath, and the difference
  // remains as the ring.
  c = Over(c, {1, 1, 1, 1}, Cover(disc + size * 0.07f));
  // Only the last digit is drawn: number 12 shows a 2.
  return Over(c, {0.25f, 0.2f, 0.15f, 1}, Cover(Digit(x, y, number % 10, cx, cy, size * 0.72f)));
}

// Painted from back to front, so the order of the calls decides what covers what: feet, body,
// belly, head, then eyes and cheeks. Paired features are drawn once for each side by mirroring x.
Color Frog(float x, float y) {
  Color c{0, 0, 0, 0};
  const Color green{0.35f, 0.72f, 0.3f, 1}, dark{0.2f, 0.5f, 0.2f, 1}, belly{0.78f, 0.9f, 0.5f, 1};
  for (float side : {-1.0f, 1.0f}) {
    c = Over(c, dark, Cover(Ellipse(x, y, side * 1.08f, -0.75f, 0.5f, 0.32f)));
    c = Over(c, dark, Cover(Ellipse(x, y, side * 0.55f, -1.08f, 0.28f, 0.14f)));
  }
  c = Over(c, green, Cover(Ellipse(x, y, 0, -0.35f, 1.15f, 0.78f)));
  c = Over(c, belly, Cover(Ellipse(x, y, 0, -0.5f, 0.62f, 0.48f)));
  c = Over(c, green, Cover(Ellipse(x, y, 0, 0.42f, 0.98f, 0.58f)));
  for (float side : {-1.0f, 1.0f}) {
    c = Over(c, green, Cover(Ellipse(x, y, side * 0.52f, 0.9f, 0.34f, 0.32f)));
    c = Over(c, {1, 1, 1, 1}, Cover(Ellipse(x, y, side * 0.52f, 0.92f, 0.24f, 0.23f)));
    c = Over(c, {0.1f, 0.1f, 0.12f, 1}, Cover(Ellipse(x, y, side * 0.5f, 0.9f, 0.11f, 0.12f)));
    c = Over(c, {0.95f, 0.55f, 0.55f, 0.8f}, Cover(Ellipse(x, y, side * 0.6f, 0.22f, 0.14f, 0.08f)));
  }
  // The smile.
  float smile = std::abs(std::hypot(x, y - 0.62f) - 0.5f) - 0.035f;
  // The distance describes a thin ring of radius 0.5 round (0, 0.62). The limits on x and y keep
  // only its lower arc, whose lowest point is at y = 0.12.
  if (y < 0.4f && std::abs(x) < 0.42f) c = Over(c, {0.15f, 0.35f, 0.15f, 1}, Cover(smile));
  return c;
}

Color Butterfly(float x, float y) {
  Color c{0, 0, 0, 0};
  for (float side : {-1.0f, 1.0f}) {
    c = Over(c, {0.98f, 0.55f, 0.15f, 1}, Cover(Ellipse(x, y, side * 0.82f, 0.42f, 0.78f, 0.66f)));
    c = Over(c, {1, 0.82f, 0.25f, 1}, Cover(Ellipse(x, y, side * 0.62f, -0.62f, 0.56f, 0.5f)));
    c = Over(c, {0.35f, 0.2f, 0.1f, 1}, Cover(Ellipse(x, y, side * 1.05f, 0.55f, 0.18f, 0.16f)));
    c = Over(c, {1, 1, 1, 1}, Cover(Ellipse(x, y, side * 0.7f, -0.65f, 0.13f, 0.12f)));
    c = Over(c, {0.25f, 0.15f, 0.1f, 1},
             Cover(Capsule(x, y, {side * 0.05f, 1.0f}, {side * 0.4f, 1.2f}, 0.025f)));
  }
  // The body comes last and covers the inner ends of the wings.
  return Over(c, {0.3f, 0.18f, 0.1f, 1}, Cover(Ellipse(x, y, 0, 0, 0.14f, 0.98f)));
}

// Any other keyword: a bright disc with a star.
Color Shape(float x, float y) {
  Color c = Over({0, 0, 0, 0}, {0.4f, 0.6f, 0.95f, 1}, Cover(Ellipse(x, y, 0, 0, 1.2f, 1.1f)));
  float angle = std::atan2(y, x), r = std::hypot(x, y);
  // The radius swings between 0.23 and 0.67 five times round, which makes five soft points, one of
  // them to the right. The value is no true distance, so the edge softness varies a little.
  float star = r - (0.45f + 0.22f * std::cos(5 * angle));
  return Over(c, {1, 0.9f, 0.3f, 1}, Cover(star));
}

// Matches exact lower-case names, as KeywordName makes them; "Frog" would get the general shape.
Painting PictureOf(const std::string& keyword) {
  if (keyword == "frog") return Frog;
  if (keyword == "butterfly") return Butterfly;
  return Shape;
}

// The parts' places: columns of the picture, in two rows from four parts.
struct Pieces {
  int cols = 1, rows = 1;
  float w = kPictureWidth, h = kPictureHeight;
  explicit Pieces(int parts) {
    rows = parts >= 4 ? 2 : 1;
    // Rounds up, so the last cell may stay empty: 3 parts give one row of 3, 4 give 2 by 2, 5 give
    // 3 columns in 2 rows. The minimum of 1 keeps the width division valid for a count of 0.
    cols = std::max(1, (parts + rows - 1) / rows);
    w = kPictureWidth / cols;
    h = kPictureHeight / rows;
  }
  // The centre of part k (from 1), in the picture.
  Vector2 Centre(int k) const {
    // Cells fill from left to right, top row first. For 5 parts, part 4 has i = 3, so row 1 and
    // column 0, with its centre at about (-1.07, -0.65).
    int i = k - 1, row = i / cols, col = i % cols;
    return {-kPictureWidth / 2 + w * (col + 0.5f), kPictureHeight / 2 - h * (row + 0.5f)};
  }
};

// The `piece` of the picture around `centre`, with its edge drawn, and its number in a corner
// when `number` is above 0.
std::shared_ptr<Engine::Sprite> Piece(const Painting& picture, const Pieces& pieces, Vector2 centre,
                                      int number) {
  float w = pieces.w, h = pieces.h;
  return Paint(w, h, [=](float x, float y) {
    // Shifting by the cell's centre makes each piece show its own cut of the picture, on a
    // slightly see-through cream ground.
    Color c = Over({1, 0.98f, 0.92f, 0.92f}, picture(x + centre.x, y + centre.y), 1);
    float edge = std::min(w / 2 - std::abs(x), h / 2 - std::abs(y));
    // The edge value falls to 0 at the border, so this colours a frame about 0.03 wide.
    c = Over(c, {0.55f, 0.42f, 0.3f, 1}, Cover(edge - 0.03f) * (edge >= 0 ? 1.0f : 0.0f));
    if (number > 0) c = Badge(c, x, y, number, -w / 2 + 0.3f, h / 2 - 0.3f, 0.4f);
    return c;
  });
}

// The whole keyword as a faint shape with its parts' edges and numbers: where the parts go.
std::shared_ptr<Engine::Sprite> Guide(const Painting& picture, const Pieces& pieces, int parts) {
  return Paint(kPictureWidth, kPictureHeight, [=](float x, float y) {
    Color shape = picture(x, y);
    // Only the picture's alpha is used, so the guide gives away the outline but not the colours.
    Color c = Over({0, 0, 0, 0}, {0.45f, 0.38f, 0.3f, 0.35f}, shape.a);
    // The cuts between parts, dashed.
    for (int col = 1; col < pieces.cols; ++col) {
      float cx = -kPictureWidth / 2 + pieces.w * col;
      // Draws 0.12 of every 0.2 units. The 10 keeps the first argument positive: fmod takes its
      // sign from it, and a negative remainder would pass the test everywhere, leaving the lower
      // half of the line solid.
      if (std::fmod(y + 10, 0.2f) < 0.12f)
        c = Over(c, {0.45f, 0.38f, 0.3f, 0.8f}, Cover(std::abs(x - cx) - 0.02f));
    }
    for (int row = 1; row < pieces.rows; ++row) {
      float cy = kPictureHeight / 2 - pieces.h * row;
      if (std::fmod(x + 10, 0.2f) < 0.12f)
        c = Over(c, {0.45f, 0.38f, 0.3f, 0.8f}, Cover(std::abs(y - cy) - 0.02f));
    }
    for (int k = 1; k <= parts; ++k) {
      Vector2 at = pieces.Centre(k);
      // Spares the badge's work for points far from it. Its radius is 0.55 * 0.62 = 0.341, which
      // fits in this square of 0.4; a larger badge needs a larger square or it is cut off.
      if (std::abs(x - at.x) < 0.4f && std::abs(y - at.y) < 0.4f) c = Badge(c, x, y, k, at.x, at.y, 0.55f);
    }
    return c;
  });
}

Engine::SpriteRenderer* Sprite(const std::string& name, Engine::Transform* parent, Vector3 at,
                               std::shared_ptr<Engine::Sprite> sprite, int order) {
  auto* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// The picture's centre on the desk.
constexpr Vector3 kPictureCentre{0, 0.75f, 0};

std::string KeywordName(std::string text) {
  // The cast to unsigned char is required, as tolower is undefined for negative values other than
  // EOF. "Frog Egg" becomes "frog_egg".
  for (auto& c : text) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The finished object: a box with the picture on its front and back, turned by the child.
std::shared_ptr<Engine::TemplateAsset> ObjectTemplate(const std::string& name, const std::string& keyword) {
  auto picture = PictureOf(keyword);
  auto front = Paint(2.4f, 2.0f, [picture](float x, float y) {
    Color c{0.98f, 0.95f, 0.86f, 1};
    // Both axes use the same factor, so the picture is not stretched. The face's half width of 1.2
    // reaches 1.48 of the picture's 1.6, which trims a little off its sides.
    return Over(c, picture(x * kPictureWidth / 2.6f, y * kPictureWidth / 2.6f), 1);
  });
  auto side = Paint(1.0f, 2.0f, [](float, float y) { return Color{0.9f - 0.05f * y, 0.78f, 0.55f, 1}; });
  auto top = Paint(2.4f, 1.0f, [](float, float) { return Color{0.96f, 0.88f, 0.66f, 1}; });
  // The sprites are painted once, here, and captured; objects made from this template share them.
  return std::make_shared<Engine::TemplateAsset>(name, [name, front, side, top](Engine::Transform* parent) {
    auto* root = GameObject::Create(name, parent);
    root->transform()->SetPosition({0, 0.75f, -1.2f});
    // The collider sits on the root and the animator on Body, so the touch animation belongs to
    // the child that carries the faces.
    root->AddComponent<Engine::BoxCollider>()->size = {2.4f, 2.0f, 1.0f};
    auto* body = GameObject::Create("Body", root->transform());
    Kit::TriggerAnimator(body, name, {{"touch", 0.8f, ""}});
    auto* faces = root->AddComponent<ObjectFaces>();
    struct Face {
      const char* name;
      Vector3 at, euler;
      std::shared_ptr<Engine::Sprite> sprite;
    };
    // Each rotation turns the sprite's -z side away from the box's centre. ObjectFaces::Refresh
    // relies on this to tell which faces look at the camera.
    for (const Face& f :
         {Face{"Front", {0, 0, -0.5f}, {0, 0, 0}, front}, Face{"Back", {0, 0, 0.5f}, {0, 180, 0}, front},
          Face{"Right", {1.2f, 0, 0}, {0, -90, 0}, side}, Face{"Left", {-1.2f, 0, 0}, {0, 90, 0}, side},
          Face{"Top", {0, 1, 0}, {90, 0, 0}, top}, Face{"Bottom", {0, -1, 0}, {-90, 0, 0}, top}}) {
      auto* renderer = Sprite(f.name, body->transform(), f.at, f.sprite, 20);
      renderer->transform()->SetLocalEulerAngles(f.euler);
      faces->faces.emplace_back(renderer);
    }
    Kit::Effect("Sparkle", root->transform(), 0.5f);
    return root;
  });
}

// The life-cycle panel behind the puzzle: a ring of arrows round it with the four stages.
std::shared_ptr<Engine::TemplateAsset> BackPanelTemplate(const std::string& name) {
  auto ring = Paint(8.4f, 5.4f, [](float x, float y) {
    // The distance relative to an ellipse with radii 3.6 and 2.25, scaled back to units by the
    // smaller one; 0.05 is half the line's thickness.
    float d = std::abs(std::hypot(x / 3.6f, y / 2.25f) - 1) * 2.25f - 0.05f;
    float angle = std::atan2(y, x);
    // Adding 20 keeps the angle positive for fmod, since atan2 goes down to -pi.
    bool dash = std::fmod(angle + 20, 0.2f) < 0.12f;
    Color c = Over({0, 0, 0, 0}, {1, 1, 1, 0.85f}, dash ? Cover(d) : 0);
    const Color stages[4] = {
        {0.95f, 0.95f, 0.9f, 1}, {0.3f, 0.3f, 0.35f, 1}, {0.5f, 0.75f, 0.35f, 1}, {0.3f, 0.65f, 0.3f, 1}};
    for (int i = 0; i < 4; ++i) {
      // The stages sit at 45, 135, 225 and 315 degrees of the ellipse, the first at about (2.55,
      // 1.59).
      float a = 3.14159f / 4 + i * 3.14159f / 2;
      float sx = 3.6f * std::cos(a), sy = 2.25f * std::sin(a);
      c = Over(c, {0.35f, 0.3f, 0.25f, 1}, Cover(std::hypot(x - sx, y - sy) - 0.42f));
      c = Over(c, stages[i], Cover(std::hypot(x - sx, y - sy) - 0.36f));
    }
    return c;
  });
  return std::make_shared<Engine::TemplateAsset>(name, [name, ring](Engine::Transform* parent) {
    auto* panel = GameObject::Create(name, parent);
    Kit::TriggerAnimator(panel, name, {{"move", 1.0f, ""}});
    // The panel is placed turned (-90, 0, -180); its picture faces the camera again, round the
    // keyword's picture.
    auto undo = Engine::Quaternion::Inverse(Engine::Quaternion::Euler(-90, 0, -180));
    // The position is turned back as well as the rotation; otherwise the panel's own turn would
    // carry the ring away from the puzzle's centre. Order -5 keeps it behind the puzzle's sprites.
    auto* picture = Sprite("Picture", panel->transform(), undo * kPictureCentre, ring, -5);
    picture->transform()->SetLocalRotation(undo);
    return panel;
  });
}

}  // namespace

GameObject* BuildQuest(Engine::Transform* parent, const std::string& keyword, int parts) {
  // Even a count of 0 or less gives a puzzle with one part.
  parts = std::max(parts, 1);
  auto picture = PictureOf(keyword);
  Pieces pieces(parts);
  auto* root = GameObject::Create("Quest_" + keyword, parent);
  auto* quest = Sprite("Quest", root->transform(), kPictureCentre, Guide(picture, pieces, parts), 1);
  quest->gameObject()->AddComponent<Engine::BoxCollider>()->size = {kPictureWidth, kPictureHeight, 0.1f};
  auto* answers = GameObject::Create("Answers", root->transform());
  auto* fx = GameObject::Create("FX", root->transform());
  // The parts lie round the picture, a little turned and smaller.
  const Vector2 spots[] = {{-4.4f, 1.9f}, {4.4f, -1.1f},  {-4.4f, -1.1f},
                           {4.4f, 1.9f},  {-2.6f, -2.6f}, {2.6f, -2.6f}};
  const float turns[] = {-12, 9, 14, -8, 6, -14};
  for (int k = 1; k <= parts; ++k) {
    Vector2 at = pieces.Centre(k);
    // A little nearer than the guide, so that a ray from the front meets the slot before the
    // guide's collider.
    Vector3 place = kPictureCentre + Vector3{at.x, at.y, -0.01f};
    // Number 0 leaves the badge off; the loose part made below is the one that carries its number.
    auto* slot = Sprite(std::to_string(k), answers->transform(), place, Piece(picture, pieces, at, 0), 2);
    slot->gameObject()->AddComponent<Engine::BoxCollider>()->size = {pieces.w, pieces.h, 0.1f};
    slot->gameObject()->AddComponent<ConstructionAnswer>();
    auto* effect = Kit::Effect("effect_" + std::to_string(k), fx->transform(), 0.5f);
    effect->transform()->SetLocalPosition(place);

    // Slot and part have the same name, k, but different parents: the slot is under Answers and
    // the part directly under the root. The names pair them, so they must stay equal.
    auto* part = GameObject::Create(std::to_string(k), root->transform());
    // Six places and turns are laid out and then repeat, so a seventh part would lie on the first.
    Vector2 spot = spots[(k - 1) % 6];
    part->transform()->SetLocalPosition({spot.x, spot.y, -0.1f});
    part->transform()->SetLocalScale(Vector3::one() * 0.85f);
    Kit::TriggerAnimator(part, "Part", {{"show", 0.3f, ""}, {"hidden", 0.3f, ""}, {"affordance", 0.6f, ""}});
    auto* image = Sprite("image", part->transform(), {}, Piece(picture, pieces, at, k), 3);
    // The tilt is on the child image, which leaves the part's own transform straight.
    image->transform()->SetLocalEulerAngles({0, 0, turns[(k - 1) % 6]});
    image->gameObject()->AddComponent<Engine::BoxCollider>()->size = {pieces.w, pieces.h, 0.1f};
    image->gameObject()->AddComponent<ConstructionSample>();
  }
  // Added last, when slots, effects and parts all exist beneath the root.
  root->AddComponent<ConstructionQuest>();
  return root;
}

// Gives one panel for each life-cycle row that names an object, using the first name only. Without
// the table the list is empty.
std::vector<std::shared_ptr<Engine::TemplateAsset>> CycleBackPanels() {
  std::vector<std::shared_ptr<Engine::TemplateAsset>> panels;
  if (auto dic = Orvane::MasterTableCommonConstruction::GetDic())
    for (const auto& [id, row] : *dic)
      if (row.Type == "lifecycle" && !row.Keyword3dOBJ.empty())
        panels.push_back(BackPanelTemplate(row.Keyword3dOBJ[0]));
  return panels;
}

void RegisterConstructionContent() {
  auto dic = Orvane::MasterTableCommonConstruction::GetDic();
  if (!dic) return;
  for (const auto& [id, row] : *dic) {
    for (size_t i = 0; i < row.KeywordText.size(); ++i) {
      // The same normalised keyword goes into the part count, the resource path and the choice of
      // picture, so the three agree.
      std::string keyword = KeywordName(row.KeywordText[i]);
      int parts = ConstructionManager::PartCount(row.KeywordImage, keyword);
      Engine::Resources::Register(
          Engine::Format("Construction_{0}/Quest_{1}", row.CommonConstructionMid, keyword),
          std::make_shared<Engine::TemplateAsset>(
              "Quest_" + keyword,
              [keyword, parts](Engine::Transform* parent) { return BuildQuest(parent, keyword, parts); }));
      // Texts and objects are paired by position. Where the object list is shorter, the remaining
      // keywords get a puzzle but no finished object.
      if (i < row.Keyword3dOBJ.size())
        Engine::Resources::Register(
            Engine::Format("Construction_{0}/{1}", row.CommonConstructionMid, row.Keyword3dOBJ[i]),
            ObjectTemplate(row.Keyword3dOBJ[i], keyword));
    }
  }
}

std::shared_ptr<Engine::Texture2D> PaperTexture() {
  return Activities::UnitTexture(4.2f, 3.5f, 40, [](float x, float y) {
    // Distance to the nearest border, from the half sizes of the 4.2 by 3.5 sheet; they must
    // change together with it.
    float edge = std::min(2.1f - std::abs(x), 1.75f - std::abs(y));
    Color c{0.99f, 0.97f, 0.9f, 1};
    // Faint squares, and a border.
    if (std::fmod(x + 10, 0.35f) < 0.02f || std::fmod(y + 10, 0.35f) < 0.02f) c = {0.9f, 0.92f, 0.95f, 1};
    // Set after the squares, so that the border covers their lines.
    if (edge < 0.06f) c = {0.75f, 0.68f, 0.55f, 1};
    return c;
  });
}

std::shared_ptr<Engine::Sprite> DeskPicture(bool lifeCycle) {
  return Paint(2, 2, [lifeCycle](float x, float y) {
    if (lifeCycle) return Color{0.55f + 0.05f * y, 0.78f + 0.04f * x, 0.85f, 1};
    // Wood grain.
    float grain = 0.5f + 0.5f * std::sin((y * 9 + std::sin(x * 3) * 0.6f) * 3.14159f);
    return Color{0.78f + 0.05f * grain, 0.6f + 0.04f * grain, 0.4f + 0.03f * grain, 1};
  });
}

// Shows only the faces turned towards the camera. The faces share one sorting order, so a far one
// could otherwise be drawn over a near one. It has to be called again whenever the object or the
// camera has turned.
void ObjectFaces::Refresh() {
  auto* camera = Engine::Camera::main();
  if (!camera) return;
  for (auto& face : faces) {
    if (!face) continue;
    // An orthographic camera looks the same way everywhere; with perspective the direction depends
    // on where the face is.
    Vector3 looking = camera->orthographic ? camera->transform()->forward()
                                           : face->transform()->position() - camera->transform()->position();
    // A face's picture looks along its -z.
    Vector3 normal = face->transform()->rotation() * Vector3(0, 0, -1);
    // Looking along +z, the front's normal (0, 0, -1) gives -1 and is shown, the back's gives 1
    // and is hidden. A face seen exactly edge-on gives 0 and is hidden too.
    face->SetEnabled(Vector3::Dot(normal, looking) < 0);
  }
}

}  // namespace Construction
