// The window's dialogs on a real GTK main loop (a private Xvfb): asked from a
// worker thread as the bound calls ask them, answered here as a user would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "shell/gtk_context.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// An X server of the test's own, gone with it.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    // Xvfb picks a free display and writes its number to the pipe.
    int ready[2];
    if (pipe(ready) != 0) return;
    const std::string fd = std::to_string(ready[1]);
    pid_ = fork();
    if (pid_ == 0) {
      // Not on the test's output: ctest waits for every holder of that pipe.
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 1);
      dup2(null, 2);
      close(ready[0]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
             "1024x768x24", nullptr);
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty())
      stop();
    else
      setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  ~PrivateDisplay() { stop(); }
  bool ok() const { return pid_ > 0; }

 private:
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  pid_t pid_ = -1;
};

// The first toplevel of `type` on screen, or null.
GtkWidget* findToplevel(GType type) {
  GList* all = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* l = all; l && !found; l = l->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(l->data, type) && gtk_widget_get_visible(GTK_WIDGET(l->data)))
      found = GTK_WIDGET(l->data);
  g_list_free(all);
  return found;
}

// Runs `ask` on a worker thread while the main loop runs; `answer` is called
// on the main loop with the dialog of `type` once it is shown, again until it
// answers true (a dialog may still be loading its folder).
void askFromWorker(std::function<void()> ask, GType type, std::function<bool(GtkWidget*)> answer) {
  struct Poll {
    GType type;
    std::function<bool(GtkWidget*)> answer;
    int ticks = 0;
    bool removed = false;
  } poll{type, std::move(answer)};
  const guint source = g_timeout_add(
      20,
      [](gpointer p) -> gboolean {
        auto* poll = static_cast<Poll*>(p);
        if (GtkWidget* d = findToplevel(poll->type); d && poll->answer(d)) {
          poll->removed = true;
          return G_SOURCE_REMOVE;
        }
        if (++poll->ticks > 250) {
          ADD_FAILURE() << "no dialog appeared";
          poll->removed = true;
          return G_SOURCE_REMOVE;
        }
        return G_SOURCE_CONTINUE;
      },
      &poll);
  std::jthread worker([&] {
    ask();
    g_idle_add(
        [](gpointer) -> gboolean {
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        },
        nullptr);
  });
  gtk_main();
  worker.join();
  // Still polling only when the question never reached the screen.
  if (!poll.removed) g_source_remove(source);
}

class GtkDialogs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The Documents folder comes from the user's folder settings.
    fs::create_directories(documents);
    fs::create_directories(config.path());
    std::ofstream(config.path() / "user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"" << documents.string() << "\"\n";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("GTK_USE_PORTAL", "0", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    display = new PrivateDisplay;
    if (display->ok() && gtk_init_check(nullptr, nullptr)) {
      window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
      ctx = new shell::GtkContext(GTK_WINDOW(window), nullptr, hooks);
    }
  }
  static void TearDownTestSuite() {
    delete ctx;
    if (window) gtk_widget_destroy(window);
    delete display;
  }
  void SetUp() override {
    if (!ctx) GTEST_SKIP() << "no X server";
  }
  static inline testsupport::TempDir config;
  static inline fs::path documents = config.path() / "מסמכים";
  static inline PrivateDisplay* display = nullptr;
  static inline GtkWidget* window = nullptr;
  static inline shell::Hooks hooks;
  static inline shell::GtkContext* ctx = nullptr;
};

// The labels of the dialog's "no" and "yes" buttons.
std::vector<std::string> buttonLabels(GtkWidget* dialog) {
  std::vector<std::string> labels;
  for (GtkResponseType r : {GTK_RESPONSE_NO, GTK_RESPONSE_YES}) {
    GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), r);
    labels.emplace_back(b ? gtk_button_get_label(GTK_BUTTON(b)) : "");
  }
  return labels;
}

TEST_F(GtkDialogs, ConfirmShowsTheQuestionAndAnswersOnlyAnExplicitYes) {
  const shell::Question hebrew{
      .text = "הקובץ a.pdf כבר קיים. להחליף אותו?", .yes = "כן", .no = "לא", .rightToLeft = true};
  const shell::Question english{
      .text = "The file a.pdf already exists. Replace it?", .yes = "Yes", .no = "No"};
  struct Case {
    const shell::Question& question;
    GtkResponseType response;
    bool expected;
  };
  for (const Case& c :
       {Case{hebrew, GTK_RESPONSE_YES, true}, Case{hebrew, GTK_RESPONSE_NO, false},
        Case{hebrew, GTK_RESPONSE_DELETE_EVENT, false}, Case{english, GTK_RESPONSE_YES, true}}) {
    SCOPED_TRACE(c.question.text + " " + std::to_string(c.response));
    std::optional<bool> answer;
    std::string shown;
    std::vector<std::string> buttons;
    GtkTextDirection direction = GTK_TEXT_DIR_NONE;
    askFromWorker([&] { answer = ctx->Confirm(c.question); }, GTK_TYPE_MESSAGE_DIALOG,
                  [&](GtkWidget* d) {
                    g_autofree char* text = nullptr;
                    g_object_get(d, "text", &text, nullptr);
                    shown = text ? text : "";
                    buttons = buttonLabels(d);
                    direction = gtk_widget_get_direction(d);
                    gtk_dialog_response(GTK_DIALOG(d), c.response);
                    return true;
                  });
    EXPECT_EQ(shown, c.question.text);
    EXPECT_EQ(buttons, (std::vector<std::string>{c.question.no, c.question.yes}));
    EXPECT_EQ(direction, c.question.rightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
    EXPECT_EQ(answer, c.expected);
  }
}

TEST_F(GtkDialogs, SaveDialogOpensInDocumentsWithTheProposedNameAndFilter) {
  std::optional<std::string> answer = "not asked";
  std::string title, name, folder, filter;
  int looks = 0;
  askFromWorker(
      [&] {
        answer = ctx->SaveFileDialog({.title = "שמירת לוח PDF",
                                      .defaultFilename = "לוח.pdf",
                                      .filterName = "PDF",
                                      .filterPattern = "*.pdf"});
      },
      GTK_TYPE_FILE_CHOOSER_DIALOG,
      [&](GtkWidget* d) {
        title = gtk_window_get_title(GTK_WINDOW(d));
        g_autofree char* n = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(d));
        g_autofree char* f = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(d));
        name = n ? n : "";
        folder = f ? f : "";
        if (folder.empty() && ++looks < 100) return false;
        if (GtkFileFilter* ff = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(d)))
          filter = gtk_file_filter_get_name(ff);
        gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
        return true;
      });
  EXPECT_EQ(title, "שמירת לוח PDF");
  EXPECT_EQ(name, "לוח.pdf");
  EXPECT_EQ(folder, documents.string());
  EXPECT_EQ(filter, "PDF");
  EXPECT_EQ(answer, std::nullopt);
}

}  // namespace
