/*
 * Runs a quiz that asks for one keyword after another, takes the dropped sticker as the answer and
 * reveals that keyword's animal in the 3D scene. Awake reads and checks the row and loads what it
 * names; Start hands IntroStart to the lesson sequence, and IntroStart runs GameStart's rounds and
 * then the outro. The routines wait on flags: StickerPlaced sets isStickerDrop, while isCameraMove
 * and isCameraZoom tell that a camera movement has ended and are cleared before they are needed
 * again. The state field gates the rest: only in Idle can the question be repeated and does the
 * idle timer run.
 */
#include "activities/sticker_quizzes/animal_scenes/StickerQuizGameManager.h"

#include <algorithm>

#include "activities/common/SceneKit.h"
#include "activities/common/Shuffles.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizParts.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonCharacterLoader;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace StickerQuiz {

namespace {
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }

// Empty pieces are dropped and spaces are kept: "dog,,cow," gives "dog" and "cow", and an empty
// text gives no words.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The first non-empty piece after `marker` in `name`.
std::string After(const std::string& name, const std::string& marker) {
  // An empty marker would be found at the same place for ever, so the name is returned before the
  // loop.
  if (marker.empty()) return name;
  std::vector<std::string> pieces;
  size_t start = 0;
  // Cuts the name at every marker and keeps the pieces that are not empty. "img_cat" cut at "img_"
  // gives "" and "cat", so the result is "cat"; a name without the marker comes back whole.
  while (true) {
    size_t at = name.find(marker, start);
    std::string piece = name.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (at == std::string::npos) break;
    start = at + marker.size();
  }
  return pieces.empty() ? "" : pieces.front();
}

// The order is fixed by the ids, since ScenePath uses the id less 20001 as the index: 20005 gives
// index 4, the pets.
const char* const kScenes[] = {"/Prefabs/Mammals3d",      "/Prefabs/Birds3d", "/Prefabs/Bugs3d",
                               "/Prefabs/WaterAnimals3d", "/Prefabs/Pets3d",  "/Prefabs/FarmAnimals3d",
                               "/Prefabs/BabyAnimals3d"};
}  // namespace

// An id outside the seven gives an empty path. RegisterTemplates then registers nothing, and
// Load3DObj uses sticker3DPrefab instead.
std::string StickerQuizGameManager::ScenePath(int exerciseId) {
  return exerciseId >= 20001 && exerciseId <= 20007 ? kScenes[exerciseId - 20001] : "";
}

// A null clip is passed over, so a sound that did not load leaves silence and the quiz goes on.
void StickerQuizGameManager::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
  if (clip) SoundManager::PlayOneShot(clip, volume, 0);
}

// Leaving Idle stops the hint timer and the repeat of the question while a sticker is held. The
// line recording begun here is read back in StickerQuizDataCollection.
void StickerQuizGameManager::StickerPressed() {
  state = StickerState::Play;
  PlayOnce(selectSound);
  if (lineData) lineData->StartDataCollection();
}

// Sets the flag GameStart waits for. The dropped copy stays visible until GameStart destroys it,
// after the correct sound and the bomb.
void StickerQuizGameManager::StickerPlaced(Engine::GameObject* copy) {
  isStickerDrop = true;
  removeSticker = copy;
}

// Back in Idle the hint timer starts from zero, because Update has cleared it on every frame in
// between.
void StickerQuizGameManager::StickerReturned(bool askAgain) {
  if (askAgain) PlayOnce(GetCurrentQuizSound());
  state = StickerState::Idle;
}

// Outside Idle this does nothing, so the question cannot be repeated during the intro, the
// tutorial, a press or a reveal.
void StickerQuizGameManager::RepeatQuestion() {
  if (state != StickerState::Idle) return;
  CommonDataCollectionManager::AudioPlayed(GetCurrentQuizString());
  PlayOnce(GetCurrentQuizSound());
}

// Initialize comes last: it needs the exercise id, and any refusal it makes must be known by the
// time Start asks for it.
void StickerQuizGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  Initialize();
}

void StickerQuizGameManager::Start() {
  if (refused()) {
    // A row that cannot be played counts as missing.
    LessonRoot::BeforeSceneChange();
    return;
  }
  // The callback may come after this object is gone, so it holds a Ref and tests it before
  // starting the routine. The row itself is there at this point, as Initialize refuses a missing
  // one.
  Engine::Ref<StickerQuizGameManager> self = this;
  const Row& r = *gameInfo;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [self] {
                  if (self) self->StartRoutine(self->IntroStart());
                });
}

// Guards the later code, which indexes the row's lists without checks of its own. Lists may be
// longer than the keywords but not shorter.
bool StickerQuizGameManager::CheckRow(const Row& r) {
  Activities::RowChecks need;
  size_t n = r.Keywords.size();
  // The tutorial takes its keyword from position 1 or later of the shuffled order, so a single
  // keyword would leave it nothing to pick.
  need(n >= 2, "two keywords");
  bool wrongs = r.WrongAnswer.size() >= n;
  // Stops at the first failure, and does not run at all if the list is too short, so no entry past
  // its end is read.
  for (size_t i = 0; wrongs && i < n; ++i) wrongs = SplitWords(r.WrongAnswer[i]).size() >= 3;
  need(wrongs, "three wrong words per keyword");
  need(r.QuizAudio.size() >= n && r.KeywordAudio.size() >= n, "a question and a word sound per keyword");
  // LoadSoundData reads positions 0 to 6.
  need(r.EffectAudio.size() >= 7, "seven effect sounds");
  // A question lays out the keyword and three wrong words, one on each sticker.
  need(stickerCount == 4, "four stickers");
  need(keywordImgBox && keywordNameBox && keywordNameText && questionMark && space3D, "the scene's parts");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void StickerQuizGameManager::RegisterTemplates(const Row& r) const {
  // The scene and camera spots by code when no resource holds them: one animal per keyword in a row.
  std::string scenePath = ScenePath(exerciseID);
  std::vector<std::string> words = r.Keywords;
  float gap = 6;
  // Centres the row round zero: three keywords stand at -6, 0 and 6, four at -9, -3, 3 and 9. The
  // animals and the camera spots both use it, so they line up.
  auto x = [gap, n = words.size()](size_t i) {
    return (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * gap;
  };
  if (!scenePath.empty() && !Engine::Resources::Load(BundleName + scenePath, Engine::AssetType::Template)) {
    std::string bundle = BundleName;
    auto controller = Activities::SceneKit::TriggerController("Animal", {{"touch", 0.5f}});
    // GameStart sets this parameter along with the "touch" trigger, so the controller needs both.
    controller->AddParameter("Play", Engine::AnimatorControllerParameterType::Bool);
    // The builder runs later, when the template is instantiated, so it holds copies of the words,
    // the bundle name and the controller, not references to locals of this call.
    Engine::Resources::Register(BundleName + scenePath,
                                std::make_shared<Engine::TemplateAsset>(
                                    scenePath, [words, bundle, x, controller](Engine::Transform* parent) {
                                      auto* root = Engine::GameObject::Create("Animals", parent);
                                      // The children are made in keyword order, because Load3DObj
                                      // takes child i as the animal of keyword i.
                                      for (size_t i = 0; i < words.size(); ++i) {
                                        auto* animal =
                                            Engine::GameObject::Create(words[i], root->transform());
                                        animal->transform()->SetLocalPosition({x(i), -1, 0});
                                        animal->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
                                        auto* loader = animal->AddComponent<LessonCharacterLoader>();
                                        std::string picture = bundle + "/Images/img_" + words[i];
                                        loader->characterPrefab = std::make_shared<Engine::TemplateAsset>(
                                            words[i], [picture](Engine::Transform* p) {
                                              auto* model = Engine::GameObject::Create("Char", p);
                                              model->AddComponent<Engine::Animator>();
                                              model->AddComponent<Engine::SpriteRenderer>()->sprite =
                                                  Engine::Resources::Load<Engine::Sprite>(picture);
                                              return model;
                                            });
                                        loader->animatorController = controller;
                                      }
                                      return root;
                                    }));
  }
  std::string camPath = Engine::Format("StickerQuiz_{0}/CameraPosition", exerciseID);
  if (!scenePath.empty() && !Engine::Resources::Load(camPath, Engine::AssetType::Template))
    Engine::Resources::Register(
        camPath,
        std::make_shared<Engine::TemplateAsset>("CameraPosition", [words, x](Engine::Transform* parent) {
          auto* root = Engine::GameObject::Create("CameraPosition", parent);
          // Spot i has the same x as animal i and stands at z -30, while the animals are at z 0.
          for (size_t i = 0; i < words.size(); ++i)
            Engine::GameObject::Create(words[i], root->transform())
                ->transform()
                ->SetLocalPosition({x(i), 0, -30});
          return root;
        }));
}

void StickerQuizGameManager::Initialize() {
  // An id of 0 means no exercise was given, so no row is read for it.
  if (exerciseID != 0) gameInfo = ReadRow<Orvane::MasterTableZentri2StemStickerquiz>();
  if (!gameInfo) {
    Debug::LogError("MasterInfoZentri2StemStickerquiz is null.");
    // Adds the failed check only if nothing has refused the scene before.
    if (!refused()) Require(false, "row exists");
    return;
  }
  if (!CheckRow(*gameInfo)) return;
  const Row& r = *gameInfo;
  RegisterTemplates(r);
  int n = static_cast<int>(r.Keywords.size());
  // Holds keyword indexes in the order of asking: {2, 0, 1} asks keyword 2 first. The sounds,
  // pictures and animals stay in the row's order and are found by these indexes.
  quizList.clear();
  for (int i = 0; i < n; ++i) quizList.push_back(i);
  Activities::Shuffle(quizList);
  // Set already here because IntroStart sends the camera to this keyword before GameStart picks it
  // again.
  currentQuizNum = quizList.front();
  LoadImageData();
  LoadSoundData();
  randomInfoList.clear();
  wrongAnswerPathList.clear();
  Create2DSticker();
  if (!Require(Load3DObj(), "a scene with an animal per keyword")) return;
  // The places outside the view are noted before IntroStart slides the boxes in, so that the
  // finale can slide them back.
  keywordBoxAwayPos = keywordImgBox->localPosition();
  nameBoxAwayPos = keywordNameBox->localPosition();
  keywordNameText->SetColor({1, 1, 1, 0});
  if (auto* cam = Engine::Camera::main()) {
    cam->orthographicSize = camZoomOutSize;
    camScript = cam->GetComponent<StickerQuizCamera>();
  }
  if (auto* keyword = questionMark ? questionMark->GetComponent<StickerQuizKeyword>() : nullptr)
    keyword->host = this;
  isTutorial = *GlobalStateData::isTutorial;
  // Keeps the hint timer and the repeat off until the first question's stickers have appeared.
  state = StickerState::Play;
  lineData = GetComponent<LineDataCollection>();
  if (camScript) {
    camScript->LoadCameraPosition();
    // The camera is sent to keyword indexes, the largest being n - 1, so there must be a spot for
    // each.
    Require(camScript->IsLoadPosDone() && static_cast<int>(camScript->camPosList.size()) >= n,
            "a camera spot per keyword");
  } else {
    Require(false, "the quiz camera");
  }
  quizNum = 0;
}

void StickerQuizGameManager::LoadImageData() {
  const Row& r = *gameInfo;
  // A picture that does not load is logged and kept as null, so the word pictures stay in step
  // with the keywords.
  auto load = [](const std::string& path) {
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
    if (!sprite) Debug::LogError(Engine::Format("{0} is not found.", path));
    return sprite;
  };
  if (background)
    background->sprite = load(Engine::Format("StickerQuiz_{0}/{1}", exerciseID, Txt(r.BgImage)));
  keywordNameTextImg.clear();
  // The name carries the word: for a background "pets" and the word "cat" it ends in
  // "pets_text_cat". CheckQuizCorrect cuts the sprite's name at that prefix to get the word back.
  for (auto& word : r.Keywords)
    keywordNameTextImg.push_back(
        load(Engine::Format("StickerQuiz_{0}/{1}_text_{2}", exerciseID, Txt(r.BgImage), word)));
}

std::shared_ptr<Engine::AudioClip> StickerQuizGameManager::Sound(const std::string& name) const {
  auto clip = Engine::Resources::Load<Engine::AudioClip>(std::string(soundBundle) + "/" + name);
  if (!clip) Debug::LogError(Engine::Format("{0} is not found.", name));
  return clip;
}

void StickerQuizGameManager::LoadSoundData() {
  const Row& r = *gameInfo;
  bgSound = Sound(Txt(r.BgAudio));
  introSound =
      Engine::Resources::Load<Engine::AudioClip>(std::string(soundBundle) + "/" + Txt(r.BackgroundAudio));
  // Falls back to the common sound when the row's own does not load. If that is missing too,
  // WaitClip returns at once and the intro goes on without it.
  if (!introSound) {
    Debug::LogError("BackgroundAudio is Null.");
    introSound = Sound("common_correct_answer");
  }
  quizSound.clear();
  keywordSound.clear();
  for (size_t i = 0; i < r.Keywords.size(); ++i) {
    quizSound.push_back(Sound(r.QuizAudio[i]));
    keywordSound.push_back(Sound(r.KeywordAudio[i]));
  }
  // The meaning of an effect sound is its position in the row, so this order has to match the
  // column's.
  auto e = [&](size_t i) { return Sound(r.EffectAudio[i]); };
  objShowSound = e(0);
  selectSound = e(1);
  wrongSound = e(2);
  correctSound = e(3);
  bombSound = e(4);
  cameraSound = e(5);
  completeSound = e(6);
}

void StickerQuizGameManager::Create2DSticker() {
  auto asset = Engine::Resources::Load<Engine::TemplateAsset>(BundleName + "/Prefabs/Keyword2d");
  sticker2DObj.clear();
  sticker2DImage.clear();
  for (int i = 0; asset && i < stickerCount; ++i) {
    auto* copy = asset->Instantiate(keywordImgBox.Get());
    copy->SetName("Sticker_" + std::to_string(i));
    // Lays the stickers out 170 apart and centred: four stand at -255, -85, 85 and 255.
    copy->transform()->SetLocalPosition(
        {(static_cast<float>(i) - (static_cast<float>(stickerCount) - 1) / 2) * 170, 0, 0});
    auto* sticker = copy->GetComponent<StickerQuiz2DObject>();
    if (!sticker) sticker = copy->AddComponent<StickerQuiz2DObject>();
    sticker->host = this;
    // Called after the position is set, so that the home is the sticker's own place and not the
    // template's.
    if (sticker->Piece()) sticker->Piece()->SetHome();
    sticker2DObj.push_back(sticker);
    auto* image = copy->GetComponent<Engine::Image>();
    if (image) image->SetColor({1, 1, 1, 0});
    // A missing image is stored as null, which keeps both lists in step; the loops that use them
    // skip it.
    sticker2DImage.push_back(image);
  }
}

bool StickerQuizGameManager::Load3DObj() {
  std::string path = ScenePath(exerciseID);
  auto asset =
      path.empty() ? sticker3DPrefab : Engine::Resources::Load<Engine::TemplateAsset>(BundleName + path);
  if (!asset) return false;
  auto* copy = asset->Instantiate(space3D.Get());
  int n = static_cast<int>(gameInfo->Keywords.size());
  // The animals are found by position, not by name, so child i must belong to keyword i. Children
  // beyond the keywords are left alone.
  if (copy->transform()->childCount() < n) return false;
  sticker3DObj.clear();
  objScale.clear();
  for (int i = 0; i < n; ++i) {
    auto* animal = copy->transform()->GetChild(i);
    sticker3DObj.push_back(animal->gameObject());
    // The full size is noted because GameStart shrinks an animal to zero in the next round and the
    // finale grows it back to this.
    objScale.push_back(animal->localScale());
    animal->gameObject()->SetActive(false);
  }
  return true;
}

// Compares the words held in the two sprites' names: "pets_text_cat" and "img_cat" both come down
// to "cat" and match, while "img_dog" does not. A missing sprite on either side counts as wrong.
bool StickerQuizGameManager::CheckQuizCorrect(Engine::GameObject* dropped) const {
  if (!dropped || !keywordNameText || !gameInfo) return false;
  auto nameSprite = keywordNameText->sprite();
  auto* image = dropped->GetComponent<Engine::Image>();
  auto stickerSprite = image ? image->sprite() : nullptr;
  if (!nameSprite || !stickerSprite) return false;
  std::string pattern = Engine::Format("{0}_text_", Txt(gameInfo->BgImage));
  return After(nameSprite->name(), pattern) == After(stickerSprite->name(), "img_");
}

void StickerQuizGameManager::StickerQuizDataCollection(const std::string& answer, bool isCorrect) const {
  QuizData data;
  data.randomInfo = randomInfoList;
  // Counts from one, so the first round, with quizNum 0, is recorded as 1. The choices in
  // randomInfoList are there only until InitializeStage clears them at the end of the round.
  data.lineUp = quizNum + 1;
  data.question = GetCurrentQuizString();
  data.answer = answer;
  if (lineData) data.line = lineData.Get()->GetLineData();
  data.isCorrect = isCorrect;
  LogRecord(data);
}

std::string StickerQuizGameManager::GetCurrentQuizString() const {
  if (!gameInfo || currentQuizNum < 0 || currentQuizNum >= static_cast<int>(gameInfo->Keywords.size()))
    return "";
  return gameInfo->Keywords[static_cast<size_t>(currentQuizNum)];
}

// Gives null outside the list, which PlayOnce passes over.
std::shared_ptr<Engine::AudioClip> StickerQuizGameManager::GetCurrentQuizSound() const {
  if (currentQuizNum < 0 || currentQuizNum >= static_cast<int>(quizSound.size())) return nullptr;
  return quizSound[static_cast<size_t>(currentQuizNum)];
}

// Takes the clip by value, so the routine keeps its own hold on it while it is suspended.
Engine::Routine StickerQuizGameManager::WaitClip(std::shared_ptr<Engine::AudioClip> clip) {
  if (!clip) co_return;
  PlayOnce(clip);
  co_await Engine::WaitForSeconds(clip->length());
}

void StickerQuizGameManager::PlayBackgroundMusic() {
  // This is called at the start of every round, so what is playing is stopped before the music
  // starts again.
  SoundManager::Stop(0);
  if (bgSound) SoundManager::Play(bgSound, true, 1, 0);
}

Engine::Routine StickerQuizGameManager::IntroStart() {
  co_await WaitClip(introSound);
  co_await Engine::WaitUntil([this] { return camScript && camScript->IsLoadPosDone(); });
  PlayOnce(cameraSound);
  camScript->MoveCamera(currentQuizNum);
  camScript->ZoomCamera(camZoomInSize);
  // The move and the zoom end separately, so both are awaited.
  co_await Engine::WaitUntil([this] { return isCameraMove && isCameraZoom; });
  // Cleared so that the next wait for the camera does not pass at once on these old values.
  isCameraMove = isCameraZoom = false;
  // The callbacks count into a local of this routine, so it must not end before both have run; the
  // wait below holds it open.
  int slid = 0;
  Engine::TweenLocalMove(keywordImgBox.Get(), keywordBoxPos->localPosition(), 0.7f).OnComplete([&slid] {
    ++slid;
  });
  Engine::TweenLocalMove(keywordNameBox.Get(), nameBoxPos->localPosition(), 0.7f).OnComplete([&slid] {
    ++slid;
  });
  co_await Engine::WaitUntil([&slid] { return slid >= 2; });
  co_await Engine::WaitForSeconds(0.2f);
  co_await GameStart();
  FinishWithOutro();
  isComplete = true;
}

// Runs before a question is set and again after it is answered. SettingQuiz only appends, so
// without this the tutorial's or the last round's words would stay among the choices.
void StickerQuizGameManager::InitializeStage() {
  if (bombObj) bombObj->SetActive(false);
  isStickerDrop = false;
  randomInfoList.clear();
  wrongAnswerPathList.clear();
}

// Needs both word lists empty. For "cat" with the wrong words "dog,cow,pig,hen", three of the four
// are drawn by shuffling, and the result may be cow, cat, hen, dog on stickers 0 to 3.
void StickerQuizGameManager::SettingQuiz(int index) {
  const Row& r = *gameInfo;
  keywordNameText->SetSprite(keywordNameTextImg[static_cast<size_t>(index)]);
  const std::string& word = r.Keywords[static_cast<size_t>(index)];
  randomInfoList.push_back(word);
  for (auto& w : SplitWords(r.WrongAnswer[static_cast<size_t>(index)])) wrongAnswerPathList.push_back(w);
  Activities::Shuffle(wrongAnswerPathList);
  for (size_t i = 0; i < 3 && i < wrongAnswerPathList.size(); ++i)
    randomInfoList.push_back(wrongAnswerPathList[i]);
  // The right word was put in first, so without this second shuffle it would stand on the first
  // sticker in every round.
  Activities::Shuffle(randomInfoList);
  for (size_t j = 0; j < sticker2DImage.size() && j < randomInfoList.size(); ++j) {
    if (!sticker2DImage[j]) continue;
    std::string path = Engine::Format("{0}/Images/img_{1}", BundleName, randomInfoList[j]);
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
    if (!sprite) Debug::LogError(Engine::Format("{0} is not found.", path));
    sticker2DImage[j]->SetSprite(sprite);
    // Remembers where the right sticker lies, so that the tutorial's hand can start there.
    if (isTutorial && randomInfoList[j] == word) tutoPos = sticker2DImage[j]->transform()->localPosition();
  }
}

// The callback runs once for each sticker image, not once for the whole fade, and the word's own
// fade does not call it. Callers that wait for the end count the calls.
void StickerQuizGameManager::FadeQuizUI(float alpha, bool name, bool stickers, std::function<void()> onEach) {
  if (name && keywordNameText) Engine::TweenFade(keywordNameText.Get(), alpha, fadeTime);
  if (!stickers) return;
  for (auto& image : sticker2DImage)
    if (image)
      Engine::TweenFade(image.Get(), alpha, fadeTime).OnComplete([onEach] {
        if (onEach) onEach();
      });
}

// The question is heard to its end before the word is reported and the stickers appear. The
// routine ends as the fades start, so a caller that needs them finished has to wait for
// stickerFadesDone_.
Engine::Routine StickerQuizGameManager::ShowQuiz(int index, bool setsIdle) {
  keywordNameText->SetColor({1, 1, 1, 1});
  questionMark->SetActive(true);
  co_await WaitClip(quizSound[static_cast<size_t>(index)]);
  const std::string& word = gameInfo->Keywords[static_cast<size_t>(index)];
  ReportAudio(word);
  ShowText(word);
  co_await Engine::WaitForSeconds(1);
  PlayOnce(objShowSound);
  // Reset before the fades start, so that calls counted in an earlier fade do not end the wait
  // early.
  stickerFadesDone_ = 0;
  Engine::Ref<StickerQuizGameManager> self = this;
  FadeQuizUI(1, false, true, [self, setsIdle] {
    if (!self) return;
    ++self->stickerFadesDone_;
    // The first sticker to finish already opens the input state, and the others set it again. The
    // tutorial passes false, so the state stays at Play while the hand is shown.
    if (setsIdle) self->state = StickerState::Idle;
  });
}

Engine::Routine StickerQuizGameManager::TutorialStart() {
  Debug::Log("*** Tutorial ***");
  int n = static_cast<int>(quizList.size());
  // Position 0 is left out because the first real question asks that keyword, and the tutorial
  // would give its answer away. With two keywords only position 1 remains.
  int p = n <= 2 ? 1 : Engine::Random::Range(1, n - 1);
  int keyword = quizList[static_cast<size_t>(p)];
  Debug::Log(Engine::Format("tuto Animal : {0}", gameInfo->Keywords[static_cast<size_t>(keyword)]));
  SettingQuiz(keyword);
  co_await ShowQuiz(keyword, false);
  co_await Engine::WaitUntil([this] { return stickerFadesDone_ >= static_cast<int>(sticker2DImage.size()); });
  co_await Engine::WaitForSeconds(0.5f);
  if (tutoHand) {
    // Shows the answer once: the hand starts on the right sticker and travels to the question mark
    // in 1.5 seconds.
    tutoHand->SetLocalPosition(tutoPos);
    tutoHand->gameObject()->SetActive(true);
    bool arrived = false;
    Engine::TweenLocalMove(tutoHand.Get(), questionMark->transform()->localPosition(), 1.5f)
        .OnComplete([&arrived] { arrived = true; });
    co_await Engine::WaitUntil([&arrived] { return arrived; });
  }
  co_await Engine::WaitForSeconds(0.5f);
  if (tutoHand) tutoHand->gameObject()->SetActive(false);
  questionMark->SetActive(false);
  stickerFadesDone_ = 0;
  FadeQuizUI(0, true, true, [this] { ++stickerFadesDone_; });
  // The stickers must be gone before GameStart calls SettingQuiz, which changes their pictures.
  co_await Engine::WaitUntil([this] { return stickerFadesDone_ >= static_cast<int>(sticker2DImage.size()); });
  isTutorialEnd = true;
}

// Null for an index outside the list, an animal that is gone or one without a loader, so callers
// test the result before they use it.
Engine::Animator* StickerQuizGameManager::AnimatorOf(int index) const {
  if (index < 0 || index >= static_cast<int>(sticker3DObj.size()) ||
      !sticker3DObj[static_cast<size_t>(index)])
    return nullptr;
  auto* loader =
      sticker3DObj[static_cast<size_t>(index)]->GetComponentInChildren<LessonCharacterLoader>(true);
  return loader ? loader->CharacterAnimator() : nullptr;
}

Engine::Routine StickerQuizGameManager::GameStart() {
  int n = static_cast<int>(gameInfo->Keywords.size());
  while (quizNum < n) {
    // quizNum counts the rounds, while currentQuizNum is the keyword asked. With the order {2, 0,
    // 1}, the second round has quizNum 1 and asks keyword 0.
    currentQuizNum = quizList[static_cast<size_t>(quizNum)];
    if (isTutorial) co_await TutorialStart();
    // Cleared after the first pass, so the tutorial comes once and later calls of SettingQuiz
    // leave the hand's place alone.
    isTutorial = false;
    InitializeStage();
    PlayBackgroundMusic();
    co_await Engine::WaitForSeconds(0.5f);
    SettingQuiz(currentQuizNum);
    // The first round skips this, as IntroStart has already brought the camera to its keyword.
    // Later rounds shrink the last animal while the camera moves on.
    if (quizNum > 0 && previousQuizNum_ >= 0) {
      auto* previous = sticker3DObj[static_cast<size_t>(previousQuizNum_)].Get();
      if (hideBombObj && previous) {
        auto at = previous->transform()->localPosition();
        // Placed 5 less in z than the animal, on the side of the camera spots.
        hideBombObj->transform()->SetLocalPosition({at.x, at.y, at.z - 5});
        hideBombObj->SetActive(true);
      }
      if (previous) Engine::TweenScale(previous->transform(), 0.0f, 0.4f);
      PlayOnce(cameraSound);
      camScript->MoveCamera(currentQuizNum);
      co_await Engine::WaitUntil([this] { return isCameraMove; });
      isCameraMove = false;
    }
    if (hideBombObj) hideBombObj->SetActive(false);
    Debug::Log(Engine::Format("Stage : {0}, {1}", quizNum + 1, GetCurrentQuizString()));
    // Started beside this routine and not awaited; the loop goes on by the drop alone.
    StartRoutine(ShowQuiz(currentQuizNum, true));
    co_await Engine::WaitUntil([this] { return isStickerDrop; });
    // Stops the hint timer for the length of the reveal.
    state = StickerState::Play;
    questionMark->SetActive(false);
    co_await WaitClip(correctSound);
    PlayOnce(bombSound, 0.4f);
    if (bombObj) bombObj->SetActive(true);
    auto* animal = sticker3DObj[static_cast<size_t>(currentQuizNum)].Get();
    if (animal) animal->SetActive(true);
    // The copy is removed only once the bomb and the animal are showing, so the spot does not look
    // empty in between.
    if (removeSticker) Engine::Destroy(removeSticker.Get());
    removeSticker = nullptr;
    co_await Engine::WaitForSeconds(1);
    if (auto* animator = AnimatorOf(currentQuizNum)) {
      animator->SetTrigger("touch");
      animator->SetBool("Play", true);
    }
    PlayOnce(keywordSound[static_cast<size_t>(currentQuizNum)]);
    ReportAudio(GetCurrentQuizString());
    co_await Engine::WaitForSeconds(1);
    // No callback is passed, so the wait of one second after it is what gives the fade its time.
    FadeQuizUI(0, true, true);
    co_await Engine::WaitForSeconds(1);
    InitializeStage();
    // Saved before the count goes up, because the next round needs it to find the animal to
    // shrink.
    previousQuizNum_ = currentQuizNum;
    ++quizNum;
  }
  // The finale.
  if (backButton) backButton->gameObject()->SetActive(false);
  int slid = 0;
  Engine::TweenLocalMove(keywordImgBox.Get(), keywordBoxAwayPos, 1).OnComplete([&slid] { ++slid; });
  Engine::TweenLocalMove(keywordNameBox.Get(), nameBoxAwayPos, 1).OnComplete([&slid] { ++slid; });
  co_await Engine::WaitUntil([&slid] { return slid >= 2; });
  // The animals grow back one after another, 0.2 seconds apart: with four, the last starts 0.6
  // seconds after the first.
  for (int i = 0; i < n; ++i) {
    if (auto* animal = sticker3DObj[static_cast<size_t>(i)].Get()) {
      animal->SetActive(true);
      Engine::TweenScale(animal->transform(), objScale[static_cast<size_t>(i)], 0.5f);
    }
    co_await Engine::WaitForSeconds(0.2f);
  }
  camScript->MoveCamera(-1);
  camScript->ZoomCamera(camZoomOutSize);
  // Both flags are false before this move, as IntroStart and the rounds cleared them, so the wait
  // really lasts until the camera has arrived.
  co_await Engine::WaitUntil([this] { return isCameraMove && isCameraZoom; });
  for (int i = 0; i < n; ++i)
    if (auto* animator = AnimatorOf(i)) {
      animator->SetTrigger("touch");
      animator->SetBool("Play", false);
    }
  if (completeObj) completeObj->SetActive(true);
  // Heard to its end here, since IntroStart begins the outro as soon as this routine returns.
  co_await WaitClip(completeSound);
}

// Only unbroken time in Idle counts. If affordanceTime were 10, a press after 9 seconds would
// start the count again from zero.
void StickerQuizGameManager::Update() {
  if (state != StickerState::Idle) {
    timer = 0;
    return;
  }
  timer += Engine::Time::deltaTime();
  if (timer < affordanceTime) return;
  Debug::Log("Affordance");
  PlayOnce(GetCurrentQuizSound());
  for (auto& sticker : sticker2DObj)
    if (sticker) sticker->AffordanceScale();
  // Starts the count again, so the hint comes back at the same interval for as long as nothing is
  // done.
  timer = 0;
}

void StickerQuizGameManager::OnDisable() {
  // The routines stop first, so that none of them starts a new sound after the sounds are
  // silenced.
  StopAllRoutines();
  // The lesson root may already be gone when the scene is taken down, so it is asked for before it
  // is used.
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

void StickerQuizGameManager::KillOwnTweens() {
  // Only the tweens of this scene's objects; the lesson frame's and kept objects' go on.
  for (auto& sticker : sticker2DObj)
    if (sticker) Engine::Tweens::Kill(sticker->transform());
  for (auto& image : sticker2DImage)
    if (image) Engine::Tweens::Kill(image.Get());
  // Entries can have been destroyed by now, so each is tested before its tweens are killed.
  for (auto& animal : sticker3DObj)
    if (animal) Engine::Tweens::Kill(animal->transform());
  if (keywordImgBox) Engine::Tweens::Kill(keywordImgBox.Get());
  if (keywordNameBox) Engine::Tweens::Kill(keywordNameBox.Get());
  if (keywordNameText) Engine::Tweens::Kill(keywordNameText.Get());
  if (tutoHand) Engine::Tweens::Kill(tutoHand.Get());
  if (camScript) {
    // The camera's tweens may hang on its transform or on the Camera component, so both are
    // cleared.
    Engine::Tweens::Kill(camScript->transform());
    Engine::Tweens::Kill(camScript->GetComponent<Engine::Camera>());
  }
}

void StickerQuizGameManager::OnDestroy() {
  // Done before the base class cleans up, so that no tween goes on calling back into this object.
  KillOwnTweens();
  ActivityManager::OnDestroy();
}

void StickerQuizGameManager::OnLeaving() {
  Debug::Log("Click BackButton");
  SoundManager::AllStop();
}

}  // namespace StickerQuiz
