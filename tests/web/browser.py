"""Debian's Chromium, headless, driven over the DevTools protocol; and the page's folder served
on 127.0.0.1. What the browser tests and the web measurements share."""
import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no Chromium on PATH (scripts/install-deps.sh web installs it)")


class Site:
    """The web build's folder on http://127.0.0.1:<port>/, served from a thread."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Browser:
    """One headless Chromium with a fresh profile and one page, spoken to over its DevTools
    socket. Console lines are kept in `console` as they arrive."""

    def __init__(self, width=1000, height=700, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="velmor-chromium-")
        flags = [
            "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
            "--window-size=%d,%d" % (width, height),
            # WebGL on the software renderer; sound without a device.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            # Headless pages must not have their timers slowed as if hidden.
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows",
        ]
        flags += list(extra_flags)
        # Chromium's sandbox refuses to run as root (CI does); as any other user it stays on.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([find_chromium(), *flags, "about:blank"], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = self._devtools_port()
        page = None
        for _ in range(200):
            targets = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port))
            page = next((t for t in targets if t.get("type") == "page"), None)
            if page:
                break
            time.sleep(0.05)
        if not page:
            raise RuntimeError("Chromium opened no page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], suppress_origin=True,
                                                  timeout=120)
        self.next_id = 0
        self.events = []
        self.console = []
        self.exceptions = []
        self.send("Runtime.enable")
        self.send("Page.enable")

    def _devtools_port(self):
        lines = []
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            lines.append(line)
            found = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if found:
                # The rest of Chromium's chatter is read and dropped, so it never blocks.
                self.chatter = threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True)
                self.chatter.start()
                return int(found.group(1))
        raise RuntimeError("Chromium did not start its DevTools server:\n" + "".join(lines))

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        if getattr(self, "chatter", None):
            self.chatter.join(timeout=10)
        self.process.stderr.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _note(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif method == "Runtime.exceptionThrown":
            self.exceptions.append(message["params"]["exceptionDetails"])
        self.events.append(message)

    def send(self, method, params=None):
        self.next_id += 1
        mine = self.next_id
        self.socket.send(json.dumps({"id": mine, "method": method, "params": params or {}}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == mine:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._note(message)

    def pump(self, seconds):
        """Takes the browser's events for a while."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            self.socket.settimeout(left)
            try:
                self._note(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                return
            finally:
                self.socket.settimeout(120)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def poll(self, expression, limit=120.0, step=0.1):
        """Evaluates until the expression is truthy; its value, or None after `limit` seconds."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            self.pump(step)
        return None

    def wait_console(self, pattern, limit=300.0):
        """The first console line matching the pattern, waiting up to `limit` seconds."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            for line in self.console:
                if re.search(pattern, line):
                    return line
            self.pump(0.2)
        return None

    def before_page(self, script):
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def open(self, url):
        self.console.clear()
        self.send("Page.navigate", {"url": url})

    def key(self, key, code, key_code, down=True):
        self.send("Input.dispatchKeyEvent", {"type": "keyDown" if down else "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code})

    def press(self, key, code, key_code):
        self.key(key, code, key_code, True)
        self.key(key, code, key_code, False)

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            params = {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1}
            if kind == "mouseMoved":
                params = {"type": kind, "x": x, "y": y}
            self.send("Input.dispatchMouseEvent", params)

    def move(self, x, y):
        self.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})

    def screenshot(self, clip=None):
        """The page's pixels as PNG bytes; `clip` is (x, y, width, height) in CSS pixels."""
        params = {"format": "png"}
        if clip:
            params["clip"] = {"x": clip[0], "y": clip[1], "width": clip[2], "height": clip[3], "scale": 1}
        return base64.b64decode(self.send("Page.captureScreenshot", params)["data"])
