// Shared set-up of the data tests: a temporary resource folder searched alone (files written
// into it by the test), the fixture levels, a fresh settings store, and captured log lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"

namespace data_test {

inline const std::string kFixtures = std::string(PETCHAIN_FIXTURES_DIR) + "/data";

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::FileUtils::shared().setFixtureFolder("");
    pc::FileUtils::shared().setSearchFolders({folder_.path(), kFixtures, PETCHAIN_AUTHORED_DIR});
    pc::Settings::shared().open(folder_.file("settings.db"));
  }
  void TearDown() override {
    pc::Settings::shared().close();
    pc::FileUtils::shared().setSearchFolders({PETCHAIN_GENERATED_DIR, PETCHAIN_AUTHORED_DIR});
  }

  // Writes `text` as resource `name` ("JSON/level_0042.json") of the temporary folder.
  void writeResource(const std::string& name, const std::string& text) {
    std::filesystem::path path = std::filesystem::path(folder_.path()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  bool logged(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  pc::test::TempFolder folder_{"data"};
  std::vector<std::string> lines_;
  pc::LogCapture capture_{[this](const std::string& line) { lines_.push_back(line); }};
};

}  // namespace data_test
