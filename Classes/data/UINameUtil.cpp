/*
 * Loads a two-column table into a map once and answers lookups from it; before initData every key
 * reads as empty.
 */
#include "data/UINameUtil.h"

UINameUtil* UINameUtil::sharedUINameUtil() {
  static UINameUtil* instance = new UINameUtil();
  return instance;
}

void UINameUtil::initData() {
  if (loaded_) return;
  loaded_ = true;
  reader_.openFile("CSV/Tutorial.csv");
  // emplace leaves an existing key alone, which makes the first row win.
  for (int r = 0; r < reader_.getRowCount(); ++r)
    names_.emplace(reader_.getData(r, 0), reader_.getData(r, 1));
}

std::string UINameUtil::getUIName(const std::string& key) const {
  auto found = names_.find(key);
  return found == names_.end() ? std::string() : found->second;
}
