/*
 * Checks the text built for notifications, the process-wide identity, and what is logged when a
 * toast cannot be delivered. The tests of built text need no setup. The last two change state that
 * outlives them: Init fixes the identity once, and the bus address put into the environment is not
 * restored, so tests added after them inherit both.
 */
#include "notify/notify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "notify/delivery.h"

namespace {

TEST(ToastXML, DocumentByteForByte) {
  EXPECT_EQ(notify::buildToastXML("Tamrivo", "Call <Dana> & \"Avi\" 'now'", "/opt/t/appicon.png"),
            "<toast duration=\"long\">\n"
            "  <visual>\n"
            "    <binding template=\"ToastGeneric\">\n"
            "      <image placement=\"appLogoOverride\" src=\"/opt/t/appicon.png\"/>\n"
            "      <text>Tamrivo</text>\n"
            "      <text>Call &lt;Dana&gt; &amp; &#34;Avi&#34; &#39;now&#39;</text>\n"
            "    </binding>\n"
            "  </visual>\n"
            "  <audio src=\"ms-winsoundevent:Notification.Default\"/>\n"
            "</toast>");
}

// An empty icon path drops the image element but keeps its line: six spaces of indentation, then
// the line break.
TEST(ToastXML, NoIconLeavesSixSpacesAndLineBreaksPass) {
  auto doc = notify::buildToastXML("a\nb", "תזכורת", "");
  EXPECT_NE(doc.find("\n      \n      <text>a\nb</text>\n      <text>תזכורת</text>\n"),
            std::string::npos);
  EXPECT_EQ(doc.back(), '>');
}

// Quotes become &quot; and &apos; here, whereas the toast document uses &#34; and &#39;.
TEST(NotificationBody, ReminderTitleIsEscapedForTheMarkupBody) {
  EXPECT_EQ(notify::bodyMarkup("<b>Call</b> Dana & \"Avi\" 'now' שלום"),
            "&lt;b&gt;Call&lt;/b&gt; Dana &amp; &quot;Avi&quot; &apos;now&apos; שלום");
}

TEST(NotifyInit, FirstCallWinsAndBlanksGiveTheDefault) {
  // One process, one identity: this is the only test that calls Init.
  notify::Init("   ", "  /nowhere/icon.png ");
  EXPECT_EQ(notify::Identity(), "Desktop App");
  EXPECT_EQ(notify::IconPath(), "/nowhere/icon.png");
  notify::Init("Tamrivo", "");
  EXPECT_EQ(notify::Identity(), "Desktop App");
}

TEST(NotifyToast, WithoutANotificationServiceIsOneLoggedLine) {
  // A session bus that is not there: the toast cannot be delivered.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tamrivo-test-bus", 1);
  testing::internal::CaptureStderr();
  notify::Toast("Tamrivo", "", "Tamrivo", "text");
  auto err = testing::internal::GetCapturedStderr();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // newline count then rules out a second line.
  EXPECT_EQ(err.rfind("notify toast: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
