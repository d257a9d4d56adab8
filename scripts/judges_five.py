#!/usr/bin/env python3
"""Five judges mark a whole routine on five phone-size browser windows (headless Chromium,
360 x 740) against a real station (the browser tests' station host), the second panel's judges
on the console simulator. The first panel's seats take marks from their devices only, so the
simulator's marks for them are dropped. Midway through the first entry the desk revokes judge 3's
device; the judge re-pairs with a new PIN and marks again. Saves judge-phone.png and
judges-station.png in the folder given.

Usage: judges_five.py HOST_PROGRAM CONSOLE_PORT SCREENSHOT_FOLDER   (see judges-five.sh)
"""
import os
import shutil
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
import live_browser_test as live  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

JUDGES = 5
MARKS = [["7.5", "8.0", "7.0", "8.5", "7.5"], ["8.5", "9.0", "8.0", "8.5", "9.0"],
         ["6.5", "7.0", "7.5", "6.0", "7.0"]]


class Judge:
    def __init__(self, number, port, folder):
        self.number, self.port = number, port
        options = webdriver.ChromeOptions()
        options.binary_location = live.CHROMIUM
        for arg in ("--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update",
                    "--user-data-dir=" + os.path.join(folder, "judge%d" % number),
                    "--window-size=360,740"):
            options.add_argument(arg)
        self.driver = webdriver.Chrome(service=Service(live.DRIVER), options=options)

    def text(self, element_id):
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).textContent;", element_id)

    def shown(self, element_id):
        return self.driver.execute_script(
            "return !document.getElementById(arguments[0]).hidden;", element_id)

    def pair(self, pin):
        self.driver.get("http://127.0.0.1:%d/judge?seat=1-%d" % (self.port, self.number))
        self.driver.find_element(By.ID, "pin").send_keys(pin)
        self.driver.find_element(By.ID, "pair").click()
        live.check(live.wait_until(lambda: self.shown("scoring")),
                   "judge %d did not pair: %r" % (self.number, self.text("message")))

    def mark(self, mark, entry):
        live.check(live.wait_until(lambda: self.text("entry") == entry),
                   "judge %d does not see %r" % (self.number, entry))
        for key in mark:
            for b in self.driver.find_elements(By.CSS_SELECTOR, "#keys button"):
                if b.text == key:
                    b.click()
                    break
        self.driver.find_element(By.ID, "send").click()
        live.check(live.wait_until(lambda: self.text("message").startswith("Received")),
                   "judge %d: no receipt: %r" % (self.number, self.text("message")))
        print("  judge %d: %s" % (self.number, self.text("message")))


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    program, console_port, shots = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    os.environ["AQUAVOX_CONSOLE_PORT"] = console_port
    folder = tempfile.mkdtemp(prefix="aquavox-five-")
    host = live.Host(program, folder)
    judges = []
    try:
        for j in range(1, JUDGES + 1):
            live.check(host.ask("source 0 %d Device" % j) == ["SOURCE"], "source failed")
            judge = Judge(j, host.port, folder)
            judges.append(judge)
            judge.pair(host.ask("pin 0 %d" % j)[1])
        print("five devices paired on http://127.0.0.1:%d/judge" % host.port)
        entry = ""
        for index, marks in enumerate(MARKS):
            live.check(host.ask("next %d" % index) == ["NEXT"], "Next failed")
            before = entry
            entry = live.wait_until(lambda: judges[0].text("entry")
                                    if "Waiting" not in judges[0].text("entry")
                                    and judges[0].text("entry") != before else "")
            live.check(entry, "the pages do not show the next entry")
            print("entry %r" % entry)
            for judge, mark in zip(judges, marks):
                if index == 0 and judge.number == 3:
                    # The desk revokes judge 3's device mid-routine; the judge re-pairs.
                    live.check(host.ask("revoke 0 3") == ["REVOKED"], "revoke failed")
                    live.check(live.wait_until(lambda: judge.shown("pairing")),
                               "a revoked device still scores")
                    print("  judge 3 revoked: %r" % judge.text("message"))
                    judge.pair(host.ask("pin 0 3")[1])
                    print("  judge 3 paired again")
                judge.mark(mark, entry)
            for j in range(1, JUDGES + 1):
                live.check(host.ask("box 0 %d" % j)[1:] == [marks[j - 1]],
                           "box %d shows %r" % (j, host.ask("box 0 %d" % j)))
            # The second panel's consoles mark a few seconds after Next.
            live.check(live.wait_until(lambda: all(len(host.ask("box 1 %d" % j)) == 2
                                                   for j in range(1, JUDGES + 1)), 20.0),
                       "the consoles' marks did not arrive")
            print("  panel 2 (consoles): %s" % " ".join(host.ask("box 1 %d" % j)[1]
                                                       for j in range(1, JUDGES + 1)))
            if index == 0:
                judges[0].driver.save_screenshot(os.path.join(shots, "judge-phone.png"))
                live.check(host.ask("shot " + os.path.join(shots, "judges-station.png"))
                           == ["SHOT"], "no picture of the station")
            accepted = host.ask("accept")
            live.check(accepted and accepted[0] == "ACCEPTED", "Accept refused: %r" % accepted)
            print("  accepted")
            # Each page shows the mark the desk accepted from its seat until the next entry.
            want = "Accepted %s for %s" % (marks[0], entry)
            live.check(live.wait_until(lambda: judges[0].text("message") == want, 3.0),
                       "judge 1 after Accept: %r" % judges[0].text("message"))
            print("  judge 1: %s" % judges[0].text("message"))
    finally:
        for judge in judges:
            judge.driver.quit()
        host.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
