// The flash card's rub-off cover on a 1024 x 1024 picture: a 30-texel stroke (the brush over its
// bounded box and one Apply) beside clearing the same band in a bare RGBA buffer (goal: at most
// 3 x), and the release share beside a plain pass over every second pixel (goal: at most 2 x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "activities/rhyme_matching/flash_cards/FlashCardRemoveImage.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsCard.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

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

}  // namespace
