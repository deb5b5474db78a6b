#!/usr/bin/python3 -B
"""Makes the program file that is shipped from the one the linker wrote: the same machine code
without its symbols and debug information, but with the name and checksum of the file that
keeps them (.gnu_debuglink), by which a debugger finds them beside it; signed when the builder
names a certificate (auslieferung.py). objcopy would write the time into the file's header:
it writes none, as the linker does. When it fails, OUTPUT.exe is gone and so are the other
files it is shipped with (SHIPPED, the installer).
Usage: programm_ausliefern.py OBJCOPY PROGRAM-debug.exe OUTPUT.exe [SHIPPED...]"""

import os
import shutil
import subprocess
import sys

import auslieferung


def ausliefern(objcopy, mit_symbolen, ausgabe):
    signatur = auslieferung.signatur_aus_umgebung()

    def machen(ordner):
        programm = os.path.join(ordner, os.path.basename(ausgabe))
        subprocess.run([objcopy, "--strip-all", f"--add-gnu-debuglink={mit_symbolen}",
                        mit_symbolen, programm], check=True,
                       env={**os.environ, "SOURCE_DATE_EPOCH": "0"})
        auslieferung.unsigniert_wie_signiert(programm)
        if signatur:
            auslieferung.signieren(programm, "Subnetzmaske", signatur)
        shutil.copymode(mit_symbolen, programm)
        return programm

    auslieferung.entstehen(ausgabe, machen)


if __name__ == "__main__":
    auslieferung.schritt(lambda: ausliefern(*sys.argv[1:4]), sys.argv[3:])
