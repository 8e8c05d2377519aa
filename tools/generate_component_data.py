#!/usr/bin/env python3
"""Writes the shipped component data into data/: every table's CSV, and the
route network with one segment CSV per leg in data/Route Files/.

The values are invented but consistent, made from a small set of engineering
inputs kept in tools/component_data/ (one module per group of tables, each
saying what its inputs are):

- fuel_maps: FuelMap.csv, one header per map of the built-in fuel data (read
  from src/fueldata/fuel_data_code_module.cpp), sized to its lines;
- engines: Engine.csv, CPEngine.csv (cruise pairings numbered from 10001) and
  GearingRecommendation.csv;
- regeneration: Regen.csv and its trigger, accumulator and dosing tables;
- transmissions: Transmission.csv, AutomaticGear.csv, ConverterLoss.csv,
  TorqueConverter.csv and ConverterCompatibility.csv;
- running_gear: Axle.csv, Tire.csv and Driveline.csv;
- routes: RouteNode, RouteCategory, Leg, Route and Path, and the legs' segment
  files.

The user tables (users, customers, addresses) are made by the program in the
user folder and are not shipped. Each module draws from its own fixed-seed
generator, so every run writes the same bytes. Before anything is written the
data are checked: every diesel map burns 0.31-0.36 lb/hp-h in its highway
cruise region, every DEF rating doses 2-5 % of its diesel volume there, every
line-haul transmission can cruise at 65 mile/h at 1250-1550 r/min on some
shipped axle ratio, and the route network keeps its rules.

Usage:
    tools/generate_component_data.py [DATA_FOLDER]   (default: data/ of the repository)

Python 3 standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generator_common import CheckFailed, write_csv  # noqa: E402
from component_data import engines, fuel_maps, regeneration, routes, running_gear, transmissions  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data")

    maps = fuel_maps.read_fuel_maps()
    engine_set = engines.EngineSet(maps).build()
    tables = [
        ("FuelMap.csv", fuel_maps.HEADER, fuel_maps.fuel_map_rows(maps)),
        ("Engine.csv", engines.ENGINE_HEADER, engine_set.engine_rows()),
        ("CPEngine.csv", engines.CP_ENGINE_HEADER, engine_set.pair_rows()),
        ("GearingRecommendation.csv", engines.GEARING_HEADER, engines.gearing_rows()),
        ("Regen.csv", regeneration.DETAILS_HEADER, regeneration.details_rows(engine_set.ratings)),
        ("RegenTrigger.csv", regeneration.TRIGGER_HEADER, regeneration.trigger_rows()),
        ("RegenAccumulator.csv", regeneration.ACCUMULATOR_HEADER, regeneration.accumulator_rows()),
        ("RegenDosing.csv", regeneration.DOSING_HEADER, regeneration.dosing_rows()),
        ("Transmission.csv", transmissions.TRANSMISSION_HEADER, transmissions.transmission_rows()),
        ("AutomaticGear.csv", transmissions.AUTOMATIC_GEAR_HEADER, transmissions.automatic_gear_rows()),
        ("ConverterLoss.csv", transmissions.CONVERTER_LOSS_HEADER, transmissions.converter_loss_rows()),
        ("TorqueConverter.csv", transmissions.TORQUE_CONVERTER_HEADER, transmissions.torque_converter_rows()),
        ("ConverterCompatibility.csv", transmissions.COMPATIBILITY_HEADER,
         transmissions.compatibility_rows(engine_set)),
        ("Axle.csv", running_gear.AXLE_HEADER, running_gear.axle_rows()),
        ("Tire.csv", running_gear.TIRE_HEADER, running_gear.tire_rows()),
        ("Driveline.csv", running_gear.DRIVELINE_HEADER, running_gear.driveline_rows()),
    ]

    # Nothing is written unless the data are what a fleet would find.
    try:
        fuel_maps.check_cruise_band(maps)
        engines.check_def_dosing(engine_set)
        transmissions.check_line_haul_gearing(running_gear.axle_ratios(),
                                              running_gear.tire_figures(running_gear.DEFAULT_TIRE)[0])
        routes.check_network()
    except CheckFailed as failure:
        sys.exit("not written: %s" % failure)

    os.makedirs(folder, exist_ok=True)
    for name, header, rows in tables:
        write_csv(folder, name, header, rows)
    routes.write_network(folder, write_csv)


if __name__ == "__main__":
    main()
