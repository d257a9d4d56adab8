#!/usr/bin/python3
"""A whole routine scored by five judges, each on a phone-size browser window, against a station
whose window is on the screen (run under xvfb-run, or on a desktop). Judge 3 is revoked in the
middle of the routine, pairs again with a new PIN and sends its mark again. Panel 2's marks are
typed at the desk. Saves pictures of a judge's page and of the station in SHOT_FOLDER.

Usage: judges-five.py HOST_PROGRAM SHOT_FOLDER
A manual demonstration, not part of the test suite (`scripts/judges-five.sh` builds and runs it).
"""
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
os.environ.setdefault("AQUAVOX_HOST_PLATFORM", "xcb" if os.environ.get("DISPLAY") else "offscreen")
import live_browser_test as live  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

MARKS = {1: "7.5", 2: "8.0", 3: "7.8", 4: "8.2", 5: "7.9"}


class Judge:
    def __init__(self, number, folder, headless):
        options = webdriver.ChromeOptions()
        options.binary_location = live.CHROMIUM
        args = ["--no-sandbox", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--user-data-dir=" + os.path.join(folder, "judge%d" % number),
                "--window-size=360,740", "--window-position=%d,0" % (20 + 370 * (number - 1))]
        if headless:
            args.append("--headless")
        for arg in args:
            options.add_argument(arg)
        # A phone's screen: 360 by 740 CSS pixels, touch, whatever the desktop window's size.
        options.add_experimental_option(
            "mobileEmulation", {"deviceMetrics": {"width": 360, "height": 740, "pixelRatio": 2.0}})
        self.number = number
        self.driver = webdriver.Chrome(service=Service(live.DRIVER), options=options)

    def text(self, element_id):
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).textContent;", element_id)

    def visible(self, element_id):
        return self.driver.execute_script(
            "return !document.getElementById(arguments[0]).hidden;", element_id)

    def pair(self, port, pin):
        self.driver.get("http://127.0.0.1:%d/judge" % port)
        live.wait_until(lambda: self.visible("pairing"))
        box = self.driver.find_element(By.ID, "pin")
        box.clear()
        box.send_keys(pin)
        self.driver.find_element(By.ID, "pair").click()
        live.check(live.wait_until(lambda: self.visible("scoring")),
                   "judge %d did not pair: %r" % (self.number, self.text("message")))

    def send(self, mark):
        for label in mark:
            for b in self.driver.find_elements(By.CSS_SELECTOR, "#keys button"):
                if b.text == label:
                    b.click()
                    break
        self.driver.find_element(By.ID, "send").click()
        live.check(live.wait_until(lambda: self.text("message").startswith("Received")),
                   "judge %d: no receipt: %r" % (self.number, self.text("message")))
        return self.text("message")

    def quit(self):
        self.driver.quit()


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    shots = os.path.abspath(sys.argv[2])
    os.makedirs(shots, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="aquavox-five-")
    host = live.Host(sys.argv[1], folder)
    headless = not os.environ.get("DISPLAY")
    judges = []
    try:
        check = live.check
        judges = [Judge(n, folder, headless) for n in range(1, 6)]
        check(host.ask("next 0") == ["NEXT"], "Next failed")
        for j in judges:
            pin = host.ask("pin 0 %d" % j.number)
            j.pair(host.port, pin[1])
            print("judge %d paired as %r" % (j.number, j.text("seat")))
        for j in judges[:3]:
            print(j.send(MARKS[j.number]))
        # Judge 3's phone is taken away mid-routine: the desk revokes it, then pairs it again.
        check(host.ask("revoke 0 3") == ["REVOKED"], "revoke failed")
        check(live.wait_until(lambda: judges[2].visible("pairing"), 5.0),
              "a revoked page still scores")
        print("judge 3 revoked: %r" % judges[2].text("message"))
        judges[2].pair(host.port, host.ask("pin 0 3")[1])
        print("judge 3 paired again: " + judges[2].send("7.7"))
        for j in judges[3:]:
            print(j.send(MARKS[j.number]))
        boxes = [host.ask("box 0 %d" % n)[1] for n in range(1, 6)]
        print("panel 1 boxes at the desk: %s" % boxes)
        check(boxes == ["7.5", "8.0", "7.7", "8.2", "7.9"], "the desk's boxes: %r" % boxes)
        for n in range(1, 6):
            check(host.ask("type 1 %d 8.%d" % (n, n)) == ["TYPED"], "typing panel 2 failed")
        judges[0].driver.save_screenshot(os.path.join(shots, "judge-phone.png"))
        check(host.ask("shot " + os.path.join(shots, "judges-station.png")) == ["SHOT"],
              "no picture of the station")
        accepted = host.ask("accept")
        check(accepted[0] == "ACCEPTED", "Accept refused: %r" % accepted)
        print("accepted")
        live.wait_until(lambda: "Accepted" in judges[0].text("message"), 3.0)
        judges[0].driver.save_screenshot(os.path.join(shots, "judge-phone-accepted.png"))
        print("judge 1 after Accept: %r / %r" % (judges[0].text("entry"), judges[0].text("message")))
    finally:
        for j in judges:
            j.quit()
        host.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
