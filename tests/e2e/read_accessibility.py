"""Reads mapsmith's window over AT-SPI and checks what a screen reader finds:
the map a table of 18 x 30 cells named "Level map" whose focused cell is the
one named on the command line, the palette a list of the 24 tiles named
"Tile palette", the name box "Level name". Exit status 1 names what is wrong."""
import sys

import pyatspi

expected_focus = sys.argv[1]
found = {}


def walk(node):
    if node is None:
        return
    found.setdefault(node.name, node)
    if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST):
        return
    for child in node:
        walk(child)


for application in pyatspi.Registry.getDesktop(0):
    walk(application)

problems = []
for name in ("Level map", "Tile palette", "Level name"):
    if name not in found:
        problems.append("nothing is named " + repr(name))
if "Level map" in found:
    table = found["Level map"].queryTable()
    if (table.nRows, table.nColumns) != (18, 30):
        problems.append("the map is %d x %d" % (table.nRows, table.nColumns))
    focused = [table.getAccessibleAt(r, c).name for r in range(18) for c in range(30)
               if table.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_FOCUSED)]
    if len(focused) != 1 or not focused[0].startswith(expected_focus):
        problems.append("the focused cells are %r" % focused)
if "Tile palette" in found:
    palette = found["Tile palette"]
    names = [palette.getChildAtIndex(i).name for i in range(palette.childCount)]
    if len(names) != 24 or names[0] != "Nothing" or names[23] != "Blind Monster":
        problems.append("the palette holds %r" % names)
for problem in problems:
    print("FAIL: " + problem)
sys.exit(1 if problems else 0)
