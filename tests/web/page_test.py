"""The web version in headless Chromium: the page draws the desktop's menu, New starts play, the
keys steer and pause, Esc leaves, sound plays only in play, focus loss pauses, and both committed
demos end as on the desktop.
Usage: page_test.py <web site folder> <desktop build folder> [unittest options]"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, Site  # noqa: E402

SITE = None
BUILD = None
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The desktop's end lines of the committed demos.
DEMO_ENDS = {
    "win": "end of demo: tick 4736, hero won, health 50, at (100, 26)",
    "fire": "end of demo: tick 538, hero dead, health 0, at (851, 1776)",
}
# Over the middle of each menu button, in picture pixels from the top left.
ON_NEW = (540, 95)
ON_EXIT = (650, 205)
# The hero's start, from which the recorded end line tells how he moved.
HERO_START_X = 500

# Before the page's own script: every sound the page starts and ends is counted.
SOUND_WATCH = """
window.velmorSounds = {started: 0, ended: 0};
(function () {
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.velmorSounds.started++;
    this.addEventListener('ended', () => window.velmorSounds.ended++);
    return start.apply(this, args);
  };
})();
"""


def raw_rgb(png, width, height):
    """The PNG's pixels as bytes R, G, B, through ImageMagick."""
    out = subprocess.run(["convert", "png:-", "-alpha", "off", "-depth", "8", "rgb:-"], input=png,
                         capture_output=True, check=True).stdout
    assert len(out) == width * height * 3, (len(out), width, height)
    return out


class Page:
    """One page of the game in its own browser."""

    def __init__(self, query="", sounds=False):
        self.browser = Browser()
        self.browser.send("Emulation.setDeviceMetricsOverride",
                          {"width": 1000, "height": 760, "deviceScaleFactor": 1, "mobile": False})
        if sounds:
            self.browser.before_page(SOUND_WATCH)
        self.browser.open(SITE.url + query)
        ready = self.browser.poll("typeof Module !== 'undefined' && Module.calledRun === true && "
                                  "document.getElementById('loading').hidden")
        assert ready, "the game did not start: %s" % self.browser.console

    def close(self):
        self.browser.close()

    def canvas_rect(self):
        return self.browser.evaluate("(() => { const r = document.getElementById('canvas')"
                                     ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")

    def at(self, point):
        """Page coordinates of a point of the 800 x 600 picture."""
        left, top, width, height = self.canvas_rect()
        return left + point[0] * width / 800.0, top + point[1] * height / 600.0

    def picture(self):
        """The canvas at one page pixel per picture pixel, as raw RGB."""
        self.browser.evaluate("(() => { const c = document.getElementById('canvas'); c.style.width = '800px';"
                              " c.style.height = '600px'; c.style.left = '0px'; c.style.top = '0px'; })()")
        left, top, width, height = self.canvas_rect()
        assert (width, height) == (800, 600), (width, height)
        return raw_rgb(self.browser.screenshot((left, top, 800, 600)), 800, 600)

    def start_sound(self):
        """The first click, which the page takes to start the sound."""
        self.browser.click(*self.at((100, 550)))
        assert self.browser.poll("document.getElementById('start').hidden", limit=30)

    def new_game(self):
        self.browser.move(*self.at(ON_NEW))
        self.browser.click(*self.at(ON_NEW))

    def hold(self, key, code, key_code, seconds):
        """Holds the key for that many seconds of the game's steps, however long the machine takes to
        give them: a key held for a second of the clock can meet no step at all on a loaded machine."""
        self.browser.key(key, code, key_code, True)
        until = self.browser.evaluate("Module.velmorSteps") + round(seconds * 100)
        held = self.browser.poll("Module.velmorSteps >= %d" % until, limit=120, step=0.05)
        self.browser.key(key, code, key_code, False)
        assert held, "the game made no %s s of steps with the key held" % seconds

    def press(self, key, code, key_code):
        self.browser.press(key, code, key_code)

    def escape(self):
        self.press("Escape", "Escape", 27)

    def recorded_x(self):
        """The hero's x in the line the recording prints when Esc ends the play-through."""
        line = self.browser.wait_console(r"^recorded ", limit=60)
        assert line, "no recorded line: %s" % self.browser.console
        found = re.search(r"hero (\w+), health \d+, at \((-?\d+), -?\d+\)", line)
        assert found, line
        return int(found.group(2))

    def frames_still(self):
        """Whether the play picture stays the same over a while (the flames move every tick)."""
        first = self.picture()
        self.browser.pump(0.5)
        return first == self.picture()


def desktop_menu():
    """The desktop game's first menu frame on its own Xvfb screen, as raw RGB."""
    with tempfile.TemporaryDirectory() as work:
        shot = os.path.join(work, "menu.png")
        subprocess.run(["bash", os.path.join(SOURCE, "tests/web/desktop_menu.sh"), os.path.join(BUILD, "velmor"),
                        BUILD, shot], check=True, timeout=600)
        with open(shot, "rb") as f:
            return raw_rgb(f.read(), 800, 600)


class MenuTest(unittest.TestCase):
    # The same JPEG decoder and the same quads; the browser's rasteriser and its clamping of
    # the pictures' edge texels (GL_CLAMP_TO_EDGE where the desktop clamps to the border) may
    # move a few pixels by a few levels (measured: none by more than 8, PSNR 68.7 dB). Stated:
    # at most 0.5 % of the pixels differ by more than 8 levels in a channel, and the picture as
    # a whole is within 50 dB PSNR; a flipped, missing or black picture is far outside both.
    MOST_DIFFERENT_PIXELS = 0.005
    LEVELS = 8
    LEAST_PSNR = 50.0

    def test_menu_matches_the_desktop(self):
        desktop = desktop_menu()
        page = Page()
        try:
            page.start_sound()
            # Polled: the first frames may come before the pictures are all up.
            for _ in range(100):
                web = page.picture()
                if sum(web[i] for i in range(0, len(web), 997)) > 0:
                    break
                page.browser.pump(0.1)
        finally:
            page.close()
        differing = 0
        squares = 0
        for i in range(0, len(web), 3):
            d = max(abs(web[i + c] - desktop[i + c]) for c in range(3))
            if d > self.LEVELS:
                differing += 1
            squares += sum((web[i + c] - desktop[i + c]) ** 2 for c in range(3))
        pixels = len(web) // 3
        mse = squares / float(len(web))
        psnr = 99.0 if mse == 0 else 10 * __import__("math").log10(255.0 ** 2 / mse)
        print("menu: %d of %d pixels differ by more than %d levels, PSNR %.1f dB" % (differing, pixels, self.LEVELS,
                                                                                  psnr))
        self.assertLessEqual(differing, pixels * self.MOST_DIFFERENT_PIXELS)
        self.assertGreaterEqual(psnr, self.LEAST_PSNR)


class PlayTest(unittest.TestCase):
    def setUp(self):
        self.page = Page("?seed=79&record=1", sounds=True)
        self.page.start_sound()

    def tearDown(self):
        self.page.close()

    def sounds_playing(self):
        return self.page.browser.evaluate("velmorSounds.started - velmorSounds.ended")

    def play(self):
        """New, then waits until the play-through's first sound has started."""
        self.page.new_game()
        self.assertTrue(self.page.browser.poll("velmorSounds.started > 0", limit=60), "no sound started in play")

    def test_new_right_arrow_and_esc(self):
        page = self.page
        self.assertEqual(self.sounds_playing(), 0, "a sound plays in the menu")
        page.new_game()
        # The fire's loop starts with the play-through, in a running audio context.
        self.assertTrue(page.browser.poll("velmorSounds.started - velmorSounds.ended > 0", limit=60),
                        "no sound started in play")
        # The keys first, the looks after: a hero left standing burns within 2.7 s of game time,
        # and on a loaded machine a look at the picture can take that long.
        page.hold("ArrowRight", "ArrowRight", 39, 1.0)
        self.assertEqual(page.browser.evaluate("Module.velmorAudioContext.state"), "running")
        self.assertFalse(page.frames_still(), "the play-through does not move")
        page.escape()
        self.assertGreater(page.recorded_x(), HERO_START_X)
        # Back in the menu, every sound has stopped.
        self.assertTrue(page.browser.poll("velmorSounds.started === velmorSounds.ended", limit=30),
                        "sound goes on in the menu")

    def test_left_arrow(self):
        page = self.page
        self.play()
        page.hold("ArrowLeft", "ArrowLeft", 37, 0.6)
        page.escape()
        self.assertLess(page.recorded_x(), HERO_START_X)

    def test_p_pauses_and_resumes(self):
        page = self.page
        self.play()
        page.press("p", "KeyP", 80)
        self.assertTrue(page.frames_still(), "the picture moves while paused")
        # Held while paused, Right moves nobody.
        page.hold("ArrowRight", "ArrowRight", 39, 0.6)
        page.press("p", "KeyP", 80)
        self.assertFalse(page.frames_still(), "P did not resume")
        page.escape()
        self.assertEqual(page.recorded_x(), HERO_START_X)

    def test_losing_focus_pauses_and_lets_go_of_the_keys(self):
        page = self.page
        self.play()
        page.browser.key("ArrowRight", "ArrowRight", 39, True)
        page.browser.pump(0.3)
        # The browser tells the page it lost the keyboard; the key's release never arrives.
        page.browser.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
        page.browser.pump(0.3)
        self.assertTrue(page.frames_still(), "play goes on without the keyboard")
        page.press("p", "KeyP", 80)
        self.assertFalse(page.frames_still(), "P did not resume")
        page.escape()
        page.recorded_x()
        # The recording has Right let go (key 102 up) before its end, with no keyup sent.
        demo = page.browser.evaluate("FS.readFile('/tmp/velmor.vdemo', {encoding: 'utf8'})")
        events = re.findall(r"^(\d+) (down|up) 102$", demo, re.M)
        self.assertEqual([kind for _, kind in events], ["down", "up"], demo)


class DemoTest(unittest.TestCase):
    def test_timedemos_end_as_on_the_desktop(self):
        for name, end in DEMO_ENDS.items():
            with self.subTest(demo=name):
                page = Page("?timedemo=" + name)
                try:
                    line = page.browser.wait_console(r"^timedemo: ", limit=900)
                    self.assertIsNotNone(line, "no timing line: %s" % page.browser.console[-5:])
                    self.assertTrue(line.endswith("; " + end), line)
                    shown = page.browser.evaluate("document.getElementById('output').textContent")
                    self.assertIn(line, shown)
                finally:
                    page.close()


class PageTest(unittest.TestCase):
    def test_picture_fills_the_window_keeping_its_aspect(self):
        page = Page()
        try:
            for width, height in ((1000, 760), (700, 900)):
                page.browser.send("Emulation.setDeviceMetricsOverride",
                                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
                page.browser.pump(0.5)
                left, top, w, h = page.canvas_rect()
                stage = page.browser.evaluate("(() => { const r = document.getElementById('stage')"
                                              ".getBoundingClientRect(); return [r.width, r.height]; })()")
                with self.subTest(window=(width, height)):
                    self.assertAlmostEqual(w / h, 800 / 600, delta=0.01)
                    # As large as the stage lets it be in one direction, centred in the other.
                    self.assertTrue(abs(w - stage[0]) <= 1 or abs(h - stage[1]) <= 1, (w, h, stage))
                    self.assertLessEqual(w, stage[0] + 1)
                    self.assertLessEqual(h, stage[1] + 1)
                    self.assertAlmostEqual(left, (stage[0] - w) / 2, delta=1)
        finally:
            page.close()

    def test_exit_ends_the_game_with_a_way_back(self):
        page = Page()
        try:
            page.start_sound()
            page.browser.click(*page.at(ON_EXIT))
            self.assertTrue(page.browser.poll("!document.getElementById('ended').hidden", limit=60))
            again = page.browser.evaluate("(() => { const r = document.getElementById('again')"
                                          ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            page.browser.click(*again)
            self.assertTrue(page.browser.poll("typeof Module !== 'undefined' && Module.calledRun === true "
                                              "&& !!document.getElementById('ended').hidden", limit=120))
        finally:
            page.close()

    def test_without_webgl_the_page_says_so(self):
        browser = Browser(extra_flags=["--disable-webgl"])
        try:
            browser.open(SITE.url)
            self.assertTrue(browser.poll("!!document.getElementById('nogl') && !document.getElementById('nogl').hidden",
                                         limit=60))
            self.assertIn("needs WebGL", browser.evaluate("document.getElementById('nogl').textContent"))
            self.assertFalse(browser.evaluate("typeof Module !== 'undefined'"), "the game started without WebGL")
        finally:
            browser.close()


if __name__ == "__main__":
    SITE_FOLDER, BUILD = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    SITE = Site(SITE_FOLDER)
    try:
        unittest.main(argv=[sys.argv[0], "-v", *sys.argv[3:]])
    finally:
        SITE.close()
