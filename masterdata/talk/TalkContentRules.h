#pragma once
// How the talk activities read their rows: the resource folders and paths their keys name, and
// the photo-book quiz's question count.
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

// The photo-book quiz always asks this many questions, whatever `QuizSets` holds.
inline constexpr int kTalkQuizTimeQuestions = 12;

// "{0}{1}/{2}" and the entry: "t01_demo_" and "t01_dm_d01_btn_" for keys up to 20000,
// "t02_demo_" and "t02_dm_d01_btn_" above.
std::string TalkDemoPicturePath(int32_t key, std::string_view entry);
// "{0}_{1}/{2}": "t01_picture_matching" for keys up to 10012, "t02_picture_matching" for 10013
// to 20012, the game's default "t01_picture_matching" for any other key.
std::string PictureMatchingPicturePath(int32_t key, std::string_view picture);
// "t01_quiztime_{0}" for keys up to 20000, "t02_quiztime_{0}" above.
std::string TalkQuizTimeFolder(int32_t key);
// "t0{0}_voicerecording_{1}": the key divided by 10000, then the key.
std::string TalkVoiceRecordingFolder(int32_t key);

}  // namespace Orvane
