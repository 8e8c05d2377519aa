"""Pieces shared by the data generators in tools/: a fixed-seed random number
generator that gives the same numbers on every Python version, and the text
form in which the program writes a double.

Python 3 standard library only.
"""


def format_value(value):
    """A double as the program writes it: %0.6f without trailing zeros."""
    text = "%0.6f" % value
    text = text.rstrip("0")
    if text.endswith("."):
        text = text[:-1]
    return text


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
