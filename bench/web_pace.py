"""The web version's figures in headless Chromium, run by hand (not a test): the download sizes,
page open -> first menu frame, and the winning demo played in real time with the mean tick
interval and how busy the main thread is between ticks.
Usage: /usr/bin/python3 bench/web_pace.py <web site folder> (scripts/web.sh build prints it)"""
import gzip
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Site  # noqa: E402

WIN_TICKS = 4736

# Before the page's own script: every timer and animation-frame callback timed, the runtime's
# start and the demo's end line marked, all on the page's clock (0 = page open).
WATCH = """
window.velmorPace = {timers: [], frames: [], main: null, end: null};
(function () {
  const pace = window.velmorPace;
  const timed = (list, fn) => function (...args) {
    const start = performance.now();
    try { return fn.apply(this, args); } finally { list.push([start, performance.now()]); }
  };
  const setTimer = window.setTimeout;
  window.setTimeout = (fn, ms, ...rest) => setTimer(timed(pace.timers, fn), ms, ...rest);
  const askFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = (fn) => askFrame(timed(pace.frames, fn));
  const log = console.log;
  console.log = function (...args) {
    if (String(args[0]).startsWith('end of demo:') && pace.end === null) pace.end = performance.now();
    return log.apply(this, args);
  };
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      const ready = value.onRuntimeInitialized;
      value.onRuntimeInitialized = function () {
        pace.main = performance.now();
        if (ready) ready();
      };
    },
  });
})();
"""


def sizes(site):
    print("download sizes (bytes, and gzip -9):")
    total = total_gz = 0
    for name in ("index.html", "velmor.js", "velmor.wasm", "velmor.data"):
        data = open(os.path.join(site, name), "rb").read()
        packed = len(gzip.compress(data, 9))
        total += len(data)
        total_gz += packed
        print("  %-12s %9d  %9d" % (name, len(data), packed))
    print("  %-12s %9d  %9d" % ("all", total, total_gz))


def first_menu_frame(server):
    browser = Browser()
    try:
        browser.before_page(WATCH)
        browser.open(server.url)
        # The first frame the game draws after its start is the menu's.
        at = browser.poll("velmorPace.main !== null && velmorPace.frames.some(f => f[0] >= velmorPace.main) && "
                          "velmorPace.frames.find(f => f[0] >= velmorPace.main)[1]", limit=120)
        print("page open -> first menu frame: %.0f ms (runtime up at %.0f ms)" % (at, browser.evaluate(
            "velmorPace.main")))
    finally:
        browser.close()


def real_time_demo(server):
    browser = Browser()
    try:
        browser.before_page(WATCH)
        browser.open(server.url + "?demo=win")
        line = browser.wait_console(r"^end of demo:", limit=300)
        print("win.vdemo in real time:", line)
        pace = browser.evaluate("velmorPace")
    finally:
        browser.close()
    main, end = pace["main"], pace["end"]
    # The first timer after the start is the loop's first wake, which runs tick 1.
    wakes = [t for t in pace["timers"] if main <= t[0] <= end]
    start = wakes[0][0]
    interval = (end - start) / (WIN_TICKS - 1)
    frames = [f for f in pace["frames"] if start <= f[0] <= end]
    busy = sum(b - a for a, b in wakes) + sum(b - a for a, b in frames)
    span = end - start
    longest_wake = max(b - a for a, b in wakes)
    print("  %d ticks in %.3f s: mean tick interval %.3f ms (%+.2f %% of 10 ms)" % (
        WIN_TICKS - 1, span / 1000, interval, (interval - 10) * 10))
    print("  %d timer wakes, %d frames (%.1f frames/s)" % (len(wakes), len(frames), len(frames) / span * 1000))
    print("  main thread in the game's callbacks %.1f %% of the time, idle the rest; longest wake %.2f ms, "
          "mean wake %.3f ms, mean frame %.3f ms" % (
              busy / span * 100, longest_wake, sum(b - a for a, b in wakes) / len(wakes),
              sum(b - a for a, b in frames) / max(1, len(frames))))


def main():
    site = os.path.abspath(sys.argv[1])
    sizes(site)
    server = Site(site)
    try:
        first_menu_frame(server)
        real_time_demo(server)
    finally:
        server.close()


if __name__ == "__main__":
    main()
