#!/usr/bin/env python3
"""Tunes the levels with the playing bot.

For every level it looks for the move limit (on score levels: the target score) at which the
tuned persona (human by default: a player with a person's limits) wins as often as the
difficulty curve asks (see target_rate), then sets the star thresholds from the scores of its
winning plays: one star for any win, two for the median win, three for the top tenth. The final
round also plays every level with greedy, which must win it at least as often. The results go
into tools/levels/tuning.json (moves, stars, both win rates, the target and one winning seed of
the tuned persona per level); design.py reads them back, and the test suite replays every
winning seed with that persona.

    tools/levels/tune.py --bot build/default/tools/bot/petchain-bot --jobs 6   # every level
    tools/levels/tune.py --bot ... --only 21-40 --plays 300 --final 1000
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import design  # noqa: E402

LEVEL_DIR = design.OUT


def target_rate(level):
    """The win rate a level is tuned to (for the tuned persona): a sawtooth that rises in
    difficulty through each area, with a breather after its middle and the area's last level the
    hardest."""
    if level <= 10:
        return 0.95
    position = (level - 1) % design.LEVELS_PER_AREA + 1
    area = design.area(level)
    if position == design.LEVELS_PER_AREA:
        return 0.37
    if position == 11:
        return 0.80  # a breather after the middle of the area
    return max(0.50, 0.86 - 0.30 * (position - 1) / 18 - 0.015 * area)


def read_level(level):
    return json.loads((LEVEL_DIR / ("level_%04d.json" % level)).read_text())


def write_moves(level, moves):
    doc = read_level(level)
    doc["moveLimitObjective"]["moveLimit"] = moves
    design.write_level(level, doc)


def score_target(level):
    return read_level(level).get("scoreObjective", {}).get("targetScore", 0)


def write_score_target(level, target):
    doc = read_level(level)
    doc["scoreObjective"]["targetScore"] = target
    design.write_level(level, doc)


def next_target(target, rate, goal, bounds):
    """Score levels are tuned by their target: a fifth more or less per round while far off, and
    once a target too easy and one too hard are known, halfway between them (a steep level would
    otherwise swing between two targets from round to round). `bounds` keeps the two."""
    gap = goal - rate
    if abs(gap) < 0.04:
        return target
    if gap > 0:
        bounds["hard"] = min(bounds.get("hard", target), target)
    else:
        bounds["easy"] = max(bounds.get("easy", target), target)
    if "hard" in bounds and "easy" in bounds:
        return int(round((bounds["hard"] + bounds["easy"]) / 2, -2))
    factor = 1 + min(0.25, abs(gap) * 0.6)
    return int(round(target / factor if gap > 0 else target * factor, -2))


def run_bot(bot, levels, plays, jobs, seed, persona):
    """Plays the levels; the report's entries of the persona by level."""
    with tempfile.TemporaryDirectory() as folder:
        results = {}
        # The bot takes one range at a time: consecutive runs of levels share one call.
        for first, last in runs(levels):
            subprocess.run([bot, "--level", "%d-%d" % (first, last), "--plays", str(plays), "--jobs", str(jobs),
                            "--seed", str(seed), "--persona", persona, "--report", folder], check=True,
                           stdout=subprocess.DEVNULL)
            report = json.loads((Path(folder) / "report.json").read_text())
            for entry in report["levels"]:
                results[entry["level"]] = entry
        return results


def runs(levels):
    levels = sorted(levels)
    start = previous = levels[0]
    for level in levels[1:]:
        if level != previous + 1:
            yield start, previous
            start = level
        previous = level
    yield start, previous


def next_moves(moves, rate, target):
    """A step towards the target: bigger the further off, never below 5 moves."""
    gap = target - rate
    if abs(gap) < 0.04:
        return moves
    step = max(1, round(abs(gap) * moves * 0.6))
    if rate >= 0.99 and target < 0.95:
        step = max(step, round(moves * 0.15))  # a level won every time says little about how far off it is
    return max(5, min(80, moves + (step if gap > 0 else -step)))


def stars_from(entry, doc):
    s1, s2, s3 = entry["suggestedStarScores"]
    if doc.get("scoreObjective", {}).get("targetScore", 0) > 0:
        s1 = max(s1, doc["scoreObjective"]["targetScore"])
    s1 = max(1, s1)
    s2 = max(s2, s1 + 1)
    s3 = max(s3, s2 + 1)
    # Round to tens so that the thresholds read well on the win dialog, each above the last.
    rounded = []
    for value in (s1, s2, s3):
        tens = max(10, int(round(value / 10.0)) * 10)
        rounded.append(max(tens, rounded[-1] + 10) if rounded else tens)
    return rounded


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bot", required=True, help="the petchain-bot executable")
    parser.add_argument("--only", help="levels N or A-B (default: every designed level)")
    parser.add_argument("--plays", type=int, default=200, help="plays per level while searching")
    parser.add_argument("--final", type=int, default=1000, help="plays per level for the final figures")
    parser.add_argument("--rounds", type=int, default=6, help="search rounds")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--persona", default="human", help="the persona the curve is tuned for (default human)")
    args = parser.parse_args()

    tuning = json.loads(design.TUNING.read_text()) if design.TUNING.exists() else {}
    levels = list(design.parse_range(args.only) if args.only else range(1, design.LAST_LEVEL + 1))
    levels = [level for level in levels if (LEVEL_DIR / ("level_%04d.json" % level)).exists()]
    moves = {level: read_level(level)["moveLimitObjective"]["moveLimit"] for level in levels}

    pending = list(levels)
    bounds = {level: {} for level in levels}
    for round_number in range(args.rounds):
        if not pending:
            break
        results = run_bot(args.bot, pending, args.plays, args.jobs, 1 + 100000 * round_number, args.persona)
        still = []
        for level in pending:
            rate = results[level]["winRate"]
            if score_target(level) > 0:
                target = score_target(level)
                proposal = next_target(target, rate, target_rate(level), bounds[level])
                print("round %d level %3d target %6d won %5.1f %% (target %2.0f %%)%s" %
                      (round_number + 1, level, target, 100 * rate, 100 * target_rate(level),
                       "" if proposal == target else " -> %d" % proposal), flush=True)
                if proposal != target:
                    write_score_target(level, proposal)
                    still.append(level)
                continue
            proposal = next_moves(moves[level], rate, target_rate(level))
            print("round %d level %3d moves %2d won %5.1f %% (target %2.0f %%)%s" %
                  (round_number + 1, level, moves[level], 100 * rate, 100 * target_rate(level),
                   "" if proposal == moves[level] else " -> %d" % proposal), flush=True)
            if proposal != moves[level]:
                moves[level] = proposal
                write_moves(level, proposal)
                still.append(level)
        pending = still

    final = run_bot(args.bot, levels, args.final, args.jobs, 1, args.persona)
    greedy = run_bot(args.bot, levels, args.final, args.jobs, 1, "greedy")
    for level in levels:
        entry = final[level]
        doc = read_level(level)
        stars = stars_from(entry, doc)
        doc["levelMasteryScore1"], doc["levelMasteryScore2"], doc["levelMasteryScore3"] = stars
        design.write_level(level, doc)
        kept = {k: v for k, v in tuning.get(str(level), {}).items() if k == "handMade"}
        tuning[str(level)] = {"moves": moves[level], "stars": stars, "persona": args.persona,
                              "winRate": round(entry["winRate"], 4),
                              "greedyWinRate": round(greedy[level]["winRate"], 4),
                              "target": target_rate(level), "winningSeed": entry["winningSeed"], **kept}
        if greedy[level]["winRate"] < entry["winRate"]:
            print("level %3d: greedy wins %.1f %%, less than %s's %.1f %%" %
                  (level, 100 * greedy[level]["winRate"], args.persona, 100 * entry["winRate"]), flush=True)
        if score_target(level) > 0:
            tuning[str(level)]["targetScore"] = score_target(level)
    design.TUNING.write_text(json.dumps({k: tuning[k] for k in sorted(tuning, key=int)}, indent=1) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
