#pragma once

// An App started on a fresh configuration folder with its store open, and
// bound calls through the one dispatcher.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app.h"
#include "app/dispatch.h"
#include "shell/headless_context.h"
#include "support/temp_dir.h"

class AppWithStore : public testing::Test {
 protected:
  void SetUp() override {
    app = app::NewApp({.configRoot = dir.path()});
    app->startup(&ctx);
    ASSERT_NE(app->store(), nullptr);
  }
  void TearDown() override { app->shutdown(); }
  tamrivo::Result<nlohmann::json> call(const std::string& method,
                                       nlohmann::json args = nlohmann::json::array()) {
    return app::Dispatch(*app, method, args);
  }
  std::filesystem::path db() const { return dir.path() / "Tamrivo" / "tamrivo.db"; }

  testsupport::TempDir dir;
  shell::HeadlessContext ctx;
  std::unique_ptr<app::App> app;
};
