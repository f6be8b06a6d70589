#!/usr/bin/env python3
"""The benchmark gate: every figure of a short run (scripts/bench-gate.sh) with a goal must stay within
its bound, the goal itself or, for the few goals not met yet, the figure they stand at (so that they get
no worse), by more than the noise measured between runs of the gate on two cores (MARGIN)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bench_table import figures  # noqa: E402

# How far a ratio moved between runs of the gate on the same tree, two cores, with other work on the
# machine: the largest move seen, rounded up (README, "Benchmark gate").
MARGIN = 0.25

# Goals not met yet, held at the ratio they stand at: a bound above the goal.
STANDING = {
}


def main(results):
    gated = [f for f in figures(results) if f.goal is not None or f.limit is not None]
    if not gated:
        print("benchmark gate: no figures found in", results)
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
