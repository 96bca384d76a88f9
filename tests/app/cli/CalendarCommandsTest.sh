#!/usr/bin/env bash
# "plumcrest calendars" and "plumcrest add" with Evolution Data Server's calendars; runs under
# scripts/private-calendar-service (a private bus, HOME and XDG folders), and reads the events
# back through the calendar service's own client.
set -euo pipefail
plumcrest=$1
eds_tool=$2
export TZ=Europe/Berlin
unset PLUMCREST_BACKEND_URL
fail() { echo "FAIL: $*" >&2; exit 1; }
eds() { /usr/bin/python3 "$eds_tool" "$@"; }
# The titles of a calendar's events, one a line.
titles() { eds events "$1" | /usr/bin/python3 -c 'import json, sys; [print(e["SUMMARY"]) for e in json.load(sys.stdin)]'; }
# Whether the calendar holds exactly one event, with the title, place and notes that convert --json
# makes of the text.
holds_one_event_of() {
    /usr/bin/python3 - "$(eds events "$1")" "$("$plumcrest" convert --json - <<<"$2")" <<'PY'
import datetime, json, sys, zoneinfo
events, details = json.loads(sys.argv[1]), json.loads(sys.argv[2])["response"]["details"]
assert len(events) == 1, events
got = events[0]
assert (got["SUMMARY"], got["LOCATION"], got["DESCRIPTION"]) == \
    (details["title"], details["location"], details["description"]), (got, details)
zone = zoneinfo.ZoneInfo(details["timeZone"])
def utc(day, time):
    local = datetime.datetime.fromisoformat(f"{day}T{time}").replace(tzinfo=zone)
    return local.astimezone(datetime.timezone.utc).strftime("%Y%m%dT%H%M%SZ")
assert got["DTSTART"] == utc(details["startDate"], details["startTime"]), (got, details)
assert got["DTEND"] == utc(details["endDate"], details["endTime"]), (got, details)
assert got["DTSTART_TZID"] == details["timeZone"] == "Europe/Berlin", (got, details)
PY
}

work=$(eds create Work)
listing=$("$plumcrest" calendars) || fail "calendars exited $?"
grep -q '^\* Personal — .* \[system-calendar\]$' <<<"$listing" || fail "no default Personal: $listing"
grep -q "^  Work — .* \[$work\]$" <<<"$listing" || fail "no Work: $listing"
grep -q "^  Calendar file (calendar.ics) — $XDG_DATA_HOME/plumcrest/calendar.ics \[file\]$" <<<"$listing" \
    || fail "no calendar file: $listing"
! grep -q "Birthdays" <<<"$listing" || fail "a read-only calendar listed: $listing"

# Into the default calendar; a text with line breaks, commas, semicolons and END:VEVENT stays one event.
text=$'Budget review, part 2; END:VEVENT\nBEGIN:VEVENT tomorrow 10:00-11:00 in Room 4'
out=$("$plumcrest" add --yes - <<<"$text") || fail "add --yes exited $?"
grep -q "^Saved to “Personal”$" <<<"$out" || fail "no saved line: $out"
holds_one_event_of system-calendar "$text" || fail "Personal does not hold the one event"

# --calendar by name, and the choice kept in the settings.
"$plumcrest" add --calendar Work "Standup tomorrow 9:00" | grep -q "^Saved to “Work”$" || fail "--calendar Work"
mkdir -p "$XDG_CONFIG_HOME/plumcrest"
printf '[General]\ncalendar_target=%s\n' "$work" >"$XDG_CONFIG_HOME/plumcrest/plumcrest.ini"
"$plumcrest" add "Retro tomorrow 16:00" | grep -q "^Saved to “Work”$" || fail "the settings' choice"
[ "$(titles "$work" | wc -l)" = 2 ] || fail "Work holds: $(titles "$work")"
[ "$(titles system-calendar | wc -l)" = 1 ] || fail "Personal got more: $(titles system-calendar)"
"$plumcrest" add --calendar file "Lunch tomorrow 12:00" | grep -q "^Saved to $XDG_DATA_HOME/plumcrest/calendar.ics$" \
    || fail "--calendar file"

# A read-only calendar refuses, naming it; unknown and ambiguous names list what there is.
status=0; err=$("$plumcrest" add --calendar "Birthdays & Anniversaries" "Party tomorrow 20:00" 2>&1 >/dev/null) || status=$?
[ "$status" = 4 ] || fail "read-only calendar exited $status"
grep -q "“Birthdays & Anniversaries” is read-only" <<<"$err" || fail "read-only message: $err"
status=0; err=$("$plumcrest" add --calendar Nowhere "Party tomorrow 20:00" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "unknown calendar exited $status"
grep -q "\[$work\]" <<<"$err" || fail "unknown name lists no calendars: $err"
second=$(eds create Work)
status=0; err=$("$plumcrest" add --calendar work "Party tomorrow 20:00" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "ambiguous name exited $status"
grep -q "\[$work\]" <<<"$err" && grep -q "\[$second\]" <<<"$err" || fail "ambiguous name lists: $err"
"$plumcrest" add --calendar "$second" "Party tomorrow 20:00" | grep -q "^Saved to “Work”$" || fail "--calendar UID"
[ "$(titles "$second" | wc -l)" = 1 ] || fail "the second Work holds: $(titles "$second")"
echo "calendar commands: ok"
