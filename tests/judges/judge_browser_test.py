#!/usr/bin/env python3
"""A judge's page in a real browser (headless Chromium through chromedriver, 360 px wide) against
a real station (live_browser_host): pairs with the seat's PIN, keys a mark, sends it, sees the
receipt, and the station shows the mark in that judge's box; a revoked seat sends the page back
to pairing; the seat's own address (as its QR code carries it) names the seat and pairs with
the PIN alone; a mark sent while the network is down waits on the page and reaches the station
exactly once when it returns. Exit 77 (skipped) only when the browser, its driver or selenium is missing.

Usage: judge_browser_test.py HOST_PROGRAM [SCREENSHOT_FOLDER]
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
import live_browser_test as live  # noqa: E402  (skips with 77 when the browser is missing)

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    folder = tempfile.mkdtemp(prefix="aquavox-judge-")
    host = live.Host(sys.argv[1], folder)
    options = webdriver.ChromeOptions()
    options.binary_location = live.CHROMIUM
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--user-data-dir=" + os.path.join(folder, "browser"), "--window-size=360,740"):
        options.add_argument(arg)
    driver = webdriver.Chrome(service=Service(live.DRIVER), options=options)

    def text(element_id):
        return driver.execute_script("return document.getElementById(arguments[0]).textContent;",
                                     element_id)

    def visible(element_id):
        return driver.execute_script("return !document.getElementById(arguments[0]).hidden;",
                                     element_id)

    def key(label):
        for b in driver.find_elements(By.CSS_SELECTOR, "#keys button"):
            if b.text == label:
                b.click()
                return
        raise AssertionError("no key %r" % label)

    try:
        check = live.check
        check(host.ask("next 0") == ["NEXT"], "Next failed")
        pin = host.ask("pin 0 1")
        check(len(pin) == 2 and pin[0] == "PIN", "no PIN: %r" % pin)
        driver.get("http://127.0.0.1:%d/judge" % host.port)
        driver.find_element(By.ID, "pin").send_keys(pin[1])
        driver.find_element(By.ID, "pair").click()
        check(live.wait_until(lambda: visible("scoring")), "pairing failed: %r" % text("message"))
        check(text("seat").startswith("Judge 1"), "wrong seat: %r" % text("seat"))
        check(live.wait_until(lambda: "Waiting" not in text("entry")), "no entry shown")
        entry = text("entry")
        # The entry's names are isolated for direction.
        check(driver.execute_script("return document.querySelectorAll('#entry bdi').length;") >= 1,
              "the entry's name is not isolated")
        for k in ("7", ".", "5"):
            key(k)
        driver.find_element(By.ID, "send").click()
        check(live.wait_until(lambda: text("message").startswith("Received")),
              "no receipt: %r" % text("message"))
        check(text("message") == "Received 7.5 for " + entry, "receipt: %r" % text("message"))
        check(host.ask("box 0 1") == ["BOX", "7.5"], "the station's box does not show the mark")
        # A mark the station does not take is refused with the reason on the page, the box kept.
        driver.execute_script(
            "window.fetch('/judge/mark', {method: 'POST', headers: {'Content-Type': 'application/json',"
            " Authorization: 'Bearer ' + localStorage.getItem('judgeToken')},"
            " body: JSON.stringify({event: 0, routine: 0, draw: 0, mark: '9.75'})})"
            ".then(r => r.json()).then(j => { window.refusal = j.error; });")
        check(live.wait_until(lambda: driver.execute_script("return window.refusal || '';")),
              "no reason for a refused mark")
        check("0.0 to 10.0 in tenths" in driver.execute_script("return window.refusal;"),
              "reason: %r" % driver.execute_script("return window.refusal;"))
        check(host.ask("box 0 1") == ["BOX", "7.5"], "a refused mark changed the box")
        for k in ("9", ".", "7", "5"):
            key(k)
        driver.find_element(By.ID, "send").click()
        check(text("message") == "A mark is 0.0 to 10.0 in tenths.", "page: %r" % text("message"))
        key("C")
        if shots:
            driver.save_screenshot(os.path.join(shots, "judge-phone.png"))
        # Every target fits the 360 px window.
        too_wide = driver.execute_script(
            "return document.documentElement.scrollWidth > window.innerWidth;")
        check(not too_wide, "the page is wider than the phone")

        # Revoked at the desk: the page's next heartbeat finds its token dead and asks for a PIN.
        check(host.ask("revoke 0 1") == ["REVOKED"], "revoke failed")
        check(live.wait_until(lambda: visible("pairing"), 3.0), "a revoked page still scores")

        # A refusal shows in the page's language: a wrong PIN on the French page.
        pin = host.ask("pin 0 1")
        driver.get("http://127.0.0.1:%d/judge?lang=fr" % host.port)
        driver.find_element(By.ID, "pin").send_keys("1111" if pin[1] != "1111" else "2222")
        driver.find_element(By.ID, "pair").click()
        french = driver.execute_script(
            "return document.body.getAttribute('data-t-err-wrong-pin');")
        check(french and french != "Wrong PIN.", "no French text for a wrong PIN: %r" % french)
        check(live.wait_until(lambda: text("message") == french),
              "a wrong PIN is said as %r on the French page" % text("message"))
        # The right PIN: the seat is named in French too ("Juge 1 — " and the panel's caption).
        driver.find_element(By.ID, "pin").clear()
        driver.find_element(By.ID, "pin").send_keys(pin[1])
        driver.find_element(By.ID, "pair").click()
        check(live.wait_until(lambda: visible("scoring")), "French pairing failed: %r" % text("message"))
        check(text("seat").startswith("Juge 1 \u2014 ") and text("seat") != "Juge 1 \u2014 ",
              "the seat on the French page: %r" % text("seat"))
        check(host.ask("revoke 0 1") == ["REVOKED"], "revoke failed")
        check(live.wait_until(lambda: visible("pairing"), 3.0), "a revoked page still scores")
        pin = host.ask("pin 0 1")

        # Re-paired from the seat's QR code: the page names the seat and asks only for the PIN.
        driver.get("http://127.0.0.1:%d/judge?seat=1-1" % host.port)
        check(visible("pairSeat") and text("pairSeat") == "Judge 1 \u2014 Panel 1",
              "the seat's page does not name its seat: %r" % text("pairSeat"))
        driver.find_element(By.ID, "pin").send_keys(pin[1])
        driver.find_element(By.ID, "pair").click()
        check(live.wait_until(lambda: visible("scoring")), "re-pairing failed: %r" % text("message"))
        check(live.wait_until(lambda: text("entry") == entry), "no entry after re-pairing")

        # The network goes: a mark keyed and sent waits on the page and not in the station.
        driver.execute_script(
            "window.markAnswers = 0; var f = window.fetch;"
            "window.fetch = function (u, o) { return f(u, o).then(function (r) {"
            "  if (u === '/judge/mark') window.markAnswers++; return r; }); };")
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        for k in ("8", ".", "5"):
            key(k)
        driver.find_element(By.ID, "send").click()
        check(live.wait_until(lambda: text("message") == "Waiting to send 8.5"),
              "the page does not show the mark as waiting: %r" % text("message"))
        check(host.ask("box 0 1") == ["BOX", "7.5"], "a mark crossed a network that was down")
        # The network returns: the page sends the mark by itself, once.
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        check(live.wait_until(lambda: text("message").startswith("Received")),
              "the waiting mark was not sent again: %r" % text("message"))
        check(text("message") == "Received 8.5 for " + entry, "receipt: %r" % text("message"))
        check(host.ask("box 0 1") == ["BOX", "8.5"], "the station's box does not show the mark")
        check(driver.execute_script("return window.markAnswers;") == 1,
              "the station answered the mark %r times"
              % driver.execute_script("return window.markAnswers;"))
        check(driver.execute_script("return localStorage.getItem('judgePending');") is None,
              "the page still holds the mark to send")
        logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"
                and "401" not in e.get("message", "")
                and "status of 400" not in e.get("message", "")
                and "status of 403" not in e.get("message", "")
                and "ERR_INTERNET_DISCONNECTED" not in e.get("message", "")]
        check(not logs, "the browser reported errors: %r" % logs)
    finally:
        driver.quit()
        host.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
