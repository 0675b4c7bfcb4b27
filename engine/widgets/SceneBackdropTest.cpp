/*
 * Steps a test world on a 400 by 200 screen and checks when a canvas made by the scene builders
 * shows its backdrop. The cases go from one canvas alone, through canvases competing by sorting
 * order, to renderers of the world seen by a main camera. They change the scene, step a frame so
 * that the backdrop can check again, and read the result through Shows.
 */
#include "engine/widgets/SceneBackdrop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/Theme.h"
#include "platform/anim/Material.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace {

namespace Theme = EngineCore::UI::Theme;
namespace Build = EngineCore::UI::SceneBuilders;

class SceneBackdropTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Engine::Screen::SetResolution(400, 200);
  }
  static Engine::Image* BackdropOf(Engine::Component* canvas) {
    auto* found = canvas->transform()->Find("ThemeBackdrop");
    return found ? found->GetComponent<Engine::Image>() : nullptr;
  }
  // A canvas with no backdrop child reads the same here as one whose backdrop is hidden, so a
  // false result alone does not tell the two apart.
  static bool Shows(Engine::Component* canvas) {
    auto* image = BackdropOf(canvas);
    return image && image->isActiveAndEnabled();
  }
};

TEST_F(SceneBackdropTest, AKitCanvasAloneStandsOnTheThemesSky) {
  auto* canvas = Build::Canvas("Canvas");
  auto* backdrop = BackdropOf(canvas);
  ASSERT_NE(backdrop, nullptr);
  // Siblings are drawn in order, so index 0 keeps the backdrop under whatever else the canvas
  // holds.
  EXPECT_EQ(backdrop->transform()->GetSiblingIndex(), 0);
  EXPECT_FALSE(backdrop->raycastTarget);
  Step();
  EXPECT_TRUE(Shows(canvas));
  // Drawn over the whole screen, not the bare black of an empty one.
  Engine::Compositor screen(400, 200);
  screen.RenderScreen();
  // Three corners and the centre, with 399 and 199 the last pixel of each side. Bare black would
  // add up to 0.
  for (auto [x, y] : {std::pair{0, 0}, {399, 199}, {200, 100}, {0, 199}}) {
    auto pixel = screen.GetPixel(x, y);
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 60) << x << ", " << y;
  }
  // Labels on it take the ink chosen for the background it stands for.
  EXPECT_EQ(Engine::Color32(Theme::FillBehind(Build::Text("Label", canvas->transform()))),
            Engine::Color32(Theme::kBackground));
}

TEST_F(SceneBackdropTest, OnlyTheCanvasDrawnFirstShowsIt) {
  auto* scene = Build::Canvas("Scene");
  auto* popup = Build::Canvas("Popup");
  popup->sortingOrder = 100;
  Step();
  EXPECT_TRUE(Shows(scene));
  // Scene keeps the default sorting order, which lies below 100, so it is drawn first and Popup
  // finds a canvas beneath it.
  EXPECT_FALSE(Shows(popup));
  // The scene goes: the popup is alone and stands on the sky.
  scene->gameObject()->SetActive(false);
  Step();
  EXPECT_TRUE(Shows(popup));
  // A canvas enabled later but sorted below takes it over; one at the same order does not.
  auto* below = Build::Canvas("Below");
  // Although enabled after Popup, -5 sorts before 100, so this canvas is drawn first.
  below->sortingOrder = -5;
  auto* same = Build::Canvas("Same");
  // At an equal order the canvas enabled later is drawn later, so Same does not displace Popup.
  // Both stay hidden here, since Below comes before them.
  same->sortingOrder = 100;
  Step();
  EXPECT_TRUE(Shows(below));
  EXPECT_FALSE(Shows(popup));
  EXPECT_FALSE(Shows(same));
  // A canvas inside another never covers what its parent drew first.
  auto* nested = Build::Canvas("Nested");
  // NothingBeneath is false at once for a canvas that is not a root. Below keeps its backdrop
  // because the search through the other canvases skips those that are not roots.
  nested->transform()->SetParent(below->transform(), false);
  Step();
  EXPECT_FALSE(Shows(nested));
  EXPECT_TRUE(Shows(below));
}

TEST_F(SceneBackdropTest, PicturesOfTheWorldBeneathHideIt) {
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  // The tag makes this the main camera. Without one, pictures of the world do not count and the
  // sprite below would hide nothing.
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>()->orthographic = true;
  auto* canvas = Build::Canvas("Canvas");
  auto* world = Engine::GameObject::Create("Tree");
  auto* renderer = world->AddComponent<Engine::SpriteRenderer>();
  Step();
  // A sprite renderer without a sprite draws nothing.
  EXPECT_TRUE(Shows(canvas));
  // Only the sprite changes, while the set of enabled renderers stays the same. The backdrop must
  // therefore read the sprite anew and not rely on the renderers' stamp.
  renderer->sprite = Theme::PlainSprite();
  Step();
  EXPECT_FALSE(Shows(canvas));
  renderer->SetEnabled(false);
  Step();
  EXPECT_TRUE(Shows(canvas));
}

// Every change that can give the world a picture or take its last one away is seen, those that
// leave the tree as it was (a sprite or a texture set) among them.
TEST_F(SceneBackdropTest, EveryChangeOfTheWorldsPicturesIsSeen) {
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>()->orthographic = true;
  auto* canvas = Build::Canvas("Canvas");
  auto* tree = Engine::GameObject::Create("Tree")->AddComponent<Engine::SpriteRenderer>();
  auto* rock = Engine::GameObject::Create("Rock")->AddComponent<Engine::SpriteRenderer>();
  auto* hill = Engine::GameObject::Create("Hill")->AddComponent<Engine::MeshRenderer>();
  auto ground = Engine::Material::Create("Standard");
  hill->SetSharedMaterial(ground);
  auto texture = Engine::Texture2D::Create(4, 4);
  auto sky = Engine::Material::Create("Standard");
  sky->SetMainTexture(texture);
  // Set by the row that creates the bird and used by the last row to destroy it, so those two must
  // stay in that order.
  Engine::SpriteRenderer* bird = nullptr;
  // One row of the table: apply makes the change, the frames are stepped, and the backdrop must
  // then be visible or hidden as shows says. With keepsTree set, the change must also leave the
  // tree stamp as it was.
  struct Change {
    const char* name;
    std::function<void()> apply;
    bool shows;
    bool keepsTree = false;
    // Frames stepped: a Destroy is done at the end of the next one.
    int frames = 1;
  };
  // Each row starts from the state the one before it left, so rows can't be moved freely. When the
  // first sprite is taken, for example, the rock still has the one given a row earlier: the
  // remembered renderer no longer shows a picture, the search finds the rock, and the backdrop
  // stays hidden. It returns only when the rock's sprite goes too.
  std::vector<Change> changes = {
      {"renderers that draw nothing", [] {}, true, true},
      {"a sprite given", [&] { tree->sprite = Theme::PlainSprite(); }, false, true},
      {"another sprite given", [&] { rock->sprite = Theme::PlainSprite(); }, false, true},
      {"the first sprite taken", [&] { tree->sprite = nullptr; }, false, true},
      {"the last sprite taken", [&] { rock->sprite = nullptr; }, true, true},
      {"the shared material given a texture", [&] { ground->SetMainTexture(texture); }, false, true},
      {"its texture taken", [&] { ground->SetMainTexture(nullptr); }, true, true},
      {"a textured material put on", [&] { hill->SetSharedMaterial(sky); }, false, true},
      {"the renderer disabled", [&] { hill->SetEnabled(false); }, true},
      {"the renderer enabled", [&] { hill->SetEnabled(true); }, false},
      {"its object deactivated", [&] { hill->gameObject()->SetActive(false); }, true},
      {"its object activated", [&] { hill->gameObject()->SetActive(true); }, false},
      {"no main camera", [&] { cameraObject->SetTag("Untagged"); }, true},
      {"the main camera back", [&] { cameraObject->SetTag("MainCamera"); }, false},
      {"the renderer destroyed", [&] { Engine::DestroyImmediate(hill); }, true},
      {"a skinned mesh, which cameras do not draw",
       [&] {
         // The material is the textured one that hid the backdrop when the hill wore it, so only
         // the kind of renderer makes the difference.
         Engine::GameObject::Create("Figure")->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMaterial(
             sky);
       },
       true},
      {"a new object with a sprite",
       [&] {
         bird = Engine::GameObject::Create("Bird")->AddComponent<Engine::SpriteRenderer>();
         bird->sprite = Theme::PlainSprite();
       },
       false},
      {"its object destroyed", [&] { Engine::Destroy(bird->gameObject()); }, true, false, 2},
  };
  for (const auto& change : changes) {
    // This name hides the sprite renderer called tree inside the loop. The rows' functions
    // captured the renderer and still change that one.
    uint64_t tree = Engine::Transform::lastTreeStamp();
    change.apply();
    // Compared before any frame is stepped, so that only the change itself is measured.
    if (change.keepsTree) {
      EXPECT_EQ(Engine::Transform::lastTreeStamp(), tree) << change.name;
    }
    for (int i = 0; i < change.frames; ++i) Step();
    EXPECT_EQ(Shows(canvas), change.shows) << change.name;
  }
}

}  // namespace
