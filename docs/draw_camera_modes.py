#!/usr/bin/env python3
"""Draws docs/camera_modes.svg: the camera placed in both modes from the same arguments, seen from
above and from the side. Every point is what the library returns: the script runs the example
host (built by the default preset) and reads its output.

    python3 docs/draw_camera_modes.py [build/default/bin/place_camera] > docs/camera_modes.svg
"""
import subprocess
import sys

DIRECTION, PITCH, ANCHOR, DISTANCE = 30, 20, (100, 200, 50), 10

PANEL_W, PANEL_H, MARGIN = 330, 250, 48
X_RANGE, Y_RANGE, Z_RANGE = (86, 114), (190, 210), (40, 56)
ANCHOR_COLOUR, COMPUTED_COLOUR, SIGHT_COLOUR = "#1f4fa0", "#e08a00", "#333333"


def place(host, mode):
    args = [DIRECTION, PITCH, 0, *ANCHOR, DISTANCE, mode]
    out = subprocess.run([host, *map(str, args)], check=True, capture_output=True, text=True).stdout
    rows = {line.split()[0]: tuple(float(v) for v in line.split()[1:]) for line in out.splitlines()}
    return rows["eye"], rows["target"]


class Panel:
    """One plot: data coordinates (a, b) mapped into a box whose top left corner is (left, top)."""

    def __init__(self, left, top, a_range, b_range, a_name, b_name, title):
        self.left, self.top = left, top
        self.a_range, self.b_range = a_range, b_range
        self.a_name, self.b_name, self.title = a_name, b_name, title
        self.w, self.h = PANEL_W - MARGIN - 12, PANEL_H - MARGIN - 30

    def at(self, a, b):
        (a0, a1), (b0, b1) = self.a_range, self.b_range
        x = self.left + MARGIN + (a - a0) / (a1 - a0) * self.w
        y = self.top + 30 + (1 - (b - b0) / (b1 - b0)) * self.h
        return x, y

    def frame(self):
        x0, y0 = self.left + MARGIN, self.top + 30
        parts = [f'<text x="{x0 + self.w / 2:.1f}" y="{self.top + 20}" class="panel">{self.title}</text>',
                 f'<rect x="{x0}" y="{y0}" width="{self.w}" height="{self.h}" class="box"/>']
        for a in range(int(self.a_range[0]), int(self.a_range[1]) + 1, 4):
            x, _ = self.at(a, self.b_range[0])
            parts.append(f'<line x1="{x:.1f}" y1="{y0}" x2="{x:.1f}" y2="{y0 + self.h}" class="grid"/>')
            parts.append(f'<text x="{x:.1f}" y="{y0 + self.h + 14}" class="tick">{a}</text>')
        for b in range(int(self.b_range[0]), int(self.b_range[1]) + 1, 4):
            _, y = self.at(self.a_range[0], b)
            parts.append(f'<line x1="{x0}" y1="{y:.1f}" x2="{x0 + self.w}" y2="{y:.1f}" class="grid"/>')
            parts.append(f'<text x="{x0 - 5}" y="{y + 4:.1f}" class="tick" text-anchor="end">{b}</text>')
        parts.append(f'<text x="{x0 + self.w / 2:.1f}" y="{y0 + self.h + 32}" class="axis">{self.a_name}</text>')
        parts.append(f'<text x="{self.left + 12}" y="{y0 + self.h / 2:.1f}" class="axis">{self.b_name}</text>')
        return parts

    def point(self, a, b, colour, label, below):
        x, y = self.at(a, b)
        dy = 18 if below else -10
        return [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="{colour}"/>',
                f'<text x="{x:.1f}" y="{y + dy:.1f}" class="label" fill="{colour}">{label}</text>']

    def sight(self, eye, target):
        (x1, y1), (x2, y2) = self.at(*eye), self.at(*target)
        # Stop short of both dots, so the arrow head stays visible beside the target's.
        length = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
        if length > 16:
            ux, uy = (x2 - x1) / length, (y2 - y1) / length
            x1, y1, x2, y2 = x1 + 7 * ux, y1 + 7 * uy, x2 - 8 * ux, y2 - 8 * uy
        return [f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" class="sight" '
                f'marker-end="url(#arrow)"/>']


def draw(host):
    rows = []
    for mode in (0, 1):
        eye, target = place(host, mode)
        anchored, computed = ("eye", "target") if mode == 0 else ("target", "eye")
        rows.append((mode, eye, target, anchored, computed))

    width, height = 2 * PANEL_W + 20, 2 * (PANEL_H + 40) + 50
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}" font-family="DejaVu Sans, Arial, sans-serif">',
           '<defs><marker id="arrow" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" '
           f'orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" fill="{SIGHT_COLOUR}"/></marker></defs>',
           '<style>.title{font-size:15px;font-weight:bold;text-anchor:middle}'
           '.row{font-size:12px;font-weight:bold}.panel{font-size:12px;text-anchor:middle}'
           '.tick{font-size:10px;fill:#555;text-anchor:middle}.axis{font-size:13px;font-style:italic;text-anchor:middle}'
           '.label{font-size:11px;text-anchor:middle;font-weight:bold}.box{fill:#fafafa;stroke:#888}'
           '.grid{stroke:#e2e2e2}.sight{stroke:' + SIGHT_COLOUR + ';stroke-width:1.8}</style>',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{width / 2}" y="22" class="title">quorvane_camera_set({DIRECTION}, {PITCH}, 0, '
           f'{ANCHOR[0]}, {ANCHOR[1]}, {ANCHOR[2]}, {DISTANCE}, mode)</text>',
           f'<text x="{width / 2}" y="40" class="panel">blue: the anchor, orange: the computed point, '
           f'arrow: the line of sight from the eye to the target</text>']
    for i, (mode, eye, target, anchored, computed) in enumerate(rows):
        top = 58 + i * (PANEL_H + 40)
        vertical = "target below the eye: looks down" if mode == 0 else "eye below the target: looks up"
        svg.append(f'<text x="14" y="{top + 14}" class="row">mode {mode}: the anchor is the {anchored}; '
                   f'the {computed} is computed ({vertical})</text>')
        points = {"eye": eye, "target": target}
        views = [Panel(10, top + 16, X_RANGE, Y_RANGE, "x", "y", "from above (x across, y up)"),
                 Panel(10 + PANEL_W + 10, top + 16, X_RANGE, Z_RANGE, "x", "z", "from the side (x across, z up)")]
        for panel, (ia, ib) in zip(views, ((0, 1), (0, 2))):
            svg += panel.frame()
            svg += panel.sight((eye[ia], eye[ib]), (target[ia], target[ib]))
            for name, colour in ((anchored, ANCHOR_COLOUR), (computed, COMPUTED_COLOUR)):
                p = points[name]
                other = points[computed if name == anchored else anchored]
                svg += panel.point(p[ia], p[ib], colour, name, below=p[ib] < other[ib])
    svg.append('</svg>')
    return "\n".join(svg) + "\n"


if __name__ == "__main__":
    sys.stdout.write(draw(sys.argv[1] if len(sys.argv) > 1 else "build/default/bin/place_camera"))
