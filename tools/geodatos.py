"""Shared pieces of the reference-data tools that read map outlines.

Reads TopoJSON files (the form the map packages ship), and rasterises
polygons on a regular longitude/latitude grid with an even-odd scan line, so
that the tools need nothing beyond the Python standard library.
"""

import json
import math


def read_topojson(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def decode_arcs(topology):
    """The arcs of a topology as lists of (lon, lat) points."""
    transform = topology.get("transform")
    arcs = []
    for arc in topology["arcs"]:
        points = []
        if transform:
            (sx, sy), (tx, ty) = transform["scale"], transform["translate"]
            x = y = 0
            for p in arc:
                x += p[0]
                y += p[1]
                points.append((x * sx + tx, y * sy + ty))
        else:
            points = [(p[0], p[1]) for p in arc]
        arcs.append(points)
    return arcs


def _ring(arcs, indexes):
    points = []
    for i in indexes:
        arc = arcs[i] if i >= 0 else arcs[~i][::-1]
        points.extend(arc if not points else arc[1:])
    return points


def polygons(geometry, arcs):
    """The polygons of a TopoJSON geometry, each a list of rings (first the
    outer ring, then its holes), each ring a list of (lon, lat) points."""
    kind = geometry["type"]
    if kind == "Polygon":
        return [[_ring(arcs, r) for r in geometry["arcs"]]]
    if kind == "MultiPolygon":
        return [[_ring(arcs, r) for r in p] for p in geometry["arcs"]]
    if kind == "GeometryCollection":
        result = []
        for g in geometry["geometries"]:
            result.extend(polygons(g, arcs))
        return result
    return []


def unwrap(rings):
    """Rings made continuous across the date line.

    An outline that crosses longitude 180 jumps from +180 to -180 in its
    data; each such ring is unwrapped to continuous longitudes and also given
    copies shifted by 360 degrees either way, so that every part of it lies
    in -180..180 once and scan lines and edge tests need no special case.
    """
    result = []
    for ring in rings:
        points = [ring[0]]
        for x, y in ring[1:]:
            px = points[-1][0]
            while x - px > 180:
                x -= 360
            while px - x > 180:
                x += 360
            points.append((x, y))
        result.append(points)
        xs = [p[0] for p in points]
        if min(xs) < -180 or max(xs) > 180:
            result.append([(x + 360, y) for x, y in points])
            result.append([(x - 360, y) for x, y in points])
    return result


def bbox(rings):
    xs = [p[0] for r in rings for p in r]
    ys = [p[1] for r in rings for p in r]
    return min(xs), min(ys), max(xs), max(ys)


def boxes_meet(a, b):
    return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]


class ScanLines:
    """Even-odd scan lines over the rings of several owners.

    The interior of an owner is where a horizontal line has crossed an odd
    number of that owner's edges; holes and multi-part shapes need no special
    treatment.
    """

    def __init__(self, rings_by_owner, row_height):
        self.row_height = row_height
        self.buckets = {}
        for owner, rings in rings_by_owner.items():
            for ring in rings:
                for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
                    if y1 == y2:
                        continue
                    lo = math.floor(min(y1, y2) / row_height)
                    hi = math.floor(max(y1, y2) / row_height)
                    for k in range(lo, hi + 1):
                        self.buckets.setdefault(k, []).append((owner, x1, y1, x2, y2))

    def intervals(self, y):
        """(owner, x from, x to) of every stretch of the line at latitude y
        inside an owner, west to east."""
        crossings = {}
        for owner, x1, y1, x2, y2 in self.buckets.get(math.floor(y / self.row_height), ()):
            if (y1 > y) != (y2 > y):
                x = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                crossings.setdefault(owner, []).append(x)
        result = []
        for owner, xs in crossings.items():
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                result.append((owner, a, b))
        result.sort(key=lambda t: (t[1], str(t[0])))
        return result


def columns_between(a, b, origin, width):
    """Indexes q of the sample points origin + (q + 0.5) * width that lie
    strictly between a and b."""
    first = math.floor((a - origin) / width - 0.5) + 1
    last = math.ceil((b - origin) / width - 0.5) - 1
    while first <= last and not origin + (first + 0.5) * width > a:
        first += 1
    while last >= first and not origin + (last + 0.5) * width < b:
        last -= 1
    return first, last


def segment_meets_box(x1, y1, x2, y2, box):
    """Whether the segment touches the closed box (Liang-Barsky clipping)."""
    xmin, ymin, xmax, ymax = box
    t0, t1 = 0.0, 1.0
    dx, dy = x2 - x1, y2 - y1
    for p, q in ((-dx, x1 - xmin), (dx, xmax - x1), (-dy, y1 - ymin), (dy, ymax - y1)):
        if p == 0:
            if q < 0:
                return False
        else:
            t = q / p
            if p < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
            if t0 > t1:
                return False
    return True


LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWX"


def square_name(lon_index, lat_index):
    """The square of 2 by 1 degrees numbered from longitude -180 and
    latitude -90."""
    return LETTERS[lon_index // 10] + LETTERS[lat_index // 10] + str(lon_index % 10) + str(lat_index % 10)


def subsquare_name(lon_index, lat_index):
    """The subsquare of 1/12 by 1/24 degrees numbered from longitude -180
    and latitude -90."""
    return square_name(lon_index // 24, lat_index // 24) + LETTERS[lon_index % 24] + LETTERS[lat_index % 24]


def write_tsv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(row) + "\n")
