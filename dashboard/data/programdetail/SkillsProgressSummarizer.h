#pragma once
// The skills progress summarizer (with `ISkillsProgressSummarizer`).
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/programdetail/ProgramProgressDetailModel.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Repository::ProgramProgressDetail {
class IProgramProgressDetailRepository;
}

namespace VazDashboard::Services {

class ISkillsProgressSummarizer {
 public:
  virtual ~ISkillsProgressSummarizer() = default;
  virtual float GetListeningScore(const Model::ProfileProgramID& key) = 0;
  virtual float GetReadingScore(const Model::ProfileProgramID& key) = 0;
  virtual float GetSpeakingScore(const Model::ProfileProgramID& key) = 0;
  virtual float GetWritingScore(const Model::ProfileProgramID& key) = 0;
};

// Each skill as a share of the key's keywords, from its program progress details: listening the
// keywords heard, reading the keywords read, speaking the keywords practised or proficient;
// writing the traced strokes that were right, from the child's handwriting records (0 for a child
// who never wrote). The first ask for a key loads its details and answers 0; `Updated` is called
// with the key once the scores are there.
// Computed rather than four fixed numbers: fixed ones would show every parent scores their
// child never earned.
class SkillsProgressSummarizer final : public ISkillsProgressSummarizer {
 public:
  struct Scores {
    float listening = 0, reading = 0, speaking = 0, writing = 0;
  };
  static Scores Compute(const Model::ProgramProgressDetailModel& detail);

  explicit SkillsProgressSummarizer(
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository,
      std::shared_ptr<::VeskData::IVeskData> records = nullptr)
      : repository(std::move(repository)), records(std::move(records)) {}
  float GetListeningScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).listening; }
  float GetReadingScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).reading; }
  float GetSpeakingScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).speaking; }
  float GetWritingScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).writing; }

  std::function<void(const Model::ProfileProgramID&)> Updated;

 private:
  Scores ScoresOf(const Model::ProfileProgramID& key);
  float WritingOf(const Model::ProfileProgramID& key) const;
  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository;
  std::shared_ptr<::VeskData::IVeskData> records;
  std::map<std::pair<std::string, std::string>, Scores> scores;
  std::set<std::pair<std::string, std::string>> loading;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace VazDashboard::Services
