/*
 * Carries out the service's calls in two ways: requests with the access token go through the
 * inherited SendRequestAsync, while storage transfers go through Transfer, which turns a
 * callback-style web request into a task. An upload or a thumbnail chains both, because the
 * storage address is known only from the first answer. Each second step therefore runs as a
 * continuation of the first and is skipped when the first fails. What a later step needs is
 * captured by the continuations, which do not use the api object itself.
 */
#include "speech/handwriting/HandwritingRestApi.h"

#include "platform/runtime/PercentEncoding.h"
#include "platform/scene/Object.h"
#include "speech/handwriting/HandwritingException.h"
#include "web/rest/transport/WebRequest.h"

namespace VeskHandwritingModule {
namespace {

// An id as one path segment: a '/', '?' or '#' in it stays inside it. (File keys are the service's
// own and go in as they are.)
std::string Segment(const std::string& text) { return Engine::EscapeDataString(text); }

// Runs a transport request and ends when it has; the checks of Upload and Download.
Engine::Task<void> Transfer(const std::string& method, const std::string& url,
                            VeskWeb::StreamPtr requestStream, VeskWeb::StreamPtr responseStream) {
  // The response stream is copied, not moved, so the caller's pointer still reaches what was
  // received.
  auto request = VeskWeb::WebRequest::CreateRequest(method, url, std::move(requestStream), responseStream);
  if (!request)
    return Engine::Task<>::FromException(std::make_exception_ptr(
        Engine::MissingReferenceException("No web request serves the address's scheme: " + url)));
  // The callback holds a copy of this source, and both copies complete the same task, so the
  // result is seen after this function has returned.
  Engine::TaskCompletionSource<void> done;
  request->AddDone([done](VeskWeb::IWebRequest& finished) {
    // A transport error is tested before the status, since a transfer that broke off may have no
    // meaningful status code.
    if (finished.IsError()) {
      done.TrySetException(finished.Exception()
                               ? finished.Exception()
                               : std::make_exception_ptr(Engine::IOException("The transfer failed.")));
      return;
    }
    if (finished.IsStatusError()) {
      std::string message = "HTTP Status Code: " + std::to_string(finished.StatusCode());
      // The answer's text is only read when it went to memory; a file keeps what came.
      if (auto text = VeskWeb::WebRequest::GetText(&finished); text && !text->empty())
        message += "\nResponse text: " + *text;
      // The HTTP status appears only in the message: a 403 from storage still carries the code
      // Unknown (0), because the enum holds the service's own codes, not HTTP ones.
      done.TrySetException(std::make_exception_ptr(HandwritingException(
          message, static_cast<int>(HandwritingErrorCode::Unknown), std::string("Unknown"))));
      return;
    }
    done.TrySetResult();
  });
  // A throw from Send becomes a failed task, so callers meet it in the same place as a failed
  // transfer. The Try form does nothing if the callback has already set a result.
  try {
    request->Send();
  } catch (...) {
    done.TrySetException(std::current_exception());
  }
  // The request stays alive until it is done.
  return done.Task().ContinueWith([request](Engine::Task<void> t) { t.Wait(); });
}

}  // namespace

// The answer is collected in memory although a success discards it: that is where the text of an
// error message is read from.
Engine::Task<void> HandwritingRestApi::Upload(const std::string& url, std::vector<std::uint8_t> imageBytes) {
  return Transfer("PUT", url, std::make_shared<Utils::IO::MemoryStream>(std::move(imageBytes)),
                  std::make_shared<Utils::IO::MemoryStream>());
}

// The stream stays the caller's to close; nothing here closes it, on success or on failure.
Engine::Task<void> HandwritingRestApi::Download(const std::string& url,
                                                std::shared_ptr<Utils::IO::Stream> stream) {
  return Transfer("GET", url, nullptr, std::move(stream));
}

Engine::Task<VeskWeb::Bytes> HandwritingRestApi::DownloadImageAsync(const std::string& accessToken,
                                                                    const std::string& fileKey) {
  // The key keeps its own slashes: "writing/kid 1/w1" gives "writing/writing/kid 1/w1/download".
  return SendRequestAsync(CreateBytesAuthRequest(accessToken, "GET", "writing/" + fileKey + "/download"));
}

Engine::Task<void> HandwritingRestApi::DownloadImageAsync(const std::string& accessToken,
                                                          const std::string& fileKey,
                                                          const std::string& filePath) {
  return SendRequestAsync(
      CreateFileAuthRequest(accessToken, "GET", "writing/" + fileKey + "/download", nullptr, filePath));
}

Engine::Task<VeskWeb::Bytes> HandwritingRestApi::DownloadThumbnailAsync(const std::string& accessToken,
                                                                        const std::string& fileKey) {
  auto lookup = SendRequestAsync(CreateAuthRequest<DownloadThumbnailResponseBody>(
      accessToken, "GET", "writing/" + fileKey + "/thumbnail"));
  return lookup.Then([](DownloadThumbnailResponseBody body) {
    // The last continuation holds the stream too, and reads it only after the download has
    // succeeded.
    auto memory = std::make_shared<Utils::IO::MemoryStream>();
    return Download(body.result, memory).Then([memory] { return memory->ToArray(); });
  });
}

Engine::Task<void> HandwritingRestApi::DownloadThumbnailAsync(const std::string& accessToken,
                                                              const std::string& fileKey,
                                                              const std::string& filePath) {
  auto lookup = SendRequestAsync(CreateAuthRequest<DownloadThumbnailResponseBody>(
      accessToken, "GET", "writing/" + fileKey + "/thumbnail"));
  return lookup.Then([filePath](DownloadThumbnailResponseBody body) {
    // Only a successful lookup makes the file; it is closed however the download ends.
    auto file = std::make_shared<Utils::IO::FileStream>(filePath, Utils::IO::FileMode::Create,
                                                        Utils::IO::FileAccess::Write);
    // ContinueWith also runs after a failure, which Then would skip. Closing comes first because
    // Wait rethrows the download's error to the caller.
    return Download(body.result, file).ContinueWith([file](Engine::Task<void> done) {
      file->Close();
      done.Wait();
    });
  });
}

Engine::Task<WritingScoreResponseBody> HandwritingRestApi::GetWritingScoresAsync(
    const std::string& accessToken, const std::string& profileId, const std::string& activityId,
    const std::string& itemId) {
  // Escaping keeps an activity such as "colouring/zentri" in its place: it becomes
  // "colouring%2Fzentri" and adds no path level.
  return SendRequestAsync(CreateAuthRequest<WritingScoreResponseBody>(
      accessToken, "GET",
      "profile/" + Segment(profileId) + "/activity/" + Segment(activityId) + "/item/" + Segment(itemId) +
          "/writingscore"));
}

Engine::Task<void> HandwritingRestApi::UploadImageAsync(
    const std::string& accessToken, const std::string& profileId, const std::string& activityId,
    const std::string& itemId, std::vector<std::uint8_t> imageBytes, Metadata metadata) {
  UploadImageRequestBody body;
  body.profileId = profileId;
  body.activityId = activityId;
  body.itemId = itemId;
  // The length must be read before the bytes are moved out further down; afterwards the vector may
  // be empty.
  body.length = static_cast<std::int32_t>(imageBytes.size());
  body.metadata = std::move(metadata);
  // The body is serialised when the request is made, so it need not outlive this call.
  auto request = CreateAuthRequest<UploadImageResponseBody>(accessToken, "POST", "writing/upload", body);
  auto registered = SendRequestAsync(request);
  // Shared ownership lets the continuation be copied without copying the photo. The bytes are
  // moved out when it runs, so it can serve one upload only.
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(imageBytes));
  return registered.Then(
      [bytes](UploadImageResponseBody answer) { return Upload(answer.url, std::move(*bytes)); });
}

}  // namespace VeskHandwritingModule
