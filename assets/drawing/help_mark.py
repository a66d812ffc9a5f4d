"""The help picture: a red, shaded question mark with a soft grey shadow on a white square
inside a one-pixel black frame. Drawn eight times larger and scaled down, so that its
edges and shading come out smooth at 32 x 32 (and at 64 x 64 for screens of twice the density)."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SIZE = 32
SCALE = 8


def _shifted(image, dx, dy):
    return ImageChops.offset(image, round(dx * SCALE), round(dy * SCALE))


def _mark_shape(big):
    shape = Image.new("L", (big, big), 0)
    draw = ImageDraw.Draw(shape)
    font = ImageFont.truetype(FONT, 30 * SCALE)
    left, top, right, bottom = draw.textbbox((0, 0), "?", font=font, stroke_width=3)
    # A pixel up and left of the middle: the shadow takes the room on the other side.
    x = (big - (right - left)) / 2 - left - SCALE
    y = (big - (bottom - top)) / 2 - top - SCALE
    draw.text((x, y), "?", font=font, fill=255, stroke_width=3, stroke_fill=255)
    return shape


def _shaded_red(shape, big):
    """Light red at the top going to deep red at the bottom, with a relief lit from the top
    left: the slope of the softened shape brightens the edges facing the light and darkens
    the others."""
    fall = Image.linear_gradient("L").resize((big, big))
    body = Image.composite(Image.new("RGB", (big, big), (150, 0, 0)),
                           Image.new("RGB", (big, big), (255, 70, 60)), fall)
    height = shape.filter(ImageFilter.GaussianBlur(SCALE))
    slope = ImageChops.subtract(_shifted(height, -0.6, -0.6), _shifted(height, 0.6, 0.6),
                                offset=128)
    lit = slope.point(lambda v: min(255, max(0, v - 128) * 3) * 7 // 10)
    unlit = slope.point(lambda v: min(255, max(0, 128 - v) * 3) * 7 // 10)
    body = Image.composite(Image.new("RGB", (big, big), (255, 190, 180)), body, lit)
    return Image.composite(Image.new("RGB", (big, big), (90, 0, 0)), body, unlit)


def help_picture(scale=1):
    """The picture as an RGB image of at most 256 colours' worth of detail, `scale` times
    32 pixels a side for screens of that many pixels a point; the frame keeps to one point."""
    big = SIZE * SCALE
    shape = _mark_shape(big)
    picture = Image.new("RGB", (big, big), (255, 255, 255))
    shadow = _shifted(shape, 1.5, 1.5).filter(ImageFilter.GaussianBlur(1.2 * SCALE))
    picture.paste((110, 110, 110), mask=shadow.point(lambda v: v * 6 // 10))
    picture.paste(_shaded_red(shape, big), mask=shape)
    side = SIZE * scale
    small = picture.resize((side, side), Image.LANCZOS)
    ImageDraw.Draw(small).rectangle((0, 0, side - 1, side - 1), outline=(0, 0, 0), width=scale)
    return small
