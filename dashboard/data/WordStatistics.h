/*
 * Two read paths meet the dashboard here, one for program progress details and one for the
 * vocabulary curve. On each path a repository wraps a data source handed to its constructor, so
 * the local, random or mock source can be swapped without touching the callers. Results travel as
 * tasks holding shared pointers to const models, so one object can go to several callers and none
 * can change it through that pointer. The mappers stand apart from both paths: their static
 * functions turn records or models into what the next layer takes.
 */
#pragma once
// Per-keyword statistics of a program (met, tested, answered right, on the re-teach schedule) and
// the child's vocabulary-size curve: local sources over the learning records, random and fixed
// samples for the mock mode, their repositories and mappers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/GraphDataModel.h"
#include "dashboard/data/ProfileProgramID.h"
#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "records/database/DataRecords.h"

namespace VeskData {
// The forward declaration is enough because the sources here only store and move a shared_ptr to
// this interface; code that calls through it needs the full type.
class IVeskData;
}

namespace VazDashboard::Model {

// An id together with a list of counts. The counts have no setter, so they stay as constructed,
// while the id can change through SetID as long as the holder has a non-const model. The sources
// below share it as const, which rules SetID out once a model is handed over.
class VocabularySizeModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  // The parameter wordCount has the same name as the member. In the initializer list the outer
  // name is the member and the inner one the parameter; code added to the body would see the
  // parameter, already moved from.
  VocabularySizeModel(std::string id, std::vector<int64_t> wordCount)
      : ID_(std::move(id)), wordCount(std::move(wordCount)) {}
  const std::string& ID() const override { return ID_; }
  void SetID(std::string id) { ID_ = std::move(id); }
  // Normally ten values, from every keyword held in memory to those kept longest.
  const std::vector<int64_t>& WordCount() const { return wordCount; }

 private:
  std::string ID_;
  std::vector<int64_t> wordCount;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Mappers {

// Holds no state, so both functions can be called without an instance.
class WordStatisticsMapper {
 public:
  static Model::WordStatisticsModel ToModel(const VeskData::WordStatistics& row);
  static std::vector<Model::WordStatisticsModel> ToModels(const std::vector<VeskData::WordStatistics>& rows);
};

class VocabularySizeMapper {
 public:
  // The counts as data points, every one marked, one column each.
  static Model::Graph::GraphDataModel ToLineDataForTime(const Model::VocabularySizeModel& model);
};

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::ProgramProgressDetail {

using Detail = std::shared_ptr<const Model::ProgramProgressDetailModel>;

// The contract shared by the local, random and mock sources. The subprogram and both date bounds
// are optional, while the lesson is a plain int and so needs a reserved value for "no lesson
// filter".
class IProgramProgressDetailDataSource {
 public:
  virtual ~IProgramProgressDetailDataSource() = default;
  // Lesson 0 stands for every lesson.
  virtual Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key, const std::optional<std::string>& subprogram,
                                        int lessonNumber, std::optional<Engine::DateTime> from,
                                        std::optional<Engine::DateTime> until) = 0;
};

// It repeats the signature of the data source but is a separate type, so a source can't be passed
// by mistake where a repository is expected.
class IProgramProgressDetailRepository {
 public:
  virtual ~IProgramProgressDetailRepository() = default;
  virtual Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key, const std::optional<std::string>& subprogram,
                                        int lessonNumber, std::optional<Engine::DateTime> from,
                                        std::optional<Engine::DateTime> until) = 0;
};

class ProgramProgressDetailRepository final : public IProgramProgressDetailRepository {
 public:
  // The source must not be null, since GetAsync calls through it without a check.
  explicit ProgramProgressDetailRepository(std::shared_ptr<IProgramProgressDetailDataSource> source)
      : source(std::move(source)) {}
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key, const std::optional<std::string>& subprogram,
                                int lessonNumber, std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override {
    // The source's task is returned as it is: nothing is cached, waited for or translated here, so
    // a failure held in the task reaches the caller unchanged.
    return source->GetAsync(key, subprogram, lessonNumber, from, until);
  }

 private:
  std::shared_ptr<IProgramProgressDetailDataSource> source;
};

// Shares ownership of the learning data, which therefore lives at least as long as this source.
class LocalProgramProgressDetailDataSource final : public IProgramProgressDetailDataSource {
 public:
  explicit LocalProgramProgressDetailDataSource(std::shared_ptr<VeskData::IVeskData> veskData)
      : veskData(std::move(veskData)) {}
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key, const std::optional<std::string>& subprogram,
                                int lessonNumber, std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override;

 private:
  std::shared_ptr<VeskData::IVeskData> veskData;
};

// A random sample per key, made once and then returned for every call of that key.
class RandomProgramProgressDetailDataSource final : public IProgramProgressDetailDataSource {
 public:
  static constexpr int MaxExposeCount = 50;
  static const std::vector<std::string>& RandomKeywords();
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key, const std::optional<std::string>& subprogram,
                                int lessonNumber, std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override;

 private:
  // The map key is only the profile and program id. Subprogram, lesson and dates are not part of
  // it, so two calls that differ just in those find the same entry. ProfileProgramID needs a
  // std::hash and an equality that agree for this lookup to work.
  std::unordered_map<Model::ProfileProgramID, Detail> generated;
};

// The fixed seven-word sample.
class MockProgramProgressDetailDataSource final : public IProgramProgressDetailDataSource {
 public:
  Engine::Task<Detail> GetAsync(const Model::ProfileProgramID& key, const std::optional<std::string>& subprogram,
                                int lessonNumber, std::optional<Engine::DateTime> from,
                                std::optional<Engine::DateTime> until) override;
};

}  // namespace VazDashboard::Repository::ProgramProgressDetail

namespace VazDashboard::Repository::VocabularySize {

using VocabularySource = IDataSource<const Model::VocabularySizeModel, std::string>;

// Callers get the curve through this narrower interface, whose promise of a non-null result the
// plain data source interface doesn't state.
class IVocabularySizeRepository {
 public:
  virtual ~IVocabularySizeRepository() = default;
  // Never none: a profile without a curve gets an empty one.
  virtual Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetVocabulary(const std::string& profileID) = 0;
};

class VocabularySizeRepository final : public IVocabularySizeRepository,
                                       public BaseRepository<const Model::VocabularySizeModel, std::string> {
 public:
  // The source goes to BaseRepository, and this class keeps no second pointer to it.
  explicit VocabularySizeRepository(std::shared_ptr<VocabularySource> source) : BaseRepository(std::move(source)) {}
  Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetVocabulary(const std::string& profileID) override;
};

class LocalVocabularySizeDataSource final : public VocabularySource {
 public:
  // The number of columns the curve is resampled to, in line with the ten values WordCount
  // normally holds. Code that draws the curve should still go by the size of the list, because an
  // empty curve is possible.
  static constexpr int ResampleColumnCount = 10;
  explicit LocalVocabularySizeDataSource(std::shared_ptr<VeskData::IVeskData> veskData)
      : veskData(std::move(veskData)) {}
  Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<std::shared_ptr<const Model::VocabularySizeModel>>> GetAllAsync() override;

 private:
  std::shared_ptr<VeskData::IVeskData> veskData;
};

// A falling curve seeded by the profile id.
class RandomVocabularySizeDataSource final : public VocabularySource {
 public:
  static constexpr int Minimum = 41;
  static constexpr int Maximum = 251;
  Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<std::shared_ptr<const Model::VocabularySizeModel>>> GetAllAsync() override;
};

}  // namespace VazDashboard::Repository::VocabularySize
