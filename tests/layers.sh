#!/usr/bin/env bash
# The folders under src/ are layers, read from top to bottom:
#   win32/, headless/  ->  dialog/  ->  script/ and the domain folders  ->  ui/, text/, app/
# Nothing includes a folder above its own or beside it at the top; script/ knows no form's
# model; the domain folders (every other folder) include one another without a cycle.
#   layers.sh SRC_DIR
set -euo pipefail
src=$1
cd "$src"

top="win32 headless"
bottom="ui text app"
domains=()
for d in */; do
  d=${d%/}
  case " $top dialog script $bottom " in *" $d "*) ;; *) domains+=("$d") ;; esac
done

# "FOLDER INCLUDED" for every quoted include of a file under src/ that points into another folder.
edges=$(grep -rEo '^#include "[a-z0-9_]+/' --include='*.h' --include='*.cpp' . |
        sed -E 's#^\./([a-z0-9_]+)/[^:]*:\#include "([a-z0-9_]+)/#\1 \2#' | awk '$1 != $2' | sort -u)

# Which folders each folder must not include.
forbidden() {
  case " $1 " in
    " win32 ") echo "headless" ;;
    " headless ") echo "win32" ;;
    " dialog ") echo "$top" ;;
    " script ") echo "$top dialog ${domains[*]}" ;;
    " ui "|" text "|" app ") echo "$top dialog script ${domains[*]} $(printf '%s\n' $bottom | grep -vx "$1" | tr '\n' ' ')" ;;
    *) echo "$top dialog script ui app" ;;  # a domain folder: text/ only from below
  esac
}

failed=0
while read -r from to; do
  [ -n "$from" ] || continue
  for bad in $(forbidden "$from"); do
    if [ "$to" = "$bad" ]; then
      echo "layers: $from/ includes $to/:" >&2
      grep -rn "^#include \"$to/" "$from" >&2
      failed=1
    fi
  done
done <<< "$edges"

# The domain folders among themselves: tsort names a loop when there is one.
domain_edges=$(while read -r from to; do
  case " ${domains[*]} " in *" $from "*) ;; *) continue ;; esac
  case " ${domains[*]} " in *" $to "*) echo "$to $from" ;; esac
done <<< "$edges")
if [ -n "$domain_edges" ] && ! loop=$(tsort <<< "$domain_edges" 2>&1 >/dev/null); then
  echo "layers: the domain folders include one another in a loop: $loop" >&2
  failed=1
fi
if [ "$failed" -eq 0 ]; then echo "layers: ${#domains[@]} domain folders (${domains[*]}), no include points up"; fi
exit "$failed"
