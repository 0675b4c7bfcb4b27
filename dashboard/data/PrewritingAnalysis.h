#pragma once
// Tracing accuracy and speed per local day and category (lines, letters, shapes, numbers,
// keywords, and all five together) from the learning records, a random source for the mock mode,
// and their graphs over the current week.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/GraphDataModel.h"
#include "dashboard/data/IHasUniqueID.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Model {

VESK_ENUM(PrewritingCategory, int, All = 0, Lines = 1, Letters = 2, Shapes = 3, Numbers = 4, Keywords = 5)

struct PrewritingScoreModel {
  PrewritingScoreModel() = default;
  PrewritingScoreModel(float speed, float accuracy) : Speed(speed), Accuracy(accuracy) {}
  float Speed = 0, Accuracy = 0;
};

class PrewritingDailyModel {
 public:
  explicit PrewritingDailyModel(Engine::DateTime date) : date(date) {}
  Engine::DateTime Date() const { return date; }

 private:
  Engine::DateTime date;

 public:
  PrewritingScoreModel All, Line, Letter, Shape, Number, Keyword;
};

class PrewritingAnalysisModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  // Both dates are cut to midnight; from not before until is an out-of-range error.
  PrewritingAnalysisModel(std::string id, Engine::DateTime fromInclusive, Engine::DateTime untilExclusive);
  const std::string& ID() const override { return id; }
  Engine::DateTime FromInclusive() const { return from; }
  Engine::DateTime UntilExclusive() const { return until; }
  int NumberOfDays() const { return static_cast<int>(days.size()); }
  int GetIndexOfDate(const Engine::DateTime& date) const;
  // Each into the slot of its date; a date outside the period is an out-of-range error (the ones
  // before it stay stored).
  void SetDailyScores(const std::vector<PrewritingDailyModel>& scores);
  // The score of the category on that day; the day must lie before UntilExclusive.
  PrewritingScoreModel GetScoreAtDate(PrewritingCategory category, const Engine::DateTime& date) const;
  // The day's model; none for an empty slot.
  const std::optional<PrewritingDailyModel>& DayAt(int index) const { return days.at(index); }

 private:
  std::string id;
  Engine::DateTime from, until;
  std::vector<std::optional<PrewritingDailyModel>> days;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Mappers {

class PrewritingAnalysisMapper {
 public:
  static Model::Graph::GraphDataModel ToGraphDataAccuracy(const Model::PrewritingAnalysisModel& model,
                                                          Engine::DateTime today, int columnCount,
                                                          Engine::DayOfWeek firstDayOfWeek,
                                                          Model::PrewritingCategory category);
  static Model::Graph::GraphDataModel ToGraphDataSpeed(const Model::PrewritingAnalysisModel& model,
                                                       Engine::DateTime today, int columnCount,
                                                       Engine::DayOfWeek firstDayOfWeek,
                                                       Model::PrewritingCategory category);
  // A tab key ("letters", "lines", "numbers", "shapes", "keywords"); any other means All.
  static Model::PrewritingCategory CategoryOfKey(const std::string& key);
};

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::PrewritingAnalysis {

using Model::PrewritingAnalysisModel;
using Analysis = std::shared_ptr<PrewritingAnalysisModel>;
using IPrewritingAnalysisDataSource = IDataSource<PrewritingAnalysisModel, std::string>;

class IPrewritingAnalysisRepository {
 public:
  virtual ~IPrewritingAnalysisRepository() = default;
  virtual Engine::Task<Analysis> GetAsync(const std::string& profileID, bool forceRefresh = false) = 0;
};

class PrewritingAnalysisRepository final : public IPrewritingAnalysisRepository,
                                           public BaseRepository<PrewritingAnalysisModel, std::string> {
 public:
  explicit PrewritingAnalysisRepository(std::shared_ptr<IPrewritingAnalysisDataSource> source)
      : BaseRepository(std::move(source)) {}
  Engine::Task<Analysis> GetAsync(const std::string& profileID, bool forceRefresh = false) override {
    return BaseRepository::GetAsync(profileID, forceRefresh);
  }
};

// From the day before this week's first day (or the first record's day, when later) through
// today, one query per local calendar day, on the calling thread.
class LocalPrewritingAnalysisDataSource final : public IPrewritingAnalysisDataSource {
 public:
  LocalPrewritingAnalysisDataSource(std::shared_ptr<VeskData::IVeskData> veskData,
                                    Engine::DayOfWeek firstDayOfWeek)
      : veskData(std::move(veskData)), firstDayOfWeek(firstDayOfWeek) {}
  Engine::Task<Analysis> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Analysis>> GetAllAsync() override;

 private:
  std::shared_ptr<VeskData::IVeskData> veskData;
  Engine::DayOfWeek firstDayOfWeek;
};

class RandomPrewritingAnalysisDataSource final : public IPrewritingAnalysisDataSource {
 public:
  Engine::Task<Analysis> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Analysis>> GetAllAsync() override;
};

}  // namespace VazDashboard::Repository::PrewritingAnalysis
