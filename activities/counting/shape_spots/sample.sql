-- Sample rows of the shape spots game (zentri_shape_spot rows naming their scenes, after the two of
-- the sample master data) and their pages of the sample lesson; the build gathers them into the
-- sample master data.

INSERT INTO zentri_shape_spot VALUES
  (10024, 1, 'Zentri_Spot_Oval', 'spot_bgm', 'zentri_voice/rusk_oval', 'spot_correct',
   'Find the ovals in the picture!', 'spot_intro_oval', 'Well done!;You found them all!', 'spot_outro_01;spot_outro_02'),
  (10025, 1, 'Zentri_Spot_Diamond', 'spot_bgm', 'zentri_voice/rusk_diamond', 'spot_correct',
   'Find the diamonds in the picture!', 'spot_intro_diamond', 'Well done!;You found them all!', 'spot_outro_01;spot_outro_02'),
  (10026, 1, 'Zentri_Spot_Heart', 'spot_bgm', 'zentri_voice/rusk_heart', 'spot_correct',
   'Find the hearts in the picture!', 'spot_intro_heart', 'Well done!;You found them all!', 'spot_outro_01;spot_outro_02'),
  (10027, 1, 'Zentri_Spot_Rectangle', 'spot_bgm', 'zentri_voice/rusk_rectangle', 'spot_correct',
   'Find the rectangles in the picture!', 'spot_intro_rectangle', 'Well done!;You found them all!', 'spot_outro_01;spot_outro_02'),
  (10028, 1, 'Zentri_Spot_Square', 'spot_bgm', 'zentri_voice/rusk_square', 'spot_correct',
   'Find the squares in the picture!', 'spot_intro_square', 'Well done!;You found them all!', 'spot_outro_01;spot_outro_02'),
  (10029, 1, 'Zentri_Spot_Star', 'spot_bgm', 'zentri_voice/rusk_star', 'spot_correct',
   'Find the stars in the picture!', 'spot_intro_star', 'Well done!;You found them all!', 'spot_outro_01;spot_outro_02'),
  (10030, 1, 'Zentri_Spot_Triangle', 'spot_bgm', 'zentri_voice/rusk_triangle', 'spot_correct',
   'Find the triangles in the picture!', 'spot_intro_triangle', 'Well done!;You found them all!', 'spot_outro_01;spot_outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_spot_p025', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_shape_spot', 38, 10024, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_spot_p025', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, ''),
  ('vaz_spot_p026', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_shape_spot', 38, 10025, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_spot_p026', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, ''),
  ('vaz_spot_p027', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_shape_spot', 38, 10026, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_spot_p027', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, ''),
  ('vaz_spot_p028', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_shape_spot', 38, 10027, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_spot_p028', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, ''),
  ('vaz_spot_p029', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_shape_spot', 38, 10028, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_spot_p029', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, ''),
  ('vaz_spot_p030', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_shape_spot', 38, 10029, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_spot_p030', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, ''),
  ('vaz_spot_p031', 1, 'vaz_zentri_sampler_lesson_03', 'zentri_shape_spot', 38, 10030, 'global', 2024,
   'vaz_activities_p097', '', 'vaz_spot_p031', 1, 'Lumeno', 'thumbs_activities/zentri_shape_spot', '', 'zentri_shape_spot', 'common_ui', '', 0, '');
