// MapPageLoader: decodes the map's next page pictures on a worker thread before the scroll
// reaches them, so building a page on the main thread finds its texture ready instead of
// decoding a 720 x 1280 picture in the middle of a fling; and drops a page's texture when the
// page leaves, so the texture cache holds a few pages rather than all 31. A fling skips pages
// it prefetched: of those it added and no page uses, only the last kKeptUnused stay cached.
// With a backend that shows nothing (headless plays) it decodes nothing.
//
//   loader.prefetch("UI/LevelUI/map/map_7.jpg");   // decoded on the worker, added on the main thread
//   loader.forget("UI/LevelUI/map/map_3.jpg");     // the page left the view
//
// Decoded pixels come back through Director::postToMainThread; a page asked for again (or
// forgotten) before its pixels arrive is not added twice. Destroying the loader (main thread)
// stops the worker and ignores pixels still on their way.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class MapPageLoader {
 public:
  MapPageLoader();
  ~MapPageLoader();
  MapPageLoader(const MapPageLoader&) = delete;
  MapPageLoader& operator=(const MapPageLoader&) = delete;

  void prefetch(const std::string& path);
  void forget(const std::string& path);

  static constexpr std::size_t kKeptUnused = 4;

 private:
  struct Shared;
  void run();
  // Drops the oldest prefetched pages beyond kKeptUnused that no page has taken up.
  void dropSkippedPages();
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};
