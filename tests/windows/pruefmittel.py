"""What the Windows tests read from the source tree."""

import re


def copyright_zeile(lizenz):
    """The licence's copyright line: "Copyright (c) YEAR HOLDER"."""
    with open(lizenz, encoding="utf-8") as datei:
        return next(zeile.strip() for zeile in datei if zeile.startswith("Copyright"))


def inhaber(lizenz):
    """Who holds the copyright, as the licence names them."""
    return re.sub(r"^Copyright (\(c\) )?\d{4}(-\d{4})? ", "", copyright_zeile(lizenz))
