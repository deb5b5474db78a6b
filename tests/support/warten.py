"""Waiting for what a program shows, as the tests of every platform wait for it."""

import time


def warten_bis(bedingung, was, geduld=30):
    """Polls until bedingung() returns True, for at most `geduld` seconds (enough for a loaded
    machine); any other result is kept to say, in the failure, what it was."""
    ende = time.monotonic() + geduld
    while True:
        ergebnis = bedingung()
        if ergebnis is True:
            return
        if time.monotonic() > ende:
            raise AssertionError(f"{was}: {ergebnis}")
        time.sleep(0.05)
