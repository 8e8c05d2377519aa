#!/usr/bin/env python3
"""Writes the shipped engine load profile samples/Regional delivery.lpf: one
hour of a regional delivery day, recorded once a second, as the Dynamometer
command of the Utilities menu reads it.

The trip is driven here, second by second, by a simple driver in a
65,000 lb tractor-trailer of the shipped data: the 450 hp VK14 of 2021
(engine 1132, the engine of the automatic and automated samples, so that
the profile replays on it without leaving its speed range) behind the
10-speed overdrive manual T10-1650 OD, 3.36 drive axles and 295/75 R22.5
tires.
The engine's full-load power curve and the gear ratios are read from the
shipped data in data/, so the profile follows them when they change.

The day: the engine warms up at the depot, the truck crosses town with its
traffic lights, takes the arterial to the interstate, cruises over rolling
country and a long climb, makes two deliveries with the engine idling at the
dock, and comes back the same way to idle at the depot again. Each second
gives engine r/min and load (percent of the full-load power at that r/min):
the road load (rolling resistance, drag, grade) and the acceleration the
driver asks for, through the gear's efficiency, plus the accessories; zero
while the truck brakes or coasts and while a shift is made; the accessories
alone at idle.

The file: the description, "miles=" with the trip's length, "engineid=" with
the recording engine, then "time, r/min, load" for every second from 0 to
3600. Before anything is written the profile is checked: the times, the
speed range of the recording engine, loads of 0-100 %, a realistic trip
(25-40 miles, 10-30 % of the hour at idle, 15 % or more at cruise, some
full-load pulls), so a change that breaks one writes nothing. Every run
writes the same bytes.

Usage:
    tools/generate_load_profile.py [FOLDER]   (default: samples/ of the repository)

Python 3 standard library only.
"""

import csv
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generator_common import CheckFailed, Rng  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILE_NAME = "Regional delivery.lpf"
DESCRIPTION = "Regional delivery, Port Tavrin depot and back, 65000 lb tractor-trailer"

ENGINE_ID = 1132            # VK14, 450 hp, 2021, with DEF
TRANSMISSION = "T10-1650 OD"
AXLE_RATIO = 3.36
TIRE_REVS_PER_MILE = 500    # 295/75 R22.5
WEIGHT = 65000.0            # lb
ROLLING = 6.5 / 1000.0      # lb per lb of weight
DRAG_AREA = 0.65 * 105.0    # drag coefficient times frontal area, ft2
AIR_DENSITY = 0.00238       # slug/ft3
ACCESSORIES_HP = 14.0       # fan off, compressor, alternator, steering
IDLE_RPM = 650.0
SHIFT_SECONDS = 1.5
HOUR = 3600

G = 32.174                  # ft/s2
FT_PER_MILE = 5280.0
MPH = 5280.0 / 3600.0       # ft/s per mile/h
TICKS_PER_SECOND = 10
STEP = 1.0 / TICKS_PER_SECOND  # s, the driver's step; the file keeps one a second


def read_engine(data_folder):
    """The rated curve of the recording engine: (r/min, hp) points, and the
    torque at 800 r/min that carries the curve down to idle."""
    with open(os.path.join(data_folder, "Engine.csv"), newline="") as f:
        for row in csv.DictReader(f):
            if int(row["EngineId"]) != ENGINE_ID:
                continue
            points = []
            for i in range(1, 17):
                rpm = float(row["RPM%d" % i])
                if rpm > 0:
                    points.append((rpm, float(row["HP%d" % i])))
            return points, float(row["T800Torque"])
    raise CheckFailed("engine %d is not in %s/Engine.csv" % (ENGINE_ID, data_folder))


def read_gears(data_folder):
    """The forward ratios and efficiencies of the transmission."""
    with open(os.path.join(data_folder, "Transmission.csv"), newline="") as f:
        for row in csv.DictReader(f):
            if row["Model"] != TRANSMISSION:
                continue
            count = int(row["NForwardGears"])
            return [(float(row["F%dRatio" % i]), float(row["F%dEfficiency" % i])) for i in range(1, count + 1)]
    raise CheckFailed("transmission %s is not in %s/Transmission.csv" % (TRANSMISSION, data_folder))


class Engine:
    def __init__(self, points, t800):
        self.points = points
        self.t800 = t800

    @property
    def governed(self):
        return self.points[-1][0]

    def full_power(self, rpm):
        """Full-load hp at rpm: the curve, and below its first point the
        torque at 800 r/min, falling by a fifth towards idle."""
        first_rpm, first_hp = self.points[0]
        if rpm <= first_rpm:
            low_rpm = max(rpm, IDLE_RPM)
            if low_rpm < 800:
                torque = self.t800 * (0.8 + 0.2 * (low_rpm - IDLE_RPM) / (800.0 - IDLE_RPM))
            else:
                first_torque = first_hp * 5252.0 / first_rpm
                torque = self.t800 + (first_torque - self.t800) * (low_rpm - 800.0) / (first_rpm - 800.0)
            return torque * low_rpm / 5252.0
        for (r0, p0), (r1, p1) in zip(self.points, self.points[1:]):
            if rpm <= r1:
                return p0 + (p1 - p0) * (rpm - r0) / (r1 - r0)
        return self.points[-1][1]


# The day, as road sections: (miles, speed limit mph, grade %, stop at the end
# with its idle seconds or None). Town sections stop at lights; the
# deliveries idle at the dock for minutes.
def day_sections(rng):
    town_out = [(miles, limit, rng.uniform(-0.8, 0.8), rng.integer(15, 45))
                for miles, limit in [(0.4, 25), (0.6, 35), (0.5, 30)]]
    arterial = [(1.4, 45, 0.6, rng.integer(20, 40)), (1.6, 45, -0.4, None)]
    interstate_out = [(1.5, 62, 0.5, None), (1.6, 62, -1.5, None), (1.5, 62, 1.8, None),
                      (1.6, 62, 3.2, None), (1.5, 62, -0.9, None)]
    delivery_1 = [(0.6, 35, 0.0, rng.integer(20, 35)), (0.5, 25, 0.5, 240)]
    between = [(0.8, 35, -0.5, rng.integer(20, 40)), (1.4, 45, 0.8, None), (0.3, 20, 0.0, 180)]
    interstate_back = [(0.9, 45, 0.0, rng.integer(20, 40)), (1.5, 62, 0.9, None), (1.6, 62, -3.2, None),
                       (1.5, 62, -1.8, None), (1.6, 62, 1.5, None), (1.5, 62, -0.5, None)]
    arterial_back = [(1.6, 45, 0.4, rng.integer(20, 40)), (1.4, 45, -0.6, None)]
    town_back = [(miles, limit, rng.uniform(-0.8, 0.8), rng.integer(15, 45))
                 for miles, limit in [(0.5, 30), (0.6, 35), (0.4, 25)]]
    return town_out + arterial + interstate_out + delivery_1 + between + interstate_back + arterial_back + town_back


class Truck:
    """The driver and the truck, stepped STEP seconds at a time."""

    def __init__(self, engine, gears, rng):
        self.engine = engine
        self.gears = gears
        self.rng = rng
        self.speed = 0.0          # ft/s
        self.gear = 0             # index; meaningful while moving
        self.shift_left = 0.0     # s of a shift still to go
        self.shift_to = 0
        self.rpm = IDLE_RPM
        self.load = 0.0
        self.miles = 0.0
        self.ticks = 0            # steps of STEP seconds since the start
        self.samples = []         # (time, rpm, load) once a second
        self.cruise_mph = 0.0     # the driver's own pace, a little under the limit

    def rpm_in(self, gear, speed):
        return speed / MPH * TIRE_REVS_PER_MILE * self.gears[gear][0] * AXLE_RATIO / 60.0

    def road_force(self, speed, grade):
        angle = math.atan(grade / 100.0)
        return (WEIGHT * ROLLING * math.cos(angle) + WEIGHT * math.sin(angle)
                + 0.5 * AIR_DENSITY * DRAG_AREA * speed * speed)

    def mass(self, gear):
        ratio = self.gears[gear][0] * AXLE_RATIO
        return WEIGHT / G * (1.04 + 0.0025 * ratio * ratio)

    @property
    def time(self):
        return self.ticks * STEP

    def record(self):
        # One sample a second, on the whole second.
        if self.ticks % TICKS_PER_SECOND == 0:
            self.samples.append((self.ticks // TICKS_PER_SECOND, self.rpm, self.load))

    def advance(self):
        self.ticks += 1
        self.miles += self.speed * STEP / FT_PER_MILE
        self.record()

    def idle(self, seconds):
        end = self.ticks + seconds * TICKS_PER_SECOND
        while self.ticks < end:
            self.idle_tick()

    def idle_tick(self):
        self.speed = 0.0
        self.rpm = IDLE_RPM + self.rng.uniform(-8, 8)
        self.load = 100.0 * (ACCESSORIES_HP * 0.6 + self.rng.uniform(-0.5, 0.5)) / self.engine.full_power(self.rpm)
        self.advance()

    def best_gear(self, speed, grade, demand_hp):
        """The highest gear that keeps the engine at 1150 r/min or more and
        gives the power asked for with a tenth to spare."""
        for gear in range(len(self.gears) - 1, -1, -1):
            rpm = self.rpm_in(gear, speed)
            if rpm < 1150 or rpm > 1650:
                continue
            if self.engine.full_power(rpm) * 0.9 >= demand_hp / self.gears[gear][1] + ACCESSORIES_HP:
                return gear
        return None

    def step(self, grade, target, braking_to):
        """One step towards the target speed; braking_to is the speed to
        brake down to (ft/s) when the driver has to slow, else None."""
        if self.shift_left > 0:
            # Clutch out, no fuel: the truck rolls on the road load alone.
            self.shift_left -= STEP
            decel = self.road_force(self.speed, grade) / (WEIGHT / G * 1.04)
            self.speed = max(0.0, self.speed - decel * STEP)
            self.rpm = max(IDLE_RPM, self.rpm - 250.0 * STEP)
            self.load = 0.0
            if self.shift_left <= 0:
                self.gear = self.shift_to
            self.advance()
            return

        if braking_to is not None and self.speed > braking_to:
            self.speed = max(braking_to, self.speed - 2.0 * MPH * STEP)
            rpm = self.rpm_in(self.gear, self.speed)
            while rpm < 950 and self.gear > 1:
                self.gear -= 1
                rpm = self.rpm_in(self.gear, self.speed)
            # Below a walking pace the clutch is out and the engine idles.
            self.rpm = rpm if rpm >= 700 else IDLE_RPM
            self.load = 0.0 if rpm >= 700 else 100.0 * ACCESSORIES_HP * 0.6 / self.engine.full_power(IDLE_RPM)
            self.advance()
            return

        wanted = 0.0
        if self.speed < target - 0.3 * MPH:
            wanted = min(1.4, 0.9 + 0.5 * (target - self.speed) / (20 * MPH)) * MPH  # ft/s2
        elif self.speed > target + 0.3 * MPH:
            wanted = -0.3 * MPH
        else:
            wanted = (target - self.speed) * 0.5

        if self.speed < 0.5 * MPH:
            self.gear = 1 if grade < 1.5 else 0
        rpm = self.rpm_in(self.gear, self.speed)
        if rpm > 1550 and self.gear < len(self.gears) - 1 and wanted > 0.05:
            self.begin_shift(self.gear + 1, rpm)
            self.advance()
            return
        force = self.road_force(self.speed, grade) + self.mass(self.gear) * wanted
        demand = force * self.speed / 550.0 / self.gears[self.gear][1] + ACCESSORIES_HP
        # Launch: the clutch slips until the road speed turns the engine at 900.
        engine_rpm = max(rpm, 900.0) if self.speed < 8 * MPH and wanted > 0 else rpm
        if engine_rpm < 1000 and self.gear > 0 and self.speed > 8 * MPH and wanted > 0:
            self.begin_shift(self.gear - 1, engine_rpm)
            self.advance()
            return
        full = self.engine.full_power(max(engine_rpm, IDLE_RPM))
        if demand > full:
            # As much as the engine gives; a gear down only when that cannot
            # even hold the speed.
            demand = full
            wanted = ((demand - ACCESSORIES_HP) * self.gears[self.gear][1] * 550.0 / max(self.speed, 1.0)
                      - self.road_force(self.speed, grade)) / self.mass(self.gear)
            if wanted < 0 and engine_rpm < 1300 and self.gear > 0 and self.speed > 8 * MPH:
                self.begin_shift(self.gear - 1, engine_rpm)
                self.advance()
                return
        if abs(wanted) < 0.3 * MPH and self.speed > 20 * MPH:
            cruise = self.best_gear(self.speed, grade, force * self.speed / 550.0)
            if cruise is not None and cruise > self.gear:
                self.begin_shift(cruise, engine_rpm)
                self.advance()
                return
        self.speed = max(0.0, self.speed + wanted * STEP)
        self.rpm = engine_rpm if self.speed > 0.1 else IDLE_RPM
        self.load = min(100.0, max(0.0, 100.0 * demand / full)) if demand > 0 else 0.0
        self.advance()

    def begin_shift(self, gear, rpm):
        self.shift_to = gear
        self.shift_left = SHIFT_SECONDS
        self.rpm = rpm
        self.load = 0.0

    def drive(self, miles, limit, grade, stop):
        start = self.miles
        pace = limit - self.rng.uniform(0.5, 2.5)
        while self.miles - start < miles:
            left_ft = (miles - (self.miles - start)) * FT_PER_MILE
            target = pace * MPH + math.sin(self.time / 37.0) * 0.6 * MPH
            # The speed the driver may still have here to stop (or slow to the
            # next limit) at the end of the section, braking at 2 mph/s.
            braking_to = None
            if stop is not None:
                room = math.sqrt(max(0.0, 2.0 * 2.0 * MPH * (left_ft - 30.0)))
                if self.speed > room:
                    braking_to = room
            self.step(grade, target, braking_to)
            if stop is not None and self.speed < 0.3 * MPH and left_ft < 80.0:
                break
        if stop is not None:
            self.speed = 0.0
            self.idle(stop)


def drive_the_day(engine, gears):
    rng = Rng(0x10ADF11E)
    truck = Truck(engine, gears, rng)
    truck.record()
    truck.idle(180)  # warming up and coupling at the depot
    for miles, limit, grade, stop in day_sections(rng):
        truck.drive(miles, limit, grade, stop)
    # Back at the depot, idling to the end of the hour (from a whole second).
    while truck.ticks % TICKS_PER_SECOND:
        truck.idle_tick()
    if truck.ticks > HOUR * TICKS_PER_SECOND:
        raise CheckFailed("the day takes %.0f s, more than the hour" % truck.time)
    truck.idle(HOUR - truck.ticks // TICKS_PER_SECOND)
    return truck


def check(truck, engine):
    samples = truck.samples
    times = [t for t, _, _ in samples]
    if times != list(range(HOUR + 1)):
        raise CheckFailed("the samples are not every second from 0 to %d" % HOUR)
    top = max(rpm for _, rpm, _ in samples)
    if top > engine.governed - 100:
        raise CheckFailed("the profile reaches %.0f r/min, too near the engine's governed %d" % (top, engine.governed))
    if min(rpm for _, rpm, _ in samples) < IDLE_RPM - 20:
        raise CheckFailed("the profile falls below idle")
    if any(load < 0 or load > 100 for _, _, load in samples):
        raise CheckFailed("a load outside 0-100 %")
    if not 25 <= truck.miles <= 40:
        raise CheckFailed("a trip of %.1f miles, not the 25-40 of an hour's regional delivery" % truck.miles)
    idle = sum(1 for _, rpm, _ in samples if rpm < 700)
    if not 0.10 * HOUR <= idle <= 0.30 * HOUR:
        raise CheckFailed("%d s at idle, not 10-30 %% of the hour" % idle)
    cruise = sum(1 for _, rpm, load in samples if 1100 <= rpm <= 1500 and 25 <= load <= 80)
    if cruise < 0.15 * HOUR:
        raise CheckFailed("only %d s where a truck cruises (1100-1500 r/min, 25-80 %% load)" % cruise)
    full = sum(1 for _, _, load in samples if load >= 99.9)
    if not 30 <= full <= 0.2 * HOUR:
        raise CheckFailed("%d s at full load, not the pulls of a loaded truck" % full)


def profile_text(truck):
    lines = [DESCRIPTION, "miles=%.1f" % truck.miles, "engineid=%d" % ENGINE_ID]
    for t, rpm, load in truck.samples:
        lines.append("%d,%.0f,%.1f" % (t, rpm, load))
    return "\n".join(lines) + "\n"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "samples")
    data = os.path.join(ROOT, "data")
    points, t800 = read_engine(data)
    engine = Engine(points, t800)
    try:
        truck = drive_the_day(engine, read_gears(data))
        check(truck, engine)
    except CheckFailed as failure:
        print("nothing written: %s" % failure, file=sys.stderr)
        return 1
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, FILE_NAME)
    with open(path, "w", newline="\n") as f:
        f.write(profile_text(truck))
    print("wrote %s (%d items, %.1f miles)" % (path, len(truck.samples), truck.miles))
    return 0


if __name__ == "__main__":
    sys.exit(main())
