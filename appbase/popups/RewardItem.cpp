/*
 * Fills one entry of the rewards list and answers its press. RewardUpdate starts the picture's
 * fade, binds the button and keeps the activity id; a later press reads that id and the lock mark
 * that RewardUpdate switched. An open entry goes on to the learning manager, a locked one only to
 * a message.
 */
#include "appbase/popups/RewardItem.h"

#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/resources/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

namespace {
Engine::Image* ThumbnailOf(Engine::Button* button) {
  return button ? button->gameObject()->GetComponent<Engine::Image>() : nullptr;
}
}  // namespace

void RewardItem::RewardUpdate(const RewardInfo& info, bool isOpen) {
  if (!gameObject()->activeInHierarchy()) return;
  if (auto* image = ThumbnailOf(thumbnailBtn.Get())) {
    Engine::Color c = image->color();
    // With the default `transparent` of {1, 1, 1, 0} the tint stays and alpha drops to 0, ready
    // for the fade.
    image->SetColor({c.r * transparent.r, c.g * transparent.g, c.b * transparent.b, c.a * transparent.a});
    auto sprite = ::Resources::Load<Engine::Sprite>(info.rewardInfo.EpisodeImage.value_or(""));
    if (!sprite) {
      Debug::LogWarning("No thumbnail pz check", Common::DLogType::Warning);
    } else {
      image->SetSprite(sprite);
      // An earlier fade still running would write its own alpha to the same image.
      if (fade_) StopRoutine(fade_);
      fade_ = StartRoutine(FadeInThumbnail());
    }
  }
  if (thumbnailBtn) {
    Engine::Ref<RewardItem> self(this);
    // The entry can be filled again, and a second listener would handle one press twice.
    thumbnailBtn->onClick.RemoveAllListeners();
    thumbnailBtn->onClick.AddListener([self] {
      if (self) self->OnRewardButtonClicked();
    });
  }
  activityID = info.rewardInfo.ActivityID.value_or("");
  programName_ = info.rewardInfo.ProgramName.value_or("");
  if (title) title->SetText(programName_);
  if (subTitle)
    subTitle->SetText(Engine::Format("Season {0}: Ep. {1}", info.rewardInfo.SeasonID,
                                     info.rewardInfo.EpisodeID.value_or("")));
  if (isToday) isToday->SetActive(info.isToday);
  if (isOpenImg) isOpenImg->SetActive(!isOpen);
}

// Alpha grows by three times the frame time: at 0.04 s a frame it climbs by 0.12 and leaves the
// loop at 0.96 after eight steps, then the last line sets full white. The image is tested again
// after each wait because it may be gone by then.
Engine::Routine RewardItem::FadeInThumbnail() {
  Engine::Ref<Engine::Image> image(ThumbnailOf(thumbnailBtn.Get()));
  float alpha = 0;
  while (image && alpha <= 0.9f) {
    alpha += 3.0f * Engine::Time::deltaTime();
    Engine::Color c = image->color();
    image->SetColor({c.r, c.g, c.b, alpha});
    co_await Engine::NextFrame();
  }
  if (image) image->SetColor(Engine::Color::white());
}

void RewardItem::OnRewardButtonClicked() {
  if (isOpenImg && isOpenImg->activeSelf()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("COMMON_REWARD_NONE"), nullptr);
    return;
  }
  auto* app = AppNavigator::Instance();
  // The scene search covers both a missing navigator and one without a learning manager.
  LearningManagerBase* learning =
      app && app->Learning() ? app->Learning() : Engine::FindObjectOfType<LearningManagerBase>();
  if (!learning) return;
  // One exercise start is allowed per press.
  learning->isPlayExercise = true;
  learning->GoToExercise(activityID);
}
