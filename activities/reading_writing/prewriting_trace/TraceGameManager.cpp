/*
 * Runs the activity from its table row to the outro. Awake loads and checks the row, sets the
 * pictures and scans the trace texture into the point grid; Start then plays the intro, whose
 * callback shows the picture and leads, with or without the demonstration, to Initialized. From
 * there the arrow calls nextStep after each finished stroke, and NextStep walks index_ through the
 * strokes once per mode before End takes the screenshot and offers cards or the written word. A
 * refused row stops both Awake and Start, so later steps rely on what LoadData checked. Deferred
 * callbacks hold a Ref to the manager and test it, since they may run after it is gone.
 */
#include <algorithm>

#include "activities/reading_writing/prewriting_trace/TraceGame.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/SceneBuilders.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace Zentri {

namespace {
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }
// Returns a reference to a static string for a missing entry, so short columns can be read before
// their length is checked and the reference stays valid.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
constexpr int kMusicChannel = 99;
}  // namespace

TraceGameManager::TraceGameManager() : ActivityManager(kSoundFolder, "ZentriTrace") {}

// An empty name skips the load and ends as a logged null, so callers have to test the result.
std::shared_ptr<Engine::AudioClip> TraceGameManager::LoadSound(const std::string& name,
                                                               const std::string& label) const {
  auto clip = name.empty()
                  ? nullptr
                  : ::Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", kSoundFolder, name));
  if (!clip) Debug::Log(Engine::Format("{0} is null!", label.empty() ? name : label));
  return clip;
}

// Works in two phases: conditions are gathered in `need` until Accept, and the unchecked indexing
// and dereferencing below it rely on them having held.
bool TraceGameManager::LoadData() {
  auto row = ReadRow<Orvane::MasterTableZentriTrace>();
  if (!row) return false;
  row_ = *row;
  const auto& r = row_;
  RowChecks need;
  need(r.ResourcePath.size() >= 4, "four resource paths");
  // No effect sounds at all is only logged; a list that names some must name all three.
  need(r.SoundEffect.empty() || r.SoundEffect.size() >= 3, "three sound effects");
  // Parsed once here; the optionals are dereferenced only after Accept, which demands both.
  auto first = Engine::TryParseHtmlColor(At(r.PaintColor, 0)),
       second = Engine::TryParseHtmlColor(At(r.PaintColor, 1));
  need(r.PaintColor.size() >= 2 && first && second, "two paint colours");
  need(!r.AdditionalWords.empty(), "the picture's word");
  const size_t cards = r.AdditionalWordsResourcePath.size();
  if (cards > 0) {
    need(cards <= phonicsCards.size(), "a card of the scene for every card picture");
    // Word 0 belongs to the picture and the cards follow it, so 3 cards need 4 words but only 3
    // sounds.
    need(r.AdditionalWords.size() >= cards + 1 && r.AdditionalWordsAudio.size() >= cards,
         "a word and a sound per card");
    need(r.WordCardColor.size() >= 2 && Engine::TryParseHtmlColor(At(r.WordCardColor, 0)) &&
             Engine::TryParseHtmlColor(At(r.WordCardColor, 1)),
         "two card colours");
  }
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.CloseSentence, r.CloseSentenceAudio);
  auto path = [&](size_t i) { return Engine::Format("Trace_{0}/{1}", exerciseID, At(r.ResourcePath, i)); };
  if (!r.ResourcePath.empty() && !r.ResourcePath[0].empty())
    objectData_ = ::Resources::Load<Engine::Texture2D>(path(0));
  else
    Debug::LogError("table.ResourcePath[0] is null");
  bool traceable = false;
  if (objectData_) {
    // This decoding only validates the texture against the grid's limits; the point manager is
    // filled later by GetPixelData.
    TraceImageData data;
    data.SetObjectData(objectData_);
    data.GetPixelData();
    TraceStrokeRule grid;
    // The limits are the highest indices, hence one less than the grid's counts.
    grid.maxStroke = TracePointManager::kStrokes - 1;
    grid.maxOrder = TracePointManager::kPoints - 1;
    auto broken = CheckStrokes(data.PointDic(), grid);
    if (broken) Debug::LogError(Engine::Format("trace data {0}: {1}", path(0), *broken));
    traceable = !broken;
  }
  // Also fails when the texture did not load, which is why Initialize can use objectData_ without
  // a null check.
  need(traceable, "a trace texture of strokes 0 to 4 without gaps, orders 0 to 19");
  if (!Accept(need)) return false;

  brushColor_ = {*first, *second};
  dataCollectionString_ = r.AdditionalWords[0];
  if (capture) capture->SetImageName(Txt(r.PrewritingLable));
  // The written word is shown only by rows without cards, so its sprite is neither loaded nor
  // missed for the others.
  if (cards == 0) {
    if (!r.WordTextImage || r.WordTextImage->empty())
      Debug::LogError("table.WordTextImage is null");
    else
      wordTextSprite_ =
          EngineExtension::LoadSprite(Engine::Format("Trace_{0}/{1}", exerciseID, *r.WordTextImage));
  }
  auto sprite = [&](size_t i) {
    auto s = EngineExtension::LoadSprite(path(i));
    if (!s) Debug::LogError(Engine::Format("table.ResourcePath[{0}] is null", static_cast<int>(i)));
    return s;
  };
  // Path 0 was the trace texture; 1 is the base layer, 2 the picture and 3 the effect layer. A
  // missing sprite is logged and play goes on.
  objectSprite_ = sprite(2);
  objectSpriteBsae_ = sprite(1);
  objectSpriteEffect_ = sprite(3);
  wordClip_ = LoadSound(Txt(r.ZentriTraceObjectAudio));
  if (!wordClip_) Debug::LogError("table.ZentriTraceObjectAudio is null");
  if (r.SoundEffect.empty()) {
    Debug::LogError("table.SoundEffect is null");
  } else {
    // The list holds at least three names here. Clip 0 plays when the intro ends, clip 1 goes to
    // the points and clip 2 sounds while a finger traces.
    for (size_t i = 0; i < 3; ++i) {
      effClip_[i] = LoadSound(r.SoundEffect[i]);
      if (!effClip_[i])
        Debug::LogError(Engine::Format("table.SoundEffect[{0}] is null", static_cast<int>(i)));
    }
  }
  if (pointManager) pointManager->SetClip(effClip_[1]);
  if (arrow) arrow->SetClip(effClip_[2]);
  bgSound_ = LoadSound(Txt(r.SoundBg));
  if (!bgSound_) Debug::Log("table.SoundBg is null");
  if (background) {
    background->SetSprite(EngineExtension::LoadSprite(
        Engine::Format("Trace_common/g_bg_trace_bg0{0}", Engine::Random::Range(1, 6))));
    // The picture covers the screen in its own shape: what is round in it stays round.
    auto screen = EngineCore::UI::SceneBuilders::ScreenInUnits();
    // The height test keeps the aspect division away from zero; without a usable texture the image
    // just takes the screen's size.
    if (auto sprite = background->sprite(); sprite && sprite->texture() && sprite->texture()->height() > 0) {
      const float aspect =
          static_cast<float>(sprite->texture()->width()) / static_cast<float>(sprite->texture()->height());
      // Takes the larger width so that both sides are covered. For a 1600 x 900 screen, a square
      // picture becomes 1600 x 1600 and one of aspect 2 becomes 1800 x 900.
      const float width = std::max(screen.x, screen.y * aspect);
      background->rectTransform()->SetSizeDelta({width, width / aspect});
    } else {
      background->rectTransform()->SetSizeDelta(screen);
    }
  }
  if (arrow && arrow->loadPointManager) {
    // The first brush colour serves the guided round; NextStep switches the line to the second for
    // the free round.
    arrow->loadPointManager->BackImageColro(brushColor_[0]);
    arrow->loadPointManager->SetLoadColor(brushColor_[0]);
  }
  phonics_ = cards > 0;
  // Sized by the row's cards, not by the scene's, because OnCardClick uses this size as its limit
  // and waits for every entry.
  phonicsCheck_.assign(cards, false);
  if (phonics_) {
    // The column lists the tapped colour first, while the card takes the fresh one first.
    auto tapped = *Engine::TryParseHtmlColor(r.WordCardColor[0]);
    auto fresh = *Engine::TryParseHtmlColor(r.WordCardColor[1]);
    for (size_t c = 0; c < phonicsCards.size(); ++c) {
      auto* card = phonicsCards[c].Get();
      if (!card) continue;
      // The scene may hold more cards than the row uses; the surplus is hidden.
      if (c >= cards) {
        card->gameObject()->SetActive(false);
        continue;
      }
      Engine::Ref<TraceGameManager> self = this;
      card->act = [self](int i) {
        if (self) self->OnCardClick(i);
      };
      card->cardColor = {fresh, tapped};
      card->SetBackgroundColor(false);
      card->SetClip(LoadSound(r.AdditionalWordsAudio[c],
                              Engine::Format("table.AdditionalWordsAudio[{0}]", static_cast<int>(c))));
      // Skips word 0, the picture's own: card 0 shows word 1.
      const auto& w = r.AdditionalWords[c + 1];
      card->SetKeyword(w);
      if (auto* text = card->GetComponentInChildren<Engine::Text>())
        text->SetText(
            w.empty() ? w : Engine::Format("<color=#FFFFFF>{0}</color>{1}", w.substr(0, 1), w.substr(1)));
      // A card without a picture keeps the one its image has.
      if (r.AdditionalWordsResourcePath[c].empty()) {
        Debug::LogError("table.AdditionalWordsResourcePath is null");
        continue;
      }
      auto picture = EngineExtension::LoadSprite(
          Engine::Format("Trace_{0}/{1}", exerciseID, r.AdditionalWordsResourcePath[c]));
      if (auto* image = card->transform()->childCount() > 0
                            ? card->transform()->GetChild(0)->GetComponent<Engine::Image>()
                            : nullptr)
        image->SetSprite(picture);
    }
  }
  currentZentriType_ = Txt(r.PrewritingLable);
  return true;
}

Engine::Vector2 TraceGameManager::WordTextSize(float width, const std::string& word) {
  // Widths from 512 up are halved before the test: 600 becomes 300 and gets base 768, 512 becomes
  // 256 and gets base 512, while 400 stays 400 and gets 768.
  const float v = width < 512 ? width : width / 2;
  const float base = v > 256 ? 768 : 512;
  const size_t n = Engine::Utf8::Length(word);
  // The word's length then shifts the base by 128: with base 768, six letters or more give 896,
  // three or fewer 640, and four or five keep 768.
  if (n >= 6) return {base + 128, 256};
  if (n <= 3) return {base - 128, 256};
  return {base, 256};
}

void TraceGameManager::SetWordTextSize(float width) {
  // Child 0 is the plate. Its size depends on dataCollectionString_, so LoadData must have run.
  if (!wordPannel || wordPannel->transform()->childCount() < 1) return;
  if (auto* plate = wordPannel->transform()->GetChild(0)->GetComponent<Engine::RectTransform>())
    plate->SetSizeDelta(WordTextSize(width, dataCollectionString_));
}

void TraceGameManager::SetImage() {
  const Engine::Vector2 size =
      !zentriType.empty() && currentZentriType_ == zentriType[0] ? resourceSize[0] : resourceSize[1];
  if (word) word->SetSprite(objectSprite_);
  if (wordBase) wordBase->SetSprite(objectSpriteBsae_);
  if (wordEffect) wordEffect->SetSprite(objectSpriteEffect_);
  // The three layers lie over each other and need one common size to match.
  for (auto* image : {word.Get(), wordBase.Get(), wordEffect.Get()})
    if (image) image->rectTransform()->SetSizeDelta(size);
  if (!charTransform.empty() && charTransform[0]) charTransform[0]->SetSizeDelta(size);
  // Rows with cards leave here, since their word sprite was never loaded.
  if (!wordTextSprite_ || !wordPannel || wordPannel->transform()->childCount() < 2) return;
  const auto rect = wordTextSprite_->rect();
  if (auto* image = wordPannel->transform()->GetChild(1)->GetComponent<Engine::Image>()) {
    image->SetSprite(wordTextSprite_);
    image->rectTransform()->SetSizeDelta({2 * rect.width, 2 * rect.height});
  }
  // The plate is fitted to the doubled width: a sprite 300 wide is shown at 600, which
  // WordTextSize turns into base 768.
  SetWordTextSize(2 * rect.width);
}

void TraceGameManager::ChangeParent() {
  if (!objTransform) return;
  for (auto& t : charTransform)
    if (t) t->SetParent(objTransform.Get(), true);
}

void TraceGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // Hidden before the row is read, so that a refused row leaves none of these parts on screen.
  if (phonicsObject) phonicsObject->SetActive(false);
  if (wordPannel) wordPannel->SetActive(false);
  // Zero scale is also how OnCardClick recognises that the button is not out yet.
  if (doneButton) doneButton->transform()->SetLocalScale({0, 0, 0});
  if (!LoadData()) return;
  // The pictures and the grid both use what LoadData stored, so neither can move above it.
  SetImage();
  Initialize();
  CheckTutorial();
  if (doneButton) {
    Engine::Ref<TraceGameManager> self = this;
    doneButton->SetAct([self] {
      if (!self) return;
      if (self->backButton) self->backButton->gameObject()->SetActive(false);
      self->finished_ = true;
      SequenceManager::S_Outro(std::nullopt, 1);
    });
  }
  TimeReset();
}

void TraceGameManager::Initialize() {
  // The grid must be filled before CreatePoint turns its cells into objects.
  GetPixelData();
  if (pointManager) pointManager->CreatePoint(objectData_->width() / 2, objectData_->height() / 2);
}

void TraceGameManager::GetPixelData() {
  // The grid: the texture's pixels by stroke and order, the last of a repeated cell winning.
  const int w = objectData_->width(), h = objectData_->height();
  const auto pixels = objectData_->GetPixels32();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      // Pixels lie row by row: in a texture 100 wide, x = 5 and y = 2 is entry 205.
      const auto& c = pixels[static_cast<size_t>(y * w + x)];
      // Green holds the stroke and blue the order within it; green 255 marks a pixel that is no
      // point.
      if (c.g == 255) continue;
      // Keeps the highest stroke index, not a count: strokes 0 to 3 leave 3, and NextStep compares
      // against that.
      indexMax_ = std::max(indexMax_, static_cast<int>(c.g));
      if (pointManager) pointManager->SetPointArray(c.g, c.b, static_cast<float>(x), static_cast<float>(y));
    }
}

void TraceGameManager::CheckTutorial() { isTutorial_ = GlobalStateData::IsTutorial(); }

void TraceGameManager::OnDestroy() {
  Engine::Tweens::KillAll();
  ActivityManager::OnDestroy();
}

void TraceGameManager::Start() {
  // After a refused row there is no point grid to play on, so the intro must not start.
  if (refused()) return;
  Engine::Ref<TraceGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::zarn, Txt(row_.IntroSentence), row_.CloseSentence,
                Txt(row_.IntroSentenceAudio), row_.CloseSentenceAudio, [self] {
                  if (self) self->SequenceCallBack();
                });
}

std::vector<Engine::Vector2> TraceGameManager::StrokePoints(int stroke) const {
  std::vector<Engine::Vector2> out;
  if (!pointManager) return out;
  // Keeps the list's order and skips empty entries. The result is empty without a point manager,
  // so callers test it before front().
  for (auto& dot : pointManager->GetList(stroke))
    if (dot) {
      auto p = dot->transform()->localPosition();
      out.push_back({p.x, p.y});
    }
  return out;
}

void TraceGameManager::SequenceCallBack() {
  if (effClip_[0]) SoundManager::PlayOneShot(effClip_[0], 1, 0);
  if (bgSound_) SoundManager::Play(bgSound_, true, 1, kMusicChannel);
  Engine::Ref<TraceGameManager> self = this;
  auto afterShow = [self] {
    if (!self) return;
    if (self->wordClip_) SoundManager::PlayOneShot(self->wordClip_, 1, 0);
    CommonDataCollectionManager::AudioPlayed(self->dataCollectionString_);
    CommonDataCollectionManager::TextDisplayed(self->dataCollectionString_);
    // Stroke 0's dots come in before the demonstration, which then has something to glide along;
    // Initialized brings the same stroke in again for play.
    self->pointManager->StartSetLine(0, [self] {
      if (!self) return;
      if (self->isTutorial_) {
        self->StartRoutine(self->GameStartCorutine());
      } else {
        self->Initialized();
      }
      self->ChangeParent();
    });
  };
  // Without a word manager there is no animation to wait for, and the same continuation runs at
  // once.
  if (wordManager)
    wordManager->PlayShowAnimation(afterShow);
  else
    afterShow();
}

Engine::Routine TraceGameManager::GameStartCorutine() {
  auto points = StrokePoints(0);
  // Read while the points are still here; they are moved into TutorialSet below.
  if (!points.empty()) arrow->SetPosition(points.front());
  arrow->SetArrow(0);
  co_await Engine::WaitForSeconds(1);
  Engine::Ref<TraceGameManager> self = this;
  // Initialized runs as the glide's last act, so touches stay closed throughout the demonstration.
  arrow->TutorialSet(std::move(points), [self] {
    if (self) self->Initialized();
  });
}

void TraceGameManager::Initialized() {
  // Restarts the clock so that the intro and the demonstration do not count towards the first
  // segment.
  TimeReset();
  Engine::Ref<TraceGameManager> self = this;
  arrow->nextStep = [self] {
    if (self) self->NextStep();
  };
  arrow->SetMode(0);
  StartSetStep(index_);
}

void TraceGameManager::StartSetStep(int index) { SetStep(index); }

void TraceGameManager::SetStep(int index) {
  Engine::Ref<TraceGameManager> self = this;
  // The arrow's state stays closed while the dots come in; SetStepNext opens it from the callback.
  pointManager->StartSetLine(index, [self] {
    if (self) self->SetStepNext();
  });
}

void TraceGameManager::SetStepNext() {
  auto points = StrokePoints(index_);
  // Returning here leaves the arrow closed, so a stroke without points never accepts a touch.
  if (points.empty()) return;
  arrow->SetPosition(points.front());
  arrow->SetArrow(arrow->Mode() == 1 ? 1 : 0);
  arrow->SetState(0);
  // Comes last because it moves the points away, and front() was needed above.
  arrow->SetGame0(std::move(points));
}

void TraceGameManager::NextStep() {
  // With indexMax_ = 2 the strokes run 0, 1, 2 guided, then 0, 1, 2 free, and the sixth call
  // reaches the ending.
  if (index_ < indexMax_) {
    ++index_;
    StartSetStep(index_);
  } else if (arrow->Mode() == 0) {
    arrow->ModeChange(1);
    if (arrow->loadPointManager) arrow->loadPointManager->SetLoadColor(brushColor_[1]);
    index_ = 0;
    StartSetStep(0);
  } else {
    arrow->SetTimeAdd(false);
    // Clearing the flag above does not last, because the fade begun by FinishStroke sets it again
    // after half a second. With baseEffect inactive, Update starts no pulse even then.
    arrow->DeleteEffect();
    Engine::Ref<TraceGameManager> self = this;
    // The second also lets the arrow's half-second fade finish before the screenshot.
    EngineExtension::WaitForSeconds(this, 1, [self] {
      if (self) self->End();
    });
  }
}

void TraceGameManager::End() {
  if (!capture) {
    ShowResult();
    return;
  }
  Engine::Ref<TraceGameManager> self = this;
  capture->Apply(
      [self] {
        if (!self) return;
        // The capture object goes away before the cards or the word appear.
        if (self->capture) self->capture->gameObject()->SetActive(false);
        self->ShowResult();
      },
      /*save=*/false, /*upload=*/true, /*captureAni=*/true);
}

void TraceGameManager::ShowResult() {
  // Cards end the play through the done button; the other two branches start the outro themselves.
  if (phonics_) {
    if (phonicsObject) phonicsObject->SetActive(true);
    StartRoutine(MoveObject());
    return;
  }
  if (!wordPannel) {
    finished_ = true;
    SequenceManager::S_Outro(std::nullopt, 1);
    return;
  }
  wordPannel->SetActive(true);
  // Starts from zero so that nothing shows during the delay and the tween has a size to grow from.
  wordPannel->transform()->SetLocalScale({0, 0, 0});
  Engine::Ref<TraceGameManager> self = this;
  Engine::TweenScale(wordPannel->transform(), 1.0f, 1.0f)
      .SetEase(Engine::Ease::OutElastic)
      .SetDelay(1)
      .OnComplete([self] {
        if (!self) return;
        if (self->wordClip_) SoundManager::PlayOneShot(self->wordClip_, 1, 0);
        CommonDataCollectionManager::AudioPlayed(self->dataCollectionString_);
        CommonDataCollectionManager::TextDisplayed(self->dataCollectionString_);
        // Lets the spoken word finish: a clip of 2.5 s waits 3.5 s, and no clip waits 1 s.
        float wait = (self->wordClip_ ? self->wordClip_->length() : 0) + 1;
        EngineExtension::WaitForSeconds(self.Get(), wait, [self] {
          if (!self) return;
          self->finished_ = true;
          SequenceManager::S_Outro(std::nullopt, 1);
        });
      });
}

Engine::Routine TraceGameManager::MoveObject() {
  auto* group = wordManager ? wordManager->transform() : nullptr;
  if (group) {
    const Engine::Vector3 to{-370, 8.3f, 0}, scale{0.7f, 0.7f, 1};
    for (float t = 0; t < 1;) {
      co_await Engine::NextFrame();
      t += Engine::Time::deltaTime();
      float k = std::min(1.0f, t);
      // Each step starts from the current position, not the first one, so the move slows down as
      // it nears the target: k = 0.1 leaves 90% of the way and k = 0.2 after it 72%. The last
      // frame has k = 1 and lands exactly.
      group->SetLocalPosition(Engine::Vector3::Lerp(group->localPosition(), to, k));
      group->SetLocalScale(Engine::Vector3::Lerp(group->localScale(), scale, k));
    }
  }
  co_await Engine::WaitForSeconds(0.5f);
  // Taps made while the picture still moves are ignored by OnCardClick.
  ableCardClick_ = true;
}

void TraceGameManager::OnCardClick(int index) {
  // Staying within phonicsCheck_ also keeps phonicsCards in range, because LoadData refuses more
  // card pictures than the scene has cards.
  if (!ableCardClick_ || index < 0 || static_cast<size_t>(index) >= phonicsCheck_.size()) return;
  phonicsCheck_[static_cast<size_t>(index)] = true;
  auto* card = phonicsCards[static_cast<size_t>(index)].Get();
  card->OnClick();
  // Read before the button can start, so the tap that completes the set is still logged as a first
  // pass; taps after the button is out are logged as review.
  bool showing = doneButton && doneButton->transform()->localScale().x > 0;
  TraceWordCollection(card->Keyword(), showing);
  // Tapping the same card again does not help: every card's flag has to be set.
  if (!showing && doneButton &&
      std::all_of(phonicsCheck_.begin(), phonicsCheck_.end(), [](bool b) { return b; }))
    doneButton->StartAnimation();
}

void TraceGameManager::TraceWordCollection(const std::string& word, bool inReview) {
  LogRecord(WordCard{word, inReview});
}

std::vector<CoordinateData> TraceGameManager::GetLine() const {
  std::vector<CoordinateData> line;
  auto* l = arrow ? arrow->loadPointManager.Get() : nullptr;
  if (!l) return line;
  // Takes only the pieces since the last saved point, so a record holds one segment: last point 9
  // and 12 pieces give 9, 10 and 11. The lower bound covers a negative last point.
  for (int i = std::max(0, l->GetLastPoint()); i < l->PointCount(); ++i) {
    auto p = l->GetPointPos(i);
    line.push_back(TraceRecords::Coordinate(p));
  }
  return line;
}

// Reads the live line and stopwatch, so callers report first and only then reset the time or
// delete pieces.
void TraceGameManager::TraceDataCollection(bool success, int index, Engine::Vector2 start) {
  LogRecord(TraceRecords::SegmentRecord(index, TraceRecords::Coordinate(start), GetLine(), success,
                                        CheckType(), stopwatch_, arrow ? arrow->LoadPathLenght() + 1 : 0));
}

void TraceGameManager::TimeReset() { stopwatch_.Reset(); }

// Reports 2 for the free round and 1 for the guided one, which is also the answer without an
// arrow.
int TraceGameManager::CheckType() const { return arrow && arrow->Mode() == 1 ? 2 : 1; }

}  // namespace Zentri
