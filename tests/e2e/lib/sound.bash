# The sound the game mixes, written to a file and listened to (sourced by common.bash). Start the
# game with "${disk_audio[@]}" among start's environment to have SDL's disk driver write it.
# Sound is judged by its amount rather than by wall-clock time: the disk driver writes buffers
# of 1024 stereo 16-bit frames (4096 bytes), however busy the machine is.

audio="$work/audio.raw"
disk_audio=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$audio" SDL_DISKAUDIODELAY=20)
audio_buffer=4096

audio_size() { stat -c %s "$audio" 2>/dev/null || echo 0; }
audio_reached() { [ "$(audio_size)" -ge "$1" ]; }  # audio_reached <bytes>

# loud_between <from> <to> -> the non-zero bytes in that stretch of the file (0: silence).
loud_between() {
  # dd stops at <to> by itself; a reader cut short by head could die of SIGPIPE as the file grows.
  dd if="$audio" iflag=skip_bytes,count_bytes skip="$1" count="$(($2 - $1))" status=none | tr -d '\000' | wc -c
}

# next_stretch: sets stretch_loud to the non-zero bytes in the next 8 buffers (0.37 s of sound)
# that are mixed after 4 more, so the buffers mixed before the act just checked are left out.
# Fails (and leaves stretch_loud empty) if the mixer stops writing.
next_stretch() {
  local from
  from=$(($(audio_size) + 4 * audio_buffer))
  stretch_loud=
  poll 600 audio_reached "$((from + 8 * audio_buffer))" || { fail "the mixer stopped writing sound"; return; }
  stretch_loud=$(loud_between "$from" "$((from + 8 * audio_buffer))")
}

# expect_no_clipping: not one sample of all that was mixed sits at the 16-bit limits.
expect_no_clipping() {
  local clipped
  clipped=$(od -An -v -td2 -w2 "$audio" | awk '$1 == 32767 || $1 == -32768 { n++ } END { print n + 0 }')
  [ "$clipped" = 0 ] || fail "$clipped clipped samples in the mixed sound"
  say "$clipped clipped samples in $(($(audio_size) / 2))"
}
