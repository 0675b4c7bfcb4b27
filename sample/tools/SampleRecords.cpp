#include "sample/tools/SampleRecords.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "records/database/SharedDataManager.h"

namespace SampleRecords {

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

struct Activity {
  const char* id;
  const char* type;
  std::vector<std::string> keywords;
  bool quiz;
};

// Two programs: rhyme over two subprograms, sound over one. Each activity id carries its program,
// subprogram, lesson and type the way the records read them.
const std::vector<Activity>& Activities() {
  static const std::vector<Activity> list = {
      {"activity.launcher.rhyme1-lesson1-song-101.global.2023", "song", {"cat", "hat", "bat"}, false},
      {"activity.launcher.rhyme1-lesson1-rhyme_quiztime-102.global.2023",
       "rhyme_quiztime",
       {"cat", "hat", "bat"},
       true},
      {"activity.launcher.rhyme2-lesson2-rhyme_flashcard-103.global.2023",
       "rhyme_flashcard",
       {"dog", "frog"},
       false},
      {"activity.launcher.rhyme2-lesson2-rhyme_quiztime-104.global.2023", "rhyme_quiztime", {"dog"}, true},
      {"activity.launcher.sound1-lesson1-song-201.global.2023", "song", {"apple", "ant"}, false},
      {"activity.launcher.sound1-lesson1-rhyme_quiztime-202.global.2023",
       "rhyme_quiztime",
       {"apple", "ant"},
       true},
  };
  return list;
}

// The study pages of the sample, as the lesson pages would list them: each page, then its keywords.
class ActivitySeed : public VeskData::ISeed {
 public:
  void ForEach(const std::function<void(const VeskData::Row&)>& row) const override {
    for (const auto& activity : Activities()) {
      row({std::string(activity.id), std::nullopt});
      for (const auto& keyword : activity.keywords) row({std::string(activity.id), keyword});
    }
  }
};

VeskData::Seed CsvFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  return std::make_shared<VeskData::CSVLoader>(text.str());
}

// A small fixed generator, so that every build makes the same study pattern.
class Steps {
 public:
  int Next(int bound) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(bound));
  }

 private:
  uint64_t state_ = 0x5eed;
};

// Whether the child answers a keyword right: the words meant to end proficient almost always, the
// practised ones about half the time.
bool Answer(const std::string& keyword, Steps& steps) {
  static const std::array<const char*, 4> strong = {"cat", "hat", "bat", "apple"};
  for (const char* word : strong)
    if (keyword == word) return steps.Next(10) != 0;
  return steps.Next(2) == 0;
}

}  // namespace

void Make(const std::string& dataFolder, const std::string& resourcesFolder, int64_t nowMs) {
  const fs::path folder = fs::path(dataFolder) / "external";
  fs::create_directories(folder);
  const fs::path file = folder / "lumeno_vaz.sqlite";
  for (const char* side : {"", "-journal", "-wal", "-shm"}) fs::remove(file.string() + side);

  const fs::path resources(resourcesFolder);
  VeskData::SharedDataManager::Seeds seeds;
  seeds.programWords = CsvFile(resources / "programWords.csv");
  seeds.activityWords = std::make_shared<ActivitySeed>();
  seeds.programOrder = CsvFile(resources / "order_program.csv");
  seeds.subprogramOrder = CsvFile(resources / "order_subprogram.csv");
  seeds.activityTypeOrder = CsvFile(resources / "order_activity_type.csv");
  seeds.ipa = CsvFile(resources / "keywordsIPA.csv");
  seeds.phonemes = CsvFile(resources / "phonemes.csv");
  seeds.traceTypes = CsvFile(resources / "Trace_Activities.csv");
  if (!seeds.programWords || !seeds.ipa || !seeds.phonemes)
    throw std::runtime_error("the seed tables are missing from " + resourcesFolder);

  // A child's history is owner-only, as the app keeps it; SQLite's side files take the file's mode.
  fs::permissions(folder, fs::perms::owner_all);
  std::ofstream(file, std::ios::binary).close();
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  VeskData::SharedDataManager db(file.string(), seeds);
  if (!db.CheckSucceeded()) throw std::runtime_error("the records database could not be set up");

  // Seed rows the tables refuse (a repeated key) are the app's own business: only this tool's
  // records must all be written.
  const std::uint64_t seedFailures = db.FailedWrites();
  const std::string profile = kProfileId, user = kUserId, app = kAppId;
  Steps steps;
  // Days from the oldest to today; the child rests about one day in four, never today.
  for (int daysAgo = kDays - 1; daysAgo >= 0; --daysAgo) {
    if (daysAgo > 0 && steps.Next(4) == 0) continue;
    // Today's study starts five hours before the run; older days start in the late afternoon.
    int64_t at = daysAgo == 0 ? nowMs - 5 * kHour : nowMs - daysAgo * kDay - steps.Next(4) * kHour;
    const int sessions = 2 + steps.Next(3);
    for (int s = 0; s < sessions; ++s) {
      // Older weeks lean on rhyme, the latest on sound, so each week's report differs.
      const bool sound = steps.Next(kDays) > daysAgo;
      const auto& list = Activities();
      const size_t first = sound ? 4 : 0, count = sound ? 2 : 4;
      const Activity& activity = list[first + static_cast<size_t>(steps.Next(static_cast<int>(count)))];
      const int64_t open = at;
      const int64_t close = open + (4 + steps.Next(9)) * kMinute;
      // Quizzes are logged as they run, open then close; other pages as one finished visit.
      if (activity.quiz)
        db.LogUnitOpen(app, user, profile, activity.id, activity.type, open);
      else
        db.LogTimeSpent(app, user, profile, activity.id, activity.type, open, close);
      int64_t t = open + 20'000;
      for (const auto& keyword : activity.keywords) {
        db.LogExposure(app, user, profile, activity.id, activity.type, keyword, VeskData::ExposureType::Audio,
                       t);
        db.LogExposure(app, user, profile, activity.id, activity.type, keyword, VeskData::ExposureType::Text,
                       t + 1'000);
        t += 15'000;
      }
      if (activity.quiz) {
        for (int round = 0; round < 2; ++round)
          for (const auto& keyword : activity.keywords) {
            db.LogRecallAttempt(app, user, profile, activity.id, activity.type, keyword, t,
                                Answer(keyword, steps));
            t += 10'000;
          }
      }
      if (activity.quiz && !db.LogUnitClose(app, user, profile, activity.id, activity.type, close, "done"))
        throw std::runtime_error(std::string("a visit of ") + activity.id + " did not close");
      at = close + (5 + steps.Next(30)) * kMinute;
    }
  }
  // The parent put the two practised words back for re-teaching.
  db.AddUserSchedule(profile, std::vector<std::string>{"dog", "ant"});
  if (db.FailedWrites() != seedFailures) throw std::runtime_error("some sample records could not be written");
}

}  // namespace SampleRecords
