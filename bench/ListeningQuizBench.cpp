// The listening quiz's preparation of its game list: 5,000 rows of one stage over 10 keywords
// (one row drawn per keyword, shuffled, the chosen rows edited), beside one bare pass that groups
// the same rows by keyword in a hash map. CPU time per preparation.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "platform/runtime/Random.h"

namespace {

constexpr int kRows = 5000;
constexpr int kKeywords = 10;

Orvane::MasterTableSoundQuizTime::Dictionary Rows() {
  Orvane::MasterTableSoundQuizTime::Dictionary table;
  const char* words[kKeywords] = {"cat", "dog", "sun", "pen", "hat", "map", "bag", "fox", "hen", "pig"};
  for (int i = 0; i < kRows; ++i) {
    Orvane::MasterInfoSoundQuizTime r;
    r.SoundQuizTimeMid = 1 + i;
    r.StageID = 1;
    r.Keyword = words[i % kKeywords];
    r.KeywordImage = "pic_" + r.Keyword;
    r.WrongImages = {r.KeywordImage, "pic_a", "pic_b", "pic_c"};
    r.WrongImagesKeyword = {r.Keyword, "a", "b", "c"};
    r.WrongSound = {"w0", "w1", "w2", "w3"};
    r.Quest1 = {r.Keyword.substr(0, 1)};
    r.Quest1Sound = {"s_" + r.Quest1[0]};
    r.Pool1 = {r.Quest1[0], "x", "y", "z"};
    r.Pool1Sound = {"s0", "s1", "s2", "s3"};
    r.Staticpool1 = {"null"};
    r.Quest2 = {"null"};
    table.Add(r.SoundQuizTimeMid, r);
  }
  return table;
}

void BM_ListeningQuizPreparation(benchmark::State& state) {
  auto table = Rows();
  Engine::Random::InitState(1);
  // The preparation edits its chosen rows in place; after the first pass each one prepares alike.
  ListeningQuiz::QuizTimeSoundGameManager::PrepareGames(table, 1);
  for (auto _ : state) benchmark::DoNotOptimize(ListeningQuiz::QuizTimeSoundGameManager::PrepareGames(table, 1));
}
BENCHMARK(BM_ListeningQuizPreparation);

void BM_BareHashGroupingOfAsManyRows(benchmark::State& state) {
  auto table = Rows();
  for (auto _ : state) {
    std::unordered_map<std::string, std::vector<const Orvane::MasterInfoSoundQuizTime*>> groups;
    for (auto& [key, row] : table)
      if (row.StageID == 1) groups[row.Keyword].push_back(&row);
    benchmark::DoNotOptimize(groups);
  }
}
BENCHMARK(BM_BareHashGroupingOfAsManyRows);

// The preparation draws once per row from the engine's shared generator: that part alone.
void BM_SharedDrawsOfAsManyRows(benchmark::State& state) {
  Engine::Random::InitState(1);
  for (auto _ : state)
    for (int i = 0; i < kRows; ++i) benchmark::DoNotOptimize(Engine::Random::Range(0, kRows / kKeywords));
}
BENCHMARK(BM_SharedDrawsOfAsManyRows);

}  // namespace
