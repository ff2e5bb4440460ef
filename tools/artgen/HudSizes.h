// The pictures, digit atlases and particle files that the HUD, effects, dialogs and backgrounds
// modules of artgen write, with their sizes, so a test can walk the generated resources and
// check that each one is there at the size the game lays it out with.
//
// Frame sizes of animations and glyph sizes of digit atlases are the ones the game plays and
// lays out (for example 298 x 298 for a beam burst frame, 16 x 28 for a cage label glyph);
// the other sizes are those the pictures are drawn at to fit the play screen's layout.
//
//   for (const artgen::PictureSize& p : artgen::kPlayScreenPictures)
//     EXPECT_EQ(pngSize(root / p.path), (Size{p.width, p.height})) << p.path;
#pragma once

namespace artgen {

// A plain aggregate, so each table row fills it by position: path, width, height. Width and height
// are both int, so a swapped pair still compiles. The mistake would show only for a picture that
// is not square, such as the 320 x 116 top panel.
struct PictureSize {
  // Relative to the resource root, with the extension and without a leading slash. If the root is
  // a std::filesystem::path, joining it to a path that starts with a slash would drop the root.
  // The pointer refers to a string literal, so nobody frees it, and two paths must be compared by
  // their text and not by pointer.
  const char* path;
  int width;
  int height;
};

// Describes one cell of an atlas and not the whole picture, which is why it is a type of its own
// and not a PictureSize. The digits share one cell size, so a number keeps its width when its
// digits change.
struct GlyphSize {
  const char* path;
  // The digit has less room than this, because drawDigitGlyph keeps a margin for the rim and the
  // thickened face. In a 16 x 28 cell the thickening is 1.96 and the rim 1.54, so the margin is
  // 0.98 + 1.54 + 0.5 = 3.02 and the face must fit in about 9.96 x 21.96.
  int glyphWidth;
  int glyphHeight;
  // The order matters: ':' follows '9' in ASCII, so a lookup by character code minus '0' gives 0
  // to 9 for the digits and 10 for the last cell.
  const char* glyphs;  // left to right, starting at '0'
};

// The first 29 rows repeat, in the same order, the paths and sizes that addHudArt registers.
// Hud.cpp does not read this table, so a new size or path has to be changed in both places, and
// another animal type in its loop needs another row here. Numbered files are written out one by
// one because the numbers can have gaps: the game_bg files are 1, 2, 4 and 5. Some rows are .jpg,
// so code that reads the sizes back must handle both formats. drawFinger ignores the size it is
// given, so changing that row and its registration changes the canvas but not the drawn hand.
inline constexpr PictureSize kPlayScreenPictures[] = {
    {"UI/GameUI/game_top_bg.png", 320, 116},
    {"UI/GameUI/game_sun.png", 150, 150},
    {"UI/GameUI/main_btn_pause.png", 64, 64},
    {"UI/GameUI/game_score.png", 64, 64},
    {"UI/GameUI/game_jelly.png", 64, 64},
    {"UI/GameUI/game_skull.png", 64, 64},
    {"UI/GameUI/game_item.png", 64, 64},
    {"UI/GameUI/game_kong.png", 64, 64},
    {"UI/GameUI/game_animal_1.png", 100, 100},
    {"UI/GameUI/game_animal_2.png", 100, 100},
    {"UI/GameUI/game_animal_3.png", 100, 100},
    {"UI/GameUI/game_animal_4.png", 100, 100},
    {"UI/GameUI/game_animal_5.png", 100, 100},
    {"UI/GameUI/main_schedule_down.png", 100, 22},
    {"UI/GameUI/main_schedule.png", 100, 22},
    {"UI/GameUI/main_schedule_top.png", 30, 30},
    {"UI/GameUI/main_star.png", 34, 34},
    {"UI/GameUI/main_star_down.png", 34, 34},
    {"UI/GameUI/main_star_won.png", 40, 40},
    {"UI/GameUI/skill_1.png", 120, 120},
    {"UI/GameUI/skill_2.png", 120, 120},
    {"UI/GameUI/skill_3.png", 120, 120},
    {"UI/imgLastHurrahSplash.png", 640, 240},
    {"UI/finger.png", 100, 120},
    {"UI/GameUI/charTutorialMsg.png", 600, 240},
    {"UI/GameUI/charTutorialPet.png", 160, 180},
    {"UI/white_bg.png", 64, 64},
    {"UI/light_mask.png", 128, 128},
    {"UI/light_mask_bottom.png", 72, 128},
    {"xian.png", 100, 40},
    {"eff/halo.png", 160, 160},
    {"eff/arrows/arrows1.png", 180, 180},
    {"eff/arrows/arrows2.png", 180, 180},
    {"eff/arrows/arrows3.png", 180, 180},
    {"eff/arrows/arrows4.png", 180, 180},
    {"eff/arrows/arrows5.png", 180, 180},
    {"eff/arrows/arrows6.png", 180, 180},
    {"eff/arrows/arrows7.png", 180, 180},
    {"eff/arrows/arrows8.png", 180, 180},
    {"eff/arrows/arrows9.png", 180, 180},
    {"eff/arrows/arrows10.png", 180, 180},
    {"eff/diffusion/diffusion_1_1.png", 160, 64},
    {"eff/diffusion/diffusion.png", 920, 90},
    {"eff/diffusion1/diffusion_1.png", 298, 298},
    {"eff/diffusion1/diffusion_2.png", 298, 298},
    {"eff/diffusion1/diffusion_3.png", 298, 298},
    {"eff/diffusion1/diffusion_4.png", 298, 298},
    {"eff/diffusion1/diffusion_5.png", 298, 298},
    {"eff/diffusion1/diffusion_6.png", 298, 298},
    {"eff/diffusion1/diffusion_7.png", 298, 298},
    {"eff/diffusion1/diffusion_8.png", 298, 298},
    {"eff/diffusion1/diffusion_9.png", 298, 298},
    {"eff/diffusion1/diffusion_10.png", 298, 298},
    {"eff/diffusion1/diffusion_11.png", 298, 298},
    {"eff/change/change_1.png", 130, 130},
    {"eff/change/change_2.png", 130, 130},
    {"eff/change/change_3.png", 130, 130},
    {"eff/change/change_4.png", 130, 130},
    {"eff/change/change_5.png", 130, 130},
    {"eff/change/change_6.png", 130, 130},
    {"eff/change/change_7.png", 130, 130},
    {"eff/change/change_8.png", 130, 130},
    {"eff/change/change_9.png", 130, 130},
    {"eff/change/change_10.png", 130, 130},
    {"eff/change/change_11.png", 130, 130},
    {"eff/mud/mud_1.png", 171, 171},
    {"eff/mud/mud_2.png", 171, 171},
    {"eff/mud/mud_3.png", 171, 171},
    {"eff/mud/mud_4.png", 171, 171},
    {"eff/mud/mud_5.png", 171, 171},
    {"eff/mud/mud_6.png", 171, 171},
    {"eff/mud/mud_7.png", 171, 171},
    {"eff/mud/mud.png", 56, 56},
    {"eff/shock.png", 64, 64},
    {"eff/createshock/shock_1.png", 188, 188},
    {"eff/createshock/shock_2.png", 188, 188},
    {"eff/createshock/shock_3.png", 188, 188},
    {"eff/createshock/shock_4.png", 188, 188},
    {"eff/createshock/shock_5.png", 188, 188},
    {"eff/createshock/shock_6.png", 188, 188},
    {"eff/createshock/shock_7.png", 188, 188},
    {"eff/createshock/shock_8.png", 188, 188},
    {"eff/createshock/shock_9.png", 188, 188},
    {"eff/createshock/shock_10.png", 188, 188},
    {"eff/createshock/shock_11.png", 188, 188},
    {"eff/createshock/shock_12.png", 188, 188},
    {"eff/createshock/shock_13.png", 188, 188},
    {"eff/Color/Color_1.png", 150, 150},
    {"eff/Color/Color_2.png", 150, 150},
    {"eff/Color/Color_3.png", 150, 150},
    {"eff/Color/Color_4.png", 150, 150},
    {"eff/Color/Color_5.png", 150, 150},
    {"eff/Color/Color_6.png", 150, 150},
    {"eff/Color/Color_7.png", 150, 150},
    {"eff/Color/Color_8.png", 150, 150},
    {"eff/Color/Color_9.png", 150, 150},
    {"eff/Color/Color_10.png", 150, 150},
    {"eff/Color/Color_11.png", 150, 150},
    {"eff/Color/Color_12.png", 150, 150},
    {"eff/Color/Color_13.png", 150, 150},
    {"UI/layer_bg.jpg", 720, 1280},
    {"UI/big_panel.png", 620, 900},
    {"UI/panel.png", 560, 720},
    {"UI/tensile_panel.png", 96, 96},
    {"UI/star.png", 40, 40},
    {"UI/PauseUI/Stars.png", 32, 32},
    {"UI/PauseUI/pause_level_type.png", 130, 130},
    {"UI/LevelStartUI/level_icon1_100.png", 130, 130},
    {"UI/LevelStartUI/level_icon_100.png", 90, 90},
    {"UI/LevelStartUI/level_icon1_101.png", 130, 130},
    {"UI/LevelStartUI/level_icon_101.png", 90, 90},
    {"UI/LevelStartUI/level_icon1_102.png", 130, 130},
    {"UI/LevelStartUI/level_icon_102.png", 90, 90},
    {"UI/LevelStartUI/level_icon1_103.png", 130, 130},
    {"UI/LevelStartUI/level_icon_103.png", 90, 90},
    {"UI/LevelStartUI/level_icon1_104.png", 130, 130},
    {"UI/LevelStartUI/level_icon_104.png", 90, 90},
    {"UI/LevelStartUI/level_icon1_105.png", 130, 130},
    {"UI/LevelStartUI/level_icon_105.png", 90, 90},
    {"UI/PauseUI/light_1.png", 640, 640},
    {"UI/PauseUI/light_2.png", 640, 640},
    {"UI/PauseUI/light.png", 420, 420},
    {"UI/PauseUI/win_title.png", 380, 120},
    {"UI/PauseUI/pause_title.png", 380, 120},
    {"UI/LevelStartUI/level_star1_1.png", 150, 150},
    {"UI/LevelStartUI/level_star1_2.png", 150, 150},
    {"UI/LevelStartUI/level_star2_1.png", 150, 150},
    {"UI/LevelStartUI/level_star2_2.png", 150, 150},
    {"UI/LevelStartUI/level_star3_1.png", 150, 150},
    {"UI/LevelStartUI/level_star3_2.png", 150, 150},
    {"UI/LevelStartUI/level_score_star.png", 76, 76},
    {"UI/PauseUI/pause_back.png", 130, 130},
    {"UI/PauseUI/pause_refresh.png", 130, 130},
    {"UI/PauseUI/pause_next.png", 130, 130},
    {"UI/PauseUI/pause_next2.png", 130, 130},
    {"UI/PauseUI/main_font_continue.png", 600, 170},
    {"UI/PauseUI/main_btn_line3.png", 420, 130},
    {"UI/PauseUI/main_btn_over.png", 420, 130},
    {"UI/PauseUI/music.png", 90, 90},
    {"UI/PauseUI/sound.png", 90, 90},
    {"UI/PauseUI/pause_progress_1.png", 320, 34},
    {"UI/PauseUI/pause_progress_2.png", 320, 34},
    {"UI/PauseUI/pause_progress_3.png", 56, 56},
    {"UI/GameUI/game_bg_1.jpg", 720, 1280},
    {"UI/GameUI/game_bg_2.jpg", 720, 1280},
    {"UI/GameUI/game_bg_4.jpg", 720, 1280},
    {"UI/GameUI/game_bg_5.jpg", 720, 1280},
    {"UI/GameUI/game_cloud.png", 720, 240},
};

// These rows mirror the four addDigits calls at the end of addHudArt and must change with them.
// The last glyph is listed as ':' in every row, but what is drawn there depends on the atlas
// style: a times sign in game_num_2, a slash in main_num_2 and a colon in the other two. Text that
// looks up glyphs by these characters therefore needs "12:30" to show 12/30 with main_num_2.
inline constexpr GlyphSize kPlayScreenDigitAtlases[] = {
    {"UI/GameUI/game_num_2.png", 16, 28, "0123456789:"},
    {"UI/GameUI/main_num_2.png", 18, 28, "0123456789:"},
    {"UI/main_num_1.png", 26, 36, "0123456789:"},
    {"UI/TopUI/live_num_time.png", 40, 54, "0123456789:"},
};

// Generated text files (particle definitions); their texture is listed with the pictures.
inline constexpr const char* kPlayScreenTextFiles[] = {"UI/PauseUI/Stars.plist"};

}  // namespace artgen
