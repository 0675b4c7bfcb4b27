/*
 * Carries a reward across an asynchronous scene load by way of static per-world fields.
 * ShowRewardPopup writes them before the load, and Start reads them once the new component wakes,
 * so no argument is passed directly. `instance` is set in Start and emptied in Hide, and it alone
 * decides what IsShowing answers. BuildScene creates the objects and button links that Start and
 * the click handlers rely on.
 */
#include "appbase/popups/RewardPopupScene.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<Engine::Ref<RewardPopupScene>> RewardPopupScene::instance;
Engine::PerWorld<std::string> RewardPopupScene::thumbnailPath, RewardPopupScene::programName,
    RewardPopupScene::titleName, RewardPopupScene::subName;
Engine::PerWorld<std::function<void()>> RewardPopupScene::onClickReward, RewardPopupScene::onClickClose;
Engine::PerWorld<int> RewardPopupScene::programType;
Engine::PerWorld<bool> RewardPopupScene::isWelcome;

// The episode line is built from the reward, for example "Stories - Season 2: Ep. 5", while
// `title` goes to the separate programme text. The programme name "Stories" must match exactly to
// select type 0; any other name, or none, gives type 1.
void RewardPopupScene::ShowRewardPopup(const Orvane::MasterInfoVazReward& reward, const std::string& title,
                                       bool welcome, std::function<void()> onReward,
                                       std::function<void()> onClose) {
  std::string program = reward.ProgramName.value_or("");
  *titleName =
      Engine::Format("{0} - Season {1}: Ep. {2}", program, reward.SeasonID, reward.EpisodeID.value_or(""));
  *thumbnailPath = reward.EpisodeImage.value_or("");
  *programType = program == "Stories" ? 0 : 1;
  *isWelcome = welcome;
  *programName = title;
  *subName = reward.EpisodeName.value_or("");
  *onClickReward = std::move(onReward);
  *onClickClose = std::move(onClose);
  // Hide leaves the stored fields alone, so the values just written survive closing the previous
  // popup.
  if (IsShowing()) Hide();
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void RewardPopupScene::Hide() {
  // Unloading is asynchronous, so the popup is switched off first to disappear at once.
  if (auto* popup = instance->Get()) popup->gameObject()->SetActive(false);
  *instance = nullptr;
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void RewardPopupScene::Start() {
  *instance = this;
  if (objPopup) objPopup->SetActive(false);
  // Even entries belong to type 0 and odd ones to type 1: with the two objects from BuildScene,
  // type 0 shows Program0 and type 1 shows Program1.
  for (size_t i = 0; i < programObject.size(); ++i)
    if (programObject[i]) programObject[i]->SetActive(static_cast<int>(i & 1) == *programType);
  if (programButtonText)
    programButtonText->SetText(CommonExtension::ToLocalizedText(*isWelcome ? "COMMON_BUTTON_GET_STARTED"
                                                                           : "COMMON_BUTTON_SEE_REWARD"));
  // The image starts invisible and gets alpha min(1, 0 + 1) = 1 only after a sprite is found, so a
  // failed load shows no empty picture box.
  if (thumbnailImage) {
    Engine::Color c = thumbnailImage->color();
    thumbnailImage->SetColor({c.r, c.g, c.b, 0});
  }
  Debug::Log("########## thumbnailPath : " + *thumbnailPath);
  if (auto sprite = ::Resources::Load<Engine::Sprite>(*thumbnailPath); sprite && thumbnailImage) {
    thumbnailImage->SetSprite(sprite);
    Engine::Color c = thumbnailImage->color();
    thumbnailImage->SetColor({c.r, c.g, c.b, std::min(1.0f, c.a + 1.0f)});
  }
  if (programText) programText->SetText(*programName);
  if (titleText) titleText->SetText(*titleName);
  if (subText) subText->SetText(*subName);
  // The sound starts now, ahead of the panel, which appears only after the wait below.
  if (bgAudio)
    SoundManager::PlayOneShot(bgAudio, 1.0f, 2);
  else
    Debug::LogError("### PlayPopupAnimation bgAudio is null ###");
  auto self = Engine::Ref<RewardPopupScene>(this);
  // The popup and the delay are parameters, not captures: a coroutine copies its parameters into
  // its frame, while captures would die with this temporary lambda at the end of the statement.
  // The reference is tested after the wait because the popup may have been closed meanwhile.
  StartRoutine([](Engine::Ref<RewardPopupScene> popup, float wait) -> Engine::Routine {
    co_await Engine::WaitForSeconds(wait);
    if (popup && popup->objPopup) popup->objPopup->SetActive(true);
  }(self, popupTime));
}

void RewardPopupScene::OnClickSeeRewardButton() {
  Debug::Log("OnClickSeeRewardButton");
  // The action is copied and run last, so it may open this popup again: the new Show can overwrite
  // the stored function without touching the running one, and no later Hide closes the new popup.
  auto action = *onClickReward;
  Hide();
  if (action) action();
}

void RewardPopupScene::OnClickCloseButton() {
  Debug::Log("OnClickCloseButton");
  auto action = *onClickClose;
  Hide();
  if (action) action();
}

void RewardPopupScene::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* panel = MakePanel("Popup", root, {0, 0}, {1200, 800})->rectTransform();
  // The component sits on the root, so hiding the panel in Start leaves the component's own object
  // active during the wait.
  auto* popup = root->gameObject()->AddComponent<RewardPopupScene>();
  popup->objPopup = panel->gameObject();
  // The popup opens to the lesson end's fanfare.
  popup->bgAudio = ::Resources::Load<Engine::AudioClip>("Sounds/common_learn_end_fanfare");
  popup->thumbnailImage = MakeImage("Thumbnail", panel, {0, -60}, {480, 270});
  popup->thumbnailImage->preserveAspect = true;
  popup->programText = MakeText("ProgramText", panel, {0, 300}, {1000, 80}, 48);
  popup->titleText = MakeText("TitleText", panel, {0, 180}, {1000, 80}, 40);
  popup->subText = MakeText("SubText", panel, {0, 80}, {1000, 80}, 36);
  // The order matters, since Start picks these objects by whether their index is even or odd.
  for (int i = 0; i < 2; ++i)
    popup->programObject.push_back(
        MakeRect(Engine::Format("Program{0}", i), panel, {0, -60}, {400, 120})->gameObject());
  auto* see = MakeButton("SeeRewardButton", panel, {200, -300}, {360, 110});
  popup->programButtonText =
      see->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
  auto* close = MakeButton("CloseButton", panel, {-200, -300}, {360, 110});
  EngineCore::UI::Theme::SetIcon(close, EngineCore::UI::Theme::Icon::Close);
  Engine::Ref<RewardPopupScene> self(popup);
  see->onClick.AddListener([self] {
    if (self) self->OnClickSeeRewardButton();
  });
  close->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
}
