/*
 * Builds the colouring scenes from code and registers them by scene name. Build creates the
 * manager switched off, lets the helpers hang the sheet, palette, hints and capture view on it,
 * and switches it on last. Painting happens away from the canvas: brush stamps sit around x = 100
 * on a layer of their own, a second camera draws them into the current plane's paint target, and a
 * raw image on the sheet shows that texture. The board variant swaps in its own plane, palette,
 * hint and tutorial classes.
 */
#include "activities/colour/colouring/ColoringScene.h"

#include <string>

#include "activities/colour/colouring/ColoringBrush.h"
#include "activities/colour/colouring/ColoringHints.h"
#include "activities/colour/colouring/ColoringManager.h"
#include "activities/colour/colouring/ColoringPalette.h"
#include "activities/colour/colouring/ColoringPictures.h"
#include "activities/colour/colouring/ColoringPlane.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/ContrastingLabel.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace Colouring {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// The brush camera draws this layer alone and the main camera leaves it out, so new stamps have to
// be on it to reach the paint.
constexpr int kBrushLayer = 21;
// As many as the sample board has rects; the sample pictures use two planes.
constexpr int kPlaneCount = 3;

// Crayon colours by colour value (entry 0 the eraser paints the paint target's white).
const Engine::Color kCrayons[] = {{1, 1, 1, 1},          {0.9f, 0.2f, 0.2f, 1},    {0.2f, 0.4f, 0.9f, 1},
                                  {1, 0.85f, 0.1f, 1},   {0.6f, 0.3f, 0.8f, 1},    {1, 0.55f, 0.1f, 1},
                                  {0.2f, 0.7f, 0.3f, 1}, {1, 0.55f, 0.75f, 1},     {0.55f, 0.35f, 0.2f, 1},
                                  {0.1f, 0.1f, 0.1f, 1}, {0.55f, 0.55f, 0.55f, 1}, {1, 1, 1, 1}};

// A null parent puts the object at the top of the scene, outside the canvas.
GameObject* WorldObject(std::string name, Engine::Transform* parent, Vector3 local) {
  auto* object = GameObject::Create(std::move(name), parent);
  object->transform()->SetLocalPosition(local);
  return object;
}

// Sliced mode makes `size` the drawn size in world units, whatever the sprite's own pixels
// measure. `order` decides what covers what in the paint target: brush 0, clear stamps 1, mask 2.
Engine::SpriteRenderer* Stamp(GameObject* object, std::shared_ptr<Engine::Sprite> sprite,
                              Engine::Vector2 size, int order, Engine::Color color = Engine::Color::white()) {
  object->SetLayer(kBrushLayer);
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  renderer->sortingOrder = order;
  renderer->color = color;
  return renderer;
}

// A white disc that fills its 64 pixel square, with a hard edge: alpha is either 1 or 0. Being
// white, it takes on the colour set on its renderer.
std::shared_ptr<Engine::Sprite> Dot() {
  constexpr int n = 64;
  std::vector<Engine::Color> pixels(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - n / 2.0f, dy = static_cast<float>(y) + 0.5f - n / 2.0f;
      pixels[static_cast<size_t>(y * n + x)] = {1, 1, 1,
                                                dx * dx + dy * dy < (n / 2.0f) * (n / 2.0f) ? 1.0f : 0.0f};
    }
  auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, false);
  texture->SetPixels(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

std::shared_ptr<Engine::Sprite> WhiteSprite() {
  return Engine::Sprite::FromTexture(Engine::Texture2D::whiteTexture());
}

// The hand: "Play" starts the state "ColoringTutorial", which plays 2 s and rests again.
Engine::Animator* HandAnimator(GameObject* object) {
  auto controller = Engine::AnimatorController::Create("ColoringTutorial");
  auto& layer = controller->AddLayer("Base Layer");
  // Added first and without a clip, this is the state the hand rests in.
  layer.AddState("Entry");
  controller->AddParameter("Play", Engine::AnimatorControllerParameterType::Trigger);
  auto& state = layer.AddState("ColoringTutorial", Engine::AnimationClip::Create("ColoringTutorial_Play", 2));
  // An exit time of 1 means one full run of the clip, after which the hand goes back to rest
  // without a further trigger.
  state.AddTransition("Entry").AfterExitTime(1);
  layer.AddAnyStateTransition("ColoringTutorial").When("Play");
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  return animator;
}

// A crayon's place in its row.
constexpr float kCrayonRestX = 144;

// The palette of the Rhyme colouring or of the Zentri kinds without a board: twelve crayons.
template <class Palette>
void BuildPalette(ColoringManager* m, Engine::Transform* canvas) {
  // Both palette classes share this layout, so the class is a template argument; it has to offer
  // OnClickCrayon, palettes and trashes.
  auto* root = Kit::Rect("Palette", canvas, {250, 0}, {300, 480});
  auto* palette = root->gameObject()->AddComponent<Palette>();
  for (int i = 0; i < 12; ++i) {
    // Rows run from 205 down to -202, 37 apart. BuildHints repeats this formula to line its dots
    // up with the crayons, so the two must change together.
    const float y = 205.0f - 37.0f * static_cast<float>(i);
    // The slot takes the taps of its resting and raised crayon.
    auto* slot = Kit::Rect(Engine::Format("Crayon{0}", i), root, {0, y}, {10, 30});
    auto* button = slot->gameObject()->AddComponent<Engine::Button>();
    auto* crayon = Kit::Image("Crayon", slot, {kCrayonRestX, 0}, {70, 30});
    crayon->SetSprite(Theme::PropSprite(Theme::Prop::Crayon));
    crayon->SetColor(kCrayons[i]);
    // The raised crayon is a second image 24 units further left, towards the sheet. One of the
    // pair is shown at a time, and entry 0, the eraser, starts raised.
    auto* up = Kit::Image("CrayonUp", slot, {kCrayonRestX - 24, 0}, {70, 30});
    up->SetSprite(Theme::PropSprite(Theme::Prop::Crayon));
    up->SetColor(kCrayons[i]);
    up->gameObject()->SetActive(i == 0);
    crayon->gameObject()->SetActive(i != 0);
    // The listener holds a reference it can test, so a tap after the palette is gone does nothing.
    Engine::Ref<Palette> self = palette;
    button->onClick.AddListener([self, i] {
      if (self) self->OnClickCrayon(i);
    });
    // The index serves as colour value, as position in kCrayons and as the number passed to
    // OnClickCrayon, so the entries must be added in this order.
    PaletteBase::Palette entry;
    entry.type = i;
    entry.color = kCrayons[i];
    entry.obj = crayon->gameObject();
    entry.obj_up = up->gameObject();
    palette->palettes.push_back(entry);
  }
  // The grey picture and the real button share one spot: index 0 of trashes is the picture, index
  // 1 the button. The button starts hidden, as there is nothing to throw away yet.
  auto* inactive = Kit::Image("TrashInactive", canvas, {-450, -200}, {70, 70});
  inactive->SetSprite(Theme::IconSprite(Theme::Icon::Trash));
  inactive->SetColor({0.6f, 0.6f, 0.6f, 1});
  inactive->raycastTarget = false;
  auto* trash = Kit::Button("TrashButton", canvas, {-450, -200}, {70, 70});
  Theme::SetIcon(trash, Theme::Icon::Trash);
  trash->gameObject()->SetActive(false);
  palette->trashes = {inactive->gameObject(), trash->gameObject()};
  m->trashButton = trash;
  m->palette = palette;
}

// The colours palette: the base entries give the colours; four slots show the eraser and the
// board's colours.
void BuildColorsPalette(ColoringManager* m, Engine::Transform* canvas) {
  // Two sets are built here: twelve hidden entries indexed by colour value, and four visible slots
  // that are tapped.
  auto* root = Kit::Rect("Palette", canvas, {380, 0}, {120, 300});
  auto* palette = root->gameObject()->AddComponent<Zentri::ColorsColoringPalette>();
  // The colours' resting and raised crayons, kept off: the slots take their pictures.
  auto* entries = Kit::Rect("Colors", root, {}, {80, 36});
  // Switching off the parent hides all 24 crayon images at once, while the entries can still refer
  // to them.
  entries->gameObject()->SetActive(false);
  for (int i = 0; i < 12; ++i) {
    PaletteBase::Palette entry;
    entry.type = i;
    entry.color = kCrayons[i];
    // The first pass makes the resting crayon and the second the raised one, each stored in its
    // own field of the entry.
    for (bool raised : {false, true}) {
      auto* crayon =
          Kit::Image(Engine::Format(raised ? "CrayonUp{0}" : "Crayon{0}", i), entries, {}, {80, 36});
      crayon->SetSprite(Theme::PropSprite(Theme::Prop::Crayon));
      crayon->SetColor(kCrayons[i]);
      (raised ? entry.obj_up : entry.obj) = crayon->gameObject();
    }
    palette->palettes.push_back(entry);
  }
  // Slots stand at 90, 30, -30 and -90. crayons, crayonUps and buttons are filled together, so one
  // index means the same slot in all three.
  for (int s = 0; s < 4; ++s) {
    auto* slot =
        Kit::Rect(Engine::Format("Slot{0}", s), root, {0, 90.0f - 60.0f * static_cast<float>(s)}, {100, 44});
    auto* button = slot->gameObject()->AddComponent<Engine::Button>();
    auto* crayon = Kit::Image("Crayon", slot, {10, 0}, {80, 36});
    crayon->SetSprite(Theme::PropSprite(Theme::Prop::Crayon));
    // Slot 0 is the eraser and has its colour from the start; the others show a neutral panel
    // colour until they are given one of the board's colours.
    crayon->SetColor(s == 0 ? kCrayons[0] : Theme::kLightPanel);
    auto* up = Kit::Image("CrayonUp", slot, {-14, 0}, {80, 36});
    up->SetSprite(Theme::PropSprite(Theme::Prop::Crayon));
    up->SetColor(crayon->color());
    crayon->gameObject()->SetActive(s != 0);
    up->gameObject()->SetActive(s == 0);
    palette->crayons.emplace_back(crayon);
    palette->crayonUps.emplace_back(up);
    auto* crayonButton = slot->gameObject()->AddComponent<ColorsColoringCrayonButton>();
    palette->buttons.emplace_back(crayonButton);
    Engine::Ref<Zentri::ColorsColoringPalette> self = palette;
    // The tap hands over the pressed button rather than a number, because a slot's colour depends
    // on the board. Both references are tested first.
    Engine::Ref<ColorsColoringCrayonButton> pressed = crayonButton;
    button->onClick.AddListener([self, pressed] {
      if (self && pressed) self->OnClickCrayon(pressed.Get());
    });
  }
  auto* inactive = Kit::Image("TrashInactive", canvas, {-450, -200}, {70, 70});
  inactive->SetSprite(Theme::IconSprite(Theme::Icon::Trash));
  inactive->SetColor({0.6f, 0.6f, 0.6f, 1});
  inactive->raycastTarget = false;
  auto* trash = Kit::Button("TrashButton", canvas, {-450, -200}, {70, 70});
  Theme::SetIcon(trash, Theme::Icon::Trash);
  trash->gameObject()->SetActive(false);
  palette->trashes = {inactive->gameObject(), trash->gameObject()};
  m->trashButton = trash;
  m->palette = palette;
}

// Builds the sheet on the canvas and, apart from it in the world, the camera and stamps that make
// the paint. The brush, the planes and the manager are then given references to the same few
// objects.
void BuildPainting(ColoringManager* m, Engine::Transform* canvas, bool board) {
  auto* area = Kit::Rect("PaintingArea", canvas, {60, 0}, {320, 320});
  // The sheet's card, its rim showing round the paint.
  auto* back = Kit::Image("PaperBack", area, {}, {380, 380});
  Theme::SetProp(back, Theme::Prop::Card, {0.55f, 0.72f, 0.95f, 1});
  back->raycastTarget = false;
  // The live image takes the touches because ColoringDrawArea is attached to it below; the card
  // and the line art must let them through.
  auto* live = Kit::Rect("Paint", area, {}, {320, 320})->gameObject()->AddComponent<Engine::RawImage>();
  live->raycastTarget = true;
  auto* outline = Kit::Image("LineArt", area, {}, {320, 320});
  outline->raycastTarget = false;
  // Starts hidden; the manager gets the area through m->rect.
  area->gameObject()->SetActive(false);
  m->rect = area;

  auto* cameraObject = WorldObject("BrushCamera", nullptr, {100, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  // Half a height of 5 shows 10 units, and the square paint target makes the view 10 wide too: x
  // from 95 to 105 and y from -5 to 5.
  camera->orthographic = true;
  camera->orthographicSize = 5;
  // Nothing is erased between frames, which is how a moving dot leaves a stroke behind. The paint
  // goes away only when something is drawn over it.
  camera->clearFlags = Engine::CameraClearFlags::Nothing;
  camera->cullingMask = 1 << kBrushLayer;
  camera->depth = -1;
  auto* brushRoot = WorldObject("Brushes", nullptr, {100, 0, 0});
  brushRoot->AddComponent<Engine::AudioSource>();
  // The Zentri brush is used through the base pointer, so the wiring below is the same for both
  // families.
  ColoringBrush* brush = m->family() == ColoringFamily::Rhyme
                             ? brushRoot->AddComponent<ColoringBrush>()
                             : brushRoot->AddComponent<Zentri::ColoringBrush>();
  brush->brushCamera = camera;
  brush->rect = area;
  // 1.25 of the 10 visible units is an eighth of the sheet, or 40 canvas units on the 320 wide
  // area.
  Stamp(WorldObject("Brush", brushRoot->transform(), {}), Dot(), {1.25f, 1.25f}, 0);
  brush->brushes.push_back(brushRoot->transform()->GetChild(0));
  live->gameObject()->AddComponent<ColoringDrawArea>()->brush = brush;
  auto* clear = WorldObject("ClearBrush", nullptr, {100, 0, 0});
  // Twelve units reach one beyond the view on every side, so the stamp covers the whole target.
  // Its order of 1 puts it over the brush dot. It stays off, since while shown it would wipe the
  // paint in each frame.
  Stamp(clear, WhiteSprite(), {12, 12}, 1);
  clear->SetActive(false);
  auto* whiteBase = WorldObject("ClearBrushWhiteBase", nullptr, {100, 0, 0});
  // The same stamp in an off-white, which tells untouched paper from a white that was painted.
  Stamp(whiteBase, WhiteSprite(), {12, 12}, 1, {0.93f, 0.93f, 0.9f, 1});
  whiteBase->SetActive(false);
  auto* maskObject = WorldObject("BrushMask", nullptr, {100, 0, 0});
  // Exactly the size of the view and drawn last. ColoringPlane::Init gives it the plane's mask,
  // whose opaque white covers paint outside the shape and whose clear part lets paint inside it
  // stay.
  auto* mask = Stamp(maskObject, WhiteSprite(), {10, 10}, 2);
  m->brush = brush;
  m->clearBrush = clear;
  m->clearBrushWhiteBase = whiteBase;

  // Beside the area, which is hidden between planes: the planes' routines run on.
  auto* planesRoot = Kit::Rect("Planes", canvas, {60, 0}, {320, 320});
  for (int i = 0; i < kPlaneCount; ++i) {
    auto* planeObject = GameObject::Create(Engine::Format("Plane{0}", i), planesRoot);
    auto* plane = board ? planeObject->AddComponent<Zentri::ColorsColoringPlane>()
                        : planeObject->AddComponent<ColoringPlane>();
    // The planes share one camera, one live image, one outline and one mask, so one plane can be
    // painted at a time; its Init points them at its own textures.
    plane->brushCamera = camera;
    plane->rawImage = live;
    plane->rawImageOutline = outline;
    plane->brushMask = mask;
    auto* body = Kit::Rect("Body", planeObject->transform(), {}, {320, 320})
                     ->gameObject()
                     ->AddComponent<Engine::RawImage>();
    body->raycastTarget = false;
    // Not drawn itself: the body is there to hold the plane's paint material, which
    // ColoringPlane::material hands out.
    body->SetEnabled(false);
    plane->body = body;
    m->planes.emplace_back(plane);
  }
}

// Adds the prompts around the sheet: the dots beside the crayons, the tutorial hand and the
// closing showcase.
void BuildHints(ColoringManager* m, Engine::Transform* canvas, bool board) {
  auto* hints = Kit::Rect("CrayonHints", canvas, {}, {1000, 500});
  ColoringAffordance* affordance = board
                                       ? hints->gameObject()->AddComponent<Zentri::ColorsColoringAffordance>()
                                       : hints->gameObject()->AddComponent<ColoringAffordance>();
  // Starts at 1 because the eraser gets no hint, so images[0] belongs to colour value 1. At x =
  // 330 the dot stands left of the resting crayon, whose edge is at 250 + 144 - 35 = 359.
  for (int i = 1; i < 12; ++i) {
    auto* image = Kit::Image(Engine::Format("Hint{0}", i), hints,
                             {330, 205.0f - 37.0f * static_cast<float>(i)}, {26, 26});
    // A glowing dot beside the crayon to pick.
    Theme::SetProp(image, Theme::Prop::Lamp, Theme::kAccent);
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
    affordance->images.emplace_back(image);
  }
  m->affordance = affordance;

  // The tutorial watches its hand from beside it: the hand is hidden until played.
  auto* tutorialObject = Kit::Rect("Tutorial", canvas, {60, 0}, {90, 90});
  auto* hand = Kit::Image("TutorialHand", tutorialObject, {}, {90, 90});
  hand->raycastTarget = false;
  ColoringTutorial* tutorial =
      board ? tutorialObject->gameObject()->AddComponent<Zentri::ColorsColoringTutorial>()
            : tutorialObject->gameObject()->AddComponent<ColoringTutorial>();
  // Hiding the hand leaves the tutorial component on its parent active, so its routines can go on
  // running.
  tutorial->root = hand->gameObject();
  tutorial->animator = HandAnimator(hand->gameObject());
  hand->gameObject()->SetActive(false);
  m->tutorial = tutorial;

  auto* directionObject = Kit::Rect("Direction3D", canvas, {}, {1000, 500});
  auto* direction = directionObject->gameObject()->AddComponent<ColoringDirection3D>();
  auto* showcase = Kit::Rect("Showcase", directionObject, {}, {1000, 500});
  // The showcase is a child of its own, so it can be shown or hidden without switching off the
  // component that directs it.
  direction->root = showcase->gameObject();
  direction->bg = Kit::Image("ShowcaseBackground", showcase, {}, {1000, 500});
  direction->bg->raycastTarget = false;
  direction->rootModel = Kit::Rect("ModelRoot", showcase, {}, {400, 400});
  // Created beside the showcase and after it, so that it lies over the picture and does not depend
  // on the showcase being visible.
  auto* black = Kit::Image("BlackFade", directionObject, {}, {1000, 500});
  black->SetColor({0, 0, 0, 0.5f});
  black->raycastTarget = false;
  direction->animatorBlack = Kit::TriggerAnimator(black->gameObject(), "BlackFade", {{"Run", 0.5f}});
  black->gameObject()->SetActive(false);
  m->direction3D = direction;
}

void BuildCapture(ColoringManager* m, Engine::Transform* canvas, Zentri::CaptureFamily family) {
  m->capture = Zentri::BuildCaptureView(canvas);
  m->capture->family = family;
}

// The helpers fill in the manager's fields, and some read what earlier ones set: BuildPainting
// asks for the family, and the board's changes below need the affordance and tutorial from
// BuildHints.
void Build(const ColoringKind& kind) {
  auto* camera = Kit::OrthographicCamera({0, 0, -10}, 5);
  // Every layer except the brush layer, so the stamps never show up in the main view.
  camera->cullingMask = ~(1 << kBrushLayer);

  auto* managerObject = GameObject::Create("ColoringManager");
  // Off while it is being wired, so that it does not wake with empty references.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<ColoringManager>(kind);
  auto* canvas = Kit::Canvas("Canvas")->transform();
  // A soft day scene behind the sheet and the crayons, wider than the canvas to fill any screen.
  auto* backdrop = Kit::Image("Backdrop", canvas, {}, {1600, 900});
  Theme::SetDayScene(backdrop, {0.98f, 0.88f, 0.7f, 1});
  backdrop->raycastTarget = false;
  auto* board = Kit::Rect("Board", canvas, {}, {400, 400});
  // The manager's own BoardPos decides the place, over the centre given when the rect is made.
  board->SetLocalPosition(m->BoardPos);
  m->board = board;
  BuildPainting(m, canvas, kind.board);
  // rectRoot is set for the board alone; the other kinds have no rects to hold.
  if (kind.board) {
    auto* rects = Kit::Rect("Rects", canvas, {-100, 0}, {600, 200});
    m->rectRoot = rects;
    BuildColorsPalette(m, canvas);
  } else {
    // Both palettes look alike; the family picks the class that reacts to the taps.
    if (kind.family == ColoringFamily::Rhyme)
      BuildPalette<ColoringPalette>(m, canvas);
    else
      BuildPalette<Zentri::ColoringPalette>(m, canvas);
  }
  BuildHints(m, canvas, kind.board);
  if (kind.board) {
    // No crayon hints: the guide lines of the board are the prompt; the hand starts over the board.
    for (auto& image : m->affordance->images)
      if (image) image->gameObject()->SetActive(false);
    // With the list empty, the affordance has no dot left to light.
    m->affordance->images.clear();
    // The hand moves from the single sheet at x = 60 to the row of rects, whose root is at x =
    // -100.
    m->tutorial->transform()->SetLocalPosition({-100, 0, 0});
  }
  // The colour's word large over the picture, in its colour, haloed where that does not stand out.
  m->colorText = Kit::Text("ColorWord", canvas, {60, 218}, {340, 64});
  m->colorText->SetFontSize(54);
  m->colorText->gameObject()->AddComponent<EngineCore::UI::ContrastingLabel>();
  m->burst = Kit::Effect("Burst", canvas)->gameObject();
  BuildCapture(
      m, canvas,
      kind.family == ColoringFamily::Rhyme ? Zentri::CaptureFamily::Rhyme : Zentri::CaptureFamily::Zentri);
  m->backButton = Kit::BackButton(canvas);
  // Comes last, when the palette, planes, hints, capture view and back button are in place.
  managerObject->SetActive(true);
}

}  // namespace

// Makes the four colouring scenes and their content known to the engine; the scenes themselves are
// built when loaded. Each builder creates its kind afresh and captures nothing, so it does not
// depend on anything here staying alive.
void RegisterScene() {
  RegisterSamplePictures();
  Engine::SceneManager::RegisterScene(ColoringKind::Rhyme().sceneName,
                                      [](Engine::Scene) { Build(ColoringKind::Rhyme()); });
  Engine::SceneManager::RegisterScene(ColoringKind::Numbers().sceneName,
                                      [](Engine::Scene) { Build(ColoringKind::Numbers()); });
  Engine::SceneManager::RegisterScene(ColoringKind::Shapes().sceneName,
                                      [](Engine::Scene) { Build(ColoringKind::Shapes()); });
  Engine::SceneManager::RegisterScene(ColoringKind::Colors().sceneName,
                                      [](Engine::Scene) { Build(ColoringKind::Colors()); });
  // Each master table type is registered under its own name as text, so a row can be looked up by
  // table name; type and text must stay in step.
  ContentRowLookup::Use<Orvane::MasterTableRhymeColoring>("MasterTableRhymeColoring");
  ContentRowLookup::Use<Orvane::MasterTableZentriNumbersColoring>("MasterTableZentriNumbersColoring");
  ContentRowLookup::Use<Orvane::MasterTableZentriShapesColoring>("MasterTableZentriShapesColoring");
  ContentRowLookup::Use<Orvane::MasterTableZentriColorsColoring>("MasterTableZentriColorsColoring");
}

}  // namespace Colouring
