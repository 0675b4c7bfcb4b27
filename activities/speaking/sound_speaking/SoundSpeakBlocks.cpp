/*
 * Runs a word exercise in which blocks of letters are dragged onto a row of blanks. The blanks
 * appear one by one, the phonemes are shuffled and dealt to the blocks, and a drag handler turns
 * the events of a piece into calls on its block. On a drop, the letters of the block are raycast
 * against what lies under them; a right block is snapped into place and locked, a wrong one goes
 * home. Results travel back through callbacks once the sounds have played, and the row counts
 * right blocks until the word is complete.
 */
#include "activities/speaking/sound_speaking/SoundSpeakBlocks.h"

#include <algorithm>
#include <cctype>

#include "activities/speaking/sound_speaking/SoundSpeakDataCollection.h"
#include "activities/speaking/sound_speaking/SoundSpeakText.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace SoundSpeaking {

namespace {

// The letters of a text, one UTF-8 character each.
std::vector<std::string> Letters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte give the length of the character: 0xC3 shifted right by 5 is
    // 0x6, so a letter starting with it takes 2 bytes. A byte that fits no pattern counts as 1, so
    // the loop keeps moving.
    size_t n = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void PlayStepSound(const std::string& sound, std::function<void()> done = {}) {
  EngineExtension::PlayOneShotSound(sound, kStepOneSounds, SoundManager::FindIndex(), std::move(done));
}

template <class T>
void Show(const Engine::Ref<T>& c, bool on) {
  // An unset reference is skipped. A component is switched through its game object, so the whole
  // object is hidden and not just the component.
  if (!c) return;
  if constexpr (std::is_same_v<T, Engine::GameObject>)
    c->SetActive(on);
  else
    c->gameObject()->SetActive(on);
}

}  // namespace

// ---- blanks ----

void SoundSpeakBlockBlank::SetCh(std::string letter) {
  ch = std::move(letter);
  if (blockText) blockText->SetText(ch);
}

// Activating the object is what sets the trigger, so hiding a blank and showing it again sets it
// anew.
void SoundSpeakBlockBlank::OnEnable() {
  if (blankAnim) blankAnim->SetTrigger("blank_start");
}

// The content is filled in before the object is activated, because activation runs OnEnable and
// with it the animation.
void SoundSpeakBlockException::Show(const std::string& sprite, const std::string& text) {
  blockCh = text;
  if (blockImage) blockImage->SetSprite(EngineExtension::LoadSprite(sprite));
  if (blockText) blockText->SetText(text);
  gameObject()->SetActive(true);
}

void SoundSpeakBlockException::OnEnable() {
  if (blankAnim) blankAnim->SetTrigger("blank_start");
}

// Prepares the row and starts the reveal. keyword_Exception has to be set before this call: a
// coloured one is split here into richTextColor and its plain text, and the colour later picks the
// block that shows it. With no slots the call returns before storing anything, and done is not
// run.
void SoundSpeakBlockBlankMgr::Open(int mid, std::string word, std::function<void()> done) {
  if (blockblanks.empty()) {
    Debug::LogError("blockblanks.Length == 0");
    return;
  }
  lastOrder = 0;
  exerciseMid = mid;
  keyword = std::move(word);
  onComplete = std::move(done);
  for (auto& blank : blockblanks) Show(blank, false);
  if (SoundSpeakText::IsColoured(keyword_Exception)) {
    richTextColor = SoundSpeakText::RichTextColor(keyword_Exception);
    Debug::LogFormat("richText={0}", richTextColor);
    keyword_Exception = SoundSpeakText::PlainText(keyword_Exception);
    Debug::LogFormat("rich color={0}", keyword_Exception);
  } else {
    richTextColor.clear();
  }
  // Capped at the number of slots, because InitAppear uses its order directly as an index into
  // blockblanks.
  blanks_ =
      std::min(SoundSpeakText::BlankCount(keyword, keyword_Exception), static_cast<int>(blockblanks.size()));
  // The last blank is known before any appears (a blank without a wait appears at once).
  lastOrder = std::max(blanks_ - 1, 0);
  CentreRow();
  for (int k = 0; k < blanks_; ++k) StartRoutine(InitAppear(k));
}

// Moves the parent and not the blanks. The left edge of the row is found in local space, then the
// parent is shifted so that the middle of the blanks and the exception lands at 0. If a letter
// were 100 wide, with the first of 3 blanks at x = 50 and no exception, left would be 0, the width
// 300 and the parent's x -150.
void SoundSpeakBlockBlankMgr::CentreRow() {
  const auto& first = blockblanks.front();
  if (!first || blanks_ <= 0) return;
  float left = first->transform()->localPosition().x - SoundSpeakText::BlockWidthPerLetter / 2;
  float width = SoundSpeakText::BlockWidthPerLetter * static_cast<float>(blanks_) +
                (keyword_Exception.empty() ? 0.0f : SoundSpeakText::BlockWidth(keyword_Exception));
  auto at = transform()->localPosition();
  at.x = -(left + width / 2);
  transform()->SetLocalPosition(at);
}

// Shows one blank after order times 0.05 s, so the blank of order 3 comes at 0.15 s. Only the
// routine of the last blank goes on to the exception block and to onComplete, which therefore runs
// at most once for each Open.
Engine::Routine SoundSpeakBlockBlankMgr::InitAppear(int order) {
  co_await Engine::WaitForSeconds(static_cast<float>(order) * 0.05f);
  auto letters = Letters(keyword);
  auto& slot = blockblanks[static_cast<size_t>(order)];
  if (slot) {
    slot->SetCh(static_cast<size_t>(order) < letters.size() ? letters[static_cast<size_t>(order)]
                                                            : std::string());
    slot->gameObject()->SetActive(true);
  }
  if (order != lastOrder) co_return;
  if (!keyword_Exception.empty()) {
    co_await Engine::WaitForSeconds(0.05f);
    // A plain exception is shown by slienceBlock, a coloured one by magicBlock.
    auto& block = richTextColor.empty() ? slienceBlock : magicBlock;
    if (block && slot) {
      // Right after the last blank.
      auto at = slot->transform()->localPosition();
      // The distance from centre to centre is half a letter plus half the exception: widths of 100
      // and 300 would give 50 + 150 = 200.
      at.x += SoundSpeakText::BlockWidthPerLetter / 2 + SoundSpeakText::BlockWidth(keyword_Exception) / 2;
      block->transform()->SetLocalPosition(at);
      if (auto* rect = block->GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({SoundSpeakText::BlockWidth(keyword_Exception), rect->sizeDelta().y});
    }
    if (block && richTextColor.empty())
      block->Show(kSilenceSprite, keyword_Exception);
    else if (block)
      block->Show(kMagicSprite, Engine::Format("<color={0}>{1}</color>", richTextColor, keyword_Exception));
  }
  if (onComplete) onComplete();
}

void SoundSpeakBlockBlankMgr::SetBlockActive(bool on) {
  for (auto& blank : blockblanks) Show(blank, on);
  Show(slienceBlock, on);
  Show(magicBlock, on);
}

// Chooses among the blanks in use, not the hidden slots. The result is the zero vector when there
// are no blanks or the chosen slot is unset.
Engine::Vector3 SoundSpeakBlockBlankMgr::GetRandomBlankBlockPos() const {
  if (blanks_ <= 0) return {};
  auto& slot = blockblanks[static_cast<size_t>(Engine::Random::Range(0, blanks_))];
  return slot ? slot->transform()->position() : Engine::Vector3{};
}

// ---- one block ----

void SoundSpeakBlockElement::InitBlock(const std::string& text, const std::string& format) {
  // The bare text is kept for the drop check in OnCollectCheck; the format changes only what the
  // label shows.
  blockCh = text;
  CommonDataCollectionManager::TextDisplayed(text);
  if (blockText) blockText->SetText(format.empty() ? text : Engine::Format(format, text));
  IsCorrect = false;
  gameObject()->SetActive(true);
}

void BlockUIDragHandler::Awake() {
  if (!currentBlock) currentBlock = GetComponent<SoundSpeakBlockElementController>();
  Wire();
}

// Wires on demand, so a caller that reaches the handler before its Awake still gets a piece.
Activities::DragPiece* BlockUIDragHandler::Piece() {
  if (!piece_) Wire();
  return piece_.Get();
}

// Attaches the drag callbacks, adding a DragPiece if the object has none. The test of piece_ makes
// repeated calls harmless, which matters because both Awake and Piece() come here. The callbacks
// test self because the piece may call them after this component is gone.
void BlockUIDragHandler::Wire() {
  if (piece_) return;
  auto* piece = GetComponent<Activities::DragPiece>();
  if (!piece) piece = gameObject()->AddComponent<Activities::DragPiece>();
  piece_ = piece;
  piece->settings.returnHomeOnTap = false;
  piece->dropTest = Activities::DropOnNameContaining("block_blank");
  Engine::Ref<BlockUIDragHandler> self = this;
  piece->onPress = [self](Activities::DragPiece& p) {
    if (self && self->enableDrag) p.SetHome();
  };
  piece->onBeginDrag = [self](Activities::DragPiece&) {
    if (!self) return;
    self->isDraged = true;
    if (self->currentBlock) self->currentBlock->OnBeginDrag();
  };
  // The drop target passed in is ignored: OnEndDrag judges the drop with raycasts of its own, one
  // for each letter.
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject*, const auto&) {
    if (!self) return;
    // The tap that ends a drag plays nothing.
    self->isDraged = false;
    if (self->currentBlock) self->currentBlock->OnEndDrag();
  };
  piece->onTap = [self](Activities::DragPiece&) {
    if (!self) return;
    Debug::Log(self->gameObject()->name() + " Game Object Clicked!");
    if (self->isDraged) {
      self->isDraged = false;
      return;
    }
    if (self->currentBlock) self->currentBlock->OnPointerClick();
  };
  // Only now is there a piece to carry the threshold, so an enableDrag value set before wiring
  // takes effect here.
  SetEnableDrag(enableDrag);
}

// Works on touch as a whole, while SetEnableDrag works on drags alone. The two are kept apart, so
// a placed block stays locked when touch comes back for the row.
void BlockUIDragHandler::SetHandlerEnabled(bool on) {
  handlerOn_ = on;
  if (auto* piece = Piece()) piece->ableTouch = on;
}

void BlockUIDragHandler::SetEnableDrag(bool on) {
  enableDrag = on;
  // A placed block is still tapped, never dragged again.
  if (piece_) piece_->settings.dragThreshold = on ? 0.0f : 1e9f;
}

void SoundSpeakBlockElementController::Awake() {
  if (!blockAnim) blockAnim = GetComponent<Engine::Animator>();
}

// Creates the handler when the object has none, so callers use the result without a null test.
BlockUIDragHandler* SoundSpeakBlockElementController::Handler() {
  auto* handler = GetComponent<BlockUIDragHandler>();
  if (!handler) {
    handler = gameObject()->AddComponent<BlockUIDragHandler>();
    handler->currentBlock = this;
  }
  return handler;
}

bool SoundSpeakBlockElementController::DragOn() { return Handler()->enableDrag; }

void SoundSpeakBlockElementController::LoadInto(Engine::Image* image, const std::string& name) {
  std::string path = Engine::Format("s_speaking_activity_common/{0}", name);
  Debug::Log(path);
  if (image) image->SetSprite(EngineExtension::LoadSprite(path));
}

// Sets the block up for one phoneme. The object stays inactive while its parts are reset and
// filled, and is activated last. The colour is an index into blockImages and also into each entry
// of connectionImages, which is a comma-separated list: for the entry "a,b,c" colour 1 gives b.
// With no elements the call returns before changing anything.
void SoundSpeakBlockElementController::Open(int colour, const std::string& text,
                                            const std::vector<std::string>& blockImages,
                                            const std::vector<std::string>& connectionImages,
                                            std::string sound, Flag wordAction, std::string rightSound,
                                            std::string wrongSound, Flag inputAction, Flag soundFlagAction,
                                            std::vector<int> blankIndexes) {
  if (blocksElement.empty()) {
    Debug::LogError("blocks.Length == 0");
    return;
  }
  gameObject()->SetActive(false);
  blockPhonemeIdxList = std::move(blankIndexes);
  for (auto& e : blocksElement) Show(e, false);
  for (auto& c : blockTopElements) Show(c, false);
  for (auto& fx : blockFxElements) Show(fx, false);
  // A block locked in an earlier word becomes draggable again.
  Handler()->SetEnableDrag(true);
  onCompleteWord = std::move(wordAction);
  onInputEnable = std::move(inputAction);
  onCheckSoundPlay = std::move(soundFlagAction);
  Phoneme_audio = std::move(sound);
  correctSfx1 = std::move(rightSound);
  wrongSfx = std::move(wrongSound);
  Block_image = blockImages;
  richTextColor.clear();
  if (SoundSpeakText::IsColoured(text)) {
    richTextColor = SoundSpeakText::RichTextColor(text);
    Debug::LogFormat("richText={0}", richTextColor);
    phoneme = SoundSpeakText::PlainText(text);
    Debug::LogFormat("rich color={0}", phoneme);
  } else {
    phoneme = text;
  }
  connections_.clear();
  for (const auto& entry : connectionImages) connections_.push_back(Engine::Strings::Split(entry, ','));
  Connection_image = connections_;
  // The phoneme is plain text by now, so colour markup does not widen the block.
  if (auto* rect = GetComponent<Engine::RectTransform>())
    rect->SetSizeDelta({SoundSpeakText::BlockWidth(phoneme), rect->sizeDelta().y});
  if (richTextColor.empty())
    NormalBlock(colour);
  else
    RichTextBlock(colour);
  gameObject()->SetActive(true);
}

// Gives each letter its own element, spread evenly around the centre of the block. If a letter
// were 100 wide and the block 300, left would be -150 + 50 = -100 and three letters would sit at
// -100, 0 and 100.
void SoundSpeakBlockElementController::NormalBlock(int colour) {
  auto letters = Letters(phoneme);
  // Without an image for this colour, the phoneme itself serves as the sprite name.
  const std::string& sprite =
      static_cast<size_t>(colour) < Block_image.size() ? Block_image[static_cast<size_t>(colour)] : phoneme;
  float left = -SoundSpeakText::BlockWidth(phoneme) / 2 + SoundSpeakText::BlockWidthPerLetter / 2;
  for (size_t i = 0; i < letters.size() && i < blocksElement.size(); ++i) {
    auto& e = blocksElement[i];
    if (!e) continue;
    e->transform()->SetLocalPosition(
        {left + SoundSpeakText::BlockWidthPerLetter * static_cast<float>(i), 0, 0});
    LoadInto(e->blockImage.Get(), sprite);
    e->InitBlock(letters[i], "");
  }
  for (size_t j = 0; j < blockTopElements.size() && j < connections_.size(); ++j)
    if (static_cast<size_t>(colour) < connections_[j].size())
      LoadInto(blockTopElements[j].Get(), connections_[j][static_cast<size_t>(colour)]);
  // The join is chosen by the number of letters: two letters show element 0, three show element 1.
  // A single letter gives -1, which matches no element, so all are hidden.
  activeBlockConnection(static_cast<int>(letters.size()) - 2);
}

// Puts the whole phoneme into the first element, centred and widened to fit, because the text
// carries one colour. The other elements stay hidden, as Open left them.
void SoundSpeakBlockElementController::RichTextBlock(int colour) {
  auto& e = blocksElement.front();
  if (e) {
    e->transform()->SetLocalPosition({});
    if (static_cast<size_t>(colour) < Block_image.size())
      LoadInto(e->blockImage.Get(), Block_image[static_cast<size_t>(colour)]);
    if (auto* rect = e->GetComponent<Engine::RectTransform>())
      rect->SetSizeDelta({SoundSpeakText::BlockWidth(phoneme), rect->sizeDelta().y});
    // Formatting "{0}" into the colour tag leaves a placeholder in the result, which InitBlock
    // then fills with the phoneme. The element thus keeps the plain phoneme for the drop check.
    e->InitBlock(phoneme, Engine::Format("<color={0}>{1}</color>", richTextColor, "{0}"));
  }
  for (size_t j = 0; j < blockTopElements.size() && j < connections_.size(); ++j)
    if (static_cast<size_t>(colour) < connections_[j].size())
      LoadInto(blockTopElements[j].Get(), connections_[j][static_cast<size_t>(colour)]);
}

void SoundSpeakBlockElementController::activeBlockConnection(int index) {
  for (size_t j = 0; j < blockTopElements.size(); ++j)
    Show(blockTopElements[j], static_cast<int>(j) == index);
}

// Shows the effect at the index and hides the others; an index outside the list hides them all.
void SoundSpeakBlockElementController::onSuccessFx(int index) {
  for (size_t j = 0; j < blockFxElements.size(); ++j) Show(blockFxElements[j], static_cast<int>(j) == index);
}

// The DragOn test leaves out placed blocks, so only those still to be moved are animated.
void SoundSpeakBlockElementController::Affordance() {
  if (gameObject()->activeInHierarchy() && enabled() && DragOn() && blockAnim)
    blockAnim->SetTrigger("affordance");
}

void SoundSpeakBlockElementController::OnPointerClick() {
  // Further taps are ignored until the callback of the sound clears the flag, so quick taps do not
  // start it twice.
  if (isPlayClickBlockSound) return;
  isPlayClickBlockSound = true;
  CommonDataCollectionManager::AudioPlayed(phoneme);
  Engine::Ref<SoundSpeakBlockElementController> self = this;
  PlayStepSound(Phoneme_audio, [self] {
    if (self) self->isPlayClickBlockSound = false;
  });
}

void SoundSpeakBlockElementController::OnBeginDrag() {
  ExerciseTutorial::OnTouch();
  ExerciseTutorial::Pause();
  isDrag = true;
  // The last sibling is drawn on top, so the dragged block is not covered by its neighbours.
  // deactiveBlock puts the order back later.
  transform()->SetAsLastSibling();
  auto* m = host.Get();
  if (auto* lines = m ? m->Records().LineDataCollection() : nullptr) lines->StartDataCollection();
}

// Judges the drop and acts on it. A right block is placed and locked, and onCompleteWord(true)
// follows once its two sounds have ended. A wrong one goes home; if it was over a blank, the wrong
// sound plays and onCompleteWord(false) follows, while a drop elsewhere reports nothing.
void SoundSpeakBlockElementController::OnEndDrag() {
  if (!isDrag) return;
  if (auto* m = host.Get()) {
    auto& records = m->Records();
    // The line has to be stored before OnCollectCheck, which sends the record.
    if (auto* lines = records.LineDataCollection()) records.currentData.line = lines->GetLineData();
  }
  bool overBlank = false;
  bool right = OnCollectCheck(overBlank);
  auto* piece = Handler()->Piece();
  if (right) {
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Pause();
    Debug::Log("Collect!");
    BlockDrop drop;
    drop.calcPosList = calcPosList_;
    Engine::Vector3 at = drop.Placement();
    transform()->SetPosition(at);
    auto local = transform()->localPosition();
    // The placement decides where the block goes along the row, but its height is fixed so that
    // placed blocks line up.
    local.y = SoundSpeakText::PlacedLocalY;
    transform()->SetLocalPosition(local);
    Handler()->SetEnableDrag(false);
    // Touch goes off for the whole row here. OnCorrectPhoneme turns it on again after both sounds,
    // unless this block completes the word.
    if (onInputEnable) onInputEnable(false);
    if (onCheckSoundPlay) onCheckSoundPlay(true);
    Engine::Ref<SoundSpeakBlockElementController> self = this;
    PlayStepSound(correctSfx1, [self] {
      if (!self) return;
      CommonDataCollectionManager::AudioPlayed(self->phoneme);
      PlayStepSound(self->Phoneme_audio, [self] {
        if (self && self->onCompleteWord) self->onCompleteWord(true);
      });
    });
    // The effect follows the number of letters: a block of three letters shows effect 2.
    onSuccessFx(static_cast<int>(Letters(phoneme).size()) - 1);
  } else {
    if (overBlank) {
      Engine::Ref<SoundSpeakBlockElementController> self = this;
      PlayStepSound(wrongSfx, [self] {
        if (self && self->onCompleteWord) self->onCompleteWord(false);
      });
    }
    if (piece) piece->ReturnHome();
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Resume();
  }
  isDrag = false;
}

// Raycasts from the screen point of each active letter and hands the letters, what was hit and the
// phoneme's blank indexes to BlockDrop::Check. The hit positions stay in calcPosList_ for
// OnEndDrag to place the block. A record is sent only when the drop was over a blank, so letting
// go over empty space leaves none.
bool SoundSpeakBlockElementController::OnCollectCheck(bool& overBlank) {
  std::vector<std::string> letters;
  std::vector<std::vector<BlockHit>> hits;
  auto* system = Engine::EventSystem::current();
  activeLength = 0;
  for (size_t i = 0; i < blocksElement.size(); ++i) {
    auto& e = blocksElement[i];
    if (!e || !e->gameObject()->activeSelf() || e->IsCorrect) continue;
    std::vector<BlockHit> under;
    auto point = Engine::ScreenPointOf(e->gameObject());
    if (system && point) {
      Engine::PointerEventData data(system);
      data.position = *point;
      std::vector<Engine::RaycastResult> results;
      system->RaycastAll(data, results);
      for (const auto& r : results) {
        // The raycast also meets the block being dropped, so its own parts are skipped to leave
        // what lies beneath.
        if (!r.gameObject || r.gameObject->transform()->IsChildOf(transform())) continue;
        Debug::Log(r.gameObject->name());
        BlockHit hit{r.gameObject->name(), {}, r.gameObject->transform()->position()};
        // A hit that is not a blank keeps an empty letter.
        if (auto* blank = r.gameObject->GetComponent<SoundSpeakBlockBlank>()) hit.letter = blank->text();
        under.push_back(std::move(hit));
      }
    }
    // Both lists grow by one for each letter tested, even if nothing was hit, so that their
    // indexes stay matched.
    letters.push_back(e->blockCh);
    hits.push_back(std::move(under));
    activeLength = static_cast<int>(i);
  }
  auto drop = BlockDrop::Check(letters, hits, blockPhonemeIdxList);
  calcPosList_ = drop.calcPosList;
  overBlank = drop.overBlank;
  if (auto* m = host.Get(); m && overBlank) {
    auto& records = m->Records();
    records.currentData.question = drop.question;
    records.currentData.questionIndex = blockPhonemeIdxList;
    records.currentData.answer = drop.answer;
    records.currentData.answerIndex = drop.answerIndex;
    records.currentData.isCorrect = drop.right;
    records.SendDataCollection();
  }
  return drop.right;
}

// ---- the row of blocks ----

void SoundSpeakBlockMgr::Open(std::string keyword, std::string keywordAudio,
                              std::vector<std::string> phonemes, std::vector<std::string> blockImages,
                              std::vector<std::string> connectionImages,
                              std::vector<std::string> phonemeAudios, Action wordDone,
                              std::string blockAppearSfx, std::string correctSfx1, std::string correctSfx2,
                              std::string wrongSfx, std::string affordanceSfx, Action appeared) {
  if (blockElementControllerArray.empty()) {
    Debug::LogError("blocks.Length == 0");
    return;
  }
  // The blocks reach the records through the host, so they need it before the first drag.
  for (auto& block : blockElementControllerArray)
    if (block) block->host = host;
  correctPhonemeCount = 0;
  Keyword = std::move(keyword);
  KeywordAudio = std::move(keywordAudio);
  phonemeList = std::move(phonemes);
  Block_image = std::move(blockImages);
  Connection_image = std::move(connectionImages);
  Phoneme_audio = std::move(phonemeAudios);
  onCompleteWord = std::move(wordDone);
  BlockAppearSfx = std::move(blockAppearSfx);
  CorrectSfx1 = std::move(correctSfx1);
  CorrectSfx2 = std::move(correctSfx2);
  WrongSfx = std::move(wrongSfx);
  Affordance_sfx = std::move(affordanceSfx);
  onFinishBlockAppear = std::move(appeared);
  PhonemeBlankIndexDic = SoundSpeakText::PhonemeBlankIndexes(phonemeList);
  SufflePhonemeIndexList.clear();
  // Indexes are shuffled and not the phonemes, because audioIndex finds a sound at the same
  // position as its phoneme in phonemeList. The order 2, 0, 1 puts the third phoneme into the
  // first block.
  for (int i = 0; i < static_cast<int>(phonemeList.size()); ++i) SufflePhonemeIndexList.push_back(i);
  CommonExtension::Shuffle(SufflePhonemeIndexList);
  std::vector<std::string> shuffled;
  for (int i : SufflePhonemeIndexList) shuffled.push_back(phonemeList[static_cast<size_t>(i)]);
  if (auto* m = host.Get()) m->Records().SetRandomInfo(shuffled);
  // Touch is off while the blocks appear. The reveal does not turn it on again itself; it ends by
  // calling onFinishBlockAppear.
  OnEnableDragHandlers(false);
  BlockIndexList.clear();
  for (int i = 0; i < static_cast<int>(blockElementControllerArray.size()); ++i) BlockIndexList.push_back(i);
  // Colours are dealt from a shuffled list of indexes, so blocks differ in colour as long as there
  // are enough images.
  BlockColorRandomIdx.clear();
  for (int i = 0; i < static_cast<int>(Block_image.size()); ++i) BlockColorRandomIdx.push_back(i);
  CommonExtension::Shuffle(BlockColorRandomIdx);
  StartRoutine(AppearBlockArray());
}

Engine::Routine SoundSpeakBlockMgr::AppearBlockArray() {
  co_await Engine::WaitForSeconds(1);
  PlayStepSound(BlockAppearSfx);
  size_t n = std::min(phonemeList.size(), blockElementControllerArray.size());
  // Side by side around the row's centre, each as wide as its letters.
  float total = 0;
  std::vector<float> widths;
  for (size_t i = 0; i < n; ++i) {
    auto text = phonemeList[static_cast<size_t>(SufflePhonemeIndexList[i])];
    widths.push_back(SoundSpeakText::BlockWidth(SoundSpeakText::PlainText(Engine::Strings::Trim(text))));
    total += widths.back() + (i ? spacing : 0);
  }
  // Spacing is counted between blocks only. Widths of 100 and 200 with a spacing of 20 give a
  // total of 320, so x starts at -160 and the centres fall at -110 and 60.
  float x = -total / 2;
  for (size_t i = 0; i < n; ++i) {
    if (auto& block = blockElementControllerArray[i])
      block->transform()->SetLocalPosition({x + widths[i] / 2, 0, 0});
    x += widths[i] + spacing;
    StartRoutine(ApeearBlock(static_cast<int>(i), SufflePhonemeIndexList[i], 0.15f * static_cast<float>(i)));
  }
  // Waits for the start of the last block plus 2 s: four blocks give 0.45 + 2 = 2.45 s. The test
  // of n keeps the unsigned n - 1 from wrapping when there are no blocks.
  co_await Engine::WaitForSeconds(0.15f * static_cast<float>(n ? n - 1 : 0) + 2);
  if (onFinishBlockAppear) onFinishBlockAppear();
}

// Opens one block after its delay. The index picks the block and its colour, while phonemeIndex
// picks the phoneme, since the two orders differ after the shuffle.
Engine::Routine SoundSpeakBlockMgr::ApeearBlock(int index, int phonemeIndex, float wait) {
  co_await Engine::WaitForSeconds(wait);
  auto& block = blockElementControllerArray[static_cast<size_t>(index)];
  if (!block) co_return;
  block->gameObject()->SetActive(false);
  // Trimmed here because audioIndex compares it with trimmed entries.
  std::string phoneme(Engine::Strings::Trim(phonemeList[static_cast<size_t>(phonemeIndex)]));
  int colour = static_cast<size_t>(index) < BlockColorRandomIdx.size()
                   ? BlockColorRandomIdx[static_cast<size_t>(index)]
                   : 0;
  Engine::Ref<SoundSpeakBlockMgr> self = this;
  block->Open(
      colour, phoneme, Block_image, Connection_image, audioIndex(phoneme),
      [self](bool right) {
        if (self) self->OnCorrectPhoneme(right);
      },
      CorrectSfx1, WrongSfx,
      [self](bool on) {
        if (self) self->OnEnableDragHandlers(on);
      },
      [self](bool playing) {
        if (self) self->CheckSoundPlayed(playing);
      },
      PhonemeBlankIndex(phoneme));
}

// Searches by text, so a phoneme that occurs twice gets the sound of its first place. The result
// is empty when the phoneme is not in the list or has no sound at its position.
std::string SoundSpeakBlockMgr::audioIndex(const std::string& phoneme) const {
  for (size_t i = 0; i < phonemeList.size(); ++i)
    if (Engine::Strings::Trim(phonemeList[i]) == phoneme)
      return i < Phoneme_audio.size() ? std::string(Engine::Strings::Trim(Phoneme_audio[i])) : std::string();
  return {};
}

std::vector<int> SoundSpeakBlockMgr::PhonemeBlankIndex(const std::string& phoneme) const {
  // The entries are looked up by plain text, so colour markup is removed first; an unknown phoneme
  // gives an empty list.
  auto it = PhonemeBlankIndexDic.find(SoundSpeakText::PlainText(phoneme));
  return it == PhonemeBlankIndexDic.end() ? std::vector<int>{} : it->second;
}

void SoundSpeakBlockMgr::OnCorrectPhoneme(bool right) {
  int phonemes = static_cast<int>(phonemeList.size());
  // The count is tested before it is raised: with 3 phonemes, the word is complete when a right
  // block arrives and 2 are already counted. This branch returns with touch still off.
  if (right && correctPhonemeCount >= phonemes - 1) {
    Show(wordCompleteFx, true);
    Engine::Ref<SoundSpeakBlockMgr> self = this;
    // The end of the word is a chain of callbacks: the completion sound, the keyword's sound, a
    // pause of 1.5 s, then the reset and onCompleteWord. Each link tests self, because the row may
    // be gone by then.
    EngineExtension::PlaySound(CorrectSfx2, kStepOneSounds, false, 0, [self] {
      if (!self) return;
      CommonDataCollectionManager::AudioPlayed(self->Keyword);
      EngineExtension::PlaySound(self->KeywordAudio, kStepOneSounds, false, 0, [self] {
        if (!self) return;
        EngineExtension::WaitForSeconds(self.Get(), 1.5f, [self] {
          if (!self) return;
          Show(self->wordCompleteFx, false);
          self->correctPhonemeCount = 0;
          if (self->onCompleteWord) self->onCompleteWord();
          self->isSoundPlayed_ = false;
          // Started through the host and given a reference that it tests after the wait, so the
          // clean-up does not rely on this row still being there.
          if (auto* m = self->host.Get()) m->Routines()->StartRoutine(deactiveBlock(self, 2));
        });
      });
    });
    return;
  }
  if (right) {
    ++correctPhonemeCount;
    isSoundPlayed_ = false;
  }
  // A wrong drop comes here too: it leaves the count alone, and the row can be touched again.
  OnEnableDragHandlers(true);
}

// Touch and the tutorial change together. The tutorial's timer restarts in both cases, then runs
// on only while touch is on.
void SoundSpeakBlockMgr::OnEnableDragHandlers(bool on) {
  for (auto& handler : blocksUIDragHandlers)
    if (handler) handler->SetHandlerEnabled(on);
  ExerciseTutorial::ResetTimer();
  if (on)
    ExerciseTutorial::Resume();
  else
    ExerciseTutorial::Pause();
}

Engine::Routine SoundSpeakBlockMgr::deactiveBlock(Engine::Ref<SoundSpeakBlockMgr> self, float wait) {
  co_await Engine::WaitForSeconds(wait);
  if (!self) co_return;
  for (size_t i = 0; i < self->blockElementControllerArray.size(); ++i) {
    auto& block = self->blockElementControllerArray[i];
    if (!block) continue;
    block->gameObject()->SetActive(false);
    const auto& name = block->gameObject()->name();
    // The last digit of the object's name is its place among its siblings, which undoes the
    // raising done by a drag: a name ending in 3 goes to index 3.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
      block->transform()->SetSiblingIndex(name.back() - '0');
    // Blocks placed in this word leave the list from which BlockAffordance and GetRandomBlockPos
    // choose, until Open fills it again.
    if (!block->DragOn()) std::erase(self->BlockIndexList, static_cast<int>(i));
  }
}

void SoundSpeakBlockMgr::BlockAffordance() {
  for (int i : BlockIndexList)
    if (static_cast<size_t>(i) < blockElementControllerArray.size())
      if (auto& block = blockElementControllerArray[static_cast<size_t>(i)]) block->Affordance();
}

Engine::Vector3 SoundSpeakBlockMgr::GetRandomBlockPos() {
  if (BlockIndexList.empty()) return {};
  // Shuffling the list itself does no harm, since the code here depends on which indexes it holds
  // and not on their order.
  CommonExtension::Shuffle(BlockIndexList);
  auto& block = blockElementControllerArray[static_cast<size_t>(BlockIndexList.front())];
  return block ? block->transform()->position() : Engine::Vector3{};
}

}  // namespace SoundSpeaking
