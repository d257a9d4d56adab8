#!/usr/bin/env python3
"""The live pages in other languages in a real browser (headless Chromium through chromedriver)
against a real station (live_browser_host): a browser asking for Japanese gets the Japanese page,
which takes the rows that changed after Accept from the push channel like the English one and
stays Japanese; its language link leads to the French page; the results page and the board in
French, Russian and Japanese fit 1366x768. Exit 77 (skipped) only when the browser, its driver or
selenium is missing.

Usage: live_languages_browser_test.py HOST_PROGRAM [SCREENSHOT_FOLDER]
  With a folder, the pages are kept there as live-results-<code>.png and board-<code>.png.
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import live_browser_test as live  # noqa: E402  (skips when selenium or the browser is missing)

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

# The page's language, what its script follows, and whether anything runs off the screen.
PAGE_STATE = """
return {lang: document.documentElement.lang, view: document.body.getAttribute('data-view'),
        updated: document.body.getAttribute('data-updated'),
        h2: Array.from(document.querySelectorAll('#live h2'), e => e.textContent),
        links: Array.from(document.querySelectorAll('nav.languages a'), e => e.getAttribute('hreflang')),
        w: window.innerWidth, h: window.innerHeight,
        scrollW: document.documentElement.scrollWidth, scrollH: document.documentElement.scrollHeight};
"""


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    folder = tempfile.mkdtemp(prefix="aquavox-languages-")
    host = live.Host(sys.argv[1], folder)
    options = webdriver.ChromeOptions()
    options.binary_location = live.CHROMIUM
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run", "--lang=ja",
                "--user-data-dir=" + os.path.join(folder, "browser"), "--window-size=1366,768"):
        options.add_argument(arg)
    options.add_experimental_option("prefs", {"intl.accept_languages": "ja,en;q=0.5"})
    driver = webdriver.Chrome(service=Service(live.DRIVER), options=options)
    check, wait_until = live.check, live.wait_until

    def state():
        return driver.execute_script(PAGE_STATE)

    def open_page(url):
        driver.get(url)
        check(wait_until(lambda: state()["updated"], 15.0),
              "%s never connected its push channel: %r" % (url, state()))
        return state()

    def total_of(name):
        return driver.execute_script(
            "for (const tr of document.querySelectorAll('table.startlist tbody tr')) {"
            "  const tds = tr.querySelectorAll('td');"
            "  if (tds.length > 2 && tds[1].textContent === arguments[0])"
            "    return tds[tds.length - 1].textContent;"
            "}"
            "return null;", name)

    try:
        # Screens the size of a laptop's: what is looked at must fit without scrolling sideways.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1366, "height": 768, "deviceScaleFactor": 1, "mobile": False})
        base = "http://127.0.0.1:%d" % host.port
        event = "%s/events/%d" % (base, host.event)
        japanese = open_page(event)
        check(japanese["lang"] == "ja", "the browser asked for Japanese and got %r" % japanese["lang"])
        check(japanese["view"].endswith("?lang=ja"), "the page follows %r" % japanese["view"])
        check("fr" in japanese["links"] and "en" in japanese["links"] and "ja" not in japanese["links"],
              "language links: %r" % japanese["links"])

        # After Accept the Japanese page takes the changed rows: no reload, no fetch of its view,
        # and the headings it shows stay Japanese.
        check(total_of("Ana Lopez") == "", "a total shown before Accept")
        driver.execute_script(
            "window.__stay = 1; window.__fetches = 0; const f = window.fetch;"
            "window.fetch = function () { window.__fetches++; return f.apply(this, arguments); };"
            "document.getElementById('live').firstElementChild.setAttribute('data-probe', 'kept');")
        reply = host.ask("accept 0")
        check(reply and reply[0] == "ACCEPTED", "Accept refused: %r" % reply)
        check(wait_until(lambda: total_of("Ana Lopez"), 3.0), "the Japanese page did not follow Accept")
        fetched = driver.execute_script("return window.__fetches;")
        probe = driver.execute_script(
            "return window.__stay === 1 && document.getElementById('live').firstElementChild"
            ".getAttribute('data-probe');")
        check(fetched == 0 and probe == "kept",
              "the Japanese page fetched its view again instead of taking the changed rows "
              "(fetches %r, tree kept %r)" % (fetched, probe))
        after = state()
        check(after["h2"] == japanese["h2"] and after["lang"] == "ja",
              "the headings changed with the rows: %r, then %r" % (japanese["h2"], after["h2"]))
        check(not any("Standings" in h or "start list" in h for h in after["h2"]),
              "English headings on the Japanese page: %r" % after["h2"])

        # The language link leads to the French page, which follows its own view.
        driver.find_element(By.CSS_SELECTOR, "nav.languages a[hreflang='fr']").click()
        check(wait_until(lambda: state()["lang"] == "fr" and state()["updated"]),
              "the French link did not lead to the French page")
        check(state()["view"].endswith("?lang=fr"), "the French page follows %r" % state()["view"])

        # The results page and the board in French, Russian and Japanese at 1366x768.
        check(host.ask("board 2") == ["BOARD"], "the Total button failed")
        for code in ("fr", "ru", "ja"):
            page = open_page("%s?lang=%s" % (event, code))
            check(page["lang"] == code.replace("_", "-"), "%s page is %r" % (code, page["lang"]))
            check(page["scrollW"] <= page["w"], "the %s results page is wider than the screen: %r" % (code, page))
            if shots:
                driver.save_screenshot(os.path.join(shots, "live-results-%s.png" % code))
            board = open_page("%s/board?lang=%s" % (base, code))
            check(wait_until(lambda: driver.execute_script(
                "const e = document.querySelector('.board h1.name'); return e && e.textContent;") == "Ana Lopez", 3.0),
                "the %s board does not show the Total page" % code)
            board = state()
            check(board["lang"] == code, "%s board is %r" % (code, board["lang"]))
            check(board["scrollW"] <= board["w"] and board["scrollH"] <= board["h"],
                  "the %s board overflows 1366x768: %r" % (code, board))
            heads = driver.execute_script(
                "return Array.from(document.querySelectorAll('.board table.top th'), e => e.textContent);")
            check(heads and "Rank" not in heads and "Name" not in heads, "%s board heads: %r" % (code, heads))
            if shots:
                driver.save_screenshot(os.path.join(shots, "board-%s.png" % code))
        logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        check(not logs, "the browser reported errors: %r" % logs)
    finally:
        driver.quit()
        host.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
