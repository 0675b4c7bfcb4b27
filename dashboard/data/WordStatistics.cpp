/*
 * Turns word statistics and vocabulary counts into the models and graph data for display, and
 * supplies them from interchangeable sources. Local sources query the learning records, random
 * ones invent data from a seed, and a mock one returns a fixed list. The sources do their work
 * before returning, so their tasks are already finished or, for the unsupported calls, already
 * failed. The random sources reseed the common generator on each generation, so the number and
 * order of their draws decide the data.
 */
#include "dashboard/data/WordStatistics.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Mappers {

// The arguments are matched by position, and many are neighbouring counts, so two swapped ones
// could compile unnoticed. The order is total, text and audio exposures, quizzes taken and
// correct, the streak flag, its length, and the reteach flag.
Model::WordStatisticsModel WordStatisticsMapper::ToModel(const VeskData::WordStatistics& row) {
  return Model::WordStatisticsModel(row.word, row.exposureTotalCount, row.exposureTextCount, row.exposureAudioCount,
                                    row.quizTotalCount, row.quizCorrectCount, row.correctStreak, row.streakLength,
                                    row.scheduledForReteach);
}

// Gives one model per row in the order of the rows; no rows give an empty list.
std::vector<Model::WordStatisticsModel> WordStatisticsMapper::ToModels(
    const std::vector<VeskData::WordStatistics>& rows) {
  std::vector<Model::WordStatisticsModel> models;
  models.reserve(rows.size());
  for (const auto& row : rows) models.push_back(ToModel(row));
  return models;
}

// Counts of 3, 5 and 8 become the points 3.0, 5.0 and 8.0, the marked indices 0, 1 and 2, and
// three columns. An empty model gives no points and zero columns.
Model::Graph::GraphDataModel VocabularySizeMapper::ToLineDataForTime(const Model::VocabularySizeModel& model) {
  Model::Graph::GraphDataModel graph;
  const auto& counts = model.WordCount();
  for (size_t i = 0; i < counts.size(); ++i) {
    graph.DataPoints.push_back(static_cast<float>(counts[i]));
    graph.HighlightPoints.push_back(static_cast<int>(i));
  }
  graph.ColumnCount = static_cast<int>(counts.size());
  return graph;
}

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::ProgramProgressDetail {

using Model::ProgramProgressDetailModel;
using Model::WordStatisticsModel;

Engine::Task<Detail> LocalProgramProgressDetailDataSource::GetAsync(const Model::ProfileProgramID& key,
                                                                    const std::optional<std::string>& subprogram,
                                                                    int lessonNumber,
                                                                    std::optional<Engine::DateTime> from,
                                                                    std::optional<Engine::DateTime> until) {
  // Lesson number 0 means that no lesson was chosen and is passed on as an absent value; any other
  // number is passed as it is. The subprogram and the two dates go through unchanged.
  const auto rows = veskData->GetWordsStatisticsByProgram(
      key.ProgramID(), subprogram, lessonNumber == 0 ? std::nullopt : std::optional<int32_t>(lessonNumber),
      key.ProfileID(), std::nullopt, from, until);
  // The model is identified by the key's text form, as in the random and mock sources, so callers
  // can treat all three alike.
  return Engine::Task<>::FromResult(
      Detail(std::make_shared<ProgramProgressDetailModel>(key.ToString(), Mappers::WordStatisticsMapper::ToModels(rows))));
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Some words stand in it more than once, "hop" three times for example, so a draw
// without replacement can still yield the same word twice.
const std::vector<std::string>& RandomProgramProgressDetailDataSource::RandomKeywords() {
  static const std::vector<std::string> words = {
      "bug",    "bubble", "web",     "dad",    "duck",     "door",    "fat",    "foot",    "fish",     "gun",
      "egg",    "ghost",  "hop",     "horse",  "hand",     "jam",     "juice",  "jar",     "kit",      "cat",
      "queen",  "live",   "lemon",   "leaf",   "man",      "summer",  "mom",    "net",     "nuts",     "nose",
      "pin",    "pen",    "hop",     "run",    "carrot",   "red",     "sit",    "star",    "snow",     "tent",
      "toes",   "turtle", "van",     "vase",   "violin",   "web",     "wind",   "woman",   "zebra",    "zipper",
      "zoo",    "treasure", "vision", "azure", "chair",    "cheese",  "chocolate", "she", "ship",     "sheep",
      "tooth",  "bath",   "three",   "leather", "mother",  "this",    "king",   "ring",    "song",     "you",
      "onion",  "hallelujah", "cat", "man",    "sad",      "pay",     "day",    "cake",    "end",      "bread",
      "friend", "bee",    "meat",    "key",    "six",      "pin",     "pig",    "spider",  "sky",      "night",
      "box",    "block",  "hop",     "open",   "bone",     "toe",     "book",   "wolf",    "look",     "sun",
      "monkey", "blood",  "blue",    "shoe",   "fruit",    "toy",     "boy",    "coin",    "now",      "shout",
      "town",   "bird",   "pencil",  "tiger",  "chair",    "pear",    "hair",   "arm",     "star",     "jar",
      "girl",   "birthday", "circle", "door",  "long",     "four",    "ear",    "deer",    "here",     "cure",
      "tour",   "poor"};
  return words;
}

// Inclusive at both ends.
static int Between(int low, int high) { return Engine::Random::Range(low, high + 1); }

// Only the key matters here; subprogram, lesson and dates are ignored. The first call for a key
// generates the words and later calls return the same object, so repeated requests agree.
Engine::Task<Detail> RandomProgramProgressDetailDataSource::GetAsync(const Model::ProfileProgramID& key,
                                                                     const std::optional<std::string>&, int,
                                                                     std::optional<Engine::DateTime>,
                                                                     std::optional<Engine::DateTime>) {
  if (auto found = generated.find(key); found != generated.end()) return Engine::Task<>::FromResult(found->second);
  Engine::Random::InitState(key.GetHashCode());
  // A copy, because drawn words are removed from it and the common list must stay whole.
  std::vector<std::string> pool = RandomKeywords();
  // The upper end is excluded, so at least one word is left over. The pool therefore never runs
  // empty during the loop, and each index drawn below has a valid range.
  const int count = Engine::Random::Range(0, static_cast<int>(pool.size()));
  std::vector<std::string> taken;
  for (int i = 0; i < count; ++i) {
    const int at = Engine::Random::Range(0, static_cast<int>(pool.size()));
    taken.push_back(pool[at]);
    // Removing the entry keeps it from being drawn again; the next draw uses the reduced size.
    pool.erase(pool.begin() + at);
  }
  std::vector<WordStatisticsModel> words;
  for (auto& word : taken) {
    // The total is drawn first and caps the text, audio and test counts, and the tests in turn cap
    // the correct answers. A total of 20 with 12 tests allows 0 to 12 correct. Text and audio are
    // drawn independently, so they need not add up to the total.
    const int total = Between(0, MaxExposeCount);
    const int text = Between(0, total), audio = Between(0, total), tests = Between(0, total);
    const int correct = Between(0, tests);
    const bool scheduled = Between(0, 1) == 1;
    const bool correctStreak = Engine::Random::Value() > 0.5f;
    // Without the flag the streak is 0; with it and 4 correct answers it is 1 to 4. The test for
    // zero correct answers keeps Between from being called with a low end of 1 above a high end of
    // 0.
    const int streak = correctStreak ? (correct > 0 ? Between(1, correct) : 1) : 0;
    // The word is moved out of the taken list, which is not read again afterwards.
    words.emplace_back(std::move(word), total, text, audio, tests, correct, correctStreak, streak, scheduled);
  }
  auto model = Detail(std::make_shared<ProgramProgressDetailModel>(key.ToString(), std::move(words)));
  // Stored only once complete, and shared with the caller rather than copied.
  generated.emplace(key, model);
  return Engine::Task<>::FromResult(model);
}

// Returns the same seven words for every request. The key only supplies the model's ID, and the
// filters are ignored.
Engine::Task<Detail> MockProgramProgressDetailDataSource::GetAsync(const Model::ProfileProgramID& key,
                                                                   const std::optional<std::string>&, int,
                                                                   std::optional<Engine::DateTime>,
                                                                   std::optional<Engine::DateTime>) {
  struct Sample {
    const char* word;
    int total, text, audio, tests, correct;
    bool correctStreak;
    int streak;
  };
  static constexpr Sample kSamples[] = {
      {"word1", 50, 25, 25, 0, 0, false, 2},  {"word2", 50, 25, 25, 30, 28, true, 3},
      {"word3", 50, 25, 25, 30, 20, false, 1}, {"word4", 50, 25, 25, 30, 29, true, 5},
      {"word5", 50, 25, 25, 30, 28, true, 8},  {"word6", 0, 0, 0, 0, 0, false, 0},
      {"word7", 0, 0, 0, 0, 0, false, 0},
  };
  std::vector<WordStatisticsModel> words;
  // The last argument is fixed, so no sample word is scheduled for reteaching.
  for (const auto& s : kSamples)
    words.emplace_back(s.word, s.total, s.text, s.audio, s.tests, s.correct, s.correctStreak, s.streak, false);
  return Engine::Task<>::FromResult(
      Detail(std::make_shared<ProgramProgressDetailModel>(key.ToString(), std::move(words))));
}

}  // namespace VazDashboard::Repository::ProgramProgressDetail

namespace VazDashboard::Repository::VocabularySize {

using Model::VocabularySizeModel;
using Models = std::vector<std::shared_ptr<const VocabularySizeModel>>;

// Replaces a null result with an empty model for the same profile, so callers of a successful
// request need no null check and the graph mapper simply gets zero columns.
Engine::Task<std::shared_ptr<const VocabularySizeModel>> VocabularySizeRepository::GetVocabulary(
    const std::string& profileID) {
  // The profile ID is captured by value because the continuation may run after the caller's string
  // is gone.
  return Then(GetAsync(profileID, false), [profileID](const std::shared_ptr<const VocabularySizeModel>& model) {
    return model ? model : std::make_shared<const VocabularySizeModel>(profileID, std::vector<int64_t>{});
  });
}

Engine::Task<std::shared_ptr<const VocabularySizeModel>> LocalVocabularySizeDataSource::GetAsync(
    const std::string& profileID) {
  const auto bins = veskData->GetVocabularyDurationGraphBinned(profileID, ResampleColumnCount, std::nullopt, true);
  // A wrong number of bins is logged but does not fail the request; the copy below brings the
  // result to the expected length.
  if (bins.size() != static_cast<size_t>(ResampleColumnCount))
    Debug::LogWarning(Engine::Format(
        "Unexpected number of bins retrieved from GetVocabularyDurationGraphBinned. Expected {0} but got {1}.",
        ResampleColumnCount, bins.size()));
  std::vector<int64_t> counts(ResampleColumnCount, 0);
  // Copies no more than both sides hold. If ten columns were expected, eight bins would leave two
  // zeros at the end, and twelve would lose their last two.
  std::copy_n(bins.begin(), std::min(bins.size(), counts.size()), counts.begin());
  return Engine::Task<>::FromResult(
      std::shared_ptr<const VocabularySizeModel>(std::make_shared<VocabularySizeModel>(profileID, std::move(counts))));
}

// Both GetAllAsync methods below use this, so the error arrives through the task and is not thrown
// at the call.
static Engine::Task<Models> NotImplemented() {
  return Engine::Task<>::FromException<Models>(
      std::make_exception_ptr(Engine::NotImplementedException("The method or operation is not implemented.")));
}

Engine::Task<Models> LocalVocabularySizeDataSource::GetAllAsync() { return NotImplemented(); }
Engine::Task<Models> RandomVocabularySizeDataSource::GetAllAsync() { return NotImplemented(); }

// Nothing is kept between calls: the seed comes from the profile ID alone, so the same profile
// gets the same curve each time.
Engine::Task<std::shared_ptr<const VocabularySizeModel>> RandomVocabularySizeDataSource::GetAsync(
    const std::string& profileID) {
  Engine::Random::InitState(static_cast<int>(Model::ProfileProgramID::TextHash(profileID)));
  const int start = Engine::Random::Range(Minimum, Maximum);
  // The end is drawn below Minimum and the start from Minimum upwards, so the curve always falls
  // from first to last point.
  const int end = Engine::Random::Range(0, Minimum);
  std::vector<int64_t> counts;
  for (int i = 0; i < 10; ++i) {
    // The share t is 0 at the first point, 0.875 at i = 5 and 0.999 at i = 9, so most of the
    // change comes early. A start of 100 and an end of 20 give 100 first, 30 at i = 5 and 20 last,
    // rounded from 20.08.
    const float t = std::pow(i / 10.0f - 1.0f, 3.0f) + 1.0f;  // cubic ease-out
    counts.push_back(static_cast<int64_t>(std::nearbyint(start + (end - start) * t)));  // halves to even
  }
  return Engine::Task<>::FromResult(
      std::shared_ptr<const VocabularySizeModel>(std::make_shared<VocabularySizeModel>(profileID, std::move(counts))));
}

}  // namespace VazDashboard::Repository::VocabularySize
