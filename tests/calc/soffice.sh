# Runs LibreOffice headless in a locale, sourced by the tests that hand files to Calc and read
# what it makes of them:
#
#   soffice_in LOCALE ARGUMENTS...   e.g. soffice_in tr_TR.UTF-8 --convert-to csv --outdir D F
#
# Each locale has a profile of its own under $soffice_profiles (a scratch folder the caller
# sets), so that no run reads or writes the user's, and that runs in different locales never
# share one. The locale is the one Calc takes its separators and formats from, given as the
# process's environment as a user's session gives it. A run is ended after $soffice_timeout
# seconds (120 unless set): a Calc that waits for something never holds a test up for long.
soffice_in() {
    local locale=$1
    shift
    local profile="$soffice_profiles/${locale%%.*}"
    mkdir -p "$profile"
    timeout --kill-after=10 "${soffice_timeout:-120}" \
        env -u DISPLAY -u WAYLAND_DISPLAY -u LC_NUMERIC LC_ALL="$locale" LANG="$locale" \
        HOME="$profile/home" \
        soffice -env:UserInstallation="file://$profile" --headless --norestore --nolockcheck \
        --nologo --nodefault "$@"
}
