/*
 * Builds a made-up but internally consistent set of word statistics for a key and remembers it.
 * The first request seeds the generator from the key, draws words from a fixed list and then draws
 * counts for each word. Later requests for that key return the stored model, and the filter
 * arguments play no part.
 */
#include "dashboard/data/programdetail/RandomProgramProgressDetailDataSource.h"

#include <algorithm>

#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Repository::ProgramProgressDetail {

using Model::ProgramProgressDetailModel;
using Model::WordStatisticsModel;

// The list is built on the first call and shared afterwards. Some words occur more than once, such
// as "hop", which is there three times.
const std::vector<std::string>& RandomProgramProgressDetailDataSource::RandomKeywords() {
  static const std::vector<std::string> words = {
      "bug",     "bubble", "web",       "dad",   "duck",     "door",   "fat",      "foot",   "fish",
      "gun",     "egg",    "ghost",     "hop",   "horse",    "hand",   "jam",      "juice",  "jar",
      "kit",     "cat",    "queen",     "live",  "lemon",    "leaf",   "man",      "summer", "mom",
      "net",     "nuts",   "nose",      "pin",   "pen",      "hop",    "run",      "carrot", "red",
      "sit",     "star",   "snow",      "tent",  "toes",     "turtle", "van",      "vase",   "violin",
      "web",     "wind",   "woman",     "zebra", "zipper",   "zoo",    "treasure", "vision", "azure",
      "chair",   "cheese", "chocolate", "she",   "ship",     "sheep",  "tooth",    "bath",   "three",
      "leather", "mother", "this",      "king",  "ring",     "song",   "you",      "onion",  "hallelujah",
      "cat",     "man",    "sad",       "pay",   "day",      "cake",   "end",      "bread",  "friend",
      "bee",     "meat",   "key",       "six",   "pin",      "pig",    "spider",   "sky",    "night",
      "box",     "block",  "hop",       "open",  "bone",     "toe",    "book",     "wolf",   "look",
      "sun",     "monkey", "blood",     "blue",  "shoe",     "fruit",  "toy",      "boy",    "coin",
      "now",     "shout",  "town",      "bird",  "pencil",   "tiger",  "chair",    "pear",   "hair",
      "arm",     "star",   "jar",       "girl",  "birthday", "circle", "door",     "long",   "four",
      "ear",     "deer",   "here",      "cure",  "tour",     "poor"};
  return words;
}

// Inclusive at both ends.
static int Between(int low, int high) { return Engine::Random::Range(low, high + 1); }

Engine::Task<Detail> RandomProgramProgressDetailDataSource::GetAsync(const Model::ProfileProgramID& key,
                                                                     const std::optional<std::string>&, int,
                                                                     std::optional<Engine::DateTime>,
                                                                     std::optional<Engine::DateTime>) {
  if (auto found = generated.find(key); found != generated.end())
    return Engine::Task<>::FromResult(found->second);
  // Seeding comes before the first draw, so the sample follows from the key's hash. Adding,
  // removing or reordering draws below changes the sample each key gets.
  Engine::Random::InitState(key.GetHashCode());
  // A copy, because the loop below erases from it and the shared list must stay whole.
  std::vector<std::string> pool = RandomKeywords();
  // The upper bound is exclusive: the count may be 0, giving a model without words, but never the
  // full list. The pool therefore cannot run empty in the loop.
  const int count = Engine::Random::Range(0, static_cast<int>(pool.size()));
  std::vector<std::string> taken;
  for (int i = 0; i < count; ++i) {
    const int at = Engine::Random::Range(0, static_cast<int>(pool.size()));
    taken.push_back(pool[at]);
    // Erasing the drawn position prevents drawing it again. A word listed twice can still be taken
    // twice, as only one of its positions goes.
    pool.erase(pool.begin() + at);
  }
  std::vector<WordStatisticsModel> words;
  for (auto& word : taken) {
    const int total = Between(0, MaxExposeCount);
    // Each count is bounded by the total on its own, so they need not add up to it: a total of 50
    // may come with 40 text and 30 audio.
    const int text = Between(0, total), audio = Between(0, total), tests = Between(0, total);
    const int correct = Between(0, tests);
    const bool scheduled = Between(0, 1) == 1;
    const bool correctStreak = Engine::Random::Value() > 0.5f;
    // Without a correct streak the length is 0. With one it lies between 1 and the correct count,
    // so 12 correct gives 1 to 12; with 0 correct it is set to 1, since the range from 1 to 0
    // would be empty.
    const int streak = correctStreak ? (correct > 0 ? Between(1, correct) : 1) : 0;
    words.emplace_back(std::move(word), total, text, audio, tests, correct, correctStreak, streak, scheduled);
  }
  auto model = Detail(std::make_shared<ProgramProgressDetailModel>(key.ToString(), std::move(words)));
  // Stored under the key so that the lookup at the top answers the next call with this same model.
  generated.emplace(key, model);
  return Engine::Task<>::FromResult(model);
}

}  // namespace VazDashboard::Repository::ProgramProgressDetail
