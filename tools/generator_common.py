"""Pieces shared by the data generators in tools/: a fixed-seed random number
generator that gives the same numbers on every Python version, the text form
in which the program writes a double, the CSV writer of the data tables, and
the highway cruise region in which both generators check the fuel maps.

Python 3 standard library only.
"""

import os


DIESEL_DENSITY = 7.05  # lb/US gal
DEF_DENSITY = 9.1      # lb/US gal

# The highway cruise region of a fuel map: its lines from 1100 to 1500 r/min
# and, on each, the points at 35-65 % of the line's top power. A diesel map
# burns 0.31-0.36 lb/hp-h there, and an engine's DEF map doses 2-5 % of the
# volume of the diesel it burns there.
CRUISE_RPM = (1100, 1500)
CRUISE_LOAD = (0.35, 0.65)
CRUISE_SPECIFIC_FUEL = (0.31, 0.36)  # lb/hp-h
DEF_VOLUME_SHARE = (0.02, 0.05)      # of the diesel volume


def in_cruise_region(rpm, power, top):
    """Whether a point of a line at rpm, whose largest power is top, lies in
    the highway cruise region."""
    return CRUISE_RPM[0] <= rpm <= CRUISE_RPM[1] and CRUISE_LOAD[0] * top <= power <= CRUISE_LOAD[1] * top


def def_volume_share(def_rate, fuel_rate):
    """DEF volume over diesel volume, from the two rates in lb/h."""
    return (def_rate / DEF_DENSITY) / (fuel_rate / DIESEL_DENSITY)


class CheckFailed(Exception):
    """What a generator made breaks one of the rules it checks before it
    writes anything."""


def format_value(value):
    """A double as the program writes it: %0.6f without trailing zeros."""
    text = "%0.6f" % value
    text = text.rstrip("0")
    if text.endswith("."):
        text = text[:-1]
    return text


def csv_line(values):
    """One CSV record as the program writes it: ints "%d", bools 0/1, doubles
    by format_value, texts as they stand (they never hold a comma)."""
    out = []
    for v in values:
        if isinstance(v, bool):
            out.append("1" if v else "0")
        elif isinstance(v, int):
            out.append("%d" % v)
        elif isinstance(v, float):
            out.append(format_value(v))
        else:
            assert "," not in v and "\n" not in v, v
            out.append(v)
    return ",".join(out)


def write_csv(folder, name, header, rows, quiet=False):
    """Writes folder/name: the header line, then one line per row, LF ends."""
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(header + "\n")
        for row in rows:
            f.write(csv_line(row) + "\n")
    if not quiet:
        print("wrote %s (%d records)" % (path, len(rows)))


class Rng:
    """splitmix64, independent of Python's random module."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next_u64(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def uniform(self, low, high):
        return low + (high - low) * (self.next_u64() >> 11) / float(1 << 53)

    def integer(self, low, high):
        return low + self.next_u64() % (high - low + 1)

    def choice(self, items):
        return items[self.integer(0, len(items) - 1)]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.next_u64() % (i + 1)
            items[i], items[j] = items[j], items[i]

    def sample(self, items, count):
        pool = list(items)
        self.shuffle(pool)
        return pool[:count]
