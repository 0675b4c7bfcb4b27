#include "platform/device/PhotoGallery.h"

#include <gtest/gtest.h>

#include "platform/device/SignIn.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/TestWorld.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

class PhotoGalleryTest : public TestWorld {};
class SignInTest : public TestWorld {};

TEST_F(PhotoGalleryTest, SavesIntoAlbumsAndRefusesPaths) {
  Peers::TempFolder folder;
  PhotoGallery::SetRoot(folder.Path());
  std::vector<uint8_t> bytes = {1, 2, 3};
  auto path = PhotoGallery::SaveImage(bytes, "Lumeno", "page.png");
  EXPECT_EQ(path, std::filesystem::path(folder.Path()) / "Lumeno" / "page.png");
  EXPECT_EQ(PhotoGallery::Pictures("Lumeno").size(), 1u);
  for (auto [album, file] : {std::pair{"..", "a.png"}, std::pair{"Lumeno", "../a.png"}, std::pair{"a/b", "x"},
                             std::pair{"Lumeno", ""}})
    EXPECT_THROW(PhotoGallery::SaveImage(bytes, album, file), ArgumentException) << album << " " << file;
  EXPECT_EQ(PhotoGallery::NextPick().outcome, GalleryPick::Outcome::Canceled);
}

TEST_F(SignInTest, AnswersWithTheConfiguredIdentityOnlyAsRequested) {
  SignInResult result;
  SignIn::SignInWith(SignInProvider::Google, [&](const SignInResult& r) { result = r; });
  EXPECT_EQ(result.outcome, SignInOutcome::Faulted);
  SignIn::Configure(SignInProvider::Google,
                    {SignInOutcome::Success, {"id-token", "user-1", "a@b.c", "Kim", "code"}, 0, ""});
  SignIn::SignInWith(SignInProvider::Google, [&](const SignInResult& r) { result = r; });
  EXPECT_EQ(result.user.idToken, "");
  SignIn::GoogleConfiguration() = GoogleSignInConfiguration{"client", false, true, true, true};
  SignIn::SignInWith(SignInProvider::Google, [&](const SignInResult& r) { result = r; });
  EXPECT_EQ(result.user.idToken, "id-token");
  EXPECT_EQ(result.user.email, "a@b.c");
  EXPECT_TRUE(SignIn::IsSignedIn(SignInProvider::Google));
  SignIn::SignOut(SignInProvider::Google);
  EXPECT_FALSE(SignIn::IsSignedIn(SignInProvider::Google));
  SignIn::Configure(SignInProvider::Apple, {SignInOutcome::Canceled, {}, 0, ""});
  SignIn::SignInWith(SignInProvider::Apple, [&](const SignInResult& r) { result = r; });
  EXPECT_EQ(result.outcome, SignInOutcome::Canceled);
  EXPECT_EQ(SignIn::SignInCount(SignInProvider::Google), 3);
}

}  // namespace
}  // namespace Engine
