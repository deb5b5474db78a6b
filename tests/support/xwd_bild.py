"""Reads an X window dump (xwd) of a 24- or 32-bit TrueColor screen into a PIL image."""

import struct

from PIL import Image

_KOPF = struct.Struct(">25I")


def lesen(daten: bytes) -> Image.Image:
    felder = _KOPF.unpack_from(daten)
    kopf_laenge, version, _format, _tiefe, breite, hoehe = felder[:6]
    byte_reihenfolge, bits_je_pixel, zeilen_bytes = felder[7], felder[11], felder[12]
    rot_maske, farben = felder[14], felder[19]
    if version != 7 or bits_je_pixel != 32:
        raise ValueError(f"xwd: version {version}, {bits_je_pixel} bits per pixel not supported")
    anfang = kopf_laenge + 12 * farben
    # Pixels are 32-bit words in the dump's byte order; red sits where its mask says.
    roh = "BGRX" if (byte_reihenfolge == 0) == (rot_maske == 0xFF0000) else "RGBX"
    bild = Image.frombytes("RGB", (breite, hoehe), daten[anfang:], "raw", roh, zeilen_bytes, 1)
    return bild.convert("RGB")
