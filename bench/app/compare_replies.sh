#!/usr/bin/env bash
# Feeds two tamrivo-rpc binaries the same calls on copies of one store and
# compares their answers byte for byte: a change to how answers are written
# (the text writer, a record's field list) is checked against a binary built
# before it.
#
#   bench/app/compare_replies.sh OLD/tamrivo-rpc NEW/tamrivo-rpc
set -euo pipefail
old=$1
new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The records are made once and the folder copied, so that both read the same
# ids and creation times. Kislev 5786 has Chanukah, portions and Rosh Chodesh;
# Nisan the omer; the meeting and the reminder lie in the future.
mkdir "$work/old"
"$old" --config-dir "$work/old" >"$work/setup.out" <<'CALLS'
{"method":"UpsertNote","args":[{"hy":5786,"hm":9,"hd":25,"title":"נר \"ראשון\"","body":"שורה\nשנייה\ttab \u0001"}]}
{"method":"CreateReminder","args":[{"title":"תזכורת","fireAt":"2030-01-05T08:00:00Z","sound":true}]}
{"method":"UpsertMeeting","args":[{"title":"פגישה","body":"b","startAt":"2030-01-05T10:00:00.000Z","endAt":"2030-01-05T11:00:00.000Z"}]}
CALLS
if grep -q '"error"' "$work/setup.out"; then
  cat "$work/setup.out" >&2
  exit 1
fi
cp -a "$work/old" "$work/new"

cat >"$work/calls" <<'CALLS'
{"method":"GetMonthGrid","args":[5786,9]}
{"method":"GetMonthGrid","args":[5786,1]}
{"method":"GetWeekDays","args":[5786,9,25]}
{"method":"GetYearSummary","args":[5786]}
{"method":"GetDayInfo","args":[5786,9,25]}
{"method":"GetDayInfo","args":[5786,1,20]}
{"method":"SearchAll","args":["ה",5786]}
{"method":"ListCities","args":[]}
{"method":"GetCity","args":[]}
{"method":"GetSettings","args":[]}
{"method":"ListAllNotes","args":[]}
{"method":"ListNotesForMonth","args":[5786,10]}
{"method":"ListReminders","args":[]}
{"method":"ListUpcomingMeetings","args":[5]}
{"method":"StepMonth","args":[5786,12,1]}
{"method":"JumpToDate","args":["כ״ה כסלו תשפ״ו"]}
{"method":"GetMonthGrid","args":[5786,14]}
{"method":"GetMonthGrid","args":[5786.5,1]}
{"method":"NoSuchMethod","args":[]}
{"method":"SaveSettings","args":[{"language":"en","theme":"light","inIsrael":false,"cityId":"new-york","candleMin":18,"soundOn":true,"shabbatAlert":true,"defaultView":"week"}]}
{"method":"GetMonthGrid","args":[5786,9]}
{"method":"GetDayInfo","args":[5786,9,25]}
not json
CALLS

"$old" --config-dir "$work/old" <"$work/calls" >"$work/old.out"
"$new" --config-dir "$work/new" <"$work/calls" >"$work/new.out"
cmp "$work/old.out" "$work/new.out"
echo "$(wc -l <"$work/new.out") answers, $(wc -c <"$work/new.out") bytes: identical"
