"""Driving a program's page in headless Chromium: a local server for the site, the browser, and
a page whose program is waited on through window.pickwell, never with sleeps."""
import os
import subprocess
import sys
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROWS = 25
WAIT_SECONDS = 30  # a bound for a slow machine, not a pause: the page's state is waited on

BROWSER_KEYS = {'enter': Keys.ENTER, 'esc': Keys.ESCAPE, 'up': Keys.ARROW_UP,
                'down': Keys.ARROW_DOWN, 'left': Keys.ARROW_LEFT, 'right': Keys.ARROW_RIGHT,
                'f10': Keys.F10, 'insert': Keys.INSERT}


sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'web'))
import serve  # noqa: E402 (the site's own server, from web/)


def quiet_server(directory, handler=serve.PrecompressedHandler):
    """The site served as scripts/web serves it, precompressed files and all, on a free port."""
    server = serve.server(directory, 0, handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url)
        self.screen = driver.find_element(By.ID, 'screen')
        self.settle()

    def hook(self, call):
        return self.driver.execute_script('return window.pickwell && window.pickwell.' + call)

    def settle(self):
        """Waits until the program waits for input with nothing pending, or has ended."""
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda _: self.hook('waiting()') or self.hook('exited()') is not None)

    def do(self, action):
        chain = ActionChains(self.driver)
        if action[0] == 'key':
            chain.key_down(BROWSER_KEYS[action[1]]).key_up(BROWSER_KEYS[action[1]])
        elif action[0] == 'text':
            chain.send_keys(action[1])
        elif action[0] == 'alt':
            chain.key_down(Keys.ALT).key_up(Keys.ALT)
        elif action[0] == 'alt_then_blur':
            # ALT pressed on the screen, released after the screen lost the focus (so the
            # release goes elsewhere), then the screen gets the focus back.
            chain.key_down(Keys.ALT).perform()
            self.driver.execute_script('arguments[0].blur();', self.screen)
            ActionChains(self.driver).key_up(Keys.ALT).perform()
            chain = ActionChains(self.driver)
            self.driver.execute_script('arguments[0].focus();', self.screen)
        elif action[0] == 'tap':
            self.tap(self.screen, *self.offset_of(action[1], action[2]))
        elif action[0] == 'press':
            # An on-screen key, by its label.
            self.tap(self.driver.find_element(By.XPATH, f'//*[@id="keys"]/button[.="{action[1]}"]'))
        else:
            kind, col, row = action
            chain.move_to_element_with_offset(self.screen, *self.offset_of(col, row))
            if kind == 'click':
                chain.click()
        chain.perform()
        self.settle()

    def tap(self, element, x=0, y=0):
        """A finger's tap at an offset from the middle of the element."""
        finger = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
        finger.pointer_action.move_to(element, x, y).pointer_down().pointer_up()
        finger.perform()

    def offset_of(self, col, row):
        """The middle of the cell (1-based), as an offset from the middle of the screen."""
        box = self.screen.rect
        x = (col - 0.5) * box['width'] / 80 - box['width'] / 2
        y = (row - 0.5) * box['height'] / 25 - box['height'] / 2
        return round(x), round(y)

    def shown(self):
        attributes = [''.join(f'{a:02x}' for a in row) for row in self.hook('attributes()')]
        return self.hook('screen()'), attributes


# The VGA colours of the attributes' 16 values, as the page draws them.
COLOURS = [[0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170],
           [170, 85, 0], [170, 170, 170], [85, 85, 85], [85, 85, 255], [85, 255, 85],
           [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255]]


def cell_pixels(driver, col, row):
    """The 16 lines of 8 pixels, each [r, g, b], of the 0-based cell on a canvas that holds the
    screen's own pixels."""
    return driver.execute_script("""
        const [col, row] = arguments;
        const canvas = document.getElementById('screen');
        const data = canvas.getContext('2d').getImageData(col * 8, row * 16, 8, 16).data;
        const lines = [];
        for (let y = 0; y < 16; ++y) {
            const line = [];
            for (let x = 0; x < 8; ++x)
                line.push(Array.from(data.slice((y * 8 + x) * 4, (y * 8 + x) * 4 + 3)));
            lines.push(line);
        }
        return lines;
    """, col, row)


# A phone's screen: its CSS pixels, device pixels to each, and a touch screen.
PHONE = {'width': 390, 'height': 844, 'pixelRatio': 3, 'touch': True}


def chromium(width=1024, height=768, phone=None):
    """Headless Chromium in a window of the size, or emulating the `phone` (see PHONE)."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--disable-gpu', '--disable-dev-shm-usage',
                     '--no-sandbox', f'--window-size={width},{height}'):
        options.add_argument(argument)
    if phone:
        options.add_experimental_option('mobileEmulation', {'deviceMetrics': phone})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def key(name, headless=None):
    return ('key', name), headless or ['key ' + name]


def text(characters):
    return ('text', characters), ['text ' + characters]


def alt_alone():
    return ('alt',), ['alt']


def click(col, row):
    return ('click', col, row), [f'move {col} {row}', f'click {col} {row}']


def headless_screens(binary, program, steps):
    """The headless host's screen and attributes after each step, and how the run ended."""
    script = []
    for _, _, lines in steps[:-1]:
        script += lines + ['screen']
    script += steps[-1][2]  # the last step ends the program, which prints its last screen
    out = subprocess.run([binary, program], input='\n'.join(script) + '\n',
                         capture_output=True, text=True, check=True).stdout.split('\n')
    screens, i = [], 0
    while out[i] == 'screen':
        screens.append((out[i + 1:i + 1 + ROWS], out[i + 1 + ROWS:i + 1 + 2 * ROWS]))
        i += 1 + 2 * ROWS
    return screens, out[i]


class PageCase(unittest.TestCase):
    """Tests on the pages of the site SITE, in one browser (made with BROWSER) for the class;
    HEADLESS_SCREENS is the headless host's program that gives the expected screens."""
    SITE = HEADLESS_SCREENS = None
    BROWSER = {}

    @classmethod
    def setUpClass(cls):
        cls.server = quiet_server(cls.SITE)
        cls.driver = chromium(**cls.BROWSER)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()

    def url(self, name):
        return f'http://127.0.0.1:{self.server.server_port}/{name}'

    def open(self, program):
        return Page(self.driver, self.url(program + '.html'))
