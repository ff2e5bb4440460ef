// The pictures of the level start dialogs, the start banner, the boost unlock
// popup and the boost guide, with the sizes the dialogs lay them out with. The start dialogs
// module draws exactly these; the art test walks them in the generated resources.
//
// Sizes that the dialogs' layout depends on: a boost icon is 150 x 160, so its count plate
// (at its top edge) meets the owned count 10 points above the icon row; the finger's tip is its
// top-left corner, where the guide anchors it.
#pragma once

#include "ArtCatalog.h"

namespace artgen {

inline constexpr PictureSize kStartDialogPictures[] = {
    {"UI/LevelStartUI/level_btn_start.png", 280, 100},
    {"UI/LevelStartUI/lv.png", 130, 64},
    {"UI/UnlockUI/prop_1.png", 150, 160},
    {"UI/UnlockUI/prop_2.png", 150, 160},
    {"UI/UnlockUI/prop_3.png", 150, 160},
    {"UI/UnlockUI/prop_1_1.png", 150, 160},
    {"UI/UnlockUI/prop_2_1.png", 150, 160},
    {"UI/UnlockUI/prop_3_1.png", 150, 160},
    {"UI/UnlockUI/prop_name_1.png", 320, 70},
    {"UI/UnlockUI/prop_name_2.png", 320, 70},
    {"UI/UnlockUI/prop_name_3.png", 320, 70},
    {"UI/LevelStartUI/level_num_bottom.png", 64, 40},
    {"UI/LevelStartUI/level_num_bottom_1.png", 64, 40},
    {"UI/LevelStartUI/level_num_bottom_2.png", 64, 40},
    {"UI/LevelStartUI/level_btn_buy.png", 170, 70},
    {"UI/LevelStartUI/level_btn_buy_1.png", 170, 70},
    {"UI/LevelStartUI/level_prop_frame.png", 150, 160},
    {"UI/LevelStartUI/level_prop_select.png", 60, 60},
    {"UI/LevelStartUI/pet_strip.png", 720, 200},
    {"UI/LevelStartUI/pet.png", 200, 200},
    {"UI/LevelStartUI/pet1.png", 210, 180},
    {"UI/UnlockUI/un_title_item.png", 340, 70},
    {"UI/UnlockUI/unlock_btn_continue.png", 300, 100},
    {"UI/UnlockUI/finger.png", 90, 110},
};

// Pictures the map's new-area popup shows as well: the start dialogs module draws them only when
// no module before it has (so screens built side by side never define one twice). The close
// button, the coin and the price digits come from the shop module, which draws the pictures
// screens share.
inline constexpr PictureSize kStartDialogSharedPictures[] = {
    {"UI/UnlockUI/un_title_bottom.png", 500, 110},
    {"UI/UnlockUI/unlock_light.png", 400, 400},
};

}  // namespace artgen
