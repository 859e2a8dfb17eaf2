"""Driving a program's page in headless Chromium: a local server for the site, the browser, and
a page whose program is waited on through window.pickwell, never with sleeps."""
import functools
import http.server
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

WAIT_SECONDS = 30  # a bound for a slow machine, not a pause: the page's state is waited on

BROWSER_KEYS = {'enter': Keys.ENTER, 'esc': Keys.ESCAPE, 'up': Keys.ARROW_UP,
                'down': Keys.ARROW_DOWN, 'left': Keys.ARROW_LEFT, 'right': Keys.ARROW_RIGHT,
                'f10': Keys.F10}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def quiet_server(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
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
        else:
            kind, col, row = action
            chain.move_to_element_with_offset(self.screen, *self.offset_of(col, row))
            if kind == 'click':
                chain.click()
        chain.perform()
        self.settle()

    def offset_of(self, col, row):
        """The middle of the cell (1-based), as an offset from the middle of the screen."""
        box = self.screen.rect
        x = (col - 0.5) * box['width'] / 80 - box['width'] / 2
        y = (row - 0.5) * box['height'] / 25 - box['height'] / 2
        return round(x), round(y)

    def shown(self):
        attributes = [''.join(f'{a:02x}' for a in row) for row in self.hook('attributes()')]
        return self.hook('screen()'), attributes


def chromium(width=1024, height=768):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--disable-gpu', '--disable-dev-shm-usage',
                     '--no-sandbox', f'--window-size={width},{height}'):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
