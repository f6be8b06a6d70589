#!/usr/bin/env python3
"""Packs PNG images into one Windows .ico file, each entry stored PNG-compressed.

Usage: pack-ico.py OUTPUT.ico IMAGE.png [IMAGE.png ...]
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data, name):
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"{name}: not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if not (1 <= width <= 256 and 1 <= height <= 256):
        sys.exit(f"{name}: {width}x{height} does not fit an icon entry (1 to 256 pixels)")
    return width, height


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__.strip())
    output, inputs = argv[1], argv[2:]
    images = []
    for name in inputs:
        with open(name, "rb") as f:
            data = f.read()
        images.append((png_size(data, name), data))

    # ICONDIR, then one 16-byte ICONDIRENTRY per image, then the image data in the same order.
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for (width, height), data in images:
        # A size byte of 0 stands for 256.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(output, "wb") as f:
        f.write(header + entries + b"".join(data for _, data in images))


if __name__ == "__main__":
    main(sys.argv)
