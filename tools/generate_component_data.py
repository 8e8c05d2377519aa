#!/usr/bin/env python3
"""Writes the shipped component data of the engine side into data/.

Axle.csv, Engine.csv, CPEngine.csv, FuelMap.csv and GearingRecommendation.csv:
invented but consistent data for North American heavy trucks and buses.

- FuelMap.csv names one map for every FuelDataId of the built-in fuel data
  (read from src/fueldata/fuel_data_code_module.cpp), with its line and point
  counts taken from those lines, so that every map's lines exist.
- Engine.csv holds ratings whose power curves follow a simple torque model
  (hp = lb-ft x r/min / 5252), whose base map is a diesel map able to carry the
  rated power and whose advanced map is, from 2010 on, a diesel-exhaust-fluid
  map (ids 600 to 610). "VK14" has a North American rating in the latest model
  year, so a new configuration gets it.
- CPEngine.csv pairs some standard ratings with cruise-power ratings of the
  engine table; GearingRecommendation.csv gives every recommendation type that
  engines name all three performance levels.

A fixed-seed generator makes every run give the same files.

Usage:
    tools/generate_component_data.py [DATA_FOLDER]   (default: data/ of the repository)

Python 3 standard library only.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generator_common import Rng, format_value  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CODE_MODULE = os.path.join(ROOT, "src", "fueldata", "fuel_data_code_module.cpp")

DIESEL_DENSITY = 7.05  # lb/US gal
DEF_DENSITY = 9.1      # lb/US gal
LATEST_YEAR = 2024


def csv_line(values):
    out = []
    for v in values:
        if isinstance(v, bool):
            out.append("1" if v else "0")
        elif isinstance(v, int):
            out.append("%d" % v)
        elif isinstance(v, float):
            out.append(format_value(v))
        else:
            out.append(v)
    return ",".join(out)


def write_csv(folder, name, header, rows):
    path = os.path.join(folder, name)
    with open(path, "w", newline="\n") as f:
        f.write(header + "\n")
        for row in rows:
            f.write(csv_line(row) + "\n")
    print("wrote %s (%d records)" % (path, len(rows)))


# ---------------------------------------------------------------------------
# Fuel maps: one per FuelDataId of the built-in fuel data.

class FuelMapInfo:
    def __init__(self, fuel_data_id):
        self.fuel_data_id = fuel_data_id
        self.lines = []  # (rpm, powers, fuels)

    @property
    def is_def(self):
        return self.fuel_data_id >= 600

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


def fuel_map_rows(maps, rng):
    rows = []
    for m in maps:
        if m.is_def:
            density, truck_idle, coach_idle = DEF_DENSITY, 0, 0
            idle_rate = round(rng.uniform(0.02, 0.08), 3)  # lb/h of fluid at idle
        else:
            density = DIESEL_DENSITY
            truck_idle = rng.choice([600, 625, 650, 675, 700])
            coach_idle = rng.choice([500, 550, 600, 625, 650])
            idle_rate = round(rng.uniform(4.2, 7.0), 2)  # lb/h: 0.6-1.0 gal/h
        rows.append([m.name, density, truck_idle, coach_idle, idle_rate, len(m.lines), m.points, m.fuel_data_id])
    return rows


# ---------------------------------------------------------------------------
# Engines.

# model: (litres, lowest and highest rated hp, vehicle types, rated r/min choices)
MODELS = [
    ("VK11", 10.8, 330, 425, [1, 1 | 8], [1800, 1900, 2000]),
    ("VK14", 14.0, 400, 550, [1, 15], [1700, 1800, 1900]),
    ("VK16", 15.9, 475, 600, [1, 1 | 8], [1700, 1800]),
    ("VX13", 12.8, 380, 500, [1, 1 | 8], [1800, 1900]),
    ("VB11", 10.8, 250, 400, [2 | 4, 2, 4], [1900, 2000, 2100]),
]
YEARS = [2007, 2010, 2013, 2017, 2021, LATEST_YEAR]

# (Cert, Rating) of export ratings, by how they group in the engine selection.
EXPORT_RATINGS = [(3, 1), (5, 1), (6, 1), (7, 3), (4, 1), (8, 3)]


def power_at(rpm, t800, peak, ptr1, ptr2, rated_hp, rated_rpm):
    """Full-load hp: torque rising to its peak plateau, then power rising in a
    straight line to rated power (so torque falls steadily to rated torque)."""
    if rpm <= ptr1:
        share = max(0.0, (rpm - 800.0) / (ptr1 - 800.0))
        return (t800 + (peak - t800) * share ** 0.7) * rpm / 5252.0
    if rpm <= ptr2:
        return peak * rpm / 5252.0
    plateau_end = peak * ptr2 / 5252.0
    return plateau_end + (rated_hp - plateau_end) * (rpm - ptr2) / float(rated_rpm - ptr2)


def power_curve(rated_hp, rated_rpm, peak, ptr1, ptr2, t800):
    rpms = list(range(1000, rated_rpm + 1, 100))
    hps = [round(power_at(n, t800, peak, ptr1, ptr2, rated_hp, rated_rpm), 1) for n in rpms]
    hps[-1] = float(rated_hp)
    # Past rated speed the governor holds the power up to the governed speed.
    rpms.append(rated_rpm + 100)
    hps.append(float(rated_hp))
    rpms += [0] * (16 - len(rpms))
    hps += [0.0] * (16 - len(hps))
    return [float(r) for r in rpms], hps


def pick_map(maps, rated_hp, rated_rpm, used):
    """The least-used diesel map that carries the rating, nearest in power."""
    fits = [m for m in maps if not m.is_def and m.max_power >= rated_hp and m.top_rpm >= rated_rpm
            and m.low_rpm <= 1200]
    return min(fits, key=lambda m: (used.get(m.fuel_data_id, 0), m.max_power - rated_hp, m.fuel_data_id))


def pick_def_map(maps, rated_hp):
    defs = [m for m in maps if m.is_def]
    return min(defs, key=lambda m: (abs(m.max_power - rated_hp), m.fuel_data_id))


def gearing_type_for(rated_hp, vehtype):
    if vehtype & 6 and not vehtype & 1:
        return 7 if rated_hp < 330 else 8
    for limit, kind in ((400, 1), (450, 2), (500, 3), (550, 4), (600, 5)):
        if rated_hp < limit:
            return kind
    return 6


class EngineBuilder:
    def __init__(self, maps, rng):
        self.maps = maps
        self.rng = rng
        self.rows = []
        self.next_id = 1001
        self.used_maps = {}

    def add(self, model, rated_hp, rated_rpm, vehtype, year, cert, rating, cruise_only=False):
        rng = self.rng
        rated_torque = rated_hp * 5252.0 / rated_rpm
        peak = int(round(rated_torque * rng.uniform(1.22, 1.38)))
        peak = min(peak, max(2050, int(rated_torque * 1.18)))  # the largest engines rise less
        # The plateau ends where its power is still below rated power.
        last_plateau = int(rated_rpm * rated_torque / peak * 0.97 / 50) * 50
        ptr1 = min(rng.choice([1000, 1050, 1100, 1150, 1200]), last_plateau - 100)
        ptr2 = min(ptr1 + rng.choice([200, 250, 300, 350]), last_plateau)
        t800 = round(peak * rng.uniform(0.62, 0.78), 1)
        rpms, hps = power_curve(rated_hp, rated_rpm, peak, ptr1, ptr2, t800)
        base = pick_map(self.maps, rated_hp, rated_rpm, self.used_maps)
        self.used_maps[base.fuel_data_id] = self.used_maps.get(base.fuel_data_id, 0) + 1
        if year >= 2010:
            adv = pick_def_map(self.maps, rated_hp)
        else:
            adv = pick_map(self.maps, rated_hp, rated_rpm, self.used_maps)
        dual = not cruise_only and rng.uniform(0, 1) < 0.2
        engine_id = self.next_id
        self.next_id += 1
        litres = [m for m in MODELS if m[0] == model][0][1]
        inertia = round(litres * rng.uniform(2.3, 2.8), 2)  # lb.in.s2 (about 2-4 slug ft2)
        row = [
            engine_id, model, rated_hp, rated_rpm, peak, ptr1,
            rated_hp + 50 if dual else 0, rated_rpm if dual else 0,
            10000 + engine_id - 1000, ptr2, dual, cruise_only,
            round(rng.uniform(0.98, 1.03), 2), 2 if rng.uniform(0, 1) < 0.9 else 1,
            base.name, adv.name, t800, inertia, vehtype, rating, cert, year,
            gearing_type_for(rated_hp, vehtype) if rng.uniform(0, 1) < 0.9 else -1,
            rng.integer(1000, 9999), "FR%05d" % rng.integer(1, 99999),
        ] + rpms + hps
        self.rows.append(row)
        return row


def engine_rows(maps, rng):
    builder = EngineBuilder(maps, rng)
    standard = []
    for year in YEARS:
        for model, _, low_hp, high_hp, vehtypes, rated_rpms in MODELS:
            steps = list(range(low_hp, high_hp + 1, 25))
            count = 3 if model != "VK14" else 4
            for i in range(count):
                hp = steps[(i * len(steps)) // count + rng.integer(0, 1) if len(steps) > count else i % len(steps)]
                hp = min(hp, high_hp)
                cert = 1 if i % 2 == 0 or year < 2010 else 2
                rating = 1 if i < 2 else 3
                if model == "VK11" and i == count - 1 and year >= 2013:
                    rating = 2  # a unique rating
                if model == "VX13" and i == count - 1 and year in (2013, 2017):
                    rating = 4  # KORA upgrade
                row = builder.add(model, hp, rng.choice(rated_rpms), rng.choice(vehtypes), year, cert, rating)
                standard.append(row)
        # Export ratings: a few per year, one certification each.
        for cert, rating in EXPORT_RATINGS:
            if (cert in (3, 4) and year > 2010) or (cert in (6, 7, 8) and year < 2010):
                continue
            model, _, low_hp, high_hp, vehtypes, rated_rpms = rng.choice(MODELS[:4])
            hp = rng.choice(list(range(low_hp, high_hp + 1, 25)))
            builder.add(model, hp, rng.choice(rated_rpms), rng.choice(vehtypes), year, cert, rating)
    # The default engine of a new configuration: VK14, North America, latest year.
    builder.add("VK14", 485, 1800, 1, LATEST_YEAR, 1, 1)

    pairs = []
    candidates = [r for r in standard if r[1] in ("VK14", "VK16") and r[21] >= 2013 and r[20] in (1, 2)
                  and r[2] + 50 <= 600]
    for index, rated in enumerate(candidates[:12]):
        model, hp, rpm, vehtype, year, cert, rating = rated[1], rated[2], rated[3], rated[18], rated[21], rated[20], rated[19]
        cruise = builder.add(model, hp + 50, rpm, vehtype, year, cert, rating, cruise_only=True)
        pairs.append([5001 + index, rated[0], cruise[0], rated[8], cruise[8], vehtype, rating, cert, year,
                      rated[23], rated[24]])
    return builder.rows, pairs


# ---------------------------------------------------------------------------
# Gearing recommendations: types 1 to 8, two weight bands, three levels each.

def gearing_rows():
    rows = []
    next_id = 1
    for kind in range(1, 9):
        bus = kind >= 7
        bands = [(20000, 40000), (40001, 45000)] if bus else [(40000, 80000), (80001, 140000)]
        for band_index, (low, high) in enumerate(bands):
            for level in range(3):
                cruise = (45 if bus else 62) + 3 * level + (0 if band_index == 0 else -2)
                rpm_low = 1150 + 150 * level + (50 if bus else 0)
                rows.append([next_id, kind, level, cruise, low, high, rpm_low, rpm_low + 250,
                             band_index == 1 and level == 2])
                next_id += 1
    return rows


# ---------------------------------------------------------------------------
# Axles.

# "Meritor" is the default axle manufacturer of a new configuration and
# "Vnt_New" the maker's own axles; the others are invented.
AXLE_MAKERS = {
    "Meritor": {1: [2.47, 2.64, 2.79, 3.08, 3.36, 3.55, 3.73, 4.1, 4.33],
                2: [2.26, 2.47, 2.53, 2.64, 2.79, 2.93, 3.08, 3.25, 3.42, 3.58, 3.73, 3.91, 4.11, 4.3, 4.56, 4.88, 5.29],
                3: [4.56, 4.88, 5.29, 5.57, 5.86, 6.14]},
    "Vnt_New": {1: [2.64, 2.85, 3.07, 3.31, 3.55, 3.9, 4.11, 4.44, 4.88, 5.38],
                 2: [2.47, 2.64, 2.85, 3.07, 3.31, 3.55, 3.73, 4.11, 4.63, 5.38, 6.14, 7.17]},
    "Halvik": {1: [3.21, 3.55, 3.91, 4.3, 4.63, 5.29],
               2: [2.53, 2.69, 2.87, 3.09, 3.36, 3.7, 4.1, 4.63, 5.29, 5.63, 6.5]},
}


def axle_rows():
    rows = []
    for maker, by_count in AXLE_MAKERS.items():
        for count, ratios in sorted(by_count.items()):
            for ratio in ratios:
                rows.append([maker, count, float(ratio)])
    return rows


ENGINE_HEADER = ("EngineId,Model,RatedHP,RatedRPM,PeakTorque,PeakTorqueRPM,DualHP,DualHPRPM,EngineNumber,"
                 "PeakTorqueRPM2,DualHPFlag,CruisePowerOnlyFlag,FuelFactor,FuelType,FuelMapBase,FuelMapAdv,"
                 "T800Torque,Inertia,VehType,Rating,Cert,ModelYear,GearingRecommendationType,CertificationCode,"
                 "CurveNumber," + ",".join("RPM%d" % i for i in range(1, 17)) + ","
                 + ",".join("HP%d" % i for i in range(1, 17)))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data")
    os.makedirs(folder, exist_ok=True)
    rng = Rng(0x70A7A9E)
    maps = read_fuel_maps()
    write_csv(folder, "FuelMap.csv",
              "FuelMap,FuelDensity,TruckIdleRPM,CoachIdleRPM,IdleFuelRate,NRPMPoints,NFuelPoints,FuelDataId",
              fuel_map_rows(maps, rng))
    engines, pairs = engine_rows(maps, rng)
    write_csv(folder, "Engine.csv", ENGINE_HEADER, engines)
    write_csv(folder, "CPEngine.csv",
              "CruiseRatingID,RatedEngineID,CruiseEngineID,RatedEngineNumber,CruiseEngineNumber,VehType,Rating,"
              "Cert,ModelYear,CertificationCode,CurveNumber", pairs)
    write_csv(folder, "GearingRecommendation.csv",
              "GearingRecommendationId,GearingRecommendationType,Performance,CruiseSpeed,WeightLow,WeightHigh,"
              "RpmLow,RpmHigh,ContactQVR", gearing_rows())
    write_csv(folder, "Axle.csv", "Manufacturer,NDriveAxles,Ratio", axle_rows())


if __name__ == "__main__":
    main()
