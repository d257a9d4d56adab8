#!/usr/bin/env python3
"""Puts the screenshots' meet into a station's new database: one duet event of three entries.

Usage: scripts/screenshot-meet.py DATABASE (the station must not be running)."""
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("""INSERT INTO EVENTS (EVENT_TITLE, EVENT_DATE, EVENT_TIME, EVENT_TYPE, AGE1, AGE2,
              TECHPct, FREEPct, EVENT_STATE, EVENT_ACTIVE, TECH_JUDGES, TECH_PANELS,
              FREE_JUDGES, FREE_PANELS, TECH_ROUT_TIME, FREE_ROUT_TIME, TECH_DECK_TIME,
              FREE_DECK_TIME)
              VALUES ('13-15 Duet', '2026-06-13', '09:30', 1, '13-15', '16-17', 50, 50, 0, 1,
                      5, 2, 5, 2, 230, 300, 10, 10)""")
event = db.execute("SELECT max(EVENT_ID) FROM EVENTS").fetchone()[0]
db.execute("INSERT INTO AFFILIATIONS (AFFIL_LOC, AFFIL_ABBR) VALUES ('Harbour Swim Club', 'HSC')")
club = db.execute("SELECT max(AFFIL_ID) FROM AFFILIATIONS").fetchone()[0]
for order, (first, last) in enumerate([("Ana", "Moreau"), ("Lena", "Berg"), ("Ines", "Costa")], 1):
    db.execute("INSERT INTO DRAW_ORDERS (EVENT_ID, EVENT_TYPE, DRAW_ORDER, DRAW_NUMBER, FNAME, LNAME,"
               " AFFIL_ID, AGE_GROUP) VALUES (?, 0, ?, ?, ?, ?, ?, '13-15')",
               (event, order, order, first, last, club))
db.commit()
