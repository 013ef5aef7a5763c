// Bound methods over the notes of the store.

#include "app/binding.h"

namespace app {
namespace {

// Fills in the Gregorian date when `Gy` is 0. Only the year is tested: a
// non-zero year comes with a Gregorian date the page trusts.
Result<store::Note> upsertNote(store::Store& st, store::Note note) {
  if (note.Gy == 0) {
    auto g = hebdate::JewishToGregorian(note.Hy, note.Hm, note.Hd);
    if (!g) return std::unexpected(g.error());
    note.Gy = g->year;
    note.Gm = g->month;
    note.Gd = g->day;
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
