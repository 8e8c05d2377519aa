"""Pieces shared by the data generators in tools/: a fixed-seed random number
generator that gives the same numbers on every Python version, the text form
in which the program writes a double, and the CSV writer of the data tables.

Python 3 standard library only.
"""

import os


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
