#!/usr/bin/env python3
"""Makes data/tablas/CuadEurTerr.tsv and data/tablas/CuadEurMar.tsv.

Both tables list the squares of the Europe map (HQ71 in the north-west to
LL47 in the south-east) as runs along one row of squares: from Desde
eastwards up to and including Hasta. CuadEurMar holds every square of the
map, land and sea: one run per row. CuadEurTerr holds the squares that
hold land: a square counts when any coastline passes through it or it
lies wholly on land, small islands included.

Source (installed by hand, for example with
`npm install --prefix /tmp/geo world-atlas@2.0.2`):
  world-atlas   land-10m.json: Natural Earth 1:10m land outlines

usage: mkcuadeur.py WORLD_ATLAS_DIR OUTPUT_DIR
"""

import math
import os
import sys

import geodatos

# The Europe map in squares: longitude index (2 degrees from -180) and
# latitude index (1 degree from -90) of its corner squares.
NORTH_WEST = "HQ71"
SOUTH_EAST = "LL47"


def square_indexes(square):
    letters = geodatos.LETTERS
    return letters.index(square[0]) * 10 + int(square[2]), letters.index(square[1]) * 10 + int(square[3])


def square_box(i, j):
    return (-180.0 + 2 * i, -90.0 + j, -180.0 + 2 * (i + 1), -90.0 + j + 1)


def land_squares(world_atlas_dir, cols, rows):
    topology = geodatos.read_topojson(os.path.join(world_atlas_dir, "land-10m.json"))
    arcs = geodatos.decode_arcs(topology)
    area = (*square_box(cols.start, rows.start)[:2], *square_box(cols.stop - 1, rows.stop - 1)[2:])
    rings = []
    for g in topology["objects"]["land"]["geometries"]:
        for polygon in geodatos.polygons(g, arcs):
            if geodatos.boxes_meet(geodatos.bbox(polygon), area):
                rings.extend(polygon)

    rings = geodatos.unwrap(rings)
    land = set()
    # Squares a coastline passes through.
    for ring in rings:
        for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
            i0 = math.floor((min(x1, x2) + 180.0) / 2)
            i1 = math.floor((max(x1, x2) + 180.0) / 2)
            j0 = math.floor(min(y1, y2) + 90.0)
            j1 = math.floor(max(y1, y2) + 90.0)
            for i in range(max(i0, cols.start), min(i1, cols.stop - 1) + 1):
                for j in range(max(j0, rows.start), min(j1, rows.stop - 1) + 1):
                    if (i, j) not in land and geodatos.segment_meets_box(x1, y1, x2, y2, square_box(i, j)):
                        land.add((i, j))
    # Squares wholly on land: their centre lies inside.
    scan = geodatos.ScanLines({"land": rings}, 0.25)
    for j in rows:
        for _, a, b in scan.intervals(-90.0 + j + 0.5):
            first, last = geodatos.columns_between(a, b, -180.0, 2.0)
            for i in range(max(first, cols.start), min(last, cols.stop - 1) + 1):
                land.add((i, j))
    return land


def runs(squares, cols, rows):
    """Runs of consecutive squares per row, north to south, west to east."""
    result = []
    for j in reversed(rows):
        start = None
        for i in list(cols) + [None]:
            inside = i is not None and (i, j) in squares
            if inside and start is None:
                start = i
            elif not inside and start is not None:
                result.append((geodatos.square_name(start, j), geodatos.square_name(previous, j)))
                start = None
            previous = i
    return result


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    world_atlas, output = argv[1:]
    west, north = square_indexes(NORTH_WEST)
    east, south = square_indexes(SOUTH_EAST)
    cols = range(west, east + 1)
    rows = range(south, north + 1)

    land = land_squares(world_atlas, cols, rows)
    everything = {(i, j) for i in cols for j in rows}
    terr = runs(land, cols, rows)
    mar = runs(everything, cols, rows)
    geodatos.write_tsv(os.path.join(output, "CuadEurTerr.tsv"), ["Desde", "Hasta"], terr)
    geodatos.write_tsv(os.path.join(output, "CuadEurMar.tsv"), ["Desde", "Hasta"], mar)
    print(
        "%d of %d squares hold land, in %d runs; %d runs of land and sea"
        % (len(land), len(everything), len(terr), len(mar)),
        file=sys.stderr,
    )


if __name__ == "__main__":
    main(sys.argv)
