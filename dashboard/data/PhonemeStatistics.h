/*
 * Defines the statistics model, the scheduler service and the sources and repository that deliver
 * the model. A request enters the repository, passes through BaseRepository with its data source,
 * and comes back as a shared model holding one PhonemeModel per configured phoneme. The sources
 * combine three inputs: the phoneme registry for which phonemes to list, records or random numbers
 * for the values, and the scheduler for the practice mark. The scheduler can also be used alone to
 * change that mark.
 */
#pragma once
// Strength and weakness per configured phoneme for a child, relative to the strongest and weakest
// of the records; a random source for the mock mode; and the phonemes the parent scheduled for
// extra practice, per profile, kept in "PhonemeScheduler.dat".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/IHasUniqueID.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace Utils::IO {
class IStorage;
}

namespace VazDashboard::Configuration {
class PhonemeConfig;
class IPhonemeConfigRegistry;
}  // namespace VazDashboard::Configuration

namespace VazDashboard::Model {

class PhonemeModel {
 public:
  // The configuration is shared and read-only, while the values below are open for a source to
  // fill in.
  explicit PhonemeModel(std::shared_ptr<const Configuration::PhonemeConfig> phoneme)
      : phoneme(std::move(phoneme)) {}
  const std::shared_ptr<const Configuration::PhonemeConfig>& Phoneme() const { return phoneme; }

 private:
  std::shared_ptr<const Configuration::PhonemeConfig> phoneme;

 public:
  // Fractions, not counts. The local source divides by the highest value among the profile's
  // records, separately for each, so a phoneme can be high in both.
  float Strength = 0, Weakness = 0;
  // A copy of the scheduler's answer when the model was made; adding or removing a phoneme later
  // does not alter it.
  bool IsScheduled = false;
};

class PhonemeStatisticsModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  // The id is fixed here, but Phonemes starts empty and is appended to by the source.
  explicit PhonemeStatisticsModel(std::string id) : id(std::move(id)) {}
  const std::string& ID() const override { return id; }

 private:
  std::string id;

 public:
  std::vector<PhonemeModel> Phonemes;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Services {

class IPhonemeSchedulerService {
 public:
  virtual ~IPhonemeSchedulerService() = default;
  // Not const, since answering may first have to load the profile's list from storage.
  virtual bool IsPhonemeScheduled(const std::string& profileID, const std::string& phoneme) = 0;
  virtual void AddPhoneme(const std::string& profileID, const std::string& phoneme) = 0;
  virtual void RemovePhoneme(const std::string& profileID, const std::string& phoneme) = 0;
};

// The stored form of one profile's list. The id is written inside the entry as well as being its
// key.
struct ScheduledPhonemesData {
  std::string profileID;
  std::vector<std::string> phonemes;
  VESK_RECORD(ScheduledPhonemesData, profileID, phonemes)
};

// Lists are read from the storage once per profile and kept; every change saves all of them.
class PhonemeSchedulerService final : public IPhonemeSchedulerService {
 public:
  explicit PhonemeSchedulerService(std::shared_ptr<Utils::IO::IStorage> storage)
      : storage(std::move(storage)) {}
  bool IsPhonemeScheduled(const std::string& profileID, const std::string& phoneme) override;
  void AddPhoneme(const std::string& profileID, const std::string& phoneme) override;
  void RemovePhoneme(const std::string& profileID, const std::string& phoneme) override;

 private:
  // Loads on first use and returns the cached list itself, so edits through the reference are what
  // Save writes.
  std::vector<std::string>& ListOf(const std::string& profileID);
  void Save();
  std::shared_ptr<Utils::IO::IStorage> storage;
  // Has an entry only for profiles asked about so far; an empty list means none scheduled or
  // nothing readable stored.
  std::map<std::string, std::vector<std::string>> scheduledPhonemes;
};

}  // namespace VazDashboard::Services

namespace VazDashboard::Repository::PhonemeStatistics {

using Model::PhonemeStatisticsModel;
using Statistics = std::shared_ptr<PhonemeStatisticsModel>;
using IPhonemeStatisticsDataSource = IDataSource<PhonemeStatisticsModel, std::string>;

class IPhonemeStatisticsRepository {
 public:
  virtual ~IPhonemeStatisticsRepository() = default;
  virtual Engine::Task<Statistics> GetAsync(const std::string& profileID, bool forceRefresh = false) = 0;
};

// Joins the narrow interface that callers see with the generic base that does the work.
class PhonemeStatisticsRepository final : public IPhonemeStatisticsRepository,
                                          public BaseRepository<PhonemeStatisticsModel, std::string> {
 public:
  explicit PhonemeStatisticsRepository(std::shared_ptr<IPhonemeStatisticsDataSource> source)
      : BaseRepository(std::move(source)) {}
  // The BaseRepository:: prefix is essential: a plain GetAsync would call this override again
  // without end. The default is repeated because C++ picks default arguments by the static type of
  // the call.
  Engine::Task<Statistics> GetAsync(const std::string& profileID, bool forceRefresh = false) override {
    return BaseRepository::GetAsync(profileID, forceRefresh);
  }
};

// Over all time, on the calling thread.
class LocalPhonemeStatisticsDataSource final : public IPhonemeStatisticsDataSource {
 public:
  LocalPhonemeStatisticsDataSource(std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes,
                                   std::shared_ptr<VeskData::IVeskData> veskData,
                                   std::shared_ptr<Services::IPhonemeSchedulerService> scheduler)
      : phonemes(std::move(phonemes)), veskData(std::move(veskData)), scheduler(std::move(scheduler)) {}
  Engine::Task<Statistics> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Statistics>> GetAllAsync() override;

 private:
  // Sets which phonemes appear and in what order; recorded symbols missing from it get no model.
  std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes;
  std::shared_ptr<VeskData::IVeskData> veskData;
  // Asked once per phoneme on each GetAsync, so every new model carries the current marks.
  std::shared_ptr<Services::IPhonemeSchedulerService> scheduler;
};

// Made once per profile and then reused.
class RandomPhonemeStatisticsDataSource final : public IPhonemeStatisticsDataSource {
 public:
  RandomPhonemeStatisticsDataSource(std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes,
                                    std::shared_ptr<Services::IPhonemeSchedulerService> scheduler)
      : phonemes(std::move(phonemes)), scheduler(std::move(scheduler)) {}
  Engine::Task<Statistics> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Statistics>> GetAllAsync() override;

 private:
  std::shared_ptr<const Configuration::IPhonemeConfigRegistry> phonemes;
  std::shared_ptr<Services::IPhonemeSchedulerService> scheduler;
  // Later calls for a profile receive the same object, not a copy, so a change made by one holder
  // is seen by all.
  std::map<std::string, Statistics> made;
};

}  // namespace VazDashboard::Repository::PhonemeStatistics
