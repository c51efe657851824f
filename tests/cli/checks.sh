# What the command-line checks share, sourced by each: a scratch directory removed at exit, a
# count of failed checks, and the verdict at the end.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Exits with 1 when any check failed.
verdict() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures failed" >&2
        exit 1
    fi
    echo "all passed"
}
