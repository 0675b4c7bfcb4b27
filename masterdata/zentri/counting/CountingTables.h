#pragma once
// Number and counting games: counting, balloon pop, the number sticker quiz and spot-the-shape.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_ZENTRI_TABLE(ZentriCounting, zentri_counting,
                    (zentri_counting_mid, ZentriCountingMid, Int),
                    (version, Version, Int),
                    (count_scene, CountScene, Text),
                    (bgm, Bgm, Text),
                    (object_image, ObjectImage, Text),
                    (object_audio, ObjectAudio, Text),
                    (startsound_audio, StartsoundAudio, Text),
                    (effects_audio, EffectsAudio, TextList),
                    (correct_answer_audio, CorrectAnswerAudio, TextList),
                    (wrong_answer_audio, WrongAnswerAudio, Text),
                    (complete_audio, CompleteAudio, TextList),
                    (complete_audio_narration, CompleteAudioNarration, TextList),
                    (guidance_sentence, GuidanceSentence, TextList),
                    (guidance_audio, GuidanceAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriBalloonPop, zentri_balloon_pop,
                    (zentri_balloon_pop_mid, ZentriBalloonPopMid, Int),
                    (version, Version, Int),
                    (scene_name, SceneName, Text),
                    (bgm, Bgm, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (start_signal_audio, StartSignalAudio, Text),
                    (total_questions, TotalQuestions, Int),
                    (keywords, Keywords, TextList),
                    (dummy_keywords, DummyKeywords, TextList),
                    (pop_number_letter, PopNumberLetter, TextList),
                    (number_letter, NumberLetter, TextList),
                    (correct_answer_audio, CorrectAnswerAudio, TextList),
                    (wrong_answer_audio, WrongAnswerAudio, TextList),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriNumberQuiz, zentri_number_quiz,
                    (zentri_number_quiz_mid, ZentriNumberQuizMid, Int),
                    (version, Version, Int),
                    (number_quizstage, NumberQuizstage, Text),
                    (quiz_number, QuizNumber, Int),
                    (sound_BG, SoundBG, Text),
                    (sound_keyword, SoundKeyword, TextList),
                    (number_keyword, NumberKeyword, TextList),
                    (sound_allert, SoundAllert, Text),
                    (good_ico, GoodIco, TextList),
                    (wrong_ico, WrongIco, TextList),
                    (good_ico_2, GoodIco2, TextList),
                    (wrong_ico_2, WrongIco2, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

// Loaded and kept; nothing reads it.
ORVANE_ZENTRI_TABLE(ZentriNumberSticker, zentri_number_sticker,
                    (zentri_number_sticker_mid, ZentriNumberStickerMid, Int),
                    (version, Version, Int),
                    (number_name, NumberName, TextList),
                    (background, Background, TextList),
                    (canvas_sticker, CanvasSticker, TextList),
                    (ui_sticker, UISticker, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(ZentriShapeSpot, zentri_shape_spot,
                    (zentri_shape_spot_mid, ZentriShapeSpotMid, Int),
                    (version, Version, Int),
                    (scene, Scene, Text),
                    (bgm, Bgm, Text),
                    (object_audio, ObjectAudio, Text),
                    (correct_answer_audio, CorrectAnswerAudio, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
