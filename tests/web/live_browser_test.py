#!/usr/bin/env python3
"""The live pages in a real browser (headless Chromium through chromedriver) against a real
station (live_browser_host): the standings update within a second of Accept, the board follows
the scoreboard buttons, and a hostile name is shown as text. Exit 77 (skipped) only when the
browser, its driver or selenium is missing.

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
              "the page never connected its WebSocket")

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
        reply = host.ask("accept 0")
        check(reply and reply[0] == "ACCEPTED", "Accept refused: %r" % reply)
        accepted_ms = int(reply[1])
        check(wait_until(lambda: total_of("Ana Lopez"), 2.0), "the row did not change after Accept")
        updated_ms = int(driver.find_element(By.TAG_NAME, "body").get_attribute("data-updated"))
        latency = updated_ms - accepted_ms
        print("Accept to page update: %d ms" % latency)
        check(latency < 1000, "the page took %d ms to follow Accept" % latency)
        check(texts("span.mark.drop"), "the dropped marks are not marked")
        standings = texts("table.standings td")
        check("Ana Lopez" in standings and standings[0] == "1", "standings did not follow: %r" % standings)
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
        logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        check(not logs, "the browser reported errors: %r" % logs)
    finally:
        driver.quit()
        host.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
