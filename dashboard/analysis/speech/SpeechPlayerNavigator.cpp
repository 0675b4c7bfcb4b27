/*
 * Fills a popup with two waveforms whose clips arrive separately, both belonging to one speech
 * record. SetSpeechRecordData stores the record and starts two requests, a download of the
 * recording and a call to the launcher for the model clip; both end in DeployWaveForm, which picks
 * the waveform presenter by its flag. Each request remembers the value requestId had when it
 * started, so an answer for an earlier record is ignored. Show writes the profile and registers
 * the close handler; Hide, the destructor or the loss of the view ends that registration.
 */
#include "dashboard/analysis/speech/SpeechPlayerNavigator.h"

#include <algorithm>
#include <cctype>

#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

// ---- player ----

SpeechPlayerNavigatorPresenter::~SpeechPlayerNavigatorPresenter() { RemoveCloseHandler(); }

std::string SpeechPlayerNavigatorPresenter::NativeAudioPath(const std::string& subprogram,
                                                            const std::string& sentence) {
  // Erasing moves the following text to the same index, so the search goes on from there and not
  // from behind it.
  auto removeAll = [](std::string text, const std::string& what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
      text.erase(at, what.size());
    return text;
  };
  std::string name = sentence;
  // Example: "It's red, too." loses its full stop here, becomes "It's_red,_too" when the spaces
  // are replaced, then "Its_red_too", and ends as "its_red_too.wav" behind the subprogram and a
  // slash. The subprogram itself is joined unchanged.
  for (const char* what : {"\n", "\r", "|n", "."}) name = removeAll(name, what);
  std::replace(name.begin(), name.end(), ' ', '_');
  // Underscores on both sides of a removed character stay, so "well - done" gives "well__done".
  for (const char* what : {"'", ",", "-", "!", "?"}) name = removeAll(name, what);
  // Lower case as the invariant culture has it, letters beyond ASCII included.
  return subprogram + "/" + Engine::Strings::ToLower(name) + ".wav";
}

// Counted in characters, so a name is never cut inside a letter's bytes.
std::string SpeechPlayerNavigatorPresenter::ShortName(const std::string& name) {
  if (Engine::Utf8::Length(name) <= 5) return name;
  // "Rabbit" has 6 characters and gives "Rabb..."; "Big Bear" is cut to "Big " and, once the
  // trailing blank is dropped, gives "Big...".
  std::string cut = Engine::Utf8::Substring(name, 0, 4);
  while (!cut.empty() && std::isspace(static_cast<unsigned char>(cut.back()))) cut.pop_back();
  return cut + "...";
}

void SpeechPlayerNavigatorPresenter::SetSpeechRecordData(const SpeechRecord& score) {
  record = score;
  const uint64_t request = ++requestId;
  // The callbacks hold only a weak pointer, so a pending request does not keep the presenter
  // alive; if it is gone when the clip comes, lock() gives null and the clip is dropped.
  std::weak_ptr<SpeechPlayerNavigatorPresenter> weak = weak_from_this();
  if (auto* view = TypedView()) view->SetTitle(score.Sentence);

  if (speechAnalysisService) {
    auto loaded = ThenOnMainThread(speechAnalysisService->DownloadAsync(score.FileKey),
                                   [weak, request](const std::shared_ptr<Engine::AudioClip>& clip) {
                                     auto self = weak.lock();
                                     if (self && self->requestId == request)
                                       self->DeployWaveForm(clip, false);
                                     return Engine::Task<>::CompletedTask();
                                   });
    ToUITask(loaded).WithActivityIndicator().FireAndForgetAsync();
  }

  Engine::Log::Info("Dashboard::Native sentence: [" + score.Sentence + "]");
  const std::string path = NativeAudioPath(score.Subprogram, score.Sentence);
  // Either the service or its function may be unset. Then no model clip is requested, while the
  // download started above still goes on.
  if (callBackActionsWithLauncherService &&
      callBackActionsWithLauncherService->GetNativeAudioClipFromLauncher) {
    callBackActionsWithLauncherService->GetNativeAudioClipFromLauncher(
        path, [weak, request](Engine::AudioClip* clip, bool isNative) {
          auto self = weak.lock();
          if (!self || self->requestId != request) return;
          std::shared_ptr<Engine::AudioClip> shared;
          // The callback hands over a raw pointer. shared_from_this joins the ownership the clip
          // already has; a new shared_ptr made from the raw pointer would count separately and
          // delete the clip a second time.
          if (clip) shared = std::static_pointer_cast<Engine::AudioClip>(clip->shared_from_this());
          self->DeployWaveForm(std::move(shared), isNative);
        });
  }
}

// The clip is rendered first, then the waveform's view is put in its slot, then it is shown. A
// null clip is passed on to Render as it is; without a presenter for the chosen side nothing
// happens.
void SpeechPlayerNavigatorPresenter::DeployWaveForm(std::shared_ptr<Engine::AudioClip> clip, bool isNative) {
  auto& waveform = isNative ? nativeWaveFormPresenter : recorededWaveFormPresenter;
  if (!waveform) return;
  waveform->Render(std::move(clip));
  if (auto* view = TypedView()) {
    if (isNative)
      view->PlaceNativeWaveform(waveform->TypedView());
    else
      view->PlaceRecordedWaveform(waveform->TypedView());
  }
  waveform->Show();
}

void SpeechPlayerNavigatorPresenter::Show() {
  BasePresenter::Show();
  RenderProfile(profileInformationModel ? profileInformationModel->Value() : nullptr);
  // Show can run again without a Hide in between. Dropping the old handler first keeps one
  // registration, the one closeId names.
  RemoveCloseHandler();
  if (auto* view = TypedView())
    closeId = view->AddCloseButtonClicked([this] {
      if (auto* shown = TypedView()) shown->Hide();
    });
}

void SpeechPlayerNavigatorPresenter::Hide() {
  BasePresenter::Hide();
  RemoveCloseHandler();
}

void SpeechPlayerNavigatorPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  // The listeners live in the view's own event and go with it, so the id is only forgotten; a
  // later RemoveCloseHandler then returns at once.
  closeId = -1;
}

void SpeechPlayerNavigatorPresenter::RemoveCloseHandler() {
  if (closeId < 0) return;
  if (auto* view = TypedView()) view->RemoveCloseButtonClicked(closeId);
  closeId = -1;
}

void SpeechPlayerNavigatorPresenter::RenderProfile(
    const std::shared_ptr<Model::ProfileInformationModel>& profile) {
  std::string name = "Kivo";
  std::shared_ptr<Engine::Sprite> picture;
  // Without a profile the fixed name above and a null picture go to the view.
  if (profile) {
    name = ShortName(profile->Name());
    picture = profile->Picture();
  }
  if (auto* view = TypedView()) view->SetProfile(name, picture);
}

void SpeechPlayerNavigatorView::Awake() {
  // All three buttons feed one event, so the presenter registers a single handler for them.
  for (auto& button : {retrytoCloseButton, closeButton, closeBgButton})
    if (button)
      button->onClick.AddListener([this] {
        if (closeClicked.GetListenerCount() > 0) closeClicked.Invoke();
      });
}

void SpeechPlayerNavigatorView::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

void SpeechPlayerNavigatorView::SetProfile(const std::string& name, std::shared_ptr<Engine::Sprite> picture) {
  if (profileName) profileName->SetText(name);
  // A null picture leaves the image as it is, so the sprite set before stays visible.
  if (picture && profileImage) profileImage->SetSprite(std::move(picture));
}

void SpeechPlayerNavigatorView::PlaceNativeWaveform(ISpeechAnalysisItemWaveformView* view) {
  if (view && nativeWaveFormSlot) view->SetParent(nativeWaveFormSlot.Get());
}

void SpeechPlayerNavigatorView::PlaceRecordedWaveform(ISpeechAnalysisItemWaveformView* view) {
  if (view && recorededWaveFormSlot) view->SetParent(recorededWaveFormSlot.Get());
}

}  // namespace VazDashboard
