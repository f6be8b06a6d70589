#!/usr/bin/env python3
"""The benchmark gate: every figure of a short run (scripts/bench-gate.sh) with a goal must stay within
its bound, the goal itself or, for the few goals not met yet, the figure they stand at (so that they get
no worse), by more than the noise measured between runs of the gate on two cores (MARGIN)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bench_table import figures  # noqa: E402

# How far a ratio moved above its median between runs of the gate on the same tree, two cores, with
# other work on the machine: at most 17 %, once 43 % for a figure far inside its bound; rounded to the
# margin (README, "Benchmark gate").
MARGIN = 0.25

# Goals not met yet, held at the ratio they stand at (the medians of the table and gate runs, rounded
# up): a bound above the goal, so that they get no worse. Lower one when a figure improves; drop it when
# the goal is met.
STANDING = {
    "text button ×1,000 vs stock, first frame": 3.2,
    "checkbox ×1,000 vs the same composition of stock widgets, construction": 1.25,
    "parameter group ×1,000 vs the same composition of stock widgets, construction": 1.3,
    "file list, Clear All until idle, 100,000 entries vs QListView with uniform item sizes": 1.5,
}


def main(results):
    gated = [f for f in figures(results) if f.goal is not None or f.limit is not None]
    if not gated:
        print("benchmark gate: no figures found in", results)
        return 1
    unknown = set(STANDING) - {f.figure for f in gated}
    if unknown:
        print("benchmark gate: standing bounds for figures not measured:", ", ".join(sorted(unknown)))
        return 1
    failed = 0
    print("| figure | ours / peer | bound | verdict |")
    print("|---|---:|---:|---|")
    for figure in gated:
        if figure.limit is not None:
            value, bound, unit = figure.ours, figure.limit * (1 + MARGIN), f" {figure.unit}"
        else:
            value, bound, unit = figure.ratio, STANDING.get(figure.figure, figure.goal) * (1 + MARGIN), "x"
        ok = value <= bound
        failed += not ok
        print(f"| {figure.figure} | {value:.2f}{unit} | {bound:.2f}{unit} | {'passed' if ok else '**FAILED**'} |")
    print(f"benchmark gate: {len(gated) - failed} of {len(gated)} figures within their bounds (margin "
          f"{MARGIN:.0%})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
