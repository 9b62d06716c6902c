#!/usr/bin/env python3
"""Writes the 29 steel profile tables of data/profiles/ from the openly
licensed dimension tables (CSV, one per series).

Usage: make_profile_tables.py <folder with the CSV tables> <output folder>

Series whose rows carry section values (U, T, half I, Z, I) get them computed
here from the dimensions: the straight parts as an exact polygon, each root
fillet and each rounded toe as the spandrel between a quarter circle and its
square (area 0.2146 r^2, centroid 0.2234 r from both faces).
"""

import csv
import math
import os
import sys

SPANDREL_AREA = 1 - math.pi / 4
SPANDREL_ARM = (10 - 3 * math.pi) / (12 - 3 * math.pi)
SPANDREL_OWN = (1 / 3 - math.pi / 16) - (1 / 3) / (12 - 3 * math.pi)


class Section:
    """Area, first and second moments about the origin, in mm units."""

    def __init__(self):
        self.A = self.Sy = self.Sz = self.Jy = self.Jz = 0.0

    def polygon(self, pts, sign=1.0):
        n = len(pts)
        for k in range(n):
            y0, z0 = pts[k]
            y1, z1 = pts[(k + 1) % n]
            c = (y0 * z1 - y1 * z0) * sign
            self.A += c / 2
            self.Sy += (z0 + z1) * c / 6
            self.Sz += (y0 + y1) * c / 6
            self.Jy += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12
            self.Jz += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12

    def spandrel(self, y, z, r, sign=1.0):
        """A spandrel of radius r with its centroid at (y, z); sign -1 removes it."""
        a = SPANDREL_AREA * r * r * sign
        own = SPANDREL_OWN * r ** 4 * sign
        self.A += a
        self.Sy += a * z
        self.Sz += a * y
        self.Jy += a * z * z + own
        self.Jz += a * y * y + own

    def centroidal(self):
        ys, zs = self.Sz / self.A, self.Sy / self.A
        return ys, zs, self.Jy - self.A * zs * zs, self.Jz - self.A * ys * ys


def num(v):
    if v is None or v == "":
        return None
    return float(v)


def fmt(v):
    if isinstance(v, str):
        return '"' + v + '"'
    if abs(v - round(v)) < 1e-9 and abs(v) < 1e9:
        return str(int(round(v)))
    return ("%.6g" % v) if abs(v) < 1e6 else ("%.0f" % v)


def sig(v, digits=4):
    """Rounds a computed value to the digits a section table prints."""
    if v == 0:
        return 0.0
    return float("%.*g" % (digits, v))


def write_table(folder, name, rows):
    with open(os.path.join(folder, name), "w", encoding="cp1252", newline="") as f:
        f.write(str(len(rows)) + "\r\n")
        for row in rows:
            f.write(",".join(fmt(v) for v in row) + "\r\n")


def read_csv(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def rolled_curves(h, b, tf):
    y, z = "a", "a"
    if h / b > 1.2:
        if tf <= 40:
            y, z = "a", "b"
        elif tf <= 80:
            y, z = "b", "c"
    elif tf <= 80:
        y, z = "b", "c"
    if tf > 80:
        y, z = "d", "d"
    return y, z


def i_section_rows(rows):
    out = []
    for r in rows:
        h, b, tw, tf, rr = (num(r[k]) for k in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r_mm"))
        cy, cz = rolled_curves(h, b, tf)
        out.append([r["designation"], h, b, tw, tf, rr, cy, cz])
    return out


def tapered_channel(h, b, s, t, r1, r2, slope):
    """Channel with sloped inner flange faces; t is the thickness at b/2."""
    sec = Section()
    tip = t - slope * (b - b / 2)
    web = t + slope * (b / 2 - s)
    sec.polygon([(0, -h / 2), (b, -h / 2), (b, -h / 2 + tip), (s, -h / 2 + web),
                 (s, h / 2 - web), (b, h / 2 - tip), (b, h / 2), (0, h / 2)])
    for sign in (1, -1):
        sec.spandrel(s + SPANDREL_ARM * r1, sign * (h / 2 - web - SPANDREL_ARM * r1), r1)
        sec.spandrel(b - SPANDREL_ARM * r2, sign * (h / 2 - tip + SPANDREL_ARM * r2), r2, -1)
    return sec


def tapered_i(h, b, s, t, r1, r2, slope):
    """I section with sloped inner flange faces; t is the thickness b/4 from the tip."""
    sec = Section()
    ref = b / 4
    tip = t - slope * (b / 2 - ref)
    web = t + slope * (ref - s / 2)
    pts = [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, -h / 2 + tip), (s / 2, -h / 2 + web),
           (s / 2, h / 2 - web), (b / 2, h / 2 - tip), (b / 2, h / 2), (-b / 2, h / 2),
           (-b / 2, h / 2 - tip), (-s / 2, h / 2 - web), (-s / 2, -h / 2 + web), (-b / 2, -h / 2 + tip)]
    sec.polygon(pts)
    for sy in (1, -1):
        for sz in (1, -1):
            sec.spandrel(sy * (s / 2 + SPANDREL_ARM * r1), sz * (h / 2 - web - SPANDREL_ARM * r1), r1)
            sec.spandrel(sy * (b / 2 - SPANDREL_ARM * r2), sz * (h / 2 - tip + SPANDREL_ARM * r2), r2, -1)
    return sec


def tee(h, b, t, r1, r2, r3, slope=0.02):
    """T with its flange on top (z = h is the flange face), web centred. Both
    web faces and the inner flange face slope by 2 %; t is the thickness at
    the middle of the web and of each flange outstand."""
    sec = Section()
    web = h - t
    outstand = b / 2 - t / 2

    def half_web(z):  # z upward from the web tip
        return t / 2 - slope * ((web - z) - web / 2)

    def flange(y):  # y outward from the centre line
        return t + slope * (outstand / 2 - (y - t / 2))

    root = h - flange(t / 2)
    tip = h - flange(b / 2)
    sec.polygon([(-half_web(0), 0), (half_web(0), 0), (half_web(root), root), (b / 2, tip), (b / 2, h),
                 (-b / 2, h), (-b / 2, tip), (-half_web(root), root)])
    for sy in (1, -1):
        sec.spandrel(sy * (half_web(root) + SPANDREL_ARM * r1), root - SPANDREL_ARM * r1, r1)
        sec.spandrel(sy * (b / 2 - SPANDREL_ARM * r2), tip + SPANDREL_ARM * r2, r2, -1)
        sec.spandrel(sy * (half_web(0) - SPANDREL_ARM * r3), SPANDREL_ARM * r3, r3, -1)
    return sec


def half_i(h2, b, tw, tf, r):
    """Half of a rolled I: flange on top (z = h2), half the web below."""
    sec = Section()
    sec.polygon([(-tw / 2, 0), (tw / 2, 0), (tw / 2, h2 - tf), (b / 2, h2 - tf), (b / 2, h2), (-b / 2, h2),
                 (-b / 2, h2 - tf), (-tw / 2, h2 - tf)])
    for sy in (1, -1):
        sec.spandrel(sy * (tw / 2 + SPANDREL_ARM * r), h2 - tf - SPANDREL_ARM * r, r)
    return sec


def zed(h, b, s, t, r1, r2):
    """Z with parallel flanges, centred on the web's middle."""
    sec = Section()
    sec.polygon([(-s / 2, -h / 2), (b - s / 2, -h / 2), (b - s / 2, -h / 2 + t), (s / 2, -h / 2 + t),
                 (s / 2, h / 2), (-(b - s / 2), h / 2), (-(b - s / 2), h / 2 - t), (-s / 2, h / 2 - t)])
    for sgn in (1, -1):
        sec.spandrel(sgn * (s / 2 + SPANDREL_ARM * r1), -sgn * (h / 2 - t - SPANDREL_ARM * r1), r1)
        sec.spandrel(sgn * (b - s / 2 - SPANDREL_ARM * r2), -sgn * (h / 2 - t + SPANDREL_ARM * r2), r2, -1)
    return sec


# Small channels of DIN 1026-1 that the open tables lack: h, b, s, t, r1, r2 [mm].
SMALL_CHANNELS = [
    ("U 30x15", 30, 15, 4, 4.5, 4.5, 2),
    ("U 30", 30, 33, 5, 7, 7, 3.5),
    ("U 40x20", 40, 20, 5, 5.5, 5.5, 2.5),
    ("U 40", 40, 35, 5, 7, 7, 3.5),
    ("U 50x25", 50, 25, 5, 6, 6, 3),
]

# T sections of DIN EN 10055: h = b, t, r1 (root), r2 (flange toe), r3 (web toe) [mm].
TEES = [
    ("T 30", 30, 4, 4, 2, 1),
    ("T 35", 35, 4.5, 4.5, 2.5, 1),
    ("T 40", 40, 5, 5, 2.5, 1),
    ("T 50", 50, 6, 6, 3, 1.5),
    ("T 60", 60, 7, 7, 3.5, 2),
    ("T 70", 70, 8, 8, 4, 2),
    ("T 80", 80, 9, 9, 4.5, 2),
    ("T 100", 100, 11, 11, 5.5, 3),
    ("T 120", 120, 13, 13, 6.5, 3),
    ("T 140", 140, 15, 15, 7.5, 4),
]

CHANNEL_ORDER = ["U 30x15", "U 30", "U 40x20", "U 40", "U 50x25", "U 50", "U 60", "U 65", "U 80", "U 100",
                 "U 120", "U 140", "U 160", "U 180", "U 200", "U 220", "U 240", "U 260", "U 280", "U 300",
                 "U 320", "U 350", "U 380", "U 400"]
I_ORDER = ["I %d" % h for h in (80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400,
                               450, 500, 550, 600)]


def channel_rows(src):
    dims = {name: (h, b, s, t, r1, r2) for (name, h, b, s, t, r1, r2) in SMALL_CHANNELS}
    dims["U 60"] = (60, 30, 6, 6, 6, 3)
    for r in read_csv(src, "upn.csv"):
        dims[r["designation"]] = tuple(num(r[k]) for k in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r1_mm", "r2_mm"))
    out = []
    for name in CHANNEL_ORDER:
        h, b, s, t, r1, r2 = dims[name]
        slope = 0.08 if h <= 300 else 0.05
        sec = tapered_channel(h, b, s, t, r1, r2, slope)
        e, _, Iy, Iz = sec.centroidal()
        A = sec.A / 100
        Iy, Iz, e = Iy / 1e4, Iz / 1e4, e / 10
        aqz = s * (h - t) / 100
        aqy = 2 * b * t / 100 / 1.5
        out.append([name, h, b, s, t, r1, r2, sig(aqz, 3), sig(A, 3), sig(Iy), sig(Iy / (h / 20)), sig(Iz),
                    sig(Iz / (b / 10 - e)), sig(aqy, 3), sig(e, 3)])
    return out


def i_rows(src):
    rows = {r["designation"]: r for r in read_csv(src, "inp.csv")}
    out = []
    for name in I_ORDER:
        r = rows[name]
        h, b, s, t, r1, r2 = (num(r[k]) for k in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r1_mm", "r2_mm"))
        sec = tapered_i(h, b, s, t, r1, r2, 0.14)
        _, _, Iy, Iz = sec.centroidal()
        cy, cz = rolled_curves(h, b, t)
        out.append([name, h, b, s, t, r1, cy, cz, sig(sec.A / 100, 3), sig(Iy / 1e4), sig(Iz / 1e4)])
    return out


def tee_rows():
    out = []
    for (name, h, t, r1, r2, r3) in TEES:
        b = h
        sec = tee(h, b, t, r1, r2, r3)
        _, zs, Iy, Iz = sec.centroidal()
        A, Iy, Iz = sec.A / 100, Iy / 1e4, Iz / 1e4
        e = (h - zs) / 10
        out.append([name, h, b, sig((h - t) * t / 100 / 1.5, 3), sig(b * t / 100 / 1.5, 3), sig(A, 3), sig(Iy, 3),
                    sig(Iy / (h / 10 - e), 3), sig(Iz, 3), sig(Iz / (b / 20), 3), sig(e, 3)])
    return out


def half_rows(src, name):
    out = []
    for r in read_csv(src, name):
        h, b, tw, tf, rr = (num(r[k]) for k in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r_mm"))
        h2 = h / 2
        sec = half_i(h2, b, tw, tf, rr)
        _, zs, Iy, Iz = sec.centroidal()
        A, Iy, Iz = sec.A / 100, Iy / 1e4, Iz / 1e4
        e = (h2 - zs) / 10
        out.append(["1/2 " + r["designation"], h2, b, tw, tf, sig(A), sig(Iy), sig(Iy / (h2 / 10 - e)), sig(Iz),
                    sig(Iz / (b / 20)), sig(e)])
    return out


def z_rows(src):
    out = []
    for r in read_csv(src, "z.csv"):
        h, b, s, t = (num(r[k]) for k in ("h_mm", "b_mm", "tw_mm", "tf_mm"))
        sec = zed(h, b, s, t, t, t / 2)
        _, _, Iy, Iz = sec.centroidal()
        A, Iy, Iz = sec.A / 100, Iy / 1e4, Iz / 1e4
        out.append([r["designation"], h, b, s, t, sig(A, 3), sig(Iy), sig(Iy / (h / 20)), sig(Iz),
                    sig(Iz / ((b - s / 2) / 10))])
    return out


def plain_rows(src, name, keys):
    return [[r["designation"]] + [num(r[k]) for k in keys] for r in read_csv(src, name)]


def main():
    src, dst = sys.argv[1], sys.argv[2]
    os.makedirs(dst, exist_ok=True)
    i_files = [("IPE.dat", "ipe.csv"), ("IPEa.dat", "ipea.csv"), ("IPEo.dat", "ipeo.csv"), ("IPEv.dat", "ipev.csv"),
               ("HEA.dat", "hea.csv"), ("HEAA.dat", "heaa.csv"), ("HEB.dat", "heb.csv"), ("HEM.dat", "hem.csv"),
               ("HD.dat", "hd.csv"), ("HL.dat", "hl.csv"), ("HP.dat", "hp.csv")]
    for out, name in i_files:
        write_table(dst, out, i_section_rows(read_csv(src, name)))
    leg = ("h_mm", "b_mm", "t_mm", "r1_mm", "r2_mm")
    write_table(dst, "Lgleich.dat", plain_rows(src, "l-equal.csv", leg))
    write_table(dst, "Lungleich.dat", plain_rows(src, "l-unequal.csv", leg))
    write_table(dst, "U.dat", channel_rows(src))
    channel = ("h_mm", "b_mm", "tw_mm", "tf_mm", "r_mm")
    write_table(dst, "UAP.dat", plain_rows(src, "uap.csv", channel))
    write_table(dst, "UPE.dat", plain_rows(src, "upe.csv", channel))
    tube = ("h_mm", "b_mm", "t_mm", "ro_mm", "ri_mm")
    write_table(dst, "QROk.dat", plain_rows(src, "shs-cold.csv", tube))
    write_table(dst, "QROw.dat", plain_rows(src, "shs-hot.csv", tube))
    write_table(dst, "RROk.dat", plain_rows(src, "rhs-cold.csv", tube))
    write_table(dst, "RROw.dat", plain_rows(src, "rhs-hot.csv", tube))
    write_table(dst, "ROk.dat", plain_rows(src, "chs.csv", ("D_mm", "t_mm")))
    write_table(dst, "ROw.dat", plain_rows(src, "chs.csv", ("D_mm", "t_mm")))
    write_table(dst, "T.dat", tee_rows())
    for out, name in (("IPEhalb.dat", "ipe.csv"), ("HEAhalb.dat", "hea.csv"), ("HEBhalb.dat", "heb.csv"),
                      ("HEMhalb.dat", "hem.csv")):
        write_table(dst, out, half_rows(src, name))
    write_table(dst, "Z.dat", z_rows(src))
    write_table(dst, "I.dat", i_rows(src))


if __name__ == "__main__":
    main()
