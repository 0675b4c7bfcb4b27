/*
 * Runs the client against a local peer of the service and checks both the results and what the
 * peer received. The fixture's Client supplies a fixed token and a refresher that counts its calls
 * and can be made to fail, so tests can tell how far a call got from the refresh count and the
 * server's request count. Wait and Result block until the request is done and rethrow its error,
 * which ErrorOf turns into text for comparison. Some tests build their own client or call the
 * storage transfers directly, to reach addresses that do not answer.
 */
#include "speech/handwriting/VeskHandwriting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/device/Files.h"
#include "platform/net/HttpTransfer.h"
#include "platform/scene/Object.h"
#include "platform/scene/WorldTest.h"
#include "services/servers/HandwritingServicePeer.h"
#include "services/servers/LoopbackHttpServer.h"
#include "speech/handwriting/HandwritingException.h"
#include "tests/peers/RefusedPort.h"
#include "tests/peers/TempFolder.h"

namespace VeskHandwritingModule {
namespace {

// Gives repeatable bytes that differ from their neighbours: 3, 10, 17 and so on, wrapping at 256,
// so index 37 (262) becomes 6. The pattern repeats after 256 bytes.
std::vector<uint8_t> Photo(size_t size) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  return bytes;
}

class VeskHandwritingTest : public Engine::TestWorld {
 protected:
  // The peer is a member and so already exists when this body runs. The setting is static and
  // would outlast the fixture, hence the reset in the destructor.
  VeskHandwritingTest() { Engine::HttpTransfer::SetExtraCaFile(peer.CaFile()); }
  ~VeskHandwritingTest() override { Engine::HttpTransfer::SetExtraCaFile(""); }

  // The refresher captures the fixture, so a client must not be used after its test ends. The
  // token is copied and stays fixed for that client.
  std::shared_ptr<VeskHandwriting> Client(std::optional<std::string> token) {
    return std::make_shared<VeskHandwriting>(
        peer.BaseUrl(), [token] { return token; },
        [this]() -> Engine::Task<std::optional<std::string>> {
          // Counted before the failure switch is read, so failed refreshes count as well.
          ++refreshes;
          if (refreshFails)
            return Engine::Task<>::FromException<std::optional<std::string>>(
                std::make_exception_ptr(Engine::IOException("no network")));
          // Deliberately not a usable token: a call that took it instead of the factory's would be
          // rejected by the peer.
          return Engine::Task<>::FromResult(std::optional<std::string>("ignored"));
        });
  }
  // Sees only errors that arrive through the task. An argument error is thrown while the task is
  // still being made, before this function is entered.
  template <class T>
  std::string ErrorOf(Engine::Task<T> task) {
    try {
      task.Wait();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(no error)";
  }

  Peers::HandwritingServicePeer peer;
  Peers::TempFolder temp;
  std::atomic<int> refreshes{0};
  bool refreshFails = false;
};

TEST_F(VeskHandwritingTest, APhotoIsUploadedListedAndDownloadedAsBytesFilesAndThumbnails) {
  auto client = Client(peer.Token());
  Metadata metadata;
  metadata["colour"] = Engine::Value(std::string("red"));
  auto bytes = Photo(5000);
  client->UploadImageAsync("kid 1", "colouring/zentri", "item 7", &bytes, &metadata).Wait();
  // The caller's own map has gained the size, next to the colour it already held.
  EXPECT_EQ(metadata["VeskHandwriting.ImageSize"].ToString(), "5000");
  auto photos = peer.Photos();
  ASSERT_EQ(photos.size(), 1u);
  // The peer keeps the photo as a string, so the bytes are converted for the comparison.
  EXPECT_EQ(photos[0].bytes, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(photos[0].profileId, "kid 1");

  auto scores = client->GetWritingScoresAsync("kid 1", "colouring/zentri", "item 7").Result();
  // Each id is one escaped segment.
  EXPECT_EQ(peer.Server().LastRequest()->target,
            "/v1/profile/kid%201/activity/colouring%2Fzentri/item/item%207/writingscore");
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].fileKey, photos[0].fileKey);
  EXPECT_EQ(scores[0].GetImageSize(), 5000);
  EXPECT_EQ(scores[0].createTime + 1, scores[0].updateTime);

  EXPECT_EQ(client->DownloadImageAsync(scores[0].fileKey).Result(), bytes);
  // The file key goes in as the service gave it: its '/' stay separators, only its space is
  // escaped on the way.
  std::string key = photos[0].fileKey;
  // The first 15 characters are "writing/" (8), "kid 1/" (6) and "w".
  EXPECT_EQ(key.substr(0, 15), "writing/kid 1/w");
  // Position 7, length 7 is exactly "/kid 1/", swapped here for its escaped form to build the
  // expected target. This changes the local copy of the key only.
  EXPECT_EQ(peer.Server().LastRequest()->target,
            "/v1/writing/" + key.replace(7, 7, "/kid%201/") + "/download");
  std::string file = temp / "photo.png";
  client->DownloadImageAsync(scores[0].fileKey, file).Wait();
  EXPECT_EQ(Engine::Files::ReadAllBytes(file), bytes);
  auto thumb = client->DownloadThumbnailAsync(scores[0].fileKey).Result();
  // The peer's thumbnail is the text "thumb:" and the photo's first eight bytes, which tells it
  // apart from the photo itself.
  EXPECT_EQ(std::string(thumb.begin(), thumb.end()),
            "thumb:" + std::string(bytes.begin(), bytes.begin() + 8));
  std::string thumbFile = temp / "thumb.png";
  client->DownloadThumbnailAsync(scores[0].fileKey, thumbFile).Wait();
  EXPECT_EQ(Engine::Files::ReadAllBytes(thumbFile), thumb);
  // One upload, one listing, two photo downloads and two thumbnail downloads. An upload or a
  // thumbnail takes two requests but refreshes once.
  EXPECT_EQ(refreshes, 6);
  EXPECT_TRUE(peer.Violations().empty()) << peer.Violations()[0];
}

TEST_F(VeskHandwritingTest, AnUploadWithoutMetadataSendsTheSizeAlone) {
  auto client = Client(peer.Token());
  auto bytes = Photo(300);
  // With no map given, the client fills a local one, so the size is the only entry sent.
  client->UploadImageAsync("kid", "act", "item", &bytes, nullptr).Wait();
  ASSERT_EQ(peer.Photos().size(), 1u);
  EXPECT_EQ(peer.Photos()[0].metadataJson, R"({"VeskHandwriting.ImageSize":300})");
}

TEST_F(VeskHandwritingTest, ArgumentsAreCheckedBeforeAnythingIsSent) {
  auto client = Client(peer.Token());
  auto bytes = Photo(10);
  struct Case {
    std::function<void()> call;
    std::string parameter;
    bool blank;
  };
  // No case waits on a task: the error has to come from the call itself. The flag separates a
  // missing argument (false) from an empty or blank one (true).
  std::vector<Case> cases{
      {[&] { client->DownloadImageAsync(std::nullopt); }, "fileKey", false},
      {[&] { client->DownloadImageAsync(" \t"); }, "fileKey", true},
      {[&] { client->DownloadImageAsync("k", std::string()); }, "filePath", true},
      {[&] { client->GetWritingScoresAsync("p", "a", std::nullopt); }, "itemId", false},
      {[&] { client->UploadImageAsync("p", "", "i", &bytes, nullptr); }, "activityId", true},
      {[&] { client->UploadImageAsync("p", "a", "i", nullptr, nullptr); }, "imageBytes", false},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      // Reached only if the call did not throw; the parameter's name then identifies the case.
      ADD_FAILURE() << c.parameter;
    } catch (const Engine::ArgumentNullException& e) {
      EXPECT_FALSE(c.blank);
      EXPECT_EQ(e.ParamName(), c.parameter);
    } catch (const Engine::ArgumentException& e) {
      EXPECT_TRUE(c.blank);
      EXPECT_EQ(e.ParamName(), c.parameter);
      // An empty text gets this message too, as the filePath and activityId cases show.
      EXPECT_EQ(e.Message(), "Cannot be white-space.");
    }
  }
  // Neither a request nor a refresh may have happened, since the checks come before both.
  EXPECT_EQ(peer.Server().RequestCount(), 0u);
  EXPECT_EQ(refreshes, 0);
  // Address and refresher are both missing here; the address is checked first.
  EXPECT_THROW(VeskHandwriting(
                   std::nullopt, [] { return std::string("t"); }, nullptr),
               Engine::ArgumentNullException);
  // All three arguments are present, so the relative address alone causes the error.
  EXPECT_THROW(VeskHandwriting(
                   "relative/v1", [] { return std::string("t"); },
                   [] { return Engine::Task<>::FromResult(std::optional<std::string>()); }),
               Engine::ArgumentException);
}

TEST_F(VeskHandwritingTest, TokenAndRefreshFailures) {
  // The refresh succeeds here, and the missing token is found only afterwards, so the error comes
  // through the task.
  EXPECT_EQ(ErrorOf(Client(std::nullopt)->GetWritingScoresAsync("p", "a", "i")),
            "accessTokenFactory returned a null result.");
  EXPECT_THROW(Client(std::nullopt)->GetWritingScoresAsync("p", "a", "i").Wait(),
               Engine::MissingReferenceException);
  // Looks for the words inside the message, which may hold more than them.
  EXPECT_NE(ErrorOf(Client("")->GetWritingScoresAsync("p", "a", "i")).find("Cannot be white-space."),
            std::string::npos);
  EXPECT_EQ(ErrorOf(Client("wrong")->GetWritingScoresAsync("p", "a", "i")),
            "Server sent error: ExpiredAccessToken (6)\nMessage: The token has expired.");
  refreshFails = true;
  EXPECT_EQ(ErrorOf(Client(peer.Token())->GetWritingScoresAsync("p", "a", "i")), "no network");
  // Only the "wrong" token got as far as the server. The missing and blank tokens and the failed
  // refresh each stopped their call before sending.
  EXPECT_EQ(peer.Server().RequestCount(), 1u);
}

TEST_F(VeskHandwritingTest, StorageAndServiceErrors) {
  auto client = Client(peer.Token());
  auto bytes = Photo(64);
  // Affects the second step of an upload: the photo is still registered, then storage refuses the
  // bytes.
  peer.SetStoreStatus(403, "AccessDenied");
  try {
    client->UploadImageAsync("p", "a", "i", &bytes, nullptr).Wait();
    FAIL() << "no error";
  } catch (const HandwritingException& e) {
    EXPECT_STREQ(e.what(), "HTTP Status Code: 403\nResponse text: AccessDenied");
    // The service code is Unknown, not 403; the status can be read from the message alone.
    EXPECT_EQ(e.HandwritingErrorCode(), HandwritingErrorCode::Unknown);
    EXPECT_EQ(e.ErrorName(), "Unknown");
  }
  peer.SetStoreStatus(500);
  // Without a text in the answer, the message ends after the status.
  EXPECT_EQ(ErrorOf(client->UploadImageAsync("p", "a", "i", &bytes, nullptr)), "HTTP Status Code: 500");

  // A failed lookup makes no file.
  std::string file = temp / "none.png";
  // The file is created in the continuation of the lookup, which does not run when the lookup
  // fails.
  EXPECT_EQ(ErrorOf(client->DownloadThumbnailAsync("missing", file)),
            "Server sent error: InvalidParameters (5)\nMessage: no such photo");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ErrorOf(client->DownloadImageAsync("missing")),
            "Server sent error: InvalidParameters (5)\nMessage: no such photo");

  // The answer has no writingScores field at all, which must read as no photos.
  peer.SetScoreListBody("{}");
  EXPECT_TRUE(client->GetWritingScoresAsync("p", "a", "i").Result().empty());
}

TEST_F(VeskHandwritingTest, ImageSizeReadsTheMetadata) {
  WritingScore none;
  // Three stages: no metadata, then metadata without the key, both giving no size; then a value of
  // the wrong type, which throws.
  EXPECT_FALSE(none.GetImageSize());
  WritingScore other;
  other.metadata = Metadata{};
  EXPECT_FALSE(other.GetImageSize());
  (*other.metadata)["VeskHandwriting.ImageSize"] = Engine::Value(std::string("big"));
  EXPECT_THROW(other.GetImageSize(), Engine::InvalidOperationException);
  (*other.metadata)["VeskHandwriting.ImageSize"] = Engine::Value(static_cast<int64_t>(5'000'000'000));
  // Beyond the 32-bit range, so this shows the size is read as 64 bits, although an upload stores
  // a 32-bit value.
  EXPECT_EQ(other.GetImageSize(), 5'000'000'000);
}

TEST_F(VeskHandwritingTest, NoServiceAtTheAddress) {
  Peers::RefusedPort refused;
  VeskHandwriting client(
      refused.Url("/v1"), [] { return std::optional<std::string>("t"); },
      [] { return Engine::Task<>::FromResult(std::optional<std::string>()); });
  auto bytes = Photo(10);
  EXPECT_THROW(client.GetWritingScoresAsync("p", "a", "i").Wait(), VeskWeb::WebAPIException);
  // Fails while registering the photo, so no storage address is ever obtained.
  EXPECT_THROW(client.UploadImageAsync("p", "a", "i", &bytes, nullptr).Wait(), VeskWeb::WebAPIException);
  // A storage address nothing answers at: the transport's own error.
  EXPECT_THROW(HandwritingRestApi::Upload(refused.Url("/storage/x"), bytes).Wait(), std::exception);
  // An address no web request serves gives no request at all.
  EXPECT_THROW(HandwritingRestApi::Upload("gopher://127.0.0.1/x", bytes).Wait(),
               Engine::MissingReferenceException);
  // Download shares the upload's request creation and must fail the same way, with no request
  // stream involved.
  EXPECT_THROW(
      HandwritingRestApi::Download("gopher://127.0.0.1/x", std::make_shared<Utils::IO::MemoryStream>())
          .Wait(),
      Engine::MissingReferenceException);
}

}  // namespace
}  // namespace VeskHandwritingModule
