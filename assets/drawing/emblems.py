"""The window icon's emblem and the maker's logo: white strokes two pixels wide, drawn
from their parts, with a one-pixel outline found around them afterwards."""

STROKE, OUTLINE, GROUND = "stroke", "outline", "ground"


def outlined(width, height, is_stroke):
    """Rows of STROKE, OUTLINE and GROUND: the outline is every ground pixel that touches a
    stroke, corners included, so that diagonals get a closed edge too."""
    strokes = [[is_stroke(x, y) for x in range(width)] for y in range(height)]

    def touches(x, y):
        return any(strokes[y + dy][x + dx]
                   for dy in (-1, 0, 1) for dx in (-1, 0, 1)
                   if 0 <= y + dy < height and 0 <= x + dx < width)

    return [[STROKE if strokes[y][x] else OUTLINE if touches(x, y) else GROUND
             for x in range(width)] for y in range(height)]


def _in_cut_box(x, y, left, top, right, bottom, cut):
    """Inside the box, less its top-left and bottom-right corners cut off at 45 degrees."""
    return (left <= x <= right and top <= y <= bottom
            and (x - left) + (y - top) >= cut and (right - x) + (bottom - y) >= cut)


def window_emblem():
    """32 x 32: a bar across the top turns down at its right end into a frame with two cut
    corners (top left, bottom right) that a cross divides into four panes; the frame's left
    side runs on down into a bar across the bottom. Turned half a turn it is itself."""
    left, top, right, bottom = 6, 6, 25, 25   # the frame's outer edge
    cut = 5
    # A diagonal's staircase runs three pixels a row so that it looks as heavy as a
    # two-pixel straight stroke.
    inner_cut = cut - 1
    middle_x, middle_y = (left + right) // 2, (top + bottom) // 2

    def is_stroke(x, y):
        inside = _in_cut_box(x, y, left + 2, top + 2, right - 2, bottom - 2, inner_cut)
        frame = _in_cut_box(x, y, left, top, right, bottom, cut) and not inside
        cross = inside and (x in (middle_x, middle_x + 1) or y in (middle_y, middle_y + 1))
        top_bar = 1 <= y <= 2 and 1 <= x <= right
        right_side_up = right - 1 <= x <= right and 1 <= y <= bottom - cut
        left_side_down = left <= x <= left + 1 and top + cut <= y <= 30
        bottom_bar = 29 <= y <= 30 and left <= x <= 30
        return frame or cross or top_bar or right_side_up or left_side_down or bottom_bar

    return outlined(32, 32, is_stroke)


def open_book():
    """28 x 26: the maker's logo, an open book seen from the front, its pages rising from
    the spine to the outer edges."""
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

    return outlined(28, 26, is_stroke)
