/*
 * Makes the sample book without files: it paints pictures, computes tones and registers them with
 * page templates under resource paths. RegisterSampleBook stores callbacks for the pictures, so
 * painting waits for a request, while the recordings are made at once. The page builders later
 * name the same content through Path, so a name changed in a registration must change in its
 * builder too. Painting runs from PageSubjectSprite, which finds or draws a subject, through
 * SampleSprite, which reads its colours, to PagePicture, which lays the subjects over the day
 * scene.
 */
#include "books/reader/SampleBook.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>

#include "activities/common/SceneKit.h"
#include "books/reader/Animations.h"
#include "books/reader/Book.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/CompressedTexture.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "platform/assets/AudioCodec.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/LazyAssets.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Books {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::Color;
using Engine::Vector2;
using EngineCore::UI::PixelPainter;

namespace {

constexpr const char* kPrefix = "Assets/AssetBundle/Books/Resources/";
constexpr Vector2 kPageSize{Book::ReferenceWidth, Book::ReferenceHeight};

// Code-made content has no file to read back from: it stays when its last link lets it go.
void Keep(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
  asset->SetHideFlags(Engine::HideFlags::DontUnloadUnusedAsset);
  Engine::Resources::Register(path, std::move(asset));
}

// Subjects drawn by code, on a 256 x 256 picture with y up.
void DrawHen(PixelPainter& p) {
  // Later shapes cover earlier ones, so the order of the calls is the depth order: legs and tail
  // come first and the body hides their inner ends.
  const Color body{0.82f, 0.24f, 0.12f, 1}, dark{0.6f, 0.14f, 0.08f, 1}, comb{0.95f, 0.1f, 0.12f, 1};
  const Color beak{1, 0.7f, 0.12f, 1};
  for (float x : {108.0f, 142.0f}) {
    p.Line({x, 14}, {x, 62}, 8, beak);
    p.Line({x, 14}, {x + 18, 8}, 7, beak);
  }
  p.Polygon(std::vector<Vector2>{{58, 132}, {22, 212}, {70, 196}, {104, 138}}, dark);
  p.Polygon(std::vector<Vector2>{{60, 120}, {30, 176}, {84, 160}}, dark);
  p.Ellipse({122, 104}, {86, 64}, body);
  p.Ellipse({168, 134}, {34, 50}, body, -30);
  p.Ellipse({106, 108}, {50, 30}, dark, -12);
  p.Line({80, 104}, {128, 96}, 5, body);
  // The comb goes on before the head, whose circle reaches up to y = 204 and hides the lower parts
  // of these three circles. Painted after the head, they would show as whole balls.
  for (auto [x, y, r] : {std::tuple{172.0f, 204.0f, 13.0f}, {188.0f, 210.0f, 14.0f}, {204.0f, 202.0f, 12.0f}})
    p.Circle({x, y}, r, comb);
  p.Circle({188, 166}, 38, body);
  p.Polygon(std::vector<Vector2>{{218, 174}, {250, 162}, {218, 150}}, beak);
  p.Ellipse({214, 136}, {8, 14}, comb);
  p.Circle({200, 174}, 8, Color::white());
  p.Circle({202, 174}, 4.5f, {0.1f, 0.1f, 0.1f, 1});
}

void DrawSeed(PixelPainter& p) {
  // A larger dark ellipse under a smaller light one with the same centre and tilt leaves a rim,
  // here 8 pixels wide at the ends and sides.
  p.Ellipse({128, 128}, {96, 60}, {0.42f, 0.26f, 0.1f, 1}, 35);
  p.Ellipse({128, 128}, {88, 52}, {0.66f, 0.44f, 0.2f, 1}, 35);
  p.Ellipse({100, 150}, {36, 14}, {0.86f, 0.7f, 0.45f, 0.8f}, 35);
}

void DrawFlower(PixelPainter& p) {
  const Color stem{0.2f, 0.58f, 0.2f, 1};
  p.Line({128, 6}, {128, 150}, 14, stem);
  p.Ellipse({94, 64}, {36, 13}, stem, 30);
  p.Ellipse({162, 92}, {36, 13}, stem, -30);
  for (int i = 0; i < 6; ++i) {
    // Petals stand 60 degrees apart, 48 pixels from the flower's middle: i = 0 gives (176, 180)
    // and i = 3 gives (80, 180). Each has its own dark rim of 4 pixels, so a petal stays distinct
    // where it overlaps the one before.
    float a = static_cast<float>(i) * std::numbers::pi_v<float> / 3;
    Vector2 at{128 + 48 * std::cos(a), 180 + 48 * std::sin(a)};
    p.Circle(at, 40, {0.7f, 0.06f, 0.12f, 1});
    p.Circle(at, 36, {0.92f, 0.16f, 0.2f, 1});
  }
  p.Circle({128, 180}, 30, {1, 0.84f, 0.2f, 1});
  p.Circle({120, 188}, 10, {1, 0.95f, 0.6f, 1});
}

// Paints both insects: `spots` picks the round shell with six dots, and without it the shell is a
// longer oval with a faint highlight. Legs, feelers and head are shared, and the shell is painted
// over the head's lower part.
void DrawBug(PixelPainter& p, Color shell, bool spots) {
  const Color black{0.1f, 0.1f, 0.1f, 1};
  for (float y : {70.0f, 110.0f, 150.0f}) {
    p.Line({128, y}, {24, y - 24}, 7, black);
    p.Line({128, y}, {232, y - 24}, 7, black);
  }
  p.Line({116, 220}, {96, 250}, 5, black);
  p.Line({140, 220}, {160, 250}, 5, black);
  p.Circle({128, 204}, 42, black);
  if (spots) {
    p.Circle({128, 110}, 94, shell);
  } else {
    p.Ellipse({128, 104}, {76, 96}, shell);
    p.Ellipse({100, 140}, {18, 40}, {1, 1, 1, 0.3f}, 10);
  }
  p.Line({128, 196}, {128, 14}, 6, black);
  if (spots)
    for (auto [x, y] : {std::pair{86.0f, 144.0f},
                        {170.0f, 144.0f},
                        {78.0f, 88.0f},
                        {178.0f, 88.0f},
                        {108.0f, 46.0f},
                        {148.0f, 46.0f}})
      p.Circle({x, y}, 16, black);
  p.Circle({110, 226}, 8, Color::white());
  p.Circle({146, 226}, 8, Color::white());
}

void DrawBee(PixelPainter& p) {
  // The wings come before the body so that it covers their roots; their alpha of 0.85 lets a
  // little of the background through.
  p.Ellipse({104, 176}, {40, 56}, {0.85f, 0.95f, 1, 0.85f}, 30);
  p.Ellipse({152, 176}, {40, 56}, {0.85f, 0.95f, 1, 0.85f}, -30);
  p.Ellipse({128, 110}, {92, 64}, {1, 0.8f, 0.1f, 1});
  // The stripes run from y = 60 to 160, which keeps them inside the body: at x = 100 its outline
  // reaches from about 49 to 171.
  for (float x : {100.0f, 144.0f}) p.Line({x, 60}, {x, 160}, 20, {0.12f, 0.1f, 0.08f, 1});
  p.Circle({210, 118}, 30, {0.12f, 0.1f, 0.08f, 1});
  p.Circle({220, 126}, 7, Color::white());
}

void DrawLeaf(PixelPainter& p) {
  p.Ellipse({128, 128}, {110, 56}, {0.22f, 0.6f, 0.2f, 1}, 35);
  // The vein rises 108 over a run of 156, close to 35 degrees, so it follows the leaf's tilt.
  // Change both together.
  p.Line({50, 74}, {206, 182}, 6, {0.55f, 0.82f, 0.35f, 1});
}

void DrawSun(PixelPainter& p) {
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
    Vector2 d{std::cos(a), std::sin(a)};
    // A ray starts 84 from the centre, just outside the disc of radius 78 painted below, and
    // twelve steps of 30 degrees close the circle.
    p.Line({128 + 84 * d.x, 128 + 84 * d.y}, {128 + 120 * d.x, 128 + 120 * d.y}, 16, {1, 0.66f, 0.1f, 1});
  }
  p.Circle({128, 128}, 78, {1, 0.72f, 0.1f, 1});
  p.Circle({128, 128}, 70, {1, 0.86f, 0.2f, 1});
}

void DrawWheat(PixelPainter& p) {
  const Color stalk{0.55f, 0.6f, 0.2f, 1}, ear{0.92f, 0.74f, 0.28f, 1};
  p.Line({128, 0}, {128, 180}, 9, stalk);
  p.Ellipse({104, 70}, {32, 8}, stalk, 35);
  p.Ellipse({152, 110}, {32, 8}, stalk, -35);
  for (int i = 0; i < 5; ++i) {
    // Pairs of grains climb 15 pixels at a time, from y = 176 to 236. A grain is taller than that
    // step, so the pairs overlap into one ear.
    float y = 176 + 15.0f * i;
    p.Ellipse({116, y}, {9, 18}, ear, 30);
    p.Ellipse({140, y}, {9, 18}, ear, -30);
  }
  p.Ellipse({128, 250}, {7, 14}, ear);
}

// A sandy path winding across a wide picture.
void DrawPath(PixelPainter& p) {
  std::vector<Vector2> band;
  int w = p.width(), h = p.height();
  auto wave = [&](float x) { return 18 * std::sin(x / w * 2 * std::numbers::pi_v<float>); };
  // The outline follows the upper edge from left to right and then the lower edge back, so the
  // points form one closed band that doesn't cross itself. The step of 16 divides the width of
  // 1024, so both edges reach the picture's sides.
  for (int x = 0; x <= w; x += 16) band.push_back({static_cast<float>(x), h * 0.72f + wave(x)});
  for (int x = w; x >= 0; x -= 16) band.push_back({static_cast<float>(x), h * 0.22f + wave(x) * 0.6f});
  p.Polygon(band, {0.7f, 0.55f, 0.35f, 1});
  // Moves both edges 8 pixels inward for the lighter fill, which leaves the first colour as a
  // border. Half the height tells the edges apart: at a height of 192 the upper one stays above
  // 120 and the lower one below 54, on either side of 96.
  for (auto& point : band) point.y += point.y > h * 0.5f ? -8 : 8;
  p.Polygon(band, {0.88f, 0.76f, 0.54f, 1});
  for (int i = 0; i < 14; ++i) {
    // The remainder scatters the pebbles by a fixed pattern, so the picture is the same each time.
    // It gives -11 to 11, doubled to at most 22 pixels: i = 1 gives 37 % 23 - 11 = 3, a shift of 6
    // up.
    float x = 30 + (w - 60) * i / 13.0f, y = h * 0.47f + ((i * 37) % 23 - 11) * 2.0f + wave(x) * 0.8f;
    p.Ellipse({x, y}, {7, 5}, {0.62f, 0.58f, 0.52f, 1});
  }
}

// The canvas size belongs to the routine, since most of the drawings use fixed coordinates: a
// routine made for 256 x 256 would not fill a larger canvas.
struct Drawn {
  int width, height;
  std::function<void(PixelPainter&)> draw;
};

const std::map<std::string, Drawn>& DrawnSubjects() {
  // Built on the first call and kept, so the returned reference stays valid for later callers. The
  // table holds routines, not pictures; a picture is painted when PageSubjectSprite calls one.
  static const std::map<std::string, Drawn> drawn{
      {"hen", {256, 256, &DrawHen}},
      {"seed", {256, 256, &DrawSeed}},
      {"flower", {256, 256, &DrawFlower}},
      {"ladybird",
       {256, 256,
        [](PixelPainter& p) {
          DrawBug(p, {0.9f, 0.12f, 0.1f, 1}, true);
        }}},
      {"beetle",
       {256, 256,
        [](PixelPainter& p) {
          DrawBug(p, {0.2f, 0.42f, 0.3f, 1}, false);
        }}},
      {"bee", {256, 256, &DrawBee}},
      {"leaf", {256, 256, &DrawLeaf}},
      {"sun", {256, 256, &DrawSun}},
      {"wheat", {256, 256, &DrawWheat}},
      {"path", {1024, 192, &DrawPath}},
  };
  return drawn;
}

// Keyword pictures the sample's content makes from its emoji, by their bundle paths.
const std::map<std::string, std::vector<std::string>>& KeywordPictures() {
  // The order within a list matters: PageSubjectSprite takes the first path that loads with a
  // readable texture. A subject missing here goes straight to the drawings.
  static const std::map<std::string, std::vector<std::string>> pictures{
      {"bee", {"tracing_words/bee", "t01_quiztime_10001/bee"}},
      {"sun", {"Seasons/sun", "CardMatch10001/sun"}},
  };
  return pictures;
}

// The colour at (u, v) of the sprite, blended from its four nearest texels with their alpha.
Color SampleSprite(const Engine::Sprite& sprite, float u, float v) {
  // Needs a sprite with a readable texture; the callers check this before their pixel loops.
  auto& texture = *sprite.texture();
  auto rect = sprite.textureRect();
  // Texel centres lie at half positions, hence the 0.5. With a rectangle at 0 that is 4 wide, u =
  // 0.5 gives fx = 1.5, so texels 1 and 2 count half each.
  float fx = rect.x + u * rect.width - 0.5f, fy = rect.y + v * rect.height - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  // Neighbours are clamped to the sprite's own rectangle, not to the texture, so that other
  // pictures on the same texture don't bleed in at the edges.
  int xMin = static_cast<int>(rect.x), yMin = static_cast<int>(rect.y);
  int xMax = static_cast<int>(rect.x + rect.width) - 1, yMax = static_cast<int>(rect.y + rect.height) - 1;
  Color sum{0, 0, 0, 0};
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
      Color c = texture.GetPixel(std::clamp(x0 + dx, xMin, xMax), std::clamp(y0 + dy, yMin, yMax));
      // Weighting colour by alpha keeps the hidden colour of clear texels out of the blend, which
      // would otherwise fringe the outline. A caller that wants straight colour must divide by the
      // alpha.
      sum = sum + Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a) * weight;
    }
  return sum;  // premultiplied
}

// The day scene's colour at (u, v) of a page, the scene cut to the page's shape.
Color SceneAt(const Engine::Texture2D& scene, float aspect, float u, float v) {
  // Cuts the scene about its middle instead of stretching it. For a square page and a scene twice
  // as wide as high, u runs from 0.25 to 0.75 and v keeps its full range.
  float sceneAspect = static_cast<float>(scene.width()) / static_cast<float>(scene.height());
  if (aspect < sceneAspect)
    u = 0.5f + (u - 0.5f) * aspect / sceneAspect;
  else
    v = 0.5f + (v - 0.5f) * sceneAspect / aspect;
  return scene.GetPixelBilinear(u, v);
}

std::vector<uint8_t> Encode(const std::shared_ptr<Engine::Texture2D>& texture, bool jpeg) {
  // JPEG stores no alpha, so it suits opaque pictures only; the sun's picture has to go through
  // PNG to keep its clear corners.
  return jpeg ? texture->EncodeToJPG(90) : texture->EncodeToPNG();
}

// A page's picture, painted and packed when the book first asks for it.
void Container(const std::string& name, Assets::TextureFlags flags,
               std::function<std::vector<uint8_t>()> image) {
  // The callback outlives this call, so it owns copies of the name and flags and the moved
  // painter. The flags are packed with the image because TextureManager::ConvertTexture reads them
  // back to choose the format, mipmaps and wrapping.
  Engine::RegisterLazyAsset("book501/Textures/" + name, [name, flags, image = std::move(image)] {
    auto bytes = Assets::CompressedTexture(flags, image()).ToBytes();
    auto asset = std::make_shared<Engine::TextAsset>(name, std::move(bytes));
    asset->SetHideFlags(Engine::HideFlags::DontUnloadUnusedAsset);
    return asset;
  });
}

// A recording: a soft tone of `seconds`, made as a WAV file and read back.
void Recording(const std::string& name, float seconds, float pitch) {
  constexpr int rate = 8000;
  // One channel at 8000 samples a second: 2.5 seconds make 20000 samples. The factor of 0.2 below
  // keeps the wave well within the range of -1 to 1.
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * i / rate));
  auto wav = Engine::AudioCodec::EncodeWav(samples, 1, rate);
  Keep("book501/Sounds/" + name, Engine::AudioCodec::DecodeWav(wav, name));
}

// Links carry the full path with an extension, while registration uses the short form: the bell is
// linked as "Assets/AssetBundle/Books/Resources/book501/Sounds/bell.wav" but registered as
// "book501/Sounds/bell".
std::string Path(const std::string& tail) { return std::string(kPrefix) + "book501/" + tail; }

// Returns the page still inactive. The builder adds its sentences and pictures and must then call
// SetActive(true), or the page stays asleep.
Engine::GameObject* PageRoot(Engine::Transform* parent, const std::string& name, const std::string& texture) {
  auto* rect = Kit::Rect(name, parent, {}, kPageSize);
  // Built asleep: the components wake once the whole page exists.
  rect->gameObject()->SetActive(false);
  // The background covers the whole page, so it is kept from taking touches meant for what lies on
  // it.
  rect->gameObject()->AddComponent<Engine::RawImage>()->raycastTarget = false;
  auto* page = rect->gameObject()->AddComponent<Pages::BookPage>();
  page->SetPageTexture(Assets::TextureAssetLink(Path("Textures/" + texture + ".bytes")));
  return rect->gameObject();
}

// `words` holds one time span for each spoken word, in reading order, measured from the start of
// the clip. `clip` must be a name given to Recording.
Pages::BookPageText* Sentence(Engine::GameObject* page, const char* text, const std::string& clip,
                              std::vector<Narration::NarratorSentence::Word> words) {
  auto* label = Kit::Text("Sentence", page->transform(), {0, -420}, {1600, 160});
  label->SetFontSize(72);
  // Unlike the background, the sentence has to receive touches.
  label->raycastTarget = true;
  auto* effects = label->gameObject()->AddComponent<Pages::BookTextEffects>();
  effects->SetOutlineQuality(2);
  effects->SetOutlineSize(kSentenceOutlineSize);
  auto* pageText = label->gameObject()->AddComponent<Pages::BookPageText>();
  // White words read on the page's light pictures only inside a dark ring.
  pageText->outlineColor = kSentenceOutline;
  pageText->SetNarratorText(text);
  Assets::AudioAssetLink link(Path("Sounds/" + clip + ".wav"));
  Narration::NarratorSentence sentence(&link, std::move(words));
  pageText->SetNarratorSentence(&sentence);
  return pageText;
}

using Word = Narration::NarratorSentence::Word;

Engine::GameObject* BuildPage1(Engine::Transform* parent) {
  auto* page = PageRoot(parent, "Page01", "page01");
  // Six words need six spans. Each starts where the one before ends, and the last ends at 2.3,
  // inside the recording of 2.5 seconds. Only the second word, "red", has a recording of its own.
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
  // The bold tags are markup and not words, so four spans match the four words; the last ends at
  // 1.8 in a recording of 2.0 seconds.
  auto* text = Sentence(page, "<b>Who</b> will help me?", "sentence02",
                        {Word(0.1f, 0.5f), Word(0.5f, 0.9f), Word(0.9f, 1.3f), Word(1.3f, 1.8f)});
  page->GetComponent<Pages::BookPage>()->SetPageTexts({text});
  // The sun grows when the page is read, with a bell.
  auto* sun = Kit::Rect("Sun", page->transform(), {600, 300}, {300, 300});
  sun->gameObject()->AddComponent<Engine::RawImage>();
  auto* picture = sun->gameObject()->AddComponent<Pages::BookPageImage>();
  picture->SetTexture(Assets::TextureAssetLink(Path("Textures/sun.bytes")));
  // Hits are judged by the picture's alpha, so the clear corners around the disc don't count as
  // the sun. This needs pixels that can be read, which ConvertTexture preserves.
  picture->SetAlphaHitTestThreshold(0.5f);
  auto* grow = sun->gameObject()->AddComponent<Animation::AnimationScale>();
  // Both animations have playOnStart set, so the bell accompanies the growth. The picture starts
  // at 0.6 of its size, 180 of 300 units, and reaches full size after a length of 1.5.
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
  // An empty list marks a page with nothing to narrate; the page shows its picture alone.
  page->GetComponent<Pages::BookPage>()->SetPageTexts({});
  page->SetActive(true);
  return page;
}

Engine::GameObject* BuildEndPage(Engine::Transform* parent) {
  // Built like PageRoot's pages, asleep until complete, but without a texture link, since the
  // closing page has no picture of its own.
  auto* rect = Kit::Rect("PageEnd", parent, {}, kPageSize);
  rect->gameObject()->SetActive(false);
  rect->gameObject()->AddComponent<Engine::RawImage>()->raycastTarget = false;
  rect->gameObject()->AddComponent<Pages::BookPage>();
  auto* done = Kit::Button("DoneButton", rect, {0, 0}, {400, 200});
  // The book is looked up at each press instead of being captured, so the button holds no pointer
  // to a book that may be gone. Without a book or its last page, a press does nothing.
  done->onClick.AddListener([] {
    if (auto* book = Book::Instance(); book && book->lastPage) book->lastPage->LastPageClick(true);
  });
  rect->gameObject()->SetActive(true);
  return rect->gameObject();
}

}  // namespace

std::shared_ptr<Engine::Sprite> PageSubjectSprite(const std::string& name) {
  // Looks in three places, in this order: keyword pictures, drawings, kit characters. A keyword
  // picture that is absent or unreadable is passed over, since callers read pixels, so "bee" and
  // "sun" still end in a drawing.
  if (auto it = KeywordPictures().find(name); it != KeywordPictures().end())
    for (auto& path : it->second)
      if (auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
          sprite && sprite->texture() && sprite->texture()->isReadable())
        return sprite;
  if (auto it = DrawnSubjects().find(name); it != DrawnSubjects().end()) {
    // Each call paints a new picture and nothing is cached here, so a caller that needs it often
    // should keep the result.
    PixelPainter painter(it->second.width, it->second.height);
    it->second.draw(painter);
    return Engine::Sprite::FromTexture(painter.ToTexture());
  }
  return Theme::CharacterSprite(name);
}

std::shared_ptr<Engine::Texture2D> PageSubjectPicture(const std::string& name, int width, int height) {
  auto sprite = PageSubjectSprite(name);
  if (!sprite || !sprite->texture() || !sprite->texture()->isReadable() || width < 1 || height < 1)
    return nullptr;
  auto rect = sprite->textureRect();
  // The smaller ratio makes the whole picture fit, with clear bars on the other sides. The path,
  // 1024 x 192, fitted into 256 x 256 is scaled by 0.25 to 256 x 48 and starts at y0 = 104.
  float scale = std::min(width / rect.width, height / rect.height);
  float w = rect.width * scale, h = rect.height * scale, x0 = (width - w) / 2, y0 = (height - h) / 2;
  std::vector<Color> pixels(static_cast<size_t>(width) * height, Color(0, 0, 0, 0));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float u = (x + 0.5f - x0) / w, v = (y + 0.5f - y0) / h;
      if (u < 0 || u > 1 || v < 0 || v > 1) continue;
      Color c = SampleSprite(*sprite, u, v);
      // SampleSprite returns premultiplied colour but this texture holds straight colour, so the
      // alpha is divided out. Fully clear pixels keep their initial value, which also avoids
      // dividing by zero.
      if (c.a > 0) pixels[static_cast<size_t>(y) * width + x] = Color(c.r / c.a, c.g / c.a, c.b / c.a, c.a);
    }
  auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, false);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

std::shared_ptr<Engine::Texture2D> PagePicture(int width, int height, Color tint,
                                               const std::vector<PageSubject>& subjects) {
  auto scene = Theme::DaySceneSprite(tint);
  float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The plain tint is the fallback: it remains as the background when the theme gives no readable
  // scene.
  std::vector<Color> pixels(static_cast<size_t>(width) * height, tint);
  if (scene && scene->texture() && scene->texture()->isReadable())
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels[static_cast<size_t>(y) * width + x] =
            SceneAt(*scene->texture(), aspect, (x + 0.5f) / width, (y + 0.5f) / height);
  // Puts a premultiplied colour over the pixel. Black at alpha 0.22 keeps 0.78 of what was there.
  // The result is opaque, so the finished picture has no clear parts.
  auto over = [&](int x, int y, Color premultiplied) {
    auto& c = pixels[static_cast<size_t>(y) * width + x];
    float keep = 1 - premultiplied.a;
    c = Color(premultiplied.r + c.r * keep, premultiplied.g + c.g * keep, premultiplied.b + c.b * keep, 1);
  };
  for (auto& subject : subjects) {
    auto sprite = PageSubjectSprite(subject.name);
    // An unknown name or an unreadable picture drops that subject alone; the rest of the page is
    // still painted.
    if (!sprite || !sprite->texture() || !sprite->texture()->isReadable()) continue;
    auto rect = sprite->textureRect();
    if (rect.width <= 0 || rect.height <= 0) continue;
    // Height is a share of the page and width follows from the sprite's shape. The hen on page one
    // is 0.5 * 360 = 180 high and as wide; its foot at 0.42 * 640 = 268.8 puts the left edge at
    // 178.8 and the bottom at 72.
    float h = subject.height * height, w = h * rect.width / rect.height;
    float x0 = subject.foot.x * width - w / 2, y0 = subject.foot.y * height;
    // A soft shadow where it stands on the ground.
    if (subject.name != "sun" && subject.name != "path" && subject.foot.y < 0.3f) {
      // The shadow is a flat ellipse around the foot, painted before the subject so that the
      // subject covers it. At least 2 pixels of half height keep it visible under small things:
      // the seed is 32.4 high and would get only 1.62.
      float cx = subject.foot.x * width, cy = y0 + h * 0.02f, rx = w * 0.38f, ry = std::max(2.0f, h * 0.05f);
      for (int y = std::max(0, static_cast<int>(cy - ry));
           y < std::min(height, static_cast<int>(cy + ry) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(cx - rx));
             x < std::min(width, static_cast<int>(cx + rx) + 1); ++x) {
          // `d` is the squared distance from the middle, 1 on the ellipse's rim, so the darkness
          // falls smoothly from 0.22 to nothing.
          float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry, d = dx * dx + dy * dy;
          if (d < 1) over(x, y, Color(0, 0, 0, 0.22f * (1 - d)));
        }
    }
    // Only the part of the subject's box that lies on the page is visited, so a subject may hang
    // over an edge. The extra row and column take in partly covered pixels, and the test on u and
    // v drops those whose centre is outside.
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(height, static_cast<int>(y0 + h) + 1); ++y)
      for (int x = std::max(0, static_cast<int>(x0)); x < std::min(width, static_cast<int>(x0 + w) + 1);
           ++x) {
        float u = (x + 0.5f - x0) / w, v = (y + 0.5f - y0) / h;
        if (u < 0 || u > 1 || v < 0 || v > 1) continue;
        over(x, y, SampleSprite(*sprite, subject.mirrored ? 1 - u : u, v));
      }
  }
  auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, false);
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

void RegisterEndPage() {
  // Registers the builder and not a built page; the path comes from BookAssetLoader.
  Keep(BookAssetLoader::kEndPage, std::make_shared<Engine::TemplateAsset>("PageEnd", &BuildEndPage));
}

std::vector<std::string> SampleBookPages() {
  // The order is the reading order, and RegisterSampleBook pairs these paths by position with its
  // builders.
  return {"book501/Pages/Page01", "book501/Pages/Page02", "book501/Pages/Page03"};
}

void RegisterSampleBook() {
  constexpr int w = 640, h = 360;
  // The hen finds a seed in a green garden; she asks her friends for help under a lilac sky; the
  // seed has grown into wheat at dusk.
  Container("page01", Assets::TextureFlags::None, [] {
    // An opaque page can be a JPEG, and without HasAlpha it is unpacked to a format without alpha.
    return Encode(PagePicture(w, h, {0.5f, 0.76f, 0.36f, 1},
                              {{"hen", {0.42f, 0.2f}, 0.5f}, {"seed", {0.63f, 0.2f}, 0.09f}}),
                  true);
  });
  Container(
      "page02",
      Assets::TextureFlags::HasAlpha | Assets::TextureFlags::UseMipmaps | Assets::TextureFlags::WrapRepeat,
      [] {
        // Subjects are painted in list order, so the hen, named last, stands in front of the other
        // two.
        return Encode(PagePicture(w, h, {0.78f, 0.52f, 0.86f, 1},
                                  {{"kivo", {0.2f, 0.2f}, 0.42f},
                                   {"tamsin", {0.78f, 0.2f}, 0.42f},
                                   {"hen", {0.5f, 0.2f}, 0.46f}}),
                      false);
      });
  Container("page03", Assets::TextureFlags::None, [] {
    return Encode(PagePicture(w, h, {0.36f, 0.4f, 0.66f, 1},
                              {{"wheat", {0.6f, 0.12f}, 0.55f},
                               {"wheat", {0.68f, 0.12f}, 0.62f},
                               {"wheat", {0.76f, 0.12f}, 0.5f},
                               {"hen", {0.35f, 0.12f}, 0.5f}}),
                  false);
  });
  // The sun has a drawing in this code, so the lookup has something to fall back on when the
  // content has no readable picture.
  Container(
      "sun",
      Assets::TextureFlags::HasAlpha | Assets::TextureFlags::UseMipmaps | Assets::TextureFlags::WrapRepeat,
      [] { return Encode(PageSubjectSprite("sun")->texture(), false); });
  // Lengths must cover the word spans set in the page builders: the spans end at 2.3 and 1.8, each
  // 0.2 before the end of its recording.
  Recording("sentence01", 2.5f, 220);
  Recording("sentence02", 2.0f, 262);
  Recording("word_red", 0.4f, 330);
  Recording("bell", 0.5f, 880);
  auto pages = SampleBookPages();
  // Entry i builds page i. A new page needs both a path in SampleBookPages and a builder here,
  // because the loop runs over the paths and would read past a shorter array.
  Engine::TemplateAsset::Builder builders[] = {&BuildPage1, &BuildPage2, &BuildPage3};
  // The template is named by the part after the last slash: "book501/Pages/Page01" gives "Page01",
  // the name its builder also gives the root.
  for (size_t i = 0; i < pages.size(); ++i)
    Keep(pages[i],
         std::make_shared<Engine::TemplateAsset>(pages[i].substr(pages[i].rfind('/') + 1), builders[i]));
}

}  // namespace VeskBook2::Books
