"""Pixel art at twice its size for screens of twice the density: the Scale2x rule. Every
pixel becomes four; a corner of the four takes the colour of the two neighbours it touches
when they agree and the other two do not, so a staircase edge comes out in steps half as big
instead of doubled, and no colour is made up: a palette picture stays one."""


def doubled(rows):
    """Rows of values (colours, palette indexes, markers) at twice the width and height."""
    height, width = len(rows), len(rows[0])

    def at(x, y):
        return rows[min(max(y, 0), height - 1)][min(max(x, 0), width - 1)]

    out = []
    for y in range(height):
        top, bottom = [], []
        for x in range(width):
            p, up, right, left, down = at(x, y), at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            top += [up if left == up and left != down and up != right else p,
                    right if up == right and up != left and right != down else p]
            bottom += [left if down == left and down != right and left != up else p,
                       down if right == down and right != up and down != left else p]
        out += [top, bottom]
    return out
