#!/usr/bin/env python3
"""Draws the pictures of the printed reports as SVG into
src/reports/printing/pictures/: the logo of the page header (273.svg), the
three bands of the front cover (284.svg to 286.svg, of equal widths, one
under the other), the side view of every vehicle a report can show
(<id>.svg, by picture id), and the tractors of the aerodynamics options with
their add-ons (320.svg to 343.svg).

Run from anywhere, then commit the changed files:

    python3 tools/generate_report_pictures.py [folder]

(folder: write there instead, as the test that compares the committed files
with the generator's output does.)
Python 3 standard library only; the output depends on nothing but this file,
so running it twice gives the same bytes.

Each vehicle is put together from a few parts (a cab, a body on the truck's
frame, trailers behind it) measured in feet: d is the distance behind the
front bumper, h the height above the road. The whole is then fitted into a
canvas four times as wide as high, the box a report gives the picture, facing
right, standing on the bottom edge. A tractor picture is shown at its own
size, unscaled, so its canvas is a fixed TRACTOR_W x TRACTOR_H pixels, no
larger than the frame that shows it.
"""

import math
import os
import sys

CANVAS_W = 960
CANVAS_H = 240
TRACTOR_W = 232
TRACTOR_H = 116
MARGIN = 10
STROKE = 1.6

INK = "#000000"
PAINT = "#f08a3c"      # the program's own orange, on most cabs
NAVY = "#1b3d5f"
BODY = "#e6eaed"
STEEL = "#cfd8dc"
CHROME = "#b8c4cc"
GLASS = "#a8cdee"
TIRE = "#1c2126"
FRAME = "#3b4b59"
WELL = "#4a5560"
WOOD = "#c08a52"
BARK = "#8a5a32"
RED = "#c8302c"
YELLOW = "#f2c200"
GRAVEL = "#9b9384"
CAR_COLOURS = ("#4f7fb5", "#c8302c", "#8c9aa6", "#2e7d4f", "#e6eaed", "#6b4f8f")


def num(value):
    text = "%.1f" % value
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


class Picture:
    """Shapes in feet (d behind the front, h above the road), kept in drawing
    order and mapped onto the canvas when written."""

    def __init__(self):
        self.shapes = []

    # --- primitives -----------------------------------------------------
    def poly(self, points, fill, stroke=True):
        self.shapes.append(("poly", [tuple(p) for p in points], fill, stroke))

    def rect(self, d0, d1, h0, h1, fill, r=0.0, stroke=True):
        self.shapes.append(("rect", (min(d0, d1), max(d0, d1), min(h0, h1), max(h0, h1), r), fill, stroke))

    def circle(self, d, h, r, fill, stroke=True):
        self.shapes.append(("circle", (d, h, r), fill, stroke))

    def line(self, points, width=STROKE, colour=INK):
        self.shapes.append(("line", [tuple(p) for p in points], colour, width))

    def ellipse_poly(self, cd, ch, rd, rh, tilt_deg, fill, steps=36):
        t = math.radians(tilt_deg)
        pts = []
        for i in range(steps):
            a = 2 * math.pi * i / steps
            x, y = rd * math.cos(a), rh * math.sin(a)
            pts.append((cd + x * math.cos(t) - y * math.sin(t), ch + x * math.sin(t) + y * math.cos(t)))
        self.poly(pts, fill)

    # --- common parts ---------------------------------------------------
    def wheel(self, d, r=1.7, well=False):
        if well:
            self.circle(d, r, r * 1.14, WELL)
        self.circle(d, r, r, TIRE)
        self.circle(d, r, r * 0.55, CHROME)
        self.circle(d, r, r * 0.14, FRAME, stroke=False)

    def wheels(self, positions, r=1.7, well=False):
        for d in positions:
            self.wheel(d, r, well)

    def rails(self, d0, d1, h0=2.6, h1=3.4):
        self.rect(d0, d1, h0, h1, FRAME)

    def mudflap(self, d, top=3.6):
        self.rect(d, d + 0.25, 0.7, top, FRAME)

    # --- writing ----------------------------------------------------------
    def bounds(self):
        ds, hs = [], []
        for kind, geo, *_ in self.shapes:
            if kind in ("poly", "line"):
                ds += [p[0] for p in geo]
                hs += [p[1] for p in geo]
            elif kind == "rect":
                ds += [geo[0], geo[1]]
                hs += [geo[2], geo[3]]
            else:
                ds += [geo[0] - geo[2], geo[0] + geo[2]]
                hs += [geo[1] - geo[2], geo[1] + geo[2]]
        return min(ds), max(ds), 0.0, max(hs)

    def svg(self, canvas_w=CANVAS_W, canvas_h=CANVAS_H, margin=MARGIN):
        dmin, dmax, hmin, hmax = self.bounds()
        length, height = dmax - dmin, hmax - hmin
        ground = canvas_h - margin
        scale = min((canvas_w - 2 * margin) / length, (canvas_h - 2 * margin - 4) / height)
        left = (canvas_w - length * scale) / 2

        def x(d):
            return left + (dmax - d) * scale

        def y(h):
            return ground - h * scale

        def paint(fill, stroke):
            out = ' fill="%s"' % fill
            if stroke:
                out += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (INK, num(STROKE))
            return out

        out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'
               % (canvas_w, canvas_h, canvas_w, canvas_h),
               '<rect width="%d" height="%d" fill="#ffffff"/>' % (canvas_w, canvas_h),
               '<path d="M%s %sH%s" stroke="#9aa7b0" stroke-width="2"/>'
               % (num(x(dmax) - 12), num(ground + 1), num(x(dmin) + 12))]
        for kind, geo, a, b in self.shapes:
            if kind == "poly":
                pts = " ".join("%s,%s" % (num(x(d)), num(y(h))) for d, h in geo)
                out.append('<polygon points="%s"%s/>' % (pts, paint(a, b)))
            elif kind == "line":
                pts = " ".join("%s,%s" % (num(x(d)), num(y(h))) for d, h in geo)
                out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
                           'stroke-linecap="round" stroke-linejoin="round"/>' % (pts, a, num(b)))
            elif kind == "rect":
                d0, d1, h0, h1, r = geo
                rx = ' rx="%s"' % num(r * scale) if r else ""
                out.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
                           % (num(x(d1)), num(y(h1)), num((d1 - d0) * scale), num((h1 - h0) * scale), rx,
                              paint(a, b)))
            else:
                d, h, r = geo
                out.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (num(x(d)), num(y(h)), num(r * scale),
                                                                 paint(a, b)))
        out.append("</svg>")
        return "\n".join(out) + "\n"


# --- cabs ------------------------------------------------------------------
# Each draws a cab whose front bumper is at d = 0 and returns the d of its
# back, where the body or the fifth wheel begins.

def conventional_cab(p, colour=PAINT, sleeper=False, medium=False, stack=True):
    k = 0.82 if medium else 1.0
    hood, hood_h, roof = 8.0 * k, 5.9 * k, (8.9 if medium else 9.8)
    back = hood + (5.0 if medium else 5.5)
    p.rect(0, 0.6, 1.3, 2.4, CHROME)
    p.poly([(0.3, 2.2), (0.3, hood_h - 0.8), (0.9, hood_h - 0.3), (hood, hood_h), (hood, 2.2)], colour)
    p.rect(0.3, 0.7, 2.6, hood_h - 0.9, CHROME)
    p.line([(hood * 0.55, 2.4), (hood * 0.55, hood_h - 0.2)], 1.0)
    p.poly([(hood, 2.0), (hood, hood_h), (hood + 1.2, roof - 0.2), (back, roof), (back, 2.0)], colour)
    p.poly([(hood + 0.4, hood_h + 0.3), (hood + 1.3, roof - 0.6), (hood + 3.2, roof - 0.55), (hood + 3.2, hood_h + 0.3)], GLASS)
    p.rect(hood + 0.9, back - 0.9, 2.5, roof - 0.4, "none")
    p.rect(hood + 3.6, back - 0.9, 1.3, 3.0, CHROME, r=0.6)
    end = back
    if sleeper:
        end = back + 6.5
        p.poly([(back - 2.5, roof), (back + 1.5, 12.6), (end, 12.8), (end, 2.2), (back, 2.2)], colour)
        p.line([(back, 2.4), (back, roof)], 1.0)
        p.rect(back + 1.0, back + 2.4, 6.0, 8.0, "none", r=0.3)
    if stack:
        p.rect(end - 0.1, end + 0.45, 3.5, 13.2 if sleeper else 11.8, CHROME, r=0.2)
    p.wheel(hood * 0.45, well=True)
    return end + 0.5 if stack else end


def cab_over(p, colour=PAINT, sleeper=False, crew=False, roof=10.8):
    back = 9.5 if sleeper else (11.0 if crew else 7.4)
    p.rect(0, 0.5, 1.2, 2.3, CHROME)
    p.poly([(0, 2.0), (0, roof - 1.0), (0.5, roof), (back, roof), (back, 1.8)], colour)
    p.rect(0.05, 0.35, 6.8, roof - 1.1, GLASS)
    p.poly([(0.9, 6.8), (0.9, roof - 0.7), (3.8, roof - 0.7), (3.8, 6.8)], GLASS)
    p.rect(0.7, 4.2, 2.6, roof - 0.4, "none")
    for h in (3.2, 3.8, 4.4):
        p.line([(0.1, h), (0.5, h)], 1.0)
    if crew:
        p.rect(5.0, 9.0, 6.8, roof - 0.7, GLASS)
        p.rect(4.6, 9.4, 2.6, roof - 0.4, "none")
    if sleeper:
        p.poly([(3.0, roof), (5.5, 12.8), (back, 12.8), (back, roof)], colour)
        p.rect(6.0, 8.6, 6.0, 8.0, "none", r=0.3)
    p.wheel(3.5, well=True)
    return back


# --- tractors ----------------------------------------------------------------
# Return the d of the kingpin over the fifth wheel.

def tractor(p, coe, sleeper, tandem=True, colour=PAINT):
    if coe:
        back = cab_over(p, colour, sleeper=sleeper)
        drive = back + (7.5 if tandem else 6.5)
    else:
        back = conventional_cab(p, colour, sleeper=sleeper)
        drive = back + (4.5 if tandem else 3.5)
    drives = [drive - 2.1, drive + 2.1] if tandem else [drive]
    end = drives[-1] + 3.0
    p.rails(back - 1.0, end)
    p.rect(drive - 2.4, drive + 1.4, 3.4, 4.1, FRAME)
    p.mudflap(end - 0.8)
    p.wheels(drives)
    return drive - 0.5


# --- bodies on a truck frame --------------------------------------------------

def box_body(p, d0, d1, top=11.0, colour=BODY, floor=3.6):
    p.rect(d0, d1, floor, top, colour)
    p.line([(d1 - 0.4, floor + 0.3), (d1 - 0.4, top - 0.3)], 1.0)
    p.rect(d0, d1, floor - 0.4, floor, FRAME)


def truck_rear(p, frame_from, axles, end, flap=True):
    p.rails(frame_from, end)
    if flap:
        p.mudflap(end - 0.9)
    p.wheels(axles)


# --- trailers ------------------------------------------------------------------
# A trailer's front is at d0, its kingpin 3 ft behind it; each returns the d of
# its rear, where a following trailer's drawbar is hooked.

def trailer_axles(p, rear, count=2, r=1.7, spread=4.1):
    ds = [rear - 4.0 - i * spread for i in range(count)]
    p.rect(ds[-1] - 2.5, ds[0] + 2.5, 3.4, 4.0, FRAME)
    p.mudflap(rear - 1.3)
    p.wheels(ds, r)
    return ds


def landing_gear(p, d, floor):
    p.rect(d, d + 0.5, 1.0, floor, FRAME)
    p.rect(d - 0.3, d + 0.8, 0.8, 1.0, FRAME)


def van_trailer(p, d0, length, axles=2):
    rear = d0 + length
    top = 13.4
    p.rect(d0, rear, 4.0, top, BODY)
    p.line([(d0 + 0.3, top - 0.5), (rear - 0.3, top - 0.5)], 1.0)
    p.line([(rear - 0.5, 4.3), (rear - 0.5, top - 0.3)], 1.0)
    p.rect(d0, rear, 3.6, 4.0, FRAME)
    landing_gear(p, d0 + 9.0, 3.6)
    trailer_axles(p, rear, axles)
    return rear


def flatbed_trailer(p, d0, length, loaded=True):
    rear = d0 + length
    if loaded:
        for i, start in enumerate((d0 + 2.0, d0 + 18.5, d0 + 33.0)):
            stop = min(start + 13.0, rear - 1.0)
            p.rect(start, stop, 5.0, 8.2 if i != 1 else 7.4, WOOD)
            for h in (6.0, 7.0):
                p.line([(start + 0.2, h), (stop - 0.2, h)], 0.8)
            p.line([(start + 2.0, 5.0), (start + 2.0, 8.2 if i != 1 else 7.4)], 1.2, FRAME)
            p.line([(stop - 2.0, 5.0), (stop - 2.0, 8.2 if i != 1 else 7.4)], 1.2, FRAME)
    p.rect(d0, rear, 4.3, 5.0, STEEL)
    p.rect(d0, rear, 3.7, 4.3, FRAME)
    landing_gear(p, d0 + 9.0, 3.7)
    trailer_axles(p, rear)
    return rear


def tank_trailer(p, d0, length, axles=2):
    rear = d0 + length
    p.rect(d0, d0 + 6.0, 3.7, 4.6, FRAME)
    p.rect(rear - 12.0, rear - 0.5, 3.7, 4.6, FRAME)
    p.rect(d0 + 0.3, rear - 0.3, 4.3, 11.2, STEEL, r=2.6)
    for i in range(1, 4):
        dd = d0 + 0.3 + i * (length - 0.6) / 4
        p.line([(dd, 4.5), (dd, 11.0)], 1.0)
    p.rect(d0 + 3.0, rear - 3.0, 11.2, 11.7, FRAME)
    for dd in (d0 + 6.0, d0 + length / 2, rear - 7.0):
        p.rect(dd, dd + 1.6, 11.2, 12.0, CHROME)
    landing_gear(p, d0 + 9.0, 3.7)
    trailer_axles(p, rear, axles)
    return rear


def hopper_trailer(p, d0, length):
    """A bottom-dump gravel trailer: a tub on top, a hopper between the axles."""
    rear = d0 + length
    mid = d0 + length * 0.45
    p.poly([(d0 + 1.0, 11.0), (d0 + 3.0, 12.0), (rear - 3.0, 12.0), (rear - 1.0, 11.0)], GRAVEL)
    p.poly([(d0, 11.0), (rear, 11.0), (rear - 0.3, 4.6), (mid + 3.5, 4.6), (mid + 1.5, 2.6),
            (mid - 1.5, 2.6), (mid - 3.5, 4.6), (d0 + 0.3, 4.6)], "#d7c9a8")
    for dd in (d0 + 4.0, d0 + 8.0, mid - 3.5, mid + 3.5, rear - 8.0, rear - 4.0):
        p.line([(dd, 4.8), (dd, 10.8)], 1.0)
    p.rect(d0 + 0.3, mid - 3.8, 3.8, 4.6, FRAME)
    p.rect(mid + 3.8, rear - 0.3, 3.8, 4.6, FRAME)
    landing_gear(p, d0 + 9.0, 3.8)
    trailer_axles(p, rear)
    return rear


def dump_body(p, d0, d1, floor=4.4, top=10.8, colour=YELLOW, load=True):
    if load:
        p.poly([(d0 + 0.5, top), (d0 + 2.5, top + 1.0), (d1 - 2.5, top + 1.0), (d1 - 0.4, top)], GRAVEL)
    p.poly([(d0, top), (d1, top + 0.4), (d1, floor + 1.0), (d1 - 1.0, floor), (d0 + 0.8, floor)], colour)
    n = max(2, int((d1 - d0) / 3.0))
    for i in range(1, n):
        dd = d0 + i * (d1 - d0) / n
        p.line([(dd, floor + 0.2), (dd, top)], 1.0)
    p.rect(d0 - 0.2, d0 + 0.3, floor, top + 1.2, colour)


def end_dump_trailer(p, d0, length):
    rear = d0 + length
    p.rect(d0, rear, 3.7, 4.4, FRAME)
    dump_body(p, d0, rear)
    landing_gear(p, d0 + 9.0, 3.7)
    trailer_axles(p, rear)
    return rear


def log_pile(p, d0, d1, base):
    for row, (h, inset) in enumerate(((base, 0.0), (base + 1.5, 0.8), (base + 3.0, 1.8))):
        p.rect(d0 + inset - 0.5 * (row % 2), d1 - inset + 0.6 * (row % 2), h, h + 1.5, WOOD, r=0.7)
        p.line([(d0 + inset + 0.6, h + 0.75), (d1 - inset - 0.6, h + 0.75)], 0.8, BARK)


def log_trailer(p, d0, length):
    rear = d0 + length
    log_pile(p, d0 - 1.0, rear + 2.0, 5.0)
    p.rect(d0, rear - 2.0, 3.6, 4.2, FRAME)
    for dd in (d0 + 1.0, d0 + length * 0.5, rear - 5.0):
        p.rect(dd, dd + 1.2, 4.2, 5.0, FRAME)
        p.rect(dd, dd + 0.4, 4.2, 9.8, FRAME)
        p.rect(dd + 0.8, dd + 1.2, 4.2, 9.8, FRAME)
    landing_gear(p, d0 + 9.0, 3.6)
    trailer_axles(p, rear)
    return rear


def machine(p, d0):
    """A crawler dozer on the deck of a lowboy, d0 its front, standing on h 2.2."""
    base = 2.2
    p.rect(d0 + 1.5, d0 + 14.5, base, base + 2.2, TIRE, r=1.1)
    for dd in (d0 + 3.0, d0 + 6.5, d0 + 10.0, d0 + 13.2):
        p.circle(dd, base + 1.1, 0.6, CHROME)
    p.rect(d0 + 3.0, d0 + 13.0, base + 2.2, base + 6.0, YELLOW)
    p.rect(d0 + 8.5, d0 + 12.5, base + 6.0, base + 10.0, YELLOW)
    p.rect(d0 + 9.0, d0 + 12.0, base + 6.6, base + 9.4, GLASS)
    p.poly([(d0, base + 0.2), (d0 + 0.8, base + 0.2), (d0 + 1.2, base + 5.0), (d0 + 0.3, base + 5.6)], YELLOW)
    p.line([(d0 + 0.9, base + 3.0), (d0 + 4.0, base + 3.4)], 2.5, FRAME)


def lowboy_trailer(p, d0, length):
    rear = d0 + length
    p.poly([(d0, 4.0), (d0, 5.2), (d0 + 8.5, 5.2), (d0 + 10.0, 3.0), (rear - 12.0, 3.0),
            (rear - 11.0, 4.2), (rear, 4.2), (rear, 3.4), (rear - 11.4, 3.4), (rear - 12.2, 2.0),
            (d0 + 9.6, 2.0), (d0 + 8.0, 4.0)], FRAME)
    machine(p, d0 + 12.0)
    ds = [rear - 2.5 - i * 4.1 for i in range(2)]
    p.mudflap(rear - 0.6)
    p.wheels(ds)
    return rear


def car(p, d0, base, colour):
    """A car 15 ft long facing right (front at d0) with its wheels on h = base."""
    r = 1.05
    p.poly([(d0, base + 0.9), (d0, base + 2.1), (d0 + 3.2, base + 2.5), (d0 + 5.0, base + 4.3),
            (d0 + 10.5, base + 4.3), (d0 + 12.8, base + 2.6), (d0 + 15.0, base + 2.4), (d0 + 15.0, base + 0.9)],
           colour)
    p.poly([(d0 + 5.4, base + 2.6), (d0 + 5.6, base + 3.9), (d0 + 10.2, base + 3.9), (d0 + 12.0, base + 2.6)], GLASS)
    for dd in (d0 + 2.8, d0 + 12.2):
        p.circle(dd, base + r, r, TIRE)
        p.circle(dd, base + r, r * 0.5, CHROME)


def car_trailer(p, d0, length, loaded):
    rear = d0 + length
    upper, lower = 8.2, 3.2
    if loaded:
        for i, dd in enumerate((d0 + 1.0, d0 + 17.0, d0 + 33.0)):
            car(p, dd, upper + 0.4, CAR_COLOURS[i])
        for i, dd in enumerate((d0 + 12.0, d0 + 28.0)):
            car(p, dd, lower + 0.4, CAR_COLOURS[3 + i])
    p.rect(d0, rear, upper, upper + 0.4, FRAME)
    p.rect(d0 + 9.5, rear - 8.5, lower, lower + 0.4, FRAME)
    p.poly([(d0, 3.8), (d0 + 9.5, 3.8), (d0 + 9.5, 3.2), (d0, 3.2)], FRAME)
    for dd in range(int(d0), int(rear) + 1, 8):
        p.rect(dd, dd + 0.4, lower, upper + 0.4 + (4.6 if dd in (int(d0), int(rear) - 8) else 0), FRAME)
    p.rect(rear - 9.0, rear, 3.4, 4.0, FRAME)
    ds = [rear - 3.5 - i * 4.1 for i in range(2)]
    p.mudflap(rear - 0.5)
    p.wheels(ds)
    return rear


TRAILERS = {
    "van": lambda p, d0, pup: van_trailer(p, d0, 28.0 if pup else 53.0, 1 if pup else 2),
    "short van": lambda p, d0, pup: van_trailer(p, d0, 28.0 if pup else 40.0, 1),
    "flatbed": lambda p, d0, pup: flatbed_trailer(p, d0, 48.0),
    "tank": lambda p, d0, pup: tank_trailer(p, d0, 28.0 if pup else 42.0, 1 if pup else 2),
    "hopper": lambda p, d0, pup: hopper_trailer(p, d0, 26.0 if pup else 38.0),
    "logs": lambda p, d0, pup: log_trailer(p, d0, 24.0 if pup else 40.0),
    "lowboy": lambda p, d0, pup: lowboy_trailer(p, d0, 48.0),
    "cars": lambda p, d0, pup: car_trailer(p, d0, 50.0, True),
    "empty cars": lambda p, d0, pup: car_trailer(p, d0, 50.0, False),
}


def converter_dolly(p, rear, d_next):
    """The dolly under the front of a following trailer, drawn from the rear
    of the trailer ahead (rear) to the next trailer's kingpin (d_next)."""
    p.line([(rear - 0.6, 2.6), (d_next, 2.6)], 2.5, FRAME)
    p.rect(d_next - 1.6, d_next + 1.6, 3.2, 3.8, FRAME)
    p.wheel(d_next)


def combination(coe, sleeper, kind, trailers, tandem=True):
    p = Picture()
    kingpin = tractor(p, coe, sleeper, tandem)
    d0 = kingpin - 3.0
    for i in range(trailers):
        rear = TRAILERS[kind](p, d0, trailers > 1)
        if i + 1 < trailers:
            d0 = rear + 3.5
            converter_dolly(p, rear, d0 + 3.0)
    return p


# --- straight trucks --------------------------------------------------------------

def straight_truck(body, coe=False, colour=PAINT, tandem=False, medium=True, length=24.0, pup=None):
    p = Picture()
    back = cab_over(p, colour) if coe else conventional_cab(p, colour, medium=medium, stack=not medium)
    rear = back + length
    axle = rear - (6.0 if tandem else 5.0)
    axles = [axle - 2.1, axle + 2.1] if tandem else [axle]
    truck_rear(p, back - 1.0, axles, rear)
    body(p, back + 0.3, rear)
    if pup:
        d0 = rear + 3.0
        p.line([(rear - 0.3, 2.6), (d0 + 1.0, 2.6)], 2.5, FRAME)
        pup_end = d0 + 20.0
        p.rect(d0, pup_end, 3.6, 4.3, FRAME)
        pup(p, d0, pup_end)
        p.mudflap(pup_end - 0.8)
        p.wheels([d0 + 3.5, pup_end - 4.0, pup_end - 8.1])
    return p


def beverage_body(p, d0, d1):
    box_body(p, d0, d1, top=9.6, colour=BODY)
    n = 4
    w = (d1 - d0 - 1.0) / n
    for i in range(n):
        a = d0 + 0.5 + i * w
        p.rect(a + 0.2, a + w - 0.2, 4.0, 9.0, "#cdd6de")
        for h in (5.0, 6.0, 7.0, 8.0):
            p.line([(a + 0.4, h), (a + w - 0.4, h)], 0.8)


def stake_body(p, d0, d1):
    p.rect(d0, d1, 3.6, 4.3, WOOD)
    for h in (5.6, 7.0, 8.4):
        p.rect(d0 + 0.2, d1 - 0.2, h, h + 0.6, WOOD, stroke=True)
    n = 6
    for i in range(n + 1):
        dd = d0 + 0.1 + i * (d1 - d0 - 0.6) / n
        p.rect(dd, dd + 0.4, 4.3, 9.2, FRAME)
    p.rect(d0, d1, 3.2, 3.6, FRAME)


def tank_body(p, d0, d1):
    p.rect(d0, d1 - 3.0, 3.6, 9.6, STEEL, r=2.2)
    for i in range(1, 3):
        dd = d0 + i * (d1 - 3.0 - d0) / 3
        p.line([(dd, 3.8), (dd, 9.4)], 1.0)
    p.rect(d1 - 3.0, d1, 3.4, 7.6, BODY)
    p.circle(d1 - 1.5, 5.5, 1.1, CHROME)
    p.rect(d0 + 2.0, d1 - 5.0, 9.6, 10.0, FRAME)
    p.rect(d0, d1, 3.2, 3.6, FRAME)


def mixer_body(p, d0, d1):
    """A drum rising toward the rear, its water tank behind the cab, the
    charging hopper and the chute at the rear."""
    p.rect(d0, d0 + 2.0, 3.4, 8.5, STEEL, r=0.8)
    p.poly([(d1 - 4.5, 3.4), (d1 - 3.0, 8.6), (d1 - 1.2, 8.6), (d1 - 2.2, 3.4)], FRAME)
    cd, ch, a, b, tilt = (d0 + d1) / 2 + 0.2, 7.2, (d1 - d0) / 2 - 1.6, 3.3, 14.0
    p.ellipse_poly(cd, ch, a, b, tilt, "#dfe4e7")
    t = math.radians(tilt)
    for f in (-0.5, 0.0, 0.5):
        half = b * math.sqrt(1 - f * f) * 0.95
        cx, cy = cd + f * a * math.cos(t), ch + f * a * math.sin(t)
        p.line([(cx + half * math.sin(t) - 0.6, cy - half * math.cos(t)),
                (cx - half * math.sin(t) + 0.6, cy + half * math.cos(t))], 1.0)
    p.poly([(d1 - 2.4, 11.8), (d1 + 0.6, 12.4), (d1 - 0.2, 10.0), (d1 - 1.6, 10.0)], STEEL)
    p.poly([(d1 - 1.0, 9.4), (d1 - 0.4, 9.9), (d1 + 2.4, 6.4), (d1 + 1.8, 5.9)], CHROME)


def refuse_body(p, d0, d1):
    p.poly([(d0, 3.6), (d0, 10.4), (d0 + 1.0, 11.2), (d1 - 5.5, 11.2), (d1 - 5.5, 3.6)], "#2e7d4f")
    p.poly([(d1 - 5.5, 3.2), (d1 - 5.5, 11.4), (d1 - 3.5, 11.4), (d1 + 0.5, 6.0), (d1 + 0.5, 3.2)], "#25663f")
    p.rect(d1 - 3.0, d1 + 0.2, 3.8, 5.8, FRAME)
    for dd in (d0 + 5.0, d0 + 10.0):
        p.line([(dd, 4.0), (dd, 10.8)], 1.0)
    p.rect(d0, d1 - 5.5, 3.2, 3.6, FRAME)


def recycling_body(p, d0, d1):
    p.rect(d0, d1, 3.6, 10.8, "#3f74b0")
    for i in range(3):
        a = d0 + 0.4 + i * (d1 - d0 - 0.8) / 3
        b = a + (d1 - d0 - 0.8) / 3 - 0.4
        p.rect(a, b, 4.2, 10.2, "#5d8fc8")
    p.poly([(d0 + 0.5, 10.8), (d0 + 0.5, 12.0), (d0 + 4.5, 12.0), (d0 + 5.0, 10.8)], "#3f74b0")
    p.rect(d0, d1, 3.2, 3.6, FRAME)


def service_body(p, d0, d1, boom=True):
    p.rect(d0, d1, 3.4, 7.6, BODY)
    for i in range(4):
        a = d0 + 0.3 + i * (d1 - d0 - 0.6) / 4
        b = a + (d1 - d0 - 0.6) / 4 - 0.3
        p.rect(a, b, 3.8, 7.2, "none")
        p.rect(a + 0.3, a + 0.9, 6.2, 6.5, CHROME)
    if boom:
        p.rect(d1 - 4.0, d1 - 1.5, 7.6, 9.4, FRAME)
        p.poly([(d1 - 3.2, 9.4), (d1 - 2.6, 10.2), (-1.0, 11.2), (-1.0, 10.6)], YELLOW)
        p.poly([(-0.6, 9.0), (-3.0, 9.0), (-3.0, 12.0), (-0.6, 12.0)], "#f4f4f4")


def wrecker_body(p, d0, d1):
    p.rect(d0, d1 - 2.0, 3.4, 7.2, BODY)
    for a in (d0 + 0.4, d0 + 3.8):
        p.rect(a, a + 3.0, 3.8, 6.8, "none")
    p.poly([(d1 - 7.0, 7.2), (d1 - 5.0, 7.2), (d1 + 1.0, 13.5), (d1 + 0.2, 14.0)], RED)
    p.line([(d1 + 0.7, 13.6), (d1 + 0.7, 5.5)], 1.2)
    p.rect(d1 + 0.3, d1 + 1.1, 4.5, 5.5, FRAME)
    p.poly([(d1 - 2.0, 2.6), (d1 + 3.5, 2.4), (d1 + 3.5, 1.6), (d1 - 2.0, 2.0)], FRAME)
    p.rect(d1 - 2.5, d1 - 1.5, 3.4, 9.0, FRAME)


def van_body_tall(p, d0, d1):
    box_body(p, d0, d1, top=11.8, colour=BODY)
    p.line([(d0 + 0.3, 11.2), (d1 - 0.3, 11.2)], 1.0)


def dump_truck_body(p, d0, d1):
    p.rect(d0, d1, 3.4, 4.2, FRAME)
    dump_body(p, d0 + 0.5, d1, floor=4.2, top=10.2)


def pup_dump(p, d0, d1):
    dump_body(p, d0, d1, floor=4.3, top=10.2)


def pup_tank(p, d0, d1):
    p.rect(d0 + 0.3, d1 - 0.3, 4.3, 10.2, STEEL, r=2.2)
    p.line([(d0 + (d1 - d0) / 2, 4.5), (d0 + (d1 - d0) / 2, 10.0)], 1.0)


# --- emergency and special trucks ---------------------------------------------------

def fire_pumper():
    p = Picture()
    back = cab_over(p, RED, crew=True, roof=10.4)
    rear = back + 20.0
    axle = rear - 6.0
    p.rails(back - 1.0, rear)
    p.rect(back + 0.2, back + 3.0, 3.0, 9.2, STEEL)
    for h in (4.5, 6.0, 7.5):
        p.circle(back + 1.6, h, 0.45, CHROME)
    p.rect(back + 3.0, rear, 3.0, 9.6, RED)
    for a, b in ((back + 3.4, axle - 2.2), (axle + 2.2, rear - 0.4)):
        p.rect(a, b, 3.6, 8.8, "#d9534f")
    p.rect(back + 3.4, rear - 0.4, 9.6, 10.6, WOOD)
    p.rect(0.0, back, 10.4, 10.8, "#ff4c3b")
    p.wheel(axle, well=True)
    return p


def fire_ladder():
    p = Picture()
    back = cab_over(p, RED, crew=True, roof=10.4)
    rear = back + 30.0
    axle = rear - 8.0
    p.rails(back - 1.0, rear)
    p.rect(back + 0.2, rear, 3.0, 8.6, RED)
    for i in range(5):
        a = back + 0.6 + i * (rear - back - 1.2) / 5
        p.rect(a, a + (rear - back - 1.2) / 5 - 0.5, 3.5, 8.0, "#d9534f")
    p.rect(rear - 7.0, rear - 2.5, 8.6, 10.4, STEEL)
    p.rect(-3.0, rear - 2.0, 10.6, 11.8, CHROME)
    for dd in range(-2, int(rear) - 2, 2):
        p.line([(dd, 10.8), (dd, 11.6)], 1.0)
    p.rect(-3.0, rear - 2.0, 10.9, 11.5, "none")
    p.wheels([axle - 2.2, axle + 2.2])
    p.rect(0.0, back, 10.4, 10.8, "#ff4c3b")
    return p


def crash_truck():
    p = Picture()
    colour = "#d8d83a"
    r = 2.2
    p.poly([(0, 3.0), (0, 6.5), (2.5, 7.2), (4.5, 11.0), (12.0, 11.0), (12.0, 9.0), (38.0, 9.0),
            (39.0, 8.0), (39.0, 3.0)], colour)
    p.poly([(2.8, 7.4), (4.7, 10.6), (9.0, 10.6), (9.0, 7.4)], GLASS)
    p.rect(14.0, 36.0, 3.6, 8.4, "#c7c72e")
    for a in (14.5, 22.0, 29.5):
        p.rect(a, a + 6.5, 4.0, 8.0, "none")
    p.rect(9.0, 12.0, 11.0, 11.8, FRAME)
    p.poly([(8.0, 11.8), (3.0, 12.6), (3.0, 13.2), (8.0, 12.6), (10.0, 12.6), (10.0, 11.8)], CHROME)
    p.rect(0.0, 1.0, 3.2, 4.2, FRAME)
    p.wheels([6.0, 22.0, 32.0], r, well=True)
    return p


def yard_spotter():
    p = Picture()
    p.rect(0, 0.5, 1.0, 3.0, FRAME)
    p.poly([(0.3, 2.0), (0.3, 5.2), (5.5, 5.2), (5.5, 2.0)], YELLOW)
    p.poly([(5.5, 2.0), (5.5, 9.6), (6.0, 10.2), (11.0, 10.2), (11.0, 2.0)], YELLOW)
    p.rect(6.0, 10.5, 5.8, 9.6, GLASS)
    p.rect(5.8, 10.7, 2.6, 9.9, "none")
    p.rect(11.0, 11.5, 4.0, 10.8, CHROME)
    p.rails(4.0, 19.0)
    p.poly([(11.8, 3.4), (18.5, 4.5), (18.5, 5.3), (12.2, 4.6)], FRAME)
    p.rect(14.5, 18.5, 5.0, 5.6, FRAME)
    p.wheels([3.0, 15.0], 1.9, well=True)
    return p


# --- buses and vans --------------------------------------------------------------------

def window_row(p, d0, d1, h0, h1, n, gap=0.5):
    w = (d1 - d0 - gap * (n - 1)) / n
    for i in range(n):
        a = d0 + i * (w + gap)
        p.rect(a, a + w, h0, h1, GLASS, r=0.2)


def transit_bus(length=40.0, colour=NAVY, doors=2, shuttle=False):
    p = Picture()
    roof = 10.5 if not shuttle else 10.0
    p.poly([(0, 1.0), (0, roof - 1.0), (0.6, roof), (length, roof), (length, 1.0)], BODY)
    p.rect(0.0, length, 1.0, 2.6, colour)
    p.rect(0.1, 0.6, 3.0, roof - 0.6, GLASS)
    p.rect(0.6, 3.6, 1.6, roof - 0.8, GLASS)
    p.line([(2.1, 1.7), (2.1, roof - 0.8)], 1.0)
    p.rect(0.6, length - 0.3, roof - 1.0, roof - 0.3, colour)
    p.rect(1.0, 3.2, roof - 0.9, roof - 0.4, "#ffb000")
    front_axle = 7.0 if shuttle else 8.5
    rear_axle = length - (8.0 if not shuttle else 7.0)
    window_row(p, 4.3, front_axle + 3.5 if doors == 2 else length - 1.5, 5.0, roof - 1.4,
               2 if doors == 2 else int((length - 5.8) / 4.5))
    if doors == 2:
        mid = front_axle + 4.0
        p.rect(mid, mid + 3.0, 1.6, roof - 0.8, GLASS)
        p.line([(mid + 1.5, 1.7), (mid + 1.5, roof - 0.8)], 1.0)
        window_row(p, mid + 3.5, length - 1.5, 5.0, roof - 1.4, int((length - mid - 5.0) / 4.5))
    p.rect(length - 6.0, length - 0.5, roof - 0.1, roof + 0.7, BODY, r=0.3)
    p.wheels([front_axle, rear_axle], 1.6, well=True)
    return p


def motor_coach():
    p = Picture()
    length, roof = 45.0, 11.8
    p.poly([(0, 1.2), (0, 5.0), (1.2, roof - 0.6), (2.4, roof), (length, roof), (length, 1.2)], BODY)
    p.poly([(0.3, 5.4), (1.4, roof - 0.8), (2.6, roof - 0.4), (2.6, 5.4)], GLASS)
    p.rect(2.9, 5.8, 1.5, 7.0, GLASS)
    window_row(p, 6.4, length - 2.0, 7.0, roof - 0.8, 8, 0.4)
    p.rect(0.0, length, 1.2, 2.3, NAVY)
    for a in (9.5, 16.5, 23.5):
        p.rect(a, a + 6.0, 2.6, 6.2, "none")
    p.rect(length - 6.0, length - 0.6, 2.6, 6.2, "#dfe4e7")
    p.rect(6.0, length, 6.3, 6.7, PAINT, stroke=False)
    p.wheels([6.0, length - 13.0, length - 8.9], 1.65, well=True)
    return p


def school_bus():
    p = Picture()
    length = 38.0
    p.rect(0, 0.6, 1.2, 2.4, FRAME)
    p.poly([(0.3, 2.0), (0.3, 4.6), (0.8, 5.2), (5.5, 5.6), (5.5, 2.0)], YELLOW)
    p.poly([(5.5, 1.6), (5.5, 5.6), (6.0, 9.6), (6.6, 10.2), (length, 10.2), (length, 1.6)], YELLOW)
    p.rect(6.7, 8.6, 2.2, 9.5, GLASS)
    window_row(p, 9.4, length - 1.5, 6.4, 9.1, 9, 0.6)
    for h in (3.2, 4.6, 6.0):
        p.line([(5.6, h), (length - 0.2, h)], 1.2)
    p.rect(length - 0.6, length, 1.6, 10.2, FRAME)
    p.wheels([3.0, length - 11.0], 1.6, well=True)
    return p


def cutaway_bus():
    p = Picture()
    length = 28.0
    p.rect(0, 0.6, 1.2, 2.2, CHROME)
    p.poly([(0.3, 2.0), (0.3, 4.2), (2.2, 4.8), (4.0, 7.6), (6.0, 7.6), (6.0, 2.0)], BODY)
    p.poly([(2.5, 5.0), (4.1, 7.3), (5.6, 7.3), (5.6, 5.0)], GLASS)
    p.poly([(6.0, 1.6), (6.0, 9.4), (6.8, 10.0), (length, 10.0), (length, 1.6)], BODY)
    p.rect(6.0, length, 1.6, 3.2, NAVY)
    p.rect(6.4, 9.0, 2.0, 8.8, GLASS)
    window_row(p, 9.6, length - 1.2, 5.6, 8.8, 5, 0.6)
    p.rect(6.0, length, 9.0, 9.3, PAINT, stroke=False)
    p.wheels([3.2, length - 7.0], 1.4, well=True)
    return p


def motor_home():
    p = Picture()
    length, roof = 36.0, 11.6
    p.poly([(0, 1.4), (0, 5.0), (0.8, 9.8), (2.6, roof), (length, roof), (length, 1.4)], "#f4f1ea")
    p.poly([(0.3, 5.4), (1.0, 9.4), (2.8, 10.8), (2.8, 5.4)], GLASS)
    p.rect(3.2, 5.6, 5.2, 8.6, GLASS)
    p.rect(8.0, 10.5, 1.8, 9.2, "none")
    p.rect(8.4, 10.1, 6.8, 8.6, GLASS)
    p.rect(13.0, 25.0, 2.4, 10.6, "#ece7dc")
    window_row(p, 14.0, 24.0, 6.2, 8.4, 2, 2.0)
    p.rect(27.0, 33.0, 6.2, 8.4, GLASS, r=0.2)
    p.poly([(0.0, 4.2), (length, 4.2), (length, 5.0), (0.2, 5.0)], "#8c4f2b", stroke=False)
    p.poly([(0.8, 5.4), (length, 5.4), (length, 5.8), (0.9, 5.8)], PAINT, stroke=False)
    p.rect(29.0, 34.0, 1.8, 3.6, "none")
    p.wheels([5.5, length - 10.0], 1.65, well=True)
    return p


def walk_in_van():
    p = Picture()
    length, roof = 24.0, 10.2
    p.rect(0, 0.6, 1.1, 2.0, FRAME)
    p.poly([(0.2, 1.6), (0.2, 4.8), (1.4, 5.6), (2.4, roof - 0.3), (3.0, roof), (length, roof), (length, 1.6)], BODY)
    p.poly([(1.5, 5.8), (2.5, 9.6), (3.2, 9.6), (3.2, 5.8)], GLASS)
    p.rect(3.8, 6.6, 1.8, 9.4, "none")
    p.rect(4.1, 6.3, 5.6, 9.0, GLASS)
    p.rect(0.2, length, 1.6, 2.6, PAINT)
    p.line([(7.5, 2.8), (7.5, roof - 0.3)], 1.0)
    p.line([(length - 0.5, 2.8), (length - 0.5, roof - 0.3)], 1.0)
    p.wheels([3.6, length - 6.5], 1.45, well=True)
    return p


# --- the picture table ---------------------------------------------------------------------

def straight(body, **kw):
    return lambda: straight_truck(body, **kw)


def combo(coe, sleeper, kind, trailers, tandem=True):
    return lambda: combination(coe, sleeper, kind, trailers, tandem)


# Picture id -> what it shows. The conventional and the cab-over tractor alone
# (263, 261) serve every tractor application without a trailer.
VEHICLES = {
    114: cutaway_bus,
    116: straight(recycling_body, coe=True, colour=BODY, length=22.0),
    117: walk_in_van,
    118: school_bus,
    119: straight(beverage_body, length=22.0),
    120: straight(service_body, length=14.0),
    121: straight(stake_body, length=18.0),
    122: motor_home,
    123: yard_spotter,
    124: lambda: transit_bus(32.0, colour="#2e7d4f", shuttle=True),
    126: straight(van_body_tall, medium=False, tandem=True, length=26.0),
    127: lambda: transit_bus(40.0),
    128: motor_coach,
    129: combo(False, False, "short van", 1, tandem=False),
    130: straight(dump_truck_body, medium=False, tandem=True, length=18.0),
    132: straight(refuse_body, medium=False, colour=BODY, length=22.0),
    133: straight(mixer_body, medium=False, tandem=True, length=19.0),
    134: combo(False, False, "hopper", 1),
    135: straight(tank_body, length=18.0),
    136: straight(wrecker_body, medium=False, tandem=True, length=16.0, colour=RED),
    137: combo(False, True, "van", 1),
    139: combo(False, False, "logs", 1),
    140: combo(False, False, "lowboy", 1),
    211: combo(False, False, "hopper", 2),
    213: straight(dump_truck_body, medium=False, tandem=True, length=18.0, pup=pup_dump),
    218: fire_ladder,
    220: straight(tank_body, length=18.0, pup=pup_tank),
    227: combo(False, False, "logs", 2),
    240: combo(True, False, "short van", 1, tandem=False),
    244: combo(True, False, "logs", 1),
    245: combo(True, False, "logs", 2),
    246: combo(True, False, "lowboy", 1),
    247: combo(True, True, "van", 1),
    249: combo(True, False, "hopper", 1),
    250: combo(True, False, "hopper", 2),
    251: combo(False, False, "cars", 1),
    252: combo(False, False, "empty cars", 1),
    253: crash_truck,
    254: fire_pumper,
    255: combo(True, False, "flatbed", 1),
    256: combo(False, False, "flatbed", 1),
    257: combo(True, False, "tank", 1),
    258: combo(True, False, "tank", 2),
    259: combo(False, False, "tank", 1),
    260: combo(False, False, "tank", 2),
    261: combo(True, False, None, 0),
    263: combo(False, True, None, 0),
    266: combo(True, True, "van", 2),
    267: combo(False, True, "van", 2),
    270: combo(True, False, "short van", 2, tandem=False),
    271: combo(False, False, "short van", 2, tandem=False),
}


# --- the tractors of the aerodynamics options -----------------------------------------
# A sleeper tractor with the front of a van trailer behind it, so that a roof
# add-on is seen against the trailer's height. Keys as the dialog makes them:
# 1 conventional or 2 cab-over, + 16 cab extenders, + 32 side skirts, + 64 roof
# deflector, + 128 full roof fairing; the ids follow the keys in order.

def aero_tractor(coe, key):
    p = Picture()
    # Day cabs: a roof add-on shows between the cab's roof and the trailer's top.
    if coe:
        back = cab_over(p, sleeper=False)
        roof = 10.8
    else:
        back = conventional_cab(p, sleeper=False, stack=False)
        roof = 9.8
    front = back + 3.0
    drive = front + 3.5
    drives = [drive - 2.1, drive + 2.1]
    end = drives[-1] + 3.0
    p.rails(back - 1.0, end)
    p.rect(drive - 2.4, drive + 1.4, 3.4, 4.1, FRAME)
    p.wheels(drives)
    trailer_top = 13.4
    # The front of the trailer only: the picture is about the gap and the cab.
    p.rect(front, front + 14.0, 4.0, trailer_top, BODY)
    p.line([(front + 0.3, trailer_top - 0.5), (front + 13.7, trailer_top - 0.5)], 1.0)
    p.rect(front, front + 14.0, 3.6, 4.0, FRAME)
    landing_gear(p, front + 9.0, 3.6)
    cab_back = back if coe else back - 0.1
    if key & 64:    # roof deflector: a plate raked up from the roof's front
        p.poly([(cab_back - 5.0, roof), (cab_back - 0.6, trailer_top - 0.3), (cab_back - 0.2, trailer_top - 0.3),
                (cab_back - 0.2, roof)], PAINT)
    if key & 128:   # full roof fairing: the roof carried up to the trailer's top
        p.poly([(cab_back - 6.0, roof), (cab_back - 3.0, trailer_top - 0.8), (cab_back - 1.2, trailer_top),
                (cab_back, trailer_top), (cab_back, roof)], PAINT)
    if key & 16:    # cab extenders: panels carrying the cab's sides back toward the trailer
        top = trailer_top - 0.2 if key & 128 else roof - 0.2
        p.poly([(cab_back, 4.6), (cab_back, top), (cab_back + 1.4, top), (cab_back + 1.4, 4.6)], NAVY)
    if key & 32:    # side skirts: fairings between the steer and drive wheels
        skirt_from = 3.5 + 2.2 if coe else 8.0 * 0.45 + 2.2
        p.poly([(skirt_from, 1.1), (skirt_from, 3.4), (drives[0] - 2.1, 3.4), (drives[0] - 2.1, 1.1)], NAVY)
    return p


ADD_ONS = (0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176)
TRACTORS = {}
for index, add_ons in enumerate(ADD_ONS):
    TRACTORS[320 + index] = (True, 2 + add_ons)
    TRACTORS[332 + index] = (False, 1 + add_ons)


LOGO = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 520 72" width="520" height="72">
<text x="436" y="42" text-anchor="end" font-family="DejaVu Sans, sans-serif" font-size="38" font-weight="bold" fill="#1b3d5f">Torvane</text>
<rect x="262" y="49" width="174" height="3" fill="#f08a3c"/>
<text x="436" y="67" text-anchor="end" font-family="DejaVu Sans, sans-serif" font-size="11.5" fill="#55636e">Driveline specification and vehicle performance</text>
<g transform="translate(448 4) scale(2)">
<rect x="1" y="1" width="30" height="30" rx="6" fill="#1b3d5f"/>
<rect x="2.5" y="19.5" width="26" height="2.5" fill="#0d1e2f"/>
<path d="M3 20V11.5q0-2 2-2.6L10.5 7v13z" fill="#f08a3c"/>
<rect x="10" y="3.5" width="1.8" height="15" fill="#cfd8dc"/>
<path d="M12 20V6h6l2.6 6.2H26q2 .3 2.2 2.3L28.5 20z" fill="#f08a3c"/>
<path d="M13.5 7.5h3.8l1.9 4.5h-5.7z" fill="#a8cdee"/>
<circle cx="7" cy="22.5" r="3.6" fill="#0d1e2f" stroke="#cfd8dc" stroke-width="1.5"/>
<circle cx="24" cy="22.5" r="3.6" fill="#0d1e2f" stroke="#cfd8dc" stroke-width="1.5"/>
</g>
</svg>
"""
LOGO_ID = 273


# --- the front cover ---------------------------------------------------------
# Three bands of 986 x 425 that make one picture when stacked: the title band,
# then an engine and a tractor-trailer on the right, leaving the left of the
# two lower bands light for the configuration and customer blocks the cover
# prints there.

COVER_W = 986
COVER_H = 425
COVER_IDS = (284, 285, 286)
PALE = "#eef2f5"


def cover_band(body, background=PALE):
    return "\n".join(['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'
                      % (COVER_W, COVER_H, COVER_W, COVER_H),
                      '<rect width="%d" height="%d" fill="%s"/>' % (COVER_W, COVER_H, background)]
                     + body + ["</svg>"]) + "\n"


def cover_title():
    return cover_band([
        '<rect y="330" width="%d" height="95" fill="%s"/>' % (COVER_W, PALE),
        '<rect y="318" width="%d" height="12" fill="%s"/>' % (COVER_W, PAINT),
        '<text x="60" y="170" font-family="DejaVu Sans, sans-serif" font-size="96" font-weight="bold" '
        'fill="#ffffff">Torvane</text>',
        '<text x="64" y="230" font-family="DejaVu Sans, sans-serif" font-size="26" fill="%s">'
        'Driveline specification and vehicle performance</text>' % STEEL,
        '<g transform="translate(790 80) scale(5)">'
        '<rect x="1" y="1" width="30" height="30" rx="6" fill="#0d1e2f"/>'
        '<path d="M3 20V11.5q0-2 2-2.6L10.5 7v13z" fill="%s"/>'
        '<rect x="10" y="3.5" width="1.8" height="15" fill="%s"/>'
        '<path d="M12 20V6h6l2.6 6.2H26q2 .3 2.2 2.3L28.5 20z" fill="%s"/>'
        '<path d="M13.5 7.5h3.8l1.9 4.5h-5.7z" fill="%s"/>'
        '<circle cx="7" cy="22.5" r="3.6" fill="#1b3d5f" stroke="%s" stroke-width="1.5"/>'
        '<circle cx="24" cy="22.5" r="3.6" fill="#1b3d5f" stroke="%s" stroke-width="1.5"/>'
        '</g>' % (PAINT, STEEL, PAINT, GLASS, STEEL, STEEL),
    ], NAVY)


def cover_engine():
    """An inline six seen from the side: block, head, rocker cover, intake,
    turbocharger, flywheel housing and the pulleys in front."""
    ox, oy = 560, 60
    parts = [
        # oil pan and block
        '<path d="M%d %dh300l-20 60h-260z" fill="%s" stroke="%s" stroke-width="3"/>' % (ox + 20, oy + 250, FRAME, INK, ),
        '<rect x="%d" y="%d" width="320" height="150" rx="10" fill="%s" stroke="%s" stroke-width="3"/>'
        % (ox + 10, oy + 100, WELL, INK),
        # cylinder head and rocker cover
        '<rect x="%d" y="%d" width="310" height="45" fill="%s" stroke="%s" stroke-width="3"/>'
        % (ox + 15, oy + 60, STEEL, INK),
        '<rect x="%d" y="%d" width="280" height="38" rx="16" fill="%s" stroke="%s" stroke-width="3"/>'
        % (ox + 30, oy + 24, PAINT, INK),
    ]
    for i in range(6):
        parts.append('<rect x="%d" y="%d" width="30" height="70" rx="6" fill="%s" stroke="%s" stroke-width="2"/>'
                     % (ox + 32 + i * 48, oy + 140, FRAME, INK))
    parts += [
        # flywheel housing at the back (left), pulleys at the front (right)
        '<rect x="%d" y="%d" width="40" height="230" rx="14" fill="%s" stroke="%s" stroke-width="3"/>'
        % (ox - 30, oy + 70, FRAME, INK),
        '<circle cx="%d" cy="%d" r="38" fill="%s" stroke="%s" stroke-width="3"/>' % (ox + 350, oy + 240, CHROME, INK),
        '<circle cx="%d" cy="%d" r="14" fill="%s"/>' % (ox + 350, oy + 240, FRAME),
        '<circle cx="%d" cy="%d" r="24" fill="%s" stroke="%s" stroke-width="3"/>' % (ox + 360, oy + 130, CHROME, INK),
        '<path d="M%d %dL%d %dM%d %dL%d %d" stroke="%s" stroke-width="6"/>'
        % (ox + 360, oy + 106, ox + 350, oy + 202, ox + 384, oy + 130, ox + 388, oy + 240, TIRE),
        # turbocharger and its pipes
        '<circle cx="%d" cy="%d" r="34" fill="%s" stroke="%s" stroke-width="3"/>' % (ox + 40, oy + 40, CHROME, INK),
        '<path d="M%d %dh-60v70" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
        % (ox + 10, oy + 40, STEEL),
    ]
    return cover_band(parts + ['<path d="M0 %dH%d" stroke="%s" stroke-width="2"/>' % (COVER_H - 6, COVER_W, STEEL)])


def cover_vehicle():
    """The line-haul tractor with its van on a road, on the right."""
    inner = VEHICLES[137]().svg().splitlines()[2:-1]
    scale = 0.62
    return cover_band([
        '<rect y="%d" width="%d" height="%d" fill="#d5dce1"/>' % (COVER_H - 80, COVER_W, 80),
        '<path d="M0 %dH%d" stroke="#ffffff" stroke-width="6" stroke-dasharray="40 30"/>'
        % (COVER_H - 40, COVER_W),
        '<g transform="translate(%d %d) scale(%s)">' % (COVER_W - 960 * scale - 20, COVER_H - 240 * scale - 50,
                                                       num(scale)),
    ] + inner + ['</g>'])


COVER_BANDS = (cover_title, cover_engine, cover_vehicle)


def write(path, text):
    # Whole or not at all: a half-written picture would be committed as is.
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(temporary, path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "src", "reports", "printing", "pictures")
    if len(sys.argv) > 1:
        folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "%d.svg" % LOGO_ID), LOGO)
    for picture_id, band in zip(COVER_IDS, COVER_BANDS):
        write(os.path.join(folder, "%d.svg" % picture_id), band())
    for picture_id, draw in sorted(VEHICLES.items()):
        write(os.path.join(folder, "%d.svg" % picture_id), draw().svg())
    for picture_id, (coe, key) in sorted(TRACTORS.items()):
        write(os.path.join(folder, "%d.svg" % picture_id), aero_tractor(coe, key).svg(TRACTOR_W, TRACTOR_H, 4))
    print("%d vehicle pictures, %d tractor pictures, the cover and the logo in %s" % (len(VEHICLES), len(TRACTORS), folder))


if __name__ == "__main__":
    main()
