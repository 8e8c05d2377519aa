"""Axle.csv, Tire.csv and Driveline.csv.

Engineering inputs: each axle maker's ratios per number of drive axles; each
tire's size in the usual notation, from which its free diameter follows and
from that its revolutions per mile (rolling circumference 0.985 of the free
one) and its loaded radius (0.97 of the radius of one revolution), except
the default size, which carries a new configuration's own figures; each
driveline series' torque capacity.
"""

import math

AXLE_HEADER = "Manufacturer,NDriveAxles,Ratio"
TIRE_HEADER = "Type,Model,Size,LoadedRadius"
DRIVELINE_HEADER = "Manufacturer, Model, MDT"

# "Meritor" is the default axle maker of a new configuration and "Vnt_New"
# the maker's own axles; "Halvik 2S" offers the pairs of two-speed axles, each
# low ratio about 1.36 to 1.40 times its high one.
AXLE_MAKERS = [
    ("Meritor", {1: [2.47, 2.64, 2.79, 3.08, 3.36, 3.55, 3.73, 4.1, 4.33],
                 2: [2.26, 2.47, 2.53, 2.64, 2.79, 2.93, 3.08, 3.25, 3.42, 3.58, 3.73, 3.91, 4.11, 4.3, 4.56, 4.88,
                     5.29],
                 3: [4.56, 4.88, 5.29, 5.57, 5.86, 6.14]}),
    ("Vnt_New", {1: [2.64, 2.85, 3.07, 3.31, 3.55, 3.9, 4.11, 4.44, 4.88, 5.38],
                 2: [2.47, 2.64, 2.85, 3.07, 3.31, 3.55, 3.73, 4.11, 4.63, 5.38, 6.14, 7.17]}),
    ("Halvik", {1: [3.21, 3.55, 3.91, 4.3, 4.63, 5.29],
                2: [2.53, 2.69, 2.87, 3.09, 3.36, 3.7, 4.1, 4.63, 5.29, 5.63, 6.5]}),
    ("Halvik 2S", {1: [3.36, 3.73, 4.63, 5.13, 5.29, 7.17],
                   2: [3.36, 3.78, 4.22, 4.66, 5.29, 5.86, 6.5]}),
]


def axle_ratios():
    """Every ratio that some shipped axle has."""
    return sorted({ratio for _, by_count in AXLE_MAKERS for ratios in by_count.values() for ratio in ratios})


def axle_rows():
    rows = []
    for maker, by_count in AXLE_MAKERS:
        for count, ratios in sorted(by_count.items()):
            for ratio in ratios:
                rows.append([maker, count, float(ratio)])
    return rows


# Tire types: 0 bias ply, 1 conventional radial, 2 low profile radial, 3 wide
# base single, 4 fuel efficient radial. DEFAULT_TIRE is the default tire size
# of a new configuration (a low profile radial), whose figures the program
# fixes (DEFAULT_TIRE_FIGURES: revs/mile, loaded radius in inches). Its
# records carry those figures rather than computed ones: the Tires dialog
# takes a model's size and radius from its record as it opens, so a record
# that differed would show another size than the summary and change a
# configuration that is confirmed unchanged. Sizes whose sidewall runs taller
# than its nominal aspect carry the difference in DEEP_SIZES.
DEFAULT_TIRE = "275/80 R22.5"
DEFAULT_TIRE_FIGURES = (516, 19.5)
DEEP_SIZES = {"295/75 R22.5": 1.0, "285/75 R24.5": 0.4}
TIRES = [
    (0, "9.00-20"), (0, "10.00-20"), (0, "11.00-22.5"),
    (1, "11R22.5"), (1, "11R24.5"), (1, "12R22.5"), (1, "315/80 R22.5"), (1, "425/65 R22.5"),
    (2, "275/80 R22.5"), (2, "295/75 R22.5"), (2, "285/75 R24.5"), (2, "275/80 R24.5"), (2, "255/70 R22.5"),
    (2, "305/70 R22.5"), (2, "295/80 R22.5"),
    (3, "445/50 R22.5"), (3, "455/55 R22.5"), (3, "385/65 R22.5"), (3, "445/65 R22.5"),
    (4, "275/80 R22.5"), (4, "295/75 R22.5"), (4, "11R22.5"), (4, "445/50 R22.5"), (4, "285/75 R24.5"),
]

ROLLING_SHARE = 0.985   # rolling circumference over the free one
LOADED_SHARE = 0.97     # loaded radius over the radius of one revolution


def free_diameter(model):
    """Free diameter in inches from the size: metric "W/A Rrim", wide-base
    "W/A Rrim", inch radial "WRrim" (aspect about 0.88) or bias "W-rim"."""
    if "/" in model:
        width, rest = model.split("/")
        aspect, rim = rest.split(" R")
        return float(rim) + 2.0 * float(width) * float(aspect) / 100.0 / 25.4 + DEEP_SIZES.get(model, 0.0)
    if "R" in model:
        width, rim = model.split("R")
        return float(rim) + 2.0 * float(width) * 0.88
    width, rim = model.split("-")
    return float(rim) + 2.0 * float(width) * 0.95


def revolutions_per_mile(model):
    return int(round(63360.0 / (math.pi * free_diameter(model) * ROLLING_SHARE)))


def loaded_radius(revolutions):
    return round(63360.0 / (2.0 * math.pi * revolutions) * LOADED_SHARE, 2)


def tire_figures(model):
    """Revolutions per mile and loaded radius (in) of a tire size."""
    if model == DEFAULT_TIRE:
        return DEFAULT_TIRE_FIGURES
    revolutions = revolutions_per_mile(model)
    return revolutions, loaded_radius(revolutions)


def tire_rows():
    rows = []
    for kind, model in TIRES:
        revolutions, radius = tire_figures(model)
        rows.append([kind, model, revolutions, radius])
    return rows


# Driveline makers and their series, with the largest torque each takes
# (lb-ft, at the transmission output).
DRIVELINES = [
    ("Ardent Driveline", [("AD-14 Series", 14500), ("AD-16 Series", 17500), ("AD-18 Series", 21000),
                          ("AD-20 Heavy Duty", 26000)]),
    ("Kessel Shaftworks", [("KS 160", 16000), ("KS 190", 19000), ("KS 230", 23000), ("KS 280 Severe Service", 28000),
                           ("KS 340 Severe Service", 34000)]),
    ("Varnholt", [("VD-22 Line Haul", 22000), ("VD-30 Vocational", 30000), ("VD-40 Heavy Haul", 40000)]),
]


def driveline_rows():
    rows = []
    for maker, series in DRIVELINES:
        for model, torque in series:
            rows.append([maker, model, float(torque)])
    return rows
