/*
 * Paints the characters in code and registers them as resources, so they load by path like other
 * assets. Each model is a box of four painted faces filmed by its own camera into a render
 * texture, and a separate picture object on the canvas can show that texture.
 * RegisterFennixResources builds the templates; BindFennixPicture then ties a model made from one
 * to its picture, so that the animator's events reach the picture. DetachFennixCamera has to run
 * before such a model is destroyed, as its camera draws into a texture that outlives it.
 */
#include "activities/stem/coding_map/FennixModel.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>

#include "activities/common/UnitPainting.h"
#include "activities/stem/coding_map/FennixAnimation.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using Lessons::LessonCharacterLoader;

namespace Coding {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// ---- Painting

using Activities::UnitSprite;

// Works out the colour of a single pixel at (x, y). Shapes are laid over one another in call
// order, so a later shape covers an earlier one. `pixel` is the pixel's size in the same units,
// used to smooth the edges.
class Painter {
 public:
  Painter(float x, float y, float pixel) : x_(x), y_(y), pixel_(pixel) {}
  void Ellipse(float cx, float cy, float rx, float ry, Color c) {
    // An approximate signed distance to the outline, negative inside; it is exact for a circle. At
    // the centre of an ellipse with radii 0.42 and 0.33 it is -0.33.
    float d = (std::hypot((x_ - cx) / rx, (y_ - cy) / ry) - 1) * std::min(rx, ry);
    Over(c, d);
  }
  // A triangle a, b, c (counter-clockwise or not).
  void Triangle(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, Color colour) {
    // Twice the signed area; its sign gives the winding. The mirrored ears need this, as flipping
    // x turns the order of the corners round.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    float sign = area < 0 ? -1.0f : 1.0f;
    auto edge = [&](Engine::Vector2 p, Engine::Vector2 q) {
      float ex = q.x - p.x, ey = q.y - p.y, len = std::hypot(ex, ey);
      // The distance from the edge's line, negative on the inner side. The corners must differ, or
      // `len` is 0.
      return -sign * (ex * (y_ - p.y) - ey * (x_ - p.x)) / len;
    };
    // The largest of the three distances is negative only when the point is inside all three
    // edges.
    Over(colour, std::max({edge(a, b), edge(b, c), edge(c, a)}));
  }
  Color result() const { return c_; }

 private:
  void Over(Color above, float distance) {
    // The edge fades over one pixel: full cover from half a pixel inside, 0.5 on the outline, none
    // from half a pixel outside.
    float cover = std::clamp(0.5f - distance / pixel_, 0.0f, 1.0f) * above.a;
    float a = cover + c_.a * (1 - cover);
    // Nothing has been painted here yet, and `mix` would divide by zero.
    if (a <= 0) return;
    // Colours are stored without their alpha multiplied in, so the blend is weighted by both
    // alphas and divided by the new one. Over an empty pixel this gives exactly the new shape's
    // colour, with no dark rim.
    auto mix = [&](float t, float b) { return (t * cover + b * c_.a * (1 - cover)) / a; };
    c_ = {mix(above.r, c_.r), mix(above.g, c_.g), mix(above.b, c_.b), a};
  }
  float x_, y_, pixel_;
  Color c_{0, 0, 0, 0};
};

struct Palette {
  Color body, accent, dark, nose;
  bool bushyTail;
};

// Every id but "cat" gets the orange palette with the bushy tail, so a new id needs its own branch
// to look different.
Palette PaletteOf(const std::string& id) {
  if (id == "cat")
    return {{0.56f, 0.6f, 0.7f, 1},
            {0.95f, 0.95f, 0.97f, 1},
            {0.18f, 0.18f, 0.25f, 1},
            {0.95f, 0.55f, 0.65f, 1},
            false};
  return {
      {0.95f, 0.52f, 0.18f, 1}, {1, 0.97f, 0.9f, 1}, {0.22f, 0.12f, 0.08f, 1}, {0.2f, 0.1f, 0.08f, 1}, true};
}

// Pixels per unit, then the box's width, depth and height in units. Painter's pixel is therefore
// 1/96 of a unit.
constexpr float kPpu = 96, kWidth = 1, kDepth = 0.7f, kHeight = 1.25f;

std::shared_ptr<Engine::Sprite> FrontFace(const Palette& p) {
  return UnitSprite(kWidth, kHeight, kPpu, [p](float x, float y) {
    Painter c(x, y, 1 / kPpu);
    for (float fx : {-0.15f, 0.15f}) c.Ellipse(fx, -0.56f, 0.1f, 0.05f, p.dark);
    c.Ellipse(0, -0.32f, 0.3f, 0.26f, p.body);
    c.Ellipse(0, -0.35f, 0.17f, 0.17f, p.accent);
    // `side` mirrors one ear to the other. The head is painted afterwards and hides the base of
    // both.
    for (float side : {-1.0f, 1.0f}) {
      c.Triangle({side * 0.38f, 0.2f}, {side * 0.1f, 0.36f}, {side * 0.34f, 0.6f}, p.body);
      c.Triangle({side * 0.32f, 0.27f}, {side * 0.17f, 0.36f}, {side * 0.31f, 0.52f}, p.dark);
    }
    c.Ellipse(0, 0.12f, 0.42f, 0.33f, p.body);
    c.Ellipse(0, 0.0f, 0.24f, 0.15f, p.accent);
    for (float ex : {-0.16f, 0.16f}) {
      c.Ellipse(ex, 0.16f, 0.055f, 0.065f, p.dark);
      c.Ellipse(ex + 0.015f, 0.18f, 0.018f, 0.018f, {1, 1, 1, 1});
    }
    c.Ellipse(0, 0.05f, 0.05f, 0.035f, p.nose);
    return c.result();
  });
}

// Uses the same feet, body, ears and head as FrontFace, so the outline stays the same when the
// character turns its back. The tail comes last because from behind it lies in front of the body.
std::shared_ptr<Engine::Sprite> BackFace(const Palette& p) {
  return UnitSprite(kWidth, kHeight, kPpu, [p](float x, float y) {
    Painter c(x, y, 1 / kPpu);
    for (float fx : {-0.15f, 0.15f}) c.Ellipse(fx, -0.56f, 0.1f, 0.05f, p.dark);
    c.Ellipse(0, -0.32f, 0.3f, 0.26f, p.body);
    for (float side : {-1.0f, 1.0f})
      c.Triangle({side * 0.38f, 0.2f}, {side * 0.1f, 0.36f}, {side * 0.34f, 0.6f}, p.body);
    c.Ellipse(0, 0.12f, 0.42f, 0.33f, p.body);
    if (p.bushyTail) {
      c.Ellipse(0.12f, -0.3f, 0.16f, 0.26f, p.body);
      c.Ellipse(0.16f, -0.08f, 0.09f, 0.09f, p.accent);
    } else {
      c.Ellipse(0.1f, -0.25f, 0.05f, 0.28f, p.body);
    }
    return c.result();
  });
}

// The profile, the snout to the left.
std::shared_ptr<Engine::Sprite> SideFace(const Palette& p) {
  return UnitSprite(kDepth, kHeight, kPpu, [p](float x, float y) {
    Painter c(x, y, 1 / kPpu);
    // From the side the tail is painted first, so that the body covers its root.
    if (p.bushyTail) {
      c.Ellipse(0.24f, -0.3f, 0.1f, 0.2f, p.body);
      c.Ellipse(0.27f, -0.12f, 0.06f, 0.06f, p.accent);
    } else {
      c.Ellipse(0.25f, -0.22f, 0.04f, 0.2f, p.body);
    }
    for (float fx : {-0.1f, 0.14f}) c.Ellipse(fx, -0.56f, 0.08f, 0.05f, p.dark);
    c.Ellipse(0.04f, -0.33f, 0.24f, 0.24f, p.body);
    c.Triangle({-0.02f, 0.3f}, {0.18f, 0.3f}, {0.08f, 0.6f}, p.body);
    c.Triangle({0.03f, 0.33f}, {0.14f, 0.33f}, {0.08f, 0.52f}, p.dark);
    c.Ellipse(0.02f, 0.12f, 0.26f, 0.29f, p.body);
    c.Ellipse(-0.2f, 0.02f, 0.14f, 0.09f, p.body);
    c.Ellipse(-0.16f, -0.04f, 0.13f, 0.06f, p.accent);
    c.Ellipse(-0.32f, 0.05f, 0.035f, 0.03f, p.nose);
    c.Ellipse(-0.09f, 0.17f, 0.045f, 0.055f, p.dark);
    return c.result();
  });
}

Engine::SpriteRenderer* Face(const char* name, Engine::Transform* parent, Vector3 at, float yaw,
                             std::shared_ptr<Engine::Sprite> sprite, bool flip) {
  auto* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalEulerAngles({0, yaw, 0});
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->flipX = flip;
  return renderer;
}

// The character: the painted box (its front faces the viewer at yaw 0) with its animator.
std::shared_ptr<Engine::TemplateAsset> CharacterTemplate(const std::string& id) {
  Palette p = PaletteOf(id);
  // The sprites are made once per template and shared by all models created from it.
  auto front = FrontFace(p), back = BackFace(p), side = SideFace(p);
  return std::make_shared<Engine::TemplateAsset>(id, [id, front, back, side](Engine::Transform* parent) {
    auto* model = GameObject::Create(id, parent);
    model->AddComponent<Engine::Animator>();
    auto* faces = model->AddComponent<FennixFaces>();
    // Half the height, so the box stands with its feet at the model's origin.
    float h = kHeight / 2;
    faces->faces = {Face("Front", model->transform(), {0, h, -kDepth / 2}, 0, front, false),
                    Face("Back", model->transform(), {0, h, kDepth / 2}, 180, back, false),
                    // Seen when facing left, its snout to the left; the other side the other way.
                    Face("Right", model->transform(), {kWidth / 2, h, 0}, -90, side, false),
                    Face("Left", model->transform(), {-kWidth / 2, h, 0}, 90, side, true)};
    return model;
  });
}

std::shared_ptr<Engine::TemplateAsset> ModelTemplate(const std::string& id,
                                                     std::shared_ptr<Engine::RenderTexture> texture) {
  // The character template is built once and captured, while each model gets a new animator
  // controller.
  auto character = CharacterTemplate(id);
  return std::make_shared<Engine::TemplateAsset>(
      "Fennix" + id, [id, texture, character](Engine::Transform* parent) {
        auto* root = GameObject::Create("Fennix" + id, parent);
        auto* cameraObject = GameObject::Create("Camera", root->transform());
        cameraObject->transform()->SetLocalPosition({0, kHeight / 2, -3});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        // `orthographicSize` is half the height seen: 1.25 * 1.04 = 1.3 gives 2.6 units, against a
        // model of 1.25 * 2 = 2.5.
        camera->orthographic = true;
        // World units: the model is scaled (2, 2, 1) where it stands; its height (ears to feet)
        // fills the picture but for a thin margin, so the character reads at its picture's size.
        camera->orthographicSize = kHeight * 1.04f;
        camera->nearClipPlane = 0.1f;
        camera->farClipPlane = 10;
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        // A fully transparent background leaves only the character in the texture.
        camera->backgroundColor = {0, 0, 0, 0};
        // The texture belongs to the template, so two live models of the same id would draw into
        // the same one.
        camera->targetTexture = texture;
        auto* loaderObject = GameObject::Create("CharacterLoader", root->transform());
        auto* loader = loaderObject->AddComponent<LessonCharacterLoader>();
        loader->characterPrefab = character;
        loader->animatorController = FennixAnimatorController();
        Engine::Ref<Engine::Camera> viewer = camera;
        // The faces exist only once the character has loaded, so they get their camera here. The
        // loader is captured as a Ref and tested, as it may be gone when the callback runs.
        loader->OnLoad.push_back([loader = Engine::Ref<LessonCharacterLoader>(loader), viewer] {
          if (!loader) return;
          for (auto* faces : loader->GetComponentsInChildren<FennixFaces>()) faces->viewer = viewer;
        });
        return root;
      });
}

// A picture of a model on the canvas: a raw image (taking touches when `touchable`) with a box
// trigger and a kinematic body.
std::shared_ptr<Engine::TemplateAsset> RendererTemplate(const char* name, bool touchable) {
  return std::make_shared<Engine::TemplateAsset>(name, [name, touchable](Engine::Transform* parent) {
    auto* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::RawImage>()->raycastTarget = touchable;
    object->AddComponent<Engine::BoxCollider2D>();
    object->AddComponent<Engine::Rigidbody2D>()->SetIsKinematic(true);
    return object;
  });
}

}  // namespace

// The ids to register; each one becomes part of a model path and a texture path.
const std::vector<std::string>& FennixModelIds() {
  static const std::vector<std::string> ids{"fox", "cat"};
  return ids;
}

void RegisterFennixResources() {
  for (const auto& id : FennixModelIds()) {
    // The model's camera and the registered texture path share this one object, so whoever loads
    // the path sees what the camera draws.
    auto texture = std::make_shared<Engine::RenderTexture>(256, 256);
    texture->SetName("Fennix" + id + "Texture");
    Engine::Resources::Register(Engine::Format(kFennixTexturePath, id), texture);
    Engine::Resources::Register(Engine::Format(kFennixModelPath, id), ModelTemplate(id, texture));
  }
  Engine::Resources::Register(kCodingFennixRendererPath, RendererTemplate("CodingFennixRenderer", false));
  Engine::Resources::Register(kDragFennixRendererPath, RendererTemplate("DragFennixRenderer", true));
}

// Shows just the faces turned towards the camera, which makes flat sprites read as a solid box.
// Until the loader's callback has set `viewer`, the faces stay as they are.
void FennixFaces::Refresh() {
  if (!viewer) return;
  Vector3 looking = viewer->transform()->forward();
  for (auto& face : faces) {
    if (!face) continue;
    // A face's picture looks along its -z.
    Vector3 normal = face->transform()->rotation() * Vector3(0, 0, -1);
    // A face is seen when its normal points against the view. At yaw 0 the front gives -1 and
    // shows, the back gives 1, and the sides give about 0; the small margin keeps such edge-on
    // faces from flickering.
    face->SetEnabled(Vector3::Dot(normal, looking) < -0.01f);
  }
}

// Animation events arrive at the animator's object, while the code that waits for them sits on the
// picture; this passes them on. TurnEnd keeps its argument, the name of the bool, and GetItemEnd
// is sent without one. Events with no target are dropped.
void FennixEventRelay::Awake() {
  Engine::Ref<FennixEventRelay> self = this;
  OnMessage("TurnEnd", [self](const std::any& arg) {
    if (self && self->target)
      self->target->SendMessage("TurnEnd", arg, Engine::SendMessageOptions::DontRequireReceiver);
  });
  OnMessage("GetItemEnd", [self] {
    if (self && self->target)
      self->target->SendMessage("GetItemEnd", {}, Engine::SendMessageOptions::DontRequireReceiver);
  });
}

// The `true` includes inactive objects, so the loader is found in a hidden model too.
LessonCharacterLoader* FennixLoaderOf(GameObject* model) {
  return model ? model->GetComponentInChildren<LessonCharacterLoader>(true) : nullptr;
}

void DetachFennixCamera(GameObject* model) {
  if (!model) return;
  // The child is looked up by name, so "Camera" must match the name given in ModelTemplate.
  if (auto* camera = model->transform()->Find("Camera"))
    if (auto* c = camera->GetComponent<Engine::Camera>()) c->targetTexture = nullptr;
}

// Can be called again for the same model: the relay is reused and only its target changes. Without
// a loader the binding holds the model itself and no animator, so callers must expect a null
// animator.
FennixBinding BindFennixPicture(GameObject* model, GameObject* picture, Engine::BoxCollider2D* collider,
                                float tileSize) {
  auto* loader = FennixLoaderOf(model);
  FennixBinding binding{loader ? loader->gameObject() : model,
                        loader ? loader->CharacterAnimator() : nullptr};
  if (binding.animator) {
    auto* relay = binding.animator->GetComponent<FennixEventRelay>();
    if (!relay) relay = binding.animator->gameObject()->AddComponent<FennixEventRelay>();
    relay->target = picture;
  }
  if (collider) {
    // A small box below the picture's centre, scaled with the tile: for a tile of 267 it lies
    // 66.75 down and measures 53.4 by 26.7.
    collider->offset = {0, -0.25f * tileSize};
    collider->size = {0.2f * tileSize, 0.1f * tileSize};
  }
  return binding;
}

}  // namespace Coding
