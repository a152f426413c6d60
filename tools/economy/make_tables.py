#!/usr/bin/env python3
"""Writes the price and unlock tables (assets/Resources/Economy/Prices.txt, Unlocks.txt) from
the car seed (assets/database/A.tsv).

The figures are the game's own: a car's price grows with its power (the garage's power
figure: top speed and acceleration time) and with its class; part prices are base prices that
the class factors scale. Run from the repository root after changing the cars.
"""
import math

CLASS_FACTORS = {  # class: (silver factor, gold factor)
    "D2": (1.0, 1.0),
    "C": (1.6, 1.5),
    "B": (2.5, 2.2),
    "A": (3.8, 3.2),
    "S": (5.5, 4.5),
}
CAR_CLASS_STEP = {"D2": 1.0, "C": 1.25, "B": 1.6, "A": 2.1, "S": 2.8}

PARTS = {
    # table: [(item name, silver, gold)]
    "rim": [("Tire1", 0, 0)] + [(f"Tire{i}", 1500 + 700 * (i - 2), 8 + 4 * (i - 2)) for i in range(2, 8)],
    "spoiler": [("Spoiler1", 0, 0)] + [(f"Spoiler{i}", 1800 + 900 * (i - 2), 10 + 5 * (i - 2)) for i in range(2, 7)],
    "decal": [("none", 0, 0)] + [(f"Decal{i}", 1000 + 500 * (i - 1), 5 + 3 * (i - 1)) for i in range(1, 8)],
    "interior": [("IntriorColorCost", 1200, 0)],
    "suspension": [("SuspentionCost", 2000, 12)],
    "plate": [("PlateCost", 2500, 15)],
}


def power(top_kmh, accel_time):
    a = (top_kmh / 3.6 - 36.111) * 3.6 * 1.66 + 90.0
    b = 5.0 * int((16.0 - accel_time) * 2.0)
    return a + b


def main():
    lines = open("assets/database/A.tsv", encoding="utf-8").read().splitlines()
    header = lines[0].split("\t")
    col = {name: i for i, name in enumerate(header)}
    out = [
        "# Prices: the game's own figures, made by tools/prices/make_tables.py from the car seed.",
        "# Tab-separated. car: full car name, silver, gold. rim / decal / spoiler / interior /",
        "# suspension / plate: item name, silver, gold (scaled by the car's class). factor: class,",
        "# silver factor, gold factor.",
    ]
    for row in lines[1:]:
        f = row.split("\t")
        name = f[col["d"]] + " " + f[col["e"]]
        cls = f[col["f"]]
        p = power(float(f[col["m"]]), float(f[col["w"]]))
        silver = int(round(((max(p, 120.0) - 100.0) ** 1.6) * 6.0 * CAR_CLASS_STEP[cls] / 500.0)) * 500
        gold = int(math.ceil(silver / 300.0 / 5.0)) * 5
        out.append(f"car\t{name}\t{silver}\t{gold}")
    for table, items in PARTS.items():
        for name, silver, gold in items:
            out.append(f"{table}\t{name}\t{silver}\t{gold}")
    for cls, (sf, gf) in CLASS_FACTORS.items():
        out.append(f"factor\t{cls}\t{sf}\t{gf}")
    with open("assets/Resources/Economy/Prices.txt", "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")
    write_unlocks(lines, col)


MODE_UNLOCKS = [("endless oneWay", 1), ("freeRide oneWay", 2), ("endless twoWay", 3),
                ("dailyBonus", 4), ("timeTrail oneWay", 6), ("freeRide twoWay", 8),
                ("timeTrail twoWay", 10)]
MAP_UNLOCKS = [("map1 night", 2), ("map2 day", 5), ("map2 night", 9), ("map3 day", 12),
               ("map3 night", 16), ("map4 day", 20), ("map4 night", 24)]


def write_unlocks(lines, col):
    """Cars open one per career stage, weakest first; the four weakest are free."""
    cars = []
    for row in lines[1:]:
        f = row.split("\t")
        cars.append((power(float(f[col["m"]]), float(f[col["w"]])), f[col["d"]] + " " + f[col["e"]]))
    cars.sort()
    out = [
        "# Unlock levels by career stage: the game's own, made by tools/economy/make_tables.py.",
        "# Tab-separated: kind (car, gameMode, map, text), name, level. Items not listed are free.",
        "# text lines: kind, the Persian lock text with X where the level goes.",
        "text\tcar\tاین ماشین در مرحله X آزاد می شود",
        "text\tgameMode\tاین حالت بازی در مرحله X آزاد می شود",
        "text\tmap\tاین نقشه در مرحله X آزاد می شود",
    ]
    for i, (_, name) in enumerate(cars):
        if i >= 4:
            out.append(f"car\t{name}\t{i - 1}")
    for name, level in MODE_UNLOCKS:
        out.append(f"gameMode\t{name}\t{level}")
    for name, level in MAP_UNLOCKS:
        out.append(f"map\t{name}\t{level}")
    with open("assets/Resources/Economy/Unlocks.txt", "w", encoding="utf-8") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
