# Abrisk in the board selector: the form's drawing (abrisk.py) on a picture
# 400 wide, as the selector's pictures are.
import os
import runpy

_FORM = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "abrisk.py"))["BOARD"]
BOARD = dict(_FORM, resource="Abrisk_BITMAP", size=(400, 300), origin=(12, 40))
