-- Sample rows of zentri_phonics_matching, this activity's content table; the build gathers them into the
-- sample master data.

CREATE TABLE zentri_phonics_matching (zentri_phonics_matching_mid INTEGER, version INTEGER, sound_bgm TEXT,
  keyword_DC TEXT, letter_lower TEXT, letter_upper TEXT, letter_sound TEXT, keyword_image TEXT,
  keyword_sound TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT,
  outro_sentence_audio TEXT);
INSERT INTO zentri_phonics_matching VALUES
  (10001, 1, 'sound_bgm_10001', 'a;b;c', 'a_lower;b_lower;c_lower', 'a_upper;b_upper;c_upper',
   'letter_a;letter_b;letter_c', 'apple;ant;alligator;ball;bear;banana;cat;cake;car',
   'word_apple;word_ant;word_alligator;word_ball;word_bear;word_banana;word_cat;word_cake;word_car',
   'Match the big and small letters!', 'intro_phonics_matching', 'Well matched!;You know your letters!',
   'outro_matching_0;outro_matching_1'),
  (10002, 2, 'sound_bgm_10002', 'd;e;f', 'd_lower;e_lower;f_lower', 'd_upper;e_upper;f_upper',
   'letter_d;letter_e;letter_f', 'dog;duck;doll;egg;elephant;elbow;fish;fox;frog',
   'word_dog;word_duck;word_doll;word_egg;word_elephant;word_elbow;word_fish;word_fox;word_frog',
   'Match the big and small letters!', 'intro_phonics_matching', 'Well matched!;You know your letters!',
   'outro_matching_0;outro_matching_1');
