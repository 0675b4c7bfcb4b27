#include "web/rest/api/WebAPIRequestFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"

namespace VeskWeb {

namespace {

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path) {
  throw ::Engine::IOException(what + " '" + path + "': " + std::strerror(errno));
}

// A temporary file beside the target, removed unless it was renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    path_ = target.string() + ".part-XXXXXX";
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) ThrowIo("Could not create the file", path_);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }

  void Write(const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
      ssize_t n = ::write(fd_, data, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowIo("Could not write the file", path_);
      }
      data += n;
      size -= static_cast<std::size_t>(n);
    }
  }

  // Flushes the file to the device, renames it over `target` and syncs the folder, so that after
  // a power cut the target is the old file or the new one, never a part of it.
  void ReplaceTarget(const std::filesystem::path& target) {
    if (::fsync(fd_) != 0) ThrowIo("Could not write the file", path_);
    if (::close(std::exchange(fd_, -1)) != 0) ThrowIo("Could not write the file", path_);
    if (::rename(path_.c_str(), target.c_str()) != 0) ThrowIo("Could not replace the file", target.string());
    renamed_ = true;
    std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

}  // namespace

WebAPIRequestFile::WebAPIRequestFile(std::shared_ptr<WebAPIManager> apiManager, std::string requestMethod,
                                     ::Engine::Uri requestUrl, std::optional<Bytes> requestBody,
                                     std::string filePath)
    : WebAPIRequest<void>(std::move(apiManager), std::move(requestMethod), std::move(requestUrl),
                          std::move(requestBody)),
      filePath_(std::move(filePath)) {}

std::shared_ptr<const IWebAPIResponse<>> WebAPIRequestFile::Response() const {
  std::lock_guard lock(mutex_);
  return response_;
}

void WebAPIRequestFile::SetResponse(std::shared_ptr<const IWebAPIResponse<>> response) {
  std::lock_guard lock(mutex_);
  response_ = std::move(response);
}

void WebAPIRequestFile::OnCompleted() {
  auto response = Response();
  try {
    completedInvoker_.Invoke(*this, *response);
  } catch (const std::exception& e) {
    LogCallbackFailure(e);
  }
}

void WebAPIRequestFile::StoreBody(::Engine::HttpTransfer& transfer) {
  std::filesystem::path target(filePath_);
  if (!target.parent_path().empty()) std::filesystem::create_directories(target.parent_path());
  TemporaryFile file(target);
  std::uint8_t block[CopyBufferSize];
  while (std::size_t n = transfer.ReadBody(block)) file.Write(block, n);
  file.ReplaceTarget(target);
}

void WebAPIRequestFile::HandleResponse(::Engine::HttpTransfer& transfer,
                                       const ::Engine::HttpResponseHead& head) {
  int status = head.statusCode;
  std::shared_ptr<IWebAPIError> error;
  std::optional<Bytes> errorBody;
  ::Engine::HttpHeaders headers;
  for (const auto& field : head.headers.Fields())
    for (const auto& value : field.values) headers.Add(field.name, value);
  try {
    std::optional<std::string> contentType = MediaTypeOf(head);
    if (status == 304) {
      // Not modified: the file there is the current one. Checked before the media type, which a
      // 304 answer has no reason to carry (it has no body).
    } else if (!contentType) {
      error = NewInvalidResponseBodyError();
    } else {
      if (status >= 200 && status <= 399) {
        StoreBody(transfer);
      } else {
        errorBody = transfer.ReadToEnd();
        if (!Manager().TryParseError(status, contentType, errorBody, error))
          error = NewInvalidResponseBodyError();
      }
      if (error) error->SetContentType(contentType);
    }
  } catch (const std::exception& e) {
    // The partly written body went with its temporary file; the target was not touched.
    Utils::Logging::LogException(e);
    if (!error) error = NewClientExceptionError(e.what());
  }
  if (error) {
    error->SetStatusCode(status);
    error->SetResponseBody(errorBody);
  }
  SetResponse(std::make_shared<WebAPIResponse<>>(status, std::move(error), std::move(headers)));
}

void WebAPIRequestFile::HandleResponseError(std::shared_ptr<IWebAPIError> error) {
  SetResponse(std::make_shared<WebAPIResponse<>>(-1, std::move(error), std::nullopt));
}

}  // namespace VeskWeb
