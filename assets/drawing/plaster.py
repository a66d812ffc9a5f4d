"""The window background: an even, light grey, mottled texture like rough plaster.

Value noise at a few scales gives the mottling; its slope, lit from the top left, gives
the grain a little relief. A fixed seed makes every run draw the same wall."""
import random

from PIL import Image, ImageChops, ImageFilter

WIDTH, HEIGHT = 528, 350
MEAN = 208          # light enough for black and grey captions and white fields
MOTTLE = 0.22       # how far the mottling strays from the mean
RELIEF = 0.40       # how strongly the grain's relief shows
MARGIN = 8          # drawn wider than the picture so that the edges have neighbours too

# (cell size in pixels, weight): broad clouds down to single-pixel grit
OCTAVES = [(48, 0.30), (16, 0.30), (6, 0.22), (2, 0.12), (1, 0.06)]


def _noise(rnd, cell, width, height):
    columns, rows = width // cell + 3, height // cell + 3
    cells = Image.frombytes("L", (columns, rows),
                            bytes(rnd.randrange(256) for _ in range(columns * rows)))
    smooth = cells.resize((columns * cell, rows * cell), Image.BICUBIC)
    return smooth.crop((cell, cell, cell + width, cell + height))


def _around_middle(image, factor):
    return image.point(lambda v: round(128 + (v - 128) * factor))


def plaster():
    rnd = random.Random(1251)
    width, height = WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN
    mottle, total = None, 0.0
    for cell, weight in OCTAVES:
        layer = _noise(rnd, cell, width, height)
        total += weight
        mottle = layer if mottle is None else Image.blend(mottle, layer, weight / total)
    height_field = mottle.filter(ImageFilter.GaussianBlur(0.8))
    relief = ImageChops.subtract(ImageChops.offset(height_field, -1, -1),
                                 ImageChops.offset(height_field, 1, 1), offset=128)
    wall = ImageChops.add(_around_middle(mottle, MOTTLE), _around_middle(relief, RELIEF),
                          offset=-128)
    wall = wall.point(lambda v: max(0, min(255, v - 128 + MEAN)))
    return wall.crop((MARGIN, MARGIN, MARGIN + WIDTH, MARGIN + HEIGHT)).convert("RGB")
