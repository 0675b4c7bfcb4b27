/*
 * Builds the colour-match scene in code and hands its parts to the manager. BuildScene lays the
 * map over the screen, hangs houses, piece holders and the hint hand on it, and puts the round
 * banner beside it under the root. Trucks, parking lots and road signs are not made here: the
 * manager gets templates that build one under a given parent. What is placed on the map uses units
 * measured from its centre, so picture, graph, houses and holders must all be made from the same
 * size.
 */
#include "activities/colour/colormatch/ColorMatchScene.h"
#include "activities/common/ActivityStage.h"

#include <memory>
#include <string>

#include "activities/colour/colormatch/ColorMatchGame.h"
#include "activities/colour/colormatch/ColorMatchRoadMap.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

using Lessons::ContentRowLookup;

namespace ColorMatch {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Builds one truck under `parent`; `left` changes nothing but the object's name. The returned root
// carries the MovablePiece, which gets its guide, picture, animator and effects here.
Engine::GameObject* BuildTruck(Engine::Transform* parent, bool left) {
  // Large enough for a small finger to grab and to read from across the room.
  auto* root = Kit::Rect(left ? "TruckLeft" : "TruckRight", parent, {}, {120, 120});
  auto* truck = root->gameObject()->AddComponent<MovablePiece>();
  auto* guide = Kit::Image("Guide", root, {}, {120, 120});
  // Fully transparent, yet the one image of the truck whose raycastTarget is not switched off. It
  // gives the finger a 120 by 120 square to hit, a little more than the 110 by 100 picture.
  guide->SetColor({1, 1, 1, 0});
  // Made before the truck's picture so that it lies under it.
  auto* shadow = Kit::Image("Shadow", root, {4, -44}, {96, 26});
  shadow->raycastTarget = false;
  Theme::SetProp(shadow, Theme::Prop::Shadow, {0.1f, 0.2f, 0.1f, 0.6f});
  auto* image = Kit::Image("Image", root, {}, {110, 100});
  image->raycastTarget = false;
  image->preserveAspect = true;
  truck->guide = guide;
  truck->image = image;
  truck->animator = Kit::TriggerAnimator(
      root->gameObject(), "Truck", {{"move", 0.5f}, {"affordance", 0.5f}, {"idle", 0.5f}, {"wrong", 0.5f}});
  truck->particles = {Kit::Effect("Success", root), Kit::Effect("Fail", root), Kit::Effect("Dust", root)};
  return root->gameObject();
}

// The piece sits on the image's own object, with no separate root as the truck has. It takes no
// touches, so a truck standing over it can still be grabbed.
Engine::GameObject* BuildParkingLot(Engine::Transform* parent) {
  auto* image = Kit::Image("ParkingLot", parent, {}, {74, 74});
  image->raycastTarget = false;
  image->preserveAspect = true;
  auto* piece = image->gameObject()->AddComponent<ParkingLotPiece>();
  piece->image = image;
  return image->gameObject();
}

Engine::GameObject* BuildRoadSign(Engine::Transform* parent) {
  // A board on its post where the road ends, the colour's name written on it in dark ink. The
  // post rises from the road's end beside the bay and the board stands over the bay's top, clear of
  // its rim.
  const Engine::Color board{0.98f, 0.93f, 0.8f, 1};
  auto* sign = Kit::Rect("RoadSign", parent, {}, {112, 56});
  // Centred at 38 with a height of 76, the post runs from 0, the road's end, up to 76, where the
  // board has its centre. The board spans 48 to 104 and, being made later, covers the top of the
  // post.
  auto* post = Kit::Image("Post", sign, {0, 38}, {12, 76});
  post->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  post->SetColor({0.5f, 0.4f, 0.3f, 1});
  post->raycastTarget = false;
  auto* plate = Kit::Image("Board", sign, {-14, 76}, {112, 56});
  Theme::SetProp(plate, Theme::Prop::Plate, board);
  plate->raycastTarget = false;
  auto* piece = sign->gameObject()->AddComponent<RoadSignPiece>();
  piece->text = Kit::Text("Name", plate->transform(), {}, {96, 46});
  piece->text->SetFontSize(30);
  // The label is styled from the same colour as the plate, so a new board colour reaches both.
  Theme::StyleLabel(piece->text.Get(), board);
  return sign->gameObject();
}

// A holder has the map's size and centre, so a piece placed in it uses map units directly. It
// starts inactive, and whatever is built in it stays unseen until the holder is switched on.
Engine::Transform* Holder(const char* name, Engine::Transform* map, Engine::Vector2 size) {
  auto* holder = Kit::Rect(name, map, {}, size);
  holder->gameObject()->SetActive(false);
  return holder;
}

// The town the child sees, over the marker picture the road graph is read from.
MapPathCreator* BuildMap(Engine::Transform* root, Engine::Vector2 size) {
  auto* mapImage = Kit::Image("Map", root, {}, size);
  mapImage->raycastTarget = false;
  // The child sees just the town; the marker picture goes to the path creator as data and is never
  // set as a sprite here.
  mapImage->SetSprite(Engine::Sprite::FromTexture(MakeTownPicture(size)));
  auto* map = mapImage->gameObject()->AddComponent<MapPathCreator>();
  map->mapTexture = MakeRoadMapPicture();
  // The text is made for the same width as the image, so that the nodes fall on the drawn roads. A
  // different width here would shift the trucks off them.
  map->mapDataTextAsset = MakeRoadMapGraphText(size.x);
  map->colors = RoadMapColors();
  return map;
}

// Places the houses by turning map-picture pixels into units from the map's centre. One scale,
// from the width, serves both axes, so the layout is not stretched on a screen that is not 2:1.
// With a width of 2000 the scale is 2, and the spot (600, 300) lands at (2 * 100, 2 * 50) = (200,
// 100).
void BuildHouses(Engine::Transform* mapImage, Engine::Vector2 size) {
  float scale = size.x / kRoadMapWidth;
  const Engine::Color roofs[] = {
      {0.86f, 0.32f, 0.26f, 1}, {0.3f, 0.5f, 0.85f, 1}, {0.95f, 0.62f, 0.2f, 1}, {0.55f, 0.36f, 0.75f, 1}};
  int houseIndex = 0;
  for (auto spot : TownHouseSpots()) {
    Engine::Vector2 at{scale * (spot.x - kRoadMapWidth / 2), scale * (spot.y - kRoadMapHeight / 2)};
    auto* house = Kit::Image("House" + std::to_string(houseIndex), mapImage, at, {78, 78});
    house->raycastTarget = false;
    // The four roofs repeat in order: house 4 takes the first again, as 4 % 4 is 0.
    Theme::SetProp(house, Theme::Prop::House, roofs[houseIndex % 4]);
    ++houseIndex;
  }
}

// The hand stands on the node it shows; its picture points at the truck from beside it.
Common::Cursor* BuildCursor(Engine::Transform* mapImage) {
  auto* handRoot = Kit::Rect("Cursor", mapImage, {}, {70, 70});
  auto* hand = Kit::HandImage("Hand", handRoot, {45, -45}, {70, 70});
  auto* cursor = handRoot->gameObject()->AddComponent<Common::Cursor>();
  cursor->image = hand;

  return cursor;
}

// The round's banner over a dimmed screen.
RoundDisplayer* BuildRoundBanner(Engine::Transform* root, Engine::Vector2 size) {
  auto* bannerRoot = Kit::Rect("RoundDisplayer", root, {}, size);
  auto* banner = bannerRoot->gameObject()->AddComponent<RoundDisplayer>();
  // Made before the labels so that it darkens the screen behind them and not the labels
  // themselves.
  auto* dim = Kit::Image("DimmedBlack", bannerRoot, {}, size);
  dim->SetColor({0, 0, 0, 0.5f});
  dim->gameObject()->SetActive(false);
  banner->dimmedBlack = dim;
  // The order matters: index 0 of `rounds` is the first round's label. Each name is also the text
  // shown, and each label starts hidden.
  for (const char* name : {"Round 1", "Round 2"}) {
    auto* label = Kit::Text(name, bannerRoot, {}, {400, 120});
    label->SetText(name);
    label->gameObject()->SetActive(false);
    banner->rounds.emplace_back(label->gameObject());
  }

  return banner;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto stage = Kit::BuildStage<ZentriColorsMatchManager>(
      {.manager = "GameManager", .canvasFirst = true, .cornerOnTop = false});
  auto* root = stage.root;
  // The map covers the screen, in the canvas's units.
  Engine::Vector2 size = Kit::ScreenInUnits();
  // The map comes first because houses, holders and cursor are its children. The banner is made
  // after it under the same root, and so lies over it.
  auto* map = BuildMap(root, size);
  auto* mapImage = map->transform();
  BuildHouses(mapImage, size);
  auto* lots = Holder("ParkingLots", mapImage, size);
  auto* signs = Holder("RoadSigns", mapImage, size);
  auto* roundOne = Holder("TrucksRoundOne", mapImage, size);
  auto* roundTwo = Holder("TrucksRoundTwo", mapImage, size);
  auto* cursor = BuildCursor(mapImage);
  auto* banner = BuildRoundBanner(root, size);

  auto* gauge = stage.gauge;
  // Read from across the room: the count plate larger, in the top right corner.
  static_cast<Engine::RectTransform*>(gauge->transform())->SetLocalScale({1.4f, 1.4f, 1});

  auto* m = stage.manager;
  m->pathCreator = map;
  m->roundDisplayer = banner;
  m->Cursor = cursor;
  // The left truck is entry 0 and the right one entry 1. The lambdas capture nothing, so the
  // templates can build trucks long after this function has returned.
  m->carPiecesPref = {std::make_shared<Engine::TemplateAsset>(
                          "TruckLeft", [](Engine::Transform* parent) { return BuildTruck(parent, true); }),
                      std::make_shared<Engine::TemplateAsset>(
                          "TruckRight", [](Engine::Transform* parent) { return BuildTruck(parent, false); })};
  // In round order, so entry 0 must stay the first round's holder.
  m->carPiecesParentsPerRound = {Engine::Ref<Engine::Transform>(roundOne),
                                 Engine::Ref<Engine::Transform>(roundTwo)};
  // Each template is paired with the holder its pieces belong in.
  m->parkingLotPieceRef = {std::make_shared<Engine::TemplateAsset>("ParkingLot", &BuildParkingLot), lots};
  m->roadSignPieceRef = {std::make_shared<Engine::TemplateAsset>("RoadSign", &BuildRoadSign), signs};
  m->countingUI = gauge;
  m->backButton = stage.backButton;
  // The gauge, then the back button, over the map and the banner.
  stage.Activate({gauge->transform(), stage.backButton->transform()});
}

// Passes the builder on under the scene's name without running it, and registers the content
// table's row type under the table's name.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriColorMatch>("MasterTableZentriColorMatch");
}

}  // namespace ColorMatch
