/*
 * Runs the maze as a chain of coroutines that hand over through `stage`. Awake reads the path
 * bitmap and checks the table row against it; Start draws one of three routes, sets out the
 * objects at the nodes and opens the intro. After that each speech ends in CheckFinish, which
 * waits for a tap, walks the last leg or ends the play. A right tap starts StartWalk, which moves
 * Tamsin along the bitmap's points and leads into the next speech. `answerCount` is Tamsin's place
 * in `answerString`, and taps and idle hints count only in the wait stage.
 */
#include "activities/nature/naturemaze/NatureMaze2GameManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/common/SceneKit.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Easing.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace NatureMaze {

namespace Kit = Activities::SceneKit;

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr const char* kWrongSound = "common_wrong_answer";

// Hands out a reference and no copy, so an absent text needs a string that outlives the call,
// hence the static one.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// A route as node numbers; none when an entry is not a number.
std::optional<std::vector<int>> RouteNodes(const std::string& route) {
  std::vector<int> nodes;
  for (auto& part : Engine::Strings::Split(route, ",")) {
    try {
      size_t used = 0;
      int node = std::stoi(part, &used);
      // stoi stops at the first character it cannot use, so "3a" reads 3 but uses 1 of 2
      // characters and the route is turned down. An empty entry makes stoi throw and ends the same
      // way.
      if (used != part.size()) return std::nullopt;
      nodes.push_back(node);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return nodes;
}

// Removes every occurrence, searching from the start again after each cut. `part` must not be
// empty: an empty string is found at 0 each time and the loop would not end.
std::string Without(std::string text, const std::string& part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
  return text;
}
}  // namespace

// ---- pieces ----

Engine::Routine NatureMaze2Object::ObjectAnimation(std::function<void()> onEnd) {
  float elapsed = 0;
  while (elapsed < 1) {
    // Time is added before the scale is set, so the last pass can go beyond 1. The min below holds
    // it there; otherwise the sine would turn negative and shrink the picture under its own size
    // for a frame.
    elapsed += Engine::Time::deltaTime();
    // Up to 1.2 and back within the second.
    float s = 1 + 0.2f * std::sin(std::min(elapsed, 1.0f) * 3.14159265f);
    transform()->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
  }
  transform()->SetLocalScale({1, 1, 1});
  if (onEnd) onEnd();
}

void NatureMaze2Object::PlayClip() {
  if (!clip.empty()) EngineExtension::PlayOneShotSound(clip, NatureMaze2GameManager::kSoundFolder, 0);
}

bool NatureMaze2Object::CollisionCheck(Engine::Vector3 localPosition) const {
  return (transform()->localPosition() - localPosition).magnitude() < 20;
}

// Without an animator, or with a code not tested here, nothing happens. The bools hold until they
// are changed, so the wrong look set by 100 lasts until 0 or 1 clears it, as the next walk does.
// Codes 2 to 4 fire the triggers endani0 to endani2.
void NatureMaze2Character::SetAnimator(int code) {
  if (!ani) return;
  if (code == 0) {
    ani->SetBool("wrong", false);
    ani->SetBool("tamsinwalk", false);
  } else if (code == 1) {
    ani->SetBool("wrong", false);
    ani->SetBool("tamsinwalk", true);
  } else if (code >= 2 && code <= 4) {
    ani->SetTrigger(Engine::Format("endani{0}", code - 2));
  } else if (code == 99) {
    ani->Rebind();
  } else if (code == 100) {
    ani->SetBool("wrong", true);
  }
}

void NatureMaze2Character::TakeModel(Engine::GameObject* model) {
  if (!model) return;
  ani = model->GetComponentInChildren<Engine::Animator>(true);
  if (auto* hair = model->transform()->Find("c_ta_ponytail_hr")) hair->gameObject()->SetActive(false);
}

void NatureMazeSpeechBubbleManager::Update() {
  if (charTransform)
    GetComponent<Engine::RectTransform>()->SetAnchoredPosition(charTransform->anchoredPosition());
  // The sideways shift depends on the character's x, so it is worked out again after each move.
  KeepOnTheMap();
}

void NatureMazeSpeechBubbleManager::KeepOnTheMap() {
  auto* parent =
      transform()->parent() ? dynamic_cast<Engine::RectTransform*>(transform()->parent()) : nullptr;
  if (!bubble || !charTransform || !parent) return;
  // Centred over the character, but moved sideways so that it does not hang over the map's edge.
  const float half = parent->rect().width / 2, width = bubble->rectTransform()->sizeDelta().x;
  const float x = charTransform->anchoredPosition().x;
  // The shift is the smallest one that keeps both ends inside. On a map 1000 wide with a bubble of
  // 300 and x = 400 the limits are -750 and -50, so 0 becomes -50 and the bubble spans 200 to 500.
  // The inner max keeps the upper limit from falling below the lower one when the bubble is wider
  // than the map, which std::clamp does not allow.
  const float shift =
      std::clamp(0.0f, -half + width / 2 - x, std::max(-half + width / 2 - x, half - width / 2 - x));
  auto at = bubble->rectTransform()->anchoredPosition();
  bubble->rectTransform()->SetAnchoredPosition({shift, at.y});
}

void NatureMazeSpeechBubbleManager::Show(const std::string& line) {
  if (!bubble) return;
  auto* rect = GetComponent<Engine::RectTransform>();
  bool high = charTransform && charTransform->anchoredPosition().y > 133;
  // High on the map the bubble hangs below the character, else above it.
  bubble->rectTransform()->SetAnchoredPosition({0, high ? -120.0f : 120.0f});
  if (text) text->SetText(line);
  float width = std::max((text ? text->preferredWidth() : 0) + 100, 270.0f);
  bubble->rectTransform()->SetSizeDelta({width, 140});
  KeepOnTheMap();
  (void)rect;
  // A bubble still running from an earlier line would go on scaling this one and switch it off too
  // early, so it is stopped first.
  StopAllRoutines();
  StartRoutine(ShowFor());
}

// Lasts 1 + 1 + 0.5 = 2.5 s, the same as the wait in TamsinSpeech, so the two times belong
// together. Show has already tested `bubble`, which is used here without a check.
Engine::Routine NatureMazeSpeechBubbleManager::ShowFor() {
  auto* object = bubble->gameObject();
  object->SetActive(true);
  // Grows with an elastic ease-out over 1 s, stays 1 s, shrinks with a cubic ease-in over 0.5 s.
  for (float t = 0; t < 1; t += Engine::Time::deltaTime()) {
    float s = Engine::Easing::Evaluate(Engine::Ease::OutElastic, t);
    object->transform()->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
  }
  // The loop ends before it draws t = 1, so the full size is set outright.
  object->transform()->SetLocalScale({1, 1, 1});
  co_await Engine::WaitForSeconds(1);
  for (float t = 0; t < 0.5f; t += Engine::Time::deltaTime()) {
    // The easing runs over 0 to 1, hence the division: at 0.25 s it gives 0.5 cubed = 0.125, and
    // the scale is 0.875.
    float s = 1 - Engine::Easing::Evaluate(Engine::Ease::InCubic, t / 0.5f);
    object->transform()->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
  }
  object->SetActive(false);
}

// ---- manager ----

void NatureMaze2GameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  row_ = ReadRow<Orvane::MasterTableZentri2NatureMaze>();
  // The bitmap must be read before CheckRow, which looks up route nodes and anchors in it. A
  // refused row still stays in `row_`, so Start asks refused() as well.
  if (mapBmp) mapDataManager.GetPixelData(*mapBmp);
  if (row_) CheckRow(*row_);
}

// Covers what later code indexes without a test of its own: the four sounds in `effSound`, the
// colours, sentence and sound at `answerIndex`, and the route at `randRoot`. A new fixed index
// into the row needs a condition here too.
bool NatureMaze2GameManager::CheckRow(const Row& r) {
  Activities::RowChecks need;
  int kinds = r.MazeAnswerCount;
  need(r.MazeSound.size() == 4, "four maze sounds");
  need(kinds >= 1, "an answer kind");
  // The count is tested first because a negative one times 2u would wrap to a huge unsigned
  // number. Three kinds need six colours.
  need(kinds >= 1 && r.MapColor.size() == 2u * kinds, "two map colours per answer kind");
  bool colours = std::all_of(r.MapColor.begin(), r.MapColor.end(),
                             [](const std::string& c) { return Engine::TryParseHtmlColor(c).has_value(); });
  need(colours, "map colours parse");
  need(kinds >= 1 && r.MazeWalkSentence.size() == static_cast<size_t>(kinds) &&
           r.MazeWalkSentenceAudio.size() == static_cast<size_t>(kinds),
       "a walk sentence and sound per answer kind");
  need(r.CorrectLoot.size() >= 3, "three routes");
  auto nodes = mapDataManager.GetPoint();
  // GetPoint counts from 1 and so leaves out node 0, the start; that one is known by the legs that
  // leave it.
  auto isNode = [&](int id) {
    return id == 0 ? !mapDataManager.FindPoint(0, -1, 0).empty()
                   : nodes.contains(NatureMaze2MapData::Key(id, 0, 0)) ||
                         !mapDataManager.FindPoint(id, -1, 0).empty();
  };
  bool routes = true;
  size_t longest = 0;
  for (size_t i = 0; i < r.CorrectLoot.size() && i < 3; ++i) {
    auto route = RouteNodes(r.CorrectLoot[i]);
    routes = routes && route && !route->empty() && route->front() == 0 &&
             std::all_of(route->begin(), route->end(), [&](int id) { return id >= 0 && isNode(id); });
    // Node 0 heads a route and carries no picture, so it is not counted: "0,3,5,8" needs 3 right
    // items. The longest of the three routes sets the need, since any of them may be drawn.
    if (route && !route->empty()) longest = std::max(longest, route->size() - 1);
  }
  need(routes, "routes of bitmap nodes from node 0");
  need(r.CorrectAnswerImg.size() == r.CorrectKeyword.size() &&
           r.CorrectKeyword.size() == r.CorrectKeywordAudio.size(),
       "right item lists of equal length");
  need(r.WrongAnswerImg.size() == r.IncorrectKeyword.size(), "wrong item lists of equal length");
  need(r.CorrectAnswerImg.size() >= longest, "a right item per route node");
  need(mapDataManager.GetPathPoint().size() >= 3, "three route anchors");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

// The folder depends on the exercise: "tree" in exercise 7 is looked up as "Nature_maze_7/tree". A
// missing asset is logged and comes back as null.
template <class T>
std::shared_ptr<T> NatureMaze2GameManager::LoadFromFolder(const std::string& file) const {
  auto asset = Resources::Load<T>(Engine::Format("Nature_maze_{0}/{1}", exerciseID, file));
  if (!asset) Debug::LogErrorFormat("{0} is null !", file);
  return asset;
}

std::shared_ptr<Engine::Sprite> NatureMaze2GameManager::Picture(const std::string& file) const {
  return LoadFromFolder<Engine::Sprite>(file);
}

std::shared_ptr<Engine::Texture2D> NatureMaze2GameManager::LoadTexture(const std::string& file) const {
  return LoadFromFolder<Engine::Texture2D>(file);
}

std::shared_ptr<Engine::TemplateAsset> NatureMaze2GameManager::LoadTemplate(const std::string& file) const {
  return LoadFromFolder<Engine::TemplateAsset>(file);
}

void NatureMaze2GameManager::PlayOnce(const std::string& sound) const { Play(sound); }

void NatureMaze2GameManager::LoadData(const Row& r) {
  version = r.Version;
  effSound = r.MazeSound;
  if (map1Parent) map1Parent->SetSprite(Picture(Txt(r.MazeBgimg)));
  // One index ties colours, sentence and sound together. With answerIndex 1 the dots take colour
  // 2, the footprints colour 3, and the sentence and its sound are entry 1.
  answerIndex = Engine::Random::Range(0, r.MazeAnswerCount);
  dotColor = Engine::TryParseHtmlColor(r.MapColor[2 * answerIndex]).value_or(dotColor);
  stepColor = Engine::TryParseHtmlColor(r.MapColor[2 * answerIndex + 1]).value_or(stepColor);
  tamsinText = r.MazeWalkSentence[answerIndex];
  tamsinSound = r.MazeWalkSentenceAudio[answerIndex];
  randRoot = Engine::Random::Range(0, 3);
  answerString = Engine::Strings::Split(r.CorrectLoot[randRoot], ",");
  if (bgEffect) bgEffect->SetActive(exerciseID == 10003);
  // These are copies because SetObject uses them up as it deals items out, while the row stays
  // whole.
  correctSprites = r.CorrectAnswerImg;
  correctString = r.CorrectKeyword;
  correctClip = r.CorrectKeywordAudio;
  wrongSprites = r.WrongAnswerImg;
  wrongString = r.IncorrectKeyword;
  // Needs one entry per wrong sprite, since SetObject erases the same index from all three lists.
  wrongClip.assign(wrongSprites.size(), kWrongSound);
}

void NatureMaze2GameManager::Start() {
  if (refused() || !row_) return;
  stage = GameStage::none;
  LoadData(*row_);
  if (tamsin) {
    auto start = mapDataManager.GetStartPoint();
    tamsin->SetAnchoredPosition3D({start.x, start.y, 0});
  }
  for (const auto& [key, position] : mapDataManager.GetPoint()) {
    int id = key / 10000;
    auto* image = Kit::Image(Engine::Format("Object{0}", id), objectParent.Get(), position, {90, 90});
    auto* object = image->gameObject()->AddComponent<NatureMaze2Object>();
    // A node counts as right wherever it stands in the route; the order matters only at the tap.
    bool right =
        std::find(answerString.begin(), answerString.end(), std::to_string(id)) != answerString.end();
    object->id = id;
    SetObject(object, right);
    objectList.emplace_back(object);
  }
  CreateRouteOverlay();
  const Row& r = *row_;
  StartSequence(SequenceManager::CharacterIndex::tamsin, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] { StartRoutine(Tutorial()); });
}

void NatureMaze2GameManager::CreateRouteOverlay() {
  auto anchors = mapDataManager.GetPathPoint();
  // `randRoot` picks the same place among the routes, anchors, pictures and sizes, so their orders
  // must agree. On this early return `pathObj` stays empty and Dot hangs its dots under
  // `objectParent`.
  if (randRoot >= static_cast<int>(anchors.size()) || !map1Parent) return;
  auto it = anchors.begin() + randRoot;
  auto size = randRoot < static_cast<int>(mapSize.size()) ? mapSize[randRoot] : Engine::Vector2{};
  auto picture = randRoot < static_cast<int>(mapRoot.size()) ? mapRoot[randRoot] : nullptr;
  auto* overlay = Kit::Image(Engine::Format("Route{0}", randRoot), map1Parent->transform(), it->second, size);
  overlay->raycastTarget = false;
  overlay->SetSprite(picture);
  // Without its picture the overlay would draw a blank box over the map; its dots still show.
  overlay->SetEnabled(picture != nullptr);
  // The first child: drawn over the map picture, under the footprints, objects and Tamsin.
  overlay->transform()->SetAsFirstSibling();
  pathObj = overlay->rectTransform();
}

void NatureMaze2GameManager::SetObject(NatureMaze2Object* object, bool right) {
  // Objects off the route draw from the right items once the wrong ones have run out. If the
  // chosen list is empty, the object gets no word and no onTouch, so a press on it does nothing.
  bool useRight = right || wrongSprites.empty();
  auto& sprites = useRight ? correctSprites : wrongSprites;
  auto& words = useRight ? correctString : wrongString;
  auto& clips = useRight ? correctClip : wrongClip;
  if (sprites.empty()) return;
  int i = Engine::Random::Range(0, static_cast<int>(sprites.size()));
  if (auto* image = object->GetComponent<Engine::Image>()) image->SetSprite(Picture(sprites[i]));
  object->keyword = words[i];
  object->clip = clips[i];
  // The three lists must shrink together, or a later picture would get another item's word and
  // sound. It also keeps an entry from being dealt twice.
  sprites.erase(sprites.begin() + i);
  words.erase(words.begin() + i);
  clips.erase(clips.begin() + i);
  Engine::Ref<NatureMaze2GameManager> self = this;
  object->onTouch = [self](int id, NatureMaze2Object* o) {
    if (self) self->OnClickObject(id, o);
  };
}

NatureMaze2Object* NatureMaze2GameManager::ObjectOf(int id) const {
  for (auto& object : objectList)
    if (object && object->id == id) return object.Get();
  return nullptr;
}

Engine::Routine NatureMaze2GameManager::Tutorial() {
  tutorial = GlobalStateData::IsTutorial();
  EngineExtension::PlaySound(effSound[0], kSoundFolder, true, kMusicChannel);
  if (tutorial) {
    // Until GameStart moves the stage on, taps are ignored and Update holds the hint timer at 5.
    stage = GameStage::tutorial;
    for (auto point : mapDataManager.GetTutorialPoint()) {
      // A pointing hand beside the first pictures the child may tap, fading in and out.
      auto* marker =
          Kit::HandImage("TutorialMarker", objectParent.Get(), {point.x + 8, point.y - 38}, {60, 60});
      marker->SetColor(Engine::Color(1, 1, 1, 0));
      marker->transform()->SetLocalScale({0.8f, 0.8f, 1});
      auto* animator = Kit::TriggerAnimator(marker->gameObject(), "TutorialMarker", Kit::FadeClips());
      animator->SetTrigger("fadein");
      tutorialMarkers.emplace_back(marker->gameObject());
    }
    co_await Engine::WaitForSeconds(2);
    for (auto& marker : tutorialMarkers)
      if (marker) marker->GetComponent<Engine::Animator>()->SetTrigger("fadeout");
    // Leaves the fade-out a second to play before the markers are destroyed; with the 2 s above
    // the tutorial holds the start back by 3 s.
    co_await Engine::WaitForSeconds(1);
    for (auto it = tutorialMarkers.rbegin(); it != tutorialMarkers.rend(); ++it)
      if (*it) Engine::Destroy(it->Get());
    tutorialMarkers.clear();
  }
  GameStart();
}

void NatureMaze2GameManager::GameStart() {
  StartTamsinSpeech(tamsinText, tamsinSound);
  ReportAudio(tamsinText);
  ShowText(tamsinText);
  // StartWalk renews the neighbours after each leg, but none has been walked yet, so those of node
  // 0 are set here for the first idle hint.
  neighborIds = mapDataManager.GetNeighbor(0);
}

void NatureMaze2GameManager::StartTamsinSpeech(const std::string& text, const std::string& sound) {
  StartRoutine(TamsinSpeech(text, sound));
}

// The strings are taken by value because a coroutine keeps only the reference of a reference
// parameter, and the caller's string might be gone when it runs.
Engine::Routine NatureMaze2GameManager::TamsinSpeech(std::string text, std::string sound) {
  PlayOnce(sound);
  stage = GameStage::speech;
  if (speechBubbleManager) speechBubbleManager->Show(text);
  co_await Engine::WaitForSeconds(2.5f);
  CheckFinish();
}

void NatureMaze2GameManager::CheckFinish() {
  if (answerString.empty()) return;
  // With the route "0,3,5,8" places 0 and 1 wait for a tap, place 2 (node 5) walks on to 8
  // unasked, and place 3 is the goal. Node numbers are compared, not places, so the last two must
  // not appear earlier in a route.
  const std::string& current = answerString[answerCount];
  if (current == answerString.back()) {
    isAchieved = true;
    CommonDataCollectionManager::GoalAchieved();
    stage = GameStage::goal;
    if (character) character->SetAnimator(2 + Engine::Random::Range(0, 3));
    StartRoutine(Goal());
  } else if (answerString.size() >= 2 && current == answerString[answerString.size() - 2]) {
    StartRoutine(StartWalk(std::stoi(current), std::stoi(answerString.back()), {}));
  } else {
    stage = GameStage::wait;
  }
}

Engine::Routine NatureMaze2GameManager::Goal() {
  co_await Engine::WaitForSeconds(2);
  FinishWithOutro();
}

void NatureMaze2GameManager::OnClickObject(int id, NatureMaze2Object* object) {
  if (stage != GameStage::wait || !object) return;
  // The entry exists: CheckFinish sets the wait stage only when the present node differs from the
  // route's last one.
  int next = std::stoi(answerString[answerCount + 1]);
  if (id != next) {
    MazeDataCollection(object, false);
    // Neither `stage` nor `answerCount` changes on a wrong tap, so the child can try again at
    // once.
    PlayOnce(effSound[3]);
    if (character) character->SetAnimator(100);
    return;
  }
  MazeDataCollection(object, true);
  PlayOnce(effSound[2]);
  StartRoutine(StartWalk(std::stoi(answerString[answerCount]), next, object));
}

void NatureMaze2GameManager::MazeDataCollection(NatureMaze2Object* object, bool isCorrect) {
  MazeData data;
  // Cuts the sentence down to what is looked for: "Let's find red items!" is recorded as "red". A
  // sentence worded otherwise is recorded with whatever the two cuts leave.
  data.randomInfo = {"0", std::to_string(randRoot), Without(Without(tamsinText, "Let's find "), " items!")};
  auto p = object->transform()->localPosition();
  data.coordinate = {CommonDataCollectionManager::GetDecimalPoint(p.x),
                     CommonDataCollectionManager::GetDecimalPoint(p.y)};
  data.answer = object->keyword;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

Engine::Image* NatureMaze2GameManager::Dot(Engine::Vector2 at, float scale) {
  auto* parent = pathObj ? pathObj.Get() : objectParent.Get();
  auto* dot = Kit::Image("Dot", parent, {}, {12, 12});
  dot->SetSprite(EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Lamp));
  dot->raycastTarget = false;
  dot->SetColor(dotColor);
  // `at` is in the space of `characterParent`, but the dot has another parent, so it is placed
  // through world space.
  auto world = characterParent->TransformPoint({at.x, at.y, 0});
  dot->transform()->SetPosition(world);
  dot->transform()->SetLocalScale({scale, scale, 1});
  pointList.emplace_back(dot);
  return dot;
}

// Follows the painted points k = 0, 1, 2 and so on, 0.2 s from one to the next, until the next
// point is not in the bitmap. Points 0 to 3 make three segments, a little over 0.6 s.
Engine::Routine NatureMaze2GameManager::StartWalk(int from, int to, Engine::Ref<NatureMaze2Object> object) {
  stage = GameStage::walk;
  int k = 0;
  constexpr float segment = 0.2f;
  if (character) character->SetAnimator(1);
  // Only the first walk finds the list empty, so the larger dot marks the start of the whole
  // route.
  if (pointList.empty()) Dot(tamsin->anchoredPosition(), 1.5f);
  while (mapDataManager.CheckKey(from, to, k) && mapDataManager.CheckKey(from, to, k + 1)) {
    // This dot travels with Tamsin through the segment and stays at its end, while the footprint
    // made below stays at its beginning.
    auto* dot = Dot(tamsin->anchoredPosition(), 1);
    auto a = mapDataManager.GetPosition(from, to, k), b = mapDataManager.GetPosition(from, to, k + 1);
    auto* step = Kit::Rect("Step", stepsParent.Get(), tamsin->anchoredPosition(), {20, 20});
    auto* print = Kit::Image("Print", step, {}, {14, 20});
    print->SetSprite(EngineCore::UI::Theme::PropSprite(EngineCore::UI::Theme::Prop::Lamp));
    print->raycastTarget = false;
    print->SetColor(stepColor);
    // Left and right prints take turns: 10 to one side mirrored, then 10 to the other as drawn.
    // The flag is a member, so the turns carry on from leg to leg.
    if (stepValue) {
      print->rectTransform()->SetAnchoredPosition({stepTempValue, 0});
      print->transform()->SetLocalScale({-1, 1, 1});
    } else {
      print->rectTransform()->SetAnchoredPosition({-stepTempValue, 0});
    }
    stepValue = !stepValue;
    // a - b points backwards along the step, and the 90 added below makes up for it. A step
    // straight up gives -90 + 90 = 0, an unturned print; a step to the right gives 180 + 90 = 270.
    float theta = std::atan2(a.y - b.y, a.x - b.x) * kRadToDeg;
    step->transform()->SetLocalEulerAngles({0, 0, theta + 90});
    steps.emplace_back(step);
    float elapsed = 0;
    while (true) {
      elapsed += Engine::Time::deltaTime();
      float ratio = elapsed / segment;
      // The model turns about its upright axis: a step to the right gives -180 + 270 = 90, and one
      // straight down gives -90 + 270 = 180, the same turn as the standing pose set after the
      // walk.
      tamsin->transform()->SetLocalEulerAngles({0, std::atan2(a.y - b.y, a.x - b.x) * -kRadToDeg + 270, 0});
      // The clamp lands the last frame exactly on b, where the next segment's dot and footprint
      // start.
      float t = std::clamp(ratio, 0.0f, 1.0f);
      tamsin->SetAnchoredPosition3D({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, -100});
      dot->transform()->SetPosition(tamsin->transform()->position());
      co_await Engine::NextFrame();
      if (elapsed / segment > 1) break;
    }
    ++k;
  }
  neighborIds = mapDataManager.GetNeighbor(to);
  tamsin->transform()->SetLocalEulerAngles({0, 180, 0});
  // Must come before the speech or CheckFinish below, as CheckFinish reads the node at this place.
  ++answerCount;
  if (character) character->SetAnimator(0);
  if (particleEffect) particleEffect->Play();
  // The last leg comes without an object, so it has no word to say and goes straight to
  // CheckFinish, which finds the goal.
  if (object) {
    StartTamsinSpeech(object->keyword, object->clip);
    ReportAudio(object->keyword);
    ShowText(object->keyword);
  } else {
    CheckFinish();
  }
}

void NatureMaze2GameManager::Update() {
  // Any other stage refills the timer, so a hint needs 5 s of waiting without a break.
  if (stage != GameStage::wait) {
    timer = 5;
    return;
  }
  timer -= Engine::Time::deltaTime();
  if (timer >= 0) return;
  timer = 5;
  PlayOnce(effSound[1]);
  Engine::Ref<NatureMaze2GameManager> self = this;
  // Hints at each picture with a painted path from the present node, not just the right one, so it
  // does not give the answer away. The bounce takes a second and then refills the timer, so hints
  // come about 6 s apart.
  for (auto& object : objectList)
    if (object && std::find(neighborIds.begin(), neighborIds.end(), object->id) != neighborIds.end())
      object->StartRoutine(object->ObjectAnimation([self] {
        if (self) self->timer = 5;
      }));
}

}  // namespace NatureMaze
