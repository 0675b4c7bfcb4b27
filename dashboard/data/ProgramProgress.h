#pragma once
// How far each learning program has come for a child (keywords met, memorised and mastered;
// activities played) and each program's scores with the medal earned: local sources over the
// learning records, fixed samples for the mock mode, their repositories and mappers. The local and
// sample sources compute on the calling thread and return completed tasks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Configuration {
class IProgramConfigRegistry;
}

namespace VazDashboard::Mappers {

class ProgramProgressMapper {
 public:
  // Without a completion row both activity counts are 0 (with a warning); the program id is the
  // statistics row's, else the completion row's.
  static Model::ProgramProgressModel ToModel(const VeskData::ProgramStatistics& statistics,
                                             const std::string& profileID,
                                             const VeskData::ProgramCompletion* completion, int order);
};

class ProgramScoreMapper {
 public:
  static std::shared_ptr<const Model::ProgramScoreModel> ToModel(const VeskData::ProgramScores& row,
                                                                 const std::string& profileID);
  // Fresh models in the rows' order; none gives an empty list.
  static std::vector<std::shared_ptr<const Model::ProgramScoreModel>> ToModels(
      const std::vector<VeskData::ProgramScores>* rows, const std::string& profileID);
};

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::ProgramProgress {

using ProfileProgressSource = IDataSource<const Model::ProfileProgressModel, std::string>;

class IProfileProgressRepository {
 public:
  virtual ~IProfileProgressRepository() = default;
  // The flag is ignored.
  virtual Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(
      const std::string& profileID, bool forceRefresh) = 0;
};

class ProfileProgressRepository final
    : public IProfileProgressRepository,
      public BaseRepository<const Model::ProfileProgressModel, std::string> {
 public:
  explicit ProfileProgressRepository(std::shared_ptr<ProfileProgressSource> source)
      : BaseRepository(std::move(source)) {}
  Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(const std::string& profileID,
                                                                            bool forceRefresh) override {
    return BaseRepository::GetAsync(profileID, forceRefresh);
  }
};

// One entry per program with statistics, in the records' order, keyed by the configured order.
class LocalProfileProgressDataSource final : public ProfileProgressSource {
 public:
  LocalProfileProgressDataSource(std::shared_ptr<VeskData::IVeskData> veskData,
                                 std::shared_ptr<const Configuration::IProgramConfigRegistry> programs)
      : veskData(std::move(veskData)), programs(std::move(programs)) {}
  Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(
      const std::string& profileID) override;
  // Not supported: an invalid-operation error.
  Engine::Task<std::vector<std::shared_ptr<const Model::ProfileProgressModel>>> GetAllAsync() override;

 private:
  std::shared_ptr<VeskData::IVeskData> veskData;
  std::shared_ptr<const Configuration::IProgramConfigRegistry> programs;
};

// The five sample programs, keyed to "Profile1", for whatever profile is asked.
class MockProfileProgressDataSource final : public ProfileProgressSource {
 public:
  Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(
      const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<std::shared_ptr<const Model::ProfileProgressModel>>> GetAllAsync() override;
};

}  // namespace VazDashboard::Repository::ProgramProgress

namespace VazDashboard::Repository::ProgramScore {

using ProgramScores = std::vector<std::shared_ptr<const Model::ProgramScoreModel>>;

class IProgramScoreDataSource {
 public:
  virtual ~IProgramScoreDataSource() = default;
  virtual Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID) = 0;
};

class IProgramScoreRepository {
 public:
  virtual ~IProgramScoreRepository() = default;
  // The flag is ignored.
  virtual Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID, bool forceRefresh) = 0;
};

class ProgramScoreRepository final : public IProgramScoreRepository {
 public:
  explicit ProgramScoreRepository(std::shared_ptr<IProgramScoreDataSource> source)
      : source(std::move(source)) {}
  Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID, bool) override {
    return source->GetAllAsync(profileID);
  }

 private:
  std::shared_ptr<IProgramScoreDataSource> source;
};

class LocalProgramScoreDataSource final : public IProgramScoreDataSource {
 public:
  explicit LocalProgramScoreDataSource(std::shared_ptr<VeskData::IVeskData> veskData)
      : veskData(std::move(veskData)) {}
  Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID) override;

 private:
  std::shared_ptr<VeskData::IVeskData> veskData;
};

// Five sample programs with falling means (gold, gold, bronze, starter, starter).
class MockProgramScoreDataSource final : public IProgramScoreDataSource {
 public:
  Engine::Task<ProgramScores> GetAllAsync(const std::string& profileID) override;
};

}  // namespace VazDashboard::Repository::ProgramScore
