// Fuzzes the sprite-sheet reader: the input is "fuzz/sheet.plist", whose picture (when the sheet
// names none) is a real picture beside it, so frames are read and added; the rect and point
// readers get the input's text as well.
#include "FuzzSupport.h"
#include "Plist.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  static const bool pictureCopied =
      folder.copy(PETCHAIN_FIXTURES_DIR "/engine/render/white.png", "fuzz/sheet.png");
  (void)pictureCopied;
  folder.write("fuzz/sheet.plist", data, size);
  pc::SpriteFrameCache& cache = pc::SpriteFrameCache::shared();
  cache.addSheet("fuzz/sheet.plist");
  pc::AutoreleasePool::current().drain();  // the end of the frame, as in the game
  cache.clear();
  pc::TextureCache::shared().clear();

  const std::string text(reinterpret_cast<const char*>(data), size);
  pc::Rect rect;
  pc::Vec2 point;
  pc::plist::parseRect(text, rect);
  pc::plist::parsePoint(text, point);
  return 0;
}
