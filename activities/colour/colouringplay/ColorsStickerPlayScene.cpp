/*
 * Builds the sticker play's scene in code and registers it under the manager's scene name. Order
 * of creation under the stage is drawing order, so later pieces cover earlier ones and take their
 * presses first. Items and stickers are not made here: the manager gets two template functions and
 * clones from them. Its object stays inactive until its fields are set, because activating it is
 * what runs Awake.
 */
#include "activities/colour/colouringplay/ColorsStickerPlayScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/colour/colouringplay/ColorsStickerPlayManager.h"
#include "activities/colour/colouringplay/ScreenShotModule.h"
#include "activities/common/SceneKit.h"
#include "activities/common/StickerBoard.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/assets/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Layout.h"

using Lessons::ContentRowLookup;

namespace Colouring {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Distance between item centres. Items are 128 wide, so 160 leaves a gap of 32.
constexpr float kRowStep = 160;

Engine::Animation* Clips(Engine::GameObject* object,
                         const std::vector<std::pair<std::string, float>>& clips) {
  auto* animation = object->AddComponent<Engine::Animation>();
  // Off, so a clip runs only when it is played by name. The names given here must match those in
  // the play calls.
  animation->playAutomatically = false;
  for (auto& [name, length] : clips) animation->AddClip(Engine::AnimationClip::Create(name, length), name);
  return animation;
}

// A coloured item that is a sticker button: its own image shows the paint, its first child the
// outline; the reminder clip plays on it.
Engine::GameObject* StickerItem(Engine::Transform* parent) {
  auto* color = Kit::Image("StickerButton", parent, {}, {128, 128});
  auto* outline = Kit::Image("Outline", color->transform(), {}, {128, 128});
  // The outline and the ray area let presses through, so they reach the colour image, which
  // carries the button.
  outline->raycastTarget = false;
  auto* ray = Kit::Image("RayArea", color->transform(), {}, {128, 128});
  // Alpha 0 keeps the area unseen; it still serves as the item's rayArea.
  ray->SetColor({1, 1, 1, 0});
  ray->raycastTarget = false;
  auto* item = color->gameObject()->AddComponent<ColoringItem>();
  item->color = color;
  item->outline = outline;
  item->rayArea = ray;
  Clips(color->gameObject(), {{"StickerTnail_Affordance", 0.6f}});
  // Item and button share one object: the frame finds the ColoringItem on the clone's root, and
  // the manager finds the StickersButton on the same child of the row.
  auto* button = color->gameObject()->AddComponent<StickersButton>();
  button->look = StickersButton::Look::ButtonPicture;
  button->forwardToScroll = false;
  button->dropScale = 1.5f;
  // The same constant that the manager resizes the items to, so the button's picture size and the
  // row's agree.
  button->pictureSize = ColorsColoringPlayManager::kItemSize;
  return color->gameObject();
}

// A square sticker with the side of the row's pictures, 128 by 128.
Engine::GameObject* Sticker(Engine::Transform* parent) {
  const float side = ColorsColoringPlayManager::kItemSize;
  return Activities::StickerBoard::MakeSticker(parent, {side, side}, true);
}

// The picture a row without its own background shows: a pale sky over a meadow.
void RegisterSampleBackground() {
  // The path the manager forms for exercise 10001, so that row finds this picture in
  // LoadResources.
  const std::string path = "Colors_Coloring10001/background";
  // A picture already present wins, which also makes a second registration harmless.
  if (Engine::Resources::Load<Engine::Sprite>(path)) return;
  // A tenth of the board's 760 by 300, so the picture fills it without distortion.
  constexpr int w = 76, h = 30;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color> pixels(static_cast<size_t>(w * h));
  // Row 0 is the bottom of the texture. A third of 30 is 10, so rows 0 to 9 become meadow and rows
  // 10 to 29 sky.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y * w + x)] =
          y < h / 3 ? Engine::Color{0.72f, 0.9f, 0.6f, 1} : Engine::Color{0.86f, 0.94f, 1, 1};
  texture->SetPixels(pixels);
  texture->Apply();
  Engine::Resources::Register(path, Engine::Sprite::FromTexture(texture));
}

// Reads the manager's backgroundParent, so that field must be set before this is called.
void BuildSnapshot(ColorsColoringPlayManager* m, Engine::RectTransform* stage) {
  auto* frame = Kit::Rect("PhotoFrame", stage, {}, {750, 450});
  Kit::Image("PhotoBack", frame, {}, {750, 450})->raycastTarget = false;
  auto* photo = Kit::Image("Photo", frame, {}, {700, 400});
  photo->raycastTarget = false;
  // Hiding the frame hides the back and the photo too, as they are its children.
  frame->gameObject()->SetActive(false);
  auto* black = Kit::Image("Black", stage, {}, {1000, 500});
  black->SetColor({0, 0, 0, 0.6f});
  black->gameObject()->SetActive(false);
  auto* white = Kit::Image("White", stage, {}, {1000, 500});
  white->raycastTarget = false;
  white->gameObject()->SetActive(false);
  // The backdrop sits under the photo.
  frame->SetAsLastSibling();
  // Moved after the frame, so the final order from below is black, frame, white, and the white
  // covers the photo.
  white->transform()->SetAsLastSibling();
  // The module sits on an object of its own, so hiding the frame, the black or the white does not
  // switch it off.
  auto* object = Engine::GameObject::Create("ScreenShot");
  auto* module = object->AddComponent<ScreenShotModule>();
  m->screenShot = module;
  module->canvas = stage;
  module->angle = m->backgroundParent;
  module->screenImage = photo;
  module->frame = frame;
  module->black = black;
  module->white = white;
  module->captureSound =
      Engine::Resources::Load<Engine::AudioClip>("Sounds_coloring/coloring/coloring_screenshot_01");
}

}  // namespace

void BuildColorsStickerPlayScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  // The screen's full area, on which the snapshot measures the picture.
  auto* stage = Kit::Rect("Stage", canvas->transform(), {}, {1000, 500});

  auto* board = Kit::Image("Board", stage, {0, 50}, {760, 300});
  board->raycastTarget = false;
  Theme::SetProp(board, Theme::Prop::Frame, {0.72f, 0.5f, 0.28f, 1});

  auto* row = Kit::Image("ItemScroll", stage, {0, -180}, {760, 130});
  Theme::SetProp(row, Theme::Prop::Plate, {0.55f, 0.7f, 0.95f, 1});
  auto* content = Kit::Rect("Content", row->transform(), {}, {740, 128});

  // Made after the board and the row, so a sticker held in it is drawn over both.
  auto* dragLayer = Kit::Rect("DragLayer", stage, {}, {1000, 500});
  auto* trash = Kit::Button("Trash", stage, {440, 150}, {70, 70});
  Clips(trash->gameObject(), {{"TrashAnimationOff", 0.3f}, {"TrashAnimationOn", 0.3f}, {"buttonSize", 0.3f}});
  trash->gameObject()->SetActive(false);
  auto* finish = Kit::Rect("Finish", stage, {440, 50}, {80, 80});
  Clips(finish->gameObject(), {{"buttonSize", 0.3f}});
  // Grey star and real button lie on the same spot; the button starts hidden, and the manager's
  // Finish swaps the two.
  auto* finishOff = Kit::Image("FinishOff", finish, {}, {80, 80});
  finishOff->SetSprite(Theme::IconSprite(Theme::Icon::Star));
  finishOff->SetColor({0.6f, 0.6f, 0.6f, 1});
  auto* finishOn = Kit::Button("FinishOn", finish, {}, {80, 80});
  Clips(finishOn->gameObject(), {{"buttonSize", 0.3f}});
  finishOn->gameObject()->SetActive(false);
  // Active from the start and fully transparent: it takes the presses meant for the pieces below
  // it until the manager switches it off.
  auto* block = Kit::Image("Block", stage, {}, {1000, 500});
  block->SetColor({0, 0, 0, 0});
  // Made after the block and so above it, which keeps back usable during the intro and when the
  // exercise has no row.
  auto* back = Kit::BackButton(stage);

  auto* managerObject = Engine::GameObject::Create("GameManager");
  // Awake adds the back listener only if backButton is set, so an object active from here on would
  // miss it.
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<ColorsColoringPlayManager>();
  m->coloringItemRoot = content;
  m->itemTemplate = std::make_shared<Engine::TemplateAsset>("StickerItem", &StickerItem);
  m->stickerTemplate = std::make_shared<Engine::TemplateAsset>("Sticker", &Sticker);
  m->audioClip = Engine::Resources::Load<Engine::AudioClip>("Sounds_coloring/coloring/audio_eff_pen_appear");
  // The same object as coloringItemRoot: the items made under it are the buttons the manager then
  // wires.
  m->buttonParent = content;
  m->tempParent = dragLayer;
  m->backgroundParent = board->rectTransform();
  m->trash = trash->gameObject();
  m->block = block->gameObject();
  // The order is fixed: Finish hides slot 0 and shows slot 1, and the done press shrinks slot 1.
  m->finishButton[0] = finishOff->gameObject();
  m->finishButton[1] = finishOn->gameObject();
  m->backButton = back;
  // Centres the row on 0 for any number of items. Three items stand at -160, 0 and 160; two stand
  // at -80 and 80, which needs the division in float. With no items the loop does not run.
  m->arrange = [content] {
    const int n = content->childCount();
    for (int i = 0; i < n; ++i)
      content->GetChild(i)->SetLocalPosition(
          {(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kRowStep, 0, 0});
  };
  Engine::Ref<ColorsColoringPlayManager> self = m;
  // Number 1 asks whether to delete the stickers and 2 finishes the play; 3, the back press, is
  // wired by the manager itself.
  trash->onClick.AddListener([self] {
    if (self) self->OnClickButton(1);
  });
  finishOn->onClick.AddListener([self] {
    if (self) self->OnClickButton(2);
  });
  BuildSnapshot(m, stage);
  // Last, when the fields and the snapshot module are in place.
  managerObject->SetActive(true);
}

// Must run before the scene is loaded by name. The sample background is registered here too, so it
// is there when the manager's Start looks for it.
void RegisterColorsStickerPlayScene() {
  Engine::SceneManager::RegisterScene(ColorsColoringPlayManager::SceneName, &BuildColorsStickerPlayScene);
  ContentRowLookup::Use<Orvane::MasterTableZentriColorsColoring>("MasterTableZentriColorsColoring");
  RegisterSampleBackground();
}

}  // namespace Colouring
