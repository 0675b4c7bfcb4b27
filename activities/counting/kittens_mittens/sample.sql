-- Sample row of the kittens and mittens game (a zentri_counting row naming its scene) and its page
-- of the sample lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10073, 1, 'Zentri_Exercise_Numbers_KittensMittens', 'counting_bgm', 'mitten', 'counting_word_mitten',
   'counting_kitten_start', 'counting_meow;counting_purr', 'counting_correct', 'counting_wrong',
   'counting_one;counting_two;counting_three;counting_four;counting_five', 'one;two;three;four;five',
   'Tap the mitten.;Give each kitten a mitten.', 'counting_guide_tap_mitten;counting_guide_give_mitten',
   'Let''s give the kittens their mittens!', 'counting_intro_kittens', 'Well done!;Great job!',
   'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p073', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10073, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p073', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
