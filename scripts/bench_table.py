#!/usr/bin/env python3
"""Turns the benchmark results of scripts/bench.sh into one table: each figure of ours beside its peer."""
import json
import statistics
import sys
from pathlib import Path


def gbench(path):
    """Google Benchmark JSON -> {name: real_time in its unit, as milliseconds or nanoseconds given}."""
    data = json.loads(Path(path).read_text())
    return {b["name"]: b for b in data["benchmarks"] if b.get("run_type", "iteration") == "iteration"}


def probe(path):
    """Lines "mode key=value ..." -> {mode: {key: [values]}}."""
    result = {}
    for line in Path(path).read_text().splitlines():
        parts = line.split()
        if not parts or "=" not in line:
            continue
        values = result.setdefault(parts[0], {})
        for item in parts[1:]:
            key, _, value = item.partition("=")
            values.setdefault(key, []).append(float(value))
    return result


def fmt(value, unit):
    if unit == "ns" and value >= 1000:
        return f"{value / 1000:.1f} µs"
    if unit == "kib" and value >= 1024:
        return f"{value / 1024:.1f} MiB"
    return f"{value:.0f} {unit}" if value >= 10 else f"{value:.1f} {unit}"


def row(figure, ours, peer, unit, goal=None):
    ratio = ours / peer if peer else float("inf")
    verdict = ""
    if goal is not None:
        verdict = f"goal ≤ {goal}x: " + ("met" if ratio <= goal else "**missed**")
    return f"| {figure} | {fmt(ours, unit)} | {fmt(peer, unit)} | {ratio:.2f}x | {verdict} |"


def main(results):
    results = Path(results)
    lines = ["| figure | ours | peer | ours / peer | goal |", "|---|---:|---:|---:|---|"]

    labels = gbench(results / "bench_labels.json")
    memory = probe(results / "label_memory.txt")
    lines.append(row("10,000 ViewLabels vs QLabels, time", labels["BM_ViewLabels/iterations:5"]["real_time"],
                     labels["BM_PlainQLabels/iterations:5"]["real_time"], "ms", 1.3))
    lines.append(row("10,000 ViewLabels vs QLabels, memory", statistics.median(memory["view"]["labels_rss_kib"]),
                     statistics.median(memory["plain"]["labels_rss_kib"]), "kib", 1.3))

    startup = probe(results / "startup.txt")
    lines.append(row("start-up from main to first frame: MainWindow vs bare QMainWindow",
                     statistics.median(startup["ostrevane"]["startup_ms"]),
                     statistics.median(startup["bare"]["startup_ms"]), "ms", 1.5))
    lines.append(row("start-up from process launch to first frame: MainWindow vs bare QMainWindow",
                     statistics.median(startup["ostrevane"]["launch_ms"]),
                     statistics.median(startup["bare"]["launch_ms"]), "ms", 1.5))
    lines.append(row("peak resident memory at rest: application vs bare window",
                     statistics.median(startup["ostrevane"]["peak_rss_kib"]),
                     statistics.median(startup["bare"]["peak_rss_kib"]), "kib"))

    expr = gbench(results / "bench_expr.json")
    for name, ours in expr.items():
        if not name.startswith("expr_compute/"):
            continue
        peer = expr.get(name.replace("expr_compute/", "expr_muparser/", 1))
        if peer:
            label = name.split("/", 1)[1]
            lines.append(row(f"one-shot expression `{label}`: expr_compute vs muParser", ours["real_time"],
                             peer["real_time"], "ns", 0.1))

    files = gbench(results / "bench_file_list.json")
    peer = files["BM_QListWidgetFill"]["real_time"]
    for name, title in (("BM_FileListRefreshFromEmpty/iterations:5", "file list, 10,000 rows from empty"),
                        ("BM_FileListRefreshSameCount", "file list, refresh at the same count"),
                        ("BM_FileListShrinkTo10/iterations:5", "file list, shrink to 10 rows")):
        if name in files:
            lines.append(row(f"{title} vs QListWidget filled with 10,000", files[name]["real_time"], peer, "ms"))

    meter = gbench(results / "bench_level_meter.json")
    frame_us = 1e6 / 60
    for name, title in (("BM_LevelMeterPushSamples", "level meter, `push_samples` of 8 channels × 1,024 frames"),
                        ("BM_LevelMeterPaint8Channels", "level meter, painting 8 channels")):
        if name in meter:
            lines.append(row(f"{title} vs the budget of one 60 Hz frame", meter[name]["real_time"], frame_us, "µs", 0.1))
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
