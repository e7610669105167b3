#!/usr/bin/env bash
# Checks that the link laid the program's start-up code out as app/StartupOrder.txt lists it:
# every function listed is still defined in the program (a renamed or removed one means the list
# is out of date: bench/make_startup_order.sh makes it anew), and all of them lie at the front
# of its code, before every function not listed.
# Usage: check_startup_order.sh PROGRAM ORDER_FILE
set -euo pipefail
program=$1
order=$2

# The code section's bounds, then "address name" for every function in it (decimal addresses).
read -r text_address text_size < <(readelf -SW "$program" |
  awk '{ for (i = 1; i < NF; i++) if ($i == ".text") print $(i + 2), $(i + 4) }')
text_start=$((16#$text_address))
text_end=$((text_start + 16#$text_size))
functions=$(nm --defined-only -t d "$program" |
  awk -v lo="$text_start" -v hi="$text_end" '$2 ~ /^[tTwWi]$/ && $1 + 0 >= lo && $1 + 0 < hi { print $1 + 0, $3 }')

awk -v listing="$order" '
  BEGIN { while ((getline name < listing) > 0) if (name != "") wanted[name] = 1; status = 0 }
  { address[$2] = $1 }
  END {
    for (name in wanted) {
      if (!(name in address)) { print "not in the program (the list is out of date): " name; status = 1 }
      else { first[address[name]] = 1; if (address[name] + 0 > last) last = address[name] + 0 }
    }
    # Another name of a listed function (the other variant of a constructor) shares its address.
    for (name in address)
      if (!(address[name] in first) && address[name] + 0 < last) {
        print "not listed but laid out among the start-up functions: " name; status = 1
      }
    exit status
  }' <<<"$functions"
