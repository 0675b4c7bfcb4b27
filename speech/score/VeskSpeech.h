#pragma once
// The client of the speech-score service at the report service's base address: uploads a
// recording as MP3 through a presigned storage address, lists a profile's latest scores, counts
// the sentences spoken in a date range, and downloads a recording as a clip or as samples.
//
// Every request carries the getter's token of the moment. An answer 403 with autoRefreshSession
// runs the session refresher once on the main thread and repeats the request once. No request
// sets a time limit of its own: the HTTP stack's apply. Operations other than the clip download continue on
// worker threads after their first network wait; the clip download belongs to the main thread.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Task.h"
#include "speech/score/ActivityIdParser.h"
#include "speech/score/IMp3Codec.h"
#include "speech/score/SpeechScore.h"

namespace VeskSpeechModule {

// An answer with a status of 400 or above; carries the status.
class HttpRequestException : public Engine::Exception {
 public:
  HttpRequestException(int statusCode, const std::string& reason);
  const char* TypeName() const noexcept override { return "HttpRequestException"; }
  int StatusCode() const { return statusCode_; }

 private:
  int statusCode_;
};

class IVeskSpeech {
 public:
  virtual ~IVeskSpeech() = default;
  // None when the download failed (never raises for HTTP or network failures). Main thread.
  virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAudioClipAsync(
      const std::string& fileKey, bool autoRefreshSession) = 0;
  virtual Engine::Task<DecodedAudioFile> DownloadDecodedAudioFileAsync(const std::string& fileKey,
                                                                       bool autoRefreshSession) = 0;
  // Encodes `audio` on the calling thread (the main thread), then uploads it in the background.
  virtual Engine::Task<void> UploadAudioClipAsync(const std::string& profileId,
                                                  std::shared_ptr<Engine::AudioClip> audio,
                                                  const std::string& targetSentence,
                                                  const std::string& activityId, bool autoRefreshSession) = 0;
  virtual Engine::Task<std::vector<SpeechScore>> GetMostRecentAsync(const std::string& profileId, int count,
                                                                    bool autoRefreshSession) = 0;
  // (distinct sentences with from <= createTime <= until, the latest score's time) over the 100
  // latest scores; until defaults to now.
  virtual Engine::Task<std::pair<int, std::optional<Engine::DateTime>>> GetSentenceCountAsync(
      const std::string& profileId, Engine::DateTime from, std::optional<Engine::DateTime> until) = 0;
};

class VeskSpeech final : public IVeskSpeech, public std::enable_shared_from_this<VeskSpeech> {
 public:
  static constexpr const char* AccessTokenHeaderName = "X-Access-Token";

  using TokenGetter = std::function<std::string()>;
  using SessionRefresher = std::function<Engine::Task<std::optional<std::string>>()>;

  // ArgumentNullException naming the first missing argument; every trailing '/' of the base
  // address is removed. Uses its own LAME encoder and decoder and the default id parser.
  static std::shared_ptr<VeskSpeech> Create(std::string baseEndpoint, TokenGetter getAccessToken,
                                            SessionRefresher refreshSession);
  // The same checks for all six; the base address is used unchanged.
  static std::shared_ptr<VeskSpeech> Create(std::string baseEndpoint, TokenGetter getAccessToken,
                                            SessionRefresher refreshSession,
                                            std::shared_ptr<IMp3Encoder> mp3Encoder,
                                            std::shared_ptr<IMp3Decoder> mp3Decoder,
                                            std::shared_ptr<IActivityIdParser> activityIdParser);

  Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAudioClipAsync(const std::string& fileKey,
                                                                          bool autoRefreshSession) override;
  Engine::Task<DecodedAudioFile> DownloadDecodedAudioFileAsync(const std::string& fileKey,
                                                               bool autoRefreshSession) override;
  Engine::Task<void> UploadAudioClipAsync(const std::string& profileId,
                                          std::shared_ptr<Engine::AudioClip> audio,
                                          const std::string& targetSentence, const std::string& activityId,
                                          bool autoRefreshSession) override;
  Engine::Task<std::vector<SpeechScore>> GetMostRecentAsync(const std::string& profileId, int count,
                                                            bool autoRefreshSession) override;
  Engine::Task<std::pair<int, std::optional<Engine::DateTime>>> GetSentenceCountAsync(
      const std::string& profileId, Engine::DateTime from, std::optional<Engine::DateTime> until) override;

  // Steps of the upload, open for the tests of their own failures.
  Engine::Task<std::string> GetPresignedUploadUrlAsync(std::string profileId, std::string targetSentence,
                                                       ActivityInfo activityInfo, int length,
                                                       bool autoRefreshSession);
  Engine::Task<void> UploadObjectAsync(std::string url, std::vector<std::uint8_t> bytes, int length);
  // base + "/speech/" + the key as it stands + "/download".
  std::string GetRemoteDownloadUrl(const std::string& fileKey) const;

  const std::string& BaseEndpoint() const { return baseEndpoint_; }

  struct Private;
  VeskSpeech(Private, std::string baseEndpoint, TokenGetter getAccessToken, SessionRefresher refreshSession,
             std::shared_ptr<IMp3Encoder> mp3Encoder, std::shared_ptr<IMp3Decoder> mp3Decoder,
             std::shared_ptr<IActivityIdParser> activityIdParser);

 private:
  std::vector<std::pair<std::string, std::string>> BearerHeaders();

  std::string baseEndpoint_;
  TokenGetter getAccessToken_;
  SessionRefresher refreshSession_;
  std::shared_ptr<IMp3Encoder> mp3Encoder_;
  std::shared_ptr<IMp3Decoder> mp3Decoder_;
  std::shared_ptr<IActivityIdParser> activityIdParser_;
  Engine::HttpClient http_;
};

}  // namespace VeskSpeechModule
