// Bound methods over the notes of the store.

#include "app/app.h"
#include "app/binding.h"

namespace app {

Result<store::Note> App::UpsertNote(store::Note note) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  // Only the year is tested: a non-zero year comes with a Gregorian date the page trusts.
  if (note.gy == 0) {
    auto g = hebdate::JewishToGregorian(note.hy, note.hm, note.hd);
    if (!g) return std::unexpected(g.error());
    note.gy = g->year;
    note.gm = g->month;
    note.gd = g->day;
  }
  return (*st)->UpsertNote(note);
}

Status App::DeleteNote(std::int64_t id) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->DeleteNote(id);
}

store::List<store::Note> App::ListNotesForDay(std::int64_t year, std::int64_t month,
                                              std::int64_t day) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListNotesForDay(year, month, day);
}

store::List<store::Note> App::ListNotesForMonth(std::int64_t year, std::int64_t month) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListNotesForMonth(year, month);
}

store::List<store::Note> App::ListNotesForYear(std::int64_t year) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListNotesForYear(year);
}

store::List<store::Note> App::ListAllNotes() {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->ListAllNotes();
}

store::List<store::Note> App::SearchNotes(std::string query) {
  auto st = requireStore();
  if (!st) return std::unexpected(st.error());
  return (*st)->SearchNotes(query);
}

void registerNoteMethods(MethodTable& t) {
  t.add("UpsertNote", &App::UpsertNote, {"note"});
  t.add("DeleteNote", &App::DeleteNote, {"id"});
  t.add("ListNotesForDay", &App::ListNotesForDay, {"year", "month", "day"});
  t.add("ListNotesForMonth", &App::ListNotesForMonth, {"year", "month"});
  t.add("ListNotesForYear", &App::ListNotesForYear, {"year"});
  t.add("ListAllNotes", &App::ListAllNotes);
  t.add("SearchNotes", &App::SearchNotes, {"query"});
}

}  // namespace app
