#include "dashboard/home/MilestoneTableItem.h"

#include <exception>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/MilestoneTable.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

// The configuration keeps its sprites; an image only points at one.
std::shared_ptr<Engine::Sprite> Borrowed(Engine::Sprite* sprite) {
  return std::shared_ptr<Engine::Sprite>(std::shared_ptr<Engine::Sprite>(), sprite);
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

MilestoneTableItemPresenter::MilestoneTableItemPresenter(IMilestoneTableItemView* view)
    : BasePresenter(view), model(Model::MilestoneModel::Empty()) {}

void MilestoneTableItemPresenter::SetModel(std::shared_ptr<const Model::MilestoneModel> value) {
  model = value ? std::move(value) : Model::MilestoneModel::Empty();
  // A milestone not yet reached has no date (its model holds the default one); a missing pattern
  // (the localization's "{KEY}") or an ill-formed one shows none either.
  std::string date;
  const std::string pattern = Localization::Localization::LT(DateFormatTextID);
  if (model->Achieved() && pattern != std::string("{") + DateFormatTextID + "}") {
    try {
      date = model->AchievementDate.ToString(pattern);
    } catch (const std::exception&) {
      date.clear();
    }
  }
  const std::string title = Localization::Localization::LT(model->Title);
  if (auto* view = TypedView()) view->Display(model->Achieved(), title, date, model->MedalSprite);
}

void MilestoneTableItemView::Display(bool achieved, const std::string& title, const std::string& date,
                                     Engine::Sprite* medal) {
  if (achievedObject) achievedObject->SetActive(achieved);
  if (titleLabel) titleLabel->SetText(title);
  if (dateLabel) dateLabel->SetText(date);
  // A milestone without a medal yet shows a pale star where its medal will be.
  if (medalImage) {
    medalImage->SetSprite(medal ? Borrowed(medal)
                                : EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Star));
    medalImage->SetColor(medal ? Engine::Color::white() : Engine::Color{0.75f, 0.77f, 0.82f, 1});
  }
}

AchievementsPresenter::AchievementsPresenter(IAchievementsView* view,
                                             Repository::Profile::LiveValue<std::string> profileIdLiveData,
                                             std::shared_ptr<IMilestoneTablePresenter> milestoneTable)
    : BasePresenter(view),
      profileIdLiveData(std::move(profileIdLiveData)),
      milestoneTable(std::move(milestoneTable)) {
  if (this->milestoneTable) {
    if (view) view->PlaceTable(this->milestoneTable->View());
    this->milestoneTable->Show();
  }
}

AchievementsPresenter::~AchievementsPresenter() {
  if (subscribed && profileIdLiveData)
    profileIdLiveData->RemoveValueChanged({this, &AchievementsPresenter::ProfileID_ValueChanged});
}

Model::ProfileProgramID AchievementsPresenter::ProgressID() const {
  return Model::ProfileProgramID::Get(
      profileIdLiveData ? std::optional<std::string>(profileIdLiveData->Value()) : std::nullopt,
      ProgramConfig ? ProgramConfig->ID() : std::nullopt);
}

void AchievementsPresenter::ProfileID_ValueChanged(const std::string&) {
  if (milestoneTable) ExecuteAsync(milestoneTable->DisplayContent(ProgressID()));
}

void AchievementsPresenter::Show() {
  BasePresenter::Show();
  if (!subscribed && profileIdLiveData) {
    subscribed = true;
    profileIdLiveData->AddValueChanged({this, &AchievementsPresenter::ProfileID_ValueChanged});
  }
  if (milestoneTable) ExecuteAsync(milestoneTable->DisplayContent(ProgressID()));
  if (ProgramConfig)
    if (auto* view = TypedView()) {
      view->SetProgramSprite(ProgramConfig->Sprite());
      view->SetProgramText(ProgramConfig->Name(), ProgramConfig->Color());
    }
}

void AchievementsPresenter::Hide() {
  BasePresenter::Hide();
  if (subscribed && profileIdLiveData)
    profileIdLiveData->RemoveValueChanged({this, &AchievementsPresenter::ProfileID_ValueChanged});
  subscribed = false;
}

void AchievementsView::SetProgramSprite(Engine::Sprite* sprite) {
  if (programImage) {
    programImage->SetSprite(Borrowed(sprite));
    // No picture: nothing, rather than a plain square.
    programImage->SetEnabled(sprite != nullptr);
  }
}

void AchievementsView::SetProgramText(const std::string& text, Engine::Color color) {
  if (!programNameLabel) return;
  programNameLabel->SetText(text);
  programNameLabel->SetColor(color);
}

void AchievementsView::PlaceTable(IView* table) {
  if (table && content) table->SetParent(content.Get());
}

}  // namespace VazDashboard
