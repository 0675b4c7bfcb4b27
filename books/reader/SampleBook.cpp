#include "books/reader/SampleBook.h"

#include <cmath>
#include <numbers>

#include "activities/common/SceneKit.h"
#include "books/reader/Animations.h"
#include "books/reader/Book.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/CompressedTexture.h"
#include "platform/assets/AudioCodec.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Books {

namespace Kit = Activities::SceneKit;
using Engine::Vector2;

namespace {

constexpr const char* kPrefix = "Assets/AssetBundle/Books/Resources/";
constexpr Vector2 kPageSize{Book::ReferenceWidth, Book::ReferenceHeight};

// Code-made content has no file to read back from: it stays when its last link lets it go.
void Keep(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
  asset->SetHideFlags(Engine::HideFlags::DontUnloadUnusedAsset);
  Engine::Resources::Register(path, std::move(asset));
}

// A page picture: a soft two-colour gradient, encoded as the container's image.
std::vector<uint8_t> Picture(Engine::Color top, Engine::Color bottom, bool alpha, bool jpeg) {
  constexpr int w = 256, h = 144;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color> pixels(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto c = Engine::Color::Lerp(bottom, top, static_cast<float>(y) / (h - 1));
      float dx = (x - w * 0.7f) / 30, dy = (y - h * 0.7f) / 30;
      if (alpha) c.a = dx * dx + dy * dy < 1 ? 1.0f : 0.0f;
      pixels[y * w + x] = c;
    }
  texture->SetPixels(pixels);
  texture->Apply();
  return jpeg ? texture->EncodeToJPG(90) : texture->EncodeToPNG();
}

void Container(const std::string& name, Assets::TextureFlags flags, std::vector<uint8_t> image) {
  auto bytes = Assets::CompressedTexture(flags, std::move(image)).ToBytes();
  Keep("book501/Textures/" + name, std::make_shared<Engine::TextAsset>(name, std::move(bytes)));
}

// A recording: a soft tone of `seconds`, made as a WAV file and read back.
void Recording(const std::string& name, float seconds, float pitch) {
  constexpr int rate = 8000;
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * i / rate));
  auto wav = Engine::AudioCodec::EncodeWav(samples, 1, rate);
  Keep("book501/Sounds/" + name, Engine::AudioCodec::DecodeWav(wav, name));
}

std::string Path(const std::string& tail) { return std::string(kPrefix) + "book501/" + tail; }

Engine::GameObject* PageRoot(Engine::Transform* parent, const std::string& name, const std::string& texture) {
  auto* rect = Kit::Rect(name, parent, {}, kPageSize);
  // Built asleep: the components wake once the whole page exists.
  rect->gameObject()->SetActive(false);
  rect->gameObject()->AddComponent<Engine::RawImage>()->raycastTarget = false;
  auto* page = rect->gameObject()->AddComponent<Pages::BookPage>();
  page->SetPageTexture(Assets::TextureAssetLink(Path("Textures/" + texture + ".bytes")));
  return rect->gameObject();
}

Pages::BookPageText* Sentence(Engine::GameObject* page, const char* text, const std::string& clip,
                              std::vector<Narration::NarratorSentence::Word> words) {
  auto* label = Kit::Text("Sentence", page->transform(), {0, -420}, {1600, 160});
  label->SetFontSize(72);
  label->raycastTarget = true;
  auto* effects = label->gameObject()->AddComponent<Pages::BookTextEffects>();
  effects->SetOutlineQuality(2);
  auto* pageText = label->gameObject()->AddComponent<Pages::BookPageText>();
  pageText->SetNarratorText(text);
  Assets::AudioAssetLink link(Path("Sounds/" + clip + ".wav"));
  Narration::NarratorSentence sentence(&link, std::move(words));
  pageText->SetNarratorSentence(&sentence);
  return pageText;
}

using Word = Narration::NarratorSentence::Word;

Engine::GameObject* BuildPage1(Engine::Transform* parent) {
  auto* page = PageRoot(parent, "Page01", "page01");
  auto* text =
      Sentence(page, "The red hen finds a seed.", "sentence01",
               {Word(0.1f, 0.4f), Word(0.4f, 0.8f, Assets::AudioAssetLink(Path("Sounds/word_red.wav"))),
                Word(0.8f, 1.2f), Word(1.2f, 1.6f), Word(1.6f, 1.8f), Word(1.8f, 2.3f)});
  page->GetComponent<Pages::BookPage>()->SetPageTexts({text});
  page->SetActive(true);
  return page;
}

Engine::GameObject* BuildPage2(Engine::Transform* parent) {
  auto* page = PageRoot(parent, "Page02", "page02");
  auto* text = Sentence(page, "<b>Who</b> will help me?", "sentence02",
                        {Word(0.1f, 0.5f), Word(0.5f, 0.9f), Word(0.9f, 1.3f), Word(1.3f, 1.8f)});
  page->GetComponent<Pages::BookPage>()->SetPageTexts({text});
  // The sun grows when the page is read, with a bell.
  auto* sun = Kit::Rect("Sun", page->transform(), {600, 300}, {300, 300});
  sun->gameObject()->AddComponent<Engine::RawImage>();
  auto* picture = sun->gameObject()->AddComponent<Pages::BookPageImage>();
  picture->SetTexture(Assets::TextureAssetLink(Path("Textures/sun.bytes")));
  picture->SetAlphaHitTestThreshold(0.5f);
  auto* grow = sun->gameObject()->AddComponent<Animation::AnimationScale>();
  grow->playOnStart = true;
  grow->scaleFrom = {0.6f, 0.6f, 1};
  grow->scaleTo = {1, 1, 1};
  grow->SetLength(1.5f);
  auto* bell = sun->gameObject()->AddComponent<Animation::AnimationSound>();
  bell->playOnStart = true;
  bell->audioClip = Assets::AudioAssetLink(Path("Sounds/bell.wav"));
  bell->SetLength(0.5f);
  page->SetActive(true);
  return page;
}

Engine::GameObject* BuildPage3(Engine::Transform* parent) {
  auto* page = PageRoot(parent, "Page03", "page03");
  page->GetComponent<Pages::BookPage>()->SetPageTexts({});
  page->SetActive(true);
  return page;
}

Engine::GameObject* BuildEndPage(Engine::Transform* parent) {
  auto* rect = Kit::Rect("PageEnd", parent, {}, kPageSize);
  rect->gameObject()->SetActive(false);
  rect->gameObject()->AddComponent<Engine::RawImage>()->raycastTarget = false;
  rect->gameObject()->AddComponent<Pages::BookPage>();
  auto* done = Kit::Button("DoneButton", rect, {0, 0}, {400, 200});
  done->onClick.AddListener([] {
    if (auto* book = Book::Instance(); book && book->lastPage) book->lastPage->LastPageClick(true);
  });
  rect->gameObject()->SetActive(true);
  return rect->gameObject();
}

}  // namespace

void RegisterEndPage() {
  Keep(BookAssetLoader::kEndPage, std::make_shared<Engine::TemplateAsset>("PageEnd", &BuildEndPage));
}

std::vector<std::string> SampleBookPages() {
  return {"book501/Pages/Page01", "book501/Pages/Page02", "book501/Pages/Page03"};
}

void RegisterSampleBook() {
  Container("page01", Assets::TextureFlags::None,
            Picture(Engine::Color(0.6f, 0.8f, 1, 1), Engine::Color(0.4f, 0.7f, 0.3f, 1), false, true));
  Container(
      "page02",
      Assets::TextureFlags::HasAlpha | Assets::TextureFlags::UseMipmaps | Assets::TextureFlags::WrapRepeat,
      Picture(Engine::Color(1, 0.85f, 0.6f, 1), Engine::Color(0.8f, 0.5f, 0.3f, 1), false, false));
  Container("page03", Assets::TextureFlags::None,
            Picture(Engine::Color(0.2f, 0.2f, 0.5f, 1), Engine::Color(0.1f, 0.3f, 0.2f, 1), false, false));
  Container(
      "sun",
      Assets::TextureFlags::HasAlpha | Assets::TextureFlags::UseMipmaps | Assets::TextureFlags::WrapRepeat,
      Picture(Engine::Color(1, 0.9f, 0.2f, 1), Engine::Color(1, 0.6f, 0.1f, 1), true, false));
  Recording("sentence01", 2.5f, 220);
  Recording("sentence02", 2.0f, 262);
  Recording("word_red", 0.4f, 330);
  Recording("bell", 0.5f, 880);
  auto pages = SampleBookPages();
  Engine::TemplateAsset::Builder builders[] = {&BuildPage1, &BuildPage2, &BuildPage3};
  for (size_t i = 0; i < pages.size(); ++i)
    Keep(pages[i],
         std::make_shared<Engine::TemplateAsset>(pages[i].substr(pages[i].rfind('/') + 1), builders[i]));
}

}  // namespace VeskBook2::Books
