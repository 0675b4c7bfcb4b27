/*
 * Builds the count-and-sort scene in code and hands its parts to the manager. BuildScene makes the
 * stage, then a street under a scaled "World", with one helper for each larger part; a helper
 * creates objects, fills the component's fields and returns the component for later steps to link.
 * Order counts: the pile templates come before the stalls that refer to them, the bubble counter
 * before the carts that use it, and stage.Activate() after the manager's fields are set. Piles,
 * bubbles and pictures all take their tint from FruitToPut, so a kind looks alike wherever it is
 * drawn.
 */
#include "activities/stem/count_sort/CountSortScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/common/drag3d/DragSceneKit.h"
#include "activities/stem/count_sort/StemCountSortManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace StemCountSort {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;

namespace {

// Canvas units to one world unit. "World" is scaled by this, so sizes under it are small numbers:
// a cart 2.6 wide covers 104 canvas units.
constexpr float kUnit = 40;
// Sets the number of stalls and also of carts, since each cart is served at a stall of its own; a
// row asking for more carts than this has no stall for them.
constexpr int kStalls = 3;
// World units between the stalls' middles (kUnit canvas units each).
constexpr float kStallSpacing = 20;

// A text of canvas size inside the game's area.
Engine::Text* AreaText(std::string name, Transform* parent, Transform* canvas, Engine::Vector2 at, int size) {
  // The text gets its size and font in canvas units and is then hung under the scaled world
  // without keeping its world placement. The scale of 1 / kUnit cancels the world's 40, so font
  // size 36 looks like 36 on the canvas, while the position stays in the parent's units.
  auto* text = Kit::Text(std::move(name), canvas, {}, {90, 60});
  text->transform()->SetParent(parent, false);
  text->transform()->SetLocalPosition({at.x, at.y, 0});
  text->transform()->SetLocalScale({1 / kUnit, 1 / kUnit, 1});
  text->SetFontSize(size);
  return text;
}

// Makes one pile that the drawers refer to as a template: a box holding five fruits, three below
// and two above. Only the box takes taps, because the fruits have raycastTarget off and let the
// tap through to the pile.
PileOfFruits* PileTemplate(FruitType kind, Transform* parent) {
  auto* image = Kit::Image("Pile_" + Engine::EnumName(kind), parent, {}, {1.7f, 1.5f});
  Theme::SetProp(image, Theme::Prop::Box, {0.75f, 0.55f, 0.35f, 1});
  auto* animator =
      Kit::TriggerAnimator(image->gameObject(), "Pile", {{PileOfFruits::failedTriggerName, 0.5f, ""}});
  // The animator starts switched off and is on after a refused tap, so its enabled state tells
  // that the failure animation was called for.
  animator->SetEnabled(false);
  auto* pile = image->gameObject()->AddComponent<PileOfFruits>();
  pile->fruitType = kind;
  // Only the colour is wanted here, so the order's number is left at 0.
  auto color = FruitToPut(kind, 0).color;
  const Engine::Vector2 spots[] = {
      {-0.55f, -0.35f}, {0, -0.35f}, {0.55f, -0.35f}, {-0.28f, 0.25f}, {0.28f, 0.25f}};
  int i = 0;
  for (auto at : spots) {
    auto* fruit = Kit::Image("Fruit_" + std::to_string(i++), image->transform(), at, {0.5f, 0.5f});
    Theme::SetProp(fruit, Theme::Prop::Fruit, color);
    fruit->raycastTarget = false;
    fruit->gameObject()->AddComponent<Fruit>();
  }
  return pile;
}

// Darkens to 70 per cent for rims and dimples and makes the result opaque whatever the alpha was:
// a red of 0.98 becomes about 0.69.
Engine::Color Deeper(Engine::Color c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1}; }

// The picture of one kind of fruit, in the kind's own colour: a round apple with its stem and
// leaf, an oval lemon, an orange with its dimples.
std::shared_ptr<Engine::Sprite> KindPicture(FruitType kind) {
  const Engine::Color tint = FruitToPut(kind, 0).color;
  const Engine::Color leaf{0.3f, 0.65f, 0.25f, 1}, stem{0.45f, 0.3f, 0.15f, 1};
  // The sprite's name contains the kind, so each kind has a name of its own. The painter captures
  // by value, since its colours are locals of this function.
  return Theme::DrawnSprite(
      "count_sort/" + Engine::EnumName(kind), 128, 128, [=](EngineCore::UI::PixelPainter& p) {
        switch (kind) {
          case FruitType::APPLE:
            p.Line({64, 92}, {72, 120}, 10, stem);
            p.Ellipse({98, 106}, {26, 11}, leaf, 25);
            // Later shapes cover earlier ones, so the dark disc must come first. The lighter disc
            // is smaller and sits 4 higher, which leaves a rim of 10 at the bottom (8 against 18)
            // and only 2 at the top (100 against 98), like a shadow from light above.
            p.Circle({64, 54}, 46, Deeper(tint));
            p.Circle({64, 58}, 40, tint);
            break;
          case FruitType::LEMON:
            p.Ellipse({64, 62}, {56, 40}, Deeper(tint), 20);
            p.Ellipse({64, 64}, {50, 34}, tint, 20);
            // The two tips lie on opposite sides of the middle (64, 63), along the lemon's 20
            // degree tilt; changing the tilt means moving them too.
            p.Circle({114, 82}, 8, Deeper(tint));
            p.Circle({14, 44}, 8, Deeper(tint));
            break;
          // Draws the orange. NONE would also land here and come out in black.
          default:
            p.Circle({64, 58}, 50, Deeper(tint));
            p.Circle({64, 60}, 44, tint);
            for (Engine::Vector2 at : {Engine::Vector2{50, 70}, {78, 74}, {64, 46}, {84, 50}, {44, 48}})
              p.Circle(at, 3, Deeper(tint));
            p.Ellipse({76, 108}, {18, 8}, leaf, 20);
            break;
        }
        // A half-transparent white gleam, drawn last so that it lies over the fruit of every kind.
        p.Circle({44, 76}, 10, {1, 1, 1, 0.5f});
      });
}

// A market stall, a screen apart from the next so that only the stall in play is in sight, also
// on the widest screens: two wooden posts holding a striped awning over a counter, the cart's two
// stops and two drawers of three places.
Stall* BuildStall(int s, Engine::RectTransform* stallsRect,
                  const std::vector<Engine::Ref<PileOfFruits>>& piles) {
  auto* stallRect = Kit::Rect("Stall_" + std::to_string(s), stallsRect, {kStallSpacing * s, 0}, {12, 6});
  const Engine::Color wood{0.6f, 0.4f, 0.25f, 1};
  for (float x : {-4.6f, 4.6f}) {
    auto* post = Kit::Image("Post", stallRect, {x, 1.8f}, {0.35f, 3.2f});
    Theme::SetProp(post, Theme::Prop::Tile, wood);
    post->raycastTarget = false;
  }
  auto* counter = Kit::Image("Counter", stallRect, {0, 0.05f}, {12.4f, 0.4f});
  Theme::SetProp(counter, Theme::Prop::Tile, wood);
  counter->raycastTarget = false;
  auto* roof = Kit::Image("Roof", stallRect, {0, 3.4f}, {9.8f, 0.8f});
  Theme::SetProp(roof, Theme::Prop::Tile, {0.9f, 0.35f, 0.3f, 1});
  roof->raycastTarget = false;
  // Five light bands on the 9.8 wide roof: each has a cell of 1.96 and fills half of it, so the
  // first middle is at -4.9 + 0.98 = -3.92 and the red shows between the bands and at both ends.
  for (int stripe = 0; stripe < 5; ++stripe) {
    auto* band = Kit::Image("Stripe", roof->transform(), {-3.92f + 1.96f * stripe, 0}, {0.98f, 0.7f});
    Theme::SetProp(band, Theme::Prop::Tile, {1, 0.96f, 0.9f, 1});
    band->raycastTarget = false;
  }
  auto* stall = stallRect->gameObject()->AddComponent<Stall>();
  // Empty rects that only mark positions. Both stops share the height -2.6 with the waiting carts
  // and the parking place, so a cart travels level.
  stall->cartStartPosition = Kit::Rect("CartStart", stallRect, {-6, -2.6f}, {0.1f, 0.1f});
  stall->cartCenterPosition = Kit::Rect("CartCenter", stallRect, {0, -2.6f}, {0.1f, 0.1f});
  for (int d = 0; d < 2; ++d) {
    // Each drawer is 6 wide with its middle 3.2 from the stall's, so the two cover -6.2 to -0.2
    // and 0.2 to 6.2, just the width of the counter.
    auto* drawerRect =
        Kit::Rect("Drawer_" + std::to_string(d), stallRect, {d == 0 ? -3.2f : 3.2f, 1.2f}, {6, 2});
    // Three places 1.9 apart and as large as a pile template (1.7 by 1.5), which leaves a gap of
    // 0.2 between neighbours.
    for (int p = 0; p < 3; ++p)
      Kit::Rect("Pos_" + std::to_string(p), drawerRect, {-1.9f + 1.9f * p, 0}, {1.7f, 1.5f});
    auto* drawer = drawerRect->gameObject()->AddComponent<Drawer>();
    // Every drawer of every stall is given the same list of three templates, one for each kind.
    drawer->pileOfFruits = piles;
    stall->drawers.emplace_back(drawer);
  }
  return stall;
}

StallGroup* BuildStalls(Engine::RectTransform* world, const std::vector<Engine::Ref<PileOfFruits>>& piles) {
  auto* stallsRect = Kit::Rect("Stalls", world, {}, {1, 1});
  auto* stalls = stallsRect->gameObject()->AddComponent<StallGroup>();
  for (int s = 0; s < kStalls; ++s) stalls->stalls.emplace_back(BuildStall(s, stallsRect, piles));
  auto* marker = Kit::Image("Affordance", world, {}, {1, 1});
  marker->SetColor({1, 1, 0.4f, 0.6f});
  marker->raycastTarget = false;
  Kit::TriggerAnimator(marker->gameObject(), "Affordance", {{"Show", 1, ""}});
  // The marker stays hidden until the idle hint needs it.
  marker->gameObject()->SetActive(false);
  stalls->affordanceObj = marker->gameObject();

  return stalls;
}

// Builds the bubble on the canvas root, not in the world, so its sizes are canvas units and it
// does not move with the street.
BubbleCounter* BuildBubbleCounter(Engine::Transform* root) {
  auto* bubbleRect = Kit::Image("BubbleCounter", root, {0, 150}, {420, 70});
  bubbleRect->raycastTarget = false;
  auto* bubbles = bubbleRect->gameObject()->AddComponent<BubbleCounter>();
  for (auto kind : {FruitType::APPLE, FruitType::LEMON, FruitType::ORANGE}) {
    auto color = FruitToPut(kind, 0).color;
    // Each kind gets its full colour and the same colour at a quarter of the opacity.
    bubbles->fruitSprites.push_back({kind, color, {color.r, color.g, color.b, 0.25f}});
  }
  // One ready-made bubble for each count from 1 to 9, the digits an order may have. They are added
  // in rising order, so the bubble for n fruits sits at index n - 1.
  for (int n = 1; n <= 9; ++n) {
    auto* b = Kit::Rect("Bubble_" + std::to_string(n), bubbleRect->transform(), {}, {420, 70});
    auto* bubble = b->gameObject()->AddComponent<Bubble>();
    for (int i = 0; i < n; ++i) {
      // Centres the row: icons are 40 apart and the first is 20 * (n - 1) left of the middle, so
      // three icons stand at -40, 0 and 40. Nine reach 177 to each side and still fit the width of
      // 420.
      auto* icon = Kit::Image("Icon_" + std::to_string(i), b, {-20.0f * (n - 1) + 40.0f * i, 0}, {34, 34});
      icon->raycastTarget = false;
      bubble->images.emplace_back(icon);
    }
    b->gameObject()->SetActive(false);
    bubbles->bubbles.emplace_back(bubble);
  }
  // Scaled to nothing at the start, so the bubble is out of sight although its object is active.
  bubbleRect->transform()->SetLocalScale(Engine::Vector3::zero());

  return bubbles;
}

Cart* BuildCart(int c, CartGroup* group, Engine::Transform* root) {
  // All carts begin at the same spot, one stall spacing to the left of the first stall.
  auto* image = Kit::Image("Cart_" + std::to_string(c), group->transform(), {-20, -2.6f}, {2.6f, 1.6f});
  Theme::SetProp(image, Theme::Prop::Box, {0.35f, 0.55f, 0.85f, 1});
  auto* cart = image->gameObject()->AddComponent<Cart>();
  cart->collider = image;
  // The fruit drawn in white, for the fruit's colour to tint.
  auto* picture = Kit::Image("Fruit", image->transform(), {-0.6f, 0.2f}, {0.8f, 0.8f});
  picture->raycastTarget = false;
  auto* setter = picture->gameObject()->AddComponent<FruitSpriteSetter>();
  setter->renderer = picture;
  for (auto kind : {FruitType::APPLE, FruitType::LEMON, FruitType::ORANGE})
    setter->spritesPerFruit.push_back({kind, KindPicture(kind)});
  cart->fruitSpriteSetter = setter;
  // A light plate under the number, so that the fruit's colour reads on the cart.
  auto* plate = Kit::Image("NumberPlate", image->transform(), {0.6f, 0.2f}, {0.9f, 0.9f});
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Card, {0.95f, 0.95f, 0.9f, 1});
  // Made after the plate, at the same position, so that the number lies on top of it.
  cart->textMesh = AreaText("Number", image->transform(), root, {0.6f, 0.2f}, 36);
  // Where a thrown fruit lands: just below the cart's upper edge, which is 0.8 above its middle.
  cart->throwingDestinationTransform = Kit::Rect("Landing", image->transform(), {0, 0.7f}, {0.1f, 0.1f});
  cart->animator =
      Kit::TriggerAnimator(image->gameObject(), "Cart",
                           {{"StartMove", 0.3f, ""}, {"StopMove", 0.3f, ""}, {"PutOnFruit", 0.3f, ""}});
  cart->putAllFruitParticle = Kit::Effect("Sparkle", image->transform(), 1);
  return cart;
}

CartGroup* BuildCarts(Engine::RectTransform* world, BubbleCounter* bubbles, Engine::Transform* root) {
  auto* group = Kit::Rect("CartGroup", world, {}, {1, 1})->gameObject()->AddComponent<CartGroup>();
  group->destination = Kit::Rect("Parking", world, {30, -2.6f}, {0.1f, 0.1f});
  // Carts are 2.6 wide, so this spacing leaves 0.4 between two neighbours.
  group->xDistanceBetweenCarts = 3;
  group->bubbleCounter = bubbles;
  group->view = world;
  // The same x at which BuildPosMachine places the checkout; the two numbers belong together.
  group->checkoutX = 40;
  for (int c = 0; c < kStalls; ++c) group->carts.emplace_back(BuildCart(c, group, root));
  return group;
}

PosMachine* BuildPosMachine(Engine::RectTransform* world, Engine::Transform* root) {
  auto* posRect = Kit::Rect("PosMachine", world, {40, 0}, {12, 6});
  auto* pos = posRect->gameObject()->AddComponent<PosMachine>();
  // "Belt" is only the carrier from which the fruits hang. The grey strip seen by the child is
  // "BeltLook", a separate image beside it, so it does not move along with the carrier.
  auto* belt = Kit::Image("Belt", posRect, {4, -1}, {0.1f, 0.1f});
  belt->raycastTarget = false;
  auto* beltLook = Kit::Image("BeltLook", posRect, {1, -1.6f}, {12, 0.5f});
  beltLook->SetColor({0.3f, 0.3f, 0.3f, 1});
  beltLook->raycastTarget = false;
  pos->beltTransform = belt->transform();
  // The belt begins at 4 and ends at -4 with the scanner at 0, so a fruit runs from right to left
  // and passes the scanner halfway.
  pos->destination = Kit::Rect("BeltEnd", posRect, {-4, -1}, {0.1f, 0.1f});
  pos->scannerEffectRenderer = Kit::Image("Scanner", posRect, {0, -0.6f}, {0.3f, 1.6f});
  pos->scannerEffectRenderer->SetColor({1, 0.2f, 0.2f, 0.7f});
  pos->scannerEffectRenderer->raycastTarget = false;
  pos->scannerText = AreaText("ScannerText", posRect, root, {0, 1.5f}, 40);
  auto* fruitTemplate = Kit::Image("BeltFruit", belt->transform(), {}, {0.8f, 0.8f});
  fruitTemplate->raycastTarget = false;
  auto* onPos = fruitTemplate->gameObject()->AddComponent<FruitOnPos>();
  onPos->renderer = fruitTemplate;
  for (auto kind : {FruitType::APPLE, FruitType::LEMON, FruitType::ORANGE})
    onPos->spritesPerFruitList.push_back({kind, {KindPicture(kind)}});
  // Kept inactive because it serves as the template for the belt's fruits and is not to be seen
  // itself.
  fruitTemplate->gameObject()->SetActive(false);
  pos->fruitTemplate = onPos;
  // A fruit is 0.8 wide, so neighbours on the belt keep 0.4 between them.
  pos->fruitsXDistance = 1.2f;
  pos->beltSpeed = 3;
  Kit::TriggerAnimator(posRect->gameObject(), "Belt", {{PosMachine::beltMoveAnimTriggerName, 1, ""}})
      ->runtimeAnimatorController()
      ->AddParameter(PosMachine::beltMoveAnimSpeedMultiplierParamName,
                     Engine::AnimatorControllerParameterType::Float);

  return pos;
}

ZentriExercise::ZentriCounter* BuildCounter(Engine::Transform* root) {
  auto* counterPanel = Kit::Rect("CounterPanel", root, {380, 200}, {170, 76});
  auto* counterPlate = Kit::Image("Plate", counterPanel, {}, {170, 76});
  counterPlate->raycastTarget = false;
  Theme::SetProp(counterPlate, Theme::Prop::Plate, {0.95f, 0.8f, 0.35f, 1});
  auto* current = Kit::Text("Counter", counterPanel, {-25, 0}, {60, 56});
  current->SetFontSize(40);
  // The counter component sits on the text of the current page, not on the panel around it.
  auto* counter = current->gameObject()->AddComponent<ZentriExercise::ZentriCounter>();
  counter->currentText = current;
  counter->totalText = Kit::Text("Total", counterPanel, {25, 0}, {70, 56});
  counter->totalText->SetFontSize(40);

  return counter;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto stage =
      Kit::BuildStage<StemCountSortManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* root = stage.root;
  auto* street = GameObject::Create("Street", root);
  // The street stays inactive until its stalls, carts and checkout are linked, so none of their
  // components is active with fields half filled.
  street->SetActive(false);
  auto* world = Kit::Rect("World", street->transform(), {0, -20}, {1, 1});
  world->SetLocalScale({kUnit, kUnit, 1});

  auto* templates = GameObject::Create("PileTemplates", root);
  // Never switched on here: the templates only need to exist as something to refer to, under a
  // parent that keeps them out of sight.
  templates->SetActive(false);
  std::vector<Engine::Ref<PileOfFruits>> piles;
  for (auto kind : {FruitType::APPLE, FruitType::LEMON, FruitType::ORANGE})
    piles.emplace_back(PileTemplate(kind, templates->transform()));

  auto* stalls = BuildStalls(world, piles);
  auto* bubbles = BuildBubbleCounter(root);
  auto* group = BuildCarts(world, bubbles, root);
  auto* pos = BuildPosMachine(world, root);
  auto* cameraRig = Kit::Rect("MainCameraRig", root, {}, {1, 1});
  group->cameraAnimator = Kit::TriggerAnimator(cameraRig->gameObject(), "Camera",
                                               {{CartGroup::cameraMoveToPosTriggerName, 1.5f, ""}});

  auto* counter = BuildCounter(root);
  auto* hand = Activities::DragSceneKit::HintHand(root);
  street->SetActive(true);

  auto* m = stage.manager;
  m->counter = counter;
  m->cartGroup = group;
  m->stallGroup = stalls;
  m->posMachine = pos;
  m->cursor = hand;
  m->backButton = stage.backButton;
  // Comes last, because the manager relies on the parts assigned above.
  stage.Activate();
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(StemCountSortManager::kSceneName, &BuildScene);
  // Binds the row type to the table's name, so that a page of this game finds its content row.
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemCountsort>("MasterTableZentri2StemCountsort");
}

}  // namespace StemCountSort
