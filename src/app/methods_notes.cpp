// Bound methods over the notes of the store.

#include "app/binding.h"

namespace app {
namespace {

// Fills in the Gregorian date when `gy` is 0. Only the year is tested: a
// non-zero year comes with a Gregorian date the page trusts.
Result<store::Note> upsertNote(store::Store& st, store::Note note) {
  if (note.gy == 0) {
    auto g = hebdate::JewishToGregorian(note.hy, note.hm, note.hd);
    if (!g) return std::unexpected(g.error());
    note.gy = g->year;
    note.gm = g->month;
    note.gd = g->day;
  }
  return st.UpsertNote(note);
}

}  // namespace

void registerNoteMethods(MethodTable& t) {
  t.addStore("UpsertNote", &upsertNote, {"note"});
  t.addStore("DeleteNote", &store::Store::DeleteNote, {"id"});
  t.addStore("ListNotesForDay", &store::Store::ListNotesForDay, {"year", "month", "day"});
  t.addStore("ListNotesForMonth", &store::Store::ListNotesForMonth, {"year", "month"});
  t.addStore("ListNotesForYear", &store::Store::ListNotesForYear, {"year"});
  t.addStore("ListAllNotes", &store::Store::ListAllNotes);
  t.addStore("SearchNotes", &store::Store::SearchNotes, {"query"});
}

}  // namespace app
