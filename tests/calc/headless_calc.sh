# Sourced by the tests that hand files to LibreOffice Calc (Debian's libreoffice-calc-nogui).
#
# calc_convert LOCALE OUTDIR INFILTER FORMAT FILE...
#   Opens each FILE with the import filter INFILTER (with its options, as soffice's --infilter
#   takes it) and saves it as FORMAT (as --convert-to takes it) into OUTDIR, in a Calc whose
#   locale setting (Tools → Options → Language Settings → Languages → Locale setting) is LOCALE,
#   a tag such as tr-TR or en-US. That setting, not the environment, decides how Calc reads
#   numbers and dates in text, and wins over LANG; each call starts a Calc of its own, with a
#   fresh profile holding only that setting, so that neither a user's profile nor another test's
#   Calc running at the same time has a say. Fails, with Calc's output, where Calc fails, takes
#   longer than two minutes, or leaves a FILE unconverted.
calc_convert() {
    local locale=$1 outdir=$2 infilter=$3 format=$4
    shift 4
    local profile
    profile=$(mktemp -d)
    mkdir -p "$profile/user" "$outdir"
    cat >"$profile/user/registrymodifications.xcu" <<XCU
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>$locale</value></prop></item>
</oor:items>
XCU
    local status=0
    timeout 120 soffice -env:UserInstallation="file://$profile" --headless --norestore \
        --infilter="$infilter" --convert-to "$format" --outdir "$outdir" "$@" \
        >"$profile/output" 2>&1 || status=$?
    local file name
    for file in "$@"; do
        name=$(basename "$file")
        if [ ! -s "$outdir/${name%.*}.${format%%:*}" ]; then
            [ "$status" -ne 0 ] || status=1
            echo "Calc ($locale) left $file unconverted"
        fi
    done
    if [ "$status" -ne 0 ]; then
        echo "soffice ended with status $status:"
        cat "$profile/output"
    fi
    rm -rf "$profile"
    return "$status"
}
