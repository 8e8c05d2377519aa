"""FuelMap.csv: one header for every map of the built-in fuel data, read from
src/fueldata/fuel_data_code_module.cpp, so that every header's lines exist.
The maps are read as the engine reads them, and every diesel map must burn
0.31-0.36 lb/hp-h in its highway cruise region."""

import os
import re
import sys

from generator_common import (CRUISE_SPECIFIC_FUEL, DEF_DENSITY, DIESEL_DENSITY, CheckFailed, Rng,
                              format_value, in_cruise_region)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CODE_MODULE = os.path.join(ROOT, "src", "fueldata", "fuel_data_code_module.cpp")

FIRST_DEF_MAP = 600

HEADER = "FuelMap,FuelDensity,TruckIdleRPM,CoachIdleRPM,IdleFuelRate,NRPMPoints,NFuelPoints,FuelDataId"


class FuelMapInfo:
    def __init__(self, fuel_data_id):
        self.fuel_data_id = fuel_data_id
        self.lines = []  # (rpm, powers, fuels)

    @property
    def is_def(self):
        return self.fuel_data_id >= FIRST_DEF_MAP

    @property
    def name(self):
        return ("DEF%04d" if self.is_def else "FM%04d") % self.fuel_data_id

    @property
    def points(self):
        used = 0
        for _, powers, fuels in self.lines:
            for i in range(10):
                if powers[i] != 0 or fuels[i] != 0:
                    used = max(used, i + 1)
        return used

    @property
    def max_power(self):
        return max(max(p) for _, p, _ in self.lines)

    @property
    def top_rpm(self):
        return self.lines[-1][0]

    @property
    def low_rpm(self):
        return self.lines[0][0]

    def rate_at(self, rpm, power):
        """The rate at (rpm, power) as the engine looks it up: piecewise linear
        along each of the two lines around rpm (the end segments carried on),
        then linear between the two lines (the end lines carried on)."""
        count = self.points

        def along(powers, rates):
            j = 1
            while j < count - 1 and power > powers[j]:
                j += 1
            return linear(power, powers[j - 1], powers[j], rates[j - 1], rates[j])

        i = 1
        while i < len(self.lines) - 1 and rpm > self.lines[i][0]:
            i += 1
        (n0, p0, f0), (n1, p1, f1) = self.lines[i - 1], self.lines[i]
        return linear(rpm, n0, n1, along(p0, f0), along(p1, f1))

    def cruise_points(self):
        """(rpm, power, rate) of every point in the highway cruise region."""
        points = []
        for rpm, powers, rates in self.lines:
            top = max(powers)
            points += [(rpm, p, f) for p, f in zip(powers, rates) if in_cruise_region(rpm, p, top)]
        return points

    def full_power_at(self, rpm):
        """The map's full-load power (each line's largest power) at rpm,
        linear between lines; None outside the map's speeds."""
        # Asked for every rating of every engine: the lines' tops are kept.
        tops = self.__dict__.get("_tops")
        if tops is None:
            tops = self._tops = [(n, max(p)) for n, p, _ in self.lines]
        for (n0, p0), (n1, p1) in zip(tops, tops[1:]):
            if n0 <= rpm <= n1:
                return p0 + (p1 - p0) * (rpm - n0) / float(n1 - n0)
        return None


def linear(x, x0, x1, y0, y1):
    return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / float(x1 - x0)


def read_fuel_maps():
    # One row of the built-in table: {FuelDataId,RPM,{ten powers},{ten rates}},
    pattern = re.compile(r"^\s*\{(-?\d+),(-?\d+),\{([^}]*)\},\{([^}]*)\}\},\s*$")
    maps = {}
    with open(CODE_MODULE) as f:
        for line in f:
            m = pattern.match(line)
            if not m:
                continue
            fid = int(m.group(1))
            powers = [float(x) for x in m.group(3).split(",")]
            fuels = [float(x) for x in m.group(4).split(",")]
            maps.setdefault(fid, FuelMapInfo(fid)).lines.append((int(m.group(2)), powers, fuels))
    if not maps:
        sys.exit("no fuel-data lines found in " + CODE_MODULE)
    return [maps[k] for k in sorted(maps)]


def fuel_map_rows(maps):
    rng = Rng(0xF0E1)
    rows = []
    for m in maps:
        # An engine takes its idle speeds from whichever of its maps loads
        # last, its DEF map included, so every header carries real ones.
        truck_idle = rng.choice([600, 625, 650, 675, 700])
        coach_idle = rng.choice([500, 550, 600, 625, 650])
        if m.is_def:
            density = DEF_DENSITY
            idle_rate = round(rng.uniform(0.02, 0.08), 3)  # lb/h of fluid at idle
        else:
            density = DIESEL_DENSITY
            idle_rate = round(rng.uniform(4.2, 7.0), 2)  # lb/h: 0.6-1.0 gal/h
        rows.append([m.name, density, truck_idle, coach_idle, idle_rate, len(m.lines), m.points, m.fuel_data_id])
    return rows


def check_cruise_band(maps):
    """Every diesel map burns CRUISE_SPECIFIC_FUEL in its cruise region."""
    low, high = CRUISE_SPECIFIC_FUEL
    for m in maps:
        if m.is_def:
            continue
        for rpm, power, rate in m.cruise_points():
            if not low <= rate / power <= high:
                raise CheckFailed("%s at %d r/min, %s hp burns %.4f lb/hp-h, outside %.2f-%.2f"
                                  % (m.name, rpm, format_value(power), rate / power, low, high))
