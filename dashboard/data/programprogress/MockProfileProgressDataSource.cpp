/*
 * Supplies a fixed five-program progress model as a completed task, without reading any records.
 * The asked profile ID becomes the model's ID but has no effect on the programs or their numbers.
 */
#include "dashboard/data/programprogress/MockProfileProgressDataSource.h"

#include "dashboard/data/base/NotImplementedTask.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"

namespace VazDashboard::Repository::ProgramProgress {

using Model::ProfileProgressModel;
using Model::ProgramProgressModel;

Engine::Task<std::shared_ptr<const ProfileProgressModel>> MockProfileProgressDataSource::GetAsync(
    const std::string& profileID) {
  struct Sample {
    const char* program;
    int order, keywords, exposed, quized, proficient, activities, completed;
  };
  // Rows are not sorted by `order`: zentri has 1 and stands before rhyme with 0, and the loop
  // keeps this sequence. Nor do the counts shrink from column to column, as kivoread has 80
  // exposed but 180 quized.
  static constexpr Sample kSamples[] = {
      {"zentri", 1, 100, 50, 25, 10, 10, 5},     {"rhyme", 0, 200, 90, 40, 70, 10, 2},
      {"kivosound", 3, 150, 100, 25, 10, 10, 9}, {"kivoread", 4, 400, 80, 180, 100, 10, 1},
      {"kivotalk", 2, 450, 120, 150, 60, 10, 0},
  };
  std::vector<ProgramProgressModel> programs;
  for (const auto& s : kSamples)
    programs.emplace_back("Profile1", s.program, s.order, s.keywords, s.exposed, s.quized, s.proficient,
                          s.activities, s.completed);
  // The explicit pointer-to-const conversion makes the result match the task type in the
  // signature.
  return Engine::Task<>::FromResult(std::shared_ptr<const ProfileProgressModel>(
      std::make_shared<ProfileProgressModel>(profileID, std::move(programs))));
}

Engine::Task<std::vector<std::shared_ptr<const ProfileProgressModel>>>
MockProfileProgressDataSource::GetAllAsync() {
  return NotImplementedTask<std::vector<std::shared_ptr<const ProfileProgressModel>>>();
}

}  // namespace VazDashboard::Repository::ProgramProgress
