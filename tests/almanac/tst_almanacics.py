#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

"""virand-almanac --ics read by a parser that is not ours (python3-icalendar), run as a program."""

import datetime
import os
import re
import subprocess
import sys
import tempfile
import unittest

import dateutil.rrule
import icalendar

TOOL = None  # the path of virand-almanac, from the command line

# The notes of the data file, as the note editor would have stored them (code page 1250, CR LF).
NOTES = {
    (1, 1): "Újév",
    (2, 29): "Szökőnap: Albin és Albina köszöntése",
    # The parser of Debian 12 (4.0.3) loses a backslash written right before a comma or semicolon
    # (Contentline.parts() decodes "\\," before the TEXT value does), so the backslashes stand elsewhere;
    # test_raw_lines checks the escaping itself.
    (3, 15): "Koszorúzás, zászló; a képek: C:\\Képek\\Március 15\\zászló.jpg",
    (10, 23): "Megemlékezés a forradalomról és a szabadságharcról – őszi séta a Duna-parton, ünnepi "
              "beszéd, fáklyás felvonulás és koszorúzás a szobornál, utána vacsora a nagyszülőknél",
}
DATA_FILE = ("[Feljegyzés]\r\n"
             "Jan. 01.=Újév\r\n"
             "Feb. 29.=" + NOTES[(2, 29)] + "\r\n"
             "Már. 15.=" + NOTES[(3, 15)] + "\r\n"
             "Okt. 23.=" + NOTES[(10, 23)] + "\r\n"
             "Ápr. 31.=Harmincegyedike, ami sosincs\r\n"
             "\r\n"
             "[Üzenet]\r\n"
             "Már. 15. - 10:00=Ez feladat, nem feljegyzés\r\n").encode("cp1250")

# Name days of the published calendar.
NAME_DAYS = {
    (1, 1): "Fruzsina",
    (1, 20): "Fábián, Sebestyén, Szebasztián",
    (2, 28): "Elemér",
    (2, 29): "Albin, Albina",  # the book shows 1 March's names on the leap day
    (3, 1): "Albin, Albina",
    (4, 30): "Kitti, Katalin, Kata",
    (5, 5): "Györgyi",
    (12, 31): "Szilveszter, Darinka",
}

# The feasts in the order of the page's value lines, grouped as its lines are.
FEAST_GROUPS = [["Húshagyókedd", "Hamvazószerda"], ["Nagyböjt első vasárnapja"], ["Virágvasárnap"],
                ["Nagycsütörtök", "Nagypéntek"], ["Nagyszombat"], ["Húsvétvasárnap", "Húsvéthétfő"],
                ["Az Úr mennybemenetele"], ["Pünkösd"], ["Szentháromság"], ["Úrnapja"], ["Jézús Szent Szíve"]]
MONTHS = ["Január", "Február", "Március", "Április", "Május", "Június", "Július", "Augusztus", "Szeptember",
          "Október", "November", "December"]


def escaped(text):
    """A TEXT value as RFC 5545 section 3.3.11 escapes it."""
    return text.replace("\\", "\\\\").replace(";", "\\;").replace(",", "\\,").replace("\n", "\\n")


def run(args, cwd):
    return subprocess.run([TOOL] + args, cwd=cwd, capture_output=True, timeout=120)


def parse(raw):
    calendar = icalendar.Calendar.from_ical(raw)
    for component in calendar.walk():
        assert not component.errors, component.errors
    return calendar


def events(calendar):
    return calendar.walk("VEVENT")


class IcsExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        with open(os.path.join(cls.dir.name, "Virand.dat"), "wb") as f:
            f.write(DATA_FILE)
        cls.result = run(["--ics", "2024"], cls.dir.name)
        cls.calendar = parse(cls.result.stdout)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def kind(self, category):
        return [e for e in events(self.calendar) if e.get("CATEGORIES").to_ical().decode() == category]

    def test_status_and_left_out_note(self):
        self.assertEqual(self.result.returncode, 0)
        err = self.result.stderr.decode().splitlines()
        self.assertEqual(len(err), 1)
        self.assertIn('"Ápr. 31."', err[0])

    def test_calendar_properties(self):
        self.assertEqual(str(self.calendar["VERSION"]), "2.0")
        self.assertTrue(str(self.calendar["PRODID"]))
        for event in events(self.calendar):
            stamp = event.decoded("DTSTAMP")
            self.assertIsInstance(stamp, datetime.datetime)
            self.assertEqual(stamp.utcoffset(), datetime.timedelta(0))
            start = event.decoded("DTSTART")
            self.assertNotIsInstance(start, datetime.datetime)  # all-day: a date
            self.assertEqual(event.decoded("DTEND"), start + datetime.timedelta(days=1))

    def test_raw_lines(self):
        raw = self.result.stdout
        self.assertTrue(raw.endswith(b"\r\n"))
        lines = raw[:-2].split(b"\r\n")
        for line in lines:
            self.assertNotIn(b"\n", line)
            self.assertNotIn(b"\r", line)
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # a fold never cuts a character's octets
        self.assertTrue(any(line.startswith(b" ") for line in lines), "the long note is folded")
        unfolded = re.sub(b"\r\n[ \t]", b"", raw).decode("utf-8").split("\r\n")
        summaries = [line[len("SUMMARY:"):] for line in unfolded if line.startswith("SUMMARY:")]
        self.assertEqual(summaries, [escaped(str(e["SUMMARY"])) for e in events(self.calendar)])
        self.assertIn("SUMMARY:" + escaped(NOTES[(3, 15)]), unfolded)

    def test_name_days(self):
        name_days = self.kind("Névnap")
        self.assertEqual(len(name_days), 366)
        by_date = {e.decoded("DTSTART"): str(e["SUMMARY"]) for e in name_days}
        day = datetime.date(2024, 1, 1)
        self.assertEqual(sorted(by_date), [day + datetime.timedelta(days=i) for i in range(366)])
        for summary in by_date.values():
            self.assertRegex(summary, r"^Névnap: [^,]+(, [^,]+){0,2}$")
        for (month, mday), names in NAME_DAYS.items():
            self.assertEqual(by_date[datetime.date(2024, month, mday)], "Névnap: " + names)

    def test_feasts_as_the_page_shows_them(self):
        printed = run(["--feasts", "2024"], self.dir.name)
        self.assertEqual(printed.returncode, 0)
        lines = printed.stdout.decode().splitlines()
        self.assertEqual(len(lines), len(FEAST_GROUPS))
        expected = {}
        for group, line in zip(FEAST_GROUPS, lines):
            dates = [d for d in line.rstrip(",").split(", ")]
            self.assertEqual(len(dates), len(group), line)
            for feast, text in zip(group, dates):
                month, mday = re.fullmatch(r"(\w+) (\d+)\.", text).groups()
                expected[feast] = datetime.date(2024, MONTHS.index(month) + 1, int(mday))
        feasts = {str(e["SUMMARY"]): e.decoded("DTSTART") for e in self.kind("Mozgó ünnep")}
        self.assertEqual(feasts, expected)

    def test_notes(self):
        notes = {(e.decoded("DTSTART").month, e.decoded("DTSTART").day): e for e in self.kind("Feljegyzés")}
        self.assertEqual(sorted(notes), sorted(NOTES))
        for key, event in notes.items():
            self.assertEqual(str(event["SUMMARY"]), NOTES[key])
            self.assertEqual(event["RRULE"].to_ical(), b"FREQ=YEARLY")
            self.assertEqual(event.decoded("DTSTART").year, 2024)
        # Read by a recurrence engine that is not ours either: 29 February comes back in leap years only.
        leap = notes[(2, 29)]
        rule = dateutil.rrule.rrulestr(leap["RRULE"].to_ical().decode(),
                                       dtstart=datetime.datetime.combine(leap.decoded("DTSTART"), datetime.time()))
        years = [d.year for d in rule.between(datetime.datetime(2024, 1, 1), datetime.datetime(2104, 12, 31), inc=True)]
        self.assertEqual(years, [2024, 2028, 2032, 2036, 2040, 2044, 2048, 2052, 2056, 2060, 2064, 2068, 2072, 2076,
                                 2080, 2084, 2088, 2092, 2096, 2104])

    def test_leap_day_note_from_a_common_year(self):
        calendar = parse(run(["--ics", "2025", "--only", "notes"], self.dir.name).stdout)
        starts = {str(e["SUMMARY"]): e.decoded("DTSTART") for e in events(calendar)}
        self.assertEqual(starts[NOTES[(2, 29)]], datetime.date(2028, 2, 29))
        self.assertEqual(starts[NOTES[(1, 1)]], datetime.date(2025, 1, 1))

    def test_uids(self):
        uids = [str(e["UID"]) for e in events(self.calendar)]
        self.assertEqual(len(uids), len(set(uids)))
        again = parse(run(["--ics", "2024"], self.dir.name).stdout)
        self.assertEqual([str(e["UID"]) for e in events(again)], uids)
        # A longer export holds the same events under the same UIDs, all distinct.
        longer = {str(e["UID"]): e for e in events(parse(run(["--ics", "2024", "--to", "2025"], self.dir.name).stdout))}
        self.assertEqual(len(longer), 2 * 366 - 1 + 2 * 14 + len(NOTES))
        for event in events(self.calendar):
            other = longer[str(event["UID"])]
            self.assertEqual(str(other["SUMMARY"]), str(event["SUMMARY"]))
            self.assertEqual(other.decoded("DTSTART"), event.decoded("DTSTART"))
        # Each kind alone: the same UIDs as in the whole calendar.
        for kind in ("names", "feasts", "notes"):
            alone = [str(e["UID"]) for e in events(parse(run(["--ics", "2024", "--only", kind], self.dir.name).stdout))]
            self.assertTrue(alone and set(alone) <= set(uids), kind)

    def test_bad_input(self):
        for args in (["--ics", "1582"], ["--ics", "10000"], ["--ics", "2024", "--to", "2023"],
                     ["--ics", "2024", "--only", "tasks"], ["--ics", "1900", "--to", "2000"]):
            result = run(args, self.dir.name)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, b"", args)
            self.assertEqual(len(result.stderr.decode().splitlines()), 1, args)

    def test_unreadable_data_file(self):
        with tempfile.TemporaryDirectory() as other:
            os.mkdir(os.path.join(other, "Virand.dat"))
            result = run(["--ics", "2024"], other)
            self.assertEqual(result.returncode, 3)
            self.assertEqual(len(result.stderr.decode().splitlines()), 1)
            self.assertEqual(len(events(parse(result.stdout))), 366 + 14)

    def test_folder_named_in_latin2(self):
        # "latáin2" with its "á" as the one Latin-2 byte 0xE1, which is not UTF-8: the data file is read
        # there all the same, the user's copies beside it stay, and the messages name the folder.
        with tempfile.TemporaryDirectory() as other:
            folder = os.path.join(os.fsencode(other), b"lat\xe1in2")
            os.mkdir(folder)
            with open(os.path.join(folder, b"Virand.dat"), "wb") as f:
                f.write(DATA_FILE)
            with open(os.path.join(folder, b"Virand.dat.backup"), "wb") as f:
                f.write(DATA_FILE)
            day_ago = datetime.datetime.now().timestamp() - 24 * 3600
            os.utime(os.path.join(folder, b"Virand.dat.backup"), (day_ago, day_ago))
            result = run(["--ics", "2024", "--only", "notes"], folder)
            self.assertEqual(result.returncode, 0, result.stderr)
            found = {(e.get("DTSTART").dt.month, e.get("DTSTART").dt.day): str(e.get("SUMMARY"))
                     for e in events(parse(result.stdout))}
            self.assertEqual(found, NOTES)
            self.assertEqual(sorted(os.listdir(folder)), [b"Virand.dat", b"Virand.dat.backup"])
            os.rename(os.path.join(folder, b"Virand.dat"), os.path.join(folder, b"other"))
            os.mkdir(os.path.join(folder, b"Virand.dat"))
            result = run(["--ics", "2024"], folder)
            self.assertEqual(result.returncode, 3)
            self.assertIn("lat\ufffdin2/Virand.dat cannot be read", result.stderr.decode(errors="replace"))


if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv.pop(1))
    unittest.main()
