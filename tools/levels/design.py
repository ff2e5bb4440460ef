#!/usr/bin/env python3
"""The game's levels, from one design table.

Every level from 7 to 180 is written from its row in LEVELS below: the objective, the board's
shape, the obstacles and how many of them. The boards are laid out from the level number, so
the same table always gives the same files. Levels 1 to 6 are hand-made and left alone.

    tools/levels/design.py                 # writes Resources/JSON/level_0007.json .. level_0180.json
    tools/levels/design.py --only 31-40    # just these
    tools/levels/design.py --check build/default/tools/lint/petchain-lint   # and list their traps

Move limits and star thresholds start from rough guesses here; tools/levels/tune.py sets them from
the playing bot's results and writes them into tools/levels/tuning.json, which this script reads
back, so re-running the design keeps the tuned numbers.
"""

import argparse
import functools
import json
import random
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "Resources" / "JSON"
TUNING = Path(__file__).resolve().parent / "tuning.json"

W, H = 7, 9
LEVELS_PER_AREA = 20
FIRST_DESIGNED = 7
LAST_LEVEL = 180

# Board shapes: '.' a plain cell, ' ' no cell, 'W' a wall cell (falls pass over it).
# Every shape gives each cell a way down to the bottom row, by a fall, a diagonal slide or a portal,
# so that no diamond can come to rest where it never leaves (the linter's trap check).
SHAPES = {
    "rect": ["......."] * 9,
    "notched": [" ..... "] + ["......."] * 7 + [" ..... "],
    "octagon": ["  ...  ", " ..... "] + ["......."] * 5 + [" ..... ", "  ...  "],
    "hourglass": [".......", ".......", " ..... ", "  ...  ", "  ...  ", " ..... ", ".......", ".......", "......."],
    "ring": [".......", ".......", "..   ..", "..   ..", "..   ..", ".......", ".......", ".......", "......."],
    "pillars": [".......", ".......", ".W...W.", ".......", "...W...", ".......", ".W...W.", ".......", "......."],
    "towers": ["... ...", "... ...", "... ...", ".......", ".......", ".......", ".......", "... ...", "... ..."],
    "stairs": [".......", ".......", ".......", ".......", "...... ", ".....  ", "....   ", "...    ", "...    "],
    # The plus's lower wings slide down through the row under them; portals feed its upper wings.
    "plus": ["  ...  ", "  ...  ", ".......", ".......", ".......", ".......", ".......", " ..... ", "  ...  "],
    "bowl": [".......", ".......", ".......", ".......", ".......", ".......", " ..... ", "  ...  ", "   .   "],
    "walls": [".......", ".......", "W.....W", ".......", "..W.W..", ".......", "W.....W", ".......", "......."],
    "split": [".......", ".......", ".......", "...W...", "...W...", "...W...", ".......", ".......", "......."],
    "bridges": [".......", ".......", ".......", ".......", ". . . .", ". . . .", ".......", ".......", "......."],
}

# The shapes a level may use, by the level where each first appears.
SHAPES_FROM = {
    "rect": 1, "notched": 6, "octagon": 8, "pillars": 11, "hourglass": 14, "walls": 16, "bowl": 18,
    "ring": 21, "towers": 22, "plus": 33, "split": 38, "stairs": 44, "bridges": 131,
}

# Shapes whose gaps only portals cross: they always have them (an entry above each gap, its exit
# below). The plus's upper wings are fed by the pairs written out here; the towers' middle column
# gets its portal on the levels that plan portals.
PORTALS_ACROSS_GAPS = {"ring", "bridges"}
SHAPE_PORTALS = {"plus": [((0, 2), (2, 0)), ((0, 4), (2, 6))], "towers": [((2, 2), (3, 3))]}
ALWAYS_PORTALS = PORTALS_ACROSS_GAPS | {"plus"}

# Digging levels scroll their rows in: the rows below the board repeat the shape's rows, so the
# walls go on as the board digs down. Only shapes without holes keep every scrolled row whole.
DIGGING_SHAPES = ["rect", "pillars", "walls", "split"]

# Mechanics in the order the game teaches them: the level that introduces each one.
MECHANICS_FROM = {
    "jelly": 2, "diamonds": 3, "cages": 4, "recipe": 5, "stones": 7, "colours": 10,
    "portals": 21, "digging": 31, "moving": 45, "thickjelly": 60, "changing": 75, "strongstones": 90,
    "strongscarecrows": 105, "bombs": 121, "slime": 130,
}

TUTORIAL_LEVELS = {1, 2, 3, 4, 5, 7, 10, 20, 21, 31, 45, 60, 75, 90, 105, 121, 130}
BOOST_LEVELS = {12: "preBoostSupergems", 19: "preBoostThreeMoves", 24: "preBoostColorSplash"}

# What each level introduced by a mechanic is about; other levels mix what is known.
FEATURED = {
    7: ("score", ["stones"]), 8: ("jelly", ["stones"]), 9: ("diamonds", []), 10: ("score", ["colours"]),
    11: ("cages", ["stones"]), 12: ("jelly", []), 13: ("recipe", ["colours"]), 19: ("diamonds", []),
    20: ("score", []), 21: ("score", ["portals"]), 22: ("diamonds", ["portals"]), 24: ("recipe", []),
    31: ("digging", []), 32: ("digging", ["stones"]), 45: ("score", ["moving"]), 46: ("cages", ["moving"]),
    60: ("jelly", []), 75: ("score", ["changing"]), 76: ("recipe", ["changing"]),
    90: ("score", ["stones"]), 105: ("digging", []), 121: ("score", ["bombs"]),
    122: ("jelly", ["bombs"]), 130: ("score", ["slime"]), 131: ("cages", ["slime"]),
    # Bombs' mud over jelly on this narrow board walled the jelly in for good: no bombs here.
    173: ("jelly", ["portals", "changing", "stones"]),
}

# Levels won too often even with the fewest moves the tuning allows (5) grow their objective
# instead, by this many recipe steps or cage hit points; one won too rarely even with the most
# (80) shrinks it.
HARDER = {13: 1, 39: 1, 158: 2, 169: 2, 159: -1}

# Mechanics that a level of any objective may add; the others are objectives (jelly, diamonds,
# cages, recipe, digging) or make a known obstacle stronger from their level on.
OBSTACLES = ["stones", "colours", "portals", "moving", "changing", "bombs", "slime"]

# The tutorial levels after the hand-made ones: the board's shape, the pieces the steps point at
# (row, column, tile letters, piece code; row 8 is the bottom row) and the steps. A chain step
# highlights its cells, dims and disables the rest, and the finger traces it; a tap step shows a
# message to tap away. Texts are keys of CSV/Tutorial.csv.
GUIDE = "charTutorialPet.png"
TUTORIALS = {
    7: {"shape": "rect", "objective": "score", "mechanics": ["stones"],
        "fixed": [(6, 3, "A", "D"), (7, 2, "X", "G"), (7, 3, "X", "G"), (7, 4, "X", "G")],
        "steps": [("chain", [(7, 2), (7, 3), (7, 4)], [(6, 3)], "tut_7_1"), ("tap", "tut_7_2")]},
    10: {"shape": "rect", "objective": "score", "mechanics": ["colours"],
         "fixed": [(8, 1, "X", "G"), (8, 2, "X", "G"), (8, 3, "X", "*"), (8, 4, "X", "G"), (8, 5, "X", "G")],
         "steps": [("chain", [(8, 1), (8, 2), (8, 3), (8, 4), (8, 5)], [], "tut_10_1"), ("tap", "tut_10_2")]},
    20: {"shape": "rect", "objective": "score", "mechanics": [],
         "fixed": [(8, c, "X", "B") for c in range(7)],
         "steps": [("chain", [(8, c) for c in range(7)], [], "tut_20_1", 7, (3, 4)), ("tap", "tut_20_2")]},
    21: {"shape": "ring", "objective": "score", "mechanics": ["portals"],
         "fixed": [(8, 2, "X", "Y"), (8, 3, "X", "Y"), (8, 4, "X", "Y")],
         "steps": [("tap", "tut_21_1"), ("chain", [(8, 2), (8, 3), (8, 4)], [], "tut_21_2")]},
    31: {"shape": "rect", "objective": "digging", "mechanics": [],
         "fixed": [(7, 3, "X", "D"), (8, 2, "X", "P"), (8, 3, "X", "P"), (8, 4, "X", "P")],
         "steps": [("chain", [(8, 2), (8, 3), (8, 4)], [(7, 3)], "tut_31_1"), ("tap", "tut_31_2")]},
    # One step each where a mechanic first appears: the finger draws a chain that shows it at work.
    45: {"shape": "rect", "objective": "score", "mechanics": ["moving"],
         "fixed": [(8, 2, "X", "G"), (8, 3, "X", "GM"), (8, 4, "X", "G")],
         "steps": [("chain", [(8, 2), (8, 3), (8, 4)], [], "tut_45_1")]},
    60: {"shape": "hourglass", "objective": "jelly", "mechanics": [],
         "fixed": [(8, 2, "J2", "P"), (8, 3, "J3", "P"), (8, 4, "J2", "P")],
         "steps": [("chain", [(8, 2), (8, 3), (8, 4)], [], "tut_60_1")]},
    75: {"shape": "bowl", "objective": "score", "mechanics": ["changing"],
         "fixed": [(6, 3, "X", "@C"), (7, 2, "X", "R"), (7, 3, "X", "R"), (7, 4, "X", "R")],
         "steps": [("chain", [(7, 2), (7, 3), (7, 4)], [(6, 3)], "tut_75_1")]},
    90: {"shape": "plus", "objective": "score", "mechanics": ["stones", "portals"],
         "fixed": [(7, 3, "A", "D3"), (8, 2, "X", "B"), (8, 3, "X", "B"), (8, 4, "X", "B")],
         "steps": [("chain", [(8, 2), (8, 3), (8, 4)], [(7, 3)], "tut_90_1")]},
    105: {"shape": "split", "objective": "digging", "mechanics": [],
          "fixed": [(7, 3, "X", "D2"), (8, 2, "X", "G"), (8, 3, "X", "G"), (8, 4, "X", "G")],
          "steps": [("chain", [(8, 2), (8, 3), (8, 4)], [(7, 3)], "tut_105_1")]},
    121: {"shape": "rect", "objective": "score", "mechanics": ["bombs"],
          "fixed": [], "steps": [("tap", "tut_121_1")]},
    130: {"shape": "rect", "objective": "score", "mechanics": ["slime"],
          "fixed": [(7, 3, "X", "#"), (8, 2, "X", "R"), (8, 3, "X", "R"), (8, 4, "X", "R")],
          "steps": [("chain", [(8, 2), (8, 3), (8, 4)], [(7, 3)], "tut_130_1"), ("tap", "tut_130_2")]},
}

OBJECTIVES = ["score", "jelly", "diamonds", "cages", "recipe", "digging"]
OBJECTIVE_FROM = {"score": 1, "jelly": 2, "diamonds": 3, "cages": 4, "recipe": 5, "digging": 31}
COLOURS = "GRYPB"


def known(table, level):
    return [name for name, first in table.items() if first <= level]


class Board:
    """A visible board of W x H cells plus `extra` rows below it (digging levels), which repeat the
    shape's rows."""

    def __init__(self, shape, extra=0):
        rows = SHAPES[shape] + [SHAPES[shape][i % H] for i in range(extra)]
        self.tiles = [["X" if ch == "." else "W" if ch == "W" else "E" if ch == "E" else "" for ch in row]
                      for row in rows]
        self.pieces = [["@" if t == "X" else " " for t in row] for row in self.tiles]

    @property
    def rows(self):
        return len(self.tiles)

    def plain(self, rows=None):
        """Cells with a plain tile and a random piece, in reading order."""
        rows = range(self.rows) if rows is None else rows
        return [(r, c) for r in rows for c in range(W) if self.tiles[r][c] == "X" and self.pieces[r][c] == "@"]


def place(rng, cells, count):
    cells = list(cells)
    rng.shuffle(cells)
    return sorted(cells[:count])


def difficulty(level):
    """0 at an area's start, 1 at its last level; the first levels are gentle."""
    position = (level - 1) % LEVELS_PER_AREA
    return position / (LEVELS_PER_AREA - 1)


def area(level):
    return (level - 1) // LEVELS_PER_AREA


def choose(level, rng):
    """The objective and the extra mechanics of a level."""
    if level in TUTORIALS:
        return TUTORIALS[level]["objective"], TUTORIALS[level]["mechanics"]
    if level in FEATURED:
        return FEATURED[level]
    objectives = [o for o in OBJECTIVES if OBJECTIVE_FROM[o] <= level]
    objective = objectives[(level * 7 + area(level)) % len(objectives)]
    mechanics = [m for m in known(MECHANICS_FROM, level) if m in OBSTACLES]
    if objective == "digging":
        mechanics = [m for m in mechanics if m != "portals"]  # the rows scroll up through them
    rng.shuffle(mechanics)
    count = min(len(mechanics), 1 + area(level) // 3 + (1 if difficulty(level) > 0.6 else 0))
    # The newest mechanic stays in play for the levels after its introduction.
    newest = max(mechanics, key=lambda m: MECHANICS_FROM[m], default=None)
    picked = mechanics[:count]
    if newest and newest not in picked and level - MECHANICS_FROM[newest] < 15:
        picked = picked[:-1] + [newest] if picked else [newest]
    return objective, picked


def with_portals(shape, mechanics):
    """The mechanics of a level on `shape`: a shape that always has portals adds them."""
    if shape in ALWAYS_PORTALS and "portals" not in mechanics:
        return mechanics + ["portals"]
    if shape not in ALWAYS_PORTALS and shape not in SHAPE_PORTALS:
        return [m for m in mechanics if m != "portals"]
    return mechanics


def shape_choices(level, objective, mechanics, rng):
    """The shapes a level may have, the likeliest first."""
    if objective == "digging":
        shapes = [s for s in DIGGING_SHAPES if SHAPES_FROM[s] <= level]
        start = (level * 3) % len(shapes)
        return shapes[start:] + shapes[:start]
    shapes = [s for s, first in SHAPES_FROM.items() if first <= level]
    start = (level * 5 + 3) % len(shapes)
    shapes = shapes[start:] + shapes[:start]
    if "portals" in mechanics:
        # A shape with portals first; the others (which drop them) when none is fresh.
        portals = [s for s in ("ring", "towers", "plus", "bridges") if SHAPES_FROM[s] <= level]
        start = rng.randrange(len(portals))
        return portals[start:] + portals[:start] + [s for s in shapes if s not in portals]
    return shapes


@functools.lru_cache(maxsize=1)
def plan_levels():
    """The objective, mechanics and shape of every designed level, in order. No two levels in a
    row share a shape, and no two levels share all three (they would play alike): a level takes
    the first of its shapes that keeps both."""
    plans, seen, previous = {}, set(), None
    for level in range(FIRST_DESIGNED, LAST_LEVEL + 1):
        rng = random.Random(1000 + level)
        objective, mechanics = choose(level, rng)
        if level in TUTORIALS:
            shape = TUTORIALS[level]["shape"]
            plans[level] = (objective, with_portals(shape, mechanics), shape)
        else:
            after = TUTORIALS.get(level + 1, {}).get("shape")
            choices = shape_choices(level, objective, mechanics, rng)

            def fits(shape, fresh):
                signature = (objective, shape, tuple(sorted(with_portals(shape, mechanics))))
                return shape not in (previous, after) and (not fresh or signature not in seen)

            shape = next((s for s in choices if fits(s, True)), None) or next(
                (s for s in choices if fits(s, False)), choices[0])
            plans[level] = (objective, with_portals(shape, mechanics), shape)
        objective, mechanics, shape = plans[level]
        seen.add((objective, shape, tuple(sorted(mechanics))))
        previous = shape
    return plans


def add_portals(board, shape):
    """Portal pairs that carry pieces over a gap: an entry above each hole column, its exit below;
    or the shape's own pairs."""
    if shape in SHAPE_PORTALS:
        for (r, c), (exit_r, exit_c) in SHAPE_PORTALS[shape]:
            board.tiles[r][c] = "X>%d,%d" % (exit_c, board.rows - 1 - exit_r)
        return
    for c in range(W):
        column = [board.tiles[r][c] for r in range(H)]
        for r in range(1, H - 1):
            if column[r] == "" and column[r - 1] == "X":
                below = next((b for b in range(r + 1, H) if column[b] == "X"), None)
                if below is None:
                    break
                board.tiles[r - 1][c] = "X>%d,%d" % (c, board.rows - 1 - below)
                break


def add_jelly(board, rng, level, thick):
    cells = board.plain(range(2, H))
    count = min(len(cells), 8 + area(level) * 2 + int(6 * difficulty(level)))
    for r, c in place(rng, cells, count):
        layers = rng.choice([1, 2, 2, 3]) if thick else 1
        board.tiles[r][c] = "J" if layers == 1 else "J%d" % layers


def add_stones(board, rng, level, count, strong):
    for r, c in place(rng, board.plain(range(2, H)), count):
        if board.tiles[r][c].startswith("J"):
            board.pieces[r][c] = "D"
        else:
            board.tiles[r][c] = "A"
            strength = rng.choice([1, 2, 3]) if strong else 1
            board.pieces[r][c] = "D" if strength == 1 else "D%d" % strength


def add_cages(board, rng, level):
    count = min(10, 4 + area(level) + int(3 * difficulty(level)))
    cells = place(rng, board.plain(range(1, H)), count)
    for r, c in cells:
        colour = COLOURS[rng.randrange(5)]
        board.pieces[r][c] = "%s%d" % (colour, rng.choice([3, 4, 4, 5]) + HARDER.get(level, 0))
    return len(cells)


def add_pieces(board, rng, code, count, rows=range(0, H)):
    for r, c in place(rng, board.plain(rows), count):
        board.pieces[r][c] = code


def add_digging(board, rng, level, strong):
    """Scarecrows in the rows below the visible board, a few in each band of rows."""
    count = 0
    for r in range(H, board.rows):
        if (r - H) % 2 == 1:
            continue
        for c in place(rng, board.plain([r]), rng.choice([1, 2, 2, 3])):
            strength = rng.choice([1, 2, 3]) if strong else 1
            board.pieces[c[0]][c[1]] = "D" if strength == 1 else "D%d" % strength
            count += 1
    return count


def spawn_chance(level, rng):
    """Four colours early on, five once the basics are known; heavier areas keep five."""
    colours = 4 if level < 15 or (difficulty(level) < 0.3 and area(level) < 3) else 5
    chance = {k: 0 for k in COLOURS}
    for k in COLOURS[:colours]:
        chance[k] = 20 if colours == 5 else 25
    return chance


def first_guess_moves(objective, level):
    base = {"score": 20, "jelly": 24, "diamonds": 22, "cages": 22, "recipe": 22, "digging": 28}[objective]
    return base + 2 * area(level) // 3


def boosts_for(level):
    if level in BOOST_LEVELS:
        return {key: {"enabled": int(key == BOOST_LEVELS[level])}
                for key in ("preBoostColorSplash", "preBoostSupergems", "preBoostThreeMoves")}
    introduced = {"preBoostSupergems": 12, "preBoostThreeMoves": 19, "preBoostColorSplash": 24}
    return {key: {"enabled": int(level > first)} for key, first in sorted(introduced.items())}


def design(level, tuning):
    objective, mechanics, shape = plan_levels()[level]
    rng = random.Random(2000 + level)
    depth = 0
    if objective == "digging":
        depth = 6 + 2 * min(4, area(level)) + (2 if difficulty(level) > 0.7 else 0)
    board = Board(shape, depth)
    doc = {}
    extra_rows = board.rows - H
    if "portals" in mechanics:
        add_portals(board, shape)

    target = 0
    if objective == "jelly":
        add_jelly(board, rng, level, level >= MECHANICS_FROM["thickjelly"])
    if objective == "cages":
        target = add_cages(board, rng, level)
    if objective == "digging":
        target = add_digging(board, rng, level, level >= MECHANICS_FROM["strongscarecrows"])
    if "stones" in mechanics:
        strong = level >= MECHANICS_FROM["strongstones"]
        add_stones(board, rng, level, 4 + area(level) + int(4 * difficulty(level)), strong)
    if "colours" in mechanics:
        add_pieces(board, rng, "*", 2)
    if "moving" in mechanics:
        add_pieces(board, rng, "@M", 4 + area(level) // 2, range(2, H))
    if "changing" in mechanics:
        add_pieces(board, rng, "@C", 4 + area(level) // 2)
    if "bombs" in mechanics:
        add_pieces(board, rng, "@B%d" % rng.choice([7, 8, 9]), 2 + int(2 * difficulty(level)), range(0, 5))
    if "slime" in mechanics:
        add_pieces(board, rng, "#", 2 + int(2 * difficulty(level)), range(H - 3, H))
    if objective == "diamonds":
        add_pieces(board, rng, "I", 2, range(0, 1))

    for r, c, tile, piece in TUTORIALS.get(level, {}).get("fixed", []):
        board.tiles[r][c], board.pieces[r][c] = tile, piece

    tuned = tuning.get(str(level), {})
    # Score levels keep their designed move limit: the tuning moves their target instead.
    moves = first_guess_moves(objective, level) if objective == "score" else tuned.get("moves", first_guess_moves(objective, level))
    doc["board"] = {"visibleSize": {"width": W, "height": H}, "tiles": board.tiles, "pieces": board.pieces}
    doc["gemSpawnChance"] = spawn_chance(level, rng)
    doc["moveLimitObjective"] = {"moveLimit": moves}
    if objective == "score":
        target = tuned.get("targetScore", 2000 * moves + 100 * level)
        doc["scoreObjective"] = {"targetScore": target}
    elif objective == "jelly":
        jelly = sum(1 for row in board.tiles for t in row if t.startswith("J"))
        doc["jellyObjective"] = {"jellyToRemove": jelly}
    elif objective == "diamonds":
        count = 3 + area(level) // 3 + (1 if difficulty(level) > 0.6 else 0)
        doc["itemObjective"] = {"numberOfItemsToBringDown": count, "itemMinValue": 1,
                                "itemMaxValue": 2 if area(level) < 4 else 3}
    elif objective == "cages":
        doc["skullObjective"] = {"numberOfSkullPiecesToRemove": target}
    elif objective == "digging":
        doc["diggingObjective"] = {"numberOfRowsUnderVisibleBoard": extra_rows}
    elif objective == "recipe":
        steps = 2 + min(1, area(level) // 3) + HARDER.get(level, 0)
        recipes = []
        colours = [k for k, v in doc["gemSpawnChance"].items() if v > 0]
        for i in range(steps):
            # A step is collected in one move: its count is what one chain (and its beams) can hold.
            count = 4 + (1 if i >= 2 else 0) + (1 if area(level) >= 6 and difficulty(level) > 0.7 else 0)
            recipes.append({"color": colours[(level + 2 * i) % len(colours)], "count": count})
        doc["recipeObjective"] = {"jsonVersion": len(recipes), "recipes": recipes}
    stars = tuned.get("stars", [1000 * moves, 2000 * moves, 3000 * moves])
    doc["levelMasteryScore1"], doc["levelMasteryScore2"], doc["levelMasteryScore3"] = stars
    doc["boosts"] = boosts_for(level)
    return doc, objective, mechanics, shape


def tutorial_doc(level):
    """The tutorial file of a tutorial level, from its steps."""
    steps = []
    for step in TUTORIALS[level]["steps"]:
        if step[0] == "tap":
            steps.append({"hintOverlay": {"tapToContinue": True, "talkingJellyImage": GUIDE,
                                          "talkingJellyText": step[1]}})
            continue
        cells, shown, text = step[1], step[2], step[3]
        mask = [["x"] * W for _ in range(H)]
        for r, c in cells + shown:
            mask[r][c] = " "
        entry = {"disabledGemsArray": ["".join(row) for row in mask],
                 "handPath": [{"x": c, "y": H - 1 - r} for r, c in cells],
                 "hintOverlay": {"talkingJellyImage": GUIDE, "talkingJellyText": text}}
        if len(step) > 4:
            entry["minSnakeLength"] = step[4]
        if len(step) > 5:
            entry["supergemSpawnPosition"] = {"x": step[5][0], "y": step[5][1]}
        steps.append(entry)
    return {"steps": steps}


def write_tutorial(level):
    doc = tutorial_doc(level)
    lines = ["{", ' "steps": [']
    for i, step in enumerate(doc["steps"]):
        lines.append("  {")
        items = list(step.items())
        for j, (key, value) in enumerate(items):
            comma = "," if j + 1 < len(items) else ""
            if key == "disabledGemsArray":
                lines.append('   "disabledGemsArray": [' + ", ".join(json.dumps(row) for row in value) + "]" + comma)
            else:
                lines.append("   %s: %s%s" % (json.dumps(key), json.dumps(value), comma))
        lines.append("  }" + ("," if i + 1 < len(doc["steps"]) else ""))
    lines.append(" ]")
    lines.append("}")
    (OUT / ("tutorial_%04d.json" % level)).write_text("\n".join(lines) + "\n")


def write_level(level, doc):
    """One JSON file, a board row per line so that a level reads like its board."""
    lines = ["{", ' "board": {']
    size = doc["board"]["visibleSize"]
    lines.append('  "visibleSize": {"width": %d, "height": %d},' % (size["width"], size["height"]))
    for key in ("tiles", "pieces"):
        rows = doc["board"][key]
        lines.append('  "%s": [' % key)
        for i, row in enumerate(rows):
            lines.append("   [" + ", ".join(json.dumps(code) for code in row) + "]" + ("," if i + 1 < len(rows) else ""))
        lines.append("  ]" + ("," if key == "tiles" else ""))
    lines.append(" },")
    rest = [(k, v) for k, v in doc.items() if k != "board"]
    for i, (key, value) in enumerate(rest):
        lines.append(" %s: %s%s" % (json.dumps(key), json.dumps(value), "," if i + 1 < len(rest) else ""))
    lines.append("}")
    (OUT / ("level_%04d.json" % level)).write_text("\n".join(lines) + "\n")


def parse_range(text):
    if "-" in text:
        a, b = text.split("-")
        return range(int(a), int(b) + 1)
    return range(int(text), int(text) + 1)


def check_traps(lint, levels):
    """Runs the linter over the written levels and prints every trap it finds (a cell a diamond
    cannot leave, jelly nothing refills, ...); the number of problems found."""
    files = [str(OUT / ("level_%04d.json" % level)) for level in levels]
    run = subprocess.run([lint] + files, capture_output=True, text=True)
    problems = run.stdout.splitlines()
    for line in problems:
        print(line)
    return len(problems)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--only", help="levels N or A-B (default: every designed level)")
    parser.add_argument("--list", action="store_true", help="print each level's objective and mechanics")
    parser.add_argument("--check", metavar="LINT", help="the petchain-lint executable: list the traps of the levels written")
    args = parser.parse_args()
    tuning = json.loads(TUNING.read_text()) if TUNING.exists() else {}
    levels = parse_range(args.only) if args.only else range(FIRST_DESIGNED, LAST_LEVEL + 1)
    for level in levels:
        if level < FIRST_DESIGNED:
            continue
        doc, objective, mechanics, shape = design(level, tuning)
        write_level(level, doc)
        if level in TUTORIALS:
            write_tutorial(level)
        if args.list:
            print("%3d %-9s %-10s %s" % (level, objective, shape, " ".join(mechanics)))
    if args.check and check_traps(args.check, [level for level in levels if level >= FIRST_DESIGNED]):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
