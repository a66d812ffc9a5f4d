"""Writes Windows icon (.ico) and cursor (.cur) files holding one uncompressed bitmap.

Neither Pillow nor ImageMagick writes a 4-bit icon or a cursor with a chosen hot spot,
so the few headers are laid out here by hand.
"""
import struct


class Bitmap:
    """An indexed picture: rows of palette indexes, a palette of (r, g, b) and, for each
    pixel, whether it is transparent (the icon's AND mask)."""

    def __init__(self, indexes, palette, transparent):
        self.indexes = indexes
        self.palette = palette
        self.transparent = transparent
        self.width = len(indexes[0])
        self.height = len(indexes)


def _padded(row_bytes):
    return row_bytes + bytes(-len(row_bytes) % 4)


def _pack_row(values, bits):
    """Packs small values into bytes, most significant bits first, as BMP rows go."""
    out = bytearray()
    acc, filled = 0, 0
    for v in values:
        acc = (acc << bits) | v
        filled += bits
        if filled == 8:
            out.append(acc)
            acc, filled = 0, 0
    if filled:
        out.append(acc << (8 - filled))
    return bytes(out)


def _image_data(bitmap, bits):
    size = 1 << bits
    if len(bitmap.palette) > size:
        raise ValueError(f"{len(bitmap.palette)} colours do not fit in {bits} bits")
    palette = list(bitmap.palette) + [(0, 0, 0)] * (size - len(bitmap.palette))
    # Rows go bottom up; a transparent pixel is black in the colour bitmap, as Windows expects.
    xor = b"".join(
        _padded(_pack_row([0 if t else i for i, t in zip(row, mask)], bits))
        for row, mask in zip(reversed(bitmap.indexes), reversed(bitmap.transparent)))
    and_mask = b"".join(
        _padded(_pack_row([1 if t else 0 for t in mask], 1))
        for mask in reversed(bitmap.transparent))
    header = struct.pack("<IiiHHIIiiII", 40, bitmap.width, bitmap.height * 2, 1, bits, 0,
                         len(xor) + len(and_mask), 0, 0, 0, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colours + xor + and_mask


def _write(path, kind, bitmap, bits, plane_field, bit_field):
    data = _image_data(bitmap, bits)
    colour_count = 1 << bits if bits < 8 else 0
    directory = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", bitmap.width % 256, bitmap.height % 256, colour_count, 0,
                        plane_field, bit_field, len(data), len(directory) + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + data)


def write_icon(path, bitmap, bits):
    _write(path, 1, bitmap, bits, 1, bits)


def write_cursor(path, bitmap, bits, hot_spot):
    """A cursor keeps its hot spot where an icon keeps its planes and bit count."""
    x, y = hot_spot
    _write(path, 2, bitmap, bits, x, y)
