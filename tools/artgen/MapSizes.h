// The pictures, sheet frames and digit atlases of the title screen, the map and its dialogs,
// with the sizes the game lays them out with: the title and map modules draw them at these
// sizes, and a test walks the generated resources.
// The map's small pictures are frames of one sheet, named by their paths; the rest are files.
// The pictures the map shares with the coin shop (the coin button, its digits, the flying coin,
// the close button) are the shop module's (ShopSizes.h).
//
//   for (const artgen::PictureSize& p : artgen::kMapPictures) expectPicture(p.path, p.width, p.height);
#pragma once

#include "ArtCatalog.h"

namespace artgen {

inline constexpr const char* kLevelUiSheetPath = "UI/LevelUI/level_ui.plist";

// Frames of kLevelUiSheetPath. Level buttons and locks are 160 x 160: the map places the
// marker and the unlock animation with a fixed half size of 80.
inline constexpr PictureSize kMapSheetFrames[] = {
    {"UI/LevelUI/level_on_1.png", 160, 160},         {"UI/LevelUI/level_on_2.png", 160, 160},
    {"UI/LevelUI/level_lock.png", 160, 160},         {"UI/LevelUI/level_star_0.png", 150, 56},
    {"UI/LevelUI/level_star_1.png", 150, 56},        {"UI/LevelUI/level_star_2.png", 150, 56},
    {"UI/LevelUI/level_star_3.png", 150, 56},        {"UI/LevelUI/level_you.png", 100, 130},
    {"UI/LevelUI/map_title.png", 720, 160},          {"UI/LevelUI/level_big_lock.png", 260, 220},
    {"UI/LevelUI/level_big_unlock.png", 260, 220},   {"UI/LevelUI/map_tip_bottom.png", 240, 84},
    {"UI/LevelUI/map_tip_star_bottom.png", 240, 84}, {"UI/LevelUI/map_btn_unlock.png", 160, 64},
    {"UI/LevelUI/map_btn_star.png", 200, 100},       {"UI/UnlockUI/unlock_txt.png", 180, 56},
};

inline constexpr PictureSize kMapPictures[] = {
    {"UI/LevelUI/cloud_left.png", 150, 640},
    {"UI/LevelUI/cloud_rigth.png", 150, 640},
    {"UI/LevelUI/map_btn_setting.png", 110, 110},
    {"UI/LevelUI/star_panel.png", 630, 840},
    {"UI/TopUI/level_lives_bg.png", 460, 100},
    {"UI/TopUI/level_lives_1.png", 40, 40},
    {"UI/TopUI/level_lives_2.png", 40, 40},
    {"UI/TopUI/level_big_lives_1.png", 150, 150},
    {"UI/TopUI/level_big_lives_2.png", 150, 150},
    {"UI/TopUI/level_big_lives_3.png", 150, 150},
    {"UI/TopUI/level_btn_buy_live.png", 70, 70},
    {"UI/BuyUI/buy_strip_2.png", 500, 190},
    {"UI/BuyUI/buy_icon_lives.png", 200, 160},
    {"UI/BuyUI/buy_font_lives.png", 340, 70},
    {"UI/BuyUI/buy_btn_lives.png", 300, 110},
    {"UI/BuyUI/buy_font_life.png", 200, 46},
    {"UI/BuyUI/buy_chicken.png", 170, 170},
    {"UI/UnlockUI/map_unlock_panel.png", 480, 420},
    {"UI/UnlockUI/skip_btn.png", 280, 100},
    {"UI/UnlockUI/un_title_bottom.png", 460, 110},
    {"UI/UnlockUI/un_title_ares.png", 360, 70},
    {"UI/UnlockUI/unlock_light.png", 420, 420},
    {"UI/UnlockUI/unlock_btn_go.png", 240, 100},
    {"UI/PauseUI/pet_1.png", 130, 130},
    {"UI/PauseUI/pet_2.png", 130, 130},
};

inline constexpr GlyphSize kMapDigitAtlases[] = {
    {"UI/LevelUI/map_level_num.png", 36, 50},
    {"UI/LevelUI/font_star.png", 20, 30},
    {"UI/UnlockUI/star_font.png", 30, 48},
};

// The title screen's pictures; each pet folder 1..3 holds frames 1..10 of 240 x 240.
inline constexpr PictureSize kTitlePictures[] = {
    {"UI/MainUI/main_bg.jpg", 720, 1280},  {"UI/MainUI/grass2.png", 720, 240},
    {"UI/MainUI/logo.png", 600, 280},      {"UI/MainUI/main_play.png", 240, 240},
    {"UI/MainUI/main_more.png", 120, 120}, {"UI/MainUI/main_share.png", 110, 110},
    {"UI/MainUI/main_like.png", 110, 110}, {"UI/MainUI/rain.png", 16, 16},
};
inline constexpr int kTitlePetFolders = 3, kTitlePetFrames = 10, kTitlePetSize = 240;
inline constexpr int kMapPageCount = 31;  // "UI/LevelUI/map/map_%d.jpg" 1..30, map_31.png; 720 x 1280

}  // namespace artgen
