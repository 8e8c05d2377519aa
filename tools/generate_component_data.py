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
generator, so every run writes the same bytes.

Usage:
    tools/generate_component_data.py [DATA_FOLDER]   (default: data/ of the repository)

Python 3 standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generator_common import write_csv  # noqa: E402
from component_data import engines, fuel_maps, regeneration, routes, running_gear, transmissions  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data")
    os.makedirs(folder, exist_ok=True)

    maps = fuel_maps.read_fuel_maps()
    write_csv(folder, "FuelMap.csv", fuel_maps.HEADER, fuel_maps.fuel_map_rows(maps))
    engine_set = engines.EngineSet(maps).build()
    write_csv(folder, "Engine.csv", engines.ENGINE_HEADER, engine_set.engine_rows())
    write_csv(folder, "CPEngine.csv", engines.CP_ENGINE_HEADER, engine_set.pair_rows())
    write_csv(folder, "GearingRecommendation.csv", engines.GEARING_HEADER, engines.gearing_rows())

    write_csv(folder, "Regen.csv", regeneration.DETAILS_HEADER, regeneration.details_rows(engine_set.ratings))
    write_csv(folder, "RegenTrigger.csv", regeneration.TRIGGER_HEADER, regeneration.trigger_rows())
    write_csv(folder, "RegenAccumulator.csv", regeneration.ACCUMULATOR_HEADER, regeneration.accumulator_rows())
    write_csv(folder, "RegenDosing.csv", regeneration.DOSING_HEADER, regeneration.dosing_rows())

    write_csv(folder, "Transmission.csv", transmissions.TRANSMISSION_HEADER, transmissions.transmission_rows())
    write_csv(folder, "AutomaticGear.csv", transmissions.AUTOMATIC_GEAR_HEADER, transmissions.automatic_gear_rows())
    write_csv(folder, "ConverterLoss.csv", transmissions.CONVERTER_LOSS_HEADER, transmissions.converter_loss_rows())
    write_csv(folder, "TorqueConverter.csv", transmissions.TORQUE_CONVERTER_HEADER,
              transmissions.torque_converter_rows())
    write_csv(folder, "ConverterCompatibility.csv", transmissions.COMPATIBILITY_HEADER,
              transmissions.compatibility_rows(engine_set))

    write_csv(folder, "Axle.csv", running_gear.AXLE_HEADER, running_gear.axle_rows())
    write_csv(folder, "Tire.csv", running_gear.TIRE_HEADER, running_gear.tire_rows())
    write_csv(folder, "Driveline.csv", running_gear.DRIVELINE_HEADER, running_gear.driveline_rows())

    routes.write_network(folder, write_csv)


if __name__ == "__main__":
    main()
