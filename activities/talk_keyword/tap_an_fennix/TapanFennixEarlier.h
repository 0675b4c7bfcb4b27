/*
 * Declares the sign component and the manager that runs the rounds with it. The manager drives
 * signs through Init, SetKeyword, ShowingSign and HidingSign; a sign answers through its SignHost
 * handle, passing on taps and finished animations. Round state lives in the manager, while a sign
 * knows just its hole and its word.
 */
#pragma once
// Tap-the-character, earlier version: 3D signs, each a character holding a word, stand up in
// hole anchors; stage after stage asks the keywords not yet found until every one is found once,
// counting them down on a number counter, and ends with the plain outro.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixManager.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixSignHost.h"
#include "engine/widgets/NumberCounter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TextMesh.h"

namespace TapanFennix {

class TapanFennixManager;

// One sign is made for each hair texture and reused: every round it may move to another hole and
// get another word.
class TapanFennixSign : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> sign;
  // Mirrored along x in holes 2 and 4.
  Engine::Ref<Engine::Transform> signText;
  Engine::Ref<Engine::MeshRenderer> hairRenderer;
  // Its text is more than a label: CheckCorrect compares it with the asked keyword.
  Engine::Ref<Engine::TextMesh> keyword;
  // Draws the word of `keyword` (the text mesh itself is not drawn).
  Engine::Ref<Engine::MeshRenderer> wordFace;
  // Receives the triggers Show, Hide, Good, Wrong and End. If left empty, Awake takes the one on
  // the same object.
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::ParticleSystem> goodParticle, wrongParticle;
  // Stays -1 until Init; sizes, mirroring and hole effects all depend on it.
  int holeIndex = -1;
  Engine::Vector3 MiddleFXScale{0.9f, 0.9f, 0.9f};
  Engine::Vector3 BackFXScale{0.75f, 0.75f, 0.75f};
  // Handed by the game as it makes the sign.
  SignHost manager;

  Engine::Transform* Sign() const { return sign.Get(); }
  void SetHairTexture(std::shared_ptr<Engine::Texture2D> texture);
  std::string Keyword() const { return keyword ? keyword->text : ""; }
  void SetKeyword(const std::string& word);
  Engine::ParticleSystem* GoodParticle() const { return goodParticle.Get(); }
  Engine::ParticleSystem* WrongParticle() const { return wrongParticle.Get(); }
  int HoleIndex() const { return holeIndex; }
  Engine::Collider* MyCollider() const { return collider_.Get(); }
  void SetTouch(bool on);

  void Init(int hole);
  // Font size for its hole again (after the word is set).
  void FontSetting();
  void ShowingSign(bool taps);
  void HidingSign();
  void OnTap();

 protected:
  void Awake() override;

 private:
  void DiretionSetting();
  void ParticleScaleSetting();
  Engine::Ref<Engine::Collider> collider_;
};

// Owns the word lists and the flags by which GameFlow, the answer routines and the signs' messages
// wait for each other.
class TapanFennixManager : public Activities::ActivityManager<TapanFennixManager>,
                           public TapanFennixSignHost {
 public:
  using TapanFennixData = TapanFennix::TapanFennixData;
  TapanFennixManager() : ActivityManager("Sounds_tap_an_fennix", "TapanFennix") {}

  float keywordVolume = 1.5f;
  // Seconds allowed for a tap once all signs are up; an early tap does not shorten them.
  float quizSpeed = 3;
  int exerciseId = 10001;
  // The order matters: the index selects font size, mirroring and effect scale as well as the
  // entries of the particle lists.
  std::vector<Engine::Ref<Engine::Transform>> holes;
  std::vector<Engine::Ref<Engine::Transform>> DatacollectionHoles;
  std::vector<Engine::Ref<Engine::ParticleSystem>> appearParticle, goodParticle, wrongParticle;
  std::shared_ptr<Engine::TemplateAsset> signTemplate;
  // At least four, and no more than there are holes.
  std::vector<std::shared_ptr<Engine::Texture2D>> signTextures;
  Engine::Ref<Engine::Animator> tutoHand;
  // Only the first entry is used, for the tutorial's hand.
  std::vector<Engine::Ref<Engine::Transform>> handPos;
  Engine::Ref<Engine::GameObject> scoreObj;
  Engine::Ref<Common::NumberCounter> counter;
  std::string soundBundleName = "Sounds_tap_an_fennix";
  std::shared_ptr<Engine::AudioClip> bgSound;
  // Overwritten from the launch data, then cleared after the guided round.
  bool isTutorial = true;
  // GameFlow waits on these; ResetQuiz lowers them all.
  bool isAppearDone = false, isDisappearDone = false, isHideDone = false, isAfterDone = false;
  bool isPrevClear = false;
  bool isBackBtn = true;
  int currentQuizIndex = -1;
  int appearCount = 0, hideCount = 0;
  // Goes up on a right answer only, so repeated tries share a number.
  int stageCount = 0;
  std::string currentQuiz;
  std::vector<std::string> quizList, wrongList;
  // Indices into quizList of the keywords not yet found; the front one is being asked.
  std::vector<int> quizListIndex;
  std::vector<int> randomHole, randomSign;
  // signs holds all that were made, quizSigns those of the current round, with the right answer
  // first.
  std::vector<Engine::Ref<TapanFennixSign>> signs, quizSigns;
  // Runs parallel to quizList; null where a clip did not load.
  std::vector<std::shared_ptr<Engine::AudioClip>> keywordSounds;
  TapanFennixDataInfo row;

  const std::vector<int>& QuizListIndex() const override { return quizListIndex; }
  // Goes by the exercise type and decides the font sizes, whereas ReadRow goes by the scene name.
  bool IsRead() const override;
  void CheckCorrect(TapanFennixSign* sign) override;
  void AniAppearCheck() override;
  void AniHideCheck() override;
  void AniEndCheck() override;
  std::vector<std::string> GetCurrentHoleKeyword() const;
  void TapanFennixDataCollection(int number, const std::string& selected, bool correct) const;
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnLeaving() override { isBackBtn = false; }

 private:
  bool ReadRow();
  bool CheckRow();
  void InitializeData();
  void CreateSign();
  void SetPosForResolution();
  void QuizSetting(bool prevClear);
  void ResetQuiz();
  void PlayEffect(int entry) const;
  void ShowStageSigns(bool taps);
  void HideOthers(TapanFennixSign* except);
  Engine::Routine SayKeywordTwice();
  Engine::Routine GameFlow();
  Engine::Routine SuccessFlow(Engine::Ref<TapanFennixSign> sign);
  Engine::Routine FailFlow(Engine::Ref<TapanFennixSign> sign);

  // The running answer routine, kept so that ResetQuiz can stop it.
  Engine::RoutineHandle flow_;
  bool tapped_ = false;
  bool finished_ = false;
};

}  // namespace TapanFennix
