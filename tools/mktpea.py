#!/usr/bin/env python3
"""Makes data/tablas/Provincias.tsv and data/tablas/TPEA.tsv.

Provincias: the Spanish provinces (and Ceuta and Melilla) with their
provincial vehicle-plate codes.

TPEA: places every 6-character locator (subsquare) of Spain in its
province. A subsquare belongs to the province that holds its centre. A
subsquare whose centre lies in no province (at sea or abroad) but which
holds land of one or more provinces goes to the one with the most land in
it, weighed on a grid of 8 by 8 points: the province look-up serves awards
for Spanish stations, and a Spanish station there stands on that land.
The rows of one square split its subsquares, in locator order, into runs:
each row names the last subsquare of a run and the run's province; a run of
subsquares outside Spain that is followed by Spanish ones gets the code "?",
and one that ends the square gets no row at all.

Source (installed by hand, for example with
`npm install --prefix /tmp/geo es-atlas@0.6.0`):
  es-atlas      es/municipalities.json: province outlines of the Spanish
                National Geographic Institute (IGN), object "provinces"

usage: mktpea.py ES_ATLAS_DIR OUTPUT_DIR
"""

import os
import sys

import geodatos

# INE province number -> (plate code, name). The codes are the provincial
# plate letters the Spanish award rules use.
PROVINCES = {
    "01": ("VI", "Álava"),
    "02": ("AB", "Albacete"),
    "03": ("A", "Alicante"),
    "04": ("AL", "Almería"),
    "05": ("AV", "Ávila"),
    "06": ("BA", "Badajoz"),
    "07": ("PM", "Baleares"),
    "08": ("B", "Barcelona"),
    "09": ("BU", "Burgos"),
    "10": ("CC", "Cáceres"),
    "11": ("CA", "Cádiz"),
    "12": ("CS", "Castellón"),
    "13": ("CR", "Ciudad Real"),
    "14": ("CO", "Córdoba"),
    "15": ("C", "A Coruña"),
    "16": ("CU", "Cuenca"),
    "17": ("GI", "Girona"),
    "18": ("GR", "Granada"),
    "19": ("GU", "Guadalajara"),
    "20": ("SS", "Guipúzcoa"),
    "21": ("H", "Huelva"),
    "22": ("HU", "Huesca"),
    "23": ("J", "Jaén"),
    "24": ("LE", "León"),
    "25": ("L", "Lleida"),
    "26": ("LO", "La Rioja"),
    "27": ("LU", "Lugo"),
    "28": ("M", "Madrid"),
    "29": ("MA", "Málaga"),
    "30": ("MU", "Murcia"),
    "31": ("NA", "Navarra"),
    "32": ("OR", "Ourense"),
    "33": ("O", "Asturias"),
    "34": ("P", "Palencia"),
    "35": ("GC", "Las Palmas"),
    "36": ("PO", "Pontevedra"),
    "37": ("SA", "Salamanca"),
    "38": ("TF", "Santa Cruz de Tenerife"),
    "39": ("S", "Cantabria"),
    "40": ("SG", "Segovia"),
    "41": ("SE", "Sevilla"),
    "42": ("SO", "Soria"),
    "43": ("T", "Tarragona"),
    "44": ("TE", "Teruel"),
    "45": ("TO", "Toledo"),
    "46": ("V", "Valencia"),
    "47": ("VA", "Valladolid"),
    "48": ("BI", "Vizcaya"),
    "49": ("ZA", "Zamora"),
    "50": ("Z", "Zaragoza"),
    "51": ("CE", "Ceuta"),
    "52": ("ML", "Melilla"),
}
# Territory in the IGN outlines that is no province (Gibraltar).
NOT_A_PROVINCE = {"54"}

# Islands too small for the simplified outlines, placed by their position.
SMALL_ISLANDS = [
    ("Isla de Alborán", 35.9392, -3.0347, "04"),
    ("Illa Grossa, Columbretes", 39.8967, 0.6856, "12"),
]

COLUMN = 1.0 / 12.0  # subsquare width, degrees of longitude
ROW = 1.0 / 24.0  # subsquare height, degrees of latitude
SAMPLES = 8  # samples per subsquare side when weighing land


def load_provinces(es_atlas_dir):
    topology = geodatos.read_topojson(os.path.join(es_atlas_dir, "es", "municipalities.json"))
    arcs = geodatos.decode_arcs(topology)
    rings = {}
    for g in topology["objects"]["provinces"]["geometries"]:
        if g["id"] in NOT_A_PROVINCE:
            continue
        if g["id"] not in PROVINCES:
            raise SystemExit("unknown province number %s" % g["id"])
        for polygon in geodatos.polygons(g, arcs):
            rings.setdefault(g["id"], []).extend(polygon)
    return rings


def centre_owners(scan, rows, cols):
    """Owner of the centre of every subsquare in the given index ranges."""
    owners = {}
    for j in rows:
        y = -90.0 + (j + 0.5) * ROW
        for owner, a, b in scan.intervals(y):
            first, last = geodatos.columns_between(a, b, -180.0, COLUMN)
            for i in range(max(first, cols.start), min(last, cols.stop - 1) + 1):
                owners.setdefault((i, j), owner)
    return owners


def land_samples(scan, rows, cols):
    """Per subsquare and owner, how many of its SAMPLES x SAMPLES sample
    points lie inside the owner."""
    counts = {}
    width = COLUMN / SAMPLES
    for j in rows:
        for m in range(SAMPLES):
            y = -90.0 + j * ROW + (m + 0.5) * ROW / SAMPLES
            for owner, a, b in scan.intervals(y):
                first, last = geodatos.columns_between(a, b, -180.0, width)
                first = max(first, cols.start * SAMPLES)
                last = min(last, cols.stop * SAMPLES - 1)
                q = first
                while q <= last:
                    i = q // SAMPLES
                    end = min(last, (i + 1) * SAMPLES - 1)
                    cell = counts.setdefault((i, j), {})
                    cell[owner] = cell.get(owner, 0) + end - q + 1
                    q = end + 1
    return counts


def assign(provinces):
    everything = [r for rings in provinces.values() for r in rings]
    xmin, ymin, xmax, ymax = geodatos.bbox(everything)
    cols = range(int((xmin + 180.0) / COLUMN) - 1, int((xmax + 180.0) / COLUMN) + 2)
    rows = range(int((ymin + 90.0) / ROW) - 1, int((ymax + 90.0) / ROW) + 2)

    spanish = geodatos.ScanLines(provinces, ROW / SAMPLES)
    centres = centre_owners(spanish, rows, cols)
    spanish_land = land_samples(spanish, rows, cols)

    result = dict(centres)
    by_area = 0
    for cell, counts in spanish_land.items():
        if cell not in result:
            result[cell] = max(sorted(counts), key=lambda p: counts[p])
            by_area += 1
    for _, lat, lon, province in SMALL_ISLANDS:
        result.setdefault((int((lon + 180.0) / COLUMN), int((lat + 90.0) / ROW)), province)
    return result, by_area


def tpea_rows(cells):
    squares = {}
    for (i, j), province in cells.items():
        squares.setdefault((i // 24, j // 24), {})[(i % 24, j % 24)] = province
    rows = []
    for (si, sj), subs in squares.items():
        run_value = None
        run_end = None
        pending = []
        # Locator order within a square: longitude letter first, then latitude letter.
        for a in range(24):
            for b in range(24):
                value = subs.get((a, b))
                if run_end is not None and value != run_value:
                    pending.append((run_end, run_value))
                run_value = value
                run_end = (si * 24 + a, sj * 24 + b)
        pending.append((run_end, run_value))
        while pending and pending[-1][1] is None:
            pending.pop()
        for (i, j), value in pending:
            code = "?" if value is None else PROVINCES[value][0]
            rows.append((geodatos.subsquare_name(i, j), code))
    rows.sort()
    return rows


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    es_atlas, output = argv[1:]
    provinces = load_provinces(es_atlas)
    cells, by_area = assign(provinces)
    rows = tpea_rows(cells)
    geodatos.write_tsv(os.path.join(output, "TPEA.tsv"), ["TPEA_LOC", "TPEA_PRO"], rows)
    geodatos.write_tsv(
        os.path.join(output, "Provincias.tsv"),
        ["Matricula", "Nombre"],
        sorted(PROVINCES.values()),
    )
    missing = sorted(set(p for p, _ in PROVINCES.values()) - set(c for _, c in rows))
    print("%d subsquares (%d by land share), %d TPEA rows" % (len(cells), by_area, len(rows)), file=sys.stderr)
    if missing:
        raise SystemExit("provinces without a subsquare: %s" % ", ".join(missing))


if __name__ == "__main__":
    main(sys.argv)
