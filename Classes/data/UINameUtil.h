// The texts of the guided tutorial, "CSV/Tutorial.csv": key in column 0, text in column 1, every
// line a row. When a key appears twice the first row wins.
//
//   UINameUtil::sharedUINameUtil()->initData();          // once, by the title screen
//   std::string text = UINameUtil::sharedUINameUtil()->getUIName("tutorial_1_1");
#pragma once

#include <map>
#include <string>

#include "data/HCSVFile.h"

class UINameUtil {
 public:
  static UINameUtil* sharedUINameUtil();
  // Loads the table unless already loaded.
  void initData();
  // The text for `key`, or "" when the key is absent.
  std::string getUIName(const std::string& key) const;

  // The game uses the shared instance; a separate one reads the table afresh (tests).
  UINameUtil() = default;

 private:
  bool loaded_ = false;
  HCSVFile reader_;
  std::map<std::string, std::string> names_;
};
