// The flash card's rub-off cover on a 1024 x 1024 picture: a 30-texel stroke (the brush over its
// bounded box and one Apply) beside clearing the same band in a bare RGBA buffer (goal: at most
// 3 x), and the release share beside a plain pass over every second pixel (goal: at most 2 x).
// The game's frame with a finger rubbing the front card's cover, beside a bare frame step of as
// many objects (the "ratio" counter; goal: at most 2 x). CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "activities/rhyme_matching/flash_cards/FlashCardRemoveImage.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsCard.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsScene.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BareFrame.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TempFolder.h"

namespace {

using FlashCards::FlashCardRemoveImage;
constexpr int kSize = 1024;
constexpr int kStroke = 30;
constexpr int kWidth = 10;

std::shared_ptr<Engine::Texture2D> Picture() {
  auto texture = Engine::Texture2D::Create(kSize, kSize);
  texture->SetPixels32(std::vector<Engine::Color32>(kSize * kSize, Engine::Color32(128, 128, 128, 255)));
  texture->Apply();
  return texture;
}

// A cover on a card whose manager is in the rubbing stage.
FlashCardRemoveImage* Cover() {
  Engine::Runtime::Reset();
  auto* manager =
      Engine::GameObject::Create("GameManager")->AddComponent<FlashCards::FlashCardsGameManager>();
  manager->SetStage(FlashCards::GameStage::KeywordSelect);
  auto* cardObject = Engine::GameObject::Create("card");
  cardObject->AddComponent<Engine::RectTransform>();
  auto* card = cardObject->AddComponent<FlashCards::FlashCardsCard>();
  card->SetGamemanager(manager);
  auto* holder = Engine::GameObject::Create("CoverHolder", cardObject->transform());
  holder->AddComponent<Engine::RectTransform>();
  auto* coverObject = Engine::GameObject::Create("Cover", holder->transform());
  coverObject->AddComponent<Engine::RectTransform>();
  coverObject->AddComponent<Engine::RawImage>();
  auto* cover = coverObject->AddComponent<FlashCardRemoveImage>();
  cover->card = card;
  card->remove = cover;
  cover->SetImage(Picture());
  cover->AbleTouch(true);
  return cover;
}

// Strokes left to right along rows 2 w apart, so that each one clears fresh texels.
struct StrokePath {
  float x = 0, y = kWidth;
  Engine::Vector2 Next() {
    x += kStroke;
    if (x + kStroke >= kSize) {
      x = kStroke;
      y += 2 * kWidth;
      if (y >= kSize - kWidth) y = kWidth;
    }
    return {x, y};
  }
};

void BM_CoverStrokeOf30Texels(benchmark::State& state) {
  auto* cover = Cover();
  StrokePath path;
  cover->MouseDown({0, path.y}, {});
  float row = path.y;
  for (auto _ : state) {
    auto p = path.Next();
    if (p.y != row) {
      state.PauseTiming();
      // A fresh picture once every row was rubbed; a new press at each row's start.
      if (p.y < row) cover->SetImage(Picture());
      cover->MouseDown({0, p.y}, {});
      row = p.y;
      state.ResumeTiming();
    }
    cover->MouseDrag(p, {});
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_CoverStrokeOf30Texels);

void BM_BareClearOf30Texels(benchmark::State& state) {
  std::vector<Engine::Color32> pixels(kSize * kSize, Engine::Color32(128, 128, 128, 255));
  StrokePath path;
  for (auto _ : state) {
    auto b = path.Next();
    Engine::Vector2 a{b.x - kStroke, b.y};
    for (int j = static_cast<int>(b.y) - kWidth; j < static_cast<int>(b.y) + kWidth; ++j)
      for (int i = std::max(0, static_cast<int>(a.x) - kWidth); i < static_cast<int>(b.x) + kWidth; ++i)
        if (std::fabs(static_cast<float>(j) - b.y) <= kWidth)
          pixels[static_cast<size_t>(j) * kSize + i] = {0, 0, 0, 0};
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_BareClearOf30Texels);

void BM_CoverReleaseShare(benchmark::State& state) {
  auto* cover = Cover();
  // One press and its release: the share is under 80 %, the cover stays.
  cover->MouseDown({500, 500}, {});
  cover->MouseUp();
  for (auto _ : state) benchmark::DoNotOptimize(cover->CalculatePercent2());
  Engine::Runtime::Reset();
}
BENCHMARK(BM_CoverReleaseShare);

void BM_BarePassOverEverySecondPixel(benchmark::State& state) {
  std::vector<Engine::Color32> start(kSize * kSize, Engine::Color32(128, 128, 128, 255)), now = start;
  for (int i = 0; i < 400; ++i) now[static_cast<size_t>(i) * 7] = {0, 0, 0, 0};
  for (auto _ : state) {
    int changed = 0, counted = 0;
    for (size_t i = 0; i < start.size(); i += 2) {
      if (start[i].a == 0) continue;
      ++counted;
      changed += start[i].r != now[i].r || start[i].g != now[i].g || start[i].b != now[i].b ||
                 start[i].a != now[i].a;
    }
    benchmark::DoNotOptimize(changed * 100.0f / counted);
  }
}
BENCHMARK(BM_BarePassOverEverySecondPixel);

using FlashCards::CardState;
using FlashCards::FlashCardsCard;
using FlashCardsManager = FlashCards::FlashCardsGameManager;

constexpr int kFlashKey = 10001;

// Ten cards with sounds and pictures, as the sample row holds them.
std::map<std::string, std::string> FlashRow() {
  const char* words[] = {"cat", "bat", "hat", "rat", "mat", "sun", "bun", "run", "fun", "nun"};
  std::string images, texts, audio;
  for (const char* w : words) {
    images += (images.empty() ? "" : ";") + std::string("fc_pictures/") + w;
    texts += (texts.empty() ? "" : ";") + std::string(w);
    audio += (audio.empty() ? "" : ";") + std::string("fc_") + w;
  }
  return {{"keywordImage", images},
          {"keywordText", texts},
          {"keywordAudio", audio},
          {"effect_sound", "e_flip;e_drop;e_whoosh;e_reveal;e_rub;e_done"},
          {"bg_sound", "bgm"},
          {"guidance_sentence_text", "Pick a card.;Rub it.;Tap a card."},
          {"guidance_sentence_audio", "g_pick;g_rub;g_review"},
          {"intro_sentence", "Let's look at the cards!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// The game opened on its row with the front card turned face up, ready to be rubbed; null when it
// never gets there.
FlashCardsCard* OpenOnAFrontCard(const std::string& dbFile) {
  Engine::Runtime::Reset();
  ActivityTest::PrepareScenes(FlashCards::RegisterScene);
  const std::string folder = "Sounds_rhyme_flashcard/";
  for (const char* name : {"e_flip", "e_drop", "e_whoosh", "e_reveal", "e_rub", "e_done", "bgm", "g_pick",
                           "g_rub", "g_review", "intro"})
    ActivityTest::Voice(folder + name, 0.5f);
  ActivityTest::Voice("Sounds_common/outro", 0.5f);
  for (const char* w : {"cat", "bat", "hat", "rat", "mat", "sun", "bun", "run", "fun", "nun"}) {
    ActivityTest::Voice(folder + "fc_" + w, 0.5f);
    auto texture = Engine::Texture2D::Create(256, 256);
    texture->SetPixels32(std::vector<Engine::Color32>(256 * 256, Engine::Color32(120, 120, 120, 255)));
    texture->Apply();
    Engine::Resources::Register(std::string("fc_pictures/") + w, Engine::Sprite::FromTexture(texture));
  }
  Lessons::LessonSession::SetTutorial(false);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableRhymeFlashcard>(dbFile, "rhyme_flashcard", kFlashKey,
                                                                  FlashRow()))
    return nullptr;
  ActivityTest::OpenScene(FlashCards::kSceneName, 60, kFlashKey);
  auto* m = FlashCardsManager::Instance();
  if (!m || m->refused()) return nullptr;
  if (!ActivityTest::StepUntil([m] { return m->Stage() == FlashCards::GameStage::CardSelect; }))
    return nullptr;
  FlashCardsCard* front = nullptr;
  for (auto& card : m->cardList)
    if (card && card->PosIndex() == FlashCardsManager::frontSlot) front = card.Get();
  if (!front) return nullptr;
  ActivityTest::Tap(ActivityTest::At(front->gameObject()));
  if (!ActivityTest::StepUntil([front] { return front->State() == CardState::FrontAble; }, 3)) return nullptr;
  return front;
}

// A finger held on the front card's cover, stroking across it and back: each frame one move.
void BM_FlashCardRubFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* card = OpenOnAFrontCard(folder / "master.db");
  if (!card) {
    state.SkipWithError("the front card never became rubbable");
    return;
  }
  const Engine::Vector2 centre = ActivityTest::At(card->remove->gameObject());
  const int objects = BenchFrame::ObjectCount();
  Engine::Input::TouchDown(0, centre + Engine::Vector2{-80, -60});
  Engine::Runtime::Step(BenchFrame::kStep);
  long frames = 0;
  int step = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    // Twelve moves across, a row lower, and back.
    const int row = (step / 12) % 8, along = step % 12;
    const float x = (row % 2 == 0 ? -80.0f + along * 13.3f : 80.0f - along * 13.3f);
    Engine::Input::TouchMove(0, centre + Engine::Vector2{x, -60.0f + row * 17});
    ++step;
    Engine::Runtime::Step(BenchFrame::kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  const bool stillRubbing = card->State() == CardState::FrontAble;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
  if (!stillRubbing) {
    state.SkipWithError("the card left the rubbing state under the held finger");
    return;
  }
  state.counters["objects"] = objects;
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_FlashCardRubFrame);

}  // namespace
