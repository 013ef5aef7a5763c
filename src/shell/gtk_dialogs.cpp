// The window's small modal dialogs beside the save dialog: a yes/no question,
// and where the save dialog opens.

#include <glib.h>

#include "shell/gtk_context.h"

namespace shell {

bool GtkContext::Confirm(const Question& question) {
  auto answer = waitForMain([this, q = question]() -> std::optional<std::string> {
    if (ending_ || !runConfirmOnMain(q)) return std::nullopt;
    return std::string("yes");
  });
  return answer.has_value();
}

bool GtkContext::runConfirmOnMain(const Question& question) {
  GtkWidget* dialog = gtk_message_dialog_new(
      window_, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s", question.text.c_str());
  gtk_widget_set_direction(dialog, question.rightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), question.no.c_str(), GTK_RESPONSE_NO,
                         question.yes.c_str(), GTK_RESPONSE_YES, nullptr);
  // Replacing a file cannot be undone, so Enter keeps it.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_NO);
  ModalScope running(*this, [dialog] { gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_NO); });
  const bool yes = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_YES;
  gtk_widget_destroy(dialog);
  return yes;
}

// The user's Documents folder, else the home folder.
std::string GtkContext::saveDialogFolder() {
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  if (documents && g_file_test(documents, G_FILE_TEST_IS_DIR)) return documents;
  return g_get_home_dir();
}

}  // namespace shell
