#include "books/games/SampleGameBook.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "activities/common/SceneKit.h"
#include "books/games/BookGamePuzzle.h"
#include "books/games/BookGameRecording.h"
#include "books/games/BookGameRecordingTemplate.h"
#include "books/reader/Book.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookTextEffects.h"
#include "books/reader/CompressedTexture.h"
#include "books/reader/NarratorSentence.h"
#include "platform/assets/AudioCodec.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/PerWorld.h"
#include "platform/assets/Texture2D.h"
#include "platform/assets/FontAsset.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

namespace Kit = Activities::SceneKit;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr const char* kPrefix = "Assets/AssetBundle/Books/Resources/book502/";
constexpr Vector2 kPageSize{Books::Book::ReferenceWidth, Books::Book::ReferenceHeight};

struct PageContent {
  const char* name;
  GameType kind;
  const char* sentence;
  float seconds;
  Engine::Color top, bottom;
};

const PageContent kPages[] = {
    {"Page01", GameType::Puzzle, "The bee finds a big red flower.", 2.6f, {0.55f, 0.8f, 1, 1}, {0.35f, 0.7f, 0.3f, 1}},
    {"Page02", GameType::Sticker, "Ben puts a ladybird on the leaf.", 2.6f, {0.7f, 0.9f, 1, 1}, {0.3f, 0.6f, 0.25f, 1}},
    {"Page03", GameType::MagicPencil, "Rub the garden to bring back its colours.", 3.0f, {0.9f, 0.9f, 0.75f, 1},
     {0.5f, 0.7f, 0.35f, 1}},
    {"Page04", GameType::AlphabetPuzzle, "B is for bee, F is for flower.", 2.6f, {1, 0.9f, 0.7f, 1}, {0.6f, 0.75f, 0.3f, 1}},
    {"Page05", GameType::Stamp, "Stamp the seeds along the path.", 2.4f, {0.95f, 0.85f, 0.6f, 1}, {0.55f, 0.45f, 0.3f, 1}},
    {"Page06", GameType::Recording, "The sun is warm. The garden is happy.", 3.0f, {1, 0.85f, 0.5f, 1},
     {0.4f, 0.65f, 0.3f, 1}},
};

std::map<GameType, SampleGameBuilder>& Builders() {
  static std::map<GameType, SampleGameBuilder> builders;
  return builders;
}

// Code-made content has no file to read back from: it stays when its last link lets it go.
void Keep(const std::string& path, std::shared_ptr<Engine::Asset> asset) {
  asset->SetHideFlags(Engine::HideFlags::DontUnloadUnusedAsset);
  Engine::Resources::Register(path, std::move(asset));
}

std::string Path(const std::string& tail) { return std::string(kPrefix) + tail; }

// A page picture: a soft gradient with a round sun, as the container's PNG.
void Picture(const std::string& name, Engine::Color top, Engine::Color bottom) {
  constexpr int w = 256, h = 144;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color> pixels(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto c = Engine::Color::Lerp(bottom, top, static_cast<float>(y) / (h - 1));
      float dx = (x - w * 0.2f) / 18, dy = (y - h * 0.78f) / 18;
      if (dx * dx + dy * dy < 1) c = Engine::Color(1, 0.85f, 0.2f, 1);
      pixels[y * w + x] = c;
    }
  texture->SetPixels(pixels);
  texture->Apply();
  auto bytes = Assets::CompressedTexture(Assets::TextureFlags::None, texture->EncodeToPNG()).ToBytes();
  Keep(std::string(kSampleGameBook) + "/Textures/" + name, std::make_shared<Engine::TextAsset>(name, std::move(bytes)));
}

// A recording: a soft tone of `seconds`, made as a WAV file and read back.
std::shared_ptr<Engine::AudioClip> Tone(const std::string& name, float seconds, float pitch) {
  constexpr int rate = 8000;
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * pitch * i / rate));
  auto clip = Engine::AudioCodec::DecodeWav(Engine::AudioCodec::EncodeWav(samples, 1, rate), name);
  Keep(std::string(kSampleGameBook) + "/Sounds/" + name, clip);
  return clip;
}

std::shared_ptr<Engine::AudioClip> Sound(const std::string& name) {
  return Engine::Resources::Load<Engine::AudioClip>(std::string(kSampleGameBook) + "/Sounds/" + name);
}

// The words of a sentence, timed evenly over its recording.
std::vector<Narration::NarratorSentence::Word> Words(const char* text, float seconds) {
  int count = 1;
  for (const char* c = text; *c; ++c) count += *c == ' ';
  std::vector<Narration::NarratorSentence::Word> words;
  float step = (seconds - 0.2f) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) words.emplace_back(0.1f + step * i, 0.1f + step * (i + 1));
  return words;
}

Engine::GameObject* BuildPuzzleTemplate(Engine::Transform* parent) {
  auto child = [](const char* name, Engine::Transform* under, Vector3 at = {}) {
    auto* object = Engine::GameObject::Create(name, under);
    object->AddComponent<Engine::RectTransform>();
    object->transform()->SetLocalPosition(at);
    return object;
  };
  auto* root = child("PuzzleBlock", parent);
  root->SetActive(false);
  auto* block = root->AddComponent<BookGamePuzzleBlock>();
  block->soundClips = {Sound("puzzle_instruction"), Sound("puzzle_opening"), Sound("puzzle_placed"),
                       Sound("puzzle_wrong")};
  auto* frame = Kit::Image("Frame", root->transform(), {}, {1830, 1080});
  frame->SetColor(Engine::Color(1, 1, 1, 0.25f));
  frame->raycastTarget = false;
  block->framePos = frame->gameObject();
  block->framePos->SetActive(false);
  auto* opening = Kit::Image("Opening", root->transform(), {0, 480}, {500, 120});
  opening->raycastTarget = false;
  Kit::Text("Title", opening->transform(), {}, {500, 100})->SetText("Puzzle!");
  block->buttonPos = opening->gameObject();
  block->tutoPos = child("Tuto", root->transform());
  block->blankPos = child("Blanks", root->transform());
  block->puzzlePos = child("Pieces", root->transform());
  block->effPos = child("Effects", root->transform());
  block->piecePos = child("Slots", root->transform());
  for (int cell = 0; cell < BookGamePuzzle::CellCount; ++cell) {
    Vector3 at{(cell % 3 - 1) * 600.f, (1 - cell / 3) * 350.f, 0};
    auto* hole = child("Hole", block->blankPos->transform(), at);
    hole->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.2f, 0.2f, 0.25f, 0.8f));
    hole->GetComponent<Engine::RectTransform>()->SetSizeDelta({580, 330});
    hole->GetComponent<Engine::Image>()->raycastTarget = false;
    auto* outline = child("Outline", hole->transform());
    auto* mark = Kit::Image("Mark", outline->transform(), {}, {600, 350});
    mark->SetColor(Engine::Color(1, 0.9f, 0.3f, 0.6f));
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    hole->SetActive(false);
    auto* piece = child("Piece", block->puzzlePos->transform(), at);
    piece->AddComponent<Engine::Image>()->rectTransform()->SetSizeDelta({580, 330});
    auto* mask = child("Mask", piece->transform());
    child("Picture", mask->transform())->AddComponent<Engine::RawImage>()->raycastTarget = false;
    piece->AddComponent<BookGamePuzzlePiece>();
    piece->SetActive(false);
    child("Effect", block->effPos->transform())->SetActive(false);
  }
  // The scatter slots at the sides, clear of the book's buttons, each turned its own way.
  for (int k = 0; k < BookGamePuzzle::HoleCount; ++k) {
    auto* slot = child("Slot", block->piecePos->transform(), {k < 3 ? -620.f : 620.f, (k % 3 - 1) * 330.f, 0});
    slot->transform()->SetLocalEulerAngles({0, 0, (k % 2 ? -1.f : 1.f) * (10.f + 5.f * k)});
    slot->transform()->SetLocalScale({0.5f, 0.5f, 1});
  }
  return root;
}

void AddPuzzle(Engine::GameObject* page) {
  auto* game = page->AddComponent<BookGamePuzzle>();
  game->touchBlockObject = BuildPuzzleTemplate(page->transform());
}

void AddRecording(Engine::GameObject* page) {
  auto* game = page->AddComponent<BookGameRecording>();
  RecordingTemplateClips clips;
  clips.narration[0] = Sound("lets_record");
  clips.narration[1] = Sound("your_turn");
  clips.narration[2] = Sound("play_your_voice");
  clips.affordance = Sound("affordance");
  clips.count = Sound("count");
  // The mixer belongs to the world whose audio clock moves it.
  static Engine::PerWorld<std::shared_ptr<Engine::AudioMixer>> mixer;
  if (!*mixer) *mixer = MakeVoiceMixer();
  game->touchBlockObject = BuildRecordingTemplate(page->transform(), clips, *mixer);
  game->sentenceAudioClips = {Sound("sentence06")};
  auto* text = Kit::Text("ReadAloud", page->transform(), {0, 330}, {1600, 140});
  text->SetFontSize(72);
  text->SetText(kPages[5].sentence);
  text->gameObject()->SetActive(false);
  game->sentenceTexts = {text};
}

Engine::GameObject* BuildPage(Engine::Transform* parent, const PageContent& content, int index) {
  auto* rect = Kit::Rect(content.name, parent, {}, kPageSize);
  // Built asleep: the components wake once the whole page exists.
  rect->gameObject()->SetActive(false);
  rect->gameObject()->AddComponent<Engine::RawImage>()->raycastTarget = false;
  auto* page = rect->gameObject()->AddComponent<Pages::BookPage>();
  char texture[16];
  std::snprintf(texture, sizeof texture, "page%02d", index + 1);
  page->SetPageTexture(Assets::TextureAssetLink(Path(std::string("Textures/") + texture + ".bytes")));
  auto* label = Kit::Text("Sentence", rect, {0, -440}, {1700, 150});
  label->SetFontSize(68);
  label->raycastTarget = true;
  label->gameObject()->AddComponent<Pages::BookTextEffects>()->SetOutlineQuality(2);
  auto* pageText = label->gameObject()->AddComponent<Pages::BookPageText>();
  pageText->SetNarratorText(content.sentence);
  char clip[16];
  std::snprintf(clip, sizeof clip, "sentence%02d", index + 1);
  Assets::AudioAssetLink link(Path(std::string("Sounds/") + clip + ".wav"));
  Narration::NarratorSentence sentence(&link, Words(content.sentence, content.seconds));
  pageText->SetNarratorSentence(&sentence);
  page->SetPageTexts({pageText});
  if (auto it = Builders().find(content.kind); it != Builders().end() && it->second) it->second(rect->gameObject());
  rect->gameObject()->SetActive(true);
  return rect->gameObject();
}

}  // namespace

void SetSampleGame(GameType kind, SampleGameBuilder builder) { Builders()[kind] = builder; }

std::vector<std::string> SampleGameBookPages() {
  std::vector<std::string> pages;
  for (auto& page : kPages) pages.push_back(std::string(kSampleGameBook) + "/Pages/" + page.name);
  return pages;
}

std::vector<GameType> SampleGameBookKinds() {
  std::vector<GameType> kinds;
  for (auto& page : kPages) kinds.push_back(page.kind);
  return kinds;
}

void RegisterSampleGameBook() {
  if (!Builders().count(GameType::Puzzle)) SetSampleGame(GameType::Puzzle, &AddPuzzle);
  if (!Builders().count(GameType::Recording)) SetSampleGame(GameType::Recording, &AddRecording);
  for (int i = 0; i < 6; ++i) {
    char picture[16], clip[16];
    std::snprintf(picture, sizeof picture, "page%02d", i + 1);
    std::snprintf(clip, sizeof clip, "sentence%02d", i + 1);
    Picture(picture, kPages[i].top, kPages[i].bottom);
    Tone(clip, kPages[i].seconds, 220 + 20.f * i);
  }
  Tone("puzzle_instruction", 1.2f, 392);
  Tone("puzzle_opening", 0.6f, 523);
  Tone("puzzle_placed", 0.3f, 659);
  Tone("puzzle_wrong", 0.3f, 196);
  Tone("lets_record", 1.2f, 440);
  Tone("your_turn", 0.8f, 494);
  Tone("play_your_voice", 1.5f, 587);
  Tone("affordance", 0.4f, 784);
  Tone("count", 0.3f, 880);
  auto pages = SampleGameBookPages();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i)
    Keep(pages[static_cast<size_t>(i)],
         std::make_shared<Engine::TemplateAsset>(kPages[i].name, [i](Engine::Transform* parent) {
           return BuildPage(parent, kPages[i], i);
         }));
}

}  // namespace VeskBook2::Game
