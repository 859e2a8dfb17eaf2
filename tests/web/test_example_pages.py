#!/usr/bin/python3
"""Programs of one's own in pages made from the web build's installed package: the classic-API
example, three modern-layer examples (one greeting the world in characters beyond code page 437,
one taking a note typed in several scripts)
and two DOS-era C examples (one on the 80x50 screen) built with pickwell_add_web_page(), and a
DOS-era C source made into a page by pickwell-web-page. Each is driven in headless Chromium
through the page's test hook (window.pickwell) to its end; the characters beyond code page 437
are also looked at on the canvas.

  test_example_pages.py SITE_DIR
"""
import sys
import unicodedata
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from page_driver import COLOURS, WAIT_SECONDS, Page, cell_pixels, chromium, quiet_server
from test_drawing import font_rows

SITE = None


def key(name):
    return ('key', name)


def text(characters):
    return ('text', characters)


# Per program: (action or None, the row (1-based) that must then show the text, the text); the
# last action ends the program with status 0.
EXAMPLES = {
    'fruit_menu': [
        (None, 8, ' Banana '),
        (key('down'), 8, ' Banana '),
        (key('enter'), 17, 'You picked the banana.'),
        (text(' '), None, None),
    ],
    'cafe_menu': [
        (None, 1, ' Order '),
        (key('f10'), 1, ' Order '),
        (text('o'), 3, ' Drinks '),
        (text('d'), 10, ' Thé vert '),
        (key('down'), 10, ' Thé vert '),
        (key('enter'), 20, '1 ordered, last: Thé vert'),
        (key('f10'), 1, ' Order '),
        (text('oq'), None, None),
    ],
    'typist': [
        (None, 10, 'The quick brown fox jumps over the lazy dog.'),
        (text('The'), 12, 'The'),
        (key('esc'), 15, '3 of 44 characters typed'),
        (text(' '), None, None),
    ],
    # On the 80x50 screen, which the page shows whole.
    'ledger': [
        (None, 1, 'LEDGER on a screen of 80 columns and 50 rows'),
        (None, 50, 'Esc: end'),
        (key('down'), None, None),
        (text('Z'), 3, 'Z'),
        (key('esc'), None, None),
    ],
    # Rows 11, 15 and 16: CJK, a letter with a combining accent, emoji.
    'world_board': [
        (None, 11, '你好，世界'),
        (None, 15, 'Xin cha\u0300o'),
        (None, 16, '👋 🌍'),
        (key('f10'), 1, ' File '),
        (text('f'), 3, ' About '),
        (text('q'), None, None),
    ],
    # A note typed in several scripts (a combining accent typed after its letter) goes into the
    # dialog's input line on row 10 and then into the list on row 4.
    'todo_list': [
        (None, 2, '0 to do, 0 done'),
        (key('insert'), 8, 'New note'),
        (text('测试 ✓ Zoe\u0308 ok'), 10, '测试 ✓ Zoe\u0308 ok'),
        (key('enter'), 4, '测试 ✓ Zoe\u0308 ok'),
        (key('f10'), 1, ' File '),
        (text('fq'), 12, 'Quit without saving the changes?'),
        (key('enter'), None, None),
    ],
    'goodbye': [
        (None, 11, 'GOODBYE - the demo'),
        (text(' '), 1, 'Thank you for trying GOODBYE.'),
    ],
}


class OwnProgramsInPages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = quiet_server(SITE)
        cls.driver = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def play(self, program):
        page = Page(self.driver, f'http://127.0.0.1:{self.server.server_port}/{program}.html')
        self.assertNotRegex(self.driver.page_source, '@[A-Z_]+@', 'the page\'s template is filled')
        for action, row, shown in EXAMPLES[program]:
            if action:
                page.do(action)
            if row is not None:
                screen = page.hook('screen()')
                self.assertIn(shown, screen[row - 1], f'{program} after {action}: row {row}')
        self.assertEqual(page.hook('exited()'), 0, f'{program} ended with status 0')

    def test_classic_api_example(self):
        self.play('fruit_menu')

    def test_modern_layer_example(self):
        self.play('cafe_menu')

    def test_modern_layer_example_of_every_script(self):
        self.play('world_board')

    def test_text_typed_in_every_script(self):
        self.play('todo_list')

    def test_dos_example_through_cmake(self):
        self.play('typist')

    def test_dos_example_on_the_80x50_screen(self):
        self.play('ledger')

    def test_dos_source_through_the_command(self):
        self.play('goodbye')

    def test_characters_beyond_code_page_437_in_the_pages_font(self):
        page = Page(self.driver, f'http://127.0.0.1:{self.server.server_port}/world_board.html')
        screen, attributes = page.hook('screen()'), page.hook('attributes()')
        self.assertEqual(self.driver.execute_script(
            'return document.getElementById("screen").width'), 640, 'whole pixels')
        font = font_rows(SITE)
        for row, character, marks in ((11, '你', False), (16, '👋', False), (15, 'à', True)):
            text = unicodedata.normalize('NFD', character)
            col = cell_of(screen[row - 1], text)
            self.assertIsNotNone(col, f'{text} on row {row}: {screen[row - 1]}')
            attr = attributes[row - 1][col]
            # The PC's own '?' in the cell's colours: what the cell would show without the page's
            # font.
            question = [[COLOURS[attr & 15] if font[ord('?') * 16 + y] & (0x80 >> x)
                         else COLOURS[attr >> 4 & 7] for x in range(8)] for y in range(16)]
            halves = 2 if unicodedata.east_asian_width(text[0]) == 'W' else 1
            for half in range(halves):
                pixels = cell_pixels(self.driver, col + half, row - 1)
                self.assertNotEqual(pixels, question, f'{text}: cell {half + 1} is no "?"')
                ink = [y for y in range(16) for x in range(8)
                       if pixels[y][x] != COLOURS[attr >> 4 & 7]]
                self.assertGreater(len(ink), 10, f'{text}: cell {half + 1} shows something')
                if marks:
                    self.assertLess(min(ink), 6, f'{text}: the accent above the letter')

    def test_what_a_page_cannot_give(self):
        page = Page(self.driver, f'http://127.0.0.1:{self.server.server_port}/page_limits.html')
        # It waits in a delay first, which the page counts as waiting too.
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda _: page.hook('screen()')[2].strip())
        screen = page.hook('screen()')
        self.assertEqual([row.rstrip() for row in screen[:3]],
                         ['ticks counted', 'system -1', 'getchar -1'])
        page.do(text(' '))
        self.assertEqual(page.hook('exited()'), 'RuntimeError: memory access out of bounds')
        self.assertNotIn('after the literal pointer', page.hook('screen()')[3])


def cell_of(row_text, text):
    """The 0-based column where `text` begins on a row read back from the page: wide characters
    take two cells (their right half reads back as nothing), combining marks none."""
    at = row_text.find(text)
    if at < 0:
        return None
    return sum(0 if unicodedata.combining(c) else
               2 if unicodedata.east_asian_width(c) in 'WF' else 1 for c in row_text[:at])


if __name__ == '__main__':
    SITE = sys.argv[1]
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print(f'{result.testsRun - failed} passed, {failed} failed')
    sys.exit(1 if failed else 0)
