#!/usr/bin/env bash
# Runs the built plumcrest convert under German, French and Spanish locales: the texts for people
# are translated, the --json output stays English, as under the C locale.
set -euo pipefail
plumcrest=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state TZ=Europe/Berlin
export XDG_RUNTIME_DIR=$home/runtime
unset PLUMCREST_BACKEND_URL XDG_CONFIG_DIRS DBUS_SESSION_BUS_ADDRESS LANGUAGE LC_MESSAGES LANG
fail() { echo "FAIL: $*" >&2; exit 1; }
text="Team sync tomorrow 10:00-11:00 in Room 4"

# What --json prints, apart from the counters that each conversion raises.
stable_json() {
    /usr/bin/python3 -c 'import json, sys
value = json.load(sys.stdin)
for counter in ("total_conversions", "conversions_today", "conversions_this_week"):
    value["response"].pop(counter)
print(json.dumps(value, sort_keys=True))'
}
english_json=$(LC_ALL=C.UTF-8 "$plumcrest" convert --json "$text" | stable_json) || fail "convert --json under C"

# Locale | the title line | the local calendar's destination line | Qt's own heading in --help
cases=(
    "de_DE.UTF-8|Titel:       Team sync|  Kalender: Im Kalender dieses Computers speichern|Optionen:"
    "fr_FR.UTF-8|Titre :           Team sync|  Agenda : Enregistrer dans l’agenda de cet ordinateur|Options :"
    "es_ES.UTF-8|Título:           Team sync|  Calendario: Guardar en el calendario de este equipo|Opciones:"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r locale title destination heading <<<"$entry"
    out=$(LC_ALL=$locale "$plumcrest" convert "$text") || fail "$locale: convert exited $?"
    grep -qxF "$title" <<<"$out" || fail "$locale: no line \"$title\" in: $out"
    grep -qxF "$destination" <<<"$out" || fail "$locale: no line \"$destination\" in: $out"
    help=$(LC_ALL=$locale "$plumcrest" convert --help) || fail "$locale: convert --help exited $?"
    grep -qxF "$heading" <<<"$help" || fail "$locale: no Qt heading \"$heading\" in: $help"
    json=$(LC_ALL=$locale "$plumcrest" convert --json "$text" | stable_json) || fail "$locale: convert --json"
    [ "$json" = "$english_json" ] || fail "$locale: --json differs from the C locale's: $json"
done
echo "translated output: ok"
