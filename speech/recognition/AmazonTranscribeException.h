/*
 * Carries a service error, or a local one with an optional inner exception, to code that handles
 * Engine::Exception. Only the constructor taking an error name can set a type other than Unknown.
 */
#pragma once
// An error answer of the recognition service: its kind and its message.
#include <exception>
#include <optional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"

namespace VeskSpeechModule::SpeechRecognition {

// The enumerator names are matched against the service's errorType text, so renaming one changes
// what parses: "ThrottlingException" gives 20, while "throttlingexception" gives Unknown.
VESK_ENUM(AmazonTranscribeErrorType, int32_t, Unknown = 0, BadRequestException = 1,
          InternalFailureException = 2, LimitExceededException = 3, UnrecognizedClientException = 4,
          AccessDeniedException = 5, IncompleteSignature = 6, InternalFailure = 7, InvalidAction = 8,
          InvalidClientTokenId = 9, InvalidParameterCombination = 10, InvalidParameterValue = 11,
          InvalidQueryParameter = 12, MalformedQueryString = 13, MissingAction = 14,
          MissingAuthenticationToken = 15, MissingParameter = 16, OptInRequired = 17, RequestExpired = 18,
          ServiceUnavailable = 19, ThrottlingException = 20, ValidationError = 21)

class AmazonTranscribeException : public Engine::Exception {
 public:
  AmazonTranscribeException()
      : Engine::Exception("Exception of type 'AmazonTranscribeException' was thrown.") {}
  explicit AmazonTranscribeException(const std::string& message) : Engine::Exception(message) {}
  // Keeps the cause as an exception_ptr, so an error of whatever type can be held and rethrown
  // later.
  AmazonTranscribeException(const std::string& message, std::exception_ptr inner)
      : Engine::Exception(message), inner_(std::move(inner)) {}
  // The type parsed by its exact name; Unknown when absent, empty or not a name.
  AmazonTranscribeException(const std::optional<std::string>& errorTypeString, const std::string& message);

  const char* TypeName() const noexcept override { return "AmazonTranscribeException"; }
  AmazonTranscribeErrorType ErrorType() const { return errorType_; }
  std::exception_ptr InnerException() const { return inner_; }

 private:
  AmazonTranscribeErrorType errorType_ = AmazonTranscribeErrorType::Unknown;
  // Null unless the constructor with an inner exception was used, so check it before rethrowing.
  std::exception_ptr inner_;
};

}  // namespace VeskSpeechModule::SpeechRecognition
