/*
 * Runs one sentence stage: the sentence becomes a row of pipe segments with gaps, and a bar of
 * word pipes slides in to be dragged into them. SetQuestData cuts the table row into segments,
 * counts the gaps and hands the same row to the bar. Both sides measure their words in separate
 * texts, wait for a fixed update and then build their pipes. A dropped choice asks the gap to
 * judge it, and the gap answers through callbacks. The manager holds the shared state: the touch
 * lock, the count of open gaps, the pipe measures and the answer record.
 */
#include "activities/reading_writing/sentence_completion/SentenceStage.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "activities/common/SceneKit.h"
#include "activities/reading_writing/sentence_completion/SentenceGameManager.h"
#include "activities/reading_writing/sentence_completion/SentenceLook.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ReadSentence {

namespace Kit = Activities::SceneKit;

namespace {

SentenceGameManager* Manager() { return SentenceGameManager::Instance(); }

// Share of the remaining way to cover this frame, capped at 1 so a slow frame lands on the target
// instead of passing it. With k = 5 a 0.02 s frame gives 0.1; a 0.5 s frame gives 2.5, cut to 1.
float Lerp01(float k) { return std::min(1.0f, k * Engine::Time::deltaTime()); }

// A drawn piece of the pipe that takes no hits.
Engine::Image* Part(const char* name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> sprite) {
  auto* image = Kit::Image(name, parent, {}, {100, 100});
  Look::Show(image, std::move(sprite));
  // Hits have to reach the root, which carries the click handler and the drag and is what the drop
  // test looks at.
  image->raycastTarget = false;
  return image;
}

// The measuring text of `index` under `parent`, made when missing.
Engine::Text* MeasureText(Engine::Transform* parent, size_t index) {
  auto name = std::to_string(index);
  if (auto* child = parent->Find(name)) return child->GetComponent<Engine::Text>();
  auto* text = Kit::Text(name, parent, {}, {600, 100});
  // Must equal the font size set in SentencePipe::Make, or the measured width would not fit the
  // word drawn in the pipe.
  text->SetFontSize(40);
  return text;
}

}  // namespace

// ---- the pipe ----

SentencePipe* SentencePipe::Make(const std::string& name, Engine::Transform* parent) {
  // The root is a fully transparent image that is there to catch hits; the visible pieces are its
  // children. FindChildren looks them up by name, so it runs after they are made and the names
  // must agree.
  auto* root = Kit::Image(name, parent, {}, {100, 150});
  root->SetColor({1, 1, 1, 0});
  auto* t = root->transform();
  Part("option", t, Look::WordCard());
  Part("Shadow", t, Look::GapSlot());
  Part("Line", t, Look::PipeBody());
  Part("L", t, Look::PipeJoint());
  Part("R", t, Look::PipeJoint());
  auto* text = Kit::Text("Text", t, {}, {100, 100});
  text->SetFontSize(40);
  text->SetColor({0.1f, 0.12f, 0.2f, 1});
  Kit::TriggerAnimator(root->gameObject(), "SentencePipe", {{"show", 0.5f, ""}});
  auto* pipe = root->gameObject()->AddComponent<SentencePipe>();
  pipe->FindChildren();
  return pipe;
}

void SentencePipe::FindChildren() {
  rt = GetComponent<Engine::RectTransform>();
  body = GetComponent<Engine::Image>();
  animator = GetComponent<Engine::Animator>();
  auto image = [this](const char* name) -> Engine::Image* {
    auto* child = transform()->Find(name);
    return child ? child->GetComponent<Engine::Image>() : nullptr;
  };
  auto* line = image("Line");
  lineRt = line ? line->rectTransform() : nullptr;
  connectLeft = image("L");
  connectRight = image("R");
  shadow = image("Shadow");
  option = image("option");
  auto* text = transform()->Find("Text");
  txt = text ? text->GetComponent<Engine::Text>() : nullptr;
  if (!connectLeft || !connectRight || !txt || !shadow) Debug::Log("No object in pipe. pz check");
}

// Lays the pipe out for a sentence segment whose size already includes its joints. With size 300,
// joints of 40 and both joints, the body is 300 - 80 = 220 wide and centred at 0; with the start
// joint alone it is 260 wide from -110, so its centre is 20.
void SentencePipe::SetQuest(SentenceQuest quest, std::shared_ptr<Engine::Sprite> rightShadow) {
  quest_ = std::move(quest);
  isExample_ = false;
  auto* m = Manager();
  float connect = m ? m->connectPipeSize : 0;
  float size = quest_.size;
  if (rt) rt->SetSizeDelta({size, 150});
  if (lineRt) {
    float width = size - (quest_.connectStart ? connect : 0) - (quest_.connectEnd ? connect : 0);
    lineRt->SetSizeDelta({width, 100});
    // The body sits between the joints that are drawn.
    float left = -size / 2 + (quest_.connectStart ? connect : 0);
    lineRt->SetAnchoredPosition({left + width / 2, 0});
  }
  if (connectLeft) {
    connectLeft->rectTransform()->SetSizeDelta({connect, 120});
    connectLeft->rectTransform()->SetAnchoredPosition({-size / 2 + connect / 2, 0});
    // The joint is switched off through its image, not its object: ShowAnswerPipe turns the joint
    // objects on without looking at connectStart or connectEnd, and a disabled image stays undrawn
    // then.
    connectLeft->SetEnabled(quest_.connectStart);
  }
  if (connectRight) {
    connectRight->rectTransform()->SetSizeDelta({connect, 120});
    connectRight->rectTransform()->SetAnchoredPosition({size / 2 - connect / 2, 0});
    connectRight->SetEnabled(quest_.connectEnd);
  }
  if (shadow) shadow->rectTransform()->SetSizeDelta({size, 146});
  if (txt) {
    txt->SetText(quest_.txt);
    txt->rectTransform()->SetSizeDelta({size, 100});
    txt->rectTransform()->SetAnchoredPosition({quest_.textCenter, 0});
  }
  if (option) option->gameObject()->SetActive(false);
  if (quest_.isQuest && !quest_.connectStart && rightShadow && shadow) shadow->SetSprite(rightShadow);
  // ShowAnswerPipe can clear isShadowMode_ but not set it, so the flag is written after the call.
  // Plain segments start filled, gaps start as a shadow that accepts drops.
  ShowAnswerPipe(!quest_.isQuest);
  isShadowMode_ = quest_.isQuest;
}

void SentencePipe::ShowAnswerPipe(bool show) {
  for (auto* part :
       {lineRt ? lineRt->gameObject() : nullptr, connectLeft ? connectLeft->gameObject() : nullptr,
        connectRight ? connectRight->gameObject() : nullptr, txt ? txt->gameObject() : nullptr})
    if (part) part->SetActive(show);
  if (shadow) shadow->gameObject()->SetActive(!show);
  if (show) isShadowMode_ = false;
}

// Turns the pipe into a draggable choice with just the word card and the text visible. With width
// 300 and joints of 40 the card is 300 - 80 + 70 = 290 wide, and a line height of 100 makes it 145
// tall.
void SentencePipe::SetExample(SentenceExample example) {
  example_ = std::move(example);
  isExample_ = true;
  isShadowMode_ = false;
  auto* m = Manager();
  float connect = m ? m->connectPipeSize : 0;
  float width = example_.size;
  if (rt) rt->SetSizeDelta({width, 80});
  if (option) {
    option->gameObject()->SetActive(true);
    float lineHeight = lineRt ? lineRt->sizeDelta().y : 100;
    option->rectTransform()->SetSizeDelta({width - 2 * connect + 70, lineHeight + 45});
  }
  if (txt) {
    txt->SetText(example_.txt);
    txt->rectTransform()->SetSizeDelta({width, 100});
    txt->gameObject()->SetActive(true);
  }
  for (auto* part :
       {lineRt ? lineRt->gameObject() : nullptr, connectLeft ? connectLeft->gameObject() : nullptr,
        connectRight ? connectRight->gameObject() : nullptr, shadow ? shadow->gameObject() : nullptr})
    if (part) part->SetActive(false);

  drag = GetComponent<Activities::DragPiece>();
  if (!drag) drag = gameObject()->AddComponent<Activities::DragPiece>();
  drag->settings.returnHomeOnTap = false;
  drag->settings.dropOn = Activities::DragPiece::Settings::DropMoment::EndDrag;
  if (m) drag->gate = m->gate;
  auto gapTest = Activities::DropOnNameContaining("Gap");
  // A drop counts when the hit object's name contains "Gap", the prefix CreatePipes gives to gaps,
  // and its pipe is still in shadow mode. A filled gap has left that mode and is refused.
  drag->dropTest = [gapTest](Engine::GameObject* hit) {
    if (!gapTest(hit)) return false;
    auto* pipe = hit->GetComponent<SentencePipe>();
    return pipe && pipe->IsShadowMode();
  };
  Engine::Ref<SentencePipe> self = this;
  drag->mayPress = [self](const Activities::DragPiece&) {
    auto* mgr = Manager();
    return self && self->isExample_ && mgr && mgr->CanTouch();
  };
  drag->onBeginDrag = [self](Activities::DragPiece&) {
    if (self) self->OnBeginDrag();
  };
  drag->onFollow = [self](Activities::DragPiece&) {
    if (self) self->OnFollow();
  };
  drag->onDrop = [self](Activities::DragPiece&, Engine::GameObject* target, const auto&) {
    if (self) self->OnDrop(target);
  };
}

void SentencePipe::SetInitPosition() {
  initPosition_ = transform()->localPosition();
  isReturn_ = true;
  Debug::Log(Engine::Format("init position {0}", initPosition_.x));
}

void SentencePipe::OnPointerClick(Engine::PointerEventData&) {
  Debug::Log("clicked");
  auto* m = Manager();
  if (!m || !m->CanTouch() || !isShadowMode_) return;
  if (m->onInitHint) m->onInitHint();
  m->ResetAffordanceTimer();
  auto at = txt ? txt->transform()->position() : transform()->position();
  m->ShowHintObject(at.x, at.y);
}

// Stops a return still under way, because ReturnRoutine would keep pulling the word home against
// the finger. The row and then the pipe become last siblings, so the word is drawn above its
// neighbours. The answer goes into the record now, ready to be sent when the gap judges the drop.
void SentencePipe::OnBeginDrag() {
  auto* m = Manager();
  if (!m || !m->CanTouch() || !isExample_) return;
  StopRoutine(routine_);
  Debug::Log("begin");
  m->PlayEffectSound(SoundEffectType::Select);
  m->ResetAffordanceTimer();
  if (auto* row = transform()->parent()) row->SetAsLastSibling();
  transform()->SetAsLastSibling();
  isReturn_ = false;
  m->dataCollection.answer = example_.txt;
}

void SentencePipe::OnFollow() {
  if (auto* m = Manager()) m->ResetAffordanceTimer();
}

void SentencePipe::OnDrop(Engine::GameObject* target) {
  auto* m = Manager();
  if (!m) return;
  m->ResetAffordanceTimer();
  Debug::Log("end");
  auto* gap = target ? target->GetComponent<SentencePipe>() : nullptr;
  if (!gap || !m->CanTouch()) {
    ReturnToInitPosition();
    return;
  }
  Engine::Ref<SentencePipe> self = this;
  Engine::Ref<SentencePipe> gapRef = gap;
  gap->IsCorrectAnswer(
      example_.txt,
      [self, gapRef] {
        if (self && gapRef) gapRef->OnCorrect(self.Get());
      },
      [self] {
        Debug::Log("wrong");
        if (auto* mgr = Manager()) mgr->PlayEffectSound(SoundEffectType::Wrong);
        if (self) self->ReturnToInitPosition();
      });
}

bool SentencePipe::IsCorrectAnswer(const std::string& answer, const Action& correct, const Action& wrong) {
  auto* m = Manager();
  if (m) m->SendDataCollection(quest_.txt);
  std::string word = quest_.txt;
  EngineExtension::WaitForSeconds(this, 0.1f, [word] {
    if (auto* mgr = Manager()) mgr->dataCollection.RemoveRandomInfo(word);
  });
  // Compared by text, so two choices with the same word fit the same gap. Shadow mode is tested
  // again here, so a filled gap answers wrong even to its own word.
  bool isCorrect = isShadowMode_ && answer == quest_.txt;
  if (isCorrect) {
    if (correct) correct();
  } else if (wrong) {
    wrong();
  }
  return isCorrect;
}

void SentencePipe::OnCorrect(SentencePipe* choice) {
  auto* m = Manager();
  if (!m) return;
  // answerCountInStage holds the gaps still open. With two gaps the first right word takes it from
  // 2 to 1 and plays UnSelect; the second takes it to 0, which plays Correct, starts the effect
  // and the fade and completes the stage. A drop that finds it at 0 ends here, so it can't
  // complete the stage again.
  if (--m->answerCountInStage < 0) {
    m->answerCountInStage = 0;
    return;
  }
  Debug::Log("correct");
  choice->isExample_ = false;
  choice->HidePipe();
  ShowAnswerPipe(true);
  if (m->answerCountInStage > 0) {
    m->PlayEffectSound(SoundEffectType::UnSelect);
    return;
  }
  m->PlayEffectSound(SoundEffectType::Correct);
  if (creator) creator->PlayCompleteEffect();
  if (creator && creator->exampleCreator) creator->exampleCreator->FadeOutAllExamples();
  m->OnStageComplete();
}

void SentencePipe::HidePipe() {
  // The root stays active where the word was dropped, so its transparent image has to stop taking
  // hits, or it would go on covering the filled gap.
  for (auto* child : transform()->children()) child->gameObject()->SetActive(false);
  if (body) body->raycastTarget = false;
  if (drag) drag->ableTouch = false;
}

void SentencePipe::ReturnToInitPosition() {
  StopRoutine(routine_);
  routine_ = StartRoutine(ReturnRoutine());
}

// Covers a share of the remaining way in each frame: 200 units away, with 0.02 s frames, it moves
// 20, then 18, then 16.2. Such steps shrink without quite arriving, so under 0.5 units it stops
// and snaps to the exact place.
Engine::Routine SentencePipe::ReturnRoutine() {
  while (true) {
    co_await Engine::EndOfFrame();
    auto at = transform()->localPosition();
    if (at == initPosition_) break;
    auto next = at + (initPosition_ - at) * Lerp01(5);
    transform()->SetLocalPosition(next);
    if ((initPosition_ - next).magnitude() < 0.5f) break;
  }
  transform()->SetLocalPosition(initPosition_);
  isReturn_ = true;
}

void SentencePipe::OnDisable() { routine_ = {}; }

// ---- the bar of choices ----

void SentenceExampleCreator::Awake() {
  layoutGroup = GetComponent<Engine::RectTransform>();
  exampleParents.clear();
  for (auto* child : transform()->children()) {
    if (child == tempTextParent.Get()) continue;
    exampleParents.push_back(dynamic_cast<Engine::RectTransform*>(child));
    for (auto* old : child->children()) Engine::Destroy(old->gameObject());
  }
}

void SentenceExampleCreator::SetExampleData(const Row& row) {
  auto* m = Manager();
  if (!m) return;
  m->SetQuestType(row.ActivityType);
  auto plan = PlanChoices(m->Quest_Type(), row.AnswerText, row.WrongText);
  examples = std::move(plan.examples);
  answerCount = plan.answerCount;
  isSameSize = plan.sameSize;
  for (auto& e : examples) m->dataCollection.AddRandomInfo(e.txt);
  arrived_ = false;
  StartRoutine(MakeExamples());
}

// Builds the bar over several fixed updates: set the measuring texts, read their widths, remove
// the old pipes, then make, shuffle and place the new ones. A width is read after its text has had
// an update to settle, and the old pipes get one to disappear before new ones are made.
Engine::Routine SentenceExampleCreator::MakeExamples() {
  auto* m = Manager();
  float connect = m ? m->connectPipeSize : 0, margin = m ? m->gapInTextSize : 0;
  co_await Engine::WaitForFixedUpdate();
  std::vector<Engine::Text*> texts;
  for (size_t i = 0; i < examples.size(); ++i) {
    auto* text = tempTextParent ? MeasureText(tempTextParent.Get(), i) : nullptr;
    if (text) text->SetText(examples[i].txt);
    texts.push_back(text);
  }
  co_await Engine::WaitForFixedUpdate();
  float widest = 0;
  for (size_t i = 0; i < examples.size(); ++i) {
    // Word width plus a joint and a margin on each side: a word 120 wide with joints of 40 and
    // margins of 10 gives 120 + 80 + 20 = 220.
    float w = (texts[i] ? texts[i]->preferredWidth() : 0) + 2 * connect + 2 * margin;
    examples[i].size = w;
    widest = std::max(widest, w);
  }
  if (isSameSize)
    for (auto& e : examples) e.size = widest;
  Debug::Log("Complete to make examples");

  co_await Engine::WaitForFixedUpdate();
  for (auto& p : pipes)
    if (p) Engine::Destroy(p->gameObject());
  pipes.clear();
  co_await Engine::WaitForFixedUpdate();
  Engine::Transform* row0 = exampleParents.empty() ? transform() : exampleParents.front()->transform();
  for (size_t i = 0; i < examples.size(); ++i) {
    auto* pipe = SentencePipe::Make("Example" + std::to_string(i), row0);
    pipe->examples = this;
    pipe->SetExample(examples[i]);
    pipe->transform()->SetLocalScale({0.9f, 0.9f, 1});
    pipes.push_back(pipe);
  }
  CommonExtension::Shuffle(pipes);
  SetExampleLine(1);
  // Row 0 in bar order, centred.
  float total = 0;
  // The 0.9 is the scale given to the pipes above and has to change with it. Two choices of size
  // 200 with a spacing of 30 take 210 each, 420 in all, so x starts at -210 and their centres fall
  // on -105 and 105.
  for (auto& p : pipes) total += p->Example().size * 0.9f + spacing;
  float x = -total / 2;
  for (auto& p : pipes) {
    float w = p->Example().size * 0.9f + spacing;
    p->transform()->SetAsLastSibling();
    p->transform()->SetLocalPosition({x + w / 2, 0, 0});
    x += w;
  }
  // Homes are taken once all pipes are placed; being local to the row, they hold while the bar
  // slides in from -3300.
  for (auto& p : pipes) p->SetInitPosition();
  if (layoutGroup) layoutGroup->SetAnchoredPosition({-3300, layoutGroup->anchoredPosition().y});
  ShowBottomBar(true, 2);
}

void SentenceExampleCreator::SetExampleLine(int rows) {
  if (rows > 2) {
    Debug::Log("line count is over");
    return;
  }
  for (size_t i = 0; i < exampleParents.size(); ++i)
    if (exampleParents[i]) exampleParents[i]->gameObject()->SetActive(static_cast<int>(i) < rows);
}

void SentenceExampleCreator::ShowBottomBar(bool show, float wait) {
  gameObject()->SetActive(show);
  if (!show) return;
  StartRoutine(SlideIn(wait));
}

// Eases the bar to x = 0, 198 of 3300 in a first 0.02 s frame, and snaps once within 0.5. Touch is
// unlocked after the arrival; in a tutorial this routine leaves the lock as it is.
Engine::Routine SentenceExampleCreator::SlideIn(float wait) {
  co_await Engine::WaitForSeconds(wait);
  if (auto* m = Manager()) m->PlayEffectSound(SoundEffectType::ShowExamples);
  while (layoutGroup && std::abs(layoutGroup->anchoredPosition().x) > 0.5f) {
    auto at = layoutGroup->anchoredPosition();
    layoutGroup->SetAnchoredPosition({at.x + (0 - at.x) * Lerp01(3), at.y});
    co_await Engine::NextFrame();
  }
  if (layoutGroup) layoutGroup->SetAnchoredPosition({0, layoutGroup->anchoredPosition().y});
  arrived_ = true;
  auto* m = Manager();
  if (m && !m->IsTutorial()) m->SetCanTouch(true);
}

void SentenceExampleCreator::Affordance() {
  for (auto& p : pipes)
    if (p && p->animator) p->animator->SetTrigger("show");
}

void SentenceExampleCreator::FadeOutAllExamples() { StartRoutine(Fade()); }

// Fades the cards towards transparent white and gives the text the same colour. The easing alone
// would not reach zero, so alpha under 0.01 counts as 0; the loop ends when no card has any left,
// at once for an empty bar.
Engine::Routine SentenceExampleCreator::Fade() {
  const Engine::Color clear{1, 1, 1, 0};
  while (true) {
    bool visible = false;
    for (auto& p : pipes) {
      if (!p || !p->option) continue;
      auto c = Engine::Color::Lerp(p->option->color(), clear, Lerp01(3));
      if (c.a < 0.01f) c.a = 0;
      p->option->SetColor(c);
      if (p->txt) p->txt->SetColor(c);
      visible = visible || c.a > 0;
    }
    if (!visible) break;
    co_await Engine::NextFrame();
  }
}

Engine::Vector3 SentenceExampleCreator::GetCorrectExamplePosition(const std::string& answer,
                                                                  bool* found) const {
  for (auto& p : pipes)
    if (p && p->Example().isAnswer && p->Example().txt == answer) {
      if (found) *found = true;
      return p->transform()->position();
    }
  if (found) *found = false;
  return {};
}

// ---- the sentence ----

void SentenceQuestCreator::SetQuestData(const Row* row) {
  if (!row) {
    Debug::LogWarning("No sentence info pz check");
    return;
  }
  auto* m = Manager();
  if (!m) return;
  row_ = *row;
  hasRow_ = true;
  Engine::Ref<SentenceQuestCreator> self = this;
  m->onInitHint = [self] {
    if (self) self->LoadHint();
  };
  // The gaps are added to the manager's count, not assigned, so it must be 0 when a stage begins;
  // OnCorrect leaves it there after the last gap.
  quests = MakeSegments(row->SentenceSet, row->AnswerText, row->SentenceAudio, row->HintImage);
  for (auto& q : quests)
    if (q.isQuest) ++m->answerCountInStage;
  StartRoutine(SizeSegments());
  if (exampleCreator) exampleCreator->SetExampleData(*row);
}

// Joints and sizes have to be written into quests before CreatePipes, which gives each pipe a copy
// of its segment. CreatePipes and SizeSidePipes both need pipeParentSize, the sum of all sizes, so
// they run last.
Engine::Routine SentenceQuestCreator::SizeSegments() {
  auto* m = Manager();
  std::vector<Engine::Text*> texts;
  for (size_t i = 0; i < quests.size(); ++i) {
    auto* text = tempTextParent ? MeasureText(tempTextParent.Get(), i) : nullptr;
    if (text) text->SetText(quests[i].txt);
    texts.push_back(text);
  }
  co_await Engine::WaitForFixedUpdate();
  SetConnectors(quests);
  pipeParentSize = 0;
  for (size_t i = 0; i < quests.size(); ++i)
    pipeParentSize += SizeSegment(quests[i], texts[i] ? texts[i]->preferredWidth() : 0,
                                  m ? m->gapInTextSize : 0, m ? m->connectPipeSize : 0);
  if (pipeParent) pipeParent->SetSizeDelta({pipeParentSize, 150});
  CreatePipes();
  SizeSidePipes();
}

// Places the segments edge to edge around the parent's centre. Sizes 200, 300 and 100 sum to 600,
// so x starts at -300 and the centres fall on -200, 50 and 250. The "Gap" prefix is more than a
// label: the drop test of the choices looks for it.
void SentenceQuestCreator::CreatePipes() {
  if (!pipeParent) return;
  for (auto* child : pipeParent->children()) Engine::Destroy(child->gameObject());
  segmentPipes.clear();
  float x = -pipeParentSize / 2;
  for (size_t i = 0; i < quests.size(); ++i) {
    auto name = (quests[i].isQuest ? "Gap" : "Pipe") + std::to_string(i);
    auto* pipe = SentencePipe::Make(name, pipeParent.Get());
    pipe->creator = this;
    pipe->SetQuest(quests[i], rightShadowImage);
    if (pipe->animator) pipe->animator->SetEnabled(false);
    pipe->transform()->SetLocalPosition({x + quests[i].size / 2, 0, 0});
    x += quests[i].size;
    segmentPipes.push_back(pipe);
  }
}

// Fills the room beside the sentence. With a width of 1920, a sentence of 1000, side pieces of 100
// and joints of 40, each line is (1920 - 1000 - 200) / 2 - 40 = 320 long and the side pipes stand
// at -700 and 700. A sentence too wide for the room gives a length of 0, not a negative one.
void SentenceQuestCreator::SizeSidePipes() {
  auto* m = Manager();
  auto* parentRt = dynamic_cast<Engine::RectTransform*>(transform()->parent());
  float w = parentRt ? parentRt->rect().width : 0;
  float side = m ? m->sidePipeSize : 0, connect = m ? m->connectPipeSize : 0;
  float line = std::max(0.0f, (w - pipeParentSize - 2 * side) / 2 - connect);
  auto size = [line](Engine::Transform* sp, const char* name) {
    auto* t = sp ? sp->Find(name) : nullptr;
    auto* r = t ? dynamic_cast<Engine::RectTransform*>(t) : nullptr;
    if (r) r->SetSizeDelta({line, r->sizeDelta().y});
  };
  size(transform()->Find("L_sp"), "L_Line");
  size(transform()->Find("R_sp"), "R_Line");
  // The side pipes meet the sentence's ends.
  float half = pipeParentSize / 2;
  if (auto* l = transform()->Find("L_sp"))
    l->SetLocalPosition({-half - line / 2 - connect, l->localPosition().y, 0});
  if (auto* r = transform()->Find("R_sp"))
    r->SetLocalPosition({half + line / 2 + connect, r->localPosition().y, 0});
}

// Puts the row's hint picture into the first child of each of the bubble's children; one without
// children is passed over. If the sprite can't be loaded, the bubble keeps its previous picture.
void SentenceQuestCreator::LoadHint() {
  if (!hintObject) return;
  auto path = Engine::Format("r_sentence_{0}/{1}", Manager() ? Manager()->exerciseID : 0, row_.HintImage);
  auto sprite = EngineExtension::LoadSprite(path);
  if (!sprite) {
    Debug::LogWarning(Engine::Format("{0} : sprite is null", path));
    return;
  }
  for (auto* child : hintObject->transform()->children()) {
    if (child->childCount() == 0) continue;
    if (auto* image = child->GetChild(0)->GetComponent<Engine::Image>()) image->SetSprite(sprite);
  }
}

// Gives the tutorial its way from the matching choice to the gap. The loop has no break, so with
// several gaps the last one counts; without a matching choice the start is the zero position.
TutorialInfo SentenceQuestCreator::GetTutorialInfo() const {
  TutorialInfo info;
  for (auto& p : segmentPipes)
    if (p && p->Quest().isQuest) {
      info.endPos = p->transform()->position();
      info.answer = p->Quest().txt;
    }
  bool found = false;
  if (exampleCreator) info.startPos = exampleCreator->GetCorrectExamplePosition(info.answer, &found);
  if (!found) {
    Debug::LogWarning(Engine::Format("{0}  -> this is wrong answer", info.answer));
    info.startPos = {};
  }
  return info;
}

void SentenceQuestCreator::PlayWaterEffect() {
  if (!waterEffectAnim) return;
  if (auto* m = Manager()) m->PlayEffectSound(SoundEffectType::Water);
  waterEffectAnim->SetTrigger("show");
}

void SentenceQuestCreator::PlayEtcAnimation(float delay) {
  if (!etcEffectAnim) return;
  Engine::Ref<SentenceQuestCreator> self = this;
  EngineExtension::WaitForSeconds(this, delay, [self] {
    if (!self || !self->etcEffectAnim) return;
    if (auto* m = Manager()) m->PlayEffectSound(SoundEffectType::PipeRotate);
    self->etcEffectAnim->SetTrigger("show");
  });
}

void SentenceQuestCreator::PlayCompleteEffect() {
  if (completeEffect) completeEffect->Play();
}

}  // namespace ReadSentence
