"""The window icon's emblem and the maker's logo: white strokes two pixels wide, drawn
from their parts, with a one-pixel outline found around them afterwards."""

from pixel_doubling import doubled

STROKE, OUTLINE, GROUND = "stroke", "outline", "ground"


def outlined(width, height, is_stroke, thickness=1):
    """Rows of STROKE, OUTLINE and GROUND: the outline is every ground pixel that lies within
    `thickness` pixels of a stroke, corners included, so that diagonals get a closed edge too."""
    strokes = [[is_stroke(x, y) for x in range(width)] for y in range(height)]
    reach = range(-thickness, thickness + 1)

    def touches(x, y):
        return any(strokes[y + dy][x + dx]
                   for dy in reach for dx in reach
                   if 0 <= y + dy < height and 0 <= x + dx < width)

    return [[STROKE if strokes[y][x] else OUTLINE if touches(x, y) else GROUND
             for x in range(width)] for y in range(height)]


def _cut_box(left, top, right, bottom, cut):
    """The corners of a box whose top-left and bottom-right corners are cut off at 45
    degrees, the cuts `cut` long along each side; in pixel-edge coordinates, clockwise."""
    return [(left + cut, top), (right, top), (right, bottom - cut),
            (right - cut, bottom), (left, bottom), (left, top + cut)]


def _rectangle(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def _holds(polygon, x, y):
    """Whether a convex clockwise polygon holds the point, its edges included."""
    corners = list(zip(polygon, polygon[1:] + polygon[:1]))
    return all((bx - ax) * (y - ay) - (by - ay) * (x - ax) >= 0 for (ax, ay), (bx, by) in corners)


def emblem_parts(size):
    """The window emblem laid out on a grid of `size` pixels: the frame as its outer and
    inner outlines, and the bars and the cross as rectangles, all in pixel-edge coordinates.

    The emblem is designed at 32 pixels: strokes two pixels wide, a one-pixel outline and a
    one-pixel margin for it. At other sizes every measure is scaled and rounded to whole
    pixels, so that the strokes stay sharp and of even weight, and the outline and the
    margin never get thinner than a pixel."""
    k = size / 32
    outline = max(1, size // 32)
    stroke = max(1, round(2 * k))
    frame = round(6 * k)           # the frame's outer edge from the picture's edges
    cut = round(5 * k)             # pixels lost at a cut corner, along each side
    # A diagonal's staircase runs three pixels a row at 32 so that it looks as heavy as a
    # two-pixel straight stroke, and never less than a pixel more than a stroke, so that
    # its steps meet edge to edge: the inner cut is shorter by the difference.
    run = max(stroke + 1, round(stroke * 2 ** 0.5))
    inner_cut = cut + run - 2 * stroke
    near, far = frame, size - frame
    middle = (size - stroke) // 2
    inner = (near + stroke, far - stroke)
    return {
        "outline": outline,
        "frame": (_cut_box(near, near, far, far, cut + 1),
                  _cut_box(inner[0], inner[0], inner[1], inner[1], inner_cut + 1)),
        "bars": [
            _rectangle(outline, outline, far, outline + stroke),                   # across the top
            _rectangle(far - stroke, outline, far, far - cut),                     # turning down
            _rectangle(near, near + cut, near + stroke, size - outline),          # running on down
            _rectangle(near, size - outline - stroke, size - outline, size - outline),  # across the bottom
            _rectangle(middle, inner[0], middle + stroke, inner[1]),              # the cross
            _rectangle(inner[0], middle, inner[1], middle + stroke),
        ],
    }


def window_emblem(size=32):
    """A bar across the top turns down at its right end into a frame with two cut corners
    (top left, bottom right) that a cross divides into four panes; the frame's left side
    runs on down into a bar across the bottom. Turned half a turn it is itself, at 32."""
    parts = emblem_parts(size)
    outer, inner = parts["frame"]

    def is_stroke(x, y):
        cx, cy = x + 0.5, y + 0.5
        in_frame = _holds(outer, cx, cy) and not _holds(inner, cx, cy)
        return in_frame or any(_holds(bar, cx, cy) for bar in parts["bars"])

    return outlined(size, size, is_stroke, parts["outline"])


def emblem_svg():
    """The emblem as a scalable picture, drawn from its parts at 32: the outline is a
    black stroke around every part, laid under the white parts."""
    parts = emblem_parts(32)

    def path(polygon):
        return "M" + " ".join(f"{x},{y}" for x, y in polygon) + "Z"

    shapes = (f'<path fill-rule="evenodd" d="{path(parts["frame"][0])} {path(parts["frame"][1])}"/>\n'
              + "".join(f'<path d="{path(bar)}"/>\n' for bar in parts["bars"]))
    width = 2 * parts["outline"]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            f'<g fill="#000" stroke="#000" stroke-width="{width}" stroke-linejoin="miter">\n{shapes}</g>\n'
            f'<g fill="#fff">\n{shapes}</g>\n'
            '</svg>\n')


def open_book(scale=1):
    """28 x 26: the maker's logo, an open book seen from the front, its pages rising from
    the spine to the outer edges. At `scale` 2 the strokes are doubled with their staircase
    steps halved (see pixel_doubling) and outlined anew, two pixels wide: the same point."""
    spine = (13, 14)

    def is_stroke(x, y):
        if x in spine:
            return 4 <= y <= 24
        from_spine = 13 - x if x < spine[0] else x - spine[1]
        if from_spine > 12:
            return False
        page_top = 1 + (12 - from_spine) // 4
        page_bottom = page_top + 19
        if from_spine >= 11:                                   # the outer edge
            return page_top <= y <= page_bottom + 1
        return y in (page_top, page_top + 1, page_bottom, page_bottom + 1)

    if scale == 1:
        return outlined(28, 26, is_stroke)
    strokes = doubled([[is_stroke(x, y) for x in range(28)] for y in range(26)])
    return outlined(56, 52, lambda x, y: strokes[y][x], thickness=2)
