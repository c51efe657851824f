#!/usr/bin/env bash
# Every connection of a signal to a function names a context object, whose life bounds the
# connection: no QObject::connect of a lambda, a functor or a function without one, nor the
# contextless forms that connect for the caller (QTimer::singleShot and callOnTimeout,
# addAction of a widget, a menu or a tool bar). The calls are found in the syntax tree of every
# source that the build compiles, as clang-query reads them with the build's compile commands,
# and each one that stands in the sources is named with its place.
set -euo pipefail

clang_query=$1
build=$2
sources=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A parameter that is a pointer to a QObject, or a reference to one, as a forwarding template's is.
qobject='cxxRecordDecl(isSameOrDerivedFrom("::QObject"))'
pointer="anyOf(pointsTo($qobject), references(pointsTo($qobject)))"
cat >"$work/query" <<QUERY
set output diag
match callExpr(unless(isExpansionInSystemHeader()), callee(functionDecl(hasName("::QObject::connect"), parameterCountIs(3)))).bind("connect")
match callExpr(unless(isExpansionInSystemHeader()), callee(functionDecl(hasAnyName("::QTimer::singleShot", "::QTimer::callOnTimeout", "::QWidget::addAction", "::QMenu::addAction", "::QToolBar::addAction"), isTemplateInstantiation(), unless(hasAnyParameter(hasType($pointer)))))).bind("connect")
QUERY

# The sources of the program, its tests and benchmarks, not what the build generates.
python3 - "$build/compile_commands.json" "$sources" "$build" >"$work/files" <<'PY'
import json, os, sys
commands, sources, build = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3])
for entry in json.load(open(commands)):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(sources + os.sep) and not path.startswith(build + os.sep):
        print(path)
PY
[ -s "$work/files" ] || { echo "no sources in $build/compile_commands.json" >&2; exit 1; }

sort -u "$work/files" | xargs -P "$(nproc)" -n 4 "$clang_query" -p "$build" -f "$work/query" \
    >"$work/found" 2>"$work/errors" || { cat "$work/found" "$work/errors" >&2; exit 1; }
found=$(grep 'binds here' "$work/found" | sed 's/: note: .*//' | sort -u || true)
if [ -n "$found" ]; then
    echo "connections without a context object:" >&2
    echo "$found" >&2
    exit 1
fi
echo "every connection names its context ($(sort -u "$work/files" | wc -l) sources)"
