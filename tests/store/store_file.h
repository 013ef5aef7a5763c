#pragma once

// A store opened on a real database file in a fresh folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "store/store.h"
#include "support/temp_dir.h"

namespace testsupport {

class StoreOnFile : public testing::Test {
 protected:
  void SetUp() override {
    auto s = store::Store::Open(file);
    ASSERT_TRUE(s) << s.error().message;
    store = std::move(*s);
  }
  TempDir dir;
  std::filesystem::path file = dir.path() / "tamrivo.db";
  std::unique_ptr<store::Store> store;
};

}  // namespace testsupport
