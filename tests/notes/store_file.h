#pragma once

// A store opened on a real database file in a fresh folder.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "notes/store.h"
#include "support/temp_dir.h"

namespace testsupport {

class StoreOnFile : public testing::Test {
 protected:
  void SetUp() override {
    auto s = notes::Store::Open(file);
    ASSERT_TRUE(s) << s.error().message;
    store = std::move(*s);
  }
  TempDir dir;
  std::filesystem::path file = dir.path() / "tamrivo.db";
  std::unique_ptr<notes::Store> store;
};

}  // namespace testsupport
