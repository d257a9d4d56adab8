#!/usr/bin/env python3
"""/overlay and /announcer in a real browser (headless Chromium through chromedriver) against a
real station (live_browser_host): the overlay is transparent at 1920x1080 (read from a
screenshot's alpha) with only its lower third covering the picture; the lower third shows the
entry while scoring is open and its panel scores, total and place within a second of Accept;
/overlay?show=top8 shows the standings card; the announcer shows the current entry with its
team's members, the next ones and the last score, follows Accept within a second, in large
type; hostile names are text everywhere and nothing loads from outside the station. The announcer
in Japanese shows its own words and language links and follows Next in Japanese; the Japanese
standings card carries no links over the picture. Exit 77
(skipped) only when the browser, its driver, selenium or PIL is missing.

Usage: stage_browser_test.py HOST_PROGRAM [SCREENSHOT_FOLDER]
With a folder, docs pictures are written there: the overlay over a test picture, its standings
card, and the announcer.
"""
import io
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from live_browser_test import CHROMIUM, DRIVER, HOSTILE, Host, check, skip, wait_until  # noqa: E402

try:
    from PIL import Image, ImageDraw
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError as e:
    skip("%s is not installed" % e.name)

MEMBERS = ["Luc\u00eda P\u00e9rez", "<b>Kim</b> & \"Co\""]
LONG_NAME = "Maximiliana Alexandrovna Konstantinopolitanskaya-Wolfeschlegel"
# The announcer's heads in English, which a page in another language never shows.
ENGLISH_HEADS = ("Now scoring", "Current", "Last score", "Next")
# The page's language, the view its script follows, its heads and its language links.
PAGE_STATE = """
const top = document.body.getAttribute('data-top-view');
return {lang: document.documentElement.lang,
        view: top && /show=top8/.test(location.search) ? top : document.body.getAttribute('data-view'),
        h2: Array.from(document.querySelectorAll('#live h2'), e => e.textContent),
        links: Array.from(document.querySelectorAll('nav.languages a'), e => e.getAttribute('hreflang'))};
"""


def alpha_of(driver):
    """The screenshot's alpha channel (the page drawn over nothing)."""
    return Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGBA")


def test_picture(size):
    """A stand-in for the camera's picture: water, lane ropes and a label."""
    w, h = size
    img = Image.new("RGBA", size)
    draw = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        draw.line([(0, y), (w, y)], fill=(int(20 + 40 * t), int(110 + 60 * t), int(170 + 50 * t), 255))
    for lane in range(1, 8):
        y = int(h * (0.25 + lane * 0.09))
        for x in range(0, w, 24):
            colour = (220, 40, 40, 255) if (x // 24) % 4 == 0 else (250, 250, 250, 255)
            draw.ellipse([x, y - 5, x + 14, y + 5], fill=colour)
    draw.text((w // 2 - 60, 30), "TEST PICTURE", fill=(255, 255, 255, 255))
    return img


def save_over_picture(shot, path):
    picture = test_picture(shot.size)
    picture.alpha_composite(shot)
    picture.convert("RGB").resize((shot.size[0] // 2, shot.size[1] // 2), Image.LANCZOS).save(path)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    os.environ["AQUAVOX_SEED_MEMBERS"] = "1"
    folder = tempfile.mkdtemp(prefix="aquavox-stage-")
    host = Host(sys.argv[1], folder)
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--hide-scrollbars", "--user-data-dir=" + os.path.join(folder, "browser"),
                "--window-size=1920,1080"):
        options.add_argument(arg)
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)

    def size(w, h):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": w, "height": h, "deviceScaleFactor": 1, "mobile": False})

    def updated():
        return int(driver.find_element(By.TAG_NAME, "body").get_attribute("data-updated") or 0)

    def text(selector):
        return driver.execute_script(
            "const e = document.querySelector(arguments[0]); return e ? e.textContent : null;", selector)

    def rect(selector):
        return driver.execute_script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom];", selector)

    def only_own_resources():
        return driver.execute_script(
            "return performance.getEntriesByType('resource').every(e => e.name.startsWith(location.origin));")

    try:
        base = "http://127.0.0.1:%d" % host.port
        size(1920, 1080)
        # Drawn over nothing, so the screenshot keeps what the page leaves transparent.
        driver.execute_cdp_cmd("Emulation.setDefaultBackgroundColorOverride",
                               {"color": {"r": 0, "g": 0, "b": 0, "a": 0}})
        driver.get(base + "/overlay")
        check(wait_until(updated), "the overlay never connected its push channel")
        idle = alpha_of(driver)
        check(idle.size == (1920, 1080), "the overlay is %r, not 1920x1080" % (idle.size,))
        check(idle.getchannel("A").getextrema() == (0, 0), "the idle overlay is not transparent")

        # Scoring opens for the entry with the hostile name: the lower third shows it as text.
        check(host.ask("next 1") == ["NEXT"], "Next failed")
        check(wait_until(lambda: text(".lower.scoring .l-name") == HOSTILE, 2.0),
              "the lower third did not show the entry being scored: %r" % text("#live"))
        check(not driver.find_elements(By.TAG_NAME, "img"), "a name became markup on the overlay")
        team = text(".lower .l-team")
        check(all(m in team for m in MEMBERS), "the team's members are missing: %r" % team)
        shot = alpha_of(driver)
        left, top, right, bottom = rect(".lower")
        inside = shot.getpixel((int((left + right) / 2), int((top + bottom) / 2)))[3]
        check(inside >= 200, "the lower third is not drawn opaque enough: alpha %d" % inside)
        check(shot.getpixel((960, 100))[3] == 0 and shot.getpixel((1800, 540))[3] == 0,
              "the picture around the lower third is covered")
        check(bottom <= 1080 and right <= 1920, "the lower third leaves the frame: %r" % ([left, top, right, bottom],))
        if shots:
            save_over_picture(shot, os.path.join(shots, "overlay-scoring.png"))

        # Accept: the result within a second.
        check(host.ask("marks") == ["MARKS"], "the marks were not typed")
        reply = host.ask("accept")
        check(reply and reply[0] == "ACCEPTED", "Accept refused: %r" % reply)
        accepted_ms = int(reply[1])
        check(wait_until(lambda: text(".lower.result .l-total"), 2.0), "the overlay did not show the result")
        latency = updated() - accepted_ms
        print("Accept to overlay update: %d ms" % latency)
        check(latency < 1000, "the overlay took %d ms to follow Accept" % latency)
        result = text(".lower.result")
        for part in ("Execution", "Overall Impression", "Total", "Place", "1"):
            check(part in result, "%r missing from the result: %r" % (part, result))
        check(text(".lower.result .l-name") == HOSTILE, "the result names another entry")
        if shots:
            save_over_picture(alpha_of(driver), os.path.join(shots, "overlay.png"))

        # The standings card.
        driver.get(base + "/overlay?show=top8")
        check(wait_until(lambda: text(".card .c-name"), 2.0), "no standings card")
        card = text(".card")
        check("Standings" in card and HOSTILE in card, "the card does not show the standings: %r" % card)
        check(not driver.find_elements(By.TAG_NAME, "img"), "a name became markup on the card")
        shot = alpha_of(driver)
        check(shot.getpixel((100, 540))[3] == 0, "the picture beside the card is covered")
        if shots:
            save_over_picture(shot, os.path.join(shots, "overlay-top8.png"))
        check(only_own_resources(), "the overlay loaded something from outside the station")

        # The announcer on a tablet.
        size(1280, 800)
        driver.execute_cdp_cmd("Emulation.setDefaultBackgroundColorOverride", {})
        driver.get(base + "/announcer")
        check(wait_until(updated), "the announcer never connected its push channel")
        check(HOSTILE in (text(".last") or ""), "the last score is not shown: %r" % text("#live"))
        check("Place 1" in text(".last"), "the last score has no place: %r" % text(".last"))
        check(text(".now .entry .name") == HOSTILE, "the current entry is not the one accepted")
        members = text(".now .members") or ""
        check(all(m in members for m in MEMBERS), "the current entry's members: %r" % members)
        nexts = driver.execute_script(
            "return Array.from(document.querySelectorAll('.next .entry .name'), e => e.textContent);")
        check(nexts[:1] == ["Mia Kovac"], "the next entries: %r" % nexts)
        check(not driver.find_elements(By.TAG_NAME, "img"), "a name became markup on the announcer")

        check(host.ask("next 2") == ["NEXT"], "Next failed")
        check(wait_until(lambda: text(".now h2") == "Now scoring" and text(".now .entry .name") == "Mia Kovac", 2.0),
              "the announcer did not follow Next: %r" % text("#live"))
        check(host.ask("marks") == ["MARKS"], "the marks were not typed")
        reply = host.ask("accept")
        check(reply and reply[0] == "ACCEPTED", "Accept refused: %r" % reply)
        check(wait_until(lambda: "Mia Kovac" in (text(".last") or ""), 2.0),
              "the announcer did not show the last score")
        latency = updated() - int(reply[1])
        print("Accept to announcer update: %d ms" % latency)
        check(latency < 1000, "the announcer took %d ms to follow Accept" % latency)
        big = driver.execute_script(
            "return parseFloat(getComputedStyle(document.querySelector('.now .entry .name')).fontSize);")
        check(big >= 36, "the current entry's name is not in large type: %.1f px" % big)
        fits = driver.execute_script("return document.documentElement.scrollWidth <= window.innerWidth;")
        check(fits, "the announcer is wider than the tablet")
        check(only_own_resources(), "the announcer loaded something from outside the station")
        if shots:
            driver.save_screenshot(os.path.join(shots, "announcer.png"))
        # From page to page and back: each page shown connects its push channel (a browser keeps
        # the pages left for Back, and holds only six connections to the station).
        for i in range(8):
            driver.get(base + ("/announcer" if i % 2 else "/overlay"))
            check(wait_until(updated, 10.0), "page %d of a walk between the stage pages never connected" % (i + 1))
        # The announcer in Japanese: its own words, links to the other languages, and it follows
        # the desk in Japanese through its own view.
        driver.get(base + "/announcer?lang=ja")
        check(wait_until(updated, 10.0), "the Japanese announcer never connected its push channel")
        before = driver.execute_script(PAGE_STATE)
        check(before["lang"] == "ja", "the announcer asked for in Japanese is %r" % before["lang"])
        check(before["view"] == "/api/view/announcer?lang=ja", "it follows %r" % before["view"])
        check("en" in before["links"] and "fr" in before["links"] and "ja" not in before["links"],
              "language links: %r" % before["links"])
        check(before["h2"] and all(h not in ENGLISH_HEADS and not h.isascii() for h in before["h2"]),
              "the announcer's heads are not Japanese: %r" % before["h2"])
        check(driver.title != "Announcer" and not driver.title.isascii(), "title %r" % driver.title)
        check(host.ask("next 3") == ["NEXT"], "Next failed")
        check(wait_until(lambda: text(".now .entry .name") == LONG_NAME, 2.0),
              "the Japanese announcer did not follow Next: %r" % text("#live"))
        after = driver.execute_script(PAGE_STATE)
        check(after["lang"] == "ja" and after["h2"][0] != before["h2"][0] and
              all(h not in ENGLISH_HEADS and not h.isascii() for h in after["h2"]),
              "after Next the heads are %r (before %r)" % (after["h2"], before["h2"]))
        fits = driver.execute_script("return document.documentElement.scrollWidth <= window.innerWidth;")
        check(fits, "the Japanese announcer is wider than the tablet")
        if shots:
            driver.save_screenshot(os.path.join(shots, "announcer-ja.png"))

        # The standings card in Japanese, still drawn over the picture with nothing else on it: no
        # language links on a video.
        size(1920, 1080)
        driver.execute_cdp_cmd("Emulation.setDefaultBackgroundColorOverride",
                               {"color": {"r": 0, "g": 0, "b": 0, "a": 0}})
        driver.get(base + "/overlay?lang=ja&show=top8")
        check(wait_until(lambda: text(".card .c-name"), 2.0), "no Japanese standings card")
        card = driver.execute_script(PAGE_STATE)
        check(card["lang"] == "ja" and card["view"] == "/api/view/overlay/top8?lang=ja",
              "the Japanese card: %r" % card)
        head = text(".card h2")
        check(not head.startswith("Standings") and not head.isascii(), "the card's head is %r" % head)
        check(not card["links"] and not driver.find_elements(By.CSS_SELECTOR, "nav"),
              "the overlay carries language links")
        check(alpha_of(driver).getpixel((100, 540))[3] == 0, "the picture beside the card is covered")
        check(only_own_resources(), "the Japanese overlay loaded something from outside the station")
        logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        check(not logs, "the browser reported errors: %r" % logs)
    finally:
        driver.quit()
        host.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
