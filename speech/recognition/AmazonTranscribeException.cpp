/*
 * Turns the service's error name into an enum value; a missing, empty or unmatched name leaves the
 * type at Unknown, so building the exception does not fail on a new name.
 */
#include "speech/recognition/AmazonTranscribeException.h"

namespace VeskSpeechModule::SpeechRecognition {

AmazonTranscribeException::AmazonTranscribeException(const std::optional<std::string>& errorTypeString,
                                                     const std::string& message)
    : Engine::Exception(message) {
  if (errorTypeString && !errorTypeString->empty())
    errorType_ = Engine::EnumParse<AmazonTranscribeErrorType>(*errorTypeString)
                     .value_or(AmazonTranscribeErrorType::Unknown);
}

}  // namespace VeskSpeechModule::SpeechRecognition
