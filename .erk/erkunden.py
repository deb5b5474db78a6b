#!/usr/bin/python3
import os, sys, time, pathlib
T = "/work/wt/web/tests"
sys.path.insert(0, T + "/web"); sys.path.insert(1, T + "/support")
from atspi_sitzung import tasten
from orca_sitzung import mit_orca
from cdp import Chromium
import test_firefox as tf

engine, seite = sys.argv[1], sys.argv[2]
folge = sys.argv[3:] or ["ctrl+Home"] + ["Down"] * 40
url = pathlib.Path(seite).resolve().as_uri() + os.environ.get("HASH", "")

def bedienen(m):
    def los():
        time.sleep(6)
        print("LOAD:", m.saetze()[:40], len(m.saetze()))
        for t in os.environ.get("VORHER", "").split():
            tasten(t, verzoegerung=40); time.sleep(0.2)
        time.sleep(1)
        ab = m.stand()
        tasten("Insert+a", verzoegerung=40); time.sleep(1.5)
        if [x for x in m.saetze()[ab:] if x in ("Browse mode", "Focus mode")][-1:] == ["Focus mode"]:
            tasten("Insert+a", verzoegerung=40); time.sleep(1.5)
        for t in folge:
            tasten(t, verzoegerung=40); time.sleep(0.35)
        time.sleep(1)
        print("BROWSE:")
        for s in m.saetze()[ab:]: print("   ", repr(s))
    if engine == "chromium":
        with Chromium(app=url) as b:
            s = b.app_seite(); s.form_abwarten(); los()
    else:
        with tf.Firefox(adresse=url) as fx:
            tf.warten_auf_form(fx) if hasattr(tf, "warten_auf_form") else (time.sleep(3), fx.auswerten(tf.FORM_ABWARTEN))
            los()
import io, contextlib
r = mit_orca(bedienen)
