#!/usr/bin/env bash
# The README's picture shows a desktop in the main window's preview: the pane between the toolbar
# and the controls is not one colour (a bare X server's root is black all over). At most nine
# tenths of it may be its commonest colour; the bands beside a scaled desktop are about half.
# Usage: check-readme-picture.sh PICTURE
set -euo pipefail
share="$(convert "$1[1120x330+10+85]" -format %c histogram:info:- \
  | awk '{ n = $1 + 0; total += n; if (n > most) most = n } END { if (total) print most / total }')"
[ -n "$share" ] || { echo "FAIL: $1 could not be read"; exit 1; }
awk -v share="$share" 'BEGIN { exit !(share <= 0.9) }' \
  || { echo "FAIL: one colour fills $share of the preview in $1"; exit 1; }
