"""The pages for every visitor: on a phone's touch screen, with the hints under the screen, a
start again once the program ended, other keyboard layouts than the US one, and a fast load of
precompressed files. Screens are compared cell for cell with the headless host's for the same
input, as in test_pages.py."""
import gzip
import os
import subprocess
import urllib.request

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from page_driver import (PHONE, WAIT_SECONDS, Page, PageCase, alt_alone, headless_screens, key,
                         quiet_server, serve, text)


class VisitorCase(PageCase):
    def assert_steps(self, page, program, steps):
        """Does each step's action in the page; its screen must be the headless host's."""
        expected, _ = headless_screens(self.HEADLESS_SCREENS, program, steps + [(None, None, [])])
        for (what, action, _), screen in zip(steps, expected):
            if action:
                page.do(action)
            self.assertEqual(page.shown(), screen, what)

    def hint(self):
        return self.driver.find_element(By.ID, 'hint').text


class PhoneCase(VisitorCase):
    """On a phone held upright (PHONE), or as BROWSER says."""
    BROWSER = {'phone': PHONE}

    def fit(self):
        """Where the page puts the screen and the keys."""
        return self.driver.execute_script("""
            const canvas = document.getElementById('screen'), root = document.documentElement;
            const box = canvas.getBoundingClientRect();
            const keys = document.getElementById('keys').getBoundingClientRect();
            return {scrollWidth: root.scrollWidth, clientWidth: root.clientWidth,
                    left: box.left, right: box.right, bottom: box.bottom, shownWidth: box.width,
                    canvasWidth: canvas.width, canvasHeight: canvas.height,
                    keysLeft: keys.left, keysTop: keys.top, keysRight: keys.right};
        """)

    def assert_no_sideways_scroll(self, fit, width):
        self.assertLessEqual(fit['scrollWidth'], fit['clientWidth'], 'no horizontal scroll')
        self.assertGreaterEqual(fit['left'], 0)
        self.assertLessEqual(max(fit['right'], fit['keysRight']), width)


class OnATouchPhone(PhoneCase):
    def test_on_screen_keys_leave_fulltours_opening_box_and_wake_the_bar(self):
        page = self.open('fulltour')
        self.assert_steps(page, 'fulltour', [
            ('the opening box', None, []),
            ('Enter beside the screen leaves it', ('press', 'Enter'), ['key enter']),
            ('ALT beside the screen wakes the bar', ('press', 'ALT'), ['alt']),
            ('the arrow opens Exit', ('press', '\u2192'), ['key right']),
            ('Esc closes it', ('press', 'Esc'), ['key esc']),
        ])

    def test_taps_choose_and_on_screen_keys_go_on_in_quicktour(self):
        page = self.open('quicktour')
        self.assert_steps(page, 'quicktour', [
            ('the introduction', None, []),
            ('Enter beside the screen opens the menu', ('press', 'Enter'), ['key enter']),
            ('a tap on Option 3 chooses it', ('tap', 33, 4), ['move 33 4', 'click 33 4']),
            ('Enter beside the screen goes on to the menu', ('press', 'Enter'), ['key enter']),
            ('Down beside the screen', ('press', '\u2193'), ['key down']),
        ])

    def test_the_soft_keyboard_types_for_the_program(self):
        page = self.open('quicktour')
        page.do(('press', 'Enter'))
        page.do(('press', 'abc'))
        typing = self.driver.switch_to.active_element
        self.assertEqual(typing.get_attribute('id'), 'typing', 'abc gives the letters the focus')
        typing.send_keys('2')
        page.settle()
        expected, _ = headless_screens(self.HEADLESS_SCREENS, 'quicktour',
                                       [(None, None, ['key enter']), (None, None, ['text 2']),
                                        (None, None, [])])
        self.assertEqual(page.shown(), expected[1], '2 chooses Option 2')

    def test_the_page_fits_the_phone_and_draws_the_screen_in_device_pixels(self):
        self.open('fulltour')
        fit = self.fit()
        self.assert_no_sideways_scroll(fit, PHONE['width'])
        self.assertGreater(fit['shownWidth'], 0.95 * PHONE['width'] - 16, 'the width is used')
        # Drawn at the size it is shown in device pixels: no bitmap stretched by the browser.
        self.assertEqual(fit['canvasWidth'], round(fit['shownWidth'] * PHONE['pixelRatio']))
        self.assertAlmostEqual(fit['canvasHeight'], fit['canvasWidth'] * 400 / 640, delta=1,
                               msg='in proportion')
        self.assertGreaterEqual(fit['keysTop'], fit['bottom'], 'keys under the screen, not over')


class OnAPhoneOnItsSide(PhoneCase):
    SIDEWAYS = {**PHONE, 'width': PHONE['height'], 'height': PHONE['width']}
    BROWSER = {'phone': SIDEWAYS}

    def test_the_keys_go_to_the_right_of_the_screen(self):
        self.open('quicktour')
        fit = self.fit()
        self.assert_no_sideways_scroll(fit, self.SIDEWAYS['width'])
        self.assertGreaterEqual(fit['keysLeft'], fit['right'], 'keys beside the screen, not over')
        self.assertLessEqual(fit['bottom'], self.SIDEWAYS['height'], 'the screen is all in view')


class Hints(VisitorCase):
    # Each program's hints: before its first key, after it, and once it ended.
    CASES = [
        ('fulltour', [text(' '), alt_alone(), text('e'), text('e')],
         ['Press any key', 'ALT or F10 wakes the menu bar', 'ended with status 0']),
        ('quicktour', [key('enter'), text('e')],
         ['Press any key', 'Esc closes the menu without a choice', 'ended with status 0']),
    ]

    def test_the_hint_follows_the_program(self):
        for program, steps, hints in self.CASES:
            with self.subTest(program=program):
                page = self.open(program)
                self.assertIn(hints[0], self.hint())
                page.do(alt_alone()[0])  # a key that types nothing leaves the opening screen be
                self.assertIn(hints[0], self.hint())
                page.do(steps[0][0])
                self.assertIn(hints[1], self.hint())
                self.assertNotIn(hints[0], self.hint())
                for action, _ in steps[1:]:
                    page.do(action)
                self.assertEqual(page.hook('exited()'), 0)
                self.assertIn(hints[2], self.hint())

    def test_the_page_explains_the_program(self):
        self.open('quicktour')
        self.assertIn('quicktour', self.driver.title)
        self.assertFalse(self.driver.find_element(By.ID, 'keys').is_displayed(),
                         'no on-screen keys without a touch screen')
        self.assertEqual(self.driver.find_element(By.TAG_NAME, 'h1').text, 'quicktour')
        about = self.driver.find_element(By.ID, 'about').text
        for words in ('Esc closes the menu', 'Exit ends the program', 'keyboard\'s layout',
                      'touch screen'):
            self.assertIn(words, about)
        self.driver.get(self.url('index.html'))
        pictures = self.driver.execute_script(
            "return Array.from(document.images, i => i.complete && i.naturalWidth > 0 ?"
            " i.getAttribute('src') : 'broken')")
        self.assertEqual(sorted(pictures), ['fulltour.png', 'quicktour.png'])


class StartAgain(VisitorCase):
    def test_a_program_that_ended_starts_again_without_a_reload(self):
        page = self.open('fulltour')
        for action in (('text', ' '), ('alt',), ('text', 'e'), ('text', 'e')):
            page.do(action)
        self.assertEqual(page.hook('exited()'), 0)
        again = self.driver.find_element(By.ID, 'again')
        self.assertTrue(again.is_displayed())
        self.assertEqual(self.driver.switch_to.active_element, again, 'Enter starts it again')
        self.driver.execute_script('window.sameDocument = true;')
        again.send_keys(Keys.ENTER)
        page.settle()
        self.assertIsNone(page.hook('exited()'))
        self.assertTrue(self.driver.execute_script('return window.sameDocument === true'))
        self.assertFalse(again.is_displayed())
        # The program runs from the beginning: its state is a fresh instance's.
        self.assert_steps(page, 'fulltour', [
            ('the opening box again', None, []),
            ('the bar and the sample menu again', *text(' ')),
            ('ALT wakes the bar', *alt_alone()),
        ])
        self.assertIn('ALT or F10', self.hint())


class KeyboardLayouts(VisitorCase):
    # Keys as a layout's keyboard reports them, by KeyboardEvent.code (the US place) and .key.
    def press(self, page, code, character):
        for kind in ('keyDown', 'keyUp'):
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
                'type': kind, 'code': code, 'key': character,
                'text': character if kind == 'keyDown' else '',
                'windowsVirtualKeyCode': ord(character.upper())})
        page.settle()

    CASES = [
        # German: Y and Z trade places. Text colours' Yellow is chosen with Y.
        ('the German key marked Y chooses Yellow', [text(' '), alt_alone(), text('o'), text('c'),
                                                    text('t')], ('KeyZ', 'y'), 'text y'),
        ('the German key marked Z, in the US place of Y, chooses what Z chooses: nothing',
         [text(' '), alt_alone(), text('o'), text('c'), text('t')], ('KeyY', 'z'), 'text z'),
        # French: A is where the US layout has Q. Help's About is chosen with A.
        ('the French key marked A chooses About', [text(' '), alt_alone(), text('h')],
         ('KeyQ', 'a'), 'text a'),
    ]

    def test_a_letter_is_the_visitors_letter(self):
        for what, steps, (code, character), headless in self.CASES:
            with self.subTest(what):
                page = self.open('fulltour')
                for action, _ in steps:
                    page.do(action)
                self.press(page, code, character)
                lines = [line for _, line in steps for line in line] + [headless]
                expected, _ = headless_screens(self.HEADLESS_SCREENS, 'fulltour',
                                               [(None, None, lines), (None, None, [])])
                self.assertEqual(page.shown(), expected[0])


class FastLoad(VisitorCase):
    # DevTools' 3G profile: its latency, and its throughputs in bytes a second.
    THREE_G = {'latency': 562.5, 'download_throughput': 180000, 'upload_throughput': 84375}

    def fetch(self, name, encoding=None):
        request = urllib.request.Request(self.url(name))
        if encoding:
            request.add_header('Accept-Encoding', encoding)
        with urllib.request.urlopen(request) as response:
            return response.headers.get('Content-Encoding'), response.read()

    def test_the_precompressed_files_are_served_and_decode_to_the_originals(self):
        names = sorted(n[:-3] for n in os.listdir(self.SITE) if n.endswith('.gz'))
        self.assertIn('fulltour.wasm', names)
        for name in names:
            with self.subTest(file=name):
                with open(os.path.join(self.SITE, name), 'rb') as original:
                    original = original.read()
                self.assertEqual(self.fetch(name), (None, original))
                encoding, body = self.fetch(name, 'gzip, deflate')
                self.assertEqual(encoding, 'gzip')
                self.assertEqual(gzip.decompress(body), original)
                self.assertLess(len(body), len(original))
                encoding, body = self.fetch(name, 'gzip, deflate, br')
                self.assertEqual(encoding, 'br')
                decoded = subprocess.run(['brotli', '-d', '-c'], input=body, check=True,
                                         capture_output=True).stdout
                self.assertEqual(decoded, original)

    def test_a_server_that_does_not_name_the_wasm_type_still_runs_the_program(self):
        class Untyped(serve.PrecompressedHandler):
            extensions_map = {**serve.PrecompressedHandler.extensions_map,
                              '.wasm': 'application/octet-stream'}

        server = quiet_server(self.SITE, Untyped)
        try:
            page = Page(self.driver, f'http://127.0.0.1:{server.server_port}/quicktour.html')
            expected, _ = headless_screens(self.HEADLESS_SCREENS, 'quicktour',
                                           [(None, None, []), (None, None, [])])
            self.assertEqual(page.shown(), expected[0])
        finally:
            server.shutdown()
            server.server_close()

    def test_first_screen_on_3g_with_the_wasm_asked_for_at_once(self):
        self.driver.set_network_conditions(offline=False, **self.THREE_G)
        try:
            self.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
            page = self.open('fulltour')
            WebDriverWait(self.driver, WAIT_SECONDS).until(
                lambda _: page.hook('firstScreen()') is not None)
            loads = self.driver.execute_script("""
                const out = {};
                for (const e of performance.getEntriesByType('resource'))
                    out[e.name.split('/').pop()] = {start: e.startTime, end: e.responseEnd,
                        encoded: e.encodedBodySize, decoded: e.decodedBodySize,
                        transferred: e.transferSize};
                return out;
            """)
            first = page.hook('firstScreen()')
        finally:
            self.driver.delete_network_conditions()
            self.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': False})
        wasm = loads['fulltour.wasm']
        self.assertLess(wasm['encoded'], wasm['decoded'], 'the .wasm comes compressed')
        self.assertLess(wasm['start'], loads['fulltour.js']['end'],
                        'the .wasm is asked for before the scripts are in')
        transferred = sum(entry['transferred'] for entry in loads.values())
        print(f'\nfigures: first screen of fulltour on throttled 3G (latency '
              f"{self.THREE_G['latency']} ms, {self.THREE_G['download_throughput'] // 1000} KB/s):"
              f' {first:.0f} ms from the start of the load, {transferred / 1024:.1f} KB'
              ' transferred besides the page', flush=True)
