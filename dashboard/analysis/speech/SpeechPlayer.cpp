/*
 * Runs the player popup for one speech record, from its two clips to the sprites on screen.
 * SetSpeechRecordData stamps a request number, then asks the analysis service for the recording
 * and the launcher for the model audio. Each answer that still carries the current number goes
 * through DeployWaveForm, which draws the clip, puts the waveform in its slot and shows it. From
 * there the waveform's toggle starts and pauses the sound through the view's ClipPlayback.
 * Callbacks into the popup's presenter hold it weakly, while button and toggle listeners hold a
 * plain pointer and are removed by id.
 */
#include "dashboard/analysis/speech/SpeechPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

// ---- waveform ----

SpeechAnalysisItemWaveformPresenter::~SpeechAnalysisItemWaveformPresenter() { Unsubscribe(); }

// Samples the clip at even strides, keeps one absolute value per column, then paints each column
// into a pixel buffer that is copied to the texture in one call.
std::shared_ptr<Engine::Sprite> SpeechAnalysisItemWaveformPresenter::CreateWaveformSpectrum(
    const Engine::AudioClip& clip, int width, int height, Engine::Color color, Engine::Color background) {
  auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, false);
  // Only the strided values are read: value k of the interleaved samples is channel k % channels
  // of frame k / channels.
  const int samples = clip.samples();
  const int channels = std::max(1, clip.channels());
  const int step = samples / width + 1;
  std::vector<float> columns(static_cast<std::size_t>(width), 0.0f);
  std::vector<float> frame(static_cast<std::size_t>(channels));
  // The product is widened to 64 bits for the test, because near the largest int a column times
  // the step could overflow; once it is below samples, k fits an int.
  for (int i = 0; i < width && static_cast<int64_t>(i) * step < samples; ++i) {
    const int k = i * step;
    // The read starts at a whole frame, so it has to run up to the wanted channel. With 2 channels
    // and k = 77 it starts at frame 38 and takes two values, the last one being channel 1.
    std::span<float> read(frame.data(), static_cast<std::size_t>(k % channels + 1));
    if (!clip.GetData(read, k / channels)) break;
    columns[static_cast<std::size_t>(i)] = std::fabs(read.back());
  }

  const Engine::Color32 ink(color), paper(background);
  // Reused between drawings (main thread): a fresh buffer of this size costs more than the painting.
  static thread_local std::vector<Engine::Color32> pixels;
  // assign overwrites every pixel with the background, so nothing of the previous drawing stays in
  // the shared buffer.
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), paper);
  const int centre = static_cast<int>(height * 0.5f);
  const float reach = height * 0.75f;
  // Beyond this distance from the centre both rows lie outside the texture.
  const int maxReach = std::max(centre, height - 1 - centre);
  Engine::Color32* out = pixels.data();
  for (int x = 0; x < width; ++x) {
    // j runs while j <= reach * v: up to its floor, clipped to the texture.
    const float limit = reach * columns[static_cast<std::size_t>(x)];
    const int last = !(limit > 0)                            ? 0  // silent (or not a number)
                     : limit >= static_cast<float>(maxReach) ? maxReach
                                                             : static_cast<int>(std::floor(limit));
    // The two sides can differ by a row: at height 150 the centre is 75, with 74 rows after it and
    // 75 before it.
    const int up = std::min(last, height - 1 - centre), down = std::min(last, centre);
    // Starting at 0 inks the centre row even in a silent column; the second loop starts at 1 as
    // that row is done.
    for (int j = 0; j <= up; ++j) out[(centre + j) * width + x] = ink;
    for (int j = 1; j <= down; ++j) out[(centre - j) * width + x] = ink;
  }
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::Create(texture,
                                Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                                Engine::Vector2{0.5f, 0.5f});
}

void SpeechAnalysisItemWaveformPresenter::Render(std::shared_ptr<Engine::AudioClip> clip) {
  if (!clip || clip == audioClip) return;
  audioClip = std::move(clip);
  auto* view = TypedView();
  if (!view) return;
  // Both sprites come from the same clip and size, so their shapes coincide and the fill can
  // uncover the second colour exactly over the first.
  auto main =
      CreateWaveformSpectrum(*audioClip, Width, Height, view->MainWaveformColor(), view->WaveformBgColor());
  auto fill = CreateWaveformSpectrum(*audioClip, Width, Height, view->FillAmountWaveformColor(),
                                     view->WaveformBgColor());
  view->PlaceSpectrogram(std::move(main), std::move(fill));
}

void SpeechAnalysisItemWaveformPresenter::Play() {
  // Goes straight to the view, so the playButtonClicked listeners are not called from here.
  if (auto* view = TypedView()) view->SetAudioState(true, audioClip);
}

void SpeechAnalysisItemWaveformPresenter::Show() {
  BasePresenter::Show();
  // Each call adds a listener and its id, so a Show needs a matching Hide to keep one toggle
  // change from being handled twice.
  if (auto* view = TypedView())
    toggleIds.push_back(view->AddOnToggleButtonClick([this](bool on) { View_OnToggleButtonClick(on); }));
}

void SpeechAnalysisItemWaveformPresenter::Hide() {
  BasePresenter::Hide();
  // Forgetting the clip lets a later Render of the same one draw again instead of returning early.
  audioClip.reset();
  if (!toggleIds.empty()) {
    if (auto* view = TypedView()) view->RemoveOnToggleButtonClick(toggleIds.back());
    toggleIds.pop_back();
  }
}

void SpeechAnalysisItemWaveformPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  toggleIds.clear();
}

void SpeechAnalysisItemWaveformPresenter::Unsubscribe() {
  // Without a view there is nobody to unsubscribe from, but the ids are dropped all the same.
  if (auto* view = TypedView())
    for (int id : toggleIds) view->RemoveOnToggleButtonClick(id);
  toggleIds.clear();
}

void SpeechAnalysisItemWaveformPresenter::View_OnToggleButtonClick(bool on) {
  // Without a clip the sound is left alone, for off as well as on.
  if (audioClip)
    if (auto* view = TypedView()) view->SetAudioState(on, audioClip);
  if (on && playButtonClicked.GetListenerCount() > 0) playButtonClicked.Invoke();
}

void SpeechAnalysisItemWaverformView::Awake() {
  playback.Rewind();
  if (playToggleButton)
    playToggleButton->onValueChanged.AddListener([this](bool on) {
      // Relays the widget's event to the view's own, so presenters can come and go by id while
      // this one listener stays on the toggle.
      if (toggleClicked.GetListenerCount() > 0) toggleClicked.Invoke(on);
    });
}

void SpeechAnalysisItemWaverformView::OnEnable() {
  // The toggle starts off at each enable, and the setter without notify keeps that from being
  // handled as a pause.
  if (playToggleButton) playToggleButton->SetIsOnWithoutNotify(false);
}

void SpeechAnalysisItemWaverformView::PlaceSpectrogram(std::shared_ptr<Engine::Sprite> main,
                                                       std::shared_ptr<Engine::Sprite> fill) {
  // Both images are needed; with either one missing the picture and the played time stay as they
  // are.
  if (!mainWaveformImage || !fillamountWaveformImage) return;
  auto destroy = [](const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return;
    // The texture is reached through its sprite, so it goes first.
    if (sprite->texture()) sprite->texture()->Destroy();
    sprite->Destroy();
  };
  if (auto old = mainWaveformImage->sprite()) {
    destroy(old);
    destroy(fillamountWaveformImage->sprite());
  }
  mainWaveformImage->SetSprite(std::move(main));
  fillamountWaveformImage->SetSprite(std::move(fill));
  fillamountWaveformImage->SetFillAmount(0);
  playback.Rewind();
}

void SpeechAnalysisItemWaverformView::SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) {
  playback.SetState(*this, mainAudiosource.Get(), playToggleButton.Get(), fillamountWaveformImage.Get(), on,
                    clip);
}

// ---- player ----

SpeechPlayerNavigatorPresenter::~SpeechPlayerNavigatorPresenter() { RemoveCloseHandler(); }

// Strips the sentence down to a file name. With subprogram "a1", the sentence "Don't stop, Sam!"
// becomes "Don't_stop,_Sam!", then "Dont_stop_Sam", and ends as "a1/dont_stop_sam.wav". The
// subprogram is used unchanged.
std::string SpeechPlayerNavigatorPresenter::NativeAudioPath(const std::string& subprogram,
                                                            const std::string& sentence) {
  auto removeAll = [](std::string text, const std::string& what) {
    // The search resumes where the match was cut out, so matches in a row are all removed.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
      text.erase(at, what.size());
    return text;
  };
  std::string name = sentence;
  // Line breaks vanish without leaving a gap: "one\ntwo" gives "onetwo". Dots go before the
  // extension is added.
  for (const char* what : {"\n", "\r", "|n", "."}) name = removeAll(name, what);
  std::replace(name.begin(), name.end(), ' ', '_');
  // Runs after the spaces are replaced, so a lone dash leaves both its underscores: "stop - go"
  // becomes "stop__go".
  for (const char* what : {"'", ",", "-", "!", "?"}) name = removeAll(name, what);
  // Bytes from 0x80 up belong to multi-byte UTF-8 letters and pass unchanged, so an accented
  // capital keeps its case. The unsigned parameter matters, as tolower is undefined for negative
  // values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
    return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
  });
  return subprogram + "/" + name + ".wav";
}

// Counted in characters, so a name is never cut inside a letter's bytes.
std::string SpeechPlayerNavigatorPresenter::ShortName(const std::string& name) {
  if (Engine::Utf8::Length(name) <= 5) return name;
  // "Johann" gives "Joha...", and "Ann Lee" is cut to "Ann " and trimmed to "Ann..." so that no
  // space stands before the dots.
  std::string cut = Engine::Utf8::Substring(name, 0, 4);
  while (!cut.empty() && std::isspace(static_cast<unsigned char>(cut.back()))) cut.pop_back();
  return cut + "...";
}

void SpeechPlayerNavigatorPresenter::SetSpeechRecordData(const SpeechRecord& score) {
  record = score;
  // Both callbacks copy this number; a later call raises requestId, and answers to the earlier one
  // no longer match.
  const uint64_t request = ++requestId;
  // A weak pointer lets a slow answer find the presenter gone. It is empty unless a shared_ptr
  // owns the presenter, and then no answer would be used.
  std::weak_ptr<SpeechPlayerNavigatorPresenter> weak = weak_from_this();
  if (auto* view = TypedView()) view->SetTitle(score.Sentence);

  if (speechAnalysisService) {
    // The continuation runs on the main thread because it draws textures and changes the scene.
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
  // The launcher's function is optional in itself, so it is tested as well as the service; without
  // it no model audio is requested.
  if (callBackActionsWithLauncherService &&
      callBackActionsWithLauncherService->GetNativeAudioClipFromLauncher) {
    callBackActionsWithLauncherService->GetNativeAudioClipFromLauncher(
        path, [weak, request](Engine::AudioClip* clip, bool isNative) {
          auto self = weak.lock();
          if (!self || self->requestId != request) return;
          std::shared_ptr<Engine::AudioClip> shared;
          // The launcher passes a raw pointer, so shared ownership is taken from the clip itself.
          // A new shared_ptr made from the pointer would count separately and delete the clip
          // twice.
          if (clip) shared = std::static_pointer_cast<Engine::AudioClip>(clip->shared_from_this());
          self->DeployWaveForm(std::move(shared), isNative);
        });
  }
}

void SpeechPlayerNavigatorPresenter::DeployWaveForm(std::shared_ptr<Engine::AudioClip> clip, bool isNative) {
  // The launcher's answer says itself which side it belongs to; the download always takes the
  // recorded side.
  auto& waveform = isNative ? nativeWaveFormPresenter : recorededWaveFormPresenter;
  if (!waveform) return;
  // A null clip draws nothing new, yet the waveform is still placed and shown.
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
  // The profile is read once per Show; a change while the popup is open is not followed here.
  RenderProfile(profileInformationModel ? profileInformationModel->Value() : nullptr);
  // A second Show without a Hide would otherwise leave two close listeners and lose the id of the
  // first.
  RemoveCloseHandler();
  if (auto* view = TypedView())
    closeId = view->AddCloseButtonClicked([this] {
      // The view is looked up at the click, not captured, so a view that has gone since is not
      // touched.
      if (auto* shown = TypedView()) shown->Hide();
    });
}

void SpeechPlayerNavigatorPresenter::Hide() {
  BasePresenter::Hide();
  RemoveCloseHandler();
}

void SpeechPlayerNavigatorPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  // With the id at -1 a later RemoveCloseHandler, such as the destructor's, returns at once.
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
  if (profile) {
    name = ShortName(profile->Name());
    picture = profile->Picture();
  }
  if (auto* view = TypedView()) view->SetProfile(name, picture);
}

void SpeechPlayerNavigatorView::Awake() {
  // All three buttons feed one event, so the presenter needs a single listener; buttons that are
  // not set are skipped.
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
  // Without a picture the image already on the widget stays.
  if (picture && profileImage) profileImage->SetSprite(std::move(picture));
}

void SpeechPlayerNavigatorView::PlaceNativeWaveform(ISpeechAnalysisItemWaveformView* view) {
  // The waveform view is moved under its slot; without a view or a slot it stays where it is.
  if (view && nativeWaveFormSlot) view->SetParent(nativeWaveFormSlot.Get());
}

void SpeechPlayerNavigatorView::PlaceRecordedWaveform(ISpeechAnalysisItemWaveformView* view) {
  if (view && recorededWaveFormSlot) view->SetParent(recorededWaveFormSlot.Get());
}

}  // namespace VazDashboard
