/*
 * Chooses a pair of text keys for an error kind, looks both up in the localization table and, for
 * developers, appends the exception's description to the message. The exception doesn't influence
 * which keys are chosen.
 */
#include "dashboard/core/ErrorMessageMapper.h"

#include "dashboard/core/Error.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskMedia.h"
#include "engine/localization/Localization.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"

namespace VazDashboard {
namespace {

// An exception_ptr can't be inspected directly, so it is rethrown and caught here. It must not be
// null; the caller checks that first.
std::string ExceptionText(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return Engine::ExceptionTypeName(e) + ": " + e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

std::pair<std::string, std::string> ErrorMessageMapper::ToTitleAndMessage(
    VazDashboard::Error error, const std::exception_ptr& exception) {
  // These defaults stand for Unknown and for any value without a case of its own.
  const char* title = "ERROR_UNKNOWN_TITLE";
  const char* message = "ERROR_UNKNOWN_MESSAGE";
  switch (error) {
    case Error::CameraPermission:
      title = "ERROR_CAMERA_PERMISSION_TITLE";
      // Only the message depends on the platform; other platforms, the editor included, get the
      // generic one.
      switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android:
          message = "ERROR_CAMERA_PERMISSION_MESSAGE_ANDROID";
          break;
        case Engine::RuntimePlatform::IPhonePlayer:
          message = "ERROR_CAMERA_PERMISSION_MESSAGE_IOS";
          break;
        default:
          message = "ERROR_CAMERA_PERMISSION_MESSAGE_GENERIC";
          break;
      }
      break;
    case Error::AlbumPermission:
      title = "ERROR_ALBUM_PERMISSION_TITLE";
      message = "ERROR_ALBUM_PERMISSION_MESSAGE";
      break;
    case Error::StoragePermission:
      title = "ERROR_STORAGE_PERMISSION_TITLE";
      message = "ERROR_STORAGE_PERMISSION_MESSAGE";
      break;
    case Error::StorageOutOfSpace:
      title = "ERROR_STORAGE_SPACE_TITLE";
      message = "ERROR_STORAGE_SPACE_MESSAGE";
      break;
    case Error::FeatureNotSupported:
      title = "ERROR_NOT_SUPPORTED_TITLE";
      message = "ERROR_NOT_SUPPORTED_MESSAGE";
      break;
    default:
      break;
  }
  std::string text = Localization::Localization::LT(message);
  // For a runtime_error saying "offline", the localized message is followed by a blank line,
  // "Exception:", and a line with the type's name, a colon and offline.
  if (exception && (Debug::isDebugBuild() || Engine::Application::isEditor()))
    text = Engine::Format("{0}\n\nException:\n{1}", text, ExceptionText(exception));
  return {Localization::Localization::LT(title), text};
}

}  // namespace VazDashboard
