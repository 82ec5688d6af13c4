#!/usr/bin/env python3
"""Builds the DXCC and Paises reference tables from the country files.

Reads cty.dat and cty.csv (Debian package hamradio-files) and the list of
deleted entities CountryDel.tab (Debian package cqrlog-data), and writes
data/tablas/DXCC.tsv and data/tablas/Paises.tsv. Run it by hand when the
country files change; the build only reads the committed tables.

usage: tools/cty_convert.py [--cty-dat F] [--cty-csv F] [--deleted F]
                            [--master-scp F] [--out DIR]

Paises holds one row per prefix pattern. The look-up scores a call against
the patterns of its first character: a literal character is worth 3 points
and must match, "#" a digit and "@" a letter are worth 1 (a miss stops the
comparison), "*/X" earns 10 when the call ends in "/X". A plain prefix is
therefore its own pattern, and the longest matching prefix wins, as in the
country file. The rows are written so that every call reaching the table
gets what the country file says for it:

- a prefix of cty.dat is a literal pattern with its own zones;
- an exact call (=CALL) that the look-up sees whole (no stroke, or a stroke
  the look-up keeps) is a literal pattern; since a pattern also matches
  longer calls, the call gets two guard rows CALL@ and CALL# that give a
  longer call the entity of its longest prefix again. The look-up takes the
  first of equal scores, so guards come after the exact rows. A call of 7
  characters has no room for guards; a longer one is cut to its first 7
  characters (the cut pattern then also catches calls that begin with the
  same 7 characters);
- an exact call whose stroke the look-up strips (EA1QQQ/P is looked up as
  EA1QQQ, K1QQ/KH6 as KH6) cannot be told from the calls that share its
  look-up text: it is left out, the general rule applies;
- an exact call that gives what its prefix gives anyway is left out;
- the call forms the look-up keeps whole (VP8.../G, FO.../M, SV.../A,
  GM.../S, FR.../T and so on) get "*/X" patterns for their entity;
- a group of prefixes whose rows below them are the same as those of
  another prefix (RC... as RA...) is written as one equivalence row that
  rewrites the call to the other prefix (RC* to RA*).

The tool checks every row against the column widths, and checks the
written table by looking up every prefix and exact call (and MASTER.SCP
when present) in a model of the program's look-up.
"""

import argparse
import csv
import os
import re
import sys
from collections import OrderedDict, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

WIDTH = {"Indicat": 7, "Equiv": 7, "DXCC": 7, "CQ": 14, "Contin": 2,
         "Latitud": 6, "Longitud": 7, "ITU": 14, "NomArea": 22, "Codigo": 3}
PAISES_COLUMNS = ["Indicat", "Equiv", "DXCC", "CQ", "Contin", "Latitud",
                  "Longitud", "ITU", "NomArea", "Codigo"]

# Area names longer than the 22 characters of NomArea.
SHORT_NAMES = {
    "San Felix & San Ambrosio": "San Felix & Ambrosio",
    "Amsterdam & St. Paul Is.": "Amsterdam & St. Paul",
    "Wallis & Futuna Islands": "Wallis & Futuna Is.",
    "San Andres & Providencia": "San Andres & Provid.",
    "United States of America": "United States",
    "Baker & Howland Islands": "Baker & Howland Is.",
    "Palmyra & Jarvis Islands": "Palmyra & Jarvis Is.",
    "Central African Republic": "Central African Rep.",
    "Cocos (Keeling) Islands": "Cocos (Keeling) Is.",
    "Republic of South Sudan": "South Sudan",
    "UK Base Areas on Cyprus": "UK Bases on Cyprus",
    "Tristan da Cunha & Gough": "Tristan da Cunha",
    "Pr. Edward & Marion Is.": "Pr. Edward & Marion",
}

# The call forms the look-up keeps whole, stroke included, and the entity
# (cty.dat primary prefix) each of them names.
SUFFIX_PATTERNS = [
    ("VP8*/G", "VP8/g"),  # South Georgia
    ("VP8*/S", "VP8/s"),  # South Sandwich
    ("FO*/M", "FO/m"),    # Marquesas
    ("FO*/A", "FO/a"),    # Austral
    ("SV*/A", "SV/a"),    # Mount Athos
    ("GM*/S", "*GM/s"),   # Shetland
    ("FR*/G", "FT/g"),    # Glorioso
    ("FR*/J", "FT/j"),    # Juan de Nova
    ("FR*/E", "FT/j"),    # Europa
    ("FR*/T", "FT/t"),    # Tromelin
]

# Exact "calls" of cty.dat that are markers, not calls.
NOT_CALLS = {"VERSION"}


# ---------------------------------------------------------------------------
# Reading the sources

class Entity:
    def __init__(self, name, cq, itu, cont, lat, lon_west, prefix):
        self.name = name
        self.cq = cq
        self.itu = itu
        self.cont = cont
        self.lat = lat
        self.lon = -lon_west  # cty.dat counts longitude positive west
        self.prefix = prefix  # as written, "*" marks a WAE-only entity
        self.items = []
        self.code = None

    @property
    def dxcc_text(self):
        return self.prefix.lstrip("*")


ITEM_RE = re.compile(r"^(=?)([A-Z0-9/]+)((?:\(\d+\)|\[\d+\]|<[^>]*>|\{[A-Z]+\}|~[^~]*~)*)$")


class Item:
    """One prefix or exact call of cty.dat with its own zones."""

    def __init__(self, entity, text):
        m = ITEM_RE.match(text)
        if not m:
            raise SystemExit("cty.dat: cannot read item %r of %s" % (text, entity.name))
        self.entity = entity
        self.exact = m.group(1) == "="
        self.call = m.group(2)
        self.cq = entity.cq
        self.itu = entity.itu
        self.cont = entity.cont
        self.lat = entity.lat
        self.lon = entity.lon
        for mod in re.findall(r"\(\d+\)|\[\d+\]|<[^>]*>|\{[A-Z]+\}|~[^~]*~", m.group(3)):
            if mod[0] == "(":
                self.cq = str(int(mod[1:-1]))
            elif mod[0] == "[":
                self.itu = str(int(mod[1:-1]))
            elif mod[0] == "<":
                lat, lon = mod[1:-1].split("/")
                self.lat = float(lat)
                self.lon = -float(lon)
            elif mod[0] == "{":
                self.cont = mod[1:-1]

    def result(self):
        """What the look-up hands back for this item."""
        e = self.entity
        return (e.dxcc_text, self.cq, self.cont, number_text(self.lat), number_text(self.lon),
                self.itu, area_name(e.name), str(e.code))


def entity_result(e):
    """What the look-up hands back for an entity with its own zones."""
    return (e.dxcc_text, e.cq, e.cont, number_text(e.lat), number_text(e.lon), e.itu, area_name(e.name),
            str(e.code))


def read_cty_dat(path):
    entities = []
    current = None
    pending = ""
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line.strip():
                continue
            if not line[0].isspace():
                fields = [x.strip() for x in line.split(":")]
                current = Entity(fields[0], str(int(fields[1])), str(int(fields[2])), fields[3],
                                 float(fields[4]), float(fields[5]), fields[7])
                entities.append(current)
                pending = ""
                continue
            pending += line.strip()
            if pending.endswith(";"):
                for text in pending[:-1].split(","):
                    if text:
                        current.items.append(Item(current, text))
                pending = ""
    return entities


def read_cty_csv(path):
    codes = {}
    with open(path, encoding="latin-1", newline="") as f:
        for row in csv.reader(f):
            if row:
                codes[row[0]] = (int(row[2]), row[1])
    return codes


def read_deleted(path):
    deleted = OrderedDict()
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split("|")
            code = int(fields[8])
            if code not in deleted:
                deleted[code] = (fields[0].split()[0], fields[1].strip())
    return deleted


def number_text(x):
    """The shortest decimal text of a number, point as separator."""
    s = repr(float(x))
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def area_name(name):
    name = SHORT_NAMES.get(name, name)
    if len(name) > WIDTH["NomArea"]:
        raise SystemExit("area name longer than %d characters: %r (add it to SHORT_NAMES)"
                         % (WIDTH["NomArea"], name))
    return name


# ---------------------------------------------------------------------------
# A model of the program's call-sign rules and look-up

def first_digit(t):
    for i, c in enumerate(t):
        if "0" <= c <= "9":
            return i + 1
    return 0


def last_digit(t):
    for i in range(len(t) - 1, -1, -1):
        if "0" <= t[i] <= "9":
            return i + 1
    return 0


DROPPED_SUFFIXES = {"P", "M", "MM", "MA", "A", "B", "QRP", "QRPP", "J", "AE", "E", "T"}


def prefix_for_dxcc(call):
    t = call.strip(" ")
    if any(not ("A" <= c <= "Z" or "0" <= c <= "9" or c == "/") for c in t):
        return "Error2"
    r = t
    while "/" in r:
        p = r.rfind("/")
        s = r[p + 1:].strip(" ")
        if s in DROPPED_SUFFIXES or (len(s) >= 2 and s.isdigit()):
            r = r[:p]
            continue
        if "/" in r[:p]:
            return "Error3"
        h = r[:p].strip(" ")
        k = r[p + 1:].strip(" ")
        if last_digit(h) == 0:
            r = h
        elif last_digit(k) == 0:
            r = k
        else:
            r = h if len(h) - last_digit(h) <= len(k) - last_digit(k) else k
    u = last_digit(r)
    f = first_digit(r)
    if u == 0 and len(r) == 1:
        return r
    if u == 0:
        if len(r) == 2 and ("AM" <= r <= "AO" or "EA" <= r <= "EH"):
            return "Error4"
        return r[:2]
    if u > f + 1 and f > 1:
        return "Error1"
    if u != 1:
        return r
    if len(r) == 1:
        q = first_digit(t[1:])
        return t[:q] + r
    return r + "0"


def lookup_text(call):
    """The text the look-up scores against Paises, or a failure text."""
    t = call.strip(" ").upper()
    if "/" in t:
        p = t.rfind("/")
        after = t[p + 1:]
        if after in ("MM", "MA"):
            return "ErrorQ"
        x = after[:1]
        whole = ((t[:3] == "VP8" and x in ("G", "S")) or (t[:2] == "FO" and x in ("M", "A"))
                 or (len(after) == 1 and ((t[:2] == "SV" and x == "A") or (t[:2] == "GM" and x == "S")
                                          or t[:2] == "FR")))
        if not whole:
            t = prefix_for_dxcc(t)
            if t == "Error4":
                t = "EA"
            elif t.startswith("Error"):
                return t
    if len(t) == 2 and t[0] in "UR" and "0" <= t[1] <= "9":
        t = "UA" + t[1]
    return t


def score(call, pattern):
    s = call.ljust(16)
    total = 0
    i = 0
    while i < 16:
        pc = pattern[i] if i < len(pattern) else ""
        if pc in ("*", " ", ""):
            break
        cc = s[i]
        if pc == "#":
            if not ("0" <= cc <= "9"):
                return total
            total += 1
        elif pc == "@":
            if not ("A" <= cc <= "Z"):
                return total
            total += 1
        elif pc == "?":
            total += 1
        elif pc == cc:
            total += 3
        else:
            return 0
        i += 1
    if i < 16 and i < len(pattern) and pattern[i] == "*":
        if i + 1 < len(pattern) and pattern[i + 1] == "/":
            x = pattern[i + 2:]
            if "/" in s and s[s.rfind("/") + 1:].strip(" ") == x:
                return total + 10
            return total
        return total + 1
    return total


class Table:
    """The rows of Paises as the look-up scores them.

    A pattern can only score when the text before its first wildcard is
    the beginning of the call, so the rows are indexed by that text."""

    def __init__(self, rows):
        self.by_head = defaultdict(list)
        for n, row in enumerate(rows):
            head = re.split(r"[*#@? ]", row["Indicat"], maxsplit=1)[0]
            self.by_head[head].append((n, row))

    def search(self, s):
        if not s:
            return None
        cands = []
        for n in range(0, min(len(s), 16) + 1):
            cands.extend(self.by_head.get(s[:n], []))
        best, chosen = 0, None
        for n, row in sorted(cands, key=lambda x: x[0]):
            sc = score(s, row["Indicat"])
            if sc > best:
                best, chosen = sc, row
        return chosen

    def lookup(self, call):
        t = lookup_text(call)
        if t.startswith("Error"):
            return t
        for _ in range(16):
            row = self.search(t)
            if row is None:
                return "ErrorP"
            if not row["Equiv"]:
                return result_of(row)
            t = apply_equivalence(t, row["Indicat"], row["Equiv"])
        return "ErrorP"


def result_of(row):
    return tuple(row[c] for c in ("DXCC", "CQ", "Contin", "Latitud", "Longitud", "ITU", "NomArea", "Codigo"))


def apply_equivalence(s, pattern, e):
    w = next((i for i, c in enumerate(e) if c in "*#?@"), -1)
    if w < 0:
        return e
    out = e[:w]
    j = w
    while j < len(e):
        ch = e[j]
        if ch in "#@?":
            pos = pattern.find(ch)
            if 0 <= pos < len(s):
                out += s[pos]
        elif ch == "*":
            if j == len(e) - 1 or e[j + 1] == " ":
                pos = pattern.find("*")
                if pos >= 0:
                    out += s[pos:]
                break
            out += s[j:]
        else:
            out += ch
        j += 1
    return out


# ---------------------------------------------------------------------------
# Building the rows

def make_row(pattern, result):
    dxcc, cq, cont, lat, lon, itu, area, code = result
    return OrderedDict([("Indicat", pattern), ("Equiv", ""), ("DXCC", dxcc), ("CQ", cq), ("Contin", cont),
                        ("Latitud", lat), ("Longitud", lon), ("ITU", itu), ("NomArea", area), ("Codigo", code)])


def longest_prefix(prefixes, text):
    for n in range(min(len(text), 7), 0, -1):
        hit = prefixes.get(text[:n])
        if hit is not None:
            return hit
    return None


def build(entities, stats):
    prefixes = OrderedDict()  # pattern -> result
    for e in entities:
        for it in e.items:
            if it.exact:
                continue
            if len(it.call) > WIDTH["Indicat"]:
                raise SystemExit("prefix longer than the pattern width: %s" % it.call)
            if it.call in prefixes and prefixes[it.call] != it.result():
                raise SystemExit("prefix %s given twice with different data" % it.call)
            prefixes[it.call] = it.result()

    # Exact calls: what the look-up scores for them, and whether that text
    # names this call alone.
    exact = OrderedDict()  # look-up text -> result
    exact_owner = {}
    cut = {}  # cut pattern -> set of results
    for e in entities:
        for it in e.items:
            if not it.exact:
                continue
            stats["exact"] += 1
            if it.call in NOT_CALLS:
                stats["exact_marker"] += 1
                continue
            key = lookup_text(it.call)
            if key.startswith("Error"):
                stats["exact_error"] += 1
                continue
            base = longest_prefix(prefixes, key)
            if key != it.call:
                if base == it.result():
                    stats["exact_stroke_same"] += 1
                else:
                    stats["exact_stroke_dropped"] += 1
                continue
            if base == it.result():
                stats["exact_same"] += 1
                continue
            if len(key) > WIDTH["Indicat"]:
                stats["exact_cut"] += 1
                cut.setdefault(key[:WIDTH["Indicat"]], set()).add(it.result())
                continue
            if key in exact and exact[key] != it.result():
                # A call listed under a DXCC entity and again under one of its
                # WAE-only areas takes the area, which says more.
                if exact_owner[key].code != e.code or not (e.prefix.startswith("*")
                                                          or exact_owner[key].prefix.startswith("*")):
                    raise SystemExit("exact call %s given twice with different data" % key)
                stats["exact_wae_twice"] += 1
                if not e.prefix.startswith("*"):
                    continue
            exact[key] = it.result()
            exact_owner[key] = e

    for pattern, results in cut.items():
        if len(results) > 1 or (pattern in exact and exact[pattern] not in results):
            stats["exact_cut_conflict"] += len(results)
            continue
        if pattern in prefixes and prefixes[pattern] in results:
            continue
        exact[pattern] = next(iter(results))

    primary = []
    for pattern, result in exact.items():
        primary.append(make_row(pattern, result))
    for pattern, result in prefixes.items():
        # A prefix that is also an exact call is reached through the exact
        # row (the call itself) and its guards (longer calls).
        if pattern in exact and len(pattern) < WIDTH["Indicat"]:
            continue
        primary.append(make_row(pattern, result))

    by_dxcc = {e.prefix: e for e in entities}
    suffix_rows = []
    for pattern, entity_prefix in SUFFIX_PATTERNS:
        suffix_rows.append(make_row(pattern, entity_result(by_dxcc[entity_prefix])))

    guards = []
    for pattern, result in exact.items():
        if len(pattern) >= WIDTH["Indicat"]:
            continue
        base = longest_prefix(prefixes, pattern)
        if base is None or base == result:
            continue
        guards.append(make_row(pattern + "@", base))
        guards.append(make_row(pattern + "#", base))
    stats["guards"] = len(guards)
    return primary + suffix_rows + guards, prefixes, exact


def compress(rows, prefixes, stats):
    """Writes a prefix whose rows repeat those of another as an equivalence.

    F* with equivalence G* sends every call that begins with F to the rows
    of G, so it may replace the rows of F when both are rows of their own
    (a literal F outscores every row outside its group) and the rows below
    them, in their order, are the same (and they share their call-area
    digits, so that the rewrite reads naturally). A stroke pattern whose head is
    shorter than F could outscore F, so such an F is left alone."""
    heads = [p.split("*/")[0] for p, _ in SUFFIX_PATTERNS]
    below = defaultdict(list)  # plain prefix -> indexes of the rows it begins
    for i, r in enumerate(rows):
        pat = r["Indicat"]
        for n in range(1, len(pat) + 1):
            part = pat[:n]
            if any(c in part for c in "*#?@"):
                break
            below[part].append(i)
    # Only the prefixes of the country file head a group: an exact call
    # rewritten into another exact call would say nothing to a reader.
    plain = {r["Indicat"] for r in rows if r["Indicat"] in prefixes}

    def usable(p):
        return 2 <= len(p) < WIDTH["Indicat"] and not any(len(h) < len(p) and p.startswith(h) for h in heads)

    classes = OrderedDict()
    for p in sorted(plain, key=lambda x: (len(x), x)):
        if not usable(p):
            continue
        tree = tuple((rows[i]["Indicat"][len(p):], result_of(rows[i])) for i in below[p])
        if len(tree) >= 2:
            # Members keep their call-area digits: RC9 may stand for RA9, not NG5 for NJ0.
            digits = tuple((i, c) for i, c in enumerate(p) if i > 0 and c.isdigit())
            classes.setdefault((len(p), digits, tree), []).append(p)

    replaced = {}

    def owner_of(p):
        return next((p[:n] for n in range(1, len(p) + 1) if p[:n] in replaced), None)

    for members in classes.values():
        live = [m for m in members if owner_of(m) is None]
        if len(live) < 2:
            continue
        target = live[0]
        for m in live[1:]:
            replaced[m] = target
    out = []
    for r in rows:
        p = r["Indicat"]
        owner = owner_of(p)
        if owner is None:
            out.append(r)
        elif p == owner:
            row = OrderedDict(r)
            row["Indicat"] = owner + "*"
            row["Equiv"] = replaced[owner] + "*"
            out.append(row)
    stats["equivalences"] = len(replaced)
    return out


# ---------------------------------------------------------------------------
# Checks

def check_widths(rows):
    for r in rows:
        for c in PAISES_COLUMNS:
            if len(r[c]) > WIDTH[c]:
                raise SystemExit("Paises: %s %r is wider than %d (%s)" % (c, r[c], WIDTH[c], r["Indicat"]))


def intended(prefixes, exact, call):
    """What the country file says for a call, as the look-up sees it."""
    t = lookup_text(call)
    if t.startswith("Error"):
        return t
    if t in exact:
        return exact[t]
    if len(t) > WIDTH["Indicat"] and t[:WIDTH["Indicat"]] in exact:
        return exact[t[:WIDTH["Indicat"]]]
    if "/" in t:
        suffix = t[t.rfind("/") + 1:]
        for pattern, entity_prefix in SUFFIX_PATTERNS:
            head, x = pattern.split("*/")
            if t.startswith(head) and suffix == x:
                return ("suffix", entity_prefix)
    hit = longest_prefix(prefixes, t)
    if hit is None:
        # No prefix covers the call: an exact call it begins with still
        # matches it, as a pattern does.
        hit = longest_prefix(exact, t)
    return hit if hit is not None else "ErrorP"


def verify(rows, prefixes, exact, entities, master):
    table = Table(rows)
    by_dxcc = {e.prefix: e for e in entities}
    probes = set()
    for p in list(prefixes) + list(exact):
        for tail in ("", "A", "1", "QQ", "0QQ", "9ZZ", "A1", "1A"):
            probes.add(p + tail)
    for pattern, _ in SUFFIX_PATTERNS:
        head, x = pattern.split("*/")
        probes.add(head + "5QQQ/" + x)
        probes.add(head + "5QQQ/P")
    probes.update(master)
    bad = 0
    for call in sorted(probes):
        want = intended(prefixes, exact, call)
        got = table.lookup(call)
        if isinstance(want, tuple) and want[0] == "suffix":
            e = by_dxcc[want[1]]
            ok = isinstance(got, tuple) and got[7] == str(e.code) and got[6] == area_name(e.name)
        else:
            ok = got == want or (isinstance(want, str) and isinstance(got, str) and got.startswith(want))
        if not ok:
            bad += 1
            if bad <= 20:
                print("check: %s gives %s, the country file says %s" % (call, got, want), file=sys.stderr)
    if bad:
        raise SystemExit("check failed for %d calls" % bad)
    return len(probes)


# ---------------------------------------------------------------------------

def write_tsv(path, columns, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(columns) + "\n")
        for r in rows:
            f.write("\t".join(v if v != "" else "\\N" for v in (r[c] for c in columns)) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--cty-dat", default="/usr/share/hamradio-files/cty.dat")
    ap.add_argument("--cty-csv", default="/usr/share/hamradio-files/cty.csv")
    ap.add_argument("--deleted", default="/usr/share/cqrlog/ctyfiles/CountryDel.tab")
    ap.add_argument("--master-scp", default="/usr/share/hamradio-files/MASTER.SCP")
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "tablas"))
    args = ap.parse_args()

    entities = read_cty_dat(args.cty_dat)
    codes = read_cty_csv(args.cty_csv)
    for e in entities:
        if e.prefix not in codes:
            raise SystemExit("cty.csv has no entity number for %s (%s)" % (e.prefix, e.name))
        e.code = codes[e.prefix][0]
    deleted = read_deleted(args.deleted)

    # DXCC: current entities from the country file (a DXCC entity before the
    # WAE-only parts that share its number), then the deleted ones.
    dxcc = {}
    for e in sorted(entities, key=lambda x: x.prefix.startswith("*")):
        if e.code not in dxcc:
            dxcc[e.code] = (e.dxcc_text, e.name, "0")
    for code, (prefix, name) in deleted.items():
        if code in dxcc:
            print("deleted entity %d is also current; kept as current" % code, file=sys.stderr)
            continue
        dxcc[code] = (prefix, name, "1")
    dxcc_rows = []
    for code in sorted(dxcc):
        prefix, name, gone = dxcc[code]
        if not 0 <= code <= 600 or len(prefix) > 10 or len(name) > 60:
            raise SystemExit("DXCC entity %d %r %r does not fit the table" % (code, prefix, name))
        dxcc_rows.append({"Codigo": str(code), "PREFIX": prefix, "ENTITY": name, "DELETED": gone})

    stats = defaultdict(int)
    rows, prefixes, exact = build(entities, stats)
    check_widths(rows)
    master = []
    if os.path.exists(args.master_scp):
        with open(args.master_scp, encoding="latin-1") as f:
            master = [l.strip() for l in f if l.strip() and not l.startswith("#")]
    compressed = compress(rows, prefixes, stats)
    check_widths(compressed)
    checked = verify(compressed, prefixes, exact, entities, master)

    write_tsv(os.path.join(args.out, "DXCC.tsv"), ["Codigo", "PREFIX", "ENTITY", "DELETED"], dxcc_rows)
    write_tsv(os.path.join(args.out, "Paises.tsv"), PAISES_COLUMNS, compressed)

    print("DXCC: %d entities (%d deleted)" % (len(dxcc_rows), sum(r["DELETED"] == "1" for r in dxcc_rows)))
    print("Paises: %d rows: %d prefixes, %d exact calls, %d guard rows, %d stroke patterns, %d equivalences"
          % (len(compressed), len(prefixes), len(exact), stats["guards"], len(SUFFIX_PATTERNS),
             stats["equivalences"]))
    print("exact calls of cty.dat: %d" % stats["exact"])
    print("  left out, same as their prefix: %d" % stats["exact_same"])
    print("  left out, look-up strips the stroke, same as the prefix: %d" % stats["exact_stroke_same"])
    print("  left out, look-up strips the stroke, not representable: %d" % stats["exact_stroke_dropped"])
    print("  left out, the look-up refuses the call: %d" % stats["exact_error"])
    print("  left out, not a call: %d" % stats["exact_marker"])
    print("  longer than 7, cut to 7 characters: %d (%d left out in conflicts)"
          % (stats["exact_cut"], stats["exact_cut_conflict"]))
    print("checked %d calls against the country file" % checked)


if __name__ == "__main__":
    main()
