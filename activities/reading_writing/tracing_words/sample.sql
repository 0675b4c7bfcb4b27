-- Sample rows of word tracing: two words (10001, the review's two-plate layout; "frog" scrolls on
-- after three letters) and three (10002, the four-plate layout); the build gathers them into the
-- sample master data. Pictures and clips are made from sample/content/*.csv.

CREATE TABLE zentri_tracing_words (zentri_tracing_words_mid INTEGER, version INTEGER, question_keyword TEXT,
  zentri_tracing_words_object_audio TEXT, question_image TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, inst_text TEXT, inst_audio TEXT, close_sentence TEXT, close_sentence_audio TEXT,
  sound_bgm TEXT, sound_effect TEXT, prewriting_lable TEXT);
INSERT INTO zentri_tracing_words VALUES
  (10001, 1, 'cat;frog', 'tw_cat;tw_frog', 'tracing_words/cat;tracing_words/frog', 'Let''s trace the words!',
   'tw_intro', 'Follow the dots with your finger.;Trace the line.', 'tw_inst_tutorial;tw_inst_hint',
   'Well done!;Great job!', 'outro_01;outro_02', 'tw_bgm',
   'tw_word_appear;tw_guide_line;tw_draw;tw_stroke_done;tw_word_done_fanfare;tw_oven;tw_word_disappear',
   'tracing_words'),
  (10002, 1, 'sun;dog;bee', 'tw_sun;tw_dog;tw_bee', 'tracing_words/sun;tracing_words/dog;tracing_words/bee',
   'Let''s trace the words!', 'tw_intro', 'Follow the dots with your finger.;Trace the line.',
   'tw_inst_tutorial;tw_inst_hint', 'Well done!;Great job!', 'outro_01;outro_02', 'tw_bgm',
   'tw_word_appear;tw_guide_line;tw_draw;tw_stroke_done;tw_word_done_fanfare;tw_oven;tw_word_disappear',
   'tracing_words');
