#!/usr/bin/env bash
# The generated completion scripts: each shell parses its own, and bash and fish complete from them
# what the programs' parsers take.
set -euo pipefail
scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for program in plumcrest plumcrest-server; do
  bash -n "$scripts/$program.bash" || fail "bash -n $program.bash"
  zsh -n "$scripts/_$program" || fail "zsh -n _$program"
  fish -n "$scripts/$program.fish" || fail "fish -n $program.fish"
done

# What bash offers for a command line whose last word is being typed.
bash_offers() {
  local program=$1
  bash -c 'source "$1"; shift
           COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
           $(complete -p "$1" | awk "{print \$3}")
           printf "%s\n" "${COMPREPLY[@]}"' _ "$scripts/$program.bash" "$@"
}
# What fish offers, without the descriptions.
fish_offers() {
  local program=$1
  fish -c "source $scripts/$program.fish; complete -C \$argv[1]" "$*" | cut -f1
}
expect() {  # what, offered, expected lines...
  local what=$1 offered=$2
  shift 2
  [ "$offered" = "$(printf '%s\n' "$@")" ] || fail "$what: offered [$offered], expected [$*]"
}

touch "$work/server.pem" "$work/server.key"
for shell in bash fish; do
  offers=${shell}_offers
  expect "$shell: --tls" "$($offers plumcrest-server --tls)" --tls-cert --tls-key
  expect "$shell: a file for --tls-cert" "$($offers plumcrest-server --tls-cert "$work/server.p")" "$work/server.pem"
  expect "$shell: no file for --listen" "$($offers plumcrest-server --listen "$work/")" ""
  expect "$shell: --max" "$($offers plumcrest-server --max)" --max-body --max-connections \
    --max-connections-per-address
  expect "$shell: a subcommand" "$($offers plumcrest conv)" convert
  expect "$shell: the subcommand's own option" "$($offers plumcrest convert --j)" --json
  expect "$shell: no other subcommand's option" "$($offers plumcrest add --j)" ""
  expect "$shell: an option after the text" "$($offers plumcrest add "Lunch at noon" --y)" --yes
done
echo "completions: all checks passed"
