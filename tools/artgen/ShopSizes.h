// The pictures, digit atlases and generated files of the coin shop and the settings dialog, with
// their sizes: the shop module draws from this list and a test checks the generated resources
// against it.
#pragma once

#include "ArtCatalog.h"

namespace artgen {

inline constexpr PictureSize kShopPictures[] = {
    {"UI/BuyUI/buy_strip_1.png", 570, 120}, {"UI/BuyUI/buy_btn_gold.png", 150, 84},
    {"UI/BuyUI/buy_icon_1.png", 130, 110},  {"UI/BuyUI/buy_icon_2.png", 130, 110},
    {"UI/BuyUI/buy_icon_3.png", 130, 110},  {"UI/BuyUI/buy_icon_4.png", 130, 110},
    {"UI/BuyUI/buy_icon_5.png", 130, 110},  {"UI/BuyUI/buy_discount.png", 96, 66},
    {"UI/BuyUI/gold_coin.png", 40, 40},
};

// Drawn by the dialogs module with the other titles and buttons.
inline constexpr PictureSize kSettingsPictures[] = {
    {"UI/PauseUI/settings_title.png", 380, 120},
    {"UI/BuyUI/buy_font_gold.png", 380, 110},
};

inline constexpr GlyphSize kShopDigitAtlases[] = {
    {"UI/BuyUI/buy_num_discount.png", 17, 24, "0123456789:;"},  // ':' shows '+', ';' shows '%'
};

// Pictures other screens show too (every dialog's close button, the coin, the map's coin button
// and coin digits). The shop module runs last and draws each only when no module before it has,
// so the shop never lacks one and the catalogue never holds two.
inline constexpr PictureSize kSharedPictures[] = {
    {"UI/close_btn.png", 84, 84},
    {"UI/BuyUI/gold_icon.png", 64, 64},
    {"UI/TopUI/level_btn_buy_gold.png", 210, 100},
};
inline constexpr GlyphSize kSharedDigitAtlas = {"UI/TopUI/buy_num.png", 22, 34};

// The price font "UI/BuyUI/buy_font.fnt": its page "UI/BuyUI/buy_font.png" is one row of these
// cells in this order.
inline constexpr PictureSize kPriceCell = {"UI/BuyUI/buy_font.png", 22, 34};
inline constexpr const char* kPriceGlyphs = "$ .0123456789";

inline constexpr const char* kShopTextFiles[] = {"UI/BuyUI/gold.plist", "UI/BuyUI/buy_font.fnt"};

}  // namespace artgen
