// The scene "Exercise_NumbersColoringPlay", built in code: two cards with their glows and ten card
// backs, the done and back buttons, the picture capture, the coloured character's template, and
// the card fronts and character places of the sample content.
#include "activities/colour/colouringplay/NumbersCardFlipScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/colour/colouringplay/NumbersCardFlipPlay.h"
#include "activities/common/SceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/assets/LazyAssets.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Font.h"

namespace Zentri {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {

constexpr int kBacks = 10;
constexpr float kCardSide = 340;
constexpr float kCardX = 230;

// The numbers of the sample rows: the places of their characters and their card fronts.
struct SampleCards {
  int exercise;
  int left, right;
};
constexpr SampleCards kSamples[] = {{10001, 2, 3}, {10002, 2, 3}};

std::shared_ptr<Engine::Sprite> CardFront(int number) {
  constexpr int n = 128;
  const Engine::Color32 paper{255, 250, 235, 255}, ink{40, 70, 160, 255};
  std::vector<Engine::Color32> pixels(static_cast<size_t>(n * n), paper);
  std::shared_ptr<Engine::Font> font;
  try {
    font = Engine::Font::Default();
  } catch (...) {
    font = nullptr;
  }
  const std::string digits = std::to_string(number);
  const int glyphSize = digits.size() > 1 ? 56 : 80;
  int penX = (n - glyphSize * static_cast<int>(digits.size()) * 3 / 5) / 2;
  for (char digit : digits) {
    Engine::GlyphBitmap glyph;
    if (!font || !font->RasterizeGlyph(static_cast<char32_t>(digit), static_cast<float>(glyphSize), glyph))
      continue;
    const int top = (n - glyph.height) / 2;
    for (int gy = 0; gy < glyph.height; ++gy)
      for (int gx = 0; gx < glyph.width; ++gx) {
        const int x = penX + gx, y = n - 1 - (top + gy);
        if (x < 0 || x >= n || y < 0 || y >= n) continue;
        if (glyph.coverage[static_cast<size_t>(gy * glyph.width + gx)] > 127)
          pixels[static_cast<size_t>(y * n + x)] = ink;
      }
    penX += glyph.width + 6;
  }
  auto texture = Engine::Texture2D::Create(n, n);
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

// `count` places in a grid over a card back.
std::shared_ptr<Engine::TemplateAsset> Places(const std::string& path, int count) {
  return std::make_shared<Engine::TemplateAsset>(path, [path, count](Engine::Transform* parent) {
    auto* root = GameObject::Create(path, parent);
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    const int rows = (count + columns - 1) / columns;
    const float cell = kCardSide * 0.8f / static_cast<float>(std::max(columns, rows));
    for (int i = 0; i < count; ++i) {
      auto* place = GameObject::Create(Engine::Format("Point{0}", i), root->transform());
      const float x = (static_cast<float>(i % columns) - (columns - 1) / 2.0f) * cell;
      const float y = ((rows - 1) / 2.0f - static_cast<float>(i / columns)) * cell;
      place->transform()->SetLocalPosition({x, y, 0});
    }
    return root;
  });
}

void RegisterSampleCards() {
  for (const auto& sample : kSamples) {
    // Painted when a card is first turned up.
    for (int number = 1; number <= kBacks; ++number)
      Engine::RegisterLazyAsset(NumbersColoringPlayManager::FrontSpritePath(sample.exercise, number),
                                [number] { return CardFront(number); });
    for (int side = 0; side < 2; ++side) {
      const auto path = Engine::Format("Numbers_Coloring{0}/Root{1}", sample.exercise, side);
      Engine::Resources::Register(path, Places(path, side == 0 ? sample.left : sample.right));
    }
  }
}

std::shared_ptr<Engine::TemplateAsset> CharacterTemplate() {
  return std::make_shared<Engine::TemplateAsset>("NumbersCharacter", [](Engine::Transform* parent) {
    auto* root = Kit::Rect("Character", parent, {}, {256, 256});
    auto* item = root->gameObject()->AddComponent<Colouring::ColoringItem>();
    item->color = Kit::Image("Color", root, {}, {256, 256});
    item->color->raycastTarget = false;
    item->outline = Kit::Image("Outline", root, {}, {256, 256});
    item->outline->raycastTarget = false;
    item->rayArea = Kit::Image("RayArea", root, {}, {256, 256});
    item->rayArea->SetColor({1, 1, 1, 0});
    item->rayArea->raycastTarget = false;
    return root->gameObject();
  });
}

Engine::Image* Card(const std::string& name, Engine::Transform* parent, float x, Engine::Color color) {
  auto* image = Kit::Image(name, parent, {x, 0}, {kCardSide, kCardSide});
  // A white card face: its colour tints it.
  image->SetSprite(Theme::PropSprite(Theme::Prop::Card));
  image->SetColor(color);
  return image;
}

void BuildCapture(NumbersColoringPlayManager* m, Engine::Transform* canvas) {
  m->capture = BuildCaptureView(canvas);
}

void Build() {
  auto* camera = Kit::OrthographicCamera({0, 0, -10}, 5);

  auto* managerObject = GameObject::Create("NumbersColoringPlayManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<NumbersColoringPlayManager>();
  m->mainCamera = camera;
  auto* canvas = Kit::Canvas("Canvas");
  m->mainCanvas = canvas;
  auto* root = canvas->transform();
  auto* background = Kit::Image("Background", root, {}, {1000, 500});
  Theme::SetDayScene(background, {0.8f, 0.92f, 1, 1});
  background->raycastTarget = false;

  const Engine::Color glowColor{1, 0.85f, 0.2f, 1};
  for (float x : {-kCardX, kCardX}) {
    auto* glow =
        Kit::Image(x < 0 ? "OutglowLeft" : "OutglowRight", root, {x, 0}, {kCardSide + 24, kCardSide + 24});
    glow->SetColor(glowColor);
    glow->raycastTarget = false;
    (x < 0 ? m->outglowLeft : m->outglowRight) = glow->gameObject();
  }
  m->cardLeft = Card("CardLeft", root, -kCardX, Engine::Color::white())->gameObject();
  m->cardRight = Card("CardRight", root, kCardX, Engine::Color::white())->gameObject();
  for (int n = 1; n <= kBacks; ++n) {
    auto* back = Card(Engine::Format("CardBack{0}", n), root, 0, {1, 0.97f, 0.9f, 1});
    back->gameObject()->SetActive(false);
    m->cardBack.emplace_back(back->gameObject());
  }
  m->coloringItemRoot = Kit::Rect("Characters", root, {}, {1000, 500});
  m->itemTemplate = CharacterTemplate();
  m->affordanceSound = "common_alarm";

  m->doneButton = Kit::Button("DoneButton", root, {0, -200}, {100, 60});
  BuildCapture(m, root);
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void RegisterNumbersColoringPlayScene() {
  RegisterSampleCards();
  Engine::SceneManager::RegisterScene(NumbersColoringPlayManager::SceneName, [](Engine::Scene) { Build(); });
}

}  // namespace Zentri
