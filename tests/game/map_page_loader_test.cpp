// The map's page loader: pages decoded on the worker land in the texture cache, and the ones a
// fling skipped (prefetched, never built) do not pile up there.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "Harness.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "map/LevelScene.h"
#include "map/MapPageLoader.h"

namespace {

// Steps frames (which run what the worker posts) until `path` is cached; false after 10 s.
bool arrives(pc::test::Harness& h, const std::string& path) {
  for (int i = 0; i < 10000; ++i) {
    if (pc::TextureCache::shared().find(path)) return true;
    h.stepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(MapPageLoader, PagesAFlingSkippedAreDroppedAndPagesInUseStay) {
  pc::test::HarnessOptions o;
  o.screenshots = true;  // a backend that draws: the pages' pixels are wanted
  pc::test::Harness h(o);
  pc::TextureCache& cache = pc::TextureCache::shared();
  MapPageLoader loader;
  pc::RefPtr<pc::Texture> built;  // page 0 was built: its sprite holds the texture
  for (int page = 0; page < 10; ++page) {
    loader.prefetch(LevelScene::pagePath(page));
    ASSERT_TRUE(arrives(h, LevelScene::pagePath(page))) << page;
    if (page == 0) built = cache.find(LevelScene::pagePath(0));
    h.stepFrames(1);  // the autorelease pool lets go of the new texture
  }
  std::set<int> cached;
  for (int page = 0; page < 10; ++page)
    if (cache.find(LevelScene::pagePath(page))) cached.insert(page);
  // The last kKeptUnused before the newest, the newest, and the one in use.
  EXPECT_EQ(cached, (std::set<int>{0, 5, 6, 7, 8, 9}));
  static_assert(MapPageLoader::kKeptUnused == 4);
}

TEST(MapPageLoader, ABackendThatShowsNothingGetsNoPagesDecoded) {
  pc::test::Harness h;  // the null renderer
  MapPageLoader loader;
  loader.prefetch(LevelScene::pagePath(3));
  for (int i = 0; i < 50; ++i) {
    h.stepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(pc::TextureCache::shared().find(LevelScene::pagePath(3)), nullptr);
}

}  // namespace
