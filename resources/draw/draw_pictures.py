#!/usr/bin/env python3
"""Writes every picture under resources/ as XPM from the ASCII art below.

Run it from anywhere after changing a drawing:  python3 resources/draw/draw_pictures.py
The XPM files are committed, so the build never runs this script.
Each picture's geometry is asserted before anything is written.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)

# --------------------------------------------------------------------------
# Palettes.  One character per pixel; the same character means the same
# colour in every picture that uses it.
# --------------------------------------------------------------------------

TILE_PALETTE = {
    '.': '#000000',   # background
    '+': '#808080',   # sheet grid lines only
    'W': '#FFFFFF',   # joints, frames, outlines
    'a': '#6C9CFF',   # blue highlight
    'B': '#2A50E0',   # blue
    'b': '#14288C',   # blue shadow
    'r': '#FF7A6A',   # red highlight
    'R': '#D42020',   # red
    'q': '#801010',   # red shadow
    'n': '#FF8CFF',   # magenta highlight
    'M': '#D830D8',   # magenta
    'm': '#801880',   # magenta shadow
    'h': '#90FF80',   # green highlight
    'G': '#20C020',   # green
    'g': '#0C6C0C',   # green shadow
    'l': '#FFFFA0',   # yellow highlight
    'Y': '#F0D000',   # yellow
    'y': '#A07800',   # yellow shadow
}

# --------------------------------------------------------------------------
# Tiles, 8 x 8 each, in sheet order.
# --------------------------------------------------------------------------

# Bricks: three shaded rows per course, white mortar, courses offset by half
# a brick so neighbouring tiles join into one running bond.
def bricks(hi, mid, lo):
    return [
        f'{hi*3}W{hi*4}',
        f'{mid*3}W{mid*4}',
        f'{lo*3}W{lo*4}',
        'WWWWWWWW',
        f'{hi*7}W',
        f'{mid*7}W',
        f'{lo*7}W',
        'WWWWWWWW',
    ]


def crumble(rows):
    # Every other brick pixel knocked out, so it reads as "about to go";
    # the mortar stays whole so the courses still line up with real bricks.
    return [''.join('.' if (x + y) % 2 == 0 and ch != 'W' else ch for x, ch in enumerate(row))
            for y, row in enumerate(rows)]


def overlay(base, top):
    return [''.join(b if t == ' ' else t for b, t in zip(br, tr))
            for br, tr in zip(base, top)]


def mirror(rows):
    return [row[::-1] for row in rows]


def transpose(rows):
    return [''.join(rows[y][x] for y in range(len(rows))) for x in range(len(rows[0]))]


BLUE = bricks('a', 'B', 'b')

TREAD_RIGHT = overlay(BLUE, [
    '    .   ',
    ' ...h.  ',
    '.hhhhh. ',
    '.GGGGGG.',
    '.ggggg. ',
    ' ...g.  ',
    '    .   ',
    '        ',
])

ARROW_LEFT = [
    '........',
    '...W....',
    '..WW....',
    '.WWWWWWW',
    '.WWWWWWW',
    '..WW....',
    '...W....',
    '........',
]


def lock(hi, mid, lo):
    # Round hole with a slot below it: the keyhole.
    return [
        'WWWWWWWW',
        f'W{hi*5}{mid}W',
        f'W{hi}{mid}..{mid}{lo}W',
        f'W{hi}....{lo}W',
        f'W{hi}....{lo}W',
        f'W{hi}{mid}..{mid}{lo}W',
        f'W{mid}{lo}..{lo*2}W',
        'WWWWWWWW',
    ]


def key(hi, mid, lo):
    return [
        '........',
        f'.{hi*3}....',
        f'{hi}...{mid}...',
        f'{hi}...{mid*4}',
        f'{mid}...{mid}.{lo}{lo}',
        f'.{lo*3}..{lo}.',
        '........',
        '........',
    ]


TILES = [
    # 0 empty
    ['........'] * 8,
    # 1 blue bricks
    BLUE,
    # 2 crumbling bricks
    crumble(BLUE),
    # 3 treadmill, right
    TREAD_RIGHT,
    # 4 treadmill, left
    mirror(TREAD_RIGHT),
    # 5 red bricks
    bricks('r', 'R', 'q'),
    # 6 magenta bricks
    bricks('n', 'M', 'm'),
    # 7 ladder
    [
        '.W....W.',
        '.WWWWWW.',
        '.W....W.',
        '.W....W.',
        '.W....W.',
        '.WWWWWW.',
        '.W....W.',
        '.W....W.',
    ],
    # 8 button
    [
        '........',
        '........',
        '........',
        '........',
        '..WWWW..',
        '.WaaaBW.',
        '.WBBBbW.',
        'WWWWWWWW',
    ],
    # 9 transporter
    [
        '........',
        'W......W',
        'W......W',
        'W......W',
        'W......W',
        'W......W',
        '.W....W.',
        '..WWWW..',
    ],
    # 10 spike
    [
        '...WW...',
        '...WW...',
        '..WaBW..',
        '..WaBW..',
        '.WaBBbW.',
        '.WaBBbW.',
        'WaBBBBbW',
        'WWWWWWWW',
    ],
    # 11 ring
    [
        '........',
        '..lYYY..',
        '.lY..YY.',
        '.Y....Y.',
        '.Y....y.',
        '.YY..yy.',
        '..Yyyy..',
        '........',
    ],
    # 12, 13, 14 exits: left, up, right
    ARROW_LEFT,
    transpose(ARROW_LEFT),
    mirror(ARROW_LEFT),
    # 15, 16, 17 locks
    lock('l', 'Y', 'y'),
    lock('h', 'G', 'g'),
    lock('r', 'R', 'q'),
    # 18, 19, 20 keys
    key('l', 'Y', 'y'),
    key('h', 'G', 'g'),
    key('r', 'R', 'q'),
    # 21 the player
    [
        '...rr...',
        '...RR...',
        '.rRRRRr.',
        'R.RRRR.R',
        'R.RRRR.R',
        '..R..R..',
        '..R..R..',
        '.qq..qq.',
    ],
    # 22 monster
    [
        'g......g',
        '.GGGGGG.',
        'GG.GG.GG',
        'GGGGGGGG',
        'G.W..W.G',
        '.GGGGGG.',
        '.G.GG.G.',
        'gg....gg',
    ],
    # 23 blind monster
    [
        '..nMMn..',
        '.MMMMMM.',
        'MmmmmmmM',
        'MMMMMMMM',
        'M.MWWM.M',
        'M.MMMM.M',
        '.M.MM.M.',
        'M..MM..M',
    ],
]

COLS, ROWS, CELL = 8, 3, 8
SHEET_W, SHEET_H = COLS * (CELL + 1) + 1, ROWS * (CELL + 1) + 1


def build_sheet():
    sheet = [['+'] * SHEET_W for _ in range(SHEET_H)]
    for t, art in enumerate(TILES):
        c, r = t % COLS, t // COLS
        for y, row in enumerate(art):
            for x, ch in enumerate(row):
                sheet[9 * r + 1 + y][9 * c + 1 + x] = ch
    return [''.join(row) for row in sheet]


def check_sheet(sheet):
    assert len(TILES) == COLS * ROWS, len(TILES)
    for t, art in enumerate(TILES):
        assert len(art) == CELL and all(len(r) == CELL for r in art), f'tile {t} not 8x8'
        assert all(ch in TILE_PALETTE and ch != '+' for r in art for ch in r), \
            f'tile {t} uses an unknown colour or the grid grey'
    assert (SHEET_W, SHEET_H) == (73, 28)
    assert len(sheet) == SHEET_H and all(len(r) == SHEET_W for r in sheet)
    grid_x = set(range(0, SHEET_W, 9))
    grid_y = set(range(0, SHEET_H, 9))
    assert grid_x == {0, 9, 18, 27, 36, 45, 54, 63, 72} and grid_y == {0, 9, 18, 27}
    for y in range(SHEET_H):
        for x in range(SHEET_W):
            on_line = x in grid_x or y in grid_y
            assert (sheet[y][x] == '+') == on_line, f'sheet pixel ({x},{y})'
    for y in range(1, 9):
        assert sheet[y][1:9] == '........', 'tile 0 must be solid black'


# --------------------------------------------------------------------------
# Tool pictures, 15 x 15, magenta = transparent (the button face shows).
# --------------------------------------------------------------------------

TOOL_PALETTE = {
    '-': '#FF00FF',   # transparent
    'k': '#000000',
    'd': '#404040',
    'w': '#FFFFFF',
    's': '#A0A0A8',   # steel
    'o': '#6A3A10',   # wood
    'O': '#9A5A20',   # wood highlight
    'u': '#1838A0',   # paint
}

BRUSH = [
    '-------------kk',
    '------------kOk',
    '-----------kOok',
    '----------kOok-',
    '---------kOok--',
    '--------kOok---',
    '-------ksdk----',
    '------kswdk----',
    '-----kuksk-----',
    '----kuuuk------',
    '---kuuuuk------',
    '--kuuuuk-------',
    '-kuuuuk--------',
    'kuuukk---------',
    'kkkk-----------',
]

LINE = [
    '---------------',
    '-kkk-----------',
    '-kwk-----------',
    '-kkkk----------',
    '---kkk---------',
    '----kkk--------',
    '-----kkk-------',
    '------kkk------',
    '-------kkk-----',
    '--------kkk----',
    '---------kkk---',
    '----------kkkk-',
    '-----------kwk-',
    '-----------kkk-',
    '---------------',
]

TUNER = [
    '---------kkk---',
    '--------kwsk---',
    '-------kwsk--k-',
    '-------kwsk-ksk',
    '-------kwsskssk',
    '-------kssssssk',
    '-------ksssddk-',
    '------kssdkkk--',
    '-----kssdk-----',
    '----kssdk------',
    '---kssdk-------',
    '--kssdk--------',
    '-kssdk---------',
    'ksddk----------',
    'kkkk-----------',
]


def check_tool(name, art):
    assert len(art) == 15 and all(len(r) == 15 for r in art), f'{name} not 15x15'
    assert all(ch in TOOL_PALETTE for r in art for ch in r), f'{name}: unknown colour'
    assert TOOL_PALETTE['-'] == '#FF00FF'
    flat = ''.join(art)
    assert '-' in flat and flat.strip('-'), f'{name}: needs both picture and transparency'
    # Only one magenta-ish colour: anything else would show on the button face.
    assert [c for c, v in TOOL_PALETTE.items() if v.upper() == '#FF00FF'] == ['-']


# --------------------------------------------------------------------------
# Map pointer: a 32 x 32 cursor showing a single pixel at its hot spot.
# --------------------------------------------------------------------------

NONE_PALETTE_CHAR = ' '

POINTER = ['k' + ' ' * 31] + [' ' * 32] * 31
POINTER_PALETTE = {' ': 'None', 'k': '#000000'}


def check_pointer(art):
    assert len(art) == 32 and all(len(r) == 32 for r in art)
    visible = [(x, y) for y, r in enumerate(art) for x, ch in enumerate(r) if ch != ' ']
    assert visible == [(0, 0)], visible


# --------------------------------------------------------------------------
# Window icons, 32 x 32 on transparent.
# --------------------------------------------------------------------------

ICON_PALETTE = {
    ' ': 'None',
    'k': '#000000',
    'W': '#FFFFFF',
    'e': '#808080',
    'a': '#6C9CFF',
    'B': '#2A50E0',
    'b': '#14288C',
    'R': '#D42020',
    'Y': '#F0D000',
    'y': '#A07800',
    'p': '#FFB0B0',   # eraser
    's': '#A0A0A8',
    'G': '#20C020',
    'P': '#F4F4EC',   # page
    'c': '#B8B8B0',   # page shadow
}


def mapsmith_icon():
    img = [[' '] * 32 for _ in range(32)]
    # A 3 x 3 block of brick tiles, framed like the sheet.
    brick = bricks('a', 'B', 'b')
    for ty in range(3):
        for tx in range(3):
            for y in range(8):
                for x in range(8):
                    img[1 + ty * 9 + y + 1][1 + tx * 9 + x + 1] = brick[y][x]
    for i in range(1, 30):
        for line in (1, 10, 19, 28):
            img[line][i] = 'k'
            img[i][line] = 'k'
    # A pencil lying across, point at the lower left.
    pencil = [
        '                     kk',
        '                    kppk',
        '                   kpppk',
        '                  ksppk ',
        '                 kYsskk ',
        '                kYYysk  ',
        '               kYYyyk   ',
        '              kYYyyk    ',
        '             kYYyyk     ',
        '            kYYyyk      ',
        '           kYYyyk       ',
        '          kYYyyk        ',
        '         kYYyyk         ',
        '        kYYyyk          ',
        '       kWYyyk           ',
        '      kWWWyk            ',
        '      kWWWk             ',
        '     kkWWk              ',
        '     kkkk               ',
        '     kk                 ',
    ]
    for y, row in enumerate(pencil):
        for x, ch in enumerate(row):
            if ch != ' ':
                img[11 + y][8 + x] = ch
    return [''.join(r) for r in img[:32]]


def stitchkit_icon():
    img = [[' '] * 32 for _ in range(32)]

    def page(x0, y0, w, h, mark):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                edge = x in (x0, x0 + w - 1) or y in (y0, y0 + h - 1)
                img[y][x] = 'k' if edge else 'P'
        for x in range(x0 + 1, x0 + w):
            img[y0 + h][x] = 'c'
        for y in range(y0 + 1, y0 + h + 1):
            img[y][x0 + w] = 'c'
        # a few bricks and a ladder line so the page reads as a level
        for x in range(x0 + 2, x0 + w - 2):
            img[y0 + h - 3][x] = 'B'
        for y in range(y0 + 2, y0 + h - 3):
            img[y][x0 + 3] = mark
        for x in range(x0 + 2, x0 + 6):
            img[y0 + 3][x] = mark

    page(1, 2, 14, 12, 'R')
    page(16, 2, 14, 12, 'G')
    page(1, 17, 14, 12, 'Y')
    page(16, 17, 14, 12, 'B')
    # Stitches across the seams.
    for y in range(4, 14, 3):
        img[y][14] = img[y][15] = img[y][16] = 'R'
    for y in range(19, 29, 3):
        img[y][14] = img[y][15] = img[y][16] = 'R'
    for x in range(3, 30, 3):
        if x in (14, 15, 16):
            continue
        img[14][x] = img[15][x] = img[16][x] = 'R'
    return [''.join(r) for r in img]


def check_icon(name, art, palette):
    assert len(art) == 32 and all(len(r) == 32 for r in art), f'{name} not 32x32'
    assert all(ch in palette for r in art for ch in r), f'{name}: unknown colour'
    assert any(ch == ' ' for r in art for ch in r), f'{name}: needs transparency'


# --------------------------------------------------------------------------
# Overlay digits: blank, 0..9, 8 x 12 cells side by side.
# Glyphs are 5 x 7 at x 1..5, y 2..8 of their cell.
# --------------------------------------------------------------------------

GLYPHS = {
    ' ': ['     '] * 7,
    '0': [' WWW ', 'W   W', 'W  WW', 'W W W', 'WW  W', 'W   W', ' WWW '],
    '1': ['  W  ', ' WW  ', '  W  ', '  W  ', '  W  ', '  W  ', ' WWW '],
    '2': [' WWW ', 'W   W', '    W', '   W ', '  W  ', ' W   ', 'WWWWW'],
    '3': ['WWWWW', '   W ', '  W  ', '   W ', '    W', 'W   W', ' WWW '],
    '4': ['   W ', '  WW ', ' W W ', 'W  W ', 'WWWWW', '   W ', '   W '],
    '5': ['WWWWW', 'W    ', 'WWWW ', '    W', '    W', 'W   W', ' WWW '],
    '6': ['  WW ', ' W   ', 'W    ', 'WWWW ', 'W   W', 'W   W', ' WWW '],
    '7': ['WWWWW', '    W', '   W ', '  W  ', ' W   ', ' W   ', ' W   '],
    '8': [' WWW ', 'W   W', 'W   W', ' WWW ', 'W   W', 'W   W', ' WWW '],
    '9': [' WWW ', 'W   W', 'W   W', ' WWWW', '    W', '   W ', ' WW  '],
}
FONT_ORDER = ' 0123456789'
FONT_PALETTE = {' ': 'None', 'W': '#FFFFFF'}


def build_font():
    img = [[' '] * (8 * len(FONT_ORDER)) for _ in range(12)]
    for i, ch in enumerate(FONT_ORDER):
        g = GLYPHS[ch]
        assert len(g) == 7 and all(len(r) == 5 for r in g), f'glyph {ch!r}'
        for y, row in enumerate(g):
            for x, p in enumerate(row):
                img[2 + y][8 * i + 1 + x] = p
    return [''.join(r) for r in img]


def check_font(art):
    assert len(art) == 12 and all(len(r) == 88 for r in art)
    assert all(ch in FONT_PALETTE for r in art for ch in r)
    assert all(art[y][0:8] == ' ' * 8 for y in range(12)), 'blank glyph must be empty'
    for i in range(1, 11):
        assert any(art[y][8 * i:8 * i + 8].strip() for y in range(12)), f'digit {i - 1} empty'


# --------------------------------------------------------------------------
# Panel font: printable ASCII 32..126, one 5 x 7 cell each, side by side.
# A glyph is 4 x 6 at its cell's top-left: capitals and digits on rows 0..4,
# the lower-case x-height on rows 1..4 (ascenders reach row 0), descenders
# on row 5. The cell's last column and row stay empty as the gap, so the
# advance is 5 and the line pitch 7. In the tables each line is one pixel
# row and each 4-wide field one character; '.' is transparent, 'W' white.
# Pairs that a designer must never mix up are drawn apart on purpose:
# B/8 (flat vs round left), S/5, 0 (slashed)/O, 1/l/I, u/n, m/w, a/e.
# --------------------------------------------------------------------------

PANEL_CELL_W, PANEL_CELL_H = 5, 7
PANEL_GLYPH_W, PANEL_GLYPH_H = 4, 6
PANEL_FIRST, PANEL_LAST = 32, 126

PANEL_TABLES = [
    (' !"#$%&\'()*+,-./', '''
.... .W.. W.W. .W.W .WWW W..W .W.. .W.. ..W. .W.. .... .... .... .... .... ...W
.... .W.. W.W. WWWW WW.. ...W W.W. .W.. .W.. ..W. W.W. .W.. .... .... .... ..W.
.... .W.. .... .W.W .WW. ..W. .W.. .... .W.. ..W. .W.. WWW. .... WWW. .... ..W.
.... .... .... WWWW ..WW .W.. W.W. .... .W.. ..W. W.W. .W.. .... .... .... .W..
.... .W.. .... .W.W WWW. W..W .W.W .... ..W. .W.. .... .... .W.. .... .W.. W...
.... .... .... .... .W.. .... .... .... .... .... .... .... W... .... .... ....
'''),
    ('0123456789:;<=>?', '''
.WW. .W.. WWW. WWW. ..W. WWWW .WW. WWWW .WW. .WW. .... .... ..W. .... W... WWW.
W..W WW.. ...W ...W .WW. W... W... ...W W..W W..W .W.. .W.. .W.. WWW. .W.. ...W
W.WW .W.. .WW. .WW. W.W. WWW. WWW. ..W. .WW. .WWW .... .... W... .... ..W. .WW.
WW.W .W.. W... ...W WWWW ...W W..W .W.. W..W ...W .W.. .W.. .W.. WWW. .W.. ....
.WW. WWW. WWWW WWW. ..W. WWW. .WW. .W.. .WW. .WW. .... .W.. ..W. .... W... .W..
.... .... .... .... .... .... .... .... .... .... .... W... .... .... .... ....
'''),
    ('@ABCDEFGHIJKLMNO', '''
.WW. .WW. WWW. .WWW WWW. WWWW WWWW .WWW W..W WWW. ..WW W..W W... W..W W..W .WW.
W..W W..W W..W W... W..W W... W... W... W..W .W.. ...W W.W. W... WWWW WW.W W..W
W.WW WWWW WWW. W... W..W WWW. WWW. W.WW WWWW .W.. ...W WW.. W... WWWW W.WW W..W
W... W..W W..W W... W..W W... W... W..W W..W .W.. W..W W.W. W... W..W W..W W..W
.WWW W..W WWW. .WWW WWW. WWWW W... .WWW W..W WWW. .WW. W..W WWWW W..W W..W .WW.
.... .... .... .... .... .... .... .... .... .... .... .... .... .... .... ....
'''),
    ('PQRSTUVWXYZ[\\]^_', '''
WWW. .WW. WWW. .WWW WWW. W..W W.W. W..W W..W W.W. WWWW WW.. W... WW.. .W.. ....
W..W W..W W..W W... .W.. W..W W.W. W..W W..W W.W. ...W W... .W.. .W.. W.W. ....
WWW. W..W WWW. .WW. .W.. W..W W.W. WWWW .WW. .W.. .WW. W... .W.. .W.. .... ....
W... W..W W.W. ...W .W.. W..W W.W. WWWW W..W .W.. W... W... ..W. .W.. .... ....
W... .WW. W..W WWW. .W.. .WW. .W.. W..W W..W .W.. WWWW WW.. ...W WW.. .... ....
.... ..WW .... .... .... .... .... .... .... .... .... .... .... .... .... WWWW
'''),
    ('`abcdefghijklmno', '''
W... .... W... .... ...W .... ..WW .... W... .W.. ..W. W... WW.. .... .... ....
.W.. .WWW WWW. .WWW .WWW .WW. .W.. .WWW WWW. .... .... W..W .W.. W.W. WWW. .WW.
.... W..W W..W W... W..W WWWW WWW. W..W W..W WW.. .WW. W.W. .W.. WWWW W..W W..W
.... W..W W..W W... W..W W... .W.. .WWW W..W .W.. ..W. WWW. .W.. W..W W..W W..W
.... .WWW WWW. .WWW .WWW .WWW .W.. ...W W..W WWW. ..W. W..W ..WW W..W W..W .WW.
.... .... .... .... .... .... .... .WW. .... .... WW.. .... .... .... .... ....
'''),
    ('pqrstuvwxyz{|}~', '''
.... .... .... .... .W.. .... .... .... .... .... .... .WW. .W.. WW.. ....
WWW. .WWW W.WW .WWW WWW. W..W W.W. W..W W..W W..W WWWW .W.. .W.. .W.. .W.W
W..W W..W WW.. WW.. .W.. W..W W.W. W..W .WW. W..W ..W. WW.. .W.. .WW. W.W.
WWW. .WWW W... ..WW .W.. W..W W.W. WWWW .WW. .WWW .W.. .W.. .W.. .W.. ....
W... ...W W... WWW. ..WW .WWW .W.. .W.W W..W ...W WWWW .WW. .W.. WW.. ....
W... ...W .... .... .... .... .... .... .... .WW. .... .... .... .... ....
'''),
]


def panel_glyphs():
    glyphs = {}
    for chars, art in PANEL_TABLES:
        rows = art.strip('\n').split('\n')
        assert len(rows) == PANEL_GLYPH_H, f'table {chars!r}: {len(rows)} rows'
        for row in rows:
            fields = row.split(' ')
            assert len(fields) == len(chars), f'table {chars!r}: row {row!r}'
            assert all(len(f) == PANEL_GLYPH_W and set(f) <= {'.', 'W'} for f in fields), row
        for i, ch in enumerate(chars):
            assert ch not in glyphs, f'{ch!r} drawn twice'
            glyphs[ch] = [row.split(' ')[i].replace('.', ' ') for row in rows]
    return glyphs


def build_panel_font():
    glyphs = panel_glyphs()
    order = [chr(c) for c in range(PANEL_FIRST, PANEL_LAST + 1)]
    assert sorted(glyphs) == sorted(order), 'panel font must cover ASCII 32..126'
    img = [[' '] * (PANEL_CELL_W * len(order)) for _ in range(PANEL_CELL_H)]
    for i, ch in enumerate(order):
        for y, row in enumerate(glyphs[ch]):
            for x, p in enumerate(row):
                img[y][PANEL_CELL_W * i + x] = p
    return [''.join(r) for r in img]


def check_panel_font(art):
    count = PANEL_LAST - PANEL_FIRST + 1
    assert len(art) == PANEL_CELL_H and all(len(r) == PANEL_CELL_W * count for r in art)
    assert all(ch in FONT_PALETTE for r in art for ch in r)
    assert art[PANEL_CELL_H - 1].strip() == '', 'the gap row must stay empty'
    for i in range(count):
        cell = [r[PANEL_CELL_W * i:PANEL_CELL_W * (i + 1)] for r in art]
        assert all(r[PANEL_CELL_W - 1] == ' ' for r in cell), f'gap column of {chr(PANEL_FIRST + i)!r}'
        assert (i == 0) == (not any(r.strip() for r in cell)), f'{chr(PANEL_FIRST + i)!r}: only the blank is empty'
    cells = {tuple(r[PANEL_CELL_W * i:PANEL_CELL_W * (i + 1)] for r in art) for i in range(count)}
    assert len(cells) == count, 'two characters share one glyph'


# --------------------------------------------------------------------------
# XPM output.
# --------------------------------------------------------------------------

def write_xpm(rel, name, art, palette):
    used = sorted({ch for r in art for ch in r}, key=lambda c: list(palette).index(c))
    h, w = len(art), len(art[0])
    lines = ['/* XPM */', f'static const char *{name}[] = {{',
             f'"{w} {h} {len(used)} 1",']
    lines += [f'"{ch} c {palette[ch]}",' for ch in used]
    lines += [f'"{row}",' for row in art[:-1]] + [f'"{art[-1]}"', '};', '']
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', newline='\n') as f:
        f.write('\n'.join(lines))
    print('wrote', os.path.relpath(path, OUT))


def main():
    sheet = build_sheet()
    check_sheet(sheet)
    for name, art in (('brush', BRUSH), ('line', LINE), ('tuner', TUNER)):
        check_tool(name, art)
    check_pointer(POINTER)
    ms, sk = mapsmith_icon(), stitchkit_icon()
    check_icon('mapsmith', ms, ICON_PALETTE)
    check_icon('stitchkit', sk, ICON_PALETTE)
    font = build_font()
    check_font(font)
    panel_font = build_panel_font()
    check_panel_font(panel_font)

    write_xpm('tiles.xpm', 'tiles_xpm', sheet, TILE_PALETTE)
    write_xpm('tools/brush.xpm', 'brush_xpm', BRUSH, TOOL_PALETTE)
    write_xpm('tools/line.xpm', 'line_xpm', LINE, TOOL_PALETTE)
    write_xpm('tools/tuner.xpm', 'tuner_xpm', TUNER, TOOL_PALETTE)
    write_xpm('cursors/map_pointer.xpm', 'map_pointer_xpm', POINTER, POINTER_PALETTE)
    write_xpm('icons/mapsmith.xpm', 'mapsmith_xpm', ms, ICON_PALETTE)
    write_xpm('icons/stitchkit.xpm', 'stitchkit_xpm', sk, ICON_PALETTE)
    write_xpm('fonts/digits.xpm', 'digits_xpm', font, FONT_PALETTE)
    write_xpm('fonts/panel_font.xpm', 'panel_font_xpm', panel_font, FONT_PALETTE)
    return 0


if __name__ == '__main__':
    sys.exit(main())
