/*
 * Builds the resource paths and folder names of the talk activities from a row's key alone: its
 * numeric range picks the t01 or t02 variant.
 */
#include "masterdata/talk/TalkContentRules.h"

#include "platform/runtime/Format.h"

namespace Orvane {

std::string TalkDemoPicturePath(int32_t key, std::string_view entry) {
  bool second = key > 20000;
  return Engine::Format("{0}{1}/{2}", second ? "t02_demo_" : "t01_demo_", key,
                        second ? "t02_dm_d01_btn_" : "t01_dm_d01_btn_") +
         std::string(entry);
}

std::string PictureMatchingPicturePath(int32_t key, std::string_view picture) {
  const char* folder = key >= 10013 && key <= 20012 ? "t02_picture_matching" : "t01_picture_matching";
  return Engine::Format("{0}_{1}/{2}", folder, key, picture);
}

std::string TalkQuizTimeFolder(int32_t key) {
  return Engine::Format(key > 20000 ? "t02_quiztime_{0}" : "t01_quiztime_{0}", key);
}

std::string TalkVoiceRecordingFolder(int32_t key) {
  // Integer division, so 10001 gives "t01_voicerecording_10001". Key 20000 already gives t02 here,
  // while TalkQuizTimeFolder still puts it in t01.
  return Engine::Format("t0{0}_voicerecording_{1}", key / 10000, key);
}

}  // namespace Orvane
