/*
 * Fills the phoneme popup with symbol, grapheme, keywords, sound and schedule state, and lets the
 * user add the phoneme to the profile's schedule or take it off. The presenter formats the
 * phoneme's configuration into plain view calls and keeps the model, which the schedule clicks
 * then act on. The view places its window beside a given point, colours the keywords, shows a copy
 * of the tile's icon and plays the sound. Closing starts in the view and reaches the presenter as
 * an event.
 */
#include "dashboard/analysis/phonemes/PhonemeInformation.h"

#include <string_view>

#include "dashboard/data/configuration/PhonemeConfig.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard::Presentation::PhonemeAnalysis {

PhonemeInformationPresenter::PhonemeInformationPresenter(
    IPhonemeInformationView* view,
    std::shared_ptr<Services::IPhonemeSchedulerService> phonemeSchedulerService, ProfileIDValue profileID)
    : InformationPopupPresenter(view),
      phonemeSchedulerService(std::move(phonemeSchedulerService)),
      profileID(std::move(profileID)) {
  using V = IPhonemeInformationView;
  // Each Add is passed together with its own Remove; a mismatched pair would use an id on the
  // wrong event.
  WhileShown(&V::AddOnAddToSchedule, &V::RemoveOnAddToSchedule, [this] { Schedule(true); });
  WhileShown(&V::AddOnRemoveFromSchedule, &V::RemoveOnRemoveFromSchedule, [this] { Schedule(false); });
  WhileShown(&V::AddOnClose, &V::RemoveOnClose, [this] { onClose.Invoke(); });
}

std::string PhonemeInformationPresenter::KeywordList(const std::vector<std::string>& keywords) {
  std::string out;
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    // The line break goes between entries only: three keywords give two breaks, and an empty list
    // gives empty text.
    if (i > 0) out += "\n";
    out += Engine::Format(KeywordListEntryFormat, keywords[i]);
  }
  return out;
}

void PhonemeInformationPresenter::PositionPopup(Engine::Vector3 worldPosition) {
  if (auto* view = TypedView()) view->SetPivotAndPosition(worldPosition);
}

// The model is stored before any check, because Schedule works on it later; a null phoneme thus
// replaces the previous one. The clip is lent through a shared_ptr whose deleter does nothing, so
// releasing it never frees the clip, and the configuration must outlive the view's use of it.
void PhonemeInformationPresenter::PresentPhoneme(PhonemeModelPtr phoneme, Engine::GameObject* icon) {
  model = std::move(phoneme);
  auto* view = TypedView();
  if (!view || !model || !model->Phoneme()) return;
  const auto& config = *model->Phoneme();
  view->SetSymbol(Engine::Format(IPASymbolFormat, config.IPA()));
  const auto& graphemes = config.RepresentativeGraphemes();
  // The first representative grapheme stands for the phoneme; with none, the text is emptied.
  view->SetGrapheme(graphemes.empty() ? std::string() : graphemes.front());
  view->SetKeywords(KeywordList(config.ExampleKeywords()));
  // The configuration owns its clips.
  if (auto* clip = config.AudioClip())
    view->SetAudioClip(std::shared_ptr<Engine::AudioClip>(clip, [](Engine::AudioClip*) {}));
  view->SetIsScheduled(model->IsScheduled);
  if (icon) view->DisplayGraphemeIcon(icon);
  view->SetUnderlinedGrapheme(config.UnderlineGrapheme());
}

void PhonemeInformationPresenter::SetBlockBackgroundSize(float width, float height) {
  if (auto* view = TypedView()) view->SetSizeOfBlockBackground(width, height);
}

// Serves both buttons. The service identifies the phoneme by profile and IPA symbol, and a missing
// profile value is passed as an empty id.
void PhonemeInformationPresenter::Schedule(bool add) {
  if (model && model->Phoneme() && phonemeSchedulerService) {
    const std::string profile = profileID ? profileID->Value() : std::string();
    const std::string& ipa = model->Phoneme()->IPA();
    add ? phonemeSchedulerService->AddPhoneme(profile, ipa)
        : phonemeSchedulerService->RemovePhoneme(profile, ipa);
    // Written to the shared model, so other holders of it see the new state without loading the
    // statistics again.
    model->IsScheduled = add;
  }
  if (auto* view = TypedView()) view->SetIsScheduled(add);
}

// Opens the window from the point back towards the popup's own x. With own x 2 and offset 1, a
// point at 5 puts the window's right edge at 4, and a point at -3 puts its left edge at -2. A
// point exactly at 2 centres the window there. Only x changes; y and z stay as they were.
void PhonemeInformationView::SetPivotAndPosition(Engine::Vector3 p) {
  if (!windowTransform) return;
  const float ownX = transform()->position().x;
  Engine::Vector3 at = windowTransform->position();
  if (p.x > ownX) {
    // The pivot decides which edge the position refers to, so each branch must change the pivot
    // and x together.
    windowTransform->SetPivot({1, 0.5f});
    at.x = p.x - windowPositionOffset;
  } else if (p.x < ownX) {
    windowTransform->SetPivot({0, 0.5f});
    at.x = p.x + windowPositionOffset;
  } else {
    windowTransform->SetPivot({0.5f, 0.5f});
    at.x = p.x;
  }
  windowTransform->SetPosition(at);
}

void PhonemeInformationView::SetGrapheme(const std::string& text) {
  if (graphemeText) graphemeText->SetText(text);
}

void PhonemeInformationView::SetSymbol(const std::string& text) {
  if (ipaText) ipaText->SetText(text);
}

// Swaps the neutral colour markers in the keywords for real colour tags, so the highlight colour
// stays a setting of the view. A start marker, "sh" and an end marker become the colour's start
// tag, "sh" and the end tag.
void PhonemeInformationView::SetKeywords(const std::string& text) {
  const std::string start =
      Engine::Format(ColorStartTagFormat, Engine::ToHtmlStringRGB(graphemeHighlightColor));
  std::string out;
  const std::string_view open = KeywordColorTagStart, close = KeywordColorTagEnd;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, open.size(), open) == 0) {
      out += start;
      // Skips the whole marker, so none of its characters reach the output; any other character is
      // copied singly.
      i += open.size();
    } else if (text.compare(i, close.size(), close) == 0) {
      out += ColorEndTagFormat;
      i += close.size();
    } else {
      out += text[i++];
    }
  }
  if (keywordsText) keywordsText->SetText(out);
}

// The two buttons are never active together: a scheduled phoneme can only be removed, an
// unscheduled one only added.
void PhonemeInformationView::SetIsScheduled(bool scheduled) {
  if (alreadyScheduledText) alreadyScheduledText->SetActive(scheduled);
  if (addToScheduleButton) addToScheduleButton->gameObject()->SetActive(!scheduled);
  if (removeFromScheduleButton) removeFromScheduleButton->gameObject()->SetActive(scheduled);
}

void PhonemeInformationView::DisplayGraphemeIcon(Engine::GameObject* icon) {
  // The previous copy goes first, so at most one icon exists. Clearing the pointer matters because
  // the next line may return early.
  if (iconObject) Engine::Destroy(iconObject);
  iconObject = nullptr;
  if (!icon || !windowTransform) return;
  iconObject = Engine::Instantiate(icon, windowTransform, true);
  // The copy is only decoration: with raycasts off, it does not catch clicks meant for the
  // controls it covers.
  for (auto* graphic : iconObject->GetComponentsInChildren<Engine::Graphic>(true))
    graphic->raycastTarget = false;
}

void PhonemeInformationView::SetUnderlinedGrapheme(bool underlined) {
  if (underline) underline->SetActive(underlined);
}

// Resizes the first close button, so that its clickable area matches the block background.
void PhonemeInformationView::SetSizeOfBlockBackground(float width, float height) {
  if (!closeButton1) return;
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(closeButton1->transform()))
    rect->SetSizeDelta({width, height});
}

void PhonemeInformationView::Play() {
  if (!audioClip) return;
  if (audioSource) audioSource->PlayOneShot(audioClip);
  // Reached only when a clip is set, so listeners hear nothing of a click on a phoneme without
  // sound.
  played.Raise();
}

// Hides and drops the icon copy before raising the event, so listeners find the popup already
// closed.
void PhonemeInformationView::Close() {
  Hide();
  if (iconObject) Engine::Destroy(iconObject);
  iconObject = nullptr;
  closed.Raise();
}

void PhonemeInformationView::Awake() {
  if (addToScheduleButton) addToScheduleButton->onClick.AddListener([this] { addClicked.Raise(); });
  if (removeFromScheduleButton)
    removeFromScheduleButton->onClick.AddListener([this] { removeClicked.Raise(); });
  if (playAudioButton) playAudioButton->onClick.AddListener([this] { Play(); });
  // Both close buttons run the same Close, and either may be unset.
  for (Engine::Button* button : {closeButton1.Get(), closeButton2.Get()})
    if (button) button->onClick.AddListener([this] { Close(); });
}

}  // namespace VazDashboard::Presentation::PhonemeAnalysis
