#!/usr/bin/env bash
# The documents hold word for word: every example of the command line in the README and in the
# manual page runs as it stands, one after the other in one directory, and its output (standard
# output and error together) is compared with what the document shows, byte for byte. The
# examples find the sample files of DOCS (the CSVs that Calc saved) in docs/, as from the root of
# a clone. Then the options that --help, the manual page and the README list are the same in all
# three.
#
#   documents.sh TUTARIX README MANUAL_PAGE DOCS
set -uo pipefail

program=$1
readme=$2
manual=$3
docs=$4
# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# The examples are the lines "$ command" in the README's ```sh blocks and in the manual page's
# .nf/.fi blocks, each followed by its output up to the next command or the block's end. Each is
# written into the directory $2 as N.command and N.expected. The manual page's text is decoded
# from roff first: \- is "-", \[uXXXX] the character, \\ a backslash.
split_examples() {
    local kind=$1 into=$2
    mkdir -p "$into"
    perl -CSD -e '
        my ($kind, $into) = @ARGV[0, 1];
        my ($in, $n, $out) = (0, 0, undef);
        while (my $line = <STDIN>) {
            if ($kind eq "man") {
                if ($line =~ /^\.nf/) { $in = 1; next }
                if ($line =~ /^\.fi/) { $in = 0; $out = undef; next }
                $line =~ s/\\\[u([0-9A-Fa-f]{4})\]/chr(hex($1))/ge;
                $line =~ s/\\-/-/g;
                $line =~ s/\\\\/\\/g;
            } else {
                if ($line =~ /^```sh$/) { $in = 1; next }
                if ($line =~ /^```$/) { $in = 0; $out = undef; next }
            }
            next unless $in;
            if ($line =~ /^\$ (.*)$/s) {
                $n++;
                open(my $c, ">", "$into/$n.command") or die;
                print $c $1;
                close $c;
                open($out, ">", "$into/$n.expected") or die;
            } elsif (defined $out) {
                print $out $line;
            }
        }
    ' "$kind" "$into" <"${3}"
}

# Runs the examples of a document in order, in a directory of their own where "tutarix" is the
# program under test; a command without LANG of its own runs in C.UTF-8.
run_examples() {
    local name=$1 dir=$2
    local home="$work/$name-run"
    mkdir -p "$home/bin" "$home/docs"
    ln -s "$(realpath "$program")" "$home/bin/tutarix"
    cp "$docs"/*.csv "$home/docs/"
    local count=0
    for command in $(cd "$dir" && ls -- *.command | sort -n); do
        local n=${command%.command}
        (cd "$home" &&
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_NUMERIC \
                LANG=C.UTF-8 PATH="$home/bin:$PATH" bash -c "$(cat "$dir/$command")" \
                </dev/null >"$dir/$n.output" 2>&1)
        if ! cmp -s "$dir/$n.expected" "$dir/$n.output"; then
            fail "$name: \$ $(cat "$dir/$command"):"
            diff "$dir/$n.expected" "$dir/$n.output" | cat -A >&2
        fi
        count=$((count + 1))
    done
    [ "$count" -gt 0 ] || fail "$name: no example found"
}

split_examples markdown "$work/readme" "$readme"
run_examples README "$work/readme"
split_examples man "$work/manual" "$manual"
run_examples "manual page" "$work/manual"

# The options each document lists, one a line, sorted: --help's "Options:" section, the manual
# page's OPTIONS section, the README's list under "The options". "--", which ends the options,
# is none of them.
help_options() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help |
        sed -n '/^Options:/,/^$/p' | grep -oE '^  (-[a-z?], )?--[a-z-]+' | grep -oE -- '-+[a-z?-]+'
}
manual_options() {
    sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$manual" | grep -E '^\.BR? ' | sed 's/\\-/-/g' |
        grep -oE -- '(^|[ "])-{1,2}[a-z][a-z-]*' | grep -oE -- '-+[a-z-]+'
}
readme_options() {
    # The list's items, from the line that introduces it to the first line that is none of them.
    awk '/^The options, as/ { list = 1; next }
         list && /^$/ && !items { next }
         list && /^(- |  )/ { items = 1; print; next }
         list { exit }' "$readme" |
        grep -oE -- '^- .*' | grep -oE -- '`-{1,2}[a-z][a-z-]*`' | tr -d '`'
}
help_options | sort -u >"$work/help-options"
manual_options | sort -u >"$work/manual-options"
readme_options | sort -u >"$work/readme-options"
[ -s "$work/help-options" ] || fail "--help lists no option"
for document in manual readme; do
    if ! cmp -s "$work/help-options" "$work/$document-options"; then
        fail "the options of --help and of the $document differ:"
        diff "$work/help-options" "$work/$document-options" >&2
    fi
done

verdict
