/*
 * Checks how phoneme scores are derived, how the practice schedule is stored, and that the random
 * source repeats itself. The records are replaced by a table the test fills, while the scheduler
 * works on a real file in a temporary folder. Each call to Scheduler builds a new service and a
 * new storage on that same file, so what a second one sees must have been saved by the first.
 */
#include "dashboard/data/configuration/PhonemeConfig.h"
#include "dashboard/data/phonemes/LocalPhonemeStatisticsDataSource.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/phonemes/PhonemeStatisticsRepository.h"
#include "dashboard/data/phonemes/RandomPhonemeStatisticsDataSource.h"
#include "dashboard/data/phonemes/ScheduledPhonemesData.h"

#include <gtest/gtest.h>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "platform/runtime/Errors.h"
#include "records/database/OfflineDataCollection.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard::Repository::PhonemeStatistics {
namespace {

class Records : public ::VeskData::OfflineDataCollection {
 public:
  Engine::OrderedMap<std::string, ::VeskData::PhonicsStatistics> rows;
  // Ignores the profile and the time range and returns a copy of the table, so a test can add rows
  // between two loads.
  Engine::OrderedMap<std::string, ::VeskData::PhonicsStatistics> GetPhonicsStatistics(
      const ::VeskData::OptText&, ::VeskData::OptTime, ::VeskData::OptTime) override {
    return rows;
  }
};

class PhonemeStatisticsTest : public DashboardTest {
 protected:
  // Builds a registry with one entry per given text, in the given order. An empty optional makes a
  // config without an IPA text.
  static std::shared_ptr<Configuration::PhonemeConfigRegistry> Phonemes(
      std::vector<std::optional<std::string>> ipas) {
    std::vector<std::shared_ptr<Configuration::PhonemeConfig>> entries;
    for (auto& ipa : ipas) {
      Configuration::PhonemeConfig::Fields f;
      f.ipa = ipa;
      entries.push_back(Configuration::PhonemeConfig::Construct(f));
    }
    return std::make_shared<Configuration::PhonemeConfigRegistry>(entries);
  }
  std::shared_ptr<Services::PhonemeSchedulerService> Scheduler() {
    return std::make_shared<Services::PhonemeSchedulerService>(
        std::make_shared<Utils::IO::LocalFileStorage>(folder / "PhonemeScheduler.dat"));
  }
  static ::VeskData::PhonicsStatistics Row(int64_t strength, int64_t weakness) {
    ::VeskData::PhonicsStatistics row;
    row.Strength = strength, row.Weakness = weakness;
    return row;
  }
  Peers::TempFolder folder;
};

TEST_F(PhonemeStatisticsTest, ScoresAreRelativeToTheStrongestAndWeakestOfTheRecords) {
  auto records = std::make_shared<Records>();
  auto scheduler = Scheduler();
  scheduler->AddPhoneme("p1", "b");
  LocalPhonemeStatisticsDataSource source(Phonemes({"p", "b", "t", "k"}), records, scheduler);
  // The copied source shares the same records and scheduler through its pointers, so rows added
  // below reach the repository too.
  PhonemeStatisticsRepository repository(std::make_shared<LocalPhonemeStatisticsDataSource>(source));

  auto none = repository.GetAsync("p1").Result();  // no recall history
  ASSERT_EQ(none->Phonemes.size(), 4u);
  // With no rows to look up, both scores stay at 0 and no division takes place.
  for (const auto& p : none->Phonemes) EXPECT_EQ(std::pair(p.Strength, p.Weakness), std::pair(0.0f, 0.0f));

  records->rows.Add("p", Row(60, 10));
  records->rows.Add("b", Row(30, 40));
  records->rows.Add("t", Row(15, 20));
  records->rows.Add("ʃ", Row(10, 80));  // not configured, but the weakest
  // The rows added since the first load must show up although forceRefresh is left at false.
  auto model = repository.GetAsync("p1").Result();
  std::vector<float> strength, weakness;
  std::vector<bool> scheduled;
  for (const auto& p : model->Phonemes)
    strength.push_back(p.Strength), weakness.push_back(p.Weakness), scheduled.push_back(p.IsScheduled);
  // The strongest is "p" with 60, so "b" gets 30 / 60 = 0.5 and "t" 15 / 60 = 0.25; "k" has no
  // row. These quotients are exact in a float, which allows a plain comparison.
  EXPECT_EQ(strength, (std::vector<float>{1.0f, 0.5f, 0.25f, 0.0f}));
  // The divisor is the 80 of the phoneme that is not configured: 10 / 80, 40 / 80 and 20 / 80.
  // With configured phonemes alone it would be 40 and "p" would get 0.25.
  EXPECT_EQ(weakness, (std::vector<float>{0.125f, 0.5f, 0.25f, 0.0f}));
  EXPECT_EQ(scheduled, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(model->Phonemes[1].Phoneme()->IPA(), "b");

  // A config without an IPA text cannot be looked up, and the whole load fails instead of skipping
  // it.
  LocalPhonemeStatisticsDataSource unnamed(Phonemes({std::nullopt}), records, scheduler);
  EXPECT_THROW(unnamed.GetAsync("p1").Result(), std::exception);
  EXPECT_THROW(source.GetAllAsync().Result(), Engine::NotImplementedException);
}

TEST_F(PhonemeStatisticsTest, SchedulerKeepsEachPhonemeOnceAndItsFileOutlivesTheService) {
  auto storage = std::make_shared<Utils::IO::LocalFileStorage>(folder / "PhonemeScheduler.dat");
  // Puts text that does not parse under "p2" before the service first opens the file.
  storage->SetStringData("p2", false, "{not json");
  storage->Save();
  {
    auto scheduler = Scheduler();
    // This question also puts "p2" on the service's list as empty, which is why the saves below
    // replace its stored text.
    EXPECT_FALSE(scheduler->IsPhonemeScheduled("p2", "a"));  // an unreadable entry is none
    scheduler->AddPhoneme("p1", "æ");
    scheduler->AddPhoneme("p1", "æ");
    scheduler->AddPhoneme("p1", "θ");
    scheduler->RemovePhoneme("p1", "ʃ");  // absent: still saved
    scheduler->RemovePhoneme("p1", "æ");
  }
  // The first service is gone, so these answers can only come from the file.
  auto again = Scheduler();
  EXPECT_TRUE(again->IsPhonemeScheduled("p1", "θ"));
  EXPECT_FALSE(again->IsPhonemeScheduled("p1", "æ"));
  auto reread = std::make_shared<Utils::IO::LocalFileStorage>(folder / "PhonemeScheduler.dat");
  auto stored = reread->GetData<Services::ScheduledPhonemesData>("p1");
  EXPECT_EQ(stored.profileID, "p1");
  EXPECT_EQ(stored.phonemes, std::vector<std::string>{"θ"});
  // The unreadable entry was overwritten by the save of every listed profile.
  EXPECT_TRUE(reread->GetData<Services::ScheduledPhonemesData>("p2").phonemes.empty());
  EXPECT_EQ(reread->GetData<Services::ScheduledPhonemesData>("p2").profileID, "p2");

  // No profile chosen yet: nothing is scheduled for it and nothing of it is stored.
  EXPECT_NO_THROW(again->AddPhoneme("", "θ"));
  // The add before this returned early, so the empty id has no list and the question is answered
  // without reading the storage.
  EXPECT_FALSE(again->IsPhonemeScheduled("", "θ"));
  EXPECT_NO_THROW(again->RemovePhoneme("", "θ"));
  EXPECT_NO_THROW(again->AddPhoneme("p1", "æ"));  // saves every listed profile
  // Asked of a new service, so the answer shows that the change reached the file.
  EXPECT_TRUE(Scheduler()->IsPhonemeScheduled("p1", "æ"));
}

TEST_F(PhonemeStatisticsTest, RandomModelsAreMadeOncePerProfile) {
  auto scheduler = Scheduler();
  RandomPhonemeStatisticsDataSource source(Phonemes({"p", "b", "t"}), scheduler);
  auto first = source.GetAsync("p1").Result();
  // Compares pointers: the second call must return the same object, not an equal one.
  EXPECT_EQ(source.GetAsync("p1").Result(), first);
  auto other = source.GetAsync("p2").Result();
  ASSERT_EQ(first->Phonemes.size(), 3u);
  bool differs = false;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_GE(first->Phonemes[i].Strength, 0.0f);
    EXPECT_LE(first->Phonemes[i].Strength, 1.0f);
    // One differing strength among the three is enough, so a chance match in a single place does
    // no harm.
    differs |= first->Phonemes[i].Strength != other->Phonemes[i].Strength;
  }
  EXPECT_TRUE(differs);
  RandomPhonemeStatisticsDataSource fresh(Phonemes({"p", "b", "t"}), scheduler);
  // The new source has kept nothing, so equality rests on the seed taken from the profile id. The
  // third phoneme's weakness is the sixth draw, so the five draws before it must follow the same
  // order too.
  EXPECT_EQ(fresh.GetAsync("p1").Result()->Phonemes[2].Weakness, first->Phonemes[2].Weakness);
}

}  // namespace
}  // namespace VazDashboard::Repository::PhonemeStatistics
