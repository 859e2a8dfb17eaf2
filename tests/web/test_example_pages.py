#!/usr/bin/python3
"""Programs of one's own in pages made from the web build's installed package: the classic-API
example, the modern-layer example and two DOS-era C examples (one on the 80x50 screen) built with
pickwell_add_web_page(), and a DOS-era C source made into a page by pickwell-web-page. Each is
driven in headless Chromium through the page's test hook (window.pickwell) to its end.

  test_example_pages.py SITE_DIR
"""
import sys
import unittest

from selenium.webdriver.support.ui import WebDriverWait

from page_driver import WAIT_SECONDS, Page, chromium, quiet_server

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

    def test_dos_example_through_cmake(self):
        self.play('typist')

    def test_dos_example_on_the_80x50_screen(self):
        self.play('ledger')

    def test_dos_source_through_the_command(self):
        self.play('goodbye')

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


if __name__ == '__main__':
    SITE = sys.argv[1]
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print(f'{result.testsRun - failed} passed, {failed} failed')
    sys.exit(1 if failed else 0)
