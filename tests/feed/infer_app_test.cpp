// The product named by a user agent.

#include <gtest/gtest.h>

#include <string>

#include "feed/feed.h"

namespace {

struct Agent {
  const char* name;
  std::string userAgent, want;
};

class InferApp : public ::testing::TestWithParam<Agent> {};

TEST_P(InferApp, NamesTheProduct) {
  EXPECT_EQ(feed::inferApp(GetParam().userAgent), GetParam().want) << GetParam().userAgent;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InferApp,
    ::testing::Values(Agent{"ThisProgram", "tamrivo/1.0.4", "calendar"},
                      Agent{"ThisProgramAnyCase", "Tamrivo/1.0.4 (Linux)", "calendar"},
                      Agent{"CalendarWord", "MyCalendar/2.0", "calendar"},
                      Agent{"AppSuffixDropped", "desktop-app/1.0", "desktop"},
                      Agent{"LowerCased", "Notes-App/3.1", "notes"},
                      Agent{"NoSlash", "reader", "reader"},
                      Agent{"NothingBeforeSlash", "/1.0", "unknown"},
                      Agent{"OnlySuffix", "-app/1.0", "unknown"}, Agent{"Empty", "", "unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
