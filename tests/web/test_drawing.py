"""How the page draws the screen, read back from the canvas: the glyphs of the console font in the
VGA colours, characters beyond code page 437 in the page's font, the pointer once the mouse has
come and none once the program ended, blinking text, the cursor in the program's shape, and no
timer while nothing blinks."""
import re

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_driver import COLOURS, WAIT_SECONDS, Page, PageCase, cell_pixels

COLUMNS, ROWS = 80, 25

# The canvas as one character per pixel: the hex digit of its VGA colour ('?' for any other).
CANVAS_COLOURS = """
const palette = ['000000', '0000aa', '00aa00', '00aaaa', 'aa0000', 'aa00aa', 'aa5500', 'aaaaaa',
                 '555555', '5555ff', '55ff55', '55ffff', 'ff5555', 'ff55ff', 'ffff55', 'ffffff'];
const canvas = document.getElementById('screen');
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const hex = v => v.toString(16).padStart(2, '0');
let out = '';
for (let i = 0; i < data.length; i += 4) {
    const index = palette.indexOf(hex(data[i]) + hex(data[i + 1]) + hex(data[i + 2]));
    out += index < 0 ? '?' : index.toString(16);
}
return out;
"""

# A page with the page script and no program: the test presents frames itself.
BARE_PAGE = """
const done = arguments[arguments.length - 1];
document.body.innerHTML = '<canvas id="screen" width="640" height="400"></canvas><p id="hint"></p>';
window.activeTimers = 0;
const setInterval_ = window.setInterval, clearInterval_ = window.clearInterval;
window.setInterval = (...a) => { ++activeTimers; return setInterval_(...a); };
window.clearInterval = id => { --activeTimers; clearInterval_(id); };
const load = src => new Promise(resolve => {
    const s = document.createElement('script');
    s.src = src;
    s.onload = resolve;
    document.body.appendChild(s);
});
load('font.js').then(() => load('pickwell-page.js')).then(() => {
    window.bare = pickwellPage(document).host;
    bare.start(Array.from({length: 256}, (_, b) => b < 32 ? 32 : b));
    done();
});
"""


# The PC's glyphs of bytes 1-31, which Python's cp437 codec takes for control characters.
LOW_GLYPHS = '☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼'


def cp437_byte(c):
    return LOW_GLYPHS.index(c) + 1 if c in LOW_GLYPHS else c.encode('cp437')[0]


def font_rows(site):
    """The 16 rows of each byte's glyph, from the page's font script."""
    with open(f'{site}/font.js') as script:
        numbers = re.search(r'\[([^\]]*)\]', script.read()).group(1)
    return [int(n) for n in numbers.split(',') if n.strip()]


def expected_canvas(font, codes, attributes, pointer=None):
    """What the canvas shows for the bytes and attributes, the pointer's cell inverted."""
    rows = []
    for row in range(ROWS):
        for y in range(16):
            line = ''
            for col in range(COLUMNS):
                attr = attributes[row][col] ^ (0x77 if pointer == (col, row) else 0)
                bits = font[codes[row][col] * 16 + y]
                for x in range(8):
                    line += '%x' % (attr & 15 if bits & (0x80 >> x) else (attr >> 4) & 7)
            rows.append(line)
    return ''.join(rows)


class PageDrawing(PageCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.font = font_rows(cls.SITE)

    def canvas(self):
        return self.driver.execute_script(CANVAS_COLOURS)

    def assert_canvas(self, expected):
        shown = self.canvas()
        if shown != expected:
            first = next(i for i in range(len(shown)) if shown[i] != expected[i])
            y, x = divmod(first, 640)
            self.fail(f'the canvas differs first in cell {x // 8 + 1},{y // 16 + 1}')

    def test_glyphs_colours_and_pointer(self):
        page = Page(self.driver, self.url('fulltour.html'))
        page.do(('text', ' '))  # the bar and the sample menu; the cursor is hidden
        codes = [[cp437_byte(c) for c in line] for line in page.hook('screen()')]
        attributes = page.hook('attributes()')
        # The driver shows its pointer from the start, but it is drawn only once the mouse came.
        self.assert_canvas(expected_canvas(self.font, codes, attributes))
        page.do(('move', 17, 15))  # the h of "This menu is a sample."
        self.assertEqual(page.hook('attributes()'), attributes, 'the hook shows no pointer')
        self.assert_canvas(expected_canvas(self.font, codes, attributes, pointer=(16, 14)))

    def test_no_pointer_on_the_ended_screen(self):
        page = Page(self.driver, self.url('quicktour.html'))
        for action in (('key', 'enter'), ('click', 33, 4), ('text', ' '), ('text', 'e')):
            page.do(action)  # the click leaves the pointer on Option 3 as the program ends
        self.assertEqual(page.hook('exited()'), 0)
        codes = [[cp437_byte(c) for c in line] for line in page.hook('screen()')]
        self.assert_canvas(expected_canvas(self.font, codes, page.hook('attributes()')))

    def cell(self, col, row):
        shown = self.canvas()
        return [shown[(row * 16 + y) * 640 + col * 8:(row * 16 + y) * 640 + col * 8 + 8]
                for y in range(16)]

    def present(self, cells, cursor, start, end, size=(COLUMNS, ROWS), glyphs=None):
        """Presents a blank screen (blue on black) of `size` with `cells` {(col, row): (byte,
        attr)} and characters beyond code page 437 `glyphs` {(col, row): (text, wide)}, as the
        web host sends them."""
        words = []
        for (col, row), (characters, wide) in (glyphs or {}).items():
            words += [2 * (row * size[0] + col) + wide, len(characters)]
            words += [ord(c) for c in characters]
        self.driver.execute_script("""
            const [cells, cursor, start, end, [cols, rows], words] = arguments;
            const memory = new Uint8Array(cols * rows * 2);
            for (let i = 0; i < cols * rows; ++i) { memory[2 * i] = 32; memory[2 * i + 1] = 0x01; }
            for (const [col, row, ch, attr] of cells) {
                memory[(row * cols + col) * 2] = ch;
                memory[(row * cols + col) * 2 + 1] = attr;
            }
            bare.present(memory, cols, rows, cursor[0], cursor[1], start, end, -1, -1, 0,
                         words.length ? new Uint32Array(words) : null);
        """, [[c, r, ch, a] for (c, r), (ch, a) in cells.items()], cursor, start, end, list(size),
            words)

    def test_the_canvas_takes_the_screens_size(self):
        self.driver.get(self.url('index.html'))
        self.driver.execute_async_script(BARE_PAGE)
        canvas_size = 'const c = document.getElementById("screen"); return [c.width, c.height];'
        # Room for 80x50 in whole pixels, so that the canvas holds the screen's own pixels.
        self.driver.set_window_size(1400, 1300)
        try:
            for cols, rows in ((80, 50), (40, 25), (80, 25)):
                # A white Z on red in the last cell, which only a canvas of the screen's size has.
                self.present({(cols - 1, rows - 1): (ord('Z'), 0x4F)}, (0, 0), 0x20, 0,
                             (cols, rows))
                self.assertEqual(self.driver.execute_script(canvas_size), [cols * 8, rows * 16])
                shown = self.driver.execute_script(CANVAS_COLOURS)
                last_row = [shown[((rows - 1) * 16 + y) * cols * 8 + (cols - 1) * 8:][:8]
                            for y in range(16)]
                glyph = [''.join('f' if self.font[ord('Z') * 16 + y] & (0x80 >> x) else '4'
                                 for x in range(8)) for y in range(16)]
                self.assertEqual(last_row, glyph, f'{cols}x{rows}')
                self.assertEqual(self.driver.execute_script(
                    'return window.pickwell.screen().length'), rows)
        finally:
            self.driver.set_window_size(1024, 768)

    def wait_for_cell(self, col, row, wanted, what):
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda _: self.cell(col, row) == wanted, what)

    def test_blinking_text_and_the_cursor_shape(self):
        self.driver.get(self.url('index.html'))
        self.driver.execute_async_script(BARE_PAGE)
        glyph = [''.join('f' if self.font[ord('A') * 16 + y] & (0x80 >> x) else '0'
                         for x in range(8)) for y in range(16)]
        blank = ['0' * 8] * 16
        # White A blinking on black at 1,1; the underline cursor (lines 6-7 of 8) at 2,1.
        self.present({(0, 0): (ord('A'), 0x8F), (1, 0): (32, 0x0F)}, (1, 0), 6, 7)
        self.assertEqual(self.driver.execute_script('return activeTimers'), 1)
        self.wait_for_cell(0, 0, blank, 'blinking text goes off')
        self.wait_for_cell(0, 0, glyph, 'and comes back')
        underline = ['0' * 8] * 12 + ['f' * 8] * 4
        self.wait_for_cell(1, 0, underline, 'the cursor is on')
        self.wait_for_cell(1, 0, blank, 'the cursor blinks')
        # A block cursor covers the cell; with nothing blinking there is no timer at all.
        self.present({}, (1, 0), 0, 7)
        self.wait_for_cell(1, 0, ['1' * 8] * 16, 'a block cursor in the cell\'s colour')
        self.present({(0, 0): (ord('A'), 0x0F)}, (1, 0), 0x20, 0)
        self.assertEqual(self.driver.execute_script('return activeTimers'), 0)
        self.assertEqual(self.cell(0, 0), glyph)
        self.assertEqual(self.cell(1, 0), ['0' * 8] * 16)

    def test_characters_beyond_code_page_437_in_their_cells_colours_blinking(self):
        self.driver.get(self.url('index.html'))
        self.driver.execute_async_script(BARE_PAGE)
        # A blinking yellow CJK character on blue across cells 3 and 4, a white Zhe on red at 6,
        # a letter with a combining accent at 8; video memory holds '?' for each.
        colours = {2: (0x9E, True), 3: (0x9E, True), 5: (0x4F, False), 7: (0x1F, False)}
        self.present({(col, 0): (ord('?'), attr) for col, (attr, _) in colours.items()},
                     (0, 0), 0x20, 0,
                     glyphs={(2, 0): ('\u6D4B', True), (5, 0): ('\u0416', False),
                             (7, 0): ('e\u0301', False)})
        self.assertEqual(self.driver.execute_script('return window.pickwell.screen()[0]'),
                         '  \u6D4B \u0416 e\u0301' + ' ' * (COLUMNS - 8))

        def blend_of(pixel, background, foreground):
            """Whether the pixel lies between the two colours, as text drawn smoothly does."""
            shares = [(p - b) / (f - b) for p, b, f in zip(pixel, background, foreground)
                      if f != b]
            return all(-0.02 <= a <= 1.02 for a in shares) and max(shares) - min(shares) < 0.05

        def ink(col):
            attr, _ = colours[col]
            background, foreground = COLOURS[attr >> 4 & 7], COLOURS[attr & 15]
            pixels = [p for line in cell_pixels(self.driver, col, 0) for p in line]
            question = [foreground if self.font[ord('?') * 16 + y] & (0x80 >> x) else background
                        for y in range(16) for x in range(8)]
            self.assertNotEqual(pixels, question, f'cell {col + 1} is not the PC\'s "?"')
            for pixel in pixels:
                self.assertTrue(blend_of(pixel, background, foreground),
                                f'cell {col + 1}: {pixel} is of its colours')
            return sum(pixel != background for pixel in pixels)

        for col in colours:
            self.assertGreater(ink(col), 10, f'cell {col + 1} shows its half of the character')
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda _: ink(2) == 0 and ink(3) == 0, 'the wide character blinks off whole')
        self.assertGreater(ink(5), 10, 'what does not blink stays')
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda _: ink(2) > 10 and ink(3) > 10, 'and comes back')

    def test_the_screen_grows_with_the_window_and_never_sideways(self):
        Page(self.driver, self.url('quicktour.html'))

        def scale():
            ratio = self.driver.execute_script('return window.devicePixelRatio')
            box = self.driver.find_element(By.ID, 'screen').rect
            return box['width'] * ratio / 640, box['height'] * ratio / 400

        def sideways():
            return self.driver.execute_script('const root = document.documentElement;'
                                              'return root.scrollWidth - root.clientWidth')

        try:
            # Windows with room for 1, 2 and 3 times the screen (less the browser's own bars), and
            # one just short of 2 times, where the screen is drawn at the fractional size.
            for (width, height), wanted in (((800, 600), 1), ((1500, 1100), 2),
                                            ((2200, 1500), 3), ((1280, 1043), None)):
                self.driver.set_window_size(width, height)
                for how in ('resized', 'loaded'):
                    if how == 'loaded':
                        Page(self.driver, self.url('quicktour.html'))
                    WebDriverWait(self.driver, WAIT_SECONDS).until(
                        lambda _: scale() == (wanted, wanted) if wanted else 1.9 < scale()[0] < 2,
                        f'{wanted or "almost 2"}x at {width}x{height}, {how}')
                    self.assertEqual(sideways(), 0, f'sideways scroll at {width}x{height}, {how}')
        finally:
            self.driver.set_window_size(1024, 768)
