"""Regen.csv, RegenTrigger.csv, RegenAccumulator.csv and RegenDosing.csv.

Engineering inputs: for each duty (highway, regional, bus, vocational) and
aftertreatment generation (2007, 2010, 2014-2017, 2021 on) the miles and
engine hours between particulate-filter regenerations, the fuel economy from
which the fuel trigger follows, and the length and extra fuel of one
regeneration; for each application the factors by which urban running fills
the filter faster. Larger engines of a model (the upper power band) regenerate
a tenth sooner.

Every application key, every model year from 2007 on and every engine model
of that year whose ratings serve the application has its rows, whose power
bands cover every rating of the model in that year.
"""

import math

from component_data.engines import COACH, FIRE, TRANSIT, TRUCK

DETAILS_HEADER = "Application,ModelYear,EngineType,HPThreshold,TriggerID,AccumulatorID,DosageID"
TRIGGER_HEADER = "TriggerID,TriggerHours,TriggerMiles,TriggerFuel"
ACCUMULATOR_HEADER = "AccumulatorID,Time,Mile,Fuel,UrbanTime,UrbanMile,UrbanFuel"
DOSING_HEADER = "DosageID,TimeInRegen,FuelDosage,UrbanTimeInRegen,UrbanFuelDosage"

FIRST_REGEN_YEAR = 2007
HIGHWAY, REGIONAL, BUS, VOCATIONAL = range(4)

# (application key, duty, vehicle-type bits of the engines it takes, urban
# time, distance and fuel factors)
APPLICATIONS = [
    ("LINE_HAUL_APP", HIGHWAY, TRUCK, (1.3, 1.4, 1.25)),
    ("SHORT_HAUL_APP", REGIONAL, TRUCK, (1.4, 1.5, 1.3)),
    ("HIGHWAY_APP", HIGHWAY, TRUCK, (1.35, 1.45, 1.3)),
    ("COACH_APP", BUS, COACH | TRANSIT, (1.5, 1.7, 1.4)),
    ("SCHOOL_BUS_APP", BUS, COACH | TRANSIT, (1.6, 1.8, 1.45)),
    ("EMERGENCY_APP", VOCATIONAL, FIRE | TRUCK, (1.7, 1.9, 1.5)),
    ("TRANSIT_MIXER_APP", VOCATIONAL, TRUCK, (1.6, 1.8, 1.5)),
    ("REFUSE_HAULER_APP", VOCATIONAL, TRUCK, (1.8, 2.0, 1.6)),
]

GENERATIONS = [(2007, 0), (2010, 1), (2014, 2), (2021, 3)]  # first model year of each

# Per duty: miles and engine hours between regenerations by generation, fuel
# economy (mile/US gal), minutes and US gallons of one regeneration by
# generation (highway; urban regenerations take a quarter longer).
TRIGGER_MILES = {HIGHWAY: [450, 600, 750, 900], REGIONAL: [380, 500, 650, 800],
                 BUS: [300, 380, 480, 600], VOCATIONAL: [300, 350, 420, 500]}
TRIGGER_HOURS = {HIGHWAY: [25, 32, 40, 50], REGIONAL: [22, 30, 38, 46], BUS: [20, 26, 34, 42],
                 VOCATIONAL: [20, 24, 30, 36]}
ECONOMY = {HIGHWAY: 6.5, REGIONAL: 5.8, BUS: 4.5, VOCATIONAL: 3.8}
REGEN_MINUTES = [38, 32, 28, 24]
REGEN_GALLONS = {HIGHWAY: [2.6, 2.1, 1.7, 1.3], REGIONAL: [2.4, 1.9, 1.5, 1.2], BUS: [2.0, 1.6, 1.3, 1.0],
                 VOCATIONAL: [2.2, 1.8, 1.4, 1.1]}
UPPER_BAND_SHARE = 0.9
DIESEL_LB_PER_GAL = 7.05
KG_PER_LB = 0.45359237


def generation_of(year):
    return max(g for first, g in GENERATIONS if year >= first)


def trigger_id(duty, generation, band):
    return 1 + duty * 8 + generation * 2 + band


def dosage_id(duty, generation):
    return 1 + duty * 4 + generation


def trigger_rows():
    rows = []
    for duty in (HIGHWAY, REGIONAL, BUS, VOCATIONAL):
        for generation in range(4):
            for band in (0, 1):
                share = UPPER_BAND_SHARE if band else 1.0
                miles = TRIGGER_MILES[duty][generation] * share
                hours = TRIGGER_HOURS[duty][generation] * share
                fuel_kg = miles / ECONOMY[duty] * DIESEL_LB_PER_GAL * KG_PER_LB
                rows.append([trigger_id(duty, generation, band), float(round(hours, 1)), float(round(miles)),
                             float(round(fuel_kg, 1))])
    return rows


def accumulator_rows():
    rows = []
    for index, (_, duty, _, urban) in enumerate(APPLICATIONS, start=1):
        highway = 1.0 if duty == HIGHWAY else 1.1
        rows.append([index, 1.0, 1.0, highway] + [float(f) for f in urban])
    return rows


def dosing_rows():
    rows = []
    for duty in (HIGHWAY, REGIONAL, BUS, VOCATIONAL):
        for generation in range(4):
            minutes = float(REGEN_MINUTES[generation])
            gallons = REGEN_GALLONS[duty][generation]
            rows.append([dosage_id(duty, generation), minutes, gallons, round(minutes * 1.25, 1),
                         round(gallons * 1.25, 2)])
    return rows


def round_up(value, step):
    return int(math.ceil(value / float(step)) * step)


def power_bands(powers):
    """HPThreshold values that cover the powers: a record serves the powers
    below its threshold and at or above the next lower one."""
    low, high = min(powers), max(powers)
    top = round_up(high + 1, 50)
    middle = round_up((low + high) / 2.0 + 1, 25)
    if high - low < 60 or middle >= top:
        return [top]
    return [middle, top]


def details_rows(ratings):
    rows = []
    years = sorted({r.year for r in ratings if r.year >= FIRST_REGEN_YEAR})
    for key, duty, types, _ in APPLICATIONS:
        accumulator = 1 + [a[0] for a in APPLICATIONS].index(key)
        for year in years:
            generation = generation_of(year)
            models = []
            for r in ratings:
                if r.year == year and r.vehtype & types and r.model not in models:
                    models.append(r.model)
            for model in models:
                powers = [r.hp for r in ratings if r.year == year and r.model == model]
                for band, threshold in enumerate(power_bands(powers)):
                    rows.append([key, year, model, threshold, trigger_id(duty, generation, band), accumulator,
                                 dosage_id(duty, generation)])
    return rows
