"""The route network in data/Route Files/: RouteNode.csv, RouteCategory.csv,
Leg.csv, Route.csv, Path.csv and one segment CSV per leg.

Engineering inputs: the places and their altitudes, and each leg as a chain
of sections (length, altitude at its end, speed limit, road surface, row
spacing, and for town and city sections how often vehicles stop and for how
long). A section's altitude runs straight from its start to its end with a
gentle roll that vanishes at both ends; rows lie 1 mile apart on interstate
sections, 0.5 mile on rural ones, 0.1 mile on sustained grades and in towns
and 0.05 mile in cities. Each row carries the speed limit, surface and stop of
the stretch that begins there. All place names are invented.
"""

import math

from generator_common import Rng

ROUTE_FOLDER = "Route Files"

NODE_HEADER = "RouteNodeId,City,Region,Altitude"
CATEGORY_HEADER = "RouteCategoryId,Description"
LEG_HEADER = "LegId,Description,OriginId,DestinationId,LegFileName,Reversible"
ROUTE_HEADER = "RouteId,Description,OriginId,DestinationId,OldRouteFileName,RouteCategoryId,Reversible"
PATH_HEADER = "RouteId,PathIndex,LegId,Reversed"
SEGMENT_HEADER = "Distance,Altitude,SurfaceFactor,SpeedLimit,IdleTime"

MAX_GRADE = 8.0           # percent, anywhere on the network
STOP_WITHOUT_IDLING = 0.000001

# (id, city, region, altitude in ft)
NODES = [
    (1, "Port Tavrin", "Coastmark", 35),
    (2, "Sallowmere", "Coastmark", 412),
    (3, "Pellisford", "Midvale", 874),
    (4, "Dunvarra", "Midvale", 1163),
    (5, "Orrick Flats", "Plainsreach", 1518),
    (6, "Vandry", "Plainsreach", 2206),
    (7, "Maelstead", "Plainsreach", 3080),
    (8, "Korrin Gap", "Highfold", 6560),
    (9, "Elmsward", "Highfold", 4980),
    (10, "Quarrow", "Highfold", 4385),
    (11, "Tavrin Central Depot", "Coastmark", 28),
    (12, "Tavrin Eastgate", "Coastmark", 96),
    (13, "Tavrin Harbor Yard", "Coastmark", 12),
    (14, "Pellisford Quarry", "Midvale", 1390),
    (15, "Dunvarra Distribution Park", "Midvale", 1187),
    (16, "Elmsward Timber Camp", "Highfold", 6120),
]

# Categories 100 and 101 are the urban ones: their routes go by their own
# names and run with urban duty.
URBAN_TRANSIT, URBAN_DELIVERY = 100, 101
CATEGORIES = [
    (1, "Interstate Line Haul"),
    (2, "Mountain Grades"),
    (3, "Rural and Regional"),
    (4, "Vocational Access"),
    (URBAN_TRANSIT, "Urban Transit"),
    (URBAN_DELIVERY, "Urban Pickup and Delivery"),
]


class Section:
    def __init__(self, miles, to_alt, speed, spacing, surface=1.0, roll=0.0, wavelength=1.0, stops=None):
        self.miles = miles
        self.to_alt = to_alt
        self.speed = speed
        self.spacing = spacing
        self.surface = surface
        self.roll = roll              # ft, amplitude of the rolling terrain
        self.wavelength = wavelength  # miles from crest to crest
        self.stops = stops  # (least and most miles between stops, least and most idle s, share without idling)


def interstate(miles, to_alt, speed=70, roll=60.0):
    return Section(miles, to_alt, speed, 1.0, 1.0, roll, 8.0)


def city_limits(miles, to_alt, speed=55):
    return Section(miles, to_alt, speed, 0.5, 1.2)


def rural(miles, to_alt, speed=60, roll=90.0, surface=1.2):
    return Section(miles, to_alt, speed, 0.5, surface, roll, 3.0)


def town(miles, to_alt, speed=35):
    return Section(miles, to_alt, speed, 0.1, 1.2, stops=(0.6, 1.0, 8.0, 20.0, 0.5))


def climb(miles, to_alt, speed=55):
    return Section(miles, to_alt, speed, 0.1, 1.2)


def gravel(miles, to_alt, speed=25):
    return Section(miles, to_alt, speed, 0.1, 2.0, 15.0, 1.0)


def transit(miles, to_alt, speed=30):
    return Section(miles, to_alt, speed, 0.05, 1.2, 6.0, 1.0, (0.2, 0.45, 10.0, 45.0, 0.0))


def streets(miles, to_alt, speed=35, between=(0.3, 0.5)):
    return Section(miles, to_alt, speed, 0.05, 1.2, 6.0, 1.0, (between[0], between[1], 15.0, 60.0, 0.3))


class Leg:
    def __init__(self, leg_id, origin, destination, description, file_name, reversible, sections):
        self.leg_id = leg_id
        self.origin = origin
        self.destination = destination
        self.description = description
        self.file_name = file_name
        self.reversible = reversible
        self.sections = sections


LEGS = [
    Leg(1, 1, 2, "Interstate 14 coastal section", "L01-PortTavrin-Sallowmere", True,
        [city_limits(3, 60), interstate(48, 180), interstate(45, 330), interstate(42, 395), city_limits(4, 412)]),
    Leg(2, 2, 3, "Interstate 14 river valley", "L02-Sallowmere-Pellisford", True,
        [city_limits(5, 430), interstate(60, 590), interstate(55, 700), interstate(52, 860),
         city_limits(4, 874)]),
    Leg(3, 3, 4, "Interstate 14 midland section", "L03-Pellisford-Dunvarra", True,
        [city_limits(4, 890), interstate(50, 980), interstate(50, 1060), interstate(50, 1150),
         city_limits(4, 1163)]),
    Leg(4, 4, 5, "Interstate 31 plains section", "L04-Dunvarra-OrrickFlats", True,
        [city_limits(5, 1180), interstate(60, 1300, 75), interstate(60, 1420, 75), interstate(58, 1505, 75),
         city_limits(4, 1518)]),
    Leg(5, 5, 6, "Interstate 31 high plains", "L05-OrrickFlats-Vandry", True,
        [city_limits(4, 1530), interstate(55, 1760, 75), interstate(55, 1980, 75), interstate(50, 2190, 75),
         city_limits(4, 2206)]),
    Leg(6, 6, 7, "Highway 9 upland", "L06-Vandry-Maelstead", True,
        [rural(20, 2400), town(1.5, 2410), rural(30, 2700), town(2, 2720, 40), rural(25, 2950),
         rural(17.5, 3080, 55)]),
    Leg(7, 7, 8, "Korrin Gap eastern climb", "L07-Maelstead-KorrinGap", True,
        [rural(14, 3650, 55), rural(12, 4400, 55, 80.0), climb(7.6, 6330, 50), climb(1.8, 6560, 45)]),
    Leg(8, 8, 9, "Korrin Gap western descent", "L08-KorrinGap-Elmsward", True,
        [climb(6.2, 4780, 45), rural(17.8, 4980, 55, 90.0)]),
    Leg(9, 9, 10, "Highfold valley road", "L09-Elmsward-Quarrow", True,
        [rural(20, 4700), town(2, 4690), rural(25, 4450), town(1.5, 4440, 40), rural(12.5, 4385, 55)]),
    Leg(10, 8, 7, "Korrin Gap truck descent (one way)", "L10-KorrinGap-Maelstead", False,
        [climb(5.4, 5100, 40), rural(10, 4300, 55, 60.0), rural(20.6, 3080, 55, 70.0)]),
    Leg(11, 3, 14, "Quarry haul road", "L11-Pellisford-Quarry", True,
        [rural(9, 1010, 55), rural(5, 1180, 45, 60.0), gravel(2.5, 1340), gravel(1.5, 1390, 15)]),
    Leg(12, 9, 16, "Timber road", "L12-Elmsward-TimberCamp", True,
        [rural(8, 5150, 45), gravel(6, 5600, 30), gravel(0.8, 5860, 20), gravel(2.4, 6330, 25),
         gravel(2.8, 6050, 30), gravel(7, 6120, 30)]),
    Leg(13, 4, 15, "Industrial connector", "L13-Dunvarra-DistributionPark", True,
        [streets(5.5, 1187, 40, (0.5, 1.1))]),
    Leg(14, 2, 3, "Old state road", "L14-Sallowmere-Pellisford", True,
        [rural(25, 520), town(1.8, 525), rural(30, 610), town(2.2, 615), rural(28, 700), town(1.6, 705, 40),
         rural(35, 810), town(2, 815), rural(40.4, 874)]),
    Leg(20, 11, 11, "Downtown loop", "L20-Tavrin-DowntownLoop", False,
        [transit(3.2, 64), transit(3.4, 45, 35), transit(3.0, 28, 25)]),
    Leg(21, 11, 12, "Crosstown line 4", "L21-TavrinCentral-Eastgate", True,
        [transit(2.5, 40), transit(3.3, 85, 35), transit(2.0, 96)]),
    Leg(22, 12, 13, "Harbor truck route (one way)", "L22-TavrinEastgate-Harbor", False,
        [streets(4.0, 50), streets(2.2, 12, 25)]),
    Leg(23, 13, 11, "Harbor return (one way)", "L23-TavrinHarbor-Central", False,
        [streets(5.1, 28, 30)]),
    Leg(24, 1, 11, "Port arterial", "L24-PortTavrin-CentralDepot", True,
        [streets(4.5, 28, 40, (0.4, 0.8))]),
]


class Route:
    def __init__(self, route_id, description, category, reversible, legs):
        self.route_id = route_id
        self.description = description
        self.category = category
        self.reversible = reversible
        self.legs = legs    # (leg id, driven from its destination to its origin)


R = True  # a path entry driven reversed

ROUTES = [
    Route(1, "Coastal interstate", 1, True, [(1, 0), (2, 0), (3, 0)]),
    Route(2, "Plains interstate", 1, True, [(4, 0), (5, 0)]),
    Route(3, "I-14 coast", 1, True, [(1, 0)]),
    Route(4, "I-14 river valley", 1, True, [(2, 0)]),
    Route(5, "I-14 midland", 1, True, [(3, 0)]),
    Route(6, "I-31 plains", 1, True, [(4, 0)]),
    Route(7, "I-31 high plains", 1, True, [(5, 0)]),
    Route(8, "Upland highway", 3, True, [(6, 0)]),
    Route(9, "Korrin Gap crossing", 2, True, [(7, 0), (8, 0)]),
    Route(10, "Korrin Gap eastern climb", 2, True, [(7, 0)]),
    Route(11, "Korrin Gap western descent", 2, True, [(8, 0)]),
    Route(12, "Truck descent", 2, False, [(10, 0)]),
    Route(13, "Westbound truck route", 2, False, [(8, R), (10, 0)]),
    Route(14, "Highfold valley", 3, True, [(9, 0)]),
    Route(15, "Upland and Korrin Gap", 3, True, [(6, 0), (7, 0), (8, 0), (9, 0)]),
    Route(16, "Old state road", 3, True, [(14, 0)]),
    Route(17, "Quarry haul", 4, True, [(11, 0)]),
    Route(18, "Timber road", 4, True, [(12, 0)]),
    Route(19, "Tavrin downtown loop", URBAN_TRANSIT, False, [(20, 0)]),
    Route(20, "Tavrin crosstown line 4", URBAN_TRANSIT, True, [(21, 0)]),
    Route(21, "Tavrin harbor delivery run", URBAN_DELIVERY, False, [(22, 0)]),
    Route(22, "Tavrin harbor return", URBAN_DELIVERY, False, [(23, 0)]),
    Route(23, "Tavrin Eastgate delivery loop", URBAN_DELIVERY, False, [(22, 0), (23, 0), (21, 0)]),
    Route(24, "Tavrin port arterial", URBAN_DELIVERY, True, [(24, 0)]),
    Route(25, "Depot to Pellisford", 3, True, [(24, R), (1, 0), (2, 0)]),
    Route(26, "Distribution park access", URBAN_DELIVERY, True, [(13, 0)]),
    Route(27, "Distribution park to Vandry", 1, True, [(13, R), (4, 0), (5, 0)]),
]


def altitude_of(node_id):
    return next(n[3] for n in NODES if n[0] == node_id)


def leg_rows(leg, rng):
    """The rows of one leg: (distance mi, altitude ft, surface, speed, idle s)."""
    rows = []
    start_mile = 0.0
    start_alt = float(altitude_of(leg.origin))
    for section in leg.sections:
        count = max(1, int(round(section.miles / section.spacing)))
        waves = max(1, int(round(section.miles / section.wavelength))) if section.roll else 0
        phase_sign = 1.0 if rng.uniform(0.0, 1.0) < 0.5 else -1.0
        next_stop = rng.uniform(section.stops[0], section.stops[1]) if section.stops else None
        for i in range(count):
            t = i / float(count)
            mile = start_mile + section.miles * t
            alt = start_alt + (section.to_alt - start_alt) * t
            if waves:
                alt += phase_sign * section.roll * math.sin(math.pi * waves * t)
            idle = 0.0
            if next_stop is not None and i > 0 and section.miles * t >= next_stop:
                if rng.uniform(0.0, 1.0) < section.stops[4]:
                    idle = STOP_WITHOUT_IDLING
                else:
                    idle = float(int(rng.uniform(section.stops[2], section.stops[3])))
                next_stop = section.miles * t + rng.uniform(section.stops[0], section.stops[1])
            rows.append([round(mile, 3), round(alt, 1), section.surface, float(section.speed), idle])
        start_mile += section.miles
        start_alt = float(section.to_alt)
    last = leg.sections[-1]
    assert last.to_alt == altitude_of(leg.destination), leg.file_name
    rows.append([round(start_mile, 3), float(start_alt), last.surface, float(last.speed), 0.0])
    # The ends lie exactly at the nodes' altitudes.
    rows[0][1] = float(altitude_of(leg.origin))
    check_leg(leg, rows)
    return rows


def check_leg(leg, rows):
    """Rows start at 0, grow, stay within MAX_GRADE, and lie no more than
    0.15 mile apart where the road climbs or falls 3 % or more."""
    assert rows[0][0] == 0.0
    for a, b in zip(rows, rows[1:]):
        assert b[0] > a[0], (leg.file_name, a, b)
        grade = 100.0 * (b[1] - a[1]) / ((b[0] - a[0]) * 5280.0)
        assert abs(grade) <= MAX_GRADE, (leg.file_name, a, b, grade)
        assert abs(grade) < 3.0 or b[0] - a[0] <= 0.15, (leg.file_name, a, b, grade)


def check_network():
    """The rules the program's data verification applies to the network."""
    node_ids = [n[0] for n in NODES]
    legs = {leg.leg_id: leg for leg in LEGS}
    assert len(legs) == len(LEGS) and len(set(node_ids)) == len(node_ids)
    assert len({leg.file_name for leg in LEGS}) == len(LEGS)
    for leg in LEGS:
        assert leg.origin in node_ids and leg.destination in node_ids
        assert len(leg.file_name) <= 31 and ".dat" not in leg.file_name and len(leg.description) <= 64
        # Every leg has a route between its ends in its own direction.
        assert any(ends_of(r) == (leg.origin, leg.destination) for r in ROUTES), leg.file_name
    for node in node_ids:
        assert any(node in (leg.origin, leg.destination) for leg in LEGS), node
    for route in ROUTES:
        assert route.route_id <= 4999 and len(route.description) <= 32
        # Consecutive legs meet at a node.
        at = None
        for leg_id, reversed_ in route.legs:
            leg = legs[leg_id]
            assert leg.reversible or not reversed_, (route.route_id, leg_id)
            start, end = (leg.destination, leg.origin) if reversed_ else (leg.origin, leg.destination)
            assert at is None or at == start, (route.route_id, leg_id)
            at = end
        assert not route.reversible or all(legs[l].reversible for l, _ in route.legs), route.route_id
    # No two routes between the same ends use the same legs, either way round.
    for i, a in enumerate(ROUTES):
        for b in ROUTES[i + 1:]:
            if sorted(ends_of(a)) != sorted(ends_of(b)):
                continue
            la = [l for l, _ in a.legs]
            lb = [l for l, _ in b.legs]
            n = min(len(la), len(lb))
            assert la[:n] != lb[:n] and la[:n] != lb[::-1][:n], (a.route_id, b.route_id)


def ends_of(route):
    legs = {leg.leg_id: leg for leg in LEGS}
    first_id, first_reversed = route.legs[0]
    last_id, last_reversed = route.legs[-1]
    first, last = legs[first_id], legs[last_id]
    origin = first.destination if first_reversed else first.origin
    destination = last.origin if last_reversed else last.destination
    return origin, destination


def write_network(folder, write_csv):
    check_network()
    base = ROUTE_FOLDER + "/"
    write_csv(folder, base + "RouteNode.csv", NODE_HEADER, [list(n) for n in NODES])
    write_csv(folder, base + "RouteCategory.csv", CATEGORY_HEADER, [list(c) for c in CATEGORIES])
    write_csv(folder, base + "Leg.csv", LEG_HEADER,
              [[l.leg_id, l.description, l.origin, l.destination, l.file_name, l.reversible] for l in LEGS])
    routes, paths = [], []
    for route in ROUTES:
        origin, destination = ends_of(route)
        routes.append([route.route_id, route.description, origin, destination, "route%02d.rte" % route.route_id,
                       route.category, route.reversible])
        for index, (leg_id, reversed_) in enumerate(route.legs):
            paths.append([route.route_id, index, leg_id, bool(reversed_)])
    write_csv(folder, base + "Route.csv", ROUTE_HEADER, routes)
    write_csv(folder, base + "Path.csv", PATH_HEADER, paths)
    total = 0
    for leg in LEGS:
        rows = leg_rows(leg, Rng(0x1E6 * 1000 + leg.leg_id))
        total += len(rows)
        write_csv(folder, base + leg.file_name + ".csv", SEGMENT_HEADER, rows, quiet=True)
    print("wrote %d segment files (%d rows) in %s" % (len(LEGS), total, base))
