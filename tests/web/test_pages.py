#!/usr/bin/python3
"""fulltour and quicktour in their pages, driven through headless Chromium.

Each step is done twice: in the page, with the browser's own key and mouse events, and on the
headless host (tests/web/headless_screens) with the same input as the PC's events. After each
step, once the page's program waits for input, the page's screen and attributes (read through
window.pickwell, never through pixels) must equal the headless host's cell for cell.

  test_pages.py SITE_DIR HEADLESS_SCREENS
"""
import subprocess
import sys
import unittest

from page_driver import Page, chromium, quiet_server
from test_drawing import PageDrawing  # noqa: F401 (run with these tests)

SITE = HEADLESS_SCREENS = None
ROWS = 25


# The steps of a session: (what it shows, the browser's action, the headless host's lines).
def key(name, headless=None):
    return ('key', name), headless or ['key ' + name]


def text(characters):
    return ('text', characters), ['text ' + characters]


def alt_alone():
    return ('alt',), ['alt']


def click(col, row):
    return ('click', col, row), [f'move {col} {row}', f'click {col} {row}']


FULLTOUR = [
    ('the opening box', None, []),
    ('the bar and the sample menu', *text(' ')),
    ('ALT alone activates the bar', *alt_alone()),
    ('Esc takes the highlight off the bar', *key('esc')),
    # fulltour asks for F10 as a tap of ALT always
    ('F10 activates the bar', *key('f10', ['alt'])),
    ('Enter opens the Options pull-down', *key('enter')),
    ('Right moves to Exit', *key('right')),
    ('Right moves to Help', *key('right')),
    ('Left moves back to Exit', *key('left')),
    ('Esc closes the pull-down', *key('esc')),
    ('Esc leaves the bar', *key('esc')),
    ('ALT held as the page loses the focus is released: the bar wakes', ('alt_then_blur',),
     ['alt']),
    ('Esc leaves the bar again', *key('esc')),
    ('a click on Help opens its pull-down', *click(18, 1)),
    ('G shows the Getting Around help screen', *text('g')),
    ('a key ends the help screen', *text(' ')),
    ('ALT wakes the bar again', *alt_alone()),
    ('O opens Options', *text('o')),
    ('B opens Border style', *text('b')),
    ('S chooses a single line: the sample menu is redrawn', *text('s')),
    ('ALT wakes the bar for the way out', *alt_alone()),
    ('E opens Exit', *text('e')),
    ('E is Exit to DOS', *text('e')),
]

QUICKTOUR = [
    ('the introduction', None, []),
    ('a key opens the menu', *key('enter')),
    ('F10 is the F10 key here, which the menu ignores', *key('f10')),
    ('Down moves the highlight', *key('down')),
    ('Up moves it back', *key('up')),
    ('Enter chooses Option 1', *key('enter')),
    ('a key opens the menu again', *text(' ')),
    ('a click chooses Option 3', *click(33, 4)),
    ('a key opens the menu again', *text('x')),
    ('2 chooses Option 2', *text('2')),
    ('a key opens the menu again', *key('enter')),
    ('E is Exit', *text('e')),
]


def headless_screens(program, steps):
    """The headless host's screen and attributes after each step, and how the run ended."""
    script = []
    for _, _, lines in steps[:-1]:
        script += lines + ['screen']
    script += steps[-1][2]  # the last step ends the program, which prints its last screen
    out = subprocess.run([HEADLESS_SCREENS, program], input='\n'.join(script) + '\n',
                         capture_output=True, text=True, check=True).stdout.split('\n')
    screens, i = [], 0
    while out[i] == 'screen':
        screens.append((out[i + 1:i + 1 + ROWS], out[i + 1 + ROWS:i + 1 + 2 * ROWS]))
        i += 1 + 2 * ROWS
    return screens, out[i]


class PagesMatchTheHeadlessHost(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = quiet_server(SITE)
        cls.driver = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def play(self, program, steps):
        expected, ending = headless_screens(program, steps)
        self.assertEqual(len(expected), len(steps), 'the headless run ended early: ' + ending)
        page = Page(self.driver, f'http://127.0.0.1:{self.server.server_port}/{program}.html')
        for (what, action, _), (rows, attributes) in zip(steps, expected):
            with self.subTest(step=what):
                if action:
                    page.do(action)
                screen, attrs = page.shown()
                for row in range(ROWS):
                    self.assertEqual(screen[row], rows[row], f'{what}: text of row {row + 1}')
                    self.assertEqual(attrs[row], attributes[row],
                                     f'{what}: attributes of row {row + 1}')
        self.assertEqual(ending, 'exit 0')
        self.assertEqual(page.hook('exited()'), 0)

    def test_fulltour(self):
        self.play('fulltour', FULLTOUR)

    def test_quicktour(self):
        self.play('quicktour', QUICKTOUR)


if __name__ == '__main__':
    SITE, HEADLESS_SCREENS = sys.argv[1], sys.argv[2]
    PageDrawing.SITE = SITE
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print(f'{result.testsRun - failed} passed, {failed} failed')
    sys.exit(1 if failed else 0)
