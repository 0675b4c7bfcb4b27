/*
 * Checks how exceptions become user errors, and how those errors compare and hash. A table sends
 * several exceptions through the exception mapper and compares kind, exception, title and start of
 * the message; the message mapper is then called directly for kinds that need no exception.
 * Expected texts are localization keys in braces rather than translations.
 */
#include "dashboard/core/Error.h"
#include "dashboard/core/ErrorMessageMapper.h"
#include "dashboard/core/ExceptionErrorMapper.h"
#include "dashboard/core/UserError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "dashboard/core/DashboardTest.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskMedia.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard {
namespace {

class UserErrorTest : public DashboardTest {};

TEST_F(UserErrorTest, ExceptionsMapToTheirKindsAndTexts) {
  using VeskMedia::VeskMediaError;
  using VeskMedia::VeskMediaException;
  struct Case {
    std::exception_ptr exception;
    Error error;
    const char* title;
    // Only the start of the message, because a debug build appends the exception's details.
    const char* message;
  };
  // The third and fourth cases carry the same unknown code and differ only in the capital C. The
  // text must match exactly, so "Camera permissions denied." gives the camera kind and "camera
  // permissions denied." stays unknown.
  const Case cases[] = {
      {std::make_exception_ptr(VeskMediaException("no album", VeskMediaError::AlbumPermission)),
       Error::AlbumPermission, "{ERROR_ALBUM_PERMISSION_TITLE}", "{ERROR_ALBUM_PERMISSION_MESSAGE}"},
      // The platform reports Android unless configured otherwise.
      {std::make_exception_ptr(VeskMediaException("no camera", VeskMediaError::CameraPermission)),
       Error::CameraPermission, "{ERROR_CAMERA_PERMISSION_TITLE}",
       "{ERROR_CAMERA_PERMISSION_MESSAGE_ANDROID}"},
      {std::make_exception_ptr(VeskMediaException("Camera permissions denied.", VeskMediaError::Unknown)),
       Error::CameraPermission, "{ERROR_CAMERA_PERMISSION_TITLE}",
       "{ERROR_CAMERA_PERMISSION_MESSAGE_ANDROID}"},
      {std::make_exception_ptr(VeskMediaException("camera permissions denied.", VeskMediaError::Unknown)),
       Error::Unknown, "{ERROR_UNKNOWN_TITLE}", "{ERROR_UNKNOWN_MESSAGE}"},
      {std::make_exception_ptr(Engine::NotImplementedException("later")), Error::FeatureNotSupported,
       "{ERROR_NOT_SUPPORTED_TITLE}", "{ERROR_NOT_SUPPORTED_MESSAGE}"},
      {std::make_exception_ptr(std::runtime_error("plain")), Error::Unknown, "{ERROR_UNKNOWN_TITLE}",
       "{ERROR_UNKNOWN_MESSAGE}"},
  };
  for (const auto& c : cases) {
    UserError user = ExceptionErrorMapper::ToUserError(c.exception);
    EXPECT_EQ(user.Error(), c.error) << c.title;
    // Exception pointers are equal only when they refer to the same object, so this checks that
    // the mapper hands on the original exception.
    EXPECT_EQ(user.Exception(), c.exception);
    EXPECT_EQ(user.Title(), c.title);
    // A development build (as the tests are) adds the exception's text after a blank line.
    std::string expected = c.message;
    // For the plain error the expected start becomes "{ERROR_UNKNOWN_MESSAGE}", a blank line and
    // "Exception:". What follows is left unchecked.
    if (Debug::isDebugBuild()) expected += "\n\nException:\n";
    EXPECT_EQ(user.Message().substr(0, expected.size()), expected);
  }

  UserError none = ExceptionErrorMapper::ToUserError(nullptr);
  EXPECT_EQ(none.Error(), Error::Unknown);
  EXPECT_EQ(none.Message(), "{ERROR_UNKNOWN_MESSAGE}");  // no exception: nothing added
  // A kind without texts of its own falls back to the unknown title.
  EXPECT_EQ(ErrorMessageMapper::ToTitleAndMessage(static_cast<Error>(42), nullptr).first,
            "{ERROR_UNKNOWN_TITLE}");
  EXPECT_EQ(ErrorMessageMapper::ToTitleAndMessage(Error::StoragePermission, nullptr),
            std::make_pair(std::string("{ERROR_STORAGE_PERMISSION_TITLE}"),
                           std::string("{ERROR_STORAGE_PERMISSION_MESSAGE}")));
  // The key says STORAGE_SPACE while the kind is StorageOutOfSpace, so keys can't be derived from
  // the enumerator's name.
  EXPECT_EQ(ErrorMessageMapper::ToTitleAndMessage(Error::StorageOutOfSpace, nullptr).second,
            "{ERROR_STORAGE_SPACE_MESSAGE}");
  // The short constructor means an unknown kind without an exception.
  EXPECT_EQ(UserError("t", "m"), UserError(Error::Unknown, nullptr, "t", "m"));
}

// Equal errors hash alike, and a set tells errors apart by each of the four fields.
TEST_F(UserErrorTest, TheHashCombinesAllFourFields) {
  // Held in one pointer so that several errors can refer to the same thrown object.
  auto thrown = std::make_exception_ptr(std::runtime_error("x"));
  const UserError base(Error::Unknown, thrown, "t", "m");
  EXPECT_EQ(std::hash<UserError>()(base),
            std::hash<UserError>()(UserError(Error::Unknown, thrown, "t", "m")));
  std::unordered_set<UserError> set{base};
  // Each entry differs from the base in one field. The third has an exception of the same type and
  // text, but it is another object, and that alone makes the error different.
  for (const UserError& other :
       {UserError(Error::CameraPermission, thrown, "t", "m"), UserError(Error::Unknown, nullptr, "t", "m"),
        UserError(Error::Unknown, std::make_exception_ptr(std::runtime_error("x")), "t", "m"),
        UserError(Error::Unknown, thrown, "u", "m"), UserError(Error::Unknown, thrown, "t", "n")}) {
    EXPECT_FALSE(set.contains(other));
    // Stricter than a hash must be, since unequal values may collide. It holds for these values; a
    // new entry or another way of combining the fields could need different samples.
    EXPECT_NE(std::hash<UserError>()(other), std::hash<UserError>()(base));
  }
  EXPECT_TRUE(set.contains(UserError(Error::Unknown, thrown, "t", "m")));
}

}  // namespace
}  // namespace VazDashboard
