#!/usr/bin/env python3
"""The live pages in a real browser (headless Chromium through chromedriver) against a real
station (live_browser_host): the standings update within a second of Accept over the push
channel, the board follows the scoreboard buttons and has column heads, a hostile name is shown
as text, every name is isolated for direction, the standings fit a 360 px phone with their Total,
and the board fits a long name and a 48-character right-to-left team at 1280x720 and 1920x1080
(an ellipsis; the score and the place stay where a short name leaves them). Exit 77 (skipped)
only when the browser, its driver or selenium is missing.

Usage: live_browser_test.py HOST_PROGRAM [SCREENSHOT_FOLDER]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"
HOSTILE = "<img src=x onerror=alert(1)> O'Brien & \"Co\""
LONG_NAME = "Maximiliana Alexandrovna Konstantinopolitanskaya-Wolfeschlegel"
RTL_TEAM = "\u05de\u05d5\u05e2\u05d3\u05d5\u05df \u05d4\u05e9\u05d7\u05d9\u05d9\u05d4 " \
    "\u05d4\u05de\u05e1\u05d5\u05e0\u05db\u05e8\u05e0\u05ea \u05e9\u05dc \u05d4\u05e2\u05d9\u05e8 " \
    "\u05d4\u05d2\u05d3\u05d5\u05dc\u05d4 \u05d1\u05e6\u05e4\u05d5\u05df \u05e2\u05de\u05e7"

# Elements whose whole text is one of the names, and whether each is isolated for direction.
NOT_ISOLATED = """
const names = new Set(arguments[0]);
const bad = [];
const walk = document.createTreeWalker(document.getElementById('live'), NodeFilter.SHOW_TEXT);
for (let t = walk.nextNode(); t; t = walk.nextNode()) {
  if (!names.has(t.data)) continue;
  const e = t.parentElement;
  if (e.tagName !== 'BDI' && getComputedStyle(e).unicodeBidi !== 'isolate') bad.push(e.outerHTML);
}
return bad;
"""

# Where the board's score and place are, and whether anything leaves the screen.
BOARD_LAYOUT = """
function box(sel) { const e = document.querySelector(sel); if (!e) return null;
  const r = e.getBoundingClientRect(); return [Math.round(r.left), Math.round(r.top), Math.round(r.right), Math.round(r.bottom)]; }
const name = document.querySelector('.board h1.name'), team = document.querySelector('.board p.team > bdi');
const age = document.querySelector('.board .age');
let ageLtr = null, ageShown = null;
if (age && age.firstChild) {
  const t = age.firstChild, r1 = document.createRange(), r2 = document.createRange();
  r1.setStart(t, 0); r1.setEnd(t, 1); r2.setStart(t, t.data.length - 1); r2.setEnd(t, t.data.length);
  ageLtr = r1.getBoundingClientRect().left < r2.getBoundingClientRect().left;
  ageShown = age.getBoundingClientRect().right <= window.innerWidth && age.getBoundingClientRect().width > 0;
}
return {score: box('.board .totals .score'), place: box('.board .place'), overall: box('.board .overall'),
        w: window.innerWidth, h: window.innerHeight, scrollW: document.documentElement.scrollWidth,
        scrollH: document.documentElement.scrollHeight,
        nameCut: name.scrollWidth > name.clientWidth, nameEllipsis: getComputedStyle(name).textOverflow,
        teamCut: team.scrollWidth > team.clientWidth, ageLtr: ageLtr, ageShown: ageShown,
        heads: Array.from(document.querySelectorAll('.board table.top th'), e => e.textContent)};
"""


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    skip("python3-selenium is not installed")
if not os.path.exists(CHROMIUM) or not os.path.exists(DRIVER):
    skip("chromium or chromium-driver is not installed")


class Host:
    def __init__(self, program, folder):
        env = dict(os.environ)
        env.update(AQUAVOX_DATA_DIR=os.path.join(folder, "meet"), XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_RUNTIME_DIR=os.path.join(folder, "run"), XDG_DATA_HOME=os.path.join(folder, "data"),
                   QT_QPA_PLATFORM="offscreen")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        self.proc = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env,
                                     text=True, bufsize=1)
        words = self.proc.stdout.readline().split()
        if len(words) != 4 or words[0] != "PORT":
            raise SystemExit("the station did not start: %r" % words)
        self.port, self.event = int(words[1]), int(words[3])

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        return self.proc.stdout.readline().split()

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.flush()
            self.proc.wait(timeout=10)
        except Exception:
            self.proc.kill()


def wait_until(what, limit=5.0):
    end = time.time() + limit
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(0.02)
    return what()


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    folder = tempfile.mkdtemp(prefix="aquavox-browser-")
    host = Host(sys.argv[1], folder)
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--user-data-dir=" + os.path.join(folder, "browser"), "--window-size=360,740"):
        options.add_argument(arg)
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)

    # Read in one script call each: the page rebuilds its content whenever the station changes.
    def texts(selector):
        return driver.execute_script(
            "return Array.from(document.querySelectorAll(arguments[0]), e => e.textContent);", selector)

    def board_text():
        return driver.execute_script("return document.getElementById('live').textContent;")

    try:
        base = "http://127.0.0.1:%d" % host.port
        driver.get("%s/events/%d" % (base, host.event))
        # The page script is connected once it has refreshed the page from its JSON.
        check(wait_until(lambda: driver.find_element(By.TAG_NAME, "body").get_attribute("data-updated")),
              "the page never connected its push channel")

        # A hostile name is text: shown as typed, no image made, no dialog opened.
        cells = texts("table.startlist td")
        check(HOSTILE in cells, "the hostile name is not shown as text: %r" % cells)
        check(not driver.find_elements(By.TAG_NAME, "img"), "a name became markup")

        def total_of(name):
            return driver.execute_script(
                "for (const tr of document.querySelectorAll('table.startlist tbody tr')) {"
                "  const tds = tr.querySelectorAll('td');"
                "  if (tds.length > 2 && tds[1].textContent === arguments[0])"
                "    return tds[tds.length - 1].textContent;"
                "}"
                "return null;", name)

        check(total_of("Ana Lopez") == "", "a total shown before Accept")
        check(not texts("span.mark"), "marks shown before Accept")
        # After Accept the page takes the rows that changed from the push channel: no reload (the
        # marker survives), no fetch of its view, and the tree it shows stays the same element.
        driver.execute_script(
            "window.__stay = 1; window.__fetches = 0; const f = window.fetch;"
            "window.fetch = function () { window.__fetches++; return f.apply(this, arguments); };"
            "document.getElementById('live').firstElementChild.setAttribute('data-probe', 'kept');")
        reply = host.ask("accept 0")
        check(reply and reply[0] == "ACCEPTED", "Accept refused: %r" % reply)
        accepted_ms = int(reply[1])
        check(wait_until(lambda: total_of("Ana Lopez"), 2.0), "the row did not change after Accept")
        updated_ms = int(driver.find_element(By.TAG_NAME, "body").get_attribute("data-updated"))
        latency = updated_ms - accepted_ms
        print("Accept to page update: %d ms" % latency)
        check(latency < 1000, "the page took %d ms to follow Accept" % latency)
        check(texts("span.mark.drop"), "the dropped marks are not marked")
        check(driver.execute_script("return window.__stay === 1;"), "the page reloaded after Accept")
        fetched = driver.execute_script("return window.__fetches;")
        probe = driver.execute_script(
            "return document.getElementById('live').firstElementChild.getAttribute('data-probe');")
        check(fetched == 0 and probe == "kept",
              "the page fetched its view again instead of taking the changed rows "
              "(fetches %r, tree kept %r)" % (fetched, probe))
        standings = texts("table.standings td")
        names = texts("table.standings td.name > bdi:first-child")
        check("Ana Lopez" in names and standings[0] == "1", "standings did not follow: %r" % standings)
        if shots:
            driver.save_screenshot(os.path.join(shots, "live-standings-phone.png"))

        # The board switches with the scoreboard buttons.
        driver.set_window_size(1920, 1080)
        driver.get(base + "/board")
        check(wait_until(lambda: driver.find_element(By.TAG_NAME, "body").get_attribute("data-updated")),
              "the board never connected")
        check("Waiting for the scoreboard" in board_text(), "board not waiting")
        check(host.ask("board 2") == ["BOARD"], "the Total button failed")
        check(wait_until(lambda: "Place 1" in board_text(), 2.0),
              "the board did not show the Total page")
        check("Ana Lopez" in board_text(), "the board shows another entry")
        if shots:
            driver.save_screenshot(os.path.join(shots, "live-board.png"))
        check(host.ask("board 0") == ["BOARD"], "the Technical button failed")
        check(wait_until(lambda: "Execution" in board_text(), 2.0),
              "the board did not switch to the first panel")
        check(host.ask("board 3") == ["BOARD"], "the Blank button failed")
        check(wait_until(lambda: "Ana Lopez" not in board_text(), 2.0),
              "the board did not blank")
        # The board at projector sizes: a short name, then a long name with a right-to-left team.
        sizes = ((1280, 720), (1920, 1080))
        def board_at(w, h):
            # The projector's whole screen is the page: no window frame around it.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": w, "height": h, "deviceScaleFactor": 1, "mobile": False})
            return driver.execute_script(BOARD_LAYOUT)
        check(host.ask("board 2") == ["BOARD"], "the Total button failed")
        check(wait_until(lambda: "Place 1" in board_text() and driver.execute_script(
            "const e = document.querySelector('.board h1.name'); return e && e.textContent;") == "Ana Lopez", 2.0),
              "the board did not show Ana Lopez")
        short = {size: board_at(*size) for size in sizes}
        reply = host.ask("accept 3")
        check(reply and reply[0] == "ACCEPTED", "Accept of the long name refused: %r" % reply)
        check(host.ask("board 2") == ["BOARD"], "the Total button failed")
        # The entry's own line, not the top ten (which lists the long name already).
        shown_name = "const e = document.querySelector('.board h1.name'); return e && e.textContent;"
        check(wait_until(lambda: driver.execute_script(shown_name) == LONG_NAME, 2.0),
              "the board did not show the long name")
        for size in sizes:
            got = board_at(*size)
            print("board %dx%d: %r" % (size[0], size[1], got))
            check(got["heads"] == ["Rank", "Name", "Team", "Total"], "board heads: %r" % got["heads"])
            check(got["nameCut"] and got["nameEllipsis"] == "ellipsis", "the long name is not cut with an ellipsis at %r" % (size,))
            check(got["teamCut"], "the long team is not cut at %r" % (size,))
            check(got["ageLtr"] is True, "13-15 is not read left to right beside the team at %r" % (size,))
            check(got["ageShown"] is True, "the age group is cut off beside a long team at %r" % (size,))
            check(got["scrollW"] <= got["w"] and got["scrollH"] <= got["h"], "the board overflows at %r: %r" % (size, got))
            for key in ("score", "place", "overall"):
                r = got[key]
                check(r and r[2] <= got["w"] and r[3] <= got["h"], "%s off screen at %r: %r" % (key, size, r))
                check(abs(r[0] - short[size][key][0]) <= 1 and abs(r[1] - short[size][key][1]) <= 1,
                      "%s moved with the long name at %r: %r, short %r" % (key, size, r, short[size][key]))
            if shots:
                driver.save_screenshot(os.path.join(shots, "live-board-%dx%d.png" % size))
        check(not driver.execute_script(NOT_ISOLATED, [LONG_NAME, RTL_TEAM, "Ana Lopez"]),
              "a name on the board is not isolated")

        # The standings on a 360 px phone: every column, the Total included, on screen.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})
        driver.get("%s/events/%d" % (base, host.event))
        check(wait_until(lambda: driver.find_element(By.TAG_NAME, "body").get_attribute("data-updated")),
              "the event page never connected")
        fit = driver.execute_script("""
          const out = [];
          for (const tr of document.querySelectorAll('table.standings tbody tr')) {
            const tds = tr.querySelectorAll('td'), last = tds[tds.length - 1].getBoundingClientRect();
            out.push([Math.round(last.right), tds[tds.length - 1].textContent]);
          }
          return {rows: out, w: window.innerWidth, scrollW: document.documentElement.scrollWidth};""")
        print("standings at 360 px: %r" % fit)
        check(len(fit["rows"]) >= 2, "standings rows: %r" % fit)
        check(all(r[0] <= fit["w"] and r[1] for r in fit["rows"]), "a Total is off a 360 px screen: %r" % fit)
        check(fit["scrollW"] <= fit["w"], "the page is wider than the phone: %r" % fit)
        bad = driver.execute_script(NOT_ISOLATED, [LONG_NAME, RTL_TEAM, "Ana Lopez", HOSTILE, "13-15"])
        check(not bad, "names not isolated for direction: %r" % bad)
        if shots:
            driver.save_screenshot(os.path.join(shots, "live-standings-360.png"))
        logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        check(not logs, "the browser reported errors: %r" % logs)
    finally:
        driver.quit()
        host.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
