#!/usr/bin/env bash
# Runs the built plumcrest convert/add against the embedded backend in a throwaway home, and reads
# the calendar file back with an independent parser (python3-icalendar).
set -euo pipefail
plumcrest=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state TZ=Europe/Berlin
unset PLUMCREST_BACKEND_URL XDG_CONFIG_DIRS
# No session bus: events go to the calendar file, never into the calendars of whoever runs the test.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$home/runtime
fail() { echo "FAIL: $*" >&2; exit 1; }
text="Team sync tomorrow 10:00-11:00 in Room 4"
tomorrow=$(date -d tomorrow +%F)

# Readable output: the event and four destinations, no server anywhere.
out=$("$plumcrest" convert "$text") || fail "convert exited $?"
grep -q "^Title:       Team sync$" <<<"$out" || fail "title missing: $out"
grep -q "^Start date:  $tomorrow$" <<<"$out" || fail "start date missing: $out"
grep -q "^Start time:  10:00$" <<<"$out" || fail "start time missing: $out"
grep -q "^Location:    Room 4$" <<<"$out" || fail "location missing: $out"
[ "$(grep -c '^  ' <<<"$out")" = 4 ] || fail "not four destinations: $out"
grep -q "^  Google Calendar: https://" <<<"$out" || fail "no Google address: $out"

# JSON output keeps the response as received and the links as 'plumcrest links' prints them.
json=$("$plumcrest" convert --json - <<<"$text") || fail "convert --json exited $?"
/usr/bin/python3 - "$json" <<'PY' || fail "json output: $json"
import json, sys
value = json.loads(sys.argv[1])
assert value["response"]["success"] is True
assert value["response"]["total_conversions"] == 2, value["response"]
assert [link["id"] for link in value["links"]] == ["local", "google", "outlook", "yahoo"]
assert value["links"][0]["url"] is None and value["links"][0]["kind"] == "localCalendar"
PY

# No decision on calendar access, no terminal and no --yes: nothing asked, nothing recorded, 4.
status=0
err=$(setsid "$plumcrest" add "$text" 2>&1 </dev/null >/dev/null) || status=$?
[ "$status" = 4 ] || fail "add without --yes exited $status"
grep -q -- "--yes" <<<"$err" || fail "message does not name --yes: $err"
[ ! -e "$XDG_DATA_HOME/plumcrest/calendar-consent" ] || fail "a decision was recorded"
[ ! -e "$XDG_DATA_HOME/plumcrest/calendar.ics" ] || fail "an event was written"

# --yes saves; the file holds one VEVENT at the right instants in the right zone.
out=$("$plumcrest" add --yes "$text") || fail "add --yes exited $?"
grep -q "^Saved to $XDG_DATA_HOME/plumcrest/calendar.ics$" <<<"$out" || fail "no saved line: $out"
/usr/bin/python3 - "$XDG_DATA_HOME/plumcrest/calendar.ics" "$tomorrow" <<'PY' || fail "calendar file"
import sys, datetime, icalendar, zoneinfo
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
events = [c for c in calendar.walk("VEVENT")]
assert len(events) == 1, events
event = events[0]
zone = zoneinfo.ZoneInfo("Europe/Berlin")
day = datetime.date.fromisoformat(sys.argv[2])
start = event.decoded("DTSTART")
assert str(event["SUMMARY"]) == "Team sync" and str(event["LOCATION"]) == "Room 4", event
assert event["DTSTART"].params["TZID"] == "Europe/Berlin"
assert start == datetime.datetime.combine(day, datetime.time(10, 0), zone), start
assert event.decoded("DTEND") - start == datetime.timedelta(hours=1)
PY

# The answer is remembered: the next add asks nothing.
setsid "$plumcrest" add "Review Friday 3pm" </dev/null >/dev/null || fail "second add exited $?"

# Usage and input errors.
status=0; "$plumcrest" convert >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "convert without text exited $status"
status=0; "$plumcrest" convert "   " >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "blank text exited $status"
status=0; PLUMCREST_BACKEND_URL=http://example.com/functions/v1 "$plumcrest" convert x >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "invalid backend address exited $status"
status=0; PLUMCREST_BACKEND_URL=https://127.0.0.1:9/functions/v1 "$plumcrest" convert x >/dev/null 2>&1 || status=$?
[ "$status" = 3 ] || fail "unreachable backend exited $status"

# The install key and counters are state, apart from the preferences.
grep -q "^anonymized_key=" "$XDG_STATE_HOME/plumcrest/state.ini" || fail "no install key in the state folder"
! grep -q "anonymized_key" "$XDG_CONFIG_HOME/plumcrest/plumcrest.ini" 2>/dev/null || fail "install key among the preferences"

# Relative XDG folders are ignored: everything goes under the home, nothing under the current folder.
mkdir "$home/cwd"
(cd "$home/cwd" && XDG_DATA_HOME=data XDG_CONFIG_HOME=config XDG_STATE_HOME=state \
   "$plumcrest" add --yes "Standup Monday 9am" >/dev/null) || fail "add with relative XDG folders exited $?"
[ -z "$(ls -A "$home/cwd")" ] || fail "files under the current folder: $(ls -A "$home/cwd")"
for file in .local/share/plumcrest/calendar.ics .local/share/plumcrest/plumcrest.db .local/state/plumcrest/state.ini; do
  [ -e "$home/$file" ] || fail "$file is not under the home"
done

# Help of the subcommands that talk to the tray app prints the usage and starts nothing.
export XDG_RUNTIME_DIR=$home/run
mkdir -m 0700 "$XDG_RUNTIME_DIR"
for subcommand in settings capture help-window; do
  out=$("$plumcrest" "$subcommand" --help) || fail "$subcommand --help exited $?"
  grep -q "^Usage: plumcrest $subcommand \[options\]$" <<<"$out" || fail "$subcommand --help: $out"
done
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "help started the tray app: $(ls -A "$XDG_RUNTIME_DIR")"

# Output that cannot be written fails the command.
for arguments in "--help" "convert --help" "links --help"; do
  status=0; "$plumcrest" $arguments >/dev/full 2>/dev/null || status=$?
  [ "$status" = 1 ] || fail "$arguments into a full disk exited $status"
done
status=0; err=$("$plumcrest" convert "$text" 2>&1 >/dev/full) || status=$?
[ "$status" = 1 ] || fail "convert into a full disk exited $status"
grep -q "cannot write the output (No space left on device)" <<<"$err" || fail "full disk: $err"

# An event saved while its output cannot be written is reported on stderr and exits 0, so that a
# script retrying on failure adds no duplicate.
calendar=$XDG_DATA_HOME/plumcrest/calendar.ics
before=$(grep -c "^BEGIN:VEVENT" "$calendar")
status=0; err=$("$plumcrest" add --yes "Retro Thursday 4pm" 2>&1 >/dev/full) || status=$?
[ "$status" = 0 ] || fail "add into a full disk exited $status: $err"
grep -q "the event was saved" <<<"$err" || fail "add into a full disk said nothing: $err"
[ "$(grep -c "^BEGIN:VEVENT" "$calendar")" = $((before + 1)) ] || fail "add into a full disk did not add one event"
echo "convert and add: all checks passed"
