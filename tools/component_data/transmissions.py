"""Transmission.csv, AutomaticGear.csv, ConverterLoss.csv, TorqueConverter.csv
and ConverterCompatibility.csv.

Engineering inputs: each transmission's gear count, first and top ratio,
ladder kind and torque limit (below); each torque converter's stall torque
ratio and pump K-factor at stall. Ratios fall geometrically between first and
top gear (splitter boxes after one or two deep gears); efficiencies are 0.99
in direct, 0.98 in overdrive and fall from 0.975 by 0.0025 a gear below it;
manual boxes shift in 1.5-2 s, automated ones in 0.6-0.9 s, automatics in
about 0.5 s. A converter's torque ratio falls from its stall value to 1.0 at
the coupling point (speed ratio 0.87); SpeedRatio70 and SpeedRatio80 are where
speed ratio times torque ratio first reaches 0.70 and 0.80. Compatibility
rows pair an automatic with an engine whose peak torque it takes, in the
vocations it serves, with every converter whose stall speed against that
engine's torque curve lies between 1400 and 1950 r/min. Every manual and
automated box serves line haul: at least one shipped axle ratio puts its top
gear at 1250-1550 r/min at 65 mile/h on the default tire, where a fleet
cruises.
"""

import math

from component_data.engines import ALL_TYPES, COACH, FIRE, TRANSIT, TRUCK
from generator_common import CheckFailed

TRANSMISSION_HEADER = (
    "Manufacturer,NForwardGears,Model,Automatic,Sales,TransmissionNumber,NReverseGears,TorqueLimit,"
    + ",".join("R%dRatio" % i for i in range(1, 5)) + ","
    + ",".join("R%dEfficiency" % i for i in range(1, 5)) + ","
    + ",".join("F%dRatio" % i for i in range(1, 19)) + ","
    + ",".join("F%dEfficiency" % i for i in range(1, 19)) + ","
    + ",".join("F%dShiftTime" % i for i in range(1, 19)) + ","
    + "InputLossCode,OutputLossCode,ElectronicThreshold,Electronic,eCoast,T800Torque")
AUTOMATIC_GEAR_HEADER = ("TransmissionNumber,Gear,Type," + ",".join("OutputLossRPM%d" % i for i in range(1, 6)) + ","
                         + ",".join("OutputLossHP%d" % i for i in range(1, 6)))
CONVERTER_LOSS_HEADER = ("TransmissionNumber,InRatio,InEfficiency,"
                         + ",".join("ConvInLossRPM%d" % i for i in range(1, 9)) + ","
                         + ",".join("ConvInLossHP%d" % i for i in range(1, 9)) + ","
                         + ",".join("LockInLossRPM%d" % i for i in range(1, 9)) + ","
                         + ",".join("LockInLossHP%d" % i for i in range(1, 9)))
TORQUE_CONVERTER_HEADER = ("ConverterNumber,Model,SpeedRatio70,SpeedRatio80,"
                           + ",".join("SpeedRatio%d" % i for i in range(1, 19)) + ","
                           + ",".join("TorqueRatio%d" % i for i in range(1, 19)) + ","
                           + ",".join("PumpKFactor%d" % i for i in range(1, 19)) + ","
                           + ",".join("TurbineKFactor%d" % i for i in range(1, 19)))
COMPATIBILITY_HEADER = "VeltaID,EngineID,TransmissionNumber,Converter,Index,ConverterNumber,StallRPM,StallTorque"

# The default transmission of a new configuration is "VX9-DB-1250" by
# "Varnholt"; "VX9" marks the maker's automated 12-speed family, whose models
# carry DA, OA, DB or OB (direct or overdrive top gear, A or B engine class).
MANUAL, AUTOMATED, AUTOMATIC = "manual", "automated", "automatic"


class Box:
    def __init__(self, maker, model, kind, ratios, reverse, torque, ecoast=False, number=0, loss_code=0,
                 gear_types=None, in_efficiency=1.0):
        self.maker = maker
        self.model = model
        self.kind = kind
        self.ratios = ratios
        self.reverse = reverse
        self.torque = torque
        self.ecoast = ecoast
        self.number = number
        self.loss_code = loss_code
        self.gear_types = gear_types
        self.in_efficiency = in_efficiency


def ladder(count, first, top, deep=(), overdrive=()):
    """count ratios from first down to top: the deep gears and the overdrive
    gears as given, the rest geometric, each to two decimals."""
    ratios = list(deep) + [first]
    rest = count - len(ratios) - len(overdrive)
    step = (first / top) ** (1.0 / rest)
    for i in range(1, rest + 1):
        ratios.append(first / step ** i)
    ratios = [round(r, 2) for r in ratios]
    ratios[-1] = top
    ratios += list(overdrive)
    assert all(a > b for a, b in zip(ratios, ratios[1:])), ratios
    return ratios


def reverses(first, count):
    """Reverse gears near first gear; splitter boxes add high-range reverses."""
    low = round(first * 0.97, 2)
    gears = [low, round(low / 1.2, 2), round(low / 3.6, 2), round(low / 4.3, 2)]
    return gears[:count]


BOXES = [
    # Manual boxes (Automatic 0, TransmissionNumber 0).
    Box("Torbek", "T9-1450", MANUAL, ladder(9, 12.65, 1.0), reverses(12.65, 2), 1450),
    Box("Torbek", "T10-1650", MANUAL, ladder(10, 14.8, 1.0), reverses(14.8, 2), 1650),
    Box("Torbek", "T10-1650 OD", MANUAL, ladder(10, 12.8, 1.0, overdrive=(0.74,)), reverses(12.8, 2), 1650),
    Box("Torbek", "T13-1850", MANUAL, ladder(13, 8.38, 1.0, deep=(12.65,), overdrive=(0.87,)), reverses(12.65, 4),
        1850),
    Box("Torbek", "T15-2050", MANUAL, ladder(15, 12.3, 1.0, deep=(14.4,)), reverses(14.4, 3), 2050),
    Box("Torbek", "T18-2250", MANUAL, ladder(18, 12.3, 1.0, deep=(14.4,), overdrive=(0.86, 0.73)),
        reverses(14.4, 4), 2250),
    Box("Grendal", "G9-1350", MANUAL, ladder(9, 12.5, 1.0), reverses(12.5, 1), 1350),
    Box("Grendal", "G10-1550 OD", MANUAL, ladder(10, 12.6, 1.0, overdrive=(0.78,)), reverses(12.6, 2), 1550),
    Box("Grendal", "G13-1750", MANUAL, ladder(13, 8.5, 1.0, deep=(12.9,), overdrive=(0.84,)), reverses(12.9, 4), 1750),
    Box("Grendal", "G18-2050", MANUAL, ladder(18, 12.9, 1.0, deep=(14.9,)), reverses(14.9, 4), 2050),
    # Automated boxes: electronic, no torque converter.
    Box("Grendal", "G10A-1650", AUTOMATED, ladder(10, 14.8, 1.0), reverses(14.8, 2), 1650),
    Box("Varnholt", "VX9-DA-1250", AUTOMATED, ladder(12, 14.9, 1.0), reverses(14.9, 2), 2050),
    Box("Varnholt", "VX9-OA-1250", AUTOMATED, ladder(12, 12.1, 1.0, overdrive=(0.78,)), reverses(12.1, 2),
        2050),
    Box("Varnholt", "VX9-DB-1250", AUTOMATED, ladder(12, 14.4, 1.0), reverses(14.4, 2), 1850),
    Box("Varnholt", "VX9-OB-1250", AUTOMATED, ladder(12, 12.4, 1.0, overdrive=(0.8,)), reverses(12.4, 2),
        1850),
    Box("Varnholt", "VX9-DA-1450", AUTOMATED, ladder(12, 15.6, 1.0), reverses(15.6, 4), 2250, ecoast=True),
    Box("Varnholt", "VX9-OA-1450", AUTOMATED, ladder(12, 12.9, 1.0, overdrive=(0.78,)), reverses(12.9, 4),
        2250, ecoast=True),
    Box("Varnholt", "VX9-OB-1450", AUTOMATED, ladder(12, 12.5, 1.0, overdrive=(0.78,)), reverses(12.5, 2),
        1850, ecoast=True),
    # Automatics with torque converter. Gear types: 1 converter and lockup,
    # 2 converter only, 3 lockup only, 4 and 5 the same as 1 and 2 marked.
    # Loss code 2: the converter losses are torques (lb-ft), else powers (hp).
    Box("Allison", "AX-5 Transit", AUTOMATIC, [3.49, 1.86, 1.41, 1.0, 0.75], [5.03], 1250, number=1,
        loss_code=2, gear_types=[2, 1, 3, 3, 3, 2]),
    Box("Allison", "AX-6 Coach", AUTOMATIC, [3.51, 1.91, 1.43, 1.0, 0.75, 0.64], [4.8], 1550, number=2,
        loss_code=2, gear_types=[1, 1, 3, 3, 3, 3, 2]),
    Box("Allison", "AX-6 Vocational", AUTOMATIC, [3.49, 1.86, 1.41, 1.0, 0.75, 0.65], [5.03], 1750, number=3,
        loss_code=2, gear_types=[1, 1, 3, 3, 3, 3, 2]),
    Box("Kelbrook", "KB-5 Bus", AUTOMATIC, [3.2, 1.78, 1.35, 1.0, 0.71], [4.4], 1350, number=4, loss_code=1,
        gear_types=[4, 1, 3, 3, 3, 5], in_efficiency=0.99),
    Box("Kelbrook", "KB-6 Severe", AUTOMATIC, [3.38, 1.98, 1.44, 1.0, 0.74, 0.66], [4.56, 3.2], 1750, number=5,
        loss_code=1, gear_types=[1, 1, 1, 3, 3, 3, 2, 2], in_efficiency=0.99),
]

ELECTRONIC_THRESHOLD = 500.0

CRUISE_SPEED = 65.0            # mile/h
CRUISE_RPM_BAND = (1250, 1550)  # r/min of the top gear at the cruise speed


def top_gear_rpm(box, axle_ratio, revs_per_mile):
    return CRUISE_SPEED * revs_per_mile / 60.0 * axle_ratio * box.ratios[-1]


def check_line_haul_gearing(axle_ratios, revs_per_mile):
    """Every manual and automated box cruises in CRUISE_RPM_BAND on at least
    one of the axle ratios."""
    low, high = CRUISE_RPM_BAND
    for box in BOXES:
        if box.kind == AUTOMATIC:
            continue
        if not any(low <= top_gear_rpm(box, ratio, revs_per_mile) <= high for ratio in axle_ratios):
            raise CheckFailed("%s: no axle ratio puts its top gear (%g) at %d-%d r/min at %g mile/h"
                              % (box.model, box.ratios[-1], low, high, CRUISE_SPEED))


def efficiencies(ratios):
    out = []
    for i, r in enumerate(ratios):
        if r == 1.0:
            out.append(0.99)
        elif r < 1.0:
            out.append(0.98)
        else:
            below_direct = sum(1 for later in ratios[i + 1:] if later >= 1.0)
            out.append(round(max(0.95, 0.975 - 0.0025 * (below_direct - 1)), 4))
    return out


def shift_times(box):
    count = len(box.ratios)
    if box.kind == MANUAL:
        return [2.0 if i < 3 else 1.5 for i in range(count)]
    if box.kind == AUTOMATED:
        return [round(0.9 - 0.3 * i / (count - 1), 2) for i in range(count)]
    return [0.5] * count


def padded(values, size):
    return list(values) + [0.0] * (size - len(values))


def transmission_rows():
    rows = []
    for box in BOXES:
        automatic = box.kind == AUTOMATIC
        electronic = box.kind != MANUAL and box.maker != "Kelbrook"
        t800 = float(round(box.torque * 0.62)) if box.kind == AUTOMATED else 0.0
        rows.append([box.maker, len(box.ratios), box.model, automatic, False, box.number, len(box.reverse), box.torque]
                    + padded([float(r) for r in box.reverse], 4) + padded([0.94] * len(box.reverse), 4)
                    + padded([float(r) for r in box.ratios], 18) + padded(efficiencies(box.ratios), 18)
                    + padded(shift_times(box), 18)
                    + [box.loss_code, 1 if automatic else 0, ELECTRONIC_THRESHOLD if electronic else 0.0,
                       electronic, box.ecoast, t800])
    return rows


def automatics():
    return [b for b in BOXES if b.kind == AUTOMATIC]


OUTPUT_LOSS_RPM = [600, 1000, 1400, 1800, 2200]  # input-shaft r/min


def automatic_gear_rows():
    rows = []
    for box in automatics():
        ratios = box.ratios + box.reverse
        assert len(box.gear_types) == len(ratios), box.model
        for gear, (ratio, kind) in enumerate(zip(ratios, box.gear_types), start=1):
            scale = 1.0 + 0.15 * math.log(max(ratio, 1.0) * 1.5)
            losses = [round(scale * 1.1 * (n / 1000.0) ** 1.6, 2) for n in OUTPUT_LOSS_RPM]
            rows.append([box.number, gear, kind] + OUTPUT_LOSS_RPM + losses)
    return rows


INPUT_LOSS_RPM = [600, 800, 1000, 1200, 1500, 1800, 2100, 2400]


def converter_loss_rows():
    rows = []
    for box in automatics():
        conv, lock = [], []
        for n in INPUT_LOSS_RPM:
            k = n / 1000.0
            hp_conv = 1.6 * k * k + 1.8 * k    # pump, charge pump and churning
            hp_lock = 0.6 * hp_conv
            if box.loss_code == 2:
                conv.append(round(hp_conv * 5252.0 / n, 2))
                lock.append(round(hp_lock * 5252.0 / n, 2))
            else:
                conv.append(round(hp_conv, 2))
                lock.append(round(hp_lock, 2))
        rows.append([box.number, 1.0, box.in_efficiency] + INPUT_LOSS_RPM + conv + INPUT_LOSS_RPM + lock)
    return rows


# ---------------------------------------------------------------------------
# Torque converters.

SPEED_RATIOS = [0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.84, 0.87, 0.9, 0.93, 0.96, 0.98]
COUPLING = 0.87


class Converter:
    def __init__(self, number, model, pump_k, stall_ratio, percent_tail):
        self.number = number
        self.model = model
        self.pump_k = pump_k          # pump K-factor at stall, r/min / sqrt(lb-ft)
        self.stall_ratio = stall_ratio
        self.percent_tail = percent_tail  # coupling-range points given as efficiency in percent

    @property
    def display(self):
        return self.model.replace("-", "")

    def torque_ratio(self, sr):
        if sr >= COUPLING:
            return 1.0
        return self.stall_ratio - (self.stall_ratio - 1.0) * (sr / COUPLING) ** 1.15

    def pump_k_at(self, sr):
        if sr <= 0.6:
            return self.pump_k * (1.0 + 0.02 * sr)
        return self.pump_k * (1.012 + 3.0 * ((sr - 0.6) / 0.38) ** 2.2)

    def speed_ratio_at_efficiency(self, efficiency):
        low, high = 0.0, COUPLING
        for _ in range(60):
            mid = (low + high) / 2.0
            if mid * self.torque_ratio(mid) < efficiency:
                low = mid
            else:
                high = mid
        value = round(high, 3)
        # The extra point goes between two of the 18, never onto one.
        if value in SPEED_RATIOS:
            value = round(value + 0.001, 3)
        return value

    def row(self):
        torque, pump, turbine = [], [], []
        for sr in SPEED_RATIOS:
            tr = self.torque_ratio(sr)
            kp = self.pump_k_at(sr)
            pump.append(round(kp, 2))
            turbine.append(round(sr * kp / math.sqrt(tr), 2))
            if self.percent_tail and sr >= 0.9:
                torque.append(round(sr * tr * 100.0, 2))
            else:
                torque.append(round(tr, 4))
        return ([self.number, self.model, self.speed_ratio_at_efficiency(0.7), self.speed_ratio_at_efficiency(0.8)]
                + SPEED_RATIOS + torque + pump + turbine)


CONVERTERS = [
    Converter(1, "TC-240", 40.0, 2.45, False),
    Converter(2, "TC-244", 44.0, 2.3, False),
    Converter(3, "TC-248", 48.0, 2.15, True),
    Converter(4, "TC-352", 52.0, 2.0, False),
    Converter(5, "TC-356", 56.0, 1.9, True),
    Converter(6, "TC-360", 60.0, 1.8, False),
]


def torque_converter_rows():
    return [c.row() for c in CONVERTERS]


# ---------------------------------------------------------------------------
# Converter compatibility.

# Vocation codes of the applications, grouped by the automatics they use and
# the vehicle types of the engines they take; 65535 is the code of an
# application that has none.
NO_VOCATION_CODE = 65535
VOCATION_GROUPS = [
    ([2610, 2620, 2640, 2800], COACH | TRANSIT, [1, 2, 4]),
    ([2710, 2720, 2730], FIRE, [3, 5]),
    ([2510, 2540, 3410, 3420, 3430], TRUCK, [3, 5]),
    ([NO_VOCATION_CODE], None, [3]),
]
STALL_RANGE = (1400, 1950)
VOCATIONAL_TRUCK_HP = 450    # larger truck engines go with manual or automated boxes
CONVERTERS_PER_MATCH = 2     # the converters that stall nearest 1700 r/min


def stall_point(rating, converter):
    """Engine r/min and turbine torque where the engine's K-factor meets the
    converter's at stall."""
    def torque(n):
        return rating.t800 * n / 800.0 if n < 800 else rating.torque_at(n)
    low, high = 800.0, float(rating.rpm)
    if high / math.sqrt(torque(high)) < converter.pump_k:
        return None
    for _ in range(50):
        mid = (low + high) / 2.0
        if mid / math.sqrt(torque(mid)) < converter.pump_k:
            low = mid
        else:
            high = mid
    return int(round(high)), int(round(torque(high) * converter.stall_ratio))


def compatibility_rows(engine_set):
    by_number = {b.number: b for b in automatics()}
    pair_of = {}
    for pair_id, rated, cruise in engine_set.pairs:
        pair_of[rated.engine_id] = (pair_id, cruise)
    # The converters that match a rating in a box do not depend on the
    # vocation: each pair is worked out once, not once per vocation code.
    matched = {}

    def matches_of(rating, box):
        key = (rating.engine_id, box.number)
        if key not in matched:
            matched[key] = converter_matches(rating, box)
        return matched[key]

    rows = []
    for codes, types, numbers in VOCATION_GROUPS:
        for code in codes:
            for rating in engine_set.ratings:
                if rating.cruise_only:
                    continue
                if types is None and rating.vehtype != ALL_TYPES:
                    continue
                if types is not None and not rating.vehtype & types:
                    continue
                if types == TRUCK and rating.hp > VOCATIONAL_TRUCK_HP:
                    continue
                for number in numbers:
                    box = by_number[number]
                    matches = matches_of(rating, box)
                    if not matches:
                        continue
                    engines = [(rating.engine_id, matches)]
                    if rating.engine_id in pair_of:
                        # A loaded cruise pairing carries the pairing's id as
                        # its rated id, and is checked with the cruise rating.
                        pair_id, cruise = pair_of[rating.engine_id]
                        cruise_matches = matches_of(cruise, box)
                        common = [m for m in matches if m[0] in {c[0] for c in cruise_matches}]
                        if common:
                            engines.append((pair_id, common))
                            engines.append((cruise.engine_id,
                                            [m for m in cruise_matches if m[0] in {c[0] for c in common}]))
                    for engine_id, found in engines:
                        for index, (converter, stall_rpm, stall_torque) in enumerate(found, start=1):
                            rows.append([code, engine_id, number, converter.display, index, converter.number,
                                         stall_rpm, stall_torque])
    return rows


def converter_matches(rating, box):
    if rating.peak > box.torque:
        return []
    found = []
    for converter in CONVERTERS:
        point = stall_point(rating, converter)
        if point and STALL_RANGE[0] <= point[0] <= STALL_RANGE[1]:
            found.append((converter,) + point)
    nearest = sorted(found, key=lambda f: (abs(f[1] - 1700), f[0].number))[:CONVERTERS_PER_MATCH]
    return [f for f in found if f in nearest]
