#!/usr/bin/env python3
"""Turns the benchmark results of scripts/bench.sh into one table: each figure of ours beside its peer."""
import json
import statistics
import sys
from pathlib import Path


WIDGET_GOALS = {"stock": 1.5, "composition": 1.2}


def gbench(path):
    """Google Benchmark JSON -> {name: real_time in its unit, as milliseconds or nanoseconds given}."""
    data = json.loads(Path(path).read_text())
    result = {b["name"]: b for b in data["benchmarks"] if b.get("run_type", "iteration") == "iteration"}
    # Figures taken several times are read as their median.
    result.update({b["run_name"]: b for b in data["benchmarks"]
                   if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median"})
    return result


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
    if unit == "B" and value >= 10240:
        return f"{value / 1024:.1f} KiB"
    return f"{value:.0f} {unit}" if value >= 10 else f"{value:.1f} {unit}"


class Figure:
    """One figure of ours beside its peer, with its goal: a ratio to the peer, or with `limit` a bound
    of its own in the figure's unit."""

    def __init__(self, figure, ours, peer, unit, goal=None, limit=None):
        self.figure, self.ours, self.peer, self.unit, self.goal, self.limit = figure, ours, peer, unit, goal, limit
        self.ratio = ours / peer if peer else float("inf")

    def met(self):
        if self.limit is not None:
            return self.ours <= self.limit
        return self.goal is None or self.ratio <= self.goal

    def __str__(self):
        verdict = ""
        if self.limit is not None:
            verdict = f"goal ≤ {self.limit} {self.unit}: "
        elif self.goal is not None:
            verdict = f"goal ≤ {self.goal}x: "
        if verdict:
            verdict += "met" if self.met() else "**missed**"
        return (f"| {self.figure} | {fmt(self.ours, self.unit)} | {fmt(self.peer, self.unit)} | {self.ratio:.2f}x "
                f"| {verdict} |")


def row(figure, ours, peer, unit, goal=None):
    return Figure(figure, ours, peer, unit, goal)


def absolute_row(figure, ours, peer, unit, limit):
    """A figure whose goal is a bound of its own rather than a ratio to its peer."""
    return Figure(figure, ours, peer, unit, limit=limit)


def timing(results, name):
    """Real time of a benchmark, whether or not its name carries a fixed iteration count."""
    for key, value in results.items():
        if key == name or key.startswith(name + "/iterations:"):
            return value["real_time"]
    return None


# The file list's goals against the item view with uniform item sizes: filling ≤ 2x, clearing ≤ 1.2x,
# the rest at or below it.
FILE_LIST_FIGURES = {"fill": ("fill through add_files and first frame", 2),
                     "clear_all": ("Clear All until idle", 1.2),
                     "remove_one": ("removing one entry from the middle", 1),
                     "refresh": ("refresh at the same count", 1),
                     "scroll_page": ("one page of scrolling", 1)}


def file_list_rows(files, memory):
    lines = []
    for figure, (title, goal) in FILE_LIST_FIGURES.items():
        for count in (100000, 1000000):
            ours = timing(files, f"file_list_{figure}/ours/{count}")
            uniform = timing(files, f"file_list_{figure}/listview_uniform/{count}")
            if ours is not None and uniform is not None:
                lines.append(row(f"file list, {title}, {count:,} entries vs QListView with uniform item sizes",
                                 ours, uniform, "ms", goal))
            plain = timing(files, f"file_list_{figure}/listview/{count}")
            if ours is not None and plain is not None:
                lines.append(row(f"file list, {title}, {count:,} entries vs QListView as it comes", ours, plain, "ms"))
    if memory and "list" in memory and "listview" in memory:
        lines.append(row("file list, memory per entry with its path, 100,000 entries vs QListView with uniform "
                         "item sizes", statistics.median(memory["list"]["bytes_per_entry"]),
                         statistics.median(memory["listview"]["bytes_per_entry"]), "B", 1.2))
    return lines


def widget_rows(widgets, memory, kinds):
    """Each widget against its stock counterpart (goal 1.5x), or against the same composition of stock
    widgets where it is built from public children (goal 1.2x)."""
    lines = []
    for index, name in kinds.items():
        composition = name.endswith(" vs its composition")
        title = (name.removesuffix(" vs its composition") + " ×1,000 vs the same composition of stock widgets"
                 if composition else f"{name} ×1,000 vs stock")
        goal = WIDGET_GOALS["composition" if composition else "stock"]
        if f"{name} vs its composition" in kinds.values():
            goal = None  # held to its composition instead
        for figure in ("construction", "first_frame", "repaint"):
            ours = timing(widgets, f"{figure}/{name}/ours")
            peer = timing(widgets, f"{figure}/{name}/stock")
            if ours is not None and peer is not None:
                lines.append(row(f"{title}, {figure.replace('_', ' ')}", ours, peer, "ms", goal))
        ours = memory.get((index, "ours"))
        peer = memory.get((index, "stock"))
        if ours and peer:
            lines.append(row(f"{title}, memory per widget", statistics.median(ours), statistics.median(peer), "B",
                             goal))
    return lines


def widget_memory(path):
    """Lines "widget_memory kind=<i> side=<side> bytes_per_widget=<b>" -> {(i, side): [bytes]}."""
    result = {}
    if not path.exists():
        return result
    for line in path.read_text().splitlines():
        fields = dict(item.partition("=")[::2] for item in line.split()[1:])
        if "kind" in fields:
            result.setdefault((int(fields["kind"]), fields["side"]), []).append(float(fields["bytes_per_widget"]))
    return result


def ran(path):
    """Whether a benchmark program wrote results there (a filter that matched none of its benchmarks
    leaves the file empty)."""
    return path.exists() and path.stat().st_size > 0


def figures(results):
    """Every figure whose results are in the folder (the gate runs a few of the programs)."""
    results = Path(results)
    lines = []

    if ran(results / "bench_labels.json"):
        labels = gbench(results / "bench_labels.json")
        memory = probe(results / "label_memory.txt")
        lines.append(row("10,000 ViewLabels vs QLabels, time", labels["BM_ViewLabels/iterations:5"]["real_time"],
                         labels["BM_PlainQLabels/iterations:5"]["real_time"], "ms", 1.3))
        lines.append(row("10,000 ViewLabels vs QLabels, memory",
                         statistics.median(memory["view"]["labels_rss_kib"]),
                         statistics.median(memory["plain"]["labels_rss_kib"]), "kib", 1.3))

    if ran(results / "startup.txt"):
        startup = probe(results / "startup.txt")
        for clock, title in (("launch_ms", "process launch"), ("startup_ms", "main")):
            lines.append(row(f"start-up from {title} to first frame: MainWindow vs a stock window with the same "
                             "content", statistics.median(startup["ostrevane"][clock]),
                             statistics.median(startup["stock"][clock]), "ms",
                             1.1 if clock == "launch_ms" else None))
            lines.append(row(f"start-up from {title} to first frame: MainWindow vs bare QMainWindow",
                             statistics.median(startup["ostrevane"][clock]),
                             statistics.median(startup["bare"][clock]), "ms"))
        lines.append(row("peak resident memory at rest: application vs a stock window with the same content",
                         statistics.median(startup["ostrevane"]["peak_rss_kib"]),
                         statistics.median(startup["stock"]["peak_rss_kib"]), "kib"))

    kinds = {}
    if (results / "widget_kinds.txt").exists():
        for line in (results / "widget_kinds.txt").read_text().splitlines():
            index, _, name = line.partition(" ")
            kinds[int(index)] = name
    if ran(results / "bench_widgets.json"):
        lines += widget_rows(gbench(results / "bench_widgets.json"), widget_memory(results / "widget_memory.txt"),
                             kinds)

    if ran(results / "bench_expr.json"):
        expr = gbench(results / "bench_expr.json")
        for name, ours in expr.items():
            if not name.startswith("expr_compute/"):
                continue
            peer = expr.get(name.replace("expr_compute/", "expr_muparser/", 1))
            if peer:
                label = name.split("/", 1)[1]
                lines.append(row(f"one-shot expression `{label}`: expr_compute vs muParser", ours["real_time"],
                                 peer["real_time"], "ns", 0.1))

    if ran(results / "bench_file_list.json"):
        file_memory = probe(results / "file_list_memory.txt") if (results / "file_list_memory.txt").exists() else {}
        lines += file_list_rows(gbench(results / "bench_file_list.json"), file_memory)

    frame_us = 1e6 / 60
    if ran(results / "bench_level_meter.json"):
        meter = gbench(results / "bench_level_meter.json")
        for name, title in (("BM_LevelMeterPushSamples", "level meter, `push_samples` of 8 channels × 1,024 frames"),
                            ("BM_LevelMeterPaint8Channels", "level meter, painting 8 channels")):
            if name in meter:
                lines.append(row(f"{title} vs the budget of one 60 Hz frame", meter[name]["real_time"], frame_us,
                                 "µs", 0.1))

    if ran(results / "bench_loudness_meter.json"):
        loudness = gbench(results / "bench_loudness_meter.json")
        second_us = 1e6
        for name, title, peer, peer_title, goal in (
                ("BM_LoudnessMeasureOneSecond8Channels", "loudness, measuring 1 s of 8 channels at 48 kHz",
                 second_us, "the second it stands for", 0.01),
                ("BM_LoudnessMeterWidgetOneSecond8Channels",
                 "loudness meter widget, 1 s of 8 channels with its readings", second_us, "the second it stands for",
                 None),
                ("BM_LoudnessMeterPaint", "loudness meter, painting", frame_us, "one 60 Hz frame", 0.1)):
            if name in loudness:
                lines.append(row(f"{title} vs {peer_title}", loudness[name]["real_time"], peer, "µs", goal))
    return lines


def main(results):
    lines = ["| figure | ours | peer | ours / peer | goal |", "|---|---:|---:|---:|---|"]
    lines += [str(figure) for figure in figures(results)]
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
