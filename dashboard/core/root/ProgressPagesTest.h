/*
 * Test doubles and a fixture for the progress pages. The repositories record the key of a request
 * and hand back a task that stays open until the test calls Answer with the same key, which lets a
 * test decide the order in which answers arrive. The fixture opens the dashboard with known texts,
 * selects "p1" and offers helpers to tap components and resolve views. Its profileID is the
 * dashboard's own live value, so setting it also changes the child for the dashboard's pages.
 */
#pragma once
// The progress pages opened on the dashboard's own view templates, with repositories whose answers
// the tests hand out when they choose.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>
#include "dashboard/analysis/details/DetailsHome.h"
#include "dashboard/core/root/HomeTestKit.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/PartnerSync.h"
#include "dashboard/home/VocabularySize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

using Model::ProfileProgressModel;
using Model::ProgramProgressModel;
using ProfileID = std::shared_ptr<Model::Data::MutableLiveData<std::string>>;

// Answers stay open until the test gives them, per key.
template <class R>
class Pending {
 public:
  // Notes the key, then opens a new source for it. Repeated requests for a key wait side by side
  // and are completed together by the next Answer.
  Engine::Task<R> Ask(const std::string& key) {
    asked.push_back(key);
    sources[key].emplace_back();
    return sources[key].back().Task();
  }
  // A key nobody has asked for completes nothing, and the answer isn't kept for a later request.
  void Answer(const std::string& key, R value) {
    for (auto& source : sources[key]) source.TrySetResult(value);
    sources[key].clear();
  }
  // Keeps answered requests too, so its size is the number of requests made so far.
  std::vector<std::string> asked;

 private:
  std::map<std::string, std::vector<Engine::TaskCompletionSource<R>>> sources;
};

using Progress = std::shared_ptr<const ProfileProgressModel>;
class ProgressAnswers : public Repository::ProgramProgress::IProfileProgressRepository, public Pending<Progress> {
 public:
  // The profile id is the key; the flag is ignored.
  Engine::Task<Progress> GetAsync(const std::string& profileID, bool) override { return Ask(profileID); }
};

using Settings = std::shared_ptr<Model::ProfileSettingsModel>;
class SettingsAnswers : public Repository::Profile::IProfileSettingsRepository, public Pending<Settings> {
 public:
  Engine::Task<Settings> GetProfileSettings(const std::string& profileID) override { return Ask(profileID); }
  // Saving completes at once, unlike loading. What is kept is the profile id and the sync setting
  // at the time of the call.
  Engine::Task<> SaveProfileSettings(const Model::ProfileSettingsModel& model) override {
    saved.emplace_back(model.ID(), model.HoplarkSync());
    return Engine::Task<>::CompletedTask();
  }
  std::vector<std::pair<std::string, bool>> saved;
};

using Vocabulary = std::shared_ptr<const Model::VocabularySizeModel>;
class VocabularyAnswers : public Repository::VocabularySize::IVocabularySizeRepository, public Pending<Vocabulary> {
 public:
  Engine::Task<Vocabulary> GetVocabulary(const std::string& profileID) override { return Ask(profileID); }
};

using Summary = std::shared_ptr<const Model::MilestonesSummaryModel>;
class SummaryAnswers : public Repository::MilestonesSummary::IMilestonesSummaryRepository, public Pending<Summary> {
 public:
  // Keyed by profile and program together, for example "p1-rhyme", so two programs of one child
  // are answered separately.
  Repository::MilestonesSummary::SummaryTask GetAsync(const Model::ProfileProgramID& id, bool) override {
    return Ask(id.ToString());
  }
};

// Programs seen since they last changed, by program id.
class Unread : public Services::IUnreadContentService<ProgramProgressModel> {
 public:
  // Goes by the program id alone: once seen, a program stays read for other profiles and other
  // counts until the test takes it out of the set. A missing program id counts as an empty one.
  bool IsUnread(const ProgramProgressModel& item) override { return !seen.count(item.ID().ProgramID().value_or("")); }
  void SetAsLatest(const ProgramProgressModel& item) override { seen.insert(item.ID().ProgramID().value_or("")); }
  std::set<std::string> seen;
};

inline Progress ProgressOf(const std::string& profile, std::vector<ProgramProgressModel> programs) {
  return std::make_shared<const ProfileProgressModel>(profile, std::move(programs));
}

// Differs from a plain progress model in its order argument; the four numbers after it are zero.
inline ProgramProgressModel Program(const std::string& profile, const std::string& program, int order, int activities,
                                    int completed) {
  return ProgramProgressModel(profile, program, order, 0, 0, 0, 0, activities, completed);
}

class ProgressPagesTest : public HomeTestKit::OpenDashboardTest {
 protected:
  void SetUp() override {
    OpenDashboardTest::SetUp();
    // The texts are in place before the dashboard opens, so views that read them while opening
    // find them.
    texts->SetLocalized("DATE_FORMAT", "yyyy-MM-dd");
    texts->SetLocalized("DASHBOARD_PROGRAM_RHYME", "Rhyme Time");
    texts->SetLocalized("MILESTONE_ONE", "First words");
    texts->SetLocalized("MILESTONE_TWO", "Ten words");
    Open();
    // A fatal failure inside Open returns from Open alone. This stops SetUp as well, before root
    // is used.
    ASSERT_FALSE(HasFatalFailure());
    profileID = root->ProfileInformationRepository()->ProfileID();
    profileID->SetValue("p1");
    Settle();
  }
  // Touches the middle of the component's rectangle, taken from two opposite corners: (100, 200)
  // and (300, 260) give (200, 230). The touch goes through the input system, so something drawn on
  // top can take it instead.
  static void Tap(Engine::Component* component) {
    ASSERT_NE(component, nullptr);
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(component->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Engine::Input::TouchUp(0);
    // Gives the input system frames in which to handle the press and the release.
    StepFrames(2);
  }
  template <class P, class I, class V>
  V* Resolve(const std::string& contract = {}) {
    // A view of another type is reported as a failure but still returned as null, and the test
    // runs on.
    auto* view = dynamic_cast<V*>(root->Views()->Resolve<P, I>(contract));
    EXPECT_NE(view, nullptr);
    return view;
  }
  std::shared_ptr<Configuration::ProgramConfig> Config(const std::string& id) { return root->Programs()->Get(id); }

  ProfileID profileID;
};

// The labels in bar order. The bars must have views of the template's type, as the cast is used
// unchecked.
inline std::vector<std::string> PercentTexts(const LearningPathPresenter& path) {
  std::vector<std::string> shown;
  for (const auto& bar : path.ProgressBars())
    shown.push_back(dynamic_cast<LearningPathProgressBarView*>(bar->View())->completionPercentLabel->text());
  return shown;
}

}  // namespace VazDashboard
