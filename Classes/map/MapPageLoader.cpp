#include "map/MapPageLoader.h"

#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

struct MapPageLoader::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::string> queue;  // paths waiting for the worker
  bool stopping = false;
  // Main thread only: pages asked for and not yet added, pages added (oldest first), and whether
  // the loader still exists.
  std::set<std::string> wanted;
  std::deque<std::string> added;
  bool alive = true;
};

MapPageLoader::MapPageLoader() : shared_(std::make_shared<Shared>()) {
  worker_ = std::thread([this] { run(); });
}

MapPageLoader::~MapPageLoader() {
  shared_->alive = false;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stopping = true;
    shared_->queue.clear();
  }
  shared_->wake.notify_all();
  worker_.join();
}

void MapPageLoader::prefetch(const std::string& path) {
  // A backend that shows nothing needs no pixels: the page's own load reads its size alone.
  const pc::RenderBackend* backend = pc::Director::shared().renderBackend();
  if (!backend || !backend->needsPixels()) return;
  if (pc::TextureCache::shared().find(path) || shared_->wanted.count(path)) return;
  const std::string full = pc::FileUtils::shared().fullPath(path);
  if (full.empty()) return;  // the page's own load reports it
  dropSkippedPages();
  shared_->wanted.insert(path);
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->queue.push_back(path + '\n' + full);
  }
  shared_->wake.notify_one();
}

void MapPageLoader::forget(const std::string& path) {
  shared_->wanted.erase(path);
  std::erase(shared_->added, path);
  pc::TextureCache::shared().remove(path);
}

void MapPageLoader::dropSkippedPages() {
  pc::TextureCache& cache = pc::TextureCache::shared();
  std::deque<std::string>& added = shared_->added;
  while (added.size() > kKeptUnused) {
    // A page built from it holds the texture too; its leaving forgets it.
    const pc::Texture* texture = cache.find(added.front());
    if (texture && texture->referenceCount() == 1) cache.remove(added.front());
    added.pop_front();
  }
}

void MapPageLoader::run() {
  for (;;) {
    std::string job;
    {
      std::unique_lock<std::mutex> lock(shared_->mutex);
      shared_->wake.wait(lock, [this] { return shared_->stopping || !shared_->queue.empty(); });
      if (shared_->stopping) return;
      job = std::move(shared_->queue.front());
      shared_->queue.pop_front();
    }
    const std::size_t split = job.find('\n');
    std::string path = job.substr(0, split);
    std::string full = job.substr(split + 1);
    auto pixels = std::make_shared<std::vector<uint8_t>>();
    int width = 0, height = 0;
    if (!pc::decodeImagePixels(full, *pixels, width, height, nullptr)) continue;
    pc::Director::shared().postToMainThread([shared = shared_, path, full, pixels, width, height] {
      // Forgotten meanwhile, or already loaded by the page itself: nothing to add.
      if (!shared->alive || !shared->wanted.erase(path) || pc::TextureCache::shared().find(path)) return;
      pc::TextureCache::shared().addDecodedImage(path, full, pixels->data(), width, height);
      shared->added.push_back(path);
    });
  }
}
