// Fuzzes the bitmap-font descriptor reader (.fnt text) and the UTF-8 decoding of label text.
#include "BitmapFont.h"
#include "FuzzSupport.h"
#include "engine/core/Ref.h"
#include "engine/render/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto font = pc::parseBitmapFont(text, "fonts/fuzz.fnt", error)) {
    for (std::size_t i = 0; i < text.size();) {
      const uint32_t code = pc::nextCodePoint(text, i);
      font->find(code);
      font->kern(code, 'A');
    }
  } else {
    for (std::size_t i = 0; i < text.size();) pc::nextCodePoint(text, i);
  }
  pc::AutoreleasePool::current().drain();  // the end of the frame, as in the game
  pc::TextureCache::shared().clear();
  return 0;
}
