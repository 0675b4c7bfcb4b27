#pragma once
// The STEM activities: scene, coding, addition, count-and-sort, sticker quiz, addition quiz, writing.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_ZENTRI_TABLE(Zentri2StemScene, zentri2_stem_scene,
                    (zentri2_stem_scene_mid, Zentri2StemSceneMid, Int),
                    (version, Version, Int),
                    (bg_image, BgImage, Text),
                    (image, Image, TextList),
                    (outlineimage, Outlineimage, TextList),
                    (resultText, ResultText, TextList),
                    (resultAudio, ResultAudio, TextList),
                    (bg_audio, BgAudio, Text),
                    (effect_audio, EffectAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2StemCoding, zentri2_stem_coding,
                    (zentri2_stem_coding_mid, Zentri2StemCodingMid, Int),
                    (version, Version, Int),
                    (intro_sentence, IntroSentence, Text),
                    (repeat_time, RepeatTime, Int),
                    (scene_name, SceneName, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (sound_resource, SoundResource, TextList),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList),
                    (sound_bg, SoundBg, Text))

ORVANE_ZENTRI_TABLE(Zentri2StemAddition, zentri2_stem_addition,
                    (zentri2_stem_addition_mid, Zentri2StemAdditionMid, Int),
                    (version, Version, Int),
                    (type, Type, Text),
                    (intro_text, IntroText, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (number_audio, NumberAudio, TextList),
                    (math_audio, MathAudio, TextList),
                    (kivo_walk_audio1, KivoWalkAudio1, Text),
                    (kivo_walk_audio2, KivoWalkAudio2, Text),
                    (bgm, Bgm, Text),
                    (correct_answer_audio, CorrectAnswerAudio, Text),
                    (wrong_answer_audio, WrongAnswerAudio, Text),
                    (kivo_end_laughter, KivoEndLaughter, Text),
                    (random_range, RandomRange, IntList),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2StemCountsort, zentri2_stem_countsort,
                    (zentri2_stem_countsort_mid, Zentri2StemCountsortMid, Int),
                    (version, Version, Int),
                    (fruit_sum, FruitSum, Int),
                    (cart_number, CartNumber, Int),
                    (fruit_number, FruitNumber, IntList),
                    (keyword_audio, KeywordAudio, TextList),
                    (effect_audio, EffectAudio, TextList),
                    (background_music, BackgroundMusic, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2StemStickerquiz, zentri2_stem_stickerquiz,
                    (zentri2_stem_stickerquiz_mid, Zentri2StemStickerquizMid, Int),
                    (version, Version, Int),
                    (bg_image, BgImage, Text),
                    (keywords, Keywords, TextList),
                    (wrong_answer, WrongAnswer, TextList),
                    (text_img, TextImg, TextList),
                    (background_audio, BackgroundAudio, Text),
                    (quiz_audio, QuizAudio, TextList),
                    (keyword_audio, KeywordAudio, TextList),
                    (bg_audio, BgAudio, Text),
                    (effect_audio, EffectAudio, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2StemAdditionQuiz, zentri2_stem_addition_quiz,
                    (zentri2_stem_addition_quiz_mid, Zentri2StemAdditionQuizMid, Int),
                    (version, Version, Int),
                    (bgm, Bgm, Text),
                    (keyword_DC, KeywordDC, TextList),
                    (type, Type, Text),
                    (number_answer, NumberAnswer, IntList),
                    (cupcake_color, CupcakeColor, TextList),
                    (number_sound, NumberSound, TextList),
                    (math_audio, MathAudio, TextList),
                    (sound_effect, SoundEffect, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (inst_sentence, InstSentence, Text),
                    (inst_sentence_audio, InstSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_ZENTRI_TABLE(Zentri2StemWriting, zentri2_stem_writing,
                    (zentri2_stem_writing_mid, Zentri2StemWritingMid, Int),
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
