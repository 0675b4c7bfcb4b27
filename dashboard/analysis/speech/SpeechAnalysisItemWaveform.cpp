/*
 * Turns a clip into two waveform pictures of the same shape in different colours and ties a toggle
 * to its playback. The presenter draws and remembers the clip, then hands both sprites to the
 * view, which holds the images, the audio source and the playback state. A toggle change goes from
 * the view's event to the presenter and returns as SetAudioState with the remembered clip, so a
 * clip must be rendered before the toggle can start it. Show adds the presenter's listener; Hide
 * takes it back and drops the clip.
 */
#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

// ---- waveform ----

SpeechAnalysisItemWaveformPresenter::SpeechAnalysisItemWaveformPresenter(
    ISpeechAnalysisItemWaveformView* view)
    : BasePresenter(view),
      activityIndicator(
          std::make_shared<ActivityIndicatorPresenter>(view ? view->ActivityIndicator() : nullptr)) {}

// The toggle listeners capture a plain this, so they have to leave the view before the presenter's
// memory goes.
SpeechAnalysisItemWaveformPresenter::~SpeechAnalysisItemWaveformPresenter() { Unsubscribe(); }

std::shared_ptr<Engine::Sprite> SpeechAnalysisItemWaveformPresenter::CreateWaveformSpectrum(
    const Engine::AudioClip& clip, int width, int height, Engine::Color color, Engine::Color background) {
  auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32, false);
  // Only the strided values are read: value k of the interleaved samples is channel k % channels
  // of frame k / channels.
  const int samples = clip.samples();
  const int channels = std::max(1, clip.channels());
  // The added 1 keeps width * step above samples, so the columns reach the end of the range. 44100
  // samples over 580 columns give 76 + 1 = 77: columns 0 to 572 get a value and the last seven
  // stay 0. A width of 0 would divide by zero.
  const int step = samples / width + 1;
  std::vector<float> columns(static_cast<std::size_t>(width), 0.0f);
  std::vector<float> frame(static_cast<std::size_t>(channels));
  for (int i = 0; i < width && static_cast<int64_t>(i) * step < samples; ++i) {
    const int k = i * step;
    std::span<float> read(frame.data(), static_cast<std::size_t>(k % channels + 1));
    // A failed read keeps the columns gathered so far; the rest stay 0 and show as the bare centre
    // row.
    if (!clip.GetData(read, k / channels)) break;
    columns[static_cast<std::size_t>(i)] = std::fabs(read.back());
  }

  const Engine::Color32 ink(color), paper(background);
  // Reused between drawings (main thread): a fresh buffer of this size costs more than the painting.
  static thread_local std::vector<Engine::Color32> pixels;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), paper);
  const int centre = static_cast<int>(height * 0.5f);
  const float reach = height * 0.75f;
  // Beyond this distance from the centre both rows lie outside the texture.
  const int maxReach = std::max(centre, height - 1 - centre);
  Engine::Color32* out = pixels.data();
  for (int x = 0; x < width; ++x) {
    // j runs while j <= reach * v: up to its floor, clipped to the texture.
    const float limit = reach * columns[static_cast<std::size_t>(x)];
    // Both tests come before the cast, since converting a NaN or a float too large for int is
    // undefined. At height 151 reach is 113.25 and maxReach 75: a value of 0.5 gives 56, while 0.7
    // gives 79.275 and is cut to 75.
    const int last = !(limit > 0)                            ? 0  // silent (or not a number)
                     : limit >= static_cast<float>(maxReach) ? maxReach
                                                             : static_cast<int>(std::floor(limit));
    const int up = std::min(last, height - 1 - centre), down = std::min(last, centre);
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
  // Hide clears audioClip, so a clip shown earlier is drawn again when it is rendered after a
  // Hide.
  if (!clip || clip == audioClip) return;
  audioClip = std::move(clip);
  auto* view = TypedView();
  if (!view) return;
  auto main =
      CreateWaveformSpectrum(*audioClip, Width, Height, view->MainWaveformColor(), view->WaveformBgColor());
  auto fill = CreateWaveformSpectrum(*audioClip, Width, Height, view->FillAmountWaveformColor(),
                                     view->WaveformBgColor());
  view->PlaceSpectrogram(std::move(main), std::move(fill));
}

void SpeechAnalysisItemWaveformPresenter::Play() {
  if (auto* view = TypedView()) view->SetAudioState(true, audioClip);
}

void SpeechAnalysisItemWaveformPresenter::Show() {
  BasePresenter::Show();
  if (auto* view = TypedView())
    toggleIds.push_back(view->AddOnToggleButtonClick([this](bool on) { View_OnToggleButtonClick(on); }));
}

void SpeechAnalysisItemWaveformPresenter::Hide() {
  BasePresenter::Hide();
  audioClip.reset();
  if (!toggleIds.empty()) {
    // Undoes the latest Show only; ids of earlier calls stay in the list for Unsubscribe.
    if (auto* view = TypedView()) view->RemoveOnToggleButtonClick(toggleIds.back());
    toggleIds.pop_back();
  }
}

void SpeechAnalysisItemWaveformPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  // The listeners were held by the view that is gone, so their ids are forgotten without a call to
  // it.
  toggleIds.clear();
}

void SpeechAnalysisItemWaveformPresenter::Unsubscribe() {
  if (auto* view = TypedView())
    for (int id : toggleIds) view->RemoveOnToggleButtonClick(id);
  toggleIds.clear();
}

void SpeechAnalysisItemWaveformPresenter::View_OnToggleButtonClick(bool on) {
  if (audioClip)
    if (auto* view = TypedView()) view->SetAudioState(on, audioClip);
  // Runs for a switch to on even when no clip is set, and stays silent for off.
  if (on && playButtonClicked.GetListenerCount() > 0) playButtonClicked.Invoke();
}

void SpeechAnalysisItemWaverformView::Awake() {
  playback.Rewind();
  if (playToggleButton)
    playToggleButton->onValueChanged.AddListener([this](bool on) {
      if (toggleClicked.GetListenerCount() > 0) toggleClicked.Invoke(on);
    });
}

void SpeechAnalysisItemWaverformView::OnEnable() {
  if (playToggleButton) playToggleButton->SetIsOnWithoutNotify(false);
}

void SpeechAnalysisItemWaverformView::PlaceSpectrogram(std::shared_ptr<Engine::Sprite> main,
                                                       std::shared_ptr<Engine::Sprite> fill) {
  if (!mainWaveformImage || !fillamountWaveformImage) return;
  auto destroy = [](const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return;
    if (sprite->texture()) sprite->texture()->Destroy();
    sprite->Destroy();
  };
  // Each drawing has its own texture, so the replaced pair is destroyed here. The fill sprite is
  // set together with the main one, which is why one test covers both.
  if (auto old = mainWaveformImage->sprite()) {
    destroy(old);
    destroy(fillamountWaveformImage->sprite());
  }
  mainWaveformImage->SetSprite(std::move(main));
  fillamountWaveformImage->SetSprite(std::move(fill));
  // The fill and the played time go back to the start together, so the new picture matches the new
  // clip.
  fillamountWaveformImage->SetFillAmount(0);
  playback.Rewind();
}

void SpeechAnalysisItemWaverformView::SetAudioState(bool on, std::shared_ptr<Engine::AudioClip> clip) {
  playback.SetState(*this, mainAudiosource.Get(), playToggleButton.Get(), fillamountWaveformImage.Get(), on,
                    clip);
}

}  // namespace VazDashboard
