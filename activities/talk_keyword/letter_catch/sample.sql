-- The sample row of letter catch; the build gathers it into the sample master data.

CREATE TABLE zentri_lettercatch (zentri_lettercatch_mid INTEGER, version INTEGER, Letter TEXT,
  LetterQuiz TEXT, Quiz INTEGER, LetterAudio TEXT, QuizAudio TEXT, Bg_Audio TEXT, Effect_audio TEXT,
  guidance_sentence_text TEXT, guidance_sentence_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT,
  outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_lettercatch VALUES
  (10001, 1, 'a;b;c', 'Catch the letter a!;Catch the letter b!;Catch the letter c!', 3,
   'lc_a;lc_b;lc_c', 'lc_quiz_a;lc_quiz_b;lc_quiz_c', 'lc_bgm_loop', 'lc_sfx_right;lc_sfx_wrong',
   'Catch the letter you hear.;Drag Rusk left and right.;Or tilt your tablet to move him.',
   'lc_guide_start;lc_guide_help_1;lc_guide_help_2', 'Let''s catch the letters!', 'lc_intro',
   'Well done!;Great catching!', 'lc_outro_01;lc_outro_02');
