/*
 * Runs a scavenger hunt in which the player taps keyword pictures on a sliding stage and sees the
 * matching stickers light up. Awake checks the row, builds the stage and fills parallel lists of
 * its pictures; Start then hands StartGame to the intro sequence as a callback. Update accepts
 * taps only in the IDLE state, and a hit goes through TapAt and Correct to the Find routine, which
 * holds the state at PLAY while it shows the word. The routines work together through shared
 * members: StartGame polls isTutorial, which StartTutorial clears, and stageCount, which Find
 * raises, until the hunt is complete and the outro starts.
 */
#include "activities/nature/scavengerhunt/ScavengerHuntRenewalManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ScavengerHunt {

namespace {
// Returns a reference, so the empty case needs a static string that outlives the call. Otherwise
// the result points into the optional, which has to stay alive while it is used.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
constexpr const char* kKeywordPrefix = "hunt_img_keyword_";

// Turns "hunt_img_keyword_acorn" into "acorn". A name without the prefix is returned whole.
std::string WordOf(const std::string& pictureName) {
  size_t at = pictureName.find(kKeywordPrefix);
  if (at == std::string::npos) return pictureName;
  std::string rest = pictureName.substr(at + std::string(kKeywordPrefix).size());
  return rest;
}

// Gives null for a null object or one with fewer than two children, so callers have to test the
// result.
Engine::Image* SecondChildImage(Engine::GameObject* object) {
  if (!object || object->transform()->childCount() < 2) return nullptr;
  return object->transform()->GetChild(1)->GetComponent<Engine::Image>();
}
}  // namespace

// ---- stage ----

const std::vector<Engine::Ref<Engine::GameObject>>& ScavengerHuntRenewalStage::Keywords() const {
  // An empty list is logged and still returned; the loop in Awake then simply collects nothing.
  if (keywords.empty()) Debug::LogError("keywords is null");
  return keywords;
}
const std::vector<Engine::Ref<Engine::GameObject>>& ScavengerHuntRenewalStage::Stickers() const {
  if (stickers.empty()) Debug::LogError("stickers is null");
  return stickers;
}
// Null is logged here and passed on. Awake leaves the stage where it is in that case, and Slide
// returns at once.
Engine::Transform* ScavengerHuntRenewalStage::StartPos() const {
  if (!startPos) Debug::LogError("startPos is null");
  return startPos.Get();
}
Engine::Transform* ScavengerHuntRenewalStage::EndPos() const {
  if (!endPos) Debug::LogError("endPos is null");
  return endPos.Get();
}
Engine::GameObject* ScavengerHuntRenewalStage::Popup() const {
  if (!popup) Debug::LogError("popup is null");
  return popup.Get();
}

// ---- manager ----

void ScavengerHuntRenewalManager::Awake() {
  // The instance and the back button are set up before the first early return, so they are in
  // place even when the row is missing or refused.
  RegisterInstance();
  TakeExercise();
  BindBack();
  gameInfo = ReadRow<Orvane::MasterTableZentri2NatureScavenhun>();
  if (!gameInfo) {
    Debug::LogError("MasterInfoZentri2NatureScavenhun is null.");
    return;
  }
  const Row& r = *gameInfo;
  Activities::RowChecks need;
  // An empty list and a list holding an empty word both fail, because a word is later used to
  // build object and file names.
  bool wordsSet = !r.StickerWords.empty() && std::none_of(r.StickerWords.begin(), r.StickerWords.end(),
                                                          [](const std::string& w) { return w.empty(); });
  need(wordsSet && r.StickerWords.size() <= templatePlaces,
       "sticker words within the stage's keywords and stickers");
  // Find reads entries 0 and 1 without testing the size, so this check is what keeps those
  // accesses within range.
  need(r.SoundEffect.size() >= 2, "two effect sounds");
  need(!Txt(r.Background).empty(), "a background");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.CloseSentence, r.CloseSentenceAudio);
  if (!Accept(need)) return;
  if (LessonRoot::Present()) isTutorial = GlobalStateData::IsTutorial();

  stickerCount = static_cast<int>(r.StickerWords.size());
  if (timer) timer->Initialize(initTimer);
  state_ = GameState::NONE;
  if (touchFX) touchFX->Stop();
  if (affordanceSound.empty()) affordanceSound = "common_alarm";

  variant = Engine::Random::Range(1, 3);
  // This path serves the log messages; the stage itself comes from templateBuilder. Exercise 7
  // with background "park" and variant 2 gives "Nature_ScavengerHuntRenewal_7/park_7_2".
  std::string path =
      Engine::Format("Nature_ScavengerHuntRenewal_{0}/{1}_{0}_{2}", exerciseID, Txt(r.Background), variant);
  Engine::GameObject* made =
      templateBuilder && canvas
          ? templateBuilder(canvas->transform(), exerciseID, Txt(r.Background), variant, r.StickerWords)
          : nullptr;
  if (!made) {
    Debug::LogError(path + " is not loaded.");
    return;
  }
  Debug::Log(path + " is Loaded.");
  // First among its siblings means drawn beneath the rest of the canvas, such as panels and
  // buttons.
  made->transform()->SetAsFirstSibling();
  // The theme's backdrop stays first, under the stage, or it would hide it.
  if (auto* backdrop = canvas->transform()->Find("ThemeBackdrop")) backdrop->SetAsFirstSibling();
  if (auto* scroll = made->GetComponentInChildren<Engine::ScrollRect>(true))
    scroll->viewport = canvas;
  else
    Debug::LogError("ScrollRect is null.");
  stageScript = made->GetComponentInChildren<ScavengerHuntRenewalStage>();
  if (!stageScript) {
    Debug::LogError("not found : ScavengerHuntRenewalStage");
    return;
  }
  stage = stageScript->gameObject();
  popup = stageScript->Popup();
  if (popup) {
    popupBack = popup->GetComponent<Engine::Image>();
    // Find fades this picture out and afterwards needs the starting colour to put it back for the
    // next word.
    if (popupBack) popupColor = popupBack->color();
    popupKeywordImage = SecondChildImage(popup.Get());
    if (!popupKeywordImage) Debug::LogError("not found : popup keyword image");
    popupFX = popup->GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!popupFX) Debug::LogError("not found : popupFX ");
  }
  const auto& keywords = stageScript->Keywords();
  const auto& stickers = stageScript->Stickers();
  // Stops at the shortest of the three counts. The four lists get one entry per turn, even if it
  // is null, so the same index means the same keyword in all of them; TapAt and Affordance depend
  // on that.
  for (int i = 0;
       i < stickerCount && i < static_cast<int>(keywords.size()) && i < static_cast<int>(stickers.size());
       ++i) {
    keywordList.push_back(keywords[i]);
    keywordRectList.emplace_back(dynamic_cast<Engine::RectTransform*>(keywords[i]->transform()));
    keywordImageList.emplace_back(keywords[i]->GetComponent<Engine::Image>());
    colorStickerImageList.emplace_back(SecondChildImage(stickers[i].Get()));
  }
  auto* stageRect = dynamic_cast<Engine::RectTransform*>(stage->transform());
  // With the tutorial the stage begins half its width to the left, so a width of 2000 gives x
  // -1000, and StartTutorial slides it to the start position. Without it the stage is put there
  // directly.
  if (isTutorial && stageRect)
    stage->transform()->SetLocalPosition({-0.5f * stageRect->rect().width, 0, 0});
  else if (auto* start = stageScript->StartPos())
    stage->transform()->SetLocalPosition(start->localPosition());
}

void ScavengerHuntRenewalManager::Start() {
  // Each early return in Awake leaves one of these three conditions true, so a half-built scene
  // starts no sequence.
  if (refused() || !gameInfo || !stageScript) return;
  const Row& r = *gameInfo;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.CloseSentence,
                Txt(r.IntroSentenceAudio), r.CloseSentenceAudio, [this] { StartRoutine(StartGame()); });
}

// Counts the keywords of which at least partlyCornerCount corners are on the screen at this
// moment, so the result depends on where the stage stands.
int ScavengerHuntRenewalManager::PartlyVisibleCount() const {
  int n = 0;
  for (auto& rect : keywordRectList)
    if (rect && FindScreenObject(partlyCornerCount, rect.Get())) ++n;
  return n;
}

// The main course of the game as one routine: optional tutorial, play, then the outro. It waits by
// polling members once a frame, so the other routines only have to change those members to let it
// go on.
Engine::Routine ScavengerHuntRenewalManager::StartGame() {
  if (isTutorial) {
    if (blockPanel) blockPanel->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    Debug::Log("Tutorial");
    StartRoutine(StartTutorial());
    while (isTutorial) co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(1);
  EngineExtension::PlaySound(Txt(gameInfo->SoundBg), soundBundleName, true, 0);
  // From here Update takes taps and counts towards the next hint.
  state_ = GameState::IDLE;
  if (blockPanel) blockPanel->SetActive(false);
  if (timer) timer->StartTimer();
  // Taken once the stage has reached its start position and before a word can be found. Find
  // compares its total with this number to decide when the first view is used up.
  currentScreenObjCount = PartlyVisibleCount();
  while (stageCount < stickerCount) co_await Engine::NextFrame();
  if (backButton) backButton->gameObject()->SetActive(false);
  // In NONE Update takes no taps and leaves the hint timer alone.
  state_ = GameState::NONE;
  if (timer) timer->StopTimer();
  isFinish = true;
  co_await Engine::WaitForSeconds(0.5f);
  // The elapsed time is handed to the outro as its text, with "00:00" standing in when there is no
  // timer.
  std::string t = timer ? timer->TimeText() : std::string("00:00");
  Debug::Log("####### Game End this.timer.CurrentTime str : " + t);
  SequenceManager::S_Outro(Texts{t}, 1.0f);
}

// Moves the stage in 2.5 seconds and finishes when it has arrived. With no target or no stage it
// returns immediately, and the caller goes on as if the move were done.
Engine::Routine ScavengerHuntRenewalManager::Slide(Engine::Transform* to) {
  if (!to || !stage) co_return;
  // The flag is shared with the callback because the tween may complete after this routine has
  // been stopped, when a local variable would be gone.
  auto done = std::make_shared<bool>(false);
  Engine::TweenLocalMove(stage->transform(), to->localPosition(), 2.5f).OnComplete([done] { *done = true; });
  while (!*done) co_await Engine::NextFrame();
}

Engine::Routine ScavengerHuntRenewalManager::StartTutorial() {
  // The slide has to finish first, since the test below looks at where the corners are on the
  // screen now.
  co_await Slide(stageScript->StartPos());
  std::vector<Engine::GameObject*> shown;
  for (size_t i = 0; i < keywordRectList.size(); ++i)
    if (keywordRectList[i] && FindScreenObject(cornerCount, keywordRectList[i].Get()))
      shown.push_back(keywordList[i].Get());
  if (!shown.empty() && tutoHand) {
    // Shuffling and taking the first entry picks a random keyword for the hand to point at.
    CommonExtension::Shuffle(shown);
    auto* hand = tutoHand->gameObject();
    auto* grand = shown[0]->transform()->parent() ? shown[0]->transform()->parent()->parent() : nullptr;
    if (grand) hand->transform()->SetParent(grand, false);
    hand->transform()->SetLocalPosition(shown[0]->transform()->localPosition());
    hand->SetActive(true);
    tutoHand->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(2);
    tutoHand->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(1);
    hand->SetActive(false);
  }
  // Releases the loop in StartGame. It is reached with no keyword in view or no hand too,
  // otherwise the game would wait for ever.
  isTutorial = false;
}

// Counts how many of the four corners lie on the screen, the edges included, and compares that
// with the number wanted. A picture half outside the left edge has two corners inside, so it
// passes for 2 and fails for 4. An inactive object fails at once, which is how found keywords drop
// out of the hints.
bool ScavengerHuntRenewalManager::FindScreenObject(int corners, Engine::RectTransform* rect) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
  Engine::Vector3 world[4];
  rect->GetWorldCorners(world);
  // Without a camera the canvas lies directly over the screen and its world corners are already
  // screen points.
  Engine::Camera* camera = nullptr;
  if (auto* c = rect->gameObject()->GetComponentInParent<Engine::Canvas>()) camera = c->eventCamera();
  float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  int inside = 0;
  for (auto& corner : world) {
    Engine::Vector3 p = camera ? camera->WorldToScreenPoint(corner) : corner;
    if (p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h) ++inside;
  }
  return inside >= corners;
}

void ScavengerHuntRenewalManager::Update() {
  if (refused() || !stageScript) return;
  // The tap is handled before the switch, so a hit has already changed the state to PLAY and the
  // hint timer is cleared in the same frame.
  if (Engine::Input::GetMouseButtonDown(0) && state_ == GameState::IDLE) {
    auto at = Engine::Input::mousePosition();
    TapAt({at.x, at.y});
  }
  switch (state_) {
    case GameState::IDLE:
      afforTimer += Engine::Time::deltaTime();
      if (afforTimer >= affordanceTime) {
        Affordance();
        afforTimer = 0;
      }
      break;
    case GameState::PLAY:
      // Held at zero while a word is shown, so the wait for a hint begins anew when play returns
      // to IDLE.
      afforTimer = 0;
      break;
    case GameState::NONE:
      break;
  }
}

// Finds the collider under the point and accepts it only if it belongs to a listed keyword; other
// hits are ignored and leave the state as it was.
void ScavengerHuntRenewalManager::TapAt(Engine::Vector2 point) {
  // The scene's canvas draws over the screen: its colliders sit at screen points; with a camera,
  // the camera's ray finds them.
  Engine::Collider2D* hit = nullptr;
  Engine::Camera* camera = nullptr;
  if (canvas)
    if (auto* c = canvas->GetComponent<Engine::Canvas>()) camera = c->eventCamera();
  if (camera) {
    auto result = Engine::Physics2D::GetRayIntersection(camera->ScreenPointToRay({point.x, point.y, 0}));
    hit = result.collider;
  } else {
    hit = Engine::Physics2D::OverlapPoint(point);
  }
  if (!hit) return;
  for (size_t i = 0; i < keywordList.size(); ++i) {
    if (keywordList[i].Get() != hit->gameObject()) continue;
    // A keyword that has too few corners on the screen cannot be taken, even though its collider
    // was hit.
    if (!FindScreenObject(partlyCornerCount, keywordRectList[i].Get())) return;
    Debug::Log("# RaycastHit2D #");
    std::string word = WordOf(hit->gameObject()->name());
    Debug::Log("Touch Object : " + word);
    Correct(word);
    return;
  }
}

void ScavengerHuntRenewalManager::Correct(const std::string& word) {
  // Set before the routine starts, so that a second tap cannot start another Find while this one
  // runs.
  state_ = GameState::PLAY;
  if (blockPanel) blockPanel->SetActive(true);
  StartRoutine(Find(word));
}

// Shows one found word from tap to lit sticker, then decides whether the stage moves on. The word
// is taken by value because the routine outlives the string in TapAt that it came from.
Engine::Routine ScavengerHuntRenewalManager::Find(std::string word) {
  Engine::Image* keywordImage = nullptr;
  Engine::Image* stickerImage = nullptr;
  // The two pictures are matched by object name: "acorn" needs "hunt_img_keyword_acorn" and
  // "hunt_btn_acorn_sel". The stage's names must keep this pattern.
  for (auto& image : keywordImageList)
    if (image && image->gameObject()->name() == kKeywordPrefix + word) keywordImage = image.Get();
  for (auto& image : colorStickerImageList)
    if (image && image->gameObject()->name() == "hunt_btn_" + word + "_sel") stickerImage = image.Get();
  if (!keywordImage || !stickerImage) {
    Debug::LogError(word + " is null.");
    // Undoes what Correct did; without this the game would stay in PLAY behind the block panel.
    state_ = GameState::IDLE;
    if (blockPanel) blockPanel->SetActive(false);
    co_return;
  }
  std::string popupPath =
      Engine::Format("Nature_ScavengerHuntRenewal_{0}/hunt_popup_img_{1}", exerciseID, word);
  // A missing picture is logged and the find carries on, with the popup keeping the picture it
  // had.
  if (auto sprite = Resources::Load<Engine::Sprite>(popupPath)) {
    if (popupKeywordImage) popupKeywordImage->SetSprite(sprite);
  } else {
    Debug::LogError(popupPath + " is not found.");
  }
  const auto& effects = gameInfo->SoundEffect;
  EngineExtension::PlayOneShotSound(effects[1], soundBundleName, 0);
  if (touchFX) {
    touchFX->transform()->SetPosition(keywordImage->transform()->position());
    touchFX->Play();
  }
  co_await Engine::WaitForSeconds(1);

  if (touchFX) touchFX->Stop();
  Engine::Ref<Engine::Image> keyword = keywordImage;
  // The tween calls back later, when the manager or the picture may be gone, so both are held as
  // Refs and tested inside.
  Engine::Ref<ScavengerHuntRenewalManager> self = this;
  Engine::TweenFade(keywordImage, 0, 0.5f).OnComplete([self, keyword, word] {
    if (!self) return;
    auto* m = self.Get();
    if (keyword) keyword->gameObject()->SetActive(false);
    auto& popup = m->popup;
    auto& popupFX = m->popupFX;
    if (popup) popup->SetActive(true);
    if (popupFX) popupFX->Play();
    std::string voice = std::string("zentri_voice/kivo_") + word;
    // Loaded here merely to tell whether the recording exists, so that a missing one is named in
    // the log. The record, the report and the text below follow in either case.
    if (!Resources::Load<Engine::AudioClip>(std::string(soundBundleName) + "/" + voice))
      Debug::LogError(word + " AudioClip is null.");
    else
      EngineExtension::PlayOneShotSound(voice, soundBundleName, 0);
    m->LogRecord(ScavHuntRenewalData{word});
    ReportAudio(word);
    ShowText(word);
  });
  // Counted from the start of the keyword's fade of half a second, so the popup stands for about
  // 2.5 seconds before it begins to fade.
  co_await Engine::WaitForSeconds(3);

  if (popupBack) Engine::TweenFade(popupBack.Get(), 0, 1);
  // The first child takes no part in the fades, so it is hidden for their duration and shown again
  // once the popup is closed.
  if (popup && popup->transform()->childCount() > 0)
    popup->transform()->GetChild(0)->gameObject()->SetActive(false);
  // Starts as true when there is no picture to fade, since no callback would come to end the loop
  // below.
  auto faded = std::make_shared<bool>(!popupKeywordImage);
  if (popupKeywordImage)
    Engine::TweenFade(popupKeywordImage.Get(), 0, 1).OnComplete([faded] { *faded = true; });
  while (!*faded) co_await Engine::NextFrame();
  if (popupFX) popupFX->Stop();
  if (popup) {
    popup->SetActive(false);
    // The fades left both pictures at alpha 0. Their colours are put back while the popup is
    // hidden, or the next word would open an invisible one.
    if (popupBack) popupBack->SetColor(popupColor);
    if (popupKeywordImage) popupKeywordImage->SetColor({1, 1, 1, 1});
    if (popup->transform()->childCount() > 0) popup->transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  EngineExtension::PlayOneShotSound(effects[0], soundBundleName, 0);
  auto lit = std::make_shared<bool>(false);
  Engine::TweenFade(stickerImage, 1, 0.5f).OnComplete([lit] { *lit = true; });
  while (!*lit) co_await Engine::NextFrame();

  // No wait stands between here and the test below, so when the stage has to move, the state is
  // back at PLAY before Update can see a tap.
  state_ = GameState::IDLE;
  if (blockPanel) blockPanel->SetActive(false);
  ++stageCount;
  // Reached when as many words are found as were in view at the start. With 3 of 6 in view, the
  // third find slides the stage to its end position.
  if (stageCount >= currentScreenObjCount) {
    state_ = GameState::PLAY;
    if (blockPanel) blockPanel->SetActive(true);
    co_await Slide(stageScript->EndPos());
    state_ = GameState::IDLE;
    if (blockPanel) blockPanel->SetActive(false);
    // Puts the limit out of reach so that the slide is not repeated: finds 4 to 6 compare with 100
    // and go on without it. This holds as long as a hunt has fewer than 100 words.
    currentScreenObjCount = 100;
  }
}

// Hints at a random keyword that is still active and in view, with a sound and its animation.
// Indices are collected and not objects, because the list entry is needed again for the name and
// the animator.
void ScavengerHuntRenewalManager::Affordance() {
  std::vector<size_t> shown;
  for (size_t i = 0; i < keywordRectList.size(); ++i)
    if (FindScreenObject(partlyCornerCount, keywordRectList[i].Get())) shown.push_back(i);
  if (shown.empty()) return;
  CommonExtension::Shuffle(shown);
  Engine::Ref<ScavengerHuntRenewalManager> self = this;
  // The callback sets the timer back once more, so the next wait runs from the moment the sound
  // reports back and not from its start.
  EngineExtension::PlayOneShotSound(affordanceSound, soundBundleName, 0, [self] {
    if (self) self->afforTimer = 0;
  });
  ++affordanceCount;
  lastAffordance = WordOf(keywordList[shown[0]]->name());
  if (auto* animator = keywordList[shown[0]]->GetComponent<Engine::Animator>())
    animator->SetTrigger("sh_affordance");
}

void ScavengerHuntRenewalManager::OnLeaving() {
  Debug::Log("BackButton");
  SoundManager::AllStop();
}

void ScavengerHuntRenewalManager::OnDestroy() {
  // Only this scene's tweens: the lesson frame and kept objects keep theirs.
  Engine::Tweens::KillInScene(gameObject()->scene());
  // Sounds are stopped here as well as in OnLeaving, so they also end when the scene goes away
  // without the back button.
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace ScavengerHunt
