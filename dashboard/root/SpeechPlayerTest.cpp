// The speech player on the dashboard's own templates: the child's recording downloaded from the
// speech service (a loopback peer), the model audio from the host's action, the waveforms and
// playback through taps on the play toggles.
#include <gtest/gtest.h>

#include <cmath>

#include "dashboard/analysis/speech/SpeechAnalysis.h"
#include "dashboard/analysis/speech/SpeechAnalysisItemWaveform.h"
#include "dashboard/analysis/speech/SpeechPlayerNavigator.h"
#include "dashboard/analysis/speech/SpeechPortfolio.h"
#include "dashboard/analysis/speech/SpeechPortfolioItem.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/CallBackActionsWithLauncherService.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "records/database/OfflineDataCollection.h"
#include "services/servers/SpeechServicePeer.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard {
namespace {

using Waveform = SpeechAnalysisItemWaveformPresenter;

// A sine of 0.05 radians a sample, so the result depends only on the arguments: two tones of the
// same length hold the same samples. Tests that must tell clips apart give them different lengths.
// The length in seconds is frames / frequency: 80000 frames at the default 16000 Hz last 5 s.
std::shared_ptr<Engine::AudioClip> Tone(int frames, int frequency = 16000, float amplitude = 0.5f) {
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[i] = amplitude * std::sin(i * 0.05f);
  return Engine::AudioClip::FromSamples("tone", std::move(samples), 1, frequency);
}

// Painted rows of column x (pixels of the main colour).
int PaintedRows(const std::vector<Engine::Color32>& pixels, int x, Engine::Color32 ink) {
  // Pixels are stored row by row, so one column is read by stepping a whole texture width each
  // time. Only an exact colour match counts; a blended edge pixel would not be counted as painted.
  int n = 0;
  for (int y = 0; y < Waveform::Height; ++y) n += pixels[y * Waveform::Width + x] == ink;
  return n;
}

class WaveformSpectrumTest : public DashboardTest {};

// Pins the sampling rule with numbers. The step is frames / 580 + 1 in whole numbers, and column k
// shows the one value at k * step. The bar runs the same number of rows above and below the centre
// row, hence the odd counts: 0.5 gives 56 each way, 0.2 gives 22.
TEST_F(WaveformSpectrumTest, EachColumnShowsOneStridedSampleClippedToTheTexture) {
  const Engine::Color ink{1, 0, 0, 1}, paper{1, 1, 1, 1};
  const Engine::Color32 inkPixel(ink), paperPixel(paper);
  // One clip and the single column checked in it; the test draws a new texture for each case, so
  // no case sees the pixels of another.
  struct Case {
    const char* name;
    std::vector<float> samples;
    int channels;
    int column;
    int rows;  // painted rows of that column
  };
  // 48000 / 580 is 82, so the step is 83. Column 578 reads sample 47974, the last one inside the
  // clip; column 579 would need sample 48057, past the end, and so must stay at zero height
  // instead of reading beyond the samples.
  std::vector<float> ramp(48000, 0.0f);
  ramp[83 * 578] = 0.5f;   // column 578 (step 83)
  // A full-scale neighbour right after the sample that is read: if a column took the peak or mean
  // of its stride, column 578 would be taller than 113 rows and the case would fail.
  ramp[83 * 578 + 1] = 1;  // between strides: never read
  // 2000 stored values are 1000 frames of two channels. The step comes from the frames but indexes
  // the stored values, so column 10 reads value 20, which is the first channel of frame 10.
  std::vector<float> stereo(2000, 0.0f);
  // 1000 frames: step 1000 / 580 + 1 = 2: value k = 2 * column of the interleaved samples.
  stereo[2 * 10] = 0.2f;
  // The full-scale case uses -1, which also shows that the sign of a sample does not matter: a
  // negative value is drawn upwards and downwards just like a positive one.
  const std::vector<Case> cases = {
      {"silent: the centre row only", std::vector<float>(16000, 0.0f), 1, 300, 1},
      {"half scale: 2 * 56 + 1 rows", std::vector<float>(16000, 0.5f), 1, 0, 2 * 56 + 1},
      {"full scale: clipped to the texture", std::vector<float>(16000, -1.0f), 1, 100, Waveform::Height},
      {"48000 samples: column 578 from sample 47974", ramp, 1, 578, 2 * 56 + 1},
      {"48000 samples: the last column stays 0", ramp, 1, 579, 1},
      {"interleaved values are read as stored", stereo, 2, 10, 2 * 22 + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = Engine::AudioClip::FromSamples("c", c.samples, c.channels, 48000);
    auto sprite = Waveform::CreateWaveformSpectrum(*clip, Waveform::Width, Waveform::Height, ink, paper);
    ASSERT_NE(sprite, nullptr);
    auto texture = sprite->texture();
    ASSERT_EQ(texture->width(), Waveform::Width);
    ASSERT_EQ(texture->height(), Waveform::Height);
    EXPECT_EQ(sprite->pivot(), (Engine::Vector2{290, 75.5f}));  // the centre, in pixels
    auto pixels = texture->GetPixels32();
    EXPECT_EQ(PaintedRows(pixels, c.column, inkPixel), c.rows);
    // Row 75 is the middle of the 151 rows. It is painted even at zero amplitude, so silence is a
    // thin line and not a blank picture.
    EXPECT_EQ(pixels[75 * Waveform::Width + c.column], inkPixel);
    // Rows 0 and 150 are the two edges of the texture. They stay background in each case but the
    // clipped one, where the bar fills the whole column and this check would be wrong.
    if (c.rows < Waveform::Height) {
      EXPECT_EQ(pixels[0 * Waveform::Width + c.column], paperPixel);
      EXPECT_EQ(pixels[150 * Waveform::Width + c.column], paperPixel);
    }
  }
}

// Both helpers are static and need no open player. The path is the folder, then the sentence in
// lower case with spaces turned into underscores and punctuation dropped; the name is cut by
// characters, not bytes.
TEST_F(WaveformSpectrumTest, TheModelAudioPathAndTheShortProfileName) {
  EXPECT_EQ(SpeechPlayerNavigatorPresenter::NativeAudioPath("talk1", "It's a big, red ball!"),
            "talk1/its_a_big_red_ball.wav");
  // The line break leaves no trace, the hyphen joins its two words without an underscore, and the
  // trailing bar goes together with the letter n after it, so the file name ends in "cake".
  EXPECT_EQ(SpeechPlayerNavigatorPresenter::NativeAudioPath("s2", "Is it\r\n a well-made cake?|n"),
            "s2/is_it_a_wellmade_cake.wav");
  // Lower-casing has to cover accented letters too: a conversion of ASCII alone would keep the
  // capital É and Ü and give a different file name.
  EXPECT_EQ(SpeechPlayerNavigatorPresenter::NativeAudioPath("talk2", "Émile's ÜBER Café!"),
            "talk2/émiles_über_café.wav");
  // Up to five characters stay whole; a longer name keeps its first four and gets three dots.
  // "Renée" is five characters but six bytes in UTF-8, and is not cut. "Ann Marie" is cut to "Ann
  // " and loses the space before the dots.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Zoe", "Zoe"},          {"Mason", "Mason"}, {"Samuel", "Samu..."}, {"Alexander", "Alex..."},
      {"Ann Marie", "Ann..."}, {"Renée", "Renée"}, {"Zoë Ann", "Zoë..."}, {"김민준서윤희", "김민준서..."}};
  for (const auto& [name, shown] : names)
    EXPECT_EQ(SpeechPlayerNavigatorPresenter::ShortName(name), shown) << name;
}

// Knows one profile, "kid", and answers any other id with an empty name. It has no pictures, so
// the views shown here must cope with a null sprite.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string& id) override { return id == "kid" ? "Samuel" : ""; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

// Runs the whole dashboard against a local peer in place of the speech service. The test itself
// plays the host: requests for model audio are only recorded, and a test answers them when it
// chooses, or not at all.
class SpeechPlayerTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    VeskSpeechModule::MainThreadScheduler::Init();
    // Both HTTP clients must accept the peer's certificate before the first request goes out. The
    // setting is static, so it outlives the fixture and TearDown has to clear it.
    Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
    Engine::WebRequest::SetExtraCaFile(peer.CaFile());
    // The token is asked for through callbacks, not passed as a value, so each call gets the one
    // the peer holds at that time. The asynchronous callback returns a task that is already
    // completed.
    speech = VeskSpeechModule::VeskSpeech::Create(
        peer.BaseUrl(), [this] { return peer.Token(); },
        [this]() -> Engine::Task<std::optional<std::string>> {
          return Engine::Task<>::FromResult(std::optional<std::string>(peer.Token()));
        });
    OpenHostScene();
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(std::make_shared<Names>(),
                               std::make_shared<::VeskData::OfflineDataCollection>(), speech, nullptr, false);
    Step();
    dashboard = VazDashboardInstance::Instance();
    // A fatal failure here returns from SetUp, and GoogleTest then skips the test body, so the
    // tests can use the dashboard and root pointers without checking them.
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
    // Can be set only once the dashboard is shown, as the root belongs to it. Path and callback
    // are stored at the same index, so hostAnswers[i] answers the request for paths[i], late or
    // out of order if a test wants that.
    root->CallBackActionsWithLauncherService()->GetNativeAudioClipFromLauncher =
        [this](const std::string& path, std::function<void(Engine::AudioClip*, bool)> done) {
          paths.push_back(path);
          hostAnswers.push_back(std::move(done));
        };
  }
  void TearDown() override {
    // The dashboard goes first, while the peer, the speech object and the callbacks that capture
    // this fixture still exist; the shared engine state is reset after it.
    VazDashboardInstance::Destroy();
    Engine::HttpTransfer::SetExtraCaFile("");
    Engine::WebRequest::SetExtraCaFile("");
    DashboardTest::TearDown();
  }

  // Uploads a recording of `frames` samples at 16 kHz and gives the score the dashboard lists for it.
  Model::SpeechAnalysis::SpeechScoreModel Uploaded(int frames, const std::string& sentence) {
    auto upload = speech->UploadAudioClipAsync("kid", Tone(frames), sentence,
                                               "activity.launcher.talk1-lesson1-book-10001.korea.2020", true);
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns one.
    EXPECT_TRUE(StepUntilDone([&] { return upload.IsCompleted(); }));
    // The upload must be finished before this line: the newest recording on the peer is taken as
    // the one just sent, and its key is what the player later downloads by.
    auto stored = peer.Recordings().back();
    // Only the file key comes from the service; the other values are fixed. "talk1" becomes the
    // folder of the model audio path, as in talk1/its_a_big_red_ball.wav.
    return {stored.fileKey, sentence, 0.871f, 1615075200000, "talk", "talk1", "book", 1};
  }

  // Taps the centre of the target through the input system, so the touch takes the same way as a
  // user's. Corners 0 and 2 are diagonal, and their midpoint is the centre. Press and release fall
  // in different frames so that both are seen, and two more frames let the click take effect. The
  // target must have a RectTransform, since the cast is not checked.
  static void Tap(Engine::Component* target) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Step();
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  // Null if the waveform has no view of this type, so tests check the result before they use it.
  static SpeechAnalysisItemWaverformView* ViewOf(const std::shared_ptr<Waveform>& waveform) {
    return dynamic_cast<SpeechAnalysisItemWaverformView*>(waveform->TypedView());
  }
  // Looks the view up anew on each call instead of keeping a pointer. It also goes through the
  // module's slot, so it reaches the same player that navigation opens.
  SpeechPlayerNavigatorView* PlayerView() {
    return dynamic_cast<SpeechPlayerNavigatorView*>(root->Speech().SpeechPlayer()->TypedView());
  }

  // Declared before the speech object and therefore destroyed after it, so the object's token
  // callbacks never outlive the peer they read from.
  Peers::SpeechServicePeer peer;
  std::shared_ptr<VeskSpeechModule::VeskSpeech> speech;
  // This pointer and the next own nothing; they are valid from the end of SetUp until TearDown
  // destroys the dashboard.
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
  std::vector<std::string> paths;
  std::vector<std::function<void(Engine::AudioClip*, bool)>> hostAnswers;
};

TEST_F(SpeechPlayerTest, BothRecordingsAreDrawnAndTheChildsPlaysPausesResumesAndEnds) {
  // 80000 samples at 16 kHz are about 50 test frames of playback, enough to play, pause, wait and
  // resume before the clip ends by itself.
  auto score = Uploaded(80000, "It's a big, red ball!");  // 5 s; a test frame is 0.1 s
  root->Speech().NavigateToSpeechPlayer(score);
  auto player = root->Speech().SpeechPlayer();
  ASSERT_EQ(dashboard->Navigation()->ActiveModal(), player);
  ASSERT_NE(PlayerView(), nullptr);
  EXPECT_EQ(PlayerView()->title->text(), "It's a big, red ball!");
  EXPECT_EQ(PlayerView()->profileName->text(), "Kivo");  // no profile posted
  // Checked with no frame stepped since the navigation: the request to the host goes out while the
  // player is being opened.
  ASSERT_EQ(paths, (std::vector<std::string>{"talk1/its_a_big_red_ball.wav"}));

  // The host answers with the model audio; the service with the child's recording.
  auto model = Tone(8000);
  // The model clip is in place as soon as the host answers, whereas the child's recording takes a
  // download and has to be waited for below.
  hostAnswers[0](model.get(), true);
  EXPECT_EQ(player->ModelWaveform()->AudioClip(), model);
  auto* modelView = ViewOf(player->ModelWaveform());
  // Each waveform has its busy indicator over its view's own, which nothing shows.
  for (const auto& waveform : {player->ModelWaveform(), player->ChildWaveform()}) {
    ASSERT_TRUE(waveform->ActivityIndicator());
    ASSERT_NE(ViewOf(waveform)->activityIndicator.Get(), nullptr);
    EXPECT_EQ(waveform->ActivityIndicator()->TypedView(), ViewOf(waveform)->activityIndicator.Get());
    EXPECT_FALSE(ViewOf(waveform)->activityIndicator->gameObject()->activeSelf());
  }
  ASSERT_NE(modelView, nullptr);
  EXPECT_EQ(modelView->transform()->parent(), PlayerView()->nativeWaveFormSlot.Get());
  ASSERT_TRUE(StepUntilDone([&] { return player->ChildWaveform()->AudioClip() != nullptr; }));
  // The downloaded clip must have exactly as many samples as the peer stored, which shows that it
  // is this recording and that it is complete.
  EXPECT_EQ(player->ChildWaveform()->AudioClip()->samples(), peer.Recordings()[0].frames);
  auto* view = ViewOf(player->ChildWaveform());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), PlayerView()->recorededWaveFormSlot.Get());
  ASSERT_NE(view->mainWaveformImage->sprite(), nullptr);
  EXPECT_EQ(view->mainWaveformImage->sprite()->texture()->width(), 580);
  // The full waveform and the part already played are two images with a sprite each; progress is
  // shown by the fill amount of the second one.
  EXPECT_NE(view->mainWaveformImage->sprite(), view->fillamountWaveformImage->sprite());
  // The two waveforms must not share drawings, because a redraw destroys the sprites and textures
  // the waveform drew before.
  EXPECT_NE(view->mainWaveformImage->sprite(), modelView->mainWaveformImage->sprite());
  StepFrames(2);

  auto* source = view->mainAudiosource.Get();
  auto* toggle = view->playToggleButton.Get();
  Tap(toggle);  // play
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(source->isPlaying());
  // Five frames are 0.5 s, a tenth of the clip, so the fill has clearly moved but the end is still
  // far off.
  StepFrames(5);
  EXPECT_GT(view->fillamountWaveformImage->fillAmount(), 0.0f);
  Tap(toggle);  // pause
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(source->isPlaying());
  // The audio position, the fill and the view's own play time are kept to show that none of them
  // falls back to zero across the pause.
  const float pausedAt = source->time();
  const float filled = view->fillamountWaveformImage->fillAmount();
  const float played = view->CurrentAudioPlayTime();
  EXPECT_GT(pausedAt, 0.0f);
  StepFrames(5);
  EXPECT_EQ(view->fillamountWaveformImage->fillAmount(), filled);
  Tap(toggle);  // resume from where it stopped
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GE(source->time(), pausedAt);
  EXPECT_GE(view->CurrentAudioPlayTime(), played);
  // Each waveform has its own audio source; playing the child's recording must not start the model
  // audio.
  EXPECT_FALSE(modelView->mainAudiosource->isPlaying());
  // The end: the toggle turns off and the fill is empty.
  ASSERT_TRUE(StepUntilDone([&] { return !toggle->isOn(); }));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(view->fillamountWaveformImage->fillAmount(), 0.0f);
  EXPECT_EQ(view->CurrentAudioPlayTime(), 0.0f);
  // Played again, it starts from the beginning.
  Tap(toggle);
  EXPECT_TRUE(source->isPlaying());
  // A restart has played only the few frames of the tap, while the pause came after at least five
  // more. A position below the paused one therefore means it began at zero and did not resume.
  EXPECT_LT(source->time(), pausedAt);

  // The close button hides the popup; opening it again shows it.
  Tap(PlayerView()->closeButton.Get());
  EXPECT_FALSE(PlayerView()->gameObject()->activeSelf());
  root->Speech().NavigateToSpeechPlayer(score);
  EXPECT_TRUE(PlayerView()->gameObject()->activeSelf());
}

// Opens two scores in a row without closing the player, then answers for both. A clip may be used
// only if it belongs to the score shown at the time it arrives.
TEST_F(SpeechPlayerTest, ClipsForAScoreNoLongerShownAreDroppedAndARedrawReplacesTheTextures) {
  // The two recordings differ in length, 1 s and 1.5 s, so the sample count alone tells whose clip
  // ended up in the waveform.
  auto first = Uploaded(16000, "I like cats.");
  auto second = Uploaded(24000, "I like dogs.");
  auto player = root->Speech().SpeechPlayer();
  root->Speech().NavigateToSpeechPlayer(first);
  root->Speech().NavigateToSpeechPlayer(second);
  ASSERT_EQ(hostAnswers.size(), 2u);
  EXPECT_EQ(PlayerView()->title->text(), "I like dogs.");

  auto late = Tone(4000), current = Tone(6000);
  hostAnswers[0](late.get(), true);  // the first score's model audio, too late
  // Still null: the late answer was successful, but it belongs to the first score, so nothing of
  // it may be drawn.
  EXPECT_EQ(player->ModelWaveform()->AudioClip(), nullptr);
  hostAnswers[1](current.get(), true);
  EXPECT_EQ(player->ModelWaveform()->AudioClip(), current);
  // Both downloads end; only the second score's recording is drawn.
  ASSERT_TRUE(StepUntilDone([&] { return player->ChildWaveform()->AudioClip() != nullptr; }));
  // Twenty more frames give the first download time to end too; if it could still replace the
  // second clip, the count below would show 16000 samples.
  StepFrames(20);
  const auto frames = peer.Recordings()[1].frames;
  EXPECT_EQ(player->ChildWaveform()->AudioClip()->samples(), frames);

  // A new clip on the same waveform destroys the two textures and sprites drawn before.
  auto* view = ViewOf(player->ModelWaveform());
  // The old sprites are held here so that they can still be asked after the redraw whether they
  // were destroyed.
  auto oldMain = view->mainWaveformImage->sprite(), oldFill = view->fillamountWaveformImage->sprite();
  auto again = Tone(5000);
  // The flag picks the waveform: true is the model's, whose view was fetched above.
  player->DeployWaveForm(again, true);
  EXPECT_TRUE(oldMain->IsDestroyed());
  EXPECT_TRUE(oldFill->IsDestroyed());
  EXPECT_TRUE(oldMain->texture()->IsDestroyed());
  EXPECT_TRUE(oldFill->texture()->IsDestroyed());
  EXPECT_FALSE(view->mainWaveformImage->sprite()->IsDestroyed());
  // The same clip again draws nothing new.
  auto drawn = view->mainWaveformImage->sprite();
  player->DeployWaveForm(again, true);
  // The same sprite as before: deploying the clip already shown is recognised and does not rebuild
  // its textures.
  EXPECT_EQ(view->mainWaveformImage->sprite(), drawn);
}

TEST_F(SpeechPlayerTest, AFailedDownloadShowsTheErrorDialogAndKeepsTheDrawing) {
  auto score = Uploaded(16000, "I like cats.");
  // A key the peer does not have, while the rest of the score is valid, so the player opens as
  // usual and only the download fails.
  score.FileKey = "speech/kid/missing.mp3";
  root->Speech().NavigateToSpeechPlayer(score);
  auto player = root->Speech().SpeechPlayer();
  // The error dialog takes the player's place as the active modal, so the wait ends when the
  // player is no longer on top.
  ASSERT_TRUE(StepUntilDone([&] { return dashboard->Navigation()->ActiveModal() != player; }));
  EXPECT_EQ(player->ChildWaveform()->AudioClip(), nullptr);
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// The portfolio tab over the speech service's stored scores.
class SpeechPortfolioTest : public SpeechPlayerTest {
 protected:
  // A stored score made `daysAgo` days before local midnight today, at `hour` o'clock.
  void Add(const std::string& sentence, double daysAgo, float score = 0.5f,
           const std::string& program = "talk", int64_t lesson = 1, const std::string& profile = "kid") {
    Peers::SpeechServicePeer::Recording r;
    // The counter gives each recording of a test its own key, even when sentence and time are the
    // same.
    r.fileKey = "speech/" + profile + "/" + std::to_string(++added) + ".mp3";
    r.profileId = profile;
    r.sentence = sentence;
    r.program = program;
    r.subprogram = program + "1";
    r.activityType = "book";
    r.lessonNumber = lesson;
    r.score = score;
    // Counted from local midnight, so 0 is the very start of today and 7 falls exactly on the edge
    // of the seven-day period.
    r.createTm = Engine::DateTime::Today().AddDays(-daysAgo).ToUnixTimeMilliseconds();
    peer.AddRecording(r);
  }
  // Makes the tab on the first call and shows the same one again on later calls, which loads the
  // scores anew; recordings added between two calls appear after the second. The profile is set
  // before Show because the load asks for that profile's scores.
  std::shared_ptr<SpeechPortfolioPresenter> Open() {
    if (!portfolio) {
      // This tab stands alone and is not the one inside the speech analysis page, so its view has
      // to be given a parent by hand.
      portfolio = root->Speech().MakeSpeechPortfolio();
      if (auto* view = dynamic_cast<BaseView*>(portfolio->View()))
        view->SetParent(dashboard->pageContainer.Get());
    }
    dashboard->SetProfileID("kid");
    StepFrames(2);
    portfolio->Show();
    // The busy indicator marks the load: it is over when the indicator is hidden, or when there is
    // none.
    EXPECT_TRUE(StepUntilDone(
        [&] { return !UITask::ActivityIndicator() || !UITask::ActivityIndicator()->IsVisible(); }));
    StepFrames(2);
    return portfolio;
  }
  SpeechPortfolioView* View() { return dynamic_cast<SpeechPortfolioView*>(portfolio->TypedView()); }
  static SpeechPortfolioItemView* RowView(const std::shared_ptr<SpeechPortfolioItemPresenter>& row) {
    return dynamic_cast<SpeechPortfolioItemView*>(row->TypedView());
  }
  // Reads the texts from the row views in list order, so it checks what is drawn and not just the
  // data behind it. Open must have been called before.
  std::vector<std::string> Sentences() {
    std::vector<std::string> out;
    for (const auto& row : portfolio->Items()) out.push_back(RowView(row)->scriptText->text());
    return out;
  }
  bool EmptyShown() { return View()->noRecordDataPage->activeSelf(); }

  std::shared_ptr<SpeechPortfolioPresenter> portfolio;
  int added = 0;
};

TEST_F(SpeechPortfolioTest, RowsShowSentenceDateAndAccuracyAndTheirPlayButtonOpensThePlayer) {
  // Built by hand because it needs a fixed date, whereas Add counts back from today.
  Peers::SpeechServicePeer::Recording r;
  r.fileKey = "speech/kid/old.mp3";
  r.profileId = "kid";
  r.sentence = "It's a big, red ball!";
  r.program = "talk";
  r.subprogram = "talk1";
  r.lessonNumber = 2;
  r.score = 0.871f;
  r.createTm = 1615118400000;  // 7 March 2021, noon UTC
  peer.AddRecording(r);
  Add("I like cats.", 0, 0.5f);
  Add("I like dogs.", 1, 0.0f);
  Open();
  // The default period (7 days) leaves out the 2021 recording.
  EXPECT_EQ(Sentences(), (std::vector<std::string>{"I like dogs.", "I like cats."}));
  EXPECT_EQ(RowView(portfolio->Items()[0])->accuracyText->text(), "0%");
  EXPECT_EQ(RowView(portfolio->Items()[1])->accuracyText->text(), "50%");
  // No frame is stepped before the next check: a new period filters the scores already loaded, at
  // once.
  portfolio->Filter()->PeriodPicker_ItemSelectedByScript(5);  // all
  ASSERT_EQ(portfolio->Items().size(), 3u);
  auto* row = RowView(portfolio->Items()[2]);
  EXPECT_EQ(row->scriptText->text(), "It's a big, red ball!");
  // The date is shown in local time. Noon UTC keeps it on 7 March in every zone from UTC-12 to
  // just short of UTC+12.
  EXPECT_EQ(row->dateText->text(), "2021. 03. 07");
  // 0.871 is 87.1 percent and is rounded up, not to the nearest whole number.
  EXPECT_EQ(row->accuracyText->text(), "88%");
  EXPECT_EQ(row->transform()->parent(), View()->content.Get());
  EXPECT_FALSE(EmptyShown());

  row->playButton->onClick.Invoke();
  auto player = root->Speech().SpeechPlayer();
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), player);
  // Open has set the profile "kid", whose name "Samuel" has six characters and is shortened.
  EXPECT_EQ(dynamic_cast<SpeechPlayerNavigatorView*>(player->TypedView())->profileName->text(), "Samu...");
  ASSERT_TRUE(player->Record().has_value());
  EXPECT_EQ(player->Record()->FileKey, "speech/kid/old.mp3");
  EXPECT_EQ(paths.back(), "talk1/its_a_big_red_ball.wav");
  // The service has no such recording: its download ends in the error dialog.
  EXPECT_TRUE(StepUntilDone([&] { return dashboard->Navigation()->ActiveModal() != player; }));
}

// Tells two kinds of empty list apart: the empty page is shown when the load brings no scores at
// all, but not when scores exist and the period filters them out.
TEST_F(SpeechPortfolioTest, ThePeriodKeepsScoresFromMidnightAndTheEmptyStateFollowsOnlyTheLoad) {
  Open();
  EXPECT_TRUE(EmptyShown());  // no recordings at all
  EXPECT_TRUE(portfolio->Items().empty());

  Add("Eight days ago.", 8);
  Open();
  EXPECT_TRUE(portfolio->Items().empty());  // none in the period: an empty list, no empty state
  EXPECT_FALSE(EmptyShown());

  // The period includes its first moment: a score made at midnight seven days ago is kept, while
  // the one from eight days ago is left out.
  Add("Seven days ago, at midnight.", 7);
  Add("Today, lesson 3.", 0, 0.9f, "talk", 3);
  Add("Today, another program.", 0, 0.9f, "sing", 1);
  Add("Another child.", 0, 0.9f, "talk", 1, "other");
  Open();
  // The rows come last added first, across programs and lessons. The other child's score is
  // missing although it was made today.
  EXPECT_EQ(Sentences(), (std::vector<std::string>{"Today, another program.", "Today, lesson 3.",
                                                   "Seven days ago, at midnight."}));
  // Showing again returns the rows and rebuilds them; a row keeps the texts of its score.
  auto before = portfolio->Items();
  Open();
  EXPECT_EQ(portfolio->Items().size(), 3u);
  for (const auto& item : portfolio->Items()) EXPECT_TRUE(item->IsVisible());
  EXPECT_EQ(Sentences()[0], "Today, another program.");
  // Hidden, the tab no longer follows the filter.
  portfolio->Hide();
  portfolio->Filter()->PeriodPicker_ItemSelectedByScript(5);
  // With every period allowed there would be four rows, as the score from eight days ago would
  // join. Three means the hidden tab ignored the change.
  EXPECT_EQ(portfolio->Items().size(), 3u);
}

TEST_F(SpeechPortfolioTest, AFailedLoadShowsTheErrorDialogWithAnEmptyList) {
  Add("I like cats.", 0);
  // Set before Open, so that the load started by Show is the one refused.
  peer.Refuse(10);
  Open();
  EXPECT_TRUE(portfolio->Items().empty());
  // A failed load does not say that the child has no recordings, so the empty page must stay
  // hidden and only the dialog reports the failure.
  EXPECT_FALSE(EmptyShown());
  EXPECT_NE(dashboard->Navigation()->ActiveModal(), nullptr);
}

TEST_F(SpeechPortfolioTest, ARowWithoutAScoreOpensNothing) {
  // A row straight from the pool has been given no score, so its play button has nothing to open.
  auto row = root->SpeechAnalysisItemPool()->Borrow();
  row->PlayButton_Clicked();  // only a warning
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), nullptr);
  EXPECT_EQ(SpeechPortfolioItemPresenter::AccuracyText(0.871f), "88%");
  // Rounding up must not push a full score past 100.
  EXPECT_EQ(SpeechPortfolioItemPresenter::AccuracyText(1.0f), "100%");
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {
namespace {

using SpeechPageTest = SpeechPortfolioTest;

// Follows the real page with taps and counts the list requests on the peer, to show when the
// portfolio fetches its scores and when it uses those it has.
TEST_F(SpeechPageTest, TheTabsSwitchByTapAndKeepTheirStateWhenThePageComesBack) {
  Add("I like cats.", 0, 0.871f);
  dashboard->SetProfileID("kid");
  StepFrames(2);
  // Counts afresh over all requests the peer has received so far, so the expected values are
  // totals for the test and not differences.
  auto listRequests = [&] {
    int n = 0;
    for (const auto& path : peer.RequestPaths()) n += path.find("/speechscore") != std::string::npos;
    return n;
  };
  root->Speech().NavigateToSpeechAnalysisPage();
  StepFrames(2);
  auto page = root->Speech().SpeechAnalysisPage();
  ASSERT_TRUE(page->IsVisible());
  EXPECT_EQ(page->SelectedTabID(), std::optional<std::string>("Progress"));
  EXPECT_TRUE(page->SpeechProgress()->IsVisible());
  EXPECT_FALSE(page->SpeechPortfolio()->IsVisible());
  // The page opens on the progress tab, and the portfolio fetches nothing until it is first shown.
  EXPECT_EQ(listRequests(), 0);

  // The portfolio tab's toggle: the list is fetched and shown.
  auto portfolioTab = page->TabBar()->Items().at(1);
  Tap(dynamic_cast<Engine::Component*>(portfolioTab->View()));
  ASSERT_TRUE(StepUntilDone([&] { return page->SpeechPortfolio()->Items().size() == 1; }));
  EXPECT_EQ(page->SelectedTabID(), std::optional<std::string>("Portfolio"));
  EXPECT_FALSE(page->SpeechProgress()->IsVisible());
  EXPECT_TRUE(page->SpeechPortfolio()->IsVisible());
  EXPECT_EQ(listRequests(), 1);
  auto* row = dynamic_cast<SpeechPortfolioItemView*>(page->SpeechPortfolio()->Items()[0]->View());
  EXPECT_EQ(row->accuracyText->text(), "88%");
  // The selected tab again changes nothing.
  Tap(dynamic_cast<Engine::Component*>(portfolioTab->View()));
  StepFrames(3);
  EXPECT_EQ(listRequests(), 1);

  // Away and back: the portfolio is still the tab shown and nothing is fetched again.
  root->NavigateToHomePage();
  StepFrames(2);
  root->Speech().NavigateToSpeechAnalysisPage();
  // Frames in which a second fetch could start, so that the unchanged count below means something.
  StepFrames(5);
  EXPECT_EQ(page->SelectedTabID(), std::optional<std::string>("Portfolio"));
  EXPECT_TRUE(page->SpeechPortfolio()->IsVisible());
  EXPECT_EQ(listRequests(), 1);
}

// Needs no dashboard, as the text comes from a static function; the time zone is the only outside
// state it depends on.
TEST(SpeechPortfolioItemTest, TheDateIsTheRecordingsLocalDay) {
  // Late on 6 March in UTC is already 7 March an hour east of it.
  const auto recorded = Engine::DateTime(2021, 3, 6, 23, 30, 0, Engine::DateTimeKind::Utc);
  struct Case {
    int offsetHours;
    const char* shown;
  };
  // 23:30 UTC plus one hour is 00:30 on the 7th; minus nine hours is 14:30, still the 6th.
  for (const auto& [offsetHours, shown] :
       {Case{0, "2021. 03. 06"}, Case{1, "2021. 03. 07"}, Case{-9, "2021. 03. 06"}}) {
    // Replaces the local zone for one pass of the loop; it ends with the scope, so no case affects
    // the next or a later test.
    Engine::ScopedTimeZone zone{
        std::make_shared<Engine::FixedOffsetTimeZone>(Engine::TimeSpan::FromHours(offsetHours))};
    EXPECT_EQ(SpeechPortfolioItemPresenter::DateText(recorded), shown) << offsetHours;
  }
}

}  // namespace
}  // namespace VazDashboard
