# What the scripts share for their long steps (apt, CMake, the compiler). Sourced, not run.
# With VELMOR_LOG naming a file (play.sh sets it), a step says one short line and its output goes
# into that file; when it fails, the file is named with its last lines. Without VELMOR_LOG (the
# test command, CI) a step's output comes as it is, in full.

# step <what> <command...>
step() {
  local what=$1
  shift
  if [ -z "${VELMOR_LOG:-}" ]; then
    "$@"
    return
  fi
  echo "velmor: $what"
  printf '\n== %s: %s\n' "$what" "$*" >>"$VELMOR_LOG"
  local status=0
  "$@" >>"$VELMOR_LOG" 2>&1 </dev/null || status=$?
  if [ "$status" -ne 0 ]; then
    {
      echo "velmor: the step above failed (status $status). Its whole output is in $VELMOR_LOG; the last lines:"
      tail -n 20 "$VELMOR_LOG" | sed 's/^/  /'
    } >&2
    exit "$status"
  fi
}
