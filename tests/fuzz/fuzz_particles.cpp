// Fuzzes the particle-definition reader: the input is "fuzz/burst.plist"; the system it sets up
// then runs for one second of frames, as the game runs a burst.
#include "FuzzSupport.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  static const bool pictureCopied =
      folder.copy(PETCHAIN_FIXTURES_DIR "/engine/render/spark.png", "fuzz/spark.png");
  (void)pictureCopied;
  folder.write("fuzz/burst.plist", data, size);
  if (pc::ParticleSystem* system = pc::ParticleSystem::create("fuzz/burst.plist")) {
    system->resetSystem();
    for (int frame = 0; frame < 60; ++frame) system->update(1 / 60.0f);
  }
  pc::AutoreleasePool::current().drain();
  pc::TextureCache::shared().clear();
  return 0;
}
