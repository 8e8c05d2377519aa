"""Engine.csv, CPEngine.csv and GearingRecommendation.csv.

Engineering inputs: the engine families below (displacement, power range,
rated speeds, vehicle types, model years) and the export certifications.
Every rating's 16-point curve follows one torque model (hp = lb-ft x r/min /
5252): torque rises from T800 at 800 r/min to its peak at PeakTorqueRPM, holds
it to PeakTorqueRPM2, then falls as power rises in a straight line to the
rated power, which the governor holds 100 r/min further. Each rating's maps
belong to it: a diesel map whose full-load power at the rated speed is 1.0 to
1.35 times the rated power, over speeds from 1200 r/min or below up to the
rated speed; the advanced map is a DEF map when the rating uses diesel
exhaust fluid (model year 2010 on, certification 1, 2, 4 or 8), else a second
such diesel map (before 2007 the advanced map is the one that gives the fuel).
A rating's DEF map doses 2-5 % of the volume of diesel that its base map burns
in the highway cruise region.
"""

from generator_common import DEF_VOLUME_SHARE, CheckFailed, Rng, def_volume_share, format_value

LATEST_YEAR = 2024
YEARS = [2004, 2007, 2010, 2014, 2017, 2021, LATEST_YEAR]

# Vehicle-type bits of a rating.
TRUCK, COACH, TRANSIT, FIRE = 1, 2, 4, 8
ALL_TYPES = TRUCK | COACH | TRANSIT | FIRE


class Family:
    def __init__(self, model, litres, low_hp, high_hp, rated_rpms, vehtypes, years, per_year=3):
        self.model = model
        self.litres = litres
        self.low_hp = low_hp
        self.high_hp = high_hp
        self.rated_rpms = rated_rpms
        self.vehtypes = vehtypes
        self.years = years
        self.per_year = per_year


# "VK11", "VK14", "VK14TC", "VK17", "WRN9" and "KELMAR 50" are the models that
# the program's rules name; "VK14" is the default engine of a new configuration.
FAMILIES = [
    Family("VK11", 10.8, 330, 425, [1800, 1900, 2000], [TRUCK, TRUCK | FIRE], YEARS),
    Family("VK14", 14.0, 400, 550, [1700, 1800, 1900], [TRUCK, ALL_TYPES], YEARS, per_year=4),
    Family("VK14TC", 14.0, 455, 565, [1700, 1800], [TRUCK], [y for y in YEARS if y >= 2014]),
    Family("VK16", 15.9, 475, 600, [1700, 1800, 1900], [TRUCK, TRUCK | FIRE], YEARS),
    Family("VK17", 16.8, 500, 600, [1700, 1800, 1900], [TRUCK], [y for y in YEARS if y >= 2017]),
    Family("VX13", 12.8, 380, 500, [1800, 1900], [TRUCK, TRUCK | FIRE], YEARS),
    Family("VB11", 10.8, 250, 400, [1900, 2000, 2100], [COACH | TRANSIT, COACH, TRANSIT], YEARS),
    Family("WRN9", 8.9, 260, 350, [2100, 2200], [TRUCK | FIRE, COACH | TRANSIT, ALL_TYPES], YEARS),
    Family("KELMAR 50", 12.7, 350, 470, [1800, 2000, 2100], [TRUCK], [2004, 2007]),
]

# Export ratings (Cert, Rating, first year, last year): Australian ADR30 and
# Euro II until 2010, ADR70 2007-2014, ADR80.02 and Euro V from 2010, ADR80.03
# from 2014.
EXPORT_RATINGS = [(3, 1, 2004, 2010), (4, 1, 2004, 2010), (5, 1, 2007, 2014), (6, 1, 2010, LATEST_YEAR),
                  (7, 3, 2014, LATEST_YEAR), (8, 3, 2010, LATEST_YEAR)]

DEF_CERTS = (1, 2, 4, 8)
FIRST_DEF_YEAR = 2010
FIRST_BASE_MAP_YEAR = 2007
MAX_PEAK_TORQUE = 2050  # lb-ft, the largest the transmissions take
FIRST_ENGINE_ID = 1001
FIRST_CRUISE_RATING_ID = 10001  # documents reload ratings from 10001 on as cruise pairings
CRUISE_PAIRS = 12

ENGINE_HEADER = ("EngineId,Model,RatedHP,RatedRPM,PeakTorque,PeakTorqueRPM,DualHP,DualHPRPM,EngineNumber,"
                 "PeakTorqueRPM2,DualHPFlag,CruisePowerOnlyFlag,FuelFactor,FuelType,FuelMapBase,FuelMapAdv,"
                 "T800Torque,Inertia,VehType,Rating,Cert,ModelYear,GearingRecommendationType,CertificationCode,"
                 "CurveNumber," + ",".join("RPM%d" % i for i in range(1, 17)) + ","
                 + ",".join("HP%d" % i for i in range(1, 17)))
CP_ENGINE_HEADER = ("CruiseRatingID,RatedEngineID,CruiseEngineID,RatedEngineNumber,CruiseEngineNumber,VehType,"
                    "Rating,Cert,ModelYear,CertificationCode,CurveNumber")
GEARING_HEADER = ("GearingRecommendationId,GearingRecommendationType,Performance,CruiseSpeed,WeightLow,WeightHigh,"
                  "RpmLow,RpmHigh,ContactQVR")


def uses_def(year, cert):
    return year >= FIRST_DEF_YEAR and cert in DEF_CERTS


class Rating:
    """One engine rating and its torque model."""

    def __init__(self, engine_id, family, hp, rpm, vehtype, year, cert, rating, cruise_only, rng):
        self.engine_id = engine_id
        self.family = family
        self.model = family.model
        self.hp = hp
        self.rpm = rpm
        self.vehtype = vehtype
        self.year = year
        self.cert = cert
        self.rating = rating
        self.cruise_only = cruise_only
        rated_torque = hp * 5252.0 / rpm
        self.peak = int(round(min(rated_torque * rng.uniform(1.22, 1.4), MAX_PEAK_TORQUE)))
        # The plateau ends while its power is still below the rated power.
        last_plateau = int(rpm * rated_torque / self.peak * 0.97 / 50) * 50
        self.ptr1 = min(rng.choice([1000, 1050, 1100, 1150, 1200]), last_plateau - 100)
        self.ptr2 = min(self.ptr1 + rng.choice([200, 250, 300, 350]), last_plateau)
        self.t800 = round(self.peak * rng.uniform(0.62, 0.78), 1)
        self.fuel_factor = round(rng.uniform(0.98, 1.03), 2)
        self.fuel_type = 2 if rng.uniform(0, 1) < 0.9 else 1
        self.inertia = round(family.litres * rng.uniform(2.3, 2.8), 2)  # lb.in.s2, about 2-4 slug ft2
        self.dual = not cruise_only and rng.uniform(0, 1) < 0.2
        self.gearing = gearing_type_for(hp, vehtype) if rng.uniform(0, 1) < 0.9 else -1
        self.certification_code = rng.integer(1000, 9999)
        self.curve_number = "FR%05d" % rng.integer(1, 99999)
        self.base_map = None
        self.adv_map = None

    def torque_at(self, n):
        if n <= self.ptr1:
            share = max(0.0, (n - 800.0) / (self.ptr1 - 800.0))
            return self.t800 + (self.peak - self.t800) * share ** 0.7
        if n <= self.ptr2:
            return float(self.peak)
        plateau_end = self.peak * self.ptr2 / 5252.0
        return (plateau_end + (self.hp - plateau_end) * (n - self.ptr2) / float(self.rpm - self.ptr2)) * 5252.0 / n

    def curve(self):
        speeds = sorted(set(list(range(1000, self.rpm + 1, 100)) + [self.ptr1, self.ptr2]))
        powers = [round(self.torque_at(n) * n / 5252.0, 1) for n in speeds]
        powers[-1] = float(self.hp)
        # Past the rated speed the governor holds the power to the governed speed.
        speeds.append(self.rpm + 100)
        powers.append(float(self.hp))
        assert len(speeds) <= 16, (self.model, self.rpm, speeds)
        rpms = [float(n) for n in speeds] + [0.0] * (16 - len(speeds))
        return rpms, powers + [0.0] * (16 - len(powers))

    def row(self):
        rpms, hps = self.curve()
        return [
            self.engine_id, self.model, self.hp, self.rpm, self.peak, self.ptr1,
            self.hp + 50 if self.dual else 0, self.rpm if self.dual else 0,
            self.engine_id, self.ptr2, self.dual, self.cruise_only,
            self.fuel_factor, self.fuel_type, self.base_map.name, self.adv_map.name, self.t800, self.inertia,
            self.vehtype, self.rating, self.cert, self.year, self.gearing,
            self.certification_code, self.curve_number,
        ] + rpms + hps


def gearing_type_for(rated_hp, vehtype):
    if vehtype & (COACH | TRANSIT) and not vehtype & TRUCK:
        return 7 if rated_hp < 330 else 8
    for limit, kind in ((400, 1), (450, 2), (500, 3), (550, 4), (600, 5)):
        if rated_hp < limit:
            return kind
    return 6


def map_share(fuel_map, rating):
    """The map's full-load power at the rated speed over the rated power, or
    None when the map does not cover the rating's speeds."""
    if fuel_map.is_def or fuel_map.low_rpm > 1200 or fuel_map.top_rpm < rating.rpm:
        return None
    power = fuel_map.full_power_at(rating.rpm)
    return None if power is None else power / rating.hp


MAP_SHARE_RANGE = (1.0, 1.35)


def diesel_maps_for(maps, rating, used, count):
    """The count least-used diesel maps that belong to the rating, nearest to
    a 12 % margin over its rated power first."""
    fits = []
    for m in maps:
        share = map_share(m, rating)
        if share is not None and MAP_SHARE_RANGE[0] <= share <= MAP_SHARE_RANGE[1]:
            fits.append((used.get(m.fuel_data_id, 0), abs(share - 1.12), m.fuel_data_id, m))
    fits.sort(key=lambda f: f[:3])
    assert len(fits) >= count, "no fuel map for %s %d hp at %d r/min" % (rating.model, rating.hp, rating.rpm)
    chosen = [f[3] for f in fits[:count]]
    for m in chosen:
        used[m.fuel_data_id] = used.get(m.fuel_data_id, 0) + 1
    return chosen


def def_map_for(maps, rating):
    defs = [m for m in maps if m.is_def]
    return min(defs, key=lambda m: (abs(m.max_power - rating.hp), m.fuel_data_id))


def rated_speed(rng, family, hp):
    """A rated speed of the family at which the rating's torque can rise at
    least 22 % without passing the largest peak torque."""
    fitting = [n for n in family.rated_rpms if hp * 5252.0 / n * 1.22 <= MAX_PEAK_TORQUE]
    return rng.choice(fitting) if fitting else max(family.rated_rpms)


class EngineSet:
    def __init__(self, maps):
        self.maps = maps
        self.rng = Rng(0x70A7A9E)
        self.ratings = []
        self.used_maps = {}
        self.pairs = []

    def add(self, family, hp, rpm, vehtype, year, cert, rating, cruise_only=False):
        r = Rating(FIRST_ENGINE_ID + len(self.ratings), family, hp, rpm, vehtype, year, cert, rating, cruise_only,
                   self.rng)
        if uses_def(year, cert):
            r.base_map = diesel_maps_for(self.maps, r, self.used_maps, 1)[0]
            r.adv_map = def_map_for(self.maps, r)
        else:
            r.base_map, r.adv_map = diesel_maps_for(self.maps, r, self.used_maps, 2)
        self.ratings.append(r)
        return r

    def build(self):
        rng = self.rng
        standard = []
        for year in YEARS:
            for family in FAMILIES:
                if year not in family.years:
                    continue
                steps = list(range(family.low_hp, family.high_hp + 1, 25))
                count = family.per_year
                for i in range(count):
                    if family.model == "VK14" and year == LATEST_YEAR and i == 0:
                        # The rating a new configuration starts from: the first
                        # North American VK14 of the latest year.
                        standard.append(self.add(family, 485, 1800, TRUCK, year, 1, 1))
                        continue
                    hp = min(steps[(i * len(steps)) // count + rng.integer(0, 1)], family.high_hp)
                    cert = 1 if i % 2 == 0 or year < FIRST_DEF_YEAR else 2
                    rating = 1 if i < 2 else 3
                    if family.model == "VK11" and i == count - 1 and year >= 2014:
                        rating = 2  # a unique rating
                    if family.model == "VX13" and i == count - 1 and year in (2014, 2017):
                        rating = 4  # KORA upgrade
                    standard.append(self.add(family, hp, rated_speed(rng, family, hp), rng.choice(family.vehtypes),
                                             year, cert, rating))
            for cert, rating, first, last in EXPORT_RATINGS:
                if not first <= year <= last:
                    continue
                family = rng.choice([f for f in FAMILIES[:6] if year in f.years])
                hp = rng.choice(list(range(family.low_hp, family.high_hp + 1, 25)))
                self.add(family, hp, rated_speed(rng, family, hp), rng.choice(family.vehtypes), year, cert, rating)

        candidates = [r for r in standard if r.model in ("VK14", "VK16") and r.year >= 2014 and r.cert in (1, 2)
                      and r.hp + 50 <= 550]
        for index, rated in enumerate(candidates[:CRUISE_PAIRS]):
            cruise = self.add(rated.family, rated.hp + 50, rated.rpm, rated.vehtype, rated.year, rated.cert,
                              rated.rating, cruise_only=True)
            self.pairs.append((FIRST_CRUISE_RATING_ID + index, rated, cruise))
        return self

    def engine_rows(self):
        return [r.row() for r in self.ratings]

    def pair_rows(self):
        return [[pair_id, rated.engine_id, cruise.engine_id, rated.engine_id, cruise.engine_id, rated.vehtype,
                 rated.rating, rated.cert, rated.year, rated.certification_code, rated.curve_number]
                for pair_id, rated, cruise in self.pairs]


def check_def_dosing(engine_set):
    """At every point of a DEF rating's base map in the cruise region, its DEF
    map doses DEF_VOLUME_SHARE of the diesel volume."""
    low, high = DEF_VOLUME_SHARE
    for r in engine_set.ratings:
        if not r.adv_map.is_def:
            continue
        for rpm, power, fuel in r.base_map.cruise_points():
            share = def_volume_share(r.adv_map.rate_at(rpm, power), fuel)
            if not low <= share <= high:
                raise CheckFailed("engine %d (%s with %s) at %d r/min, %s hp doses %.2f %% DEF, outside %g-%g %%"
                                  % (r.engine_id, r.base_map.name, r.adv_map.name, rpm, format_value(power),
                                     100.0 * share, 100.0 * low, 100.0 * high))


def gearing_rows():
    """Types 1 to 8 (6 by power for trucks, 2 for buses), two weight bands,
    three performance levels each."""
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
