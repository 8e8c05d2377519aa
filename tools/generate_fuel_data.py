#!/usr/bin/env python3
"""Writes FuelData.csv: the fuel-map lines that Torvane carries built in.

Each line is one engine speed of one fuel map: FuelDataId, RPM, ten power
values (hp) and ten fuel values (lb/h; DEF in the maps 600 to 610). The set has
the shape the program expects of its built-in table: 2215 lines for 305 maps in
the id blocks 1-196, 300-426, 427-452 and 600-610, the counts of lines and
points per map, the speed ranges of each block, the motoring lines of the old
maps, the largest values, and the eight reference lines kept exactly as they were
measured. Every other value comes from a simple diesel model (below) and a
fixed-seed random generator, so the output never changes between runs or
Python versions. The model keeps the diesel maps realistic: every generated
point at 40 % or more of its line's top power burns 0.30-0.45 lb/hp-h, and each
map's best lies in 0.31-0.33 lb/hp-h; the one exception is the point that
carries the table's largest fuel value (400 lb/h), more than any power in the
table can burn at a realistic rate. In the highway cruise region (lines of
1100-1500 r/min, points at 35-65 % of the line's top power) every map holds a
band, the reference lines too: a diesel map burns 0.31-0.36 lb/hp-h, and a DEF
map doses 2-5 % of the volume of diesel that such a map burns. The generator
checks all of this and writes nothing when a rule fails.

Usage:
    tools/generate_fuel_data.py OUTPUT.csv

The built-in source src/fueldata/fuel_data_code_module.cpp is written from this
CSV by the program's own writer; tools/regenerate_fuel_data.sh runs both steps.
Python 3 standard library only.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generator_common import (CRUISE_SPECIFIC_FUEL, DEF_DENSITY, DEF_VOLUME_SHARE, DIESEL_DENSITY,  # noqa: E402
                              CheckFailed, Rng, format_value, in_cruise_region)

# ---------------------------------------------------------------------------
# Reference lines: kept exactly, values as measured.

REFERENCE_LINES = [
    "1,1200,-28,0,73.2,146.9,216.2,300,331,0,0,0,0,4.6,25.3,46.4,67.2,88.8,101,0,0,0",
    "1,2100,-77.1,0,97.7,194.6,286.2,384.7,470,0,0,0,0,14,40.1,66.5,92.4,122.3,150.9,0,0,0",
    "104,800,0,15.2,30.5,45.7,60.9,76.2,91.4,106.6,121.9,137.1,"
    "3,6,11,16,21,26.7,32.9,40,48.1,58.9",
    "300,1000,7.86,86.5,165.13,204.45,243.76,283.08,361.71,0,0,0,"
    "6.75,29.23,53.7,66.27,78.71,91.4,117.73,0,0,0",
    "426,1520,53.358601,140.882996,226.259003,268.954987,311.652008,354.368011,"
    "397.027008,439.631989,483.041992,526.315002,27.689252,51.501309,75.298103,"
    "87.316148,99.843974,112.851641,125.995999,139.397325,153.722553,169.21287",
    "427,1100,44.049282,74.655078,108.743279,147.278602,181.209804,217.88242,"
    "251.120562,284.002933,318.958312,0,19.449785,26.868351,37.218661,49.067627,"
    "59.327402,71.18195,81.945854,92.68346,103.992686,0",
    "600,958,34,66,92,119,146,173,200,227,253,279,1.103334,3.326952,6.077064,"
    "8.026215,8.878148,9.715441,10.677208,11.175607,11.561527,10.905783",
    "610,1890,66.33977,132.692473,199.026602,252.620698,290,410,430,450,470,490,"
    "2.259996,3.719984,5.229086,6.090083,6.089046,6.089046,6.089046,6.089046,"
    "6.089046,6.089046",
]

# The table's largest values, each carried by exactly one generated point.
MAX_POWER = 723.42
MAX_FUEL = 400.0
MAX_DEF = 17.184767

FIRST_DEF_MAP = 600

HEADER = ("FuelDataId,RPM," + ",".join("P%d" % i for i in range(1, 11)) + ","
          + ",".join("F%d" % i for i in range(1, 11)))


# ---------------------------------------------------------------------------
# The engine model.
#
# Full-load torque rises from about 70 % of peak at 800 r/min to the peak,
# falls to the rated torque at rated speed and drops along a soft governor
# band above it. Fuel follows a Willans line: a no-load rate (friction and
# pumping) of about 1.9 % of the full-load power at that speed, growing faster
# than the power past the rated speed; a marginal rate of about 0.28 lb/hp-h,
# lowest near 65 % of rated speed and rising steeply towards the rated speed;
# and a rise towards full load. That puts the best brake-specific fuel at
# 0.31-0.33 lb/hp-h at mid speed and high load, 0.32-0.35 at highway cruise
# (1100-1500 r/min, 35-65 % load), 0.35-0.37 at rated power and 0.37-0.5 at
# 10-20 % load. Motoring power grows with speed and displacement.
#
# DEF dosing follows engine-out NOx, a nearly fixed share of the diesel
# burnt: about 3 % of its volume at road load, less at light load, where the
# after-treatment runs cold.

NO_LOAD_SHARE = 0.019  # of the full-load power, lb/h per hp

# A DEF map doses 2-5 % of the volume of the diesel burnt in the cruise
# region; for any diesel map within its band there, that is this DEF rate per
# hp: 2 % of 0.36 lb/hp-h of diesel up to 5 % of 0.31, in DEF's weight.
CRUISE_SPECIFIC_DEF = (DEF_VOLUME_SHARE[0] * CRUISE_SPECIFIC_FUEL[1] * DEF_DENSITY / DIESEL_DENSITY,
                       DEF_VOLUME_SHARE[1] * CRUISE_SPECIFIC_FUEL[0] * DEF_DENSITY / DIESEL_DENSITY)  # lb/hp-h


class Engine:
    """no_load, when given, is a measured no-load curve (coefficient,
    exponent): coefficient x (r/min / 1000) ** exponent lb/h."""

    def __init__(self, rated_rpm, rated_hp, peak_rpm, rise, displacement, low_torque,
                 marginal, curvature, no_load=None):
        self.rated_rpm = rated_rpm
        self.rated_hp = rated_hp
        self.peak_rpm = peak_rpm
        self.rated_torque = rated_hp * 5252.0 / rated_rpm
        self.peak_torque = self.rated_torque * (1.0 + rise)
        self.displacement = displacement
        self.low_torque = low_torque
        self.marginal = marginal
        self.curvature = curvature
        self.no_load = no_load

    def torque(self, rpm):
        if rpm > self.rated_rpm:
            return self.rated_torque * max(0.3, 1.0 - (rpm - self.rated_rpm) / 700.0)
        if rpm >= self.peak_rpm:
            share = (rpm - self.peak_rpm) / float(self.rated_rpm - self.peak_rpm)
            return self.peak_torque - (self.peak_torque - self.rated_torque) * share ** 1.5
        if rpm >= 800:
            share = (self.peak_rpm - rpm) / float(self.peak_rpm - 800)
            return self.peak_torque * (1.0 - (1.0 - self.low_torque) * share ** 1.6)
        return self.peak_torque * self.low_torque * (0.55 + 0.45 * rpm / 800.0)

    def full_power(self, rpm):
        return self.torque(rpm) * rpm / 5252.0

    def motoring_power(self, rpm):
        k = rpm / 1000.0
        return -(self.displacement / 14.5) * (5.5 * k + 14.9 * k * k)

    def no_load_fuel(self, rpm):
        if self.no_load is not None:
            coefficient, exponent = self.no_load
            return coefficient * (rpm / 1000.0) ** exponent
        governed = min(rpm, self.rated_rpm)
        return NO_LOAD_SHARE * self.full_power(governed) * (rpm / float(governed)) ** 1.5

    def fuel(self, power, rpm):
        off_best = rpm / float(self.rated_rpm) - 0.65
        marginal = self.marginal * (1.0 + 0.3 * off_best ** 2 + 5.0 * off_best ** 4)
        curvature = self.curvature + 0.1 * max(0.0, (1000.0 - rpm) / 200.0)
        load = power / self.full_power(rpm)
        return self.no_load_fuel(rpm) + power * marginal * (1.0 + curvature * load * load)

    def def_rate(self, power, rpm, volume_share):
        load = power / self.full_power(rpm)
        share = volume_share * (1.0 - 0.5 * math.exp(-load / 0.15))
        return self.fuel(power, rpm) * share * DEF_DENSITY / DIESEL_DENSITY


def random_engine(rng, kind):
    """One engine of a family: heavy, modern heavy, medium or high-speed."""
    if kind == "modern":
        rated_rpm = 50 * rng.integer(34, 42)
        rated_hp = rng.uniform(320.0, 640.0)
        displacement = 11.0 + 5.0 * (rated_hp - 320.0) / 320.0
        peak_rpm = 50 * rng.integer(20, 26)
    elif kind == "heavy":
        rated_rpm = 50 * rng.integer(36, 42)
        rated_hp = rng.uniform(300.0, 600.0)
        displacement = 11.0 + 5.0 * (rated_hp - 300.0) / 300.0
        peak_rpm = 50 * rng.integer(22, 28)
    elif kind == "medium":
        rated_rpm = 50 * rng.integer(44, 52)
        rated_hp = rng.uniform(210.0, 330.0)
        displacement = rng.uniform(7.0, 9.0)
        peak_rpm = 50 * rng.integer(26, 32)
    else:
        rated_rpm = 50 * rng.integer(56, 68)
        rated_hp = rng.uniform(190.0, 270.0)
        displacement = rng.uniform(6.4, 7.4)
        peak_rpm = 50 * rng.integer(34, 40)
    return Engine(rated_rpm, rated_hp, peak_rpm, rng.uniform(0.2, 0.45), displacement,
                  rng.uniform(0.65, 0.78), rng.uniform(0.278, 0.286), rng.uniform(0.06, 0.11))


# ---------------------------------------------------------------------------
# Maps.

class Map:
    """One fuel map: its id, speeds, points per line and point layout.

    layouts: "motoring-zero" (a motoring point, then the no-load point),
    "motoring-load" (a motoring point, then a light-load point), "zero" (the
    no-load point first, then even steps), "light" (a light-load point first),
    "def" (a DEF map), "def-extended" (a DEF map whose last five points carry
    the top rate on past full load).
    """

    def __init__(self, map_id, engine, speeds, points, layout, decimals):
        self.map_id = map_id
        self.engine = engine
        self.speeds = speeds
        self.points = points
        self.layout = layout
        self.decimals = decimals
        self.first_share = 0.05
        self.shares = None
        self.def_share = 0.0  # DEF maps: the share of the diesel volume dosed at road load
        self.lines = []


def spread_speeds(low, high, count, step):
    """count speeds from low to high, each a multiple of step (the ends kept)."""
    speeds = []
    for i in range(count):
        value = low + (high - low) * i / float(count - 1)
        if 0 < i < count - 1:
            value = step * int(math.floor(value / step + 0.5))
        speeds.append(int(round(value)))
    for a, b in zip(speeds, speeds[1:]):
        assert a < b, "speeds must ascend: %r" % speeds
    return speeds


def load_shares(fuel_map, count):
    """Shares of full-load power for the count loaded points of a line."""
    if fuel_map.shares is not None:
        return fuel_map.shares
    first = fuel_map.first_share
    if count == 1:
        return [1.0]
    return [first + (1.0 - first) * i / float(count - 1) for i in range(count)]


def build_line(fuel_map, rpm, rng):
    engine = fuel_map.engine
    full = engine.full_power(rpm)
    n = fuel_map.points
    d = fuel_map.decimals
    power = []
    fuel = []

    def add(p, f):
        power.append(round(p, d) + 0.0)
        fuel.append(round(f, d) + 0.0)

    layout = fuel_map.layout
    if layout in ("motoring-zero", "motoring-load"):
        add(engine.motoring_power(rpm), 0.0)
        if layout == "motoring-zero":
            add(0.0, engine.fuel(0.0, rpm))
        else:
            p = 0.06 * full
            add(p, engine.fuel(p, rpm))
        loaded = n - 2
        for i in range(1, loaded + 1):
            share = i / float(loaded)
            if i < loaded:
                share *= rng.uniform(0.97, 1.03)
            p = share * full
            add(p, engine.fuel(p, rpm))
    elif layout == "zero":
        for i in range(n):
            p = full * i / float(n - 1)
            add(p, engine.fuel(p, rpm))
    elif layout == "light":
        for share in load_shares(fuel_map, n):
            p = share * full
            add(p, engine.fuel(p, rpm))
    elif layout == "def":
        for share in load_shares(fuel_map, n):
            p = share * full
            power.append(round(p, d) + 0.0)
            fuel.append(round(engine.def_rate(p, rpm, fuel_map.def_share), 6) + 0.0)
    elif layout == "def-extended":
        model_points = 5
        for i in range(model_points):
            p = fuel_map.shares[i] * full
            power.append(round(p, 6 if i < model_points - 1 else 0) + 0.0)
            fuel.append(round(engine.def_rate(p, rpm, fuel_map.def_share), 6) + 0.0)
        top = power[-1]
        for i in range(n - model_points):
            power.append(top + 120.0 + 20.0 * i)
            fuel.append(fuel[-1])
    else:
        raise ValueError(layout)

    while len(power) < 10:
        power.append(0.0)
        fuel.append(0.0)
    return [fuel_map.map_id, rpm] + power + fuel


def parse_line(text):
    fields = text.split(",")
    assert len(fields) == 22, text
    return [int(fields[0]), int(fields[1])] + [float(f) + 0.0 for f in fields[2:]]


def reference_shares(map_id, rpm):
    """The load steps of a reference line, as shares of its top power."""
    for text in REFERENCE_LINES:
        line = parse_line(text)
        if line[0] == map_id and line[1] == rpm:
            power = [p for p in line[2:12] if p != 0.0]
            return [p / power[-1] for p in power]
    raise KeyError((map_id, rpm))


# ---------------------------------------------------------------------------
# The four blocks.

def lines_per_map(counts):
    pool = []
    for lines, maps in counts:
        pool.extend([lines] * maps)
    return pool


def take(pool, value):
    pool.remove(value)
    return value


def block_one(rng):
    """Ids 1-196: 169 older maps, one decimal, 800-3545 r/min, 51 of them with
    a motoring point on every line."""
    ids = [1] + sorted(set(range(2, 196)) - set(rng.sample(
        [i for i in range(2, 196) if i != 104], 27))) + [196]
    assert len(ids) == 169
    motoring = [(7, "motoring-zero")] * 25 + [(7, "motoring-load")] * 5 \
        + [(6, "motoring-zero")] * 6 + [(5, "motoring-zero")] * 15
    other = lines_per_map([(4, 5), (5, 36), (6, 5), (7, 63), (9, 1), (10, 8)])
    motoring.remove((7, "motoring-zero"))          # map 1
    other.remove(10)                               # map 104
    plans = motoring + [(count, None) for count in other]
    rng.shuffle(plans)
    rest = [i for i in ids if i not in (1, 104)]
    # The high-speed map that reaches 3545 r/min needs enough lines to span it.
    top_id = rest[len(rest) // 2]
    maps = []
    for map_id, (count, layout) in zip(rest, plans):
        family = "heavy"
        roll = rng.uniform(0.0, 1.0)
        if roll > 0.9 or map_id == top_id:
            family = "high"
        elif roll > 0.7:
            family = "medium"
        engine = random_engine(rng, family)
        if layout is None:
            layout = "zero" if rng.uniform(0.0, 1.0) < 0.4 else "light"
        points = rng.integer(5, 8) if layout.startswith("motoring") else rng.integer(4, 10)
        low = 50 * rng.integer(16, 24) if family == "heavy" else 50 * rng.integer(20, 28)
        high = engine.rated_rpm
        if map_id == top_id:
            high = 3545
        low = min(low, high - 50 * (count + 2))
        fuel_map = Map(map_id, engine, spread_speeds(low, high, count, 50), points, layout, 1)
        fuel_map.first_share = rng.uniform(0.04, 0.12)
        maps.append(fuel_map)

    # Map 1: a 470 hp engine with seven 7-point lines, 1200 to 2100 r/min.
    map1 = Map(1, Engine(2100, 470.0, 1250, 0.234, 14.5, 0.72, 0.278, 0.1, (3.19, 2.0)),
               spread_speeds(1200, 2100, 7, 50), 7, "motoring-zero", 1)
    # Map 104: a 390 hp engine with ten 10-point lines from 800 r/min.
    map104 = Map(104, Engine(2150, 393.6, 1300, 0.3, 11.5, 0.72, 0.282, 0.12),
                 spread_speeds(800, 2150, 10, 50), 10, "zero", 1)
    maps += [map1, map104]
    maps.sort(key=lambda m: m.map_id)
    return maps


def block_two(rng):
    """Ids 300-426: 99 heavy-duty maps of 1000-2600 r/min; two decimals up to
    id 359, six after."""
    ids = [300] + sorted(set(range(301, 426)) - set(rng.sample(range(301, 426), 28))) + [426]
    assert len(ids) == 99
    pool = lines_per_map([(7, 38), (8, 39), (9, 13), (10, 9)])
    take(pool, 8)                                  # map 300
    take(pool, 9)                                  # map 426
    take(pool, 8)                                  # the most powerful engine
    take(pool, 7)                                  # the 2600 r/min bus engine
    rng.shuffle(pool)
    rest = [i for i in ids if i not in (300, 426)]
    strongest = rest[20]
    bus = rest[70]
    maps = []
    for map_id in rest:
        decimals = 2 if map_id < 360 else 6
        step = 50 if decimals == 2 else 1
        if map_id == strongest:
            engine = Engine(1900, MAX_POWER, 1200, 0.25, 16.0, 0.72, 0.282, 0.1)
            speeds = [1000, 1150, 1300, 1450, 1600, 1750, 1900, 2000]
        elif map_id == bus:
            engine = Engine(2600, 280.0, 1600, 0.3, 8.9, 0.7, 0.282, 0.11)
            speeds = spread_speeds(1000, 2600, 7, step)
        else:
            engine = random_engine(rng, "modern")
            low = 50 * rng.integer(20, 24)
            speeds = spread_speeds(low, engine.rated_rpm, pool.pop(), step)
        points = rng.integer(6, 10)
        fuel_map = Map(map_id, engine, speeds, points, "light", decimals)
        fuel_map.first_share = rng.uniform(0.02, 0.12)
        maps.append(fuel_map)

    # Map 300: 1000 to 2000 r/min in eight lines of seven points, the load
    # steps of its reference line.
    map300 = Map(300, Engine(2000, 550.0, 1100, 0.35, 15.0, 0.7, 0.282, 0.11),
                 spread_speeds(1000, 2000, 8, 50), 7, "light", 2)
    map300.shares = reference_shares(300, 1000)
    map426 = Map(426, Engine(2040, 560.0, 1300, 0.3, 15.0, 0.72, 0.282, 0.1),
                 spread_speeds(1000, 2040, 9, 1), 10, "light", 6)
    map426.shares = reference_shares(426, 1520)
    maps += [map300, map426]
    maps.sort(key=lambda m: m.map_id)
    return maps


def block_three(rng):
    """Ids 427-452: 26 coach maps, six decimals, 600-2400 r/min."""
    pool = lines_per_map([(10, 17), (8, 8), (7, 1)])
    take(pool, 10)                                 # map 427
    rng.shuffle(pool)
    maps = []
    for map_id in range(428, 453):
        count = pool.pop()
        rated_rpm = 50 * rng.integer(38, 46)
        if map_id == 440:
            rated_rpm = 2400
        displacement = rng.uniform(9.0, 13.0)
        engine = Engine(rated_rpm, rng.uniform(250.0, 450.0), 50 * rng.integer(22, 28),
                        rng.uniform(0.2, 0.4), displacement, rng.uniform(0.65, 0.75),
                        rng.uniform(0.278, 0.286), rng.uniform(0.06, 0.1))
        low = 600 if map_id in (430, 445) else 50 * rng.integer(13, 18)
        fuel_map = Map(map_id, engine, spread_speeds(low, rated_rpm, count, 100),
                       rng.integer(7, 10), "light", 6)
        fuel_map.first_share = rng.uniform(0.1, 0.16)
        maps.append(fuel_map)
    map427 = Map(427, Engine(2100, 470.0, 1100, 0.32, 12.5, 0.72, 0.282, 0.1),
                 [700, 800, 900, 1000, 1100, 1300, 1500, 1700, 1900, 2100], 9, "light", 6)
    map427.shares = reference_shares(427, 1100)
    maps.insert(0, map427)
    return maps


def block_four(rng):
    """Ids 600-610: 11 DEF maps of 900-2080 r/min."""
    nine_lines = (603, 607)
    maps = []
    for map_id in range(600, 611):
        count = 9 if map_id in nine_lines else 10
        rated_rpm = 10 * rng.integer(180, 205)
        engine = Engine(rated_rpm, rng.uniform(380.0, 500.0), 50 * rng.integer(22, 26),
                        rng.uniform(0.25, 0.4), 15.0, 0.72, 0.282, 0.1)
        low = 900 + rng.integer(0, 80)
        high = rated_rpm
        if map_id == 600:
            low = 958
        if map_id == 602:
            low = 900
        if map_id == 605:
            high = 2080
        if map_id == 610:
            high = 1890
        speeds = spread_speeds(low, high, count, 1)
        layout = "def-extended" if map_id == 610 else "def"
        decimals = 0 if map_id <= 605 else 6
        fuel_map = Map(map_id, engine, speeds, rng.integer(8, 10), layout, decimals)
        fuel_map.first_share = 0.12
        fuel_map.def_share = rng.uniform(0.026, 0.034)
        if map_id == 600:
            fuel_map.points = 10
            fuel_map.def_share = 0.033
        if map_id == 610:
            # A smaller engine governed at 1800 r/min; its top line runs over.
            fuel_map.engine = Engine(1800, 330.0, 1200, 0.3, 11.0, 0.72, 0.282, 0.1)
            fuel_map.points = 10
            fuel_map.def_share = 0.028
            steps = reference_shares(610, 1890)[:5]
            fuel_map.shares = [share / steps[-1] for share in steps]
        maps.append(fuel_map)
    return maps


# ---------------------------------------------------------------------------

def generate():
    rng = Rng(0x5EED_F0E1_DA7A)
    maps = block_one(rng) + block_two(rng) + block_three(rng) + block_four(rng)
    references = {}
    for text in REFERENCE_LINES:
        values = parse_line(text)
        references[(values[0], values[1])] = values

    lines = []
    for fuel_map in maps:
        for rpm in fuel_map.speeds:
            line = references.pop((fuel_map.map_id, rpm), None)
            if line is None:
                line = build_line(fuel_map, rpm, rng)
            fuel_map.lines.append(line)
            lines.append(line)
    assert not references, "reference lines without a map: %r" % sorted(references)

    place_extremes(maps)
    check(lines)
    return lines


def place_extremes(maps):
    """Gives the table its largest power, fuel and DEF values, each once."""
    by_id = {m.map_id: m for m in maps}
    strongest = next(m for m in maps if m.engine.rated_hp == MAX_POWER)
    rated_line = next(l for l in strongest.lines if l[1] == strongest.engine.rated_rpm)
    # The table's largest power and largest fuel rate share one point: no
    # power in the table is large enough to burn 400 lb/h at a realistic
    # brake-specific fuel, so the one unrealistic point stays a single one.
    rated_line[2 + strongest.points - 1] = MAX_POWER
    rated_line[12 + strongest.points - 1] = MAX_FUEL

    def_map = by_id[605]
    top_line = def_map.lines[-1]
    top_line[12 + def_map.points - 1] = MAX_DEF

    # On a few DEF lines dosing stops at the last point.
    for map_id, index in ((602, 4), (604, 7), (608, 2)):
        fuel_map = by_id[map_id]
        fuel_map.lines[index][12 + fuel_map.points - 1] = 0.0


def used_points(line):
    last = 0
    for i in range(10):
        if line[2 + i] != 0.0 or line[12 + i] != 0.0:
            last = i + 1
    return last


def check_specific_fuel(lines):
    """Brake-specific fuel of the diesel maps, in lb/hp-h, by the rule in the
    header; the reference lines are as measured and not held to it."""
    measured = {tuple(parse_line(text)[:2]) for text in REFERENCE_LINES}
    best = {}
    for line in lines:
        if line[0] >= FIRST_DEF_MAP or tuple(line[:2]) in measured:
            continue
        top = max(line[2:12])
        for power, fuel in zip(line[2:12], line[12:22]):
            if power <= 0.0 or fuel <= 0.0 or fuel == MAX_FUEL:
                continue
            specific = fuel / power
            best[line[0]] = min(best.get(line[0], specific), specific)
            assert power < 0.4 * top or 0.30 <= specific <= 0.45, (line[:2], power, specific)
    assert all(0.31 <= value <= 0.33 for value in best.values()), sorted(best.items(), key=lambda kv: kv[1])


def cruise_points(line):
    """The (power, rate) points of a line in the highway cruise region."""
    top = max(line[2:12])
    return [(p, f) for p, f in zip(line[2:12], line[12:22]) if in_cruise_region(line[1], p, top)]


def check_cruise_region(lines):
    """Every map in the highway cruise region: a diesel map burns
    CRUISE_SPECIFIC_FUEL, a DEF map doses CRUISE_SPECIFIC_DEF (lb/hp-h). The
    reference lines are held to it too."""
    for line in lines:
        low, high = CRUISE_SPECIFIC_DEF if line[0] >= FIRST_DEF_MAP else CRUISE_SPECIFIC_FUEL
        for power, rate in cruise_points(line):
            if not low <= rate / power <= high:
                raise CheckFailed("map %d at %d r/min, %s hp: %.4f lb/hp-h, outside %.4f-%.4f"
                                  % (line[0], line[1], format_value(power), rate / power, low, high))


def check(lines):
    """The shape the program's tests expect of the built-in table."""
    assert len(lines) == 2215
    blocks = [(1, 196, 169, 1081, 800, 3545), (300, 426, 99, 785, 1000, 2600),
              (427, 452, 26, 241, 600, 2400), (600, 610, 11, 108, 900, 2080)]
    maps = {}
    order = []
    for line in lines:
        maps.setdefault(line[0], []).append(line)
        if not order or order[-1] != line[0]:
            order.append(line[0])
    assert order == sorted(maps), "maps are not contiguous and ascending"
    assert len(maps) == 305
    for first, last, map_count, line_count, low, high in blocks:
        block = [l for l in lines if first <= l[0] <= last]
        assert len({l[0] for l in block}) == map_count, (first, len({l[0] for l in block}))
        assert len(block) == line_count, (first, len(block))
        assert min(l[1] for l in block) == low and max(l[1] for l in block) == high, first
    histogram = {}
    for map_id, map_lines in maps.items():
        histogram[len(map_lines)] = histogram.get(len(map_lines), 0) + 1
        speeds = [l[1] for l in map_lines]
        assert all(a < b for a, b in zip(speeds, speeds[1:])), map_id
        assert len({used_points(l) for l in map_lines}) == 1, map_id
        assert 4 <= used_points(map_lines[0]) <= 10, map_id
    assert histogram == {4: 5, 5: 51, 6: 11, 7: 132, 8: 47, 9: 16, 10: 43}, histogram
    motoring_maps = [i for i, ls in maps.items() if any(l[2] < 0 for l in ls)]
    assert len(motoring_maps) == 51 and all(i <= 196 for i in motoring_maps)
    motoring_lines = [l for i in motoring_maps for l in maps[i]]
    assert len(motoring_lines) == 321
    assert all(l[2] < 0 and l[12] == 0 for l in motoring_lines)
    assert sum(1 for l in motoring_lines if l[3] == 0 and l[13] > 0) == 286
    assert all(v >= 0 for l in lines for v in l[3:12] + l[12:22])
    assert max(v for l in lines for v in l[2:12]) == MAX_POWER
    assert max(v for l in lines for v in l[12:22]) == MAX_FUEL
    assert max(v for l in lines if l[0] >= FIRST_DEF_MAP for v in l[12:22]) == MAX_DEF
    check_specific_fuel(lines)
    check_cruise_region(lines)
    for line in lines:
        n = used_points(line)
        power = line[2:2 + n]
        assert all(a < b for a, b in zip(power, power[1:])), line
        assert all(format_value(v) == format_value(round(v, 6)) for v in line[2:])
        if line[0] < FIRST_DEF_MAP:
            fuel = line[12:12 + n]
            if line[2] < 0:
                fuel = fuel[1:]
            assert all(a < b for a, b in zip(fuel, fuel[1:])), line


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    try:
        lines = generate()
    except CheckFailed as failure:
        sys.exit("not written: %s" % failure)
    with open(argv[1], "w", newline="\n") as out:
        out.write(HEADER + "\n")
        for line in lines:
            out.write("%d,%d," % (line[0], line[1]) + ",".join(format_value(v) for v in line[2:]) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
