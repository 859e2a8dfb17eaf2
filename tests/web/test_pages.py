#!/usr/bin/python3
"""fulltour and quicktour in their pages, driven through headless Chromium.

Each step is done twice: in the page, with the browser's own key and mouse events, and on the
headless host (tests/web/headless_screens) with the same input as the PC's events. After each
step, once the page's program waits for input, the page's screen and attributes (read through
window.pickwell, never through pixels) must equal the headless host's cell for cell. The tests
of test_drawing.py (the canvas) and test_visitors.py (touch, hints, a start again, layouts, the
load) run with these.

  test_pages.py SITE_DIR HEADLESS_SCREENS
"""
import sys
import unittest

from page_driver import ROWS, PageCase, alt_alone, click, headless_screens, key, text
from test_drawing import PageDrawing  # noqa: F401 (run with these tests)
from test_visitors import (FastLoad, Hints, KeyboardLayouts, OnAPhoneOnItsSide,  # noqa: F401
                           OnATouchPhone, StartAgain)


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


class PagesMatchTheHeadlessHost(PageCase):

    def play(self, program, steps):
        expected, ending = headless_screens(self.HEADLESS_SCREENS, program, steps)
        self.assertEqual(len(expected), len(steps), 'the headless run ended early: ' + ending)
        page = self.open(program)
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
    PageCase.SITE, PageCase.HEADLESS_SCREENS = sys.argv[1], sys.argv[2]
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print(f'{result.testsRun - failed} passed, {failed} failed')
    sys.exit(1 if failed else 0)
