#pragma once
// The nature scene, nature sorting, spot-the-difference and nature writing.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_ZENTRI_TABLE(Zentri2NatureScene, zentri2_nature_scene,
                    (zentri2_nature_scene_mid, Zentri2NatureSceneMid, Int),
                    (version, Version, Int),
                    (kivo_act, KivoAct, Text),
                    (scene_bg_img, SceneBgImg, Text),
                    (sound_BG, SoundBG, Text),
                    (start_sentence, StartSentence, Text),
                    (start_sentence_audio, StartSentenceAudio, Text),
                    (picture_sound, PictureSound, Text),
                    (sound_allert, SoundAllert, Text),
                    (result_keyword, ResultKeyword, TextList),
                    (result_img, ResultImg, TextList),
                    (result_keyword_audio, ResultKeywordAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2NatureSort, zentri2_nature_sort,
                    (zentri2_nature_sort_mid, Zentri2NatureSortMid, Int),
                    (version, Version, Int),
                    (background_keyword, BackgroundKeyword, TextList),
                    (obj_keyword, ObjKeyword, TextList),
                    (obj_file, ObjFile, TextList),
                    (obj_keyword_audio, ObjKeywordAudio, TextList),
                    (effect_audio, EffectAudio, TextList),
                    (background_music, BackgroundMusic, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2NatureSpot, zentri2_nature_spot,
                    (zentri2_nature_spot_mid, Zentri2NatureSpotMid, Int),
                    (version, Version, Int),
                    (scene, Scene, Text),
                    (bgm, Bgm, Text),
                    (playtime, Playtime, Int),
                    (start_signal_audio, StartSignalAudio, Text),
                    (object_audio, ObjectAudio, TextList),
                    (sound_text, SoundText, TextList),
                    (correct_answer_audio, CorrectAnswerAudio, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2NatureWriting, zentri2_nature_writing,
                    (zentri2_nature_writing_mid, Zentri2NatureWritingMid, Int),
                    (version, Version, Int),
                    (keyword, Keyword, TextList),
                    (keyword_audio, KeywordAudio, TextList),
                    (keyword_image, KeywordImage, TextList),
                    (sound_bg, SoundBg, Text),
                    (sound_correct, SoundCorrect, Text),
                    (sound_wrong, SoundWrong, Text),
                    (sound_effect, SoundEffect, TextList),
                    (guidance_sentence, GuidanceSentence, TextList),
                    (guidance_audio, GuidanceAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
